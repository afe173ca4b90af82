// Trims, case helpers, comparisons, StringReplace, file-name helpers and TSet.

#include <gtest/gtest.h>

#include "core/FileUtils.h"
#include "core/Set.h"
#include "core/SysUtils.h"

using namespace morvane;

// Checks the string, file-name and set helpers by calling each with small inputs and comparing the
// results with literals. Multi-byte UTF-8 text appears among the inputs to pin down that trimming
// and case folding work on bytes and leave such characters whole. The tests are independent of one
// another; the file-name tests mostly work on text alone, and the set test also covers the limits
// of its range.
TEST(Trim, RemovesBytesUpToSpaceAtTheEnds) {
    struct Case {
        std::string In, Both, Left, Right;
    };
    // The rows with zero bytes pass an explicit length, because a plain literal would end at the
    // first zero.
    const Case Cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"abc", "abc", "abc", "abc"},
        {" \t\r\na b\x01\x1F ", "a b", "a b\x01\x1F ", " \t\r\na b"},
        {std::string("\0x\0", 3), "x", std::string("x\0", 2), std::string("\0x", 2)},
        // DEL and bytes of multi-byte characters stay.
        {"\x7F\xC2\xA0", "\x7F\xC2\xA0", "\x7F\xC2\xA0", "\x7F\xC2\xA0"},
        {" \xC3\xA9 ", "\xC3\xA9", "\xC3\xA9 ", " \xC3\xA9"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Trim(C.In), C.Both);
        EXPECT_EQ(TrimLeft(C.In), C.Left);
        EXPECT_EQ(TrimRight(C.In), C.Right);
    }
}

TEST(CaseHelpers, FoldAsciiOnly) {
    EXPECT_EQ(UpperCase("abc-XYZ \xC3\xA9"), "ABC-XYZ \xC3\xA9");
    EXPECT_EQ(LowerCase("ABC-xyz \xC3\x89"), "abc-xyz \xC3\x89");
    EXPECT_TRUE(SameText("Tahoma", "TAHOMA"));
    EXPECT_FALSE(SameText("Tahoma", "Tahom"));
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    // A string that is a prefix of the other sorts first.
    EXPECT_LT(CompareText("ab", "abc"), 0);
    // Upper-case folding puts "_" after the letters.
    EXPECT_GT(CompareText("_", "z"), 0);
    EXPECT_LT(CompareStr("B", "a"), 0);
    // As signed char \xC3 would be negative and sort before "a".
    EXPECT_GT(CompareStr("\xC3", "a"), 0);  // bytes compare unsigned
}

TEST(StringReplace, FirstAllAndIgnoringCase) {
    // Without flags only the first match is replaced, and case matters.
    EXPECT_EQ(StringReplace("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
    EXPECT_EQ(StringReplace("Abc abc", "ABC", "x", {rfReplaceAll, rfIgnoreCase}), "x x");
    EXPECT_EQ(StringReplace("Abc abc", "ABC", "x"), "Abc abc");
    // The search goes on after the replaced text: the first "aa" becomes "a", the remaining "a"
    // does not match, and the result is "aa". Scanning the result again would shrink it to "a".
    EXPECT_EQ(StringReplace("aaa", "aa", "a", {rfReplaceAll}), "aa");
    // An empty pattern matches nothing, so the text comes back unchanged.
    EXPECT_EQ(StringReplace("abc", "", "x", {rfReplaceAll}), "abc");
    EXPECT_EQ(StringReplace("", "a", "x"), "");
    EXPECT_EQ(QuotedStr("It's"), "'It''s'");
}

TEST(FileUtils, NameParts) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/skins"), "/skins/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/skins/"), "/skins/");
    // Repeated delimiters are all removed, but the root below keeps its only one.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/skins//"), "/skins");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
    EXPECT_EQ(ExtractFilePath("/a/b/c.png"), "/a/b/");
    EXPECT_EQ(ExtractFilePath("c.png"), "");
    EXPECT_EQ(ExtractFileName("/a/b/c.png"), "c.png");
    // Only a dot in the last path part counts, so the one in "b.d" is ignored.
    EXPECT_EQ(ExtractFileExt("/a/b.d/c.png"), ".png");
    EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
    // A dot that starts the name does not begin an extension.
    EXPECT_EQ(ExtractFileExt("/a/.hidden"), "");
    EXPECT_EQ(ChangeFileExt("/a/b.d/c.png", ".jpg"), "/a/b.d/c.jpg");
    // With no extension to replace, the new one is appended.
    EXPECT_EQ(ChangeFileExt("/a/b.d/c", ".jpg"), "/a/b.d/c.jpg");
    EXPECT_EQ(ChangeFileExt("c.png", ""), "c");
    EXPECT_TRUE(DirectoryExists("/"));
    EXPECT_FALSE(FileExists("/"));
    EXPECT_FALSE(FileExists("/no/such/file"));
}

namespace {
// stHigh and stTooHigh sit on either side of the limit: 63 is the last value a set accepts and 64
// raises ERangeError.
enum TStyle { stA, stB, stC, stHigh = 63, stTooHigh = 64 };
}

TEST(TSet, Operations) {
    using TStyles = TSet<TStyle>;
    constexpr TStyles AB{stA, stB};
    // Being a static_assert, this also requires the constructor and Contains to work at compile
    // time.
    static_assert(AB.Contains(stA) && !AB.Contains(stC));
    TStyles S = AB;
    S.Include(stHigh).Exclude(stA);
    // The parentheses are needed: the preprocessor would take the comma inside the braces as a
    // separator between macro arguments.
    EXPECT_EQ(S, (TStyles{stB, stHigh}));
    // The operators are set algebra: + is union, - is difference and * is intersection.
    EXPECT_EQ(AB + TStyles{stC}, (TStyles{stA, stB, stC}));
    EXPECT_EQ(AB - TStyles{stA}, (TStyles{stB}));
    EXPECT_EQ((AB * TStyles{stB, stC}), (TStyles{stB}));
    EXPECT_TRUE(TStyles{stA}.IsSubsetOf(AB));
    EXPECT_FALSE(TStyles{stC}.IsSubsetOf(AB));
    EXPECT_TRUE(TStyles{}.Empty());
    EXPECT_EQ(TStyles::FromBits(AB.Bits()), AB);
    EXPECT_THROW(S.Include(stTooHigh), ERangeError);
    EXPECT_THROW((void)S.Contains(TStyle(-1)), ERangeError);
}
