// The gallery's full frame, page by page: every window of the form damaged and painted again
// on the headless backend, as after the window was uncovered.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Gallery.h"
#include "GallerySkins.h"
#include "foundation/MVRegistry.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "package/MVPackage.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

class TBenchGallery {
  public:
    explicit TBenchGallery(int Page) {
        SetCurAppDataDir(std::string(MORVANE_SOURCE_DIR) + "/assets/skins/");
        MorvanePackage().Load();
        SetBackend(std::make_unique<THeadlessBackend>());
        Form = new gallery::TGalleryForm(&Application());
        Form->ShowPage(Page);
        Form->Show();
        Application().ProcessMessages();
    }
    ~TBenchGallery() {
        ResetBackend();
        gallery::FreeSkinImages();
        MorvanePackage().Unload();
        SetCurAppDataDir("");
    }
    gallery::TGalleryForm* Form;
};

void BM_GalleryFrame(benchmark::State& State) {
    TBenchGallery G(int(State.range(0)));
    State.SetLabel(G.Form->PageTitle(int(State.range(0))));
    const TRect All = G.Form->BackBuffer().BoundsRect();
    for (auto _ : State) {
        G.Form->AddDamage(All, true);  // every window and control, not only the form's own
        G.Form->PaintPending();
        benchmark::DoNotOptimize(G.Form->BackBuffer().Bits());
    }
}
BENCHMARK(BM_GalleryFrame)
    ->DenseRange(0, int(gallery::GalleryPages().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
