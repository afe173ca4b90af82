#pragma once
// One native window of the SDL backend: a form, a popup menu or a hint window, with its
// renderer and the streaming texture that holds the last presented back buffer.

#include <cstdint>
#include <optional>

#include "gui/kernel/Backend.h"
#include "platform/sdl/SdlHandles.h"

namespace morvane::sdl {

class TSdlBackend;

class TSdlWindow final : public INativeWindow {
  public:
    TSdlWindow(TSdlBackend& backend, TNativeWindowKind kind, INativeWindowHost& host);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    void SetTitle(const std::string& title) override;
    void SetBounds(const TRect& screenBounds) override;
    TRect Bounds() const override;
    void SetMinimumSize(int width, int height) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override { return FVisible; }
    void SetShowState(TNativeShowState state) override;
    TNativeShowState ShowState() const override;
    void SetEnabled(bool enabled) override { FEnabled = enabled; }
    void Present(const TBitmap32& backBuffer, const TRegion& damage) override;
    void CaptureMouse(bool capture) override;
    void Focus() override;

    // The window manager's frame around the client area (thickness per side; all zero for
    // borderless windows and before the window manager has framed the window).
    TRect FrameExtents() const;
    TSize ClientSize() const;
    TPoint ClientOrigin() const;  // the client area's top-left in screen coordinates

    // For the backend's event dispatch.
    std::uint32_t Id() const { return FId; }
    TNativeWindowKind Kind() const { return FKind; }
    INativeWindowHost& Host() const { return FHost; }
    bool Enabled() const { return FEnabled; }
    // Whether the host was last told that the window is active.
    bool HostActive() const { return FHostActive; }
    void SetHostActive(bool active) { FHostActive = active; }
    // Gives the window the keyboard without raising it.
    void TakeKeyboard();
    // The bounds to tell the host about, when they differ from what it last learnt.
    std::optional<TRect> TakeBoundsChange();
    // The show state to tell the host about, when it differs from what the host last learnt.
    std::optional<TNativeShowState> TakeShowStateChange();
    // Applies bounds that were set while the window was maximised or minimised.
    void ApplyRestoredBounds();
    // Shows the last presented picture again; false when there is none and the host must paint.
    bool Redraw();
    // Whether pictures go through the window surface rather than a renderer's texture.
    bool PresentsThroughSurface() const { return FUseSurface; }
    // The renderer lost its textures: the next Present uploads everything.
    void DropTexture();
    // Turns a wheel movement in notches (fractions for precise devices) into whole units of 120.
    int TakeWheelDelta(float notches);
    // The backend is shutting down before this window: let go of every SDL object now.
    void Detach();

  private:
    void ApplyBounds(const TRect& outer);
    void EnsureTexture(int width, int height);
    void Render();
    // Copies the damaged part of the back buffer into the window surface and shows just that.
    void PresentToSurface(const TBitmap32& backBuffer, const TRegion& damage);
    // Made at the first showing, when the window has its size.
    void CreateRenderer();

    TSdlBackend* FBackend;
    TNativeWindowKind FKind;
    INativeWindowHost& FHost;
    TWindowPtr FWindow;
    TRendererPtr FRenderer;
    TTexturePtr FTexture;
    std::uint32_t FId = 0;
    int FTextureWidth = 0;
    int FTextureHeight = 0;
    bool FHasPicture = false;
    bool FUseSurface = false;         // presenting through the window surface, no renderer
    SDL_Surface* FSurface = nullptr;  // the window surface last drawn into (SDL owns it)
    bool FVisible = false;
    bool FEnabled = true;
    bool FHostActive = false;
    TNativeShowState FPendingState = TNativeShowState::Normal;
    TRect FKnownBounds;  // what the host asked for or was last told
    TNativeShowState FKnownState = TNativeShowState::Normal;
    TRect FRequestedBounds;           // what the host last asked for
    bool FPlaceWhenFramed = false;    // placed before the window manager framed it
    std::optional<TRect> FRestoreTo;  // bounds set while maximised or minimised
    float FWheelRest = 0;             // unsent fractions of a wheel unit
};

}  // namespace morvane::sdl
