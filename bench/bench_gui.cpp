// Repainting a 1280 × 800 form of 50 controls on the headless backend: the whole form, and one
// small invalidated rectangle.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// A control that fills itself and writes its caption, as most controls' paints do.
template <class TBase>
class TFilled : public TBase {
  public:
    explicit TFilled(TComponent* owner) : TBase(owner) {}

  protected:
    void Paint() override {
        TCanvas& c = this->Canvas();
        c.Brush().SetColor(this->Color());
        c.FillRect(this->ClientRect());
        c.Brush().SetColor(clBlack);
        c.FrameRect(this->ClientRect());
        c.SetBkMode(TRANSPARENT);
        c.TextOut(4, 4, this->Caption());
    }
};

// 10 panels (windows) of 4 controls each (2 windows, 2 graphic controls) and 10 graphic
// controls on the form: 50 controls.
class TBenchForm {
  public:
    TBenchForm() : FForm(new TForm(&Application())) {
        FForm->SetBounds(0, 0, 1280, 800);
        for (int i = 0; i < 10; ++i) {
            auto* panel = new TFilled<TCustomControl>(FForm);
            panel->SetBounds(10 + (i % 5) * 250, 10 + (i / 5) * 390, 240, 380);
            panel->SetColor(RGB(200, 200 - i * 10, 180));
            panel->SetParent(FForm);
            for (int j = 0; j < 4; ++j) {
                TControl* c = j < 2 ? static_cast<TControl*>(new TFilled<TCustomControl>(FForm))
                                    : new TFilled<TGraphicControl>(FForm);
                c->SetBounds(10, 10 + j * 90, 220, 80);
                c->SetColor(RGB(100 + j * 30, 150, 200));
                c->SetCaption("Control " + std::to_string(i * 4 + j));
                c->SetParent(panel);
            }
            auto* label = new TFilled<TGraphicControl>(FForm);
            label->SetBounds(10 + (i % 5) * 250, 395 + (i / 5) * 5, 240, 4);
            label->SetParent(FForm);
        }
        FForm->Show();
        Application().ProcessMessages();
    }
    TForm& Form() { return *FForm; }

  private:
    THeadlessScope FSession;  // frees the form when the benchmark ends
    TForm* FForm;
};

void BM_RepaintWholeForm(benchmark::State& state) {
    TBenchForm bench;
    const TRect all = bench.Form().BackBuffer().BoundsRect();
    for (auto _ : state) {
        bench.Form().AddDamage(all, true);  // every window and control, not only the form's own
        bench.Form().PaintPending();
    }
    state.SetItemsProcessed(state.iterations() * 1280 * 800);
}
BENCHMARK(BM_RepaintWholeForm)->Unit(benchmark::kMicrosecond);

void BM_RepaintSmallRect(benchmark::State& state) {
    TBenchForm bench;
    const TRect small = Rect(300, 120, 340, 140);  // inside a panel's child window
    for (auto _ : state) {
        bench.Form().AddDamage(small, true);
        bench.Form().PaintPending();
    }
}
BENCHMARK(BM_RepaintSmallRect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
