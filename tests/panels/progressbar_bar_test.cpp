// The progress bar's properties, bar, ramp, bounds and repaint paths.

#include <limits>

#include "ProgressBarFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// Tests a progress bar by setting its properties and reading back pixels, the bar's edge and its
// text. The bar is rendered in stages: colours, style, direction or a tile bitmap give a bar image
// that is cached, and the position then decides how much of it shows against the background. The
// tests therefore check both the colours of the ramp and whether a change rebuilds the cached
// image or reuses it. Column n of a ramp, counted from 0, corresponds to index n + 1 in
// CalcColorIndex, which supplies many of the expected colours. The display's colour depth matters
// too, since below 16 bits the ramp gives way to a plain colour.
const TColor32 Navy = Color32(clNavy), Aqua = Color32(clAqua), White = Color32(clWhite),
               Red = Color32(clRed);

TEST_F(ProgressBarTest, StartsWithTheInitialValues) {
    auto* Bar = new TALProgressBar(&Application());
    EXPECT_EQ(Bar->BackgroundColor(), clBtnFace);
    EXPECT_TRUE(Bar->BarBitmap().Empty());
    EXPECT_EQ(Bar->BarColor1(), clNavy);
    EXPECT_EQ(Bar->BarColor2(), clAqua);
    EXPECT_EQ(Bar->BarColor3(), clWhite);
    EXPECT_EQ(Bar->BarColorStyle(), cs2Colors);
    EXPECT_EQ(Bar->Direction(), pdLeftToRight);
    EXPECT_EQ(Bar->Max(), 100);
    EXPECT_EQ(Bar->Min(), 0);
    EXPECT_EQ(Bar->Position(), 100);
    EXPECT_EQ(Bar->PosTextPrefix(), "");
    EXPECT_EQ(Bar->PosTextSuffix(), "%");
    EXPECT_TRUE(Bar->ShowPosText());
    EXPECT_FALSE(Bar->FontShadow());
    EXPECT_EQ(Bar->InBarFontColor(), clWhite);
    EXPECT_EQ(Bar->VerticalText(), "");
    EXPECT_EQ(Bar->VerticalBorder(), 10);
    EXPECT_EQ(Bar->BoundsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(Bar->BorderStyle(), mbsSingle);
    // The single border takes one pixel per side, so 200 × 20 leaves a bitmap of 198 × 18.
    EXPECT_EQ(Bar->Bitmap().Width(), 198);
    EXPECT_EQ(Bar->Bitmap().Height(), 18);
    EXPECT_TRUE(Bar->ControlStyle().Contains(csAcceptsControls));
    EXPECT_TRUE(Bar->RebuildBar());
    EXPECT_EQ(Bar->PosText(), "100%");
}

// Position 25 of 0 … 100 on a 100-pixel bar: the empty part is 75 pixels at the far side.
TEST_F(ProgressBarTest, EachDirectionFillsFromItsEdge) {
    struct TCase {
        TProgressDirection Direction;
        int W, H;
        TRect Empty;
        int Edge;
        TPoint Start;  // where the bar starts to fill
    };
    const TCase Cases[] = {
        {pdLeftToRight, 100, 20, Rect(25, 0, 100, 20), 25, {0, 10}},
        {pdRightToLeft, 100, 20, Rect(0, 0, 75, 20), 75, {99, 10}},
        {pdTopToBottom, 20, 100, Rect(0, 25, 20, 100), 25, {10, 0}},
        {pdBottomToTop, 20, 100, Rect(0, 0, 20, 75), 75, {10, 99}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Direction));
        TALProgressBar* Bar = NewBar(C.W, C.H);
        Bar->SetShowPosText(false);
        // Red can't occur in the default ramp, since navy and aqua both have a red component of 0.
        // A red pixel is therefore an empty one.
        Bar->SetBackgroundColor(clRed);
        Bar->SetDirection(C.Direction);
        Bar->SetPosition(25);
        // BarEdge is a coordinate counted from the left or top, whatever the direction. At 25 of
        // 100 it is 25 for the forward directions and 100 − 25 = 75 for the reversed ones.
        EXPECT_EQ(Bar->BarEdge(), C.Edge);
        // Compares every pixel both ways: red inside the empty rectangle and not red outside it,
        // so an edge that is off by one fails.
        for (int Y = 0; Y < C.H; ++Y)
            for (int X = 0; X < C.W; ++X)
                ASSERT_EQ(Px(Bar, X, Y) == Red, C.Empty.Contains({X, Y})) << X << "," << Y;
        EXPECT_EQ(Px(Bar, C.Start.X, C.Start.Y), Navy);  // the ramp starts at BarColor1
    }
}

