// TALProgressBar: the position text, split in two colours at the bar's edge, and rotated text.

#include <cmath>
#include <limits>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gfx/Graphic.h"
#include "panels/ALProgressBar.h"

namespace morvane {

namespace {

// The whole percentage. The signed range is used here (the bar's length uses its absolute
// value), computed in 128 bits and long double; the result is clamped to the 64-bit range
// before it leaves floating point.
std::int64_t Percentage(std::int64_t Position, std::int64_t Min, std::int64_t Max) {
    if (Max == Min) return 0;
    const long double Range = static_cast<long double>(static_cast<__int128>(Max) - Min);
    const long double Done = static_cast<long double>(static_cast<__int128>(Position) - Min);
    const long double P = std::nearbyint(100.0L / Range * Done);
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    if (P >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (P < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(P);
}

}  // namespace

std::string TALProgressBar::PosText() const {
    return FPosTextPrefix + IntToStr(Percentage(FPosition, FMin, FMax)) + FPosTextSuffix;
}

void TALProgressBar::PaintPosText() {
    TBitmap32& B = Bitmap();
    const std::string T = PosText();
    const int TW = B.TextWidth(T), TH = B.TextHeight(T);
    // Centred in the whole interior; drawn at X, Y in the part the bitmap holds.
    const TSize Whole = InteriorSize();
    const TPoint O = DrawOrigin();
    const int WholeX = Whole.cx / 2 - TW / 2, WholeY = Whole.cy / 2 - TH / 2;
    const int X = WholeX - O.X, Y = WholeY - O.Y;
    TCanvas& C = B.Canvas();
    // The bitmap measures in its own font; its canvas draws in the same one.
    C.SetFont(B.Font());
    C.Brush().SetStyle(bsClear);

    if (FFontShadow) {
        const TColor Saved = C.Font().Color();
        C.Font().SetColor(clBlack);
        C.TextOut(X + 1, Y, T);
        C.TextOut(X, Y + 1, T);
        C.TextOut(X - 1, Y, T);
        C.TextOut(X, Y - 1, T);
        C.Font().SetColor(Saved);
    }

    // Both images start as the pixels under the text (shadow included) and get the text in
    // one colour each.
    TBitmap Outside(TW, TH), Inside(TW, TH);
    for (TBitmap* Image : {&Outside, &Inside}) {
        TCanvas& IC = Image->Canvas();
        IC.FillRect({0, 0, TW, TH});
        IC.Brush().SetStyle(bsClear);
        IC.SetFont(B.Font());
        BitBlt(&IC, 0, 0, TW, TH, &C, X, Y, SRCCOPY);
    }
    Outside.Canvas().TextOut(0, 0, T);
    Inside.Canvas().Font().SetColor(FInBarFontColor);
    Inside.Canvas().TextOut(0, 0, T);

    // The edge is kept inside the text box; the clamped value stays in the field.
    const bool Horizontal = FDirection == pdLeftToRight || FDirection == pdRightToLeft;
    const int Start = Horizontal ? WholeX : WholeY, Extent = Horizontal ? TW : TH;
    if (FBarEdge - Start > Extent)
        FBarEdge = Start + Extent;
    else if (FBarEdge - Start < 0)
        FBarEdge = Start;
    const int E = static_cast<int>(FBarEdge) - (Horizontal ? O.X : O.Y);

    TCanvas* In = &Inside.Canvas();
    TCanvas* Out = &Outside.Canvas();
    switch (FDirection) {
        case pdLeftToRight:
            BitBlt(&C, X, Y, E - X, TH, In, 0, 0, SRCCOPY);
            BitBlt(&C, E, Y, TW - (E - X), TH, Out, E - X, 0, SRCCOPY);
            break;
        case pdRightToLeft:
            BitBlt(&C, X, Y, E - X, TH, Out, 0, 0, SRCCOPY);
            BitBlt(&C, E, Y, TW - (E - X), TH, In, E - X, 0, SRCCOPY);
            break;
        case pdTopToBottom:
            BitBlt(&C, X, Y, TW, E - Y, In, 0, 0, SRCCOPY);
            BitBlt(&C, X, E, TW, TH - (E - Y), Out, 0, E - Y, SRCCOPY);
            break;
        case pdBottomToTop:
            BitBlt(&C, X, Y, TW, E - Y, Out, 0, 0, SRCCOPY);
            BitBlt(&C, X, E, TW, TH - (E - Y), In, 0, E - Y, SRCCOPY);
            break;
    }
}

void TALProgressBar::DrawAngled(TCanvas& Canvas, int X, int Y, const std::string& Text, int Angle,
                                const std::string& FaceName, int FontHeight, int /*Weight*/,
                                TFontStyles Style, TColor Color) {
    TFont Saved;
    Saved.Assign(Canvas.Font());
    const int SavedMode = Canvas.BkMode();

    // Width, pitch and the rest stay those of the canvas's font. The weight is always bold;
    // fsBold in Style asks for more, which is still bold.
    TFont Turned;
    Turned.Assign(Canvas.Font());
    Turned.SetHeight(FontHeight);
    Turned.SetOrientation(Angle * 10);
    TFontStyles Styles{fsBold};
    for (TFontStyle S : {fsItalic, fsUnderline, fsStrikeOut})
        if (Style.Contains(S)) Styles.Include(S);
    Turned.SetStyle(Styles);
    Turned.SetCharset(DEFAULT_CHARSET);
    Turned.SetQuality(fqClearType);
    Turned.SetName(Utf8Copy(FaceName, 0, 31));
    Turned.SetColor(Color);

    Canvas.SetFont(Turned);
    Canvas.SetBkMode(TRANSPARENT);
    Canvas.TextOut(X, Y, Text);
    Canvas.SetFont(Saved);
    Canvas.SetBkMode(SavedMode);
}

}  // namespace morvane
