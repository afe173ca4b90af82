// Canvas text: TextOut, TextRect, DrawText placement, clipping, accelerators and the device
// context functions.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/TextEngine.h"

namespace morvane {
namespace {

// Checks canvas text by drawing on small bitmaps and reading the pixels back. InkBounds tells
// where the ink went, and SamePixels compares a DrawText result with a plain TextOut of the text
// it should amount to. Expected widths are measured through a canvas with the same font, while the
// line height is written as 13, so a different default font would break those numbers first. The
// last tests call the free functions that take a canvas pointer and expect the same results as
// from the canvas methods, and a failure value for a null canvas.
constexpr TColor32 kPaper = clWhite32;

// The bounding box of the pixels in area (the whole bitmap by default) that differ from the
// background.
TRect InkBounds(const TBitmap32& b, TColor32 background = kPaper,
                TRect area = {0, 0, 1 << 16, 1 << 16}) {
    // The default area of 65536 by 65536 is cut down to the bitmap here, so Pixel is never asked
    // for a point outside it.
    area = IntersectRect(area, b.BoundsRect());
    // The box starts empty and must add nothing to the first union. Otherwise each result would
    // stretch back to (0, 0).
    TRect box;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (b.Pixel(x, y) != background) box = UnionRect(box, Bounds(x, y, 1, 1));
    return box;
}

// Both bitmaps must have the same size: the pixel count comes from a, and b is read for just as
// many.
bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
    return std::equal(a.Bits(), a.Bits() + a.Width() * a.Height(), b.Bits());
}

// A white bitmap with a canvas on it, drawing black text on a transparent background.
struct TSheet {
    // Has to stay declared before Canvas: members are built in this order, and Canvas is
    // constructed on the finished bitmap.
    TBitmap32 Bitmap;
    TCanvas Canvas;
    TSheet(int w, int h) : Bitmap(w, h), Canvas(Bitmap) {
        Bitmap.Clear(kPaper);
        Canvas.Font().SetColor(clBlack);
        Canvas.SetBkMode(TRANSPARENT);
    }
};

TEST(CanvasText, MeasuresWithItsFont) {
    TCanvas canvas;  // unattached canvases measure too
    // 13 is the line height of the default font, and the tests below use it as the height of one
    // text cell.
    EXPECT_EQ(canvas.TextHeight("Wq"), 13);
    EXPECT_EQ(canvas.TextExtent("Hello"),
              TextEngine::Extent(TextEngine::Resolve(canvas.Font()), "Hello"));
    EXPECT_EQ(canvas.TextWidth("Hello"), canvas.TextExtent("Hello").cx);
    // Read before the style changes, because the canvas measures with whatever its font is at the
    // time of the call.
    const int regular = canvas.TextWidth("Hello");
    canvas.Font().SetStyle({fsBold});
    EXPECT_GT(canvas.TextWidth("Hello"), regular);
}

TEST(CanvasText, UnattachedCanvasDrawsNothing) {
    TCanvas canvas;
    canvas.TextOut(0, 0, "Hello");
    TRect r{0, 0, 100, 20};
    // The height comes back even with nothing to draw on. The rectangle is passed by reference but
    // changes only in the DT_CALCRECT call below, where Left is 0 and Right therefore equals the
    // text width.
    EXPECT_EQ(canvas.DrawText("Hello", r, DT_SINGLELINE), 13);
    EXPECT_EQ(r, (TRect{0, 0, 100, 20}));
    EXPECT_EQ(canvas.DrawText("Hello", r, DT_SINGLELINE | DT_CALCRECT), 13);
    EXPECT_EQ(r.Right, canvas.TextWidth("Hello"));
}

TEST(CanvasText, TextOutPutsTheCellAtThePoint) {
    TSheet sheet(60, 30);
    sheet.Canvas.TextOut(7, 9, "HgqH");
    TRect ink = InkBounds(sheet.Bitmap);
    TRect cell = Bounds(7, 9, sheet.Canvas.TextWidth("HgqH"), 13);
    // The intersection equals the ink only if no inked pixel lies outside the cell.
    EXPECT_EQ(IntersectRect(ink, cell), ink);
    EXPECT_EQ(sheet.Canvas.PenPos(), (TPoint{0, 0}));  // nothing else changes
}

TEST(CanvasText, OpaqueModeFillsTheCellWithASolidBrush) {
    struct TCase {
        int Mode;
        TBrushStyle Brush;
        bool Filled;
    };
    // The second and third cases each change one setting of the first, which shows that the fill
    // needs both the opaque mode and the solid brush.
    for (TCase c : {TCase{OPAQUE, bsSolid, true}, TCase{TRANSPARENT, bsSolid, false},
                    TCase{OPAQUE, bsClear, false}}) {
        TSheet sheet(60, 30);
        sheet.Canvas.SetBkMode(c.Mode);
        sheet.Canvas.Brush().SetColor(clYellow);
        sheet.Canvas.Brush().SetStyle(c.Brush);
        sheet.Canvas.TextOut(5, 5, "Hi");
        const TRect cell = Bounds(5, 5, sheet.Canvas.TextWidth("Hi"), 13);
        if (c.Filled) {
            // The exact match holds because every cell pixel turns yellow or text-coloured, and
            // both differ from the paper.
            EXPECT_EQ(InkBounds(sheet.Bitmap), cell);
            EXPECT_EQ(sheet.Bitmap.Pixel(cell.Left, cell.Top), Color32(clYellow));
        } else {
            EXPECT_NE(sheet.Bitmap.Pixel(cell.Left, cell.Top), Color32(clYellow));
        }
    }
}

TEST(CanvasText, CanvasTextIsOpaqueOnTransparentTargets) {
    // Left uncleared, so untouched pixels are zero and the loop can take any nonzero pixel as ink.
    // Even black ink counts, since its alpha bits are set.
    TBitmap32 bitmap(40, 20);
    TCanvas canvas(bitmap);
    canvas.SetBkMode(TRANSPARENT);
    canvas.TextOut(1, 1, "Wq");
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (TColor32 p = bitmap.Pixel(x, y)) {
                ++ink;
                EXPECT_EQ(AlphaComponent(p), 255);
            }
    EXPECT_GT(ink, 0);
}

TEST(CanvasText, DrawsThroughTheOriginAndClip) {
    TBitmap32 bitmap(80, 40);
    bitmap.Clear(kPaper);
    TCanvas canvas;
    // The origin moves the text from (0, 0) to (20, 10). The clip is in bitmap coordinates and 20
    // pixels wide. It reaches down to 40, well below the cell's end at 23, so only its right edge
    // cuts the text.
    canvas.Attach(&bitmap, {20, 10}, Rect(20, 10, 40, 40));
    canvas.SetBkMode(TRANSPARENT);
    canvas.TextOut(0, 0, "Hello World");
    TRect ink = InkBounds(bitmap);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 40);  // cut off by the clip
    EXPECT_GE(ink.Top, 10);
    EXPECT_LE(ink.Bottom, 10 + 13);
}

