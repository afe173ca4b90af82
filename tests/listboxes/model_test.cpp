// The item strings' fields, the per-item state by position, deleting and selecting.

#include "ListFixture.h"
#include "core/SysUtils.h"

namespace morvane {

// Exercises the list's data model through its public calls: how an item string splits into fields,
// and how the checked, enabled and data-pointer state, which is kept by position, follows its
// item. Every test starts with NewList, which gives it a list of its own, and then adds items by
// hand or with Fill. Deleting an item or adding to a sorted list shifts positions, so those tests
// mark the items first and then look for the marks at the new positions. Other cases cover refused
// indexes, selection around headers, layout metrics and image lists that are destroyed before the
// list.
TEST_F(BigListTest, AddItemExEncodesTheSevenFieldsAndAnEmptyExtraMakesAHeader) {
    NewList(300, 200);
    int P = 0;
    EXPECT_EQ(List->AddItemEx(3, 16, "Caption", "Text", "a", "b", "x", &P), 0);
    // The stored order differs from the argument order: the indent 16 is passed second but becomes
    // the fourth field, after caption and text.
    EXPECT_EQ(List->Items().Strings(0), Fields({"3", "Caption", "Text", "16", "a", "b", "x"}));
    EXPECT_EQ(List->GetItemCaption(0), "Caption");
    EXPECT_EQ(List->GetIndent(0), 16);
    EXPECT_FALSE(List->IsHeader(0));
    EXPECT_EQ(List->GetMyItemData(0), &P);
    List->AddItemEx(3, 16, "Caption", "Text", "a", "b", "", nullptr);
    EXPECT_TRUE(List->IsHeader(1));
}

// The caption comes from the second field, so "Sales" followed by one separator is a header with
// an empty caption. A string with no separator is no header, and neither is one that stops after
// four fields. An indent that is not a number reads as 0, a negative one is kept, and one too
// large is capped at 32767.
TEST_F(BigListTest, HeaderFormsAndIndents) {
    NewList(300, 200);
    struct {
        std::string S;
        bool Header;
        std::string Caption;
        int Indent;
    } Cases[] = {
        {HeaderString("Sales"), true, "Sales", 0},
        {"Sales" + SepChar, true, "", 0},
        {SepChar, true, "", 0},
        {"", false, "", 0},
        {Fields({"0", "C", "", "abc"}), false, "C", 0},
        {Fields({"0", "C", "", "-7"}), false, "C", -7},
        {Fields({"0", "C", "", "99999999999999999999"}), false, "C", 32767},
        {Fields({"0", "C", "", "2147483647"}), false, "C", 32767},
    };
    // Adding in table order makes each item's position equal its case index, which the loop below
    // relies on.
    for (const auto& C : Cases) List->Items().Add(C.S);
    for (int I = 0; I < int(std::size(Cases)); ++I) {
        SCOPED_TRACE(Cases[I].S);
        EXPECT_EQ(List->IsHeader(I), Cases[I].Header);
        EXPECT_EQ(List->GetItemCaption(I), Cases[I].Caption);
        EXPECT_EQ(List->GetIndent(I), Cases[I].Indent);
    }
    // A bad index means "not a header" to IsHeader, while GetItemCaption throws for it.
    EXPECT_FALSE(List->IsHeader(-1));
    EXPECT_FALSE(List->IsHeader(100));
    EXPECT_THROW(List->GetItemCaption(100), EListError);
}

TEST_F(BigListTest, UntouchedStateHasTheDefaultsAndBadIndexesAreRefused) {
    NewList(300, 200);
    Fill(3);
    EXPECT_FALSE(List->GetCheck(2));
    EXPECT_TRUE(List->GetItemEnabled(2));
    EXPECT_TRUE(List->GetCheckboxVisible(2));
    EXPECT_EQ(List->GetMyItemData(1), nullptr);
    // Readers far past the items answer the defaults and allocate nothing.
    const int High = List->ItemDataHigh();
    EXPECT_TRUE(List->GetItemEnabled(1'000'000'000));
    EXPECT_EQ(List->ItemDataHigh(), High);
    // Position 3 is just past the three items. Writing there is refused although reading past the
    // end gives defaults; a negative index is refused for both.
    EXPECT_THROW(List->SetCheck(3, true), EListError);
    EXPECT_THROW(List->GetCheck(-1), EListError);
    EXPECT_THROW(List->SetItemEnabled(-1, false), EListError);
    List->SetCheck(2, true);
    EXPECT_TRUE(List->GetCheck(2));
    // The highest state entry is the position just written, so the refused write to 3 left no
    // entry behind.
    EXPECT_EQ(List->ItemDataHigh(), 2);
}

TEST_F(BigListTest, SetCheckFiresNothingAndPaintsNothing) {
    NewList(300, 200);
    Fill(3);
    int Changes = 0, Clicks = 0;
    List->OnChange = [&](TObject*, int) { ++Changes; };
    List->OnClick = [&](TObject*) { ++Clicks; };
    // Pending paints from Fill must finish before the first picture is taken, or they would show
    // up as a difference.
    PumpIdle();
    const auto Before = FormPixels(*Form);
    List->SetCheck(1, true);
    PumpIdle();
    const auto After = FormPixels(*Form);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(std::equal(Before->Bits(), Before->Bits() + Before->Width() * Before->Height(),
                           After->Bits()));
}

TEST_F(BigListTest, DeletingMovesTheStateAndSelectsTheNearestItem) {
    NewList(300, 300);
    Fill(5, {3});
    int D[5];
    // Each item gets a distinct address, so a pointer found later tells which item it came with.
    for (int I = 0; I < 5; ++I) List->SetMyItemData(I, &D[I]);
    List->SetCheck(4, true);
    int Clicks = 0;
    List->OnClick = [&](TObject*) { ++Clicks; };
    List->DeleteItem(2, false);
    EXPECT_EQ(List->Items().Count(), 4);
    EXPECT_EQ(List->GetMyItemData(2), &D[3]);
    EXPECT_EQ(List->GetMyItemData(3), &D[4]);
    EXPECT_TRUE(List->GetCheck(3));
    // Position 2 is now the header: the next item is selected.
    EXPECT_EQ(List->GetItemIndex(), 3);
    EXPECT_EQ(Clicks, 1);
    // The last item: the new last one, past nothing; with NoSelect the selection is left alone.
    List->DeleteItem(3, false);
    // Positions 0 and 1 are items and 2 is the header, so with nothing after the deleted row the
    // search goes back to 1.
    EXPECT_EQ(List->GetItemIndex(), 1);
    List->DeleteItem(0, true);
    EXPECT_EQ(Clicks, 2);
    EXPECT_THROW(List->DeleteItem(10, false), EListError);
    EXPECT_EQ(List->Items().Count(), 2);
}

TEST_F(BigListTest, SelNearestItemAroundHeaders) {
    NewList(300, 300);
    Fill(5, {0, 4});
    // From a header at the top the search moves down to 1; from one at the bottom it moves up to
    // 3.
    EXPECT_TRUE(List->SelNearestItem(0));
    EXPECT_EQ(List->GetItemIndex(), 1);
    EXPECT_TRUE(List->SelNearestItem(4));
    EXPECT_EQ(List->GetItemIndex(), 3);
    List->Clear();
    EXPECT_FALSE(List->SelNearestItem(0));
    Fill(2, {0, 1});
    EXPECT_FALSE(List->SelNearestItem(0));
}

// Adding to a sorted list puts a fresh entry where the string lands.
TEST_F(BigListTest, SortedAddKeepsEveryItemsOwnState) {
    NewList(300, 300);
    List->SetSorted(true);
    int A = 0, C = 0;
    List->AddItem(Fields({"0", "b"}), &A);
    List->AddItem(Fields({"0", "d"}), &C);
    List->SetCheck(0, true);
    List->SetItemEnabled(1, false);
    // "a" sorts before "b" and "d", so it lands at 0 and the older entries move to 1 and 2 with
    // their state.
    EXPECT_EQ(List->AddItem(Fields({"0", "a"}), nullptr), 0);
    EXPECT_FALSE(List->GetCheck(0));
    EXPECT_EQ(List->GetMyItemData(0), nullptr);
    EXPECT_TRUE(List->GetCheck(1));
    EXPECT_EQ(List->GetMyItemData(1), &A);
    EXPECT_FALSE(List->GetItemEnabled(2));
    EXPECT_EQ(List->GetMyItemData(2), &C);
}

TEST_F(BigListTest, LayoutMetricsFollowTheListKind) {
    NewList(300, 300);
    EXPECT_EQ(List->CheckGap(), 10);
    List->SetDetailList(true);
    EXPECT_EQ(List->PaddingY(), 5);
    EXPECT_EQ(List->CheckGap(), 4);
    // Detail mode is not switched off first, so the small list's metrics have to win over it.
    List->SetSmallList(true);
    EXPECT_EQ(List->MarginX(), 3);
    EXPECT_EQ(List->ClickMargin(), 2);
    List->SetTag(54321);
    List->InitializeList();
    EXPECT_EQ(List->TagPadding(), 10);
}

TEST_F(BigListTest, ImageListReferencesAreClearedWhenTheListGoes) {
    NewList(300, 300);
    auto* Images = new TImageList(Form);
    List->SetImageList(Images);
    List->SetStateImageList(Images);
    // The same object serves as both image lists, so one deletion has to clear both references.
    delete Images;
    EXPECT_EQ(List->ImageList(), nullptr);
    EXPECT_EQ(List->StateImageList(), nullptr);
}

}  // namespace morvane
