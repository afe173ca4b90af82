/*
 * Plain value types for points, sizes, rectangles and colours, with header-only helpers that take
 * their inputs by value or const reference and return new values, so no state is shared.
 * Coordinate sums and differences are widened to 64 bits and then saturated, and the rectangle
 * helpers build on that. Rectangles are half-open and may be inverted; code that combines them
 * tests for emptiness first or normalises the result. Colours share one 32-bit value between
 * literal channels and system indexes, told apart by the top bit.
 */
#pragma once
// Geometry and colour value types shared by every layer.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Export.h"

namespace morvane {

// A 64-bit sum or difference of coordinates, clamped into int: a control at 2^31 - 1 ends there
// instead of wrapping round to the far negative end.
constexpr int ClampToInt(std::int64_t v) {
    // The cast comes after the clamp, when the value is already known to fit an int.
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}
// One operand is widened before the addition, so the sum itself cannot overflow: 2147483647 + 1 is
// computed exactly and then clamped to 2147483647.
constexpr int AddClamped(int a, int b) {
    return ClampToInt(std::int64_t(a) + b);
}
constexpr int SubClamped(int a, int b) {
    return ClampToInt(std::int64_t(a) - b);
}

struct MORVANE_API TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct MORVANE_API TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Right and Bottom are exclusive.
struct MORVANE_API TRect {
    // The field order matters: the helpers below fill this aggregate by position, as left, top,
    // right, bottom.
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // Negative for an inverted rectangle: Left 10 and Right 4 give -6. Test IsEmpty() before using
    // it as a size.
    int Width() const { return SubClamped(Right, Left); }
    int Height() const { return SubClamped(Bottom, Top); }
    // Empty also covers inverted rectangles.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // With exclusive far edges, rectangles that share an edge never both contain a point on it,
    // and an empty rectangle contains nothing.
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    // Compares the edges, not the area covered, so two empty rectangles with different coordinates
    // are unequal.
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) {
    return {x, y};
}
inline TRect Rect(int l, int t, int r, int b) {
    return {l, t, r, b};
}
// Turns a size into exclusive edges: Bounds(10, 20, 30, 40) is {10, 20, 40, 60}. If an edge
// saturates, Width() or Height() comes out smaller than the size passed in.
inline TRect Bounds(int l, int t, int w, int h) {
    return {l, t, AddClamped(l, w), AddClamped(t, h)};
}
inline bool PtInRect(const TRect& r, TPoint p) {
    return r.Contains(p);
}
inline bool IsRectEmpty(const TRect& r) {
    return r.IsEmpty();
}

// Edges are clamped separately, so a move past the int range shrinks the rectangle: Left
// 2147483600 and Right 2147483640 moved by 100 both end at 2147483647, leaving it empty.
inline TRect OffsetRect(TRect r, int dx, int dy) {
    return {AddClamped(r.Left, dx), AddClamped(r.Top, dy), AddClamped(r.Right, dx),
            AddClamped(r.Bottom, dy)};
}
// Negative amounts shrink, and too much inverts: {0, 0, 10, 10} by -6 gives {6, 6, 4, 4}, which
// IsEmpty() reports as empty.
inline TRect InflateRect(TRect r, int dx, int dy) {
    return {SubClamped(r.Left, dx), SubClamped(r.Top, dy), AddClamped(r.Right, dx),
            AddClamped(r.Bottom, dy)};
}

// The common part of a and b; an empty rectangle (all zero) when they do not meet.
inline TRect IntersectRect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    // Rectangles that only touch, such as {0, 0, 10, 10} and {10, 0, 20, 10}, give Left == Right
    // and so count as not meeting.
    return r.IsEmpty() ? TRect{} : r;
}

// The smallest rectangle holding both; an empty operand is ignored.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    // Without these tests an all-zero operand would stretch the result to the origin: with {50,
    // 50, 60, 60} it would give {0, 0, 60, 60}.
    if (a.IsEmpty()) return b.IsEmpty() ? TRect{} : b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// A colour as the classic platform stores it: 0x00BBGGRR, or a system colour index in the low
// byte when the value is 0x80000000 or more.
using TColor = std::uint32_t;

// Channels are masked, not clamped: 256 becomes 0 and -1 becomes 255. RGB(0x12, 0x34, 0x56) is
// 0x563412.
constexpr TColor RGB(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
// Meaningful for literal colours only; for a system colour this returns the index, 15 for
// clBtnFace.
constexpr int GetRValue(TColor c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c) {
    return int((c >> 16) & 0xFF);
}
// False for clNone and clDefault, whose top bit is clear, so callers must compare with those two
// before reading channels.
constexpr bool IsSystemColor(TColor c) {
    return (c & 0x80000000u) != 0;
}

// Plain colours.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0, clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// System colour indexes (COLOR_…) and the TColor values that name them (cl…).
enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    // Index 25 has no name here.
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
    // One past the highest index, so an array of this size can be indexed directly by the values
    // above, with a slot for the unnamed 25.
    COLOR_COUNT = 31
};
// The index is not range-checked. SystemColor(15) is 0x8000000F.
constexpr TColor SystemColor(int index) {
    return 0x80000000u | TColor(index);
}
// These hold indexes, not channels, so clWindow never equals clWhite, whatever colour it stands
// for on screen.
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR),
                 clBackground = SystemColor(COLOR_BACKGROUND),
                 clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                 clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION),
                 clMenu = SystemColor(COLOR_MENU), clWindow = SystemColor(COLOR_WINDOW),
                 clWindowFrame = SystemColor(COLOR_WINDOWFRAME),
                 clMenuText = SystemColor(COLOR_MENUTEXT),
                 clWindowText = SystemColor(COLOR_WINDOWTEXT),
                 clCaptionText = SystemColor(COLOR_CAPTIONTEXT),
                 clActiveBorder = SystemColor(COLOR_ACTIVEBORDER),
                 clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE),
                 clHighlight = SystemColor(COLOR_HIGHLIGHT),
                 clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT),
                 clBtnFace = SystemColor(COLOR_BTNFACE), clBtnShadow = SystemColor(COLOR_BTNSHADOW),
                 clGrayText = SystemColor(COLOR_GRAYTEXT), clBtnText = SystemColor(COLOR_BTNTEXT),
                 clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT),
                 cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW),
                 cl3DLight = SystemColor(COLOR_3DLIGHT), clInfoText = SystemColor(COLOR_INFOTEXT),
                 clInfoBk = SystemColor(COLOR_INFOBK), clHotLight = SystemColor(COLOR_HOTLIGHT),
                 clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION),
                 clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION),
                 clMenuHighlight = SystemColor(COLOR_MENUHILIGHT),
                 clMenuBar = SystemColor(COLOR_MENUBAR);

}  // namespace morvane