TEST(CanvasText, TextRectClipsToItsRectangle) {
    TSheet sheet(80, 30);
    sheet.Canvas.SetBkMode(OPAQUE);
    sheet.Canvas.Brush().SetColor(clYellow);
    const TRect r{10, 5, 30, 25};
    sheet.Canvas.TextRect(r, 12, 7, "Hello World");
    EXPECT_EQ(InkBounds(sheet.Bitmap), r);  // the brush fills all of r, the text stays inside
    // With yellow as the background only the text counts as ink. The search is limited to r
    // because the white paper around it would differ from yellow too.
    TRect text = InkBounds(sheet.Bitmap, Color32(clYellow), r);
    EXPECT_EQ(text.Left, 12);   // "H" starts at x
    EXPECT_GE(text.Right, 28);  // and "Hello World" runs on to the edge
}

// DT_CALCRECT measures without drawing.
TEST(CanvasDrawText, CalcRectMeasures) {
    TSheet sheet(10, 10);
    TCanvas& c = sheet.Canvas;
    struct TCase {
        const char* Text;
        unsigned Format;
        int Width;  // of the rectangle given
        int ExpectWidth;
        int ExpectHeight;
    };
    // The widths given are 0 where no wrapping takes place, since the result then depends on the
    // text alone. With room for "aaa bbb c" the line still breaks at the space, so the width
    // shrinks to that of "aaa bbb". Two lines give 2 * 13 = 26, and an empty text still has one
    // line of 13.
    const TCase cases[] = {
        {"Hello World", DT_SINGLELINE, 0, c.TextWidth("Hello World"), 13},
        {"&File", DT_SINGLELINE, 0, c.TextWidth("File"), 13},
        {"A&&B", DT_SINGLELINE, 0, c.TextWidth("A&B"), 13},
        {"&File", DT_SINGLELINE | DT_NOPREFIX, 0, c.TextWidth("&File"), 13},
        {"one\ntwo three", 0, 0, c.TextWidth("two three"), 26},
        {"aaa bbb ccc", DT_WORDBREAK, c.TextWidth("aaa bbb"), c.TextWidth("aaa bbb"), 26},
        {"aaa bbb ccc", DT_WORDBREAK, c.TextWidth("aaa bbb c"), c.TextWidth("aaa bbb"), 26},
        {"aaa bbb ccc", DT_WORDBREAK, 1000, c.TextWidth("aaa bbb ccc"), 13},
        {"", DT_SINGLELINE, 50, 0, 13},
    };
    for (const TCase& tc : cases) {
        // Starts away from (0, 0) and only one pixel high, to show that Left and Top stay put
        // while Right and Bottom are replaced. The empty text turns {3, 4, 53, 5} into {3, 4, 3,
        // 17}.
        TRect r{3, 4, 3 + tc.Width, 5};
        EXPECT_EQ(c.DrawText(tc.Text, r, tc.Format | DT_CALCRECT), tc.ExpectHeight) << tc.Text;
        EXPECT_EQ(r, (TRect{3, 4, 3 + tc.ExpectWidth, 4 + tc.ExpectHeight})) << tc.Text;
    }
    EXPECT_TRUE(InkBounds(sheet.Bitmap).IsEmpty());
}

