// Scaled drawing: the stretch filters and how clipping keeps their sampling positions.

#include <gtest/gtest.h>

#include "gfx/Bitmap32.h"
#include "gfx/Resample.h"
#include "pixel_pictures.h"

namespace morvane {
namespace {

using testing::Paint;
using testing::Picture;

// Scales small images and checks pixels whose value is known beforehand or can be had from a
// second draw. The filter is a setting of the source bitmap, so it is set there before DrawTo.
// Smoothing filters are tested where their result is certain: constant images, equal sizes, or two
// draws with the same mapping. Behind the expected values lies one rule: the centre of a
// destination pixel is mapped back into the source rect, and clipping limits which pixels are
// drawn without moving those centres.
constexpr TStretchFilter kAllFilters[] = {sfNearest, sfDraft,   sfLinear,  sfCosine,
                                          sfSpline,  sfLanczos, sfMitchell};
// Put into targets before drawing, so that a pixel left alone can be recognised.
constexpr TColor32 kSentinel = 0xFF123456;

// Gives a bitmap varied colours and alphas, the same for every test.
void FillPattern(TBitmap32& b, int w, int h) {
    // Colour and alpha depend on x and y alone, so equal sizes give equal bitmaps. Alpha varies
    // too, 40 at (0, 0) and 111 at (1, 0), which brings partly transparent pixels into the
    // comparisons.
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y,
                       Color32(x * 37 % 256, y * 59 % 256, (x * y * 13 + 90) % 256,
                               (x * 71 + y * 23 + 40) % 256));
}

TEST(Resample, ConstantImagesStayConstantWithEveryFilter) {
    struct TSize2 {
        int W, H;
    };
    // From 7 x 5, the sizes stretch one axis while shrinking the other, both ways round, then
    // enlarge both and shrink both. Weights that do not sum to one would change the colour, and
    // alpha 1 leaves the least precision for getting a colour back from its premultiplied form.
    for (TStretchFilter filter : kAllFilters)
        for (TColor32 colour : {0x80336699u, 0xFFFFFFFFu, 0x01FF0000u, 0xFE000000u})
            for (TSize2 d : {TSize2{13, 3}, TSize2{3, 11}, TSize2{20, 20}, TSize2{1, 1}}) {
                TBitmap32 src(7, 5), dst(d.W, d.H);
                src.Clear(colour);
                src.SetStretchFilter(filter);
                src.DrawTo(dst, dst.BoundsRect());
                for (int y = 0; y < d.H; ++y)
                    for (int x = 0; x < d.W; ++x)
                        ASSERT_EQ(dst.Pixel(x, y), colour) << "filter " << filter << " to " << d.W
                                                           << "x" << d.H << " at " << x << "," << y;
            }
}

TEST(Resample, TransparentPixelsLendNoColour) {
    // Opaque red beside fully transparent green: no filter may bring green into the result.
    TBitmap32 src(6, 6);
    // The green is stored under alpha 0. Averaging the plain components would mix it in along the
    // border; weighted by alpha it counts for nothing.
    src.Clear(0x0000FF00);
    src.FillRect(0, 0, 3, 6, 0xFFFF0000);
    for (TStretchFilter filter : kAllFilters) {
        TBitmap32 dst(17, 4);
        src.SetStretchFilter(filter);
        src.DrawTo(dst, dst.BoundsRect());
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x) {
                const TColor32 p = dst.Pixel(x, y);
                // Nearest copies the hidden green along with its zero alpha, so colour is judged
                // only where something is visible.
                if (AlphaComponent(p) == 0) continue;
                EXPECT_EQ(p & 0x00FFFFFF, 0x00FF0000u) << "filter " << filter << " at " << x;
            }
        // The opaque half stays opaque and the transparent edge stays transparent.
        EXPECT_EQ(dst.Pixel(0, 0), 0xFFFF0000u) << filter;
        EXPECT_EQ(AlphaComponent(dst.Pixel(16, 0)), 0) << filter;
    }
}

TEST(Resample, IdentityScaleIsACopyWithEveryFilter) {
    for (TStretchFilter filter : kAllFilters) {
        TBitmap32 s, scaled(7, 6), copied(7, 6);
        FillPattern(s, 5, 4);
        s.SetStretchFilter(filter);
        // The rect is 5 x 4 like the source. A Mitchell filter gives weight to neighbours even on
        // a pixel's centre and would blur here, so equal sizes must not go through it. The
        // comparison below takes in the one-pixel margin as well.
        s.DrawTo(scaled, TRect{1, 1, 6, 5});
        s.DrawTo(copied, 1, 1);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(scaled.Pixel(x, y), copied.Pixel(x, y)) << filter;
    }
}

