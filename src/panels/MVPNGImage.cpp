// TMVPNGImage: construction, published properties, the picture's bytes and the unit.

#include "panels/MVPNGImage.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

TMVPNGImage::TMVPNGImage(TComponent* AOwner)
    : TMVWinControl(AOwner), FData(std::make_unique<TMemoryStream>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
}

TMVPNGImage::~TMVPNGImage() = default;

const TClassInfo& TMVPNGImage::ClassInfo() {
    using C = TMVPNGImage;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TMVPNGImage",
        {
            prop::Bool("AutoSize", &C::AutoSize, &C::SetAutoSize),
            prop::Str("Picture", &C::Picture, &C::SetPicture),
        },
        {prop::Binary("Data", &C::WriteData, &C::ReadData)});
    return Info;
}

void TMVPNGImage::SetAutoSize(bool Value) {
    if (Value == AutoSize()) return;
    TMVWinControl::SetAutoSize(Value);
    FHeldSize.reset();
    DrawBitmap();
    Refresh();
}

// The picture sizes the control when it is rendered, not the general auto-sizing.
bool TMVPNGImage::CanAutoSize(int&, int&) {
    return false;
}

// --- The picture's bytes ----------------------------------------------------------------------

// The largest file a picture within the limits can come in: every pixel as 16-bit RGBA stored
// without compression (a filter byte a row, the deflate block headers), every ancillary chunk
// the limits admit, and room for the headers.
// Each term is kept small enough that the sum cannot overflow, whatever the limits say.
std::int64_t TMVPNGImage::MaxDataSize() {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const TImageLimits L = DefaultImageLimits();
    const std::int64_t Raw = std::min(L.MaxPixels, kLargest / 32) * 8 + L.MaxSide;
    const std::int64_t Chunks = std::int64_t(std::max(L.MaxChunks, 0)) *
                                (std::clamp<std::int64_t>(L.MaxChunkBytes, 0, 1LL << 31) + 12);
    return Raw + Raw / 8192 + Chunks + (64 << 10);
}

void TMVPNGImage::TakeData(TStream& Source) {
    const std::int64_t Size = Source.Size();
    if (Size > MaxDataSize())
        throw EReadError("Picture data of " + IntToStr(Size) +
                         " bytes is larger than the image limits allow");
    Source.SetPosition(0);
    auto Bytes = std::make_unique<TMemoryStream>();
    if (Size > 0) Bytes->CopyFrom(Source, Size);
    Bytes->SetPosition(0);
    FData = std::move(Bytes);
    FHeldSize.reset();
}

void TMVPNGImage::LoadFromFile(const std::string& FileName) {
    if (FileName.empty()) {
        FData->Clear();
    } else {
        const std::string Path = ResolveSkinFileName(FileName);
        if (Path.empty()) throw EFOpenError("Cannot open file \"" + FileName + "\"");
        TMemoryStream File;
        File.LoadFromFile(Path);
        TakeData(File);
    }
    CheckFormat();
    DrawBitmap();
    Refresh();
}

void TMVPNGImage::CheckFormat() {
    if (FData->Size() == 0) {
        FHasData = false;
        return;
    }
    char Signature[3] = {' ', ' ', ' '};
    if (FData->Size() >= 4) std::memcpy(Signature, FData->Memory() + 1, 3);
    FData->SetPosition(0);
    FIsPNG = std::memcmp(Signature, "PNG", 3) == 0;
    FHasData = true;
}

// Reading replaces the bytes: a second reading of "Data" does not add to the first.
void TMVPNGImage::ReadData(TStream& Stream) {
    TakeData(Stream);
    CheckFormat();
    DrawBitmap();
    Refresh();
}

void TMVPNGImage::WriteData(TStream& Stream) const {
    FData->SetPosition(0);
    FData->SaveToStream(Stream);
}

TPackageUnit MVPNGImageUnit() {
    return {"MVPNGImage", {}, {}, [] { RegisterClass<TMVPNGImage>(); }};
}

}  // namespace morvane
