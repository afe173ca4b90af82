// PNG writing: RGBA, RGB and 16- or 256-colour palette images through the C encoder.

#include <algorithm>
#include <unordered_map>

#include "core/Streams.h"
#include "gfx/Images.h"
#include "gfx/PngCodec.h"

namespace morvane {
namespace {

// Both index builders return this. Indexes holds one byte per pixel, rows packed, each below
// Palette.size().
struct TIndexedPixels {
    std::vector<TColor32> Palette;
    std::vector<std::uint8_t> Indexes;
};

int PaletteCapacity(TPNGFormat format) {
    return format == pngPalette4 ? 16 : 256;
}

// Every pixel as an index into the given palette; the first of duplicate entries wins.
TIndexedPixels IndexByPalette(const TBitmap32& bitmap, const std::vector<TColor32>& palette,
                              int capacity) {
    // Checked before positions are narrowed to a byte: with at most 256 entries the highest index
    // is 255.
    if (int(palette.size()) > capacity)
        throw EInvalidGraphic(Format("A palette of %d colours does not fit a %d-colour PNG",
                                     int(palette.size()), capacity));
    std::unordered_map<TColor32, std::uint8_t> index;
    // Walking backwards makes the lowest position the last one written: for the palette A, B, A,
    // colour A gets 2 and then 0. An empty palette skips the loop.
    for (std::size_t i = palette.size(); i-- > 0;) index[palette[i]] = std::uint8_t(i);
    TIndexedPixels result{palette, {}};
    result.Indexes.reserve(std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The lookup compares whole ARGB words, so two pixels that differ only in alpha need
            // separate palette entries.
            const auto found = index.find(bitmap.Pixel(x, y));
            if (found == index.end())
                throw EInvalidGraphic(Format("The colour $%.8x at (%d, %d) is not in the palette",
                                             bitmap.Pixel(x, y), x, y));
            result.Indexes.push_back(found->second);
        }
    return result;
}

// A palette of the distinct colours, the non-opaque ones first so the tRNS chunk stays short.
TIndexedPixels IndexByDistinctColours(const TBitmap32& bitmap, int capacity) {
    std::unordered_map<TColor32, int> index;
    TIndexedPixels result;
    const std::size_t count = std::size_t(bitmap.Width()) * std::size_t(bitmap.Height());
    const TColor32* pixels = bitmap.Bits();
    for (std::size_t i = 0; i < count; ++i) {
        // emplace succeeds only for a colour not met before, and the size passed is the position
        // that colour takes when pushed below.
        if (index.emplace(pixels[i], int(result.Palette.size())).second) {
            // Tested before the push, so with a capacity of 16 exactly 16 colours pass and the
            // 17th throws.
            if (int(result.Palette.size()) == capacity)
                throw EInvalidGraphic(
                    Format("The image has more than %d colours, too many for a %d-colour PNG",
                           capacity, capacity));
            result.Palette.push_back(pixels[i]);
        }
    }
    // The encoder ends tRNS after the last non-opaque entry. Opaque, translucent, opaque becomes
    // translucent, opaque, opaque, which needs one alpha byte instead of two.
    std::stable_partition(result.Palette.begin(), result.Palette.end(),
                          [](TColor32 c) { return AlphaComponent(c) != 255; });
    // The partition moved entries, so the positions recorded in the first pass are stale and must
    // be rewritten before pixels are mapped.
    for (std::size_t i = 0; i < result.Palette.size(); ++i) index[result.Palette[i]] = int(i);
    result.Indexes.resize(count);
    for (std::size_t i = 0; i < count; ++i) result.Indexes[i] = std::uint8_t(index[pixels[i]]);
    return result;
}

// Owns the C encoder's output.
struct TBufferGuard {
    // Zeroed because mv_png_encode requires an empty buffer.
    mv_buffer Buffer{};
    ~TBufferGuard() { mv_buffer_free(&Buffer); }
};

}  // namespace

// Describes the image to the C encoder through borrowed pointers, then copies the encoded bytes
// out. An unusable palette and an encoder failure both surface as EInvalidGraphic.
std::vector<std::uint8_t> EncodePNG(const TBitmap32& Bitmap, const TPNGSaveOptions& Options) {
    if (Bitmap.Empty()) throw EInvalidGraphic("Cannot write an empty image as PNG");
    mv_png_image image{};
    image.width = std::uint32_t(Bitmap.Width());
    image.height = std::uint32_t(Bitmap.Height());
    image.compression_level = Options.CompressionLevel;
    // Declared outside the switch because image keeps raw pointers into its vectors until
    // mv_png_encode returns.
    TIndexedPixels indexed;
    switch (Options.Format) {
        case pngRGBA32:
        case pngRGB24:
            image.format = Options.Format == pngRGBA32 ? MV_PNG_RGBA : MV_PNG_RGB;
            image.pixels = Bitmap.Bits();
            break;
        case pngPalette4:
        case pngPalette8: {
            const int capacity = PaletteCapacity(Options.Format);
            indexed = Options.Palette.empty() ? IndexByDistinctColours(Bitmap, capacity)
                                              : IndexByPalette(Bitmap, Options.Palette, capacity);
            image.format = MV_PNG_PALETTE;
            image.bit_depth = Options.Format == pngPalette4 ? 4 : 8;
            image.indexes = indexed.Indexes.data();
            image.palette = indexed.Palette.data();
            image.palette_size = int(indexed.Palette.size());
            break;
        }
        default:
            throw EInvalidGraphic(Format("Unknown PNG format %d", int(Options.Format)));
    }
    TBufferGuard out;
    char message[MV_MESSAGE_SIZE];
    if (mv_png_encode(&image, &out.Buffer, message) != MV_OK)
        throw EInvalidGraphic(Format("Cannot write PNG image: %s", message));
    // The bytes are copied into the returned vector before out is destroyed and frees the buffer.
    return {out.Buffer.data, out.Buffer.data + out.Buffer.size};
}

void SavePNG(const TBitmap32& Bitmap, TStream& Stream, const TPNGSaveOptions& Options) {
    const std::vector<std::uint8_t> data = EncodePNG(Bitmap, Options);
    Stream.WriteBuffer(data.data(), std::int64_t(data.size()));
}

void SavePNG(const TBitmap32& Bitmap, const std::string& FileName, const TPNGSaveOptions& Options) {
    // Encoding comes first, so an image that cannot be encoded throws before the file is created.
    const std::vector<std::uint8_t> data = EncodePNG(Bitmap, Options);
    TFileStream file(FileName, fmCreate);
    file.WriteBuffer(data.data(), std::int64_t(data.size()));
}

}  // namespace morvane
