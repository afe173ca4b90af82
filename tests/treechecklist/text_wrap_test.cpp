// The word-wrapping text routines: where lines break, what is measured, what is drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {
namespace {

// A canvas in the default font ("Tahoma" 8) drawing black on white.
struct TTextCanvas {
    TBitmap32 Bitmap{240, 80};
    TCanvas& Canvas = Bitmap.Canvas();
    TTextCanvas() {
        Bitmap.Clear(clWhite32);
        Canvas.Font().SetColor(clBlack);
        Canvas.SetBkMode(TRANSPARENT);
    }
    int Width(std::string_view S) const { return Canvas.TextWidth(S); }
    int LineHeight() const { return Canvas.TextHeight("Zy"); }
};

struct TWrapCase {
    const char* Name;
    std::string Text;
    // MaxWidth is the width of Fits plus Extra pixels.
    std::string Fits;
    int Extra;
    std::vector<std::string> Lines;
};

TEST(TextWrap, BreaksAndMeasuresAsTheRuleSays) {
    const TWrapCase Cases[] = {
        {"break after the space, which stays on the line",
         "alpha beta",
         "alpha b",
         0,
         {"alpha ", "beta"}},
        {"the last backslash that fits",
         "C:\\Windows\\System32\\drivers",
         "C:\\Windows\\Syst",
         0,
         {"C:\\Windows\\", "System32\\", "drivers"}},
        {"a later space wins over an earlier backslash",
         "C:\\Program Files",
         "C:\\Program F",
         0,
         {"C:\\Program ", "Files"}},
        {"a word without a break is cut", "aaaaaaaaaa", "aaaa", 0, {"aaaa", "aaaa", "aa"}},
        {"continuation lines lose their leading spaces", "aaa    bbb", "aaa ", 0, {"aaa ", "bbb"}},
        {"spaces only are one line of spaces", "   ", "   ", 0, {"   "}},
        {"leading spaces of the first line stay", "  ab", "  ab", 0, {"  ab"}},
        {"trailing blanks after a break vanish", "ab cd  \t", "ab c", 0, {"ab ", "cd"}},
        {"text that fits is one line", "alpha beta", "alpha beta", 5, {"alpha beta"}},
        {"non-ASCII characters count as one",
         "\xC3\xA4\xC3\xB6 \xC3\xBC\xC3\xA4",
         "\xC3\xA4\xC3\xB6 \xC3\xBC",
         0,
         {"\xC3\xA4\xC3\xB6 ", "\xC3\xBC\xC3\xA4"}},
    };
    TTextCanvas T;
    for (const TWrapCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const int MaxWidth = T.Width(C.Fits) + C.Extra;
        int Widest = 0;
        for (const std::string& Line : C.Lines) Widest = std::max(Widest, T.Width(Line));
        const TSize Expected{Widest, T.LineHeight() * int(C.Lines.size())};
        EXPECT_EQ(GetTextSizeEx(&T.Canvas, MaxWidth, C.Text), Expected);

        // Drawn, the text shows exactly these lines one line height apart.
        TTextCanvas Drawn, Lines;
        TextOutEx(&Drawn.Canvas, 3, 2, MaxWidth, C.Text);
        for (std::size_t I = 0; I < C.Lines.size(); ++I)
            Lines.Canvas.TextOut(3, 2 + int(I) * T.LineHeight(), C.Lines[I]);
        EXPECT_TRUE(
            std::equal(Drawn.Bitmap.Bits(), Drawn.Bitmap.Bits() + 240 * 80, Lines.Bitmap.Bits()));
    }
}

TEST(TextWrap, NothingFitsMeasuresNothing) {
    TTextCanvas T;
    const int W = T.Width("W");
    EXPECT_EQ(GetTextSizeEx(&T.Canvas, 100, ""), TSize{});
    EXPECT_EQ(GetTextSizeEx(&T.Canvas, 0, "alpha"), TSize{});
    EXPECT_EQ(GetTextSizeEx(&T.Canvas, -5, "alpha"), TSize{});
    EXPECT_EQ(GetTextSizeEx(&T.Canvas, W - 1, "Wide"), TSize{});
    // A later line that cannot hold its first character discards the lines before it.
    const int Wi = T.Width("i ");
    ASSERT_LT(Wi, W);
    EXPECT_EQ(GetTextSizeEx(&T.Canvas, Wi, "i W"), TSize{});
}

TEST(TextWrap, DrawingStopsAtALineThatHoldsNothingButKeepsWhatItDrew) {
    TTextCanvas Drawn, Expected, Blank;
    const int Wi = Drawn.Width("i ");
    TextOutEx(&Drawn.Canvas, 0, 0, Wi, "i W i");
    Expected.Canvas.TextOut(0, 0, "i ");
    EXPECT_TRUE(
        std::equal(Drawn.Bitmap.Bits(), Drawn.Bitmap.Bits() + 240 * 80, Expected.Bitmap.Bits()));
    // Nothing at all for a width of 0 or one narrower than the first character.
    TextOutEx(&Blank.Canvas, 0, 0, 0, "alpha");
    TextOutEx(&Blank.Canvas, 0, 0, Wi - 1, "W");
    for (int I = 0; I < 240 * 80; ++I) ASSERT_EQ(Blank.Bitmap.Bits()[I], clWhite32);
}

}  // namespace
}  // namespace morvane
