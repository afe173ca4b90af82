#pragma once
// The row kernels under fills and straight-alpha blending: fills with wide stores, and "over"
// evaluated several pixels at a time without branches, equal to MergeReg pixel for pixel.
//
// The vector kernels use SSE2, or AVX2 where the processor has it (chosen once at run time).

#include <array>
#include <cstddef>
#include <cstdint>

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

// The SSE2 kernels that MergeRow and MergeColor fall back to on a processor without AVX2.
MORVANE_API void MergeRowBaseline(TColor32* dst, const TColor32* src, std::size_t count,
                                  unsigned master);
MORVANE_API void MergeColorBaseline(TColor32* dst, std::size_t count, TColor32 c);

// The reciprocals the vector kernels compute for the alphas 0..255, which must equal
// kAlphaReciprocals (the dispatched kernels' and the SSE2 ones').
std::array<std::uint16_t, 256> KernelAlphaReciprocals();
std::array<std::uint16_t, 256> KernelAlphaReciprocalsBaseline();

}  // namespace morvane
