// The tree check list lays itself out from scratch on every paint: a full paint (layout and
// drawing) and a wheel step of large trees in a 400 × 600 control, and what a large tree costs
// in memory.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "foundation/MVRegistry.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/SystemInfo.h"
#include "platform/headless/HeadlessScope.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {
namespace {

constexpr int kSubItems = 3;
constexpr int kItemsPerSection = 1000;

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
double StatusMB(const std::string& Field) {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.compare(0, Field.size() + 1, Field + ":") == 0)
            return std::stod(Line.substr(Field.size() + 1)) / 1024.0;
    return 0;
}

// A shown 400 × 600 tree of Items items with three sub-items each, in sections of a thousand;
// the first item of every section has a glyph, every tenth item is rolled in.
class TBenchTree {
  public:
    explicit TBenchTree(int Items) {
        SetCurAppDataDir(MORVANE_SOURCE_DIR "/assets/skins/");
        FForm = new TForm(&Application());
        FForm->SetBounds(0, 0, 420, 620);
        Tree = new TModernTreeCheckList(FForm);
        Tree->SetParent(FForm);
        Tree->SetBounds(0, 0, 400, 600);
        FForm->Show();
        Application().ProcessMessages();
        Tree->BeginUpdate();
        TModernTreeCheckListSection* Section = nullptr;
        for (int I = 0; I < Items; ++I) {
            if (I % kItemsPerSection == 0)
                Section = Tree->Sections().Add("Section " + std::to_string(I / 1000 + 1), true);
            TModernTreeCheckListItem* Item = Section->Items().Add(
                "Item " + std::to_string(I), std::to_string(I % 900 + 10) + " KB",
                I % kItemsPerSection == 0 ? "glyph_folder.png" : "");
            for (int S = 0; S < kSubItems; ++S)
                Item->SubItems().Add("Component " + std::to_string(S + 1),
                                     std::to_string(S * 7 + 3) + " KB", S == 1);
            if (I % 10 == 9) Item->SetRolledIn(true);
        }
        Tree->EndUpdate();
        Application().ProcessMessages();
    }
    ~TBenchTree() {
        delete FForm;
        SetCurAppDataDir("");
    }

    TModernTreeCheckList* Tree;

  private:
    THeadlessScope FSession;
    TForm* FForm;
};

// A repaint with nothing changed: the kept layout, the visible band painted.
void BM_FullPaint(benchmark::State& State) {
    TBenchTree T(int(State.range(0)));
    T.Tree->SetOffsetY(T.Tree->ContentHeight() / 2, false);
    for (auto _ : State) {
        T.Tree->DrawBitmap();
        benchmark::DoNotOptimize(T.Tree->Bitmap().Bits());
    }
    State.counters["items"] = double(State.range(0));
    State.counters["content_px"] = T.Tree->ContentHeight();
}
BENCHMARK(BM_FullPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A paint after a change: the whole tree laid out anew, then the visible band painted.
void BM_FirstPaint(benchmark::State& State) {
    TBenchTree T(int(State.range(0)));
    T.Tree->SetOffsetY(T.Tree->ContentHeight() / 2, false);
    for (auto _ : State) {
        T.Tree->InvalidateLayout();
        T.Tree->DrawBitmap();
        benchmark::DoNotOptimize(T.Tree->Bitmap().Bits());
    }
}
BENCHMARK(BM_FirstPaint)->Arg(100000)->Unit(benchmark::kMillisecond);

// One wheel notch (three lines, 60 pixels) each way in turn, in the middle of the tree: the
// offset changes, so the tree repaints and shows the new picture.
void BM_WheelStep(benchmark::State& State) {
    TBenchTree T(int(State.range(0)));
    T.Tree->SetFocus();
    T.Tree->SetOffsetY(T.Tree->ContentHeight() / 2, false);
    int Delta = -120;
    for (auto _ : State) {
        T.Tree->Perform(WM_MOUSEWHEEL, MakeWParam(0, Delta), 0);
        Delta = -Delta;
    }
    State.counters["offset"] = T.Tree->OffsetY();
}
BENCHMARK(BM_WheelStep)->Arg(100000)->Unit(benchmark::kMillisecond);

// The memory of a 100,000-item tree, painted once: the resident growth while it is built and
// the process's peak; run it on its own (--benchmark_filter=BM_TreeMemory) for a clean peak.
void BM_TreeMemory(benchmark::State& State) {
    for (auto _ : State) {
        const double Before = StatusMB("VmRSS");
        TBenchTree T(int(State.range(0)));
        T.Tree->DrawBitmap();
        State.counters["tree_MB"] = StatusMB("VmRSS") - Before;
        State.counters["peak_MB"] = StatusMB("VmHWM");
    }
}
BENCHMARK(BM_TreeMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The layout alone (every element measured and placed), for comparison with the full paint.
void BM_Layout(benchmark::State& State) {
    TBenchTree T(int(State.range(0)));
    for (auto _ : State) T.Tree->Sections().CalcExtents(400 - GetSystemMetrics(SM_CXVSCROLL));
}
BENCHMARK(BM_Layout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
