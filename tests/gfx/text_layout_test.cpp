// How DrawText breaks text into lines: marks, line breaks, word wrapping and ellipses.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Font.h"
#include "gfx/GdiConst.h"
#include "gfx/TextLayout.h"

namespace morvane {
namespace {

// Checks how LayoutText turns a text, a width and format flags into lines, without drawing
// anything. A table of cases lists the expected lines and the mark of the first one, and a single
// loop runs them all. Widths are given as strings and measured in the font that the layout gets,
// so the cases need no pixel numbers. Where the cut depends on the font, EndEllipsisOf works out
// the expected text by plain measuring. Two more tests sweep over many widths and follow a mark
// onto a wrapped line.
TFontHandle Tahoma() {
    TFont font;
    return TextEngine::Resolve(font);
}

int Width(std::string_view s) {
    return TextEngine::Extent(Tahoma(), s).cx;
}

// The longest start of text that fits into maxWidth with "..." after it, found by measuring
// whole strings.
std::string EndEllipsisOf(const std::string& text, int maxWidth) {
    // The loop has no condition because k is unsigned and would wrap below zero. The test for k ==
    // 0 ends it instead, so a width too small even for the dots still gives "...".
    for (std::size_t k = text.size();; --k) {
        std::string s = text.substr(0, k) + "...";
        if (Width(s) <= maxWidth || k == 0) return s;
    }
}

struct TLayoutCase {
    const char* Name;
    std::string Text;
    std::string Limit;  // the line width is the width of this string
    unsigned Format;
    std::vector<std::string> Lines;
    // Counts characters in the finished line, after the ampersands are taken out: "Save &As" gives
    // 5. Cases without a mark leave it out and get -1.
    int Mark = -1;  // the mark of the first line
};

TEST(TextLayout, LinesForFormats) {
    // DT_PATH_ELLIPSIS never cuts the part after the last separator, so "...\\readme.txt" may stay
    // wider than the limit. Adding DT_END_ELLIPSIS shortens that result again from its end.
    const std::string path = "C:\\Program Files\\Morvane\\Controls\\readme.txt";
    // The limit "x" stands where the width plays no part. An empty limit measures 0, and wrapping
    // then still puts one character on each line. "\r\n" counts as one break, and a break at the
    // very end opens an empty last line, so the text with four breaks gives five lines.
    const TLayoutCase cases[] = {
        {"single line", "Hello World", "Hello World", DT_SINGLELINE, {"Hello World"}},
        {"single line keeps breaks", "one\ntwo", "x", DT_SINGLELINE, {"one\ntwo"}},
        {"line breaks", "one\ntwo\r\nthree\rfour\n", "x", 0, {"one", "two", "three", "four", ""}},
        {"empty text", "", "x", 0, {""}},
        {"wrap at the last space that fits",
         "aaa bbb ccc",
         "aaa bbb",
         DT_WORDBREAK,
         {"aaa bbb", "ccc"}},
        {"wrap every word", "aaa bbb ccc", "aaa bb", DT_WORDBREAK, {"aaa", "bbb", "ccc"}},
        {"spaces at a break vanish", "aaa    bbb", "aaa", DT_WORDBREAK, {"aaa", "bbb"}},
        {"long word is cut where it stops fitting",
         "abcdefghij",
         "abcde",
         DT_WORDBREAK,
         {"abcde", "fghij"}},
        {"long word after a short one",
         "ab abcdefghij",
         "abcde",
         DT_WORDBREAK,
         {"ab", "abcde", "fghij"}},
        {"wrapped paragraphs", "aaa bbb\nccc", "aaa", DT_WORDBREAK, {"aaa", "bbb", "ccc"}},
        {"no wrap without the flag", "aaa bbb ccc", "aaa", 0, {"aaa bbb ccc"}},
        {"too narrow for anything", "abc", "", DT_WORDBREAK, {"a", "b", "c"}},
        {"accelerator", "&File", "x", 0, {"File"}, 0},
        {"accelerator inside", "Save &As", "x", 0, {"Save As"}, 5},
        {"the last accelerator wins", "&a&b", "x", 0, {"ab"}, 1},
        {"double ampersand", "A&&B", "x", 0, {"A&B"}},
        {"lone ampersand at the end", "Trailing&", "x", 0, {"Trailing"}},
        {"no prefix", "&File", "x", DT_NOPREFIX, {"&File"}},
        {"end ellipsis",
         "The quick brown fox",
         "The quick",
         DT_SINGLELINE | DT_END_ELLIPSIS,
         {EndEllipsisOf("The quick brown fox", Width("The quick"))}},
        {"end ellipsis on a text that fits", "Short", "Short", DT_END_ELLIPSIS, {"Short"}},
        {"end ellipsis drops a cut-off mark",
         "Hello &World",
         "Hello",
         DT_END_ELLIPSIS,
         {EndEllipsisOf("Hello World", Width("Hello"))}},
        {"end ellipsis keeps an earlier mark",
         "&Hello World",
         "Hello",
         DT_END_ELLIPSIS,
         {EndEllipsisOf("Hello World", Width("Hello"))},
         0},
        {"end ellipsis with no room at all", "Hello", "", DT_END_ELLIPSIS, {"..."}},
        {"path ellipsis",
         path,
         "C:\\Prog...\\readme.txt",
         DT_PATH_ELLIPSIS,
         {"C:\\Prog...\\readme.txt"}},
        {"path ellipsis with slashes",
         "/usr/share/morvane/skins/list.png",
         "/usr/sh.../list.png",
         DT_PATH_ELLIPSIS,
         {"/usr/sh.../list.png"}},
        {"path ellipsis on a path that fits", path, path, DT_PATH_ELLIPSIS, {path}},
        {"path ellipsis keeps the last part whole",
         path,
         "\\readme",
         DT_PATH_ELLIPSIS,
         {"...\\readme.txt"}},
        {"path then end ellipsis",
         path,
         "\\readme",
         DT_PATH_ELLIPSIS | DT_END_ELLIPSIS,
         {EndEllipsisOf("...\\readme.txt", Width("\\readme"))}},
        {"path ellipsis without a separator",
         "readme.txt",
         "read",
         DT_PATH_ELLIPSIS,
         {"readme.txt"}},
        {"measuring ignores ellipses",
         "The quick brown fox",
         "The",
         DT_CALCRECT | DT_END_ELLIPSIS,
         {"The quick brown fox"}},
    };
    for (const TLayoutCase& c : cases) {
        TTextLayout layout = LayoutText(Tahoma(), c.Text, Width(c.Limit), c.Format);
        std::vector<std::string> lines;
        int widest = 0;
        for (const TTextLine& line : layout.Lines) {
            lines.push_back(line.Text);
            // The stored width must match the text as it will be shown, without its ampersands and
            // with its dots.
            EXPECT_EQ(line.Width, Width(line.Text)) << c.Name << ": " << line.Text;
            widest = std::max(widest, line.Width);
        }
        EXPECT_EQ(lines, c.Lines) << c.Name;
        EXPECT_EQ(layout.Width, widest) << c.Name;
        // An ASSERT leaves the test at once, which keeps the next line from reading Lines[0] of an
        // empty list.
        ASSERT_FALSE(layout.Lines.empty()) << c.Name;
        EXPECT_EQ(layout.Lines[0].Mark, c.Mark) << c.Name;
    }
}

TEST(TextLayout, ShortenedLinesFitTheWidth) {
    const std::string text = "D:\\Data\\Projects\\Morvane Controls\\Skins\\web_btn_def_tl.png";
    // Both formats include DT_END_ELLIPSIS, since the path ellipsis alone does not promise to stay
    // within the limit.
    for (unsigned format : {DT_END_ELLIPSIS, DT_PATH_ELLIPSIS | DT_END_ELLIPSIS}) {
        // Starts with room for the dots and a little more, and stays below the full width, so
        // every line can fit but has to be shortened.
        for (int limit = Width("...") + Width(" "); limit < Width(text); limit += 7) {
            TTextLayout layout = LayoutText(Tahoma(), text, limit, format | DT_SINGLELINE);
            ASSERT_EQ(layout.Lines.size(), 1u);
            EXPECT_LE(layout.Width, limit) << limit;
            EXPECT_NE(layout.Lines[0].Text.find("..."), std::string::npos) << limit;
        }
    }
}

TEST(TextLayout, MarksFollowTheirLines) {
    // The mark is at index 6 of "first second". It must be counted anew from the start of the
    // second line, where it becomes 0.
    TTextLayout layout = LayoutText(Tahoma(), "first &second", Width("second"), DT_WORDBREAK);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].Mark, -1);
    EXPECT_EQ(layout.Lines[1].Text, "second");
    EXPECT_EQ(layout.Lines[1].Mark, 0);
}

}  // namespace
}  // namespace morvane
