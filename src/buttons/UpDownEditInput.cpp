// TUpDownEdit: typing, the Up and Down keys and the spin buttons, which keep the edit's text and
// the spin position in step.
//
//   event                         text                               position      OnChange
//   digit or Backspace typed,     as typed                           the number    once
//   or pasted, in range
//   a value past Min or Max       the bound, caret kept              the bound     twice
//   the text emptied              the bound nearest 0, all selected  that value    twice
//   other character               unchanged (beep)                   unchanged     -
//   arrow clicked, Up / Down key  the new value, caret at the end    new value     once
//   Position set at run time      unchanged (once there is text)     the value     -

#include <cstdint>
#include <limits>

#include "buttons/UpDownEdit.h"
#include "core/SysUtils.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// The number a text of digits shows, beyond the 32-bit range as the largest value (a pasted
// run of digits is above every Max); 0 for a text that shows no number.
std::int64_t TypedValue(const std::string& Text) {
    std::int64_t Value = 0;
    if (TryStrToInt64(Text, Value)) return Value;
    const bool Digits = !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
    return Digits ? std::numeric_limits<std::int64_t>::max() : 0;
}

}  // namespace

void TUpDownEdit::EditKeyPress(TObject*, char32_t& Key) {
    if ((Key >= '0' && Key <= '9') || Key == 8) return;
    Key = 0;
    Beep();
}

// Up and Down are clicks on the upper and lower spin buttons, sent to the up-down, and go no
// further. The lower click lands on the button's last row, inside it.
void TUpDownEdit::EditKeyDown(TObject*, int& Key, TShiftState) {
    if (Key == VK_UP) {
        ClickSpinButton({0, 0});
        Key = 0;
    } else if (Key == VK_DOWN) {
        ClickSpinButton({0, FUpDown->Height() - 1});
        Key = 0;
    }
}

void TUpDownEdit::ClickSpinButton(TPoint P) {
    const TLiveToken Alive = FUpDown->LiveToken();
    FUpDown->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(P));
    if (Alive.Alive()) FUpDown->Perform(WM_LBUTTONUP, 0, PointToLParam(P));
}

void TUpDownEdit::EditChange(TObject*) {
    const TLiveToken Alive = LiveToken();
    if (!FUpdating) {
        const std::string Text = FEdit->Text();
        const bool Empty = Text.empty();
        std::int64_t Value = TypedValue(Text);
        bool Clamped = false;
        if (Value > Max()) {
            Value = Max();
            Clamped = true;
        }
        if (Value < Min()) {
            Value = Min();
            Clamped = true;
        }
        if (Clamped || Empty) {
            // Writing the corrected text comes back here, which finds it valid, moves the
            // up-down and raises OnChange for it.
            const int Caret = FEdit->SelStart();
            const TLiveToken EditAlive = FEdit->LiveToken();
            FEdit->SetText(IntToStr(Value));
            if (!Alive.Alive() || !EditAlive.Alive()) return;
            if (Empty) {
                FEdit->SetSelStart(0);
                FEdit->SetSelLength(int(FEdit->Text().size()) + 1);
            } else {
                FEdit->SetSelStart(std::min(Caret, int(FEdit->Text().size())));
                FEdit->SetSelLength(0);
            }
        }
        FUpDown->SetPosition(int(Value));
    }
    CallEvent(OnChange, this);
}

// The up-down is about to take NewValue: the edit shows it first, with the focus and the caret
// at the end, so an OnChange raised here already reads the new Position.
void TUpDownEdit::UpDownChangingEx(TObject*, bool& AllowChange, int NewValue,
                                   TUpDownDirection Direction) {
    const TLiveToken Alive = LiveToken();
    if (!FEdit->Focused() && !FUpdating && FEdit->CanFocus()) {
        const bool AutoSelect = FEdit->AutoSelect();
        FEdit->SetAutoSelect(false);
        FEdit->SetFocus();
        if (!Alive.Alive()) return;
        FEdit->SetAutoSelect(AutoSelect);
    }
    if (Direction == updNone) {
        AllowChange = false;
        return;
    }
    FUpdating = true;
    if (StrToIntDef(FEdit->Text(), -9999) != NewValue) {
        FEdit->SetText(IntToStr(NewValue));
        if (!Alive.Alive()) return;
        FEdit->SetSelStart(int(FEdit->Text().size()));
        FEdit->SetSelLength(0);
    }
    FUpdating = false;
}

}  // namespace morvane
