// TWizardHeader: the rendering and the word-wrapped description.

#include <algorithm>
#include <vector>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gfx/Color32.h"
#include "panels/PanelFiles.h"
#include "panels/WizardHeader.h"

namespace morvane {

namespace {

constexpr TColor kMessageGray = 0x808080;

// The byte offset of every code point of S, and S.size() after the last.
std::vector<std::size_t> CharOffsets(const std::string& S) {
    std::vector<std::size_t> Offsets;
    for (std::size_t Pos = 0; Pos < S.size();) {
        Offsets.push_back(Pos);
        Utf8Next(S, Pos);
    }
    Offsets.push_back(S.size());
    return Offsets;
}

bool IsBreakChar(char C) {
    return C == ' ' || C == '\\';
}

}  // namespace

// The picture pieces are composed on a white bitmap of their own, two rows shorter than the
// header, and copied in one step; the separator and the captions go on the drawing bitmap.
// Everything is placed in the whole interior and drawn shifted by DrawOrigin, so the bitmaps
// may hold only the part that can be seen.
void TWizardHeader::Draw() {
    ResetHeight();
    const auto [W, H] = InteriorSize();
    const TPoint O = DrawOrigin();
    const int StripH = std::max(H - 2, 0);
    const int TW = W, TH = StripH - 2;
    TBitmap32 Strip(Bitmap().Width(), Bitmap().Height());
    Strip.Clear(clWhite32);
    const TPicture& Right = FRightImage->Picture();
    if (!Right.Graphic() || Right.Width() == 0) {
        TCanvas& C = Strip.Canvas();
        C.SetFont(Font());
        C.Font().SetColor(kMessageGray);
        const std::string Message = MissingImagesMessage();
        C.TextOut(W - C.TextWidth(Message) - 10 - O.X, (StripH - C.TextHeight("X")) / 2 - O.Y,
                  Message);
    }
    try {
        if (Right.Width() > 0) Strip.Canvas().Draw(W - Right.Width() - O.X, -O.Y, *Right.Graphic());
        if (!FLogo->Empty()) {
            const int Yo = (StripH - FLogo->Height()) / 2;
            const int Margin = std::max(Yo, kMinLogoMargin);
            FLogo->DrawTo(Strip, W - FLogo->Width() - Margin - O.X, Yo - O.Y);
        }
        TCanvas& C = Bitmap().Canvas();
        BitBlt(&C, 0, 0, Bitmap().Width(), std::max(StripH - O.Y, 0), &Strip.Canvas(), 0, 0,
               SRCCOPY);

        const TRect R{0, 0, Width(), Height()};
        C.Pen().SetColor(clBtnShadow);
        C.MoveTo(-O.X, R.Bottom - 2 - O.Y);
        C.LineTo(R.Right - O.X, R.Bottom - 2 - O.Y);
        C.Pen().SetColor(clBtnHighlight);
        C.MoveTo(-O.X, R.Bottom - 1 - O.Y);
        C.LineTo(R.Right - O.X, R.Bottom - 1 - O.Y);

        C.SetBkMode(TRANSPARENT);
        C.SetFont(Font());
        if (!FCaptionOne.empty()) {
            C.Font().SetStyle(TFontStyles{fsBold});
            C.TextOut(kTextLeft - O.X, kTextTop - O.Y, FCaptionOne);
        }
        if (!FCaptionTwo.empty()) {
            C.Font().SetStyle(TFontStyles{});
            const int Y = kTextTop + C.TextHeight(FCaptionOne) + kCaptionGap;
            TextOutEx(&C, kTextLeft - O.X, Y - O.Y, TW - kTextLeft - kRightRoom, TH - O.Y,
                      FCaptionTwo);
        }
    } catch (const Exception&) {
    }
}

void TWizardHeader::TextOutEx(HDC DC, int X, int Y, int MaxWidth, int MaxBottom,
                              const std::string& Text) {
    std::string Rest = Text;
    while (!Rest.empty()) {
        int Fit = 0;
        TSize Extent;
        GetTextExtentExPoint(DC, Rest, MaxWidth, &Fit, nullptr, Extent);
        const int LineHeight = Extent.cy;
        if (Fit <= 0) return;
        const std::vector<std::size_t> Offsets = CharOffsets(Rest);
        const int Count = static_cast<int>(Offsets.size()) - 1;
        if (Fit >= Count) {
            TextOut(DC, X, Y, Rest);
            return;
        }
        // The break character closest to the end of what fits, counted from 1.
        int Break = Fit;
        while (Break >= 1 && !IsBreakChar(Rest[Offsets[Break - 1]])) --Break;
        const std::size_t End = Offsets[Break >= 1 ? Break : Fit];
        const std::string After = Rest.substr(End);
        if (Break >= 1 && Y + 2 * LineHeight > MaxBottom && !Trim(After).empty()) {
            TextOut(DC, X, Y, Rest.substr(0, End) + "...");
            return;
        }
        TextOut(DC, X, Y, Rest.substr(0, End));
        Rest = Trim(After);
        Y += LineHeight;
    }
}

}  // namespace morvane
