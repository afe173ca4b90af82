// MixCol.

#include "foundation/MVHelper.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "foundation/MVColors.h"
#include "gfx/Images.h"

namespace morvane {

// Checks the size of painted controls and blends colours; the two helpers are independent of each
// other. Negative sides count as 0 in the area, which is formed in 64 bits because two large sides
// can overflow an int.
void CheckPaintedSize(int Width, int Height) {
    const TImageLimits Limits = DefaultImageLimits();
    if (Width <= Limits.MaxSide && Height <= Limits.MaxSide &&
        std::int64_t(std::max(Width, 0)) * std::max(Height, 0) <= Limits.MaxPixels)
        return;
    throw EInvalidArgument(
        Format("A control of %d x %d pixels is larger than its images may be "
               "(at most %d pixels a side and %d pixels)",
               Width, Height, Limits.MaxSide, Limits.MaxPixels));
}

TColor MixCol(TColor C1, TColor C2, int P) {
    const TColor A = MakeRealColor(C1), B = MakeRealColor(C2);
    // 64-bit products: any percentage mixes without overflow (only the low byte is kept).
    auto Channel = [P](int X, int Y) {
        // X = 200, Y = 100 and P = 25 give 175. Outside 0 … 100 a channel can wrap: X = 200, Y = 0
        // and P = 200 give -200, kept as 56.
        const std::int64_t V =
            (std::int64_t(X) * (100 - std::int64_t(P)) + std::int64_t(Y) * P) / 100;
        return int(V & 0xFF);
    };
    return RGB(Channel(GetRValue(A), GetRValue(B)), Channel(GetGValue(A), GetGValue(B)),
               Channel(GetBValue(A), GetBValue(B)));
}

}  // namespace morvane