TEST_F(ProgressBarTest, RampsRunFromTheStartingEdgeInEveryDirection) {
    for (TProgressDirection D : {pdLeftToRight, pdRightToLeft, pdTopToBottom, pdBottomToTop}) {
        SCOPED_TRACE(int(D));
        const bool H = IsHorizontal(D);
        TALProgressBar* Bar = NewBar(H ? 100 : 20, H ? 20 : 100);
        Bar->SetShowPosText(false);
        Bar->SetDirection(D);
        // The n-th pixel from the starting edge.
        auto At = [&](int N) {
            switch (D) {
                case pdLeftToRight:
                    return Px(Bar, N, 5);
                case pdRightToLeft:
                    return Px(Bar, 99 - N, 5);
                case pdTopToBottom:
                    return Px(Bar, 5, N);
                default:
                    return Px(Bar, 5, 99 - N);
            }
        };
        // A new bar stands at its maximum, so the whole ramp is visible and both of its ends can
        // be read.
        EXPECT_EQ(At(0), Navy);
        EXPECT_EQ(At(99), Aqua);
        // Pixel 33 is the 34th of 100, hence index 34.
        EXPECT_EQ(At(33), TALProgressBar::CalcColorIndex(clNavy, clAqua, 100, 34));
        Bar->SetBarColorStyle(cs3Colors);
        EXPECT_EQ(At(0), Navy);
        // The 100 pixels split into two ramps of 50. Pixel 49 ends the first and pixel 50 starts
        // the second, so BarColor2 appears twice.
        EXPECT_EQ(At(49), Aqua);  // BarColor2 in the middle
        EXPECT_EQ(At(50), Aqua);
        EXPECT_EQ(At(99), White);
    }
}

TEST_F(ProgressBarTest, ThreeColoursOnAnOddWidthSplitAtHalfTheWidth) {
    // 101 / 2 gives 50 columns to the first ramp and the remaining 51 to the second. Column 75 is
    // then number 75 − 50 + 1 = 26 of 51.
    TALProgressBar* Bar = NewBar(101, 10);
    Bar->SetShowPosText(false);
    Bar->SetBarColorStyle(cs3Colors);
    Bar->SetBarColor1(RGB(0, 0, 0));
    Bar->SetBarColor2(RGB(100, 100, 100));
    Bar->SetBarColor3(RGB(250, 0, 200));
    EXPECT_EQ(Px(Bar, 0, 0), Color32(0, 0, 0));
    EXPECT_EQ(Px(Bar, 49, 0), Color32(100, 100, 100));  // first ramp: columns 0 … 49
    EXPECT_EQ(Px(Bar, 50, 0), Color32(100, 100, 100));  // second: 50 … 100
    EXPECT_EQ(Px(Bar, 100, 0), Color32(250, 0, 200));
    EXPECT_EQ(Px(Bar, 24, 0), TALProgressBar::CalcColorIndex(0, RGB(100, 100, 100), 50, 25));
    EXPECT_EQ(Px(Bar, 75, 0),
              TALProgressBar::CalcColorIndex(RGB(100, 100, 100), RGB(250, 0, 200), 51, 26));
}

