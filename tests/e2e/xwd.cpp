/*
 * Turns the bytes of an X window dump into 0xRRGGBB pixels. ReadXwdFile loads a file into memory
 * and passes it to ParseXwd, which decodes the header into an array, checks it, and only then
 * finds and converts the pixels. The order matters: the size arithmetic and the unchecked indexing
 * in the pixel loop rely on the limits tested before them. A failed check throws EXwdError, so no
 * partly filled image is returned.
 */
#include "xwd.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace morvane::e2e {

namespace {

// The header is 25 big-endian 32-bit fields, whatever machine wrote the file.
enum THeaderField {
    hfHeaderSize = 0,
    hfVersion = 1,
    hfFormat = 2,
    hfWidth = 4,
    hfHeight = 5,
    hfByteOrder = 7,
    hfBitsPerPixel = 11,
    hfBytesPerLine = 12,
    hfRedMask = 14,
    hfGreenMask = 15,
    hfBlueMask = 16,
    hfColorCount = 19,
    hfFieldCount = 25,
};
constexpr std::uint32_t kVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColorEntrySize = 12;
constexpr std::uint32_t kMaxSide = 1 << 15;

std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    // The cast to an unsigned byte comes first because char may be signed: 0xFF would otherwise
    // widen to 0xFFFFFFFF and spill into the other bytes.
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// One colour channel as 0…255, from a mask of any width.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    // Must precede the shift: for a zero mask countr_zero gives 32, and shifting a 32-bit value by
    // that is undefined.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t v = (value & mask) >> shift;
    // Adding max / 2 rounds to nearest. With mask 0xF800, max is 31 and a field of 16 gives (4080
    // + 15) / 31 = 132.
    return max == 255 ? v : (v * 255 + max / 2) / max;
}

}  // namespace

TXwdImage ParseXwd(std::string_view bytes) {
    if (bytes.size() < hfFieldCount * 4) throw EXwdError("xwd: file too short for a header");
    std::uint32_t h[hfFieldCount];
    for (int i = 0; i < hfFieldCount; ++i) h[i] = BigEndian32(bytes, std::size_t(i) * 4);
    if (h[hfVersion] != kVersion)
        throw EXwdError("xwd: not an X window dump (version " + std::to_string(h[hfVersion]) + ")");
    if (h[hfFormat] != kZPixmap) throw EXwdError("xwd: only ZPixmap images are supported");
    const std::uint32_t bpp = h[hfBitsPerPixel];
    if (bpp != 24 && bpp != 32)
        throw EXwdError("xwd: " + std::to_string(bpp) + " bits per pixel is not supported");
    const std::uint32_t width = h[hfWidth], height = h[hfHeight], stride = h[hfBytesPerLine];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        throw EXwdError("xwd: implausible size " + std::to_string(width) + "x" +
                        std::to_string(height));
    const std::uint32_t bytesPerPixel = bpp / 8;
    // The product cannot overflow: the width is at most 32768 here and a pixel at most 4 bytes.
    if (stride < width * bytesPerPixel) throw EXwdError("xwd: rows shorter than their pixels");
    if (h[hfHeaderSize] < hfFieldCount * 4) throw EXwdError("xwd: header size too small");

    // Pixels start after the header and the colour map. The sums are 64-bit so that large header
    // values cannot wrap and slip past the length check.
    const std::uint64_t dataStart =
        std::uint64_t(h[hfHeaderSize]) + std::uint64_t(h[hfColorCount]) * kColorEntrySize;
    const std::uint64_t dataSize = std::uint64_t(stride) * height;
    if (dataStart + dataSize > bytes.size())
        throw EXwdError("xwd: file truncated: " + std::to_string(bytes.size()) + " bytes, " +
                        std::to_string(dataStart + dataSize) + " needed");

    const bool msbFirst = h[hfByteOrder] != 0;
    TXwdImage image;
    image.width = int(width);
    image.height = int(height);
    image.pixels.resize(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::size_t row = std::size_t(dataStart) + std::size_t(y) * stride;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = row + std::size_t(x) * bytesPerPixel;
            std::uint32_t value = 0;
            for (std::uint32_t i = 0; i < bytesPerPixel; ++i) {
                const std::uint32_t b = std::uint8_t(bytes[at + i]);
                // For 24 bits, MSB first shifts the three bytes by 16, 8 and 0, LSB first by 0, 8
                // and 16.
                value |= msbFirst ? b << (8 * (bytesPerPixel - 1 - i)) : b << (8 * i);
            }
            image.pixels[std::size_t(y) * width + x] = Channel(value, h[hfRedMask]) << 16 |
                                                       Channel(value, h[hfGreenMask]) << 8 |
                                                       Channel(value, h[hfBlueMask]);
        }
    }
    return image;
}

TXwdImage ReadXwdFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EXwdError("xwd: cannot open " + path);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseXwd(bytes);
}

}  // namespace morvane::e2e
