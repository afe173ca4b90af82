// Loading a form of many sibling labels from its text: the cost of reading, creating and
// settling (alignment after loading) as the sibling count grows; freeing the form is not timed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/StdCtrls.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// A form of Count labels in a grid; every tenth is top-aligned so alignment has work to do.
std::string LabelForm(int Count) {
    std::string Text = "object F: TForm\n  Width = 1280\n  Height = 800\n";
    for (int I = 0; I < Count; ++I) {
        Text += "  object L" + std::to_string(I) + ": TLabel\n";
        Text += "    Left = " + std::to_string(I % 40 * 30) + "\n";
        Text += "    Top = " + std::to_string(I / 40 * 3) + "\n";
        if (I % 10 == 0) Text += "    Align = alTop\n";
        Text += "    Caption = 'Label " + std::to_string(I) + "'\n  end\n";
    }
    return Text + "end\n";
}

void BM_LoadFormOfLabels(benchmark::State& state) {
    const THeadlessScope Session;
    RegisterStandardClasses();
    RegisterStdControlClasses();
    const std::string Text = LabelForm(int(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<TComponent> Form(ReadComponent(Text));
        benchmark::DoNotOptimize(Form.get());
        state.PauseTiming();  // freeing the form is not loading it
        Form.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadFormOfLabels)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Freeing such a form: its children leave their parent and their owner one by one.
void BM_FreeFormOfLabels(benchmark::State& state) {
    SetBackend(std::make_unique<THeadlessBackend>());
    RegisterStandardClasses();
    RegisterStdControlClasses();
    const std::string Text = LabelForm(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TComponent> Form(ReadComponent(Text));
        state.ResumeTiming();
        Form.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ResetBackend();
}
BENCHMARK(BM_FreeFormOfLabels)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
