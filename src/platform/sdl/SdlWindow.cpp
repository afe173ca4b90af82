#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/SysUtils.h"
#include "gfx/Region.h"
#include "gui/kernel/Messages.h"
#include "platform/sdl/SdlBackendImpl.h"

namespace morvane::sdl {

namespace {

// The size a window has until its host sets its bounds.
constexpr int kInitialWidth = 320;
constexpr int kInitialHeight = 240;
// Beyond this many damaged rectangles one upload of their bounding box is cheaper.
constexpr std::size_t kMaxUploadRects = 32;

// The software renderer, or an OpenGL one whose driver rasterises on the processor.
bool RendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!info.name || std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using TGetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) return false;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const std::string_view driver(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (driver.find(soft) != std::string_view::npos) return true;
    return false;
}

std::uint32_t WindowFlags(TNativeWindowKind kind) {
    // Menus and hints float above everything and stay out of the task bar; on X11 the menu and
    // tooltip types also make them override-redirect, so they never take the focus.
    constexpr std::uint32_t kFloating =
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    switch (kind) {
        case TNativeWindowKind::Popup:
            return SDL_WINDOW_HIDDEN | kFloating | SDL_WINDOW_POPUP_MENU;
        case TNativeWindowKind::Hint:
            return SDL_WINDOW_HIDDEN | kFloating | SDL_WINDOW_TOOLTIP;
        case TNativeWindowKind::Form:
            break;
    }
    return SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
}

}  // namespace

TSdlWindow::TSdlWindow(TSdlBackend& backend, TNativeWindowKind kind, INativeWindowHost& host)
    : FBackend(&backend), FKind(kind), FHost(host) {
    FWindow.reset(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   kInitialWidth, kInitialHeight, WindowFlags(kind)));
    if (!FWindow) throw EOutOfResources("cannot create a window: " + LastError());
    FId = SDL_GetWindowID(FWindow.get());
    FKnownBounds = Bounds();
    backend.Register(*this);
}

void TSdlWindow::CreateRenderer() {
    // A renderer with hardware behind it (OpenGL where the display has it) presents a texture.
    // Where the pixels are drawn by the processor anyway (the software renderer, or OpenGL on a
    // software rasteriser as under Xvfb) the window surface is cheaper: only the damaged
    // rectangles are copied and sent to the display, and a present redraws nothing else.
    FRenderer.reset(SDL_CreateRenderer(FWindow.get(), -1, 0));
    if (!FRenderer || RendersInSoftware(FRenderer.get())) {
        FRenderer.reset();
        // Left to itself SDL would back the surface with an OpenGL texture again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(FWindow.get())) {
            FUseSurface = true;
            return;
        }
        FRenderer.reset(SDL_CreateRenderer(FWindow.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!FRenderer) throw EOutOfResources("cannot create a renderer for a window: " + LastError());
}

TSdlWindow::~TSdlWindow() {
    if (FBackend) FBackend->Unregister(*this);
}

void TSdlWindow::Detach() {
    FTexture.reset();
    FRenderer.reset();
    FSurface = nullptr;
    FUseSurface = false;
    FWindow.reset();
    FBackend = nullptr;
    FVisible = false;
    FHasPicture = false;
}

void TSdlWindow::SetTitle(const std::string& title) {
    if (FWindow) SDL_SetWindowTitle(FWindow.get(), title.c_str());
}

TRect TSdlWindow::FrameExtents() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!FWindow || SDL_GetWindowBordersSize(FWindow.get(), &top, &left, &bottom, &right) != 0)
        return {};
    return {left, top, right, bottom};
}

TSize TSdlWindow::ClientSize() const {
    TSize s;
    if (FWindow) SDL_GetWindowSize(FWindow.get(), &s.cx, &s.cy);
    return s;
}

TPoint TSdlWindow::ClientOrigin() const {
    TPoint p;
    if (FWindow) SDL_GetWindowPosition(FWindow.get(), &p.X, &p.Y);
    return p;
}

