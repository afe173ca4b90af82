#pragma once
// Image files to and from TBitmap32: PNG through libpng and JPEG through libjpeg-turbo, within
// size limits that keep hostile files from exhausting memory or time.
//
// Pixels are straight-alpha 0xAARRGGBB. PNG decodes every colour type, bit depth and
// interlacing (16-bit samples are scaled to 8 bits with rounding); JPEG decodes grey, YCbCr, RGB
// and CMYK/YCCK (converted to RGB) images to opaque pixels.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Export.h"
#include "core/SysUtils.h"
#include "gfx/Bitmap32.h"
#include "gfx/Color32.h"

namespace morvane {

class TStream;

// Image data that cannot be decoded or encoded; the message says why.
class MORVANE_API EInvalidGraphic : public Exception {
  public:
    using Exception::Exception;
};

// What the decoders accept. Sizes are checked from the header, before pixel memory is allocated.
struct MORVANE_API TImageLimits {
    int MaxSide = 16384;                         // pixels a side
    std::int64_t MaxPixels = 64LL << 20;         // width × height (64 megapixels)
    std::int64_t MaxChunkBytes = 1 << 20;        // PNG: data bytes of one ancillary chunk
    int MaxChunks = 128;                         // PNG: ancillary chunks in all
    int MaxScans = 100;                          // JPEG: scans of a multi-scan (progressive) image
    std::int64_t MaxDecoderMemory = 64LL << 20;  // JPEG: decoder working memory in bytes
};

// The process-wide limits used when a call names none; a program may change them at any time.
// MaxChunkBytes and MaxChunks may be 0 (no ancillary data accepted); the others must be
// positive, or SetDefaultImageLimits (and any decoder given such limits) raises
// EInvalidArgument.
MORVANE_API TImageLimits DefaultImageLimits();
MORVANE_API void SetDefaultImageLimits(const TImageLimits& Limits);

enum TImageFormat { ifUnknown, ifPNG, ifJPEG };
// The format by the content's signature (never by a file name): PNG's eight-byte signature, or
// JPEG's start-of-image marker followed by another marker.
MORVANE_API TImageFormat DetectImageFormat(std::span<const std::uint8_t> Data);

// Decoders: a new bitmap of the picture's size, draw mode dmBlend for PNG and dmOpaque for
// JPEG. Damaged, truncated, oversized or foreign data raises EInvalidGraphic with the reason.
MORVANE_API std::unique_ptr<TBitmap32> DecodePNG(std::span<const std::uint8_t> Data,
                                                 const TImageLimits& Limits = DefaultImageLimits());
MORVANE_API std::unique_ptr<TBitmap32> DecodeJPEG(
    std::span<const std::uint8_t> Data, const TImageLimits& Limits = DefaultImageLimits());
// PNG or JPEG, chosen by DetectImageFormat; anything else raises EInvalidGraphic.
MORVANE_API std::unique_ptr<TBitmap32> DecodeImage(
    std::span<const std::uint8_t> Data, const TImageLimits& Limits = DefaultImageLimits());

// The skin loader: decodes the PNG file at Path into Bitmap (its size and per-pixel alpha) and
// sets the bitmap's draw mode to dmBlend. True when the file was found and decoded. It never
// raises: on any failure it returns False and Bitmap is untouched. Flags is reserved (0).
MORVANE_API bool LoadBitmap32FromPNG(const std::string& Path, TBitmap32& Bitmap, int Flags = 0);
// The same for PNG data in memory.
MORVANE_API bool LoadBitmap32FromPNGData(std::span<const std::uint8_t> Data, TBitmap32& Bitmap);

// Gives Dest the size and pixels of Source; Dest's draw mode, master alpha, stretch filter and
// font stay as they were (unlike TBitmap32::Assign).
MORVANE_API void CopyPixels(const TBitmap32& Source, TBitmap32& Dest);

// PNG writing. The palette formats hold 16 (4-bit) or 256 (8-bit) colours, alpha included:
// with an empty Palette one is built from the pixels' distinct colours; with a given Palette
// every pixel must be one of its entries (exactly, alpha included; use ReduceToPalette first to
// map to the nearest). Too many colours, a pixel outside the palette or an empty bitmap raise
// EInvalidGraphic.
enum TPNGFormat { pngRGBA32, pngRGB24, pngPalette4, pngPalette8 };

struct MORVANE_API TPNGSaveOptions {
    TPNGFormat Format = pngRGBA32;
    std::vector<TColor32> Palette;
    int CompressionLevel = 6;  // zlib, 0 to 9
};

MORVANE_API std::vector<std::uint8_t> EncodePNG(const TBitmap32& Bitmap,
                                                const TPNGSaveOptions& Options = {});
// Writes the encoded file; a failure to encode leaves the stream or file untouched.
MORVANE_API void SavePNG(const TBitmap32& Bitmap, TStream& Stream,
                         const TPNGSaveOptions& Options = {});
MORVANE_API void SavePNG(const TBitmap32& Bitmap, const std::string& FileName,
                         const TPNGSaveOptions& Options = {});

}  // namespace morvane
