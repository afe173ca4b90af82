// Controls far larger than their form hold and draw only the part the form shows: a render of a
// 16000 × 4000 switch bar or tree check list on a 400 × 300 form, and a hover change on the bar.
// The counter held_px is what the control's bitmap holds (the form's worth, not 64 Mpixels).

#include <benchmark/benchmark.h>

#include <string>

#include "buttons/Switchbar.h"
#include "foundation/MVRegistry.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessScope.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {
namespace {

constexpr int kWidth = 16000, kHeight = 4000;
constexpr int kLeft = -7800, kTop = -1700;

// A shown 400 × 300 form with the package's skins for a control C of kWidth × kHeight at
// (kLeft, Top), filled by Fill.
template <class C>
class THugeOnSmallForm {
  public:
    template <class TFill>
    THugeOnSmallForm(int Top, TFill Fill) {
        SetCurAppDataDir(MORVANE_SOURCE_DIR "/assets/skins/");
        FForm = new TForm(&Application());
        FForm->SetBounds(0, 0, 400, 300);
        FForm->Show();
        Control = new C(FForm);
        Control->SetParent(FForm);
        Control->SetBounds(kLeft, Top, kWidth, kHeight);
        Fill(*Control);
        Application().ProcessMessages();
    }
    ~THugeOnSmallForm() {
        delete FForm;
        SetCurAppDataDir("");
    }
    void Render(benchmark::State& State) {
        for (auto _ : State) {
            Control->InvalidateBitmap();
            Control->Invalidate();
            Application().ProcessMessages();
            benchmark::DoNotOptimize(Control->Bitmap().Bits());
        }
        State.counters["held_px"] =
            double(Control->FullBitmap().Width()) * Control->FullBitmap().Height();
    }

    C* Control;

  private:
    THeadlessScope FSession;
    TForm* FForm;
};

void FillBar(TSwitchbar& Bar) {
    Bar.SetCaption("Places");
    for (int I = 1; I <= 31; ++I) Bar.AddEntry(-1, "Entry " + std::to_string(I), nullptr, "(2)");
    Bar.SetSelection(1);
}

void FillTree(TModernTreeCheckList& Tree) {
    Tree.BeginUpdate();
    TModernTreeCheckListSection* Section = nullptr;
    for (int I = 0; I < 10000; ++I) {
        if (I % 1000 == 0) Section = Tree.Sections().Add("Section " + std::to_string(I), true);
        TModernTreeCheckListItem* Item =
            Section->Items().Add("Item " + std::to_string(I), std::to_string(I % 900) + " KB", "");
        for (int S = 0; S < 3; ++S)
            Item->SubItems().Add("Component " + std::to_string(S + 1), "", S == 1);
    }
    Tree.EndUpdate();
}

void BM_HugeSwitchbarRender(benchmark::State& State) {
    THugeOnSmallForm<TSwitchbar>(0, FillBar).Render(State);
}
BENCHMARK(BM_HugeSwitchbarRender)->Unit(benchmark::kMillisecond);

// The pointer moves between two entries: one row restored, one drawn raised, both shown.
void BM_HugeSwitchbarHoverChange(benchmark::State& State) {
    THugeOnSmallForm<TSwitchbar> B(0, FillBar);
    bool Flip = false;
    for (auto _ : State) {
        const int Y = B.Control->ItemTop((Flip = !Flip) ? 3 : 8) + 12;
        B.Control->Perform(WM_MOUSEMOVE, 0, MakeMouseLParam(-kLeft + 100, Y));
        benchmark::DoNotOptimize(B.Control->Bitmap().Bits());
    }
    if (B.Control->Hover() != 3 && B.Control->Hover() != 8) State.SkipWithError("no hover");
}
BENCHMARK(BM_HugeSwitchbarHoverChange)->Unit(benchmark::kMicrosecond);

void BM_HugeTreeRender(benchmark::State& State) {
    THugeOnSmallForm<TModernTreeCheckList>(kTop, FillTree).Render(State);
}
BENCHMARK(BM_HugeTreeRender)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
