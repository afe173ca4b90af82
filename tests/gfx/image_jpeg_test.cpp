// JPEG decoding of files written by libjpeg: RGB, grey, progressive and CMYK, all opaque.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Streams.h"
#include "gfx/Graphic.h"
#include "gfx/Images.h"
#include "gfx/Palette.h"
#include "image_fixtures.h"

namespace morvane::testing {
namespace {

// Lossy: each channel within a small distance of the colour written.
::testing::AssertionResult Near(TColor32 actual, int r, int g, int b, int tolerance = 6) {
    // Alpha is checked exactly, outside the tolerance: JPEG stores no alpha, so a decoded pixel
    // must come out as 255.
    if (AlphaComponent(actual) != 255)
        return ::testing::AssertionFailure() << "alpha " << AlphaComponent(actual);
    // The bound is inclusive and holds for each channel by itself: with the default 6, a red of
    // 249 passes for 255 and 248 fails.
    if (std::abs(RedComponent(actual) - r) > tolerance ||
        std::abs(GreenComponent(actual) - g) > tolerance ||
        std::abs(BlueComponent(actual) - b) > tolerance)
        return ::testing::AssertionFailure()
               << std::hex << actual << " is not near " << std::dec << r << ", " << g << ", " << b;
    return ::testing::AssertionSuccess();
}

// 16 x 16: the left half red, the right half blue, in the colour space's own samples.
TBytes TwoHalves(TJpegInput colorSpace, bool progressive = false) {
    TJpegLayout layout;
    layout.Width = 16;
    layout.Height = 16;
    layout.In = colorSpace;
    // Quality 100 keeps the quantisation loss small enough for the tolerance of Near.
    layout.Quality = 100;
    layout.Progressive = progressive;
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The edge at x = 8 is also a boundary of JPEG's 8 x 8 blocks, so a component stored
            // at full resolution has one flat colour in each block.
            const bool left = x < 8;
            // The number of samples pushed per pixel must match the colour space: one for grey,
            // four for CMYK, three for RGB. With the inks inverted, 255 means no ink, so the
            // fourth sample adds no black.
            if (colorSpace == jiGrey)
                samples.push_back(left ? 40 : 200);
            else if (colorSpace == jiCMYK)  // inverted inks, as Adobe writes them
                samples.insert(samples.end(),
                               left ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                    : std::initializer_list<std::uint8_t>{0, 0, 255, 255});
            else
                samples.insert(samples.end(), left
                                                  ? std::initializer_list<std::uint8_t>{255, 0, 0}
                                                  : std::initializer_list<std::uint8_t>{0, 0, 255});
        }
    return WriteJpeg(layout, samples);
}

TEST(JpegDecode, ColourSpacesDecodeToOpaqueRgb) {
    const struct {
        const char* Name;
        TBytes File;
        int Left[3];
        int Right[3];
    } cases[] = {
        {"RGB", TwoHalves(jiRGB), {255, 0, 0}, {0, 0, 255}},
        {"progressive RGB", TwoHalves(jiRGB, true), {255, 0, 0}, {0, 0, 255}},
        {"grey", TwoHalves(jiGrey), {40, 40, 40}, {200, 200, 200}},
        // Left: no cyan, full magenta and yellow (red); right: full cyan and magenta (blue).
        {"CMYK", TwoHalves(jiCMYK), {255, 0, 0}, {0, 0, 255}},
    };
    // The files were already encoded while the table was built; the loop only decodes them and
    // compares.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<TBitmap32> bitmap = DecodeJPEG(c.File);
        // The size is asserted, not just expected, because the pixel reads below rely on a 16 x 16
        // bitmap.
        ASSERT_EQ(bitmap->Width(), 16);
        ASSERT_EQ(bitmap->Height(), 16);
        EXPECT_EQ(bitmap->DrawMode(), dmOpaque);
        // Rows 0, 5, 10 and 15 reach both rows of blocks. Columns 2 and 13 mirror each other and
        // lie well away from the edge, where compression may mix the two colours.
        for (int y = 0; y < 16; y += 5) {
            EXPECT_TRUE(Near(bitmap->Pixel(2, y), c.Left[0], c.Left[1], c.Left[2]));
            EXPECT_TRUE(Near(bitmap->Pixel(13, y), c.Right[0], c.Right[1], c.Right[2]));
        }
    }
}

TEST(JpegDecode, JpegImageKeepsItsBytesAndFailedLoadsKeepThePicture) {
    const TBytes file = TwoHalves(jiRGB);
    TStringStream stream(std::string(file.begin(), file.end()));
    TJPEGImage jpeg;
    int changes = 0;
    // The handler is attached before the first load, so the count covers both the good load and
    // the failed one.
    jpeg.OnChange = [&](TObject*) { ++changes; };
    jpeg.LoadFromStream(stream);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(jpeg.Width(), 16);
    EXPECT_EQ(jpeg.PixelFormat(), jf24Bit);
    EXPECT_TRUE(Near(jpeg.Bitmap32().Pixel(0, 0), 255, 0, 0));

    TStringStream saved;
    jpeg.SaveToStream(saved);
    // The bytes must equal the loaded file, so saving an untouched picture may not encode it
    // again.
    EXPECT_EQ(saved.DataString(), std::string(file.begin(), file.end()));

    // The first 100 bytes end before the compressed picture data, so the load has to fail.
    TStringStream broken(std::string(file.begin(), file.begin() + 100));
    EXPECT_THROW(jpeg.LoadFromStream(broken), EInvalidGraphic);
    // Size, pixels and change count are those of the first load: a failed load neither touches the
    // picture nor notifies.
    EXPECT_EQ(jpeg.Width(), 16);
    EXPECT_TRUE(Near(jpeg.Bitmap32().Pixel(0, 0), 255, 0, 0));
    EXPECT_EQ(changes, 1);
}

TEST(JpegDecode, EightBitFormatUsesTheDefaultPalette) {
    TJpegLayout layout;
    layout.Width = 8;
    layout.Height = 8;
    std::vector<std::uint8_t> samples;
    // Red climbs from 0 to 252 in steps of 4 while green and blue stay fixed, which gives more
    // shades than the palette can match.
    for (int i = 0; i < 64; ++i) samples.insert(samples.end(), {std::uint8_t(i * 4), 90, 170});
    const TBytes file = WriteJpeg(layout, samples);
    TStringStream stream(std::string(file.begin(), file.end()));
    TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    jpeg.SetPixelFormat(jf8Bit);
    const std::vector<TColor32> palette = DefaultPalette256();
    for (TColor32 c : PixelsOf(jpeg.Bitmap32()))
        EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end()) << std::hex << c;
    const std::vector<TColor32> full = PixelsOf(*DecodeJPEG(file));
    // Guards against a format change that does nothing; the check against the palette alone would
    // not show what was lost.
    EXPECT_NE(PixelsOf(jpeg.Bitmap32()), full);
    // Going back to 24 bits must restore every pixel, so the reduction may not overwrite the only
    // full-colour data.
    jpeg.SetPixelFormat(jf24Bit);
    EXPECT_EQ(PixelsOf(jpeg.Bitmap32()), full);
}

}  // namespace
}  // namespace morvane::testing
