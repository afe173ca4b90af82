// TALProgressBar: Draw, the bar and its ramp, and the colour steps.

#include <algorithm>
#include <cmath>

#include "gui/kernel/SystemInfo.h"
#include "panels/ALProgressBar.h"

namespace morvane {

namespace {

bool IsHorizontal(TProgressDirection D) {
    return D == pdLeftToRight || D == pdRightToLeft;
}

// a × b / c in 64 bits, rounded to the nearest integer with halves away from zero.
std::int64_t MulDiv64(std::int64_t A, std::int64_t B, std::int64_t C) {
    const std::int64_t N = A * B;
    std::int64_t Q = N / C;
    const std::int64_t R = N % C;
    if (2 * (R < 0 ? -R : R) >= (C < 0 ? -C : C)) Q += ((N < 0) != (C < 0)) ? -1 : 1;
    return Q;
}

// The filled length of a bar L pixels long. The range arithmetic is done in 128 bits and long
// double, so that bounds at the ends of the 64-bit range neither overflow nor lose the sign,
// and the result is clamped to 0 … L before it leaves floating point (a position left outside
// the bounds would otherwise give a length no integer holds).
std::int64_t FilledLength(std::int64_t Position, std::int64_t Min, std::int64_t Max,
                          std::int64_t L) {
    if (Position <= Min || Max == Min) return 0;
    const long double Done = static_cast<long double>(static_cast<__int128>(Position) - Min);
    const long double Range = std::fabs(static_cast<long double>(static_cast<__int128>(Max) - Min));
    const long double F = std::nearbyint(Done / Range * static_cast<long double>(L));
    if (F >= static_cast<long double>(L)) return L;
    return F <= 0 ? 0 : static_cast<std::int64_t>(F);
}

}  // namespace

void TALProgressBar::Draw() {
    const int Depth = GetDeviceCaps(nullptr, BITSPIXEL);
    if (Depth != FColorDepth) {
        FColorDepth = Depth;
        FHighColor = Depth >= 16;
    }
    PaintBar();
    if (FShowPosText) PaintPosText();
    if (!FVerticalText.empty()) {
        TBitmap32& B = Bitmap();
        const TSize Whole = InteriorSize();
        const TPoint O = DrawOrigin();
        DrawAngled(B.Canvas(), (Whole.cx - B.TextHeight("Wq")) / 2 - O.X,
                   Whole.cy - FVerticalBorder - O.Y, FVerticalText, 90, Font().Name(),
                   Font().Height(), 400, {}, FInBarFontColor);
    }
}

TALProgressBar::TBarImageKey TALProgressBar::BarImageKey() const {
    TBarImageKey Key;
    Key.Tiled = !FBarBitmap->Empty();
    Key.Colors[0] = FBarColor1;
    Key.Colors[1] = FBarColor2;
    Key.Colors[2] = FBarColor3;
    Key.Style = FBarColorStyle;
    Key.Direction = FDirection;
    Key.Width = Bitmap().Width();
    Key.Height = Bitmap().Height();
    Key.Origin = DrawOrigin();
    Key.Whole = InteriorSize();
    return Key;
}

// The cached image is built when the rendering asks for it, and also whenever it was not built
// for the current colours, style and size (a resize, a change of colour depth, or colours
// changed while the screen showed no ramp, reached a DrawAgain before any full rendering did),
// so that a stale or never-built image is never shown.
bool TALProgressBar::BarImageNeeded() const {
    return FRebuildBar || !(FBarImageKey == BarImageKey());
}

// The bitmap holds the part of the interior from DrawOrigin on (all of it unless the bar is
// larger than what its form shows); lengths and edges are those of the whole interior.
void TALProgressBar::PaintBar() {
    TBitmap32& B = Bitmap();
    const int W = B.Width(), H = B.Height();
    if (!FBarBitmap->Empty()) {
        if (BarImageNeeded()) {
            FBarImage->SetSize(W, H);
            TileBitmap(*FBarBitmap, *FBarImage);
            FBarImageKey = BarImageKey();
        }
        B.Draw(0, 0, *FBarImage);
    } else if (FBarColorStyle == cs1Color || !FHighColor) {
        B.FillRect(0, 0, W, H, Color32(FBarColor1));
    } else {
        if (BarImageNeeded()) {
            FBarImage->SetSize(W, H);
            DrawColorBlending();
            FBarImageKey = BarImageKey();
        }
        B.Draw(0, 0, *FBarImage);
    }

    const TSize Whole = InteriorSize();
    const TPoint O = DrawOrigin();
    const std::int64_t L = IsHorizontal(FDirection) ? Whole.cx : Whole.cy;
    const std::int64_t E = L - FilledLength(FPosition, FMin, FMax, L);
    const TColor32 Back = Color32(FBackgroundColor);
    // E lies in 0 … L, so every coordinate below is one of the whole interior's; the fill is
    // clipped to the part held.
    const int Empty = static_cast<int>(E);
    const int Right = Whole.cx - O.X, Bottom = Whole.cy - O.Y;
    switch (FDirection) {
        case pdLeftToRight:
            B.FillRect(Right - Empty, -O.Y, Right, Bottom, Back);
            FBarEdge = Whole.cx - E;
            break;
        case pdRightToLeft:
            B.FillRect(-O.X, -O.Y, Empty - O.X, Bottom, Back);
            FBarEdge = E;
            break;
        case pdTopToBottom:
            B.FillRect(-O.X, Bottom - Empty, Right, Bottom, Back);
            FBarEdge = Whole.cy - E;
            break;
        case pdBottomToTop:
            B.FillRect(-O.X, -O.Y, Right, Empty - O.Y, Back);
            FBarEdge = E;
            break;
    }
}

// One-pixel columns (rows for upright bars), one colour step each, for the steps the image
// holds. The ramp starts at BarColor1 where the bar starts to fill.
void TALProgressBar::DrawColorBlending() {
    TBitmap32& Img = *FBarImage;
    const int W = Img.Width(), H = Img.Height();
    const bool Horizontal = IsHorizontal(FDirection);
    const int Length = Horizontal ? InteriorSize().cx : InteriorSize().cy;
    const int Skipped = Horizontal ? DrawOrigin().X : DrawOrigin().Y;
    const int Held = Horizontal ? W : H;
    const bool FromStart = FDirection == pdLeftToRight || FDirection == pdTopToBottom;
    const int S = Length / 2;
    // Step I (1 … Length) of the whole ramp.
    auto Step = [&](int I) {
        if (FBarColorStyle == cs2Colors) {
            const TColor From = FromStart ? FBarColor1 : FBarColor2;
            const TColor To = FromStart ? FBarColor2 : FBarColor1;
            return CalcColorIndex(From, To, Length, I);
        }
        const TColor First = FromStart ? FBarColor1 : FBarColor3;
        const TColor Last = FromStart ? FBarColor3 : FBarColor1;
        return I <= S ? CalcColorIndex(First, FBarColor2, S, I)
                      : CalcColorIndex(FBarColor2, Last, Length - S, I - S);
    };
    for (int I = Skipped + 1; I <= std::min(Skipped + Held, Length); ++I) {
        const int Pos = I - 1 - Skipped;
        if (Horizontal)
            Img.FillRect(Pos, 0, Pos + 1, H, Step(I));
        else
            Img.FillRect(0, Pos, W, Pos + 1, Step(I));
    }
}

TColor32 TALProgressBar::CalcColorIndex(TColor StartColor, TColor EndColor, int Count, int Index) {
    if (Index < 1 || Index > Count)
        throw ERangeError("ColorIndex can't be less than 1 or greater than " + IntToStr(Count));
    const TColor S = MakeRealColor(StartColor), E = MakeRealColor(EndColor);
    // A one-step ramp is its start colour (and no division by zero).
    auto Channel = [&](int From, int To) {
        return Count == 1 ? From : int(From + MulDiv64(Index - 1, To - From, Count - 1));
    };
    return Color32(Channel(GetRValue(S), GetRValue(E)), Channel(GetGValue(S), GetGValue(E)),
                   Channel(GetBValue(S), GetBValue(E)), 255);
}

// Whole copies from the interior's top-left corner, whatever the direction; only those that
// reach the part held are drawn.
void TALProgressBar::TileBitmap(const TBitmap32& Source, TBitmap32& Target) {
    const int SW = Source.Width(), SH = Source.Height();
    if (SW <= 0 || SH <= 0) return;
    const TPoint O = DrawOrigin();
    const int Columns = (O.X + Target.Width()) / SW + 1, Rows = (O.Y + Target.Height()) / SH + 1;
    for (int R = O.Y / SH; R < Rows; ++R)
        for (int C = O.X / SW; C < Columns; ++C) Target.Draw(C * SW - O.X, R * SH - O.Y, Source);
}

}  // namespace morvane
