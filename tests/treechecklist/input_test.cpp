// Selection, keyboard, mouse and wheel, driven the way a user drives them.

#include <climits>

#include "TreeFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// The worked example's tree (item at 10/30 with one sub-item at 40/60, 13-pixel lines) and
// a second item below it, at 88, with sub-items 16 pixels apart.
class InputTest : public TreeTest {
  protected:
    void Build(int Height = 200, int SecondSubItems = 2) {
        NewTree(284 + GetSystemMetrics(SM_CXVSCROLL), Height);
        Section = Tree->Sections().Add("Section", true);
        Item = Section->Items().Add("Item", "Size", "");
        SubItem = Item->SubItems().Add("Sub-item", "42", false);
        Second = Section->Items().Add("Second", "", "");
        for (int I = 0; I < SecondSubItems; ++I) Second->SubItems().Add("Other", "", false);
        Repaint();
        Tree->SetFocus();
        PumpIdle();
    }
    // The selection as (section, item, sub-position), or (-1, -1, -1).
    std::array<int, 3> Selection() const {
        int S = -1, I = -1, Sub = -1;
        if (!Tree->GetCurrentSelectionPos(S, I, Sub)) return {-1, -1, -1};
        return {S, I, Sub};
    }
    int MaxOffset() const { return Tree->ContentHeight() - Tree->ClientHeight(); }

    TModernTreeCheckListSection* Section = nullptr;
    TModernTreeCheckListItem* Item = nullptr;
    TModernTreeCheckListSubItem* SubItem = nullptr;
    TModernTreeCheckListItem* Second = nullptr;
};

using TPos = std::array<int, 3>;

TEST_F(InputTest, ClicksToggleAndSelectByWhatTheyHit) {
    Build();
    ClickAt(45, 65);  // the sub-item's box
    EXPECT_TRUE(SubItem->Checked());
    EXPECT_EQ(Selection(), (TPos{0, 0, 1}));
    ClickAt(20, 40);  // the item's box: all its sub-items follow
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    ClickAt(60, 96);  // the second item's caption: selects only
    EXPECT_EQ(Selection(), (TPos{0, 1, 0}));
    EXPECT_EQ(Second->GetCheckedEx(), chkUnchecked);
    ClickAt(260, 40);  // the roll button
    EXPECT_TRUE(Item->RolledIn());
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
}

// The content is drawn inside the border, so a click lands on what is shown under the pointer:
// the box's last shown pixel toggles it, the pixel just left of it does not.
TEST_F(InputTest, ClicksOnABorderedTreeHitWhatIsShownUnderThem) {
    Build();
    for (const TMVBorderStyle Border : {mbsSingle, mbsDouble}) {
        Tree->SetBorderStyle(Border);
        Repaint();
        const int B = Tree->BorderWidthH();
        const TMouseRect* Box = nullptr;
        for (int I = 0; I < Tree->MouseRects().Count(); ++I) {
            const TMouseRect* R = Tree->MouseRects().Get(I);
            if (R->Owner() == SubItem && R->Pos() == pieCheckbox) Box = R;
        }
        ASSERT_NE(Box, nullptr);
        const TRect Shown = OffsetRect(Box->Rect(), B, B - Tree->OffsetY());
        const bool Was = SubItem->Checked();
        ClickAt(Shown.Right - 1, Shown.Bottom - 1);
        EXPECT_NE(SubItem->Checked(), Was) << int(Border);
        ClickAt(Shown.Left - 1, Shown.Top);
        EXPECT_NE(SubItem->Checked(), Was) << int(Border);
    }
}

TEST_F(InputTest, DisabledElementsAreSelectedByTheMouseButNotToggled) {
    Build();
    Item->SetEnabled(false);
    ClickAt(20, 40);
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
    EXPECT_TRUE(Item->Selected());
    ClickAt(260, 40);  // rolling works all the same
    EXPECT_TRUE(Item->RolledIn());
    // An item without sub-items stays unchecked.
    TModernTreeCheckListItem* Empty = Section->Items().Add("Empty", "", "");
    Repaint();
    ClickAt(20, Empty->AbsYPos() + 10);
    EXPECT_TRUE(Empty->Selected());
    EXPECT_EQ(Empty->GetCheckedEx(), chkUnchecked);
}

