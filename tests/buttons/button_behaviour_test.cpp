// The button under the user's hands: hover with its poll, press and click, latched groups,
// double clicks and the drop-down menu with its re-open guard.

#include <gmock/gmock.h>

#include "buttons/MVButton.h"
#include "gui/kernel/Timers.h"
#include "gui/menus/Menus.h"
#include "gui/widgets/StdCtrls.h"
#include "kit/PackageFixture.h"

namespace morvane {
namespace {

class ButtonBehaviourTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 400, 200);
        Form->Show();
        PumpIdle();
    }
    void TearDown() override { PackageTest::TearDown(); }
    TMVButton* Add(int Left, int Group = 0) {
        auto* B = new TMVButton(Form);
        B->SetParent(Form);
        B->SetBounds(Left, 20, 80, 30);
        B->SetGroupIndex(Group);
        B->OnClick = [this, B](TObject*) { Log.push_back("click " + std::to_string(B->Left())); };
        B->OnDblClick = [this, B](TObject*) { Log.push_back("dbl " + std::to_string(B->Left())); };
        PumpIdle();
        return B;
    }
    // A one-item drop-down menu for B that counts how often it opens.
    TPopupMenu* AttachMenu(TMVButton& B) {
        auto* Menu = new TPopupMenu(Form);
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption("One");
        Menu->Items()->Add(Item);
        B.SetDropdownMenu(Menu);
        Menu->OnPopup = [this](TObject*) { ++Opened; };
        return Menu;
    }
    TForm* Form = nullptr;
    std::vector<std::string> Log;
    int Opened = 0;
};

using ::testing::ElementsAre;

TEST_F(ButtonBehaviourTest, ReleaseInsideClicksAndReleaseOutsideDoesNot) {
    TMVButton* B = Add(20);
    Input().MoveTo(*B);
    Input().Press();
    EXPECT_EQ(B->State(), bsDown);
    Input().Release();
    EXPECT_EQ(B->State(), bsUp);
    EXPECT_THAT(Log, ElementsAre("click 20"));

    // The row just below the button still counts as inside.
    Input().Press();
    Input().MoveTo(*B, {10, 30});
    EXPECT_EQ(B->State(), bsDown);
    Input().MoveTo(*B, {10, 31});
    EXPECT_EQ(B->State(), bsUp);
    Input().Release();
    EXPECT_THAT(Log, ElementsAre("click 20"));
    EXPECT_EQ(B->State(), bsUp);
}

TEST_F(ButtonBehaviourTest, HoverPollAloneClearsTheHotLook) {
    TMVButton* B = Add(20);
    Input().MoveTo(*B);
    EXPECT_TRUE(B->MouseInControl());
    PumpIdle();  // the paint starts the poll
    Input().WarpCursor({300, 150});
    AdvanceTime(9);
    EXPECT_TRUE(B->MouseInControl());
    AdvanceTime(1);
    EXPECT_FALSE(B->MouseInControl());
}

// An hour of virtual time over a hovered button: the poll's firings that could change nothing
// are jumped over, another timer still fires at every one of its due times, and the poll still
// notices the pointer leaving on time.
TEST_F(ButtonBehaviourTest, ALongWaitOverAHoveredButtonJumpsOverItsIdlePoll) {
    TMVButton* B = Add(20);
    Input().MoveTo(*B);
    PumpIdle();  // the paint starts the poll
    TTimer Clock(nullptr);
    Clock.SetInterval(1000);
    int Ticks = 0;
    Clock.OnTimer = [&](TObject*) { ++Ticks; };
    const std::uint64_t Before = Application().Timers().FiredCount();
    AdvanceTime(3600 * 1000);
    EXPECT_EQ(Ticks, 3600);
    EXPECT_LT(Application().Timers().FiredCount() - Before, 4u * 3600);  // not 363,600
    EXPECT_TRUE(B->MouseInControl());
    Input().WarpCursor({300, 150});
    AdvanceTime(10);
    EXPECT_FALSE(B->MouseInControl());
}

