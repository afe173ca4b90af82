// TPanel: bevels, border, the client area children are aligned in, the caption, children and
// the parent's background.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/Panels.h"

namespace morvane {
namespace {

// These tests check a 100 by 60 panel by what it paints and where it puts its contents: single
// pixels for the frame and background, an ink box for the caption, bounds for an aligned child.
// Each test starts from the panel that SetUp builds in the classic look with no caption, then
// changes only the properties it is about. Expected coordinates are relative to the panel and
// follow from that size, so resizing it means reworking them.
class PanelTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        SetThemesActive(false);
        P = &Make<TPanel>(Bounds(20, 20, 100, 60));
        // Without text, no caption ink can land on the pixels the tests probe.
        P->SetCaption("");
    }
    TPanel* P = nullptr;
};

// The frame from the outside in, read along the panel's top-left diagonal and bottom-right
// corner.
TEST_F(PanelTest, BevelsAndBorderAreDrawnFromTheOutsideIn) {
    const TColor Hi = Rgb(clBtnHighlight), Sh = Rgb(clBtnShadow), Face = Rgb(clBtnFace);
    struct TCase {
        const char* Name;
        TBevelCut Outer, Inner;
        int BevelWidth, BorderWidth;
        TBorderStyle Border;
        std::vector<TColor> Diagonal;  // pixels (0,0), (1,1), ...
        TColor BottomRight;
    } Cases[] = {
        {"raised", bvRaised, bvNone, 1, 0, bsNone, {Hi, Face}, Sh},
        {"lowered", bvLowered, bvNone, 1, 0, bsNone, {Sh, Face}, Hi},
        {"none", bvNone, bvNone, 1, 0, bsNone, {Face}, Face},
        {"wide", bvRaised, bvNone, 2, 0, bsNone, {Hi, Hi, Face}, Sh},
        {"both with a border", bvRaised, bvLowered, 1, 2, bsNone, {Hi, Face, Face, Sh, Face}, Sh},
        {"space", bvSpace, bvLowered, 1, 0, bsNone, {Face, Sh, Face}, Face},
        {"single", bvNone, bvNone, 1, 0, bsSingle, {Sh, Rgb(cl3DDkShadow), Face}, Hi},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // All five frame properties are set for every case because the same panel serves the whole
        // table and would otherwise carry over the previous frame.
        P->SetBevelOuter(C.Outer);
        P->SetBevelInner(C.Inner);
        P->SetBevelWidth(C.BevelWidth);
        P->SetBorderWidth(C.BorderWidth);
        P->SetBorderStyle(C.Border);
        // In "both with a border", pixel 0 is the raised outer bevel, 1 and 2 the border in the
        // face colour, 3 the lowered inner bevel and 4 the interior.
        for (std::size_t I = 0; I < C.Diagonal.size(); ++I)
            EXPECT_EQ(PixelAt(*P, {int(I), int(I)}), C.Diagonal[I]) << I;
        EXPECT_EQ(PixelAt(*P, {99, 59}), C.BottomRight);
    }
}

TEST_F(PanelTest, ChildrenAreAlignedInsideTheFrame) {
    P->SetBevelInner(bvLowered);
    P->SetBevelWidth(2);
    P->SetBorderWidth(3);
    TButton& Child = Make<TButton>(Bounds(0, 0, 10, 10), P);
    Child.SetAlign(alClient);
    // Each side loses 2 for the outer bevel, 3 for the border and 2 for the inner bevel: 7 in all,
    // leaving 93 and 53 as the far edges.
    EXPECT_EQ(Child.BoundsRect(), Rect(7, 7, 93, 53));
    P->SetBorderStyle(bsSingle);
    // The single border takes 2 more pixels per side, and the child is realigned without being
    // asked.
    EXPECT_EQ(Child.BoundsRect(), Rect(9, 9, 91, 51));
    // A child on the panel works, and goes with it.
    int Clicks = 0;
    Child.OnClick = [&](TObject*) { ++Clicks; };
    Input().Click(Child);
    EXPECT_EQ(Clicks, 1);
    // Taken before the delete, since Child dangles once the panel has freed it.
    const TLiveToken ChildAlive = Child.LiveToken();
    delete P;
    EXPECT_FALSE(ChildAlive.Alive());
}

TEST_F(PanelTest, TheCaptionIsCentredVerticallyAndPlacedByAlignment) {
    P->SetCaption("Mid");
    TCanvas Measure;
    Measure.SetFont(P->Font());
    const int W = Measure.TextWidth("Mid"), H = Measure.TextHeight("Mid");
    const int Top = (60 - H) / 2;
    struct TCase {
        TAlignment Alignment;
        // The one-pixel bevel leaves columns 1 to 98 for the text.
        int Left;
    } Cases[] = {{taCenter, 1 + (98 - W) / 2}, {taLeftJustify, 1}, {taRightJustify, 99 - W}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Alignment));
        P->SetAlignment(C.Alignment);
        // Shrinking the box by one pixel keeps the bevel from counting as ink.
        const TRect Ink = InkBox(*P, InflateRect(P->ClientRect(), -1, -1));
        ASSERT_FALSE(Ink.IsEmpty());
        EXPECT_GE(Ink.Left, C.Left);
        EXPECT_LE(Ink.Right, C.Left + W);
        EXPECT_GE(Ink.Top, Top);
        EXPECT_LE(Ink.Bottom, Top + H);
    }
}

// With themes on, a panel with ParentBackground shows what its parent shows; otherwise its
// own colour.
TEST_F(PanelTest, ParentBackgroundShowsTheParentWhenThemed) {
    F->SetColor(clRed);
    P->SetColor(clYellow);
    EXPECT_EQ(PixelAt(*P, {50, 10}), Rgb(clYellow));
    SetThemesActive(true);
    EXPECT_EQ(PixelAt(*P, {50, 10}), Rgb(clRed));
    P->SetParentBackground(false);
    EXPECT_EQ(PixelAt(*P, {50, 10}), Rgb(clYellow));
}

TEST_F(PanelTest, FramePropertiesRejectValuesOutOfRange) {
    EXPECT_THROW(P->SetBevelWidth(0), ERangeError);
    EXPECT_THROW(P->SetBorderWidth(-1), ERangeError);
    EXPECT_THROW(P->SetBorderStyle(bsSizeable), EInvalidArgument);
    // A rejected value leaves the property as it was.
    EXPECT_EQ(P->BevelWidth(), 1);
    EXPECT_EQ(P->BorderWidth(), 0);
    EXPECT_EQ(P->BorderStyle(), bsNone);
}

}  // namespace
}  // namespace morvane
