// The keyboard cues: each form keeps whether accelerator underlines (UISF_HIDEACCEL) and
// focus rectangles (UISF_HIDEFOCUS) are hidden; every control on it answers WM_QUERYUISTATE
// from its form. A change asked for anywhere (WM_CHANGEUISTATE) goes to the form, which tells
// itself and every control on it (WM_UPDATEUISTATE) when the state really changes.

#include <utility>
#include <vector>

#include "gui/kernel/Forms.h"
#include "gui/kernel/Input.h"

namespace morvane {
namespace {

constexpr unsigned kCueFlags = UISF_HIDEACCEL | UISF_HIDEFOCUS | UISF_ACTIVE;

unsigned Applied(unsigned State, WPARAM WParam) {
    const unsigned Flags = HiWord(WParam) & kCueFlags;
    switch (LoWord(WParam)) {
        case UIS_SET:
            return State | Flags;
        case UIS_CLEAR:
            return State & ~Flags;
        // As the last input suggests: hidden after the mouse, shown after the keyboard.
        case UIS_INITIALIZE:
            return LastInputKind() == TInputKind::Keyboard ? State & ~Flags : State | Flags;
        default:
            return State;
    }
}

// Every control inside a window hears the update, graphic controls included.
void PassDown(TControl& Control, const TMessage& Message) {
    auto* W = Control.AsWinControl();
    if (!W) return;
    std::vector<std::pair<TControl*, TLiveToken>> Children;
    for (int I = 0; I < W->ControlCount(); ++I)
        Children.emplace_back(W->Controls(I), W->Controls(I)->LiveToken());
    for (auto& [C, Alive] : Children)
        if (Alive.Alive() && C->Parent() == W)
            C->Perform(Message.Msg, Message.WParam, Message.LParam);
}

}  // namespace

void UIStateMessage(TControl& Control, TMessage& Message) {
    TForm* Form = GetParentForm(&Control);
    switch (Message.Msg) {
        case WM_QUERYUISTATE:
            Message.Result = LRESULT(Form ? Form->FUIState : TForm::kInitialUIState);
            break;
        case WM_CHANGEUISTATE:
            if (!Form) break;
            if (Form != &Control) {
                Form->Perform(WM_CHANGEUISTATE, Message.WParam, Message.LParam);
            } else if (Applied(Form->FUIState, Message.WParam) != Form->FUIState) {
                Form->Perform(WM_UPDATEUISTATE, Message.WParam, 0);
            }
            break;
        case WM_UPDATEUISTATE:
            if (Form == &Control) Form->FUIState = Applied(Form->FUIState, Message.WParam);
            PassDown(Control, Message);
            break;
        default:
            break;
    }
}

}  // namespace morvane
