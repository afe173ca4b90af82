// Font resolution, metrics and measuring through the text engine.

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <vector>

#include "gfx/Font.h"
#include "gfx/TextEngine.h"

namespace morvane {
namespace {

// Builds a font from its parts and hands it to the engine. A positive height asks for the whole
// cell, a negative one for the em in pixels: 13 and -11 both give Tahoma a 13-pixel cell. With no
// style passed the set is empty, so the regular face is wanted.
TFontHandle Resolve(const std::string& name, int height, TFontStyles style = {}) {
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    return TextEngine::Resolve(font);
}

TEST(TextMetrics, TahomaEightIsThirteenPixelsHigh) {
    TFont font;  // "Tahoma" 8
    TFontHandle tahoma = TextEngine::Resolve(font);
    const TTextMetrics& m = TextEngine::Metrics(tahoma);
    EXPECT_EQ(TextEngine::FaceInfo(tahoma).FamilyName, "Tahoma");
    EXPECT_EQ(m.EmHeight, 11);
    EXPECT_EQ(m.Ascent, 11);
    EXPECT_EQ(m.Descent, 2);
    EXPECT_EQ(m.Height, 13);
    // The leading is what the cell has beyond the em: 13 - 11 = 2.
    EXPECT_EQ(m.InternalLeading, 2);
    EXPECT_EQ(TextEngine::Extent(tahoma, "Wq").cy, 13);
    EXPECT_EQ(TextEngine::Extent(tahoma, "").cy, 13);
}

TEST(TextMetrics, TahomaBoldUsesTheRealBoldFace) {
    TFontHandle bold = Resolve("Tahoma", -11, {fsBold});
    TFontFaceInfo info = TextEngine::FaceInfo(bold);
    EXPECT_EQ(info.FamilyName, "Tahoma");
    EXPECT_FALSE(info.SyntheticBold);
    // A different file shows that a separate bold face was loaded, not the regular one thickened.
    EXPECT_NE(info.FileName, TextEngine::FaceInfo(Resolve("Tahoma", -11)).FileName);
    EXPECT_EQ(TextEngine::Metrics(bold).Height, 13);
    // The bold face is wider.
    EXPECT_GT(TextEngine::Extent(bold, "Morvane Controls").cx,
              TextEngine::Extent(Resolve("Tahoma", -11), "Morvane Controls").cx);
}

TEST(TextMetrics, MissingStylesAreSynthesised) {
    TFontFaceInfo italic = TextEngine::FaceInfo(Resolve("Tahoma", -11, {fsItalic}));
    EXPECT_EQ(italic.FamilyName, "Tahoma");
    // Only the slant was asked for and has to be made up from the upright Tahoma face, so the bold
    // flag must stay clear.
    EXPECT_TRUE(italic.SyntheticItalic);
    EXPECT_FALSE(italic.SyntheticBold);
    // DejaVu Sans has real bold and oblique faces.
    TFontFaceInfo dejavu = TextEngine::FaceInfo(Resolve("DejaVu Sans", -12, {fsBold, fsItalic}));
    EXPECT_FALSE(dejavu.SyntheticBold);
    EXPECT_FALSE(dejavu.SyntheticItalic);
}

TEST(TextMetrics, MissingFamilyFallsBackToDejaVuSans) {
    TFontHandle missing = Resolve("No Such Family 1234", -12);
    // A failed lookup must still give a usable handle; the assertion stops the test before the
    // handle is used.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(TextEngine::FaceInfo(missing).FamilyName, "DejaVu Sans");
    TSize extent = TextEngine::Extent(missing, "Hello");
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(extent.cy, TextEngine::Metrics(Resolve("DejaVu Sans", -12)).Height);
}

TEST(TextMetrics, FamilyNamesIgnoreCase) {
    // Comparing handles, not just names, requires both spellings to resolve to one and the same
    // font.
    EXPECT_EQ(Resolve("tahoma", -11), Resolve("Tahoma", -11));
    EXPECT_EQ(TextEngine::FaceInfo(Resolve("TAHOMA", -11)).FamilyName, "Tahoma");
}

TEST(TextMetrics, PositiveHeightIsTheCellHeight) {
    for (int height : {8, 13, 16, 21, 40}) {
        const TTextMetrics& m = TextEngine::Metrics(Resolve("Tahoma", height));
        EXPECT_EQ(m.Height, height);
        EXPECT_EQ(m.Ascent + m.Descent, height);
        // em = height * unitsPerEm / (winAscent + winDescent) = height * 2048 / 2472
        EXPECT_EQ(m.EmHeight, int(height * 2048.0 / 2472 + 0.5)) << height;
    }
}

TEST(TextMetrics, DecorationLinesLieInsideTheCell) {
    for (int height : {-8, -11, -16, -30}) {
        const TTextMetrics& m = TextEngine::Metrics(Resolve("Tahoma", height));
        // Ascent is the row just under the baseline, so the underline may start there but not
        // higher, and its last row has to stay within the cell.
        EXPECT_GE(m.UnderlineTop, m.Ascent) << height;
        EXPECT_LE(m.UnderlineTop + m.UnderlineThickness, m.Height) << height;
        EXPECT_GT(m.StrikeOutTop, 0) << height;
        EXPECT_LT(m.StrikeOutTop, m.Ascent) << height;
    }
}

TEST(TextMetrics, AverageCharWidthComesFromTheFace) {
    // xAvgCharWidth 1226 of 2048 units at 11 pixels.
    EXPECT_EQ(TextEngine::Metrics(Resolve("Tahoma", -11)).AveCharWidth, 7);
}

TEST(TextMeasure, ExtentIsTheSumOfTheAdvances) {
    TFontHandle font = Resolve("Tahoma", -11);
    // Pairs such as AV and To are the ones kerning would tighten, which would make the extent
    // smaller than the sum.
    for (std::string_view text : {"AVAVAV", "To be, or not", "Wq", "ijl|", "A"}) {
        int sum = 0;
        for (char c : text) sum += TextEngine::Advance(font, char32_t(c));
        EXPECT_EQ(TextEngine::Extent(font, text).cx, sum) << text;  // no kerning either
    }
    EXPECT_EQ(TextEngine::Extent(font, "").cx, 0);
}

TEST(TextMeasure, UnicodeAndInvalidBytesCountAsCodePoints) {
    TFontHandle font = Resolve("DejaVu Sans", -12);
    // "°" and "é" are one code point each.
    EXPECT_EQ(TextEngine::Extent(font, "a\u00B0\u00E9").cx, TextEngine::Advance(font, 'a') +
                                                                TextEngine::Advance(font, 0xB0) +
                                                                TextEngine::Advance(font, 0xE9));
    // A stray continuation byte is one U+FFFD.
    std::vector<int> ends;
    // The literal is split because a hex escape takes every hex digit after it, so \x80b would be
    // read as one escape. INT_MAX sets no practical limit, and the three ends are for a, the
    // replacement character and b.
    TextEngine::Fit(font,
                    "a\x80"
                    "b",
                    INT_MAX, &ends);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1] - ends[0], TextEngine::Advance(font, 0xFFFD));
}

