// TSwitchbar: the mouse, and the context popup.
//
//   state                 event                           next
//   nothing hovered       move over an entry (not the     that entry hovered, mouse captured
//                         selected one)
//   entry h hovered       move over another entry e       e hovered
//   entry h hovered       move off the entries, onto the  nothing hovered, capture released
//                         selected entry or out sideways
//   entry h hovered       left button down                h pressed in (FMouseDown)
//   h pressed in          move over another entry e       e hovered (still FMouseDown)
//   entry h hovered and   left button up                  h selected, nothing hovered;
//   FMouseDown                                            OnSwitch(h)
//   any                   right click                     OnContextPopup; the hover stays put
//                                                         while its handler runs
//
// The entry selected is the one under the mouse at the release, wherever the press began.

#include "buttons/Switchbar.h"

namespace morvane {

// X and Y are the bar's coordinates; the rows are placed inside the border.
int TSwitchbar::ItemAtPos(int X, int Y) const {
    X -= BorderWidthH();
    Y -= BorderWidthV();
    const TSize Interior = InteriorSize();
    const int Top = FTopSpacing + FHeaderHeight;
    // The first pixel row of each entry after the first counts toward the entry above.
    const int Item = (Y - Top - 1) / FItemHeight + 1;
    const bool Over = X >= FLeftSpacing && X <= Interior.cx - FLeftSpacing - 1 && Y >= Top &&
                      Y <= Interior.cy && Item <= FEntryCount && Item != FSelection;
    return Over ? Item : 0;
}

void TSwitchbar::MouseMove(TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    TMVWinControl::MouseMove(Shift, X, Y);
    if (!Alive.Alive() || FInContextPopup) return;
    EnsureRendered();
    const int Item = ItemAtPos(X, Y);
    if (Item > 0) {
        if (GetCaptureControl() != this) SetCaptureControl(this);
        if (Item != FHover) {
            DrawItem(Item, IS_Hover);
            ShowRows();
        }
    } else {
        if (FHover > 0) {
            RemoveHover();
            ShowRows();
        }
        if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    }
}

void TSwitchbar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    // OnEnter and OnExit run application code.
    if (CanFocus()) SetFocus();
    if (!Alive.Alive()) return;
    TMVWinControl::MouseDown(Button, Shift, X, Y);
    if (!Alive.Alive() || Button != mbLeft) return;
    FMouseDown = true;
    if (FHover > 0) {
        EnsureRendered();
        if (FHover > 0) {
            DrawItem(FHover, IS_Pressed);
            ShowRows();
        }
    }
}

void TSwitchbar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    TMVWinControl::MouseUp(Button, Shift, X, Y);
    if (!Alive.Alive() || Button != mbLeft) return;
    const bool WasDown = FMouseDown;
    FMouseDown = false;
    if (FHover <= 0 || !WasDown) return;
    if (CanFocus()) SetFocus();
    if (!Alive.Alive()) return;
    EnsureRendered();
    // Taken before drawing: selecting clears the hover.
    const int Item = FHover;
    if (Item <= 0) return;
    RemoveSelection();
    DrawItem(Item, IS_Selected);
    ShowRows();
    // The handler may free the control; nothing follows.
    CallEvent(OnSwitch, Item);
}

void TSwitchbar::DoContextPopup(TPoint MousePos, bool& Handled) {
    // Restores the flag however the handler ends, unless it freed the control.
    struct TPopupGuard {
        TSwitchbar& Bar;
        TLiveToken Alive;
        ~TPopupGuard() {
            if (Alive.Alive()) Bar.FInContextPopup = false;
        }
    } Guard{*this, LiveToken()};
    FInContextPopup = true;
    TMVWinControl::DoContextPopup(MousePos, Handled);
}

void TSwitchbar::SetSelection(int Value) {
    if (Value < 1 || Value > FEntryCount) return;
    EnsureRendered();
    RemoveSelection();
    DrawItem(Value, IS_Selected);
    ShowRows();
}

}  // namespace morvane
