// DrawParentBackground: a transparent window shows exactly what its parent shows under it, the
// parent's own paint and its graphic controls, wherever the window stands.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Bitmap32.h"
#include "gui/StdFixture.h"

namespace morvane {
namespace {

// A parent that stretches a picture over its client.
class TPictureParent : public TCustomControl {
  public:
    explicit TPictureParent(TComponent* Owner) : TCustomControl(Owner), FPicture(13, 7) {
        for (int Y = 0; Y < 7; ++Y)
            for (int X = 0; X < 13; ++X) FPicture.SetPixel(X, Y, Color32(X * 19, Y * 37, 90));
    }

  protected:
    void Paint() override { Canvas().CopyRect(ClientRect(), FPicture, FPicture.BoundsRect()); }

  private:
    TBitmap32 FPicture;
};

// A graphic control of the parent: a filled square.
class TSquare : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;

  protected:
    void Paint() override {
        Canvas().Brush().SetColor(clTeal);
        Canvas().FillRect(ClientRect());
    }
};

// A window that paints nothing of its own.
class TClearWindow : public TCustomControl {
  public:
    using TCustomControl::TCustomControl;

  protected:
    void Paint() override { ThemeServices().DrawParentBackground(*this, &Canvas()); }
};

using ParentBackgroundTest = StdTest;

TEST_F(ParentBackgroundTest, ClearWindowsShowExactlyWhatTheParentShows) {
    auto& Parent = Make<TPictureParent>(Bounds(5, 5, 300, 220));
    Make<TSquare>(Bounds(40, 30, 50, 50), &Parent);
    const std::vector<TColor32> Alone = PixelsOf(Parent);
    // Windows over the picture, over the square, across its edge and cut by the parent's edge.
    for (const TRect& R : {Bounds(0, 0, 30, 20), Bounds(45, 35, 20, 20), Bounds(80, 60, 40, 40),
                           Bounds(280, 200, 40, 40), Bounds(150, 100, 60, 30)})
        Make<TClearWindow>(R, &Parent);
    F->Invalidate();
    EXPECT_TRUE(PixelsOf(Parent) == Alone);
}

}  // namespace
}  // namespace morvane
