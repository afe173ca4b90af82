// Pictures on a canvas and the picture classes: blending by alpha over what is there, clipping,
// scaling, TBitmap's formats and transparent colour, TPicture choosing the kind by content.

#include <gtest/gtest.h>

#include "core/Streams.h"
#include "gfx/Canvas.h"
#include "gfx/Graphic.h"
#include "image_fixtures.h"
#include "pixel_pictures.h"

namespace morvane::testing {
namespace {

// kGrey and kDarkBlue are results of blending over black: white at alpha 0x80 gives 0x80 in each
// channel, and blue at alpha 0x40 gives 0x40.
constexpr TColor32 kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kGrey = 0xFF808080, kDarkBlue = 0xFF000040;
const TLegend kLegend = {{kBlack, '.'}, {kRed, 'R'},  {kBlue, 'B'},
                         {kWhite, 'W'}, {kGrey, 'g'}, {kDarkBlue, 'b'}};

// The bytes are copied into the stream, so the vector may be a temporary.
void LoadFromBytes(TGraphic& graphic, const TBytes& data) {
    TStringStream stream(std::string(data.begin(), data.end()));
    graphic.LoadFromStream(stream);
}

// Opaque red, half-transparent white, invisible, quarter-opaque blue.
std::unique_ptr<TPNGImage> TranslucentPng() {
    auto png = std::make_unique<TPNGImage>();
    // The pixels make the round trip through a real PNG file, so the image holds what the decoder
    // produced.
    LoadFromBytes(*png,
                  WritePngPixels(*MakeBitmap(2, 2, {kRed, 0x80FFFFFF, 0x00FF0000, 0x400000FF})));
    return png;
}

TEST(GraphicDraw, PngBlendsByAlphaOverAnOpaqueSurface) {
    TBitmap32 surface(4, 3);
    surface.Clear(kBlack);
    surface.Canvas().Draw(1, 1, *TranslucentPng());
    // The picture's corner is at (1, 1). Its invisible pixel falls on (1, 2) and leaves the black
    // there, though its stored colour is red.
    EXPECT_EQ(Picture(surface, kLegend), "....|.Rg.|..b.");
}

TEST(GraphicDraw, DrawingHonoursOriginAndClipRegion) {
    TBitmap32 surface(5, 3);
    surface.Clear(kBlack);
    TPNGImage png;
    LoadFromBytes(png, WritePngPixels(*MakeBitmap(2, 2, {kRed, kBlue, kBlue, kRed})));
    TCanvas canvas;
    // The clip region is in the target's coordinates and is not moved by the origin: the hole is
    // target column 3, which is column 1 for the canvas.
    TRegion clip(TRect{0, 0, 5, 3});
    clip.Exclude(TRect{3, 0, 4, 3});  // a hole in the clip region
    // The origin (2, 0) is added to each drawing position, so canvas x 0 is target column 2.
    canvas.Attach(&surface, {2, 0}, clip);
    canvas.Draw(0, 1, png);   // lands on target columns 2 and 3, the latter excluded
    // Lands on target columns 4 and 5, rows -1 and 0. Just the picture's bottom-left pixel, blue,
    // falls inside, at (4, 0).
    canvas.Draw(2, -1, png);  // partly above the target and beyond its right edge
    EXPECT_EQ(Picture(surface, kLegend), "....B|..R..|..B..");
}

TEST(GraphicDraw, StretchDrawScalesWithTheNearestPixel) {
    TBitmap32 surface(6, 2);
    surface.Clear(kBlack);
    TPNGImage png;
    LoadFromBytes(png, WritePngPixels(*MakeBitmap(2, 1, {kRed, kBlue})));
    // Right and bottom are exclusive: columns 1 to 4 take two source pixels, so each covers two
    // columns, and the single source row fills both target rows.
    surface.Canvas().StretchDraw(TRect{1, 0, 5, 2}, png);
    surface.Canvas().StretchDraw(TRect{5, 0, 5, 2}, png);  // empty: nothing
    EXPECT_EQ(Picture(surface, kLegend), ".RRBB.|.RRBB.");
}

TEST(GraphicDraw, BitmapFormatsAndTransparentColour) {
    TBitmap bitmap(2, 1);
    EXPECT_EQ(Picture(bitmap.Bitmap32(), kLegend), "WW") << "a new bitmap is opaque white";
    // One half-transparent and one opaque pixel, which the formats and the transparent colour
    // below treat differently.
    bitmap.Bitmap32().SetPixel(0, 0, 0x80FFFFFF);
    bitmap.Bitmap32().SetPixel(1, 0, kRed);
    TBitmap32 surface(2, 1);

    // White at alpha 0x80 over black comes out as 0x80 grey; opaque red is unchanged.
    bitmap.SetPixelFormat(pf32bit);
    surface.Clear(kBlack);
    surface.Canvas().Draw(0, 0, bitmap);
    EXPECT_EQ(Picture(surface, kLegend), "gR") << "32-bit blends by alpha";

    // The same pixel now draws as full white, because its alpha no longer counts.
    bitmap.SetPixelFormat(pf24bit);
    surface.Clear(kBlack);
    surface.Canvas().Draw(0, 0, bitmap);
    EXPECT_EQ(Picture(surface, kLegend), "WR") << "24-bit is opaque";

    // The bitmap has a single row, so the bottom-left pixel is (0, 0). White is left out and the
    // black below shows through.
    bitmap.SetTransparent(true);  // automatic colour: the bottom-left pixel's, white
    surface.Clear(kBlack);
    surface.Canvas().Draw(0, 0, bitmap);
    EXPECT_EQ(Picture(surface, kLegend), ".R");
    // An explicit colour replaces the automatic one: red is now left out and white is drawn again.
    bitmap.SetTransparentColor(clRed);
    surface.Clear(kBlack);
    surface.Canvas().Draw(0, 0, bitmap);
    EXPECT_EQ(Picture(surface, kLegend), "W.");
}

TEST(GraphicDraw, BitmapResizingKeepsTheSharedPixels) {
    TBitmap bitmap(2, 2);
    bitmap.Canvas().Brush().SetColor(clBlue);
    bitmap.Canvas().FillRect(TRect{0, 0, 2, 2});
    // The top row keeps its two blue pixels, and the added column is white like a new bitmap.
    bitmap.SetSize(3, 1);
    EXPECT_EQ(Picture(bitmap.Bitmap32(), kLegend), "BBW");
    // The brush is still blue from before the resize, so the canvas keeps its settings too.
    bitmap.Canvas().FillRect(TRect{0, 0, 3, 1});  // the canvas follows the new size
    EXPECT_EQ(Picture(bitmap.Bitmap32(), kLegend), "BBB");
    // A zero width is accepted and makes the bitmap empty.
    bitmap.SetWidth(0);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(GraphicDraw, BitmapLoadsSavesAndTakesOtherPictures) {
    const TBytes file = WritePngPixels(*MakeBitmap(2, 1, {0x80FF0000, kBlue}));
    TBitmap bitmap;
    LoadFromBytes(bitmap, file);
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
    // The half-transparent red must come back with its full 0xFF, which would fail if colours were
    // stored multiplied by alpha.
    EXPECT_EQ(PixelsOf(bitmap.Bitmap32()), (std::vector<TColor32>{0x80FF0000, kBlue}));

    TStringStream saved;
    bitmap.SaveToStream(saved);
    const std::string data = saved.DataString();
    // What TBitmap saved is read back with the PNG decoder, so the saved data must be a PNG that
    // keeps alpha.
    EXPECT_EQ(PixelsOf(*DecodePNG(TBytes(data.begin(), data.end()))), PixelsOf(bitmap.Bitmap32()));

    TBitmap fromPng;
    fromPng.Assign(*TranslucentPng());
    EXPECT_EQ(fromPng.PixelFormat(), pf32bit);
    // Straight alpha survives; only the invisible pixel loses its colour.
    EXPECT_EQ(PixelsOf(fromPng.Bitmap32()),
              (std::vector<TColor32>{kRed, 0x80FFFFFF, 0x00000000, 0x400000FF}));
}

TEST(Picture, KindComesFromTheContentNotTheFileName) {
    TScratchDir dir;
    // The extensions are deliberately wrong: this .jpg holds a PNG, the .png after it a JPEG, and
    // the last file no image at all.
    WriteFile(dir.File("photo.jpg"),
              WritePngPixels(*MakeBitmap(3, 2, std::vector<TColor32>(6, kRed))));
    TJpegLayout layout;
    layout.Width = 8;
    layout.Height = 4;
    WriteFile(dir.File("icon.png"), WriteJpeg(layout, std::vector<std::uint8_t>(8 * 4 * 3, 0)));
    WriteFile(dir.File("notes.png"), {'h', 'e', 'l', 'l', 'o'});

    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadFromFile(dir.File("photo.jpg"));
    EXPECT_NE(dynamic_cast<TPNGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 3);
    picture.LoadFromFile(dir.File("icon.png"));
    EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Height(), 4);
    // One notification for each successful load, although the second also swaps the class of the
    // graphic.
    EXPECT_EQ(changes, 2);

    // Content of no known kind and a file that cannot be opened raise different exceptions, and
    // neither may disturb the picture or notify.
    EXPECT_THROW(picture.LoadFromFile(dir.File("notes.png")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(dir.File("absent.png")), EFOpenError);
    EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr) << "failures keep the picture";
    EXPECT_EQ(changes, 2);

    TBitmap32 surface(8, 4);
    surface.Clear(kWhite);
    // The JPEG's samples are all zero, so it must cover the white surface with black, shown as
    // dots in this legend.
    surface.Canvas().Draw(0, 0, *picture.Graphic());
    EXPECT_EQ(Picture(surface, kLegend), "........|........|........|........") << "JPEG is opaque";
}

TEST(Picture, AssignCopiesAndSavingWritesTheGraphic) {
    TPicture source;
    const std::unique_ptr<TPNGImage> png = TranslucentPng();
    // The unique_ptr still owns the image and the test reads it again further down, so this call
    // must not take ownership.
    source.SetGraphic(png.get());
    TPicture copy;
    copy.Assign(source);
    ASSERT_NE(copy.Graphic(), nullptr);
    // Assign has to create a graphic of its own; with a shared one, the change made to the copy
    // below would reach the source too.
    EXPECT_NE(copy.Graphic(), source.Graphic());
    EXPECT_TRUE(copy.Graphic()->Transparent());

    int changes = 0;
    // Attached after Assign, so that the count covers just the change that follows.
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Graphic()->SetTransparent(false);  // a change inside the picture held
    EXPECT_EQ(changes, 1);

    TStringStream saved;
    source.SaveToStream(saved);
    // Saving leaves the position at the end of the data, and loading reads from the current
    // position.
    saved.SetPosition(0);
    TPicture reloaded;
    reloaded.LoadFromStream(saved);
    const auto* reloadedPng = dynamic_cast<TPNGImage*>(reloaded.Graphic());
    ASSERT_NE(reloadedPng, nullptr);
    EXPECT_EQ(PixelsOf(reloadedPng->Bitmap32()), PixelsOf(png->Bitmap32()));

    // Null empties the picture, whose width then reads as 0.
    reloaded.SetGraphic(nullptr);
    EXPECT_EQ(reloaded.Graphic(), nullptr);
    EXPECT_EQ(reloaded.Width(), 0);
    // Asking an empty picture for its bitmap creates one and makes it the graphic held, so the
    // reference and Graphic() are the same object.
    TBitmap& bitmap = reloaded.Bitmap();
    EXPECT_EQ(reloaded.Graphic(), &bitmap);
}

}  // namespace
}  // namespace morvane::testing
