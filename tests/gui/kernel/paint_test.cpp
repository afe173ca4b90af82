// Painting: damage, the paint pass over the back buffer, clipping, opacity and canvases.

#include <gtest/gtest.h>

#include "gui/FrameworkControls.h"
#include "gui/GuiFixture.h"
#include "gui/widgets/ExtCtrls.h"

namespace morvane {
namespace {

class PaintTest : public GuiTest {
  protected:
    // A 200 × 100 red form, shown and painted.
    TForm* NewForm() {
        auto* f = new TForm(&Application());
        f->SetName("Form");
        f->SetColor(clRed);
        f->SetBounds(0, 0, 200, 100);
        f->OnPaint = [this, f](TObject*) { log.push_back(f->Name()); };
        return f;
    }
    void ShowAndPaint(TForm* f) {
        f->Show();
        PumpIdle();
        log.clear();
    }
    TColor32 Pixel(TForm* f, int x, int y) { return At(*FormPixels(*f), x, y); }
    TPaintLog log;
};

const TColor32 Red = Color32(clRed), Blue = Color32(clBlue), Green = Color32(clLime),
               Yellow = Color32(clYellow), White = Color32(clWhite);

TEST_F(PaintTest, WindowsPaintBackToFrontWithGraphicControlsRightAfterTheirParent) {
    TForm* f = NewForm();
    auto* panel = new TFillWindow(f, "Panel", clBlue, Rect(10, 10, 110, 60), &log);
    auto* onForm = new TFillGraphic(f, "OnForm", clLime, Rect(50, 30, 150, 80), &log);
    auto* onPanel = new TFillGraphic(panel, "OnPanel", clYellow, Rect(0, 0, 20, 20), &log);
    f->Show();
    PumpIdle();

    EXPECT_EQ(log, (TPaintLog{"Form", "OnForm", "Panel", "OnPanel"}));
    EXPECT_EQ(Pixel(f, 5, 5), Red);
    EXPECT_EQ(Pixel(f, 12, 12), Yellow);  // the panel's graphic control, over the panel
    EXPECT_EQ(Pixel(f, 60, 40), Blue);    // the window covers its graphic sibling
    EXPECT_EQ(Pixel(f, 120, 70), Green);  // the graphic control outside the window
    EXPECT_EQ(Pixel(f, 199, 99), Red);
    // The window's paint never reached under its graphic sibling's part outside it.
    EXPECT_EQ(panel->lastClip, Rect(0, 0, 100, 50));
    EXPECT_EQ(onForm->paints, 1);
    EXPECT_EQ(onPanel->paints, 1);
}

TEST_F(PaintTest, OverlappingWindowsAreClippedToTheirVisiblePart) {
    TForm* f = NewForm();
    auto* below = new TFillWindow(f, "Below", clBlue, Rect(0, 0, 60, 50), &log);
    auto* above = new TFillWindow(f, "Above", clLime, Rect(40, 0, 100, 50), &log);
    ShowAndPaint(f);
    EXPECT_EQ(Pixel(f, 50, 10), Green);

    below->Invalidate();
    PumpIdle();
    EXPECT_EQ(log, TPaintLog{"Below"});
    EXPECT_EQ(below->lastClip, Rect(0, 0, 40, 50));  // the part under "Above" is cut out
    EXPECT_EQ(Pixel(f, 50, 10), Green);

    const int abovePaints = above->paints;
    below->BringToFront();
    PumpIdle();
    EXPECT_EQ(Pixel(f, 50, 10), Blue);
    EXPECT_EQ(below->lastClip, Rect(0, 0, 60, 50));
    EXPECT_EQ(above->paints, abovePaints);  // nothing of it needed painting
}

TEST_F(PaintTest, InvalidationOnlyMarksAndCoalescesUntilIdleOrUpdate) {
    TForm* f = NewForm();
    auto* a = new TFillWindow(f, "A", clBlue, Rect(0, 0, 50, 50), &log);
    auto* b = new TFillWindow(f, "B", clLime, Rect(100, 0, 150, 50), &log);
    ShowAndPaint(f);
    const int presentsBefore = WindowOf(*f).PresentCount();

    a->Invalidate();
    a->Invalidate();
    b->Invalidate();
    EXPECT_TRUE(log.empty());  // nothing painted yet
    a->Update();               // paints only what is pending inside A
    EXPECT_EQ(log, TPaintLog{"A"});
    EXPECT_EQ(WindowOf(*f).PresentCount(), presentsBefore + 1);
    PumpIdle();  // the idle step paints the rest, once
    EXPECT_EQ(log, (TPaintLog{"A", "B"}));
    EXPECT_EQ(a->paints, 2);
    EXPECT_EQ(b->paints, 2);

    log.clear();
    a->Repaint();  // invalidates and updates at once
    EXPECT_EQ(log, TPaintLog{"A"});
    PumpIdle();
    EXPECT_EQ(log, TPaintLog{"A"});
}

TEST_F(PaintTest, EraseComesBeforePaintAndOnlyWhereAskedFor) {
    TForm* f = NewForm();
    auto* w = new TLogWindow(f);
    w->SetBounds(0, 0, 50, 50);
    w->SetParent(f);
    w->watch = [](unsigned m) { return m == WM_ERASEBKGND || m == WM_PAINT; };
    ShowAndPaint(f);
    w->log.clear();

    w->Invalidate();
    PumpIdle();
    EXPECT_EQ(w->log, (std::vector<unsigned>{WM_ERASEBKGND, WM_PAINT}));

    w->log.clear();
    TRect r = Rect(0, 0, 10, 10);
    InvalidateRect(w->Handle(), &r, false);
    PumpIdle();
    EXPECT_EQ(w->log, std::vector<unsigned>{WM_PAINT});
}

// csOpaque: the parent does not paint (or erase) under the control. A transparent control
// paints over what its parent painted and sees those pixels.
TEST_F(PaintTest, OpaqueControlsAreCutOutOfTheParentAndTransparentOnesSeeItsPixels) {
    TForm* f = NewForm();
    TRect formClip;
    f->OnPaint = [&](TObject*) {
        formClip = f->Canvas().ClipRect();
        f->Canvas().Brush().SetColor(clRed);
        f->Canvas().FillRect(f->ClientRect());
    };
    auto* opaque = new TFillGraphic(f, "Opaque", clBlue, Rect(0, 0, 200, 40));
    opaque->SetControlStyle(opaque->ControlStyle() + TControlStyle{csOpaque});
    auto* clear = new TFillGraphic(f, "Clear", clLime, Rect(10, 50, 50, 90));
    clear->framed = true;
    f->Show();
    PumpIdle();

    EXPECT_EQ(formClip, Rect(0, 40, 200, 100));
    EXPECT_EQ(Pixel(f, 5, 5), Blue);
    EXPECT_EQ(clear->seenUnder, clRed);
    EXPECT_EQ(Pixel(f, 10, 50), Green);  // the frame
    EXPECT_EQ(Pixel(f, 30, 70), Red);    // the parent's pixels inside it
}

// A paint may add, remove and resize controls: nothing walks a list that changed, and what
// changed is painted in a further round of the same pass.
TEST_F(PaintTest, APaintMayAddRemoveAndResizeControls) {
    TForm* f = NewForm();
    auto* doomed = new TFillWindow(f, "Doomed", clLime, Rect(100, 0, 150, 50), &log);
    auto* grows = new TFillGraphic(f, "Grows", clYellow, Rect(0, 60, 10, 70), &log);
    TFillGraphic* added = nullptr;
    auto* changer = new TFillWindow(f, "Changer", clBlue, Rect(0, 0, 50, 50), &log);
    changer->onPaint = [&](TFillWindow&) {
        if (added) return;
        added = new TFillGraphic(f, "Added", clWhite, Rect(160, 60, 190, 90), &log);
        delete doomed;
        doomed = nullptr;
        grows->SetWidth(40);
    };
    f->Show();
    PumpIdle();

    ASSERT_NE(added, nullptr);
    EXPECT_GE(added->paints, 1);
    EXPECT_EQ(Pixel(f, 170, 70), White);
    EXPECT_EQ(Pixel(f, 120, 10), Red);  // the freed window's place shows the form again
    EXPECT_EQ(Pixel(f, 35, 65), Yellow);
    EXPECT_FALSE(f->HasPendingPaint());
}

TEST_F(PaintTest, TheCanvasWorksOutsideAPaintClippedToTheVisibleClientArea) {
    TForm* f = NewForm();
    auto* w = new TFillWindow(f, "W", clBlue, Rect(10, 10, 60, 60));
    new TFillWindow(f, "Cover", clLime, Rect(40, 10, 60, 30));
    auto* g = new TFillGraphic(f, "G", clBlue, Rect(100, 10, 150, 60));
    ShowAndPaint(f);

    TCanvas& gc = g->Canvas();
    EXPECT_EQ(gc.ClipRect(), g->ClientRect());
    gc.Brush().SetColor(clWhite);
    gc.FillRect(Rect(-10, -10, 100, 100));  // clipped to the control

    TCanvas& wc = w->Canvas();
    EXPECT_EQ(wc.ClipRect(), w->ClientRect());  // the bounds of what is visible
    wc.Brush().SetColor(clYellow);
    wc.FillRect(w->ClientRect());
    EXPECT_EQ(Pixel(f, 20, 20), Blue);  // drawn, not shown yet
    PumpIdle();

    EXPECT_EQ(Pixel(f, 120, 20), White);
    EXPECT_EQ(Pixel(f, 99, 20), Red);
    EXPECT_EQ(Pixel(f, 20, 20), Yellow);
    EXPECT_EQ(Pixel(f, 45, 15), Green);  // the window on top kept its pixels
    EXPECT_EQ(Pixel(f, 45, 45), Yellow);
}

// A window whose class has no redraw-on-resize styles keeps what it showed when resized: only
// the part it gained is painted (in its new colour here), and the parent where it uncovered.
TEST_F(PaintTest, AWindowWithoutRedrawClassStylesRepaintsOnlyWhatItGains) {
    class TKeepingWindow : public TFillWindow {
      public:
        using TFillWindow::TFillWindow;
        bool Redraws = true;
        TColor Fill = clBlue;  // what it paints, changed without telling anyone

      protected:
        void Paint() override {
            Canvas().Brush().SetColor(Fill);
            Canvas().FillRect(ClientRect());
        }
        void CreateParams(TCreateParams& Params) override {
            TFillWindow::CreateParams(Params);
            if (!Redraws) Params.WindowClassStyle &= ~std::uint32_t(CS_HREDRAW | CS_VREDRAW);
        }
    };
    TForm* f = NewForm();
    auto* keeping = new TKeepingWindow(f, "Keeping", clBlue, Rect(10, 10, 60, 40));
    keeping->Redraws = false;
    auto* redrawing = new TKeepingWindow(f, "Redrawing", clBlue, Rect(10, 50, 60, 80));
    ShowAndPaint(f);
    for (TKeepingWindow* w : {keeping, redrawing}) {
        SCOPED_TRACE(w->Name());
        const int top = w->Top() + 5;
        w->Fill = clLime;
        w->SetWidth(90);
        PumpIdle();
        EXPECT_EQ(Pixel(f, 20, top), w->Redraws ? Green : Blue);
        EXPECT_EQ(Pixel(f, 80, top), Green);
        w->Fill = clYellow;
        w->SetWidth(30);
        PumpIdle();
        EXPECT_EQ(Pixel(f, 20, top), w->Redraws ? Yellow : Blue);
        EXPECT_EQ(Pixel(f, 50, top), Red);
        // A move repaints it whole.
        w->SetLeft(12);
        PumpIdle();
        EXPECT_EQ(Pixel(f, 20, top), Yellow);
    }
}

TEST_F(PaintTest, AControlWithoutAWindowPaintsNothingAndDoesNotFail) {
    TFillWindow* orphan = nullptr;
    {
        auto* owner = new TComponent(&Application());
        auto* lone = new TFillGraphic(nullptr, "Lone", clBlue, Rect(0, 0, 10, 10));
        orphan = new TFillWindow(nullptr, "Orphan", clBlue, Rect(0, 0, 10, 10));
        (void)owner;
        lone->Invalidate();
        lone->Repaint();
        lone->Update();
        EXPECT_FALSE(lone->Canvas().HandleAllocated());
        lone->Canvas().FillRect(Rect(0, 0, 5, 5));
        EXPECT_EQ(lone->paints, 0);
        delete lone;
    }
    orphan->Invalidate();
    orphan->Repaint();
    EXPECT_FALSE(orphan->HandleAllocated());
    EXPECT_EQ(orphan->paints, 0);
    EXPECT_THROW(orphan->HandleNeeded(), EInvalidOperation);
    delete orphan;

    // A hidden form keeps its damage and paints when shown.
    TForm* f = NewForm();
    auto* w = new TFillWindow(f, "W", clBlue, Rect(0, 0, 10, 10));
    f->HandleNeeded();
    w->Invalidate();
    PumpIdle();
    EXPECT_EQ(w->paints, 0);
    f->Show();
    PumpIdle();
    EXPECT_EQ(w->paints, 1);
}

TEST_F(PaintTest, AnOpaqueGraphicControlRepaintsAtOnceWithoutItsParent) {
    TForm* f = NewForm();
    auto* g = new TFillGraphic(f, "G", clBlue, Rect(0, 0, 40, 40), &log);
    g->SetControlStyle(g->ControlStyle() + TControlStyle{csOpaque});
    auto* over = new TFillGraphic(f, "Over", clLime, Rect(30, 30, 60, 60), &log);
    ShowAndPaint(f);

    g->SetColor(clYellow);  // invalidates; nothing painted yet
    log.clear();
    g->Repaint();
    EXPECT_EQ(log, (TPaintLog{"G", "Over"}));  // itself and what lies above it, no form
    EXPECT_EQ(Pixel(f, 10, 10), Yellow);
    EXPECT_EQ(Pixel(f, 35, 35), Green);
    (void)over;
}

// A picture with transparent pixels shows the parent through them; an opaque one covering
// the control makes it opaque, so its parent leaves that area alone.
TEST_F(PaintTest, AnImageShowsItsPictureOverItsParent) {
    TForm* f = NewForm();
    TBitmap32 pixels(20, 10);
    pixels.Clear(clTransparent32);
    pixels.FillRect(0, 0, 10, 10, Color32(0, 0, 255));
    TPNGImage png;
    png.AssignBitmap32(pixels);

    auto* image = new TImage(f);
    image->SetParent(f);
    image->SetAutoSize(true);
    image->Picture().SetGraphic(&png);
    EXPECT_EQ(image->BoundsRect(), Rect(0, 0, 20, 10));
    EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
    f->Show();
    PumpIdle();
    EXPECT_EQ(Pixel(f, 5, 5), Blue);
    EXPECT_EQ(Pixel(f, 15, 5), Red);  // through the transparent half

    image->SetAutoSize(false);
    image->SetBounds(0, 0, 40, 20);
    image->SetStretch(true);
    PumpIdle();
    EXPECT_EQ(image->DestRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(Pixel(f, 15, 15), Blue);
    EXPECT_EQ(Pixel(f, 25, 15), Red);

    pixels.Clear(Color32(0, 255, 0));
    png.AssignBitmap32(pixels);
    image->Picture().SetGraphic(&png);
    EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
    image->SetStretch(false);  // no longer covers the control: not opaque
    EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
    image->SetCenter(true);
    EXPECT_EQ(image->DestRect(), Rect(10, 5, 30, 15));
}

}  // namespace
}  // namespace morvane
