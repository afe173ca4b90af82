#pragma once
// One function per family of skin images; each draws its images and adds them to the set.

#include "SkinSet.h"

namespace morvane::skingen {

void AddButtonSkins(SkinSet& set);
void AddTabSkins(SkinSet& set);
void AddTreeSkins(SkinSet& set);
void AddHeaderSkins(SkinSet& set);
void AddIcons(SkinSet& set);
void AddPaletteBitmaps(SkinSet& set);

// Every image of the default set, in a fixed order.
SkinSet MakeDefaultSkins();

}  // namespace morvane::skingen
