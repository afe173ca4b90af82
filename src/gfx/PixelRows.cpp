/*
 * Fills and merges rows of 32-bit pixels with the widest vector instructions the processor offers.
 * The merge code in PixelMerge.inl is included three times, each in its own namespace with TOps
 * naming a different wrapper struct, so one source yields an SSE2, an AVX2 and an AVX-512 build.
 * Builds lists the usable ones once, and MergeRow and MergeColor call the first through Widest.
 * FillPixels stands apart: it picks its method by colour and length, not by processor.
 */
#include "gfx/PixelRows.h"

#include <immintrin.h>

#include <cstring>

namespace morvane {
namespace {

// Spans at least this long are filled with the processor's string store, which writes whole
// cache lines without reading them first.
constexpr std::size_t kStringStoreBytes = 4096;

void FillStringStore(TColor32* dst, std::size_t count, TColor32 c) {
#if defined(__x86_64__) || defined(__i386__)
    // The instruction advances the destination and counts the counter down to zero, so both are
    // in-out operands. The memory clobber tells the compiler that pixels changed behind its back.
    asm volatile("rep stosl" : "+D"(dst), "+c"(count) : "a"(c) : "memory");
#else
    for (std::size_t i = 0; i < count; ++i) dst[i] = c;
#endif
}

// The vector kernels below work on 16-bit lanes, two pixels of four channels in 128 bits:
// Div255 of y (0..65279) is (y + 1 + (y >> 8)) >> 8 there.
struct TSse2 {
    using V = __m128i;
    static constexpr int kPixels = 4;
    // Loads and stores are the unaligned forms, so a row may start at any pixel.
    static V Load(const TColor32* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void Store(TColor32* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set16(int x) { return _mm_set1_epi16(short(x)); }
    static V Set32(int x) { return _mm_set1_epi32(x); }
    static V UnpackLo8(V a, V b) { return _mm_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm_unpackhi_epi8(a, b); }
    static V UnpackLo16(V a, V b) { return _mm_unpacklo_epi16(a, b); }
    static V UnpackHi16(V a, V b) { return _mm_unpackhi_epi16(a, b); }
    // The selector 0xFF copies word 3 of each group of four over the whole group. Once a
    // 0xAARRGGBB pixel is widened to 16-bit lanes, word 3 is its alpha.
    static V SpreadAlpha(V x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }
    static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V MulHi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
    // Max16 and Greater16 compare signed lanes, while MulHi16 multiplies unsigned ones. A lane of
    // 32768 or more counts as negative in the comparisons.
    static V Max16(V a, V b) { return _mm_max_epi16(a, b); }
    static V Shr16(V a, int n) { return _mm_srli_epi16(a, n); }
    static V Greater16(V a, V b) { return _mm_cmpgt_epi16(a, b); }
    static V Equal16(V a, V b) { return _mm_cmpeq_epi16(a, b); }
    // Reads its lanes as signed and clamps them to 0..255, so a lane of 0x8000 or more becomes 0,
    // not 255.
    static V PackU(V a, V b) { return _mm_packus_epi16(a, b); }
    // 32-bit lanes of 0..65535 to 16 bits (SSE2 packs signed only, so around the middle).
    static V PackU32(V a, V b) {
        // For example, 65535 becomes 32767, survives the signed pack, and the flipped top bit
        // turns it into 0xFFFF; 0 becomes -32768 and returns to 0.
        const V middle = _mm_set1_epi32(32768);
        return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(a, middle), _mm_sub_epi32(b, middle)),
                             _mm_set1_epi16(short(0x8000)));
    }
    // floor(65535 / a) of 32-bit lanes a in 1..255.
    static V Reciprocal32(V a) {
        // The conversion truncates, which gives the floor: a = 2 yields 32767 and a = 255 yields
        // 257. A lane of 0 divides to infinity and converts to 0x80000000, which is no usable
        // reciprocal.
        return _mm_cvttps_epi32(_mm_div_ps(_mm_set1_ps(65535.0f), _mm_cvtepi32_ps(a)));
    }
    // Works bit by bit, so each mask lane must be all ones or all zeros, as Greater16 and Equal16
    // produce them.
    static V Select(V mask, V a, V b) {  // mask ? a : b
        return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
    }
    static V And(V a, V b) { return _mm_and_si128(a, b); }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    static bool AllOnes(V a) {
        // The byte comparison leaves one bit for each of the 16 bytes, and 0xFFFF means that all
        // of them matched.
        return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_set1_epi32(-1))) == 0xFFFF;
    }
    static bool AllZero(V a) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128())) == 0xFFFF;
    }
};