TEST(CanvasDrawText, PlacesSingleLines) {
    const TRect r{10, 5, 110, 45};
    struct TCase {
        unsigned Format;
        int Left;  // of the text, for a text of width w
        int Top;
    };
    TCanvas measure;
    const int w = measure.TextWidth("Hi there");
    const TCase cases[] = {
        {DT_SINGLELINE, 10, 5},
        {DT_SINGLELINE | DT_CENTER, 10 + (100 - w) / 2, 5},
        {DT_SINGLELINE | DT_RIGHT, 110 - w, 5},
        {DT_SINGLELINE | DT_VCENTER, 10, 5 + (40 - 13) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 10, 45 - 13},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 110 - w, 45 - 13},
        {DT_WORDBREAK | DT_VCENTER, 10, 5},  // vertical placement is for single lines only
        {DT_WORDBREAK | DT_CENTER, 10 + (100 - w) / 2, 5},
    };
    for (const TCase& c : cases) {
        TSheet sheet(120, 50);
        // DrawText takes the rectangle by reference, so each case gets its own copy of r.
        TRect rect = r;
        const int result = sheet.Canvas.DrawText("Hi there", rect, c.Format);
        // The result runs from the top of the rectangle to the bottom of the text, not just over
        // the text height. With DT_VCENTER the top is 5 + 27 / 2 = 18, which gives 18 - 5 + 13 =
        // 26, and with DT_BOTTOM it is 32, which gives 40.
        EXPECT_EQ(result, c.Top - r.Top + 13) << c.Format;
        TRect ink = InkBounds(sheet.Bitmap);
        const TRect cell = Bounds(c.Left, c.Top, w, 13);
        EXPECT_EQ(IntersectRect(ink, cell), ink) << c.Format;
        // Glyphs may leave a little space at the sides of their cells, hence the two pixels of
        // slack. Checking both ends catches a shift in either direction.
        EXPECT_LE(ink.Left - cell.Left, 2) << c.Format;
        EXPECT_LE(cell.Right - ink.Right, 2) << c.Format;
    }
}

