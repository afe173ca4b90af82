// Pixel throughput: full-HD fills and blends, and the Lanczos stretches of a nine-slice skin.

#include <benchmark/benchmark.h>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"

namespace morvane {
namespace {

constexpr int kW = 1920, kH = 1080;

void SetPixelsProcessed(benchmark::State& state, std::int64_t perIteration) {
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.SetBytesProcessed(state.iterations() * perIteration * std::int64_t(sizeof(TColor32)));
}

void BM_FillRectFullHD(benchmark::State& state) {
    TBitmap32 target(kW, kH);
    for (auto _ : state) {
        target.FillRect(0, 0, kW, kH, 0xFF336699);
        benchmark::DoNotOptimize(target.Bits());
    }
    SetPixelsProcessed(state, std::int64_t(kW) * kH);
}
BENCHMARK(BM_FillRectFullHD);

void BM_CanvasFillRectFullHD(benchmark::State& state) {
    TBitmap32 target(kW, kH);
    TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(clBtnFace);
    for (auto _ : state) {
        canvas.FillRect({0, 0, kW, kH});
        benchmark::DoNotOptimize(target.Bits());
    }
    SetPixelsProcessed(state, std::int64_t(kW) * kH);
}
BENCHMARK(BM_CanvasFillRectFullHD);

// A half-transparent full-HD bitmap blended onto an opaque one (arg 0) or onto a
// half-transparent one (arg 1, the general straight-alpha path).
void BM_BlendDrawFullHD(benchmark::State& state) {
    TBitmap32 source(kW, kH), target(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) source.SetPixel(x, y, Color32(x & 0xFF, y & 0xFF, 90, 128));
    source.SetDrawMode(dmBlend);
    const TColor32 background = state.range(0) == 0 ? 0xFF204060 : 0x80204060;
    for (auto _ : state) {
        state.PauseTiming();
        target.Clear(background);
        state.ResumeTiming();
        source.DrawTo(target, 0, 0);
        benchmark::DoNotOptimize(target.Bits());
    }
    SetPixelsProcessed(state, std::int64_t(kW) * kH);
}
BENCHMARK(BM_BlendDrawFullHD)->Arg(0)->Arg(1);

// Nine-slice pieces: a 4 × 30 edge stretched to 4 × 300 and a 30 × 30 centre to 300 × 30.
void BM_LanczosStretch(benchmark::State& state) {
    const int sw = int(state.range(0)), sh = int(state.range(1));
    const int dw = int(state.range(2)), dh = int(state.range(3));
    TBitmap32 source(sw, sh), target(dw, dh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            source.SetPixel(x, y, Color32(x * 8, y * 8, 200, 128 + (x + y) % 128));
    source.SetDrawMode(dmBlend);
    source.SetStretchFilter(sfLanczos);
    target.Clear(0xFF808080);  // an opaque face, as under a button skin; blending keeps it so
    for (auto _ : state) {
        source.DrawTo(target, target.BoundsRect());
        benchmark::DoNotOptimize(target.Bits());
    }
    SetPixelsProcessed(state, std::int64_t(dw) * dh);
}
BENCHMARK(BM_LanczosStretch)
    ->Args({4, 30, 4, 300})
    ->Args({30, 30, 300, 30})
    ->Args({30, 30, 300, 300});

}  // namespace
}  // namespace morvane