TEST_F(ProgressBarTest, OnePixelSegmentsTakeTheirStartColour) {
    TALProgressBar* Bar = NewBar(1, 10);
    Bar->SetShowPosText(false);
    EXPECT_EQ(Px(Bar, 0, 0), Navy);  // two colours: a one-pixel ramp is BarColor1
    Bar->SetBarColorStyle(cs3Colors);
    EXPECT_EQ(Px(Bar, 0, 0), Aqua);  // three: an empty first segment, then BarColor2
    // Reversing the direction makes no difference here: the empty segment still contributes
    // nothing and the one pixel belongs to the second ramp.
    Bar->SetDirection(pdRightToLeft);
    EXPECT_EQ(Px(Bar, 0, 0), Aqua);
}

TEST_F(ProgressBarTest, CalcColorIndexStepsRoundHalfAwayFromZeroAndRejectBadIndexes) {
    // Each component moves from the first colour by (index − 1) / (count − 1) of the difference.
    // For index 2 of 3 that is half of 255, or 127.5, which rounds to 128.
    EXPECT_EQ(TALProgressBar::CalcColorIndex(RGB(0, 0, 0), RGB(255, 255, 255), 3, 2),
              Color32(128, 128, 128));  // 127.5
    EXPECT_EQ(TALProgressBar::CalcColorIndex(RGB(255, 255, 255), RGB(0, 0, 0), 3, 2),
              Color32(127, 127, 127));  // 255 − 127.5 rounds the step to −128
    // With a count of 1 the divisor count − 1 would be zero, so the start colour has to be
    // returned without dividing.
    EXPECT_EQ(TALProgressBar::CalcColorIndex(RGB(10, 20, 30), RGB(40, 50, 60), 1, 1),
              Color32(10, 20, 30));
    EXPECT_EQ(TALProgressBar::CalcColorIndex(RGB(10, 20, 30), RGB(40, 50, 60), 4, 4),
              Color32(40, 50, 60));
    // Valid indexes run from 1 to the count. The values 0 and 5 lie just outside a count of 4, and
    // the message has to name that upper bound.
    for (int Bad : {0, 5, -1}) {
        try {
            TALProgressBar::CalcColorIndex(clRed, clBlue, 4, Bad);
            ADD_FAILURE() << Bad << " was accepted";
        } catch (const ERangeError& E) {
            EXPECT_EQ(E.Message(), "ColorIndex can't be less than 1 or greater than 4");
        }
    }
    // clBtnFace stands for a system colour, so it must be looked up before its components are
    // used. Giving it the odd value (2, 4, 6) shows that the lookup takes place.
    Headless().SetSysColor(COLOR_BTNFACE, RGB(2, 4, 6));
    EXPECT_EQ(TALProgressBar::CalcColorIndex(clBtnFace, clBlack, 2, 1), Color32(2, 4, 6));
}

TEST_F(ProgressBarTest, BoundsAtAndBeyondThePosition) {
    TALProgressBar* Bar = NewBar(100, 20);
    Bar->SetBackgroundColor(clRed);
    // Counts the background pixels in the top row: 0 means a full bar and 100 an empty one.
    auto Reds = [&] {
        int N = 0;
        for (int X = 0; X < 100; ++X) N += Px(Bar, X, 0) == Red;
        return N;
    };
    EXPECT_EQ(Reds(), 0);  // Position = Max: full
    EXPECT_EQ(Bar->PosText(), "100%");
    Bar->SetMax(50);  // the position stays above the new maximum
    EXPECT_EQ(Bar->Position(), 100);
    EXPECT_EQ(Reds(), 0);
    // Position 100 in a range of 50 is 200 percent. The text goes past the bounds while the
    // painted bar stops at full.
    EXPECT_EQ(Bar->PosText(), "200%");
    Bar->SetMax(200);
    Bar->SetMin(150);  // and below a raised minimum
    EXPECT_EQ(Reds(), 100);
    // (100 − 150) / (200 − 150) is −1, shown as −100 percent, and the painted bar stops at empty.
    EXPECT_EQ(Bar->PosText(), "-100%");
    Bar->SetMin(0);
    // The range is now zero, so a plain percentage would divide by zero. The bar counts as empty
    // and the text as 0%, although the position is still 100.
    Bar->SetMax(0);  // Max = Min
    EXPECT_EQ(Reds(), 100);
    EXPECT_EQ(Bar->PosText(), "0%");
    Bar->SetMax(100);
    Bar->SetPosition(0);  // Position = Min: empty
    EXPECT_EQ(Reds(), 100);
    EXPECT_EQ(Bar->PosText(), "0%");
}

