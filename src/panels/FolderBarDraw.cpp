// TFolderBar: the colours, the rendering, Paint and Refresh, the close button's place and glyph.

#include <cmath>
#include <exception>

#include "buttons/NonThemedSpeedButton.h"
#include "gfx/Color32.h"
#include "gui/kernel/SystemInfo.h"
#include "panels/FolderBar.h"

namespace morvane {

namespace {

constexpr unsigned kCaptionFlags = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
// Room between the end of the left caption and the right caption's rectangle.
constexpr int kCaptionGap = 10;
constexpr int kCloseRightMargin = 3;
// The cross: two diagonals two pixels thick.
constexpr int kGlyphWidth = 8, kGlyphHeight = 7;

std::int32_t SysColorSum() {
    return std::int32_t(GetSysColor(COLOR_WINDOW) + GetSysColor(COLOR_BTNSHADOW) +
                        GetSysColor(COLOR_MENUHILIGHT));
}

}  // namespace

void CloseGlyph(TColor Color, TBitmap32& Glyph) {
    Glyph.SetSize(kGlyphWidth, kGlyphHeight);
    Glyph.Clear(0);
    const TColor32 Ink = Color32(Color);
    for (int Y = 0; Y < kGlyphHeight; ++Y) {
        const int X = Y, Back = kGlyphHeight - 1 - Y;
        Glyph.SetPixel(X, Y, Ink);
        Glyph.SetPixel(X + 1, Y, Ink);
        Glyph.SetPixel(Back, Y, Ink);
        Glyph.SetPixel(Back + 1, Y, Ink);
    }
}

void TFolderBar::InitColors() {
    FUseGradient = FGradient && FColorDepth > 8;
    const TColorMixer& Mixer = ColorMixer();
    switch (FStyle) {
        case aisApp:
            FColorDark = Mixer.GetColor_App_Box_Header_Dk();
            FColorBright = Mixer.GetColor_App_Box_Header_Br();
            FTextColor = Mixer.GetColor_App_Box_Header_Text();
            break;
        case aisPseudoOffice11:
            FColorDark = Mixer.GetColor_PseudoOffice11_Box_Header_Dk();
            FColorBright = Mixer.GetColor_PseudoOffice11_Box_Header_Br();
            FTextColor = Mixer.GetColor_PseudoOffice11_Box_Header_Text();
            break;
        case aisWeb:
            FColorDark = Mixer.GetColor_Web_Box_Header_Dk();
            FColorBright = Mixer.GetColor_Web_Box_Header_Br();
            FTextColor = Mixer.GetColor_Web_Box_Header_Text();
            break;
        default:
            break;
    }
}

void TFolderBar::PositionCloseBtn() {
    if (!FCloseButton) return;
    const bool Small = FStyle == aisWeb;
    const int BW = Small ? 16 : 18, BH = Small ? 14 : 16;
    FCloseButton->SetBounds(Width() - BW - kCloseRightMargin, (Height() - BH) / 2 + 1, BW, BH);
}

// The glyph follows the text colour; it is replaced only when that changed.
void TFolderBar::UpdateCloseGlyph() {
    if (!FCloseButton) return;
    if (!FCloseButton->Glyph().Empty() && FCloseButton->Font().Color() == FTextColor) return;
    FCloseButton->Font().SetColor(FTextColor);
    TBitmap32 Glyph;
    CloseGlyph(FTextColor, Glyph);
    FCloseButton->SetGlyph(Glyph);
}

void TFolderBar::Draw() {
    ++FDrawCount;
    try {
        InitColors();
        const int W = Width(), H = Height();
        FBitmap->SetSize(0, H);
        FBitmap->SetSize(W, H);
        TBitmap32& Pixels = FBitmap->Bitmap32();
        if (FUseGradient) {
            for (int I = 1; I <= H; ++I) {
                const int P = int(std::lrint(100.0 / H * (H - I)));
                Pixels.FillRectS(0, I - 1, W, I, Color32(MixCol(FColorDark, FColorBright, P)));
            }
        } else {
            Pixels.FillRectS(0, 0, W, H, Color32(FColorDark));
        }
        TCanvas& Canvas = FBitmap->Canvas();
        int X = kMargin;
        if (FImageList && FIconIndex >= 0) {
            FImageList->Draw(Canvas, kMargin, (H - FImageList->Height()) / 2, FIconIndex, true);
            X = 2 * kMargin + FImageList->Width();
        }
        Canvas.Font().SetColor(FTextColor);
        if (FShowCloseBtn) UpdateCloseGlyph();
        Canvas.Brush().SetStyle(bsClear);
        DrawCaptions(Canvas, X);
    } catch (const std::exception&) {
        // A failed rendering leaves what was drawn; the bar stays usable.
    }
    FDrawn = true;
}

// The left caption alone is cut with an ellipsis before the margin; with a right caption it is
// drawn whole and the right caption gets what is left after it.
void TFolderBar::DrawCaptions(TCanvas& Canvas, int X) {
    const int W = Width(), H = Height();
    int LeftEnd = 0;
    if (!FCaptionLeft.empty()) {
        if (FStyle == aisApp || FStyle == aisPseudoOffice11) {
            Canvas.Font().SetSize(11);
        } else if (FStyle == aisWeb) {
            Canvas.Font().SetSize(8);
            X += 3;
        }
        Canvas.Font().SetStyle({fsBold});
        const int Y = (H - Canvas.TextHeight(FCaptionLeft)) / 2;
        if (FCaptionRight.empty()) {
            TRect R{X, Y, W - kMargin, H};
            Canvas.DrawText(FCaptionLeft, R, kCaptionFlags);
        } else {
            Canvas.TextOut(X, Y, FCaptionLeft);
            LeftEnd = X + Canvas.TextWidth(FCaptionLeft);
        }
    }
    if (!FCaptionRight.empty()) {
        Canvas.Font().SetSize(8);
        Canvas.Font().SetStyle({});
        const int Y = (H - Canvas.TextHeight(FCaptionRight)) / 2;
        TRect R{LeftEnd + kCaptionGap, Y, W - kMargin, H};
        Canvas.DrawText(FCaptionRight, R, kCaptionFlags | DT_RIGHT);
    }
}

void TFolderBar::Refresh() {
    if (FPaintPending) return;
    BitBlt(&Canvas(), 0, 0, Width(), Height(), &FBitmap->Canvas(), 0, 0, SRCCOPY);
}

// Renders only when the screen depth or the system colours changed, or nothing is drawn yet.
void TFolderBar::Paint() {
    const std::int32_t S = SysColorSum();
    const std::int32_t D = GetDeviceCaps(&Canvas(), BITSPIXEL);
    if (D != FColorDepth) {
        FColorDepth = D;
        FSysColorSum = S;
        Draw();
    } else if (S != FSysColorSum) {
        FSysColorSum = S;
        Draw();
    } else if (!FDrawn) {
        Draw();
    }
    FPaintPending = false;
    Refresh();
}

}  // namespace morvane
