// Forms: placement, window state and placement, the monitor, modality, closing, the title and
// the active control; and dragging between controls of a form.

#include <gtest/gtest.h>

#include "gui/FrameworkControls.h"
#include "gui/GuiFixture.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

// A 1024 × 768 primary monitor with a task bar at the bottom, and a 800 × 600 one to its left.
TScreenInfo TwoMonitors() {
    TScreenInfo s;
    s.monitors.push_back({Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728), true});
    s.monitors.push_back({Rect(-800, 0, 0, 600), Rect(-800, 0, 0, 600), false});
    return s;
}

class FormTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        Headless().SetScreen(TwoMonitors());
    }
    TForm* NewForm(TRect bounds, TComponent* owner = nullptr) {
        auto* f = new TForm(owner ? owner : &Application());
        f->SetBoundsRect(bounds);
        return f;
    }
};

TEST_F(FormTest, PositionPlacesTheFormWhenItIsFirstShown) {
    TForm* main = NewForm(Rect(100, 100, 500, 400));
    Application().SetMainForm(main);
    main->Show();
    struct Case {
        TPosition position;
        TRect expected;
    };
    const Case cases[] = {
        {poDesigned, Rect(-700, 50, -500, 150)},
        {poScreenCenter, Rect(412, 334, 612, 434)},
        {poDesktopCenter, Rect(12, 334, 212, 434)},  // the rectangle of both monitors
        {poMainFormCenter, Rect(200, 200, 400, 300)},
        {poOwnerFormCenter, Rect(200, 200, 400, 300)},  // owned by the main form
    };
    for (const Case& c : cases) {
        TForm* f = NewForm(Rect(-700, 50, -500, 150), main);
        f->SetPosition(c.position);
        EXPECT_EQ(f->BoundsRect(), Rect(-700, 50, -500, 150));  // nothing before showing
        f->Show();
        EXPECT_EQ(f->BoundsRect(), c.expected) << int(c.position);
        EXPECT_EQ(WindowOf(*f).Bounds(), c.expected);
        f->Hide();
        f->Show();  // only the first showing places it
        EXPECT_EQ(f->BoundsRect(), c.expected);
        delete f;
    }

    // Default positions cascade from the work area's corner; poDefault also picks the size.
    TForm* a = NewForm(Rect(500, 500, 600, 560));
    a->SetPosition(poDefaultPosOnly);
    a->Show();
    TForm* b = NewForm(Rect(500, 500, 600, 560));
    b->SetPosition(poDefault);
    b->Show();
    EXPECT_EQ(a->BoundsRect().Width(), 100);
    EXPECT_EQ(a->Top() + 24, b->Top());
    EXPECT_EQ(b->BoundsRect().Width(), 768);
    EXPECT_EQ(b->BoundsRect().Height(), 546);
}

