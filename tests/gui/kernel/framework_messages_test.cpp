// Messages: the three-step path, window creation and bounds messages, the change messages and
// their propagation to children, handles, and the system broadcasts.

#include <gtest/gtest.h>

#include "gui/FrameworkControls.h"
#include "gui/GuiFixture.h"
#include "gui/kernel/Actions.h"

namespace morvane {
namespace {

using MessageTest = GuiTest;

// A message from the user range that no class here handles, so it falls through Dispatch to
// DefaultHandler.
constexpr unsigned kProbe = WM_USER + 7;

// Writes down the steps a message takes through the three levels.
class TSteps : public TWinControl {
  public:
    using TWinControl::TWinControl;
    std::vector<std::string> steps;
    void WndProc(TMessage& m) override {
        if (m.Msg == kProbe) steps.push_back("WndProc");
        TWinControl::WndProc(m);
    }

  protected:
    void Dispatch(TMessage& m) override {
        // Other messages pass through unrecorded and with their result untouched; adding 1 to
        // those would change what their senders get back.
        if (m.Msg != kProbe) return TWinControl::Dispatch(m);
        steps.push_back("Dispatch");
        TWinControl::Dispatch(m);  // inherited: nobody handles it, so DefaultHandler
        // Runs after the inherited call, so the 41 set by DefaultHandler becomes 42. A result of
        // 42 thus shows that DefaultHandler ran inside Dispatch and that its result came back.
        m.Result += 1;
    }
    void DefaultHandler(TMessage& m) override {
        if (m.Msg == kProbe) {
            steps.push_back("DefaultHandler");
            m.Result = 41;
        }
        TWinControl::DefaultHandler(m);
    }
};

TEST_F(MessageTest, AMessageGoesThroughWndProcDispatchAndDefaultHandler) {
    auto* form = new TForm(&Application());
    auto* w = new TSteps(form);
    w->SetParent(form);
    // Perform calls the control directly and needs no window, while SendMessage below goes through
    // the handle, which is created when asked for.
    EXPECT_EQ(w->Perform(kProbe), 42);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"WndProc", "Dispatch", "DefaultHandler"}));
    EXPECT_EQ(SendMessage(w->Handle(), kProbe), 42);

    // Posted messages go through the same path, later.
    w->steps.clear();
    PostMessage(w->Handle(), kProbe);
    // Posting only queues the message; the steps appear once the queue is pumped.
    EXPECT_TRUE(w->steps.empty());
    PumpIdle();
    EXPECT_EQ(w->steps.size(), 3u);
}

TEST_F(MessageTest, HandlesAreMadeOnDemandAndForgottenWithTheirWindow) {
    auto* form = new TForm(&Application());
    auto* w = new TLogWindow(form);
    // Limits the log to these three messages, so that it can be compared as a whole without other
    // creation messages getting in.
    w->watch = [](unsigned m) { return m == WM_CREATE || m == WM_SIZE || m == WM_MOVE; };
    w->SetParent(form);
    w->SetBounds(5, 6, 30, 20);
    EXPECT_FALSE(w->HandleAllocated());
    EXPECT_FALSE(form->HandleAllocated());
    EXPECT_TRUE(w->log.empty());  // no window yet, no window messages

    const HWND h = w->Handle();  // the parent's window comes first
    EXPECT_TRUE(form->HandleAllocated());
    EXPECT_EQ(FindControl(h), w);
    // The bounds set before there was a window are reported on creation, size before position.
    EXPECT_EQ(w->log, (std::vector<unsigned>{WM_CREATE, WM_SIZE, WM_MOVE}));

    struct Case {
        TRect bounds;
        std::vector<unsigned> messages;
    };
    // Each case starts from the bounds the one before left, beginning at 5, 6, 35, 26, so their
    // order matters. The first keeps the size of 30 × 20 and only moves; the second only widens to
    // 35; the third does both, and here the move comes before the size.
    const Case cases[] = {
        {Rect(10, 6, 40, 26), {WM_MOVE}},
        {Rect(10, 6, 45, 26), {WM_SIZE}},
        {Rect(0, 0, 20, 20), {WM_MOVE, WM_SIZE}},
        {Rect(0, 0, 20, 20), {}},
    };
    for (const Case& c : cases) {
        w->log.clear();
        w->SetBoundsRect(c.bounds);
        EXPECT_EQ(w->log, c.messages) << c.bounds.Left << "," << c.bounds.Right;
    }

    delete w;
    // The handle outlives its window as a plain value. Looking it up, sending to it and posting to
    // it must all fail quietly instead of reaching the freed control.
    EXPECT_EQ(FindControl(h), nullptr);
    EXPECT_EQ(SendMessage(h, kProbe), 0);
    EXPECT_FALSE(PostMessage(h, kProbe));
}

