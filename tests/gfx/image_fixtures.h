#pragma once
// Image files made for the image tests: PNGs written by libpng from raw samples, hand-built PNG
// chunks for hostile files, JPEGs written by libjpeg, and a scratch folder.

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace morvane::testing {

using TBytes = std::vector<std::uint8_t>;

// A PNG as libpng writes it from samples in the file's own terms: per pixel, one sample per
// channel (index, grey, grey+alpha, RGB or RGBA), each below 2^BitDepth.
struct TPngLayout {
    int Width = 1;
    int Height = 1;
    int ColorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int BitDepth = 8;
    bool Interlaced = false;
    std::vector<png_color> Palette;
    std::vector<png_byte> PaletteAlpha;            // tRNS of a palette image
    std::optional<png_color_16> TransparentColor;  // tRNS of a grey or RGB image
};
// Samples per pixel of a PNG colour type.
int Channels(int colorType);

TBytes WritePngSamples(const TPngLayout& layout, const std::vector<std::uint16_t>& samples);

// An 8-bit RGBA PNG of the pixels (0xAARRGGBB), written by libpng.
TBytes WritePngPixels(const TBitmap32& pixels);

// Raw PNG building blocks: the signature, one chunk with its length and CRC, an IHDR chunk.
TBytes PngSignature();
TBytes PngChunk(const std::string& type, const TBytes& data);
TBytes PngHeaderChunk(std::uint32_t width, std::uint32_t height, int bitDepth = 8,
                      int colorType = PNG_COLOR_TYPE_RGB_ALPHA);
// The file with extra chunks inserted right after IHDR.
TBytes InsertAfterHeader(const TBytes& png, const TBytes& chunks);

// A JPEG written by libjpeg from interleaved 8-bit samples: RGB, grey, or CMYK with inverted
// inks as Adobe's writers store them (libjpeg adds the Adobe marker).
enum TJpegInput { jiRGB, jiGrey, jiCMYK };
struct TJpegLayout {
    int Width = 1;
    int Height = 1;
    TJpegInput In = jiRGB;
    int Quality = 95;
    bool Progressive = false;
    // A full successive-approximation script for a one-component image: every coefficient in
    // its own scan, each sent in two halves (2 + 2 * 63 = 128 scans).
    bool ManyScans = false;
};
TBytes WriteJpeg(const TJpegLayout& layout, const std::vector<std::uint8_t>& samples);

// Bitmaps and pixels.
std::unique_ptr<TBitmap32> MakeBitmap(int width, int height, const std::vector<TColor32>& pixels);
std::vector<TColor32> PixelsOf(const TBitmap32& bitmap);
TBytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const TBytes& data);

// A fresh folder, removed with everything in it at the end of the test.
class TScratchDir {
  public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;
    std::string File(const std::string& name) const { return (FPath / name).string(); }

  private:
    std::filesystem::path FPath;
};

// Sets the process-wide image limits for one test and restores them afterwards.
class TLimitsOverride {
  public:
    explicit TLimitsOverride(const TImageLimits& limits) : FSaved(DefaultImageLimits()) {
        SetDefaultImageLimits(limits);
    }
    ~TLimitsOverride() { SetDefaultImageLimits(FSaved); }
    TLimitsOverride(const TLimitsOverride&) = delete;
    TLimitsOverride& operator=(const TLimitsOverride&) = delete;

  private:
    TImageLimits FSaved;
};

}  // namespace morvane::testing