TEST(Resample, ScalingFillsExactlyTheDestination) {
    // The nine-slice shapes: edges stretched along one axis, the centre along both, and
    // shrinking as well.
    struct TCase {
        int SrcW, SrcH;
        TRect Dest;
    };
    for (TStretchFilter filter : kAllFilters)
        for (TCase c : {TCase{4, 30, {3, 2, 7, 302}}, TCase{30, 30, {3, 2, 303, 32}},
                        TCase{30, 30, {5, 5, 8, 9}}, TCase{3, 3, {0, 0, 1, 1}}}) {
            TBitmap32 src(c.SrcW, c.SrcH), dst(310, 310);
            src.Clear(0xFF00FF00);
            src.SetStretchFilter(filter);
            dst.Clear(kSentinel);
            src.DrawTo(dst, c.Dest);
            // Each pixel counts if it is right for its side: green within the rect, sentinel
            // elsewhere. A missed pixel lowers inside and a stray write lowers outside. The first
            // case expects 4 * 300 = 1200 inside and 96100 - 1200 = 94900 outside.
            int inside = 0, outside = 0;
            for (int y = 0; y < dst.Height(); ++y)
                for (int x = 0; x < dst.Width(); ++x) {
                    const bool in = c.Dest.Contains({x, y});
                    const TColor32 p = dst.Pixel(x, y);
                    (in ? inside : outside) += in ? p == 0xFF00FF00 : p == kSentinel;
                }
            EXPECT_EQ(inside, c.Dest.Width() * c.Dest.Height()) << filter;
            EXPECT_EQ(outside, 310 * 310 - c.Dest.Width() * c.Dest.Height()) << filter;
        }
}

const testing::TLegend kLetters{
    {0xFF0000FF, 'a'}, {0xFF00FF00, 'b'}, {0xFFFF0000, 'c'}, {0xFF00FFFF, 'd'}, {0xFF000000, '.'}};

TEST(Resample, NearestPicksThePixelUnderEachCentre) {
    struct TCase {
        const char* Source;
        int DestW;
        const char* Expected;
    };
    // For "abcd" to 2 pixels the centres map to 0.5 * 2 = 1 and 1.5 * 2 = 3, giving 'b' and 'd': a
    // centre on the boundary between two pixels takes the right-hand one. "ab" to 5 does the same
    // in the middle, where 2.5 * 2 / 5 = 1 picks 'b'.
    for (TCase c : {TCase{"ab", 4, "aabb"}, TCase{"ab", 5, "aabbb"}, TCase{"abcd", 2, "bd"},
                    TCase{"abc", 2, "ac"}, TCase{"abc", 7, "aabbbcc"}}) {
        const int w = int(std::string(c.Source).size());
        TBitmap32 src(w, 1), dst(c.DestW, 1);
        Paint(src, kLetters, c.Source);
        // No filter has been set, so this also depends on nearest being the default.
        src.DrawTo(dst, dst.BoundsRect());
        EXPECT_EQ(Picture(dst, kLetters), c.Expected) << c.Source;
    }
    // Nearest copies colours of transparent pixels unchanged, like an unscaled copy.
    TBitmap32 src(1, 1), dst(2, 2);
    src.SetPixel(0, 0, 0x00ABCDEF);
    src.DrawTo(dst, dst.BoundsRect());
    EXPECT_EQ(dst.Pixel(1, 1), 0x00ABCDEFu);
}

TEST(Resample, LanczosAndLinearInterpolateThroughTheSourcePixels) {
    // Tripling puts every third destination centre exactly on a source centre.
    TBitmap32 src;
    FillPattern(src, 6, 5);
    // These filters weigh the pixel under the centre with one and those at whole-pixel distances
    // with zero. A smoothing filter such as Mitchell does not and would fail here.
    for (TStretchFilter filter : {sfLanczos, sfLinear, sfCosine}) {
        TBitmap32 s, dst(18, 15);
        s.Assign(src);
        s.SetStretchFilter(filter);
        s.DrawTo(dst, dst.BoundsRect());
        // Destination column 3x + 1 has its centre at (3x + 1.5) / 3 = x + 0.5, the centre of
        // source column x.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(dst.Pixel(3 * x + 1, 3 * y + 1), src.Pixel(x, y))
                    << filter << " at " << x << "," << y;
    }
}

