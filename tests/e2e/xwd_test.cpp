/*
 * Checks the dump reader against dumps built in memory, so no X server or sample file is needed.
 * MakeXwd serialises pixel values in a given TLayout, and Place first moves an RGB colour into
 * that layout's channel bits. One test sends the same six colours through several layouts and
 * expects them back unchanged. The other damages a good dump in one way at a time and matches the
 * error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "xwd.h"

namespace morvane::e2e {
namespace {

// One way a server may store pixels. The masks apply to the assembled pixel value, not to the byte
// order in the file.
struct TLayout {
    const char* name;
    int bitsPerPixel;
    bool msbFirst;
    std::uint32_t redMask, greenMask, blueMask;
    int rowPadding;  // bytes after each row's pixels
    int colorCount;  // colour map entries between the header and the pixels
};

// Writes an X window dump of the given pixel values (already in the layout's bit positions).
std::string MakeXwd(const TLayout& l, int width, int height,
                    const std::vector<std::uint32_t>& values) {
    const std::string windowName = "smoke";
    const int bytesPerPixel = l.bitsPerPixel / 8;
    // Padding counts towards the row length: 3 pixels of 3 bytes with 3 bytes of padding give a
    // stride of 12.
    const int stride = width * bytesPerPixel + l.rowPadding;
    // The fields stand in file order, so the position in this list is the field number that
    // withField takes. The first is the header size: 100 bytes of fields, 5 of name and its
    // terminating zero make 106.
    const std::uint32_t header[25] = {std::uint32_t(100 + windowName.size() + 1),
                                      7,
                                      2,
                                      24,
                                      std::uint32_t(width),
                                      std::uint32_t(height),
                                      0,
                                      l.msbFirst ? 1u : 0u,
                                      32,
                                      0,
                                      32,
                                      std::uint32_t(l.bitsPerPixel),
                                      std::uint32_t(stride),
                                      4,
                                      l.redMask,
                                      l.greenMask,
                                      l.blueMask,
                                      8,
                                      256,
                                      std::uint32_t(l.colorCount),
                                      std::uint32_t(width),
                                      std::uint32_t(height),
                                      0,
                                      0,
                                      0};
    std::string out;
    for (std::uint32_t field : header)
        for (int shift = 24; shift >= 0; shift -= 8) out += char((field >> shift) & 0xFF);
    out += windowName;
    out += '\0';
    // The filler is not zero, so a reader that took the colour map for pixels would return wrong
    // colours instead of passing by luck on black. The row padding below works the same way.
    out.append(std::size_t(l.colorCount) * 12, '\x5A');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[std::size_t(y * width + x)];
            for (int i = 0; i < bytesPerPixel; ++i) {
                // Picks which byte of the value goes out next: for 3 bytes MSB first, bytes 2, 1,
                // 0.
                const int byte = l.msbFirst ? bytesPerPixel - 1 - i : i;
                out += char((v >> (8 * byte)) & 0xFF);
            }
        }
        out.append(std::size_t(l.rowPadding), '\x77');
    }
    return out;
}

// The inverse of the reader's channel scaling. Each mask must have a bit set, as the loop below
// searches for the lowest one.
std::uint32_t Place(std::uint32_t rgb, const TLayout& l) {
    auto put = [](std::uint32_t channel, std::uint32_t mask) {
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const std::uint32_t max = mask >> shift;
        // Rounds to nearest. In a 10-bit channel 0x12 becomes (18 * 1023 + 127) / 255 = 72, which
        // the reader scales back to (72 * 255 + 511) / 1023 = 18.
        return ((channel * max + 127) / 255) << shift;
    };
    return put(rgb >> 16 & 0xFF, l.redMask) | put(rgb >> 8 & 0xFF, l.greenMask) |
           put(rgb & 0xFF, l.blueMask);
}

TEST(XwdReader, ReadsEveryLayoutXvfbAndServersWrite) {
    const TLayout layouts[] = {
        {"32 bpp, LSB first", 32, false, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0},
        {"32 bpp, MSB first", 32, true, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0},
        {"24 bpp, LSB first, padded rows", 24, false, 0xFF0000, 0x00FF00, 0x0000FF, 3, 0},
        {"24 bpp, MSB first, colour map", 24, true, 0xFF0000, 0x00FF00, 0x0000FF, 1, 16},
        {"32 bpp, BGR order", 32, false, 0x0000FF, 0x00FF00, 0xFF0000, 0, 2},
        {"32 bpp, 10 bits a channel", 32, false, 0x3FF00000, 0x000FFC00, 0x000003FF, 0, 0},
    };
    const int width = 3, height = 2;
    const std::vector<std::uint32_t> rgb = {0xFF0000, 0x00FF00, 0x0000FF,
                                            0x123456, 0xFFFFFF, 0x000000};
    for (const TLayout& l : layouts) {
        SCOPED_TRACE(l.name);
        std::vector<std::uint32_t> values;
        for (std::uint32_t c : rgb) values.push_back(Place(c, l));
        const TXwdImage image = ParseXwd(MakeXwd(l, width, height, values));
        // Fatal, because At does not check its range and a wrong size would make the loop read
        // outside the pixels.
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(image.At(x, y), rgb[std::size_t(y * width + x)]) << x << "," << y;
    }
}

TEST(XwdReader, RejectsWhatItCannotRead) {
    // A plain layout that passes the reader's checks, so each case below fails only for the one
    // thing it changes.
    const TLayout ok = {"", 32, false, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0};
    const std::string good = MakeXwd(ok, 2, 2, {1, 2, 3, 4});
    auto withField = [&](int field, std::uint32_t value) {
        std::string s = good;
        // Header fields are big-endian, so the highest byte goes first, whatever the pixel byte
        // order is.
        for (int i = 0; i < 4; ++i) s[std::size_t(field * 4 + i)] = char(value >> (24 - 8 * i));
        return s;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "too short"},
        {"header cut", good.substr(0, 60), "too short"},
        {"pixels cut", good.substr(0, good.size() - 1), "truncated"},
        {"colour map larger than the file", withField(19, 1u << 20), "truncated"},
        {"other version", withField(1, 6), "not an X window dump"},
        {"XY pixmap", withField(2, 1), "ZPixmap"},
        {"16 bits per pixel", withField(11, 16), "16 bits per pixel"},
        {"no width", withField(4, 0), "implausible size"},
        {"rows too short", withField(12, 4), "rows shorter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseXwd(c.bytes);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const EXwdError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace morvane::e2e
