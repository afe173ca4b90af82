// Drawing text into bitmaps: where the ink goes, how it blends, clipping, decoration lines and
// rotation. Assertions are structural (ink inside a box, none outside) rather than golden.

#include <gtest/gtest.h>

#include "gfx/Bitmap32.h"
#include "gfx/Font.h"
#include "gfx/Region.h"
#include "gfx/TextEngine.h"

namespace morvane {
namespace {

constexpr TColor32 kPaper = clWhite32;

// The bounding box of every pixel that differs from the background (empty when none does).
TRect InkBounds(const TBitmap32& b, TColor32 background = kPaper) {
    TRect box;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != background) box = UnionRect(box, Bounds(x, y, 1, 1));
    return box;
}

bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// Draws with the engine on a white bitmap, through the whole bitmap unless a clip is given.
struct TPaper {
    TBitmap32 Bitmap;
    TFont Font;
    TPaper(int w, int h) : Bitmap(w, h) { Bitmap.Clear(kPaper); }
    void Draw(int x, int y, std::string_view text, TTextDrawOptions options = {}) {
        Draw(TRegion(Bitmap.BoundsRect()), x, y, text, options);
    }
    void Draw(const TRegion& clip, int x, int y, std::string_view text,
              TTextDrawOptions options = {}) {
        TextEngine::Draw(Bitmap, clip, {x, y}, Font, text, options);
    }
    TSize Extent(std::string_view text) {
        return TextEngine::Extent(TextEngine::Resolve(Font), text);
    }
    const TTextMetrics& Metrics() { return TextEngine::Metrics(TextEngine::Resolve(Font)); }
};

TEST(TextDraw, InkStaysInTheTextCell) {
    TPaper paper(80, 30);
    const std::string text = "HgqH";  // no glyph here overhangs its advance
    paper.Draw(10, 7, text);
    TSize extent = paper.Extent(text);
    TRect ink = InkBounds(paper.Bitmap);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(Inside(ink, Bounds(10, 7, extent.cx, extent.cy)))
        << ink.Left << "," << ink.Top << "," << ink.Right << "," << ink.Bottom << " in "
        << extent.cx << "x" << extent.cy;
    // Capitals reach up to the cap height (8 of 11 pixels), descenders below the baseline.
    EXPECT_EQ(ink.Top, 7 + paper.Metrics().Ascent - 8);
    EXPECT_GT(ink.Bottom, 7 + paper.Metrics().Ascent);
}

TEST(TextDraw, MonochromeWritesOnlyFullyOnPixels) {
    for (TTextRendering rendering : {trMonochrome, trAntialiased}) {
        TPaper paper(60, 16);
        TTextDrawOptions options;
        options.Rendering = rendering;
        paper.Draw(1, 1, "Hello, Wq", options);
        int ink = 0, partial = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 60; ++x) {
                TColor32 p = paper.Bitmap.Pixel(x, y);
                if (p != kPaper) ++ink;
                if (p != kPaper && p != clBlack32) ++partial;
            }
        EXPECT_GT(ink, 20);
        if (rendering == trMonochrome)
            EXPECT_EQ(partial, 0);
        else
            EXPECT_GT(partial, 0);
    }
}

TEST(TextDraw, CoverageScalesTheColoursAlpha) {
    // Monochrome coverage is 255 or 0, so every inked pixel is the colour blended at its alpha.
    TPaper paper(40, 16);
    TTextDrawOptions options;
    options.Rendering = trMonochrome;
    options.Colour = Color32(200, 0, 0, 128);
    paper.Draw(1, 1, "Wq", options);
    const TColor32 expected = BlendReg(options.Colour, kPaper);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) {
            TColor32 p = paper.Bitmap.Pixel(x, y);
            if (p == kPaper) continue;
            ++ink;
            EXPECT_EQ(p, expected);
        }
    EXPECT_GT(ink, 0);
}

TEST(TextDraw, BlendingOnATransparentBitmapKeepsTheTextColour) {
    TBitmap32 bitmap(80, 40);  // transparent black
    bitmap.Font().SetColor(RGB(0, 0, 255));
    bitmap.Font().SetHeight(-30);  // stems wide enough for fully covered pixels
    bitmap.Textout(1, 1, "Wq");
    int opaque = 0, soft = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            TColor32 p = bitmap.Pixel(x, y);
            if (p == 0) continue;
            EXPECT_EQ(p & 0x00FFFFFFu, 0x0000FFu) << x << "," << y;
            (AlphaComponent(p) == 255 ? opaque : soft) += 1;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(soft, 0);  // edges stay soft instead of darkening
}

TEST(TextDraw, OpaqueComposeLeavesTouchedPixelsOpaque) {
    TPaper paper(40, 16);
    paper.Bitmap.Clear(0);
    TTextDrawOptions options;
    options.Compose = tcOpaque;
    paper.Draw(1, 1, "Wq", options);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x)
            if (TColor32 p = paper.Bitmap.Pixel(x, y)) {
                ++ink;
                EXPECT_EQ(AlphaComponent(p), 255);
            }
    EXPECT_GT(ink, 0);
}

