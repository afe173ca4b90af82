#pragma once
// Comparing pictures pixel for pixel, as the tests of controls that draw only the part of
// themselves a form shows do: the form's pixels against a whole render of the control.

#include "core/Types.h"
#include "gfx/Bitmap32.h"

namespace morvane {

// How many pixels of Shown inside Area differ from Other's pixel (DX, DY) further on.
inline int DifferingPixels(const TBitmap32& Shown, const TRect& Area, const TBitmap32& Other,
                           int DX = 0, int DY = 0) {
    int Differ = 0;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X)
            Differ += Shown.Pixel(X, Y) != Other.Pixel(X + DX, Y + DY);
    return Differ;
}

}  // namespace morvane
