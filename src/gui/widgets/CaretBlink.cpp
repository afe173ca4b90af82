/*
 * Keeps the shown or hidden phase of a text view's caret. Restart shows it and sets the timer,
 * Tick flips it at each timer message the view passes on, and Stop ends both.
 */
#include "gui/widgets/CaretBlink.h"

#include "gui/kernel/Messages.h"
#include "gui/kernel/Timers.h"

namespace morvane {

bool TCaretBlink::Restart(TWinControl& View) {
    if (!View.Focused()) return false;
    FOn = true;
    SetSystemTimer(View.WindowHandle(), kTimer, kIntervalMs);
    return true;
}

void TCaretBlink::Stop(TWinControl& View) {
    if (View.HandleAllocated()) KillSystemTimer(View.WindowHandle(), kTimer);
    FOn = false;
}

bool TCaretBlink::Tick(const TMessage& Message) {
    if (Message.Msg != WM_SYSTIMER || Message.WParam != kTimer) return false;
    FOn = !FOn;
    return true;
}

}  // namespace morvane
