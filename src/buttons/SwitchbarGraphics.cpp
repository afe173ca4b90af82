// TSwitchbar: the derived colours and the three button looks.

#include "buttons/Switchbar.h"

#include "gfx/Canvas.h"

namespace morvane {

namespace {

constexpr TColor kFrameColor = RGB(55, 110, 174);

}  // namespace

void TSwitchbar::MixColors() {
    FColBack = MakeRealColor(BackColor());
    FColSel = FSelColor;
    FColSelFrame = kFrameColor;
    FColHoverFill = MixCol(FSelColor, clWhite, 20);
    FColHoverFrame = MixCol(kFrameColor, clWhite, 20);
    FColPressedFill = MixCol(FSelColor, clWhite, 20);
    FColPressedFrame = MixCol(kFrameColor, clWhite, 10);
    FColShadow = MixCol(FColBack, clBlack, 30);
}

// Background-coloured corners round the buttons off; the hover button casts a one-pixel
// shadow to the right and below, the pressed and selected ones sit a pixel lower and further
// right, over where the shadow was. Rectangles exclude their right and bottom edges.
void TSwitchbar::DrawButton(TCanvas& Canvas, int X1, int Y1, int X2, int Y2, TButtonStyle Style) {
    TColor Frame = 0, Fill = 0;
    switch (Style) {
        case IS_Normal:
            return;
        case IS_Hover:
            FillRect(&Canvas, TRect{X1 + 2, Y1 + 2, X2 + 1, Y2 + 1}, FColShadow);
            Frame = FColHoverFrame;
            Fill = FColHoverFill;
            break;
        case IS_Pressed:
            Frame = FColPressedFrame;
            Fill = FColPressedFill;
            break;
        case IS_Selected:
            Frame = FColSelFrame;
            Fill = FColSel;
            break;
    }
    FrameRect(&Canvas, TRect{X1, Y1, X2, Y2}, Frame);
    FillRect(&Canvas, TRect{X1 + 1, Y1 + 1, X2 - 1, Y2 - 1}, Fill);
    Canvas.Font().SetColor(clBlack);
    Canvas.SetPixels(X1, Y1, FColBack);
    Canvas.SetPixels(X1, Y2 - 1, FColBack);
    Canvas.SetPixels(X2 - 1, Y1, FColBack);
    if (Style == IS_Hover) {
        Canvas.SetPixels(X2 - 1, Y2 - 1, FColShadow);
        Canvas.SetPixels(X2, Y2, FColBack);
    } else {
        Canvas.SetPixels(X2 - 1, Y2 - 1, FColBack);
    }
}

}  // namespace morvane
