// The input driver itself: which window hears the pointer and the keys, and scripted input
// for nested loops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/InputFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Two forms overlap; the pointer moves from the lower one onto the upper one and off both.
TEST_F(InputTest, ThePointerIsReportedToTheWindowItIsIn) {
    TRecordingForm& Lower = ShowForm(Bounds(100, 100, 300, 200), "Lower");
    TRecordingForm& Upper = ShowForm(Bounds(300, 150, 300, 200), "Upper");
    Lower.Recorded = Upper.Recorded = {CM_MOUSEENTER, CM_MOUSELEAVE, WM_LBUTTONDOWN};
    Input().MoveToScreen({150, 150});
    Input().MoveToScreen({350, 200});  // where both are, the upper one hears it
    Input().Press();
    Input().Release();
    Input().MoveToScreen({900, 700});
    EXPECT_THAT(Log, ElementsAre("Lower enter Lower", "Lower leave Lower", "Upper enter Upper",
                                 "Upper ldown 50,50", "Upper leave Upper"));
    EXPECT_EQ(Input().CursorPos(), Point(900, 700));
}

// While a button is held the window it went down in keeps hearing the pointer, and it gets
// the release wherever that happens.
TEST_F(InputTest, TheWindowOfThePressKeepsThePointerUntilTheRelease) {
    TRecordingForm& Left = ShowForm(Bounds(100, 100, 200, 200), "Left");
    TRecordingForm& Right = ShowForm(Bounds(400, 100, 200, 200), "Right");
    Left.Recorded = Right.Recorded = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE};
    Input().MoveTo(Left, {10, 10});
    Input().Press();
    Input().MoveTo(Right, {10, 10});
    Input().Release();
    Input().MoveTo(Right, {20, 20});
    EXPECT_THAT(Log, ElementsAre("Left move 10,10", "Left ldown 10,10", "Left move 310,10",
                                 "Left lup 310,10", "Right move 20,20"));
}

TEST_F(InputTest, APressFocusesTheFormItLandsOn) {
    TRecordingForm& First = ShowForm(Bounds(100, 100, 200, 200), "First");
    TRecordingForm& Second = ShowForm(Bounds(400, 100, 200, 200), "Second");
    First.Recorded = Second.Recorded = {WM_KEYDOWN};
    EXPECT_TRUE(WindowOf(Second).Focused());
    Input().Click(First, {10, 10});
    EXPECT_TRUE(WindowOf(First).Focused());
    EXPECT_TRUE(First.Active());
    Input().PressKey('K');
    EXPECT_THAT(Log, ElementsAre("First keydown 75"));
}

// A click that opens a nested loop (as a popup menu does) is answered by scripted input.
TEST_F(InputTest, WhenIdleScriptsInputForANestedLoop) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TGraphicRecorder Opener(F, "Opener", Bounds(10, 10, 40, 20), Log);
    TGraphicRecorder Closer(F, "Closer", Bounds(60, 10, 40, 20), Log);
    Opener.Recorded = Closer.Recorded = {};
    bool Open = false;
    Opener.OnClick = [&](TObject*) {
        Open = true;
        Log.push_back("loop runs");
        Application().RunNestedLoop([&] { return !Open; });
        Log.push_back("loop ended");
    };
    Closer.OnClick = [&](TObject*) {
        Log.push_back("closer clicked");
        Open = false;
    };
    bool PreviousRan = false;
    Application().OnIdle = [&](TObject*, bool&) { PreviousRan = true; };
    Input().WhenIdle([&] { Input().MoveTo(Closer); });
    Input().WhenIdle([&] { Input().Click(); });
    Input().Click(Opener);
    EXPECT_THAT(Log, ElementsAre("loop runs", "closer clicked", "loop ended"));
    EXPECT_EQ(Input().PendingSteps(), 0u);
    // The handler that was there before is back.
    bool Done = true;
    Application().OnIdle(nullptr, Done);
    EXPECT_TRUE(PreviousRan);
}

TEST_F(InputTest, TheDriverRefusesKeysWithoutAFocusedWindowAndButtonsAsKeys) {
    EXPECT_THROW(Input().PressKey('A'), EInvalidOperation);
    ShowForm();
    EXPECT_THROW(Input().KeyDown(VK_LBUTTON), EInvalidArgument);
    EXPECT_THROW(Input().AltLetter('!'), EInvalidArgument);
}

}  // namespace
}  // namespace morvane
