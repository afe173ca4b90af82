// TMVTabControl: composing a tab's face, its hit test, the layout and the painting.

#include "buttons/MVTabControl.h"

#include "gfx/Font.h"

namespace morvane {

namespace {

bool Inside(const TRect& Outer, const TRect& Inner) {
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}

}  // namespace

void TMVTabControlTab::Init() {
    if (FValid) return;
    InitTabGraphics();
    TBitmap32& Surface = FOwner->Bitmap();
    if (FImagesOK) {
        FWidth = FImgLeft->Width();
        FHeight = FImgTile->Height();
    } else {
        FWidth = 5;
        FHeight = 25;
    }
    FWidth += 2;
    if (FHasIcon) {
        FIconPos = {FWidth, (FHeight - FIcon->Height()) / 2 + 1};
        FWidth += FIcon->Width() + 5;
    }
    const TSize Text = Surface.TextExtent(FCaption);
    FTextPos = {FWidth, (FHeight - Text.cy) / 2};
    FWidth += Text.cx;
    if (FState != tcsSelected) {
        FIconPos.Y += 1;
        FTextPos.Y += 1;
    }
    // The right cap starts 5 pixels before the caption ends; the caption is drawn over it.
    FWidth += FImagesOK ? FImgRight->Width() - 5 : 25;
    FFace->SetSize(FWidth, FHeight);
    FFace->Clear(0);
    if (FImagesOK) {
        FImgLeft->DrawTo(*FFace, 0, 0);
        const TRect Middle{FImgLeft->Width(), 0, FWidth - FImgRight->Width(), FImgTile->Height()};
        if (Middle.Right > Middle.Left) FImgTile->DrawTo(*FFace, Middle);
        FImgRight->DrawTo(*FFace, FWidth - FImgRight->Width(), 0);
    }
    // A Draw then blends one bitmap instead of a face, an icon and a text.
    const TRect Face = FFace->BoundsRect();
    FComposed =
        (!FHasIcon ||
         Inside(Face, Bounds(FIconPos.X, FIconPos.Y, FIcon->Width(), FIcon->Height()))) &&
        Inside(Face, Rect(FTextPos.X, FTextPos.Y, FTextPos.X + Text.cx, FTextPos.Y + Text.cy));
    if (FComposed) {
        FImage->Assign(*FFace);
        if (FHasIcon) FIcon->DrawTo(*FImage, FIconPos.X, FIconPos.Y);
        FImage->Font().Assign(Surface.Font());
        FImage->Textout(FTextPos.X, FTextPos.Y, FCaption);
    } else {
        FImage->SetSize(0, 0);
    }
    FValid = true;
}

// Drawn shifted by the owner's DrawOrigin. A tab that starts past the part held is skipped, and
// so is a composed one that ends before it (a caption past the face may reach further right).
void TMVTabControlTab::Draw() {
    Init();
    TBitmap32& Surface = FOwner->Bitmap();
    const TPoint O = FOwner->DrawOrigin();
    const int X = FLeft - O.X, Y = FTop - O.Y;
    if (X >= Surface.Width()) return;
    if (FComposed) {
        if (X + FImage->Width() <= 0) return;
        FImage->DrawTo(Surface, X, Y);
        return;
    }
    FFace->DrawTo(Surface, X, Y);
    if (FHasIcon) FIcon->DrawTo(Surface, X + FIconPos.X, Y + FIconPos.Y);
    Surface.Textout(X + FTextPos.X, Y + FTextPos.Y, FCaption);
}

bool TMVTabControlTab::HitTest(int X, int Y) const {
    if (!FValid) return false;
    const int DX = X - FLeft, DY = Y - FTop;
    if (!FFace->InBounds(DX, DY)) return false;
    return AlphaComponent(FFace->Pixel(DX, DY)) > 50;
}

void TMVTabControl::Draw() {
    TBitmap32& Surface = Bitmap();
    Surface.Font().Assign(Font());
    int X = 0;
    for (int I = 0; I < FTabs->Count(); ++I) {
        TMVTabControlTab* Tab = FTabs->Get(I);
        Tab->Init();
        Tab->FLeft = X;
        X += Tab->FWidth - 10;
    }
    if (FTabs->Count() > 0) {
        const TMVTabControlTab* Last = FTabs->Get(FTabs->Count() - 1);
        FTotalWidth = Last->FLeft + Last->FWidth;
        ResetSize();
    }
    Clear();
    for (int I = FTabs->Count() - 1; I >= 0; --I)
        if (FTabs->Get(I)->State() != tcsSelected) FTabs->Get(I)->Draw();
    for (int I = FTabs->Count() - 1; I >= 0; --I)
        if (FTabs->Get(I)->State() == tcsSelected) FTabs->Get(I)->Draw();
}

}  // namespace morvane
