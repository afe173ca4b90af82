#pragma once
// The row loops under resampling (Resample.cpp): the horizontal pass over one premultiplied
// source row, and the vertical pass that sums rows of the horizontal pass and turns the sums
// back into straight-alpha pixels. Where the processor has AVX2 vector builds of both run
// (chosen once at run time); they give the same pixels as the plain ones.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Export.h"
#include "gfx/Color32.h"

namespace morvane {

// Weights of one axis sum exactly to kResampleWeightOne.
constexpr int kResampleWeightBits = 12;
constexpr int kResampleWeightOne = 1 << kResampleWeightBits;

// A premultiplied sample: colour × alpha and alpha × 255 share one scale (0 … 65025).
struct MORVANE_API TWide {
    std::int32_t B = 0, G = 0, R = 0, A = 0;
};

constexpr TWide Premultiplied(TColor32 p) {
    const std::int32_t pa = std::int32_t(p >> 24);
    return {std::int32_t(p & 0xFF) * pa, std::int32_t((p >> 8) & 0xFF) * pa,
            std::int32_t((p >> 16) & 0xFF) * pa, pa * 255};
}

// For every destination position of one axis: the source indexes it reads (First, First + 1,
// …) and their integer weights.
struct MORVANE_API TAxisWeights {
    std::vector<int> First;  // first source index per destination position
    std::vector<int> Start;  // offset into Weights per destination position; one extra at end
    std::vector<int> Weights;

    int Count(int k) const { return Start[k + 1] - Start[k]; }
    const int* WeightsOf(int k) const { return Weights.data() + Start[k]; }
};

// The straight-alpha pixel of a sum of premultiplied samples whose weights add up to
// kResampleWeightOne: colour = c × 255 / a and alpha = a / (255 × kResampleWeightOne), rounded
// to nearest; 0 where the alpha rounds to 0.
MORVANE_API TColor32 Unpremultiply(std::int64_t b, std::int64_t g, std::int64_t r, std::int64_t a);

// dst[k] = the weighted sum of line[hor.First[k] …] for k < outW, rounded back to the samples'
// scale. line is indexed by source x.
MORVANE_API void FilterRow(TWide* dst, const TWide* line, const TAxisWeights& hor, int outW);

// out[x] = Unpremultiply(Σ weights[t] × rows[t × stride + x]) for x < outW and t < taps, the
// weights of the column summing to kResampleWeightOne. Every sum must fit 32 bits.
MORVANE_API void FilterColumns(TColor32* out, const TWide* rows, std::size_t stride,
                               const int* weights, int taps, int outW);

// The plain builds, which the vector ones must equal.
MORVANE_API void FilterRowBaseline(TWide* dst, const TWide* line, const TAxisWeights& hor,
                                   int outW);
MORVANE_API void FilterColumnsBaseline(TColor32* out, const TWide* rows, std::size_t stride,
                                       const int* weights, int taps, int outW);

}  // namespace morvane
