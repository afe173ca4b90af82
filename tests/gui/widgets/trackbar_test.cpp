// TTrackBar: keys, the wheel, dragging and paging with the mouse, the range, and the selection
// range that shows only with its window style.

#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/TrackBar.h"

namespace morvane {
namespace {

// A track bar without the selection-range style, as a descendant makes it.
class TPlainTrackBar : public TTrackBar {
  public:
    using TTrackBar::TTrackBar;

  protected:
    void CreateParams(TCreateParams& Params) override {
        TTrackBar::CreateParams(Params);
        Params.Style &= ~TBS_ENABLESELRANGE;
    }
};

class TrackBarTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        T = &Make<TTrackBar>(Bounds(20, 20, 200, 45));
        T->OnChange = [this](TObject*) { Changes.push_back(T->Position()); };
    }
    TTrackBar* T = nullptr;
    std::vector<int> Changes;
};

TEST_F(TrackBarTest, KeysMoveThePositionWithinTheRange) {
    T->SetPageSize(3);
    struct TCase {
        int Key;
        int From, To;
    } Cases[] = {
        {VK_RIGHT, 5, 6}, {VK_DOWN, 5, 6}, {VK_LEFT, 5, 4}, {VK_UP, 5, 4},    {VK_NEXT, 5, 8},
        {VK_PRIOR, 5, 2}, {VK_HOME, 5, 0}, {VK_END, 5, 10}, {VK_NEXT, 9, 10}, {VK_LEFT, 0, 0},
    };
    T->SetFocus();
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Key);
        T->SetPosition(C.From);
        Changes.clear();
        Input().PressKey(C.Key);
        EXPECT_EQ(T->Position(), C.To);
        EXPECT_EQ(Changes.size(), C.To == C.From ? 0u : 1u);
    }
    // The arrows stay with the track bar: the focus did not move.
    EXPECT_TRUE(T->Focused());
}

TEST_F(TrackBarTest, EachWheelNotchStepsAndPartNotchesAddUp) {
    T->SetPosition(5);
    T->SetFocus();  // the wheel goes to the focused control
    Input().MoveTo(*T, {100, 20});
    Input().Wheel(WHEEL_DELTA);  // away from the user: towards Min
    EXPECT_EQ(T->Position(), 4);
    Input().Wheel(-2 * WHEEL_DELTA);
    EXPECT_EQ(T->Position(), 6);
    Input().Wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(T->Position(), 6);
    Input().Wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(T->Position(), 7);
    T->SetLineSize(4);
    Input().Wheel(-WHEEL_DELTA);
    EXPECT_EQ(T->Position(), 10);
    EXPECT_EQ(Changes, (std::vector<int>{5, 4, 6, 7, 10}));
}

TEST_F(TrackBarTest, TheThumbFollowsTheDragAndTheChannelPagesTowardsThePointer) {
    T->SetPageSize(3);
    const TRect Thumb = T->ThumbRect();
    const TPoint Grab{Thumb.Left + 2, Thumb.Top + 5};  // off the thumb's centre
    Input().MoveTo(*T, Grab);
    Input().Press();
    EXPECT_TRUE(T->Dragging());
    EXPECT_EQ(T->Position(), 0);  // grabbing does not move it
    const int Dx = T->PositionOffset(7) - T->PositionOffset(0);
    Input().MoveTo(*T, {Grab.X + Dx, 80});  // far below: still dragging
    EXPECT_EQ(T->Position(), 7);
    Input().MoveTo(*T, {-50, 0});
    EXPECT_EQ(T->Position(), 0);
    Input().MoveTo(*T, {Grab.X + Dx, Grab.Y});
    Input().Release();
    EXPECT_FALSE(T->Dragging());
    EXPECT_EQ(T->Position(), 7);
    // Pressing the channel pages, never past the position under the pointer.
    const int Y = T->ChannelRect().Top + 1;
    Input().Click(*T, {T->PositionOffset(1), Y});
    EXPECT_EQ(T->Position(), 4);
    Input().Click(*T, {T->PositionOffset(3), Y});
    EXPECT_EQ(T->Position(), 3);
    Input().Click(*T, {T->PositionOffset(10), Y});
    EXPECT_EQ(T->Position(), 6);
    EXPECT_EQ(Changes, (std::vector<int>{7, 0, 7, 4, 3, 6}));
    EXPECT_TRUE(T->Focused());
}

