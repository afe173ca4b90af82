#pragma once
// 32-bit pixels: 0xAARRGGBB with straight (not premultiplied) alpha, and the exact integer
// blending rules every drawing routine uses.
//
// Rounding: every weighted mix divides by 255 and rounds to nearest, halves down
// (Div255(t) = (t + 127) / 255), so weight 255 gives X exactly and weight 0 gives Y exactly.

#include <cstdint>

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

using TColor32 = std::uint32_t;

constexpr TColor32 clBlack32 = 0xFF000000u, clWhite32 = 0xFFFFFFFFu, clTransparent32 = 0x00000000u;

constexpr TColor32 Color32(int r, int g, int b, int a = 255) {
    return (TColor32(a & 0xFF) << 24) | (TColor32(r & 0xFF) << 16) | (TColor32(g & 0xFF) << 8) |
           TColor32(b & 0xFF);
}
// An opaque pixel of a TColor; system colours are resolved through the installed resolver.
MORVANE_API TColor32 Color32(TColor c);
// The TColor of a pixel (alpha dropped).
constexpr TColor WinColor(TColor32 c) {
    return RGB(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

constexpr int AlphaComponent(TColor32 c) { return int(c >> 24); }
constexpr int RedComponent(TColor32 c) { return int((c >> 16) & 0xFF); }
constexpr int GreenComponent(TColor32 c) { return int((c >> 8) & 0xFF); }
constexpr int BlueComponent(TColor32 c) { return int(c & 0xFF); }
constexpr TColor32 SetAlpha(TColor32 c, int a) { return (c & 0x00FFFFFFu) | (TColor32(a & 0xFF) << 24); }

// System colours: the GUI layer installs a resolver that reads the screen's current colours;
// until then a built-in table of the classic defaults answers. Index is the COLOR_… number.
using TSysColorResolver = TColor (*)(int index);
// nullptr restores the default table.
MORVANE_API void SetSysColorResolver(TSysColorResolver resolver);
MORVANE_API TColor DefaultSysColor(int index);
// A TColor with any system colour replaced by its RGB value (clNone and clDefault pass through).
MORVANE_API TColor ResolveColor(TColor c);

constexpr int Div255(int t) { return (t + 127) / 255; }

// Mixes every channel, alpha included: W is X's weight (clamped to 0..255).
constexpr TColor32 CombineReg(TColor32 X, TColor32 Y, int W) {
    if (W <= 0) return Y;
    if (W >= 255) return X;
    TColor32 r = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int x = int((X >> shift) & 0xFF), y = int((Y >> shift) & 0xFF);
        r |= TColor32(Div255(x * W + y * (255 - W))) << shift;
    }
    return r;
}

// F over B by F's alpha. Colour channels mix like CombineReg with weight Fa; the result's alpha
// is Fa + Ba * (255 - Fa) / 255, so an opaque background stays opaque.
constexpr TColor32 BlendReg(TColor32 F, TColor32 B) {
    int fa = AlphaComponent(F);
    if (fa == 0) return B;
    if (fa == 255) return F;
    TColor32 rgb = CombineReg(F, B, fa) & 0x00FFFFFFu;
    int ba = AlphaComponent(B);
    return rgb | (TColor32(fa + Div255(ba * (255 - fa))) << 24);
}

// Straight-alpha "over" that is correct on non-opaque backgrounds too: colours are weighted by
// their alphas and divided by the result's alpha. On an opaque background it equals BlendReg.
constexpr TColor32 MergeReg(TColor32 F, TColor32 B) {
    int fa = AlphaComponent(F);
    if (fa == 0) return B;
    if (fa == 255) return F;
    int ba = AlphaComponent(B);
    if (ba == 255) return BlendReg(F, B);
    int bw = Div255(ba * (255 - fa));  // background's share of the result, 0..255
    int ra = fa + bw;
    if (ra == 0) return 0;
    TColor32 r = TColor32(ra) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        int f = int((F >> shift) & 0xFF), b = int((B >> shift) & 0xFF);
        r |= TColor32((f * fa + b * bw + ra / 2) / ra) << shift;
    }
    return r;
}

// A pixel with its alpha scaled by a master opacity (0..255).
constexpr TColor32 ScaleAlpha(TColor32 c, int master) {
    if (master >= 255) return c;
    if (master <= 0) return c & 0x00FFFFFFu;
    return SetAlpha(c, Div255(AlphaComponent(c) * master));
}

}  // namespace morvane