class TStyled : public TLogWindow {
  public:
    using TLogWindow::TLogWindow;
    std::uint32_t extraStyle = 0;

  protected:
    void CreateParams(TCreateParams& p) override {
        TLogWindow::CreateParams(p);
        // Added after the inherited call has filled in the parameters. A changed extraStyle has no
        // effect on an existing window until this method runs again for a new one.
        p.Style |= extraStyle;
    }
};

TEST_F(MessageTest, RecreateWndMakesNewWindowsFromFreshParametersAndKeepsTheState) {
    auto* form = new TForm(&Application());
    auto* outer = new TStyled(form);
    outer->SetParent(form);
    outer->SetText("kept");
    auto* inner = new TLogWindow(form);
    inner->SetParent(outer);
    form->Show();
    // The old handles are kept to show that both windows are replaced: destroying the outer window
    // takes the inner one with it, so the inner must be made again too.
    const HWND oldOuter = outer->Handle(), oldInner = inner->Handle();
    EXPECT_EQ(outer->WindowParams().Style & BS_3STATE, 0u);

    outer->extraStyle = BS_3STATE | BS_MULTILINE;
    // Cleared just before the call, so the first entry is the first message of the re-creation,
    // the WM_DESTROY of the old window.
    outer->log.clear();
    outer->RecreateWnd();
    EXPECT_NE(outer->Handle(), oldOuter);
    EXPECT_NE(inner->Handle(), oldInner);
    EXPECT_EQ(FindControl(oldOuter), nullptr);
    EXPECT_EQ(FindControl(oldInner), nullptr);
    EXPECT_EQ(outer->WindowParams().Style & (BS_3STATE | BS_MULTILINE), BS_3STATE | BS_MULTILINE);
    EXPECT_EQ(outer->WindowParams().Caption, "kept");
    EXPECT_EQ(outer->Text(), "kept");
    EXPECT_EQ(outer->log.front(), unsigned(WM_DESTROY));
    EXPECT_TRUE(inner->Showing());

    auto* hidden = new TLogWindow(form);  // never shown, never asked for: nothing to remake
    hidden->SetParent(form);
    hidden->Hide();
    // Without a handle there is nothing to replace, and the call must not create a window as a
    // side effect.
    hidden->RecreateWnd();
    EXPECT_FALSE(hidden->HandleAllocated());
}

