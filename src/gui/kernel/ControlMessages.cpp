// TControl's message handling: the mouse steps, the change messages and the parent
// notifications.

#include <algorithm>

#include "gui/kernel/Actions.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Input.h"

namespace morvane {

namespace {

// Maps the MK_ flags of a mouse message to a shift set. The set can hold several items at once:
// MK_LBUTTON with MK_CONTROL gives ssLeft and ssCtrl. ssDouble has no flag here, so the
// double-click handlers add it themselves.
TShiftState KeysToShiftState(WPARAM Keys) {
    TShiftState S;
    if (Keys & MK_SHIFT) S.Include(ssShift);
    if (Keys & MK_CONTROL) S.Include(ssCtrl);
    if (Keys & MK_LBUTTON) S.Include(ssLeft);
    if (Keys & MK_RBUTTON) S.Include(ssRight);
    if (Keys & MK_MBUTTON) S.Include(ssMiddle);
    return S;
}

}  // namespace

// Reached from WndProc for a message that did not start a drag. A message without a case, such as
// CM_TEXTCHANGED or CM_CURSORCHANGED, falls to DefaultHandler, which leaves it alone unless it
// concerns the text; a descendant that wants it must catch it before or in its own override.
void TControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            WMMouseMove(Message);
            break;
        case WM_LBUTTONDOWN:
            WMLButtonDown(Message);
            break;
        case WM_LBUTTONUP:
            WMLButtonUp(Message);
            break;
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClk(Message);
            break;
        case WM_RBUTTONDOWN:
            WMButtonDown(Message, mbRight, {});
            break;
        case WM_RBUTTONDBLCLK:
            // A double-click of the right or middle button is just a press with ssDouble added;
            // DblClick belongs to the left button.
            WMButtonDown(Message, mbRight, {ssDouble});
            break;
        case WM_RBUTTONUP:
            WMButtonUp(Message, mbRight);
            break;
        case WM_MBUTTONDOWN:
            WMButtonDown(Message, mbMiddle, {});
            break;
        case WM_MBUTTONDBLCLK:
            WMButtonDown(Message, mbMiddle, {ssDouble});
            break;
        case WM_MBUTTONUP:
            WMButtonUp(Message, mbMiddle);
            break;
        case WM_MOUSEWHEEL:
            WMMouseWheel(Message);
            break;
        case CM_MOUSEWHEEL:
            CMMouseWheel(Message);
            break;
        case WM_CHANGEUISTATE:
        case WM_UPDATEUISTATE:
        case WM_QUERYUISTATE:
            UIStateMessage(*this, Message);
            break;
        case WM_CONTEXTMENU:
            WMContextMenu(Message);
            break;
        case WM_CANCELMODE:
            WMCancelMode(Message);
            break;
        case CM_ENABLEDCHANGED:
            CMEnabledChanged(Message);
            break;
        case CM_VISIBLECHANGED:
            CMVisibleChanged(Message);
            break;
        case CM_FONTCHANGED:
            CMFontChanged(Message);
            break;
        case CM_COLORCHANGED:
            CMColorChanged(Message);
            break;
        case CM_PARENTFONTCHANGED:
            CMParentFontChanged(Message);
            break;
        case CM_PARENTCOLORCHANGED:
            CMParentColorChanged(Message);
            break;
        case CM_PARENTSHOWHINTCHANGED:
            CMParentShowHintChanged(Message);
            break;
        case CM_PARENTBIDIMODECHANGED:
            CMParentBiDiModeChanged(Message);
            break;
        case CM_MOUSEENTER:
            CMMouseEnter(Message);
            break;
        case CM_MOUSELEAVE:
            CMMouseLeave(Message);
            break;
        case CM_HITTEST:
            CMHitTest(Message);
            break;
        default:
            DefaultHandler(Message);
            break;
    }
}

// --- Mouse ------------------------------------------------------------------------------------
//
// A press captures the mouse (csCaptureMouse) and arms the click (csClickEvents); the release
// inside the client area clicks, then fires OnMouseUp. csNoStdEvents suppresses OnMouseDown,
// OnMouseMove and OnMouseUp (not Click). A handler may free the control: nothing is touched
// after an event unless the liveness token says it is still there.

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra) {
    // The style is tested here and not in the callers, so capture, click arming and DblClick still
    // happen for a control that suppresses the standard events.
    if (FControlStyle.Contains(csNoStdEvents)) return;
    // Extra is joined to the keys in the message: a left double-click with Ctrl held reports
    // ssLeft, ssCtrl and ssDouble.
    MouseDown(Button, KeysToShiftState(Message.WParam) + Extra, GetXLParam(Message.LParam),
              GetYLParam(Message.LParam));
}

