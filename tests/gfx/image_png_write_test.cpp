// PNG writing: RGBA, RGB and the 16- and 256-colour palette files read back exactly; palettes
// that cannot hold the picture fail clearly.

#include <gtest/gtest.h>

#include "core/Streams.h"
#include "gfx/Images.h"
#include "image_fixtures.h"

namespace morvane::testing {
namespace {

// IHDR's bit depth and colour type, at fixed offsets after the signature.
std::pair<int, int> DepthAndColorType(const TBytes& png) {
    // The signature takes 8 bytes, the chunk's length and type 8 more, width and height another 8;
    // that puts the depth at 24 and the colour type at 25.
    return {png[24], png[25]};
}

// count distinct colours, a few of them translucent, repeated over a width x 3 bitmap.
std::unique_ptr<TBitmap32> ColourfulBitmap(int count, int width) {
    std::vector<TColor32> pixels;
    for (int i = 0; i < width * 3; ++i) {
        // 7 shares no factor with the counts used here, so any count pixels in a row meet every k
        // once.
        const int k = (i * 7) % count;
        // Every fifth k gets an alpha of its own: k = 5 gives red 9, green 249, blue 5 and alpha
        // 15, and k = 0 is fully transparent.
        pixels.push_back(Color32(k * 53 % 256, k * 101 % 256, k, k % 5 == 0 ? k * 3 % 256 : 255));
    }
    return MakeBitmap(width, 3, pixels);
}

TEST(PngWrite, EveryFormatReadsBack) {
    const struct {
        TPNGFormat Format;
        int Colours;
        int Depth;
        int ColorType;
    } cases[] = {
        {pngRGBA32, 300, 8, PNG_COLOR_TYPE_RGB_ALPHA},
        {pngPalette4, 16, 4, PNG_COLOR_TYPE_PALETTE},
        {pngPalette4, 3, 4, PNG_COLOR_TYPE_PALETTE},
        {pngPalette8, 256, 8, PNG_COLOR_TYPE_PALETTE},
        {pngPalette8, 17, 8, PNG_COLOR_TYPE_PALETTE},
    };
    // No palette is given, so the encoder has to gather the colours from the picture. The depth
    // follows the format and not the count: 3 colours still make a 4-bit file.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "format " << c.Format << ", colours " << c.Colours);
        const auto bitmap = ColourfulBitmap(c.Colours, 301);  // odd width: half a byte at 4 bits
        TPNGSaveOptions options;
        options.Format = c.Format;
        const TBytes png = EncodePNG(*bitmap, options);
        EXPECT_EQ(DepthAndColorType(png), std::make_pair(c.Depth, c.ColorType));
        EXPECT_EQ(PixelsOf(*DecodePNG(png)), PixelsOf(*bitmap));
    }
}

TEST(PngWrite, Rgb24DropsAlpha) {
    const auto bitmap = MakeBitmap(2, 1, {0x80112233, 0x00445566});
    TPNGSaveOptions options;
    options.Format = pngRGB24;
    const TBytes png = EncodePNG(*bitmap, options);
    EXPECT_EQ(DepthAndColorType(png), std::make_pair(8, int(PNG_COLOR_TYPE_RGB)));
    // The colour is neither scaled by the lost alpha nor cleared: even the fully transparent pixel
    // comes back as opaque 445566.
    EXPECT_EQ(PixelsOf(*DecodePNG(png)), (std::vector<TColor32>{0xFF112233, 0xFF445566}));
}

// The pixels use entries 2, 3 and 1; entry 0 is unused but must still be written, or the indexes
// would shift.
TEST(PngWrite, GivenPaletteIsUsedAsGiven) {
    const std::vector<TColor32> palette = {0xFF000000, 0x80FF0000, 0xFF00FF00, 0x00000000};
    const auto bitmap = MakeBitmap(3, 1, {0xFF00FF00, 0x00000000, 0x80FF0000});
    TPNGSaveOptions options;
    options.Format = pngPalette4;
    options.Palette = palette;
    const TBytes png = EncodePNG(*bitmap, options);
    EXPECT_EQ(PixelsOf(*DecodePNG(png)), PixelsOf(*bitmap));
    // The indexes are the palette's: PLTE follows IHDR and lists the entries in order.
    const TBytes plte(png.begin() + 33 + 8, png.begin() + 33 + 8 + 12);
    // 33 bytes cover the signature and the 25-byte IHDR chunk, and 8 more the length and type of
    // PLTE; four entries of three bytes follow. Alpha is not part of PLTE, so the last entry reads
    // as black.
    EXPECT_EQ(plte, (TBytes{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0}));
}

TEST(PngWrite, PalettesThatCannotHoldThePictureFail) {
    TPNGSaveOptions four;
    four.Format = pngPalette4;
    TPNGSaveOptions eight;
    eight.Format = pngPalette8;
    TPNGSaveOptions outside = four;
    outside.Palette = {0xFF000000, 0xFFFFFFFF};
    TPNGSaveOptions oversized = four;
    // The limit applies to the number of entries: 17 equal colours are still too many for 4 bits.
    oversized.Palette.assign(17, 0xFF000000);
    TPNGSaveOptions level;
    // One above 9, the highest level zlib has.
    level.CompressionLevel = 10;
    // 120 and 900 pixels are enough for all 17 and all 257 colours to occur.
    const auto colours17 = ColourfulBitmap(17, 40);
    const auto colours257 = ColourfulBitmap(257, 300);
    const auto red = MakeBitmap(2, 1, {0xFF000000, 0xFFFF0000});
    TBitmap32 empty;
    // The table keeps references to bitmaps and options, which is why they are named locals
    // declared before it.
    const struct {
        const char* Name;
        const TBitmap32& Bitmap;
        const TPNGSaveOptions& Options;
        const char* Reason;
    } cases[] = {
        {"17 colours in 4 bits", *colours17, four, "more than 16 colours"},
        {"257 colours in 8 bits", *colours257, eight, "more than 256 colours"},
        {"a colour outside the given palette", *red, outside, "$FFFF0000 at (1, 0)"},
        {"a given palette too large", *red, oversized, "17 colours"},
        {"an empty bitmap", empty, four, "empty"},
        {"compression level 10", *red, level, "compression level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            EncodePNG(c.Bitmap, c.Options);
            // Reached only when the encoder returns normally; another type of exception leaves the
            // loop and fails the test.
            ADD_FAILURE() << "written";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(c.Reason), std::string::npos) << e.Message();
        }
    }
}

TEST(PngWrite, SavingWritesStreamsAndFilesAndKeepsThemOnFailure) {
    const auto bitmap = MakeBitmap(1, 2, {0xFFABCDEF, 0x12345678});
    TScratchDir dir;
    SavePNG(*bitmap, dir.File("out.png"));
    EXPECT_EQ(PixelsOf(*DecodePNG(ReadFile(dir.File("out.png")))), PixelsOf(*bitmap));

    TStringStream stream;
    SavePNG(*bitmap, stream);
    const TBytes written = ReadFile(dir.File("out.png"));
    // Saving to a stream and to a file must give the same bytes.
    EXPECT_EQ(stream.DataString(), std::string(written.begin(), written.end()));

    TPNGSaveOptions impossible;
    impossible.Format = pngPalette4;
    impossible.Palette = {0xFF000000};
    // The target is the good file from above. Its picture has to survive, so an impossible palette
    // must be noticed before the old content is lost.
    EXPECT_THROW(SavePNG(*bitmap, dir.File("out.png"), impossible), EInvalidGraphic);
    EXPECT_EQ(PixelsOf(*DecodePNG(ReadFile(dir.File("out.png")))), PixelsOf(*bitmap));
}

}  // namespace
}  // namespace morvane::testing
