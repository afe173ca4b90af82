// TButton: pressing by mouse and Space, Enter, default and cancel, the accelerator, and the
// classic and themed looks.

#include "gui/kernel/Input.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

bool NoModifiers() {
    return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

// The button with the focus on the same form as Button, if it is a button.
TButton* FocusedButtonBeside(const TButton& Button) {
    auto* B = dynamic_cast<TButton*>(FindControl(GetFocus()));
    return B && GetParentForm(B) == GetParentForm(&Button) ? B : nullptr;
}

}  // namespace

TButton::TButton(TComponent* AOwner)
    : TStdControl(AOwner), FPress(*this, TButtonPress::TKind::Windowed) {
    SetControlStyle({csSetCaption, csDoubleClicks, csCaptureMouse, csOpaque});
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
    SetParentColor(false);
}

// The form drops its references to a button that goes (it asked to be told).
TButton::~TButton() = default;

// --- Default, cancel, modal result ------------------------------------------------------------

void TButton::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    TForm* Form = GetParentForm(this);
    if (Form && !Value && Form->DefaultButton() == this) Form->SetDefaultButton(nullptr);
    RegisterWithForm();
    Invalidate();
}

void TButton::SetCancel(bool Value) {
    if (FCancel == Value) return;
    FCancel = Value;
    TForm* Form = GetParentForm(this);
    if (Form && !Value && Form->CancelButton() == this) Form->SetCancelButton(nullptr);
    RegisterWithForm();
}

// A button whose Default or Cancel is set is its form's default or cancel button; of several,
// the last to arrive.
void TButton::RegisterWithForm() {
    TForm* Form = GetParentForm(this);
    if (!Form) return;
    if (FDefault && Form->DefaultButton() != this) Form->SetDefaultButton(this);
    if (FCancel && Form->CancelButton() != this) Form->SetCancelButton(this);
}

void TButton::LeaveForm(TForm* Form) {
    if (!Form) return;
    if (Form->DefaultButton() == this) Form->SetDefaultButton(nullptr);
    if (Form->CancelButton() == this) Form->SetCancelButton(nullptr);
}

void TButton::SetParent(TWinControl* AParent) {
    TForm* Old = GetParentForm(this);
    TStdControl::SetParent(AParent);
    if (GetParentForm(this) != Old) LeaveForm(Old);
    RegisterWithForm();
}

void TButton::CreateWnd() {
    TStdControl::CreateWnd();
    // The button may have reached its form through a parent placed later.
    RegisterWithForm();
}

bool TButton::DefaultLook() const {
    if (Focused()) return true;
    return FDefault && !FocusedButtonBeside(*this);
}

// The form's default button gives up its frame while another button has the focus.
void TButton::InvalidateFormDefault() {
    if (TForm* Form = GetParentForm(this))
        if (Form->DefaultButton() && Form->DefaultButton() != this)
            Form->DefaultButton()->Invalidate();
}

void TButton::Click() {
    const TLiveToken Alive = LiveToken();
    if (TForm* Form = GetParentForm(this)) Form->SetModalResult(FModalResult);
    if (Alive.Alive()) TStdControl::Click();
}

// --- Messages ---------------------------------------------------------------------------------

void TButton::Dispatch(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    if (FPress.Notice(Message) && Themed()) Invalidate();
    switch (Message.Msg) {
        case CM_DIALOGKEY:
            // The focused button is the one Enter clicks.
            if (int(Message.WParam) == VK_RETURN && Focused() && NoModifiers()) {
                Click();
                Message.Result = 1;
                return;
            }
            break;
        case CM_DIALOGCHAR:
            if (IsAccel(char32_t(Message.WParam), Caption()) && CanFocus()) {
                Click();
                Message.Result = 1;
                return;
            }
            break;
        default:
            break;
    }
    if (Alive.Alive()) TStdControl::Dispatch(Message);
}

// The button's own behaviour, after the framework's steps and events have run.
void TButton::DefaultHandler(TMessage& Message) {
    if (FPress.Handle(Message, [this] { Click(); })) return;
    switch (Message.Msg) {
        case WM_KEYDOWN:
            if (int(Message.WParam) == VK_RETURN && NoModifiers()) {
                Click();
                return;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateFormDefault();
            break;
        case WM_GETDLGCODE:
            Message.Result =
                DLGC_BUTTON | (DefaultLook() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            return;
        default:
            break;
    }
    TStdControl::DefaultHandler(Message);
}

// --- Painting ---------------------------------------------------------------------------------

unsigned TButton::CaptionFormat() {
    unsigned Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (KeyboardCueHidden(*this, UISF_HIDEACCEL)) Format |= DT_HIDEPREFIX;
    return Format;
}

void TButton::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    if (Themed())
        PaintThemed(C);
    else
        PaintClassic(C);
}

void TButton::PaintThemed(TCanvas& C) {
    const TThemeServices& Services = ThemeServices();
    const TThemedButton State = !Enabled()         ? tbPushButtonDisabled
                                : FPress.Pressed() ? tbPushButtonPressed
                                : FPress.Hot()     ? tbPushButtonHot
                                : DefaultLook()    ? tbPushButtonDefaulted
                                                   : tbPushButtonNormal;
    const TThemedElementDetails Details = Services.GetElementDetails(State);
    const TRect R = ClientRect();
    if (Services.HasTransparentParts(Details)) Services.DrawParentBackground(*this, &C);
    Services.DrawElement(&C, Details, R);
    const TRect Content = Services.ContentRect(Details, R);
    Services.DrawText(&C, Details, Caption(), Content, CaptionFormat());
    if (Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS)) C.DrawFocusRect(Content);
}

// The classic push button: a raised bevel, sunk flat while pressed; the button Enter clicks
// wears a black frame around it.
void TButton::PaintClassic(TCanvas& C) {
    TRect R = ClientRect();
    C.Brush().SetColor(Color());
    C.FillRect(R);
    if (DefaultLook()) {
        FrameRect(&C, R, clWindowFrame);
        R = InflateRect(R, -1, -1);
    }
    if (FPress.Pressed()) {
        FrameRect(&C, R, clBtnShadow);
    } else {
        C.DrawEdge(R, EDGE_RAISED, BF_RECT);
    }
    TRect TextR = InflateRect(ClientRect(), -3, -3);
    if (FPress.Pressed()) TextR = OffsetRect(TextR, 1, 1);
    C.SetBkMode(TRANSPARENT);
    const unsigned Format = CaptionFormat();
    if (Enabled()) {
        C.DrawText(Caption(), TextR, Format);
    } else {
        TRect Shadow = OffsetRect(TextR, 1, 1);
        C.Font().SetColor(clBtnHighlight);
        C.DrawText(Caption(), Shadow, Format);
        C.Font().SetColor(clBtnShadow);
        C.DrawText(Caption(), TextR, Format);
    }
    if (Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS))
        C.DrawFocusRect(InflateRect(ClientRect(), -4, -4));
}

}  // namespace morvane