TEST_F(FormTest, WindowStateKeepsTheRestoredRectangle) {
    TForm* f = NewForm(Rect(-700, 50, -400, 250));
    f->SetWindowState(wsMaximized);  // before showing: applied when shown
    EXPECT_EQ(f->BoundsRect(), Rect(-700, 50, -400, 250));
    f->Show();
    EXPECT_EQ(f->Monitor().MonitorNum(), 1);
    EXPECT_EQ(f->BoundsRect(), Rect(-800, 0, 0, 600));  // that monitor's work area
    EXPECT_EQ(WindowOf(*f).ShowState(), TNativeShowState::Maximized);

    TWindowPlacement p;
    ASSERT_TRUE(GetWindowPlacement(f->Handle(), p));
    EXPECT_EQ(p.ShowCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(p.NormalPosition, Rect(-700, 50, -400, 250));

    f->SetWindowState(wsMinimized);
    EXPECT_EQ(f->WindowPlacement().NormalPosition, Rect(-700, 50, -400, 250));
    f->SetWindowState(wsNormal);
    EXPECT_EQ(f->BoundsRect(), Rect(-700, 50, -400, 250));

    // The window manager maximises it and moves it back: the form follows.
    Headless().QueueShowStateChange(WindowOf(*f), TNativeShowState::Maximized);
    PumpIdle();
    EXPECT_EQ(f->WindowState(), wsMaximized);
    Headless().QueueShowStateChange(WindowOf(*f), TNativeShowState::Normal);
    Headless().QueueBoundsChange(WindowOf(*f), Rect(10, 20, 310, 220));
    PumpIdle();
    EXPECT_EQ(f->BoundsRect(), Rect(10, 20, 310, 220));
    EXPECT_EQ(f->RestoredBounds(), Rect(10, 20, 310, 220));
    EXPECT_EQ(f->Monitor().MonitorNum(), 0);

    // A placement brings back both the rectangle and the state.
    TWindowPlacement saved;
    saved.ShowCmd = SW_SHOWMAXIMIZED;
    saved.NormalPosition = Rect(30, 40, 330, 240);
    SetWindowPlacement(f->Handle(), saved);
    EXPECT_EQ(f->WindowState(), wsMaximized);
    EXPECT_EQ(f->BoundsRect(), Rect(0, 0, 1024, 728));
    f->SetWindowState(wsNormal);
    EXPECT_EQ(f->BoundsRect(), Rect(30, 40, 330, 240));
}

TEST_F(FormTest, TheBackBufferFollowsTheFormAndTheCaptionIsTheTitle) {
    TForm* f = NewForm(Rect(0, 0, 100, 80));
    f->SetCaption("Hello");
    f->Show();
    PumpIdle();
    EXPECT_EQ(WindowOf(*f).Title(), "Hello");
    f->SetCaption("Bye");
    EXPECT_EQ(WindowOf(*f).Title(), "Bye");
    EXPECT_EQ(f->ClientWidth(), 100);  // the bounds are the client area

    f->SetBounds(0, 0, 160, 90);
    PumpIdle();
    EXPECT_EQ(FormPixels(*f)->Width(), 160);
    EXPECT_EQ(At(*FormPixels(*f), 150, 85), Color32(clBtnFace));

    int resized = 0;
    f->OnResize = [&](TObject*) { ++resized; };
    Headless().QueueBoundsChange(WindowOf(*f), Rect(5, 5, 205, 105));
    PumpIdle();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(f->Width(), 200);
}

// A window the user makes smaller than the form's constraints allow takes the least size back,
// so that the window and the form's back buffer stay the same size.
TEST_F(FormTest, AWindowResizedBelowTheConstraintsTakesTheLeastSize) {
    TForm* f = NewForm(Rect(0, 0, 300, 200));
    f->Constraints().SetMinWidth(250);
    f->Constraints().SetMinHeight(150);
    f->Show();
    PumpIdle();
    Headless().QueueBoundsChange(WindowOf(*f), Rect(10, 10, 110, 60));
    PumpIdle();
    EXPECT_EQ(f->BoundsRect(), Rect(10, 10, 260, 160));
    EXPECT_EQ(WindowOf(*f).Bounds(), f->BoundsRect());
    EXPECT_EQ(FormPixels(*f)->Width(), 250);
    // The window manager is told the least size as well, also when it changes later.
    EXPECT_EQ(WindowOf(*f).MinimumSize(), (TSize{250, 150}));
    f->Constraints().SetMinHeight(170);
    EXPECT_EQ(WindowOf(*f).MinimumSize(), (TSize{250, 170}));
}

// A form's pixels live in its back buffer: no size beyond the image limits, also not through
// its constraints; a refused constraint leaves the form as it was.
TEST_F(FormTest, NoSizeBeyondTheImageLimitsAndARefusedMinimumIsNotKept) {
    TForm* f = NewForm(Rect(0, 0, 100, 80));
    EXPECT_THROW(f->SetBounds(0, 0, 100000, 80), EInvalidArgument);
    EXPECT_THROW(f->Constraints().SetMinWidth(100000), EInvalidArgument);
    EXPECT_EQ(f->Constraints().MinWidth(), 0);
    EXPECT_EQ(f->Width(), 100);
    f->Constraints().SetMaxWidth(150);
    f->SetBounds(0, 0, 100000, 80);  // the maximum brings it within the limits
    EXPECT_EQ(f->Width(), 150);
}

TEST_F(FormTest, AModalFormDisablesTheOthersUntilItHasAResult) {
    TForm* main = NewForm(Rect(0, 0, 300, 200));
    main->Show();
    TForm* dialog = NewForm(Rect(50, 50, 250, 150));
    auto* ok = new TFillWindow(dialog, "Ok", clBlue, Rect(10, 10, 60, 40));
    bool mainDisabledMeanwhile = false;
    ok->OnClick = [&](TObject*) {
        mainDisabledMeanwhile = !WindowOf(*main).Enabled();
        dialog->SetModalResult(mrOk);
    };
    int shown = 0;
    dialog->OnShow = [&](TObject*) {
        ++shown;
        TNativeMouseEvent e;
        e.kind = TNativeMouseEvent::Press;
        e.client = {20, 20};
        Headless().QueueMouse(WindowOf(*dialog), e);
        e.kind = TNativeMouseEvent::Release;
        Headless().QueueMouse(WindowOf(*dialog), e);
    };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(mainDisabledMeanwhile);
    EXPECT_TRUE(WindowOf(*main).Enabled());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(main->Enabled());  // the property itself never changed
    // The form it came from has the keyboard again.
    PumpIdle();
    EXPECT_TRUE(WindowOf(*main).Focused());
    EXPECT_TRUE(main->Active());
    EXPECT_FALSE(dialog->Active());

    // Close ends it with mrCancel once OnCloseQuery agrees; a refusal keeps it running.
    int asked = 0;
    dialog->OnShow = nullptr;
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    auto* timer = new TTimer(dialog);
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) { dialog->Close(); };
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Headless().Clock().NowMs(), 20);
    timer->SetEnabled(false);
    EXPECT_THROW(main->ShowModal(), EInvalidOperation);  // already showing
}

