#include "platform/sdl/SdlBackend.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/SysUtils.h"
#include "platform/sdl/SdlBackendImpl.h"
#include "platform/sdl/SdlWindow.h"

namespace morvane {

namespace sdl {

namespace {

constexpr std::uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr const char* kNoDisplay = "cannot open a display for the SDL backend";

// SDL has one event queue per process, so one backend may own it at a time.
TSdlBackend* gLiveBackend = nullptr;

void SetLibraryHints() {
    // A library leaves Ctrl+C, the screen saver and the compositor as the desktop has them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that activates a window also reaches it, as on the classic platform.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Ends the subsystems the backend started; SDL itself goes once none is left (a program may
// use SDL's audio, say, alongside us).
void StopSdl() {
    SDL_QuitSubSystem(kSubsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool IsRealVideoDriver(const char* name) {
    return name && SDL_strcasecmp(name, "dummy") != 0 && SDL_strcasecmp(name, "offscreen") != 0;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without either variable there is no desktop display to find. SDL would go on to the
// console's DRM devices and finally to its offscreen driver, which opens windows nobody sees.
bool HasDisplayVariable() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

std::string NoDisplayAdvice() {
    if (!HasDisplayVariable())
        return " (neither DISPLAY nor WAYLAND_DISPLAY is set: run under a desktop session or "
               "Xvfb, or use the headless backend)";
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return Format(" (DISPLAY=%s, WAYLAND_DISPLAY=%s%s%s)", x11 ? x11 : "", wayland ? wayland : "",
                  driver && *driver ? ", SDL_VIDEODRIVER=" : "", driver && *driver ? driver : "");
}

TRect ToRect(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

}  // namespace

TSdlBackend::TSdlBackend() {
    if (gLiveBackend)
        throw EInvalidOperation("an SDL backend exists already (SDL has one event queue)");
    // SDL_VIDEODRIVER names a driver on purpose (offscreen or dummy included); otherwise only a
    // real display will do.
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !HasDisplayVariable()) throw Exception(kNoDisplay + NoDisplayAdvice());
    FX11Errors.emplace();
    SetLibraryHints();
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw Exception(kNoDisplay + (": " + LastError()) + NoDisplayAdvice());
    if (!driverChosen && !IsRealVideoDriver(SDL_GetCurrentVideoDriver())) {
        StopSdl();
        throw Exception(kNoDisplay + (": no X11 or Wayland display answered" + NoDisplayAdvice()));
    }
    FNoticeEvent = SDL_RegisterEvents(1);
    if (FNoticeEvent == std::uint32_t(-1)) {
        StopSdl();
        throw EOutOfResources("cannot register an SDL user event: " + LastError());
    }
    // Wayland gives clients no say over where their windows go; see TSdlWindow::ApplyBounds.
    FCanPlaceWindows = SDL_strcasecmp(SDL_GetCurrentVideoDriver(), "wayland") != 0;
    SDL_StartTextInput();
    gLiveBackend = this;
}

TSdlBackend::~TSdlBackend() {
    // Forms should be gone by now; any window left lets go of its SDL objects before SDL ends.
    for (auto& entry : FWindows) entry.second->Detach();
    FWindows.clear();
    FPopups.clear();
    if (FCapture) SDL_CaptureMouse(SDL_FALSE);
    SDL_StopTextInput();
    StopSdl();
    gLiveBackend = nullptr;
}

std::unique_ptr<INativeWindow> TSdlBackend::CreateNativeWindow(TNativeWindowKind kind,
                                                               INativeWindowHost& host) {
    return std::make_unique<TSdlWindow>(*this, kind, host);
}

void TSdlBackend::Register(TSdlWindow& window) {
    FWindows[window.Id()] = &window;
    if (window.Kind() == TNativeWindowKind::Popup) FPopups.push_back(&window);
}

void TSdlBackend::Unregister(TSdlWindow& window) {
    FWindows.erase(window.Id());
    std::erase(FPopups, &window);
    if (FActive == &window) FActive = nullptr;
    if (FCapture == &window) CaptureMouse(window, false);
}

TSdlWindow* TSdlBackend::Find(std::uint32_t windowId) const {
    const auto it = FWindows.find(windowId);
    return it == FWindows.end() ? nullptr : it->second;
}

void TSdlBackend::CaptureMouse(TSdlWindow& window, bool capture) {
    if (capture) {
        FCapture = &window;
        // SDL grabs the pointer for the window with the keyboard focus; DeliverMouse sends the
        // events on to the capturing window whichever window that is.
        SDL_CaptureMouse(SDL_TRUE);
    } else if (FCapture == &window) {
        FCapture = nullptr;
        SDL_CaptureMouse(SDL_FALSE);
    }
}

void TSdlBackend::PostNotice(TNoticeCode code, std::uint32_t windowId) {
    SDL_Event e{};
    e.type = FNoticeEvent;
    e.user.code = code;
    e.user.windowID = windowId;
    SDL_PushEvent(&e);
}

void TSdlBackend::Wake() {
    // One pending wake-up is enough however often it is asked for.
    if (FWakePending.exchange(true)) return;
    PostNotice(ncWake, 0);
}

// One event per call, as the application loop expects: it handles the messages that event
// posted before it asks for the next one. True when an event was delivered.
bool TSdlBackend::PumpEvents(std::optional<std::int64_t> timeoutMs) {
    SDL_Event e;
    int got = 0;
    if (!timeoutMs) {
        // Returns only with an event; 0 means SDL cannot wait at all, so nothing will come.
        got = SDL_WaitEvent(&e);
    } else if (*timeoutMs <= 0) {
        got = SDL_PollEvent(&e);
    } else {
        // SDL sleeps in the display connection here, so an idle program uses no CPU.
        got = SDL_WaitEventTimeout(&e, int(std::min<std::int64_t>(*timeoutMs, INT_MAX)));
    }
    if (!got) return false;
    Dispatch(e);
    return true;
}

TScreenInfo TSdlBackend::Screen() const {
    TScreenInfo info;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{}, usable{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        // SDL lists the primary display first.
        info.monitors.push_back({ToRect(bounds), ToRect(usable), info.monitors.empty()});
    }
    SDL_DisplayMode mode{};
    if (count > 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0 && SDL_BITSPERPIXEL(mode.format) > 0)
        info.colorDepth = int(SDL_BITSPERPIXEL(mode.format));
    return info;
}

TPoint TSdlBackend::CursorPos() const {
    TPoint p;
    SDL_GetGlobalMouseState(&p.X, &p.Y);
    return p;
}

void TSdlBackend::SetCursorPos(TPoint screen) {
    SDL_WarpMouseGlobal(screen.X, screen.Y);
}

void TSdlBackend::Beep() {
    // The terminal's bell where there is one; a desktop program without one stays silent.
    if (isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

std::string TSdlBackend::ClipboardText() const {
    std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void TSdlBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        throw Exception("cannot set the clipboard text: " + LastError());
}

}  // namespace sdl

std::unique_ptr<IBackend> CreateSdlBackend() {
    return std::make_unique<sdl::TSdlBackend>();
}

bool SdlDisplayAvailable() {
    if (sdl::gLiveBackend) return true;
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (forced && *forced && !sdl::IsRealVideoDriver(forced)) return false;
    if (!sdl::HasDisplayVariable()) return false;
    sdl::SetLibraryHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool real = sdl::IsRealVideoDriver(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return real;
}

std::string SdlDisplayNotNamed() {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (forced && *forced) {
        if (sdl::IsRealVideoDriver(forced)) return {};
        return Format("SDL_VIDEODRIVER=%s asks for no display", forced);
    }
    if (sdl::HasDisplayVariable()) return {};
    return "no display is named (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset)";
}

}  // namespace morvane
