// Row heights: the typical height over a histogram, the header's extra room, the small list's
// rows, wrapping, and re-measuring on a size change.

#include "ListFixture.h"

namespace morvane {

TEST(BigListAverage, GetAvgFindsTheTypicalHeight) {
    struct {
        std::vector<std::pair<int, int>> Runs;  // value, how often, in order
        int Expected;
    } Cases[] = {
        {{{20, 10}, {34, 2}}, 20},
        {{{20, 2}, {34, 10}}, 34},
        {{{20, 5}, {34, 5}}, 34},
        {{{34, 5}, {20, 5}}, 34},
        {{{10, 1}, {20, 1}, {30, 1}, {40, 1}}, 40},
        {{{10, 5}, {30, 3}, {20, 4}}, 30},
        {{}, 0},
    };
    for (const auto& C : Cases) {
        TAverage A;
        for (auto [Value, Times] : C.Runs)
            for (int I = 0; I < Times; ++I) A.Add(Value);
        EXPECT_EQ(A.GetAvg(), C.Expected) << "case of " << C.Runs.size() << " runs";
    }
}

// Items with a description of N lines measure taller; UpdateItemHeights raises the low rows to
// the typical height and leaves the tall ones.
TEST_F(BigListTest, UpdateItemHeightsEvensRowsToTheTypicalHeight) {
    NewList(300, 400);
    const std::string Long =
        "a description long enough to wrap over more than one line in this narrow list";
    for (int I = 0; I < 10; ++I) List->AddItemEx(0, 0, "Item", "", "", "", "x", nullptr);
    List->AddItemEx(0, 0, "Tall", Long, "", "", "x", nullptr);
    List->AddItemEx(0, 0, "Tall", Long, "", "", "x", nullptr);
    List->AddItem(HeaderString("Group"), nullptr);
    List->UpdateItemHeights();
    const int Short = List->ItemRect(0).Height(), Tall = List->ItemRect(10).Height();
    EXPECT_GT(Tall, Short);
    EXPECT_EQ(List->TypicalHeight(), Short);
    EXPECT_EQ(List->Average().Entries().size(), 2u);  // the header is not counted
    // Mostly tall rows: every item takes the tall height, the header keeps its own.
    for (int I = 0; I < 10; ++I) List->Items().Put(I, List->Items().Strings(10));
    List->UpdateItemHeights();
    for (int I = 0; I < 12; ++I) EXPECT_EQ(List->ItemRect(I).Height(), Tall) << I;
    EXPECT_NE(List->ItemRect(12).Height(), Tall);
}

TEST_F(BigListTest, EmptyListMeasuresToNothing) {
    NewList(300, 200);
    List->UpdateItemHeights();
    EXPECT_EQ(List->TypicalHeight(), 0);
    EXPECT_EQ(List->Items().Count(), 0);
}

TEST_F(BigListTest, HeaderAtTheTopIsTenPixelsLower) {
    NewList(300, 200);
    List->AddItem(HeaderString("A"), nullptr);
    List->AddItem(HeaderString("B"), nullptr);
    EXPECT_EQ(List->CalcItemHeight(1) - List->CalcItemHeight(0), 10);
    // 2 × padding + text height + header bottom.
    EXPECT_EQ(List->CalcItemHeight(0), 2 * 4 + Form->Canvas().TextHeight("Wq") + 6);
}

TEST_F(BigListTest, SmallListRowsWithAnEmptyCaptionAreFourOrSixPixels) {
    NewList(300, 200);
    List->SetSmallList(true);
    List->Items().Add(Fields({"0", "", "", "0", "", "", "x"}));
    EXPECT_EQ(List->CalcItemHeight(0), 4);
    List->SetFullRowSelect(true);
    EXPECT_EQ(List->CalcItemHeight(0), 6);
    EXPECT_EQ(List->ItemRect(0).Height(), 6);  // the window was rebuilt and measured anew
}

TEST_F(BigListTest, WrappingBreaksWordsPathsAndLongWords) {
    NewList(300, 200);
    TCanvas& C = Form->Canvas();
    C.SetFont(List->Font());
    const int LineH = C.TextHeight("Wq");
    const int W = C.TextWidth("alpha beta ");
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, W, "alpha beta gamma").cy, 2 * LineH);
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, W, "alpha beta gamma").cx,
              C.TextWidth("alpha beta "));
    // A path breaks after the backslash nearest before the width.
    const int PW = C.TextWidth("C:\\Program\\Mo");
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, PW, "C:\\Program\\Morvane").cx,
              C.TextWidth("C:\\Program\\"));
    // A word too long for the width is cut after its last fitting character.
    const int WW = C.TextWidth("abcd");
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, WW, "abcdefgh").cy, 2 * LineH);
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, WW, "").cx, 0);
    // A negative width fits nothing.
    EXPECT_EQ(TBigCheckListBox::GetTextSizeEx(&C, -20, "abc").cy, 0);
}

// A list narrower than its fixed columns measures its descriptions as nothing.
TEST_F(BigListTest, NarrowListFallsBackToTheMinimumHeight) {
    NewList(30, 200);
    List->AddItemEx(0, 0, "Item", "Some description", "", "", "x", nullptr);
    EXPECT_LT(List->TextAreaWidth(), 40);
    EXPECT_EQ(List->CalcItemHeight(0), 2 * 4 + Form->Canvas().TextHeight("Wq") + 1);
}

TEST_F(BigListTest, ResizingRemeasuresEveryRow) {
    NewList(400, 300);
    const std::string Text = "words that wrap once the list is made much narrower than before";
    List->AddItemEx(0, 0, "Item", Text, "", "", "x", nullptr);
    PumpIdle();
    const int Wide = List->ItemRect(0).Height();
    const int Area = List->TextAreaWidth();
    List->SetBounds(0, 0, 160, 300);
    PumpIdle();
    EXPECT_EQ(List->TextAreaWidth(), Area - 240);
    EXPECT_GT(List->ItemRect(0).Height(), Wide);
}

}  // namespace morvane