// Nobody sees a minimised form: it paints nothing until it is restored, and then what was
// damaged meanwhile.
TEST_F(FormTest, AMinimisedFormPaintsWhenItIsRestored) {
    TForm* f = NewForm(Rect(10, 10, 210, 110));
    int Paints = 0;
    f->OnPaint = [&](TObject*) { ++Paints; };
    f->Show();
    PumpIdle();
    const int Shown = Paints;
    ASSERT_GT(Shown, 0);
    Headless().QueueShowStateChange(WindowOf(*f), TNativeShowState::Minimized);
    PumpIdle();
    ASSERT_EQ(f->WindowState(), wsMinimized);
    f->Invalidate();
    PumpIdle();
    EXPECT_EQ(Paints, Shown);
    Headless().QueueShowStateChange(WindowOf(*f), TNativeShowState::Normal);
    PumpIdle();
    EXPECT_GT(Paints, Shown);
}

TEST_F(FormTest, CloseAsksThenHidesFreesMinimisesOrKeepsTheForm) {
    struct Case {
        TCloseAction action;
        bool visible, alive;
        TWindowState state;
    };
    const Case cases[] = {{caHide, false, true, wsNormal},
                          {caFree, false, false, wsNormal},
                          {caMinimize, true, true, wsMinimized},
                          {caNone, true, true, wsNormal}};
    for (const Case& c : cases) {
        TForm* f = NewForm(Rect(0, 0, 100, 100));
        f->Show();
        f->OnClose = [&](TObject*, TCloseAction& a) { a = c.action; };
        const TLiveToken alive = f->LiveToken();
        Headless().QueueCloseRequest(WindowOf(*f));
        PumpIdle();
        ASSERT_EQ(alive.Alive(), c.alive) << int(c.action);
        if (!c.alive) continue;
        EXPECT_EQ(f->Visible(), c.visible) << int(c.action);
        EXPECT_EQ(f->WindowState(), c.state) << int(c.action);
        delete f;
    }
    TForm* stubborn = NewForm(Rect(0, 0, 100, 100));
    stubborn->Show();
    stubborn->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    stubborn->Close();
    EXPECT_TRUE(stubborn->Visible());
}

