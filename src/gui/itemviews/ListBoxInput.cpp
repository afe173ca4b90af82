// TCustomListBox's built-in behaviour: the press and the tracking with auto-scroll (the table
// in gui/itemviews/ListBox.h), the keys, the wheel, and the list-box messages' entry.

#include <algorithm>

#include "gui/itemviews/ListBox.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

constexpr std::uintptr_t kAutoScrollTimer = 1;
constexpr unsigned kAutoScrollMs = 50;

bool IsListMessage(unsigned Msg) {
    return Msg >= LB_ADDSTRING && Msg <= LB_ITEMFROMPOINT;
}

}  // namespace

void TCustomListBox::DefaultHandler(TMessage& Message) {
    if (IsListMessage(Message.Msg)) {
        HandleListMessage(Message);
        return;
    }
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
            PressAt(LParamToPoint(Message.LParam));
            return;
        case WM_LBUTTONDBLCLK:
            if (CanFocus() && !Focused()) SetFocus();
            if (Alive.Alive()) DblClick();
            return;
        case WM_MOUSEMOVE:
            if (FTracking) TrackTo(LParamToPoint(Message.LParam));
            return;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            EndTracking();
            return;
        case WM_SYSTIMER:
            if (Message.WParam != kAutoScrollTimer) break;
            if (!FTracking || !StepOutside()) KillSystemTimer(WindowHandle(), kAutoScrollTimer);
            return;
        case WM_KEYDOWN:
            if (Count() > 0) KeyMove(static_cast<int>(Message.WParam));
            return;
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
            return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (Message.Msg == WM_KILLFOCUS) EndTracking();
            if (Alive.Alive()) InvalidateRow(FCaret);
            break;
        default:
            break;
    }
    if (Alive.Alive()) TStdControl::DefaultHandler(Message);
}

// --- The mouse --------------------------------------------------------------------------------

void TCustomListBox::PressAt(TPoint P) {
    const TLiveToken Alive = LiveToken();
    if (CanFocus() && !Focused()) SetFocus();
    if (!Alive.Alive() || !Enabled()) return;
    const int Row = ItemAtPos(P, true);
    if (Row < 0) return;
    FPressSelection = FItemIndex;
    FTracking = true;
    FTrackPoint = P;
    SetMouseCapture(true);
    Select(Row);
}

// Inside the rows the row under the pointer is chosen (the pointer's x does not matter); above
// or below them the list scrolls a row toward the pointer now and then on every timer tick.
void TCustomListBox::TrackTo(TPoint P) {
    FTrackPoint = P;
    if (StepOutside()) {
        SetSystemTimer(WindowHandle(), kAutoScrollTimer, kAutoScrollMs);
        return;
    }
    const TRect Area = RowArea();
    if (P.Y < Area.Top || P.Y >= Area.Bottom) return;
    const int Row = ItemAtPos({Area.Left, P.Y}, true);
    Select(Row >= 0 ? Row : Count() - 1);
}

// One row beyond the view's edge toward the pointer, when it is outside the rows and there is
// a row there; false otherwise.
bool TCustomListBox::StepOutside() {
    const TRect Area = RowArea();
    if (FTrackPoint.Y < Area.Top) {
        if (FTopIndex == 0) return false;
        Select(FTopIndex - 1);
        return true;
    }
    if (FTrackPoint.Y >= Area.Bottom) {
        const int Next = FTopIndex + PageRows();
        if (Next >= Count()) {
            // Nothing beyond the view: the last row is the one the pointer points past.
            if (Count() > 0 && FItemIndex != Count() - 1) Select(Count() - 1);
            return false;
        }
        Select(Next);
        return true;
    }
    return false;
}

void TCustomListBox::EndTracking() {
    if (!FTracking) return;
    FTracking = false;
    if (HandleAllocated()) KillSystemTimer(WindowHandle(), kAutoScrollTimer);
    if (MouseCapture()) SetMouseCapture(false);
    if (FItemIndex != FPressSelection) Click();
}

bool TCustomListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    const TLiveToken Alive = LiveToken();
    if (TStdControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!Alive.Alive()) return true;
    unsigned Lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
    FWheelRest += WheelDelta;
    const int Notches = FWheelRest / WHEEL_DELTA;
    FWheelRest %= WHEEL_DELTA;
    const int Step = std::max(1, std::min(static_cast<int>(Lines), PageRows()));
    if (Notches != 0) SetTopIndex(FTopIndex - Notches * Step);
    return true;
}

// --- Keys -------------------------------------------------------------------------------------

void TCustomListBox::KeyMove(int Key) {
    const int Last = Count() - 1;
    const int From = FItemIndex >= 0 ? FItemIndex : -1;
    const int Page = std::max(1, PageRows() - 1);
    int To;
    switch (Key) {
        case VK_UP:
        case VK_LEFT:
            To = From < 0 ? FTopIndex : From - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            To = From < 0 ? FTopIndex : From + 1;
            break;
        case VK_PRIOR:
            To = From < 0 ? FTopIndex : From - Page;
            break;
        case VK_NEXT:
            To = From < 0 ? FTopIndex : From + Page;
            break;
        case VK_HOME:
            To = 0;
            break;
        case VK_END:
            To = Last;
            break;
        default:
            return;
    }
    if (Select(std::clamp(To, 0, Last))) Click();
}

}  // namespace morvane
