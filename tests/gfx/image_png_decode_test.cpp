// PNG decoding: every colour type and bit depth, tRNS, 16-bit and interlaced files written by
// libpng decode to the exact straight-alpha ARGB the samples describe.

#include <gtest/gtest.h>

#include "core/Streams.h"
#include "gfx/Graphic.h"
#include "gfx/Images.h"
#include "image_fixtures.h"

namespace morvane::testing {
namespace {

// Encodes known samples with libpng, decodes the file and compares every pixel with a value worked
// out from the samples alone. A table of cases drives the main test: Sample and the palette
// helpers supply the input, and To8 turns a sample into the expected 8-bit channel. The other
// tests compare interlaced files with plain ones, and check loading from file, memory and stream
// into bitmaps and PNG objects.
struct TDecodeCase {
    const char* Name;
    int ColorType;
    int BitDepth;
    bool Interlaced = false;
    bool PaletteAlpha = false;      // palette images: tRNS for the first half of the entries
    bool TransparentColor = false;  // grey and RGB images: tRNS colour of pixel (0, 0)
};

// A sample value in 0 .. 2^depth - 1 that varies along x, y and the channel; small depths
// repeat values, so tRNS colours are met more than once.
std::uint16_t Sample(int x, int y, int channel, int depth, int paletteSize) {
    // The remainder keeps the value a valid palette index.
    if (paletteSize > 0) return std::uint16_t((x * 3 + y * 5) % paletteSize);
    const unsigned v = depth == 16 ? unsigned(x * 7919 + y * 104729 + channel * 31337)
                                   : unsigned(x * 7 + y * 13 + channel * 5);
    // The mask keeps the low bits that fit the depth: at depth 2, x = 1 in row 0 gives 7 & 3 = 3.
    return std::uint16_t(v & ((1u << depth) - 1));
}

// 8-bit value of a sample: exact for depths below 8, rounded to nearest for 16.
int To8(unsigned v, int depth) {
    // Adding half the divisor rounds to nearest: 128 still gives 0, 129 gives 1 and 65535 gives
    // 255.
    if (depth == 16) return int((v * 255 + 32767) / 65535);
    // The division leaves no remainder because 1, 3, 15 and 255 all divide 255; at depth 2 a
    // sample of 2 becomes 170.
    return int(v * 255 / ((1u << depth) - 1));
}

png_color PaletteColor(int i) {
    // Odd multipliers modulo 256 give each index below 256 its own value, so a wrongly decoded
    // index shows up as a wrong colour.
    return {png_byte(i * 37 % 256), png_byte(i * 91 % 256), png_byte(i * 53 % 256)};
}
png_byte PaletteAlphaOf(int i) {
    return png_byte(i * 29 % 256);
}

TEST(PngDecode, EveryColourTypeAndDepthGivesExactArgb) {
    const TDecodeCase cases[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey 8 tRNS", PNG_COLOR_TYPE_GRAY, 8, false, false, true},
        {"grey 2 tRNS", PNG_COLOR_TYPE_GRAY, 2, false, false, true},
        {"grey+alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey+alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16},
        {"RGB 16 tRNS", PNG_COLOR_TYPE_RGB, 16, false, false, true},
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 2 tRNS", PNG_COLOR_TYPE_PALETTE, 2, false, true},
        {"palette 4 tRNS", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"palette 8 tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"interlaced RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"interlaced grey 2", PNG_COLOR_TYPE_GRAY, 2, true},
        {"interlaced palette 4 tRNS", PNG_COLOR_TYPE_PALETTE, 4, true, true},
        {"interlaced RGB 16", PNG_COLOR_TYPE_RGB, 16, true},
    };
    // 11 x 9 covers all seven Adam7 passes, partial 8-pixel blocks and partial bytes of packed
    // rows.
    const int width = 11, height = 9;
    for (const TDecodeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPngLayout layout;
        layout.Width = width;
        layout.Height = height;
        layout.ColorType = c.ColorType;
        layout.BitDepth = c.BitDepth;
        layout.Interlaced = c.Interlaced;
        const bool palette = c.ColorType == PNG_COLOR_TYPE_PALETTE;
        // One, two and four bits use all their 2, 4 or 16 indexes; eight bits stop at 200 entries,
        // so the palette is also shorter than its depth allows.
        const int paletteSize = palette ? std::min(1 << c.BitDepth, 200) : 0;
        for (int i = 0; i < paletteSize; ++i) layout.Palette.push_back(PaletteColor(i));
        // PNG lets tRNS be shorter than the palette, and entries past its end are opaque. With 16
        // entries only the first 8 get an alpha here.
        if (c.PaletteAlpha)
            for (int i = 0; i < paletteSize / 2; ++i)
                layout.PaletteAlpha.push_back(PaletteAlphaOf(i));
        const int channels = Channels(c.ColorType);
        // Samples stay unpacked, one 16-bit value per channel, row by row, whatever the depth in
        // the file.
        std::vector<std::uint16_t> samples;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int ch = 0; ch < channels; ++ch)
                    samples.push_back(Sample(x, y, ch, c.BitDepth, paletteSize));
        // Taking the key from pixel (0, 0) guarantees at least one match. Both gray and red are
        // set because libpng reads the first for grey images and the second for RGB.
        if (c.TransparentColor) {
            png_color_16 key{};
            key.gray = key.red = samples[0];
            if (channels == 3) {
                key.green = samples[1];
                key.blue = samples[2];
            }
            layout.TransparentColor = key;
        }

        std::vector<TColor32> expected;
        int keyed = 0;
        for (int p = 0; p < width * height; ++p) {
            // Points at the first sample of pixel p; its channels follow one another.
            const std::uint16_t* s = samples.data() + std::size_t(p * channels);
            const int d = c.BitDepth;
            TColor32 e = 0;
            if (palette) {
                const png_color pc = PaletteColor(s[0]);
                // Mirrors the short tRNS: in the 2-bit case indexes 0 and 1 take their listed
                // alpha, while 2 and 3 are opaque.
                const int a = s[0] < int(layout.PaletteAlpha.size()) ? PaletteAlphaOf(s[0]) : 255;
                e = Color32(pc.red, pc.green, pc.blue, a);
            } else if (channels <= 2) {
                const int g = To8(s[0], d);
                e = Color32(g, g, g, channels == 2 ? To8(s[1], d) : 255);
            } else {
                e = Color32(To8(s[0], d), To8(s[1], d), To8(s[2], d),
                            channels == 4 ? To8(s[3], d) : 255);
            }
            // The key is compared at full depth, before the reduction to 8 bits: two 16-bit
            // colours may share an 8-bit value, yet only the exact one is transparent. Its colour
            // stays and just the alpha becomes 0.
            if (c.TransparentColor && std::equal(s, s + channels, samples.data())) {
                e = SetAlpha(e, 0);
                ++keyed;
            }
            expected.push_back(e);
        }
        // Makes sure the transparent branch was really exercised by the case.
        if (c.TransparentColor) {
            ASSERT_GE(keyed, 1);
        }

        const TBytes file = WritePngSamples(layout, samples);
        const std::unique_ptr<TBitmap32> decoded = DecodePNG(file);
        ASSERT_EQ(decoded->Width(), width);
        ASSERT_EQ(decoded->Height(), height);
        EXPECT_EQ(PixelsOf(*decoded), expected);
        // Expected in every case, even for files with no alpha at all.
        EXPECT_EQ(decoded->DrawMode(), dmBlend);
    }
}

// Small sizes leave Adam7 passes empty; each must still be seen to end with its last row.
TEST(PngDecode, InterlacedImagesOfEverySmallSizeMatchTheirPlainCopies) {
    // Pass 2 of Adam7 starts at column 4, so widths below 5 leave it empty; size 9 steps past the
    // 8 x 8 pattern.
    for (int width = 1; width <= 9; ++width)
        for (int height = 1; height <= 9; ++height) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            TPngLayout layout;
            layout.Width = width;
            layout.Height = height;
            std::vector<std::uint16_t> samples;
            for (int i = 0; i < width * height * 4; ++i)
                samples.push_back(std::uint16_t(i * 37 % 256));
            const std::unique_ptr<TBitmap32> plain = DecodePNG(WritePngSamples(layout, samples));
            // Only the interlacing changes between the two files, so the plain decode serves as
            // the reference.
            layout.Interlaced = true;
            const std::unique_ptr<TBitmap32> interlaced =
                DecodePNG(WritePngSamples(layout, samples));
            EXPECT_EQ(PixelsOf(*interlaced), PixelsOf(*plain));
        }
}

TEST(PngDecode, LoadBitmap32FromPNGReadsFileAndMemoryAndBlends) {
    const auto pixels = MakeBitmap(2, 2, {0xFF102030, 0x80FF0000, 0x00000000, 0x4000FF00});
    const TBytes file = WritePngPixels(*pixels);
    TScratchDir dir;
    WriteFile(dir.File("skin.png"), file);

    TBitmap32 fromFile;
    // Set before loading, so that the check below can tell whether the load resets it.
    fromFile.SetStretchFilter(sfLanczos);
    ASSERT_TRUE(LoadBitmap32FromPNG(dir.File("skin.png"), fromFile, 0));
    EXPECT_EQ(PixelsOf(fromFile), PixelsOf(*pixels));
    EXPECT_EQ(fromFile.DrawMode(), dmBlend);
    EXPECT_EQ(fromFile.StretchFilter(), sfLanczos) << "loading replaces pixels only";

    TBitmap32 fromMemory;
    ASSERT_TRUE(LoadBitmap32FromPNGData(file, fromMemory));
    EXPECT_EQ(PixelsOf(fromMemory), PixelsOf(*pixels));
    EXPECT_EQ(fromMemory.DrawMode(), dmBlend);
}

TEST(PngDecode, PngImageKeepsAlphaAndConvertsToAlphaBitmap) {
    const auto pixels = MakeBitmap(3, 1, {0xFFFF0000, 0x7F00FF00, 0x000000FF});
    TStringStream stream;
    const TBytes file = WritePngPixels(*pixels);
    stream.WriteBuffer(file.data(), std::int64_t(file.size()));
    // Writing leaves the position at the end; without the rewind the load would find nothing to
    // read.
    stream.SetPosition(0);
    TPNGImage png;
    png.LoadFromStream(stream);
    EXPECT_EQ(png.Width(), 3);
    EXPECT_EQ(png.Height(), 1);
    EXPECT_TRUE(png.Transparent());

    TBitmap32 bitmap;
    ConvertPNGImageToAlphaBitmap32(png, bitmap);
    // The last pixel has alpha 0 but keeps its blue, so the conversion may not clear or
    // premultiply colours.
    EXPECT_EQ(PixelsOf(bitmap), PixelsOf(*pixels));
    EXPECT_EQ(bitmap.DrawMode(), dmBlend);

    const auto opaque = MakeBitmap(1, 1, {0xFF123456});
    const TBytes opaqueFile = WritePngPixels(*opaque);
    TStringStream opaqueStream;
    opaqueStream.WriteBuffer(opaqueFile.data(), std::int64_t(opaqueFile.size()));
    opaqueStream.SetPosition(0);
    // Loading into the same object again shows that Transparent follows the new picture and is not
    // left over from the previous one.
    png.LoadFromStream(opaqueStream);
    EXPECT_FALSE(png.Transparent());
}

}  // namespace
}  // namespace morvane::testing
