// The mouse: from the backend's pointer events to the mouse messages of controls (the rules
// are at the top of gui/Input.h).

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gui/kernel/Forms.h"
#include "gui/kernel/Hints.h"
#include "gui/kernel/Input.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// A control reference that knows when its control is gone.
class TTrackedControl {
  public:
    void Set(TControl* Control) {
        FControl = Control;
        FAlive = Control ? Control->LiveToken() : TLiveToken();
    }
    TControl* Get() const { return FControl && FAlive.Alive() ? FControl : nullptr; }

  private:
    TControl* FControl = nullptr;
    TLiveToken FAlive;
};

// The press a double click would follow.
struct TLastPress {
    bool Armed = false;
    TTrackedControl Target;
    TMouseButton Button = mbLeft;
    std::int64_t Time = 0;
    TPoint Screen;
};

struct TMouseState {
    TTrackedControl Hover;
    TLastPress LastPress;
};

TMouseState& State() {
    static TMouseState S;
    return S;
}

struct TButtonMessages {
    unsigned Down, DblClk, Up;
};

TButtonMessages MessagesOf(TMouseButton Button) {
    switch (Button) {
        case mbRight:
            return {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP};
        case mbMiddle:
            return {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP};
        default:
            return {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    }
}

// The control of Form under a screen point, or nullptr outside the form's client area.
TControl* ControlUnder(TForm& Form, TPoint Screen, TControlAtPosOptions Extra) {
    const TPoint P = Form.ScreenToClient(Screen);
    if (!Form.ClientRect().Contains(P)) return nullptr;
    if (TControl* C =
            Form.ControlAtPos(P, Extra + TControlAtPosOptions{capAllowWinControls, capRecursive}))
        return C;
    return &Form;
}

// Where the mouse input at a screen point goes.
TControl* InputTarget(TForm& Form, TPoint Screen) {
    if (TControl* Capture = GetCaptureControl()) return Capture;
    return ControlUnder(Form, Screen, {});
}

// Sends CM_MOUSEENTER or CM_MOUSELEAVE about Control to it and to each parent in turn.
void NotifyPointer(unsigned Msg, TControl* Control, const TLiveToken& ControlAlive) {
    std::vector<std::pair<TControl*, TLiveToken>> Chain;
    for (TControl* C = Control; C; C = C->Parent()) Chain.emplace_back(C, C->LiveToken());
    for (auto& [C, Alive] : Chain) {
        // Once the control is gone its pointer means nothing to the others.
        if (!ControlAlive.Alive()) return;
        if (Alive.Alive()) C->Perform(Msg, 0, reinterpret_cast<LPARAM>(Control));
    }
}

// Control and its parents, innermost first, each with its liveness token.
std::vector<std::pair<TControl*, TLiveToken>> PathOf(TControl* Control) {
    std::vector<std::pair<TControl*, TLiveToken>> Path;
    for (TControl* C = Control; C; C = C->Parent()) Path.emplace_back(C, C->LiveToken());
    return Path;
}

bool OnPath(const std::vector<std::pair<TControl*, TLiveToken>>& Path, const TControl* C) {
    for (const auto& Entry : Path)
        if (Entry.first == C) return true;
    return false;
}

// Moves the pointer's control to NewHover. Every control whose area the pointer leaves hears
// it, innermost first, then every control whose area it enters, outermost first; a control
// that contains both the old and the new one hears nothing (the pointer is still inside it).
void SetHover(TControl* NewHover) {
    TMouseState& S = State();
    TControl* Old = S.Hover.Get();
    if (Old == NewHover) return;
    S.Hover.Set(NewHover);
    const auto OldPath = PathOf(Old);
    const auto NewPath = PathOf(NewHover);
    for (const auto& [C, Alive] : OldPath)
        if (!OnPath(NewPath, C) && Alive.Alive()) NotifyPointer(CM_MOUSELEAVE, C, Alive);
    for (auto It = NewPath.rbegin(); It != NewPath.rend(); ++It) {
        // A leave handler may have moved the pointer's control on, or freed this one.
        if (S.Hover.Get() != NewHover) return;
        if (!OnPath(OldPath, It->first) && It->second.Alive())
            NotifyPointer(CM_MOUSEENTER, It->first, It->second);
    }
}

LPARAM ClientLParam(const TControl& Target, TPoint Screen) {
    return PointToLParam(Target.ScreenToClient(Screen));
}

// Whether a press of Button on Target at this time and place completes a double click.
bool CompletesDoubleClick(const TLastPress& Last, TControl* Target, TMouseButton Button,
                          std::int64_t Now, TPoint Screen) {
    if (!Last.Armed || Last.Button != Button || Last.Target.Get() != Target) return false;
    if (Now - Last.Time > std::int64_t(GetDoubleClickTime())) return false;
    return std::abs(Screen.X - Last.Screen.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(Screen.Y - Last.Screen.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void Press(TForm& Form, const TNativeMouseEvent& E) {
    const TMouseButton Button = MouseButtonOf(E.button);
    SetKeyDown(MouseButtonKey(Button), true);
    NoteInput(TInputKind::Mouse);
    TControl* Target = InputTarget(Form, E.screen);
    if (!Target) return;
    TLastPress& Last = State().LastPress;
    const std::int64_t Now = Backend().Clock().NowMs();
    const TButtonMessages M = MessagesOf(Button);
    unsigned Msg = M.Down;
    if (CompletesDoubleClick(Last, Target, Button, Now, E.screen)) {
        Last.Armed = false;
        if (Target->ControlStyle().Contains(csDoubleClicks)) Msg = M.DblClk;
    } else {
        Last.Armed = true;
        Last.Target.Set(Target);
        Last.Button = Button;
        Last.Time = Now;
        Last.Screen = E.screen;
    }
    Target->Perform(Msg, MouseKeys(), ClientLParam(*Target, E.screen));
}

void Release(TForm& Form, const TNativeMouseEvent& E) {
    const TMouseButton Button = MouseButtonOf(E.button);
    SetKeyDown(MouseButtonKey(Button), false);
    if (DragSourceControl()) {
        DragMouseUp(E.screen);
        return;
    }
    if (TControl* Target = InputTarget(Form, E.screen))
        Target->Perform(MessagesOf(Button).Up, MouseKeys(), ClientLParam(*Target, E.screen));
}

void Move(TForm& Form, const TNativeMouseEvent& E) {
    if (DragSourceControl()) {
        DragMouseMove(E.screen);
        return;
    }
    if (TControl* Target = InputTarget(Form, E.screen))
        Target->Perform(WM_MOUSEMOVE, MouseKeys(), ClientLParam(*Target, E.screen));
}

void Wheel(TForm& Form, const TNativeMouseEvent& E) {
    TControl* Target = FindControl(GetFocus());
    if (!Target || GetParentForm(Target) != &Form) Target = &Form;
    // The message holds 16 bits of delta: more turns the same way as far as they go.
    const int Delta = std::clamp(E.wheelDelta, -32768, 32767);
    Target->Perform(WM_MOUSEWHEEL, MakeWParam(int(MouseKeys()), Delta), PointToLParam(E.screen));
}

}  // namespace

TMouseButton MouseButtonOf(TMouseButtonId Id) {
    switch (Id) {
        case TMouseButtonId::Right:
            return mbRight;
        case TMouseButtonId::Middle:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

int MouseButtonKey(TMouseButton Button) {
    switch (Button) {
        case mbRight:
            return VK_RBUTTON;
        case mbMiddle:
            return VK_MBUTTON;
        default:
            return VK_LBUTTON;
    }
}

void RouteMouseEvent(TForm& Form, const TNativeMouseEvent& Event) {
    TrackModifierKeys(Event.shift);
    const TLiveToken FormAlive = Form.LiveToken();
    if (Event.kind == TNativeMouseEvent::Leave) {
        // Another form may have taken the pointer already.
        if (TControl* Hover = MouseControl(); Hover && GetParentForm(Hover) == &Form)
            SetHover(nullptr);
        HintMouseMoved(MouseControl(), Event.screen);
        return;
    }
    SetHover(ControlUnder(Form, Event.screen, {capAllowDisabled}));
    if (!FormAlive.Alive()) return;
    // The hint follows the pointer (disabled controls included) and goes away on a press.
    if (Event.kind == TNativeMouseEvent::Move)
        HintMouseMoved(MouseControl(), Event.screen);
    else if (Event.kind != TNativeMouseEvent::Release)
        HintCancel();
    switch (Event.kind) {
        case TNativeMouseEvent::Move:
            Move(Form, Event);
            break;
        case TNativeMouseEvent::Press:
            Press(Form, Event);
            break;
        case TNativeMouseEvent::Release:
            Release(Form, Event);
            break;
        case TNativeMouseEvent::Wheel:
            Wheel(Form, Event);
            break;
        case TNativeMouseEvent::Leave:
            break;
    }
}

bool ReleaseCapture() {
    SetCaptureControl(nullptr);
    return true;
}

TControl* MouseControl() {
    return State().Hover.Get();
}

WPARAM MouseKeys() {
    WPARAM K = 0;
    if (GetKeyState(VK_LBUTTON) < 0) K |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) < 0) K |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) < 0) K |= MK_MBUTTON;
    if (GetKeyState(VK_SHIFT) < 0) K |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) K |= MK_CONTROL;
    return K;
}

}  // namespace morvane
