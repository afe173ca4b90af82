// TUpDownEdit: construction, the published properties, setters, placing the edit and the
// up-down, the messages and the unit. Typing and the arrows are in UpDownEditInput.cpp.

#include "buttons/UpDownEdit.h"

#include "core/SysUtils.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {
namespace {

constexpr int kHeight = 20, kWidth = 60, kSpinWidth = 15;

}  // namespace

TUpDownEdit::TUpDownEdit(TComponent* AOwner) : TCustomPanel(AOwner) {
    TCustomPanel::SetTabStop(false);
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetBorderStyle(bsNone);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBounds(Left(), Top(), kWidth, kHeight);

    FEdit = new TEdit(this);
    FEdit->SetParent(this);
    FEdit->SetLeft(0);
    FEdit->SetTop(0);
    FEdit->SetAutoSize(false);
    FEdit->SetTabStop(true);
    FEdit->OnKeyDown = [this](TObject* Sender, int& Key, TShiftState Shift) {
        EditKeyDown(Sender, Key, Shift);
    };
    FEdit->OnKeyPress = [this](TObject* Sender, char32_t& Key) { EditKeyPress(Sender, Key); };
    FEdit->OnChange = [this](TObject* Sender) { EditChange(Sender); };

    FUpDown = new TUpDown(this);
    FUpDown->SetParent(this);
    FUpDown->SetWidth(kSpinWidth);
    FUpDown->OnChangingEx = [this](TObject* Sender, bool& AllowChange, int NewValue,
                                   TUpDownDirection Direction) {
        UpDownChangingEx(Sender, AllowChange, NewValue, Direction);
    };
    FUpDown->SetTabStop(false);

    PositionSubControls();
    SetPosition(0);
}

TUpDownEdit::~TUpDownEdit() {
    delete FUpDown;
    FUpDown = nullptr;
    delete FEdit;
    FEdit = nullptr;
}

// Published: Anchors and Enabled of the panel, the up-down's range and position, the edit's
// tab order and tab stop, the focus and context-menu events and OnChange; with the
// framework's always-published Left, Top, Width, Height, Cursor, Hint and help properties.
// The rest of what the panel publishes is hidden. Position comes after Min and Max, so a form file's position fits the range read.
const TClassInfo& TUpDownEdit::ClassInfo() {
    using C = TUpDownEdit;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomPanel>(
        "TUpDownEdit",
        prop::PublishOnly(ClassInfoOf<TCustomPanel>(),
                          {"Name", "Tag", "Left", "Top", "Width", "Height", "Anchors", "Enabled",
                           "Hint", "Cursor", "HelpContext", "HelpKeyword", "HelpType",
                           "OnContextPopup", "OnEnter", "OnExit"},
                          {
                              prop::Int("TabOrder", &C::TabOrder, &C::SetTabOrder),
                              prop::Bool("TabStop", &C::TabStop, &C::SetTabStop),
                              prop::Int("Min", &C::Min, &C::SetMin),
                              prop::Int("Max", &C::Max, &C::SetMax),
                              prop::Int("Position", &C::Position, &C::SetPosition),
                              prop::Event("OnChange", &C::OnChange),
                          }));
    return Info;
}

// --- Properties -------------------------------------------------------------------------------

int TUpDownEdit::Min() const {
    return FUpDown->Min();
}

void TUpDownEdit::SetMin(int Value) {
    FUpDown->SetMin(Value);
}

int TUpDownEdit::Max() const {
    return FUpDown->Max();
}

void TUpDownEdit::SetMax(int Value) {
    FUpDown->SetMax(Value);
}

int TUpDownEdit::Position() const {
    if (FUpdating) return StrToIntDef(FEdit->Text(), FUpDown->Position());
    return FUpDown->Position();
}

// Once the edit shows text, only the spin position moves at run time. A form being read is
// not yet running: the text shows the position read, not the constructor's 0.
void TUpDownEdit::SetPosition(int Value) {
    FUpdating = true;
    FUpDown->SetPosition(Value);
    const bool Reading =
        ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading);
    if (FEdit->Text().empty() || Reading) FEdit->SetText(IntToStr(FUpDown->Position()));
    FUpdating = false;
}

int TUpDownEdit::TabOrder() const {
    return FEdit->TabOrder();
}

void TUpDownEdit::SetTabOrder(int Value) {
    FEdit->SetTabOrder(Value);
}

bool TUpDownEdit::TabStop() const {
    return FEdit->TabStop();
}

void TUpDownEdit::SetTabStop(bool Value) {
    FEdit->SetTabStop(Value);
}

void TUpDownEdit::SetEnabled(bool Value) {
    TCustomPanel::SetEnabled(Value);
    if (Value) {
        FEdit->SetEnabled(true);
        FEdit->SetColor(clWindow);
        FUpDown->SetEnabled(true);
    } else {
        FEdit->SetEnabled(false);
        FEdit->SetColor(FThemed ? cl3DLight : clBtnFace);
        FUpDown->SetEnabled(false);
    }
}

// The edit fills the panel; the up-down sits inside its right end.
void TUpDownEdit::PositionSubControls() {
    FEdit->SetBounds(FEdit->Left(), FEdit->Top(), Width(), Height());
    FUpDown->SetBounds(Width() - FUpDown->Width() - FBorder, FBorder, FUpDown->Width(),
                       Height() - 2 * FBorder);
}

// --- Messages ---------------------------------------------------------------------------------

void TUpDownEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOVE:
            WMMove(Message);
            break;
        case WM_SIZE:
            WMSize(Message);
            break;
        case WM_SETFOCUS:
            WMSetFocus(Message);
            break;
        case CM_DENYSUBCLASSING:
            ThemeManagerPresent(Message);
            break;
        default:
            TCustomPanel::Dispatch(Message);
            break;
    }
}

void TUpDownEdit::WMMove(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    TCustomPanel::Dispatch(Message);
    if (Alive.Alive()) PositionSubControls();
}

void TUpDownEdit::WMSize(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    TCustomPanel::Dispatch(Message);
    if (!Alive.Alive()) return;
    if (Height() != kHeight) SetHeight(kHeight);
    if (Alive.Alive()) PositionSubControls();
}

// The panel hands the focus on and keeps none of it.
void TUpDownEdit::WMSetFocus(TMessage&) {
    if (FEdit->HandleAllocated() && FEdit->Enabled()) FEdit->SetFocus();
}

// Theme services announced themselves; the answer stays 0, so they style the control.
void TUpDownEdit::ThemeManagerPresent(TMessage&) {
    FThemed = true;
    FBorder = 1;
    PositionSubControls();
    SetEnabled(Enabled());
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit UpDownEditUnit() {
    return {
        "UpDownEdit", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TUpDownEdit>()}); }};
}

}  // namespace morvane