// A mouse-enter lights the button only when nothing holds the mouse elsewhere: not while the
// form is disabled (behind a modal dialog), nor while another control has captured the mouse.
TEST_F(ButtonBehaviourTest, EnterIsIgnoredOnADisabledFormAndWhileTheMouseIsCaptured) {
    TMVButton* B = Add(20);
    TMVButton* Other = Add(110);
    auto Enter = [&] {
        B->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(B));
        const bool Hot = B->MouseInControl();
        B->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(B));
        return Hot;
    };
    EXPECT_TRUE(Enter());
    Form->SetEnabled(false);
    EXPECT_FALSE(Enter());
    Form->SetEnabled(true);
    // Behind a modal dialog the form keeps Enabled, but its window takes no input.
    TForm* Dialog = new TForm(&Application());
    Dialog->SetBounds(50, 50, 100, 60);
    bool HotBehindDialog = true;
    TTimer User(nullptr);
    User.SetInterval(5);
    User.OnTimer = [&](TObject*) {
        if (!Dialog->Visible()) return;
        HotBehindDialog = Enter();
        Dialog->SetModalResult(mrOk);
    };
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_FALSE(HotBehindDialog);
    EXPECT_TRUE(Enter());
    SetCaptureControl(Other);
    EXPECT_FALSE(Enter());
    SetCaptureControl(nullptr);
    B->SetDragMode(dmAutomatic);
    EXPECT_FALSE(Enter());
}

TEST_F(ButtonBehaviourTest, GroupLatchesOneButtonAndAllowAllUpLetsItGo) {
    TMVButton* A = Add(20, 1);
    TMVButton* B = Add(110, 1);
    TMVButton* C = Add(200, 1);
    Input().Click(*A);
    EXPECT_TRUE(A->Down());
    EXPECT_EQ(A->State(), bsExclusive);
    Input().Click(*B);
    EXPECT_FALSE(A->Down());
    EXPECT_TRUE(B->Down());
    AdvanceTime(1000);  // far enough apart not to be a double click
    Input().Click(*B);  // cannot be released without AllowAllUp
    EXPECT_TRUE(B->Down());

    C->SetAllowAllUp(true);  // the group copies it
    EXPECT_TRUE(A->AllowAllUp());
    AdvanceTime(1000);
    Input().Click(*B);
    EXPECT_FALSE(B->Down());
    EXPECT_FALSE(A->Down() || C->Down());
    EXPECT_THAT(Log, ElementsAre("click 20", "click 110", "click 110", "click 110"));
}

TEST_F(ButtonBehaviourTest, AGroupBroadcastFromAnotherKindOfControlIsIgnored) {
    TMVButton* A = Add(20, 1);
    A->SetDown(true);
    TButton Foreign(Form);
    Foreign.SetParent(Form);
    TMessage Message{CM_BUTTONPRESSED, 1,
                     LPARAM(reinterpret_cast<intptr_t>(static_cast<TObject*>(&Foreign))), 0};
    Form->Broadcast(Message);
    EXPECT_TRUE(A->Down());
}

// Without a group a button is never down: it is not latched, and one latched comes up when it
// leaves its group (else a form storing it would read back a different button).
TEST_F(ButtonBehaviourTest, DownNeedsAGroup) {
    TMVButton* B = Add(20);
    B->SetDown(true);
    EXPECT_FALSE(B->Down());
    TMVButton* Latched = Add(110, 2);
    Latched->SetDown(true);
    ASSERT_TRUE(Latched->Down());
    Latched->SetGroupIndex(0);
    EXPECT_FALSE(Latched->Down());
    EXPECT_EQ(Latched->State(), bsUp);
}

TEST_F(ButtonBehaviourTest, DoubleClickReportsOnlyOnALatchedButton) {
    TMVButton* Plain = Add(20);
    TMVButton* Latched = Add(110, 2);
    Input().DoubleClick(*Plain, {10, 10});
    EXPECT_THAT(Log, ElementsAre("click 20", "click 20"));
    Log.clear();
    Latched->SetAllowAllUp(true);
    Input().DoubleClick(*Latched, {10, 10});
    // First click latches it; the second press finds it down and reports the double click.
    EXPECT_THAT(Log, ElementsAre("click 110", "dbl 110", "click 110"));
}

// While the menu is open the scripted user acts from a timer, as the menu's loop runs timers.
TEST_F(ButtonBehaviourTest, DropdownOpensUnderTheButtonPressedAndOpensAgainAfterTheGuard) {
    TMVButton* B = Add(20);
    TPopupMenu* Menu = AttachMenu(*B);
    std::vector<TButtonState> WhileOpen;
    TTimer User(nullptr);
    User.SetInterval(5);
    User.OnTimer = [&](TObject*) {
        if (Menu->OpenLevelCount() == 0) return;
        WhileOpen.push_back(B->State());
        Menu->CloseMenu();
    };

    Input().Click(*B);
    EXPECT_EQ(Opened, 1);
    EXPECT_THAT(WhileOpen, ElementsAre(bsDown));
    EXPECT_EQ(Menu->PopupPoint(), B->ClientToScreen({0, 30}));
    EXPECT_EQ(B->State(), bsUp);

    AdvanceTime(1000);  // the 1-ms guard has fired: a new press opens it again
    Input().Click(*B);
    EXPECT_EQ(Opened, 2);
    EXPECT_TRUE(Log.empty());  // a drop-down button never clicks
}

