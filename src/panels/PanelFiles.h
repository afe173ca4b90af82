#pragma once
// What the two headers share: loading a logo by the name they are given, and the message they
// show when their skin pictures are missing.

#include <string>

#include "core/Export.h"

namespace morvane {

class TBitmap32;

// Loads the PNG file Name (found by ResolveSkinFileName, foundation/MVSkinKit.h) into Logo with its
// alpha channel; Logo then draws by blending. An empty Name empties Logo. False, with Logo
// untouched, when the file cannot be read or decoded.
MORVANE_API bool LoadPanelLogo(const std::string& Name, TBitmap32& Logo);

// "Missing images in directory "<CurAppDataDir()>"!"
MORVANE_API std::string MissingImagesMessage();

}  // namespace morvane
