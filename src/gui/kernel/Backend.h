#pragma once
// The backend interface: what the GUI class library needs from a platform. Top-level windows
// (forms, popup menus, hint windows) are native windows of the backend; everything inside a
// form is ours and is painted into the form's back buffer, which the backend shows.
//
// Backends: platform/headless (memory, virtual clock, test input driver) and platform/sdl.
// A program chooses one at start-up with SetBackend(); nothing in the GUI layer knows which.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Bitmap32.h"
#include "gfx/Region.h"

namespace morvane {

// Milliseconds on a monotonic clock; the headless clock is virtual and moved by tests.
class MORVANE_API IClock {
  public:
    virtual ~IClock() = default;
    virtual std::int64_t NowMs() const = 0;
};

enum class TNativeWindowKind { Form, Popup, Hint };
enum class TNativeShowState { Normal, Minimized, Maximized };
enum class TMouseButtonId { Left, Right, Middle };

// Modifier keys held during an input event.
enum TShiftStateBit { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

struct MORVANE_API TNativeMouseEvent {
    enum Kind { Move, Press, Release, Wheel, Leave } kind = Move;
    TPoint client;  // in the native window's client coordinates
    TPoint screen;  // in screen coordinates
    TMouseButtonId button = TMouseButtonId::Left;
    int wheelDelta = 0;       // multiples of 120 per notch, positive away from the user
    std::uint64_t shift = 0;  // TShiftStateBit bits
};

struct MORVANE_API TNativeKeyEvent {
    enum Kind { Down, Up, Char } kind = Down;
    int virtualKey = 0;      // VK_… for Down/Up
    char32_t character = 0;  // for Char
    bool repeat = false;
    std::uint64_t shift = 0;  // TShiftStateBit bits
};

// Implemented by the GUI side (forms, popup and hint windows); the backend calls it with the
// window's events. Every call happens on the GUI thread from inside the backend's event pump.
class MORVANE_API INativeWindowHost {
  public:
    virtual ~INativeWindowHost() = default;
    virtual void NativeMouse(const TNativeMouseEvent& e) = 0;
    virtual void NativeKey(const TNativeKeyEvent& e) = 0;
    // The window's bounds changed on screen (moved or resized by the user or the system).
    virtual void NativeBoundsChanged(const TRect& screenBounds) = 0;
    virtual void NativeShowStateChanged(TNativeShowState state) = 0;
    virtual void NativeCloseRequested() = 0;
    virtual void NativeActivated(bool active) = 0;
    // The backend lost the window's pixels (e.g. exposed): the host repaints the rectangle.
    virtual void NativeExposed(const TRect& client) = 0;
};

class MORVANE_API INativeWindow {
  public:
    virtual ~INativeWindow() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Outer bounds in screen coordinates. Backends that cannot place windows keep the size and
    // report the position they actually have through NativeBoundsChanged.
    virtual void SetBounds(const TRect& screenBounds) = 0;
    virtual TRect Bounds() const = 0;
    // The least size the user may give the window (0 for either: no least size), so that the
    // window manager stops a resize there instead of the form snapping back after it.
    virtual void SetMinimumSize(int width, int height) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual void SetShowState(TNativeShowState state) = 0;
    virtual TNativeShowState ShowState() const = 0;
    virtual void SetEnabled(bool enabled) = 0;  // a disabled window gets no input (modal forms)
    // Shows the damaged part of the back buffer (client coordinates, same size as the window).
    virtual void Present(const TBitmap32& backBuffer, const TRegion& damage) = 0;
    // Keeps mouse events coming while a button is held outside the window.
    virtual void CaptureMouse(bool capture) = 0;
    virtual void Focus() = 0;
};

struct MORVANE_API TMonitorInfo {
    TRect bounds;
    TRect workArea;
    bool primary = false;
};

struct MORVANE_API TScreenInfo {
    std::vector<TMonitorInfo> monitors;
    int colorDepth = 32;  // bits per pixel
};

class MORVANE_API IBackend {
  public:
    virtual ~IBackend() = default;
    virtual std::unique_ptr<INativeWindow> CreateNativeWindow(TNativeWindowKind kind,
                                                              INativeWindowHost& host) = 0;
    virtual const IClock& Clock() const = 0;
    virtual TScreenInfo Screen() const = 0;
    virtual TPoint CursorPos() const = 0;
    virtual void SetCursorPos(TPoint screen) = 0;
    // Delivers pending native events to their hosts and returns. With a timeout, waits at most
    // that long (milliseconds from now) for an event first; nullopt waits until one arrives.
    // Returns false when nothing happened and nothing ever can (a headless backend with no
    // pending input: a loop that would wait forever must fail instead of hanging).
    // In detail: true when at least one event was delivered. A timeout of 0 polls; a timed wait
    // that ran out without events returns false, and so does a wait without timeout that can
    // never end, which the application loop reports as a stalled loop.
    virtual bool PumpEvents(std::optional<std::int64_t> timeoutMs) = 0;
    // Wakes a PumpEvents that is waiting (after PostMessage from a handler, Terminate, ...).
    virtual void Wake() = 0;
    virtual void Beep() = 0;
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Desktop settings the backend knows of. What it leaves unset (nullopt) keeps the classic
    // value the GUI library answers (gui/SystemInfo.h). A backend that changes system colours
    // while running calls SysColorsChanged() (gui/SystemInfo.h) so every window hears of it.
    virtual std::optional<int> SystemMetric(int /*smIndex*/) const { return std::nullopt; }
    virtual std::optional<TColor> SysColor(int /*colorIndex*/) const { return std::nullopt; }
    virtual std::optional<int> DoubleClickTimeMs() const { return std::nullopt; }
    virtual std::optional<int> WheelScrollLines() const { return std::nullopt; }
};

// The process's backend. Must be set before the first form is created.
MORVANE_API void SetBackend(std::unique_ptr<IBackend> backend);
MORVANE_API IBackend& Backend();
MORVANE_API bool HasBackend();
// Ends the backend (after every form is gone); tests use it to start the next case afresh.
MORVANE_API void ResetBackend();

// Registers Hook to run at every ResetBackend, after the forms are gone: a room above the
// kernel that keeps per-session state (the theme setting, say) puts it back there. Registering
// the same hook again does nothing.
MORVANE_API void AtBackendReset(void (*Hook)());

// The backend for the length of a scope: set when the scope starts, reset (with every form and
// timer of the application) when it ends. Programs, tests and benchmarks start with one.
class MORVANE_API TBackendScope {
  public:
    explicit TBackendScope(std::unique_ptr<IBackend> backend) { SetBackend(std::move(backend)); }
    ~TBackendScope() { ResetBackend(); }
    TBackendScope(const TBackendScope&) = delete;
    TBackendScope& operator=(const TBackendScope&) = delete;
};

}  // namespace morvane
