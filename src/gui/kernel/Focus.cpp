// The form's side of the focus: when a window on it receives the focus, the controls on the
// way from the old one to the new one hear it in the classic order.

#include "gui/kernel/Forms.h"

namespace morvane {

// CM_EXIT goes to the control that had the focus and to each container above it that does not
// hold the new one, innermost first; then CM_ENTER to each container of the new control below
// the one holding both, outermost first, and to the control; then the form broadcasts
// CM_FOCUSCHANGED. ActiveControl is the new control all along. A handler that moves the focus
// again ends this round: the newer move does the rest.
void TForm::SetFocusedControl(TWinControl* Control) {
    if (!Control || (Control != this && !ContainsControl(Control))) return;
    const int Round = ++FFocusRound;
    FActiveControl = Control == this ? nullptr : Control;
    const TLiveToken FormAlive = LiveToken();
    const TLiveToken ControlAlive = Control->LiveToken();
    auto StillCurrent = [&] {
        return FormAlive.Alive() && ControlAlive.Alive() && FFocusRound == Round;
    };
    auto SetFocused = [this](TWinControl* W) {
        FFocusedControl = W;
        FFocusedAlive = W->LiveToken();
    };
    // A control that is gone, or no longer on the form, has nothing left to exit.
    if (!FFocusedControl || !FFocusedAlive.Alive() ||
        (FFocusedControl != this && !ContainsControl(FFocusedControl)))
        SetFocused(this);
    while (FFocusedControl != Control && !FFocusedControl->ContainsControl(Control)) {
        TWinControl* Leaving = FFocusedControl;
        SetFocused(Leaving->Parent());
        Leaving->Perform(CM_EXIT);
        if (!StillCurrent()) return;
    }
    while (FFocusedControl != Control) {
        TWinControl* Step = Control;
        while (Step->Parent() != FFocusedControl) Step = Step->Parent();
        SetFocused(Step);
        Step->Perform(CM_ENTER);
        if (!StillCurrent()) return;
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
}

}  // namespace morvane
