/*
 * Answers classic system queries from three layers: a value supplied by the backend, a constant
 * table or default, and figures computed from the current Screen(). Metrics try the backend first,
 * then the table, then the screen, while colours fall back to DefaultSysColor. Nothing is stored
 * here, so a change in the backend shows at the next call. Apart from the colour lookup, the
 * functions that reach Backend() do so without checking HasBackend() first.
 */
#include "gui/kernel/SystemInfo.h"

#include "gfx/Color32.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Messages.h"
#include "gui/kernel/Screen.h"

namespace morvane {
namespace {

// Metrics that gui/Messages.h does not name.
enum : int {
    kSmMousePresent = 19,
    kSmCxIconSpacing = 38,
    kSmCyIconSpacing = 39,
    kSmCMouseButtons = 43,
    kSmCySmCaption = 51,
    kSmCxMaximized = 61,
    kSmCyMaximized = 62,
    kSmSameDisplayFormat = 81,
    kSmCxFocusBorder = 83,
    kSmCyFocusBorder = 84,
};

constexpr int kCaptionHeight = 23;
constexpr int kFrameWidth = 4;

struct TMetric {
    int index;
    int value;
};

// The fixed metrics of a current desktop at 96 pixels per inch.
constexpr TMetric kFixedMetrics[] = {
    {SM_CXVSCROLL, 17},
    {SM_CYHSCROLL, 17},
    {SM_CYVSCROLL, 17},
    {SM_CXHSCROLL, 17},
    {SM_CYVTHUMB, 17},
    {SM_CXHTHUMB, 17},
    {SM_CYCAPTION, kCaptionHeight},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3},
    {SM_CYDLGFRAME, 3},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CYMENU, 20},
    {kSmMousePresent, 1},
    {SM_SWAPBUTTON, 0},
    {SM_CXMIN, 136},
    {SM_CYMIN, 39},
    {SM_CXSIZE, 36},
    {SM_CYSIZE, 22},
    {SM_CXFRAME, kFrameWidth},
    {SM_CYFRAME, kFrameWidth},
    {SM_CXMINTRACK, 136},
    {SM_CYMINTRACK, 39},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {kSmCxIconSpacing, 75},
    {kSmCyIconSpacing, 75},
    {kSmCMouseButtons, 3},
    {SM_CXEDGE, 2},
    {SM_CYEDGE, 2},
    {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},
    {kSmCySmCaption, 22},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
    {SM_CXMENUCHECK, 15},
    {SM_CYMENUCHECK, 15},
    {SM_MOUSEWHEELPRESENT, 1},
    {kSmSameDisplayFormat, 1},
    {kSmCxFocusBorder, 1},
    {kSmCyFocusBorder, 1},
};

// The metrics that follow the screen; 0 for an index nobody knows.
int ClassicMetric(int index) {
    // The table is searched before the switch, so an index listed in both would take the table's
    // value and its case would never run.
    for (const TMetric& m : kFixedMetrics)
        if (m.index == index) return m.value;
    const TScreen& screen = Screen();
    switch (index) {
        case SM_CXSCREEN:
            return screen.Width();
        case SM_CYSCREEN:
            return screen.Height();
        case SM_CXFULLSCREEN:
            return screen.WorkAreaWidth();
        case SM_CYFULLSCREEN:
            // The client height of a window filling the work area: a height of 1040 gives 1040 -
            // 23 = 1017.
            return screen.WorkAreaHeight() - kCaptionHeight;
        case kSmCxMaximized:
            // A maximized window is larger than the work area by 4 * 4 = 16 pixels, so a width of
            // 1920 gives 1936.
            return screen.WorkAreaWidth() + 4 * kFrameWidth;
        case kSmCyMaximized:
            return screen.WorkAreaHeight() + 4 * kFrameWidth;
        case SM_XVIRTUALSCREEN:
            return screen.DesktopLeft();
        case SM_YVIRTUALSCREEN:
            return screen.DesktopTop();
        case SM_CXVIRTUALSCREEN:
            return screen.DesktopWidth();
        case SM_CYVIRTUALSCREEN:
            return screen.DesktopHeight();
        case SM_CMONITORS:
            return screen.MonitorCount();
        default:
            return 0;
    }
}

