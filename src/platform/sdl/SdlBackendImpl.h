#pragma once
// The SDL backend's internals, shared by its source files.

#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "gui/kernel/Backend.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlX11Errors.h"

namespace morvane::sdl {

class TSdlWindow;

class TSdlClock final : public IClock {
  public:
    std::int64_t NowMs() const override { return std::int64_t(SDL_GetTicks64()); }
};

// The codes of the backend's own SDL user event.
enum TNoticeCode : std::int32_t {
    ncWake = 1,         // Wake(): only ends a wait
    ncCheckBounds = 2,  // data1 = window id: report the bounds the window really got
};

class TSdlBackend final : public IBackend {
  public:
    TSdlBackend();
    ~TSdlBackend() override;
    TSdlBackend(const TSdlBackend&) = delete;
    TSdlBackend& operator=(const TSdlBackend&) = delete;

    std::unique_ptr<INativeWindow> CreateNativeWindow(TNativeWindowKind kind,
                                                      INativeWindowHost& host) override;
    const IClock& Clock() const override { return FClock; }
    TScreenInfo Screen() const override;
    TPoint CursorPos() const override;
    void SetCursorPos(TPoint screen) override;
    bool PumpEvents(std::optional<std::int64_t> timeoutMs) override;
    void Wake() override;
    void Beep() override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

    // Called by the windows.
    void Register(TSdlWindow& window);
    void Unregister(TSdlWindow& window);
    void CaptureMouse(TSdlWindow& window, bool capture);
    void PostNotice(TNoticeCode code, std::uint32_t windowId);
    // Windows cannot be placed (Wayland): positions are the system's choice.
    bool CanPlaceWindows() const { return FCanPlaceWindows; }

  private:
    void Dispatch(const SDL_Event& e);
    void DispatchWindowEvent(const SDL_WindowEvent& e);
    void DispatchMouseMotion(const SDL_MouseMotionEvent& e);
    void DispatchMouseButton(const SDL_MouseButtonEvent& e);
    void DispatchMouseWheel(const SDL_MouseWheelEvent& e);
    void DispatchKey(const SDL_KeyboardEvent& e);
    void DispatchText(const SDL_TextInputEvent& e);
    void DispatchNotice(const SDL_UserEvent& e);
    void FocusGained(TSdlWindow& window);
    void FocusLost(TSdlWindow& window);
    bool FocusGoesToFloatingWindow() const;
    void ReportBounds(TSdlWindow& window);
    void ReportShowState(TSdlWindow& window);
    void RepaintAll();
    // Delivers a mouse event at a point of the window SDL names (0: none) to the window that
    // should have it; fills in both positions and the shift state.
    void DeliverMouse(std::uint32_t windowId, TPoint client, TNativeMouseEvent e);

    TSdlWindow* Find(std::uint32_t windowId) const;
    // Key events go to an open popup menu first (it has the keyboard while it is up), then to
    // the window SDL names, then to the window that was active last.
    TSdlWindow* KeyTarget(std::uint32_t windowId) const;

    TSdlClock FClock;
    // In place before SDL starts and until after it has shut down (the destructor's body).
    std::optional<TX11ErrorGuard> FX11Errors;
    std::uint32_t FNoticeEvent = 0;
    std::atomic<bool> FWakePending{false};
    bool FCanPlaceWindows = true;
    std::unordered_map<std::uint32_t, TSdlWindow*> FWindows;
    std::vector<TSdlWindow*> FPopups;  // shown-or-not popup menus, newest last
    TSdlWindow* FActive = nullptr;     // the form that last had the keyboard
    TSdlWindow* FCapture = nullptr;
    std::uint32_t FButtons = 0;  // SDL_BUTTON_…MASK bits held, as the events tell it
    // The key of the last key press, to tell Alt+letter from AltGr characters.
    SDL_Keycode FLastKeySym = 0;
};

}  // namespace morvane::sdl
