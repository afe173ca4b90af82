// The switch bar under the mouse: hit testing, hover with capture, press and release, the
// context popup pausing the hover, and handlers that free the bar.

#include "SwitchbarFixture.h"

namespace morvane {
namespace {

using SwitchbarInputTest = SwitchbarTest;

// Positions in the bar's coordinates: the rows lie inside the border, which narrows them on both
// sides.
TEST_F(SwitchbarInputTest, TheHitTestFollowsTheRowsAndLeavesTheSelectionOut) {
    AddEntries(3);
    Bar->SetSelection(3);
    for (const TMVBorderStyle Border : {mbsNone, mbsSingle, mbsDouble}) {
        Bar->SetBorderStyle(Border);
        PumpIdle();
        const int B = Bar->BorderWidthH();
        const int T2 = Bar->ItemTop(2) + B;
        const struct {
            int X, Y, Item;
        } Cases[] = {
            {60, 4 + B, 0},
            {60, 5 + B, 1},
            {60, T2, 1},  // the first row of 2 counts to 1
            {60, T2 + 1, 2},
            {3 + B, T2 + 5, 0},
            {4 + B, T2 + 5, 2},
            {145 - B, T2 + 5, 2},
            {146 - B, T2 + 5, 0},
            {60, Bar->ItemTop(3) + B + 5, 0},  // selected
            {60, Bar->ItemTop(4) + B + 5, 0},  // past the entries
        };
        for (const auto& C : Cases)
            EXPECT_EQ(Bar->ItemAtPos(C.X, C.Y), C.Item)
                << "border " << B << ": " << C.X << ", " << C.Y;
    }
}

TEST_F(SwitchbarInputTest, PressingOn2AndReleasingOn4Selects4) {
    AddEntries(5);
    MoveOver(2);
    Input().Press();
    EXPECT_TRUE(Bar->MouseIsDown());
    MoveOver(3);
    MoveOver(4);
    EXPECT_EQ(Bar->Hover(), 4);
    Input().Release();
    EXPECT_EQ(Bar->Selection(), 4);
    EXPECT_EQ(Bar->Hover(), 0);
    EXPECT_FALSE(Bar->MouseIsDown());
    EXPECT_EQ(Switches, std::vector<int>{4});
    EXPECT_EQ(Bar->SelTop(), Bar->ItemTop(4));
}

TEST_F(SwitchbarInputTest, AReleaseWithoutAPressOnTheBarSelectsNothing) {
    AddEntries(3);
    MoveOver(2);
    Input().Release();
    EXPECT_EQ(Bar->Selection(), 0);
    EXPECT_TRUE(Switches.empty());
}

// Leaving sideways (inside the bar or past its edge, while it holds the mouse) or onto the
// selected entry removes the hover and gives the mouse back.
TEST_F(SwitchbarInputTest, LeavingTheEntriesRemovesTheHoverAndReleasesTheMouse) {
    AddEntries(3);
    Bar->SetSelection(3);
    const auto Plain = Snapshot();
    for (TPoint Away : {TPoint{1, Middle(2).Y}, TPoint{-5, Middle(2).Y}, Middle(3)}) {
        MoveOver(2);
        ASSERT_EQ(Bar->Hover(), 2);
        EXPECT_EQ(GetCaptureControl(), Bar);
        Input().MoveTo(*Bar, Away);
        EXPECT_EQ(Bar->Hover(), 0) << Away.X << ", " << Away.Y;
        EXPECT_NE(GetCaptureControl(), Bar);
        for (int Y = 0; Y < Plain->Height(); ++Y)
            for (int X = 0; X < Plain->Width(); ++X) ASSERT_EQ(Px(X, Y), Plain->Pixel(X, Y));
    }
}

// A right click selects nothing; while OnContextPopup runs (as a menu of its own would),
// the hover stays where it was.
TEST_F(SwitchbarInputTest, ARightClickRaisesOnContextPopupWithTheHoverPaused) {
    AddEntries(3);
    MoveOver(1);
    int Calls = 0, HoverDuring = -1;
    bool Paused = false;
    Bar->OnContextPopup = [&](TObject*, TPoint, bool&) {
        ++Calls;
        Paused = Bar->InContextPopup();
        MoveOver(3);
        HoverDuring = Bar->Hover();
    };
    Input().Click(mbRight);
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(Paused);
    EXPECT_EQ(HoverDuring, 1);
    EXPECT_FALSE(Bar->InContextPopup());
    EXPECT_EQ(Bar->Selection(), 0);
    EXPECT_TRUE(Switches.empty());
    MoveOver(2);
    EXPECT_EQ(Bar->Hover(), 2);
}

TEST_F(SwitchbarInputTest, APopupHandlerThatRaisesStillEndsThePause) {
    AddEntries(3);
    MoveOver(1);
    Bar->OnContextPopup = [](TObject*, TPoint, bool&) { throw EInvalidOperation("no menu"); };
    EXPECT_THROW(Input().Click(mbRight), EInvalidOperation);
    EXPECT_FALSE(Bar->InContextPopup());
    MoveOver(2);
    EXPECT_EQ(Bar->Hover(), 2);
}

TEST_F(SwitchbarInputTest, HandlersMayFreeTheBar) {
    AddEntries(3);
    Bar->OnSwitch = [&](int) { delete Bar; };
    MoveOver(2);
    Input().Click();
    EXPECT_EQ(Form->ControlCount(), 0);
}

TEST_F(SwitchbarInputTest, APopupHandlerMayFreeTheBar) {
    AddEntries(3);
    Bar->OnContextPopup = [&](TObject*, TPoint, bool&) { delete Bar; };
    MoveOver(2);
    Input().Click(mbRight);
    EXPECT_EQ(Form->ControlCount(), 0);
}

}  // namespace
}  // namespace morvane