constexpr unsigned kDefaultDoubleClickTime = 500;
constexpr unsigned kDefaultWheelScrollLines = 3;

// Writes a whole int, so the caller's variable must be an int; a one-byte bool would be overrun.
void WriteBool(void* pvParam, bool value) {
    *static_cast<int*>(pvParam) = value ? 1 : 0;
}

}  // namespace

int GetSystemMetrics(int index) {
    // Tests whether a value is present, not whether it is nonzero, so the backend can override a
    // metric with 0.
    if (auto value = Backend().SystemMetric(index)) return *value;
    return ClassicMetric(index);
}

TColor GetSysColor(int index) {
    // Checked before the backend is asked, so an override never sees an index out of range.
    if (index < 0 || index >= COLOR_COUNT) return 0;
    // Colours may be resolved before a backend is set; the defaults answer until then. The mask
    // keeps the low 24 bits of an override, so 0xFF123456 becomes 0x123456.
    if (HasBackend())
        if (auto value = Backend().SysColor(index)) return *value & 0xFFFFFFu;
    return DefaultSysColor(index);
}

TColor ResolveSysColorFromScreen(int index) {
    return GetSysColor(index);
}

void SysColorsChanged() {
    SendToAllWindows(WM_SYSCOLORCHANGE);
}

int GetDeviceCaps(HDC /*dc*/, int index) {
    switch (index) {
        case HORZRES:
            return Screen().Width();
        case VERTRES:
            return Screen().Height();
        case BITSPIXEL:
            return Backend().Screen().colorDepth;
        case PLANES:
            return 1;
        case NUMCOLORS: {
            const int depth = Backend().Screen().colorDepth;
            // Depth 8 gives 1 << 8 = 256 colours; deeper screens report -1, which also keeps the
            // shift small.
            return depth <= 8 ? 1 << depth : -1;
        }
        case LOGPIXELSX:
        case LOGPIXELSY:
            return Screen().PixelsPerInch();
        default:
            return 0;
    }
}

// The action decides the type written through pvParam, and nothing here can check it: the caller
// must pass an unsigned, a TRect or an int to match. The other two parameters are ignored.
bool SystemParametersInfo(unsigned action, unsigned /*uiParam*/, void* pvParam,
                          unsigned /*winIni*/) {
    if (!pvParam) return false;
    switch (action) {
        case SPI_GETWHEELSCROLLLINES: {
            // An override of 0 lines is kept, since the default replaces only an absent value.
            const auto lines = Backend().WheelScrollLines();
            *static_cast<unsigned*>(pvParam) = lines ? unsigned(*lines) : kDefaultWheelScrollLines;
            return true;
        }
        case SPI_GETWORKAREA:
            *static_cast<TRect*>(pvParam) = Screen().WorkAreaRect();
            return true;
        // Accelerator underlines stay hidden until the keyboard is used.
        case SPI_GETKEYBOARDCUES:
            WriteBool(pvParam, false);
            return true;
        case SPI_GETBEEP:
        case SPI_GETFLATMENU:
        case SPI_GETDROPSHADOW:
            WriteBool(pvParam, true);
            return true;
        default:
            return false;
    }
}

unsigned GetDoubleClickTime() {
    // As with the wheel lines, only an absent setting selects the default; an override of 0 is
    // returned as 0.
    const auto ms = Backend().DoubleClickTimeMs();
    return ms ? unsigned(*ms) : kDefaultDoubleClickTime;
}

bool GetCursorPos(TPoint& screen) {
    screen = Screen().CursorPos();
    return true;
}

// The result is true whatever the backend does with the position, so it does not confirm that the
// cursor moved.
bool SetCursorPos(int x, int y) {
    Screen().SetCursorPos({x, y});
    return true;
}

void Beep() {
    Backend().Beep();
}

bool MessageBeep(unsigned /*type*/) {
    Backend().Beep();
    return true;
}

}  // namespace morvane
