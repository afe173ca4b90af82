// Alignment, anchors, constraints and auto-size.

#include <gtest/gtest.h>

#include "gui/FrameworkControls.h"
#include "gui/GuiFixture.h"

namespace morvane {
namespace {

using AlignTest = GuiTest;

// A 200 × 100 parent without a window: alignment does not wait for one.
struct TParent {
    // The form is owned by the application object and the panel by the form, so this struct has no
    // destructor and a test must not free them through it.
    TForm* form = new TForm(&Application());
    TFillWindow* panel = new TFillWindow(form, "Panel", clBlue, Rect(0, 0, 200, 100));
    // Creates the control on the panel with its designed bounds first and sets the alignment
    // afterwards. Unless the panel's alignment is disabled, SetAlign moves the control at once, so
    // the bounds passed in may already be gone when this returns.
    TFillGraphic* Add(const std::string& name, TAlign align, TRect bounds) {
        auto* c = new TFillGraphic(panel, name, clRed, bounds);
        c->SetAlign(align);
        return c;
    }
};

TEST_F(AlignTest, AlignedControlsShareTheClientAreaInTheUsualOrder) {
    TParent p;
    // Placed while alignment waits, so the designed positions decide the order.
    p.panel->DisableAlign();
    // Created first, yet it gets what the others leave: the result depends on the kind of
    // alignment, not on the order of creation.
    auto* client = p.Add("Client", alClient, Rect(0, 0, 10, 10));
    auto* right = p.Add("Right", alRight, Rect(0, 0, 30, 10));
    auto* top2 = p.Add("Top2", alTop, Rect(0, 50, 10, 60));
    auto* top1 = p.Add("Top1", alTop, Rect(0, 5, 10, 15));  // higher up: goes first
    auto* bottom = p.Add("Bottom", alBottom, Rect(0, 0, 10, 20));
    auto* left = p.Add("Left", alLeft, Rect(0, 0, 40, 10));
    auto* none = p.Add("None", alNone, Rect(3, 4, 10, 10));
    p.panel->EnableAlign();

    // Tops and bottoms take the full width first: 0 to 10, 10 to 20 and 80 to 100. Left and right
    // then share the height from 20 to 80, and the client control fills the width from 40 to 170.
    EXPECT_EQ(top1->BoundsRect(), Rect(0, 0, 200, 10));
    EXPECT_EQ(top2->BoundsRect(), Rect(0, 10, 200, 20));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 80, 200, 100));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 20, 40, 80));
    EXPECT_EQ(right->BoundsRect(), Rect(170, 20, 200, 80));
    EXPECT_EQ(client->BoundsRect(), Rect(40, 20, 170, 80));
    EXPECT_EQ(none->BoundsRect(), Rect(3, 4, 10, 10));

    // Hiding one gives its room to the others; the parent's new size is shared again.
    top2->Hide();
    // The hidden control was 10 high, so the top edge of the remaining area moves from 20 up to
    // 10.
    EXPECT_EQ(client->BoundsRect(), Rect(40, 10, 170, 80));
    p.panel->SetBounds(0, 0, 300, 150);
    // Aligned controls keep their own thickness: the bottom one now takes 130 to 150 and the right
    // one 270 to 300.
    EXPECT_EQ(right->BoundsRect(), Rect(270, 10, 300, 130));
    EXPECT_EQ(client->BoundsRect(), Rect(40, 10, 270, 130));
}

// The application header's way: AlignControls with a rectangle shrunk on every side.
class TInset : public TFillWindow {
  public:
    using TFillWindow::TFillWindow;

  protected:
    void AlignControls(TControl* c, TRect& r) override {
        // Must come before the inherited call, which lays the controls out inside r. For the 100 ×
        // 60 window, r becomes 5, 5, 95, 55.
        r = InflateRect(r, -5, -5);
        TFillWindow::AlignControls(c, r);
    }
};

TEST_F(AlignTest, AShrunkAlignmentRectangleLeavesAMargin) {
    auto* form = new TForm(&Application());
    auto* inset = new TInset(form, "Inset", clBlue, Rect(0, 0, 100, 60));
    auto* top = new TFillGraphic(inset, "Top", clRed, Rect(0, 0, 10, 10));
    top->SetAlign(alTop);
    auto* fill = new TFillGraphic(inset, "Fill", clRed, Rect(0, 0, 10, 10));
    fill->SetAlign(alClient);
    // The top control keeps its height of 10 inside the shrunk rectangle, so it ends at 15 and the
    // fill starts there. The margin is still 5 after both controls were aligned, so it does not
    // add up from one pass to the next.
    EXPECT_EQ(top->BoundsRect(), Rect(5, 5, 95, 15));
    EXPECT_EQ(fill->BoundsRect(), Rect(5, 15, 95, 55));
}

