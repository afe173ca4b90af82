#include "gfx/Color32.h"

#include <atomic>

namespace morvane {
namespace {

// The classic defaults of a current desktop, as RGB(r, g, b).
constexpr TColor kDefaultSysColors[COLOR_COUNT] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(51, 153, 255),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(67, 78, 84),     // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25 (unused)
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

std::atomic<TSysColorResolver> gResolver{nullptr};

}  // namespace

TColor DefaultSysColor(int index) {
    if (index < 0 || index >= COLOR_COUNT) return clBlack;
    return kDefaultSysColors[index];
}

void SetSysColorResolver(TSysColorResolver resolver) { gResolver.store(resolver); }

TColor ResolveColor(TColor c) {
    if (!IsSystemColor(c)) return c;
    int index = int(c & 0xFF);
    TSysColorResolver resolver = gResolver.load();
    return (resolver ? resolver(index) : DefaultSysColor(index)) & 0x00FFFFFFu;
}

TColor32 Color32(TColor c) {
    TColor rgb = ResolveColor(c);
    return Color32(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), 255);
}

}  // namespace morvane