// Button is passed separately because the key flags of a release describe what is still held down,
// not the button that was let go.
void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
    if (FControlStyle.Contains(csNoStdEvents)) return;
    MouseUp(Button, KeysToShiftState(Message.WParam), GetXLParam(Message.LParam),
            GetYLParam(Message.LParam));
}

// The token is taken before DefaultHandler, since an override of it may run code that frees the
// control. Its test must stay first in the condition: FControlStyle may only be read while the
// control exists.
void TControl::WMMouseMove(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive() || FControlStyle.Contains(csNoStdEvents)) return;
    MouseMove(KeysToShiftState(Message.WParam), GetXLParam(Message.LParam),
              GetYLParam(Message.LParam));
}

void TControl::WMLButtonDown(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    // Capture and the armed click are set before OnMouseDown runs, so a handler that cancels
    // either one has the last word. Capture also brings the release here when the mouse has left
    // the control by then.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
    DoMouseDown(Message, mbLeft, {});
}

// csClicked is not armed here, so the release after a double-click does not click again: press,
// release, double-click, release gives one Click and one DblClick.
void TControl::WMLButtonDblClk(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents)) {
        DblClick();
        if (!Alive.Alive()) return;
    }
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMLButtonUp(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    // Capture is given up before Click, so a handler that opens a window or starts its own capture
    // is not disturbed by a later release of it here.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
        // Cleared before Click runs, so a release handled from inside the handler cannot click a
        // second time.
        FControlState.Exclude(csClicked);
        // With a client area of 75 by 25, a release at (80, 10) skips Click, yet DoMouseUp below
        // still reports it.
        if (ClientRect().Contains(LParamToPoint(Message.LParam))) {
            Click();
            if (!Alive.Alive()) return;
        }
    }
    DoMouseUp(Message, mbLeft);
}

// Serves the right and middle buttons: neither takes the capture nor arms a click.
void TControl::WMButtonDown(TMessage& Message, TMouseButton Button, TShiftState Extra) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    DoMouseDown(Message, Button, Extra);
}

void TControl::WMButtonUp(TMessage& Message, TMouseButton Button) {
    const TLiveToken Alive = LiveToken();
    DefaultHandler(Message);
    if (!Alive.Alive()) return;
    DoMouseUp(Message, Button);
    // The right button's release asks for the context menu, at the cursor's screen position.
    if (Button == mbRight && Alive.Alive()) {
        // Mouse messages carry client coordinates but WM_CONTEXTMENU expects screen ones: with the
        // client origin at (100, 200), a release at (5, 7) becomes (105, 207).
        TPoint P = ClientToScreen(LParamToPoint(Message.LParam));
        Perform(WM_CONTEXTMENU, 0, PointToLParam(P));
    }
}

// The wheel reaches a control as CM_MOUSEWHEEL (WParam: the MK_ flags low, the delta high;
// LParam: the screen point). Result 0 means not handled: the parent is asked next.
void TControl::WMMouseWheel(TMessage& Message) {
    Message.Result = Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

// Offers the wheel to this control, then to its parent, which does the same, until one handles it
// or there is no parent left. The point is in screen coordinates, so the message climbs unchanged.
// As an example, WParam 0x00780008 is MK_CONTROL in the low word and a delta of 120 in the high
// word.
void TControl::CMMouseWheel(TMessage& Message) {
    const TPoint MousePos = LParamToPoint(Message.LParam);
    const TShiftState Shift = KeysToShiftState(LoWord(Message.WParam));
    const int Delta = GetWheelDelta(Message.WParam);
    const TLiveToken Alive = LiveToken();
    Message.Result = 0;
    // When the event was handled, no member is read afterwards, so the token matters only on the
    // way to the parent.
    if (DoMouseWheel(Shift, Delta, MousePos)) {
        Message.Result = 1;
        return;
    }
    if (Alive.Alive() && FParent)
        Message.Result = FParent->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    // Handled reaches the handler by reference; without a handler it stays false and the wheel
    // moves on to the parent.
    bool Handled = false;
    CallEvent(OnMouseWheel, this, Shift, WheelDelta, MousePos, Handled);
    return Handled;
}

// LParam is the screen point, or (-1, -1) when the keyboard asked: then OnContextPopup hears
// (-1, -1) and a menu opens at the control's top-left corner.
void TControl::WMContextMenu(TMessage& Message) {
    // A non-zero result on entry means that the request has already been answered.
    if (Message.Result != 0) return;
    const TPoint At = LParamToPoint(Message.LParam);
    const bool FromKeyboard = At.X == -1 && At.Y == -1;
    const TPoint Screen = FromKeyboard ? ClientToScreen({0, 0}) : At;
    bool Handled = false;
    const TLiveToken Alive = LiveToken();
    DoContextPopup(FromKeyboard ? At : ScreenToClient(Screen), Handled);
    if (!Alive.Alive()) return;
    // Set before the outcomes are told apart: a handled event or an opened menu both count as
    // answered. Only the parent's answer, or the lack of a parent, replaces it.
    Message.Result = 1;
    if (Handled) return;
    if (auto* Menu = dynamic_cast<IPopupComponent*>(FPopupMenu)) {
        Menu->PopupFor(this, Screen);
        return;
    }
    // Nothing here: the parent may show its menu.
    if (FParent) {
        // LParam is passed on as it came, so a keyboard request is still (-1, -1) for the parent,
        // which then opens its menu at its own corner.
        Message.Result = FParent->Perform(WM_CONTEXTMENU, 0, Message.LParam);
        return;
    }
    Message.Result = 0;
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    CallEvent(OnContextPopup, this, MousePos, Handled);
}

void TControl::WMCancelMode(TMessage& Message) {
    if (MouseCapture()) SetMouseCapture(false);
    // Disarms the click, so a release that arrives after the cancel does not count as one.
    FControlState.Exclude(csClicked);
    DefaultHandler(Message);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseMove, this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseUp, this, Button, Shift, X, Y);
}

