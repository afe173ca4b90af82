// Hints: timing on the virtual clock, what hides them, disabled controls, the ShowHint chain,
// the handlers that change the text, and the window.

#include "gui/InputFixture.h"
#include "gui/kernel/Hints.h"

namespace morvane {
namespace {

// A form whose input routing reports the pointer to the hints, as the application's does.
class THintForm : public TForm {
  public:
    THintForm() : TForm(&Application()) {}

  protected:
    void RouteMouse(const TNativeMouseEvent& e) override {
        // Routing comes first, so MouseControl() is read as it stands after the event, not before
        // it.
        RouteMouseEvent(*this, e);
        // Leave has to be reported as well as Move: once the pointer is outside the form no
        // further Move would tell the hints that it has gone. A press or a turn of the wheel
        // cancels without regard to the control under the pointer.
        if (e.kind == TNativeMouseEvent::Move || e.kind == TNativeMouseEvent::Leave)
            HintMouseMoved(MouseControl(), e.screen);
        else if (e.kind == TNativeMouseEvent::Press || e.kind == TNativeMouseEvent::Wheel)
            HintCancel();
    }
    void RouteKey(const TNativeKeyEvent& e) override {
        RouteKeyEvent(*this, e);
        // Releasing a key does not cancel, so a hint that appears while a key is held survives the
        // release.
        if (e.kind == TNativeKeyEvent::Down) HintCancel();
    }
};

// A plain control with a hint.
class THinted : public TCustomControl {
  public:
    THinted(TWinControl& Parent, const TRect& R, const std::string& Hint)
        : TCustomControl(&Parent) {
        // Bounds and hint are set before SetParent, so the control is complete when it joins its
        // parent.
        SetBounds(R.Left, R.Top, R.Width(), R.Height());
        SetHint(Hint);
        SetParent(&Parent);
    }
    // When set, it replaces the inherited handling of CM_HINTSHOW. It may edit the info in place,
    // or refuse the hint by setting the message's Result to 1.
    std::function<void(THintInfo&, TMessage&)> OnHintShow;

  protected:
    void Dispatch(TMessage& M) override {
        // LParam carries the address of the sender's THintInfo, so whatever the handler changes
        // through the reference is seen by the sender.
        if (M.Msg == CM_HINTSHOW && OnHintShow)
            return OnHintShow(*reinterpret_cast<THintInfo*>(M.LParam), M);
        TCustomControl::Dispatch(M);
    }
};

class HintTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        Form = new THintForm;
        Form->SetPosition(poDesigned);
        Form->SetBoundsRect(Bounds(100, 100, 400, 300));
        Form->Show();
        Save = new THinted(*Form, Bounds(10, 10, 80, 24), "Save|Saves the file");
        // Save alone gets ShowHint. The form and Plain are left without it, which makes Plain the
        // place where the tests move to get rid of a hint.
        Save->SetShowHint(true);
        Plain = new THinted(*Form, Bounds(10, 50, 80, 24), "");
        PumpIdle();
    }
    THintManager& H() { return Hints(); }

    THintForm* Form = nullptr;
    THinted* Save = nullptr;
    THinted* Plain = nullptr;
};

TEST_F(HintTest, AppearsAfterThePauseBelowTheCursorAndHidesAfterTheHidePause) {
    Input().MoveTo(*Save, {20, 10});
    // 499 + 1 brackets the pause of 500 ms: nothing one millisecond early, the hint exactly on
    // time.
    AdvanceTime(499);
    EXPECT_FALSE(H().HintShowing());
    AdvanceTime(1);
    ASSERT_TRUE(H().HintShowing());
    // The bar splits "Save|Saves the file": the part before it is the window's text, the part
    // after it is what Hint() returns.
    EXPECT_EQ(H().HintText(), "Save");
    EXPECT_EQ(H().HintControl(), Save);
    EXPECT_EQ(H().Hint(), "Saves the file");
    const TPoint Cursor = Save->ClientToScreen({20, 10});
    EXPECT_EQ(H().HintBounds().TopLeft(), (TPoint{Cursor.X, Cursor.Y + 20}));
    // Moving on the control keeps it.
    Input().MoveTo(*Save, {30, 12});
    // No time has passed since the hint appeared, so 2400 + 100 brackets the hide pause of 2500
    // ms.
    AdvanceTime(2400);
    EXPECT_TRUE(H().HintShowing());
    AdvanceTime(100);
    EXPECT_FALSE(H().HintShowing());
    // Dismissed: it stays away while the pointer stays, and comes back after leaving.
    Input().MoveTo(*Save, {40, 12});
    // Twice the normal pause, so a hint started again by the move within the control would have
    // appeared.
    AdvanceTime(1000);
    EXPECT_FALSE(H().HintShowing());
    // A single stop on another control counts as leaving and lets the hint start again.
    Input().MoveTo(*Plain);
    Input().MoveTo(*Save);
    AdvanceTime(500);
    EXPECT_TRUE(H().HintShowing());
}