// A window's bounds are its own area, the one its back buffer covers: the decorations a window
// manager adds lie outside (FrameExtents gives their size), as TForm expects. SDL places X11
// windows by that area too, allowing for the frame itself.
TRect TSdlWindow::Bounds() const {
    const TPoint origin = ClientOrigin();
    const TSize size = ClientSize();
    return {origin.X, origin.Y, origin.X + size.cx, origin.Y + size.cy};
}

void TSdlWindow::SetBounds(const TRect& screenBounds) {
    FKnownBounds = screenBounds;
    FRequestedBounds = screenBounds;
    if (!FWindow) return;
    if (FVisible && ShowState() != TNativeShowState::Normal) {
        // A maximised or minimised window keeps its place; these are its restored bounds.
        FRestoreTo = screenBounds;
        FBackend->PostNotice(ncCheckBounds, FId);
        return;
    }
    ApplyBounds(screenBounds);
}

void TSdlWindow::SetMinimumSize(int width, int height) {
    // SDL takes only sizes of at least one pixel; one pixel is no limit.
    if (FWindow) SDL_SetWindowMinimumSize(FWindow.get(), std::max(1, width), std::max(1, height));
}

void TSdlWindow::ApplyBounds(const TRect& bounds) {
    // Before its first showing a window has no frame yet; the window manager frames it when it
    // is shown and then puts the frame, not the window, where the window was meant to be.
    FPlaceWhenFramed = FKind == TNativeWindowKind::Form && FrameExtents() == TRect{};
    const int width = std::max(1, bounds.Width());
    const int height = std::max(1, bounds.Height());
    // Only real changes go to SDL: on X11 it waits a moment for the window manager to answer
    // each request, and a request for the current value gets no answer.
    const TSize size = ClientSize();
    if (size.cx != width || size.cy != height) SDL_SetWindowSize(FWindow.get(), width, height);
    // Wayland does not let a client place its windows: there the size is kept, the position is
    // the compositor's, and the bounds check below tells the host where the window really is.
    if (FBackend->CanPlaceWindows() && ClientOrigin() != bounds.TopLeft())
        SDL_SetWindowPosition(FWindow.get(), bounds.Left, bounds.Top);
    FBackend->PostNotice(ncCheckBounds, FId);
}

std::optional<TRect> TSdlWindow::TakeBoundsChange() {
    if (!FWindow) return std::nullopt;
    const bool normal = FVisible && ShowState() == TNativeShowState::Normal;
    if (FPlaceWhenFramed && normal && FrameExtents() != TRect{}) {
        // Framed at last: put the window itself where the host asked, once.
        FKnownBounds = FRequestedBounds;
        ApplyBounds(FRequestedBounds);
        FPlaceWhenFramed = false;
        return std::nullopt;
    }
    const TRect actual = Bounds();
    if (actual == FKnownBounds) return std::nullopt;
    FKnownBounds = actual;
    return actual;
}

void TSdlWindow::ApplyRestoredBounds() {
    if (!FRestoreTo || !FWindow || ShowState() != TNativeShowState::Normal) return;
    const TRect bounds = *FRestoreTo;
    FRestoreTo.reset();
    FKnownBounds = bounds;
    FRequestedBounds = bounds;
    ApplyBounds(bounds);
}

void TSdlWindow::Show() {
    if (!FWindow) return;
    // The renderer is made once the window has its size: on X11 a renderer made before a
    // window is first mapped keeps drawing for the creation size (the OpenGL one and the
    // window surface of the software one showed only a corner of the first frame). An OpenGL
    // renderer makes the window anew, which forgets where it was put: it is put there again.
    if (!FRenderer && !FUseSurface) {
        CreateRenderer();
        if (!FRequestedBounds.IsEmpty()) ApplyBounds(FRequestedBounds);
    }
    // Maximising before the window is mapped avoids showing it small first; minimising only
    // works on a mapped window.
    if (FPendingState == TNativeShowState::Maximized) SDL_MaximizeWindow(FWindow.get());
    SDL_ShowWindow(FWindow.get());
    FVisible = true;
    if (FPendingState == TNativeShowState::Minimized) SDL_MinimizeWindow(FWindow.get());
    FKnownState = FPendingState;
    FPendingState = TNativeShowState::Normal;
    if (FKind == TNativeWindowKind::Form) Focus();
    FBackend->PostNotice(ncCheckBounds, FId);
}

