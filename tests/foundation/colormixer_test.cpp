// The colour mixer: the style palette, the HSL round trip and the contrast rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/MVColorMixer.h"
#include "foundation/MVHelper.h"
#include "gui/GuiFixture.h"

namespace morvane {
namespace {

// The header ramp from Dark to Bright, the text drawn on it and the box border, for one style.
struct TStylePalette {
    const char* Style;
    TColor Dark, Bright, Text, Border;
};

std::vector<TStylePalette> Palettes() {
    const TColorMixer& M = ColorMixer();
    return {
        {"App", M.GetColor_App_Box_Header_Dk(), M.GetColor_App_Box_Header_Br(),
         M.GetColor_App_Box_Header_Text(), M.GetColor_App_Box_Border()},
        {"PseudoOffice11", M.GetColor_PseudoOffice11_Box_Header_Dk(),
         M.GetColor_PseudoOffice11_Box_Header_Br(), M.GetColor_PseudoOffice11_Box_Header_Text(),
         M.GetColor_PseudoOffice11_Box_Border()},
        {"Web", M.GetColor_Web_Box_Header_Dk(), M.GetColor_Web_Box_Header_Br(),
         M.GetColor_Web_Box_Header_Text(), M.GetColor_Web_Box_Border()},
    };
}

// Only the lightness is wanted; hue and saturation are filled in because RGBtoHSL returns the
// three together.
float Lightness(TColor C) {
    float H, S, L;
    ColorMixer().RGBtoHSL(C, H, S, L);
    return L;
}

TEST(ColorMixerTest, EachStyleIsACoherentReadablePalette) {
    for (const TStylePalette& P : Palettes()) {
        SCOPED_TRACE(P.Style);
        // The top byte must be zero: a plain colour value, not one that still has to be looked up.
        for (TColor C : {P.Dark, P.Bright, P.Text, P.Border}) EXPECT_LT(C, 0x01000000u);  // RGB
        EXPECT_LT(Lightness(P.Dark), Lightness(P.Bright));
        // The contrast loop after this takes 11 mixes from 0 to 100 percent, both ends included,
        // so it does not matter which end MixCol starts from.
        EXPECT_LT(Lightness(P.Border), Lightness(P.Bright));
        // The header text reads anywhere on the ramp between the two header colours.
        for (int Pct = 0; Pct <= 100; Pct += 10)
            EXPECT_GE(ContrastRatio(MixCol(P.Dark, P.Bright, Pct), P.Text), 4.5) << Pct;
    }
    // Both calls must return the same object, since callers keep references to it.
    EXPECT_EQ(&ColorMixer(), &ColorMixer());
}

TEST(ColorMixerTest, HSLtoRGBInvertsRGBtoHSLExactly) {
    const TColorMixer& M = ColorMixer();
    int Checked = 0;
    // The steps sample the cube with 86 * 52 * 86 = 384592 colours, enough to cover many hues
    // without trying all 16 million.
    for (int R = 0; R < 256; R += 3)
        for (int G = 0; G < 256; G += 5)
            for (int B = 0; B < 256; B += 3) {
                const TColor C = RGB(R, G, B);
                float H, S, L;
                M.RGBtoHSL(C, H, S, L);
                // Hue is a fraction of a full turn and stays below 1, because 1 would be red
                // again, the same as 0.
                ASSERT_TRUE(H >= 0 && H < 1 && S >= 0 && S <= 1 && L >= 0 && L <= 1) << C;
                // No tolerance: the floats must carry enough precision to round back to the same
                // three bytes.
                ASSERT_EQ(M.HSLtoRGB(H, S, L), C) << R << "," << G << "," << B;
                ++Checked;
            }
    EXPECT_GT(Checked, 200000);
}

TEST(ColorMixerTest, HSLValuesOfKnownColours) {
    struct TCase {
        TColor C;
        float H, S, L;
    };
    // Greys have no hue or saturation, and 0 is expected for both. For the last entry the
    // lightness is the middle of the largest and smallest channel, (255 + 128) / 2 = 191.5 out of
    // 255.
    const TCase Cases[] = {
        {RGB(255, 0, 0), 0, 1, 0.5f},
        {RGB(0, 255, 0), 1 / 3.0f, 1, 0.5f},
        {RGB(0, 0, 255), 2 / 3.0f, 1, 0.5f},
        {RGB(255, 255, 255), 0, 0, 1},
        {RGB(0, 0, 0), 0, 0, 0},
        {RGB(128, 128, 128), 0, 0, 128 / 255.0f},
        {RGB(255, 0, 255), 5 / 6.0f, 1, 0.5f},
        {RGB(255, 128, 128), 0, 1, 191.5f / 255},
    };
    for (const TCase& C : Cases) {
        float H, S, L;
        ColorMixer().RGBtoHSL(C.C, H, S, L);
        EXPECT_NEAR(H, C.H, 1e-6) << std::hex << C.C;
        EXPECT_NEAR(S, C.S, 1e-6) << std::hex << C.C;
        EXPECT_NEAR(L, C.L, 1e-6) << std::hex << C.C;
    }
    // Out-of-range arguments: the hue wraps, the rest is clamped.
    EXPECT_EQ(ColorMixer().HSLtoRGB(1.0f, 1, 0.5f), RGB(255, 0, 0));
    // A third of a turn below zero is the same hue as 2/3, blue.
    EXPECT_EQ(ColorMixer().HSLtoRGB(-1 / 3.0f, 1, 0.5f), RGB(0, 0, 255));
    // Saturation 2 and lightness 7 both clamp to 1, which is white.
    EXPECT_EQ(ColorMixer().HSLtoRGB(0, 2, 7), RGB(255, 255, 255));
}

double HueDistance(float A, float B) {
    const double D = std::fabs(double(A) - double(B));
    // Hue is a circle, so the shorter way round counts: 0.98 and 0.01 differ by 0.97 directly but
    // by only 0.03 across zero. Both arguments must lie in 0 to 1.
    return std::min(D, 1 - D);
}

TEST(ColorMixerTest, EnsureContrastReachesFourAndAHalfKeepingTheHue) {
    const TColorMixer& M = ColorMixer();
    int Moved = 0, KeptHue = 0;
    // Tries 16 background lightnesses, 12 hues and 3 text lightnesses, 576 pairs from black to
    // white backgrounds.
    for (int Back = 0; Back < 256; Back += 17)
        for (int Hue = 0; Hue < 12; ++Hue)
            for (float L : {0.2f, 0.5f, 0.8f}) {
                const TColor Bg = M.HSLtoRGB(Hue / 12.0f, 0.3f, Back / 255.0f);
                // The text hue lies close to the background's, so the contrast has to come from
                // lightness rather than from a different colour.
                const TColor Fg = M.HSLtoRGB(Hue / 12.0f + 0.04f, 0.8f, L);
                const TColor Out = M.EnsureContrast(Bg, Fg);
                ASSERT_GE(ContrastRatio(Bg, Out), 4.5) << std::hex << Bg << " " << Fg;
                if (ContrastRatio(Bg, Fg) >= 4.5) {
                    EXPECT_EQ(Out, Fg);  // readable colours are left alone
                    continue;
                }
                ++Moved;
                // The hue is kept, as far as 8-bit channels can hold it: a result with little
                // colour left (near black or white) has a coarse hue.
                const int Chroma = std::max({GetRValue(Out), GetGValue(Out), GetBValue(Out)}) -
                                   std::min({GetRValue(Out), GetGValue(Out), GetBValue(Out)});
                // Chroma is the spread between the channels, 0 to 255. Below 40, one rounding step
                // in a channel could turn the hue further than the tolerance allows.
                if (Chroma >= 40) {
                    float H0, S0, L0, H1, S1, L1;
                    M.RGBtoHSL(Fg, H0, S0, L0);
                    M.RGBtoHSL(Out, H1, S1, L1);
                    EXPECT_LT(HueDistance(H0, H1), 0.02) << std::hex << Bg << " " << Fg;
                    EXPECT_NEAR(S0, S1, 0.1) << std::hex << Bg << " " << Fg;
                    ++KeptHue;
                }
            }
    // Guards against an empty success: without these counts the test would pass even if no pair
    // needed a change or none had enough colour to compare.
    EXPECT_GT(Moved, 50);
    EXPECT_GT(KeptHue, 30);
}

TEST(ColorMixerTest, EnsureContrastMovesAsLittleAsItMust) {
    // A mid grey on white must get darker, but no darker than needed: one lightness step less
    // of darkening would fall short.
    const TColorMixer& M = ColorMixer();
    const TColor Out = M.EnsureContrast(clWhite, RGB(160, 160, 160));
    EXPECT_GE(ContrastRatio(clWhite, Out), 4.5);
    // A grey input must give a grey result, so one channel stands for the colour. One level
    // lighter must already miss 4.5, which makes V the lightest grey that passes.
    const int V = GetRValue(Out);
    EXPECT_EQ(Out, RGB(V, V, V));
    EXPECT_LT(ContrastRatio(clWhite, RGB(V + 1, V + 1, V + 1)), 4.5);
}

using ColorMixerGuiTest = GuiTest;

TEST_F(ColorMixerGuiTest, SystemColoursAreResolvedForTheContrastRule) {
    // Makes the button face nearly black, then passes the symbolic clBtnFace. The contrast is
    // measured against the literal colour, so a result computed from the unresolved constant would
    // not be hidden.
    Headless().SetSysColor(COLOR_BTNFACE, RGB(20, 20, 20));
    const TColor Out = ColorMixer().EnsureContrast(clBtnFace, RGB(40, 40, 120));
    EXPECT_GE(ContrastRatio(RGB(20, 20, 20), Out), 4.5);
    EXPECT_GT(Lightness(Out), Lightness(RGB(40, 40, 120)));  // lighter on a dark face
}

}  // namespace
}  // namespace morvane
