// TMVWinControl: rendering into the two bitmaps, showing, stale images, re-entrant Paint,
// borders drawn by derived controls and when MixColors runs.

#include <gtest/gtest.h>

#include "gfx/Images.h"

#include <functional>
#include <string>
#include <vector>

#include "foundation/MVBase.h"
#include "gui/GuiFixture.h"

namespace morvane {
namespace {

// Records the virtual steps; its Draw fills the drawing bitmap with Fill.
class TProbe : public TMVWinControl {
  public:
    using TMVWinControl::TMVWinControl;
    void PaintNow() { Paint(); }

    std::vector<std::string> Log;
    int Draws = 0;
    int Mixes = 0;
    TColor32 Fill = 0;
    std::function<void(TProbe&)> DuringDraw;

  protected:
    void Draw() override {
        ++Draws;
        Log.push_back("Draw");
        if (Fill) Bitmap().Clear(Fill);
        if (DuringDraw) DuringDraw(*this);
    }
    void DrawBorder() override {
        Log.push_back("DrawBorder");
        TMVWinControl::DrawBorder();
    }
    void MixColors() override { ++Mixes; }
};

// A border of its own, as a group box draws it: one pixel whatever BorderStyle says.
class TOwnBorder : public TMVWinControl {
  public:
    using TMVWinControl::TMVWinControl;

  protected:
    void DrawBorder() override {
        SetBorderWidths(1, 1);
        FullBitmap().FrameRectS(FullBitmap().BoundsRect(), Color32(clLime));
    }
};

class MVBaseTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 120, 80);
        Form->SetColor(clWhite);
    }
    template <class T>
    T* Place(const TRect& R) {
        auto* C = new T(Form);
        C->SetParent(Form);
        C->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        return C;
    }
    void ShowForm() {
        Form->Show();
        PumpIdle();
    }
    TColor32 Screen(int X, int Y) { return FormPixels(*Form)->Pixel(X, Y); }

    TForm* Form = nullptr;
};

const TColor32 Red = Color32(clRed), Blue = Color32(clBlue), Lime = Color32(clLime);

// Its bitmaps are as large as the control: a size beyond the image limits is refused, the old
// one kept, and lower limits set by the program hold too.
TEST_F(MVBaseTest, ASizeBeyondTheImageLimitsIsRefused) {
    auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
    EXPECT_THROW(P->SetBounds(0, 0, 20000, 20000), EInvalidArgument);
    EXPECT_THROW(P->SetWidth(16385), EInvalidArgument);
    EXPECT_EQ(P->BoundsRect(), Rect(10, 10, 50, 40));
    const TImageLimits Saved = DefaultImageLimits();
    TImageLimits Small = Saved;
    Small.MaxPixels = 1000;
    SetDefaultImageLimits(Small);
    EXPECT_THROW(P->SetBounds(0, 0, 100, 11), EInvalidArgument);
    P->SetBounds(0, 0, 100, 10);
    SetDefaultImageLimits(Saved);
    EXPECT_EQ(P->BoundsRect(), Rect(0, 0, 100, 10));
}

TEST_F(MVBaseTest, TheDrawingBitmapLiesInsideTheBorder) {
    struct TCase {
        TMVBorderStyle Style;
        int Width;
    };
    for (const TCase C :
         {TCase{mbsNone, 0}, TCase{mbsSingle, 1}, TCase{mbsDouble, 2}, TCase{7, 0}}) {
        SCOPED_TRACE(int(C.Style));
        auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
        P->SetBackColor(clRed);
        P->SetBorderStyle(C.Style);
        EXPECT_EQ(P->BorderWidthH(), C.Width);
        EXPECT_EQ(P->BorderWidthV(), C.Width);
        EXPECT_EQ(P->Bitmap().Width(), 40 - 2 * C.Width);
        EXPECT_EQ(P->Bitmap().Height(), 30 - 2 * C.Width);
        ShowForm();
        EXPECT_EQ(Screen(10 + C.Width, 10 + C.Width), Red);
        EXPECT_EQ(Screen(49 - C.Width, 39 - C.Width), Red);
        if (C.Width == 1) {
            EXPECT_EQ(Screen(10, 10), Color32(clBtnShadow));
        }
        if (C.Width == 2) {
            EXPECT_NE(Screen(10, 10), Red);
            EXPECT_NE(Screen(11, 11), Red);
        }
        delete P;
    }
}

