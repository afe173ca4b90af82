// The C++ face of the C decoders: limits, format detection, decoding into TBitmap32 and the
// never-raising skin loader.

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

#include "core/Streams.h"
#include "gfx/Images.h"
#include "gfx/JpegCodec.h"
#include "gfx/PngCodec.h"

namespace morvane {
namespace {

// Decodes PNG and JPEG bytes into 32-bit bitmaps through one shared template and keeps the
// process-wide default limits. DecodeImage picks the format by signature, and Decode then checks
// the limits, opens the decoder, allocates the bitmap and fills it, raising EInvalidGraphic when
// the codec reports a failure. The two skin loading functions wrap this path and turn exceptions
// into false. The stored limits are shared state, read and replaced under the mutex returned here.
std::mutex& LimitsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold LimitsMutex while they use the reference. Being a local static, the object exists
// from the first call on, whatever the order in which other statics are set up.
TImageLimits& StoredLimits() {
    static TImageLimits limits;
    return limits;
}

void CheckLimits(const TImageLimits& limits) {
    if (limits.MaxSide < 1 || limits.MaxPixels < 1 || limits.MaxChunkBytes < 0 ||
        limits.MaxChunks < 0 || limits.MaxScans < 1 || limits.MaxDecoderMemory < 1)
        throw EInvalidArgument("Image limits must be positive (chunk limits may be 0)");
}

// Larger values saturate instead of wrapping: 4294967296 becomes 4294967295, where a plain cast
// would give 0. Negative values must be refused beforehand, as CheckLimits does.
std::uint32_t ClampTo32(std::int64_t value) {
    return std::uint32_t(std::min<std::int64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

mv_limits CodecLimits(const TImageLimits& limits) {
    // Limits can come straight from a caller of DecodePNG or DecodeJPEG, so they are checked here
    // too. The casts to unsigned below rely on it, since a negative limit would turn into a huge
    // one.
    CheckLimits(limits);
    mv_limits result{};
    result.max_side = std::uint32_t(limits.MaxSide);
    result.max_pixels = std::uint64_t(limits.MaxPixels);
    result.max_chunk_bytes = ClampTo32(limits.MaxChunkBytes);
    result.max_chunks = std::uint32_t(limits.MaxChunks);
    result.max_scans = std::uint32_t(limits.MaxScans);
    result.max_memory = std::uint64_t(limits.MaxDecoderMemory);
    return result;
}

// The calls of one C decoder, so both formats share the open-allocate-decode sequence.
template <class TDecoder>
struct TCodec {
    const char* Name;
    // Hands the decoder back through the last argument; Decode passes that pointer to Message even
    // when the status is a failure.
    mv_status (*Open)(const std::uint8_t*, std::size_t, const mv_limits*, TDecoder**);
    std::uint32_t (*Width)(const TDecoder*);
    std::uint32_t (*Height)(const TDecoder*);
    // The last argument is the row length in pixels, not bytes; Decode passes the bitmap's width.
    mv_status (*Decode)(TDecoder*, std::uint32_t*, std::size_t);
    const char* (*Message)(const TDecoder*);
    void (*Close)(TDecoder*);
};

constexpr TCodec<mv_png_decoder> kPNG{"PNG",         mv_png_open,    mv_png_width, mv_png_height,
                                      mv_png_decode, mv_png_message, mv_png_close};
constexpr TCodec<mv_jpeg_decoder> kJPEG{"JPEG",         mv_jpeg_open,   mv_jpeg_width,
                                        mv_jpeg_height, mv_jpeg_decode, mv_jpeg_message,
                                        mv_jpeg_close};

template <class TDecoder>
std::unique_ptr<TBitmap32> Decode(const TCodec<TDecoder>& codec, std::span<const std::uint8_t> data,
                                  const TImageLimits& limits, TDrawMode mode) {
    const mv_limits codecLimits = CodecLimits(limits);
    TDecoder* raw = nullptr;
    mv_status status = codec.Open(data.data(), data.size(), &codecLimits, &raw);
    // Owns the decoder from here on, so it is closed on each way out, including a throw from the
    // bitmap allocation. A null pointer is not passed to Close.
    std::unique_ptr<TDecoder, void (*)(TDecoder*)> decoder(raw, codec.Close);
    if (status == MV_OK) {
        // The header passed the limits, so the size fits an int and the allocation is bounded.
        auto bitmap = std::make_unique<TBitmap32>(int(codec.Width(raw)), int(codec.Height(raw)));
        status = codec.Decode(raw, bitmap->Bits(), std::size_t(bitmap->Width()));
        // A bitmap whose decoding failed part way is dropped at the end of this block and never
        // reaches the caller.
        if (status == MV_OK) {
            bitmap->SetDrawMode(mode);
            return bitmap;
        }
    }
    // The message is formatted while the decoder is still open; unwinding closes it afterwards.
    throw EInvalidGraphic(Format("Invalid %s image: %s", codec.Name, codec.Message(raw)));
}

}  // namespace

TImageLimits DefaultImageLimits() {
    std::lock_guard lock(LimitsMutex());
    // The returned copy is made before the lock is released, so a concurrent SetDefaultImageLimits
    // cannot leave it half old and half new.
    return StoredLimits();
}

void SetDefaultImageLimits(const TImageLimits& Limits) {
    // Checking first means that refused limits raise EInvalidArgument and leave the stored ones as
    // they were.
    CheckLimits(Limits);
    std::lock_guard lock(LimitsMutex());
    StoredLimits() = Limits;
}

TImageFormat DetectImageFormat(std::span<const std::uint8_t> Data) {
    static constexpr std::uint8_t kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size is tested before the bytes, so short or empty data falls through to ifUnknown
    // without being read.
    if (Data.size() >= 8 && std::memcmp(Data.data(), kPNGSignature, 8) == 0) return ifPNG;
    if (Data.size() >= 3 && Data[0] == 0xFF && Data[1] == 0xD8 && Data[2] == 0xFF) return ifJPEG;
    return ifUnknown;
}

std::unique_ptr<TBitmap32> DecodePNG(std::span<const std::uint8_t> Data,
                                     const TImageLimits& Limits) {
    return Decode(kPNG, Data, Limits, dmBlend);
}

std::unique_ptr<TBitmap32> DecodeJPEG(std::span<const std::uint8_t> Data,
                                      const TImageLimits& Limits) {
    return Decode(kJPEG, Data, Limits, dmOpaque);
}

std::unique_ptr<TBitmap32> DecodeImage(std::span<const std::uint8_t> Data,
                                       const TImageLimits& Limits) {
    switch (DetectImageFormat(Data)) {
        case ifPNG:
            return DecodePNG(Data, Limits);
        case ifJPEG:
            return DecodeJPEG(Data, Limits);
        case ifUnknown:
            break;
    }
    throw EInvalidGraphic(Data.empty() ? "Invalid image: no data"
                                       : "Invalid image: neither a PNG nor a JPEG image");
}

void CopyPixels(const TBitmap32& Source, TBitmap32& Dest) {
    if (&Source == &Dest) return;
    // Sizing comes first so that Dest has room for the copy. The draw mode is not copied, which is
    // why LoadBitmap32FromPNGData sets dmBlend itself.
    Dest.SetSize(Source.Width(), Source.Height());
    std::copy_n(Source.Bits(), std::size_t(Source.Width()) * std::size_t(Source.Height()),
                Dest.Bits());
}

bool LoadBitmap32FromPNGData(std::span<const std::uint8_t> Data, TBitmap32& Bitmap) {
    try {
        // Decoding goes into a separate bitmap, so bad data leaves Bitmap untouched.
        const std::unique_ptr<TBitmap32> decoded = DecodePNG(Data);
        CopyPixels(*decoded, Bitmap);
        Bitmap.SetDrawMode(dmBlend);
        return true;
    } catch (...) {  // the contract is a result, never an exception
        return false;
    }
}

bool LoadBitmap32FromPNG(const std::string& Path, TBitmap32& Bitmap, int /*Flags*/) {
    try {
        TMemoryStream file;
        file.LoadFromFile(Path);
        // The span points into the stream's memory, so the stream has to outlive the decoding; it
        // does, as the call finishes before file is destroyed.
        return LoadBitmap32FromPNGData({file.Memory(), std::size_t(file.Size())}, Bitmap);
    } catch (...) {
        return false;
    }
}

}  // namespace morvane
