#pragma once
// TScreen: the monitors of the desktop, its rectangles and the cursor, as the backend reports
// them. Nothing is cached: a test that reconfigures the headless screen sees the change at the
// next query. The system metrics, colours and settings are in gui/SystemInfo.h.

#include <vector>

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

// One monitor, as a value: MonitorNum is its position in Screen().Monitors.
class MORVANE_API TMonitor {
  public:
    TMonitor(int monitorNum, const TRect& bounds, const TRect& workArea, bool primary)
        : FMonitorNum(monitorNum), FBounds(bounds), FWorkArea(workArea), FPrimary(primary) {}

    int MonitorNum() const { return FMonitorNum; }
    bool Primary() const { return FPrimary; }
    TRect BoundsRect() const { return FBounds; }
    // The monitor without the task bars.
    TRect WorkareaRect() const { return FWorkArea; }
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }

    friend bool operator==(const TMonitor&, const TMonitor&) = default;

  private:
    int FMonitorNum;
    TRect FBounds;
    TRect FWorkArea;
    bool FPrimary;
};

// Which monitor answers for a point or rectangle on none of them.
enum TMonitorDefaultTo { mdNearest, mdPrimary };

class MORVANE_API TScreen {
  public:
    int MonitorCount() const;
    // Raises EListError for an index out of range.
    TMonitor Monitors(int index) const;
    TMonitor PrimaryMonitor() const;
    // The monitor holding the point; for a point on none, the nearest one or the primary.
    TMonitor MonitorFromPoint(TPoint screen, TMonitorDefaultTo fallback = mdNearest) const;
    // The monitor sharing the largest area with the rectangle (the first of equals); for a
    // rectangle on none, the nearest one or the primary.
    TMonitor MonitorFromRect(const TRect& screen, TMonitorDefaultTo fallback = mdNearest) const;

    // The rectangle spanning every monitor.
    TRect DesktopRect() const;
    int DesktopLeft() const { return DesktopRect().Left; }
    int DesktopTop() const { return DesktopRect().Top; }
    int DesktopWidth() const { return DesktopRect().Width(); }
    int DesktopHeight() const { return DesktopRect().Height(); }
    // The primary monitor's work area.
    TRect WorkAreaRect() const { return PrimaryMonitor().WorkareaRect(); }
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    // The primary monitor's size.
    int Width() const { return PrimaryMonitor().Width(); }
    int Height() const { return PrimaryMonitor().Height(); }
    int PixelsPerInch() const { return 96; }

    TPoint CursorPos() const;
    void SetCursorPos(TPoint screen);

  private:
    std::vector<TMonitor> MonitorList() const;
};

// The process's screen; queries need a backend (gui/Backend.h).
MORVANE_API TScreen& Screen();

}  // namespace morvane
