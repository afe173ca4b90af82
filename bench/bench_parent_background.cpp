// Transparent children over a parent that paints a costly background: each child asks for the
// parent's picture under it (DrawParentBackground), which should cost the child's area, not
// the parent's whole paint once per child. The whole form repainted, with 0 to 192 children.

#include <benchmark/benchmark.h>

#include "gfx/Bitmap32.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/styles/Themes.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

// A parent whose paint stretches a picture over its whole client, as a skinned panel does.
class TSkinnedParent : public TCustomControl {
  public:
    explicit TSkinnedParent(TComponent* Owner) : TCustomControl(Owner), FSkin(64, 64) {
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 64; ++X) FSkin.SetPixel(X, Y, Color32(X * 4, Y * 4, 128));
    }

  protected:
    void Paint() override {
        TCanvas& C = Canvas();
        C.CopyRect(ClientRect(), FSkin, FSkin.BoundsRect());
    }

  private:
    TBitmap32 FSkin;
};

// A child that shows its parent through itself and draws a frame.
class TTransparentChild : public TCustomControl {
  public:
    using TCustomControl::TCustomControl;

  protected:
    void Paint() override {
        TCanvas& C = Canvas();
        ThemeServices().DrawParentBackground(*this, &C);
        C.Brush().SetColor(clNavy);
        C.FrameRect(ClientRect());
    }
};

void BM_TransparentChildren(benchmark::State& State) {
    THeadlessScope Session;
    auto* Form = new TForm(&Application());
    const int Scale = int(State.range(1));
    Form->SetBounds(0, 0, 800 * Scale + 20, 600 * Scale + 20);
    auto* Parent = new TSkinnedParent(Form);
    Parent->SetBounds(0, 0, 800 * Scale, 600 * Scale);
    Parent->SetParent(Form);
    for (int I = 0; I < State.range(0); ++I) {
        auto* Child = new TTransparentChild(Form);
        Child->SetBounds(10 + (I % 16) * 49, 10 + (I / 16) * 49, 40, 40);
        Child->SetParent(Parent);
    }
    Form->Show();
    Application().ProcessMessages();
    const TRect All = Form->BackBuffer().BoundsRect();
    for (auto _ : State) {
        Form->AddDamage(All, true);
        Form->PaintPending();
    }
    State.counters["children"] = double(State.range(0));
}
BENCHMARK(BM_TransparentChildren)
    ->ArgsProduct({{0, 48, 192}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