// Which message each setter sends, and that an unchanged value sends none.
TEST_F(MessageTest, SettersSendTheirChangeMessagesOnlyOnChange) {
    auto* form = new TForm(&Application());
    auto* w = new TLogWindow(form);
    w->SetParent(form);
    // Set after SetParent, so the messages caused by the insertion are not logged. The range lets
    // through the change messages and leaves out window messages.
    w->watch = [](unsigned m) { return m >= CM_BASE && m < CM_BASE + 0x100; };
    struct Case {
        const char* what;
        std::function<void()> change;
        unsigned message;
    };
    // The cases run on the same control and build on each other: it stays disabled and hidden from
    // the second case on. Text and caption send the same message, so they use different values;
    // with the same one, the caption case would see no change.
    const Case cases[] = {
        {"enabled", [&] { w->SetEnabled(false); }, CM_ENABLEDCHANGED},
        {"visible", [&] { w->SetVisible(false); }, CM_VISIBLECHANGED},
        {"text", [&] { w->SetText("Go"); }, CM_TEXTCHANGED},
        {"caption", [&] { w->SetCaption("Stop"); }, CM_TEXTCHANGED},
        {"color", [&] { w->SetColor(clAqua); }, CM_COLORCHANGED},
        {"font", [&] { w->Font().SetSize(12); }, CM_FONTCHANGED},
        {"cursor", [&] { w->SetCursor(crHandPoint); }, CM_CURSORCHANGED},
        {"showhint", [&] { w->SetShowHint(true); }, CM_SHOWHINTCHANGED},
        {"bidi", [&] { w->SetBiDiMode(bdRightToLeft); }, CM_BIDIMODECHANGED},
        {"tabstop", [&] { w->SetTabStop(true); }, CM_TABSTOPCHANGED},
    };
    for (const Case& c : cases) {
        w->log.clear();
        c.change();
        // An ASSERT, not an EXPECT, because front() on an empty vector is undefined.
        ASSERT_FALSE(w->log.empty()) << c.what;
        EXPECT_EQ(w->log.front(), c.message) << c.what;
        w->log.clear();
        // The font case is not repeated, so its check below merely sees the log just cleared. The
        // name is wrapped in std::string to compare the text, not the pointers.
        if (std::string(c.what) != "font") c.change();  // the same value again
        EXPECT_TRUE(w->log.empty()) << c.what;
    }
    // Giving a control a value of its own makes it stop following its parent for that property.
    EXPECT_FALSE(w->ParentColor());
    EXPECT_FALSE(w->ParentFont());
    EXPECT_FALSE(w->ParentShowHint());
    EXPECT_FALSE(w->ParentBiDiMode());
}

TEST_F(MessageTest, ParentPropertiesReachChildrenThatFollowTheirParent) {
    auto* form = new TForm(&Application());
    auto* panel = new TLogWindow(form);
    panel->SetParent(form);
    auto* follower = new TLogWindow(form);
    follower->SetParent(panel);
    auto* own = new TFillGraphic(panel, "Own", clLime, Rect(0, 0, 5, 5));
    // Setting a font directly turns off ParentFont, so the panel's later font change must pass
    // this control by.
    own->Font().SetName("Courier");
    EXPECT_EQ(follower->Color(), clBtnFace);  // taken from the form on insertion

    follower->log.clear();
    panel->Font().SetName("Verdana");
    panel->SetColor(clNavy);
    panel->SetShowHint(true);
    panel->SetBiDiMode(bdRightToLeft);
    // Each setter on the panel gives the follower a pair: the notice that the parent changed, then
    // the follower's own change message once it has taken the value. The pairs come in the order
    // of the four calls above.
    EXPECT_EQ(follower->log,
              (std::vector<unsigned>{CM_PARENTFONTCHANGED, CM_FONTCHANGED, CM_PARENTCOLORCHANGED,
                                     CM_COLORCHANGED, CM_PARENTSHOWHINTCHANGED, CM_SHOWHINTCHANGED,
                                     CM_PARENTBIDIMODECHANGED, CM_BIDIMODECHANGED}));
    EXPECT_EQ(follower->Font().Name(), "Verdana");
    // Taking over the parent's font must not count as setting one, or the follower would miss the
    // next change.
    EXPECT_TRUE(follower->ParentFont());
    EXPECT_EQ(follower->Color(), clNavy);
    EXPECT_TRUE(follower->ShowHint());
    EXPECT_TRUE(follower->UseRightToLeftReading());
    EXPECT_EQ(own->Font().Name(), "Courier");  // it has a font of its own
    EXPECT_EQ(own->Color(), clLime);

    own->SetParentFont(true);
    // Switching back to the parent's font copies it at once, without waiting for the parent to
    // change again.
    EXPECT_EQ(own->Font().Name(), "Verdana");
}

