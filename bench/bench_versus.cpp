// The pixel routines side by side with established libraries on the same work: fills against
// memset, straight-alpha blending against pixman's premultiplied OVER, the Lanczos stretch
// against pixman's separable Lanczos3, and PNG decoding against libpng's simplified API on the
// default skins. Each pair runs back to back and the ratio ours / reference is printed last.

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace morvane {
namespace {

// Both sides of the fill and blend pairs use this size, so each iteration covers the same
// 2,073,600 pixels, or 8,294,400 bytes.
constexpr int kW = 1920, kH = 1080;

// Scales each colour channel by alpha / 255 and leaves alpha as it is; adding 127 before the
// division rounds to nearest. With 0x80204060, alpha is 128 and red is (32 * 128 + 127) / 255 =
// 16, and the whole pixel becomes 0x80102030.
TColor32 Premultiplied(TColor32 c) {
    const TColor32 a = c >> 24;
    const auto ch = [a](TColor32 v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
}

// Arg 2 gives the source an alpha that changes from pixel to pixel.
TColor32 SourcePixel(const benchmark::State& state, int x, int y) {
    // The mask wraps the sum into a byte: x = 100, y = 0 gives 700 & 0xFF = 188. Horizontal
    // neighbours differ by 7 modulo 256, so no row has a run of equal alpha.
    if (state.range(0) == 2) return Color32(x & 0xFF, y & 0xFF, 90, (x * 7 + y * 3) & 0xFF);
    return Color32(x & 0xFF, y & 0xFF, 90, 128);
}

// A pixman image over the pixels of a bitmap (premultiplied there by the caller).
pixman_image_t* PixmanOver(TBitmap32& bitmap) {
    // The image borrows the pixels, so the bitmap must outlive it and keep its buffer. The last
    // argument is the row stride in bytes, which takes the rows as packed without padding.
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.Width(), bitmap.Height(), bitmap.Bits(),
                                    bitmap.Width() * 4);
}

void FillOurs(benchmark::State& state) {
    TBitmap32 target(kW, kH);
    for (auto _ : state) {
        target.FillRect(0, 0, kW, kH, 0xFF336699);
        benchmark::DoNotOptimize(target.Bits());
    }
}

void FillMemset(benchmark::State& state) {
    TBitmap32 target(kW, kH);
    for (auto _ : state) {
        // memset repeats a single byte, so every pixel becomes 0x5A5A5A5A, while the other side of
        // the pair has to repeat a four-byte pattern.
        std::memset(target.Bits(), 0x5A, std::size_t(kW) * kH * 4);
        benchmark::DoNotOptimize(target.Bits());
    }
}

// Arg 0: an opaque target; args 1 and 2: a half-transparent one.
TColor32 BlendBackground(const benchmark::State& state) {
    return state.range(0) == 0 ? 0xFF204060 : 0x80204060;
}

void BlendOurs(benchmark::State& state) {
    TBitmap32 source(kW, kH), target(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) source.SetPixel(x, y, SourcePixel(state, x, y));
    source.SetDrawMode(dmBlend);
    for (auto _ : state) {
        // Blending changes its own target, so the background is restored before each pass, with
        // the clock stopped to keep the clearing out of the result.
        state.PauseTiming();
        target.Clear(BlendBackground(state));
        state.ResumeTiming();
        source.DrawTo(target, 0, 0);
        benchmark::DoNotOptimize(target.Bits());
    }
}

void BlendPixman(benchmark::State& state) {
    TBitmap32 source(kW, kH), target(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) source.SetPixel(x, y, Premultiplied(SourcePixel(state, x, y)));
    pixman_image_t* src = PixmanOver(source);
    pixman_image_t* dst = PixmanOver(target);
    for (auto _ : state) {
        // Without the reset a translucent target would grow more opaque with each pass: alpha 128
        // over 128 gives about 128 + 128 * 127 / 255 = 192, and the next pass would start from
        // there.
        state.PauseTiming();
        target.Clear(Premultiplied(BlendBackground(state)));
        state.ResumeTiming();
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH);
        benchmark::DoNotOptimize(target.Bits());
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

// A skin piece stretched with Lanczos and blended onto an opaque face.
TColor32 PiecePixel(int x, int y) {
    // The factor 8 keeps the channels within a byte for sources up to 32 pixels a side (31 * 8 =
    // 248). Alpha starts at 128 and reaches 186 at the far corner of a 30 x 30 piece.
    return Color32(x * 8, y * 8, 200, 128 + (x + y) % 128);
}

void LanczosOurs(benchmark::State& state) {
    const int sw = int(state.range(0)), sh = int(state.range(1));
    const int dw = int(state.range(2)), dh = int(state.range(3));
    TBitmap32 source(sw, sh), target(dw, dh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) source.SetPixel(x, y, PiecePixel(x, y));
    source.SetDrawMode(dmBlend);
    source.SetStretchFilter(sfLanczos);
    // Cleared once, unlike in the blend pair: each pass blends onto the result of the one before,
    // here and on the pixman side alike.
    target.Clear(0xFF808080);
    for (auto _ : state) {
        source.DrawTo(target, target.BoundsRect());
        benchmark::DoNotOptimize(target.Bits());
    }
    state.SetItemsProcessed(state.iterations() * dw * dh);
}

void LanczosPixman(benchmark::State& state) {
    const int sw = int(state.range(0)), sh = int(state.range(1));
    const int dw = int(state.range(2)), dh = int(state.range(3));
    TBitmap32 source(sw, sh), target(dw, dh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) source.SetPixel(x, y, Premultiplied(PiecePixel(x, y)));
    // An opaque colour is its own premultiplied form, so it needs no conversion.
    target.Clear(0xFF808080);
    pixman_image_t* src = PixmanOver(source);
    pixman_image_t* dst = PixmanOver(target);
    // pixman maps target coordinates back to the source, so the scale is source / target, below 1
    // when enlarging. For 8 to 100 pixels it is 0.08, or 5242 in 16.16 fixed point.
    const pixman_fixed_t sx = pixman_double_to_fixed(double(sw) / dw);
    const pixman_fixed_t sy = pixman_double_to_fixed(double(sh) / dh);
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, sx, sy);
    pixman_image_set_transform(src, &scale);
    // Near the border the kernel reaches past the source. Repeating the edge pixels there keeps
    // the borders from fading into transparent black.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    int count = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, sx, sy, PIXMAN_KERNEL_LANCZOS3, PIXMAN_KERNEL_LANCZOS3, PIXMAN_KERNEL_LANCZOS3,
        PIXMAN_KERNEL_LANCZOS3, 4, 4);
    pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    // pixman_image_set_filter copies the parameters, so the array can go before the first
    // composite.
    std::free(params);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, dw, dh);
        benchmark::DoNotOptimize(target.Bits());
    }
    state.SetItemsProcessed(state.iterations() * dw * dh);
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

