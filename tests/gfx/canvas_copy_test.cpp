// Canvas clipping, single pixels, copies between canvases and bitmaps, the device-context
// functions, and pens and brushes.

#include <gtest/gtest.h>

#include "canvas_test_support.h"
#include "core/SysUtils.h"
#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"

namespace morvane {
namespace {

using testing::kCanvasLegend;
using testing::kRed;
using testing::kWhite;
using testing::Paint;
using testing::Picture;

// Attaches canvases to tiny bitmaps, draws or copies through them, and compares the pixels with a
// picture string: one letter per pixel, rows parted by bars. A canvas adds its origin to canvas
// coordinates to find the bitmap pixel, and the clip then decides whether that pixel may change.
// The copy tests follow the same path with a source beside the target, while the state tests check
// return values, null contexts and change notifications. This legend gives each of its eight
// opaque colours its own letter, so a pixel copied to the wrong place shows up in the picture.
const testing::TLegend kLetters{{0xFFFFFFFF, '.'}, {0xFF0000FF, 'a'}, {0xFF00FF00, 'b'},
                                {0xFFFF0000, 'c'}, {0xFF00FFFF, 'd'}, {0xFF000000, '#'},
                                {0xFFFFFF00, 'e'}, {0xFFFF00FF, 'f'}};

// Attach takes the clip in bitmap coordinates, while ClipRect reports it in canvas coordinates:
// {1, 1, 5, 4} less the origin (1, 1) gives {0, 0, 4, 3}.
TEST(CanvasClip, OriginAndClipLimitDrawing) {
    TBitmap32 b(6, 5);
    b.Clear(kWhite);
    TCanvas cv;
    cv.Attach(&b, {1, 1}, TRect{1, 1, 5, 4});
    EXPECT_EQ(cv.ClipRect(), (TRect{0, 0, 4, 3}));
    cv.Brush().SetColor(clRed);
    cv.FillRect({-10, -10, 10, 10});
    EXPECT_EQ(Picture(b, kCanvasLegend), "......|.oooo.|.oooo.|.oooo.|......");
    cv.Pen().SetColor(clBlack);
    cv.MoveTo(-1, 1);
    // Canvas row 1 is bitmap row 2. The line runs from -1 to 9, but only bitmap columns 1 to 4 lie
    // in the clip.
    cv.LineTo(9, 1);
    EXPECT_EQ(Picture(b, kCanvasLegend), "......|.oooo.|.####.|.oooo.|......");
}

TEST(CanvasClip, TheClipNeverReachesPastTheTarget) {
    TBitmap32 b(3, 2);
    TCanvas cv;
    cv.Attach(&b, {-1, 0}, TRect{-5, -5, 50, 50});
    EXPECT_EQ(cv.ClipRegion().Bounds(), b.BoundsRect());
    // With the origin at -1, canvas x is bitmap x plus one, so the bitmap's columns 0 to 3 read as
    // 1 to 4.
    EXPECT_EQ(cv.ClipRect(), (TRect{1, 0, 4, 2}));
    cv.SetClipRect({-100, -100, 100, 100});
    EXPECT_EQ(cv.ClipRegion().Bounds(), b.BoundsRect());
    // SetClipRect takes canvas coordinates, unlike the rectangle given to Attach: {2, 0, 3, 1}
    // moves one to the left to become the bitmap pixel (1, 0).
    cv.SetClipRect({2, 0, 3, 1});
    EXPECT_EQ(cv.ClipRegion().Bounds(), (TRect{1, 0, 2, 1}));
}

TEST(CanvasClip, ExcludeThenFillLeavesTheHole) {
    EXPECT_EQ(testing::DrawPicture(6, 4,
                                   [](TCanvas& cv) {
                                       // The result names the shape of the clip that remains. A
                                       // hole in the middle cannot be described by one rectangle,
                                       // hence COMPLEXREGION.
                                       EXPECT_EQ(ExcludeClipRect(&cv, 2, 1, 4, 3), COMPLEXREGION);
                                       cv.FillRect({0, 0, 6, 4});
                                   }),
              "oooooo|oo..oo|oo..oo|oooooo");
    EXPECT_EQ(testing::DrawPicture(6, 4,
                                   [](TCanvas& cv) {
                                       // The 9 is cut to the bitmap's height of 4, leaving the
                                       // single rectangle {1, 1, 3, 4}.
                                       EXPECT_EQ(IntersectClipRect(&cv, 1, 1, 3, 9), SIMPLEREGION);
                                       // Taking out row 2 leaves two strips, rows 1 and 3 of
                                       // columns 1 and 2. The first shows the brush, the second
                                       // the bottom outline of the rectangle drawn next.
                                       cv.ExcludeClipRect({0, 2, 9, 3});
                                       cv.RoundRect(0, 0, 6, 4, 0, 0);
                                   }),
              "......|.oo...|......|.##...");
    EXPECT_EQ(testing::DrawPicture(3, 2,
                                   [](TCanvas& cv) {
                                       // The rectangle misses the 3 by 2 bitmap, so the clip
                                       // becomes empty. Fills and pixel writes then change
                                       // nothing, and reading a pixel gives clNone.
                                       EXPECT_EQ(IntersectClipRect(&cv, 5, 5, 9, 9), NULLREGION);
                                       cv.FillRect({0, 0, 3, 2});
                                       cv.SetPixels(0, 0, clBlack);
                                       EXPECT_EQ(cv.Pixels(0, 0), clNone);
                                   }),
              "...|...");
    // Without a canvas there is no region to report, so the answer is RGN_ERROR, which differs
    // from the NULLREGION of an empty clip.
    EXPECT_EQ(ExcludeClipRect(nullptr, 0, 0, 1, 1), RGN_ERROR);
    EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), RGN_ERROR);
}