TEST(CanvasDrawText, WrappedLinesStackAndAlign) {
    TSheet sheet(100, 60);
    TCanvas& c = sheet.Canvas;
    // Just wide enough for the first two words, so "ccc" has to wrap.
    TRect r{0, 0, c.TextWidth("aaa bbb"), 60};
    EXPECT_EQ(c.DrawText("aaa bbb ccc", r, DT_WORDBREAK | DT_RIGHT), 26);
    TRect ink = InkBounds(sheet.Bitmap);
    EXPECT_LE(ink.Bottom, 26);
    // "ccc" ends at the right edge on the second line.
    TRect second = InkBounds(sheet.Bitmap, kPaper, Rect(0, 13, 100, 26));
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_GE(second.Left, r.Right - c.TextWidth("ccc"));
    EXPECT_GE(second.Right, r.Right - 2);
}

TEST(CanvasDrawText, ClipsToTheRectangleUnlessNoClip) {
    // The zero is unsigned because all the values in a braced list must have one type.
    for (unsigned noclip : {0u, DT_NOCLIP}) {
        TSheet sheet(100, 20);
        TRect r{0, 0, 20, 20};
        sheet.Canvas.DrawText("Hello World", r, DT_SINGLELINE | noclip);
        EXPECT_EQ(InkBounds(sheet.Bitmap).Right > 20, noclip != 0);
    }
}

TEST(CanvasDrawText, EndEllipsisShortensTheLine) {
    TSheet sheet(100, 20);
    TCanvas& c = sheet.Canvas;
    const int limit = c.TextWidth("Hello Wo");
    TRect r{0, 0, limit, 20};
    c.DrawText("Hello World, this does not fit", r, DT_SINGLELINE | DT_END_ELLIPSIS);
    TSheet expected(100, 20);
    // The shortened text ends with the dots, drawn in full inside the rectangle.
    std::string shortened = "Hello World, this does not fit";
    while (!shortened.empty() && c.TextWidth(shortened + "...") > limit) shortened.pop_back();
    expected.Canvas.TextOut(0, 0, shortened + "...");
    EXPECT_TRUE(SamePixels(sheet.Bitmap, expected.Bitmap));
}

TEST(CanvasDrawText, PathEllipsisKeepsTheFileName) {
    TSheet sheet(200, 20), expected(200, 20);
    TCanvas& c = sheet.Canvas;
    // Exactly as wide as the expected result, so one more character of the folder part would not
    // fit.
    TRect r{0, 0, c.TextWidth("C:\\Pro...\\readme.txt"), 20};
    c.DrawText("C:\\Program Files\\Morvane\\readme.txt", r, DT_SINGLELINE | DT_PATH_ELLIPSIS);
    expected.Canvas.TextOut(0, 0, "C:\\Pro...\\readme.txt");
    EXPECT_TRUE(SamePixels(sheet.Bitmap, expected.Bitmap));
}

TEST(CanvasDrawText, AcceleratorUnderline) {
    TCanvas measure;
    const int fWidth = measure.TextWidth("F");
    const int underline = TextEngine::Metrics(TextEngine::Resolve(measure.Font())).UnderlineTop;
    struct TCase {
        const char* Text;
        unsigned Format;
        const char* Plain;  // what TextOut draws for the same letters
        bool Underlined;    // the first letter carries the underline
    };
    const TCase cases[] = {
        {"&File", 0, "File", true},
        {"&File", DT_HIDEPREFIX, "File", false},
        {"&File", DT_NOPREFIX, "&File", false},
        {"&&File", 0, "&File", false},
    };
    for (const TCase& c : cases) {
        TSheet drawn(60, 20), plain(60, 20);
        TRect r{0, 0, 60, 20};
        drawn.Canvas.DrawText(c.Text, r, DT_SINGLELINE | c.Format);
        plain.Canvas.TextOut(0, 0, c.Plain);
        // Starts true and is cleared by the first pixel of the strip that is not pure black, so
        // only an unbroken line passes.
        bool differs = false, underlined = true;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) {
                // The strip under the first letter is left out of the comparison with the plain
                // text. Text is drawn at y = 0, so the font's UnderlineTop is also the bitmap row.
                const bool underRow = y == underline && x < fWidth;
                if (underRow)
                    underlined &= drawn.Bitmap.Pixel(x, y) == clBlack32;
                else
                    differs |= drawn.Bitmap.Pixel(x, y) != plain.Bitmap.Pixel(x, y);
            }
        EXPECT_FALSE(differs) << c.Text << " " << c.Format;
        EXPECT_EQ(underlined, c.Underlined) << c.Text << " " << c.Format;
    }
}

