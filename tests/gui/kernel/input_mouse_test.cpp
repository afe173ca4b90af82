// Mouse routing: capture, the control under the pointer, enter and leave, context menus and
// handlers that destroy their control.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "gui/InputFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::set<unsigned> kButtonsAndMoves{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};

TEST_F(InputTest, ACapturingControlKeepsTheMouseUntilTheRelease) {
    TRecordingForm& F = ShowForm();
    F.Recorded = kButtonsAndMoves;
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    TWinRecorder B(F, "B", Bounds(100, 10, 50, 30), Log);
    A.Recorded = B.Recorded = kButtonsAndMoves;
    Input().MoveTo(A, {5, 5});
    Input().Press();
    EXPECT_EQ(GetCaptureControl(), &A);
    EXPECT_TRUE(WindowOf(F).MouseCaptured());
    Input().MoveTo(B, {5, 5});
    Input().MoveToScreen({50, 60});    // left of and above the form: negative words
    Input().MoveToScreen({700, 150});  // right of the form
    Input().Release();
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_FALSE(WindowOf(F).MouseCaptured());
    Input().MoveTo(B, {6, 6});
    EXPECT_THAT(Log, ElementsAre("A move 5,5", "A ldown 5,5", "A move 95,5", "A move -60,-50",
                                 "A move 590,40", "A lup 590,40", "B move 6,6"));
}

TEST_F(InputTest, WithoutCsCaptureMouseTheMovesGoWhereThePointerIs) {
    TRecordingForm& F = ShowForm();
    F.Recorded = kButtonsAndMoves;
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    TGraphicRecorder B(F, "B", Bounds(100, 10, 50, 30), Log);
    A.Recorded = B.Recorded = kButtonsAndMoves;
    A.SetControlStyle(A.ControlStyle() - TControlStyle{csCaptureMouse});
    Input().MoveTo(A, {5, 5});
    Input().Press();
    Input().MoveTo(B, {5, 5});
    Input().Release();
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_THAT(Log, ElementsAre("A move 5,5", "A ldown 5,5", "B move 5,5", "B lup 5,5"));
}

TEST_F(InputTest, SetCaptureControlAndReleaseCaptureTakeTheMouseFromThePointer) {
    TRecordingForm& F = ShowForm();
    TGraphicRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    TGraphicRecorder B(F, "B", Bounds(100, 10, 50, 30), Log);
    A.Recorded = B.Recorded = {WM_MOUSEMOVE, WM_CAPTURECHANGED};
    F.Recorded = {};
    SetCaptureControl(&A);
    Input().MoveTo(B, {1, 2});
    EXPECT_TRUE(ReleaseCapture());
    Input().MoveTo(B, {3, 4});
    EXPECT_THAT(Log, ElementsAre("A move 91,2", "A capturechanged ", "B move 3,4"));
}

