#pragma once
// Colour reduction for the palette bitmaps.

#include <vector>

#include "gfx/Bitmap32.h"

namespace morvane::skingen {

// Reduces Bitmap in place to at most MaxColours distinct pixels and returns them, most frequent
// first. Colours are merged bottom-up, always the pair whose merge changes the picture least
// (Ward's criterion on premultiplied channels), so the result depends on the pixels alone.
std::vector<TColor32> ReduceColours(TBitmap32& bitmap, int maxColours);

}  // namespace morvane::skingen
