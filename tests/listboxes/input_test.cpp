// The list under the user: presses, drags, double clicks and keys through the input driver.

#include "ListFixture.h"

namespace morvane {

namespace {

class BigListInputTest : public BigListTest {
  protected:
    // Headers at 0 and 4, items between and after.
    void Build(int W = 300, int H = 300) {
        NewList(W, H);
        Fill(8, {0, 4});
        List->OnClick = [this](TObject*) {
            Events.push_back("click " + std::to_string(List->GetItemIndex()));
        };
        List->OnChange = [this](TObject*, int I) {
            Events.push_back("change " + std::to_string(I));
        };
        List->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            Events.push_back("down");
        };
        List->OnKeyDown = [this](TObject*, int& Key, TShiftState) {
            Events.push_back("key " + std::to_string(Key));
        };
    }
    // The centre of row I's drawn check box.
    TPoint BoxCentre(int I) const {
        const TRect R = List->ItemRect(I);
        return {R.Left + List->MarginX() + List->GetIndent(I) + 6, R.Top + R.Height() / 2 - 1};
    }
    // A click that is never taken for the second half of a double click.
    void Tap(TPoint P) {
        AdvanceTime(1000);
        Input().Click(*List, P);
    }
    std::vector<std::string> Events;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(BigListInputTest, PressOnAHeaderOrBelowTheRowsChangesNothing) {
    Build();
    Input().Click(*List, RowPoint(0));
    Input().Click(*List, {60, List->ItemRect(7).Bottom + 20});
    EXPECT_EQ(List->GetItemIndex(), -1);
    EXPECT_FALSE(List->Focused());
    EXPECT_TRUE(Events.empty());
    Input().Click(*List, RowPoint(2));
    EXPECT_EQ(List->GetItemIndex(), 2);
    EXPECT_TRUE(List->Focused());
}

TEST_F(BigListInputTest, ArrowKeysSkipHeadersAndStopAtTheEnds) {
    Build();
    Input().Click(*List, RowPoint(3));
    Events.clear();
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(List->GetItemIndex(), 5);  // past the header at 4
    Input().PressKey(VK_END);
    EXPECT_EQ(List->GetItemIndex(), 7);
    Events.clear();
    Input().PressKey(VK_DOWN);  // on the last item: nothing
    EXPECT_EQ(List->GetItemIndex(), 7);
    EXPECT_TRUE(Events.empty());
    Input().PressKey(VK_HOME);
    EXPECT_EQ(List->GetItemIndex(), 1);
    EXPECT_EQ(List->TopIndex(), 0);
    Events.clear();
    Input().PressKey(VK_UP);  // below the leading header: stays, scrolls to the top
    EXPECT_EQ(List->GetItemIndex(), 1);
    EXPECT_TRUE(Events.empty());  // the arrows never reach OnKeyDown
}

TEST_F(BigListInputTest, UpScrollsToTheLeadingHeader) {
    NewList(300, 80);
    Fill(30, {0});
    List->SetItemIndex(1);
    List->SetTopIndex(1);
    List->SetFocus();
    PumpIdle();
    Input().PressKey(VK_UP);
    EXPECT_EQ(List->GetItemIndex(), 1);
    EXPECT_EQ(List->TopIndex(), 0);
}

TEST_F(BigListInputTest, DraggingOverAHeaderKeepsTheSelection) {
    Build();
    Input().MoveTo(*List, RowPoint(3));
    Input().Press();
    Input().MoveTo(*List, RowPoint(4));
    EXPECT_EQ(List->GetItemIndex(), 3);
    Input().MoveTo(*List, RowPoint(6));
    EXPECT_EQ(List->GetItemIndex(), 6);
    Input().Release();
}

TEST_F(BigListInputTest, DraggingAboveTheListPastALeadingHeaderSelectsTheFirstItem) {
    Build();
    Input().MoveTo(*List, RowPoint(3));
    Input().Press();
    Input().MoveTo(*List, {60, -30});
    AdvanceTime(500);
    PumpIdle();
    EXPECT_EQ(List->GetItemIndex(), 1);
    Input().Release();
    AdvanceTime(500);
    PumpIdle();
    EXPECT_EQ(List->GetItemIndex(), 1);
}

TEST_F(BigListInputTest, DragOverAnEmptyListIsIgnored) {
    NewList(300, 200);
    Input().MoveTo(*List, {60, 20});
    Input().Press();
    Input().MoveTo(*List, {60, 250});
    AdvanceTime(200);
    PumpIdle();
    Input().Release();
    EXPECT_EQ(List->GetItemIndex(), -1);
}

TEST_F(BigListInputTest, NoMouseScrollingStopsTrackingAndClicksEveryPress) {
    Build();
    List->SetNoMouseScrolling(true);
    Input().MoveTo(*List, RowPoint(2));
    Input().Press();
    Input().MoveTo(*List, RowPoint(6));
    EXPECT_EQ(List->GetItemIndex(), 2);
    Input().Release();
    Events.clear();
    Tap(RowPoint(2));
    EXPECT_EQ(Events, (V{"down", "click 2"}));
}

// The click rectangle reaches 8 pixels around the drawn box (2 in a small list).
TEST_F(BigListInputTest, CheckBoxClickTolerance) {
    struct {
        bool Small;
        int Tolerance;
    } Cases[] = {{false, 8}, {true, 2}};
    for (const auto& C : Cases) {
        Build();
        List->SetSmallList(C.Small);
        PumpIdle();
        SCOPED_TRACE(C.Small ? "small" : "normal");
        const TPoint Box = BoxCentre(2);
        const int Left = Box.X - 6;  // the box's leftmost column
        Tap({Left - C.Tolerance, Box.Y});
        EXPECT_TRUE(List->GetCheck(2));
        Tap({Left - C.Tolerance - 1, Box.Y});
        EXPECT_TRUE(List->GetCheck(2));
        EXPECT_EQ(std::count(Events.begin(), Events.end(), "change 2"), 1);
        delete Form;
        Events.clear();
    }
}

TEST_F(BigListInputTest, PressOnTheBoxTogglesAndRepaintsIt) {
    Build();
    PumpIdle();
    List->SetFlatCheckboxes(false);
    PumpIdle();
    const TPoint Box = BoxCentre(2);
    const TColor32 Before = Pixel(Box.X - 1, Box.Y + 1);
    Input().Click(*List, Box);
    EXPECT_TRUE(List->GetCheck(2));
    // The list box reports the new selection on the release.
    EXPECT_EQ(Events, (V{"change 2", "down", "click 2"}));
    PumpIdle();
    EXPECT_NE(Pixel(Box.X - 1, Box.Y + 1), Before);
}

TEST_F(BigListInputTest, DoubleClickOnTheRowTogglesOnce) {
    Build();
    Input().DoubleClick(*List, RowPoint(2, 200));
    EXPECT_TRUE(List->GetCheck(2));
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "change 2"), 1);
}