TEST(CanvasPixels, ReadAndWriteThroughOriginAndClip) {
    TBitmap32 b(4, 3);
    b.Clear(0x00000000);  // transparent: canvas pixels come out opaque
    TCanvas cv;
    cv.Attach(&b, {1, 1}, TRect{0, 0, 3, 3});
    cv.SetPixels(0, 0, clBtnFace);
    EXPECT_EQ(b.Pixel(1, 1), Color32(clBtnFace));
    EXPECT_EQ(cv.Pixels(0, 0), ResolveColor(clBtnFace));
    cv.SetPixels(2, 0, clRed);  // (3, 1) lies outside the clip
    EXPECT_EQ(b.Pixel(3, 1), 0u);
    EXPECT_EQ(cv.Pixels(2, 0), clNone);
    // Canvas (-2, 0) is bitmap (-1, 1), left of the bitmap itself.
    EXPECT_EQ(cv.Pixels(-2, 0), clNone);
    // A negative canvas coordinate can still be valid: (-1, -1) is bitmap (0, 0). Its transparent
    // zero reads as plain black, not as clNone, because the alpha is dropped.
    EXPECT_EQ(cv.Pixels(-1, -1), RGB(0, 0, 0));
    cv.Detach();
    EXPECT_FALSE(cv.HandleAllocated());
    EXPECT_EQ(cv.Pixels(0, 0), clNone);
    cv.SetPixels(0, 0, clRed);  // draws nothing, fails nothing
    cv.FillRect({0, 0, 4, 4});
    EXPECT_EQ(b.Pixel(1, 1), Color32(clBtnFace));
}

// The part of a copy that falls outside the source or the target is left out, without shifting the
// rest. In the third case the target starts at column -1, so "a" and "d" are lost and "bc" and
// "ef" land at column 0; in the fifth the source starts at -1, so the first target column stays
// white.
TEST(CanvasCopy, CopyRectFromBitmapsAndCanvases) {
    TBitmap32 src(3, 2);
    Paint(src, kLetters, "abc|def");
    struct TCase {
        TRect Dest, Src;
        const char* Expected;
    };
    for (TCase c : {
             TCase{{1, 1, 4, 3}, {0, 0, 3, 2}, ".....|.abc.|.def.|....."},
             TCase{{0, 0, 2, 2}, {1, 0, 3, 2}, "bc...|ef...|.....|....."},
             TCase{{-1, 2, 2, 4}, {0, 0, 3, 2}, ".....|.....|bc...|ef..."},
             TCase{{0, 0, 4, 2}, {0, 0, 2, 1}, "aabb.|aabb.|.....|....."},  // scaled
             TCase{{0, 0, 5, 3}, {-1, 0, 4, 3}, ".abc.|.def.|.....|....."},
             TCase{{0, 0, 3, 3}, {3, 0, 0, 2}, ".....|.....|.....|....."},  // inverted
         }) {
        TBitmap32 dst(5, 4);
        dst.Clear(kWhite);
        TCanvas cv(dst);
        cv.CopyRect(c.Dest, src, c.Src);
        EXPECT_EQ(Picture(dst, kLetters), c.Expected)
            << c.Dest.Left << "," << c.Dest.Top << " <- " << c.Src.Left << "," << c.Src.Top;
    }
    // Between canvases, each through its own origin; the destination's clip applies.
    TCanvas from;
    // This origin makes "b" the source's canvas pixel (0, 0), so the 2 by 2 source rectangle holds
    // "bc" over "ef".
    from.Attach(&src, {1, 0}, src.BoundsRect());
    TBitmap32 dst(5, 4);
    dst.Clear(kWhite);
    TCanvas to;
    to.Attach(&dst, {2, 1}, TRect{0, 0, 4, 4});
    // Adding the origin (2, 1) puts the target rectangle at bitmap {1, 1, 3, 3}.
    to.CopyRect({-1, 0, 1, 2}, from, {0, 0, 2, 2});
    EXPECT_EQ(Picture(dst, kLetters), ".....|.bc..|.ef..|.....");
}

