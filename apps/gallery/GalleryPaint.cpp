/*
 * Paints framed rounded rectangles on a bitmap and buffers a control's painting. The share of a
 * pixel inside the shape scales the colour's alpha: the border colour is blended over the whole
 * outer shape, then the fill over a shape one pixel smaller. Row ends are worked out pixel by
 * pixel, while the stretch between them is merged in one run.
 */
#include "GalleryPaint.h"

#include <algorithm>

#include "gfx/Canvas.h"
#include "gfx/PixelRows.h"

namespace morvane::gallery {

namespace {

// A rounded rectangle in pixel units: edges at Left … Right, Top … Bottom.
struct TRoundShape {
    double Left, Top, Right, Bottom, Radius;

    // Measures the distance to the nearest point of the rectangle inset by Radius, which rounds
    // just the corners. Radius may be at most half of each side, since std::clamp needs its low
    // bound not above its high one.
    bool Contains(double X, double Y) const {
        if (X < Left || X > Right || Y < Top || Y > Bottom) return false;
        const double CX = std::clamp(X, Left + Radius, Right - Radius);
        const double CY = std::clamp(Y, Top + Radius, Bottom - Radius);
        const double DX = X - CX, DY = Y - CY;
        return DX * DX + DY * DY <= Radius * Radius;
    }
    // The part of pixel (X, Y) inside the shape, 0 … 255: exact away from the corners, from
    // 4 × 4 samples near them.
    int Coverage(int X, int Y) const {
        const bool NearCornerX = X < Left + Radius || X + 1 > Right - Radius;
        const bool NearCornerY = Y < Top + Radius || Y + 1 > Bottom - Radius;
        if (!(NearCornerX && NearCornerY)) return Contains(X + 0.5, Y + 0.5) ? 255 : 0;
        int Inside = 0;
        for (int J = 0; J < 4; ++J)
            for (int I = 0; I < 4; ++I) Inside += Contains(X + (I + 0.5) / 4, Y + (J + 0.5) / 4);
        // Eight samples of sixteen inside give 8 * 255 / 16 = 127.
        return Inside * 255 / 16;
    }
};

// Scales the colour's own alpha instead of replacing it: alpha 128 at coverage 127 becomes 63.
TColor32 WithCoverage(TColor32 C, int Coverage) {
    return SetAlpha(C, AlphaComponent(C) * Coverage / 255);
}

}  // namespace

void DrawRoundRect(TBitmap32& Target, const TRect& R, int Radius, TColor32 Fill, TColor32 Border) {
    const TRoundShape Outer{double(R.Left), double(R.Top), double(R.Right), double(R.Bottom),
                            double(Radius)};
    const TRoundShape Inner{Outer.Left + 1, Outer.Top + 1, Outer.Right - 1, Outer.Bottom - 1,
                            std::max(0.0, Outer.Radius - 1)};
    const int InnerRadius = std::max(0, Radius - 1);
    const auto Pixel = [&](int X, int Y) {
        const int OuterCoverage = Outer.Coverage(X, Y);
        if (OuterCoverage == 0) return;
        Target.BlendPixelS(X, Y, WithCoverage(Border, OuterCoverage));
        const int InnerCoverage = Inner.Coverage(X, Y);
        if (InnerCoverage > 0) Target.BlendPixelS(X, Y, WithCoverage(Fill, InnerCoverage));
    };
    const TRect Clip = IntersectRect(R, Target.BoundsRect());
    for (int Y = Clip.Top; Y < Clip.Bottom; ++Y) {
        // Coverage is partial only in the corner squares and on the one-pixel border; between
        // them a row is the border colour and then the fill, each at full coverage.
        const bool OuterCorner = Y < R.Top + Radius || Y + 1 > R.Bottom - Radius;
        const bool InnerRow = Y > R.Top && Y < R.Bottom - 1;
        const bool InnerCorner = Y < R.Top + 1 + InnerRadius || Y + 1 > R.Bottom - 1 - InnerRadius;
        // How many pixels at each end need Pixel: for radius 6 it is 6 in the corner rows and 1 in
        // the others.
        const int Edge = std::max({1, OuterCorner ? Radius : 0, InnerCorner ? 1 + InnerRadius : 0});
        const int SpanLeft = std::max(R.Left + Edge, Clip.Left);
        // Never left of SpanLeft, so that in a narrow rectangle the two end loops do not overlap
        // and blend a pixel twice.
        const int SpanRight = std::max(std::min(R.Right - Edge, Clip.Right), SpanLeft);
        for (int X = Clip.Left; X < std::min(SpanLeft, Clip.Right); ++X) Pixel(X, Y);
        if (SpanRight > SpanLeft) {
            TColor32* Row = Target.ScanLine(Y) + SpanLeft;
            const std::size_t Count = std::size_t(SpanRight - SpanLeft);
            // Border first and fill over it, as Pixel does, so a translucent fill looks the same
            // in the run as at the ends.
            MergeColor(Row, Count, Border);
            if (InnerRow) MergeColor(Row, Count, Fill);
        }
        for (int X = std::max(SpanRight, SpanLeft); X < Clip.Right; ++X) Pixel(X, Y);
    }
}

TOffscreen::TOffscreen(TCustomControl& Control)
    : FControl(Control), FBitmap(Control.ClientWidth(), Control.ClientHeight()) {
    FBitmap.Canvas().SetBkMode(TRANSPARENT);
}

// Draws to the control held by reference, which must therefore outlive this object.
TOffscreen::~TOffscreen() {
    FBitmap.DrawTo(FControl.Canvas(), 0, 0);
}

}  // namespace morvane::gallery
