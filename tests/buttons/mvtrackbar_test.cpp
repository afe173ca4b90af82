// TMVTrackBar: the selection range is kept but never shown, while a standard track bar with the
// same range shows it; the rest is the standard track bar's.

#include <gtest/gtest.h>

#include "SmallControlsFixture.h"
#include "buttons/MVTrackBar.h"
#include "platform/headless/InputDriver.h"

namespace morvane {
namespace {

using MVTrackBarTest = SmallControlsTest;

TEST_F(MVTrackBarTest, ASelectionRangeShowsNothingOnItsChannel) {
    // Kind carries only a type: callers pass a cast null pointer that is never dereferenced, so
    // one lambda builds both classes.
    auto Bar = [&](auto* Kind, int Y, int SelStart, int SelEnd) -> TTrackBar& {
        using T = std::remove_pointer_t<decltype(Kind)>;
        auto& B = Make<T>(Bounds(10, Y, 200, 45));
        B.SetSelStart(SelStart);
        B.SetSelEnd(SelEnd);
        // All three bars get the same size and position, leaving the selection range as the only
        // setting that can make their pixels differ.
        B.SetPosition(8);
        return B;
    };
    TTrackBar& Std = Bar(static_cast<TTrackBar*>(nullptr), 10, 2, 5);
    TTrackBar& Mine = Bar(static_cast<TMVTrackBar*>(nullptr), 60, 2, 5);
    // The empty range 0 to 0 makes this bar the reference picture for a channel without a
    // selection.
    TTrackBar& Plain = Bar(static_cast<TTrackBar*>(nullptr), 110, 0, 0);
    Mine.SetShowSelRange(true);
    EXPECT_EQ(Mine.SelStart(), 2);
    EXPECT_EQ(Mine.SelEnd(), 5);
    EXPECT_TRUE(Std.SelRangeShown());
    EXPECT_FALSE(Mine.SelRangeShown());
    EXPECT_NE(PixelsOf(Std), PixelsOf(Plain));
    EXPECT_EQ(PixelsOf(Mine), PixelsOf(Plain));
    SetThemesActive(false);
    EXPECT_NE(PixelsOf(Std), PixelsOf(Plain));
    EXPECT_EQ(PixelsOf(Mine), PixelsOf(Plain));
}

TEST_F(MVTrackBarTest, KeysAndTheMouseMoveItAsTheStandardTrackBar) {
    auto& Bar = Make<TMVTrackBar>(Bounds(10, 10, 200, 45));
    int Changes = 0;
    Bar.OnChange = [&](TObject*) { ++Changes; };
    // The click lands far right of the thumb, yet the position only steps to 2 instead of jumping
    // to the clicked spot.
    Input().Click(Bar, {190, 20});
    EXPECT_EQ(Bar.Position(), 2);
    Input().PressKey(VK_END);
    EXPECT_EQ(Bar.Position(), 10);
    EXPECT_EQ(Changes, 2);
}

}  // namespace
}  // namespace morvane
