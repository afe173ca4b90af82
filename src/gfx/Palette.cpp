// Reduction of a bitmap to a fixed palette.

#include "gfx/Palette.h"

#include <unordered_map>

#include "core/SysUtils.h"

namespace morvane {

// Builds a fixed palette of 256 colours and maps bitmaps onto a palette given by the caller. The
// palette is 216 cube colours followed by 40 greys. ReduceToPalette walks the pixels once and asks
// Nearest for a linear search whenever it meets a new colour, keeping the answers in a map.
std::vector<TColor32> DefaultPalette256() {
    std::vector<TColor32> palette;
    palette.reserve(256);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette.push_back(Color32(r * 51, g * 51, b * 51));
    // 40 greys at 255 * k / 41, which never meet the cube's multiples of 51.
    for (int k = 1; k <= 40; ++k) {
        // Adding 20, half of 41 rounded down, rounds to the nearest level: k = 1 gives 275 / 41 =
        // 6, k = 8 gives 50, k = 9 gives 56 and k = 40 gives 249.
        const int level = (255 * k + 20) / 41;
        palette.push_back(Color32(level, level, level));
    }
    return palette;
}

namespace {

int Nearest(TColor32 colour, const std::vector<TColor32>& palette) {
    const int r = RedComponent(colour), g = GreenComponent(colour), b = BlueComponent(colour);
    // The start value exceeds the largest possible distance, 3 * 255 * 255 = 195075, so the first
    // entry is always taken.
    int best = 0, bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = RedComponent(palette[i]) - r, dg = GreenComponent(palette[i]) - g,
                  db = BlueComponent(palette[i]) - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

}  // namespace

void ReduceToPalette(TBitmap32& Bitmap, const std::vector<TColor32>& Palette) {
    if (Palette.empty()) throw EInvalidArgument("Cannot reduce colours to an empty palette");
    // Pictures repeat few colours, so each distinct colour is searched for once.
    std::unordered_map<TColor32, TColor32> mapped;
    TColor32* bits = Bitmap.Bits();
    const std::size_t count = std::size_t(Bitmap.Width()) * std::size_t(Bitmap.Height());
    for (std::size_t i = 0; i < count; ++i) {
        // Alpha is left out of the key, so pixels that differ only in alpha share one search.
        const TColor32 rgb = bits[i] & 0x00FFFFFFu;
        auto found = mapped.find(rgb);
        if (found == mapped.end())
            found = mapped.emplace(rgb, Palette[std::size_t(Nearest(rgb, Palette))] & 0x00FFFFFFu)
                        .first;
        bits[i] = (bits[i] & 0xFF000000u) | found->second;
    }
}

}  // namespace morvane