TEST_F(MessageTest, TheSystemBroadcastsReachEveryWindowOfEveryForm) {
    auto* first = new TForm(&Application());
    auto* second = new TForm(&Application());
    auto* outer = new TLogWindow(first);
    outer->SetParent(first);
    auto* nested = new TLogWindow(first);
    nested->SetParent(outer);
    auto* other = new TLogWindow(second);
    other->SetParent(second);
    for (TLogWindow* w : {outer, nested, other}) {
        // A broadcast goes to windows, so each control needs its handle first. The log is cleared
        // afterwards to drop the creation messages.
        w->HandleNeeded();
        w->watch = [](unsigned m) {
            return m == WM_SYSCOLORCHANGE || m == WM_PALETTECHANGED || m == WM_THEMECHANGED;
        };
        w->log.clear();
    }
    SendToAllWindows(WM_THEMECHANGED);
    // The parameter names the window that caused the palette change. That window is told as well,
    // so the three logs are expected to be equal.
    SendToAllWindows(WM_PALETTECHANGED, outer->Handle());
    // Changing a system colour brings WM_SYSCOLORCHANGE by itself; the test does not send it.
    Headless().SetSysColor(COLOR_WINDOW, RGB(9, 9, 9));
    for (TLogWindow* w : {outer, nested, other})
        EXPECT_EQ(w->log,
                  (std::vector<unsigned>{WM_THEMECHANGED, WM_PALETTECHANGED, WM_SYSCOLORCHANGE}));
}

TEST_F(MessageTest, MouseMessagesMakeClicksAndStandardEventsUnlessSuppressed) {
    auto* form = new TForm(&Application());
    auto* w = new TFillWindow(form, "W", clBlue, Rect(0, 0, 50, 50));
    std::vector<std::string> events;
    w->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        events.push_back("down " + std::to_string(int(b)) + (s.Contains(ssShift) ? "S " : " ") +
                         std::to_string(x) + "," + std::to_string(y));
    };
    w->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    w->OnClick = [&](TObject*) { events.push_back("click"); };
    w->OnDblClick = [&](TObject*) { events.push_back("dblclick"); };

    // The negative x must survive being packed into the message parameter; read back as unsigned
    // 16 bits, -3 would become 65533.
    w->Perform(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MakeMouseLParam(-3, 4));
    EXPECT_EQ(GetCaptureControl(), w);
    // The point lies inside the 50 × 50 control, so the release ends the capture and raises the
    // click, which comes before OnMouseUp.
    w->Perform(WM_LBUTTONUP, 0, MakeMouseLParam(10, 10));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    w->Perform(WM_LBUTTONDOWN, 0, MakeMouseLParam(1, 1));
    w->Perform(WM_LBUTTONUP, 0, MakeMouseLParam(80, 10));  // released outside: no click
    // A double click raises OnDblClick first and then OnMouseDown, with no OnClick.
    w->Perform(WM_LBUTTONDBLCLK, 0, MakeMouseLParam(2, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"down 0S -3,4", "click", "up", "down 0 1,1", "up",
                                                "dblclick", "down 0 2,2"}));

    events.clear();
    w->SetControlStyle(w->ControlStyle() + TControlStyle{csNoStdEvents});
    w->Perform(WM_LBUTTONDOWN, 0, MakeMouseLParam(1, 1));
    w->Perform(WM_LBUTTONUP, 0, MakeMouseLParam(1, 1));
    // csNoStdEvents silences OnMouseDown and OnMouseUp, but the pair of messages still makes a
    // click.
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

TEST_F(MessageTest, AClickExecutesTheActionThatAlsoShowsOnTheControl) {
    auto* form = new TForm(&Application());
    auto* action = new TAction(form);
    int executed = 0;
    action->OnExecute = [&](TObject*) { ++executed; };
    action->SetCaption("Save");
    auto* w = new TFillWindow(form, "W", clBlue, Rect(0, 0, 50, 50));
    // Linking copies the caption already set on the action; later changes to the action, such as
    // Enabled below, reach the control too.
    w->SetAction(action);
    EXPECT_EQ(w->Caption(), "Save");
    action->SetEnabled(false);
    EXPECT_FALSE(w->Enabled());
    action->SetEnabled(true);
    w->Click();
    EXPECT_EQ(executed, 1);

    int clicked = 0;
    w->OnClick = [&](TObject*) { ++clicked; };  // a handler of its own wins
    w->Click();
    // Still 1: the control's own OnClick ran in place of the action, not in addition to it.
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(clicked, 1);
}

