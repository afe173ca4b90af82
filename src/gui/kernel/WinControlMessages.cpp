// TWinControl's messages: painting and sizing, focus, keys, the system broadcasts and the
// change messages, and the reflection of notifications to child windows.

#include "gui/kernel/Forms.h"

namespace morvane {
namespace {

// The form that sees W's keys first (KeyPreview), or nullptr.
TWinControl* KeyPreviewForm(TWinControl& W) {
    // The form itself is excluded, so its own keys do not run through its handlers twice.
    TForm* Form = GetParentForm(&W);
    return Form && Form != &W && Form->KeyPreview() ? Form : nullptr;
}

}  // namespace

// --- Messages ---------------------------------------------------------------------------------

void TWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_PAINT:
            WMPaint(Message);
            break;
        case WM_ERASEBKGND:
            WMEraseBkgnd(Message);
            break;
        case WM_SIZE:
            WMSize(Message);
            break;
        case WM_MOVE:
            WMMove(Message);
            break;
        case WM_SETFOCUS:
            WMSetFocus(Message);
            break;
        case WM_KILLFOCUS:
            WMKillFocus(Message);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            WMKeyDown(Message);
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            WMKeyUp(Message);
            break;
        case WM_CHAR:
            WMChar(Message);
            break;
        case WM_SYSCOLORCHANGE:
        case WM_PALETTECHANGED:
        case WM_THEMECHANGED:
            WMSysColorChange(Message);
            break;
        case CM_ENTER:
            CMEnter(Message);
            break;
        case CM_EXIT:
            CMExit(Message);
            break;
        case CM_SHOWINGCHANGED:
            CMShowingChanged(Message);
            break;
        case CM_VISIBLECHANGED:
            CMVisibleChanged(Message);
            break;
        case CM_ENABLEDCHANGED:
            CMEnabledChanged(Message);
            break;
        case CM_COLORCHANGED:
            CMColorChanged(Message);
            break;
        case CM_FONTCHANGED:
            CMFontChanged(Message);
            break;
        case CM_SHOWHINTCHANGED:
            CMShowHintChanged(Message);
            break;
        case CM_BIDIMODECHANGED:
            CMBiDiModeChanged(Message);
            break;
        case CM_RECREATEWND:
            RecreateWnd();
            break;
        // Dialog keys and characters and the focus news go to every control inside.
        case CM_DIALOGKEY:
        // The round ends at the first child that answers with a nonzero Result, so a dialog key
        // one control has taken does not reach its later siblings.
        case CM_DIALOGCHAR:
        case CM_FOCUSCHANGED:
            Broadcast(Message);
            break;
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            // These messages carry the child's handle in LParam. The child gets the first chance
            // to answer through DoControlMsg; without a matching direct child the message is
            // treated as this window's own.
            if (!DoControlMsg(static_cast<HWND>(Message.LParam), Message)) DefaultHandler(Message);
            break;
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_DELETEITEM:
        case WM_COMPAREITEM:
            // The same reflection, but here the handle is looked up from WParam.
            if (!DoControlMsg(static_cast<HWND>(Message.WParam), Message)) DefaultHandler(Message);
            break;
        default:
            TControl::Dispatch(Message);
            break;
    }
}

// The last step for window messages: it does the built-in work and passes the rest to TControl.
// The WM handlers below call it themselves, so an override that does not call on to it loses that
// work, such as the background fill or the context menu key.
void TWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            // Without a canvas nothing is painted, yet the answer is still 1, meaning that the
            // background is done.
            if (auto* DC = reinterpret_cast<TCanvas*>(Message.WParam)) {
                DC->Brush().SetColor(Color());
                DC->FillRect(DC->ClipRect());
            }
            Message.Result = 1;
            break;
        case WM_WINDOWPOSCHANGED: {
            // The WM_MOVE handler may free the control, so the token is checked before WM_SIZE is
            // sent. When both bits are set the move comes first.
            const TLiveToken Alive = LiveToken();
            if (Message.WParam & 1u) Perform(WM_MOVE, 0, MakeLParam(Left(), Top()));
            if (Alive.Alive() && (Message.WParam & 2u))
                Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
            break;
        }
        case WM_NCHITTEST:
            Message.Result = HTCLIENT;
            break;
        // GetKeyState is negative while a key is held, so the F10 case needs Shift down with Ctrl
        // and Alt up. Other keys arriving here go on to TControl.
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
            // The keyboard's context menu: the menu key's release, or Shift+F10. The point
            // (-1, -1) says it came from the keyboard.
            if ((Message.Msg == WM_KEYUP && Message.WParam == VK_APPS) ||
                (Message.Msg == WM_SYSKEYDOWN && Message.WParam == VK_F10 &&
                 GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 &&
                 GetKeyState(VK_MENU) >= 0))
                Perform(WM_CONTEXTMENU, 0, PointToLParam({-1, -1}));
            else
                TControl::DefaultHandler(Message);
            break;
        default:
            TControl::DefaultHandler(Message);
            break;
    }
}

void TWinControl::WMPaint(TMessage& Message) {
    if (Message.WParam == 0) {
        // Asked outside the paint pass: paint what is pending here.
        Update();
        return;
    }
    PaintHandler(Message);
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
    DefaultHandler(Message);
}

// Reached both from a resize and from CreateWnd, so making a window also lays out its children.
// Children are realigned before Resize runs, which lets its handler see their final places. While
// the control is loading Resize is left out, and Loaded realigns once more at the end.
void TWinControl::WMSize(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    Realign();
    if (Alive.Alive() && !ComponentState().Contains(csLoading)) Resize();
}

void TWinControl::WMMove(TMessage& Message) {
    DefaultHandler(Message);
}