// The input goes to the topmost enabled control under the point: a window lies above the
// graphic controls of its parent, later siblings above earlier ones, and a disabled control
// passes the input on to what lies beneath it.
TEST_F(InputTest, InputGoesToTheTopmostEnabledControlUnderThePoint) {
    TRecordingForm& F = ShowForm();
    TWinRecorder Panel(F, "Panel", Bounds(10, 10, 200, 150), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Window(Panel, "Window", Bounds(40, 40, 60, 60), Log);
    TGraphicRecorder Graphic(Panel, "Graphic", Bounds(10, 10, 60, 60), Log);
    TGraphicRecorder Above(Panel, "Above", Bounds(20, 20, 20, 20), Log);
    TWinRecorder Disabled(F, "Disabled", Bounds(250, 10, 40, 40), Log);
    Disabled.SetEnabled(false);
    F.Recorded = Panel.Recorded = Window.Recorded = Graphic.Recorded = Above.Recorded =
        Disabled.Recorded = {WM_LBUTTONDOWN};
    struct TCase {
        TPoint At;  // form client coordinates
        const char* Expected;
    };
    const TCase Cases[] = {
        {{55, 55}, "Window ldown 5,5"},   // window over the graphic control
        {{35, 35}, "Above ldown 5,5"},    // the later graphic sibling over the earlier one
        {{25, 25}, "Graphic ldown 5,5"},  // the earlier one where nothing covers it
        {{150, 100}, "Panel ldown 140,90"},
        {{260, 20}, "Form ldown 260,20"},  // the disabled window passes it to its parent
        {{5, 180}, "Form ldown 5,180"},
    };
    for (const TCase& C : Cases) {
        Log.clear();
        Input().MoveTo(F, C.At);
        Input().Click();
        EXPECT_THAT(Log, ElementsAre(C.Expected)) << C.At.X << "," << C.At.Y;
    }
    // The query that includes disabled controls finds it all the same.
    EXPECT_EQ(F.ControlAtPos({260, 20}, {capAllowDisabled, capAllowWinControls}), &Disabled);
    EXPECT_EQ(FindDragTarget({360, 120}, {capAllowDisabled}), &Disabled);
    EXPECT_EQ(FindDragTarget({360, 120}), &F);
}

// Enter and leave follow the pointer over overlapping windowed and graphic controls and out
// of the form; each goes to the control and its parents with LParam = the control. Moving
// into a child leaves nothing: the pointer is still inside the parent.
TEST_F(InputTest, EnterAndLeaveFollowThePointerAndReachTheParents) {
    TRecordingForm& F = ShowForm();
    TWinRecorder Panel(F, "Panel", Bounds(10, 10, 200, 150), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Window(Panel, "Window", Bounds(40, 40, 60, 60), Log);
    TGraphicRecorder Graphic(Panel, "Graphic", Bounds(10, 10, 60, 60), Log);
    TGraphicRecorder Off(F, "Off", Bounds(250, 10, 40, 40), Log);
    Off.SetEnabled(false);
    std::vector<std::string> Events;
    for (TControl* C : std::initializer_list<TControl*>{&F, &Panel, &Window, &Graphic, &Off}) {
        C->OnMouseEnter = [&Events](TObject* S) {
            Events.push_back(static_cast<TControl*>(S)->Name() + " entered");
        };
        C->OnMouseLeave = [&Events](TObject* S) {
            Events.push_back(static_cast<TControl*>(S)->Name() + " left");
        };
    }
    auto Step = [&](TPoint At) {
        Log.clear();
        Input().MoveTo(F, At);
        return Log;
    };
    EXPECT_THAT(Step({5, 5}), ElementsAre("Form enter Form"));
    EXPECT_THAT(Step({150, 120}), ElementsAre("Panel enter Panel", "Form enter Panel"));
    EXPECT_THAT(Step({25, 25}),
                ElementsAre("Graphic enter Graphic", "Panel enter Graphic", "Form enter Graphic"));
    EXPECT_THAT(Step({26, 26}), IsEmpty());
    EXPECT_THAT(Step({55, 55}),
                ElementsAre("Graphic leave Graphic", "Panel leave Graphic", "Form leave Graphic",
                            "Window enter Window", "Panel enter Window", "Form enter Window"));
    // Out of the window and the panel (both), into a disabled control.
    EXPECT_THAT(
        Step({260, 20}),
        ElementsAre("Window leave Window", "Panel leave Window", "Form leave Window",
                    "Panel leave Panel", "Form leave Panel", "Off enter Off", "Form enter Off"));
    Log.clear();
    Input().MoveToScreen({900, 700});
    EXPECT_THAT(Log, ElementsAre("Off leave Off", "Form leave Off", "Form leave Form"));
    EXPECT_EQ(MouseControl(), nullptr);
    // The events fire for the control itself only.
    EXPECT_THAT(Events, ElementsAre("Form entered", "Panel entered", "Graphic entered",
                                    "Graphic left", "Window entered", "Window left", "Panel left",
                                    "Off entered", "Off left", "Form left"));
}

TEST_F(InputTest, TheEnterAndLeaveTrackingGoesOnWhileTheMouseIsCaptured) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    TWinRecorder B(F, "B", Bounds(100, 10, 50, 30), Log);
    A.Recorded = B.Recorded = {CM_MOUSEENTER, CM_MOUSELEAVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
    Input().MoveTo(A);
    Input().Press();
    Input().MoveTo(B);
    Input().Release();
    EXPECT_THAT(
        Log, ElementsAre("A enter A", "A ldown 25,15", "A leave A", "B enter B", "A lup 115,15"));
}

// A cursor that jumps away unseen leaves the pointer's control as it was; only the cursor
// position tells (what a hover poll reads).
TEST_F(InputTest, WarpCursorMovesTheCursorWithoutAnyMessage) {
    TRecordingForm& F = ShowForm();
    TGraphicRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    Input().MoveTo(A, {5, 5});
    Log.clear();
    Input().WarpCursor({900, 700});
    PumpIdle();
    EXPECT_THAT(Log, IsEmpty());
    EXPECT_EQ(MouseControl(), &A);
    TPoint P;
    ASSERT_TRUE(GetCursorPos(P));
    EXPECT_EQ(P, Point(900, 700));
    EXPECT_EQ(FindDragTarget(P), nullptr);
}

TEST_F(InputTest, TheMouseMessagesCarryTheHeldButtonsAndKeys) {
    TRecordingForm& F = ShowForm();
    TWinRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    std::vector<TShiftState> Seen;
    A.OnMouseDown = [&](TObject*, TMouseButton, TShiftState S, int, int) { Seen.push_back(S); };
    A.OnMouseMove = [&](TObject*, TShiftState S, int, int) { Seen.push_back(S); };
    A.OnMouseUp = [&](TObject*, TMouseButton, TShiftState S, int, int) { Seen.push_back(S); };
    Input().MoveTo(A, {1, 1});
    Input().KeyDown(VK_SHIFT);
    Input().Press();
    Input().MoveTo(A, {2, 2});
    Input().Release();
    Input().KeyUp(VK_SHIFT);
    EXPECT_THAT(Seen, ElementsAre(TShiftState{}, TShiftState{ssShift, ssLeft},
                                  TShiftState{ssShift, ssLeft}, TShiftState{ssShift}));
}

TEST_F(InputTest, CsNoStdEventsSilencesTheMouseEventsButNotTheClick) {
    TRecordingForm& F = ShowForm();
    TGraphicRecorder A(F, "A", Bounds(10, 10, 50, 30), Log);
    A.SetControlStyle(A.ControlStyle() + TControlStyle{csNoStdEvents});
    std::vector<std::string> Events;
    A.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        Events.push_back("down");
    };
    A.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("up"); };
    A.OnMouseMove = [&](TObject*, TShiftState, int, int) { Events.push_back("move"); };
    A.OnClick = [&](TObject*) { Events.push_back("click"); };
    Input().Click(A);
    EXPECT_THAT(Events, ElementsAre("click"));
}