TEST_F(TrackBarTest, TheRangeMovesItsOtherEndAndKeepsThePositionInside) {
    T->SetPosition(8);
    T->SetMax(5);
    EXPECT_EQ(T->Position(), 5);
    T->SetMin(20);
    EXPECT_EQ(T->Max(), 20);
    EXPECT_EQ(T->Position(), 20);
    T->SetMax(-3);
    EXPECT_EQ(T->Min(), -3);
    EXPECT_EQ(T->Position(), -3);
    EXPECT_THROW(T->SetFrequency(0), ERangeError);
    EXPECT_THROW(T->SetLineSize(0), ERangeError);
    EXPECT_EQ(T->Frequency(), 1);
}

TEST_F(TrackBarTest, TicksFollowTheStyle) {
    T->SetMax(10);
    T->SetFrequency(4);
    EXPECT_EQ(T->TickPositions(), (std::vector<int>{0, 4, 8, 10}));
    T->SetTickStyle(tsManual);
    EXPECT_EQ(T->TickPositions(), (std::vector<int>{0, 10}));
    T->SetTickStyle(tsNone);
    EXPECT_TRUE(T->TickPositions().empty());
    EXPECT_TRUE(T->WindowParams().Style & TBS_NOTICKS);
    // Ticks drawn below the thumb at each tick position, in the classic look too.
    T->SetTickStyle(tsAuto);
    SetThemesActive(false);
    const TRect Thumb = T->ThumbRect();
    EXPECT_EQ(PixelAt(*T, {T->PositionOffset(4), Thumb.Bottom + 3}), Rgb(clBtnText));
    EXPECT_EQ(PixelAt(*T, {T->PositionOffset(4) + 3, Thumb.Bottom + 3}), Rgb(T->Color()));
    EXPECT_EQ(PixelAt(*T, {T->PositionOffset(4), Thumb.Top - 3}), Rgb(T->Color()));
    T->SetTickMarks(tmBoth);
    EXPECT_EQ(PixelAt(*T, {T->PositionOffset(4), T->ThumbRect().Top - 3}), Rgb(clBtnText));
}

// The selection range shows in the channel only while the style has TBS_ENABLESELRANGE; a
// descendant that removes the style draws a plain channel with the same range set.
TEST_F(TrackBarTest, TheSelectionRangeShowsOnlyWithItsStyle) {
    auto& Plain = Make<TPlainTrackBar>(Bounds(20, 100, 200, 45));
    for (TTrackBar* Bar : {T, static_cast<TTrackBar*>(&Plain)}) {
        Bar->SetSelStart(2);
        Bar->SetSelEnd(5);
    }
    EXPECT_TRUE(T->WindowParams().Style & TBS_ENABLESELRANGE);
    EXPECT_FALSE(Plain.WindowParams().Style & TBS_ENABLESELRANGE);
    const TRect Channel = T->ChannelRect();
    const TPoint InRange{T->PositionOffset(4), Channel.Top + Channel.Height() / 2};
    for (bool Themes : {true, false}) {
        SCOPED_TRACE(Themes);
        SetThemesActive(Themes);
        EXPECT_TRUE(T->SelRangeShown());
        EXPECT_FALSE(Plain.SelRangeShown());
        const TColor Sel = PixelAt(*T, InRange);
        const TColor Bare = PixelAt(Plain, InRange);
        EXPECT_EQ(Sel, Themes ? RGB(0, 120, 215) : Rgb(clHighlight));
        EXPECT_EQ(Bare, Themes ? RGB(231, 234, 234) : Rgb(clWindow));
        // Outside the range both channels are plain.
        EXPECT_EQ(PixelAt(*T, {T->PositionOffset(7), InRange.Y}), Bare);
    }
    // An empty or reversed range shows nothing.
    T->SetSelEnd(2);
    EXPECT_FALSE(T->SelRangeShown());
    T->SetShowSelRange(false);
    T->SetSelEnd(5);
    EXPECT_FALSE(T->SelRangeShown());
}

TEST_F(TrackBarTest, AVerticalBarStandsUpAndRunsFromTheTop) {
    T->SetOrientation(trVertical);
    EXPECT_EQ(T->Width(), 45);
    EXPECT_EQ(T->Height(), 200);
    EXPECT_TRUE(T->WindowParams().Style & TBS_VERT);
    T->SetPosition(10);
    const TRect Thumb = T->ThumbRect();
    EXPECT_GT(Thumb.Top, 150);
    EXPECT_EQ(Thumb.Width(), 21);
    Input().MoveTo(*T, {Thumb.Left + 5, Thumb.Top + 5});
    Input().Press();
    Input().MoveTo(*T, {Thumb.Left + 5, 0});
    Input().Release();
    EXPECT_EQ(T->Position(), 0);
}

}  // namespace
}  // namespace morvane