TEST(TextDraw, ClipLeavesOutsidePixelsUntouched) {
    TRegion clip(Rect(10, 0, 30, 60));
    clip.Union(Rect(40, 25, 60, 29));
    for (int orientation : {0, 900, 450}) {
        TPaper full(60, 60), clipped(60, 60);
        full.Font.SetOrientation(orientation);
        clipped.Font.SetOrientation(orientation);
        full.Draw(2, 30, "Hello World");
        clipped.Draw(clip, 2, 30, "Hello World");
        int inside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                if (clip.Contains({x, y})) {
                    EXPECT_EQ(clipped.Bitmap.Pixel(x, y), full.Bitmap.Pixel(x, y)) << orientation;
                    inside += clipped.Bitmap.Pixel(x, y) != kPaper;
                } else {
                    EXPECT_EQ(clipped.Bitmap.Pixel(x, y), kPaper)
                        << orientation << ": " << x << "," << y;
                }
            }
        EXPECT_GT(inside, 0) << orientation;
    }
}

TEST(TextDraw, TextOffTheBitmapIsClipped) {
    TPaper paper(10, 10);
    paper.Draw(-30, -5, "Hello World, partly off the edge");
    paper.Draw(5, 5, "Hello World");
    paper.Draw(1000, 1000, "far away");
    EXPECT_FALSE(InkBounds(paper.Bitmap).IsEmpty());
    TPaper empty(10, 10);
    empty.Draw(TRegion(), 0, 0, "nothing through an empty clip");
    EXPECT_TRUE(InkBounds(empty.Bitmap).IsEmpty());
}

// A row is underlined when every pixel of the run's width in that row is inked.
bool RowInked(const TBitmap32& b, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (b.Pixel(x, y) == kPaper) return false;
    return true;
}

TEST(TextDraw, UnderlineAndStrikeOutFollowTheMetrics) {
    const std::string text = "ooo ooo";
    for (TFontStyles style : {TFontStyles{}, TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut},
                              TFontStyles{fsUnderline, fsStrikeOut}}) {
        TPaper paper(60, 20);
        paper.Font.SetStyle(style);
        paper.Draw(3, 2, text);
        const TTextMetrics& m = paper.Metrics();
        const int width = paper.Extent(text).cx;
        EXPECT_EQ(RowInked(paper.Bitmap, 2 + m.UnderlineTop, 3, 3 + width),
                  style.Contains(fsUnderline));
        EXPECT_EQ(RowInked(paper.Bitmap, 2 + m.StrikeOutTop, 3, 3 + width),
                  style.Contains(fsStrikeOut));
        // The lines end with the run.
        EXPECT_EQ(paper.Bitmap.Pixel(3 + width, 2 + m.UnderlineTop), kPaper);
    }
}

TEST(TextDraw, MarkUnderlinesOneCharacter) {
    TPaper paper(60, 20);
    TTextDrawOptions options;
    options.MarkIndex = 1;
    paper.Draw(0, 0, "File", options);
    TFontHandle font = TextEngine::Resolve(paper.Font);
    const int start = TextEngine::Advance(font, 'F');
    const int end = start + TextEngine::Advance(font, 'i');
    const int row = paper.Metrics().UnderlineTop;
    EXPECT_TRUE(RowInked(paper.Bitmap, row, start, end));
    EXPECT_EQ(paper.Bitmap.Pixel(start - 1, row), kPaper);
    EXPECT_EQ(paper.Bitmap.Pixel(end, row), kPaper);
}

TEST(TextDraw, CellFillCoversTheRunsCell) {
    TPaper paper(60, 20);
    TTextDrawOptions options;
    options.FillCell = true;
    options.CellColour = Color32(0, 128, 0);
    paper.Draw(5, 3, "Cell", options);
    TSize extent = paper.Extent("Cell");
    EXPECT_EQ(InkBounds(paper.Bitmap), Bounds(5, 3, extent.cx, extent.cy));
    EXPECT_EQ(paper.Bitmap.Pixel(5, 3), options.CellColour);
    EXPECT_EQ(paper.Bitmap.Pixel(5 + extent.cx - 1, 3 + extent.cy - 1), options.CellColour);
}

TEST(TextDraw, RotatedRunsTurnAboutTheCellsTopLeft) {
    const std::string text = "Rotated";
    struct TCase {
        int Orientation;
        // Where the rotated cell lies, from its width w and height h, about the origin.
        TRect (*Cell)(int w, int h);
    };
    const TCase cases[] = {
        {900, [](int w, int h) { return Rect(0, -w, h, 0); }},    // upward
        {1800, [](int w, int h) { return Rect(-w, -h, 0, 0); }},  // upside down, leftward
        {2700, [](int w, int h) { return Rect(-h, 0, 0, w); }},   // downward
        {-900, [](int w, int h) { return Rect(-h, 0, 0, w); }},   // the same as 2700
        {3600 + 900, [](int w, int h) { return Rect(0, -w, h, 0); }},
    };
    for (const TCase& c : cases) {
        TPaper paper(80, 80);
        paper.Font.SetOrientation(c.Orientation);
        paper.Font.SetStyle({fsUnderline});
        paper.Draw(40, 40, text);
        TSize extent = paper.Extent(text);
        TRect cell = OffsetRect(c.Cell(extent.cx, extent.cy), 40, 40);
        TRect ink = InkBounds(paper.Bitmap);
        ASSERT_FALSE(ink.IsEmpty()) << c.Orientation;
        EXPECT_TRUE(Inside(ink, cell)) << c.Orientation;
        // The run covers most of its length.
        const bool vertical = cell.Width() < cell.Height();
        EXPECT_GE(vertical ? ink.Height() : ink.Width(), extent.cx - 2) << c.Orientation;
    }
}