void TSdlWindow::Hide() {
    if (!FWindow || !FVisible) return;
    FPendingState = ShowState();
    SDL_HideWindow(FWindow.get());
    FVisible = false;
}

void TSdlWindow::SetShowState(TNativeShowState state) {
    if (!FWindow) return;
    if (!FVisible) {
        FPendingState = state;
        return;
    }
    FKnownState = state;
    switch (state) {
        case TNativeShowState::Minimized:
            SDL_MinimizeWindow(FWindow.get());
            break;
        case TNativeShowState::Maximized:
            SDL_MaximizeWindow(FWindow.get());
            break;
        case TNativeShowState::Normal:
            SDL_RestoreWindow(FWindow.get());
            break;
    }
}

TNativeShowState TSdlWindow::ShowState() const {
    if (!FWindow || !FVisible) return FPendingState;
    const std::uint32_t flags = SDL_GetWindowFlags(FWindow.get());
    if (flags & SDL_WINDOW_MINIMIZED) return TNativeShowState::Minimized;
    if (flags & SDL_WINDOW_MAXIMIZED) return TNativeShowState::Maximized;
    return TNativeShowState::Normal;
}

std::optional<TNativeShowState> TSdlWindow::TakeShowStateChange() {
    if (!FWindow || !FVisible) return std::nullopt;
    const TNativeShowState state = ShowState();
    if (state == FKnownState) return std::nullopt;
    FKnownState = state;
    return state;
}

void TSdlWindow::Focus() {
    if (!FWindow || !FVisible) return;
    SDL_RaiseWindow(FWindow.get());
    // Without a window manager (or with one that ignores activation requests) nobody hands a
    // raised window the keyboard: ask the display directly. Menus and hints never take it.
    if (FKind == TNativeWindowKind::Form) SDL_SetWindowInputFocus(FWindow.get());
}

void TSdlWindow::TakeKeyboard() {
    if (FWindow && FVisible) SDL_SetWindowInputFocus(FWindow.get());
}

void TSdlWindow::CaptureMouse(bool capture) {
    if (FBackend) FBackend->CaptureMouse(*this, capture);
}

int TSdlWindow::TakeWheelDelta(float notches) {
    // A float beyond int does not convert: a flood of notches turns as far as a message goes.
    FWheelRest = std::clamp(FWheelRest + notches * float(WHEEL_DELTA), -32768.0f, 32767.0f);
    const int whole = int(FWheelRest);  // toward zero: the rest waits for the next movement
    FWheelRest -= float(whole);
    return whole;
}

