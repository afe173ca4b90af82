/*
 * Keeps the windows of a headless desktop in memory: their stacking order, focus, mouse capture
 * and last presented pixels. The windows share one desktop object; each adds itself on
 * construction and takes itself out on destruction, so the desktop's raw pointers do not outlive
 * them. Focus changes reach the hosts through queued events, not direct calls.
 */
#include <algorithm>

#include "gfx/Images.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {

void THeadlessDesktop::Remove(THeadlessWindow* window) {
    std::erase(windows, window);
    // A pending event left behind would later be run against a destroyed window.
    std::erase_if(events, [window](const TPendingEvent& e) { return e.window == window; });
    if (focused == window) focused = nullptr;
    if (captured == window) captured = nullptr;
}

void THeadlessDesktop::Raise(THeadlessWindow* window) {
    std::erase(windows, window);
    windows.push_back(window);
}

THeadlessWindow::THeadlessWindow(TNativeWindowKind kind, INativeWindowHost& host,
                                 std::shared_ptr<THeadlessDesktop> desktop)
    : FKind(kind), FHost(host), FDesktop(std::move(desktop)) {
    FDesktop->windows.push_back(this);
}

THeadlessWindow::~THeadlessWindow() {
    FDesktop->Remove(this);
}

void THeadlessWindow::Show() {
    FVisible = true;
    FDesktop->Raise(this);
}

void THeadlessWindow::Present(const TBitmap32& backBuffer, const TRegion& damage) {
    ++FPresentCount;
    FLastDamage = damage;
    if (FPixels.Width() != backBuffer.Width() || FPixels.Height() != backBuffer.Height()) {
        CopyPixels(backBuffer, FPixels);
        return;
    }
    const TRect whole = backBuffer.BoundsRect();
    for (const TRect& r : damage.Rects()) {
        // Clipping keeps the copy inside both bitmaps: with a buffer 100 wide, damage from -5 to
        // 20 copies columns 0 to 19.
        const TRect part = IntersectRect(r, whole);
        for (int y = part.Top; y < part.Bottom; ++y)
            std::copy(backBuffer.ScanLine(y) + part.Left, backBuffer.ScanLine(y) + part.Right,
                      FPixels.ScanLine(y) + part.Left);
    }
}

void THeadlessWindow::SavePNG(const std::string& fileName) const {
    morvane::SavePNG(FPixels, fileName);
}

// Letting go does nothing unless this window holds the capture, so a late release cannot take it
// from another window.
void THeadlessWindow::CaptureMouse(bool capture) {
    if (capture)
        FDesktop->captured = this;
    else if (FDesktop->captured == this)
        FDesktop->captured = nullptr;
}

void THeadlessWindow::Focus() {
    THeadlessWindow* previous = FDesktop->focused;
    if (previous == this) return;
    // The focus moves at once; the hosts hear later, the old window's before the new one's.
    FDesktop->focused = this;
    if (previous)
        FDesktop->events.push_back(
            {previous, [](THeadlessWindow& w) { w.Host().NativeActivated(false); }});
    FDesktop->events.push_back({this, [](THeadlessWindow& w) { w.Host().NativeActivated(true); }});
}

}  // namespace morvane
