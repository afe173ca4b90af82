// A list box of 100,000 owner-drawn rows on the headless backend: adding them (fixed and
// variable rows, each variable row measured once), and a page scroll with the paint of the
// viewport that follows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/itemviews/ListBox.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

// Fills an owner-drawn list on a shown form with rows cycled from 100 prepared strings, then times
// either the filling or the paging. One fixture builds the form and list for both, and the
// caller's style decides between fixed and variable rows. The fixture starts with an empty list,
// so each benchmark adds its rows itself, inside or before its timed loop.
constexpr int kRows = 100000;

class TBenchList {
  public:
    explicit TBenchList(TListBoxStyle Style) {
        SetBackend(std::make_unique<THeadlessBackend>());
        FForm = new TForm(&Application());
        FForm->SetBounds(0, 0, 400, 500);
        FList = new TListBox(FForm);
        FList->SetBounds(10, 10, 300, 400);
        FList->SetStyle(Style);
        FList->SetItemHeight(18);
        // Heights cycle through 16, 20 and 24: row 5 gives 16 + 5 % 3 * 4 = 24.
        FList->OnMeasureItem = [](TWinControl*, int Index, int& Height) {
            Height = 16 + Index % 3 * 4;
        };
        // The handler keeps this, so the fixture must stay at one address while the list can
        // paint.
        FList->OnDrawItem = [this](TWinControl*, int Index, const TRect& R, TOwnerDrawState S) {
            TCanvas& C = FList->Canvas();
            C.Brush().SetColor(S.Contains(odSelected) ? clHighlight : clWindow);
            C.FillRect(R);
            C.TextOut(R.Left + 4, R.Top + 2, FText[std::size_t(Index) % FText.size()]);
        };
        FList->SetParent(FForm);
        FForm->Show();
        Application().ProcessMessages();
        // The draw handler divides by FText.size(), so the strings must be in place before the
        // first row is added.
        for (int I = 0; I < 100; ++I) FText.push_back("Row " + std::to_string(I));
    }
    ~TBenchList() { ResetBackend(); }
    TListBox& List() { return *FList; }
    TForm& Form() { return *FForm; }

    void AddRows() {
        TStrings& Items = FList->Items();
        // Rows go in one by one without BeginUpdate, so the cost of each separate Add is counted.
        for (int I = 0; I < kRows; ++I) Items.Add(FText[std::size_t(I) % FText.size()]);
    }

  private:
    TForm* FForm;
    TListBox* FList;
    std::vector<std::string> FText;
};

void AddRows(benchmark::State& state, TListBoxStyle Style) {
    TBenchList Bench(Style);
    for (auto _ : state) {
        Bench.AddRows();
        state.PauseTiming();
        // Emptying the list untimed makes every iteration start from zero rows.
        Bench.List().Clear();
        Application().ProcessMessages();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AddFixedRows(benchmark::State& state) {
    AddRows(state, lbOwnerDrawFixed);
}
BENCHMARK(BM_AddFixedRows)->Unit(benchmark::kMillisecond);

void BM_AddVariableRows(benchmark::State& state) {
    AddRows(state, lbOwnerDrawVariable);
}
BENCHMARK(BM_AddVariableRows)->Unit(benchmark::kMillisecond);

// Page Down from wherever the list is (back to the top at the end), then the paint.
void PageScrollAndPaint(benchmark::State& state, TListBoxStyle Style) {
    TBenchList Bench(Style);
    Bench.AddRows();
    Application().ProcessMessages();
    TListBox& L = Bench.List();
    for (auto _ : state) {
        const int Next = L.TopIndex() + L.PageRows();
        // With 20 rows to a page, a Next of 99,980 or more becomes 0.
        L.SetTopIndex(Next >= L.Count() - L.PageRows() ? 0 : Next);
        // Painting here puts the drawing inside the timed step.
        Bench.Form().PaintPending();
    }
}

void BM_PageScrollAndPaintFixed(benchmark::State& state) {
    PageScrollAndPaint(state, lbOwnerDrawFixed);
}
BENCHMARK(BM_PageScrollAndPaintFixed)->Unit(benchmark::kMicrosecond);

void BM_PageScrollAndPaintVariable(benchmark::State& state) {
    PageScrollAndPaint(state, lbOwnerDrawVariable);
}
BENCHMARK(BM_PageScrollAndPaintVariable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