void TSdlWindow::EnsureTexture(int width, int height) {
    if (FTexture && FTextureWidth == width && FTextureHeight == height) return;
    FTexture.reset();
    FHasPicture = false;
    // ARGB8888 is TColor32's layout (0xAARRGGBB in native byte order): rows upload unchanged.
    FTexture.reset(SDL_CreateTexture(FRenderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!FTexture) {
        FTextureWidth = FTextureHeight = 0;
        throw EOutOfResources(
            Format("cannot create a %dx%d texture: %s", width, height, LastError()));
    }
    // The back buffer's alpha means nothing on screen: the window shows opaque pixels.
    SDL_SetTextureBlendMode(FTexture.get(), SDL_BLENDMODE_NONE);
    FTextureWidth = width;
    FTextureHeight = height;
}

void TSdlWindow::Present(const TBitmap32& backBuffer, const TRegion& damage) {
    if (FUseSurface) {
        PresentToSurface(backBuffer, damage);
        return;
    }
    if (!FRenderer) return;
    const int width = backBuffer.Width(), height = backBuffer.Height();
    if (width <= 0 || height <= 0) return;
    EnsureTexture(width, height);
    const TRect all = backBuffer.BoundsRect();
    auto upload = [&](const TRect& r) {
        const TRect part = IntersectRect(r, all);
        if (part.IsEmpty()) return;
        const SDL_Rect rect{part.Left, part.Top, part.Width(), part.Height()};
        SDL_UpdateTexture(FTexture.get(), &rect, backBuffer.ScanLine(part.Top) + part.Left,
                          width * int(sizeof(TColor32)));
    };
    if (!FHasPicture) {
        upload(all);  // a new texture holds nothing yet
    } else if (damage.Empty()) {
        return;
    } else if (damage.Rects().size() > kMaxUploadRects) {
        upload(damage.Bounds());
    } else {
        for (const TRect& r : damage.Rects()) upload(r);
    }
    FHasPicture = true;
    Render();
}

void TSdlWindow::Render() {
    SDL_Renderer* renderer = FRenderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (FTexture) {
        // One window pixel is one back-buffer pixel. Where the output has more pixels than the
        // window (high-DPI), the picture is scaled up rather than drawn small.
        int outW = 0, outH = 0, winW = 0, winH = 0;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        SDL_GetWindowSize(FWindow.get(), &winW, &winH);
        const SDL_Rect dest{0, 0, winW > 0 ? FTextureWidth * outW / winW : FTextureWidth,
                            winH > 0 ? FTextureHeight * outH / winH : FTextureHeight};
        SDL_RenderCopy(renderer, FTexture.get(), nullptr, &dest);
    }
    // The renderer's back buffer is undefined after a present, so every frame draws the whole
    // texture; only the damaged rectangles were uploaded.
    SDL_RenderPresent(renderer);
}

void TSdlWindow::PresentToSurface(const TBitmap32& backBuffer, const TRegion& damage) {
    if (!FWindow) return;
    // The window surface is made anew when the window's size changes; a new one holds nothing.
    SDL_Surface* surface = SDL_GetWindowSurface(FWindow.get());
    if (!surface) return;
    if (surface != FSurface) {
        FSurface = surface;
        FHasPicture = false;
    }
    const TRect all = IntersectRect(backBuffer.BoundsRect(), {0, 0, surface->w, surface->h});
    if (all.IsEmpty()) return;
    std::vector<TRect> parts;
    if (!FHasPicture)
        parts.push_back(all);
    else if (damage.Rects().size() > kMaxUploadRects)
        parts.push_back(damage.Bounds());
    else
        parts = damage.Rects();
    std::vector<SDL_Rect> rects;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (const TRect& r : parts) {
        const TRect part = IntersectRect(r, all);
        if (part.IsEmpty()) continue;
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) +
                    std::ptrdiff_t(part.Top) * surface->pitch +
                    std::ptrdiff_t(part.Left) * surface->format->BytesPerPixel;
        // ARGB8888 is TColor32's layout; the surface's own format is usually the same or
        // RGB888, and any other is converted.
        SDL_ConvertPixels(part.Width(), part.Height(), SDL_PIXELFORMAT_ARGB8888,
                          backBuffer.ScanLine(part.Top) + part.Left,
                          backBuffer.Width() * int(sizeof(TColor32)), surface->format->format, dst,
                          surface->pitch);
        rects.push_back({part.Left, part.Top, part.Width(), part.Height()});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    FHasPicture = true;
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(FWindow.get(), rects.data(), int(rects.size()));
}

bool TSdlWindow::Redraw() {
    if (FUseSurface) {
        // The surface keeps its pixels unless the window's size changed.
        if (!FWindow || !FHasPicture || SDL_GetWindowSurface(FWindow.get()) != FSurface) {
            FHasPicture = false;
            return false;
        }
        SDL_UpdateWindowSurface(FWindow.get());
        return true;
    }
    if (!FRenderer || !FHasPicture) return false;
    Render();
    return true;
}

void TSdlWindow::DropTexture() {
    FTexture.reset();
    FTextureWidth = FTextureHeight = 0;
    FHasPicture = false;
}

}  // namespace morvane::sdl