namespace sse2 {
using TOps = TSse2;
#include "gfx/PixelMerge.inl"
}  // namespace sse2

// Everything from here to the matching pop is compiled for AVX2 and only called where the
// processor has it; likewise for AVX-512 below.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

// Must stay inside the AVX2 region, because the compiler refuses to inline these intrinsics into
// functions built without that target. Unpacks and packs work within each 128-bit half: UnpackLo8
// takes pixels 0, 1, 4 and 5, UnpackHi8 the others, and PackU of the two restores the order.
struct TAvx2 {
    using V = __m256i;
    static constexpr int kPixels = 8;
    static V Load(const TColor32* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void Store(TColor32* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(int x) { return _mm256_set1_epi16(short(x)); }
    static V Set32(int x) { return _mm256_set1_epi32(x); }
    static V UnpackLo8(V a, V b) { return _mm256_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm256_unpackhi_epi8(a, b); }
    static V UnpackLo16(V a, V b) { return _mm256_unpacklo_epi16(a, b); }
    static V UnpackHi16(V a, V b) { return _mm256_unpackhi_epi16(a, b); }
    static V SpreadAlpha(V x) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF);
    }
    static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V MulHi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    static V Max16(V a, V b) { return _mm256_max_epi16(a, b); }
    static V Shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
    static V Greater16(V a, V b) { return _mm256_cmpgt_epi16(a, b); }
    static V Equal16(V a, V b) { return _mm256_cmpeq_epi16(a, b); }
    static V PackU(V a, V b) { return _mm256_packus_epi16(a, b); }
    // AVX2 has an unsigned 32-bit pack, so the detour around the middle that SSE2 needs falls
    // away.
    static V PackU32(V a, V b) { return _mm256_packus_epi32(a, b); }
    static V Reciprocal32(V a) {
        return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_set1_ps(65535.0f), _mm256_cvtepi32_ps(a)));
    }
    // The instruction takes its second operand where the mask's top bit is set, hence b before a.
    // It looks at that one bit of each byte only.
    static V Select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    // Tests that no bit of the all-ones constant is missing from a.
    static bool AllOnes(V a) { return _mm256_testc_si256(a, _mm256_set1_epi32(-1)) != 0; }
    static bool AllZero(V a) { return _mm256_testz_si256(a, a) != 0; }
};

namespace avx2 {
using TOps = TAvx2;
#include "gfx/PixelMerge.inl"
}  // namespace avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The same for AVX-512 (its byte and word instructions).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
#endif

// Offers the same operations on 16 pixels, with unpacks and packs again confined to each 128-bit
// quarter.
struct TAvx512 {
    using V = __m512i;
    static constexpr int kPixels = 16;
    static V Load(const TColor32* p) { return _mm512_loadu_si512(p); }
    static void Store(TColor32* p, V v) { _mm512_storeu_si512(p, v); }
    static V Zero() { return _mm512_setzero_si512(); }
    static V Set16(int x) { return _mm512_set1_epi16(short(x)); }
    static V Set32(int x) { return _mm512_set1_epi32(x); }
    static V UnpackLo8(V a, V b) { return _mm512_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm512_unpackhi_epi8(a, b); }
    static V UnpackLo16(V a, V b) { return _mm512_unpacklo_epi16(a, b); }
    static V UnpackHi16(V a, V b) { return _mm512_unpackhi_epi16(a, b); }
    static V SpreadAlpha(V x) {
        return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(x, 0xFF), 0xFF);
    }
    static V Add16(V a, V b) { return _mm512_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm512_sub_epi16(a, b); }
    static V Mul16(V a, V b) { return _mm512_mullo_epi16(a, b); }
    static V MulHi16(V a, V b) { return _mm512_mulhi_epu16(a, b); }
    static V Max16(V a, V b) { return _mm512_max_epi16(a, b); }
    static V Shr16(V a, int n) { return _mm512_srli_epi16(a, unsigned(n)); }
    // AVX-512 comparisons yield one bit per lane in a mask register. Widening them to full lanes
    // gives the same kind of mask as the narrower sets, so Select, And and Or work alike in all
    // three builds.
    static V Greater16(V a, V b) { return _mm512_movm_epi16(_mm512_cmpgt_epi16_mask(a, b)); }
    static V Equal16(V a, V b) { return _mm512_movm_epi16(_mm512_cmpeq_epi16_mask(a, b)); }
    static V PackU(V a, V b) { return _mm512_packus_epi16(a, b); }
    static V PackU32(V a, V b) { return _mm512_packus_epi32(a, b); }
    // (The zero-masked conversions: GCC 12's plain ones start from an undefined value, which
    // its own warning then reports.)
    static V Reciprocal32(V a) {
        // The mask 0xFFFF selects all 16 lanes, so nothing is really zeroed.
        const __m512 quotient =
            _mm512_div_ps(_mm512_set1_ps(65535.0f), _mm512_maskz_cvtepi32_ps(0xFFFF, a));
        return _mm512_maskz_cvttps_epi32(0xFFFF, quotient);
    }
    // 0xCA is the truth table of mask ? a : b: where the mask bit is 1 the result follows a,
    // elsewhere b.
    static V Select(V mask, V a, V b) { return _mm512_ternarylogic_epi32(mask, a, b, 0xCA); }
    static V And(V a, V b) { return _mm512_and_si512(a, b); }
    static V Or(V a, V b) { return _mm512_or_si512(a, b); }
    static bool AllOnes(V a) { return _mm512_cmpneq_epi32_mask(a, _mm512_set1_epi32(-1)) == 0; }
    static bool AllZero(V a) { return _mm512_test_epi32_mask(a, a) == 0; }
};

