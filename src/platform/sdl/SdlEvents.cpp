// The SDL backend's event dispatch: SDL events become calls on the window hosts.
//
// A host call may do anything: close and destroy its window, open others, or run a nested
// loop that pumps events itself. So every call is the last thing done with the window it went
// to, unless the window is looked up again by its id.

#include <string_view>

#include "core/Utf8.h"
#include "platform/sdl/SdlBackendImpl.h"
#include "platform/sdl/SdlKeymap.h"
#include "platform/sdl/SdlWindow.h"

namespace morvane::sdl {

namespace {

std::uint64_t Bit(TShiftStateBit b) {
    return std::uint64_t(1) << b;
}

// Alt+letter types the key's own letter; AltGr types some other character (the "@" of a
// German Q). Only the first keeps Alt in its shift state, so that accelerators see Alt+letter
// and AltGr text arrives as plain typing.
bool IsKeysOwnCharacter(char32_t c, SDL_Keycode key) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return c == char32_t(key);
}

TPoint Offset(TPoint p, TPoint by) {
    return {p.X + by.X, p.Y + by.Y};
}

}  // namespace

void TSdlBackend::Dispatch(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            DispatchWindowEvent(e.window);
            break;
        case SDL_MOUSEMOTION:
            DispatchMouseMotion(e.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            DispatchMouseButton(e.button);
            break;
        case SDL_MOUSEWHEEL:
            DispatchMouseWheel(e.wheel);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            DispatchKey(e.key);
            break;
        case SDL_TEXTINPUT:
            DispatchText(e.text);
            break;
        case SDL_RENDER_DEVICE_RESET:
            RepaintAll();
            break;
        default:
            if (e.type == FNoticeEvent) DispatchNotice(e.user);
            // SDL_QUIT only follows the last window's close request, which the form handled.
            break;
    }
}

void TSdlBackend::DispatchNotice(const SDL_UserEvent& e) {
    switch (e.code) {
        case ncWake:
            FWakePending = false;
            break;
        case ncCheckBounds:
            if (TSdlWindow* w = Find(e.windowID)) ReportBounds(*w);
            break;
        default:
            break;
    }
}

void TSdlBackend::ReportBounds(TSdlWindow& window) {
    if (auto bounds = window.TakeBoundsChange()) window.Host().NativeBoundsChanged(*bounds);
}

void TSdlBackend::ReportShowState(TSdlWindow& window) {
    if (auto state = window.TakeShowStateChange()) window.Host().NativeShowStateChanged(*state);
}

void TSdlBackend::RepaintAll() {
    std::vector<std::uint32_t> ids;
    for (const auto& entry : FWindows) ids.push_back(entry.first);
    for (std::uint32_t id : ids) {
        TSdlWindow* w = Find(id);
        if (!w) continue;
        w->DropTexture();
        const TSize size = w->ClientSize();
        w->Host().NativeExposed({0, 0, size.cx, size.cy});
    }
}

void TSdlBackend::DispatchWindowEvent(const SDL_WindowEvent& e) {
    TSdlWindow* w = Find(e.windowID);
    if (!w) return;
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            // The texture still holds the picture: show it again without bothering the host.
            if (!w->Redraw()) {
                const TSize size = w->ClientSize();
                w->Host().NativeExposed({0, 0, size.cx, size.cy});
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Renderers learn the new size from this event: a picture presented in between
            // went to the old surface (the software renderer shows it shifted), so show it again.
            // A window surface is made anew for the new size and holds nothing yet: the host
            // paints it whole.
            if (!w->Redraw() && w->PresentsThroughSurface()) {
                const TSize size = w->ClientSize();
                w->Host().NativeExposed({0, 0, size.cx, size.cy});
            }
            ReportBounds(*w);
            break;
        case SDL_WINDOWEVENT_MOVED:
            ReportBounds(*w);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            w->ApplyRestoredBounds();
            ReportShowState(*w);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            ReportShowState(*w);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (w->Enabled()) w->Host().NativeCloseRequested();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FocusGained(*w);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FocusLost(*w);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A window that holds the capture keeps the mouse until it lets go.
            if (FCapture != w && w->Enabled()) {
                TNativeMouseEvent m;
                m.kind = TNativeMouseEvent::Leave;
                m.shift = ShiftStateFor(SDL_GetModState(), FButtons);
                w->Host().NativeMouse(m);
            }
            break;
        default:
            break;
    }
}

// Menus and hints never take the keyboard, and a form is not deactivated by showing one. With a
// window manager they never get it (SDL makes them override-redirect on X11); without one, SDL
// hands the keyboard to every window it shows, and it goes back to the form here.
void TSdlBackend::FocusGained(TSdlWindow& window) {
    if (window.Kind() != TNativeWindowKind::Form) {
        if (FActive && FActive->Visible()) FActive->TakeKeyboard();
        return;
    }
    FActive = &window;
    if (window.HostActive()) return;
    window.SetHostActive(true);
    window.Host().NativeActivated(true);
}

void TSdlBackend::FocusLost(TSdlWindow& window) {
    if (window.Kind() != TNativeWindowKind::Form || !window.HostActive()) return;
    if (FocusGoesToFloatingWindow()) return;
    window.SetHostActive(false);
    window.Host().NativeActivated(false);
}