TEST_F(InputTest, TheBodyOfTheSelectedItemIgnoresClicks) {
    Build();
    int Downs = 0;
    Tree->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++Downs; };
    ClickAt(246, 42);  // Caption2 is on the body
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    EXPECT_EQ(Downs, 1);
    ClickAt(246, 42);
    Tree->SelectItem(Item, SubItem, true);
    ClickAt(246, 42);
    EXPECT_EQ(Selection(), (TPos{0, 0, 1}));
    EXPECT_EQ(Downs, 1);
}

TEST_F(InputTest, EmptySpaceClearsTheSelectionUntilHomeOrEnd) {
    Build();
    ClickAt(60, 65);
    ClickAt(20, 8);  // the section caption
    EXPECT_FALSE(Item->Selected());
    EXPECT_EQ(Item->SelPart(), SubItem);
    for (int K : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_LEFT, VK_RIGHT, VK_RETURN, VK_SPACE}) {
        Key(K);
        EXPECT_EQ(Selection(), (TPos{-1, -1, -1}));
    }
    // Not even a repaint: the focus rectangles have not come yet.
    EXPECT_FALSE(Tree->ShowFocusRect());
    EXPECT_FALSE(SubItem->Checked());
    Key(VK_HOME);
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    EXPECT_TRUE(Tree->ShowFocusRect());
}

TEST_F(InputTest, UpAndDownWalkThePositionsAndScrollAtTheEnds) {
    Build(80);
    Key(VK_HOME);
    const TPos Walk[] = {{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {0, 1, 2}};
    for (const TPos& P : Walk) {
        Key(VK_DOWN);
        EXPECT_EQ(Selection(), P);
    }
    Tree->SetOffsetY(0, false);
    Key(VK_DOWN);
    EXPECT_EQ(Selection(), (TPos{0, 1, 2}));
    EXPECT_EQ(Tree->OffsetY(), MaxOffset());
    for (int I = 3; I >= 0; --I) Key(VK_UP);
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    Tree->SetOffsetY(20, false);
    Key(VK_UP);
    EXPECT_EQ(Tree->OffsetY(), 0);
    // A rolled-in item is one position.
    Second->SetRolledIn(true);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selection(), (TPos{0, 1, 0}));
}

TEST_F(InputTest, PagingMovesAsFarAsTheClientHeightLessSixteen) {
    // Lines of 17 pixels put the sub-items 20 pixels apart.
    NewTree(300, 100);
    Tree->Font().SetHeight(17);
    Item = Tree->Sections().Add("S", true)->Items().Add("Item", "", "");
    for (int I = 0; I < 12; ++I) Item->SubItems().Add("Sub", "", false);
    Repaint();
    ASSERT_EQ(Item->SubItems().Get(1)->AbsYPos() - Item->SubItems().Get(0)->AbsYPos(), 20);
    Tree->SetFocus();
    Tree->SelectItem(Item, Item->SubItems().Get(0), false);
    // 80 ≤ 84 < 100.
    Key(VK_NEXT);
    EXPECT_EQ(Selection(), (TPos{0, 0, 5}));
    Key(VK_PRIOR);
    EXPECT_EQ(Selection(), (TPos{0, 0, 1}));
}

TEST_F(InputTest, LeftAndRightMoveBetweenAnItemAndItsSubItems) {
    Build(80);
    ClickAt(60, 40);
    Key(VK_RIGHT);  // to the first sub-item
    EXPECT_EQ(Selection(), (TPos{0, 0, 1}));
    Key(VK_RIGHT);  // nothing from a sub-item
    EXPECT_EQ(Selection(), (TPos{0, 0, 1}));
    Tree->SetOffsetY(40, false);
    Key(VK_LEFT);  // back to the item, scrolled into view with the margin
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    EXPECT_EQ(Tree->OffsetY(), 30 - ScrollMargin);
    Key(VK_LEFT);  // rolls it in
    EXPECT_TRUE(Item->RolledIn());
    Key(VK_LEFT);
    EXPECT_TRUE(Item->RolledIn());
    Key(VK_RIGHT);  // and out again
    EXPECT_FALSE(Item->RolledIn());
    // An item without sub-items stays selected.
    Item->SubItems().Clear();
    Key(VK_RIGHT);
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
}

