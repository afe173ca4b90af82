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
    static V Load(const TColor32* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void Store(TColor32* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set16(int x) { return _mm_set1_epi16(short(x)); }
    static V Set32(int x) { return _mm_set1_epi32(x); }
    static V AlphaLanes() { return _mm_set1_epi64x(std::int64_t(0xFFFF000000000000ull)); }
    static V UnpackLo8(V a, V b) { return _mm_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm_unpackhi_epi8(a, b); }
    static V UnpackLo32(V a, V b) { return _mm_unpacklo_epi32(a, b); }
    static V UnpackHi32(V a, V b) { return _mm_unpackhi_epi32(a, b); }
    static V SpreadAlpha(V x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }
    static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V MulHi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
    static V Shr16(V a, int n) { return _mm_srli_epi16(a, n); }
    static V Shr32(V a, int n) { return _mm_srli_epi32(a, n); }
    static V Greater16(V a, V b) { return _mm_cmpgt_epi16(a, b); }
    static V Equal16(V a, V b) { return _mm_cmpeq_epi16(a, b); }
    static V PackU(V a, V b) { return _mm_packus_epi16(a, b); }
    static V PackS(V a, V b) { return _mm_packs_epi16(a, b); }
    static V Select(V mask, V a, V b) {  // mask ? a : b
        return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
    }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    // Bit i of the mask is set where byte i of a equals byte i of b.
    static unsigned EqualBytes(V a, V b) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
    }
    static constexpr unsigned kAllBytes = 0xFFFFu;
    static V Broadcast0(V v) { return _mm_shuffle_epi32(v, 0); }
    static unsigned First(V v) { return unsigned(_mm_cvtsi128_si32(v)); }
    static V Gather(const std::uint32_t* table, V index) {
        alignas(16) std::uint32_t i[4];
        _mm_store_si128(reinterpret_cast<V*>(i), index);
        return _mm_set_epi32(int(table[i[3]]), int(table[i[2]]), int(table[i[1]]),
                             int(table[i[0]]));
    }
};

namespace sse2 {
#include "gfx/PixelMerge.inl"

void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    using O = TSse2;
    if (master >= 255)
        MergeRowWith<O, false>(dst, src, count, master);
    else
        MergeRowWith<O, true>(dst, src, count, master);
}
void MergeColor(TColor32* dst, std::size_t count, TColor32 c) {
    MergeColorWith<TSse2>(dst, count, c);
}
}  // namespace sse2

// Everything from here to the matching pop is compiled for AVX2 and only called where the
// processor has it.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

struct TAvx2 {
    using V = __m256i;
    static constexpr int kPixels = 8;
    static V Load(const TColor32* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void Store(TColor32* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(int x) { return _mm256_set1_epi16(short(x)); }
    static V Set32(int x) { return _mm256_set1_epi32(x); }
    static V AlphaLanes() { return _mm256_set1_epi64x(std::int64_t(0xFFFF000000000000ull)); }
    static V UnpackLo8(V a, V b) { return _mm256_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm256_unpackhi_epi8(a, b); }
    static V UnpackLo32(V a, V b) { return _mm256_unpacklo_epi32(a, b); }
    static V UnpackHi32(V a, V b) { return _mm256_unpackhi_epi32(a, b); }
    static V SpreadAlpha(V x) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF);
    }
    static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V MulHi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    static V Shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
    static V Shr32(V a, int n) { return _mm256_srli_epi32(a, n); }
    static V Greater16(V a, V b) { return _mm256_cmpgt_epi16(a, b); }
    static V Equal16(V a, V b) { return _mm256_cmpeq_epi16(a, b); }
    static V PackU(V a, V b) { return _mm256_packus_epi16(a, b); }
    static V PackS(V a, V b) { return _mm256_packs_epi16(a, b); }
    static V Select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    static unsigned EqualBytes(V a, V b) {
        return unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
    }
    static constexpr unsigned kAllBytes = 0xFFFFFFFFu;
    static V Broadcast0(V v) { return _mm256_broadcastd_epi32(_mm256_castsi256_si128(v)); }
    static unsigned First(V v) { return unsigned(_mm256_cvtsi256_si32(v)); }
    static V Gather(const std::uint32_t* table, V index) {
        return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
    }
};

namespace avx2 {
#include "gfx/PixelMerge.inl"

void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    using O = TAvx2;
    if (master >= 255)
        MergeRowWith<O, false>(dst, src, count, master);
    else
        MergeRowWith<O, true>(dst, src, count, master);
}
void MergeColor(TColor32* dst, std::size_t count, TColor32 c) {
    MergeColorWith<TAvx2>(dst, count, c);
}
}  // namespace avx2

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

void FillPixels(TColor32* dst, std::size_t count, TColor32 c) {
    if (count == 0) return;  // an empty bitmap may have no storage at all
    if ((c & 0xFFu) * 0x01010101u == c) {
        std::memset(dst, int(c & 0xFFu), count * sizeof(TColor32));
        return;
    }
    if (count * sizeof(TColor32) >= kStringStoreBytes) {
        FillStringStore(dst, count, c);
        return;
    }
    const __m128i v = _mm_set1_epi32(int(c));
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    }
    for (; i < count; ++i) dst[i] = c;
}

void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    if (kHasAvx2)
        avx2::MergeRow(dst, src, count, master);
    else
        sse2::MergeRow(dst, src, count, master);
}

void MergeRowBaseline(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    sse2::MergeRow(dst, src, count, master);
}

void MergeColorBaseline(TColor32* dst, std::size_t count, TColor32 c) {
    sse2::MergeColor(dst, count, c);
}

void MergeColor(TColor32* dst, std::size_t count, TColor32 c) {
    if (AlphaComponent(c) == 0) return;
    if (AlphaComponent(c) == 255) {
        FillPixels(dst, count, c);
        return;
    }
    if (kHasAvx2)
        avx2::MergeColor(dst, count, c);
    else
        sse2::MergeColor(dst, count, c);
}

}  // namespace morvane