// The form fires OnExit and OnEnter once the new window has the focus (TForm::
// SetFocusedControl); losing the focus itself fires nothing.
void TWinControl::WMSetFocus(TMessage& Message) {
    // The default handling may run code that frees the control, so the form is told of the new
    // focus only if the control is still there.
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    if (TForm* Form = GetParentForm(this)) Form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::CMEnter(TMessage&) {
    DoEnter();
}

void TWinControl::CMExit(TMessage&) {
    DoExit();
}

void TWinControl::DoEnter() {
    CallEvent(OnEnter, this);
}

void TWinControl::DoExit() {
    CallEvent(OnExit, this);
}

// Keys: the step runs unless csNoStdEvents, after the form's own when its KeyPreview is on; a
// step that zeroes the key has handled it and the rest is skipped.
void TWinControl::WMKeyDown(TMessage& Message) {
    if (!ControlStyle().Contains(csNoStdEvents)) {
        // Key is passed by reference through both steps, so a change made by the form reaches the
        // control and, through WParam, the default handling. If the form turns Enter (13) into Tab
        // (9), KeyDown and DefaultHandler both see 9; if it sets 0, neither runs.
        int Key = static_cast<int>(Message.WParam);
        // Read once before any handler, so the form and the control see the same shift state even
        // if a handler takes long or pumps messages.
        const TShiftState Shift = KeyboardShiftState();
        const TLiveToken Alive = LiveToken();
        if (TWinControl* Form = KeyPreviewForm(*this)) Form->KeyDown(Key, Shift);
        // The token comes first: after a handler has freed the control, no member may be touched,
        // and returning is all that is left to do.
        if (!Alive.Alive() || Key == 0) return;
        KeyDown(Key, Shift);
        if (!Alive.Alive() || Key == 0) return;
        Message.WParam = static_cast<WPARAM>(Key);
    }
    DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
    // Works like WMKeyDown. Zeroing the key here also stops the context menu, because
    // DefaultHandler opens it on the release of the menu key.
    if (!ControlStyle().Contains(csNoStdEvents)) {
        int Key = static_cast<int>(Message.WParam);
        const TShiftState Shift = KeyboardShiftState();
        const TLiveToken Alive = LiveToken();
        if (TWinControl* Form = KeyPreviewForm(*this)) Form->KeyUp(Key, Shift);
        if (!Alive.Alive() || Key == 0) return;
        KeyUp(Key, Shift);
        if (!Alive.Alive() || Key == 0) return;
        Message.WParam = static_cast<WPARAM>(Key);
    }
    DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
    if (!ControlStyle().Contains(csNoStdEvents)) {
        // Here the value is a character, not a key code, so a handler can replace what is typed:
        // changing 'a' (97) to 'A' (65) makes the default handling receive 65.
        char32_t Key = static_cast<char32_t>(Message.WParam);
        const TLiveToken Alive = LiveToken();
        if (TWinControl* Form = KeyPreviewForm(*this)) Form->KeyPress(Key);
        if (!Alive.Alive() || Key == 0) return;
        KeyPress(Key);
        if (!Alive.Alive() || Key == 0) return;
        Message.WParam = static_cast<WPARAM>(Key);
    }
    DefaultHandler(Message);
}

void TWinControl::KeyDown(int& Key, TShiftState Shift) {
    CallEvent(OnKeyDown, this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key) {
    CallEvent(OnKeyPress, this, Key);
}

void TWinControl::KeyUp(int& Key, TShiftState Shift) {
    CallEvent(OnKeyUp, this, Key, Shift);
}

// System colours, palette and theme: every window inside hears it too.
void TWinControl::WMSysColorChange(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    Invalidate();
    // Only direct child windows are called, but each repeats this for its own children, so the
    // whole tree hears it. Every child gets a fresh copy with Result 0; with Broadcast, one
    // child's answer would keep the news from the rest.
    const TControlSnapshot Snapshot = SnapshotControls(*this);
    for (auto& [C, CAlive] : Snapshot) {
        if (!CAlive.Alive() || C->Parent() != this || !C->AsWinControl()) continue;
        TMessage Copy{Message.Msg, Message.WParam, Message.LParam, 0};
        C->WndProc(Copy);
    }
}

// UpdateShowing sets FShowing before it sends this, so the field already holds the new state.
void TWinControl::CMShowingChanged(TMessage&) {
    if (FShowing) {
        Invalidate();
    } else {
        // Passes true instead of Visible(), which may already be false by now, so that the place
        // the window leaves is repainted.
        InvalidateControl(true, false);
    }
}

void TWinControl::CMVisibleChanged(TMessage& Message) {
    // The focus is taken away while the window is still showing; UpdateControlState below then
    // hides it and the windows inside it.
    if (!Visible() && FParent) FParent->RemoveFocusFrom(this);
    TControl::CMVisibleChanged(Message);
    UpdateControlState();
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    // A disabled control may not keep the focus, so it goes before WM_ENABLE and the inherited
    // handling, either of which can run other code.
    if (!Enabled() && FParent) FParent->RemoveFocusFrom(this);
    const TLiveToken Alive = LiveToken();
    if (FHandle) Perform(WM_ENABLE, Enabled() ? 1 : 0);
    if (Alive.Alive()) TControl::CMEnabledChanged(Message);
}

// The control deals with its own change first, so children asking for the parent's colour find the
// new one. Fonts follow the same order.
void TWinControl::CMColorChanged(TMessage& Message) {
    TControl::CMColorChanged(Message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage&) {
    NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::CMBiDiModeChanged(TMessage&) {
    Invalidate();
    NotifyControls(CM_PARENTBIDIMODECHANGED);
}

}  // namespace morvane
