#pragma once
// The system queries of the classic platform: metrics, system colours, device capabilities,
// system parameters, the double-click time, the cursor, the bell and the operating-system
// version. They answer as a current desktop does; the backend may override any metric, colour
// or setting (IBackend::SystemMetric and friends), which the headless backend lets tests do.
//
// The constants (SM_…, SPI_…, BITSPIXEL, …) are in gui/Messages.h, the COLOR_… indexes in
// core/Types.h.

#include <cstdint>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Canvas.h"

namespace morvane {

// The value of a system metric (SM_…); 0 for an index the library does not know.
MORVANE_API int GetSystemMetrics(int index);

// A system colour (COLOR_…) as RGB; 0 for an index out of range. Color32(clBtnFace) and every
// other resolution of a system TColor follow these values while a backend is set.
MORVANE_API TColor GetSysColor(int index);
// The resolver that makes gfx's colour resolution follow GetSysColor (installed by SetBackend).
MORVANE_API TColor ResolveSysColorFromScreen(int index);
// The backend changed system colours: every window hears WM_SYSCOLORCHANGE, then every form
// is repainted.
MORVANE_API void SysColorsChanged();

// Capabilities of a device context: every context answers for the screen (BITSPIXEL is the
// screen's colour depth, LOGPIXELSX/Y 96). A null context is the screen's own. 0 for indexes
// the library does not know.
MORVANE_API int GetDeviceCaps(HDC dc, int index);

// Reads a system parameter into *pvParam: SPI_GETWHEELSCROLLLINES (unsigned), SPI_GETWORKAREA
// (TRect), SPI_GETBEEP, SPI_GETKEYBOARDCUES, SPI_GETFLATMENU and SPI_GETDROPSHADOW (int used as
// a Boolean). Returns false, writing nothing, for other actions or a null pvParam.
MORVANE_API bool SystemParametersInfo(unsigned action, unsigned uiParam, void* pvParam,
                                      unsigned winIni);

// Milliseconds within which a second press counts as a double click (500 by default).
MORVANE_API unsigned GetDoubleClickTime();

MORVANE_API bool GetCursorPos(TPoint& screen);
MORVANE_API bool SetCursorPos(int x, int y);

// The default bell.
MORVANE_API void Beep();
MORVANE_API bool MessageBeep(unsigned type);

// The operating system, as a current desktop reports it.
constexpr int VER_PLATFORM_WIN32_NT = 2;
constexpr int Win32Platform = VER_PLATFORM_WIN32_NT;
constexpr int Win32MajorVersion = 10;
constexpr int Win32MinorVersion = 0;
constexpr int Win32BuildNumber = 19045;
// True when the system is at least major.minor.
constexpr bool CheckWin32Version(int major, int minor = 0) {
    return Win32MajorVersion > major || (Win32MajorVersion == major && Win32MinorVersion >= minor);
}

}  // namespace morvane
