// Rendering a progress bar: DrawAgain (position changes, the cached ramp
// reused) against RecreateBar (colour changes, the ramp rebuilt one column at a
// time), at 200 × 20 and 2000 × 40 pixels, with the position text drawn.

#include <benchmark/benchmark.h>

#include <memory>

#include "panels/ALProgressBar.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// A bar on no form: each setter renders the off-screen bitmap and has nothing
// to show.
struct TBench {
    TBench(int W, int H) : Bar(std::make_unique<TALProgressBar>(nullptr)) {
        Bar->SetBounds(0, 0, W, H);
        Bar->SetPosition(50);
    }
    THeadlessScope Session;
    std::unique_ptr<TALProgressBar> Bar;
};

void BM_DrawAgain(benchmark::State& State) {
    TBench B(int(State.range(0)), int(State.range(1)));
    std::int64_t P = 0;
    for (auto _ : State) {
        B.Bar->SetPosition(P = (P + 7) % 101);
        benchmark::DoNotOptimize(B.Bar->Bitmap().Bits());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_RecreateBar(benchmark::State& State) {
    TBench B(int(State.range(0)), int(State.range(1)));
    bool Flip = false;
    for (auto _ : State) {
        B.Bar->SetBarColor1((Flip = !Flip) ? clNavy : clMaroon);
        benchmark::DoNotOptimize(B.Bar->Bitmap().Bits());
    }
    State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_DrawAgain)->Args({200, 20})->Args({2000, 40});
BENCHMARK(BM_RecreateBar)->Args({200, 20})->Args({2000, 40});

}  // namespace
}  // namespace morvane
