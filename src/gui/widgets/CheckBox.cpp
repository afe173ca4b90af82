// TButtonControl, TCustomCheckBox and TRadioButton: window styles, pressing by mouse and
// Space, the accelerator, and the check state. Painting is in CheckBoxDraw.cpp.

#include "gui/widgets/CheckBox.h"

#include "gui/kernel/Input.h"

namespace morvane {

TButtonControl::TButtonControl(TComponent* AOwner)
    : TStdControl(AOwner), FPress(*this, TButtonPress::TKind::Windowed) {
    SetControlStyle({csSetCaption, csDoubleClicks, csCaptureMouse});
    SetTabStop(true);
}

TButtonControl::~TButtonControl() = default;

void TButtonControl::SetAlignment(TLeftRight Value) {
    if (Value != taLeftJustify && Value != taRightJustify)
        throw EInvalidArgument("Alignment is taLeftJustify or taRightJustify");
    if (FAlignment == Value) return;
    FAlignment = Value;
    // ButtonStyle reads the style the existing window was made with, so without a new window the
    // layout would keep the caption on the old side.
    RecreateWnd();
    Invalidate();
}

void TButtonControl::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    RecreateWnd();
    Invalidate();
}

// The caption goes left of the box for taLeftJustify in left-to-right reading and for
// taRightJustify in right-to-left reading.
void TButtonControl::CreateParams(TCreateParams& Params) {
    TStdControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    // The inequality acts as an exclusive or: taLeftJustify sets the bit when reading left to
    // right (true != false) and leaves it clear when reading right to left (true != true).
    if ((FAlignment == taLeftJustify) != UseRightToLeftAlignment()) Params.Style |= BS_LEFTTEXT;
    if (FWordWrap) Params.Style |= BS_MULTILINE;
}

std::uint32_t TButtonControl::ButtonStyle() {
    if (HandleAllocated()) return WindowParams().Style;
    TCreateParams Params;
    // The call is virtual, so the layout sees the bits that derived classes add even before there
    // is a window.
    CreateParams(Params);
    return Params.Style;
}

// --- Pressing ---------------------------------------------------------------------------------

void TButtonControl::Dispatch(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    if (FPress.Notice(Message) && Themed()) Invalidate();
    switch (Message.Msg) {
        case CM_DIALOGCHAR:
            if (IsAccel(char32_t(Message.WParam), Caption()) && CanFocus()) {
                SetFocus();
                // Taking the focus runs handlers that may free the control or send the focus
                // elsewhere; in either case the state is left alone. The key still counts as
                // handled.
                if (Alive.Alive() && Focused()) Toggle();
                Message.Result = 1;
                return;
            }
            break;
        case CM_BIDIMODECHANGED:
            // The base class gets the message first and the case then returns, so it is not
            // dispatched a second time below. The window is made again because BS_LEFTTEXT depends
            // on the reading direction.
            TStdControl::Dispatch(Message);
            if (Alive.Alive()) {
                RecreateWnd();
                Invalidate();
            }
            return;
        case CM_FONTCHANGED:
            Invalidate();
            break;
        default:
            break;
    }
    if (Alive.Alive()) TStdControl::Dispatch(Message);
}

void TButtonControl::DefaultHandler(TMessage& Message) {
    // Toggle fires OnClick, which may free the control, so nothing of the control is touched once
    // Handle returns true.
    if (FPress.Handle(Message, [this] { Toggle(); })) return;
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_BUTTON | (IsRadio() ? unsigned(DLGC_RADIOBUTTON) : 0u);
            return;
        default:
            break;
    }
    TStdControl::DefaultHandler(Message);
}

// --- TCustomCheckBox --------------------------------------------------------------------------

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 97, 17);
}

TCustomCheckBox::~TCustomCheckBox() = default;

void TCustomCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    // BS_3STATE is set whatever AllowGrayed says, because SetState accepts cbGrayed from code in
    // both cases. It is the style without automatic toggling: the state lives in FState and Toggle
    // moves it.
    Params.Style |= BS_3STATE;
}

void TCustomCheckBox::SetState(TCheckBoxState Value) {
    if (Value < cbUnchecked || Value > cbGrayed)
        throw EInvalidArgument("State is cbUnchecked, cbChecked or cbGrayed");
    if (FState == Value) return;
    FState = Value;
    Invalidate();
    // Last, with FState already stored: the handler reads the new state, and nothing here follows
    // if it frees the control. A handler that sets another state comes back through SetState and
    // fires OnClick again.
    if (!ComponentState().Contains(csLoading)) Click();
}

void TCustomCheckBox::Toggle() {
    switch (FState) {
        case cbUnchecked:
            // AllowGrayed matters only on this step. A box grayed from code while it is off still
            // leaves that state at the next click, for checked.
            SetState(FAllowGrayed ? cbGrayed : cbChecked);
            break;
        case cbChecked:
            SetState(cbUnchecked);
            break;
        case cbGrayed:
            SetState(cbChecked);
            break;
    }
}

// --- TRadioButton -----------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 113, 17);
}

TRadioButton::~TRadioButton() = default;

void TRadioButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.Style |= BS_RADIOBUTTON;
}

// The siblings are unchecked before OnClick, so the handler sees one checked button.
void TRadioButton::SetChecked(bool Value) {
    // Clicking a radio button that is already checked ends here, without OnClick.
    if (FChecked == Value) return;
    FChecked = Value;
    Invalidate();
    // Unchecking only repaints. This also ends the recursion from the loop below, where each
    // sibling's SetChecked(false) returns here without OnClick and without touching its own
    // siblings.
    if (!Value) return;
    if (TWinControl* P = Parent())
        for (auto& [C, Alive] : SnapshotControls(*P))
            if (auto* R = dynamic_cast<TRadioButton*>(C); R && R != this && Alive.Alive())
                R->SetChecked(false);
    // While a form file is being read the siblings are still unchecked above; only the click is
    // held back.
    if (!ComponentState().Contains(csLoading)) Click();
}

}  // namespace morvane
