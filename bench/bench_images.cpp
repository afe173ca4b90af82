// Decoding the kind of PNG a skin is made of: small RGBA pieces with soft, anti-aliased edges,
// read from memory as the skin loader does once per piece.

#include <benchmark/benchmark.h>
#include <zlib.h>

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

// Raw deflate data ended by a full flush, so that copies of it may follow one another.
std::vector<std::uint8_t> RawDeflate(const std::vector<std::uint8_t>& bytes) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&z, uLong(bytes.size())) + 16);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FULL_FLUSH);
    out.erase(out.begin() + std::ptrdiff_t(z.total_out), out.end());
    deflateEnd(&z);
    return out;
}

void AppendChunk(std::vector<std::uint8_t>& png, const char* type,
                 const std::vector<std::uint8_t>& data) {
    auto be32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(std::uint8_t(v >> shift));
    };
    be32(std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    be32(std::uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
}

// A 1 x 1 PNG whose zlib stream goes on with megabytes zero megabytes after the pixel (a hostile
// file: the decoder must not inflate past the image).
std::vector<std::uint8_t> PngWithTrailingZeros(int megabytes) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(png, "IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0});
    std::vector<std::uint8_t> stream = {0x78, 0x01};
    const std::vector<std::uint8_t> head = RawDeflate({0, 0xFF, 0, 0, 0xFF});
    const std::vector<std::uint8_t> block = RawDeflate(std::vector<std::uint8_t>(1 << 20, 0));
    stream.insert(stream.end(), head.begin(), head.end());
    for (int i = 0; i < megabytes; ++i) stream.insert(stream.end(), block.begin(), block.end());
    stream.insert(stream.end(), {0x03, 0x00, 0, 0, 0, 0});  // final block; the check is not reached
    for (std::size_t pos = 0; pos < stream.size(); pos += 1 << 16)
        AppendChunk(png, "IDAT",
                    {stream.begin() + std::ptrdiff_t(pos),
                     stream.begin() + std::ptrdiff_t(std::min(stream.size(), pos + (1 << 16)))});
    AppendChunk(png, "IEND", {});
    return png;
}

void DecodePngWithTrailingZeros(benchmark::State& state) {
    const std::vector<std::uint8_t> png = PngWithTrailingZeros(int(state.range(0)));
    for (auto _ : state) {
        TBitmap32 target;
        const bool loaded = morvane::LoadBitmap32FromPNGData(png, target);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_bytes"] = double(png.size());
}
BENCHMARK(DecodePngWithTrailingZeros)->Arg(1024)->Arg(8192)->Unit(benchmark::kMillisecond);

}  // namespace
