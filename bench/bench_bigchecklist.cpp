// The big check list box with 10,000 and 100,000 rows, a header every 20 rows and two-line
// wrapped descriptions in a 400 × 600 control: re-measuring every row after a width change,
// painting the rows in view, and the memory of the 100,000-row list.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "listboxes/BigCheckListBox.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
double StatusMB(const std::string& Field) {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.compare(0, Field.size() + 1, Field + ":") == 0)
            return std::stod(Line.substr(Field.size() + 1)) / 1024.0;
    return 0;
}

// Wraps to two lines at both widths the benchmarks use.
const std::string kDescription =
    "Installs the component with its settings, its help pages and the samples that go with it";

class TBenchList {
  public:
    explicit TBenchList(int Rows) {
        FForm = new TForm(&Application());
        FForm->SetBounds(0, 0, 420, 620);
        List = new TBigCheckListBox(FForm);
        List->SetParent(FForm);
        List->SetBounds(0, 0, 400, 600);
        FForm->Show();
        Application().ProcessMessages();
        List->Items().BeginUpdate();
        for (int I = 0; I < Rows; ++I) {
            if (I % 20 == 0)
                List->AddItem("0" + SepChar + "Group " + std::to_string(I / 20) + SepChar, nullptr);
            else
                List->AddItemEx(I % 5, I % 3 == 0 ? 16 : 0, "Component " + std::to_string(I),
                                kDescription, "", "", "x", nullptr);
        }
        List->Items().EndUpdate();
        Application().ProcessMessages();
    }
    ~TBenchList() { delete FForm; }

    TBigCheckListBox* List;

  private:
    THeadlessScope FSession;
    TForm* FForm;
};

// The control's width alternates between 400 and 380 pixels: each change re-measures every row
// (UpdateItemHeights) and repaints.
void BM_ResizeRemeasure(benchmark::State& State) {
    TBenchList T(int(State.range(0)));
    int Width = 380;
    for (auto _ : State) {
        T.List->SetWidth(Width);
        Width = Width == 400 ? 380 : 400;
    }
    State.counters["rows"] = double(State.range(0));
    State.counters["typical_px"] = T.List->TypicalHeight();
}
BENCHMARK(BM_ResizeRemeasure)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// UpdateItemHeights alone, at a width other than the one the rows were measured at.
void BM_UpdateItemHeights(benchmark::State& State) {
    TBenchList T(int(State.range(0)));
    T.List->SetWidth(380);
    for (auto _ : State) T.List->UpdateItemHeights();
    State.counters["rows"] = double(State.range(0));
}
BENCHMARK(BM_UpdateItemHeights)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A full repaint of the rows in view, half-way down the list.
void BM_PaintVisibleRows(benchmark::State& State) {
    TBenchList T(int(State.range(0)));
    T.List->SetTopIndex(T.List->Count() / 2);
    T.List->SetItemIndex(T.List->Count() / 2 + 3);
    for (auto _ : State) {
        T.List->Invalidate();
        T.List->Repaint();
    }
    State.counters["rows_in_view"] = T.List->PageRows();
}
BENCHMARK(BM_PaintVisibleRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The memory of a 100,000-row list, measured and painted once: the resident growth while it is
// built and the process's peak; run it on its own (--benchmark_filter=BM_ListMemory) for a
// clean peak.
void BM_ListMemory(benchmark::State& State) {
    for (auto _ : State) {
        const double Before = StatusMB("VmRSS");
        TBenchList T(int(State.range(0)));
        T.List->UpdateItemHeights();
        Application().ProcessMessages();
        State.counters["list_MB"] = StatusMB("VmRSS") - Before;
        State.counters["peak_MB"] = StatusMB("VmHWM");
    }
}
BENCHMARK(BM_ListMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
