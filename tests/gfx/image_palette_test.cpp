// Reduction to a fixed palette for screens of 256 colours.

#include <gtest/gtest.h>

#include <set>

#include "gfx/Palette.h"
#include "image_fixtures.h"

namespace morvane::testing {
namespace {

// Checks the default 256-colour palette and the reduction of bitmaps to a palette. The reduction
// works in place on the bitmap it is given, replaces each pixel's colour by the closest entry and
// leaves alpha out of the choice. Small palettes made by hand then settle ties and the empty
// palette.
TEST(Palette, DefaultPaletteHas256DistinctOpaqueColours) {
    const std::vector<TColor32> palette = DefaultPalette256();
    ASSERT_EQ(palette.size(), 256u);
    EXPECT_EQ(std::set<TColor32>(palette.begin(), palette.end()).size(), 256u);
    for (TColor32 c : palette) EXPECT_EQ(AlphaComponent(c), 255);
    EXPECT_EQ(palette.front(), 0xFF000000u);
    // Six levels a channel make 6 x 6 x 6 = 216 colours, so index 215 closes such a cube with
    // white.
    EXPECT_EQ(palette[215], 0xFFFFFFFFu);
}

TEST(Palette, PixelsTakeTheNearestColourAndKeepTheirAlpha) {
    const auto bitmap =
        MakeBitmap(5, 1, {0x4DFA0505, 0xFF1A1A1A, 0xFF333333, 0x00000000, 0xFF7F7F7F});
    ReduceToPalette(*bitmap, DefaultPalette256());
    EXPECT_EQ(PixelsOf(*bitmap), (std::vector<TColor32>{
                                     0x4DFF0000,  // red, its alpha kept
                                     0xFF191919,  // a grey between the cube's levels
                                     0xFF333333,  // exact colours stay
                                     0x00000000,
                                     0xFF7C7C7C,
                                 }));
    // Blue 128 is 127 away from both 255 and 1, and the earlier entry wins; the first two entries
    // are slightly farther.
    const auto tie = MakeBitmap(1, 1, {0xFF000080});
    ReduceToPalette(*tie, {0xFF000000, 0xFF000100, 0xFF0000FF, 0xFF000001});
    EXPECT_EQ(tie->Pixel(0, 0), 0xFF0000FFu);
    const auto between = MakeBitmap(1, 1, {0xFF000064});
    ReduceToPalette(*between, {0xFF00006E, 0xFF00005A});  // equally far: the first entry
    EXPECT_EQ(between->Pixel(0, 0), 0xFF00006Eu);
    EXPECT_THROW(ReduceToPalette(*tie, {}), EInvalidArgument);
}

}  // namespace
}  // namespace morvane::testing
