#pragma once
// PanelTest: the package loaded (kit/PackageFixture.h) and a scratch application-data folder
// of the test's own (kit/FixtureSkins.h), which a test fills with the skin pictures and logos it
// needs (plain colour blocks, so that pixels can be checked), and a form to put controls on.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "kit/FixtureSkins.h"
#include "kit/PackageFixture.h"

namespace morvane {

class PanelTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Dir = FSkins.emplace().Dir();
    }
    void TearDown() override {
        PackageTest::TearDown();
        FSkins.reset();
    }

    // Writes a W × H PNG of one colour into the directory; returns its path.
    std::string WriteBlock(const std::string& Name, int W, int H, TColor32 Color) {
        const std::string Path = (Dir / Name).string();
        WriteSolidPNG(Path, W, H, Color);
        return Path;
    }
    std::string WritePNG(const std::string& Name, const TBitmap32& B) {
        const std::string Path = (Dir / Name).string();
        SavePNG(B, Path);
        return Path;
    }

    TForm* NewForm(int W = 400, int H = 200) {
        auto* F = new TForm(&Application());
        F->SetName("PanelForm");
        F->SetBounds(0, 0, W, H);
        return F;
    }

    std::filesystem::path Dir;  // the scratch application-data folder

  private:
    std::optional<TScratchAppData> FSkins;
};

// Pixels of Color in R.
inline int CountColor(const TBitmap32& B, const TRect& R, TColor32 Color) {
    int N = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            if (B.Pixel(X, Y) == Color) ++N;
    return N;
}

constexpr TColor32 kHeaderBlue = 0xFF2979EF;
constexpr TColor32 kRed32 = 0xFFFF0000, kGreen32 = 0xFF00FF00, kMagenta32 = 0xFFFF00FF,
                   kYellow32 = 0xFFFFFF00, kCyan32 = 0xFF00FFFF;

}  // namespace morvane
