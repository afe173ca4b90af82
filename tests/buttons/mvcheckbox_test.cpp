// TMVCheckBox: the caption wraps with box and text at the top, the caption's side follows the
// reading order, a new width wraps anew, and the checking is the standard check box's.

#include <gtest/gtest.h>

#include "SmallControlsFixture.h"
#include "buttons/MVCheckBox.h"
#include "gui/widgets/ButtonControls.h"

namespace morvane {
namespace {

constexpr const char* kLong = "A caption far longer than the check box is wide";

class MVCheckBoxTest : public SmallControlsTest {
  protected:
    template <class T>
    T& MakeBox(TRect R) {
        T& Box = Make<T>(R);
        Box.SetCaption(kLong);
        PumpIdle();
        return Box;
    }
    int LineHeight() {
        TCanvas Measure;
        Measure.SetFont(F->Font());
        return Measure.TextHeight("Wg");
    }
};

// On pixels: our caption's ink runs over several lines from the top, the box's ink stays level
// with the first line; the standard box beside it shows one line in the middle.
TEST_F(MVCheckBoxTest, WrapsTheCaptionWithBoxAndTextAtTheTop) {
    auto& Mine = MakeBox<TMVCheckBox>(Bounds(10, 10, 130, 70));
    auto& Std = MakeBox<TCheckBox>(Bounds(160, 10, 130, 70));
    const int Line = LineHeight();
    const TRect Text = InkBox(Mine, {17, 0, 130, 70});
    EXPECT_LE(Text.Top, 3);
    EXPECT_GT(Text.Height(), 2 * Line);
    const TRect Box = InkBox(Mine, {0, 0, 13, 70});
    EXPECT_LT(Box.Top, Line);
    EXPECT_EQ(Mine.BoxRect().Top, Mine.CaptionRect().Top + (Line - TButtonControl::kBoxSize) / 2);

    const TRect StdText = InkBox(Std, {17, 0, 130, 70});
    EXPECT_LT(StdText.Height(), Line + 2);
    EXPECT_GT(StdText.Top, 20);
}

// BS_LEFTTEXT follows Alignment and the reading order; the box goes to the right end.
TEST_F(MVCheckBoxTest, AlignmentAndReadingOrderChooseTheCaptionsSide) {
    struct TCase {
        TBiDiMode BiDi;
        TLeftRight Alignment;
        bool CaptionLeft;
    } Cases[] = {
        {bdLeftToRight, taLeftJustify, true},
        {bdLeftToRight, taRightJustify, false},
        {bdRightToLeft, taLeftJustify, false},
        {bdRightToLeft, taRightJustify, true},
        // Right-to-left reading with left-to-right alignment: the reading order decides.
        {bdRightToLeftReadingOnly, taLeftJustify, false},
        {bdRightToLeftReadingOnly, taRightJustify, true},
    };
    auto& Box = MakeBox<TMVCheckBox>(Bounds(10, 10, 200, 40));
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.BiDi) * 10 + int(C.Alignment));
        Box.SetBiDiMode(C.BiDi);
        Box.SetAlignment(C.Alignment);
        PumpIdle();
        EXPECT_EQ(Box.BoxRect().Left, C.CaptionLeft ? 200 - TButtonControl::kBoxSize : 0);
        const TRect BoxInk = InkBox(Box, {0, 0, 200, 40});
        EXPECT_EQ(C.CaptionLeft ? BoxInk.Right : BoxInk.Left, C.CaptionLeft ? 200 : 0);
    }
}

// Widened, the caption fits on one line; narrowed again, it wraps again. The window class has
// no redraw-on-resize styles, so without its own repaint the old lines would stay.
TEST_F(MVCheckBoxTest, ANewWidthWrapsTheCaptionAnew) {
    auto& Box = MakeBox<TMVCheckBox>(Bounds(10, 10, 130, 70));
    const int Line = LineHeight();
    EXPECT_GT(InkBox(Box, {17, 0, 130, 70}).Height(), 2 * Line);
    Box.SetWidth(300);
    EXPECT_LT(InkBox(Box, {17, 0, 300, 70}).Height(), Line + 2);
    Box.SetWidth(130);
    EXPECT_GT(InkBox(Box, {17, 0, 130, 70}).Height(), 2 * Line);
}

TEST_F(MVCheckBoxTest, ClicksCycleAsTheStandardCheckBox) {
    auto& Box = MakeBox<TMVCheckBox>(Bounds(10, 10, 130, 70));
    Box.SetAllowGrayed(true);
    int Clicks = 0;
    Box.OnClick = [&](TObject*) { ++Clicks; };
    const TCheckBoxState After[] = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState S : After) {
        Input().Click(Box, {5, 5});
        EXPECT_EQ(Box.State(), S);
    }
    EXPECT_EQ(Clicks, 3);
    EXPECT_TRUE(Box.Focused());
}

// The published properties and the declared defaults the class gives.
TEST_F(MVCheckBoxTest, PublishesItsPropertiesWithTheirDefaults) {
    const TClassInfo& Info = ClassInfoOf<TMVCheckBox>();
    for (const char* Shown :
         {"Action",         "Alignment",   "AllowGrayed", "Anchors",    "Caption",     "Checked",
          "Color",          "Constraints", "Enabled",     "Font",       "ParentColor", "ParentFont",
          "ParentShowHint", "PopupMenu",   "ShowHint",    "State",      "TabOrder",    "TabStop",
          "Visible",        "OnClick",     "OnEnter",     "OnExit",     "OnKeyDown",   "OnKeyUp",
          "OnKeyPress",     "OnMouseDown", "OnMouseUp",   "OnMouseMove"}) {
        const TPropInfo* P = Info.FindProperty(Shown);
        ASSERT_NE(P, nullptr) << Shown;
        EXPECT_FALSE(P->Hidden()) << Shown;
    }
    for (const char* Gone : {"Align", "AutoSize", "WordWrap", "OnDblClick", "DragMode"}) {
        const TPropInfo* P = Info.FindProperty(Gone);
        EXPECT_TRUE(!P || P->Hidden()) << Gone;
    }
    EXPECT_EQ(std::get<std::int64_t>(Info.FindProperty("TabOrder")->Default()), -1);
    EXPECT_EQ(std::get<std::int64_t>(Info.FindProperty("Color")->Default()), clWindow);
    EXPECT_EQ(std::get<std::int64_t>(Info.FindProperty("Alignment")->Default()), taRightJustify);
    EXPECT_EQ(std::get<std::int64_t>(Info.FindProperty("TabStop")->Default()), 1);
}

}  // namespace
}  // namespace morvane
