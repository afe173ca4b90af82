// The row kernels under fills and blending: exact against the scalar rules for every alpha.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Color32.h"
#include "gfx/PixelRows.h"

namespace morvane {
namespace {

TEST(PixelRows, ReciprocalDivisionIsExactForEveryResultAlpha) {
    for (unsigned ra = 1; ra < 256; ++ra)
        for (unsigned t = 0; t <= 255 * ra + ra / 2; ++t)
            ASSERT_EQ(DivideByAlpha(t, ra), t / ra) << t << " / " << ra;
}

// With the test above this proves the kernels' division exact for every sum and result alpha.
TEST(PixelRows, KernelsComputeTheReciprocalTable) {
    for (const TMergeKernels& build : MergeKernelBuilds()) {
        const auto reciprocals = build.AlphaReciprocals();
        for (unsigned ra = 0; ra < 256; ++ra)
            ASSERT_EQ(reciprocals[ra], kAlphaReciprocals[ra]) << build.Name << " " << ra;
    }
}

// Every pair of foreground and background alphas, with colours that vary along the row: once
// with the alphas changing from pixel to pixel, once in runs of 8 so that whole vector groups
// are opaque or clear and take the kernels' short ways.
TEST(PixelRows, MergeRowEqualsMergeRegForEveryAlphaPair) {
    std::vector<std::pair<const char*, decltype(&MergeRow)>> kernels = {{"dispatched", MergeRow}};
    for (const TMergeKernels& build : MergeKernelBuilds())
        kernels.emplace_back(build.Name, build.MergeRow);
    for (unsigned run : {1u, 8u}) {
        const std::size_t n = 65536 * run;
        std::vector<TColor32> src(n), dst(n), expected(n);
        for (auto [name, kernel] : kernels)
            for (unsigned master : {255u, 254u, 131u, 1u, 0u}) {
                for (unsigned i = 0; i < n; ++i) {
                    const int fa = int(i / run >> 8), ba = int(i / run & 0xFF);
                    src[i] = Color32(int(i * 7), 255 - fa, int(i * 13 + master), fa);
                    dst[i] = Color32(ba, int(i * 5), int(i * 11 + 3), ba);
                    expected[i] = MergeReg(ScaleAlpha(src[i], int(master)), dst[i]);
                }
                // An odd length leaves a tail for the scalar end of the kernel.
                kernel(dst.data(), src.data(), n - 1, master);
                kernel(dst.data() + n - 1, src.data() + n - 1, 1, master);
                for (unsigned i = 0; i < n; ++i)
                    ASSERT_EQ(dst[i], expected[i]) << name << " master " << master << " run " << run
                                                   << " pixel " << std::hex << src[i];
            }
    }
}

TEST(PixelRows, MergeColorEqualsMergeRegOverEveryBackground) {
    std::vector<std::pair<const char*, decltype(&MergeColor)>> kernels = {
        {"dispatched", MergeColor}};
    for (const TMergeKernels& build : MergeKernelBuilds())
        kernels.emplace_back(build.Name, build.MergeColor);
    std::vector<TColor32> back(4099), dst;
    for (std::size_t i = 0; i < back.size(); ++i)
        back[i] = Color32(int(i * 3), int(i * 17), int(i >> 4), int(i * 29));
    for (auto [name, kernel] : kernels)
        for (int fa = 0; fa < 256; ++fa) {
            const TColor32 c = Color32(200 - fa / 2, fa, 77, fa);
            dst = back;
            kernel(dst.data(), dst.size(), c);
            for (std::size_t i = 0; i < dst.size(); ++i)
                ASSERT_EQ(dst[i], MergeReg(c, back[i])) << name << " alpha " << fa << " at " << i;
        }
}

TEST(PixelRows, FillPixelsWritesExactlyTheSpan) {
    FillPixels(nullptr, 0, 0x12345678u);  // the storage of an empty bitmap
    for (std::size_t count : {0u, 1u, 3u, 7u, 8u, 9u, 1023u, 1024u, 5000u})
        for (TColor32 c : {0x12345678u, 0xABABABABu, 0u}) {
            std::vector<TColor32> row(count + 2, 0xDEADBEEFu);
            FillPixels(row.data() + 1, count, c);
            EXPECT_EQ(row.front(), 0xDEADBEEFu);
            EXPECT_EQ(row.back(), 0xDEADBEEFu);
            for (std::size_t i = 1; i <= count; ++i) ASSERT_EQ(row[i], c) << count << " at " << i;
        }
}

}  // namespace
}  // namespace morvane