TEST(Resample, DraftAveragesWhenHalving) {
    TBitmap32 src(4, 1), dst(2, 1);
    src.SetPixel(0, 0, 0xFF000000);
    src.SetPixel(1, 0, 0xFFFFFFFF);
    src.SetPixel(2, 0, 0xFF204060);
    src.SetPixel(3, 0, 0xFF204060);
    src.SetStretchFilter(sfDraft);
    src.DrawTo(dst, dst.BoundsRect());
    // Black and white average to 127.5, so the tolerance admits both 127 and 128. The second pair
    // is uniform and must come out exact, with nothing of the first pair in it.
    EXPECT_NEAR(RedComponent(dst.Pixel(0, 0)), 127.5, 0.6);
    EXPECT_EQ(AlphaComponent(dst.Pixel(0, 0)), 255);
    EXPECT_EQ(dst.Pixel(1, 0), 0xFF204060u);
}

TEST(Resample, ClippingKeepsTheSamplingPositions) {
    // A draw clipped by the target equals the same part of an unclipped draw.
    TBitmap32 pattern;
    FillPattern(pattern, 9, 7);
    const TRect dest{-3, -2, 11, 14};  // reaches past every edge of a 6 × 5 target
    // Moves the rect to {7, 8, 21, 24}, wholly inside the 40 x 40 target, so the second draw is
    // not clipped and serves as the reference.
    constexpr int kShift = 10;
    for (TStretchFilter filter : kAllFilters) {
        TBitmap32 src, small(6, 5), large(40, 40);
        src.Assign(pattern);
        src.SetStretchFilter(filter);
        small.Clear(kSentinel);
        large.Clear(kSentinel);
        src.DrawTo(small, dest);
        src.DrawTo(large, OffsetRect(dest, kShift, kShift));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + kShift, y + kShift))
                    << "filter " << filter << " at " << x << "," << y;
    }
}

TEST(Resample, SourceRectsPickTheirPartAndStopAtTheSourceEdge) {
    TBitmap32 src(4, 1), dst(6, 1);
    Paint(src, kLetters, "abcd");
    dst.Clear(kSentinel);
    // Only 'b' and 'c' lie in the source rect, two destination pixels each; the neighbours 'a' and
    // 'd' must not show.
    src.DrawTo(dst, TRect{0, 0, 4, 1}, TRect{1, 0, 3, 1});
    EXPECT_EQ(Picture(dst, kLetters, {0, 0, 4, 1}), "bbcc");
    // Half of this source rect lies outside the bitmap: its part of the destination is left
    // alone and the rest keeps the mapping of the whole rect.
    dst.Clear(kSentinel);
    // Three source columns go to six pixels, two each. Columns -2 and -1 do not exist, so pixels 0
    // to 3 keep the sentinel, and column 0, the 'a', fills pixels 4 and 5.
    src.DrawTo(dst, TRect{0, 0, 6, 1}, TRect{-2, 0, 1, 1});
    EXPECT_EQ(Picture(dst, {{kSentinel, '-'}, {0xFF0000FF, 'a'}}), "----aa");
}

TEST(Resample, MappedDestinationCoversTheCentresInsideTheSource) {
    struct TCase {
        TRect Dest, Src, Area, Expected;
    };
    // In the third case the scale is one half: pixel 2 has its centre at 1.25, inside the area
    // from 1 to 4, and pixel 1 at 0.75 is out; at the far end 7 maps to 3.75 and 8 to 4.25, hence
    // 2 to 8. In the fourth, the centres 2.5 and 7.5 leave only pixel 0 below 5. The last area
    // lies outside the source rect, so nothing is covered.
    for (TCase c : {
             TCase{{0, 0, 6, 1}, {-2, 0, 1, 1}, {0, 0, 1, 1}, {4, 0, 6, 1}},
             TCase{{10, 10, 20, 20}, {0, 0, 5, 5}, {0, 0, 5, 5}, {10, 10, 20, 20}},
             TCase{{0, 0, 10, 10}, {0, 0, 5, 5}, {1, 1, 4, 4}, {2, 2, 8, 8}},
             TCase{{0, 0, 2, 2}, {0, 0, 10, 10}, {0, 0, 5, 5}, {0, 0, 1, 1}},
             TCase{{0, 0, 4, 4}, {0, 0, 2, 2}, {5, 5, 6, 6}, {}},
         }) {
        EXPECT_EQ(MappedDestination(c.Dest, c.Src, c.Area), c.Expected)
            << c.Src.Left << "," << c.Src.Top << " area " << c.Area.Left;
    }
}

}  // namespace
}  // namespace morvane
