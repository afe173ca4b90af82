#pragma once
// FolderBarTest: a shown form (gui/StdFixture.h: controls made on it, the user's input, the
// pixels it shows) with the package loaded for the length of the test, as the package kit
// loads it (kit/PackageFixture.h), for the folder bar, the group box and the transparent group
// box; and helpers that find what was drawn on a plain background.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>

#include "buttons/NonThemedSpeedButton.h"
#include "foundation/MVColorMixer.h"
#include "gfx/Color32.h"
#include "gui/StdFixture.h"
#include "gui/streaming/PropertyInfo.h"
#include "package/MVPackage.h"
#include "panels/FolderBar.h"

namespace morvane {

class FolderBarTest : public StdTest {
  protected:
    void SetUp() override {
        FPackage.emplace();
        StdTest::SetUp();
    }
    void TearDown() override {
        StdTest::TearDown();
        FPackage.reset();
    }

    // A folder bar on the form, painted.
    TFolderBar& MakeBar(int W = 200, TAppInterfaceStyle Style = aisApp) {
        auto& Bar = Make<TFolderBar>(Bounds(10, 10, W, 23));
        Bar.SetStyle(Style);
        PumpIdle();
        return Bar;
    }

  private:
    std::optional<TPackageScope> FPackage;
};

// The bounding box of the pixels of B in R that differ from Background (empty when none).
inline TRect DrawnBox(const TBitmap32& B, const TRect& R, TColor32 Background) {
    TRect Box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int Y = std::max(R.Top, 0); Y < std::min(R.Bottom, B.Height()); ++Y)
        for (int X = std::max(R.Left, 0); X < std::min(R.Right, B.Width()); ++X)
            if (B.Pixel(X, Y) != Background)
                Box = {std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1),
                       std::max(Box.Bottom, Y + 1)};
    return Box.Left > Box.Right ? TRect{} : Box;
}

// The names of the properties a class shows (published and not hidden).
inline std::set<std::string> PublishedNames(const TClassInfo& Info) {
    std::set<std::string> Names;
    for (const TPropInfo& P : Info.Properties())
        if (!P.Hidden()) Names.insert(P.Name());
    return Names;
}

// The whole bar's drawn box over its dark background (for bars drawn without the ramp).
inline TRect DrawnOnBar(const TFolderBar& Bar, const TRect& R) {
    return DrawnBox(Bar.Image().Bitmap32(), R, Color32(Bar.ColorDark()));
}

}  // namespace morvane