// The press that closes the menu comes back to the button after Popup has returned, before the
// 1-ms guard has fired: it must not open the menu again. Once the guard fired, a press does.
TEST_F(ButtonBehaviourTest, ThePressThatClosesTheMenuDoesNotReopenIt) {
    TMVButton* B = Add(20);
    TPopupMenu* Menu = AttachMenu(*B);
    bool ClosedByPress = false;
    TTimer User(nullptr);
    User.SetInterval(5);
    User.OnTimer = [&](TObject*) {
        if (Menu->OpenLevelCount() == 0) return;
        if (ClosedByPress) return Menu->CloseMenu();
        ClosedByPress = true;
        Input().Release();  // the press that opened the menu ends
        Input().Press();    // and a new one on the button closes it
    };

    AdvanceTime(1);  // the guard's first tick after construction only disarms it
    Input().MoveTo(*B);
    Input().Press();
    EXPECT_TRUE(ClosedByPress);
    EXPECT_EQ(Menu->OpenLevelCount(), 0);
    EXPECT_EQ(Opened, 1);
    EXPECT_EQ(B->State(), bsUp);  // the closing press left the face up
    Input().Release();
    EXPECT_EQ(Opened, 1);
    EXPECT_TRUE(Log.empty());

    AdvanceTime(1);  // the guard fires on the next tick
    Input().Press();
    EXPECT_EQ(Opened, 2);
    Input().Release();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ButtonBehaviourTest, PressedContentSitsOnePixelRightAndDown) {
    TMVButton* B = Add(20);
    B->SetCaption("Press");
    B->Font().SetColor(clBlack);
    B->SetFlat(true);  // the same background pressed and not: only the content moves
    PumpIdle();
    auto Up = FormPixels(*Form);
    Input().MoveTo(*B);
    Input().Press();
    PumpIdle();
    auto Down = FormPixels(*Form);
    Input().Release();
    // The caption's dark pixels, well inside the face, moved by (1, 1).
    int Dark = 0;
    for (int Y = 28; Y < 42; ++Y)
        for (int X = 30; X < 90; ++X) {
            if ((Up->Pixel(X, Y) & 0xFF) >= 0x40) continue;
            ++Dark;
            EXPECT_EQ(Down->Pixel(X + 1, Y + 1), Up->Pixel(X, Y)) << X << "," << Y;
        }
    EXPECT_GT(Dark, 0);
}

TEST_F(ButtonBehaviourTest, AClickHandlerMayDestroyTheButton) {
    TMVButton* B = Add(20);
    B->OnClick = [B](TObject*) { delete B; };
    Input().Click(*B);
    EXPECT_EQ(Form->ControlCount(), 0);
}

// The press first focuses the proxy; the OnExit of the control that had focus may destroy the
// button before the press reaches it.
TEST_F(ButtonBehaviourTest, AFocusHandlerMayDestroyTheButtonBeforeItsPress) {
    TMVButton* B = Add(20);
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Edit->SetBounds(200, 20, 80, 22);
    Edit->SetFocus();
    Edit->OnExit = [&B](TObject*) {
        delete B;
        B = nullptr;
    };
    Input().MoveTo(*B);
    Input().Press();
    EXPECT_EQ(B, nullptr);
    Input().Release();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ButtonBehaviourTest, SpaceOnTheFocusedButtonOpensItsMenu) {
    TMVButton* B = Add(20);
    TPopupMenu* Menu = AttachMenu(*B);
    TTimer User(nullptr);
    User.SetInterval(5);
    User.OnTimer = [&](TObject*) {
        if (Menu->OpenLevelCount() != 0) Menu->CloseMenu();
    };
    B->FocusButton()->SetFocus();
    PumpIdle();
    Input().PressKey(VK_SPACE);
    EXPECT_EQ(Opened, 1);
    EXPECT_TRUE(Log.empty());
}

}  // namespace
}  // namespace morvane
