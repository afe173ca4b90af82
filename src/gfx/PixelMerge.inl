// The merge kernels over a vector type O (TSse2, TAvx2 or TAvx512 in PixelRows.cpp); included
// once per instruction set, each time inside a namespace of its own that names the type TOps,
// whose entry points are at the end.
//
// They work on blocks of two vectors (2 * O::kPixels pixels). A block that needs the general
// formula is split into planes, one 16-bit lane per pixel and channel, so the alpha arithmetic
// (the background's share, the result alpha and its reciprocal) is done once per pixel rather
// than once per channel.

// floor(y / 255) for every 16-bit y: (y * 0x8081) >> 23.
template <typename O>
inline typename O::V Div255(typename O::V y) {
    return O::Shr16(O::MulHi16(y, O::Set16(0x8081)), 7);
}

// The four channels of a block, 16 bits a lane.
template <typename O>
struct TPlanes {
    typename O::V b, g, r, a;
};

// Splits the block x0, x1 into planes; Interleave puts planes back in the same order.
template <typename O>
inline TPlanes<O> Deinterleave(typename O::V x0, typename O::V x1) {
    using V = typename O::V;
    const V u0 = O::UnpackLo8(x0, x1), u1 = O::UnpackHi8(x0, x1);
    const V v0 = O::UnpackLo8(u0, u1), v1 = O::UnpackHi8(u0, u1);
    const V bg = O::UnpackLo8(v0, v1), ra = O::UnpackHi8(v0, v1);  // 8 bytes of each channel
    const V zero = O::Zero();
    return {O::UnpackLo8(bg, zero), O::UnpackHi8(bg, zero), O::UnpackLo8(ra, zero),
            O::UnpackHi8(ra, zero)};
}

template <typename O>
inline void Interleave(const TPlanes<O>& p, typename O::V& x0, typename O::V& x1) {
    using V = typename O::V;
    const V bg = O::PackU(p.b, p.g), ra = O::PackU(p.r, p.a);
    const V br = O::UnpackLo8(bg, ra), ga = O::UnpackHi8(bg, ra);
    x0 = O::UnpackLo8(br, ga);
    x1 = O::UnpackHi8(br, ga);
}

// kAlphaReciprocals[a] for 16-bit lanes a in 1..255. The float quotient 65535 / a is correctly
// rounded and lies at least 1 / 255 below the next integer, so truncating it is exact.
template <typename O>
inline typename O::V Reciprocals(typename O::V a) {
    const typename O::V zero = O::Zero();
    return O::PackU32(O::Reciprocal32(O::UnpackLo16(a, zero)),
                      O::Reciprocal32(O::UnpackHi16(a, zero)));
}

// MergeReg of the block f0, f1 (alphas scaled by master where Master is set) over b0, b1, which
// receive the result. Every intermediate fits an unsigned 16-bit lane: a weighted sum is at
// most 255 * ra + ra / 2 with ra = fa + bw <= 255.
template <typename O, bool Master>
inline void Merge(typename O::V f0, typename O::V f1, typename O::V& b0, typename O::V& b1,
                  typename O::V master) {
    using V = typename O::V;
    const TPlanes<O> f = Deinterleave<O>(f0, f1), b = Deinterleave<O>(b0, b1);
    const V zero = O::Zero(), one = O::Set16(1), c127 = O::Set16(127), c255 = O::Set16(255);
    V fa = f.a;
    if constexpr (Master) fa = Div255<O>(O::Add16(O::Mul16(fa, master), c127));
    const V bw = Div255<O>(O::Add16(O::Mul16(b.a, O::Sub16(c255, fa)), c127));
    const V ra = O::Add16(fa, bw), half = O::Shr16(ra, 1);
    // ra is 0 only where both alphas are; those pixels keep the background as it was. Where
    // only fa is 0 the formula itself gives the background back.
    const V clear = O::Equal16(ra, zero);
    const V divisor = O::Max16(ra, one), limit = O::Sub16(divisor, one);
    const V recip = Reciprocals<O>(divisor);
    const auto channel = [&](V fc, V bc) {
        const V t = O::Add16(O::Add16(O::Mul16(fc, fa), O::Mul16(bc, bw)), half);
        // The product with the reciprocal is the quotient or one less; the remainder tells.
        const V q = O::MulHi16(t, recip);
        const V more = O::Greater16(O::Sub16(t, O::Mul16(q, divisor)), limit);
        return O::Select(clear, bc, O::Sub16(q, more));
    };
    Interleave<O>({channel(f.b, b.b), channel(f.g, b.g), channel(f.r, b.r), ra}, b0, b1);
}