TEST(TextMeasure, MissingGlyphsUseNotdef) {
    TFontHandle font = Resolve("Tahoma", -11);
    // A private-use code point is not in Tahoma: it gets the .notdef glyph's advance.
    int notdef = TextEngine::Advance(font, 0xE123);
    EXPECT_GT(notdef, 0);
    // A second absent code point of the same width points to one shared glyph.
    EXPECT_EQ(TextEngine::Advance(font, 0xE456), notdef);
}

TEST(TextMeasure, FitCountsLeadingCodePoints) {
    TFontHandle font = Resolve("Tahoma", -11);
    const std::string text = "Hello world";
    std::vector<int> ends;
    ASSERT_EQ(TextEngine::Fit(font, text, INT_MAX, &ends), 11);
    ASSERT_EQ(ends.size(), 11u);
    // Ends are running widths from the start of the text, so the last one is the whole extent.
    EXPECT_EQ(ends.back(), TextEngine::Extent(font, text).cx);
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));

    struct TCase {
        int MaxExtent;
        int Fit;
    };
    // ends[i] is the right edge of code point i. A limit equal to the edge still fits it, so
    // ends[4] admits the five letters of Hello, while ends[5] - 1 is one pixel short of the space
    // and stays at 5. Negative and zero limits fit nothing.
    const TCase cases[] = {
        {-1, 0},          {0, 0},
        {ends[0] - 1, 0}, {ends[0], 1},
        {ends[4], 5},     {ends[4] + 1, 5},
        {ends[5] - 1, 5}, {ends[10] - 1, 10},
        {ends[10], 11},   {ends[10] + 100, 11},
    };
    for (const TCase& c : cases) {
        std::vector<int> partial;
        EXPECT_EQ(TextEngine::Fit(font, text, c.MaxExtent, &partial), c.Fit) << c.MaxExtent;
        // The ends go past the limit: all 11 come back even when nothing fits.
        EXPECT_EQ(partial, ends) << "every end position is reported";
        EXPECT_EQ(TextEngine::Fit(font, text, c.MaxExtent), c.Fit) << c.MaxExtent;
    }
    EXPECT_EQ(TextEngine::Fit(font, "", 100), 0);
}

}  // namespace
}  // namespace morvane
