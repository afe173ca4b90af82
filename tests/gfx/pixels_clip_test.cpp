// Bitmap storage, fills, frames and unscaled drawing, clipped at every edge.

#include <gtest/gtest.h>

#include <climits>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "pixel_pictures.h"

namespace morvane {
namespace {

using testing::Paint;
using testing::Picture;

// Draws into bitmaps a few pixels wide and compares the result with a text picture, in which a
// legend gives each colour a character and '|' parts the rows. The storage tests cover size,
// checked access, assignment and the canvas. The clipping tests run tables of rectangles and
// positions, with a freshly cleared target per case, so that no case sees another's pixels. Right
// and Bottom of a rectangle lie one past its last pixel.
constexpr TColor32 kBack = 0xFF000000, kInk = 0xFFFFFFFF;
const testing::TLegend kInkLegend{{kBack, '.'}, {kInk, '#'}};

TEST(BitmapStorage, SizeEmptinessAndReset) {
    TBitmap32 b(3, 2);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_FALSE(b.Empty());
    b.Clear(kInk);
    b.SetSize(2, 2);  // resizing keeps no pixels
    // The old pixels were all kInk, so zeros show that the storage was cleared and not just read
    // at a new width.
    EXPECT_EQ(Picture(b, {{0, '0'}}), "00|00");
    // One side of zero or less empties the bitmap on both axes: after asking for 5 x 0 the width
    // reads 0, not 5.
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 4}, std::pair{4, -7}}) {
        b.SetSize(w, h);
        EXPECT_TRUE(b.Empty()) << w << "x" << h;
        EXPECT_EQ(b.Width(), 0);
        EXPECT_EQ(b.Height(), 0);
    }
    b.Clear(kInk);  // harmless on an empty bitmap
    b.FillRect(0, 0, 5, 5, kInk);
    // With no pixels at all, (0, 0) is itself a point outside, so the read gives 0 and not the
    // fill colour.
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
}

TEST(BitmapStorage, CheckedAccessIgnoresPointsOutside) {
    TBitmap32 b(2, 2);
    // On a 2 x 2 bitmap, 2 is the first coordinate outside. The last pair would overflow an offset
    // computed before the range check.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 2},
                        std::pair{INT_MIN, INT_MAX}}) {
        b.SetPixelS(x, y, kInk);
        EXPECT_EQ(b.GetPixel(x, y), 0u) << x << "," << y;
    }
    EXPECT_EQ(Picture(b, {{0, '0'}}), "00|00");
}

TEST(BitmapStorage, StretchFilterOrdinalsAndAssign) {
    TBitmap32 src(2, 1);
    src.SetPixel(0, 0, 0x11223344);
    src.SetPixel(1, 0, 0x55667788);
    src.SetDrawMode(dmBlend);
    src.SetMasterAlpha(77);
    // The argument is the filter's ordinal, so reordering the enum would break this test.
    src.SetStretchFilter(5);
    EXPECT_EQ(src.StretchFilter(), sfLanczos);
    src.SetStretchFilter(7);  // out of range: ignored
    src.SetStretchFilter(-1);
    EXPECT_EQ(src.StretchFilter(), sfLanczos);

    // The target starts with another size and a font of its own, to show which state Assign
    // replaces and which it leaves.
    TBitmap32 dst(5, 5);
    dst.Font().SetName("Kept");
    dst.Assign(src);  // the source has no font: ours stays
    EXPECT_EQ(dst.Width(), 2);
    EXPECT_EQ(dst.Height(), 1);
    EXPECT_EQ(dst.Pixel(0, 0), 0x11223344u);
    EXPECT_EQ(dst.Pixel(1, 0), 0x55667788u);
    EXPECT_EQ(dst.DrawMode(), dmBlend);
    EXPECT_EQ(dst.MasterAlpha(), 77u);
    EXPECT_EQ(dst.StretchFilter(), sfLanczos);
    EXPECT_EQ(dst.Font().Name(), "Kept");

    src.Font().SetName("Copied");
    TBitmap32 other;
    other.Assign(src);
    // Asked before Font(), which also works on a bitmap that has had no font yet and so could hide
    // a missing copy.
    ASSERT_TRUE(other.HasFont());
    EXPECT_EQ(other.Font().Name(), "Copied");
    // Resizing drops the pixels, so an Assign that resized its target first would wipe its own
    // source here.
    other.Assign(other);  // assigning to itself changes nothing
    EXPECT_EQ(other.Pixel(1, 0), 0x55667788u);
}

