// Text measuring and drawing: what list boxes and trees do on every paint.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"

namespace morvane {
namespace {

// Short captions of varied length, like the rows of a list.
std::vector<std::string> Captions(int count) {
    static const char* const words[] = {"Open",    "Save",   "Print",  "Settings", "Network",
                                        "Display", "Sound",  "Users",  "Updates",  "Backup",
                                        "Folders", "Colour", "Memory", "Language", "Help"};
    std::vector<std::string> captions;
    captions.reserve(std::size_t(count));
    // The word pair repeats every 15 captions, and the number keeps each caption distinct: 0 gives
    // "Open Settings 0", 1 gives "Save Folders 1".
    for (int i = 0; i < count; ++i)
        captions.push_back(std::string(words[i % 15]) + " " + words[(i * 7 + 3) % 15] + " " +
                           std::to_string(i));
    return captions;
}

void BM_MeasureShortStrings(benchmark::State& state) {
    const std::vector<std::string> captions = Captions(10000);
    TCanvas canvas;
    // One measurement before the loop keeps first-use work on this canvas out of the timing.
    canvas.TextWidth("warm up");
    for (auto _ : state) {
        int total = 0;
        for (const std::string& s : captions) total += canvas.TextWidth(s);
        // Using the sum stops the compiler from dropping the measurements as unused.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(captions.size()));
}
BENCHMARK(BM_MeasureShortStrings)->Unit(benchmark::kMillisecond);

void BM_FitShortStrings(benchmark::State& state) {
    const std::vector<std::string> captions = Captions(10000);
    TCanvas canvas;
    for (auto _ : state) {
        int total = 0;
        TSize size;
        for (const std::string& s : captions) {
            int fit = 0;
            // Asks how many characters of the caption fit in a width of 60; the null argument
            // declines the running widths of the single characters.
            GetTextExtentExPoint(&canvas, s, 60, &fit, nullptr, size);
            total += fit;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(captions.size()));
}
BENCHMARK(BM_FitShortStrings)->Unit(benchmark::kMillisecond);

// 1,000 lines of about 60 characters into a 640 x 480 bitmap, 13-pixel rows wrapping around.
void DrawLines(benchmark::State& state, TFontQuality quality) {
    TBitmap32 bitmap(640, 480);
    TCanvas canvas(bitmap);
    // No background is filled behind the text, so the loop times the glyphs alone, laid over those
    // of earlier lines.
    canvas.SetBkMode(TRANSPARENT);
    canvas.Font().SetQuality(quality);
    const std::string line = "The quick brown fox jumps over the lazy dog, 0123456789 times.";
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) canvas.TextOut(4, (i * 13) % 470, line);
        // Nothing reads the bitmap back, so this makes the compiler treat its pixels as used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_DrawLinesAntialiased(benchmark::State& state) {
    DrawLines(state, fqDefault);
}
BENCHMARK(BM_DrawLinesAntialiased)->Unit(benchmark::kMillisecond);

// Differs from the antialiased run in font quality only, so the two times compare directly.
void BM_DrawLinesMonochrome(benchmark::State& state) {
    DrawLines(state, fqNonAntialiased);
}
BENCHMARK(BM_DrawLinesMonochrome)->Unit(benchmark::kMillisecond);

void BM_DrawLinesRotated(benchmark::State& state) {
    TBitmap32 bitmap(480, 640);
    TCanvas canvas(bitmap);
    canvas.SetBkMode(TRANSPARENT);
    // Orientation counts tenths of a degree, so 900 turns the text a quarter turn to read upwards.
    // That is why the bitmap is taller than wide, each line starts low at y = 600, and the
    // 13-pixel step moves x instead of y.
    canvas.Font().SetOrientation(900);
    const std::string line = "The quick brown fox jumps over the lazy dog.";
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) canvas.TextOut((i * 13) % 470, 600, line);
        benchmark::ClobberMemory();
    }
    // Each iteration draws 100 lines, not 1,000, and the item count must match for a true rate per
    // line.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DrawLinesRotated)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
