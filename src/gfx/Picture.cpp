// TPicture: one picture of any kind, chosen by the data's signature when loaded.

#include "core/Streams.h"
#include "gfx/Graphic.h"

namespace morvane {
namespace {

// Wraps a single graphic of whatever kind and passes its change notices on as the picture's own.
// Loading looks at the first bytes to choose the class, lets a new object read the stream, and
// then hands it to Hold. Loading, assigning and the Bitmap accessor all replace the graphic
// through Hold, which connects the notices.
std::unique_ptr<TGraphic> NewGraphic(TImageFormat format) {
    switch (format) {
        case ifPNG:
            return std::make_unique<TPNGImage>();
        case ifJPEG:
            return std::make_unique<TJPEGImage>();
        case ifUnknown:
            break;
    }
    return nullptr;
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Hold(std::unique_ptr<TGraphic> Graphic) {
    FGraphic = std::move(Graphic);
    if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

void TPicture::Changed() {
    if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* Value) {
    // The clone is complete before Hold lets the old graphic go, so Value may be the graphic held
    // now.
    Hold(Value ? Value->Clone() : nullptr);
}

TBitmap& TPicture::Bitmap() {
    // A graphic of another kind is not converted: an empty TBitmap takes its place. The reference
    // returned lasts only until the graphic is next replaced.
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) return *bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    TBitmap& result = *bitmap;
    Hold(std::move(bitmap));
    return result;
}

void TPicture::LoadFromStream(TStream& Stream) {
    std::uint8_t head[8];
    const std::int64_t count = Stream.Read(head, sizeof head);
    // Steps back by the count really read, which may be under 8, so the graphic reads from the
    // signature on. The stream must therefore be able to seek.
    Stream.Seek(-count, soCurrent);
    std::unique_ptr<TGraphic> graphic = NewGraphic(DetectImageFormat({head, std::size_t(count)}));
    if (!graphic)
        throw EInvalidGraphic(count == 0 ? "Invalid picture: no data"
                                         : "Invalid picture: neither a PNG nor a JPEG image");
    graphic->LoadFromStream(Stream);
    Hold(std::move(graphic));
}

void TPicture::LoadFromFile(const std::string& FileName) {
    LoadGraphicFile(FileName, [this](TMemoryStream& File) { LoadFromStream(File); });
}

void TPicture::SaveToStream(TStream& Stream) const {
    if (FGraphic) FGraphic->SaveToStream(Stream);
}

void TPicture::SaveToFile(const std::string& FileName) const {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::Assign(const TPersistent& Source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(&Source)) {
        if (picture != this) SetGraphic(picture->Graphic());
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(&Source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(Source);
}

}  // namespace morvane
