// The list box under the user: press and drag with auto-scroll on the virtual clock, the keys,
// the wheel, and the order of the events.

#include <gtest/gtest.h>

#include "gui/itemviews/ListBoxFixture.h"

namespace morvane {
namespace {

class ListBoxInputTest : public ListBoxTest {
  protected:
    // 30 rows of 10 pixels: 9 whole rows show in the 98-pixel view.
    TListBox& MakeLong() {
        auto& L = MakeList();
        Fill(L, 30);
        L.OnClick = [this, &L](TObject*) {
            Events.push_back("click " + std::to_string(L.ItemIndex()));
        };
        L.OnDblClick = [this](TObject*) { Events.push_back("dblclick"); };
        L.OnMouseDown = [this](TObject*, TMouseButton, TShiftState S, int, int) {
            Events.push_back(S.Contains(ssDouble) ? "down double" : "down");
        };
        L.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            Events.push_back("up");
        };
        return L;
    }
    std::vector<std::string> Events;
};

TEST_F(ListBoxInputTest, PressSelectsAndDragTracksThePointer) {
    auto& L = MakeLong();
    Input().MoveTo(L, RowPoint(L, 2));
    Input().Press();
    EXPECT_EQ(L.ItemIndex(), 2);
    EXPECT_TRUE(L.Focused());
    EXPECT_TRUE(L.MouseCapture());
    Input().MoveTo(L, RowPoint(L, 5));
    EXPECT_EQ(L.ItemIndex(), 5);
    // Off to the side the row still follows the pointer's height.
    Input().MoveTo(L, {150, RowPoint(L, 4).Y});
    EXPECT_EQ(L.ItemIndex(), 4);
    Input().Release();
    EXPECT_FALSE(L.MouseCapture());
    EXPECT_EQ(Events, (std::vector<std::string>{"down", "click 4", "up"}));
    // A press on the selected row changes nothing: no OnClick.
    Events.clear();
    Input().Click(L, RowPoint(L, 4));
    EXPECT_EQ(Events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ListBoxInputTest, DraggingPastEitherEndScrollsOnTheTimer) {
    auto& L = MakeLong();
    Input().MoveTo(L, RowPoint(L, 3));
    Input().Press();
    Input().MoveTo(L, {20, 130});  // below the list
    EXPECT_EQ(L.ItemIndex(), 9);   // the row beyond the view's bottom, now shown
    EXPECT_EQ(L.TopIndex(), 1);
    AdvanceTime(50);
    EXPECT_EQ(L.ItemIndex(), 10);
    AdvanceTime(200);
    EXPECT_EQ(L.ItemIndex(), 14);
    EXPECT_EQ(L.TopIndex(), 6);
    AdvanceTime(5000);  // it stops at the last row
    EXPECT_EQ(L.ItemIndex(), 29);
    EXPECT_EQ(L.TopIndex(), L.Count() - L.PageRows());
    // Back up past the top edge.
    Input().MoveTo(L, {20, -20});
    const int Top = L.TopIndex();
    EXPECT_EQ(L.ItemIndex(), Top);
    AdvanceTime(100);
    EXPECT_EQ(L.TopIndex(), Top - 2);
    EXPECT_EQ(L.ItemIndex(), Top - 2);
    // Back inside, the timer no longer moves anything.
    Input().MoveTo(L, RowPoint(L, Top));
    AdvanceTime(500);
    EXPECT_EQ(L.ItemIndex(), Top);
    Input().Release();
    AdvanceTime(500);
    EXPECT_EQ(L.ItemIndex(), Top);
    EXPECT_EQ(Events.back(), "up");
}

// The repeat arrives as the system timer through WndProc: a descendant that takes it stops
// the scrolling between moves.
class TNoAutoScroll : public TListBox {
  public:
    using TListBox::TListBox;
    int Ticks = 0;
    void WndProc(TMessage& M) override {
        if (M.Msg == WM_SYSTIMER) {
            ++Ticks;
            return;
        }
        TListBox::WndProc(M);
    }
};

TEST_F(ListBoxInputTest, ADescendantCanSwallowTheAutoScrollTimer) {
    auto& L = Make<TNoAutoScroll>(Bounds(10, 10, 100, 102));
    L.SetStyle(lbOwnerDrawFixed);
    L.SetItemHeight(10);
    for (int I = 0; I < 30; ++I) L.Items().Add("x");
    Input().MoveTo(L, {20, 15});
    Input().Press();
    Input().MoveTo(L, {20, 130});
    EXPECT_EQ(L.ItemIndex(), 9);
    AdvanceTime(300);
    EXPECT_EQ(L.ItemIndex(), 9);
    EXPECT_GE(L.Ticks, 5);
    Input().Release();
}

struct TKeyCase {
    int Key;
    int From;  // selection before; -1 none
    int TopBefore;
    int To;
    int Top;  // TopIndex after
};

TEST_F(ListBoxInputTest, EveryNavigationKeyMovesTheSelectionAndShowsIt) {
    auto& L = MakeLong();
    L.SetFocus();
    // 9 rows per page; Page Up/Down move by 8; the largest top is 21.
    const TKeyCase Cases[] = {
        {VK_DOWN, 3, 0, 4, 0},     {VK_RIGHT, 3, 0, 4, 0},     {VK_UP, 3, 0, 2, 0},
        {VK_LEFT, 3, 0, 2, 0},     {VK_UP, 0, 0, 0, 0},        {VK_DOWN, 29, 21, 29, 21},
        {VK_DOWN, 8, 0, 9, 1},     {VK_UP, 5, 5, 4, 4},        {VK_NEXT, 3, 0, 11, 3},
        {VK_NEXT, 25, 21, 29, 21}, {VK_PRIOR, 20, 20, 12, 12}, {VK_PRIOR, 5, 0, 0, 0},
        {VK_HOME, 20, 15, 0, 0},   {VK_END, 2, 0, 29, 21},     {VK_DOWN, -1, 6, 6, 6},
    };
    for (const TKeyCase& C : Cases) {
        L.SetItemIndex(C.From);
        L.SetTopIndex(C.TopBefore);
        ASSERT_EQ(L.TopIndex(), C.TopBefore);
        Events.clear();
        Input().PressKey(C.Key);
        EXPECT_EQ(L.ItemIndex(), C.To) << "key " << C.Key << " from " << C.From;
        EXPECT_EQ(L.TopIndex(), C.Top) << "key " << C.Key << " from " << C.From;
        const std::vector<std::string> Click{"click " + std::to_string(C.To)};
        EXPECT_EQ(Events, C.From == C.To ? std::vector<std::string>{} : Click) << C.Key;
    }
}

TEST_F(ListBoxInputTest, TheWheelScrollsByTheSystemLinesAndGoesNoFurther) {
    auto& L = MakeLong();
    Headless().SetWheelScrollLines(3);
    L.SetFocus();  // the wheel goes to the focused control
    Input().MoveTo(L, RowPoint(L, 1));
    Input().Wheel(-WHEEL_DELTA);
    EXPECT_EQ(L.TopIndex(), 3);
    Input().Wheel(-WHEEL_DELTA / 2);  // half a notch waits for the other half
    EXPECT_EQ(L.TopIndex(), 3);
    Input().Wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(L.TopIndex(), 6);
    Input().Wheel(-20 * WHEEL_DELTA);
    EXPECT_EQ(L.TopIndex(), 21);
    Input().Wheel(2 * WHEEL_DELTA);
    EXPECT_EQ(L.TopIndex(), 15);
    EXPECT_EQ(L.ScrollBar()->Position(), 15);
    EXPECT_EQ(L.ItemIndex(), -1);  // the wheel selects nothing
    // An OnMouseWheel handler that takes the wheel keeps the list where it is.
    L.OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Input().Wheel(WHEEL_DELTA);
    EXPECT_EQ(L.TopIndex(), 15);
}

TEST_F(ListBoxInputTest, DoubleClickOrderAndAPressBelowTheRows) {
    auto& L = MakeList();
    Fill(L, 3);
    L.OnClick = [this, &L](TObject*) {
        Events.push_back("click " + std::to_string(L.ItemIndex()));
    };
    L.OnDblClick = [this](TObject*) { Events.push_back("dblclick"); };
    L.OnMouseDown = [this](TObject*, TMouseButton, TShiftState S, int, int) {
        Events.push_back(S.Contains(ssDouble) ? "down double" : "down");
    };
    L.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("up"); };
    Input().DoubleClick(L, RowPoint(L, 1));
    EXPECT_EQ(Events,
              (std::vector<std::string>{"down", "click 1", "up", "dblclick", "down double", "up"}));
    // Below the last row: the focus comes, nothing is selected or captured.
    Events.clear();
    Input().MoveTo(L, {20, 80});
    Input().Press();
    EXPECT_FALSE(L.MouseCapture());
    Input().Release();
    EXPECT_EQ(L.ItemIndex(), 1);
    EXPECT_EQ(Events, (std::vector<std::string>{"down", "up"}));
}

// OnKeyDown comes first and may take the key; the move and its OnClick follow, then OnKeyUp.
TEST_F(ListBoxInputTest, KeyEventsComeAroundTheMove) {
    auto& L = MakeLong();
    L.SetFocus();
    L.SetItemIndex(4);
    L.OnKeyDown = [this](TObject*, int& Key, TShiftState) {
        Events.push_back("keydown " + std::to_string(Key));
        if (Key == VK_HOME) Key = 0;
    };
    L.OnKeyUp = [this](TObject*, int& Key, TShiftState) {
        Events.push_back("keyup " + std::to_string(Key));
    };
    Input().PressKey(VK_DOWN);
    Input().PressKey(VK_HOME);
    EXPECT_EQ(L.ItemIndex(), 5);
    EXPECT_EQ(Events, (std::vector<std::string>{"keydown 40", "click 5", "keyup 40", "keydown 36",
                                                "keyup 36"}));
}

// Handlers may free the list box: on OnClick after a release and after a key, on OnDblClick.
TEST_F(ListBoxInputTest, HandlersMayFreeTheListBox) {
    for (int Way = 0; Way < 3; ++Way) {
        auto& L = MakeLong();
        const TLiveToken Alive = L.LiveToken();
        TListBox* Doomed = &L;
        const TPoint Row3 = RowPoint(L, 3);
        auto Free = [Doomed](TObject*) { delete Doomed; };
        if (Way == 2)
            L.OnDblClick = Free;
        else
            L.OnClick = Free;
        if (Way == 0) {
            Input().Click(L, Row3);
        } else if (Way == 1) {
            L.SetFocus();
            Input().PressKey(VK_DOWN);
        } else {
            Input().DoubleClick(L, Row3);
        }
        EXPECT_FALSE(Alive.Alive()) << Way;
        AdvanceTime(200);
    }
}

// The scroll bar's own input moves the list.
TEST_F(ListBoxInputTest, TheScrollBarScrollsTheRows) {
    auto& L = MakeLong();
    const TScrollBar& Bar = *L.ScrollBar();
    const TRect Down = Bar.PartRect(TScrollBarPart::LineDown);
    Input().Click(Bar, {Down.Left + 2, Down.Top + 2});
    EXPECT_EQ(L.TopIndex(), 1);
    const TRect Page = Bar.PartRect(TScrollBarPart::PageDown);
    Input().Click(Bar, {Page.Left + 2, Page.Bottom - 2});
    EXPECT_EQ(L.TopIndex(), 10);
    EXPECT_EQ(L.ItemIndex(), -1);
}

}  // namespace
}  // namespace morvane
