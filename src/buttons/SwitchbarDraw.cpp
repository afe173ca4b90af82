// TSwitchbar: the whole surface, one entry, and the saved rows.
//
// Row geometry: with L = LeftSpacing and R = surface width − L − 1, entry i covers x from L
// to R and y from ItemTop(i) to ItemTop(i) + ItemHeight − 1, all inclusive.

#include "buttons/Switchbar.h"

#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

int TSwitchbar::ItemTop(int Index) const {
    return FTopSpacing + FHeaderHeight + (Index - 1) * FItemHeight;
}

void TSwitchbar::MarkRow(int Top) {
    if (FRendering) return;
    InvalidateClientRect(TRect{BorderWidthH(), BorderWidthV() + Top, Width() - BorderWidthH(),
                               BorderWidthV() + Top + FItemHeight},
                         false);
}

void TSwitchbar::ShowRows() {
    Update();
}

// Saving a row comes right before a button is drawn over it.
void TSwitchbar::SaveRow(int Row, int Top) {
    MarkRow(Top);
    TBitmap32& Surface = Bitmap();
    const int W = Surface.Width() - 2 * FLeftSpacing;
    FSaveBmp->Canvas().CopyRect(TRect{0, Row * FItemHeight, W, (Row + 1) * FItemHeight}, Surface,
                                TRect{FLeftSpacing, Top, FLeftSpacing + W, Top + FItemHeight});
}

void TSwitchbar::RestoreRow(int Row, int Top) {
    MarkRow(Top);
    TBitmap32& Surface = Bitmap();
    const int W = Surface.Width() - 2 * FLeftSpacing;
    Surface.Canvas().CopyRect(TRect{FLeftSpacing, Top, FLeftSpacing + W, Top + FItemHeight},
                              FSaveBmp->Bitmap32(),
                              TRect{0, Row * FItemHeight, W, (Row + 1) * FItemHeight});
}

void TSwitchbar::RemoveHover() {
    if (FHover > 0) RestoreRow(0, FHoverTop);
    FHoverTop = 0;
    FHover = 0;
}

void TSwitchbar::RemoveSelection() {
    if (FSelection > 0) RestoreRow(1, FSelTop);
    FSelTop = 0;
    FSelection = 0;
}

void TSwitchbar::EnsureRendered() {
    if (BitmapValid() && FullBitmap().Width() == Width() && FullBitmap().Height() == Height())
        return;
    DrawBitmap();
    Invalidate();
}

void TSwitchbar::DrawHeader(TCanvas& Canvas) {
    const int W = Bitmap().Width();
    Canvas.Brush().SetColor(clBtnFace);
    Canvas.Font().SetName("Tahoma");
    const int H = Canvas.TextHeight("|") + 5;
    if (FHeaderGradient) {
        const TColor Base = MixCol(GetSysColor(COLOR_BTNFACE), clWhite, 10);
        for (int I = 1; I <= H; ++I) {
            const int P = I > H / 2 ? (H - I) * 4 : (H - I) * 3;
            FillRect(&Canvas, TRect{1, I, Width() - 1, I + 1}, MixCol(Base, clWhite, P));
        }
    } else {
        Canvas.FillRect(TRect{0, 0, W, H});
    }
    Canvas.SetBkMode(TRANSPARENT);
    Canvas.Font().SetColor(clBtnText);
    Canvas.TextOut(6, 3, FCaption);
    Canvas.Font().SetColor(clWhite);
    Canvas.Pen().SetColor(clBtnHighlight);
    Canvas.MoveTo(0, H);
    Canvas.LineTo(0, 0);
    Canvas.LineTo(W - 1, 0);
    Canvas.Pen().SetColor(clBtnShadow);
    Canvas.LineTo(W - 1, H);
    Canvas.LineTo(0, H);
    FHeaderHeight = H + 1;
}

void TSwitchbar::Draw() {
    FRendering = true;
    struct TEnd {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } End{FRendering};
    try {
        TBitmap32& Surface = Bitmap();
        TCanvas& Canvas = Surface.Canvas();
        FSaveBmp->SetSize(Surface.Width(), 2 * FItemHeight);
        // The saved hover row shows the surface as it was before this render.
        FHoverTop = 0;
        FHover = 0;
        Canvas.Brush().SetColor(FColBack);
        Canvas.FillRect(Surface.BoundsRect());
        // The header is measured in the item font with its name set to Tahoma, at every
        // render alike.
        Canvas.Font().Assign(Font());
        if (!FCaption.empty())
            DrawHeader(Canvas);
        else
            FHeaderHeight = 0;
        Canvas.Font().Assign(Font());
        for (int I = 1; I <= FEntryCount; ++I) DrawItem(I, IS_Normal);
        if (FSelection > 0) DrawItem(FSelection, IS_Selected);
    } catch (const Exception&) {
        // Drawing errors are swallowed; the surface keeps what was drawn.
    }
}

void TSwitchbar::DrawItem(int Index, TButtonStyle Style) {
    TBitmap32& Surface = Bitmap();
    TCanvas& Canvas = Surface.Canvas();
    const int L = FLeftSpacing, R = Surface.Width() - L - 1;
    const int T = ItemTop(Index), B = T + FItemHeight - 1;
    const int IconY = (FItemHeight - 16) / 2 + T;
    int D = 0;  // the offset of a pushed-in button's content
    switch (Style) {
        case IS_Normal:
            Canvas.Font().SetColor(clBlack);
            break;
        case IS_Hover:
        case IS_Pressed:
            RemoveHover();
            FHoverTop = T;
            FHover = Index;
            SaveRow(0, T);
            if (Style == IS_Hover) {
                DrawButton(Canvas, L, T, R, B, IS_Hover);
            } else {
                D = 1;
                DrawButton(Canvas, L + 1, T + 1, R + 1, B + 1, IS_Pressed);
            }
            break;
        case IS_Selected:
            RemoveHover();
            FSelTop = T;
            FSelection = Index;
            D = 1;
            SaveRow(1, T);
            DrawButton(Canvas, L + 1, T + 1, R + 1, B + 1, IS_Selected);
            if (FImageList) FImageList->Draw(Canvas, R - 20, IconY + 1, 0, true);
            break;
    }
    const TSBEntry& Entry = FEntries[std::size_t(Index - 1)];
    if (Entry.ImageIndex > -1 && FImageList)
        FImageList->Draw(Canvas, L + 7 + D, IconY + D, Entry.ImageIndex, true);
    Canvas.SetBkMode(TRANSPARENT);
    const int X = L + 26 + D;
    const int Y = (FItemHeight - 1 - Canvas.TextHeight("X")) / 2 + T + D;
    Canvas.TextOut(X, Y, Entry.Caption);
    if (!Entry.ExtraText.empty()) {
        Canvas.Font().SetColor(RGB(0, 0, 192));
        Canvas.TextOut(X + Canvas.TextWidth(Entry.Caption + " "), Y, Entry.ExtraText);
    }
}

}  // namespace morvane
