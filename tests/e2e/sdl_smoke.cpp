// sdl_smoke: one window on the SDL backend that shows the input it gets, for the end-to-end
// harness (run_e2e.sh). No GUI framework: a bare window host paints its back buffer itself.
//
// The picture (client coordinates, 400 x 300):
//   background #283C5A; a 20 x 20 #FF00FF marker at the top-left and a 20 x 20 #FFFF00 marker at
//   the bottom-right corner; a 16 x 16 #00C000 square per left click along y = 40 (from x = 30,
//   24 apart); an 8 x 20 #3080FF bar per typed character along y = 100 (from x = 30, 12 apart);
//   a 16 x 16 #FF8000 square per wheel notch away from the user along y = 140.
// Each click also paints a red block at (360, 200) into the back buffer without marking it
// damaged: it must never reach the screen, since only damaged rectangles are presented.
//
// Every event is logged on stdout, one line each (pointer moves only outside the client area).
// F2 captures the mouse, F3 releases it. F4 opens a popup menu window (#C03080, 120 x 80 at
// screen 620,100) that has the keyboard while it is open and closes on Escape; F6 shows or hides
// a hint window (#E0E0A0, 100 x 30 at screen 620,250). F7 maximises the window, F8 restores
// it, F9 minimises it. Escape or a close request ends the program.

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "gfx/Bitmap32.h"
#include "gfx/Region.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Messages.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using namespace morvane;

constexpr int kWidth = 400, kHeight = 300;
constexpr TColor32 kBackground = 0xFF283C5A, kTopLeftMark = 0xFFFF00FF,
                   kBottomRightMark = 0xFFFFFF00, kClickMark = 0xFF00C000, kCharMark = 0xFF3080FF,
                   kWheelMark = 0xFFFF8000, kHidden = 0xFFFF0000, kPopupColor = 0xFFC03080,
                   kHintColor = 0xFFE0E0A0;
constexpr int kMaxMarks = 14;

void Log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string ShiftText(std::uint64_t shift) {
    static constexpr const char* kNames[] = {"shift", "alt",    "ctrl",  "left",
                                             "right", "middle", "double"};
    std::string s;
    for (int bit = 0; bit < 7; ++bit)
        if (shift & (std::uint64_t(1) << bit))
            s += (s.empty() ? "" : "+") + std::string(kNames[bit]);
    return s.empty() ? "none" : s;
}

std::string Hex(unsigned v, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}

std::string RectText(const TRect& r) {
    return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
           " " + std::to_string(r.Bottom);
}

std::string KeyText(const TNativeKeyEvent& e) {
    if (e.kind == TNativeKeyEvent::Char)
        return "char U+" + Hex(unsigned(e.character), 4) + " shift=" + ShiftText(e.shift);
    return std::string(e.kind == TNativeKeyEvent::Down ? "key down" : "key up") + " vk=0x" +
           Hex(unsigned(e.virtualKey), 2) + (e.repeat ? " repeat" : "") +
           " shift=" + ShiftText(e.shift);
}

// A popup menu or hint window: one colour, its events logged under its name.
class TFloatingHost final : public INativeWindowHost {
  public:
    TFloatingHost(IBackend& backend, TNativeWindowKind kind, std::string name, TRect bounds,
                  TColor32 color)
        : FName(std::move(name)) {
        FBuffer.SetSize(bounds.Width(), bounds.Height());
        FBuffer.FillRectS(FBuffer.BoundsRect(), color);
        FWindow = backend.CreateNativeWindow(kind, *this);
        FWindow->SetBounds(bounds);
    }

    void Toggle() {
        if (FWindow->Visible()) {
            Close();
            return;
        }
        FWindow->Show();
        FWindow->Present(FBuffer, TRegion(FBuffer.BoundsRect()));
        Log(FName + " shown " + RectText(FWindow->Bounds()));
    }

