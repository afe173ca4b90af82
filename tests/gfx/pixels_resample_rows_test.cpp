// The resampler's row loops: the vector builds give the plain builds' pixels, sums that fall on
// a rounding point included.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "gfx/ResampleRows.h"

namespace morvane {
namespace {

// Columns of samples as a horizontal pass leaves them: premultiplied pixels and sums with
// overshoot either way, weighted like a Lanczos column (negative lobes) or a single tap.
TEST(ResampleRows, FilterColumnsEqualsThePlainBuild) {
    std::mt19937 random(25);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const std::vector<std::vector<int>> columns = {
        {kResampleWeightOne}, {-180, 620, 3116, 620, -180, 100}, {2048, 2048}, {-300, 4396}};
    const int width = 1031;  // not a multiple of the vector width
    for (const auto& weights : columns) {
        const int taps = int(weights.size());
        std::vector<TWide> rows(std::size_t(taps) * width);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            switch (pick(0, 3)) {
                case 0:  // a pixel of the source
                    rows[i] =
                        Premultiplied(TColor32(pick(0, 0xFFFFFF)) | TColor32(pick(0, 255)) << 24);
                    break;
                case 1: {  // overshoot and undershoot of a sharp edge
                    const int a = pick(-2000, 70000);
                    const int top = std::max(a, 0) + 3000;
                    rows[i] = {pick(-3000, top), pick(-3000, top), pick(0, top), a};
                    break;
                }
                default: {  // colour × 255 / alpha exactly halfway between two values
                    const int m = pick(1, 127), v = pick(0, 254);
                    rows[i] = {(2 * v + 1) * m, v * 2 * m, (2 * v + 1) * m, 510 * m};
                    break;
                }
            }
        }
        std::vector<TColor32> vector(width), plain(width);
        FilterColumns(vector.data(), rows.data(), width, weights.data(), taps, width);
        FilterColumnsBaseline(plain.data(), rows.data(), width, weights.data(), taps, width);
        for (int x = 0; x < width; ++x) ASSERT_EQ(vector[x], plain[x]) << taps << " taps at " << x;
    }
}

TEST(ResampleRows, FilterRowEqualsThePlainBuild) {
    // Positions reading 1 to 7 taps from a row of 40 samples, overlapping and at both ends.
    TAxisWeights axis;
    axis.Start.push_back(0);
    for (int k = 0; k < 50; ++k) {
        const int n = 1 + k % 7;
        axis.First.push_back(k * 33 / 50);
        for (int t = 0; t < n; ++t)
            axis.Weights.push_back(t == 0 ? kResampleWeightOne + 90 * (n - 1) : -90);
        axis.Start.push_back(int(axis.Weights.size()));
    }
    std::vector<TWide> line(40);
    for (int x = 0; x < 40; ++x)
        line[x] = Premultiplied(TColor32(x * 0x01071329u) | TColor32(x * 37 % 256) << 24);
    std::vector<TWide> vector(50), plain(50);
    FilterRow(vector.data(), line.data(), axis, 50);
    FilterRowBaseline(plain.data(), line.data(), axis, 50);
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(vector[k].B, plain[k].B) << k;
        EXPECT_EQ(vector[k].G, plain[k].G) << k;
        EXPECT_EQ(vector[k].R, plain[k].R) << k;
        EXPECT_EQ(vector[k].A, plain[k].A) << k;
    }
}

}  // namespace
}  // namespace morvane