TEST_F(ProgressBarTest, PositionsOutsideTheBoundsAreIgnored) {
    TALProgressBar* Bar = NewBar();
    Bar->SetPosition(40);
    // One step beyond each bound, and the largest value the type holds. A refused position is
    // dropped and not moved to the nearest bound.
    for (std::int64_t V :
         {std::int64_t(101), std::int64_t(-1), std::numeric_limits<std::int64_t>::max()}) {
        Bar->SetPosition(V);
        EXPECT_EQ(Bar->Position(), 40);
    }
    Bar->SetMin(60);
    // With Min at 60 and Max at 50 no value can satisfy both, not even 55, which lies between
    // them. The old position stays although it too is now out of bounds.
    Bar->SetMax(50);  // Min above Max: nothing fits any more
    for (std::int64_t V : {40L, 50L, 55L, 60L}) {
        Bar->SetPosition(V);
        EXPECT_EQ(Bar->Position(), 40);
    }
}

// The full 64-bit range neither overflows nor loses its sign, and a position far outside the
// bounds paints clamped (UBSan checks the conversions).
TEST_F(ProgressBarTest, BoundsAtTheEndsOfTheSixtyFourBitRange) {
    constexpr std::int64_t Lo = std::numeric_limits<std::int64_t>::min(),
                           Hi = std::numeric_limits<std::int64_t>::max();
    TALProgressBar* Bar = NewBar(200, 10);
    Bar->SetShowPosText(false);
    Bar->SetBackgroundColor(clRed);
    Bar->SetMin(Lo);
    Bar->SetMax(Hi);
    // From Lo to Hi the range is 2^64 − 1, too large for a signed 64-bit difference. Zero lies
    // 2^63 above Lo, almost exactly half, which gives pixel 100 of 200.
    Bar->SetPosition(0);
    EXPECT_EQ(Bar->BarEdge(), 100);
    EXPECT_EQ(Bar->PosText(), "50%");
    Bar->SetPosition(Hi);
    EXPECT_EQ(Bar->BarEdge(), 200);
    EXPECT_EQ(Bar->PosText(), "100%");
    Bar->SetPosition(Lo);
    EXPECT_EQ(Bar->BarEdge(), 0);
    EXPECT_EQ(Bar->PosText(), "0%");

    // The position has to be set while Max is still Hi. Once the bounds have shrunk to Lo and Lo +
    // 1, SetPosition would ignore it.
    Bar->SetPosition(Hi);
    Bar->SetMax(Lo + 1);
    Bar->SetMin(Lo);  // the position lies 2^64 − 2 beyond a range of 1
    EXPECT_EQ(Bar->BarEdge(), 200);
    // The true percentage is about 100 × 2^64, so the text is held at the largest signed 64-bit
    // value, while the edge stops at the width of 200.
    EXPECT_EQ(Bar->PosText(), "9223372036854775807%");
    Bar->SetMin(Hi - 1);
    Bar->SetMax(Lo);  // a negative range of almost 2^64
    Bar->SetShowPosText(true);
    // The position is 1 above Min and the range is about −2^64, so the percentage is a tiny
    // negative fraction. It has to appear as 0% without a minus sign.
    EXPECT_EQ(Bar->PosText(), "0%");
}

