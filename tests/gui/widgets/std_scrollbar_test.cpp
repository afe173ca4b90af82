// TScrollBar: range, page and position, the scroll codes of every user action, auto-repeat,
// the thumb, keys and the looks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "gui/StdFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

const char* CodeName(TScrollCode C) {
    static const char* Names[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Position",
                                  "Track",  "Top",      "Bottom", "EndScroll"};
    return Names[C];
}

class ScrollBarTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        S = &Make<TScrollBar>(Bounds(20, 20, 217, 17));  // 17-pixel arrows, a 183-pixel track
        S->OnScroll = [this](TObject*, TScrollCode Code, int& Pos) {
            Log.push_back(std::string(CodeName(Code)) + " " + std::to_string(Pos));
            if (Override) Override(Code, Pos);
        };
        S->OnChange = [this](TObject*) {
            Log.push_back("Change " + std::to_string(S->Position()));
        };
    }
    TPoint Middle(TScrollBarPart Part) {
        const TRect R = S->PartRect(Part);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    TScrollBar* S = nullptr;
    std::function<void(TScrollCode, int&)> Override;
};

TEST_F(ScrollBarTest, TheRangePageAndPositionLimitEachOther) {
    S->SetParams(50, 0, 98);
    S->SetPageSize(81);
    EXPECT_EQ(S->MaxPosition(), 18);  // Max − PageSize + 1
    EXPECT_EQ(S->Position(), 18);
    S->SetPosition(-5);
    EXPECT_EQ(S->Position(), 0);
    EXPECT_THROW(S->SetParams(5, 10, 9), EInvalidOperation);
    EXPECT_EQ(S->Min(), 0);
    EXPECT_EQ(S->Max(), 98);
    EXPECT_THROW(S->SetPageSize(-1), EInvalidArgument);
    EXPECT_THROW(S->SetSmallChange(0), ERangeError);
    EXPECT_THROW(S->SetLargeChange(32768), ERangeError);
    // Range and page may come in either order: a position the old page held back follows.
    S->SetPageSize(200);
    S->SetParams(150, 0, 300);
    EXPECT_EQ(S->Position(), 101);
    S->SetPageSize(81);
    EXPECT_EQ(S->Position(), 150);
    // A page larger than the range leaves nowhere to go: no thumb, and presses do nothing.
    S->SetPageSize(500);
    EXPECT_EQ(S->MaxPosition(), 0);
    EXPECT_TRUE(S->PartRect(TScrollBarPart::Thumb).IsEmpty());
    Log.clear();
    Input().Click(*S, Middle(TScrollBarPart::LineDown));
    EXPECT_TRUE(Log.empty());
}

TEST_F(ScrollBarTest, PositionsAre32BitValues) {
    S->SetParams(0, INT_MIN, INT_MAX);
    S->SetPageSize(1 << 30);
    S->SetPosition(INT_MAX);
    EXPECT_EQ(S->Position(), S->MaxPosition());
    EXPECT_EQ(S->MaxPosition(), INT_MAX - (1 << 30) + 1);
    const TRect Thumb = S->PartRect(TScrollBarPart::Thumb);
    EXPECT_EQ(Thumb.Right, 217 - 17);  // at the end of the track
    EXPECT_EQ(Thumb.Width(), 183 / 4);
    S->SetPosition(INT_MIN);
    EXPECT_EQ(S->PartRect(TScrollBarPart::Thumb).Left, 17);
}

// The thumb's share of the track is the page's share of the range, at least 8 pixels, and as
// long as the bar is thick without a page.
TEST_F(ScrollBarTest, TheThumbIsProportionalToThePage) {
    struct TCase {
        int Max, Page, Length;
    } Cases[] = {{99, 50, 91}, {99, 0, 17}, {9999, 10, 8}, {99, 100, 0}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Page);
        S->SetParams(0, 0, C.Max);
        S->SetPageSize(C.Page);
        EXPECT_EQ(S->PartRect(TScrollBarPart::Thumb).Width(), C.Length);
    }
}

