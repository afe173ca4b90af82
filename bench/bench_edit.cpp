// Typing into a single-line edit: each character is inserted at the caret, the caret scrolled
// into view and the edit painted, as a user typing a long line sees it. The lengths grow by
// four each time; "per_char" is the time one character takes, which stays the same whatever
// the length when a keystroke costs what it changes.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Utf8.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Messages.h"
#include "gui/widgets/StdCtrls.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

// Types Count characters: Latin letters, or with every fourth one an accented letter (two
// bytes), so that characters and bytes no longer match.
void TypeInto(benchmark::State& state, bool Accented) {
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
            const char32_t C = Accented && I % 4 == 3 ? U'\u00e9' : char32_t('a' + I % 26);
            Edit->Perform(WM_CHAR, WPARAM(C), 0);
            Application().ProcessMessages();
        }
        state.PauseTiming();
        if (int(Utf8Length(Edit->Text())) != Count) state.SkipWithError("characters lost");
        delete Form;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["per_char"] = benchmark::Counter(
        double(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ResetBackend();
}

void BM_TypeIntoEdit(benchmark::State& state) {
    TypeInto(state, false);
}
void BM_TypeAccentedIntoEdit(benchmark::State& state) {
    TypeInto(state, true);
}

BENCHMARK(BM_TypeIntoEdit)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAccentedIntoEdit)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