TEST_F(InputTest, HomeAndEndGoToTheFirstItemAndTheLastPosition) {
    Build(80);
    Key(VK_END);
    EXPECT_EQ(Selection(), (TPos{0, 1, 2}));
    EXPECT_EQ(Tree->OffsetY(), MaxOffset());
    Key(VK_HOME);
    EXPECT_EQ(Selection(), (TPos{0, 0, 0}));
    EXPECT_EQ(Tree->OffsetY(), 0);
    Second->SetRolledIn(true);
    Repaint();
    Key(VK_END);
    EXPECT_EQ(Selection(), (TPos{0, 1, 0}));
    EXPECT_EQ(Second->SelPart(), Second);
}

TEST_F(InputTest, ReturnAndSpaceToggleEvenWhatTheMouseCannot) {
    Build();
    Item->SetEnabled(false);
    TModernTreeCheckListSubItem* NoBox = Item->SubItems().Add("No box", "", false);
    Repaint();
    Tree->SelectItem(Item, Item, true);
    Key(VK_RETURN);
    EXPECT_EQ(Item->GetCheckedEx(), chkChecked);
    Key(VK_SPACE);
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
    Tree->SelectItem(Item, NoBox, true);
    Key(VK_SPACE);
    EXPECT_TRUE(NoBox->Checked());
    EXPECT_FALSE(SubItem->Checked());
}

TEST_F(InputTest, HandledKeysBypassTheKeyEventsAndBringTheFocusRectangle) {
    Build();
    std::vector<int> Keys;
    Tree->OnKeyDown = [&](TObject*, int& K, TShiftState) { Keys.push_back(K); };
    ClickAt(60, 40);
    const int Left = 36 - 2, Top = 36 - 1;  // the highlight's corner
    EXPECT_EQ(At(Left + 1, Top), 0xFF407AD5u);
    Key(VK_DOWN);
    Key(VK_UP);
    Key('A');
    EXPECT_EQ(Keys, std::vector<int>{'A'});
    // Dotted: along the top edge some pixels are inverted now.
    bool Dotted = false;
    for (int X = Left; X < Left + 10; ++X) Dotted |= At(X, Top) != 0xFF407AD5u;
    EXPECT_TRUE(Dotted);
    EXPECT_TRUE(Tree->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS);
}

TEST_F(InputTest, SelectingAboveTheViewScrollsItIntoViewWithTheMargins) {
    Build(60);
    Tree->SetOffsetY(MaxOffset(), false);
    ASSERT_GT(Tree->OffsetY(), 60);
    Tree->SelectItem(Item, SubItem, false);
    EXPECT_EQ(Tree->OffsetY(), 60 - 11);
    // Below the view: its bottom comes up to 4 pixels above the lower edge.
    Tree->SelectItem(Second, Second->SubItems().Get(1), false);
    const TModernTreeCheckListSubItem* Last = Second->SubItems().Get(1);
    EXPECT_EQ(Tree->OffsetY(),
              std::min(MaxOffset(), Last->AbsYPos() + Last->Height() - 60 + ScrollMargin));
}

TEST_F(InputTest, FindingTheNextPositionChecksItsStart) {
    Build();
    int S = 0, I = 0, P = 0;
    const TPos Bad[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 2, 0},
                        {0, 0, -1}, {0, 0, 2}, {0, 1, 3}};
    for (const TPos& B : Bad) {
        EXPECT_FALSE(Tree->FindNextSelectionPosDown(B[0], B[1], B[2], false, S, I, P));
        EXPECT_FALSE(Tree->FindNextSelectionPosUp(B[0], B[1], B[2], true, S, I, P));
    }
    Item->SetRolledIn(true);
    EXPECT_FALSE(Tree->FindNextSelectionPosDown(0, 0, 1, false, S, I, P));
    EXPECT_TRUE(Tree->FindNextSelectionPosDown(0, 0, 0, false, S, I, P));
    EXPECT_EQ((TPos{S, I, P}), (TPos{0, 1, 0}));
}

