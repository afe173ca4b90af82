// The tab strip under the mouse: hover tracking on the face's alpha, the overlap, selection by
// click and from code, OnChange, and a handler that frees the strip.

#include "TabsFixture.h"

namespace morvane {
namespace {

class TabInputTest : public TabSkinTest {
  protected:
    // Three 60-pixel tabs at 0, 50 and 100, shown.
    TMVTabControl* ThreeTabs() {
        WriteTabSkins(8, 12);
        WriteImage("i38.png", 38, 10, 0xFF000000);
        TMVTabControl* Tabs = NewTabs();
        for (int I = 0; I < 3; ++I) Tabs->Tabs().Add("i38.png", "");
        Tabs->OnChange = [this](TObject* Sender) {
            Changes.push_back(static_cast<TMVTabControl*>(Sender)->ActivePageIndex());
        };
        Shot();
        return Tabs;
    }
    std::vector<int> Changes;
};

TEST_F(TabInputTest, HoverChangesNoPixelAndAClickSelects) {
    TMVTabControl* Tabs = ThreeTabs();
    Input().MoveTo(*Tabs, {5, 24});
    const auto Before = Shot();
    Input().MoveTo(*Tabs, {75, 12});
    EXPECT_EQ(Tabs->HotIndex(), 1);
    EXPECT_EQ(Tabs->Tabs()[1]->State(), tcsHover);
    EXPECT_TRUE(SamePixels(*Before, *Shot()));
    Input().Click();
    EXPECT_EQ(Tabs->ActivePageIndex(), 1);
    EXPECT_EQ(Tabs->HotIndex(), -1);
    EXPECT_EQ(Changes, std::vector<int>{1});
    EXPECT_EQ(Shot()->Pixel(10 + 75, 10 + 2), kTile);
    EXPECT_EQ(Shot()->Pixel(10 + 52, 10 + 2), kSelLeft);
}

TEST_F(TabInputTest, ClickingTheSelectedTabDoesNothing) {
    TMVTabControl* Tabs = ThreeTabs();
    Tabs->SetActivePageIndex(1);
    Changes.clear();
    Input().MoveTo(*Tabs, {75, 12});
    EXPECT_EQ(Tabs->HotIndex(), -1);
    Input().Click();
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Tabs->Tabs()[1]->State(), tcsSelected);
}

// At x 50 … 59 tabs 0 and 1 both hit; the left-hand one wins, unless the right-hand one is
// selected and covers it.
TEST_F(TabInputTest, TheOverlapGoesToTheLeftHandTabUnlessTheOtherIsSelected) {
    TMVTabControl* Tabs = ThreeTabs();
    Input().MoveTo(*Tabs, {55, 12});
    EXPECT_EQ(Tabs->HotIndex(), 0);
    Input().Click();
    EXPECT_EQ(Tabs->ActivePageIndex(), 0);
    Tabs->SetActivePageIndex(1);
    Input().MoveTo(*Tabs, {54, 12});
    EXPECT_EQ(Tabs->HotIndex(), -1);
    Input().MoveTo(*Tabs, {45, 12});
    EXPECT_EQ(Tabs->HotIndex(), 0);
}

// Only the face counts, and only where its alpha is above 50.
TEST_F(TabInputTest, TheFaceHitsWhereItsAlphaIsAbove50) {
    WriteTabSkins(8, 12);
    TBitmap32 Left;
    Left.SetSize(8, 25);
    Left.Clear(kDefLeft);
    for (int Y = 0; Y < 25; ++Y) {
        Left.SetPixel(0, Y, SetAlpha(kDefLeft, 50));
        Left.SetPixel(1, Y, SetAlpha(kDefLeft, 51));
    }
    SavePNG(Left, (Dir / "tab_web_def_left.png").string());
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("", "Printers");
    Shot();
    const struct {
        int X, Y, Hot;
    } Cases[] = {{0, 12, -1}, {1, 12, 0}, {0, 5, -1}, {40, 12, 0}, {0, 20, -1}, {56, 24, 0}};
    for (const auto& C : Cases) {
        Input().MoveTo(*Form, {10 + C.X, 10 + C.Y});
        EXPECT_EQ(Tabs->HotIndex(), C.Hot) << C.X << ", " << C.Y;
    }
}

TEST_F(TabInputTest, SelectingAgainRaisesOnChangeAgain) {
    TMVTabControl* Tabs = ThreeTabs();
    Tabs->SetActivePageIndex(2);
    Tabs->SetActivePageIndex(2);
    EXPECT_EQ(Changes, (std::vector<int>{2, 2}));
    EXPECT_EQ(Tabs->Tabs()[2]->State(), tcsSelected);
    Tabs->SetActivePageIndex(0);
    EXPECT_EQ(Tabs->Tabs()[2]->State(), tcsDefault);
}

// Selected from code while hovered, the tab stops being the hover tab: the next mouse move
// must not reset it to the default look.
TEST_F(TabInputTest, ATabSelectedFromCodeWhileHoveredKeepsItsSelectedLook) {
    TMVTabControl* Tabs = ThreeTabs();
    Input().MoveTo(*Tabs, {75, 12});
    ASSERT_EQ(Tabs->HotIndex(), 1);
    Tabs->SetActivePageIndex(1);
    EXPECT_EQ(Tabs->HotIndex(), -1);
    Input().MoveTo(*Tabs, {76, 13});
    Input().MoveTo(*Tabs, {5, 12});
    EXPECT_EQ(Tabs->Tabs()[1]->State(), tcsSelected);
    EXPECT_EQ(Tabs->HotIndex(), 0);
    EXPECT_EQ(Shot()->Pixel(10 + 52, 10 + 2), kSelLeft);
}

TEST_F(TabInputTest, AnOnChangeHandlerMayFreeTheStrip) {
    TMVTabControl* Tabs = ThreeTabs();
    Tabs->OnChange = [&](TObject*) { delete Tabs; };
    Input().MoveTo(*Form, {10 + 75, 10 + 12});
    Input().Click();
    EXPECT_EQ(Form->ControlCount(), 0);
}

}  // namespace
}  // namespace morvane
