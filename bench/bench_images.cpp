// Decoding the kind of PNG a skin is made of: small RGBA pieces with soft, anti-aliased edges,
// read from memory as the skin loader does once per piece.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/Images.h"

namespace {

using morvane::TBitmap32;

// A button-like piece: a vertical gradient with a border whose alpha fades out over 3 pixels.
std::vector<std::uint8_t> SkinPng(int width, int height) {
    TBitmap32 piece(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            const int alpha = edge >= 3 ? 255 : 60 + edge * 65;
            const int shade = 170 + 60 * y / height;
            piece.SetPixel(x, y, morvane::Color32(shade - 40, shade - 10, shade, alpha));
        }
    return morvane::EncodePNG(piece);
}

void DecodeSkinPiece(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const std::vector<std::uint8_t> png = SkinPng(width, height);
    for (auto _ : state) {
        auto bitmap = morvane::DecodePNG(png);
        benchmark::DoNotOptimize(bitmap->Bits());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * std::int64_t(png.size()));
    state.counters["file_bytes"] = double(png.size());
}
BENCHMARK(DecodeSkinPiece)->Args({30, 30})->Args({300, 30});

// The skin loader's path: decode, then copy into the caller's bitmap.
void LoadSkinPieceIntoBitmap(benchmark::State& state) {
    const std::vector<std::uint8_t> png = SkinPng(int(state.range(0)), int(state.range(1)));
    TBitmap32 target;
    for (auto _ : state) {
        const bool loaded = morvane::LoadBitmap32FromPNGData(png, target);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoadSkinPieceIntoBitmap)->Args({30, 30})->Args({300, 30});

}  // namespace
