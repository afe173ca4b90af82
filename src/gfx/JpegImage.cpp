// TJPEGImage: decoded when loaded; the file's bytes are kept for saving.

#include "core/Streams.h"
#include "gfx/Graphic.h"
#include "gfx/Palette.h"

namespace morvane {

// Holds a JPEG picture in two forms: the encoded bytes, which saving writes back as they are, and
// the decoded pixels, which drawing uses. Loading and a change of pixel format both go through
// DecodeData, which applies the current pixel format to the pixels alone. A reduction to 256
// colours therefore shows on screen but not in the saved data.
TJPEGImage::TJPEGImage() : FPixels(std::make_unique<TBitmap32>()) {}

TJPEGImage::~TJPEGImage() = default;

std::unique_ptr<TBitmap32> TJPEGImage::DecodeData(const std::vector<std::uint8_t>& Data) const {
    std::unique_ptr<TBitmap32> pixels = DecodeJPEG(Data);
    if (FPixelFormat == jf8Bit) ReduceToPalette(*pixels, DefaultPalette256());
    return pixels;
}

void TJPEGImage::LoadFromStream(TStream& Stream) {
    std::vector<std::uint8_t> data = ReadToEnd(Stream);
    // Decodes before either field is replaced, so when the data is refused the earlier pixels and
    // bytes stay together.
    FPixels = DecodeData(data);
    FData = std::move(data);
    Changed();
}

void TJPEGImage::SaveToStream(TStream& Stream) const {
    Stream.WriteBuffer(FData.data(), std::int64_t(FData.size()));
}

void TJPEGImage::Draw(TCanvas& Canvas, const TRect& Dest) const {
    DrawPicturePixels(Canvas, Dest, *FPixels, pbOpaque);
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->Assign(*this);
    return copy;
}

void TJPEGImage::Assign(const TPersistent& Source) {
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(&Source);
    if (jpeg == nullptr) return TGraphic::Assign(Source);
    if (jpeg == this) return;
    FPixels->Assign(*jpeg->FPixels);
    FData = jpeg->FData;
    FPixelFormat = jpeg->FPixelFormat;
    Changed();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat Value) {
    if (Value == FPixelFormat) return;
    const TJPEGPixelFormat previous = FPixelFormat;
    FPixelFormat = Value;
    if (!FData.empty()) {
        try {
            // Starts again from the kept bytes because a jf8Bit reduction has already lost colours
            // in FPixels. DecodeData reads FPixelFormat, hence the new value is set first and put
            // back on failure.
            FPixels = DecodeData(FData);
        } catch (...) {
            FPixelFormat = previous;
            throw;
        }
    }
    Changed();
}

}  // namespace morvane