TEST(CanvasDrawText, OpaqueModeFillsEachLineCell) {
    TSheet sheet(100, 40);
    sheet.Canvas.SetBkMode(OPAQUE);
    sheet.Canvas.Brush().SetColor(clYellow);
    TRect r{0, 0, 100, 40};
    sheet.Canvas.DrawText("ab\nabcd", r, DT_LEFT);
    const int shortLine = sheet.Canvas.TextWidth("ab"), longLine = sheet.Canvas.TextWidth("abcd");
    // The fill follows the text widths and not the rectangle, which is 100 wide and 40 high. The
    // bounding box only shows the longer line, so the next check looks just past the shorter one.
    EXPECT_EQ(InkBounds(sheet.Bitmap), Rect(0, 0, longLine, 26));
    EXPECT_EQ(sheet.Bitmap.Pixel(shortLine, 0), kPaper);  // first line's cell ends with it
    EXPECT_EQ(sheet.Bitmap.Pixel(0, 0), Color32(clYellow));
}

TEST(CanvasFunctions, ExtentFunctions) {
    TCanvas canvas;
    const std::string text = "Fit me";
    TSize size;
    ASSERT_TRUE(GetTextExtentPoint32(&canvas, text, size));
    EXPECT_EQ(size, canvas.TextExtent(text));

    // The function writes one end position per character through a bare pointer, so the vector
    // must have its full size beforehand.
    std::vector<int> ends(text.size());
    std::vector<int> expected;
    TFontHandle font = TextEngine::Resolve(canvas.Font());
    TextEngine::Fit(font, text, 0, &expected);
    // Tries the limits around a character's edge: no room, exactly the end of the third character,
    // one pixel more, the whole text and far beyond it. The end positions must come out complete
    // each time, even for characters that do not fit.
    for (int maxExtent : {0, expected[2], expected[2] + 1, expected.back(), 10000}) {
        int fit = -1;
        TSize whole;
        ASSERT_TRUE(GetTextExtentExPoint(&canvas, text, maxExtent, &fit, ends.data(), whole));
        EXPECT_EQ(fit, TextEngine::Fit(font, text, maxExtent)) << maxExtent;
        EXPECT_EQ(ends, expected);
        EXPECT_EQ(whole, canvas.TextExtent(text));  // always the whole string
    }
    TSize whole;
    // The fit count and the end positions are optional, so null is accepted for both.
    EXPECT_TRUE(GetTextExtentExPoint(&canvas, text, 50, nullptr, nullptr, whole));
    EXPECT_FALSE(GetTextExtentPoint32(nullptr, text, size));
    EXPECT_FALSE(GetTextExtentExPoint(nullptr, text, 50, nullptr, nullptr, whole));
}

TEST(CanvasFunctions, DrawingFunctionsUseTheCanvas) {
    TSheet viaDc(60, 20), direct(60, 20);
    ASSERT_TRUE(TextOut(&viaDc.Canvas, 2, 3, "Hi"));
    direct.Canvas.TextOut(2, 3, "Hi");
    EXPECT_TRUE(SamePixels(viaDc.Bitmap, direct.Bitmap));
    TRect r{0, 0, 60, 20};
    EXPECT_EQ(DrawText(&viaDc.Canvas, "Hi", r, DT_CALCRECT | DT_SINGLELINE), 13);
    EXPECT_FALSE(TextOut(nullptr, 0, 0, "Hi"));
    EXPECT_EQ(DrawText(nullptr, "Hi", r, 0), 0);
}

}  // namespace
}  // namespace morvane