// The wheel goes to the focused control, wherever the pointer is; what it leaves unhandled
// goes on to its parents.
TEST_F(InputTest, TheWheelGoesToTheFocusedControlThenToItsParents) {
    TRecordingForm& F = ShowForm();
    TWinRecorder Panel(F, "Panel", Bounds(10, 10, 200, 150), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Inner(Panel, "Inner", Bounds(10, 10, 60, 60), Log);
    TWinRecorder Other(F, "Other", Bounds(250, 10, 40, 40), Log);
    Inner.SetFocus();
    Log.clear();
    std::vector<std::string> Events;
    bool InnerHandles = false;
    auto Handler = [&](bool Handles) {
        return [&Events, &InnerHandles, Handles](TObject* S, TShiftState Shift, int Delta, TPoint P,
                                                 bool& Handled) {
            Events.push_back(static_cast<TControl*>(S)->Name() + " " + std::to_string(Delta) +
                             (Shift.Contains(ssCtrl) ? " ctrl" : "") + " at " +
                             std::to_string(P.X) + "," + std::to_string(P.Y));
            Handled = Handles || InnerHandles;
        };
    };
    Inner.OnMouseWheel = Handler(false);
    Panel.OnMouseWheel = Handler(true);
    F.OnMouseWheel = Handler(true);
    Input().MoveTo(Other, {5, 5});
    Input().Wheel(-120);
    InnerHandles = true;
    Input().KeyDown(VK_CONTROL);
    Input().Wheel(240);
    Input().KeyUp(VK_CONTROL);
    EXPECT_THAT(Events, ElementsAre("Inner -120 at 355,115", "Panel -120 at 355,115",
                                    "Inner 240 ctrl at 355,115"));
}

// A control that scrolls on the wheel does so after the inherited handling, which offers the
// wheel to its parents first: only when nobody took it (result 0) does it scroll.
TEST_F(InputTest, CMMouseWheelResultZeroMeansNobodyTookIt) {
    TRecordingForm& F = ShowForm();
    TWinRecorder Panel(F, "Panel", Bounds(10, 10, 200, 150), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Tree(Panel, "Tree", Bounds(10, 10, 60, 60), Log);
    F.Recorded = Panel.Recorded = Tree.Recorded = {CM_MOUSEWHEEL};
    Tree.TakesWheel = true;
    Tree.SetFocus();
    Input().MoveTo(Tree);
    Input().Wheel(120);
    Panel.OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Input().Wheel(-120);
    EXPECT_THAT(Log, ElementsAre("Tree cmwheel 120", "Panel cmwheel 120", "Form cmwheel 120",
                                 "Tree scrolls", "Tree cmwheel -120", "Panel cmwheel -120"));
}

// A delta beyond what the message's 16 bits hold goes the same way, as far as they allow.
TEST_F(InputTest, HugeWheelDeltasAreClampedNotWrapped) {
    TRecordingForm& F = ShowForm();
    TWinRecorder Box(F, "Box", Bounds(10, 10, 50, 50), Log);
    Box.SetFocus();
    std::vector<int> Deltas;
    Box.OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        Deltas.push_back(Delta);
        Handled = true;
    };
    Input().MoveTo(Box);
    for (int Delta : {100000, -100000, 32767, -32768, 65536, INT_MAX, INT_MIN})
        Input().Wheel(Delta);
    EXPECT_THAT(Deltas, ElementsAre(32767, -32768, 32767, -32768, 32767, 32767, -32768));
}

// A component that plays a popup menu: it writes down where it was asked to show.
class TFakeMenu : public TComponent, public IPopupComponent {
  public:
    TFakeMenu(TComponent* AOwner, TLog& ALog) : TComponent(AOwner), Log(ALog) {}
    void PopupFor(TControl* Control, TPoint ScreenPos) override {
        Log.push_back("menu for " + NameOf(Control) + " at " + std::to_string(ScreenPos.X) + "," +
                      std::to_string(ScreenPos.Y));
    }
    bool ClickShortCut(int, TShiftState) override { return false; }
    TLog& Log;
};

TEST_F(InputTest, TheRightButtonAsksForTheContextMenu) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder Panel(F, "Panel", Bounds(10, 10, 200, 150), Log);
    Panel.SetControlStyle(Panel.ControlStyle() + TControlStyle{csAcceptsControls});
    TGraphicRecorder Inner(Panel, "Inner", Bounds(10, 10, 60, 60), Log);
    Panel.Recorded = Inner.Recorded = {WM_RBUTTONDOWN, WM_RBUTTONUP};
    auto* Menu = new TFakeMenu(&F, Log);
    bool Handle = false;
    Inner.OnContextPopup = [&](TObject*, TPoint P, bool& Handled) {
        Log.push_back("popup at " + std::to_string(P.X) + "," + std::to_string(P.Y));
        Handled = Handle;
    };
    Inner.SetPopupMenu(Menu);
    // Clicks a double-click time apart, so that each is a single one.
    Input().Click(Inner, {4, 6}, mbRight);
    AdvanceTime(1000);
    Handle = true;
    Input().Click(Inner, {4, 6}, mbRight);
    AdvanceTime(1000);
    // Without a menu of its own, the parent's is shown.
    Handle = false;
    Inner.SetPopupMenu(nullptr);
    Panel.SetPopupMenu(Menu);
    Input().Click(Inner, {4, 6}, mbRight);
    EXPECT_THAT(Log, ElementsAre("Inner rdown 4,6", "Inner rup 4,6", "popup at 4,6",
                                 "menu for Inner at 124,126", "Inner rdown 4,6", "Inner rup 4,6",
                                 "popup at 4,6", "Inner rdown 4,6", "Inner rup 4,6", "popup at 4,6",
                                 "menu for Panel at 124,126"));
}