TEST(TextDraw, UprightRunAtNinetyDegreesIsTheTurnedHorizontalRun) {
    // At a right angle the glyphs are the same masks turned, pixel for pixel.
    TPaper flat(40, 40), upright(40, 40);
    TTextDrawOptions options;
    options.Rendering = trMonochrome;
    flat.Draw(0, 0, "Eg", options);
    upright.Font.SetOrientation(900);
    upright.Draw(0, 40, "Eg", options);
    // Pixel (x, y) of the flat run covers the square that turns into pixel (y, 39 - x).
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(flat.Bitmap.Pixel(x, y), upright.Bitmap.Pixel(y, 39 - x)) << x << "," << y;
}

TEST(TextDraw, ArbitraryAnglesStayNearTheirDirection) {
    TPaper paper(80, 80);
    paper.Font.SetOrientation(450);
    paper.Draw(10, 70, "Diagonal");
    TRect ink = InkBounds(paper.Bitmap);
    ASSERT_FALSE(ink.IsEmpty());
    // Up and to the right of the origin, within the rotated cell's reach.
    const int w = paper.Extent("Diagonal").cx, h = paper.Metrics().Height;
    EXPECT_GE(ink.Left, 10 - 1);
    EXPECT_LE(ink.Bottom, 70 + h + 1);
    EXPECT_LT(ink.Top, 70 - w / 2);
    EXPECT_GT(ink.Right, 10 + w / 2);
}

TEST(BitmapText, MeasuresAndDrawsInItsFont) {
    TBitmap32 bitmap(60, 20);
    bitmap.Clear(kPaper);
    EXPECT_EQ(bitmap.TextHeight("Wq"), 13);
    EXPECT_EQ(bitmap.TextExtent("Wq"),
              TextEngine::Extent(TextEngine::Resolve(bitmap.Font()), "Wq"));
    EXPECT_EQ(bitmap.TextWidth("Wq"), bitmap.TextExtent("Wq").cx);

    bitmap.Font().SetColor(clRed);
    bitmap.Textout(2, 3, "Wq");
    EXPECT_TRUE(Inside(InkBounds(bitmap), Bounds(2, 3, bitmap.TextWidth("Wq"), 13)));
    // Every inked pixel is a mix of red over white, so red stays full and green equals blue.
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            TColor32 p = bitmap.Pixel(x, y);
            if (p == kPaper) continue;
            ++ink;
            EXPECT_EQ(RedComponent(p), 255);
            EXPECT_EQ(GreenComponent(p), BlueComponent(p));
            EXPECT_EQ(AlphaComponent(p), 255);
        }
    EXPECT_GT(ink, 10);
}

TEST(BitmapText, RenderTextLevelZeroIsMonochrome) {
    TBitmap32 mono(60, 16), smooth(60, 16);
    mono.Clear(kPaper);
    smooth.Clear(kPaper);
    const TColor32 colour = Color32(0, 0, 0, 255);
    mono.RenderText(1, 1, "Hello", 0, colour);
    smooth.RenderText(1, 1, "Hello", 2, colour);
    int monoPartial = 0, smoothPartial = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 60; ++x) {
            monoPartial += mono.Pixel(x, y) != kPaper && mono.Pixel(x, y) != colour;
            smoothPartial += smooth.Pixel(x, y) != kPaper && smooth.Pixel(x, y) != colour;
        }
    EXPECT_EQ(monoPartial, 0);
    EXPECT_GT(smoothPartial, 0);
    EXPECT_FALSE(InkBounds(mono).IsEmpty());
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

int DarkPixels(const TBitmap32& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (BlueComponent(b.Pixel(x, y)) < 128) ++n;
    return n;
}

// Tahoma Bold here has bold advances over outlines no heavier than the regular face's: bold
// text must still carry clearly more ink, and keep measuring with the bold face's advances.
TEST(TextDraw, BoldTextIsHeavierThanRegular) {
    TPaper regular(120, 20), bold(120, 20);
    bold.Font.SetStyle(TFontStyles{fsBold});
    regular.Draw(2, 2, "Documents");
    bold.Draw(2, 2, "Documents");
    EXPECT_GT(DarkPixels(bold.Bitmap) * 100, DarkPixels(regular.Bitmap) * 130);
    EXPECT_GT(bold.Extent("Documents").cx, regular.Extent("Documents").cx);
}

}  // namespace
}  // namespace morvane