    void NativeMouse(const TNativeMouseEvent& e) override {
        if (e.kind == TNativeMouseEvent::Press)
            Log(FName + " mouse press client=" + std::to_string(e.client.X) + "," +
                std::to_string(e.client.Y));
    }
    void NativeKey(const TNativeKeyEvent& e) override {
        Log(FName + " " + KeyText(e));
        if (e.kind == TNativeKeyEvent::Down && e.virtualKey == VK_ESCAPE) Close();
    }
    void NativeBoundsChanged(const TRect& r) override { Log(FName + " bounds " + RectText(r)); }
    void NativeShowStateChanged(TNativeShowState) override {}
    void NativeCloseRequested() override { Close(); }
    void NativeActivated(bool active) override {
        Log(FName + (active ? " activated" : " deactivated"));
    }
    void NativeExposed(const TRect& r) override { FWindow->Present(FBuffer, TRegion(r)); }

  private:
    void Close() {
        FWindow->Hide();
        Log(FName + " hidden");
    }

    std::string FName;
    TBitmap32 FBuffer;
    std::unique_ptr<INativeWindow> FWindow;
};

class TSmokeHost final : public INativeWindowHost {
  public:
    explicit TSmokeHost(IBackend& backend) : FBackend(backend) {
        FBuffer.SetSize(kWidth, kHeight);
        FBuffer.FillRectS(FBuffer.BoundsRect(), kBackground);
        FBuffer.FillRectS(Bounds(0, 0, 20, 20), kTopLeftMark);
        FBuffer.FillRectS(Bounds(kWidth - 20, kHeight - 20, 20, 20), kBottomRightMark);
        FDamage.Union(FBuffer.BoundsRect());
    }

    void Attach(INativeWindow& window) { FWindow = &window; }
    bool Done() const { return FDone; }

    void PresentDamage() {
        if (!FWindow || FDamage.Empty()) return;
        FWindow->Present(FBuffer, FDamage);
        Log("presented " + RectText(FDamage.Bounds()));
        FDamage.Clear();
    }

    void NativeMouse(const TNativeMouseEvent& e) override {
        const char* kinds[] = {"move", "press", "release", "wheel", "leave"};
        const bool outside = !Bounds(0, 0, kWidth, kHeight).Contains(e.client);
        if (e.kind != TNativeMouseEvent::Move || outside)
            Log(std::string("mouse ") + kinds[e.kind] + (outside ? " outside" : "") +
                " button=" + std::to_string(int(e.button)) +
                " client=" + std::to_string(e.client.X) + "," + std::to_string(e.client.Y) +
                " screen=" + std::to_string(e.screen.X) + "," + std::to_string(e.screen.Y) +
                " wheel=" + std::to_string(e.wheelDelta) + " shift=" + ShiftText(e.shift));
        if (e.kind == TNativeMouseEvent::Press && e.button == TMouseButtonId::Left &&
            FClicks < kMaxMarks) {
            Mark(Bounds(30 + 24 * FClicks, 40, 16, 16), kClickMark);
            ++FClicks;
            FBuffer.FillRectS(Bounds(360, 200, 20, 20), kHidden);  // deliberately not damaged
            Log("click " + std::to_string(FClicks));
        }
        if (e.kind == TNativeMouseEvent::Wheel && e.wheelDelta > 0) {
            for (int units = e.wheelDelta; units >= 120 && FNotches < kMaxMarks; units -= 120)
                Mark(Bounds(30 + 24 * FNotches++, 140, 16, 16), kWheelMark);
        }
    }

    void NativeKey(const TNativeKeyEvent& e) override {
        Log(KeyText(e));
        if (e.kind == TNativeKeyEvent::Char) {
            if (e.character >= 0x20 && FChars < 2 * kMaxMarks)
                Mark(Bounds(30 + 12 * FChars++, 100, 8, 20), kCharMark);
            return;
        }
        if (e.kind != TNativeKeyEvent::Down) return;
        if (e.virtualKey == VK_ESCAPE) Finish("escape");
        if ((e.virtualKey == VK_F2 || e.virtualKey == VK_F3) && FWindow) {
            FWindow->CaptureMouse(e.virtualKey == VK_F2);
            Log(e.virtualKey == VK_F2 ? "capture on" : "capture off");
        }
        if (FWindow && e.virtualKey >= VK_F7 && e.virtualKey <= VK_F9) {
            const TNativeShowState states[] = {
                TNativeShowState::Maximized, TNativeShowState::Normal, TNativeShowState::Minimized};
            FWindow->SetShowState(states[e.virtualKey - VK_F7]);
        }
        if (e.virtualKey == VK_F4) Floating(FPopup, TNativeWindowKind::Popup, "popup").Toggle();
        if (e.virtualKey == VK_F6) Floating(FHint, TNativeWindowKind::Hint, "hint").Toggle();
    }

