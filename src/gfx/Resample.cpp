#include "gfx/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

#include "gfx/ResampleRows.h"

namespace morvane {
namespace {

constexpr int kWeightOne = kResampleWeightOne;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

// The continuous kernels, each with the radius outside which it is zero.
struct TKernel {
    double Radius;
    double (*Weight)(double x);
};

double BoxWeight(double x) {
    return x > -0.5 && x <= 0.5 ? 1.0 : 0.0;
}
double LinearWeight(double x) {
    x = std::fabs(x);
    return x < 1 ? 1 - x : 0;
}
double CosineWeight(double x) {
    x = std::fabs(x);
    return x < 1 ? (std::cos(std::numbers::pi * x) + 1) / 2 : 0;
}
double SplineWeight(double x) {  // the cubic B-spline
    x = std::fabs(x);
    if (x < 1) return (3 * x * x * x - 6 * x * x + 4) / 6;
    if (x < 2) return (2 - x) * (2 - x) * (2 - x) / 6;
    return 0;
}
double LanczosWeight(double x) {  // radius 3
    x = std::fabs(x);
    if (x < 1e-12) return 1;
    if (x >= 3) return 0;
    const double px = std::numbers::pi * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}
double MitchellWeight(double x) {  // B = C = 1/3
    constexpr double B = 1.0 / 3, C = 1.0 / 3;
    x = std::fabs(x);
    if (x < 1)
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) /
               6;
    if (x < 2)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x +
                (8 * B + 24 * C)) /
               6;
    return 0;
}

TKernel KernelOf(TStretchFilter filter) {
    switch (filter) {
        case sfDraft:
            return {0.5, BoxWeight};
        case sfLinear:
            return {1, LinearWeight};
        case sfCosine:
            return {1, CosineWeight};
        case sfSpline:
            return {2, SplineWeight};
        case sfLanczos:
            return {3, LanczosWeight};
        case sfMitchell:
            return {2, MitchellWeight};
        case sfNearest:
            break;
    }
    return {0, nullptr};
}

// The integer weights of one destination position, from source index base + Offset on.
struct TTaps {
    int Offset = 0;
    std::vector<int> Weights;
};

// Weighs the taps base + relFirst … base + relLast of a centre at base + frac, folding taps
// outside [base + cLo, base + cHi] onto that range's ends (the edge pixels repeat).
void Weigh(const TKernel& kernel, double stretch, double frac, int relFirst, int relLast, int cLo,
           int cHi, std::vector<double>& scratch, TTaps& out) {
    const int first = std::clamp(relFirst, cLo, cHi), last = std::clamp(relLast, cLo, cHi);
    scratch.assign(std::size_t(last - first + 1), 0.0);
    double total = 0;
    for (int j = relFirst; j <= relLast; ++j) {
        const double w = kernel.Weight((j - frac) / stretch);
        scratch[std::size_t(std::clamp(j, cLo, cHi) - first)] += w;
        total += w;
    }
    out.Weights.clear();
    if (std::fabs(total) < 1e-9) {  // cannot happen with these kernels; take the nearest pixel
        out.Offset = std::clamp(int(std::floor(frac + 0.5)), cLo, cHi);
        out.Weights.push_back(kWeightOne);
        return;
    }
    // Round to integers, then give the rounding remainder to the largest weight so the sum is
    // exact and a constant image stays constant.
    int sum = 0;
    std::size_t largest = 0;
    for (std::size_t t = 0; t < scratch.size(); ++t) {
        out.Weights.push_back(int(std::lround(scratch[t] / total * kWeightOne)));
        sum += out.Weights[t];
        if (out.Weights[t] > out.Weights[largest]) largest = t;
    }
    out.Weights[largest] += kWeightOne - sum;
    std::size_t b = 0, e = out.Weights.size();
    while (b + 1 < e && out.Weights[b] == 0) ++b;
    while (e > b + 1 && out.Weights[e - 1] == 0) --e;
    out.Weights.erase(out.Weights.begin() + std::ptrdiff_t(e), out.Weights.end());
    out.Weights.erase(out.Weights.begin(), out.Weights.begin() + std::ptrdiff_t(b));
    out.Offset = first + int(b);
}