namespace avx512 {
using TOps = TAvx512;
#include "gfx/PixelMerge.inl"
}  // namespace avx512

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The builds this processor runs, widest first; the processor is asked once, on first use
// (which may come from another file's static constructors).
const std::vector<TMergeKernels>& Builds() {
    static const std::vector<TMergeKernels> builds = [] {
        // Needed before the feature queries, as this may run from a static constructor, ahead of
        // the runtime's own setup.
        __builtin_cpu_init();
        std::vector<TMergeKernels> found;
        // Both features are required because the build was compiled for both.
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
            found.push_back(
                {"AVX-512", avx512::MergeRow, avx512::MergeColor, avx512::AlphaReciprocals});
        if (__builtin_cpu_supports("avx2"))
            found.push_back({"AVX2", avx2::MergeRow, avx2::MergeColor, avx2::AlphaReciprocals});
        // Added without a test, so the list is never empty and Widest may take its front.
        found.push_back({"SSE2", sse2::MergeRow, sse2::MergeColor, sse2::AlphaReciprocals});
        return found;
    }();
    return builds;
}

const TMergeKernels& Widest() {
    // Refers into the static list, which is not changed after it is built.
    static const TMergeKernels& widest = Builds().front();
    return widest;
}

}  // namespace

void FillPixels(TColor32* dst, std::size_t count, TColor32 c) {
    if (count == 0) return;  // an empty bitmap may have no storage at all
    // True when all four bytes are equal: for 0x80808080 the low byte 0x80 times 0x01010101 gives
    // the colour back, while 0xFF000000 gives 0 and fails. Only then can memset, which repeats a
    // single byte, do the fill.
    if ((c & 0xFFu) * 0x01010101u == c) {
        std::memset(dst, int(c & 0xFFu), count * sizeof(TColor32));
        return;
    }
    // The threshold is in bytes, so it is reached at 1024 pixels.
    if (count * sizeof(TColor32) >= kStringStoreBytes) {
        FillStringStore(dst, count, c);
        return;
    }
    const __m128i v = _mm_set1_epi32(int(c));
    std::size_t i = 0;
    // Two stores write eight pixels a round, and the last loop adds up to seven more: 19 pixels
    // take two rounds and three single writes.
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    }
    for (; i < count; ++i) dst[i] = c;
}

void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    Widest().MergeRow(dst, src, count, master);
}

// Returns a copy of the list, so a caller can run each build the processor supports, not just the
// widest.
std::vector<TMergeKernels> MergeKernelBuilds() {
    return Builds();
}

void MergeColor(TColor32* dst, std::size_t count, TColor32 c) {
    // The two ends of the alpha range need no blending: 0 leaves the row as it is and 255 replaces
    // it. The kernel is thus called only with alpha 1 to 254.
    if (AlphaComponent(c) == 0) return;
    if (AlphaComponent(c) == 255) {
        FillPixels(dst, count, c);
        return;
    }
    Widest().MergeColor(dst, count, c);
}

}  // namespace morvane
