// TALProgressBar: Draw, the bar and its ramp, and the colour steps.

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
        DrawAngled(B.Canvas(), (B.Width() - B.TextHeight("Wq")) / 2, B.Height() - FVerticalBorder,
                   FVerticalText, 90, Font().Name(), Font().Height(), 400, {}, FInBarFontColor);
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
    return Key;
}

// The cached image is built when the rendering asks for it, and also whenever it was not built
// for the current colours, style and size (a resize, a change of colour depth, or colours
// changed while the screen showed no ramp, reached a DrawAgain before any full rendering did),
// so that a stale or never-built image is never shown.
bool TALProgressBar::BarImageNeeded() const {
    return FRebuildBar || !(FBarImageKey == BarImageKey());
}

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

    const std::int64_t L = IsHorizontal(FDirection) ? W : H;
    const std::int64_t E = L - FilledLength(FPosition, FMin, FMax, L);
    const TColor32 Back = Color32(FBackgroundColor);
    // E lies in 0 … L, so every coordinate below is one of the bitmap's.
    const int Empty = static_cast<int>(E);
    switch (FDirection) {
        case pdLeftToRight:
            B.FillRect(W - Empty, 0, W, H, Back);
            FBarEdge = W - E;
            break;
        case pdRightToLeft:
            B.FillRect(0, 0, Empty, H, Back);
            FBarEdge = E;
            break;
        case pdTopToBottom:
            B.FillRect(0, H - Empty, W, H, Back);
            FBarEdge = H - E;
            break;
        case pdBottomToTop:
            B.FillRect(0, 0, W, Empty, Back);
            FBarEdge = E;
            break;
    }
}

// One-pixel columns (rows for upright bars), one colour step each. The ramp starts at
// BarColor1 where the bar starts to fill.
void TALProgressBar::DrawColorBlending() {
    TBitmap32& Img = *FBarImage;
    const int W = Img.Width(), H = Img.Height();
    const bool Horizontal = IsHorizontal(FDirection);
    const int Length = Horizontal ? W : H;
    auto Fill = [&](int Pos, TColor32 C) {
        if (Horizontal)
            Img.FillRect(Pos, 0, Pos + 1, H, C);
        else
            Img.FillRect(0, Pos, W, Pos + 1, C);
    };
    const bool FromStart = FDirection == pdLeftToRight || FDirection == pdTopToBottom;
    if (FBarColorStyle == cs2Colors) {
        const TColor From = FromStart ? FBarColor1 : FBarColor2;
        const TColor To = FromStart ? FBarColor2 : FBarColor1;
        for (int I = 1; I <= Length; ++I) Fill(I - 1, CalcColorIndex(From, To, Length, I));
        return;
    }
    const int S = Length / 2;
    const TColor First = FromStart ? FBarColor1 : FBarColor3;
    const TColor Last = FromStart ? FBarColor3 : FBarColor1;
    for (int I = 1; I <= S; ++I) Fill(I - 1, CalcColorIndex(First, FBarColor2, S, I));
    for (int J = S + 1; J <= Length; ++J)
        Fill(J - 1, CalcColorIndex(FBarColor2, Last, Length - S, J - S));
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

// Whole copies from the top-left corner, whatever the direction.
void TALProgressBar::TileBitmap(const TBitmap32& Source, TBitmap32& Target) {
    const int SW = Source.Width(), SH = Source.Height();
    if (SW <= 0 || SH <= 0) return;
    const int Columns = Bitmap().Width() / SW + 1, Rows = Bitmap().Height() / SH + 1;
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Columns; ++C) Target.Draw(C * SW, R * SH, Source);
}

}  // namespace morvane
