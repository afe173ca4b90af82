/*
 * Answers Windows-style queries about metrics, colours, device capabilities, system parameters and
 * the cursor. Metrics, colours, the wheel setting and the double-click time come from the backend
 * when it has a value, and from defaults otherwise. Screen sizes and the cursor go through
 * Screen(). Nothing is cached here, so each call reads the current state. GetSysColor is the one
 * query that first checks whether a backend exists; GetSystemMetrics and the others that need one
 * call Backend() directly.
 */
#include "gui/SystemInfo.h"

#include "gfx/Color32.h"
#include "gui/Backend.h"
#include "gui/Controls.h"
#include "gui/Messages.h"
#include "gui/Screen.h"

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

// Also taken off the work area for SM_CYFULLSCREEN, so changing it moves both metrics.
constexpr int kCaptionHeight = 23;
constexpr int kFrameWidth = 4;

// The metrics of a current desktop at 96 pixels per inch; screen-dependent ones are computed.
int ClassicMetric(int index) {
    // An index without a case yields 0, so a caller cannot tell an unknown metric from one that is
    // really 0.
    switch (index) {
        case SM_CXSCREEN: return Screen().Width();
        case SM_CYSCREEN: return Screen().Height();
        case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
        case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
        case SM_CYCAPTION: return kCaptionHeight;
        case SM_CXBORDER: case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
        case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
        case SM_CYMENU: return 20;
        case SM_CXFULLSCREEN: return Screen().WorkAreaWidth();
        // The client height left under a caption: a work area of 1040 gives 1017.
        case SM_CYFULLSCREEN: return Screen().WorkAreaHeight() - kCaptionHeight;
        case kSmMousePresent: return 1;
        case SM_SWAPBUTTON: return 0;
        case SM_CXMIN: case SM_CXMINTRACK: return 136;
        case SM_CYMIN: case SM_CYMINTRACK: return 39;
        case SM_CXSIZE: return 36;
        case SM_CYSIZE: return 22;
        case SM_CXFRAME: case SM_CYFRAME: return kFrameWidth;
        case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
        case kSmCxIconSpacing: case kSmCyIconSpacing: return 75;
        case kSmCMouseButtons: return 3;
        case SM_CXEDGE: case SM_CYEDGE: return 2;
        case SM_CXSMICON: case SM_CYSMICON: return 16;
        case kSmCySmCaption: return 22;
        // A maximised window is larger than the work area by two frame widths on each side, 16
        // pixels in total, so a width of 1920 gives 1936.
        case kSmCxMaximized: return Screen().WorkAreaWidth() + 4 * kFrameWidth;
        case kSmCyMaximized: return Screen().WorkAreaHeight() + 4 * kFrameWidth;
        case SM_CXDRAG: case SM_CYDRAG: return 4;
        case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 15;
        case SM_MOUSEWHEELPRESENT: return 1;
        case SM_XVIRTUALSCREEN: return Screen().DesktopLeft();
        case SM_YVIRTUALSCREEN: return Screen().DesktopTop();
        case SM_CXVIRTUALSCREEN: return Screen().DesktopWidth();
        case SM_CYVIRTUALSCREEN: return Screen().DesktopHeight();
        case SM_CMONITORS: return Screen().MonitorCount();
        case kSmSameDisplayFormat: return 1;
        case kSmCxFocusBorder: case kSmCyFocusBorder: return 1;
        default: return 0;
    }
}

constexpr unsigned kDefaultDoubleClickTime = 500;
constexpr unsigned kDefaultWheelScrollLines = 3;

// Writes a whole int, as the Windows BOOL is. The caller must pass the address of an int; a C++
// bool would be too small for the write.
void WriteBool(void* pvParam, bool value) { *static_cast<int*>(pvParam) = value ? 1 : 0; }

}  // namespace

int GetSystemMetrics(int index) {
    // Tests whether there is a value, not what it is, so a backend answer of 0 is still used
    // instead of the table.
    if (auto value = Backend().SystemMetric(index)) return *value;
    return ClassicMetric(index);
}

TColor GetSysColor(int index) {
    // An index out of range gives 0, which reads as black, without asking the backend.
    if (index < 0 || index >= COLOR_COUNT) return 0;
    // Colours can be asked for before a backend exists and then come from the defaults. A backend
    // value keeps only its low 24 bits: 0xFF123456 becomes 0x123456.
    if (HasBackend())
        if (auto value = Backend().SysColor(index)) return *value & 0xFFFFFFu;
    return DefaultSysColor(index);
}

TColor ResolveSysColorFromScreen(int index) { return GetSysColor(index); }

// Only tells the windows. There is no stored colour to refresh, since GetSysColor asks again on
// each call.
void SysColorsChanged() { SendToAllWindows(WM_SYSCOLORCHANGE); }

// The device context is ignored, so the answers describe the screen even for a context that draws
// into a bitmap.
int GetDeviceCaps(HDC /*dc*/, int index) {
    switch (index) {
        case HORZRES: return Screen().Width();
        case VERTRES: return Screen().Height();
        case BITSPIXEL: return Backend().Screen().colorDepth;
        case PLANES: return 1;
        case NUMCOLORS: {
            const int depth = Backend().Screen().colorDepth;
            // A depth of 8 gives 256 colours. Deeper screens report -1, which also avoids a shift
            // too wide for an int at depth 32.
            return depth <= 8 ? 1 << depth : -1;
        }
        case LOGPIXELSX: case LOGPIXELSY: return Screen().PixelsPerInch();
        default: return 0;
    }
}

bool SystemParametersInfo(unsigned action, unsigned /*uiParam*/, void* pvParam,
                          unsigned /*winIni*/) {
    // The type behind the pointer depends on the action: unsigned for the wheel lines, TRect for
    // the work area and int for the flags.
    if (!pvParam) return false;
    switch (action) {
        case SPI_GETWHEELSCROLLLINES: {
            const auto lines = Backend().WheelScrollLines();
            *static_cast<unsigned*>(pvParam) = lines ? unsigned(*lines) : kDefaultWheelScrollLines;
            return true;
        }
        case SPI_GETWORKAREA: *static_cast<TRect*>(pvParam) = Screen().WorkAreaRect(); return true;
        // Accelerator underlines stay hidden until the keyboard is used.
        case SPI_GETKEYBOARDCUES: WriteBool(pvParam, false); return true;
        case SPI_GETBEEP: case SPI_GETFLATMENU: case SPI_GETDROPSHADOW:
            WriteBool(pvParam, true);
            return true;
        // An unsupported action returns false and leaves the caller's buffer untouched.
        default: return false;
    }
}

unsigned GetDoubleClickTime() {
    const auto ms = Backend().DoubleClickTimeMs();
    // The fallback, in milliseconds like the backend's value, applies only when the backend
    // reports none.
    return ms ? unsigned(*ms) : kDefaultDoubleClickTime;
}

bool GetCursorPos(TPoint& screen) {
    screen = Screen().CursorPos();
    return true;
}

bool SetCursorPos(int x, int y) {
    Screen().SetCursorPos({x, y});
    return true;
}

void Beep() { Backend().Beep(); }

// The type is ignored, so every kind of message makes the same sound as Beep.
bool MessageBeep(unsigned /*type*/) {
    Backend().Beep();
    return true;
}

}  // namespace morvane
