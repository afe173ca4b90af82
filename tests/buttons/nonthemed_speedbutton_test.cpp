// TNonThemedSpeedButton: it refuses theme services and keeps the classic look beside a themed
// speed button, and is otherwise the standard speed button.

#include <gtest/gtest.h>

#include <algorithm>

#include "SmallControlsFixture.h"
#include "buttons/NonThemedSpeedButton.h"
#include "gui/streaming/ClassRegistry.h"

namespace morvane {
namespace {

using NonThemedSpeedButtonTest = SmallControlsTest;

// Themes on: the plain button shows the themed frame, ours the classic bevel, and ours looks
// exactly as both do with themes off. Flat, it shows the classic thin frame when hot.
TEST_F(NonThemedSpeedButtonTest, StaysClassicBesideAThemedSpeedButton) {
    auto& Plain = Make<TSpeedButton>(Bounds(20, 20, 25, 25));
    auto& Classic = Make<TNonThemedSpeedButton>(Bounds(60, 20, 25, 25));
    ASSERT_TRUE(ThemesActive());
    EXPECT_TRUE(Plain.Themed());
    EXPECT_FALSE(Classic.Themed());
    EXPECT_TRUE(Classic.ThemeLink().Refused());
    EXPECT_EQ(PixelAt(Classic, {5, 1}), Rgb(clBtnHighlight));
    EXPECT_NE(PixelAt(Plain, {5, 1}), Rgb(clBtnHighlight));
    const auto ClassicPixels = PixelsOf(Classic);
    EXPECT_NE(PixelsOf(Plain), ClassicPixels);
    SetThemesActive(false);
    EXPECT_EQ(PixelsOf(Plain), ClassicPixels);
    EXPECT_EQ(PixelsOf(Classic), ClassicPixels);
    SetThemesActive(true);
    EXPECT_EQ(PixelsOf(Classic), ClassicPixels);

    Classic.SetFlat(true);
    Input().MoveTo(Classic, {10, 10});
    EXPECT_EQ(PixelAt(Classic, {5, 0}), Rgb(clBtnHighlight));
}

// The rest is the standard button's: a group keeps one down, and a click fires OnClick.
TEST_F(NonThemedSpeedButtonTest, GroupsAndClicksAsTheStandardButton) {
    auto& A = Make<TNonThemedSpeedButton>(Bounds(20, 20, 25, 25));
    auto& B = Make<TNonThemedSpeedButton>(Bounds(50, 20, 25, 25));
    A.SetGroupIndex(1);
    B.SetGroupIndex(1);
    int Clicks = 0;
    B.OnClick = [&](TObject*) { ++Clicks; };
    Input().Click(A);
    EXPECT_TRUE(A.Down());
    Input().Click(B);
    EXPECT_TRUE(B.Down());
    EXPECT_FALSE(A.Down());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(NonThemedSpeedButtonTest, IsOnTheMorvanePageWithTheSpeedButtonsProperties) {
    MorvanePackage().Register();
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TNonThemedSpeedButton>()),
              Classes.end());
    const TClassInfo& Mine = ClassInfoOf<TNonThemedSpeedButton>();
    const TClassInfo& Std = ClassInfoOf<TSpeedButton>();
    ASSERT_EQ(Mine.Properties().size(), Std.Properties().size());
    for (std::size_t I = 0; I < Std.Properties().size(); ++I)
        EXPECT_EQ(Mine.Properties()[I].Name() + (Mine.Properties()[I].Hidden() ? " hidden" : ""),
                  Std.Properties()[I].Name() + (Std.Properties()[I].Hidden() ? " hidden" : ""));
}

}  // namespace
}  // namespace morvane
