#pragma once
// Colour reduction for screens of 256 colours or fewer.

#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gfx/Color32.h"

namespace morvane {

// 256 distinct opaque colours: the 6 × 6 × 6 cube of the levels 0, 51, ..., 255 (red slowest),
// then 40 greys between the cube's greys.
MORVANE_API std::vector<TColor32> DefaultPalette256();

// Replaces every pixel's colour by the nearest palette colour (smallest squared distance in
// RGB; the first entry wins a tie). Each pixel keeps its own alpha; the palette's alpha is not
// looked at. An empty palette raises EInvalidArgument.
MORVANE_API void ReduceToPalette(TBitmap32& Bitmap, const std::vector<TColor32>& Palette);

}  // namespace morvane
