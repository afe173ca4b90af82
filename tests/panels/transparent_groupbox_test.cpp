// TTransparentGroupBox: the rounded frame with the caption's gap, the pen widths, the border
// colour that replaces the application's pen colour, what lies beneath showing through, and
// the first paint that repaints once.

#include "FolderBarFixture.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/widgets/ExtCtrls.h"
#include "panels/TransparentGroupBox.h"

namespace morvane {
namespace {

constexpr TColor kBeneath = RGB(255, 255, 0);

class TransparentGroupBoxTest : public FolderBarTest {
  protected:
    TTransparentGroupBox& MakeBox(TRect R = Bounds(20, 20, 120, 80)) {
        F->SetColor(kBeneath);
        return Make<TTransparentGroupBox>(R);
    }
    static TColor Border() { return Rgb(ColorMixer().GetColor_PseudoOffice11_Box_Border()); }
    // The caption's line height in the box's font: the frame's top edge sits at half of it.
    int LineHeight(TTransparentGroupBox& Box) {
        Box.Canvas().SetFont(Box.Font());
        return Box.Canvas().TextHeight(" ");
    }
};

// Empty caption: a 4-pixel gap at x = 10 in the top edge, which sits at half the line height;
// the frame's sides, bottom and the interior show the form beneath.
TEST_F(TransparentGroupBoxTest, LeavesAGapInTheTopEdgeAndPaintsNothingInside) {
    auto& Box = MakeBox();
    const int Top = LineHeight(Box) / 2;
    EXPECT_EQ(Box.FrameRect(Box.Canvas()), (TRect{0, Top, 120, 80}));
    EXPECT_EQ(Box.GapRect(Box.Canvas()), (TRect{10, 0, 14, LineHeight(Box) + 2}));
    for (int X = 10; X < 14; ++X) EXPECT_EQ(PixelAt(Box, {X, Top}), Rgb(kBeneath)) << X;
    EXPECT_EQ(PixelAt(Box, {9, Top}), Border());
    EXPECT_EQ(PixelAt(Box, {14, Top}), Border());
    EXPECT_EQ(PixelAt(Box, {60, Top}), Border());
    EXPECT_EQ(PixelAt(Box, {0, 40}), Border());
    EXPECT_EQ(PixelAt(Box, {119, 40}), Border());
    EXPECT_EQ(PixelAt(Box, {60, 79}), Border());
    EXPECT_EQ(PixelAt(Box, {1, 40}), Rgb(kBeneath));
    EXPECT_EQ(PixelAt(Box, {60, 40}), Rgb(kBeneath));
    EXPECT_EQ(PixelAt(Box, {60, Top - 1}), Rgb(kBeneath));
}

// The caption is drawn at x = 12 in the derived colour; the gap runs 2 pixels either side.
TEST_F(TransparentGroupBoxTest, SetsItsCaptionIntoTheGap) {
    auto& Box = MakeBox();
    Box.SetCaption("Options");
    PumpIdle();
    const int TW = Box.Canvas().TextWidth("Options");
    const int Top = LineHeight(Box) / 2;
    EXPECT_EQ(Box.GapRect(Box.Canvas()), (TRect{10, 0, 14 + TW, LineHeight(Box) + 2}));
    EXPECT_EQ(PixelAt(Box, {11, Top}), Rgb(kBeneath));
    EXPECT_EQ(PixelAt(Box, {14 + TW, Top}), Border());
    // Above the top edge only the caption is drawn.
    const TRect Ink = InkBox(Box, {0, 0, 120, Top}, 200);
    EXPECT_GE(Ink.Left, 12);
    EXPECT_LE(Ink.Left, 14);
    EXPECT_LE(Ink.Right, 12 + TW);
    // Readable on the button face, and derived from the border colour.
    const TColor Caption = TTransparentGroupBox::CaptionColor();
    EXPECT_GE(ContrastRatio(GetSysColor(COLOR_BTNFACE), Caption), 4.5);
    EXPECT_NE(Caption, ColorMixer().GetColor_PseudoOffice11_Box_Border());
}

// Width 0 places the frame as width 1; width 3 moves it in by one: (1, TH div 2 + 1) to
// (Width − 1, Height − 1).
TEST_F(TransparentGroupBoxTest, PlacesTheFrameByPenWidth) {
    auto& Box = MakeBox();
    const int TH = LineHeight(Box);
    struct TCase {
        int Width;
        TRect Frame;
    };
    for (const TCase Case : {TCase{0, {0, TH / 2, 120, 80}}, TCase{1, {0, TH / 2, 120, 80}},
                             TCase{3, {1, TH / 2 + 1, 119, 79}}}) {
        Box.Pen().SetWidth(Case.Width);
        PumpIdle();
        EXPECT_EQ(Box.FrameRect(Box.Canvas()), Case.Frame) << Case.Width;
        EXPECT_EQ(Box.GapRect(Box.Canvas()).Left, 10 + Box.Pen().Width() / 2) << Case.Width;
        const int Thick = Box.Pen().Width();
        for (int X = 0; X < Thick; ++X) EXPECT_EQ(PixelAt(Box, {X, 40}), Border()) << Case.Width;
        EXPECT_EQ(PixelAt(Box, {Thick, 40}), Rgb(kBeneath)) << Case.Width;
        EXPECT_EQ(PixelAt(Box, {119, 40}), Border()) << Case.Width;
        EXPECT_EQ(PixelAt(Box, {119 - Thick, 40}), Rgb(kBeneath)) << Case.Width;
    }
}

// The application's pen colour is replaced at the next paint; its width and style stay.
TEST_F(TransparentGroupBoxTest, OverridesThePenColourWithTheBorderColour) {
    auto& Box = MakeBox();
    TPen Red;
    Red.SetColor(clRed);
    Red.SetWidth(2);
    Box.SetPen(Red);
    PumpIdle();
    EXPECT_EQ(Box.Pen().Color(), ColorMixer().GetColor_PseudoOffice11_Box_Border());
    EXPECT_EQ(Box.Pen().Width(), 2);
    EXPECT_EQ(PixelAt(Box, {0, 40}), Border());
    EXPECT_EQ(PixelAt(Box, {1, 40}), Border());
}

// What lies beneath shows through: a picture under the box keeps its pixels inside the frame.
TEST_F(TransparentGroupBoxTest, ShowsWhatLiesBeneath) {
    auto& Picture = Make<TImage>(Bounds(20, 20, 120, 80));
    TBitmap32 Ramp(120, 80);
    for (int Y = 0; Y < 80; ++Y)
        for (int X = 0; X < 120; ++X) Ramp.SetPixel(X, Y, Color32(X * 2, Y * 3, 100, 255));
    Picture.Picture().Bitmap().Bitmap32().Assign(Ramp);
    auto& Box = MakeBox();
    Box.SetCaption("Over a picture");
    for (const TPoint P : {TPoint{30, 30}, TPoint{60, 50}, TPoint{100, 70}})
        EXPECT_EQ(PixelAt(Box, P), WinColor(Ramp.Pixel(P.X, P.Y))) << P.X << "," << P.Y;
}

// The first paint puts the border colour into the pen, whose change repaints once; after that
// a paint stays one paint.
TEST_F(TransparentGroupBoxTest, RepaintsOnceAfterTheFirstPaintAndNeverAgain) {
    auto& Box = MakeBox();
    EXPECT_EQ(Box.PaintCount(), 2);
    PumpIdle();
    PumpIdle();
    EXPECT_EQ(Box.PaintCount(), 2);
    Box.Invalidate();
    PumpIdle();
    EXPECT_EQ(Box.PaintCount(), 3);
    Box.SetCaption("Changed");
    PumpIdle();
    EXPECT_EQ(Box.PaintCount(), 4);
}

TEST_F(TransparentGroupBoxTest, IsOnTheMorvanePageWithItsPenAndCaption) {
    MorvanePackage().Register();
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TTransparentGroupBox>()),
              Classes.end());
    EXPECT_EQ(
        PublishedNames(ClassInfoOf<TTransparentGroupBox>()),
        (std::set<std::string>{"Name",        "Tag",         "Left",           "Top",
                               "Width",       "Height",      "Align",          "Anchors",
                               "Caption",     "DragCursor",  "DragKind",       "DragMode",
                               "Enabled",     "Constraints", "ParentShowHint", "Pen",
                               "ShowHint",    "Visible",     "OnContextPopup", "OnDragDrop",
                               "OnDragOver",  "OnEndDock",   "OnEndDrag",      "OnMouseDown",
                               "OnMouseMove", "OnMouseUp",   "OnStartDock",    "OnStartDrag"}));
}

}  // namespace
}  // namespace morvane