    void NativeBoundsChanged(const TRect& r) override { Log("bounds " + RectText(r)); }
    void NativeShowStateChanged(TNativeShowState s) override {
        Log("state " + std::to_string(int(s)));
    }
    void NativeCloseRequested() override { Finish("close"); }
    void NativeActivated(bool active) override { Log(active ? "activated" : "deactivated"); }
    void NativeExposed(const TRect& r) override {
        Log("exposed " + RectText(r));
        FDamage.Union(r);
    }

  private:
    TFloatingHost& Floating(std::unique_ptr<TFloatingHost>& slot, TNativeWindowKind kind,
                            const char* name) {
        if (!slot) {
            const bool popup = kind == TNativeWindowKind::Popup;
            slot = std::make_unique<TFloatingHost>(
                FBackend, kind, name, popup ? Bounds(620, 100, 120, 80) : Bounds(620, 250, 100, 30),
                popup ? kPopupColor : kHintColor);
        }
        return *slot;
    }

    void Mark(const TRect& r, TColor32 c) {
        FBuffer.FillRectS(r, c);
        FDamage.Union(r);
    }
    void Finish(const char* why) {
        Log(std::string("bye ") + why);
        FDone = true;
    }

    IBackend& FBackend;
    INativeWindow* FWindow = nullptr;
    std::unique_ptr<TFloatingHost> FPopup, FHint;
    TBitmap32 FBuffer;
    TRegion FDamage;
    int FClicks = 0, FChars = 0, FNotches = 0;
    bool FDone = false;
};

// The backend services that need no input: logged for the harness to check.
void LogServices(IBackend& backend) {
    const TScreenInfo screen = backend.Screen();
    for (const TMonitorInfo& m : screen.monitors)
        Log("monitor " + RectText(m.bounds) + " work " + RectText(m.workArea) +
            (m.primary ? " primary" : ""));
    Log("depth " + std::to_string(screen.colorDepth));

    const std::string text = "morvane \xE2\x9C\x93 clipboard";
    backend.SetClipboardText(text);
    Log(backend.ClipboardText() == text ? "clipboard ok" : "clipboard lost");

    backend.SetCursorPos({7, 9});
    const TPoint p = backend.CursorPos();
    Log("cursor " + std::to_string(p.X) + "," + std::to_string(p.Y));

    // A wake-up ends an unbounded wait at once; a bounded wait sleeps until its time is up
    // (a busy loop would need many calls).
    backend.Wake();
    backend.PumpEvents(std::nullopt);
    Log("woken");
    const std::int64_t start = backend.Clock().NowMs();
    int pumps = 0;
    for (std::int64_t left = 300; left > 0; left = 300 - (backend.Clock().NowMs() - start)) {
        backend.PumpEvents(left);
        ++pumps;
    }
    Log("waited " + std::to_string(backend.Clock().NowMs() - start) + " ms in " +
        std::to_string(pumps) + " pumps");
}

int Run(int argc, char** argv) {
    std::string title = "Morvane SDL smoke";
    TRect bounds = Bounds(100, 80, kWidth, kHeight);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--title") {
            title = argv[i + 1];
        } else if (opt == "--at") {
            int x = 0, y = 0;
            if (std::sscanf(argv[i + 1], "%d,%d", &x, &y) != 2)
                throw std::runtime_error("--at X,Y");
            bounds = Bounds(x, y, kWidth, kHeight);
        } else {
            throw std::runtime_error("unknown option " + opt);
        }
    }
    if (!SdlDisplayAvailable()) {
        Log("no display");
        return 3;
    }
    std::unique_ptr<IBackend> backend = CreateSdlBackend();
    LogServices(*backend);

    TSmokeHost host(*backend);
    std::unique_ptr<INativeWindow> window =
        backend->CreateNativeWindow(TNativeWindowKind::Form, host);
    host.Attach(*window);
    window->SetTitle(title);
    window->SetBounds(bounds);
    window->Show();
    Log("shown " + RectText(window->Bounds()));
    while (!host.Done()) {
        host.PresentDamage();
        backend->PumpEvents(std::nullopt);
    }
    window.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sdl_smoke: %s\n", e.what());
        return 2;
    }
}