// An OnClick of its own wins; otherwise the action runs (as when OnClick is the action's).
void TControl::Click() {
    if (OnClick) {
        CallEvent(OnClick, this);
    } else if (FAction && !ComponentState().Contains(csDesigning)) {
        // The action does not run at design time, whereas an OnClick of the control's own is fired
        // in either mode.
        FAction->Execute();
    }
}

void TControl::DblClick() {
    CallEvent(OnDblClick, this);
}

// The parents hear a child's enter and leave too (LParam: the child); the events fire for
// the control itself only.
void TControl::CMMouseEnter(TMessage& Message) {
    // An LParam of 0 counts as the control itself, so the message can also be performed without
    // naming a control.
    const bool Own = Message.LParam == 0 || Message.LParam == reinterpret_cast<LPARAM>(this);
    if (Own) CallEvent(OnMouseEnter, this);
}

void TControl::CMMouseLeave(TMessage& Message) {
    const bool Own = Message.LParam == 0 || Message.LParam == reinterpret_cast<LPARAM>(this);
    if (Own) CallEvent(OnMouseLeave, this);
}

void TControl::CMHitTest(TMessage& Message) {
    // HTCLIENT is not zero, which HitTest reads as a hit. The point is not examined; a control
    // with holes or an irregular shape overrides this.
    Message.Result = HTCLIENT;
}

// --- Change messages --------------------------------------------------------------------------

void TControl::CMEnabledChanged(TMessage&) {
    Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
    // The first argument is true even when the control has just been hidden, because its area
    // needs repainting in both directions. Only a visible control can count as opaque.
    InvalidateControl(true, FVisible && FControlStyle.Contains(csOpaque));
}

void TControl::CMFontChanged(TMessage&) {
    Invalidate();
}

void TControl::CMColorChanged(TMessage&) {
    Invalidate();
}

void TControl::CMParentFontChanged(TMessage& Message) {
    if (!FParentFont || !FParent) return;
    // WParam non-zero: LParam is the font to take (a parent passing on a font it is given).
    const TFont& Source =
        Message.WParam ? *reinterpret_cast<const TFont*>(Message.LParam) : FParent->Font();
    // Assigning the font leads to FontChanged through OnChange, which would switch ParentFont off.
    // The flag marks the change as the parent's, so the control keeps following it.
    FApplyingParentFont = true;
    FFont->Assign(Source);
    FApplyingParentFont = false;
}

void TControl::CMParentColorChanged(TMessage& Message) {
    if (!FParentColor || !FParent) return;
    // As with the font, a non-zero WParam means that LParam holds the value to take, here the
    // colour itself.
    const TColor C = Message.WParam ? static_cast<TColor>(Message.LParam) : FParent->Color();
    if (C == FColor) return;
    // Written directly because SetColor would clear FParentColor and end the link to the parent.
    // An unchanged colour has already returned, which spares a repaint.
    FColor = C;
    Perform(CM_COLORCHANGED);
}

// Follows the parent only while ParentShowHint is on. The field is set directly, since SetShowHint
// would turn ParentShowHint off.
void TControl::CMParentShowHintChanged(TMessage&) {
    if (!FParentShowHint || !FParent || FShowHint == FParent->ShowHint()) return;
    FShowHint = FParent->ShowHint();
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
    if (!FParentBiDiMode || !FParent || FBiDiMode == FParent->BiDiMode()) return;
    // Set directly for the same reason: SetBiDiMode would clear FParentBiDiMode.
    FBiDiMode = FParent->BiDiMode();
    Perform(CM_BIDIMODECHANGED);
}

}  // namespace morvane
