// The merge kernels over a vector type O (TSse2 or TAvx2 in PixelRows.cpp); included once per
// instruction set, each time inside a namespace of its own.

// Div255 of y in 0..65279 (y + 127 rounds a weighted sum to nearest).
template <typename O>
inline typename O::V Div255(typename O::V y) {
    return O::Shr16(O::Add16(O::Add16(y, O::Set16(1)), O::Shr16(y, 8)), 8);
}

// MergeReg of O::kPixels foreground pixels (alpha already scaled where Master is set) over as
// many background pixels. Every intermediate fits an unsigned 16-bit lane: a weighted sum is at
// most 255 * ra + ra / 2 with ra = fa + bw <= 255.
template <typename O, bool Master>
inline typename O::V Merge(typename O::V f, typename O::V b, typename O::V master) {
    using V = typename O::V;
    const V zero = O::Zero(), c127 = O::Set16(127), c255 = O::Set16(255);
    V fl = O::UnpackLo8(f, zero), fh = O::UnpackHi8(f, zero);
    V bl = O::UnpackLo8(b, zero), bh = O::UnpackHi8(b, zero);
    V fal = O::SpreadAlpha(fl), fah = O::SpreadAlpha(fh);
    if constexpr (Master) {
        fal = Div255<O>(O::Add16(O::Mul16(fal, master), c127));
        fah = Div255<O>(O::Add16(O::Mul16(fah, master), c127));
    }
    const V bal = O::SpreadAlpha(bl), bah = O::SpreadAlpha(bh);
    const V bwl = Div255<O>(O::Add16(O::Mul16(bal, O::Sub16(c255, fal)), c127));
    const V bwh = Div255<O>(O::Add16(O::Mul16(bah, O::Sub16(c255, fah)), c127));
    const V ral = O::Add16(fal, bwl), rah = O::Add16(fah, bwh);
    const V tl = O::Add16(O::Add16(O::Mul16(fl, fal), O::Mul16(bl, bwl)), O::Shr16(ral, 1));
    const V th = O::Add16(O::Add16(O::Mul16(fh, fah), O::Mul16(bh, bwh)), O::Shr16(rah, 1));
    // The result alphas, one per 32-bit pixel, index the reciprocal table.
    // Where the whole group has one result alpha (a region of even translucency) one look-up
    // serves it.
    const V index = O::Shr32(O::PackU(ral, rah), 24);
    const V recip = O::EqualBytes(index, O::Broadcast0(index)) == O::kAllBytes
                        ? O::Set32(int(kAlphaReciprocals[O::First(index)]))
                        : O::Gather(kAlphaReciprocals.data(), index);
    const V rl = O::UnpackLo32(recip, recip), rh = O::UnpackHi32(recip, recip);
    V ql = O::MulHi16(tl, rl), qh = O::MulHi16(th, rh);
    const V one = O::Set16(1);
    ql = O::Sub16(ql, O::Greater16(O::Sub16(tl, O::Mul16(ql, ral)), O::Sub16(ral, one)));
    qh = O::Sub16(qh, O::Greater16(O::Sub16(th, O::Mul16(qh, rah)), O::Sub16(rah, one)));
    // The alpha lane holds the result alpha itself.
    const V mask = O::AlphaLanes();
    ql = O::Select(mask, ral, ql);
    qh = O::Select(mask, rah, qh);
    const V merged = O::PackU(ql, qh);
    // A foreground of alpha 0 leaves the background exactly as it was.
    const V clear = O::PackS(O::Equal16(fal, zero), O::Equal16(fah, zero));
    return O::Select(clear, b, merged);
}

// The same over opaque backgrounds, where the result alpha is 255 and the division is Div255.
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

// Whole groups that need no arithmetic (an opaque or clear foreground) or no division (an
// opaque background) take the short way; the rest the general one.
template <typename O, bool Master>
inline typename O::V MergeGroup(typename O::V f, typename O::V b, typename O::V master) {
    using V = typename O::V;
    const V colour = O::Set32(0x00FFFFFF);
    const V ones = O::Set32(-1);
    if (O::EqualBytes(O::Or(b, colour), ones) == O::kAllBytes) {
        if (!Master && O::EqualBytes(O::Or(f, colour), ones) == O::kAllBytes) return f;
        return MergeOpaque<O, Master>(f, b, master);
    }
    if (O::EqualBytes(O::Or(f, colour), colour) == O::kAllBytes) return b;
    return Merge<O, Master>(f, b, master);
}

template <typename O, bool Master>
inline void MergeRowWith(TColor32* dst, const TColor32* src, std::size_t count, unsigned master) {
    using V = typename O::V;
    const V m = O::Set16(int(master));
    std::size_t i = 0;
    for (; i + O::kPixels <= count; i += O::kPixels)
        O::Store(dst + i, MergeGroup<O, Master>(O::Load(src + i), O::Load(dst + i), m));
    for (; i < count; ++i)
        dst[i] = MergeReg(Master ? ScaleAlpha(src[i], int(master)) : src[i], dst[i]);
}

template <typename O>
inline void MergeColorWith(TColor32* dst, std::size_t count, TColor32 c) {
    using V = typename O::V;
    const V f = O::Set32(int(c)), m = O::Zero();
    std::size_t i = 0;
    for (; i + O::kPixels <= count; i += O::kPixels)
        O::Store(dst + i, MergeGroup<O, false>(f, O::Load(dst + i), m));
    for (; i < count; ++i) dst[i] = MergeReg(c, dst[i]);
}
