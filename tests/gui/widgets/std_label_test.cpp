// TLabel: auto-size, alignment and layout, word wrap, transparency, the accelerator and the
// disabled look.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"

namespace morvane {
namespace {

class LabelTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        L = &Make<TLabel>(Bounds(20, 20, 65, 17));
        Measure.SetFont(L->Font());
    }
    TLabel* L = nullptr;
    TCanvas Measure;
};

TEST_F(LabelTest, AutoSizeFitsTheCaptionKeepingTheEdgeItsAlignmentNames) {
    L->SetCaption("Hello");
    EXPECT_EQ(L->Width(), Measure.TextWidth("Hello"));
    EXPECT_EQ(L->Height(), Measure.TextHeight("Hello"));
    EXPECT_EQ(L->Left(), 20);
    L->SetCaption("");  // still one line high
    EXPECT_EQ(L->Height(), Measure.TextHeight("W"));
    L->SetAlignment(taRightJustify);
    L->SetCaption("Hello");
    const int Right = L->Left() + L->Width();
    L->SetCaption("Hello, world");
    EXPECT_EQ(L->Left() + L->Width(), Right);
    L->SetAutoSize(false);
    L->SetCaption("Hi");
    EXPECT_EQ(L->Width(), Measure.TextWidth("Hello, world"));
}

TEST_F(LabelTest, WordWrapGrowsTheHeightAtTheWidthItHas) {
    L->SetAutoSize(false);
    L->SetWidth(60);
    L->SetCaption("one two three four");
    L->SetWordWrap(true);
    L->SetAutoSize(true);
    EXPECT_LE(L->Width(), 60);
    EXPECT_GE(L->Height(), 2 * Measure.TextHeight("W"));
    // The text stays inside the width it wrapped to.
    const TRect Ink = InkBox(*L, L->ClientRect());
    EXPECT_GE(Ink.Bottom, Measure.TextHeight("W"));
}

// Where the caption's ink lands for each alignment and layout in a 120 × 45 label.
TEST_F(LabelTest, AlignmentAndLayoutPlaceTheCaption) {
    L->SetAutoSize(false);
    L->SetBounds(20, 20, 120, 45);
    L->SetCaption("Mid");
    const int W = Measure.TextWidth("Mid"), H = Measure.TextHeight("Mid");
    struct TCase {
        TAlignment Alignment;
        TTextLayoutKind Layout;
        int TextLeft, TextTop;  // the text cell's top-left
    } Cases[] = {
        {taLeftJustify, tlTop, 0, 0},
        {taRightJustify, tlTop, 120 - W, 0},
        {taCenter, tlCenter, (120 - W) / 2, (45 - H) / 2},
        {taLeftJustify, tlBottom, 0, 45 - H},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Alignment) * 10 + int(C.Layout));
        L->SetAlignment(C.Alignment);
        L->SetLayout(C.Layout);
        const TRect Ink = InkBox(*L, L->ClientRect());
        ASSERT_FALSE(Ink.IsEmpty());
        EXPECT_GE(Ink.Left, C.TextLeft);
        EXPECT_LE(Ink.Right, C.TextLeft + W);
        EXPECT_GE(Ink.Top, C.TextTop);
        EXPECT_LE(Ink.Bottom, C.TextTop + H);
    }
}

TEST_F(LabelTest, AnOpaqueLabelFillsItsColourAndATransparentOneShowsItsParent) {
    F->SetColor(clRed);
    L->SetCaption("Text");
    L->SetColor(clYellow);
    EXPECT_EQ(PixelAt(*L, {L->Width() - 1, L->Height() - 1}), Rgb(clYellow));
    L->SetTransparent(true);
    EXPECT_EQ(PixelAt(*L, {L->Width() - 1, L->Height() - 1}), Rgb(clRed));
    // The parent's colour reaches a label that keeps ParentColor.
    TLabel& Child = Make<TLabel>(Bounds(20, 60, 65, 17));
    Child.SetCaption("x");
    EXPECT_EQ(Child.Color(), clRed);
}

TEST_F(LabelTest, TheAcceleratorFocusesFocusControl) {
    TEdit& Edit = Make<TEdit>(Bounds(100, 20, 80, 21));
    TButton& Button = Make<TButton>(Bounds(100, 60, 75, 25));
    L->SetCaption("&Name");
    L->SetFocusControl(&Edit);
    Button.SetFocus();
    Input().AltLetter('N');
    EXPECT_TRUE(Edit.Focused());
    Button.SetFocus();
    Input().TypeText("n");  // the button takes no characters: the letter alone will do
    EXPECT_TRUE(Edit.Focused());
    struct TCase {
        const char* Name;
        std::function<void()> Change;
    } Refusals[] = {
        {"no accelerator char", [&] { L->SetShowAccelChar(false); }},
        {"disabled label", [&] { L->SetEnabled(false); }},
        {"target cannot focus", [&] { Edit.SetEnabled(false); }},
    };
    for (const TCase& C : Refusals) {
        SCOPED_TRACE(C.Name);
        C.Change();
        Button.SetFocus();
        Input().AltLetter('N');
        EXPECT_TRUE(Button.Focused());
        L->SetShowAccelChar(true);
        L->SetEnabled(true);
        Edit.SetEnabled(true);
    }
    delete &Edit;
    EXPECT_EQ(L->FocusControl(), nullptr);
    Input().AltLetter('N');
    EXPECT_TRUE(Button.Focused());
}

TEST_F(LabelTest, ADisabledCaptionIsEmbossed) {
    L->SetCaption("HH");  // upright stems: pixels of full cover
    L->SetEnabled(false);
    PumpIdle();
    // The lightest pixel is the highlight of the offset copy, the darkest the shadow-coloured
    // caption (within the rounding of anti-aliasing).
    int Lightest = 0, Darkest = 255;
    for (TColor32 P : PixelsOf(*L)) {
        Lightest = std::max(Lightest, GreenComponent(P));
        Darkest = std::min(Darkest, GreenComponent(P));
    }
    EXPECT_EQ(Lightest, GreenComponent(Color32(clBtnHighlight)));
    EXPECT_NEAR(Darkest, GreenComponent(Color32(clBtnShadow)), 2);
    EXPECT_TRUE(InkBox(*L, L->ClientRect(), 100).IsEmpty());
}

}  // namespace
}  // namespace morvane
