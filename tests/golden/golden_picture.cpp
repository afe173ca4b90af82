// golden_picture: the pictures of the golden screenshot tests (Golden.cmake).
//
//   golden_picture crop WINDOW.png X Y W H OUT.png
//       writes the rectangle X Y W H of the window's picture (a gallery page's body)
//   golden_picture compare EXPECTED.png ACTUAL.png
//       compares with a small tolerance: a pixel differs when one of its channels is off by
//       more than kChannelTolerance, and the pictures match when they have the same size and
//       at most kDifferingPixels pixels differ (room for a glyph rasterised a little
//       differently, not for a changed control). Prints the largest channel difference and
//       where it is; exits 1 when the pictures do not match.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/SysUtils.h"
#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace {

using namespace morvane;

constexpr int kChannelTolerance = 8;
constexpr long kDifferingPixels = 64;

const char* const kUsage =
    "usage: golden_picture crop WINDOW.png X Y W H OUT.png\n"
    "       golden_picture compare EXPECTED.png ACTUAL.png\n";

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

int Crop(char** Args) {
    const auto Window = Load(Args[0]);
    const int X = StrToInt(Args[1]), Y = StrToInt(Args[2]), W = StrToInt(Args[3]),
              H = StrToInt(Args[4]);
    if (X < 0 || Y < 0 || W <= 0 || H <= 0 || X + W > Window->Width() || Y + H > Window->Height())
        throw std::runtime_error("the rectangle is not inside the window's picture");
    TBitmap32 Part(W, H);
    for (int Row = 0; Row < H; ++Row)
        for (int Col = 0; Col < W; ++Col) Part.SetPixel(Col, Row, Window->Pixel(X + Col, Y + Row));
    SavePNG(Part, Args[5]);
    return 0;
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
    const std::string Command = argc > 1 ? argv[1] : "";
    try {
        if (Command == "crop" && argc == 8) return Crop(argv + 2);
        if (Command == "compare" && argc == 4) return Compare(argv[2], argv[3]);
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "golden_picture: %s\n", E.what());
        return 2;
    }
}