// The operations work on each colour channel bit by bit. SRCPAINT turns white and black under
// green and blue into white and blue; SRCINVERT gives magenta and blue; PATINVERT uses the red
// brush instead of the source and gives cyan and red.
TEST(CanvasCopy, BitBltRasterOperations) {
    const testing::TLegend legend{{0xFFFFFFFF, 'W'}, {0xFF000000, 'K'}, {0xFF00FF00, 'G'},
                                  {0xFFFF00FF, 'M'}, {0xFF0000FF, 'B'}, {0xFFFFFF00, 'Y'},
                                  {0xFF00FFFF, 'C'}, {0xFFFF0000, 'R'}};
    TBitmap32 src(2, 1);
    Paint(src, legend, "GB");
    TCanvas from(src);
    struct TCase {
        unsigned Rop;
        const char* Expected;
    };
    // The target starts as white, black, blue.
    for (TCase c : {TCase{SRCCOPY, "GBB"}, TCase{SRCPAINT, "WBB"}, TCase{SRCAND, "GKB"},
                    TCase{SRCINVERT, "MBB"}, TCase{DSTINVERT, "KWY"}, TCase{BLACKNESS, "KKB"},
                    TCase{WHITENESS, "WWB"}, TCase{PATINVERT, "CRB"}}) {
        TBitmap32 dst(3, 1);
        Paint(dst, legend, "WKB");
        TCanvas to(dst);
        to.Brush().SetColor(clRed);
        // The source is two pixels wide, so the third target pixel must stay blue. DSTINVERT reads
        // no source and covers all three, turning that blue into yellow.
        const int width = c.Rop == DSTINVERT ? 3 : 2;
        EXPECT_TRUE(BitBlt(&to, 0, 0, width, 1, &from, 0, 0, c.Rop)) << std::hex << c.Rop;
        EXPECT_EQ(Picture(dst, legend), c.Expected) << std::hex << c.Rop;
    }
    TBitmap32 dst(3, 1);
    TCanvas to(dst);
    EXPECT_TRUE(BitBlt(&to, 0, 0, 3, 1, nullptr, 0, 0, BLACKNESS));  // needs no source
    EXPECT_FALSE(BitBlt(&to, 0, 0, 3, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(&to, 0, 0, 3, 1, &from, 0, 0, 0x00123456));  // unknown operation
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 3, 1, &from, 0, 0, SRCCOPY));
    // A canvas with no bitmap counts as a missing source: the call fails just as it does with a
    // null one.
    TCanvas unattached;
    EXPECT_FALSE(BitBlt(&to, 0, 0, 3, 1, &unattached, 0, 0, SRCCOPY));
}

TEST(CanvasCopy, BitBltWithOriginsAndWithinOneCanvas) {
    TBitmap32 src(4, 3);
    Paint(src, kLetters, "abcd|efab|cdef");
    TCanvas from;
    from.Attach(&src, {1, 1}, src.BoundsRect());  // canvas (0, 0) is "f"
    TBitmap32 dst(4, 3);
    dst.Clear(kWhite);
    TCanvas to;
    to.Attach(&dst, {0, 1}, dst.BoundsRect());
    // Target canvas (1, 0) is bitmap (1, 1), so "fab" and "def" fill the last three columns of the
    // lower two rows.
    EXPECT_TRUE(BitBlt(&to, 1, 0, 3, 2, &from, 0, 0, SRCCOPY));
    EXPECT_EQ(Picture(dst, kLetters), "....|.fab|.def");

    // Scrolling inside one bitmap reads the pixels as they were.
    TCanvas self(src);
    // Source and target overlap by two columns. Copying in place from left to right would smear
    // the first letter, giving "aaaa" instead of "aabc".
    EXPECT_TRUE(BitBlt(&self, 1, 0, 3, 3, &self, 0, 0, SRCCOPY));
    EXPECT_EQ(Picture(src, kLetters), "aabc|eefa|ccde");
    // Moving up one row overlaps as well: row 1 is both the source for row 0 and the target for
    // row 2.
    EXPECT_TRUE(BitBlt(&self, 0, 0, 4, 2, &self, 0, 1, SRCCOPY));
    EXPECT_EQ(Picture(src, kLetters), "eefa|ccde|ccde");

    // SRCINVERT twice gives the target back.
    TBitmap32 back(4, 3);
    Paint(back, kLetters, "abcd|efab|cdef");
    TCanvas inv(back);
    // The source starts at column 1, so the last target column asks for source column 4, one past
    // the bitmap's edge. The second pass must treat that column as the first did.
    for (int pass = 0; pass < 2; ++pass) BitBlt(&inv, 0, 0, 4, 3, &self, 1, 0, SRCINVERT);
    EXPECT_EQ(Picture(back, kLetters), "abcd|efab|cdef");
}