// The axis mapping dstLen <- [srcStart, srcStart + srcLen) for destination positions
// [from, to) (relative to the destination start); samples are clamped to [lo, hi).
TAxisWeights BuildAxis(TStretchFilter filter, int srcStart, int srcLen, int dstLen, int from,
                       int to, int lo, int hi) {
    TAxisWeights axis;
    const int n = to - from;
    axis.First.reserve(n);
    axis.Start.reserve(n + 1);
    axis.Start.push_back(0);
    const TKernel kernel = KernelOf(filter);
    const auto onePoint = [&](int index) {
        axis.First.push_back(std::clamp(index, lo, hi - 1));
        axis.Weights.push_back(kWeightOne);
        axis.Start.push_back(int(axis.Weights.size()));
    };
    // An axis that is not scaled is copied as it is, whatever the filter.
    if (srcLen == dstLen || !kernel.Weight) {
        for (int i = from; i < to; ++i) {
            const std::int64_t offset =
                srcLen == dstLen ? i
                                 : (std::int64_t(2 * i + 1) * srcLen) / (std::int64_t(2) * dstLen);
            onePoint(srcStart + int(offset));
        }
        return axis;
    }
    // Position i has its centre at srcStart + base + phase / (2 dstLen), with base and phase
    // integers; positions of equal phase share their weights unless the source edge cuts them.
    const std::int64_t twoDst = 2 * std::int64_t(dstLen);
    const double stretch = std::max(double(srcLen) / dstLen, 1.0);  // widen when shrinking
    const double support = kernel.Radius * stretch;
    std::unordered_map<std::int64_t, TTaps> byPhase;
    std::vector<double> scratch;
    TTaps cut;
    for (int i = from; i < to; ++i) {
        const std::int64_t num = (2 * std::int64_t(i) + 1) * srcLen - dstLen;
        const std::int64_t base = FloorDiv(num, twoDst), phase = num - base * twoDst;
        const double frac = double(phase) / double(twoDst);
        const int relFirst = int(std::ceil(frac - support));
        const int relLast = int(std::floor(frac + support));
        const int absBase = srcStart + int(base);
        const TTaps* taps = nullptr;
        if (absBase + relFirst >= lo && absBase + relLast <= hi - 1) {
            auto [it, fresh] = byPhase.try_emplace(phase);
            if (fresh)
                Weigh(kernel, stretch, frac, relFirst, relLast, relFirst, relLast, scratch,
                      it->second);
            taps = &it->second;
        } else {
            Weigh(kernel, stretch, frac, relFirst, relLast, lo - absBase, hi - 1 - absBase, scratch,
                  cut);
            taps = &cut;
        }
        axis.First.push_back(absBase + taps->Offset);
        axis.Weights.insert(axis.Weights.end(), taps->Weights.begin(), taps->Weights.end());
        axis.Start.push_back(int(axis.Weights.size()));
    }
    return axis;
}

// Axes are rebuilt identically whenever the same mapping is drawn again (a skin piece stretched
// to the same size on every paint), so the last few hundred are kept.
struct TAxisKey {
    TStretchFilter Filter;
    int SrcStart, SrcLen, DstLen, From, To, Lo, Hi;
    bool operator==(const TAxisKey&) const = default;
};
struct TAxisKeyHash {
    std::size_t operator()(const TAxisKey& K) const {
        std::size_t H = std::size_t(K.Filter);
        for (int V : {K.SrcStart, K.SrcLen, K.DstLen, K.From, K.To, K.Lo, K.Hi})
            H = H * 1000003u ^ std::size_t(unsigned(V));
        return H;
    }
};

using TAxisCache = std::unordered_map<TAxisKey, TAxisWeights, TAxisKeyHash>;

// Emptied only here, before a draw looks up its two axes, so both references stay valid.
TAxisCache& AxisCache() {
    thread_local TAxisCache cache;
    if (cache.size() >= 256) cache.clear();
    return cache;
}

const TAxisWeights& CachedAxis(TAxisCache& cache, TStretchFilter filter, int srcStart, int srcLen,
                               int dstLen, int from, int to, int lo, int hi) {
    const TAxisKey key{filter, srcStart, srcLen, dstLen, from, to, lo, hi};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, BuildAxis(filter, srcStart, srcLen, dstLen, from, to, lo, hi))
        .first->second;
}

}  // namespace

TRect MappedDestination(const TRect& dstRect, const TRect& srcRect, const TRect& srcArea) {
    if (dstRect.IsEmpty() || srcRect.IsEmpty() || srcArea.IsEmpty()) return {};
    // Position i (relative to the destination start) samples at srcStart + (2i + 1) * sw / 2dw.
    const auto range = [](int dstLen, int srcStart, int srcLen, int areaLo, int areaHi) {
        const std::int64_t sw = srcLen, dw = dstLen;
        const std::int64_t first = CeilDiv(2 * (areaLo - std::int64_t(srcStart)) * dw - sw, 2 * sw);
        const std::int64_t last = CeilDiv(2 * (areaHi - std::int64_t(srcStart)) * dw - sw, 2 * sw);
        return std::pair<int, int>{int(std::clamp<std::int64_t>(first, 0, dw)),
                                   int(std::clamp<std::int64_t>(last, 0, dw))};
    };
    const auto [x1, x2] =
        range(dstRect.Width(), srcRect.Left, srcRect.Width(), srcArea.Left, srcArea.Right);
    const auto [y1, y2] =
        range(dstRect.Height(), srcRect.Top, srcRect.Height(), srcArea.Top, srcArea.Bottom);
    const TRect r{dstRect.Left + x1, dstRect.Top + y1, dstRect.Left + x2, dstRect.Top + y2};
    return r.IsEmpty() ? TRect{} : r;
}

