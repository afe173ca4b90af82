#pragma once
// The headless backend: no display. Native windows live in memory and keep every pixel they were
// shown, time is a virtual clock that only moves when told to, and input arrives from a queue
// that tests (and the input driver) fill. The screen, the desktop settings and the clipboard are
// plain values that tests configure.
//
// Time: AdvanceTime(ms) runs the application loop while moving the clock from one due timer to
// the next, so each timer fires at its own due time (NowMs() inside a handler reads it). A loop
// that waits for a timer moves the clock to it by itself; one that would wait with nothing
// queued and no timer due, or that keeps waiting past the wait limit (a repeating timer and a
// condition that never comes true), throws ELoopStalled instead of hanging.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gfx/Region.h"
#include "gui/kernel/Backend.h"

namespace morvane {

class THeadlessWindow;

// What the windows of one backend share. Windows hold it too, so a window that outlives its
// backend (a form freed after the backend was reset) still unregisters safely.
struct MORVANE_API THeadlessDesktop {
    struct TPendingEvent {
        THeadlessWindow* window;
        std::function<void(THeadlessWindow&)> deliver;
    };
    std::vector<THeadlessWindow*> windows;  // bottom to top
    std::deque<TPendingEvent> events;
    THeadlessWindow* focused = nullptr;
    THeadlessWindow* captured = nullptr;

    void Remove(THeadlessWindow* window);  // unregisters it and drops its pending events
    void Raise(THeadlessWindow* window);   // to the top of the stacking order
};

class MORVANE_API THeadlessWindow final : public INativeWindow {
  public:
    THeadlessWindow(TNativeWindowKind kind, INativeWindowHost& host,
                    std::shared_ptr<THeadlessDesktop> desktop);
    ~THeadlessWindow() override;

    void SetTitle(const std::string& title) override { FTitle = title; }
    void SetBounds(const TRect& screenBounds) override { FBounds = screenBounds; }
    TRect Bounds() const override { return FBounds; }
    void SetMinimumSize(int width, int height) override { FMinimumSize = {width, height}; }
    void Show() override;
    void Hide() override { FVisible = false; }
    bool Visible() const override { return FVisible; }
    void SetShowState(TNativeShowState state) override { FShowState = state; }
    TNativeShowState ShowState() const override { return FShowState; }
    void SetEnabled(bool enabled) override { FEnabled = enabled; }
    // Copies the damaged part of the back buffer into what the window shows; a back buffer of
    // another size than the last one replaces the picture whole.
    void Present(const TBitmap32& backBuffer, const TRegion& damage) override;
    void CaptureMouse(bool capture) override;
    // Takes the keyboard focus; the activation changes reach the hosts at the next event pump,
    // as a window manager would report them.
    void Focus() override;

    TNativeWindowKind Kind() const { return FKind; }
    INativeWindowHost& Host() const { return FHost; }
    const std::string& Title() const { return FTitle; }
    TSize MinimumSize() const { return FMinimumSize; }
    bool Enabled() const { return FEnabled; }
    bool Focused() const { return FDesktop->focused == this; }
    bool MouseCaptured() const { return FDesktop->captured == this; }
    // Every pixel presented so far (transparent where nothing was presented yet).
    const TBitmap32& Pixels() const { return FPixels; }
    // Writes what the window shows to a PNG file (with alpha); raises on failure.
    void SavePNG(const std::string& fileName) const;
    int PresentCount() const { return FPresentCount; }
    const TRegion& LastDamage() const { return FLastDamage; }

  private:
    TNativeWindowKind FKind;
    INativeWindowHost& FHost;
    std::shared_ptr<THeadlessDesktop> FDesktop;
    std::string FTitle;
    TSize FMinimumSize{};
    TRect FBounds;
    bool FVisible = false;
    bool FEnabled = true;
    TNativeShowState FShowState = TNativeShowState::Normal;
    TBitmap32 FPixels;
    TRegion FLastDamage;
    int FPresentCount = 0;
};

class MORVANE_API THeadlessClock final : public IClock {
  public:
    std::int64_t NowMs() const override { return FNow; }
    // The clock is monotonic: moving it backwards raises EInvalidArgument.
    void Set(std::int64_t ms);

  private:
    std::int64_t FNow = 0;
};

class MORVANE_API THeadlessBackend final : public IBackend {
  public:
    THeadlessBackend();
    ~THeadlessBackend() override;

