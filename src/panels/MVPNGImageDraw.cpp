// TMVPNGImage: the rendering and the size AutoSize asks for.

#include "gfx/Canvas.h"
#include "gfx/Graphic.h"
#include "gfx/Palette.h"
#include "gui/kernel/SystemInfo.h"
#include "panels/MVPNGImage.h"

namespace morvane {

namespace {

std::unique_ptr<TGraphic> DecodePicture(TMemoryStream& Data, bool IsPNG) {
    Data.SetPosition(0);
    if (IsPNG) {
        auto Png = std::make_unique<TPNGImage>();
        Png->LoadFromStream(Data);
        return Png;
    }
    auto Jpeg = std::make_unique<TJPEGImage>();
    Jpeg->SetPixelFormat(jf24Bit);
    Jpeg->LoadFromStream(Data);
    return Jpeg;
}

const TBitmap32& PixelsOf(const TGraphic& Picture) {
    if (const auto* Png = dynamic_cast<const TPNGImage*>(&Picture)) return Png->Bitmap32();
    return static_cast<const TJPEGImage&>(Picture).Bitmap32();
}

}  // namespace

bool TMVPNGImage::RequestAutoSize(int PictureWidth, int PictureHeight) {
    // The base keeps its border widths by BorderStyle: 1, 2 or no pixels.
    const int B = BorderWidthH();
    const TSize Wanted{PictureWidth + 2 * B, PictureHeight + 2 * B};
    const auto Fits = [&] { return Width() == Wanted.cx && Height() == Wanted.cy; };
    if (FHeldSize && FHeldSize->Wanted.cx == Wanted.cx && FHeldSize->Wanted.cy == Wanted.cy &&
        FHeldSize->Held.cx == Width() && FHeldSize->Held.cy == Height())
        return false;
    SetBounds(Left(), Top(), Wanted.cx, Wanted.cy);
    if (Fits()) {
        FHeldSize.reset();
        return true;
    }
    FHeldSize = THeldSize{Wanted, {Width(), Height()}};
    return false;
}

void TMVPNGImage::Draw() {
    if (!FHasData) return;
    try {
        const std::unique_ptr<TGraphic> Picture = DecodePicture(*FData, FIsPNG);
        FData->SetPosition(0);
        const int W = Picture->Width(), H = Picture->Height();
        if (AutoSize() && InteriorSize() != TSize{W, H} && RequestAutoSize(W, H))
            return;  // drawn at the next rendering, in the new size
        // The bitmap may hold only the part from DrawOrigin on.
        const TPoint O = DrawOrigin();
        if (GetDeviceCaps(nullptr, BITSPIXEL) <= 8 && !ComponentState().Contains(csDesigning)) {
            // Few colours on screen: the picture in the display palette.
            TBitmap32 Reduced;
            Reduced.Assign(PixelsOf(*Picture));
            ReduceToPalette(Reduced, DefaultPalette256());
            Reduced.SetDrawMode(FIsPNG ? dmBlend : dmOpaque);
            Reduced.DrawTo(Bitmap(), -O.X, -O.Y);
            return;
        }
        Bitmap().Canvas().Draw(-O.X, -O.Y, *Picture);
    } catch (const Exception&) {
        // Undecodable data draws nothing.
    }
}

}  // namespace morvane