TEST_F(ProgressBarTest, BelowSixteenBitsTheRampsArePlainBarColor1) {
    Headless().SetColorDepth(8);
    TALProgressBar* Bar = NewBar();
    Bar->SetShowPosText(false);
    EXPECT_EQ(Bar->ColorDepth(), 8);
    EXPECT_FALSE(Bar->HighColor());
    // At 8 bits both ends of the bar have the same colour in either style, so there is no ramp
    // left in the rendering.
    for (TBarColorStyle S : {cs2Colors, cs3Colors}) {
        Bar->SetBarColorStyle(S);
        EXPECT_EQ(Px(Bar, 0, 0), Navy);
        EXPECT_EQ(Px(Bar, 99, 0), Navy);
    }
    Headless().SetColorDepth(16);
    Bar->SetPosition(99);  // a position change after the depth change shows the ramp
    EXPECT_TRUE(Bar->HighColor());
    EXPECT_EQ(Px(Bar, 0, 0), Navy);
    // In the three-colour style the second ramp starts at column 50, which makes column 98 number
    // 49 of 50. It is also the last filled column at position 99.
    EXPECT_EQ(Px(Bar, 98, 0), TALProgressBar::CalcColorIndex(clAqua, clWhite, 50, 49));
}

// Colours changed while the screen had no ramp reach the ramp once it has one again.
TEST_F(ProgressBarTest, ColoursChangedBelowSixteenBitsReachTheRampWhenTheDepthIsBack) {
    TALProgressBar* Bar = NewBar(100, 20);
    Bar->SetShowPosText(false);
    EXPECT_EQ(Px(Bar, 99, 5), Aqua);  // the ramp at 32 bits, cached
    Headless().SetColorDepth(8);
    // This rendering at 8 bits leaves a plain bar image behind, and the colour change follows
    // while the ramp isn't in use. A ramp kept from the 32-bit rendering would still end in aqua.
    Bar->SetPosition(50);
    Bar->SetBarColor2(clRed);
    Headless().SetColorDepth(32);
    // A position change normally reuses the cached image, so the change of depth must itself count
    // as a reason to build the ramp again.
    Bar->SetPosition(100);
    EXPECT_EQ(Px(Bar, 99, 5), Red);
    EXPECT_EQ(Px(Bar, 33, 5), TALProgressBar::CalcColorIndex(clNavy, clRed, 100, 34));
}

TEST_F(ProgressBarTest, ABarBitmapIsTiledFromTheTopLeftAtAnyStyleAndDepth) {
    // The six pixels all differ, red by column and green by row, so a tile that starts at the
    // wrong offset is noticed.
    TBitmap32 Tile(3, 2);
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X) Tile.SetPixel(X, Y, Color32(40 * X, 100 * Y, 7));
    for (int Depth : {32, 8}) {
        Headless().SetColorDepth(Depth);
        for (TProgressDirection D : {pdLeftToRight, pdRightToLeft, pdBottomToTop}) {
            for (TBarColorStyle S : {cs1Color, cs3Colors}) {
                SCOPED_TRACE(Depth * 100 + int(D) * 10 + int(S));
                // 31 and 11 aren't multiples of the tile's 3 and 2, so the last column and row
                // hold cut tiles. Tiling from the right or bottom edge would give other colours.
                TALProgressBar* Bar = NewBar(31, 11);
                Bar->SetShowPosText(false);
                Bar->SetBarColorStyle(S);
                Bar->SetDirection(D);
                Bar->SetBarBitmap(Tile);
                for (int Y = 0; Y < 11; ++Y)
                    for (int X = 0; X < 31; ++X)
                        ASSERT_EQ(Px(Bar, X, Y), Tile.Pixel(X % 3, Y % 2)) << X << "," << Y;
                // An empty bitmap returns to the colours: as a bar that never had one.
                Bar->SetBarBitmap(TBitmap32());
                // A bar that has not had a bitmap is the reference, so leftovers of the tile would
                // show as a difference at any pixel.
                TALProgressBar* Plain = NewBar(31, 11);
                Plain->SetShowPosText(false);
                Plain->SetBarColorStyle(S);
                Plain->SetDirection(D);
                for (int Y = 0; Y < 11; ++Y)
                    for (int X = 0; X < 31; ++X)
                        ASSERT_EQ(Px(Bar, X, Y), Px(Plain, X, Y)) << X << "," << Y;
            }
        }
    }
}

