// The keys that step along a range, the repeat of a held button, and the arrow keys' dialog
// code.

#include "gui/widgets/Stepping.h"

#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

// Turns keys and a held button into steps for range controls. A key code becomes a TRangeStep,
// which RangeStepTarget turns into an unclamped position for the caller to limit and store. For
// the button, Start arms a timer at the press, the caller passes its messages to Due, and Stop
// ends the repeat.
constexpr std::uintptr_t kPressRepeatTimer = 1;
constexpr unsigned kPressRepeatDelayMs = 400;

}  // namespace

TRangeStep RangeStepOfKey(int Key) {
    switch (Key) {
        case VK_LEFT:
        case VK_UP:
            return TRangeStep::LineBack;
        case VK_RIGHT:
        case VK_DOWN:
            return TRangeStep::LineForward;
        case VK_PRIOR:
            return TRangeStep::PageBack;
        case VK_NEXT:
            return TRangeStep::PageForward;
        case VK_HOME:
            return TRangeStep::First;
        case VK_END:
            return TRangeStep::Last;
        default:
            return TRangeStep::None;
    }
}

// Works in 64 bits, so stepping from a position near an end of the int range can't overflow before
// the caller clamps it.
std::int64_t RangeStepTarget(TRangeStep Step, std::int64_t Pos, const TRangeSteps& Steps) {
    switch (Step) {
        case TRangeStep::LineBack:
            return Pos - Steps.Line;
        case TRangeStep::LineForward:
            return Pos + Steps.Line;
        case TRangeStep::PageBack:
            return Pos - Steps.Page;
        case TRangeStep::PageForward:
            return Pos + Steps.Page;
        case TRangeStep::First:
            return Steps.First;
        case TRangeStep::Last:
            return Steps.Last;
        case TRangeStep::None:
            break;
    }
    return Pos;
}

void TPressRepeat::Start() {
    if (FControl.HandleAllocated())
        SetSystemTimer(FControl.WindowHandle(), kPressRepeatTimer, kPressRepeatDelayMs);
}

void TPressRepeat::Stop() {
    if (FControl.HandleAllocated()) KillSystemTimer(FControl.WindowHandle(), kPressRepeatTimer);
}

bool TPressRepeat::Due(const TMessage& Message) {
    if (Message.Msg != WM_SYSTIMER || Message.WParam != kPressRepeatTimer) return false;
    // Setting the same timer id again replaces the 400 ms first delay with the shorter or longer
    // FIntervalMs.
    SetSystemTimer(FControl.WindowHandle(), kPressRepeatTimer, FIntervalMs);
    return true;
}

bool ArrowKeyControlMessage(TControl& Control, TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS;
            return true;
        // Focus changes return false after the repaint request, so the caller still passes them on
        // to its inherited handler.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Control.Invalidate();
            return false;
        default:
            return false;
    }
}

}  // namespace morvane
