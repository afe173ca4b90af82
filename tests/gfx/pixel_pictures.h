#pragma once
// Small bitmaps as text pictures: one character per pixel, rows separated by '|', so expected
// results read like the drawing they describe.

#include <map>
#include <string>

#include "gfx/Bitmap32.h"

namespace morvane::testing {

using TLegend = std::map<TColor32, char>;

// The picture of rect r of the bitmap; a colour missing from the legend shows as '?'.
inline std::string Picture(const TBitmap32& b, const TLegend& legend, TRect r) {
    std::string s;
    for (int y = r.Top; y < r.Bottom; ++y) {
        if (y > r.Top) s += '|';
        for (int x = r.Left; x < r.Right; ++x) {
            auto it = legend.find(b.GetPixel(x, y));
            s += it == legend.end() ? '?' : it->second;
        }
    }
    return s;
}
inline std::string Picture(const TBitmap32& b, const TLegend& legend) {
    return Picture(b, legend, b.BoundsRect());
}

// Fills a bitmap from a picture (the inverse of Picture); every character must be in the legend.
inline void Paint(TBitmap32& b, const TLegend& legend, const std::string& picture) {
    std::map<char, TColor32> colours;
    for (const auto& [c, ch] : legend) colours[ch] = c;
    int x = 0, y = 0;
    for (char ch : picture) {
        if (ch == '|') {
            ++y;
            x = 0;
            continue;
        }
        b.SetPixelS(x++, y, colours.at(ch));
    }
}

}  // namespace morvane::testing
