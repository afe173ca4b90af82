// TSwitchbar: the whole surface, one entry, and the saved rows.
//
// Row geometry: with L = LeftSpacing and R = interior width − L − 1, entry i covers x from L
// to R and y from ItemTop(i) to ItemTop(i) + ItemHeight − 1, all inclusive, in the whole
// interior; everything is drawn shifted by DrawOrigin onto the part the drawing bitmap holds.

#include "buttons/Switchbar.h"

#include <algorithm>

#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

namespace {

// Sets a flag for the length of a scope, then puts back what it was (a render may nest).
struct TFlagScope {
    TFlagScope(bool& AFlag, bool Value) : Flag(AFlag), Was(AFlag) { Flag = Value; }
    ~TFlagScope() { Flag = Was; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    bool& Flag;
    const bool Was;
};

}  // namespace

int TSwitchbar::ItemTop(int Index) const {
    return FTopSpacing + FHeaderHeight + (Index - 1) * FItemHeight;
}

TRect TSwitchbar::HeldRow(int Top) const {
    const TPoint O = DrawOrigin();
    const TRect Row{FLeftSpacing - O.X, Top - O.Y, InteriorSize().cx - FLeftSpacing - O.X,
                    Top - O.Y + FItemHeight};
    const TRect Held = IntersectRect(Row, Bitmap().BoundsRect());
    return Held.IsEmpty() ? TRect{} : Held;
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

// Where the held part of the row at Top is kept in saved row Row: from the saved row's left end,
// at the same height within the row. The drawing bitmap must not have been prepared anew since
// the row was saved, which a render keeps (it forgets the hover or draws it again, and saves
// the selection again).
TRect TSwitchbar::SavedPlace(int Row, int Top) const {
    const TRect Held = HeldRow(Top);
    return Bounds(0, Row * FItemHeight + Held.Top - (Top - DrawOrigin().Y), Held.Width(),
                  Held.Height());
}

// Saving a row comes right before a button is drawn over it.
void TSwitchbar::SaveRow(int Row, int Top) {
    MarkRow(Top);
    const TRect Held = HeldRow(Top);
    if (!Held.IsEmpty()) FSaveBmp->Canvas().CopyRect(SavedPlace(Row, Top), Bitmap(), Held);
}

void TSwitchbar::RestoreRow(int Row, int Top) {
    MarkRow(Top);
    const TRect Held = HeldRow(Top);
    if (!Held.IsEmpty())
        Bitmap().Canvas().CopyRect(Held, FSaveBmp->Bitmap32(), SavedPlace(Row, Top));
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

// An image still valid is stale only for the part it holds: the bar or a parent moved, or the
// form changed size. The render then shows the same bar elsewhere, hover button included.
void TSwitchbar::RenderStale() {
    const TFlagScope Keep(FKeepHover, BitmapValid());
    DrawBitmap();
}

void TSwitchbar::EnsureRendered() {
    if (ImageCurrent()) return;
    RenderStale();
    Invalidate();
}

// The base renders a stale image too, but would forget the hover.
void TSwitchbar::Paint() {
    if (!ImageCurrent()) RenderStale();
    TMVWinControl::Paint();
}

void TSwitchbar::DrawHeader(TCanvas& Canvas) {
    const int W = InteriorSize().cx;
    const TPoint O = DrawOrigin();
    Canvas.Brush().SetColor(clBtnFace);
    Canvas.Font().SetName("Tahoma");
    const int H = Canvas.TextHeight("|") + 5;
    if (FHeaderGradient) {
        const TColor Base = MixCol(GetSysColor(COLOR_BTNFACE), clWhite, 10);
        for (int I = 1; I <= H; ++I) {
            const int P = I > H / 2 ? (H - I) * 4 : (H - I) * 3;
            FillRect(&Canvas, TRect{1 - O.X, I - O.Y, Width() - 1 - O.X, I + 1 - O.Y},
                     MixCol(Base, clWhite, P));
        }
    } else {
        Canvas.FillRect(TRect{-O.X, -O.Y, W - O.X, H - O.Y});
    }
    Canvas.SetBkMode(TRANSPARENT);
    Canvas.Font().SetColor(clBtnText);
    Canvas.TextOut(6 - O.X, 3 - O.Y, FCaption);
    Canvas.Font().SetColor(clWhite);
    Canvas.Pen().SetColor(clBtnHighlight);
    Canvas.MoveTo(-O.X, H - O.Y);
    Canvas.LineTo(-O.X, -O.Y);
    Canvas.LineTo(W - 1 - O.X, -O.Y);
    Canvas.Pen().SetColor(clBtnShadow);
    Canvas.LineTo(W - 1 - O.X, H - O.Y);
    Canvas.LineTo(-O.X, H - O.Y);
    FHeaderHeight = H + 1;
}

void TSwitchbar::Draw() {
    const TFlagScope Rendering(FRendering, true);
    try {
        TBitmap32& Surface = Bitmap();
        TCanvas& Canvas = Surface.Canvas();
        FSaveBmp->SetSize(Surface.Width(), 2 * FItemHeight);
        // The saved hover row shows the surface as it was before this render; the hover button
        // is drawn again only when the render is for another part held.
        const int Hover = FKeepHover ? FHover : 0;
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
        if (Hover > 0 && Hover <= FEntryCount && Hover != FSelection) DrawItem(Hover, FHoverLook);
    } catch (const Exception&) {
        // Drawing errors are swallowed; the surface keeps what was drawn.
    }
}

void TSwitchbar::DrawItem(int Index, TButtonStyle Style) {
    TCanvas& Canvas = Bitmap().Canvas();
    // The row's place on the drawing bitmap; the bookkeeping keeps the whole interior's Top.
    const TPoint O = DrawOrigin();
    const int Top = ItemTop(Index);
    const int L = FLeftSpacing - O.X, R = InteriorSize().cx - FLeftSpacing - 1 - O.X;
    const int T = Top - O.Y, B = T + FItemHeight - 1;
    const int IconY = (FItemHeight - 16) / 2 + T;
    int D = 0;  // the offset of a pushed-in button's content
    switch (Style) {
        case IS_Normal:
            Canvas.Font().SetColor(clBlack);
            break;
        case IS_Hover:
        case IS_Pressed:
            RemoveHover();
            FHoverTop = Top;
            FHover = Index;
            FHoverLook = Style;
            SaveRow(0, Top);
            if (Style == IS_Hover) {
                DrawButton(Canvas, L, T, R, B, IS_Hover);
            } else {
                D = 1;
                DrawButton(Canvas, L + 1, T + 1, R + 1, B + 1, IS_Pressed);
            }
            break;
        case IS_Selected:
            RemoveHover();
            FSelTop = Top;
            FSelection = Index;
            D = 1;
            SaveRow(1, Top);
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
