// Typing into a single-line edit: each character is inserted at the caret, the caret scrolled
// into view and the edit painted, as a user typing a long line sees it.

#include <benchmark/benchmark.h>

#include <memory>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Messages.h"
#include "gui/widgets/StdCtrls.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

void BM_TypeIntoEdit(benchmark::State& state) {
    SetBackend(std::make_unique<THeadlessBackend>());
    const int Count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* Form = new TForm(&Application());
        Form->SetBounds(0, 0, 300, 80);
        auto* Edit = new TEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(10, 10, 200, 22);
        Form->Show();
        Edit->SetFocus();
        Application().ProcessMessages();
        state.ResumeTiming();
        for (int I = 0; I < Count; ++I) {
            Edit->Perform(WM_CHAR, WPARAM('a' + I % 26), 0);
            Application().ProcessMessages();
        }
        benchmark::DoNotOptimize(Edit->Text().size());
        state.PauseTiming();
        delete Form;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
    ResetBackend();
}
BENCHMARK(BM_TypeIntoEdit)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
