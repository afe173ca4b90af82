// TPNGImage and its conversion to an alpha bitmap.

#include <algorithm>

#include "core/Streams.h"
#include "gfx/Graphic.h"

namespace morvane {
namespace {

// One pixel with alpha below 255 is enough, and the scan stops there. An empty bitmap has none and
// counts as opaque.
bool HasTranslucentPixels(const TBitmap32& bitmap) {
    const TColor32* bits = bitmap.Bits();
    const std::size_t count = std::size_t(bitmap.Width()) * std::size_t(bitmap.Height());
    return std::any_of(bits, bits + count, [](TColor32 c) { return AlphaComponent(c) != 255; });
}

}  // namespace

TPNGImage::TPNGImage() : FPixels(std::make_unique<TBitmap32>()) {
    FPixels->SetDrawMode(dmBlend);
}

TPNGImage::~TPNGImage() = default;

void TPNGImage::LoadFromStream(TStream& Stream) {
    const std::vector<std::uint8_t> data = ReadToEnd(Stream);
    FPixels = DecodePNG(data);
    // The flag must describe the pixels just decoded, so it is computed after FPixels is replaced
    // and before Changed runs.
    FTransparent = HasTranslucentPixels(*FPixels);
    Changed();
}

void TPNGImage::SaveToStream(TStream& Stream) const {
    SavePNG(*FPixels, Stream);
}

void TPNGImage::Draw(TCanvas& Canvas, const TRect& Dest) const {
    // The stored flag picks the mode, so drawing does not scan the pixels again.
    DrawPicturePixels(Canvas, Dest, *FPixels, FTransparent ? pbAlpha : pbOpaque);
}

std::unique_ptr<TGraphic> TPNGImage::Clone() const {
    auto copy = std::make_unique<TPNGImage>();
    copy->Assign(*this);
    return copy;
}

void TPNGImage::Assign(const TPersistent& Source) {
    const auto* png = dynamic_cast<const TPNGImage*>(&Source);
    if (png == nullptr) return TGraphic::Assign(Source);
    // Self-assignment leaves before Changed, so it raises no change.
    if (png == this) return;
    FPixels->Assign(*png->FPixels);
    // Taken over from the source instead of rescanning, which relies on every change of FPixels
    // updating FTransparent with it.
    FTransparent = png->FTransparent;
    Changed();
}

void TPNGImage::AssignBitmap32(const TBitmap32& Source) {
    CopyPixels(Source, *FPixels);
    FTransparent = HasTranslucentPixels(*FPixels);
    Changed();
}

void ConvertPNGImageToAlphaBitmap32(const TPNGImage& Png, TBitmap32& Bitmap) {
    CopyPixels(Png.Bitmap32(), Bitmap);
    Bitmap.SetDrawMode(dmBlend);
}

}  // namespace morvane
