/*
 * Runs window, system and component timers through the application's single timer queue. The
 * window functions build a key from window, id and kind and queue an action that sends the
 * message; a TTimer uses its own address as the owner and queues an action that calls Timer(). Its
 * setters return early on an unchanged value and otherwise go through UpdateTimer, which takes the
 * entry out and puts it back only if the timer should run.
 */
#include "gui/kernel/Timers.h"

#include "gui/kernel/Application.h"

namespace morvane {
namespace {

std::uintptr_t StartWindowTimer(TTimerKind kind, unsigned msg, HWND wnd, std::uintptr_t id,
                                unsigned elapseMs) {
    if (!FindControl(wnd)) return 0;
    TApplication& app = Application();
    const TTimerKey key{wnd, id, kind};
    // The window is looked up again at each firing; once it is gone, KillOwner drops its other
    // timers of this kind as well.
    app.Timers().Set(key, app.NowMs(), elapseMs, [key, msg] {
        if (!FindControl(key.owner)) {
            Application().Timers().KillOwner(key.kind, key.owner);
            return;
        }
        SendMessage(key.owner, msg, key.id, 0);
    });
    return id;
}

}  // namespace

std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned ElapseMs) {
    return StartWindowTimer(TTimerKind::Window, WM_TIMER, Wnd, IDEvent, ElapseMs);
}

bool KillTimer(HWND Wnd, std::uintptr_t IDEvent) {
    return Application().Timers().Kill({Wnd, IDEvent, TTimerKind::Window});
}

std::uintptr_t SetSystemTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned ElapseMs) {
    return StartWindowTimer(TTimerKind::System, WM_SYSTIMER, Wnd, IDEvent, ElapseMs);
}

bool KillSystemTimer(HWND Wnd, std::uintptr_t IDEvent) {
    return Application().Timers().Kill({Wnd, IDEvent, TTimerKind::System});
}

// With the default fields the timer is queued at once, first due after 1000 ms.
TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    UpdateTimer();
}

TTimer::~TTimer() {
    // The queued action holds a bare this, so the entry must go before the object does.
    Application().Timers().Kill({reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component});
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned Value) {
    if (Value == FInterval) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetPoll(bool Value) {
    if (Value == FPoll) return;
    FPoll = Value;
    UpdateTimer();
}

void TTimer::Timer() {
    // A copy: the handler may free this timer, and with it OnTimer.
    const TNotifyEvent handler = OnTimer;
    if (handler) handler(this);
}

void TTimer::UpdateTimer() {
    TApplication& app = Application();
    const TTimerKey key{reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component};
    app.Timers().Kill(key);
    if (FEnabled && FInterval > 0)
        app.Timers().Set(
            key, app.NowMs(), FInterval, [this] { Timer(); }, FPoll);
}

}  // namespace morvane
