// Coordinates at the ends of int: sums and differences are computed in 64 bits and clamped, so a
// control at 2^31 - 1 neither wraps round to the far negative end nor overflows.

#include <gtest/gtest.h>

#include <climits>

#include "gui/GuiFixture.h"
#include "gui/kernel/Controls.h"

namespace morvane {
namespace {

constexpr int Max = INT_MAX, Min = INT_MIN;

TEST(Coordinates, RectArithmeticClampsAtTheEndsOfInt) {
    EXPECT_EQ(Bounds(Max - 5, 0, 100, 10), Rect(Max - 5, 0, Max, 10));
    EXPECT_EQ(Bounds(Min, Min, -1, -1), Rect(Min, Min, Min, Min));
    EXPECT_EQ(Rect(Min, 0, Max, 1).Width(), Max);
    EXPECT_EQ(Rect(Max, Max, Min, Min).Height(), Min);
    EXPECT_EQ(OffsetRect(Rect(0, 0, Max, 1), 10, -10), Rect(10, -10, Max, -9));
    EXPECT_EQ(OffsetRect(Rect(Min, 0, 0, 1), -1, 0), Rect(Min, 0, -1, 1));
    EXPECT_EQ(InflateRect(Rect(Min, 0, Max, 1), 1, 1), Rect(Min, -1, Max, 2));
}

using CoordinatesTest = GuiTest;

TEST_F(CoordinatesTest, AControlAtTheEndOfIntKeepsItsSizeAndScreenPointsClamp) {
    TForm Form(nullptr);
    Form.SetBounds(100, 100, 300, 200);
    auto* Far = new TCustomControl(&Form);
    Far->SetParent(&Form);
    Far->SetBounds(Max, Max - 5, Max, 50);
    EXPECT_EQ(Far->Left(), Max);
    EXPECT_EQ(Far->Width(), Max);
    EXPECT_EQ(Far->BoundsRect(), Rect(Max, Max - 5, Max, Max));
    EXPECT_EQ(Far->ClientToScreen({10, 10}), (TPoint{Max, Max}));
    EXPECT_EQ(Far->ScreenToClient({Min, 0}), (TPoint{Min, Min + 1}));
    Far->SetBounds(Min, Min, 10, 10);
    EXPECT_EQ(Far->ClientToScreen({-1000, -1000}), (TPoint{Min, Min}));
    EXPECT_EQ(Far->ClientToParent({-1, -1}), (TPoint{Min, Min}));
    Form.Show();
    Form.Repaint();
}

}  // namespace
}  // namespace morvane
