#pragma once
// The row kernels under fills and straight-alpha blending: fills with wide stores, and "over"
// evaluated several pixels at a time without branches, equal to MergeReg pixel for pixel.
//
// The vector kernels use SSE2, or AVX2 or AVX-512 where the processor has them (chosen once at
// run time).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Export.h"
#include "gfx/Color32.h"

namespace morvane {

// Reciprocals of the result alphas: floor(65535 / ra), with 0 taken as 1 (the kernels divide by
// at least 1).
constexpr std::array<std::uint16_t, 256> kAlphaReciprocals = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned ra = 0; ra < 256; ++ra) table[ra] = std::uint16_t(65535u / (ra ? ra : 1u));
    return table;
}();

// t / ra for ra in 1..255 and t up to 255 * ra + ra / 2, the way the vector kernels divide: a
// multiply by the reciprocal gives the quotient or one less, and the remainder tells which.
constexpr unsigned DivideByAlpha(unsigned t, unsigned ra) {
    const unsigned q = (t * kAlphaReciprocals[ra]) >> 16;
    return q + (t - q * ra >= ra ? 1u : 0u);
}

// Sets count pixels to c.
MORVANE_API void FillPixels(TColor32* dst, std::size_t count, TColor32 c);

// dst[i] = MergeReg(ScaleAlpha(src[i], master), dst[i]) for master in 0..255.
MORVANE_API void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master);

// dst[i] = MergeReg(c, dst[i]).
MORVANE_API void MergeColor(TColor32* dst, std::size_t count, TColor32 c);

// The builds of the merge kernels this processor runs, the widest first (the one MergeRow and
// MergeColor use): AVX-512, AVX2, SSE2. Each must give MergeReg's pixels, and its reciprocals
// for the alphas 0..255 must equal kAlphaReciprocals.
struct MORVANE_API TMergeKernels {
    const char* Name;
    void (*MergeRow)(TColor32* dst, const TColor32* src, std::size_t count, unsigned master);
    void (*MergeColor)(TColor32* dst, std::size_t count, TColor32 c);
    std::array<std::uint16_t, 256> (*AlphaReciprocals)();
};
MORVANE_API std::vector<TMergeKernels> MergeKernelBuilds();

}  // namespace morvane