// Colour, style, direction, background and bitmap changes rebuild the cached bar image;
// position, text, font and bound changes reuse it.
TEST_F(ProgressBarTest, SettersTakeTheirRepaintPath) {
    TALProgressBar* Bar = NewBar();
    Bar->SetPosition(50);
    TBitmap32 Tile(2, 2);
    Tile.Clear(Color32(1, 2, 3));
    struct TCase {
        const char* Name;
        std::function<void()> Set;
        bool Rebuilds;
    };
    // The cases run in order on one bar and keep each other's changes. Direction is set to the
    // value it already has and must rebuild even so, while Max, Min and ShowPosText also repeat
    // their values and must not. Position switches between 50 and 60 so that it really changes.
    const TCase Cases[] = {
        {"BackgroundColor", [&] { Bar->SetBackgroundColor(clRed); }, true},
        {"BarColor1", [&] { Bar->SetBarColor1(clGreen); }, true},
        {"BarColor2", [&] { Bar->SetBarColor2(clGreen); }, true},
        {"BarColor3", [&] { Bar->SetBarColor3(clGreen); }, true},
        {"BarColorStyle", [&] { Bar->SetBarColorStyle(cs3Colors); }, true},
        {"Direction", [&] { Bar->SetDirection(pdLeftToRight); }, true},
        {"Position", [&] { Bar->SetPosition(Bar->Position() == 50 ? 60 : 50); }, false},
        {"Max", [&] { Bar->SetMax(100); }, false},
        {"Min", [&] { Bar->SetMin(0); }, false},
        {"ShowPosText", [&] { Bar->SetShowPosText(true); }, false},
        {"PosTextPrefix", [&] { Bar->SetPosTextPrefix("at "); }, false},
        {"PosTextSuffix", [&] { Bar->SetPosTextSuffix(" %"); }, false},
        {"FontShadow", [&] { Bar->SetFontShadow(true); }, false},
        {"InBarFontColor", [&] { Bar->SetInBarFontColor(clYellow); }, false},
        {"VerticalText", [&] { Bar->SetVerticalText("x"); }, false},
        {"VerticalBorder", [&] { Bar->SetVerticalBorder(3); }, false},
        {"Font", [&] { Bar->Font().SetSize(9); }, false},
    };
    for (const TCase& C : Cases) {
        // The address of the pixel buffer tells a rebuilt image from a reused one. The check
        // relies on a rebuild putting its pixels at another address than the old ones.
        const TColor32* Before = Bar->BarImage().Bits();
        C.Set();
        EXPECT_EQ(Bar->BarImage().Bits() != Before, C.Rebuilds) << C.Name;
        EXPECT_TRUE(Bar->RebuildBar()) << C.Name;
    }
    // The bitmap path caches too.
    Bar->SetBarBitmap(Tile);
    const TColor32* Tiled = Bar->BarImage().Bits();
    // The pointer was taken after the bitmap was set, so this checks the position change alone:
    // the tiled image must be reused like a ramp.
    Bar->SetPosition(Bar->Position() == 50 ? 60 : 50);
    EXPECT_EQ(Bar->BarImage().Bits(), Tiled);
}

TEST_F(ProgressBarTest, AResizedBarNeverShowsAStaleRamp) {
    TALProgressBar* Bar = NewBar(100, 20);
    Bar->SetShowPosText(false);
    // The border takes 2 pixels from each dimension, so the bar image must now be 160 wide and no
    // longer 100.
    Bar->SetBounds(0, 0, 162, 22);
    Bar->SetPosition(99);  // the first rendering at the new size reuses nothing
    EXPECT_EQ(Bar->BarImage().Width(), 160);
    // At 99 of 100 the bar fills 158 of the 160 columns, so column 157 is the last filled one. Its
    // colour must come from a ramp of 160 steps, at index 158.
    EXPECT_EQ(Px(Bar, 157, 5), TALProgressBar::CalcColorIndex(clNavy, clAqua, 160, 158));
}

}  // namespace
}  // namespace morvane
