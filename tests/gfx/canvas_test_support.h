#pragma once
// A white bitmap with a canvas (black pen, red brush) and the legend to read it back.

#include <functional>
#include <string>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "pixel_pictures.h"

namespace morvane::testing {

constexpr TColor32 kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000;
inline const TLegend kCanvasLegend{{kWhite, '.'}, {kBlack, '#'}, {kRed, 'o'}};

// Draws on a fresh w × h canvas and returns the picture.
inline std::string DrawPicture(int w, int h, const std::function<void(TCanvas&)>& draw,
                               const TLegend& legend = kCanvasLegend) {
    TBitmap32 b(w, h);
    b.Clear(kWhite);
    TCanvas canvas(b);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(clRed);
    draw(canvas);
    return Picture(b, legend);
}

}  // namespace morvane::testing
