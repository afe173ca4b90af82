// TMVButton input: mouse tracking with the hover poll, pressing and clicking, latched buttons
// in exclusive groups and the drop-down menu with its re-open guard.
//
// Press states (FState) under the mouse:
//
//   from         event                                   to
//   bsUp         left press, not down                    bsDown
//   bsDown       release inside, no group                bsUp, click
//   bsDown       release inside, in a group              bsExclusive (Down), click
//   bsDown       release outside                         bsUp, or bsExclusive if down
//   bsExclusive  release inside, AllowAllUp              bsUp, click
//   any          disabled, at paint                      bsDisabled
//   bsDisabled   enabled again, at paint                 bsExclusive if down in a group, else bsUp
//   bsUp         SetDown(True) in a group                bsExclusive
//   bsExclusive  SetDown(False), AllowAllUp              bsUp
//   bsExclusive  another button of the group goes down   bsUp

#include "buttons/MVButton.h"

#include "gui/kernel/Forms.h"
#include "gui/kernel/Messages.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/menus/Menus.h"

namespace morvane {

// --- Mouse tracking ---------------------------------------------------------------------------

// FMouseInControl is preset to the opposite of what the cursor says, so the handler's own
// guard passes and the handler decides the final value.
void TMVButton::UpdateTracking() {
    if (!Enabled()) return;
    TPoint Cursor;
    GetCursorPos(Cursor);
    FMouseInControl = FindDragTarget(Cursor, {capAllowDisabled}) != this;
    TMessage Message{FMouseInControl ? unsigned(CM_MOUSELEAVE) : unsigned(CM_MOUSEENTER)};
    if (FMouseInControl)
        CMMouseLeave(Message);
    else
        CMMouseEnter(Message);
}

void TMVButton::CMMouseEnter(TMessage& Message) {
    TGraphicControl::Dispatch(Message);
    if (FMouseInControl || !Enabled() || DragMode() == dmAutomatic || GetCaptureControl()) return;
    // A form disabled behind a modal dialog keeps its buttons cold.
    if (TForm* Form = ParentForm();
        Form && Form->HandleAllocated() && !IsWindowEnabled(Form->WindowHandle()))
        return;
    FMouseInControl = true;
    Repaint();
}

void TMVButton::CMMouseLeave(TMessage& Message) {
    TGraphicControl::Dispatch(Message);
    if (FMouseInControl && Enabled() && !FDragging) {
        FMouseInControl = false;
        Repaint();
    }
}

// Notices a cursor that left without a mouse-leave message.
void TMVButton::HoverTmrFired() {
    TPoint Cursor;
    GetCursorPos(Cursor);
    const TPoint Origin = ClientOrigin();
    const TRect R = Bounds(Origin.X, Origin.Y, ClientWidth(), ClientHeight());
    if (!R.Contains(Cursor)) UpdateTracking();
}

// --- Pressing and clicking --------------------------------------------------------------------

bool TMVButton::InsideForRelease(int X, int Y) const {
    return X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
}

void TMVButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Taking focus runs OnExit and OnEnter handlers, which may destroy the button.
    const TLiveToken Alive = LiveToken();
    if (FFocusButton) {
        if (FFocusButton->CanFocus()) FFocusButton->SetFocus();
        if (!Alive.Alive()) return;
        FFocused = false;  // a mouse press focuses without the focus rectangle
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!Alive.Alive() || Button != mbLeft || !Enabled()) return;
    if (!FDown) {
        FState = bsDown;
        Repaint();
    }
    if (FDropdownMenu) {
        if (!FMenuShowing)
            ShowDropdownMenu();
        else
            FState = bsUp;  // the press that closed the menu does not reopen it
    } else {
        FDragging = true;
    }
}

void TMVButton::MouseMove(TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!Alive.Alive()) return;
    if (FDragging) {
        TButtonState NewState = FDown ? bsExclusive : bsUp;
        if (InsideForRelease(X, Y)) NewState = FDown ? bsExclusive : bsDown;
        if (NewState != FState) {
            FState = NewState;
            Repaint();
        }
    } else if (!FMouseInControl) {
        UpdateTracking();
    }
}

void TMVButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!Alive.Alive() || !FDragging) return;
    FDragging = false;
    const bool DoClick = InsideForRelease(X, Y);
    if (FGroupIndex == 0) {
        FState = bsUp;
        FMouseInControl = false;
        if (DoClick) Repaint();
    } else if (DoClick) {
        SetDown(!FDown);
        if (FDown) Repaint();
    } else {
        if (FDown) FState = bsExclusive;
        Repaint();
    }
    if (DoClick) {
        Click();
        if (!Alive.Alive()) return;  // the handler destroyed the button
    }
    UpdateTracking();
}

void TMVButton::Click() {
    TGraphicControl::Click();
}

// The inherited handling delivers the second press as an ordinary MouseDown; only a latched
// button also reports the double click.
void TMVButton::WMLButtonDblClk(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    TGraphicControl::Dispatch(Message);
    if (Alive.Alive() && FDown) DblClick();
}

// --- Latched buttons and groups ---------------------------------------------------------------

// SetDown, SetGroupIndex and SetAllowAllUp (MVButton.cpp) tell the group through UpdateExclusive.
void TMVButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage Message{CM_BUTTONPRESSED, WPARAM(FGroupIndex),
                     LPARAM(reinterpret_cast<intptr_t>(static_cast<TObject*>(this))), 0};
    Parent()->Broadcast(Message);
}

// Only another TMVButton of the same group counts: a broadcast sent by a control of any other
// kind carries a sender whose group state this button cannot read, so it is ignored.
void TMVButton::CMButtonPressed(TMessage& Message) {
    if (int(Message.WParam) != FGroupIndex) return;
    auto* Sender = dynamic_cast<TMVButton*>(reinterpret_cast<TObject*>(Message.LParam));
    if (!Sender || Sender == this) return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        Repaint();
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

// --- The drop-down menu -----------------------------------------------------------------------

void TMVButton::ShowDropdownMenu() {
    if (!FDropdownMenu) return;
    const TPoint At = ClientToScreen(TPoint{ClientRect().Left, ClientRect().Bottom});
    FMenuShowing = true;
    FState = bsDown;
    Repaint();
    const TLiveToken Alive = LiveToken();
    FDropdownMenu->Popup(At.X, At.Y);  // returns when the menu has closed
    if (!Alive.Alive()) return;
    FState = bsUp;
    UpdateTracking();
    FDropdownTmr->SetEnabled(true);
}

void TMVButton::DropdownTmrFired() {
    FDropdownTmr->SetEnabled(false);
    FMenuShowing = false;
}

}  // namespace morvane
