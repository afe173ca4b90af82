// An icon list box of 100,000 rows on the headless backend: every row measured again after
// the list's width changes (what the first painted row at a new width sets off).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "listboxes/IconListBox.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

constexpr int kRows = 100000;

void RemeasureAfterWidthChange(benchmark::State& state) {
    SetBackend(std::make_unique<THeadlessBackend>());
    {
        auto* Form = new TForm(&Application());
        Form->SetBounds(0, 0, 500, 500);
        auto* Images = new TImageList(Form, 24, 24);
        auto* List = new TIconListBox(Form);
        List->SetBounds(10, 10, 300, 400);
        List->SetImageList(Images);
        List->SetParent(Form);
        Form->Show();
        Application().ProcessMessages();
        List->Items().BeginUpdate();
        for (int I = 0; I < kRows; ++I)
            List->Items().Add(std::to_string(I % 4) + SepChar + "Disk space on drive " +
                              std::to_string(I) + SepChar + (I % 7 ? "" : "changed"));
        List->Items().EndUpdate();
        Application().ProcessMessages();
        bool Wide = false;
        for (auto _ : state) {
            Wide = !Wide;
            List->SetWidth(Wide ? 420 : 300);
            Application().ProcessMessages();  // the first painted row re-measures every row
        }
        state.SetItemsProcessed(state.iterations() * kRows);
        delete Form;
    }
    ResetBackend();
}
BENCHMARK(RemeasureAfterWidthChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
