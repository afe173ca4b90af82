/*
 * Runs an application without a display, with windows, input, screen and time held as plain data
 * in memory. The queueing methods put a window and a delivery function on one shared queue;
 * PumpEvents takes one entry off per call and runs it, and with the queue empty it moves the
 * virtual clock by the requested timeout instead. AdvanceTime drives the application loop on top
 * of that, stepping the clock from one due timer to the next. Setters that check their argument do
 * so before storing, so a refused value leaves the old one in place.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <array>

#include "core/SysUtils.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// A desktop of one 1280 × 800 monitor with a 40-pixel task bar along the bottom.
TScreenInfo DefaultScreen() {
    TScreenInfo screen;
    screen.monitors.push_back({Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760), true});
    screen.colorDepth = 32;
    return screen;
}

// Throws on the first broken rule and changes nothing, so SetScreen can call it before it assigns.
void CheckScreen(const TScreenInfo& screen) {
    if (screen.monitors.empty()) throw EInvalidArgument("headless screen: no monitor given");
    int primaries = 0;
    for (std::size_t i = 0; i < screen.monitors.size(); ++i) {
        const TMonitorInfo& m = screen.monitors[i];
        if (m.bounds.IsEmpty())
            throw EInvalidArgument(Format("headless screen: monitor %d has empty bounds", int(i)));
        // Clipping the work area to the bounds must give it back unchanged. With bounds 800 high,
        // a work area ending at 760 survives, while one ending at 820 is cut to 800 and refused.
        if (m.workArea.IsEmpty() || IntersectRect(m.workArea, m.bounds) != m.workArea)
            throw EInvalidArgument(Format(
                "headless screen: the work area of monitor %d is not inside its bounds", int(i)));
        if (m.primary) ++primaries;
    }
    if (primaries != 1)
        throw EInvalidArgument(
            Format("headless screen: %d primary monitors given, exactly one needed", primaries));
    constexpr std::array kDepths{1, 4, 8, 15, 16, 24, 32};
    if (std::find(kDepths.begin(), kDepths.end(), screen.colorDepth) == kDepths.end())
        throw EInvalidArgument(
            Format("headless screen: unsupported colour depth %d", screen.colorDepth));
}

}  // namespace

// Setting the current time again is allowed; AdvanceTime does so when a timer is already due.
void THeadlessClock::Set(std::int64_t ms) {
    if (ms < FNow)
        throw EInvalidArgument(
            Format("headless clock: cannot go back from %d ms to %d ms", FNow, ms));
    FNow = ms;
}

THeadlessBackend::THeadlessBackend()
    : FDesktop(std::make_shared<THeadlessDesktop>()), FScreen(DefaultScreen()) {}

THeadlessBackend::~THeadlessBackend() {
    // Windows still open (forms freed later) keep the desktop; they must not be reached
    // through a backend that is gone.
    FDesktop->events.clear();
}

// The window takes a share of the desktop record, which therefore lives until the last window is
// gone, even after the backend.
std::unique_ptr<INativeWindow> THeadlessBackend::CreateNativeWindow(TNativeWindowKind kind,
                                                                    INativeWindowHost& host) {
    return std::make_unique<THeadlessWindow>(kind, host, FDesktop);
}

bool THeadlessBackend::PumpEvents(std::optional<std::int64_t> timeoutMs) {
    if (!FDesktop->events.empty()) {
        THeadlessDesktop::TPendingEvent event = std::move(FDesktop->events.front());
        FDesktop->events.pop_front();
        // The event is off the queue before it runs: a handler that throws or pumps again
        // never sees it twice.
        event.deliver(*event.window);
        return true;
    }
    // Without a timeout and with nothing queued, no event could ever end the wait, so it returns
    // at once.
    if (!timeoutMs) return false;
    const std::int64_t wait = std::max<std::int64_t>(*timeoutMs, 0);
    // A zero or negative timeout is a mere poll: it neither moves the clock nor counts towards the
    // wait limit.
    if (wait == 0) return false;
    // Waits add up across calls until AdvanceTime or Queue resets the sum. With the default limit
    // of 600000 ms, 599990 already waited and a wait of 20 give 600010 and throw, reporting
    // 599990; a sum of exactly 600000 still passes. The clock has not moved when it throws.
    FWaitedMs += wait;
    if (FWaitedMs > FWaitLimitMs)
        throw ELoopStalled(Format(
            "message loop stalled: it waited %d ms of virtual time for a condition that never "
            "came true (only timers kept it going); queue the input it waits for or raise the "
            "wait limit",
            FWaitedMs - wait));
    FClock.Set(FClock.NowMs() + wait);
    return false;
}

std::optional<int> THeadlessBackend::SystemMetric(int smIndex) const {
    auto it = FMetrics.find(smIndex);
    if (it == FMetrics.end()) return std::nullopt;
    return it->second;
}

std::optional<TColor> THeadlessBackend::SysColor(int colorIndex) const {
    auto it = FSysColors.find(colorIndex);
    if (it == FSysColors.end()) return std::nullopt;
    return it->second;
}

// Started at 0 with ms = 300 and timers due at 100 and 250, the clock stops at 100, 250 and then
// 300, with the messages processed at each stop.
void THeadlessBackend::AdvanceTime(std::int64_t ms) {
    if (ms < 0) throw EInvalidArgument(Format("AdvanceTime: negative time %d ms", ms));
    FWaitedMs = 0;
    const std::int64_t target = FClock.NowMs() + ms;
    TApplication& app = Application();
    app.Timers().Unsettle();  // input may have come since the last wait
    // Input already queued is handled at the starting time, before the clock moves.
    app.ProcessMessages();
    // The next due time is asked for again on each round, because handlers may start or stop
    // timers.
    for (auto due = app.NextTimerDue(); due && *due <= target; due = app.NextTimerDue()) {
        // A timer may be overdue, for instance after a handler waited in a loop of its own; the
        // maximum keeps Set from being asked to go back, which throws.
        FClock.Set(std::max(*due, FClock.NowMs()));
        app.ProcessMessages();
        app.Timers().SkipSettledPolls(target);
    }
    // Skipped when a nested wait has already carried the clock past the target.
    if (FClock.NowMs() < target) FClock.Set(target);
    app.ProcessMessages();
}

void THeadlessBackend::SetWaitLimitMs(std::int64_t ms) {
    if (ms < 0) throw EInvalidArgument(Format("wait limit: negative time %d ms", ms));
    FWaitLimitMs = ms;
}

THeadlessWindow* THeadlessBackend::WindowOf(const INativeWindowHost& host) const {
    for (THeadlessWindow* w : FDesktop->windows)
        if (&w->Host() == &host) return w;
    return nullptr;
}

// The list runs from bottom to top, so searching it backwards finds the topmost window first. A
// disabled window counts too.
THeadlessWindow* THeadlessBackend::WindowAt(TPoint screen) const {
    const auto& windows = FDesktop->windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->Visible() && (*it)->Bounds().Contains(screen)) return *it;
    return nullptr;
}

// Compares addresses without reading through the pointer.
bool THeadlessBackend::IsLive(const THeadlessWindow* window) const {
    return std::find(FDesktop->windows.begin(), FDesktop->windows.end(), window) !=
           FDesktop->windows.end();
}

void THeadlessBackend::Queue(THeadlessWindow& window,
                             std::function<void(THeadlessWindow&)> deliver) {
    if (!IsLive(&window))
        throw EInvalidArgument("headless: an event was queued for a window that is gone");
    // New input counts as progress, so the stall count starts again.
    FWaitedMs = 0;
    FDesktop->events.push_back({&window, std::move(deliver)});
}

void THeadlessBackend::QueueMouse(THeadlessWindow& window, const TNativeMouseEvent& event) {
    // The event is captured by value, as delivery comes after the caller has returned. The
    // captured backend pointer stays valid because the destructor empties the queue.
    Queue(window, [this, event](THeadlessWindow& w) {
        if (!w.Visible() || !w.Enabled()) return;
        TNativeMouseEvent e = event;
        // A window at (100, 50) with a client point of (5, 7) gives the screen point (105, 57).
        e.screen = {w.Bounds().Left + e.client.X, w.Bounds().Top + e.client.Y};
        if (e.kind != TNativeMouseEvent::Leave) FCursor = e.screen;
        w.Host().NativeMouse(e);
    });
}

void THeadlessBackend::QueueKey(THeadlessWindow& window, const TNativeKeyEvent& event) {
    Queue(window, [event](THeadlessWindow& w) {
        if (!w.Visible() || !w.Enabled()) return;
        w.Host().NativeKey(event);
    });
}

// Unlike mouse and key events, this one reaches the host even when the window is hidden or
// disabled.
void THeadlessBackend::QueueCloseRequest(THeadlessWindow& window) {
    Queue(window, [](THeadlessWindow& w) { w.Host().NativeCloseRequested(); });
}

void THeadlessBackend::QueueBoundsChange(THeadlessWindow& window, const TRect& screenBounds) {
    Queue(window, [screenBounds](THeadlessWindow& w) {
        // The window takes its new bounds first, so a host that reads them while being notified
        // sees the new values.
        w.SetBounds(screenBounds);
        w.Host().NativeBoundsChanged(screenBounds);
    });
}

void THeadlessBackend::QueueShowStateChange(THeadlessWindow& window, TNativeShowState state) {
    Queue(window, [state](THeadlessWindow& w) {
        w.SetShowState(state);
        w.Host().NativeShowStateChanged(state);
    });
}

void THeadlessBackend::QueueExpose(THeadlessWindow& window, const TRect& client) {
    Queue(window, [client](THeadlessWindow& w) { w.Host().NativeExposed(client); });
}

void THeadlessBackend::SetScreen(const TScreenInfo& screen) {
    CheckScreen(screen);
    FScreen = screen;
}

void THeadlessBackend::SetColorDepth(int bitsPerPixel) {
    TScreenInfo screen = FScreen;
    screen.colorDepth = bitsPerPixel;
    // Going through SetScreen on a copy gets the depth checked, and a refused one leaves the
    // screen as it was.
    SetScreen(screen);
}

void THeadlessBackend::SetSystemMetric(int smIndex, int value) {
    FMetrics[smIndex] = value;
}

void THeadlessBackend::ClearSystemMetric(int smIndex) {
    FMetrics.erase(smIndex);
}

void THeadlessBackend::SetSysColor(int colorIndex, TColor rgb) {
    if (colorIndex < 0 || colorIndex >= COLOR_COUNT)
        throw EInvalidArgument(Format("SetSysColor: no system colour %d", colorIndex));
    if (rgb > 0xFFFFFFu)
        throw EInvalidArgument(Format("SetSysColor: $%x is not an RGB colour", unsigned(rgb)));
    FSysColors[colorIndex] = rgb;
    // Comes after the store, so that a lookup made in response finds the new colour.
    SysColorsChanged();
}

void THeadlessBackend::SetDoubleClickTime(int ms) {
    if (ms <= 0) throw EInvalidArgument(Format("SetDoubleClickTime: %d ms is not a time", ms));
    FDoubleClickTime = ms;
}

void THeadlessBackend::SetWheelScrollLines(int lines) {
    // Zero lines is accepted, whereas a double-click time of zero is refused.
    if (lines < 0) throw EInvalidArgument(Format("SetWheelScrollLines: %d lines", lines));
    FWheelLines = lines;
}

}  // namespace morvane