TEST_F(FormTest, TheActiveControlHasTheFocusAndIsClearedWhenItGoes) {
    TForm* f = NewForm(Rect(0, 0, 200, 100));
    auto* a = new TFillWindow(f, "A", clBlue, Rect(0, 0, 50, 50));
    auto* b = new TFillWindow(f, "B", clBlue, Rect(60, 0, 110, 50));
    std::vector<std::string> events;
    a->OnEnter = [&](TObject*) { events.push_back("enter A"); };
    a->OnExit = [&](TObject*) { events.push_back("exit A"); };
    b->OnEnter = [&](TObject*) { events.push_back("enter B"); };
    f->SetActiveControl(a);  // remembered until the form shows
    EXPECT_TRUE(events.empty());
    f->Show();
    PumpIdle();
    EXPECT_TRUE(a->Focused());
    b->SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    EXPECT_EQ(f->ActiveControl(), b);

    b->SetEnabled(false);  // a disabled control loses the focus to the form
    EXPECT_EQ(f->ActiveControl(), nullptr);
    EXPECT_THROW(f->SetActiveControl(b), EInvalidOperation);
    auto* stranger = new TForm(&Application());
    auto* elsewhere = new TFillWindow(stranger, "E", clBlue, Rect(0, 0, 5, 5));
    EXPECT_THROW(f->SetActiveControl(elsewhere), EInvalidOperation);
    f->SetActiveControl(a);
    delete a;
    EXPECT_EQ(f->ActiveControl(), nullptr);
    EXPECT_EQ(GetFocus(), f->Handle());
}

// Automatic drag mode: a press and a move past the drag distance start the drag; the target
// under the mouse is asked and gets the drop; the source hears the end.
TEST_F(FormTest, DraggingFromOneControlToAnother) {
    TForm* f = NewForm(Rect(0, 0, 200, 100));
    f->Show();
    auto* source = new TFillGraphic(f, "Source", clBlue, Rect(0, 0, 50, 50));
    auto* target = new TFillWindow(f, "Target", clLime, Rect(100, 0, 150, 50));
    source->SetDragMode(dmAutomatic);
    std::vector<std::string> events;
    int clicks = 0;
    source->OnClick = [&](TObject*) { ++clicks; };
    source->OnStartDrag = [&](TObject*, TDragObject*&) { events.push_back("start"); };
    target->OnDragOver = [&](TObject*, TObject* src, int x, int, TDragState st, bool& accept) {
        events.push_back("over " + std::to_string(int(st)) + " " + std::to_string(x));
        accept = src == source;
    };
    target->OnDragDrop = [&](TObject*, TObject* src, int x, int y) {
        events.push_back("drop " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(src, source);
    };
    source->OnEndDrag = [&](TObject*, TObject* t, int, int) {
        events.push_back(t == target ? "end on target" : "end nowhere");
    };
    auto Mouse = [&](TNativeMouseEvent::Kind kind, int x, int y) {
        TNativeMouseEvent e;
        e.kind = kind;
        e.client = {x, y};
        Headless().QueueMouse(WindowOf(*f), e);
        PumpIdle();
    };
    Mouse(TNativeMouseEvent::Press, 10, 10);
    EXPECT_EQ(DragSourceControl(), source);
    EXPECT_FALSE(DragStarted());
    Mouse(TNativeMouseEvent::Move, 12, 11);  // within the drag distance
    EXPECT_FALSE(DragStarted());
    Mouse(TNativeMouseEvent::Move, 110, 20);
    EXPECT_TRUE(DragAccepted());
    Mouse(TNativeMouseEvent::Move, 120, 20);
    Mouse(TNativeMouseEvent::Release, 120, 30);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "over 0 10", "over 2 20", "over 2 20",
                                                "drop 20,30", "end on target"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DragSourceControl(), nullptr);

    // A release before the drag distance drops nothing.
    events.clear();
    Mouse(TNativeMouseEvent::Press, 10, 10);
    Mouse(TNativeMouseEvent::Release, 11, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end nowhere"}));

    // A target freed during the drag is simply no longer asked.
    events.clear();
    Mouse(TNativeMouseEvent::Press, 10, 10);
    Mouse(TNativeMouseEvent::Move, 110, 20);
    delete target;
    Mouse(TNativeMouseEvent::Release, 110, 20);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "over 0 10", "end nowhere"}));
}

}  // namespace
}  // namespace morvane
