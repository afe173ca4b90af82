/*
 * Turns the backend's screen report into TMonitor values and answers geometric questions about
 * them. Apart from the plain count and the cursor, the queries go through MonitorList, which
 * builds a fresh list per call and throws when it would be empty, so its callers can rely on at
 * least one monitor. Results are returned by value and do not follow later changes.
 */
#include "gui/kernel/Screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/SysUtils.h"
#include "gui/kernel/Backend.h"

namespace morvane {
namespace {

// Squared distance between two rectangles (0 when they meet).
std::int64_t Distance2(const TRect& a, const TRect& b) {
    // Right and Bottom are exclusive, so the + 1 measures to the nearest pixel of the other
    // rectangle: Right 1920 against Left 1930 gives 11. When the spans overlap, both differences
    // are at most 0.
    const std::int64_t dx = std::max({0, b.Left - a.Right + 1, a.Left - b.Right + 1});
    const std::int64_t dy = std::max({0, b.Top - a.Bottom + 1, a.Top - b.Bottom + 1});
    return dx * dx + dy * dy;
}

std::int64_t Area(const TRect& r) {
    return std::int64_t(r.Width()) * r.Height();
}

}  // namespace

std::vector<TMonitor> TScreen::MonitorList() const {
    const TScreenInfo info = Backend().Screen();
    std::vector<TMonitor> list;
    list.reserve(info.monitors.size());
    for (const TMonitorInfo& m : info.monitors)
        list.emplace_back(int(list.size()), m.bounds, m.workArea, m.primary);
    if (list.empty()) throw EInvalidOperation("the backend reports no monitor");
    return list;
}

int TScreen::MonitorCount() const {
    return int(Backend().Screen().monitors.size());
}

TMonitor TScreen::Monitors(int index) const {
    const std::vector<TMonitor> list = MonitorList();
    if (index < 0 || index >= int(list.size()))
        throw EListError(Format("List index out of bounds (%d)", index));
    return list[std::size_t(index)];
}

TMonitor TScreen::PrimaryMonitor() const {
    const std::vector<TMonitor> list = MonitorList();
    auto it = std::find_if(list.begin(), list.end(), [](const TMonitor& m) { return m.Primary(); });
    return it != list.end() ? *it : list.front();
}

TMonitor TScreen::MonitorFromPoint(TPoint screen, TMonitorDefaultTo fallback) const {
    // One pixel wide and high, because an empty rectangle has area 0 and could never win the
    // overlap search.
    return MonitorFromRect(Rect(screen.X, screen.Y, screen.X + 1, screen.Y + 1), fallback);
}

TMonitor TScreen::MonitorFromRect(const TRect& screen, TMonitorDefaultTo fallback) const {
    const std::vector<TMonitor> list = MonitorList();
    const TMonitor* best = nullptr;
    std::int64_t bestArea = 0;
    for (const TMonitor& m : list) {
        const std::int64_t area = Area(IntersectRect(m.BoundsRect(), screen));
        // The strict comparison keeps the first of equal areas and leaves best null when nothing
        // overlaps.
        if (area > bestArea) {
            best = &m;
            bestArea = area;
        }
    }
    if (best) return *best;
    if (fallback == mdPrimary) return PrimaryMonitor();
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const TMonitor& m : list) {
        const std::int64_t d = Distance2(m.BoundsRect(), screen);
        if (d < bestDistance) {
            best = &m;
            bestDistance = d;
        }
    }
    // The list is not empty, so the distance search has picked a monitor.
    return *best;
}

TRect TScreen::DesktopRect() const {
    TRect r;
    for (const TMonitor& m : MonitorList()) r = UnionRect(r, m.BoundsRect());
    return r;
}

TPoint TScreen::CursorPos() const {
    return Backend().CursorPos();
}

void TScreen::SetCursorPos(TPoint screen) {
    Backend().SetCursorPos(screen);
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

}  // namespace morvane