    // IBackend
    std::unique_ptr<INativeWindow> CreateNativeWindow(TNativeWindowKind kind,
                                                      INativeWindowHost& host) override;
    const IClock& Clock() const override { return FClock; }
    TScreenInfo Screen() const override { return FScreen; }
    TPoint CursorPos() const override { return FCursor; }
    void SetCursorPos(TPoint screen) override { FCursor = screen; }
    // Delivers one queued event. Without events, a timed wait moves the virtual clock by the
    // timeout and a wait without timeout cannot end (false).
    bool PumpEvents(std::optional<std::int64_t> timeoutMs) override;
    void Wake() override {}
    void Beep() override { ++FBeeps; }
    std::string ClipboardText() const override { return FClipboard; }
    void SetClipboardText(const std::string& text) override { FClipboard = text; }
    std::optional<int> SystemMetric(int smIndex) const override;
    std::optional<TColor> SysColor(int colorIndex) const override;
    std::optional<int> DoubleClickTimeMs() const override { return FDoubleClickTime; }
    std::optional<int> WheelScrollLines() const override { return FWheelLines; }

    // --- Time -----------------------------------------------------------------------------
    THeadlessClock& VirtualClock() { return FClock; }
    // Moves the clock forward by ms while running the application loop, so every timer due on
    // the way fires at its due time; ends with the clock at now + ms (or later, when a handler
    // ran a loop that waited beyond it).
    void AdvanceTime(std::int64_t ms);
    // How much virtual time loops may wait by themselves between two moves of the test
    // (AdvanceTime, queued events) before they count as stalled; 10 minutes by default.
    void SetWaitLimitMs(std::int64_t ms);

    // --- Windows --------------------------------------------------------------------------
    // The live windows, bottom to top.
    const std::vector<THeadlessWindow*>& Windows() const { return FDesktop->windows; }
    // The window a form (or popup, hint) created, or nullptr.
    THeadlessWindow* WindowOf(const INativeWindowHost& host) const;
    // The topmost visible window containing the screen point, or nullptr.
    THeadlessWindow* WindowAt(TPoint screen) const;
    THeadlessWindow* FocusedWindow() const { return FDesktop->focused; }

    // --- Native events, delivered one per PumpEvents in the order queued -------------------
    // Mouse and keys are dropped at delivery when the window is hidden or disabled. A mouse
    // event's screen position is taken from the window's position at delivery (the client
    // area is the whole window) and becomes the cursor position.
    void QueueMouse(THeadlessWindow& window, const TNativeMouseEvent& event);
    void QueueKey(THeadlessWindow& window, const TNativeKeyEvent& event);
    // The user asks to close the window (the title bar's close button).
    void QueueCloseRequest(THeadlessWindow& window);
    // The user (or the window manager) moved or resized the window.
    void QueueBoundsChange(THeadlessWindow& window, const TRect& screenBounds);
    void QueueShowStateChange(THeadlessWindow& window, TNativeShowState state);
    // The window lost part of its pixels and must repaint it.
    void QueueExpose(THeadlessWindow& window, const TRect& client);
    std::size_t PendingEvents() const { return FDesktop->events.size(); }

    // --- Screen and desktop settings ------------------------------------------------------
    // A screen needs at least one monitor, exactly one of them primary, each with non-empty
    // bounds holding its work area, and a colour depth of 1, 4, 8, 15, 16, 24 or 32; anything
    // else raises EInvalidArgument and keeps the current screen. The default is one 1280 × 800
    // monitor whose work area leaves 40 pixels at the bottom for a task bar, at 32 bits.
    void SetScreen(const TScreenInfo& screen);
    void SetColorDepth(int bitsPerPixel);
    void SetSystemMetric(int smIndex, int value);
    void ClearSystemMetric(int smIndex);
    // Changes one system colour (an RGB value) and tells every window (WM_SYSCOLORCHANGE).
    void SetSysColor(int colorIndex, TColor rgb);
    void SetDoubleClickTime(int ms);
    void SetWheelScrollLines(int lines);

    int BeepCount() const { return FBeeps; }

  private:
    void Queue(THeadlessWindow& window, std::function<void(THeadlessWindow&)> deliver);
    bool IsLive(const THeadlessWindow* window) const;

    std::shared_ptr<THeadlessDesktop> FDesktop;
    THeadlessClock FClock;
    std::int64_t FWaitedMs = 0;
    std::int64_t FWaitLimitMs = 10 * 60 * 1000;
    TScreenInfo FScreen;
    TPoint FCursor;
    std::map<int, int> FMetrics;
    std::map<int, TColor> FSysColors;
    std::optional<int> FDoubleClickTime;
    std::optional<int> FWheelLines;
    std::string FClipboard;
    int FBeeps = 0;
};

}  // namespace morvane
