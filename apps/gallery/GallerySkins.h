#pragma once
// The pictures the gallery paints itself with (the header band, the page tabs, logos and item
// glyphs), read once from the folder the skinned controls load their skins from.

#include <string>

#include "gfx/Bitmap32.h"

namespace morvane::gallery {

// The folder of the default skin set, ending with a separator.
std::string SkinDir();

// The skin image of that file name, loaded on first use and kept for the process, blending by
// its alpha. A file that cannot be read gives an empty bitmap, so a missing skin leaves a gap
// rather than ending the gallery.
const TBitmap32& SkinImage(const std::string& FileName);

// Frees every image loaded so far (before the program ends).
void FreeSkinImages();

}  // namespace morvane::gallery