void StretchRows(const TBitmap32& source, const TRect& srcRect, const TRect& dstRect,
                 const TRect& dstArea, TStretchFilter filter, const TStretchRowSink& sink) {
    const TRect area = IntersectRect(srcRect, source.BoundsRect());
    const int outW = dstArea.Width(), outH = dstArea.Height();
    if (area.IsEmpty() || outW <= 0 || outH <= 0) return;

    const int fromX = dstArea.Left - dstRect.Left, fromY = dstArea.Top - dstRect.Top;
    TAxisCache& cache = AxisCache();
    const TAxisWeights& hor =
        CachedAxis(cache, filter, srcRect.Left, srcRect.Width(), dstRect.Width(), fromX,
                   fromX + outW, area.Left, area.Right);
    const TAxisWeights& ver =
        CachedAxis(cache, filter, srcRect.Top, srcRect.Height(), dstRect.Height(), fromY,
                   fromY + outH, area.Top, area.Bottom);
    std::vector<TColor32> out(static_cast<std::size_t>(outW));

    // Nearest sampling picks source pixels as they are (colour kept even where alpha is 0).
    if (filter == sfNearest ||
        (srcRect.Width() == dstRect.Width() && srcRect.Height() == dstRect.Height())) {
        for (int k = 0; k < outH; ++k) {
            const TColor32* line = source.ScanLine(ver.First[k]);
            for (int x = 0; x < outW; ++x) out[std::size_t(x)] = line[hor.First[x]];
            sink(k, out.data());
        }
        return;
    }

    // Horizontal pass over the source rows the vertical weights read. An axis that is not
    // scaled has one tap of weight kWeightOne per position: its pass copies, so it is skipped.
    const bool scaleX = srcRect.Width() != dstRect.Width();
    int rowLo = ver.First.front(), rowHi = rowLo;
    for (int k = 0; k < outH; ++k) {
        rowLo = std::min(rowLo, ver.First[k]);
        rowHi = std::max(rowHi, ver.First[k] + ver.Count(k));
    }
    std::vector<TWide> rows(std::size_t(rowHi - rowLo) * std::size_t(outW));
    std::vector<TWide> line(std::size_t(area.Width()));
    for (int sy = rowLo; sy < rowHi; ++sy) {
        // Premultiplied once per source pixel; every term then fits 32 bits (weights of one
        // position sum to kWeightOne, their positive part stays below twice that).
        const TColor32* src = source.ScanLine(sy);
        TWide* dst = rows.data() + std::size_t(sy - rowLo) * std::size_t(outW);
        if (!scaleX) {
            for (int k = 0; k < outW; ++k) dst[k] = Premultiplied(src[hor.First[k]]);
            continue;
        }
        for (int x = 0; x < area.Width(); ++x)
            line[std::size_t(x)] = Premultiplied(src[area.Left + x]);
        FilterRow(dst, line.data() - area.Left, hor, outW);
    }

    // Vertical pass, a whole row at a time (the same bounds keep it in 32 bits), then back to
    // straight alpha, and the row goes to the sink while it is still in the cache. An axis that
    // is not scaled has one tap of weight kWeightOne here too.
    for (int k = 0; k < outH; ++k) {
        const TWide* first = rows.data() + std::size_t(ver.First[k] - rowLo) * std::size_t(outW);
        FilterColumns(out.data(), first, std::size_t(outW), ver.WeightsOf(k), ver.Count(k), outW);
        sink(k, out.data());
    }
}

void StretchPixels(const TBitmap32& source, const TRect& srcRect, const TRect& dstRect,
                   const TRect& dstArea, TStretchFilter filter, std::vector<TColor32>& out) {
    const int outW = dstArea.Width(), outH = dstArea.Height();
    out.assign(std::size_t(std::max(outW, 0)) * std::size_t(std::max(outH, 0)), 0);
    StretchRows(source, srcRect, dstRect, dstArea, filter, [&](int k, const TColor32* row) {
        std::copy(row, row + outW, out.data() + std::size_t(k) * std::size_t(outW));
    });
}

}  // namespace morvane