TEST_F(MessageTest, CoordinatesConvertThroughEveryParent) {
    auto* form = new TForm(&Application());
    form->SetBounds(100, 50, 300, 200);
    auto* panel = new TFillWindow(form, "Panel", clBlue, Rect(10, 20, 110, 120));
    auto* g = new TFillGraphic(panel, "G", clRed, Rect(5, 6, 25, 26));
    // The offsets add up along the parents: 100 + 10 + 5 + 1 = 116 across and 50 + 20 + 6 + 1 = 77
    // down.
    EXPECT_EQ(g->ClientToScreen({1, 1}), (TPoint{116, 77}));
    EXPECT_EQ(g->ScreenToClient({116, 77}), (TPoint{1, 1}));
    EXPECT_EQ(g->ClientToParent({1, 1}), (TPoint{6, 7}));
    // With an ancestor given, the sum stops there and leaves out the form's own position: 10 + 5 +
    // 1 = 16 and 20 + 6 + 1 = 27.
    EXPECT_EQ(g->ClientToParent({1, 1}, form), (TPoint{16, 27}));
    EXPECT_EQ(g->ParentToClient({16, 27}, form), (TPoint{1, 1}));
    auto* stranger = new TForm(&Application());
    // The other form is not among the control's parents, so there is no path to convert along.
    EXPECT_THROW(g->ClientToParent({0, 0}, stranger), EInvalidOperation);
    EXPECT_THROW(panel->SetParent(panel), EInvalidOperation);
    auto* inner = new TFillWindow(panel, "Inner", clRed, Rect(0, 0, 5, 5));
    // Inner already sits on the panel, so this would close a loop of parents, and a walk up the
    // chain would not end. The refused call leaves the old parent in place.
    EXPECT_THROW(panel->SetParent(inner), EInvalidOperation);
    EXPECT_EQ(panel->Parent(), form);
    EXPECT_EQ(form->ControlAtPos({16, 27}), nullptr);  // windows only when asked for
    EXPECT_EQ(form->ControlAtPos({16, 27}, {capAllowWinControls}), panel);
    // The point 16, 27 lies in G, which covers 15, 26 to 35, 46 on the form. Inner covers 10, 20
    // to 15, 25 and is missed. Without capRecursive the search stops at the panel.
    EXPECT_EQ(form->ControlAtPos({16, 27}, {capAllowWinControls, capRecursive}), g);
    // Finds a control below a child, not just a direct one, and ignores case: the name was given
    // as "G".
    EXPECT_EQ(form->FindChildControl("g"), g);
}

TEST_F(MessageTest, ParentsReflectNotificationsToTheChildTheyConcern) {
    auto* form = new TForm(&Application());
    auto* child = new TLogWindow(form);
    child->watch = [](unsigned m) { return m >= CN_BASE; };
    child->SetParent(form);
    int record = 7;
    // The child is identified by its handle, which WM_DRAWITEM carries here in the first parameter
    // and WM_COMMAND in the second. Asking for the handle also creates the window.
    form->Perform(WM_DRAWITEM, child->Handle(), reinterpret_cast<LPARAM>(&record));
    form->Perform(WM_COMMAND, MakeWParam(0, BN_CLICKED), LPARAM(child->Handle()));
    form->Perform(WM_COMMAND, 0, LPARAM(form->Handle()));  // not a child: nothing reflected
    // Three messages went to the form but two reach the child, each under its CN_ number, so the
    // child can tell them from messages sent to itself.
    EXPECT_EQ(child->log, (std::vector<unsigned>{CN_DRAWITEM, CN_COMMAND}));
}

}  // namespace
}  // namespace morvane
