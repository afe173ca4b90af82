// TMVApplicationHeader: the rendering.

#include <algorithm>

#include "gfx/Canvas.h"
#include "gfx/Color32.h"
#include "panels/MVApplicationHeader.h"
#include "panels/PanelFiles.h"

namespace morvane {

namespace {

constexpr TColor32 kBlue = 0xFF2979EF;  // red 41, green 121, blue 239

void DrawPicture(TCanvas& Canvas, int X, int Y, const TPicture& Picture) {
    if (const TGraphic* Graphic = Picture.Graphic()) Canvas.Draw(X, Y, *Graphic);
}

}  // namespace

// The pieces are composed on a bitmap of their own and copied over the drawing bitmap in one
// step, so a failure while composing leaves the previous image. They are placed in the whole
// interior and drawn shifted by DrawOrigin; only the tiles that reach the part held are drawn.
void TMVApplicationHeader::Draw() {
    ResetHeight();
    const int W = Bitmap().Width(), H = Bitmap().Height();
    const int Whole = InteriorSize().cx;
    const TPoint O = DrawOrigin();
    TBitmap32 Strip(W, H);
    Strip.Clear(kBlue);
    const TPicture& Left = FLeftImage->Picture();
    const TPicture& Tile = FTileImage->Picture();
    const TPicture& Right = FRightImage->Picture();
    if (Left.Width() + Tile.Width() + Right.Width() == 0) {
        const int Y = (Height() - Strip.Canvas().TextHeight("X")) / 2;
        Strip.RenderText(10 - O.X, Y - O.Y, MissingImagesMessage(), 0, clWhite32);
    }
    try {
        TCanvas& Canvas = Strip.Canvas();
        if (const int TW = Tile.Width(); TW > 0) {
            const int Skip = std::max(O.X - Left.Width(), 0) / TW;
            const int End = std::min(Whole - Right.Width(), O.X + W);
            for (int X = Left.Width() + Skip * TW; X < End; X += TW)
                DrawPicture(Canvas, X - O.X, -O.Y, Tile);
        }
        DrawPicture(Canvas, -O.X, -O.Y, Left);
        DrawPicture(Canvas, Whole - Right.Width() - O.X, -O.Y, Right);
        FLogo->DrawTo(Strip, -O.X, -O.Y);
        BitBlt(&Bitmap().Canvas(), 0, 0, W, H, &Strip.Canvas(), 0, 0, SRCCOPY);
    } catch (const Exception&) {
    }
}

}  // namespace morvane
