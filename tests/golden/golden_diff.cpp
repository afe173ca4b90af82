// golden_diff EXPECTED.png ACTUAL.png: compares two pictures with a small tolerance. A pixel
// differs when one of its channels is off by more than kChannelTolerance; the pictures match
// when they have the same size and at most kDifferingPixels pixels differ (room for a glyph
// rasterised a little differently, not for a changed control). Prints the largest channel
// difference and where it is, and exits 1 when the pictures do not match.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace {

using namespace morvane;

constexpr int kChannelTolerance = 8;
constexpr long kDifferingPixels = 64;

int ChannelDifference(TColor32 A, TColor32 B) {
    int Largest = 0;
    for (int Shift = 0; Shift < 32; Shift += 8)
        Largest = std::max(Largest, std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF)));
    return Largest;
}

std::unique_ptr<TBitmap32> Load(const std::string& Path) {
    auto Picture = std::make_unique<TBitmap32>();
    if (!LoadBitmap32FromPNG(Path, *Picture)) throw std::runtime_error("cannot read " + Path);
    return Picture;
}

int Compare(const std::string& ExpectedPath, const std::string& ActualPath) {
    const auto ExpectedPicture = Load(ExpectedPath), ActualPicture = Load(ActualPath);
    const TBitmap32 &Expected = *ExpectedPicture, &Actual = *ActualPicture;
    if (Expected.Width() != Actual.Width() || Expected.Height() != Actual.Height()) {
        std::printf("size differs: expected %d x %d, got %d x %d\n", Expected.Width(),
                    Expected.Height(), Actual.Width(), Actual.Height());
        return 1;
    }
    int Largest = 0, AtX = 0, AtY = 0;
    long Differing = 0;
    for (int Y = 0; Y < Expected.Height(); ++Y)
        for (int X = 0; X < Expected.Width(); ++X) {
            const int D = ChannelDifference(Expected.Pixel(X, Y), Actual.Pixel(X, Y));
            Differing += D > kChannelTolerance;
            if (D > Largest) Largest = D, AtX = X, AtY = Y;
        }
    std::printf(
        "largest channel difference %d at (%d, %d); %ld pixels differ by more than %d "
        "(at most %ld may)\n",
        Largest, AtX, AtY, Differing, kChannelTolerance, kDifferingPixels);
    return Differing > kDifferingPixels ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: golden_diff EXPECTED.png ACTUAL.png\n");
        return 2;
    }
    try {
        return Compare(argv[1], argv[2]);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "golden_diff: %s\n", E.what());
        return 2;
    }
}