// The same over an opaque background, where the result alpha is 255 and the division is Div255.
template <typename O, bool Master>
inline typename O::V MergeOpaque(typename O::V f, typename O::V b, typename O::V master) {
    using V = typename O::V;
    const V zero = O::Zero(), c127 = O::Set16(127), c255 = O::Set16(255);
    const V fl = O::UnpackLo8(f, zero), fh = O::UnpackHi8(f, zero);
    const V bl = O::UnpackLo8(b, zero), bh = O::UnpackHi8(b, zero);
    V fal = O::SpreadAlpha(fl), fah = O::SpreadAlpha(fh);
    if constexpr (Master) {
        fal = Div255<O>(O::Add16(O::Mul16(fal, master), c127));
        fah = Div255<O>(O::Add16(O::Mul16(fah, master), c127));
    }
    const V tl = O::Add16(O::Add16(O::Mul16(fl, fal), O::Mul16(bl, O::Sub16(c255, fal))), c127);
    const V th = O::Add16(O::Add16(O::Mul16(fh, fah), O::Mul16(bh, O::Sub16(c255, fah))), c127);
    return O::Or(O::PackU(Div255<O>(tl), Div255<O>(th)), O::Set32(int(0xFF000000u)));
}

// Merges the block f0, f1 over the 2 * O::kPixels pixels at dst. Blocks that need no arithmetic
// (an opaque or clear foreground) or no division (an opaque background) take the short way.
template <typename O, bool Master>
inline void MergeBlock(typename O::V f0, typename O::V f1, TColor32* dst, typename O::V master) {
    using V = typename O::V;
    const V colour = O::Set32(0x00FFFFFF), alpha = O::Set32(int(0xFF000000u));
    if (!Master && O::AllOnes(O::Or(O::And(f0, f1), colour))) {
        O::Store(dst, f0);
        O::Store(dst + O::kPixels, f1);
        return;
    }
    if (O::AllZero(O::And(O::Or(f0, f1), alpha))) return;
    V b0 = O::Load(dst), b1 = O::Load(dst + O::kPixels);
    if (O::AllOnes(O::Or(O::And(b0, b1), colour))) {
        b0 = MergeOpaque<O, Master>(f0, b0, master);
        b1 = MergeOpaque<O, Master>(f1, b1, master);
    } else {
        Merge<O, Master>(f0, f1, b0, b1, master);
    }
    O::Store(dst, b0);
    O::Store(dst + O::kPixels, b1);
}

// A row goes by blocks; its last few pixels through one more block padded with clear pixels.
template <typename O, bool Master>
inline void MergeRowWith(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    using V = typename O::V;
    constexpr std::size_t kBlock = 2 * O::kPixels;
    const V m = O::Set16(int(master));
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock)
        MergeBlock<O, Master>(O::Load(src + i), O::Load(src + i + O::kPixels), dst + i, m);
    if (i == count) return;
    TColor32 f[kBlock] = {}, b[kBlock] = {};
    std::memcpy(f, src + i, (count - i) * sizeof(TColor32));
    std::memcpy(b, dst + i, (count - i) * sizeof(TColor32));
    MergeBlock<O, Master>(O::Load(f), O::Load(f + O::kPixels), b, m);
    std::memcpy(dst + i, b, (count - i) * sizeof(TColor32));
}

template <typename O>
inline void MergeColorWith(TColor32* dst, std::size_t count, TColor32 c) {
    using V = typename O::V;
    constexpr std::size_t kBlock = 2 * O::kPixels;
    const V f = O::Set32(int(c)), m = O::Zero();
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) MergeBlock<O, false>(f, f, dst + i, m);
    if (i == count) return;
    TColor32 b[kBlock] = {};
    std::memcpy(b, dst + i, (count - i) * sizeof(TColor32));
    MergeBlock<O, false>(f, f, b, m);
    std::memcpy(dst + i, b, (count - i) * sizeof(TColor32));
}

void MergeRow(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    if (master >= 255)
        MergeRowWith<TOps, false>(dst, src, count, master);
    else
        MergeRowWith<TOps, true>(dst, src, count, master);
}

void MergeColor(TColor32* dst, std::size_t count, TColor32 c) {
    MergeColorWith<TOps>(dst, count, c);
}

std::array<std::uint16_t, 256> AlphaReciprocals() {
    using O = TOps;
    constexpr std::size_t kLanes = sizeof(typename O::V) / 2;
    std::array<std::uint16_t, 256> alphas{}, out{};
    for (unsigned a = 0; a < 256; ++a) alphas[a] = std::uint16_t(a);
    for (std::size_t i = 0; i < 256; i += kLanes) {
        const typename O::V a = O::Load(reinterpret_cast<const TColor32*>(alphas.data() + i));
        O::Store(reinterpret_cast<TColor32*>(out.data() + i),
                 Reciprocals<O>(O::Max16(a, O::Set16(1))));
    }
    return out;
}
