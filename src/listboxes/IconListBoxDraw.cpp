// TIconListBox: measuring and painting a row, and the wrapped, centred text.
//
// Line splitting (shared by TextOutEx and GetTextHeightEx), S being the text left:
//   1. Fit := how many leading characters of S fit into MaxWidth; none: stop.
//   2. In the first line only, a carriage return before the Fit-th character ends the line.
//   3. When S is longer than Fit, the line ends at the last space, backslash or carriage
//      return among its first Fit characters; without one (or when all of S fits) it is the
//      first Fit characters.
//   4. The line and the rest are trimmed of spaces and control characters at both ends (a
//      trailing backslash stays), and each line is as high as S's text.

#include <exception>

#include "foundation/StringHelper.h"
#include "listboxes/IconListBox.h"

namespace morvane {

namespace {

// The byte offset of the N-th code point of S (its size when S has fewer).
std::size_t CodePointOffset(std::string_view S, int N) {
    std::size_t I = 0;
    for (; I < S.size(); ++I) {
        if ((static_cast<unsigned char>(S[I]) & 0xC0) == 0x80) continue;
        if (N-- == 0) return I;
    }
    return S.size();
}

std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && static_cast<unsigned char>(S.front()) <= ' ') S.remove_prefix(1);
    while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ') S.remove_suffix(1);
    return S;
}

bool IsBreak(char C) {
    return C == ' ' || C == '\\' || C == '\r';
}

// Calls Line(text, height) for each line; false when a line had no character that fits.
template <class TLineFn>
bool SplitLines(TCanvas* DC, int MaxWidth, std::string_view S, TLineFn&& Line) {
    bool FirstLine = true;
    while (!S.empty()) {
        int Fit = 0;
        TSize Size;
        GetTextExtentExPoint(DC, S, MaxWidth, &Fit, nullptr, Size);
        if (Fit <= 0) return false;
        std::size_t FitEnd = CodePointOffset(S, Fit);
        if (FirstLine) {
            const std::size_t Cr = S.find('\r');
            if (Cr != std::string_view::npos && Cr + 1 < FitEnd) FitEnd = Cr + 1;
        }
        std::size_t End = FitEnd;
        if (FitEnd < S.size()) {
            for (std::size_t I = FitEnd; I > 0; --I)
                if (IsBreak(S[I - 1])) {
                    End = I;
                    FirstLine = false;
                    break;
                }
        }
        Line(Trimmed(S.substr(0, End)), Size.cy);
        S = Trimmed(S.substr(End));
    }
    return true;
}

// Field 1 as a decimal number; anything else is 0.
int ImageIndexOf(const std::string& Field) {
    int Value = 0;
    return TryStrToInt(Field, Value) ? Value : 0;
}

}  // namespace

void TIconListBox::TextOutEx(TCanvas* DC, int X, int Y, int MaxWidth, std::string_view Text) {
    SplitLines(DC, MaxWidth, Text, [&](std::string_view Line, int Height) {
        TSize Size;
        GetTextExtentPoint32(DC, Line, Size);
        TextOut(DC, X + (MaxWidth - Size.cx) / 2, Y, Line);
        Y += Height;
    });
}

int TIconListBox::GetTextHeightEx(TCanvas* DC, int MaxWidth, std::string_view Text) {
    int Total = 0;
    if (!SplitLines(DC, MaxWidth, Text, [&](std::string_view, int Height) { Total += Height; }))
        return 0;
    return Total;
}

int TIconListBox::CalcItemHeight(int Index) {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    const int IconWidth = FImageList ? FImageList->Width() : 0;
    const int MaxWidth = ItemRect(Index).Width() - (2 * FMarginX + FIconGap + IconWidth + FTextGap);
    const std::string Text = ParamX(Items().Strings(Index), SepChar, 2);
    int H = GetTextHeightEx(&C, MaxWidth, Text);
    if (H < IconWidth) H = IconWidth;
    return H + 2 * FPaddingY;
}

void TIconListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    const int W = Rect.Width();
    const int H = Rect.Height();
    if (W <= 0 || H <= 0) return;
    TBitmap32 B;
    B.SetSize(W, H);
    TCanvas& C = B.Canvas();
    C.SetFont(Font());
    const TRect R{0, 0, W, H};
    if (Index >= 0 && State.Contains(odSelected)) {
        C.Font().SetColor(clHighlightText);
        C.Brush().SetColor(FSelColor);
    } else {
        C.Font().SetColor(Font().Color());
        C.Brush().SetColor(Color());
    }
    C.FillRect(R);
    try {
        const std::string S = Items().Strings(Index);
        int IconWidth = 0;
        if (FImageList) {
            IconWidth = FImageList->Width();
            const int Y = (H - FImageList->Height()) / 2;
            const int X = FIconsRight ? W - FMarginX - FTextGap - IconWidth : FMarginX + FIconGap;
            FImageList->Draw(C, X, Y, ImageIndexOf(ParamX(S, SepChar, 1)), true);
            if (ParamX(S, SepChar, 3) == "changed" && !FStar.Empty())
                FStar.DrawTo(B, X + IconWidth + 1, Y);
        }
        const std::string Text = ParamX(S, SepChar, 2);
        const int MaxWidth = W - (2 * FMarginX + FIconGap + IconWidth + FTextGap);
        const int Top = (H - GetTextHeightEx(&C, MaxWidth, Text)) / 2;
        const int Left = FIconsRight ? FMarginX : FMarginX + FIconGap + IconWidth + FTextGap;
        C.SetBkMode(TRANSPARENT);
        TextOutEx(&C, Left, Top, MaxWidth, Text);
        if (State.Contains(odFocused)) C.DrawFocusRect(R);
    } catch (const std::exception&) {
        // A row that fails to draw still shows what was drawn of it.
    }
    Canvas().CopyRect({Rect.Left, Rect.Top, Rect.Left + W, Rect.Top + H}, B, R);
    const TLiveToken Alive = LiveToken();
    if (!CheckWidth(W) || !Alive.Alive()) return;
    CheckSelection();
}

// Runs inside painting: the new heights invalidate what moved, which the paint loop paints in
// a further round, rather than a nested repaint over the rows being painted.
//
// Rows whose heights show and hide the scroll bar in turn (a text too narrow for its first
// character measures no height, so the narrower rows fit without the bar and the wider ones do
// not) flip the width back and forth: measuring again at every flip would repaint for ever. A
// width that comes back to the one before, with the rows and the control's size unchanged,
// keeps the heights.
bool TIconListBox::CheckWidth(int Width) {
    if (Width == FLastWidth) return true;
    const bool First = FLastWidth == 0;
    const TSize Size{this->Width(), Height()};
    const bool Flip = Width == FWidthBefore && Count() == FCountAtWidth && Size == FSizeAtWidth;
    FWidthBefore = FLastWidth;
    FLastWidth = Width;
    FCountAtWidth = Count();
    FSizeAtWidth = Size;
    if (First || Flip) return true;
    const TLiveToken Alive = LiveToken();
    for (int I = 0; I < Count(); ++I) {
        Perform(LB_SETITEMHEIGHT, WPARAM(I), LPARAM(CalcItemHeight(I)));
        if (!Alive.Alive()) return false;
    }
    Invalidate();
    return true;
}

bool TIconListBox::CheckSelection() {
    if (FLastSelection && *FLastSelection == ItemIndex()) return true;
    FLastSelection = ItemIndex();
    CallEvent(OnChangeSelection, *FLastSelection);
    return true;
}

}  // namespace morvane
