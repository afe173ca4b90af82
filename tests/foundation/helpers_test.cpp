// The base package's helpers: MixCol, MakeRealColor, ParamX, RemoveAccelChar and THashList.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/MVBase.h"
#include "gui/GuiFixture.h"

namespace morvane {
namespace {

// P is the share of C2 in percent, and the table also goes outside 0 to 100 because callers are
// not held to that range.
struct TMixCase {
    TColor C1, C2;
    int P;
    TColor Expected;
};

TEST(MixColTest, MixesEachChannelWithTruncation) {
    // The rows fit C1 + (C2 - C1) * P / 100 for each channel, with the fraction dropped: 255 * 10
    // / 100 is 25.5 and gives 25. Nothing is clamped, so 200 at 200 percent is 400, and 400 - 256
    // leaves 144. A negative P moves away from C2: 100 at -50 gives 150.
    const TMixCase Cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), 10, RGB(25, 25, 25)},
        {RGB(200, 100, 0), RGB(0, 0, 0), 50, RGB(100, 50, 0)},
        {RGB(10, 20, 30), RGB(250, 240, 230), 0, RGB(10, 20, 30)},
        {RGB(10, 20, 30), RGB(250, 240, 230), 100, RGB(250, 240, 230)},
        {RGB(1, 0, 0), RGB(0, 0, 0), 50, RGB(0, 0, 0)},       // 0.5 truncates
        {RGB(0, 0, 0), RGB(199, 0, 0), 50, RGB(99, 0, 0)},    // 99.5 truncates
        {RGB(0, 0, 0), RGB(200, 0, 0), 200, RGB(144, 0, 0)},  // 400: only the low byte is kept
        {RGB(100, 0, 0), RGB(0, 0, 0), -50, RGB(150, 0, 0)},
    };
    for (const TMixCase& C : Cases)
        EXPECT_EQ(MixCol(C.C1, C.C2, C.P), C.Expected)
            << std::hex << C.C1 << " " << C.C2 << " " << std::dec << C.P;
    // The method is the same mixing.
    EXPECT_EQ(TMVWinControl::MixCol(RGB(0, 0, 0), RGB(255, 255, 255), 10), RGB(25, 25, 25));
}

using HelpersGuiTest = GuiTest;

TEST_F(HelpersGuiTest, SystemColoursResolveToTheScreensCurrentValues) {
    Headless().SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
    EXPECT_EQ(MakeRealColor(clBtnFace), RGB(1, 2, 3));
    EXPECT_EQ(MakeRealColor(RGB(9, 8, 7)), RGB(9, 8, 7));
    // The system colour has to be resolved before its channels are mixed: halfway from 1 to 101 is
    // 51, which needs the face colour set above.
    EXPECT_EQ(MixCol(clBtnFace, RGB(101, 102, 103), 50), RGB(51, 52, 53));
}

TEST(ParamXTest, FieldsCountFromOneAndMissingOnesAreEmpty) {
    const std::string Sep = "\u00B0";  // the list boxes' separator, two bytes in UTF-8
    // Two separators in a row enclose an empty field, so "4" is the fourth field and not the
    // third.
    const std::string S = "head" + Sep + "caption" + Sep + Sep + "4";
    EXPECT_EQ(ParamX(S, Sep, 1), "head");
    EXPECT_EQ(ParamX(S, Sep, 2), "caption");
    EXPECT_EQ(ParamX(S, Sep, 3), "");
    EXPECT_EQ(ParamX(S, Sep, 4), "4");
    // A number past the end, zero or a negative one gives the same empty text as a field that is
    // present but empty; callers cannot tell them apart.
    EXPECT_EQ(ParamX(S, Sep, 5), "");
    EXPECT_EQ(ParamX(S, Sep, 0), "");
    EXPECT_EQ(ParamX(S, Sep, -1), "");
    EXPECT_EQ(ParamX("#1#2#3", "#", 1), "");  // the empty text before a leading separator
    EXPECT_EQ(ParamX("#1#2#3", "#", 4), "3");
    EXPECT_EQ(ParamX("", "#", 1), "");
    // An empty separator splits nothing: the whole text is field 1 and no second field exists.
    EXPECT_EQ(ParamX("abc", "", 1), "abc");
    EXPECT_EQ(ParamX("abc", "", 2), "");
}

TEST(RemoveAccelCharTest, DropsMarkersAsCaptionsShowThem) {
    // A doubled marker stands for one literal ampersand and is consumed as a pair from the left:
    // in "&&&x" the first two give "&" and the third is dropped before the x.
    const std::pair<std::string, std::string> Cases[] = {
        {"&File", "File"},
        {"Save &As", "Save As"},
        {"R&&D", "R&D"},
        {"&&&x", "&x"},
        {"end&", "end"},
        {"", ""},
        {"&\u00C4rger", "\u00C4rger"},
    };
    for (const auto& [In, Out] : Cases) EXPECT_EQ(RemoveAccelChar(In), Out) << In;
}

TEST(HashListTest, StoresFindsReplacesAndWalksInInsertionOrder) {
    int A = 1, B = 2, C = 3;
    THashList<int> List;
    EXPECT_EQ(List.First().Data, nullptr);  // empty: the walk ends at once
    List.Put("b.png", &B);
    List.Put("a.png", &A);
    List.Put("c.png", &C);
    EXPECT_EQ(List.Get("a.png"), &A);
    EXPECT_EQ(List.Get("A.PNG"), nullptr);  // exact keys
    EXPECT_EQ(List.Get("none"), nullptr);
    List.Put("b.png", &C);  // replaces in place

    std::vector<std::string> Keys;
    for (auto E = List.First(); E.Data; E = List.Next()) Keys.push_back(E.Key);
    EXPECT_EQ(Keys, (std::vector<std::string>{"b.png", "a.png", "c.png"}));
    EXPECT_EQ(List.Next().Data, nullptr);  // stays at the end

    // A null pointer cannot be stored as a value, since the walk takes null Data as its end.
    List.Put("a.png", nullptr);  // removes
    EXPECT_EQ(List.Get("a.png"), nullptr);
    EXPECT_EQ(List.Count(), 2);
    Keys.clear();
    for (auto E = List.First(); E.Data; E = List.Next()) Keys.push_back(E.Key);
    EXPECT_EQ(Keys, (std::vector<std::string>{"b.png", "c.png"}));
}

TEST(HashListTest, RemovingDuringAWalkContinuesWithTheNextEntry) {
    int V[4] = {0, 1, 2, 3};
    THashList<int> List;
    for (int I = 0; I < 4; ++I) List.Put("k" + std::to_string(I), &V[I]);
    std::vector<int> Seen;
    for (auto E = List.First(); E.Data; E = List.Next()) {
        Seen.push_back(*E.Data);
        // This removes the entry the walk is standing on. The following Next must give k2, neither
        // skipping it because the later entries moved up nor ending early.
        if (*E.Data == 1) List.Put("k1", nullptr);
    }
    EXPECT_EQ(Seen, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace morvane