TEST_F(BigListInputTest, SpaceAndEnterToggleCheckableItemsAndReachOnKeyDown) {
    Build();
    List->SetItemEnabled(3, false);
    Input().Click(*List, RowPoint(3, 200));
    Events.clear();
    Input().PressKey(VK_SPACE);
    EXPECT_FALSE(List->GetCheck(3));
    Input().PressKey(VK_DOWN);
    Events.clear();
    Input().PressKey(VK_RETURN);
    EXPECT_TRUE(List->GetCheck(5));
    EXPECT_EQ(Events, (V{"change 5", "key 13"}));
}

TEST_F(BigListInputTest, InvisibleCheckBoxesStillToggle) {
    Build();
    List->SetShowCheckboxes(false);
    PumpIdle();
    Input().Click(*List, BoxCentre(2));
    EXPECT_TRUE(List->GetCheck(2));
    Input().DoubleClick(*List, RowPoint(2, 200));
    EXPECT_FALSE(List->GetCheck(2));
    Input().PressKey(VK_SPACE);
    EXPECT_TRUE(List->GetCheck(2));
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "change 2"), 3);
}

// OnChange may free the control; no OnClick follows then.
TEST_F(BigListInputTest, ControlFreedInOnChangeFiresNoClick) {
    Build();
    List->SetNoMouseScrolling(true);
    List->OnChange = [this](TObject*, int) {
        Events.push_back("change");
        delete List;
        List = nullptr;
    };
    TPoint Box = BoxCentre(2);
    Input().Click(*List, Box);
    EXPECT_EQ(Events, (V{"change"}));
}

// A focused row that is not the selection is selected after the paint, never inside it, and
// never when it is a header.
TEST_F(BigListInputTest, PaintSelectsTheFocusedItemLaterAndNeverAHeader) {
    Build();
    Input().Click(*List, RowPoint(2, 200));
    Events.clear();
    List->Perform(LB_SETCARETINDEX, 0, 0);  // the header
    List->Repaint();
    PumpIdle();
    EXPECT_EQ(List->GetItemIndex(), 2);
    EXPECT_TRUE(Events.empty());
    List->Perform(LB_SETCARETINDEX, 3, 0);
    List->Repaint();
    EXPECT_TRUE(Events.empty());  // the paint itself fires nothing
    PumpIdle();
    EXPECT_EQ(List->GetItemIndex(), 3);
    EXPECT_EQ(Events, (V{"click 3"}));
}

// Held below the list, every timer tick re-posts the last move, so the list scrolls on, skipping
// headers; after the release it stops.
TEST_F(BigListInputTest, AutoScrollRunsWhileTheButtonIsHeldOutside) {
    NewList(300, 120);
    std::vector<int> Headers;
    for (int I = 0; I < 60; I += 5) Headers.push_back(I);
    Fill(60, Headers);
    Input().MoveTo(*List, RowPoint(1));
    Input().Press();
    Input().MoveTo(*List, {60, 160});
    AdvanceTime(300);
    PumpIdle();
    const int Reached = List->GetItemIndex();
    EXPECT_GT(Reached, 4);
    EXPECT_FALSE(List->IsHeader(Reached));
    EXPECT_GT(List->TopIndex(), 0);
    Input().Release();
    AdvanceTime(1000);
    PumpIdle();
    EXPECT_EQ(List->GetItemIndex(), Reached);
}

}  // namespace morvane