// The menu key and Shift+F10 ask the focused control for its context menu, from the keyboard:
// OnContextPopup hears (-1, -1) and the menu opens at the control's top-left corner.
TEST_F(InputTest, TheMenuKeyAndShiftF10AskForTheContextMenu) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder Box(F, "Box", Bounds(20, 30, 100, 40), Log);
    Box.Recorded = {};
    Box.SetTabStop(true);
    Box.SetPopupMenu(new TFakeMenu(&F, Log));
    Box.OnContextPopup = [&](TObject*, TPoint P, bool&) {
        Log.push_back("popup at " + std::to_string(P.X) + "," + std::to_string(P.Y));
    };
    Box.SetFocus();
    Input().PressKey(VK_APPS);
    Input().PressKey(VK_F10, {ssShift});
    Input().PressKey(VK_F10);                     // F10 alone is the menu bar's key
    Input().PressKey(VK_F10, {ssShift, ssCtrl});  // and with Ctrl nothing either
    EXPECT_THAT(Log, ElementsAre("popup at -1,-1", "menu for Box at 120,130", "popup at -1,-1",
                                 "menu for Box at 120,130"));
}

// A handler may free the control that raised it; the routing touches nothing of it after,
// and the next input finds what is left (the sanitizer build checks the first part).
TEST_F(InputTest, AHandlerMayDestroyItsControl) {
    enum TWhere { InMouseDown, InClick, InMouseUp, InDblClick, InMouseEnter, InMouseLeave };
    for (TWhere Where : {InMouseDown, InClick, InMouseUp, InDblClick, InMouseEnter, InMouseLeave}) {
        SCOPED_TRACE(int(Where));
        TLog Local;
        TRecordingForm& F = ShowForm(Bounds(100, 100, 300, 200), "F" + std::to_string(Where));
        F.Recorded = {WM_LBUTTONDOWN};
        auto* Victim = new TGraphicRecorder(F, "Victim", Bounds(10, 10, 50, 30), Local);
        auto* Other = new TGraphicRecorder(F, "Other", Bounds(100, 10, 50, 30), Local);
        const TLiveToken Alive = Victim->LiveToken();
        auto Kill = [Victim, Alive] {
            if (Alive.Alive()) delete Victim;
        };
        switch (Where) {
            case InMouseDown:
                Victim->OnMouseDown = [=](TObject*, TMouseButton, TShiftState, int, int) {
                    Kill();
                };
                break;
            case InClick:
                Victim->OnClick = [=](TObject*) { Kill(); };
                break;
            case InMouseUp:
                Victim->OnMouseUp = [=](TObject*, TMouseButton, TShiftState, int, int) { Kill(); };
                break;
            case InDblClick:
                Victim->OnDblClick = [=](TObject*) { Kill(); };
                break;
            case InMouseEnter:
                Victim->OnMouseEnter = [=](TObject*) { Kill(); };
                break;
            case InMouseLeave:
                Victim->OnMouseLeave = [=](TObject*) { Kill(); };
                break;
        }
        Input().MoveTo(*Victim, {5, 5});
        Input().DoubleClick();
        Input().MoveTo(*Other, {5, 5});
        EXPECT_FALSE(Alive.Alive());
        EXPECT_EQ(GetCaptureControl(), nullptr);
        Log.clear();
        Input().Click(F, {20, 20});
        EXPECT_THAT(Log, ElementsAre(F.Name() + " ldown 20,20"));
        delete &F;
    }
}

}  // namespace
}  // namespace morvane
