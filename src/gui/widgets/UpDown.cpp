// TCustomUpDown: the range and position, steps, the associated edit, the mouse and the keys.
// The geometry and painting are in UpDownView.cpp.

#include "gui/widgets/UpDown.h"

#include <algorithm>
#include <limits>

#include "core/SysUtils.h"

namespace morvane {
namespace {

constexpr unsigned kRepeatIntervalMs = 100;

// The nearest value a 16-bit signed field can keep.
std::int16_t Saturate16(std::int64_t Value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        Value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Decimal, with a comma between groups of three digits when Grouped.
std::string FormatPosition(int Value, bool Grouped) {
    const std::string Digits = IntToStr(Value < 0 ? -std::int64_t(Value) : std::int64_t(Value));
    std::string Out;
    for (std::size_t I = 0; I < Digits.size(); ++I) {
        if (Grouped && I > 0 && (Digits.size() - I) % 3 == 0) Out += ',';
        Out += Digits[I];
    }
    return Value < 0 ? "-" + Out : Out;
}

}  // namespace

TCustomUpDown::TCustomUpDown(TComponent* AOwner)
    : TStdControl(AOwner), FRepeat(*this, kRepeatIntervalMs) {
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 17, 25);
    SetTabStop(false);
}

TCustomUpDown::~TCustomUpDown() {
    if (FAssociate) FAssociate->SetBuddy(nullptr);
}

// --- Properties -------------------------------------------------------------------------------

void TCustomUpDown::SetMin(int Value) {
    FMin = Saturate16(Value);
    Invalidate();
}

void TCustomUpDown::SetMax(int Value) {
    FMax = Saturate16(Value);
    Invalidate();
}

// While loading, the range may still be on its way: the position is kept as given (as far as
// 16 bits hold it) and limited once everything has arrived.
void TCustomUpDown::SetPosition(int Value) {
    const std::int16_t Kept = Saturate16(Value);
    FPosition = ComponentState().Contains(csLoading)
                    ? Kept
                    : std::clamp(Kept, Saturate16(Low()), Saturate16(High()));
    UpdateAssociate();
}

void TCustomUpDown::SetIncrement(int Value) {
    if (Value < 1) throw ERangeError("An up-down's Increment is 1 or more, not " + IntToStr(Value));
    FIncrement = Value;
}

void TCustomUpDown::SetThousands(bool Value) {
    if (FThousands == Value) return;
    FThousands = Value;
    UpdateAssociate();
}

void TCustomUpDown::SetOrientation(TUDOrientation Value) {
    if (FOrientation == Value) return;
    FOrientation = Value;
    if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TCustomUpDown::SetAlignButton(TUDAlignButton Value) {
    if (FAlignButton == Value) return;
    FAlignButton = Value;
    if (FAssociate && !ComponentState().Contains(csLoading)) PlaceBesideAssociate();
}

void TCustomUpDown::SetAssociate(TCustomEdit* Value) {
    if (Value == FAssociate) return;
    if (Value && Value->Buddy())
        throw EInvalidArgument("'" + Value->Name() + "' is associated with another control");
    if (FAssociate) {
        FAssociate->SetBuddy(nullptr);
        RemoveFreeNotification(FAssociate);
    }
    FAssociate = Value;
    if (!Value) return;
    Value->SetBuddy(this);
    FreeNotification(Value);
    // A form file holds the places already made; only a new association at run time moves.
    if (ComponentState().Contains(csLoading)) return;
    PlaceBesideAssociate();
    UpdateAssociate();
}

void TCustomUpDown::Notification(TComponent* AComponent, TOperation Operation) {
    TStdControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FAssociate) FAssociate = nullptr;
}

void TCustomUpDown::Loaded() {
    TStdControl::Loaded();
    FPosition = std::clamp(FPosition, Saturate16(Low()), Saturate16(High()));
    UpdateAssociate();
}

// --- The associated edit ----------------------------------------------------------------------

void TCustomUpDown::UpdateAssociate() {
    if (FAssociate && !ComponentState().Contains(csLoading))
        FAssociate->SetText(FormatPosition(FPosition, FThousands));
}

// The up-down takes the edit's height at the end AlignButton names, inside the span the two
// cover: a new association narrows the edit by the up-down's width, a new side only swaps them.
void TCustomUpDown::PlaceBesideAssociate() {
    TCustomEdit& E = *FAssociate;
    if (E.Parent() != Parent()) SetParent(E.Parent());
    const int W = Width();
    const bool Beside = Parent() && Top() == E.Top() && Height() == E.Height() &&
                        (Left() == E.Left() + E.Width() || Left() + W == E.Left());
    int SpanLeft = E.Left(), SpanWidth = E.Width();
    if (Beside) {
        SpanLeft = std::min(E.Left(), Left());
        SpanWidth += W;
    }
    const int EditWidth = std::max(0, SpanWidth - W);
    if (FAlignButton == udRight) {
        E.SetBounds(SpanLeft, E.Top(), EditWidth, E.Height());
        SetBounds(SpanLeft + EditWidth, E.Top(), W, E.Height());
    } else {
        SetBounds(SpanLeft, E.Top(), W, E.Height());
        E.SetBounds(SpanLeft + W, E.Top(), EditWidth, E.Height());
    }
}

int TCustomUpDown::CurrentPosition() const {
    int Value = FPosition;
    if (FAssociate) {
        std::string Text = FAssociate->Text();
        if (FThousands) Text.erase(std::remove(Text.begin(), Text.end(), ','), Text.end());
        int Typed = 0;
        if (TryStrToInt(Text, Typed)) Value = std::clamp<std::int64_t>(Typed, -32768, 32767);
    }
    return std::clamp(Value, Low(), High());
}

bool TCustomUpDown::BuddyKeyDown(int Key) {
    if (!FArrowKeys || !Enabled() || (Key != VK_UP && Key != VK_DOWN)) return false;
    Step(Key == VK_UP ? btNext : btPrev);
    return true;
}

// --- Steps ------------------------------------------------------------------------------------

bool TCustomUpDown::CanChange(int NewValue, TUpDownDirection Direction) {
    bool Allow = true;
    const TLiveToken Alive = LiveToken();
    CallEvent(OnChanging, this, Allow);
    if (!Alive.Alive() || !Allow) return false;
    CallEvent(OnChangingEx, this, Allow, NewValue, Direction);
    return Alive.Alive() && Allow;
}

void TCustomUpDown::DoClick(TUDBtnType Button) {
    CallEvent(OnClick, this, Button);
}

// btNext moves towards Max, which is downwards when Max is below Min.
void TCustomUpDown::Step(TUDBtnType Button) {
    const int From = CurrentPosition();
    const std::int64_t Towards = (Button == btNext) == (FMax >= FMin) ? 1 : -1;
    std::int64_t To = From + Towards * FIncrement;
    if (To > High()) To = FWrap && From == High() ? Low() : High();
    if (To < Low()) To = FWrap && From == Low() ? High() : Low();
    const TLiveToken Alive = LiveToken();
    if (To != From) {
        if (!CanChange(int(To), Button == btNext ? updUp : updDown)) return;
        FPosition = Saturate16(To);
        UpdateAssociate();
    } else if (FPosition != From) {
        FPosition = Saturate16(From);
        UpdateAssociate();
    }
    if (Alive.Alive()) DoClick(Button);
}

// --- The mouse and the keys -------------------------------------------------------------------

void TCustomUpDown::Press(TUpDownPart Part, TPoint P) {
    SetMouseCapture(true);
    FPressedPart = Part;
    FLastMouse = P;
    Invalidate();
    FRepeat.Start();
    Step(Part == TUpDownPart::Next ? btNext : btPrev);
}

// The repeat waits while the pointer is off the half held.
void TCustomUpDown::RepeatStep() {
    if (FPressedPart == TUpDownPart::None || PartAt(FLastMouse) != FPressedPart) return;
    Step(FPressedPart == TUpDownPart::Next ? btNext : btPrev);
}

void TCustomUpDown::Release() {
    if (FPressedPart == TUpDownPart::None) return;
    FPressedPart = TUpDownPart::None;
    FRepeat.Stop();
    if (MouseCapture()) SetMouseCapture(false);
    Invalidate();
}

void TCustomUpDown::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            if (!Enabled()) Release();
            break;
        case CM_MOUSELEAVE:
            if (FHotPart != TUpDownPart::None) {
                FHotPart = TUpDownPart::None;
                Invalidate();
            }
            break;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

// A press anywhere on the control counts for the half on its side of the middle, so that a
// press sent at the control's far edge (its height) takes the lower half.
void TCustomUpDown::DefaultHandler(TMessage& Message) {
    const TPoint P = LParamToPoint(Message.LParam);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (!Enabled() || FPressedPart != TUpDownPart::None) return;
            const bool Next = FOrientation == udVertical ? P.Y < Height() / 2 : P.X >= Width() / 2;
            Press(Next ? TUpDownPart::Next : TUpDownPart::Prev, P);
            return;
        }
        case WM_MOUSEMOVE: {
            const bool WasShown = PartAt(FLastMouse) == FPressedPart;
            FLastMouse = P;
            if (FPressedPart != TUpDownPart::None && WasShown != (PartAt(P) == FPressedPart))
                Invalidate();
            if (PartAt(P) != FHotPart) {
                FHotPart = PartAt(P);
                if (Themed()) Invalidate();
            }
            return;
        }
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            Release();
            return;
        case WM_SYSTIMER:
            if (FPressedPart != TUpDownPart::None && FRepeat.Due(Message)) RepeatStep();
            return;
        case WM_KEYDOWN: {
            const int Key = int(Message.WParam);
            if (Enabled() && (Key == VK_UP || Key == VK_RIGHT)) return Step(btNext);
            if (Enabled() && (Key == VK_DOWN || Key == VK_LEFT)) return Step(btPrev);
            break;
        }
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS;
            return;
        default:
            break;
    }
    TStdControl::DefaultHandler(Message);
}

}  // namespace morvane