// Every mouse action reports its codes through OnScroll, then scEndScroll.
TEST_F(ScrollBarTest, EveryUserActionReportsItsScrollCodes) {
    S->SetParams(50, 0, 100);
    S->SetSmallChange(2);
    S->SetLargeChange(10);
    struct TCase {
        const char* Name;
        TScrollBarPart Part;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"arrow up", TScrollBarPart::LineUp, {"LineUp 48", "Change 48", "EndScroll 48"}},
        {"arrow down", TScrollBarPart::LineDown, {"LineDown 50", "Change 50", "EndScroll 50"}},
        {"page up", TScrollBarPart::PageUp, {"PageUp 40", "Change 40", "EndScroll 40"}},
        {"page down", TScrollBarPart::PageDown, {"PageDown 50", "Change 50", "EndScroll 50"}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log.clear();
        Input().Click(*S, Middle(C.Part));
        EXPECT_EQ(Log, C.Expected);
    }
    struct TKeyCase {
        int Key;
        std::vector<std::string> Expected;
    } Keys[] = {
        {VK_LEFT, {"LineUp 48", "Change 48", "EndScroll 48"}},
        {VK_DOWN, {"LineDown 50", "Change 50", "EndScroll 50"}},
        {VK_NEXT, {"PageDown 60", "Change 60", "EndScroll 60"}},
        {VK_HOME, {"Top 0", "Change 0", "EndScroll 0"}},
        {VK_END, {"Bottom 100", "Change 100", "EndScroll 100"}},
        {VK_END, {"Bottom 100", "EndScroll 100"}},
    };
    S->SetFocus();
    for (const TKeyCase& K : Keys) {
        SCOPED_TRACE(K.Key);
        Log.clear();
        Input().PressKey(K.Key);
        EXPECT_EQ(Log, K.Expected);
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition) {
    S->SetParams(0, 0, 166);  // with a 17-pixel thumb, one position per pixel
    const TPoint Grab = Middle(TScrollBarPart::Thumb);
    Input().MoveTo(*S, Grab);
    Input().Press();
    Input().MoveTo(*S, {Grab.X + 10, Grab.Y});
    Input().MoveTo(*S, {Grab.X + 10, Grab.Y + 40});  // far off the bar: the same position
    Input().MoveTo(*S, {Grab.X + 500, Grab.Y});
    EXPECT_EQ(S->PartRect(TScrollBarPart::Thumb).Right, 217 - 17);
    Input().Release();
    EXPECT_THAT(Log, ElementsAre("Track 10", "Change 10", "Track 166", "Change 166", "Position 166",
                                 "EndScroll 166"));
}

// The handler's ScrollPos is what the bar takes, for every code.
TEST_F(ScrollBarTest, ThePositionTheHandlerLeavesIsApplied) {
    Override = [](TScrollCode Code, int& Pos) {
        if (Code == scLineDown) Pos = 70;
        if (Code == scEndScroll) Pos = 30;
    };
    Input().Click(*S, Middle(TScrollBarPart::LineDown));
    EXPECT_THAT(Log, ElementsAre("LineDown 1", "Change 70", "EndScroll 70", "Change 30"));
    EXPECT_EQ(S->Position(), 30);
}

// Held down, an arrow repeats after 400 ms and then every 50 ms, pausing while the pointer is
// off it; a page stops once the thumb reaches the pointer.
TEST_F(ScrollBarTest, HeldPartsRepeatOnTheClock) {
    Input().MoveTo(*S, Middle(TScrollBarPart::LineDown));
    Input().Press();
    EXPECT_EQ(S->Position(), 1);
    AdvanceTime(399);
    EXPECT_EQ(S->Position(), 1);
    AdvanceTime(1);
    EXPECT_EQ(S->Position(), 2);
    AdvanceTime(100);
    EXPECT_EQ(S->Position(), 4);
    Input().MoveTo(*S, Middle(TScrollBarPart::LineUp));
    AdvanceTime(100);
    EXPECT_EQ(S->Position(), 4);
    Input().MoveTo(*S, Middle(TScrollBarPart::LineDown));
    AdvanceTime(50);
    EXPECT_EQ(S->Position(), 5);
    Input().Release();
    AdvanceTime(200);
    EXPECT_EQ(S->Position(), 5);

    S->SetParams(0, 0, 100);
    S->SetLargeChange(10);
    const TRect Track = Rect(17, 0, 200, 17);
    const TPoint Target{Track.Left + Track.Width() * 3 / 4, 8};
    Input().MoveTo(*S, Target);
    Input().Press();
    AdvanceTime(2000);
    Input().Release();
    EXPECT_EQ(S->PartAt(Target), TScrollBarPart::Thumb);
    EXPECT_LT(S->Position(), 100);
}

TEST_F(ScrollBarTest, KindSwapsTheSidesAndTheParts) {
    S->SetKind(sbVertical);
    EXPECT_EQ(S->Width(), 17);
    EXPECT_EQ(S->Height(), 217);
    EXPECT_EQ(S->PartRect(TScrollBarPart::LineUp), Rect(0, 0, 17, 17));
    EXPECT_EQ(S->PartRect(TScrollBarPart::LineDown), Rect(0, 200, 17, 217));
    S->SetPosition(100);
    Log.clear();
    Input().Click(*S, Middle(TScrollBarPart::PageUp));
    EXPECT_EQ(Log.front(), "PageUp 99");
}

// The looks: classic raised arrows on a checkered track; themed flat; a pressed arrow looks
// different from a released one in either.
TEST_F(ScrollBarTest, ClassicAndThemedLooksDiffer) {
    const auto Themed = PixelsOf(*S);
    SetThemesActive(false);
    const auto Classic = PixelsOf(*S);
    EXPECT_NE(Classic, Themed);
    EXPECT_EQ(PixelAt(*S, {0, 0}), Rgb(cl3DLight));
    EXPECT_EQ(PixelAt(*S, {16, 16}), Rgb(cl3DDkShadow));
    const TColor A = PixelAt(*S, {100, 8}), B = PixelAt(*S, {101, 8});
    EXPECT_NE(A, B);  // the checkerboard
    Input().MoveTo(*S, Middle(TScrollBarPart::LineUp));
    Input().Press();
    EXPECT_EQ(PixelAt(*S, {0, 0}), Rgb(clBtnShadow));
    Input().Release();
}

}  // namespace
}  // namespace morvane
