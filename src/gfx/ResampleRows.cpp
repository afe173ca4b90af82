#include "gfx/ResampleRows.h"

#include <immintrin.h>

#include <algorithm>

namespace morvane {
namespace {

constexpr std::int64_t kAlphaScale = std::int64_t(255) * kResampleWeightOne;

}  // namespace

TColor32 Unpremultiply(std::int64_t b, std::int64_t g, std::int64_t r, std::int64_t a) {
    if (a <= 0) return 0;
    const std::int64_t alpha = std::min<std::int64_t>((a + kAlphaScale / 2) / kAlphaScale, 255);
    if (alpha == 0) return 0;
    // Where the quotient is a whole number (a constant image) the tiny error of the reciprocal
    // stays far from the rounding point.
    const double scale = 255.0 / double(a);
    const auto channel = [scale](std::int64_t c) {
        // Truncation is the floor here: the value is clamped to [0, 255] first.
        return TColor32(std::clamp(double(c) * scale + 0.5, 0.0, 255.0));
    };
    return (TColor32(alpha) << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

void FilterRowBaseline(TWide* dst, const TWide* line, const TAxisWeights& hor, int outW) {
    constexpr std::int32_t kHalf = kResampleWeightOne / 2;
    for (int k = 0; k < outW; ++k) {
        const int* w = hor.WeightsOf(k);
        const TWide* s = line + hor.First[k];
        std::int32_t b = 0, g = 0, r = 0, a = 0;
        for (int t = 0, n = hor.Count(k); t < n; ++t) {
            b += w[t] * s[t].B;
            g += w[t] * s[t].G;
            r += w[t] * s[t].R;
            a += w[t] * s[t].A;
        }
        dst[k] = {(b + kHalf) >> kResampleWeightBits, (g + kHalf) >> kResampleWeightBits,
                  (r + kHalf) >> kResampleWeightBits, (a + kHalf) >> kResampleWeightBits};
    }
}

void FilterColumnsBaseline(TColor32* out, const TWide* rows, std::size_t stride, const int* weights,
                           int taps, int outW) {
    for (int x = 0; x < outW; ++x) {
        std::int32_t b = 0, g = 0, r = 0, a = 0;
        for (int t = 0; t < taps; ++t) {
            const TWide& s = rows[std::size_t(t) * stride + std::size_t(x)];
            b += weights[t] * s.B;
            g += weights[t] * s.G;
            r += weights[t] * s.R;
            a += weights[t] * s.A;
        }
        out[x] = Unpremultiply(b, g, r, a);
    }
}

namespace {

// Everything from here to the matching pop is compiled for AVX2 and only called where the
// processor has it. Not for FMA: the unpremultiplying must round its product and its sum apart,
// as the plain build does.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

inline __m128i LoadWide(const TWide* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void FilterRowAvx2(TWide* dst, const TWide* line, const TAxisWeights& hor, int outW) {
    const __m128i half = _mm_set1_epi32(kResampleWeightOne / 2);
    for (int k = 0; k < outW; ++k) {
        const int* w = hor.WeightsOf(k);
        const TWide* s = line + hor.First[k];
        __m128i sum = _mm_setzero_si128();
        for (int t = 0, n = hor.Count(k); t < n; ++t)
            sum = _mm_add_epi32(sum, _mm_mullo_epi32(LoadWide(s + t), _mm_set1_epi32(w[t])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k),
                         _mm_srai_epi32(_mm_add_epi32(sum, half), kResampleWeightBits));
    }
}

// Unpremultiply of four sums (two to a vector, B G R A each), in the same double arithmetic.
inline __m128i UnpremultiplyFour(__m256i s01, __m256i s23) {
    // The alphas of the four, in order: [R0 R2 A0 A2 | R1 R3 A1 A3] picked at 2, 6, 3, 7.
    const __m128i a = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
        _mm256_unpackhi_epi32(s01, s23), _mm256_setr_epi32(2, 6, 3, 7, 0, 0, 0, 0)));
    // alpha = min((a + kAlphaScale / 2) / kAlphaScale, 255): a shift by the weights' bits, then
    // floor(x / 255) as (x * 0x8081) >> 23, exact for x below 2^16.
    __m128i x =
        _mm_srai_epi32(_mm_add_epi32(a, _mm_set1_epi32(kAlphaScale / 2)), kResampleWeightBits);
    x = _mm_min_epi32(_mm_max_epi32(x, _mm_setzero_si128()), _mm_set1_epi32(255 * 255));
    const __m128i alpha = _mm_srli_epi32(_mm_mullo_epi32(x, _mm_set1_epi32(0x8081)), 23);
    // Where the alpha is 0 the pixel is 0; the divisor there is kept from 0 only to stay finite.
    const __m256d scale = _mm256_div_pd(_mm256_set1_pd(255.0),
                                        _mm256_max_pd(_mm256_cvtepi32_pd(a), _mm256_set1_pd(1.0)));
    // The permute's selector must be a constant, so each call site spreads its own alpha.
    const auto channels = [](__m128i sum, __m256d pixelScale) {
        __m256d v = _mm256_mul_pd(_mm256_cvtepi32_pd(sum), pixelScale);
        v = _mm256_add_pd(v, _mm256_set1_pd(0.5));
        v = _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(255.0));
        return _mm256_cvttpd_epi32(v);
    };
    const __m128i c01 = _mm_packs_epi32(
        channels(_mm256_castsi256_si128(s01), _mm256_permute4x64_pd(scale, 0x00)),
        channels(_mm256_extracti128_si256(s01, 1), _mm256_permute4x64_pd(scale, 0x55)));
    const __m128i c23 = _mm_packs_epi32(
        channels(_mm256_castsi256_si128(s23), _mm256_permute4x64_pd(scale, 0xAA)),
        channels(_mm256_extracti128_si256(s23, 1), _mm256_permute4x64_pd(scale, 0xFF)));
    const __m128i rgb = _mm_and_si128(_mm_packus_epi16(c01, c23), _mm_set1_epi32(0x00FFFFFF));
    const __m128i pixels = _mm_or_si128(rgb, _mm_slli_epi32(alpha, 24));
    return _mm_andnot_si128(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()), pixels);
}

void FilterColumnsAvx2(TColor32* out, const TWide* rows, std::size_t stride, const int* weights,
                       int taps, int outW) {
    int x = 0;
    for (; x + 4 <= outW; x += 4) {
        __m256i s01 = _mm256_setzero_si256(), s23 = _mm256_setzero_si256();
        const TWide* p = rows + x;
        for (int t = 0; t < taps; ++t, p += stride) {
            const __m256i w = _mm256_set1_epi32(weights[t]);
            s01 = _mm256_add_epi32(
                s01,
                _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), w));
            s23 = _mm256_add_epi32(
                s23,
                _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 2)), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), UnpremultiplyFour(s01, s23));
    }
    if (x < outW) FilterColumnsBaseline(out + x, rows + x, stride, weights, taps, outW - x);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The processor is asked once.
const bool kHasAvx2 = [] {
    __builtin_cpu_init();  // this runs among the static constructors
    return __builtin_cpu_supports("avx2") != 0;
}();

}  // namespace

void FilterRow(TWide* dst, const TWide* line, const TAxisWeights& hor, int outW) {
    if (kHasAvx2)
        FilterRowAvx2(dst, line, hor, outW);
    else
        FilterRowBaseline(dst, line, hor, outW);
}

void FilterColumns(TColor32* out, const TWide* rows, std::size_t stride, const int* weights,
                   int taps, int outW) {
    if (kHasAvx2)
        FilterColumnsAvx2(out, rows, stride, weights, taps, outW);
    else
        FilterColumnsBaseline(out, rows, stride, weights, taps, outW);
}

}  // namespace morvane
