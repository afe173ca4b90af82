#pragma once
// What the controls that step a position share (the scroll bar, the track bar, the up-down,
// the page control): the keys that step along a range, the repeat of a button held down, and
// the dialog code of a control that keeps the arrow keys.

#include <cstdint>

#include "core/Export.h"
#include "gui/kernel/Controls.h"

namespace morvane {

// A step along a range, as a key or a held part of a control asks for it.
enum class TRangeStep { None, LineBack, LineForward, PageBack, PageForward, First, Last };

// Left and Up step back a line, Right and Down forward; Page Up and Page Down step a page;
// Home and End go to the ends. Any other key is None.
MORVANE_API TRangeStep RangeStepOfKey(int Key);

// The step sizes of a range and the positions at its ends.
struct MORVANE_API TRangeSteps {
    int Line = 1;
    int Page = 1;
    int First = 0;
    int Last = 0;
};

// Where Step leads from Pos. A line or a page may lead past an end: the caller limits it as its
// rules say. None stays at Pos.
MORVANE_API std::int64_t RangeStepTarget(TRangeStep Step, std::int64_t Pos,
                                         const TRangeSteps& Steps);

// The repeat of a button held down: the control steps once at the press (Start), again after
// 400 ms, then at every interval until Stop. It runs on a system timer of the control's
// window; a control without a window does not repeat.
class MORVANE_API TPressRepeat {
  public:
    TPressRepeat(TWinControl& Control, unsigned IntervalMs)
        : FControl(Control), FIntervalMs(IntervalMs) {}
    void Start();
    void Stop();
    // True when Message is the repeat's timer coming due: the caller steps now, and the timer
    // goes on at the interval.
    bool Due(const TMessage& Message);

  private:
    TWinControl& FControl;
    unsigned FIntervalMs;
};

// The dialog code and focus handling of a control that keeps the arrow keys and draws its
// focus: WM_GETDLGCODE asks for the arrows, and the control repaints when the focus comes or
// goes. True when Message needs no further handling.
MORVANE_API bool ArrowKeyControlMessage(TControl& Control, TMessage& Message);

}  // namespace morvane