TEST(CanvasCopy, BitmapDrawToCanvasIsAnOpaqueCopyThroughOriginAndClip) {
    TBitmap32 src(2, 2);
    src.SetPixel(0, 0, 0x00FF0000);  // transparent red
    src.SetPixel(1, 0, 0x80FF0000);
    src.SetPixel(0, 1, 0xFF000000);
    src.SetPixel(1, 1, 0x00FFFFFF);
    src.SetDrawMode(dmBlend);  // ignored: a canvas has no alpha to blend with
    src.SetMasterAlpha(10);
    TBitmap32 dst(4, 3);
    dst.Clear(kWhite);
    TCanvas cv;
    cv.Attach(&dst, {1, 0}, TRect{0, 0, 3, 3});
    // Canvas (1, 1) is bitmap (2, 1). The source's right column would land in bitmap column 3,
    // outside the clip, so only the left column arrives: red despite its zero alpha, then black.
    src.DrawTo(cv, 1, 1);
    EXPECT_EQ(Picture(dst, kCanvasLegend), "....|..o.|..#.");
    src.DrawTo(cv, -3, 0);  // wholly outside: nothing
    EXPECT_EQ(Picture(dst, kCanvasLegend), "....|..o.|..#.");
}

// Each setter returns the value it replaces, so a caller can put it back later. With a null
// context the functions answer 0 or false.
TEST(CanvasState, DeviceContextFunctionsReturnThePreviousState) {
    TBitmap32 b(3, 1);
    b.Clear(kWhite);
    TCanvas cv(b);
    EXPECT_EQ(SetBkMode(&cv, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(&cv, OPAQUE), TRANSPARENT);
    EXPECT_EQ(SetBkMode(nullptr, OPAQUE), 0);
    cv.Font().SetColor(clGreen);
    // The text colour is the colour of the canvas's font, so the change shows up there too.
    EXPECT_EQ(SetTextColor(&cv, clRed), clGreen);
    EXPECT_EQ(cv.Font().Color(), clRed);
    // FillRect and FrameRect with a brush colour leave the canvas's brush alone.
    cv.Brush().SetColor(clBlue);
    EXPECT_NE(FillRect(&cv, {0, 0, 1, 1}, clRed), 0);
    EXPECT_NE(FrameRect(&cv, {2, 0, 3, 1}, clBlack), 0);
    EXPECT_EQ(cv.Brush().Color(), clBlue);
    EXPECT_EQ(Picture(b, kCanvasLegend), "o.#");
    EXPECT_EQ(FillRect(nullptr, {0, 0, 1, 1}, clRed), 0);
    EXPECT_FALSE(DrawFocusRect(nullptr, {0, 0, 1, 1}));
    EXPECT_FALSE(RoundRect(nullptr, 0, 0, 1, 1, 1, 1));
}

TEST(CanvasState, PenAndBrushReportRealChanges) {
    TPen pen;
    int changes = 0;
    pen.OnChange = [&](TObject*) { ++changes; };
    pen.SetColor(clBlack);  // unchanged
    pen.SetColor(clRed);
    pen.SetWidth(0);  // counts as 1, unchanged
    EXPECT_EQ(pen.Width(), 1);
    pen.SetWidth(3);
    pen.SetStyle(psDot);
    pen.SetMode(pmXor);
    // The four notifications come from the red colour, the width of 3, the dotted style and the
    // xor mode. Setting black on the black default and width 0, stored as 1, report nothing.
    EXPECT_EQ(changes, 4);
    TPen copy;
    copy.Assign(pen);
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_EQ(copy.Width(), 3);
    EXPECT_EQ(copy.Style(), psDot);
    EXPECT_EQ(copy.Mode(), pmXor);

    TBrush brush;
    int brushChanges = 0;
    brush.OnChange = [&](TObject*) { ++brushChanges; };
    brush.SetColor(clWhite);  // unchanged
    brush.SetStyle(bsClear);
    brush.SetColor(clWhite);  // same colour, but makes the brush solid again
    EXPECT_EQ(brush.Style(), bsSolid);
    // One change for clearing the style, one for the return to solid. The first SetColor matched
    // the default white of a solid brush and reported nothing.
    EXPECT_EQ(brushChanges, 2);
    // A pen cannot be assigned to a brush. The failed call throws and leaves the brush's colour as
    // it was.
    EXPECT_THROW(brush.Assign(pen), EConvertError);
    EXPECT_EQ(brush.Color(), clWhite);
}

}  // namespace
}  // namespace morvane
