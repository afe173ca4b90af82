// The keyboard: from the backend's key events to the key messages of the focused window, with
// popup menu shortcuts first, then dialog handling (the rules are in gui/Input.h).

#include "gui/kernel/Forms.h"
#include "gui/kernel/Hints.h"
#include "gui/kernel/Input.h"

namespace morvane {
namespace {

struct TKeyboardState {
    // The last key down went to dialog handling: its character is not typed.
    bool SwallowChar = false;
    TInputKind LastInput = TInputKind::Mouse;
};

TKeyboardState& State() {
    static TKeyboardState S;
    return S;
}

bool AltHeld() {
    return GetKeyState(VK_MENU) < 0;
}
bool CtrlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

// The window keys go to: the focused one when it is on Form, else the form.
TWinControl& KeyTarget(TForm& Form) {
    TWinControl* W = FindControl(GetFocus());
    if (W && GetParentForm(W) == &Form) return *W;
    return Form;
}

// What the window must answer to WM_GETDLGCODE to keep a key from dialog handling; 0 for
// keys dialog handling leaves alone.
unsigned DialogCodeFor(int Key) {
    switch (Key) {
        case VK_TAB:
            return DLGC_WANTTAB;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return DLGC_WANTARROWS;
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_CANCEL:
            return DLGC_WANTALLKEYS;
        default:
            return 0;
    }
}

unsigned DialogCode(TWinControl& Target, int Key) {
    return static_cast<unsigned>(Target.Perform(WM_GETDLGCODE, WPARAM(Key), 0));
}

// The keyboard was used: the cues it concerns show from now on.
void ShowCuesFor(TForm& Form, int Key) {
    unsigned Flags = 0;
    if (Key == VK_MENU) Flags = UISF_HIDEACCEL;
    if (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN)) Flags = UISF_HIDEFOCUS;
    if (Flags) Form.Perform(WM_CHANGEUISTATE, MakeWParam(UIS_CLEAR, int(Flags)), 0);
}

// A key that is the shortcut of an item of the popup menu of the focused control, or else of
// its parents' menus, clicks that item before anything else sees the key.
bool ShortCutTaken(TWinControl& Target, int VirtualKey) {
    const TShiftState Shift = KeyboardShiftState();
    for (TControl* C = &Target; C; C = C->Parent()) {
        auto* Menu = dynamic_cast<IPopupComponent*>(C->PopupMenu());
        if (Menu && Menu->ClickShortCut(VirtualKey, Shift)) return true;
    }
    return false;
}

// Dialog handling of a key down; true when it took the key.
bool DialogKeyTaken(TForm& Form, TWinControl& Target, int Key, LPARAM Data) {
    const unsigned Wanted = DialogCodeFor(Key);
    if (Wanted == 0) return false;
    const TLiveToken TargetAlive = Target.LiveToken();
    if (Target.Perform(CM_WANTSPECIALKEY, WPARAM(Key), Data) != 0) return false;
    if (!TargetAlive.Alive()) return true;
    if (DialogCode(Target, Key) & Wanted) return false;
    if (!TargetAlive.Alive()) return true;
    return Form.Perform(CM_DIALOGKEY, WPARAM(Key), Data) != 0;
}

void KeyDownEvent(TForm& Form, const TNativeKeyEvent& E) {
    TKeyboardState& S = State();
    S.SwallowChar = false;
    S.LastInput = TInputKind::Keyboard;
    SetKeyDown(E.virtualKey, true);
    const TLiveToken FormAlive = Form.LiveToken();
    ShowCuesFor(Form, E.virtualKey);
    if (!FormAlive.Alive()) return;
    if (E.virtualKey == VK_ESCAPE && DragSourceControl()) {
        CancelDrag();
        S.SwallowChar = true;
        return;
    }
    const bool Alt = AltHeld();
    const LPARAM Data = KeyData(Alt, E.repeat, false);
    TWinControl& Target = KeyTarget(Form);
    if (ShortCutTaken(Target, E.virtualKey)) {
        S.SwallowChar = true;
        return;
    }
    if (!Alt && DialogKeyTaken(Form, Target, E.virtualKey, Data)) {
        S.SwallowChar = true;
        return;
    }
    const bool System = (Alt && !CtrlHeld()) || E.virtualKey == VK_F10;
    // Dialog handling may have moved the focus or freed windows: ask afresh.
    if (!FormAlive.Alive()) return;
    KeyTarget(Form).Perform(System ? WM_SYSKEYDOWN : WM_KEYDOWN, WPARAM(E.virtualKey), Data);
}

void KeyUpEvent(TForm& Form, const TNativeKeyEvent& E) {
    State().SwallowChar = false;
    // Alt's own release still counts as a system key: Alt was down until now.
    const bool Alt = AltHeld() || E.virtualKey == VK_MENU;
    SetKeyDown(E.virtualKey, false);
    const bool System = (Alt && !CtrlHeld()) || E.virtualKey == VK_F10;
    KeyTarget(Form).Perform(System ? WM_SYSKEYUP : WM_KEYUP, WPARAM(E.virtualKey),
                            KeyData(Alt, true, true));
}

void CharEvent(TForm& Form, const TNativeKeyEvent& E) {
    TKeyboardState& S = State();
    if (S.SwallowChar) {
        S.SwallowChar = false;
        return;
    }
    const bool Alt = AltHeld() && !CtrlHeld();
    const LPARAM Data = KeyData(Alt, false, false);
    const WPARAM Char = WPARAM(E.character);
    TWinControl& Target = KeyTarget(Form);
    if (Alt) {
        // Alt+character is an accelerator or nothing; it is never typed.
        Form.Perform(CM_DIALOGCHAR, Char, Data);
        return;
    }
    const TLiveToken FormAlive = Form.LiveToken();
    const TLiveToken TargetAlive = Target.LiveToken();
    if (!(DialogCode(Target, 0) & DLGC_WANTCHARS)) {
        if (!TargetAlive.Alive() || !FormAlive.Alive()) return;
        if (Form.Perform(CM_DIALOGCHAR, Char, Data) != 0) return;
        if (!TargetAlive.Alive() || !FormAlive.Alive()) return;
    }
    Target.Perform(WM_CHAR, Char, Data);
}

}  // namespace

TInputKind LastInputKind() {
    return State().LastInput;
}

void NoteInput(TInputKind Kind) {
    State().LastInput = Kind;
}

void TrackModifierKeys(std::uint64_t ShiftBits) {
    auto Held = [ShiftBits](TShiftStateBit Bit) { return ((ShiftBits >> Bit) & 1u) != 0; };
    SetKeyDown(VK_SHIFT, Held(ssShift));
    SetKeyDown(VK_CONTROL, Held(ssCtrl));
    SetKeyDown(VK_MENU, Held(ssAlt));
}

LPARAM KeyData(bool AltHeld, bool WasDown, bool Released) {
    std::uint32_t Data = 1;
    if (AltHeld) Data |= 1u << 29;
    if (WasDown) Data |= 1u << 30;
    if (Released) Data |= 1u << 31;
    return LPARAM(std::int32_t(Data));
}

void RouteKeyEvent(TForm& Form, const TNativeKeyEvent& Event) {
    TrackModifierKeys(Event.shift);
    if (Event.kind == TNativeKeyEvent::Down) HintCancel();
    switch (Event.kind) {
        case TNativeKeyEvent::Down:
            KeyDownEvent(Form, Event);
            break;
        case TNativeKeyEvent::Up:
            KeyUpEvent(Form, Event);
            break;
        case TNativeKeyEvent::Char:
            CharEvent(Form, Event);
            break;
    }
}

}  // namespace morvane
