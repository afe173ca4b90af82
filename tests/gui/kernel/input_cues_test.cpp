// The keyboard cues: accelerator underlines and focus rectangles stay hidden until the
// keyboard is used.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/InputFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both flags together, 2 + 1 = 3, which the log shows as the number after the slash.
constexpr unsigned kHidden = UISF_HIDEACCEL | UISF_HIDEFOCUS;

// The flags say what is hidden, so 0 means that underlines and focus rectangles are both visible.
unsigned Query(TControl& C) {
    return static_cast<unsigned>(C.Perform(WM_QUERYUISTATE));
}

class CuesTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        F = &ShowForm();
        F->Recorded = {WM_UPDATEUISTATE};
        Edit = new TWinRecorder(*F, "Edit", Bounds(10, 10, 50, 20), Log);
        Panel = new TWinRecorder(*F, "Panel", Bounds(10, 40, 200, 100), Log);
        Label = new TGraphicRecorder(*Panel, "Label", Bounds(10, 10, 50, 20), Log);
        // Limits the log to the updates, so other messages do not disturb the exact lists the
        // tests expect.
        Edit->Recorded = Panel->Recorded = Label->Recorded = {WM_UPDATEUISTATE};
        Edit->SetTabStop(true);
        Edit->SetFocus();
        // Last, so that nothing recorded during the set-up is left in the log.
        Log.clear();
    }
    TRecordingForm* F = nullptr;
    TWinRecorder* Edit = nullptr;
    TWinRecorder* Panel = nullptr;
    TGraphicRecorder* Label = nullptr;
};

TEST_F(CuesTest, HiddenAtFirstAndShownByAltAndTab) {
    EXPECT_EQ(Query(*F), kHidden);
    EXPECT_EQ(Query(*Label), kHidden);
    // A click leaves the cues hidden and sends no update.
    Input().Click(*Edit);
    EXPECT_EQ(Query(*Edit), kHidden);
    EXPECT_THAT(Log, IsEmpty());
    Input().PressKey(VK_MENU);
    // The numbers are the action and the flags: UIS_CLEAR is 2 and UISF_HIDEACCEL is 2. The form
    // comes first, then its children, with the label after the panel that holds it.
    EXPECT_THAT(Log, ElementsAre("Form uistate 2/2", "Edit uistate 2/2", "Panel uistate 2/2",
                                 "Label uistate 2/2"));
    EXPECT_EQ(Query(*Label), unsigned(UISF_HIDEFOCUS));
    Log.clear();
    Input().PressKey(VK_MENU);  // nothing changes, nobody hears
    EXPECT_THAT(Log, IsEmpty());
    Input().PressKey(VK_TAB);
    // Tab clears the other flag, UISF_HIDEFOCUS, which is 1. Alt has already cleared the first, so
    // nothing remains hidden.
    EXPECT_THAT(Log, ElementsAre("Form uistate 2/1", "Edit uistate 2/1", "Panel uistate 2/1",
                                 "Label uistate 2/1"));
    EXPECT_EQ(Query(*Edit), 0u);
}

TEST_F(CuesTest, TheArrowsShowTheFocusRectangles) {
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(Query(*F), unsigned(UISF_HIDEACCEL));
}

TEST_F(CuesTest, WMUpdateUIStateSetsAndClearsTheFlags) {
    // The action goes into the low word and the flags into the high word. Clearing both is logged
    // as 2/3, setting the accelerator flag as 1/2.
    F->Perform(WM_UPDATEUISTATE, MakeWParam(UIS_CLEAR, kHidden));
    EXPECT_EQ(Query(*Edit), 0u);
    F->Perform(WM_UPDATEUISTATE, MakeWParam(UIS_SET, UISF_HIDEACCEL));
    EXPECT_EQ(Query(*Edit), unsigned(UISF_HIDEACCEL));
    EXPECT_THAT(Log, ElementsAre("Form uistate 2/3", "Edit uistate 2/3", "Panel uistate 2/3",
                                 "Label uistate 2/3", "Form uistate 1/2", "Edit uistate 1/2",
                                 "Panel uistate 1/2", "Label uistate 1/2"));
    // A control asks its form to change: WM_CHANGEUISTATE goes up, the update comes down.
    Log.clear();
    // Sent to the innermost control, yet all four log an update, so the change applies to the
    // whole form.
    Label->Perform(WM_CHANGEUISTATE, MakeWParam(UIS_CLEAR, UISF_HIDEACCEL));
    EXPECT_EQ(Query(*F), 0u);
    EXPECT_EQ(Log.size(), 4u);
}

// UIS_INITIALIZE hides the cues after mouse input and shows them after keyboard input.
TEST_F(CuesTest, UISInitializeFollowsTheLastInput) {
    // A plain letter makes the keyboard the last input used; the click further down turns that
    // round for the same message.
    Input().PressKey('K');
    F->Perform(WM_UPDATEUISTATE, MakeWParam(UIS_INITIALIZE, kHidden));
    EXPECT_EQ(Query(*Edit), 0u);
    Input().Click(*Edit);
    F->Perform(WM_UPDATEUISTATE, MakeWParam(UIS_INITIALIZE, kHidden));
    EXPECT_EQ(Query(*Edit), kHidden);
}

TEST_F(CuesTest, EachFormKeepsItsOwnCues) {
    // Pressed before the second form exists: the first has its underlines shown, while the new one
    // starts with both cues hidden.
    Input().PressKey(VK_MENU);
    TRecordingForm& Other = ShowForm(Bounds(500, 100, 200, 200), "Other");
    EXPECT_EQ(Query(*F), unsigned(UISF_HIDEFOCUS));
    EXPECT_EQ(Query(Other), kHidden);
}

}  // namespace
}  // namespace morvane
