// TMVApplicationHeader: the rendering.

#include "gfx/Canvas.h"
#include "gfx/Color32.h"
#include "panels/MVApplicationHeader.h"
#include "panels/PanelFiles.h"

namespace morvane {

namespace {

constexpr TColor32 kBlue = 0xFF2979EF;  // red 41, green 121, blue 239

void DrawPicture(TCanvas& Canvas, int X, const TPicture& Picture) {
    if (const TGraphic* Graphic = Picture.Graphic()) Canvas.Draw(X, 0, *Graphic);
}

}  // namespace

// The pieces are composed on a bitmap of their own and copied over the drawing bitmap in one
// step, so a failure while composing leaves the previous image.
void TMVApplicationHeader::Draw() {
    ResetHeight();
    const int W = Bitmap().Width(), H = Bitmap().Height();
    TBitmap32 Strip(W, H);
    Strip.Clear(kBlue);
    const TPicture& Left = FLeftImage->Picture();
    const TPicture& Tile = FTileImage->Picture();
    const TPicture& Right = FRightImage->Picture();
    if (Left.Width() + Tile.Width() + Right.Width() == 0) {
        const int Y = (Height() - Strip.Canvas().TextHeight("X")) / 2;
        Strip.RenderText(10, Y, MissingImagesMessage(), 0, clWhite32);
    }
    try {
        TCanvas& Canvas = Strip.Canvas();
        if (Tile.Width() > 0)
            for (int X = Left.Width(); X < W - Right.Width(); X += Tile.Width())
                DrawPicture(Canvas, X, Tile);
        DrawPicture(Canvas, 0, Left);
        DrawPicture(Canvas, W - Right.Width(), Right);
        FLogo->DrawTo(Strip, 0, 0);
        BitBlt(&Bitmap().Canvas(), 0, 0, W, H, &Strip.Canvas(), 0, 0, SRCCOPY);
    } catch (const Exception&) {
    }
}

}  // namespace morvane
