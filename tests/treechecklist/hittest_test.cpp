// The mouse rectangles of the last paint and the model's hit tests.

#include "TreeFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

TEST(MouseRectList, TheLastRectangleInListOrderWinsAndNegativeLevelsNeverHit) {
    TObject A, B, C, D, Nobody;
    TMouseRectList List;
    List.Add(&A, pieBody, {0, 0, 10, 10}, 0);
    TMouseRect* Box = List.Add(&B, pieCheckbox, {2, 2, 5, 5}, 3);
    List.Add(&C, pieMainText, {0, 0, 10, 10}, -1);
    // Inserted at the front: earlier in list order, so it loses.
    List.Insert(0, &D, pieRollGlyph, {0, 0, 10, 10}, 3);
    EXPECT_EQ(List.DoHitTest({3, 3}), Box);
    EXPECT_EQ(List.DoHitTest({8, 8})->Owner(), &A);
    // Right and bottom edges are outside.
    EXPECT_EQ(List.DoHitTest({5, 3})->Owner(), &A);
    EXPECT_EQ(List.DoHitTest({10, 3}), nullptr);

    List.DeleteAllWithOwner(&Nobody);
    EXPECT_EQ(List.Count(), 4);
    List.Add(&B, pieMainText, {6, 6, 8, 8}, 3);
    List.DeleteAllWithOwner(&B);
    EXPECT_EQ(List.Count(), 3);
    EXPECT_FALSE(List.HasOwner(&B));
    EXPECT_EQ(List.DoHitTest({3, 3})->Owner(), &A);
    EXPECT_EQ(List.DoHitTest({7, 7})->Owner(), &A);
}

// The worked example (item at 10/30, sub-item at 40/60) and a second item below it at 88.
class HitTestTest : public TreeTest {
  protected:
    void Build(int Height = 200) {
        NewTree(284 + GetSystemMetrics(SM_CXVSCROLL), Height);
        Section = Tree->Sections().Add("Section", true);
        Item = Section->Items().Add("Item", "Size", "");
        SubItem = Item->SubItems().Add("Sub-item", "42", false);
        Second = Section->Items().Add("Second", "", "");
        Second->SubItems().Add("Other", "", false);
        Repaint();
    }
    const TMouseRect* Hit(int X, int Y) const { return Tree->MouseRects().DoHitTest({X, Y}); }
    bool Hits(int X, int Y, const TObject* Owner, TPosInElement Pos) const {
        const TMouseRect* R = Hit(X, Y);
        return R && R->Owner() == Owner && R->Pos() == Pos;
    }

    TModernTreeCheckListSection* Section = nullptr;
    TModernTreeCheckListItem* Item = nullptr;
    TModernTreeCheckListSubItem* SubItem = nullptr;
    TModernTreeCheckListItem* Second = nullptr;
};

TEST_F(HitTestTest, PointsResolveToTheMostSpecificPart) {
    Build();
    EXPECT_TRUE(Hits(20, 40, Item, pieCheckbox));
    EXPECT_TRUE(Hits(16, 35, Item, pieCheckbox));  // the box widened by 1 and 2
    EXPECT_TRUE(Hits(40, 40, Item, pieMainText));
    EXPECT_TRUE(Hits(260, 40, Item, pieRollGlyph));
    // The item's Caption2 lies on its body; a sub-item's on its main text.
    EXPECT_TRUE(Hits(36 + 212 - 2, 42, Item, pieBody));
    EXPECT_TRUE(Hits(57 + 188 - 2, 65, SubItem, pieMainText));
    EXPECT_TRUE(Hits(45, 65, SubItem, pieCheckbox));
    EXPECT_TRUE(Hits(60, 65, SubItem, pieMainText));
    EXPECT_TRUE(Hits(20, 96, Second, pieCheckbox));
    // Between the items, on the section caption and on its rule: nothing.
    EXPECT_EQ(Hit(100, 85), nullptr);
    EXPECT_EQ(Hit(20, 8), nullptr);
    EXPECT_EQ(Hit(20, 19), nullptr);
}

TEST_F(HitTestTest, TheModelsOwnHitTestsReportSectionsAndItems) {
    Build();
    TObject* Obj = nullptr;
    TPosInElement Pos = pieRollGlyph;
    Tree->Sections().HitTest({40, 40}, Obj, Pos);
    EXPECT_EQ(Obj, Item);
    EXPECT_EQ(Pos, pieMainText);
    Tree->Sections().HitTest({60, 65}, Obj, Pos);
    EXPECT_EQ(Obj, Item);
    EXPECT_EQ(Pos, pieBody);
    Tree->Sections().HitTest({20, 8}, Obj, Pos);
    EXPECT_EQ(Obj, Section);
    EXPECT_EQ(Pos, pieBody);
    Tree->Sections().HitTest({20, 500}, Obj, Pos);
    EXPECT_EQ(Obj, &Tree->Sections());
}

TEST_F(HitTestTest, AScrolledClickIsTestedAtItsContentPoint) {
    Build(60);
    ASSERT_TRUE(Tree->SetOffsetY(40, false));
    // Client (30, 10) is content (30, 50): the first item's check box.
    ClickAt(30, 10);
    EXPECT_EQ(Item->GetCheckedEx(), chkChecked);
    EXPECT_TRUE(Item->Selected());
}

TEST_F(HitTestTest, RemovedElementsAreNeverHit) {
    Build();
    // Deleted without a repaint in between: its place is empty space now.
    Section->Items().Delete(0);
    EXPECT_EQ(Hit(20, 40), nullptr);
    EXPECT_EQ(Hit(60, 65), nullptr);
    ClickAt(20, 40);
    EXPECT_EQ(Second->GetCheckedEx(), chkUnchecked);

    std::unique_ptr<TModernTreeCheckListSection> Taken(Tree->Sections().Extract(Section));
    EXPECT_EQ(Tree->MouseRects().Count(), 0);
    ClickAt(20, 96);
    EXPECT_EQ(Second->GetCheckedEx(), chkUnchecked);
}

TEST_F(HitTestTest, SubItemsOfARolledInItemAreNeverHit) {
    Build();
    Item->SetRolledIn(true);
    // Before any repaint the item's body lies where its sub-item's box was.
    EXPECT_TRUE(Hits(45, 65, Item, pieBody));
    ClickAt(45, 65);
    EXPECT_FALSE(SubItem->Checked());
    EXPECT_TRUE(Item->Selected());
}

TEST_F(HitTestTest, EveryPaintReplacesTheRectangles) {
    Build();
    const int Before = Tree->MouseRects().Count();
    Repaint();
    Repaint();
    EXPECT_EQ(Tree->MouseRects().Count(), Before);
    EXPECT_EQ(Before, 2 * 4 + 2 * 2);
}

}  // namespace
}  // namespace morvane