TEST_F(InputTest, DoubleClicks) {
    Build();
    int DblClicks = 0;
    Tree->OnDblClick = [&](TObject*) { ++DblClicks; };
    // On a check box: toggled by each press, so unchanged, and no double-click event.
    DoubleClickAt(45, 65);
    EXPECT_FALSE(SubItem->Checked());
    EXPECT_EQ(DblClicks, 0);
    // On a caption: the first press selects, the double click toggles.
    DoubleClickAt(60, 65);
    EXPECT_TRUE(SubItem->Checked());
    DoubleClickAt(60, 40);
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
    // On the body (Caption2): rolls the item.
    DoubleClickAt(246, 42);
    EXPECT_TRUE(Item->RolledIn());
    EXPECT_EQ(DblClicks, 3);
    EXPECT_TRUE(Tree->BitmapValid());
}

TEST_F(InputTest, TheWheelScrollsThreeLinesOfTwentyPixelsPerNotch) {
    Build(60);
    Input().MoveTo(*Tree, {100, 30});
    Input().Wheel(-120);
    EXPECT_EQ(Tree->OffsetY(), 60);
    Input().Wheel(120);
    EXPECT_EQ(Tree->OffsetY(), 0);
    Input().Wheel(-120 * 10);
    EXPECT_EQ(Tree->OffsetY(), MaxOffset());
    // Huge settings do not overflow.
    Headless().SetWheelScrollLines(INT_MAX / 2);
    Input().Wheel(120);
    EXPECT_EQ(Tree->OffsetY(), 0);
    Input().Wheel(-120);
    EXPECT_EQ(Tree->OffsetY(), MaxOffset());
}

TEST(TreeWheel, DistancesPerSetting) {
    struct TCase {
        int Delta;
        unsigned Lines;
        int Client;
        std::int64_t Pixels;
    };
    const TCase Cases[] = {
        {120, 3, 100, 60},
        {-240, 3, 100, -120},
        {60, 3, 100, 20},  // (60 × 3) div 120 = 1 line
        {30, 3, 100, 0},
        {-120, 1, 100, -20},
        {120, UINT_MAX, 347, 347},  // a page per notch
        {-360, UINT_MAX, 100, -300},
        {32767, UINT_MAX - 1, 10, std::int64_t(32767) * (UINT_MAX - 1) / 120 * 20},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(TModernTreeCheckList::WheelScrollPixels(C.Delta, C.Lines, C.Client), C.Pixels)
            << C.Delta << " " << C.Lines;
}

TEST_F(InputTest, AShortTreeTakesTheWheelWithoutScrolling) {
    Build();
    ASSERT_LT(Tree->ContentHeight(), Tree->ClientHeight());
    EXPECT_EQ(Tree->Perform(WM_MOUSEWHEEL, MakeWParam(0, -120), 0), 1);
    EXPECT_EQ(Tree->OffsetY(), 0);
}

TEST_F(InputTest, APressWhileAPressIsHandledIsIgnored) {
    Build();
    bool GuardSeen = false;
    Tree->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        GuardSeen = Tree->StateFlags().Contains(sfProcessingClick);
        Tree->Perform(WM_LBUTTONDOWN, 0, MakeMouseLParam(20, 96));
        Tree->Perform(WM_LBUTTONDBLCLK, 0, MakeMouseLParam(20, 96));
    };
    ClickAt(45, 65);
    EXPECT_TRUE(GuardSeen);
    EXPECT_TRUE(SubItem->Checked());
    EXPECT_EQ(Second->GetCheckedEx(), chkUnchecked);
    EXPECT_FALSE(Tree->StateFlags().Contains(sfProcessingClick));
}

TEST_F(InputTest, AHandlerMayDestroyTheTree) {
    Build();
    Tree->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        delete Tree;
        Tree = nullptr;
    };
    ClickAt(45, 65);
    EXPECT_EQ(Tree, nullptr);
    EXPECT_EQ(Form->ControlCount(), 0);
}

}  // namespace
}  // namespace morvane
