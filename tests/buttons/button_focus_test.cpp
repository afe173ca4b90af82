// The hidden focus proxy: focus by keyboard and mouse, Default, Cancel, the accelerator, the
// tab order and the enabled state it carries.

#include <gmock/gmock.h>

#include "buttons/MVButton.h"
#include "gui/widgets/StdCtrls.h"
#include "kit/PackageFixture.h"

namespace morvane {
namespace {

// Sends scripted keys and clicks to a form and checks what reaches a TMVButton through the proxy
// that FocusButton() returns. A test adds its buttons first and then calls ShowForm, which shows
// the form and puts the focus on First, a plain TButton, so that the next key starts from a known
// control. The OnClick handlers append their captions to Log, so its order tells which button each
// key reached.
class ButtonFocusTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 400, 200);
        First = new TButton(Form);
        First->SetParent(Form);
        First->SetBounds(10, 100, 80, 25);
    }
    void TearDown() override { PackageTest::TearDown(); }
    TMVButton* Add(int Left, const std::string& Caption) {
        auto* B = new TMVButton(Form);
        B->SetParent(Form);
        B->SetBounds(Left, 20, 80, 30);
        B->SetCaption(Caption);
        B->OnClick = [this, Caption](TObject*) { Log.push_back(Caption); };
        return B;
    }
    void ShowForm() {
        Form->Show();
        PumpIdle();
        First->SetFocus();
        PumpIdle();
    }
    TForm* Form = nullptr;
    TButton* First = nullptr;
    std::vector<std::string> Log;
};

using ::testing::ElementsAre;

TEST_F(ButtonFocusTest, TabShowsTheFocusRectangleAndAMousePressGivesFocusWithoutIt) {
    TMVButton* B = Add(20, "OK");
    ShowForm();
    EXPECT_FALSE(B->ShowsFocus());
    Input().PressKey(VK_TAB);
    EXPECT_TRUE(B->FocusButton()->Focused());
    EXPECT_TRUE(B->ShowsFocus());
    // Space goes to the focused proxy, yet the entry in Log comes from the button's own OnClick.
    Input().PressKey(VK_SPACE);
    EXPECT_THAT(Log, ElementsAre("OK"));

    // Focus returns to First so that the click below has to move it again, this time by mouse.
    First->SetFocus();
    PumpIdle();
    EXPECT_FALSE(B->ShowsFocus());
    Input().Click(*B);
    EXPECT_TRUE(B->FocusButton()->Focused());
    EXPECT_FALSE(B->ShowsFocus());
}

TEST_F(ButtonFocusTest, DefaultCancelAndTheAcceleratorClickTheButton) {
    TMVButton* Ok = Add(20, "OK");
    TMVButton* Stop = Add(110, "Stop");
    TMVButton* Save = Add(200, "&Save");
    Ok->SetDefault(true);
    Stop->SetCancel(true);
    EXPECT_TRUE(Ok->Default());
    // A focused push button takes Enter itself; from an edit it goes to the default button.
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Edit->SetBounds(110, 100, 80, 25);
    ShowForm();
    Edit->SetFocus();
    PumpIdle();
    // Enter and Escape must come before Alt+S: the accelerator moves the focus from the edit to
    // Save's proxy, which would then take Enter itself.
    Input().PressKey(VK_RETURN);
    Input().PressKey(VK_ESCAPE);
    Input().AltLetter('S');
    EXPECT_THAT(Log, ElementsAre("OK", "Stop", "&Save"));
    EXPECT_TRUE(Save->FocusButton()->Focused());  // the proxy's click takes the focus
}

TEST_F(ButtonFocusTest, DisabledProxyLeavesTheTabOrderAndAHiddenOneStays) {
    TMVButton* B = Add(20, "OK");
    ShowForm();
    B->SetEnabled(false);
    EXPECT_FALSE(B->FocusButton()->Enabled());
    Input().PressKey(VK_TAB);
    EXPECT_FALSE(B->FocusButton()->Focused());
    B->SetEnabled(true);
    // The button is enabled again before it is hidden, so the second Tab tests hiding alone.
    B->Hide();
    PumpIdle();
    First->SetFocus();
    Input().PressKey(VK_TAB);
    EXPECT_TRUE(B->FocusButton()->Focused());
}

TEST_F(ButtonFocusTest, TabOrderSetWithoutParentIsAppliedAtTheFirstPaint) {
    auto* B = new TMVButton(Form);
    // First already holds place 0, so when the proxy joins the form at 0 it pushes First to 1.
    B->SetTabOrder(0);
    EXPECT_EQ(B->TabOrder(), 0);  // the stored value while the proxy has no parent
    EXPECT_EQ(B->FocusButton()->TabOrder(), -1);
    B->SetParent(Form);
    B->SetBounds(20, 20, 80, 30);
    ShowForm();
    EXPECT_EQ(B->FocusButton()->Parent(), Form);
    EXPECT_EQ(B->TabOrder(), 0);
    EXPECT_EQ(First->TabOrder(), 1);
}

TEST_F(ButtonFocusTest, AltShowsTheAcceleratorUnderline) {
    TMVButton* B = Add(20, "&Save");
    ShowForm();
    EXPECT_FALSE(B->ShowAccelChar());  // cues hidden until the keyboard is used
    // Alt stays down while the cue is checked, and the release afterwards ends the key press.
    Input().KeyDown(VK_MENU);
    PumpIdle();
    EXPECT_TRUE(B->ShowAccelChar());
    Input().KeyUp(VK_MENU);
}

}  // namespace
}  // namespace morvane