TEST_F(AlignTest, DisabledAlignmentCatchesUpOnce) {
    TParent p;
    int aligned = 0;
    auto* top = p.Add("Top", alNone, Rect(0, 30, 10, 40));
    top->OnResize = [&](TObject*) { ++aligned; };
    p.panel->DisableAlign();
    // Calls nest: two disables need two enables before anything is aligned.
    p.panel->DisableAlign();
    top->SetAlign(alTop);
    top->SetHeight(20);
    // The new height applies at once, from 30 to 50, while the new alignment has not moved the
    // control yet.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 30, 10, 50));
    p.panel->EnableAlign();
    // One disable is still open, so the control stays where it was.
    EXPECT_EQ(top->Top(), 30);
    p.panel->EnableAlign();
    // The last enable aligns with the current height of 20, not the 10 the control was created
    // with.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
}

TEST_F(AlignTest, ConstraintsLimitEverySizeChange) {
    TParent p;
    auto* c = p.Add("C", alNone, Rect(0, 0, 50, 50));
    c->Constraints().SetMinWidth(20);
    c->Constraints().SetMaxWidth(60);
    c->Constraints().SetMaxHeight(30);  // applies at once
    EXPECT_EQ(c->Height(), 30);
    struct Case {
        int w, h, expectW, expectH;
    };
    // With no minimum height set, 5 × 5 is raised to 20 in width but keeps its height of 5. 100 ×
    // 100 is cut to 60 × 30, and 40 × 25 lies within the limits.
    for (const Case& k : {Case{5, 5, 20, 5}, Case{100, 100, 60, 30}, Case{40, 25, 40, 25}}) {
        c->SetBounds(0, 0, k.w, k.h);
        EXPECT_EQ(c->Width(), k.expectW) << k.w;
        EXPECT_EQ(c->Height(), k.expectH) << k.h;
    }
    EXPECT_THROW(c->Constraints().SetMinHeight(-1), EInvalidArgument);

    // A limited control aligned to the bottom still sits on the bottom edge.
    c->SetAlign(alBottom);
    c->SetHeight(80);
    // The height of 80 is cut to 30 and the full width of 200 to 60. The top edge must follow from
    // the limited height, 100 - 30 = 70; using the requested 80 would leave a gap below the
    // control.
    EXPECT_EQ(c->BoundsRect(), Rect(0, 70, 60, 100));

    // A refusal covers the whole change, so the new position 1, 1 is dropped along with the new
    // size.
    c->OnCanResize = [](TObject*, int&, int&, bool& resize) { resize = false; };
    c->SetAlign(alNone);
    c->SetBounds(1, 1, 33, 22);
    EXPECT_EQ(c->BoundsRect(), Rect(0, 70, 60, 100));  // refused entirely
}

TEST_F(AlignTest, AnchorsKeepTheirDistancesWhenTheParentResizes) {
    TParent p;
    auto* right = p.Add("Right", alNone, Rect(150, 10, 190, 20));
    right->SetAnchors({akTop, akRight});
    auto* stretch = p.Add("Stretch", alNone, Rect(10, 30, 190, 40));
    stretch->SetAnchors({akLeft, akTop, akRight});
    auto* floating = p.Add("Floating", alNone, Rect(90, 50, 110, 60));
    // With neither left nor right anchored, the control moves by half of the added width: 100 more
    // on the panel shifts it from 90 to 140.
    floating->SetAnchors({akTop});
    auto* corner = p.Add("Corner", alNone, Rect(150, 80, 190, 90));
    corner->SetAnchors({akRight, akBottom});

    p.panel->SetBounds(0, 0, 300, 150);
    EXPECT_EQ(right->BoundsRect(), Rect(250, 10, 290, 20));
    EXPECT_EQ(stretch->BoundsRect(), Rect(10, 30, 290, 40));
    EXPECT_EQ(floating->BoundsRect(), Rect(140, 50, 160, 60));
    // Anchored right and bottom, it moves by the full growth of 100 and 50 and keeps its size.
    EXPECT_EQ(corner->BoundsRect(), Rect(250, 130, 290, 140));
    p.panel->SetBounds(0, 0, 200, 100);
    // Going back to the first size restores the first bounds, so resizing there and back leaves no
    // drift.
    EXPECT_EQ(right->BoundsRect(), Rect(150, 10, 190, 20));
}

TEST_F(AlignTest, AutoSizeAndScalingFollowTheirRules) {
    TParent p;
    p.Add("A", alNone, Rect(10, 10, 60, 40));
    p.Add("B", alNone, Rect(40, 20, 120, 70));
    p.panel->SetAutoSize(true);
    // The size comes from the furthest right and bottom edges of the children, 120 and 70 from B.
    // The free space left of and above A is kept.
    EXPECT_EQ(p.panel->BoundsRect(), Rect(0, 0, 120, 70));

    auto* fixed = new TFillGraphic(p.form, "Fixed", clRed, Rect(10, 10, 30, 30));
    fixed->SetControlStyle(fixed->ControlStyle() + TControlStyle{csFixedHeight});
    fixed->ScaleBy(2, 1);
    // Position and width double, but csFixedHeight keeps the height at 20, so the bottom is 20 +
    // 20 = 40.
    EXPECT_EQ(fixed->BoundsRect(), Rect(20, 20, 60, 40));
    EXPECT_THROW(fixed->ScaleBy(1, 0), EInvalidArgument);
}

}  // namespace
}  // namespace morvane