TEST_F(MVBaseTest, DrawBitmapRendersAtOnceAndPaintOnlyShowsACurrentImage) {
    auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
    EXPECT_FALSE(P->BitmapValid());
    ShowForm();  // the first paint renders the stale image
    EXPECT_EQ(P->Draws, 1);
    EXPECT_TRUE(P->BitmapValid());
    P->Log.clear();
    P->Fill = Blue;
    P->DrawBitmap();
    EXPECT_EQ(P->Log, (std::vector<std::string>{"Draw", "DrawBorder"}));
    EXPECT_EQ(Screen(20, 20), Color32(clBtnFace));  // rendered, not shown yet
    P->Refresh();
    EXPECT_EQ(Screen(20, 20), Blue);
    EXPECT_EQ(P->Draws, 2);  // showing did not render again

    // Drawing straight on the drawing bitmap shows with the next Refresh.
    P->Bitmap().FillRect(0, 0, 5, 5, Red);
    P->Refresh();
    EXPECT_EQ(Screen(12, 12), Red);
    EXPECT_EQ(P->Draws, 2);

    P->InvalidateBitmap();
    P->Refresh();
    EXPECT_EQ(P->Draws, 3);
    EXPECT_EQ(Screen(12, 12), Blue);
}

TEST_F(MVBaseTest, AResizedControlRendersAgainAtItsNewSize) {
    auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
    P->SetBorderStyle(mbsSingle);
    P->Fill = Blue;
    ShowForm();
    const int Before = P->Draws;
    P->SetBounds(10, 10, 80, 50);
    PumpIdle();
    EXPECT_EQ(P->Draws, Before + 1);
    EXPECT_EQ(P->Bitmap().Width(), 78);
    EXPECT_EQ(P->Bitmap().Height(), 48);
    EXPECT_EQ(Screen(88, 58), Blue);
    EXPECT_EQ(Screen(89, 59), Color32(clBtnShadow));
}

TEST_F(MVBaseTest, PaintReenteredFromDrawLeavesTheNestedImage) {
    auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
    ShowForm();
    P->Fill = Red;
    P->DuringDraw = [](TProbe& Self) {
        if (Self.Draws > 1) return;
        // As a tree scrolling itself into range: mark stale and paint again from inside.
        Self.Fill = Blue;
        Self.InvalidateBitmap();
        Self.PaintNow();
    };
    P->Draws = 0;
    P->InvalidateBitmap();
    P->Refresh();
    EXPECT_EQ(P->Draws, 2);
    EXPECT_TRUE(P->BitmapValid());
    EXPECT_EQ(Screen(30, 25), Blue);
}

TEST_F(MVBaseTest, ADerivedBorderSetsItsWidthsAndChildrenAlignInsideIt) {
    auto* B = Place<TOwnBorder>(Rect(10, 10, 70, 50));
    B->SetBackColor(clRed);
    auto* Child = new TProbe(Form);
    Child->SetParent(B);
    Child->SetAlign(alClient);
    Child->Fill = Blue;
    ShowForm();
    EXPECT_EQ(B->Bitmap().Width(), 58);  // sized for the border DrawBorder chose
    EXPECT_EQ(B->Bitmap().Height(), 38);
    EXPECT_EQ(Child->BoundsRect(), Rect(1, 1, 59, 39));
    EXPECT_EQ(Screen(10, 10), Lime);
    EXPECT_EQ(Screen(69, 49), Lime);
    EXPECT_EQ(Screen(11, 11), Blue);
}

TEST_F(MVBaseTest, MixColorsRunsOnBackColorLoadingAndSystemColourChanges) {
    auto* P = Place<TProbe>(Rect(10, 10, 50, 40));
    ShowForm();
    EXPECT_EQ(P->Mixes, 0);
    P->SetBackColor(clBtnFace);
    EXPECT_EQ(P->Mixes, 1);
    static_cast<TComponent*>(P)->Loaded();
    EXPECT_EQ(P->Mixes, 2);
    Headless().SetSysColor(COLOR_BTNFACE, RGB(0, 128, 0));
    EXPECT_EQ(P->Mixes, 3);
    PumpIdle();
    // The stale image was rendered again with the new face colour.
    EXPECT_EQ(Screen(30, 25), Color32(RGB(0, 128, 0)));
}

}  // namespace
}  // namespace morvane
