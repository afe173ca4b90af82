#pragma once
// Timers on the backend's clock, run by the application loop (gui/Application.h).
//
// Window timers (SetTimer) reach their window as WM_TIMER with the id in WParam; system timers
// (SetSystemTimer, such as a list box's auto-scroll) as WM_SYSTIMER (0x0118) through the
// window's WndProc. Their ids are separate. A timer whose window is gone is dropped when it
// comes due. TTimer is the component form: OnTimer fires every Interval milliseconds while the
// timer is enabled.

#include <cstdint>

#include "core/Export.h"
#include "gui/kernel/Component.h"
#include "gui/kernel/Controls.h"

namespace morvane {

// Starts (or restarts with the new interval) the window's timer with this id. Returns the id,
// or 0 when the window does not exist. Intervals below 1 ms count as 1 ms.
MORVANE_API std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned ElapseMs);
// False when the window has no such timer.
MORVANE_API bool KillTimer(HWND Wnd, std::uintptr_t IDEvent);
MORVANE_API std::uintptr_t SetSystemTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned ElapseMs);
MORVANE_API bool KillSystemTimer(HWND Wnd, std::uintptr_t IDEvent);

class MORVANE_API TTimer : public TComponent {
  public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    // Starting counts the interval from now; setting the same value changes nothing.
    void SetEnabled(bool Value);
    unsigned Interval() const { return FInterval; }
    // A new interval restarts the count from now; 0 stops the timer.
    void SetInterval(unsigned Value);

    // A poll's handler, fired again before anything else happened, changes nothing (it looks
    // at state that only input changes); a virtual clock may then jump over its firings.
    bool Poll() const { return FPoll; }
    void SetPoll(bool Value);

    // Fired every Interval milliseconds; the handler may free the timer.
    TNotifyEvent OnTimer;

  protected:
    // Fires OnTimer.
    virtual void Timer();

  private:
    void UpdateTimer();

    bool FEnabled = true;
    bool FPoll = false;
    unsigned FInterval = 1000;
};

}  // namespace morvane