bool TSdlBackend::FocusGoesToFloatingWindow() const {
    // SDL queues a focus change as the old window's loss followed by the new one's gain.
    SDL_Event pending[64];
    const int count = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        if (pending[i].window.event != SDL_WINDOWEVENT_FOCUS_GAINED) continue;
        const TSdlWindow* next = Find(pending[i].window.windowID);
        return next && next->Kind() != TNativeWindowKind::Form;
    }
    return false;
}

void TSdlBackend::DeliverMouse(std::uint32_t windowId, TPoint client, TNativeMouseEvent e) {
    const TSdlWindow* named = Find(windowId);
    TSdlWindow* target = FCapture ? FCapture : Find(windowId);
    if (!target || !target->Enabled()) return;
    if (named) {
        e.screen = Offset(client, named->ClientOrigin());
    } else {
        SDL_GetGlobalMouseState(&e.screen.X, &e.screen.Y);
    }
    const TPoint origin = target->ClientOrigin();
    e.client = {e.screen.X - origin.X, e.screen.Y - origin.Y};
    e.shift = ShiftStateFor(SDL_GetModState(), FButtons);
    target->Host().NativeMouse(e);
}

void TSdlBackend::DispatchMouseMotion(const SDL_MouseMotionEvent& e) {
    FButtons = e.state;
    TNativeMouseEvent m;
    m.kind = TNativeMouseEvent::Move;
    DeliverMouse(e.windowID, {e.x, e.y}, m);
}

void TSdlBackend::DispatchMouseButton(const SDL_MouseButtonEvent& e) {
    TNativeMouseEvent m;
    switch (e.button) {
        case SDL_BUTTON_LEFT:
            m.button = TMouseButtonId::Left;
            break;
        case SDL_BUTTON_RIGHT:
            m.button = TMouseButtonId::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            m.button = TMouseButtonId::Middle;
            break;
        default:
            return;  // the side buttons have no place in the library
    }
    // As on the classic platform, a press reports its own button as held and a release does
    // not. Double clicks are the GUI's to recognise.
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        FButtons |= SDL_BUTTON(e.button);
        m.kind = TNativeMouseEvent::Press;
    } else {
        FButtons &= ~std::uint32_t(SDL_BUTTON(e.button));
        m.kind = TNativeMouseEvent::Release;
    }
    DeliverMouse(e.windowID, {e.x, e.y}, m);
}

void TSdlBackend::DispatchMouseWheel(const SDL_MouseWheelEvent& e) {
    TSdlWindow* target = FCapture ? FCapture : Find(e.windowID);
    if (!target || !target->Enabled()) return;
    // preciseY counts notches, in fractions on smooth-scrolling devices; positive is away from
    // the user unless the system flips it.
    float notches = e.preciseY;
    if (e.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    TNativeMouseEvent m;
    m.kind = TNativeMouseEvent::Wheel;
    m.wheelDelta = target->TakeWheelDelta(notches);
    if (m.wheelDelta == 0) return;
    TPoint at;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    at = {e.mouseX, e.mouseY};
#else
    SDL_GetMouseState(&at.X, &at.Y);
#endif
    DeliverMouse(e.windowID, at, m);
}

TSdlWindow* TSdlBackend::KeyTarget(std::uint32_t windowId) const {
    for (auto it = FPopups.rbegin(); it != FPopups.rend(); ++it)
        if ((*it)->Visible()) return *it;
    if (TSdlWindow* w = Find(windowId)) return w;
    return FActive;
}

void TSdlBackend::DispatchKey(const SDL_KeyboardEvent& e) {
    TSdlWindow* w = KeyTarget(e.windowID);
    const int vk = VirtualKeyFor(e.keysym);
    if (!w || !w->Enabled() || vk == 0) return;
    const bool down = e.type == SDL_KEYDOWN;
    if (down) FLastKeySym = e.keysym.sym;
    TNativeKeyEvent k;
    k.kind = down ? TNativeKeyEvent::Down : TNativeKeyEvent::Up;
    k.virtualKey = vk;
    k.repeat = e.repeat != 0;
    k.shift = ShiftStateFor(e.keysym.mod, FButtons);
    const std::uint32_t id = w->Id();
    w->Host().NativeKey(k);

    // SDL types no text for these keys; the classic platform types their control characters.
    const char32_t control = down ? ControlCharFor(vk) : 0;
    if (control == 0) return;
    w = Find(id);
    if (!w || !w->Enabled()) return;
    k.kind = TNativeKeyEvent::Char;
    k.virtualKey = 0;
    k.character = control;
    w->Host().NativeKey(k);
}

void TSdlBackend::DispatchText(const SDL_TextInputEvent& e) {
    const TSdlWindow* first = KeyTarget(e.windowID);
    if (!first) return;
    const std::uint32_t id = first->Id();
    const std::uint16_t mods = SDL_GetModState();
    const std::string_view text(e.text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        TNativeKeyEvent k;
        k.kind = TNativeKeyEvent::Char;
        k.character = Utf8Next(text, pos);
        k.shift = ShiftStateFor(mods, FButtons);
        if ((mods & (KMOD_ALT | KMOD_MODE)) && !IsKeysOwnCharacter(k.character, FLastKeySym))
            k.shift &= ~(Bit(ssAlt) | Bit(ssCtrl));
        TSdlWindow* w = Find(id);
        if (!w || !w->Enabled()) return;
        w->Host().NativeKey(k);
    }
}

}  // namespace morvane::sdl
