// The hidden focus proxy and the properties the skinned button routes through it.

#include "buttons/MVButton.h"
#include "foundation/MVHelper.h"
#include "gui/kernel/Messages.h"

namespace morvane {

TFocusButton::TFocusButton(TComponent* AOwner) : TButton(AOwner) {}

// Alt shows the accelerator underline: the system tells the proxy, the proxy its owner.
void TFocusButton::Dispatch(TMessage& Message) {
    TButton::Dispatch(Message);
    if (Message.Msg != WM_UPDATEUISTATE || !FOwnerButton) return;
    const unsigned Action = Message.WParam & 0xFFFF, Flags = (Message.WParam >> 16) & 0xFFFF;
    if (Flags & UISF_HIDEACCEL) {
        FOwnerButton->FShowAccelChar = Action == UIS_CLEAR;
        FOwnerButton->Repaint();
    }
}

// Until the first paint gives the proxy a parent it has no place in a tab list (it would read
// -1); the stored value is the answer then, so a form written before that keeps it.
int TMVButton::TabOrder() const {
    return FFocusButton && FFocusButton->Parent() ? FFocusButton->TabOrder() : FTabOrder;
}

void TMVButton::SetTabOrder(int Value) {
    FTabOrder = static_cast<std::int16_t>(Value);
    if (FFocusButton) FFocusButton->SetTabOrder(Value);
}

void TMVButton::SetTabStop(bool Value) {
    FTabStop = Value;
    if (FFocusButton) FFocusButton->SetTabStop(Value);
}

bool TMVButton::Default() const {
    return FFocusButton ? FFocusButton->Default() : FDefault;
}

void TMVButton::SetDefault(bool Value) {
    FDefault = Value;
    if (FFocusButton) FFocusButton->SetDefault(Value);
}

bool TMVButton::Cancel() const {
    return FFocusButton ? FFocusButton->Cancel() : FCancel;
}

void TMVButton::SetCancel(bool Value) {
    FCancel = Value;
    if (FFocusButton) FFocusButton->SetCancel(Value);
}

// At paint: the proxy follows the button to its parent with the stored tab order, and the
// keyboard-cue state is asked once.
void TMVButton::UpdateProxy() {
    if (!FFocusButton) return;
    if (FFocusButton->Parent() != Parent()) {
        FFocusButton->SetParent(Parent());
        FFocusButton->SetTabOrder(FTabOrder);
        FTabOrder = static_cast<std::int16_t>(FFocusButton->TabOrder());
    }
    if (FUIStateQueried || !Parent()) return;
    FUIStateQueried = true;
    if (CurrentOS >= 5) {
        const LRESULT State = SendMessage(FFocusButton->Handle(), WM_QUERYUISTATE);
        FShowAccelChar = (State & UISF_HIDEACCEL) == 0;
    }
}

void TMVButton::FocusButtonEnter() {
    FFocused = true;
    Repaint();
}

void TMVButton::FocusButtonExit() {
    FFocused = false;
    Repaint();
}

void TMVButton::FocusButtonClick() {
    const TLiveToken Alive = LiveToken();
    if (FFocusButton && FFocusButton->CanFocus()) FFocusButton->SetFocus();
    if (!Alive.Alive()) return;  // an OnExit or OnEnter handler destroyed the button
    if (FDropdownMenu)
        ShowDropdownMenu();
    else
        Click();
}

}  // namespace morvane