TEST_F(HintTest, LeavingPressingOrTypingHidesIt) {
    // Pairs of a name for the failure messages and the action that should hide the hint.
    const std::vector<std::pair<const char*, std::function<void()>>> Ways{
        {"onto a control without hint", [&] { Input().MoveTo(*Plain); }},
        {"out of the form",
         [&] {
             Input().MoveToScreen({50, 50});
         }},
        {"press",
         [&] {
             Input().Press();
             Input().Release();
         }},
        {"key", [&] { Input().PressKey(VK_SHIFT); }},
    };
    for (const auto& [Name, Hide] : Ways) {
        // Starts each round afresh: a hint dismissed over Save would not return while the pointer
        // stayed there.
        Input().MoveTo(*Plain);
        Input().MoveTo(*Save);
        AdvanceTime(500);
        ASSERT_TRUE(H().HintShowing()) << Name;
        Hide();
        EXPECT_FALSE(H().HintShowing()) << Name;
        // Hidden at once is not enough. After twice the pause the hint must still be away, so a
        // timer left running would be noticed.
        AdvanceTime(1000);
        EXPECT_FALSE(H().HintShowing()) << Name;
    }
}

TEST_F(HintTest, MovingFromOneHintToAnotherTakesTheShortPause) {
    auto* Open = new THinted(*Form, Bounds(100, 10, 80, 24), "Open");
    Open->SetShowHint(true);
    Input().MoveTo(*Save);
    // The first hint has to be on show when the pointer crosses over, since that is what earns the
    // short pause.
    AdvanceTime(500);
    Input().MoveTo(*Open);
    EXPECT_FALSE(H().HintShowing());
    // 49 + 1 brackets the short pause of 50 ms, a tenth of the normal one.
    AdvanceTime(49);
    EXPECT_FALSE(H().HintShowing());
    AdvanceTime(1);
    EXPECT_EQ(H().HintText(), "Open");
}

TEST_F(HintTest, DisabledControlsShowTheirHints) {
    Save->SetEnabled(false);
    Input().MoveTo(*Save);
    AdvanceTime(500);
    EXPECT_EQ(H().HintText(), "Save");
}

TEST_F(HintTest, ShowHintComesThroughTheParentsChain) {
    auto* Panel = new THinted(*Form, Bounds(150, 100, 200, 150), "Panel");
    auto* Child = new THinted(*Panel, Bounds(10, 10, 80, 24), "Child");
    auto* Blank = new THinted(*Panel, Bounds(10, 50, 80, 24), "");
    auto* Refuses = new THinted(*Panel, Bounds(10, 90, 80, 24), "Refuses");
    // Cut off from the parent's setting before the panel's ShowHint is turned on, so the control
    // keeps its own value, off. In the opposite order it could have taken over the panel's.
    Refuses->SetParentShowHint(false);
    Panel->SetShowHint(true);
    PumpIdle();
    struct TCase {
        TControl* Under;
        const char* Text;  // "" for no hint
        // Kept apart from the text, because Blank and Refuses both show "Panel": for Blank the
        // hint still belongs to Blank itself, for Refuses it belongs to the panel.
        TControl* HintControl;
    };
    const std::vector<TCase> Cases{
        {Child, "Child", Child},    // ShowHint follows the panel's (ParentShowHint)
        {Blank, "Panel", Blank},    // no text of its own: the parent's text
        {Refuses, "Panel", Panel},  // ShowHint off: the panel's hint shows
        {Plain, "", nullptr},       // the form shows no hints
    };
    for (const TCase& C : Cases) {
        // (0, 0) is outside the form, which starts at (100, 100). Leaving between cases hides the
        // previous hint, so no case depends on the one before.
        Input().MoveToScreen({0, 0});
        Input().MoveTo(*C.Under);
        AdvanceTime(500);
        EXPECT_EQ(H().HintText(), C.Text) << C.Under->Hint();
        EXPECT_EQ(H().HintControl(), C.HintControl) << C.Under->Hint();
    }
    // The application's switch turns them all off.
    H().SetShowHint(false);
    Input().MoveToScreen({0, 0});
    Input().MoveTo(*Child);
    AdvanceTime(500);
    EXPECT_FALSE(H().HintShowing());
}