TEST(BitmapStorage, CanvasFollowsTheBitmapSize) {
    TBitmap32 b;
    // Taken while the bitmap is still empty and held across the resize: the reference must stay
    // valid and draw into the new storage.
    TCanvas& canvas = b.Canvas();
    b.SetSize(3, 2);
    EXPECT_EQ(&b.Canvas(), &canvas);
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({-10, -10, 10, 10});
    EXPECT_EQ(Picture(b, kInkLegend), "###|###");
}

// A rectangle and the picture it must leave on a 4 x 3 target, for fills and frames alike.
struct TRectCase {
    TRect R;
    const char* Expected;
};

TEST(BitmapClipping, FillRectClipsAtEveryEdge) {
    // {-2, -2, 2, 2} spans columns and rows -2 to 1, of which 0 and 1 exist, hence two by two
    // pixels in the corner. The width of the INT_MIN to INT_MAX rect does not fit an int, so
    // clipping has to come before any width is computed.
    for (TRectCase c : {
             TRectCase{{-2, -2, 2, 2}, "##..|##..|...."},
             TRectCase{{3, 1, 10, 10}, "....|...#|...#"},
             TRectCase{{-1, 1, 5, 2}, "....|####|...."},
             TRectCase{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "####|####|####"},
             TRectCase{{2, 1, 2, 3}, "....|....|...."},        // empty
             TRectCase{{3, 2, 1, 1}, "....|....|...."},        // inverted
             TRectCase{{-10, -10, -5, -5}, "....|....|...."},  // outside, negative
             TRectCase{{4, 0, 8, 3}, "....|....|...."},        // touching the right edge
             TRectCase{{0, 3, 4, 9}, "....|....|...."},        // touching the bottom edge
         }) {
        TBitmap32 b(4, 3);
        b.Clear(kBack);
        b.FillRectS(c.R, kInk);
        EXPECT_EQ(Picture(b, kInkLegend), c.Expected)
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

TEST(BitmapClipping, FrameRectSDrawsJustInsideAndClips) {
    // The border belongs to the unclipped rect. {-1, -1, 3, 3} has its right column at x = 2 and
    // its bottom row at y = 2, while its left and top edges at -1 vanish. Clipping the rect first
    // would draw false edges along the border of the target.
    for (TRectCase c : {
             TRectCase{{0, 0, 4, 3}, "####|#..#|####"},
             TRectCase{{-1, -1, 5, 4}, "....|....|...."},  // the frame lies outside
             TRectCase{{-1, -1, 3, 3}, "..#.|..#.|###."},
             TRectCase{{1, 0, 2, 3}, ".#..|.#..|.#.."},  // one pixel wide
             TRectCase{{0, 1, 4, 2}, "....|####|...."},  // one pixel high
             TRectCase{{1, 1, 2, 2}, "....|.#..|...."},
             TRectCase{{3, 2, 1, 1}, "....|....|...."},  // inverted
             TRectCase{{1, 1, 1, 3}, "....|....|...."},  // empty
         }) {
        TBitmap32 b(4, 3);
        b.Clear(kBack);
        b.FrameRectS(c.R, kInk);
        EXPECT_EQ(Picture(b, kInkLegend), c.Expected)
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

// Each source pixel has its own colour, so a picture shows which pixel landed where.
const testing::TLegend kSixColours{{0xFF000000, '.'}, {0xFF0000FF, 'a'}, {0xFF00FF00, 'b'},
                                   {0xFFFF0000, 'c'}, {0xFF00FFFF, 'd'}, {0xFFFF00FF, 'e'},
                                   {0xFFFFFF00, 'f'}};

TEST(BitmapClipping, DrawToAtAPointClipsAtEveryEdge) {
    TBitmap32 src(3, 2);
    Paint(src, kSixColours, "abc|def");
    struct TCase {
        int X, Y;
        const char* Expected;
    };
    // At (-1, -1) source pixel (1, 1), the 'e', lands on (0, 0) and the top row and left column
    // are lost. At INT_MAX, position plus width would overflow an int.
    for (TCase c : {
             TCase{0, 0, "abc.|def.|...."},
             TCase{-1, -1, "ef..|....|...."},
             TCase{2, 2, "....|....|..ab"},
             TCase{3, -1, "...d|....|...."},
             TCase{-2, 1, "....|c...|f..."},
             TCase{-3, 0, "....|....|...."},
             TCase{4, 0, "....|....|...."},
             TCase{0, 3, "....|....|...."},
             TCase{INT_MIN, INT_MIN, "....|....|...."},
             TCase{INT_MAX, INT_MAX, "....|....|...."},
         }) {
        TBitmap32 dst(4, 3);
        dst.Clear(0xFF000000);
        src.DrawTo(dst, c.X, c.Y);
        EXPECT_EQ(Picture(dst, kSixColours), c.Expected) << c.X << "," << c.Y;
    }
}

TEST(BitmapClipping, DrawToSourceRectAtSameSizeCopiesThePartThatExists) {
    TBitmap32 src(3, 2);
    Paint(src, kSixColours, "abc|def");
    struct TCase {
        TRect Dest, Src;
        const char* Expected;
    };
    // Equal sizes mean a fixed shift. From {-1, -1, 2, 2} to {0, 0, 3, 3} the shift is +1, so 'a'
    // goes from (0, 0) to (1, 1), and the missing row and column leave the background.
    for (TCase c : {
             TCase{{1, 0, 3, 2}, {1, 0, 3, 2}, ".bc.|.ef.|...."},
             TCase{{0, 1, 2, 3}, {0, 0, 2, 2}, "....|ab..|de.."},
             // A source rect reaching outside the source copies only what is there, in place.
             TCase{{0, 0, 3, 3}, {-1, -1, 2, 2}, "....|.ab.|.de."},
             TCase{{2, 0, 4, 1}, {2, 0, 4, 1}, "..c.|....|...."},
             TCase{{0, 0, 2, 2}, {5, 5, 7, 7}, "....|....|...."},
             TCase{{0, 0, 2, 2}, {2, 2, 0, 0}, "....|....|...."},  // inverted source
             TCase{{2, 2, 0, 0}, {0, 0, 2, 2}, "....|....|...."},  // inverted destination
         }) {
        TBitmap32 dst(4, 3);
        dst.Clear(0xFF000000);
        src.DrawTo(dst, c.Dest, c.Src);
        EXPECT_EQ(Picture(dst, kSixColours), c.Expected)
            << c.Dest.Left << "," << c.Dest.Top << " <- " << c.Src.Left << "," << c.Src.Top;
    }
}

TEST(BitmapClipping, DrawingOntoItselfReadsTheOldPixels) {
    TBitmap32 b(4, 1);
    Paint(b, kSixColours, "abcd");
    // Copying left to right in place would read pixels already overwritten and give "aaaa". The
    // 'd' falls off the right edge.
    b.DrawTo(b, 1, 0);
    EXPECT_EQ(Picture(b, kSixColours), "aabc");
    // Now the shift is to the left, so a copy that always ran right to left would fail here.
    // Column 3 is outside the destination and keeps its 'c'.
    b.DrawTo(b, TRect{0, 0, 3, 1}, TRect{1, 0, 4, 1});
    EXPECT_EQ(Picture(b, kSixColours), "abcc");
}

TEST(BitmapClipping, EmptySourceDrawsNothing) {
    TBitmap32 empty, dst(2, 1);
    dst.Clear(kInk);
    empty.DrawTo(dst, 0, 0);
    // An empty source gives a scale of zero and nothing to sample, so the target must keep its
    // fill.
    empty.DrawTo(dst, TRect{0, 0, 2, 1});
    EXPECT_EQ(Picture(dst, kInkLegend), "##");
}

}  // namespace
}  // namespace morvane
