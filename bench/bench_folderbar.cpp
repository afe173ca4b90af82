// A 600-pixel folder bar with an icon, both captions and its close button, on a shown form:
// the full rendering after a colour change (WM_SYSCOLORCHANGE: the colours read again, the
// ramp drawn row by row, icon and captions, the copy to the window) against a plain repaint,
// which only copies the cached image.

#include <benchmark/benchmark.h>

#include <memory>

#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/ImgList.h"
#include "gui/kernel/Messages.h"
#include "package/MVPackage.h"
#include "panels/FolderBar.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {
namespace {

struct TBench {
    explicit TBench(int W) {
        SetBackend(std::make_unique<THeadlessBackend>());
        MorvanePackage().Load();
        Form = std::make_unique<TForm>(&Application());
        Form->SetBounds(0, 0, W + 40, 100);
        Icons = std::make_unique<TImageList>(nullptr);
        TBitmap32 Icon(16, 16);
        Icon.Clear(0xFF3070C0);
        Icons->Add(Icon);
        Bar = new TFolderBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->SetBounds(10, 10, W, 23);
        Bar->SetImageList(Icons.get());
        Bar->SetContent("Customers", "124 records, 3 selected", 0);
        Bar->SetShowCloseBtn(true);
        Form->Show();
        Application().ProcessMessages();
    }
    ~TBench() {
        Form.reset();
        Icons.reset();
        MorvanePackage().Unload();
        ResetBackend();
    }
    std::unique_ptr<TForm> Form;
    std::unique_ptr<TImageList> Icons;
    TFolderBar* Bar = nullptr;
};

void BM_FolderBarRedrawAfterColourChange(benchmark::State& State) {
    TBench B(int(State.range(0)));
    for (auto _ : State) {
        B.Bar->Perform(WM_SYSCOLORCHANGE, 0, 0);
        benchmark::DoNotOptimize(B.Bar->Image().Bitmap32().Bits());
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_FolderBarRepaintFromImage(benchmark::State& State) {
    TBench B(int(State.range(0)));
    const int Drawn = B.Bar->DrawCount();
    for (auto _ : State) {
        B.Bar->Repaint();
        benchmark::DoNotOptimize(B.Bar->Image().Bitmap32().Bits());
    }
    if (B.Bar->DrawCount() != Drawn) State.SkipWithError("a repaint rendered the bar again");
    State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_FolderBarRedrawAfterColourChange)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FolderBarRepaintFromImage)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
