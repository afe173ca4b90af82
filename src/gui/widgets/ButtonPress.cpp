// The press of a button by the mouse and by Space.

#include "gui/widgets/ButtonPress.h"

namespace morvane {

void TButtonPress::SetPressed(bool Value) {
    // Step calls this on every mouse move of a press, so the early return limits repaints to moves
    // that cross the button's edge.
    if (FPressed == Value) return;
    FPressed = Value;
    FControl.Invalidate();
}

void TButtonPress::Cancel() {
    FSpaceDown = false;
    if (FMouseDown) {
        // Cleared before the capture is released, so that a WM_CAPTURECHANGED caused by the
        // release finds no press and does not enter Cancel again.
        FMouseDown = false;
        if (FControl.MouseCapture()) FControl.SetMouseCapture(false);
    }
    SetPressed(false);
}

TButtonPress::TOutcome TButtonPress::PressMouse() {
    if (FKind == TKind::Graphic) {
        if (!FControl.Enabled()) return TOutcome::Handled;
    } else {
        // While Space holds the button a left press is swallowed. WM_KEYDOWN in Step makes the
        // opposite check on FMouseDown, so the two kinds of press do not overlap.
        if (FSpaceDown) return TOutcome::Handled;
        TWinControl& Window = *FControl.AsWinControl();
        // Taking the focus runs handlers that may free the button, and this press with it.
        const TLiveToken Alive = Window.LiveToken();
        if (!Window.Focused() && Window.CanFocus()) Window.SetFocus();
        if (!Alive.Alive()) return TOutcome::Handled;
    }
    FMouseDown = true;
    SetPressed(true);
    return TOutcome::Handled;
}

TButtonPress::TOutcome TButtonPress::ReleaseMouse(TPoint P) {
    // A release whose press was cancelled or never began here must not count as a click.
    if (!FMouseDown) return TOutcome::Handled;
    // Cleared before the capture goes, or the resulting WM_CAPTURECHANGED would be taken for a
    // lost press.
    FMouseDown = false;
    SetPressed(false);
    if (FControl.MouseCapture()) FControl.SetMouseCapture(false);
    return FControl.ClientRect().Contains(P) ? TOutcome::Completed : TOutcome::Handled;
}

TButtonPress::TOutcome TButtonPress::Step(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // Windows sends the second press of a double click as this message in place of
        // WM_LBUTTONDOWN; without the case, fast clicking would lose every other press.
        case WM_LBUTTONDBLCLK:
            return PressMouse();
        case WM_MOUSEMOVE:
            // Only the look follows the pointer; FMouseDown stays set, so moving back in resumes
            // the press.
            if (FMouseDown)
                SetPressed(FControl.ClientRect().Contains(LParamToPoint(Message.LParam)));
            return TOutcome::Handled;
        case WM_LBUTTONUP:
            return ReleaseMouse(LParamToPoint(Message.LParam));
        case WM_CAPTURECHANGED:
            if (FMouseDown) Cancel();
            return TOutcome::Handled;
        case WM_KEYDOWN:
            if (FKind != TKind::Windowed || int(Message.WParam) != VK_SPACE || FMouseDown) break;
            // A held key repeats WM_KEYDOWN. Only the first starts the press, and the repeats are
            // consumed.
            if (!FSpaceDown) {
                FSpaceDown = true;
                SetPressed(true);
            }
            return TOutcome::Handled;
        case WM_KEYUP:
            // A Space released here but pressed elsewhere, say before the focus arrived, completes
            // nothing.
            if (int(Message.WParam) != VK_SPACE || !FSpaceDown) break;
            FSpaceDown = false;
            SetPressed(false);
            return TOutcome::Completed;
        case WM_KILLFOCUS:
        case WM_SETFOCUS:
            if (FKind != TKind::Windowed) break;
            if (Message.Msg == WM_KILLFOCUS) Cancel();
            FControl.Invalidate();
            break;
        default:
            break;
    }
    return TOutcome::Unhandled;
}

bool TButtonPress::Notice(const TMessage& Message) {
    if (Message.Msg == CM_ENABLEDCHANGED) {
        if (!FControl.Enabled()) Cancel();
        // False even after a cancelled press, since SetPressed has already asked for the repaint.
        return false;
    }
    if (Message.Msg != CM_MOUSEENTER && Message.Msg != CM_MOUSELEAVE) return false;
    if (Message.LParam != 0 && Message.LParam != reinterpret_cast<LPARAM>(&FControl)) return false;
    FHot = Message.Msg == CM_MOUSEENTER;
    return true;
}

}  // namespace morvane
