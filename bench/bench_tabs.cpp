// The tab strip and the switch bar under a moving mouse, on a shown headless form: a 12-tab
// strip's hover change (two faces composed again, the layout pass, every face blended, the
// strip shown) and a 31-entry switch bar's hover change (one saved row copied back, one row
// saved, one button drawn, the bar shown).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "buttons/MVTabControl.h"
#include "buttons/Switchbar.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

struct TBench {
    TBench() {
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 1000, 900);
        Form->Show();
    }
    ~TBench() { delete Form; }
    void MouseAt(TControl& Control, int X, int Y) {
        Control.Perform(WM_MOUSEMOVE, 0, MakeMouseLParam(X, Y));
    }
    THeadlessScope Session;
    TForm* Form = nullptr;
};

void BM_TabStripHoverChange(benchmark::State& State) {
    TBench B;
    auto* Tabs = new TMVTabControl(B.Form);
    Tabs->SetParent(B.Form);
    for (int I = 0; I < 12; ++I) Tabs->Tabs().Add("", "Page " + std::to_string(I + 1));
    Tabs->SetActivePageIndex(0);
    Application().ProcessMessages();
    const TMVTabControlTab* Third = Tabs->Tabs()[3];
    const TMVTabControlTab* Eighth = Tabs->Tabs()[8];
    const int Y = 12, X1 = Third->Left() + Third->Width() / 2,
              X2 = Eighth->Left() + Eighth->Width() / 2;
    bool Flip = false;
    for (auto _ : State) {
        B.MouseAt(*Tabs, (Flip = !Flip) ? X1 : X2, Y);
        benchmark::DoNotOptimize(Tabs->Bitmap().Bits());
    }
    if (Tabs->HotIndex() != 3 && Tabs->HotIndex() != 8) State.SkipWithError("no hover");
}

void BM_SwitchbarHoverChange(benchmark::State& State) {
    TBench B;
    auto* Bar = new TSwitchbar(B.Form);
    Bar->SetParent(B.Form);
    Bar->SetBounds(0, 0, 180, 5 + 31 * 25 + 5);
    for (int I = 1; I <= 31; ++I) Bar->AddEntry(-1, "Entry " + std::to_string(I), nullptr, "(2)");
    Bar->SetSelection(1);
    Application().ProcessMessages();
    bool Flip = false;
    for (auto _ : State) {
        B.MouseAt(*Bar, 60, (Flip = !Flip) ? Bar->ItemTop(10) + 12 : Bar->ItemTop(20) + 12);
        benchmark::DoNotOptimize(Bar->Bitmap().Bits());
    }
    if (Bar->Hover() != 10 && Bar->Hover() != 20) State.SkipWithError("no hover");
}

BENCHMARK(BM_TabStripHoverChange);
BENCHMARK(BM_SwitchbarHoverChange);

}  // namespace
}  // namespace morvane
