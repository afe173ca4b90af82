// TBitmap: the GUI bitmap, a TBitmap32 with a pixel format and a transparent colour.

#include <algorithm>

#include "core/Streams.h"
#include "gfx/Canvas.h"
#include "gfx/Graphic.h"

namespace morvane {

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int Width, int Height) {
    SetSize(Width, Height);
}

TBitmap::~TBitmap() = default;

// Keeps the top-left overlap of the old pixels and leaves the rest white. Going from 4×3 to 2×5
// keeps 2 columns of 3 rows, and rows 3 and 4 stay white. An unchanged size returns without
// calling Changed.
void TBitmap::SetSize(int Width, int Height) {
    if (Width <= 0 || Height <= 0) Width = Height = 0;
    if (Width == this->Width() && Height == this->Height()) return;
    const int oldWidth = this->Width();
    // Taken before the resize, because FImage.SetSize discards its pixels.
    const std::vector<TColor32> old(
        FImage.Bits(), FImage.Bits() + std::size_t(oldWidth) * std::size_t(this->Height()));
    const int keepWidth = std::min(oldWidth, Width), keepHeight = std::min(this->Height(), Height);
    FImage.SetSize(Width, Height);
    FImage.Clear(clWhite32);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(old.data() + std::size_t(y) * std::size_t(oldWidth), keepWidth,
                    FImage.ScanLine(y));
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat) return;
    FPixelFormat = Value;
    // Leaving pf32bit makes each pixel opaque for good: going back to pf32bit does not restore the
    // old alpha.
    if (Value != pf32bit) {
        TColor32* bits = FImage.Bits();
        const std::size_t count = std::size_t(Width()) * std::size_t(Height());
        for (std::size_t i = 0; i < count; ++i) bits[i] |= 0xFF000000u;
    }
    Changed();
}

TColor TBitmap::TransparentColor() const {
    // In automatic mode the bottom-left pixel is the key. Pixel is unchecked, so an empty image
    // falls back to the stored colour.
    if (FTransparentMode == tmAuto && !FImage.Empty())
        return WinColor(FImage.Pixel(0, Height() - 1));
    return FTransparentColor;
}

void TBitmap::SetTransparentColor(TColor Value) {
    FTransparentColor = Value;
    // Without the switch to tmFixed, automatic mode would go on reading the key from the image.
    FTransparentMode = tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (Value == FTransparentMode) return;
    FTransparentMode = Value;
    Changed();
}

void TBitmap::LoadFromStream(TStream& Stream) {
    const std::vector<std::uint8_t> data = ReadToEnd(Stream);
    const std::unique_ptr<TBitmap32> pixels = DecodeImage(data);
    CopyPixels(*pixels, FImage);
    // The format is detected from the same bytes that were decoded: only a PNG keeps its alpha in
    // use, as pf32bit.
    FPixelFormat = DetectImageFormat(data) == ifPNG ? pf32bit : pf24bit;
    Changed();
}

void TBitmap::SaveToStream(TStream& Stream) const {
    TPNGSaveOptions options;
    options.Format = FPixelFormat == pf32bit ? pngRGBA32 : pngRGB24;
    SavePNG(FImage, Stream, options);
}

void TBitmap::Draw(TCanvas& Canvas, const TRect& Dest) const {
    // The colour key takes precedence over alpha, even for a pf32bit image.
    if (FTransparent)
        DrawPicturePixels(Canvas, Dest, FImage, pbColorKey, Color32(TransparentColor()));
    else
        DrawPicturePixels(Canvas, Dest, FImage, FPixelFormat == pf32bit ? pbAlpha : pbOpaque);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*this);
    return copy;
}

void TBitmap::Assign(const TPersistent& Source) {
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&Source)) {
        if (bitmap == this) return;
        // Another TBitmap passes on its pixels together with its format and transparency settings.
        CopyPixels(bitmap->FImage, FImage);
        FPixelFormat = bitmap->FPixelFormat;
        FTransparent = bitmap->FTransparent;
        FTransparentMode = bitmap->FTransparentMode;
        FTransparentColor = bitmap->FTransparentColor;
        Changed();
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
        // Any other graphic is rendered at its own size. A transparent one becomes pf32bit, so
        // alpha now marks the uncovered pixels and the colour key is switched off.
        TBitmap32 pixels(graphic->Width(), graphic->Height());  // transparent black
        TCanvas canvas(pixels);
        graphic->Draw(canvas, pixels.BoundsRect());
        CopyPixels(pixels, FImage);
        FPixelFormat = graphic->Transparent() ? pf32bit : pf24bit;
        FTransparent = false;
        Changed();
        return;
    }
    TGraphic::Assign(Source);
}

}  // namespace morvane
