#pragma once
// Progress bars for the tests: standalone ones (their off-screen bitmap is checked directly)
// and ones on a shown form (the screen is checked), with the package loaded.

#include <gtest/gtest.h>

#include "kit/PackageFixture.h"
#include "panels/ALProgressBar.h"

namespace morvane {

class ProgressBarTest : public PackageTest {
  protected:
    // A bar whose off-screen bitmap is W × H (the bar has a one-pixel border), rendered.
    TALProgressBar* NewBar(int W = 100, int H = 20) {
        auto* Bar = new TALProgressBar(&Application());
        Bar->SetBounds(0, 0, W + 2, H + 2);
        Bar->DrawBitmap();
        return Bar;
    }
    // A bar whose background and plain bar colour are the same grey, so that the position
    // changes nothing under the text.
    TALProgressBar* NewTextBar(int W, int H, TProgressDirection Direction) {
        TALProgressBar* Bar = NewBar(W, H);
        Bar->SetBarColorStyle(cs1Color);
        Bar->SetBarColor1(clGray);
        Bar->SetBackgroundColor(clGray);
        Bar->Font().SetColor(clBlack);
        Bar->SetInBarFontColor(clWhite);
        Bar->SetDirection(Direction);
        return Bar;
    }
    static TColor32 Px(const TALProgressBar* Bar, int X, int Y) {
        return Bar->Bitmap().Pixel(X, Y);
    }
    // A copy of the off-screen bitmap.
    static std::unique_ptr<TBitmap32> Snapshot(const TALProgressBar* Bar) {
        auto Copy = std::make_unique<TBitmap32>();
        Copy->Assign(Bar->Bitmap());
        return Copy;
    }
};

inline bool IsHorizontal(TProgressDirection D) {
    return D == pdLeftToRight || D == pdRightToLeft;
}

}  // namespace morvane
