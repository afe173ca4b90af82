/*
 * Counts the distinct colours of a bitmap, gives each its own cluster, and merges the cheapest
 * pair again and again until few enough are left. The cluster means then replace the pixels and
 * form the palette. Merged clusters are only marked dead and stay in the vector, so the indices
 * held in the colour-to-cluster map remain valid throughout.
 */
#include "Quantize.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace morvane::skingen {

namespace {

struct Cluster {
    std::int64_t Sum[4] = {0, 0, 0, 0};  // alpha, red, green, blue, each times Count
    std::int64_t Count = 0;
    TColor32 Mean = 0;
    bool Alive = true;
};

int Channel(TColor32 c, int i) {
    return int((c >> (24 - 8 * i)) & 0xFF);
}

TColor32 MeanOf(const Cluster& k) {
    int ch[4];
    // Adding half of Count rounds to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4.
    for (int i = 0; i < 4; ++i) ch[i] = int((k.Sum[i] + k.Count / 2) / k.Count);
    if (ch[0] == 0) return clTransparent32;
    return Color32(ch[1], ch[2], ch[3], ch[0]);
}

// Squared distance of two colours in premultiplied channels plus alpha, on a 0..255 scale.
std::int64_t Distance(TColor32 a, TColor32 b) {
    int aa = Channel(a, 0), ba = Channel(b, 0);
    std::int64_t d = std::int64_t(aa - ba) * (aa - ba);
    for (int i = 1; i < 4; ++i) {
        // Weighting by alpha makes hidden colour count for little: two fully transparent pixels
        // are at distance 0 whatever their red, green and blue.
        int pa = (Channel(a, i) * aa + 127) / 255, pb = (Channel(b, i) * ba + 127) / 255;
        d += std::int64_t(pa - pb) * (pa - pb);
    }
    return d;
}

}  // namespace

std::vector<TColor32> ReduceColours(TBitmap32& bitmap, int maxColours) {
    std::map<TColor32, std::int64_t> counts;
    const int n = bitmap.Width() * bitmap.Height();
    for (int i = 0; i < n; ++i) ++counts[bitmap.Bits()[i]];

    std::vector<Cluster> clusters;
    std::map<TColor32, std::size_t> owner;
    // The map iterates in ascending colour order, so cluster indices, and with them the ties
    // below, do not depend on pixel positions.
    for (const auto& [colour, count] : counts) {
        Cluster k;
        for (int i = 0; i < 4; ++i) k.Sum[i] = Channel(colour, i) * count;
        k.Count = count;
        k.Mean = colour;
        owner[colour] = clusters.size();
        clusters.push_back(k);
    }

    // Merge cost of a pair: Distance * Ca * Cb / (Ca + Cb), compared as exact fractions.
    for (std::size_t alive = clusters.size(); alive > std::size_t(maxColours); --alive) {
        std::size_t bestA = 0, bestB = 0;
        std::int64_t bestNum = -1, bestDen = 1;
        for (std::size_t a = 0; a < clusters.size(); ++a) {
            if (!clusters[a].Alive) continue;
            for (std::size_t b = a + 1; b < clusters.size(); ++b) {
                if (!clusters[b].Alive) continue;
                std::int64_t num = Distance(clusters[a].Mean, clusters[b].Mean) *
                                   clusters[a].Count * clusters[b].Count;
                std::int64_t den = clusters[a].Count + clusters[b].Count;
                // Cross-multiplying avoids rounding, and the strict comparison keeps the earliest
                // pair on a tie. For a 24 x 24 icon the products stay below 260100 * 288 * 288 *
                // 576, about 1.2e13, far inside 64 bits.
                if (bestNum < 0 || num * bestDen < bestNum * den) {
                    bestNum = num, bestDen = den, bestA = a, bestB = b;
                }
            }
        }
        Cluster& keep = clusters[bestA];
        Cluster& gone = clusters[bestB];
        for (int i = 0; i < 4; ++i) keep.Sum[i] += gone.Sum[i];
        keep.Count += gone.Count;
        // Recomputed from the full sums, so rounding errors do not pile up over many merges.
        keep.Mean = MeanOf(keep);
        gone.Alive = false;
        for (auto& [colour, index] : owner)
            if (index == bestB) index = bestA;
    }

    for (int i = 0; i < n; ++i) {
        TColor32& px = bitmap.Bits()[i];
        // The map is keyed by original colours, so the lookup needs the pixel's old value; each
        // pixel is visited once.
        px = clusters[owner[px]].Mean;
    }
    std::vector<const Cluster*> live;
    for (const Cluster& k : clusters)
        if (k.Alive) live.push_back(&k);
    std::stable_sort(live.begin(), live.end(), [](const Cluster* a, const Cluster* b) {
        return a->Count != b->Count ? a->Count > b->Count : a->Mean < b->Mean;
    });
    std::vector<TColor32> palette;
    // Separate clusters can round to the same mean, so duplicates are dropped and the palette may
    // be shorter than the limit.
    for (const Cluster* k : live)
        if (std::find(palette.begin(), palette.end(), k->Mean) == palette.end())
            palette.push_back(k->Mean);
    return palette;
}

}  // namespace morvane::skingen