TEST_F(HintTest, TheControlAndOnShowHintMayChangeTheTextOrRefuse) {
    // The control changes the text first and OnShowHint receives the result: "Save" becomes "Save
    // (Ctrl+S)" and then "[Save (Ctrl+S)]".
    Save->OnHintShow = [](THintInfo& Info, TMessage&) { Info.HintStr += " (Ctrl+S)"; };
    std::string Seen;
    H().OnShowHint = [&](std::string& Text, bool&, THintInfo& Info) {
        Seen = Text;
        Text = "[" + Text + "]";
        Info.HintColor = clYellow;
    };
    Input().MoveTo(*Save);
    AdvanceTime(500);
    EXPECT_EQ(Seen, "Save (Ctrl+S)");
    EXPECT_EQ(H().HintText(), "[Save (Ctrl+S)]");
    // The corner of the hint's bounds leads to its native window, whose pixels show whether
    // HintColor was used.
    const THeadlessWindow* W = Headless().WindowAt(H().HintBounds().TopLeft());
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(W->Pixels().Pixel(2, 2), Color32(clYellow));

    // The second way clears the control's handler first, so that the refusal comes from OnShowHint
    // alone.
    const std::vector<std::pair<const char*, std::function<void()>>> Refusals{
        {"CM_HINTSHOW", [&] { Save->OnHintShow = [](THintInfo&, TMessage& M) { M.Result = 1; }; }},
        {"OnShowHint",
         [&] {
             Save->OnHintShow = nullptr;
             H().OnShowHint = [](std::string&, bool& CanShow, THintInfo&) { CanShow = false; };
         }},
    };
    for (const auto& [Name, Refuse] : Refusals) {
        Refuse();
        Input().MoveTo(*Plain);
        Input().MoveTo(*Save);
        AdvanceTime(1000);
        EXPECT_FALSE(H().HintShowing()) << Name;
    }
}

TEST_F(HintTest, TheWindowHasTheInfoColoursAFrameAndStaysOnScreen) {
    // Set before the hint is painted. Pure red makes the text easy to tell from the frame and the
    // background when pixels are counted.
    Headless().SetSysColor(COLOR_INFOTEXT, RGB(255, 0, 0));
    Input().MoveTo(*Save);
    AdvanceTime(500);
    const TRect B = H().HintBounds();
    const THeadlessWindow* W = Headless().WindowAt(B.TopLeft());
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(W->Kind(), TNativeWindowKind::Hint);
    const TBitmap32& P = W->Pixels();
    EXPECT_EQ(P.Pixel(0, 0), Color32(clWindowFrame));
    EXPECT_EQ(P.Pixel(B.Width() - 1, B.Height() / 2), Color32(clWindowFrame));
    EXPECT_EQ(P.Pixel(1, 1), Color32(clInfoBk));
    // The text, inside the frame, in the info text colour (smoothed at its edges).
    int Text = 0;
    // Both loops leave out the outermost pixels, which belong to the frame.
    for (int Y = 1; Y < P.Height() - 1; ++Y)
        for (int X = 1; X < P.Width() - 1; ++X) {
            const TColor32 C = P.Pixel(X, Y);
            // The comparison adds 1 for a pixel that is mostly red. The margins of 200 and 100
            // accept slightly smoothed pixels as well as pure red.
            Text += RedComponent(C) > 200 && GreenComponent(C) < 100 && BlueComponent(C) < 100;
        }
    // A low bound shows that text was drawn without tying the test to a font's exact shapes.
    EXPECT_GT(Text, 10);

    // At the bottom of the work area the hint goes above the cursor.
    Form->SetTop(760 - 40);
    PumpIdle();
    Input().MoveTo(*Plain);
    // With the form's top at 720 and Save 10 below it, the cursor is at 720 + 10 + 20 = 750 or
    // lower. A hint 20 below that would begin at 770, past the 760 from which the form was placed.
    Input().MoveTo(*Save, {20, 20});
    AdvanceTime(500);
    const TPoint Cursor = Save->ClientToScreen({20, 20});
    // Above the cursor there is no gap: the hint's bottom edge is the cursor's own line.
    EXPECT_EQ(H().HintBounds().Bottom, Cursor.Y);
}

}  // namespace
}  // namespace morvane