// Reads the files whole before timing starts, so the PNG pair measures decoding and not the disk.
// Directory order is unspecified, but one iteration decodes the full set.
std::vector<std::vector<std::uint8_t>> SkinFiles() {
    std::vector<std::vector<std::uint8_t>> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(MORVANE_SOURCE_DIR) + "/assets/skins")) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

void PngOurs(benchmark::State& state) {
    const auto files = SkinFiles();
    for (auto _ : state)
        for (const auto& file : files) {
            auto bitmap = DecodePNG(file);
            benchmark::DoNotOptimize(bitmap->Bits());
        }
    state.counters["files"] = double(files.size());
}

void PngLibpng(benchmark::State& state) {
    const auto files = SkinFiles();
    // Reused for every file: once it has the capacity for the largest image, resizing no longer
    // allocates.
    std::vector<std::uint8_t> pixels;
    for (auto _ : state)
        for (const auto& file : files) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
                state.SkipWithError(image.message);
                return;
            }
            // The format must be set between the two read calls: PNG_IMAGE_SIZE depends on it as
            // well as on the width and height that the first call filled in. BGRA takes 4 bytes a
            // pixel.
            image.format = PNG_FORMAT_BGRA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
            benchmark::DoNotOptimize(pixels.data());
        }
    state.counters["files"] = double(files.size());
}

// Prints ours / reference for every pair of runs named ".../ours" and ".../reference".
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // A repeated name overwrites its earlier time, so the last run counts.
        for (const Run& run : runs) FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %s\n", "pair", "ours / reference");
        for (const auto& [name, time] : FTimes) {
            // Arguments follow the side's name, so the swap happens mid-string:
            // "blend_1080p_opaque_target/ours/0" looks up "blend_1080p_opaque_target/reference/0"
            // and prints as "blend_1080p_opaque_target/0".
            const std::size_t at = name.find("/ours");
            if (at == std::string::npos) continue;
            std::string other = name;
            other.replace(at, 5, "/reference");
            // A pair whose other side did not run, as under a name filter, is left out, and a zero
            // time is never divided by.
            if (auto it = FTimes.find(other); it != FTimes.end() && it->second > 0)
                std::printf("%-44s %.3f\n", (name.substr(0, at) + name.substr(at + 5)).c_str(),
                            time / it->second);
        }
    }

  private:
    std::map<std::string, double> FTimes;
};

void Register() {
    benchmark::RegisterBenchmark("fill_1080p/ours", FillOurs);
    benchmark::RegisterBenchmark("fill_1080p/reference", FillMemset);
    // The number is both the index into the names and the argument that SourcePixel and
    // BlendBackground read, so the two must stay in step.
    for (int background : {0, 1, 2}) {
        const char* const names[] = {"blend_1080p_opaque_target", "blend_1080p_translucent_target",
                                     "blend_1080p_translucent_target_mixed_alpha"};
        const std::string name = names[background];
        benchmark::RegisterBenchmark((name + "/ours").c_str(), BlendOurs)->Arg(background);
        benchmark::RegisterBenchmark((name + "/reference").c_str(), BlendPixman)->Arg(background);
    }
    // Each array is source width and height, then target width and height, the order in which the
    // Lanczos functions read their ranges. The first case stretches only the width.
    for (auto [sw, sh, dw, dh] : {std::array{8, 30, 100, 30}, std::array{30, 30, 200, 200}}) {
        const std::string name = "lanczos_" + std::to_string(sw) + "x" + std::to_string(sh) +
                                 "_to_" + std::to_string(dw) + "x" + std::to_string(dh);
        benchmark::RegisterBenchmark((name + "/ours").c_str(), LanczosOurs)->Args({sw, sh, dw, dh});
        benchmark::RegisterBenchmark((name + "/reference").c_str(), LanczosPixman)
            ->Args({sw, sh, dw, dh});
    }
    benchmark::RegisterBenchmark("png_default_skins/ours", PngOurs);
    benchmark::RegisterBenchmark("png_default_skins/reference", PngLibpng);
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    morvane::Register();
    morvane::TRatioReporter reporter;
    // Runs the registered benchmarks and ends by calling the reporter's Finalize, which prints the
    // ratios, so registration has to come first.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
