// The tab strip's layout and painting: tab widths and positions from the image sizes, the
// overlap, the one-pixel drop of unselected tabs, the drawing order, the size of the strip,
// the images' loading and the font.

#include "TabsFixture.h"
#include "gfx/Font.h"
#include "kit/PixelCompare.h"

namespace morvane {
namespace {

using TabLayoutTest = TabSkinTest;

TEST_F(TabLayoutTest, TabsOf60And80PixelsOverlapByTenInA130By25Strip) {
    WriteTabSkins(8, 12);
    // 8 + 2 + icon + 5 + 12 − 5 with no caption: icons 38 and 58 make tabs 60 and 80 wide.
    WriteImage("i38.png", 38, 10, 0xFF000000);
    WriteImage("i58.png", 58, 10, 0xFF000000);
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("i38.png", "");
    Tabs->Tabs().Add("i58.png", "");
    Shot();
    EXPECT_EQ(Tabs->Tabs()[0]->Width(), 60);
    EXPECT_EQ(Tabs->Tabs()[1]->Width(), 80);
    EXPECT_EQ(Tabs->Tabs()[1]->Left(), 50);
    EXPECT_EQ(Tabs->TotalWidth(), 130);
    EXPECT_EQ(Tabs->Width(), 130);
    EXPECT_EQ(Tabs->Height(), 25);
}

TEST_F(TabLayoutTest, A78PixelTabPutsItsIconAt10AndItsCaptionAt31) {
    WriteTabSkins(8, 12);
    WriteImage("icon16.png", 16, 16, 0xFFFF00FF);
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("icon16.png", "Printers");
    const auto Pixels = Shot();
    ASSERT_EQ(Tabs->Bitmap().TextWidth("Printers"), 40);
    const TMVTabControlTab* Tab = Tabs->Tabs()[0];
    EXPECT_EQ(Tab->Width(), 78);
    EXPECT_EQ(Tab->IconPos().X, 10);
    EXPECT_EQ(Tab->TextPos().X, 31);
    // Unselected: the icon at (25 − 16) / 2 + 1, one pixel down.
    EXPECT_EQ(Tab->IconPos().Y, 5 + 1);
    // On screen (the strip is at 10, 10): the icon's first column and row, and the right cap
    // from 78 − 12 on, with the middle stretched between the caps.
    EXPECT_EQ(Pixels->Pixel(10 + 10, 10 + 6), 0xFFFF00FFu);
    EXPECT_NE(Pixels->Pixel(10 + 9, 10 + 6), 0xFFFF00FFu);
    EXPECT_NE(Pixels->Pixel(10 + 10, 10 + 5), 0xFFFF00FFu);
    EXPECT_EQ(Pixels->Pixel(10 + 7, 10 + 2), kDefLeft);
    EXPECT_EQ(Pixels->Pixel(10 + 8, 10 + 2), kTile);
    EXPECT_EQ(Pixels->Pixel(10 + 65, 10 + 2), kTile);
    EXPECT_EQ(Pixels->Pixel(10 + 66, 10 + 2), kDefRight);
    EXPECT_EQ(Pixels->Pixel(10 + 77, 10 + 2), kDefRight);
}

TEST_F(TabLayoutTest, UnselectedTabsShowIconAndCaptionOnePixelLower) {
    WriteTabSkins();
    WriteImage("icon.png", 16, 10, 0xFFFF00FF);
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("icon.png", "One");
    Shot();
    const TPoint Icon = Tabs->Tabs()[0]->IconPos(), Text = Tabs->Tabs()[0]->TextPos();
    // The icon's top row: (25 − 10) / 2 + 1 = 8 when selected.
    EXPECT_EQ(Icon.Y, 9);
    EXPECT_EQ(Tabs->Bitmap().Pixel(Icon.X, 9), 0xFFFF00FFu);
    EXPECT_NE(Tabs->Bitmap().Pixel(Icon.X, 8), 0xFFFF00FFu);
    Tabs->SetActivePageIndex(0);
    EXPECT_EQ(Tabs->Tabs()[0]->IconPos().Y, Icon.Y - 1);
    EXPECT_EQ(Tabs->Tabs()[0]->TextPos().Y, Text.Y - 1);
    EXPECT_EQ(Tabs->Tabs()[0]->TextPos().X, Text.X);
    EXPECT_EQ(Tabs->Bitmap().Pixel(Icon.X, 8), 0xFFFF00FFu);
    EXPECT_NE(Tabs->Bitmap().Pixel(Icon.X, 18), 0xFFFF00FFu);
}

// Tabs 0 and 1 overlap at x 50 … 59: the right cap of the left-hand tab (red) lies over the
// left cap of the next (green); a selected tab lies over both of its neighbours.
TEST_F(TabLayoutTest, LeftHandTabsCoverTheirNeighboursAndTheSelectedTabCoversBoth) {
    WriteTabSkins(8, 12);
    WriteImage("i38.png", 38, 10, 0xFF000000);
    TMVTabControl* Tabs = NewTabs();
    for (int I = 0; I < 3; ++I) Tabs->Tabs().Add("i38.png", "");
    Shot();
    const TBitmap32& S = Tabs->Bitmap();
    EXPECT_EQ(S.Pixel(52, 2), kDefRight);
    EXPECT_EQ(S.Pixel(102, 2), kDefRight);
    Tabs->SetActivePageIndex(1);
    EXPECT_EQ(S.Pixel(52, 2), kSelLeft);    // over tab 0's right cap
    EXPECT_EQ(S.Pixel(105, 2), kSelRight);  // over tab 2's left cap
    EXPECT_EQ(S.Pixel(112, 2), kTile);      // past tab 1: tab 2's middle
}

TEST_F(TabLayoutTest, AddSetsTheHeightAtOnceAndTheWidthAtTheNextDraw) {
    WriteTabSkins(8, 12);
    WriteImage("i38.png", 38, 10, 0xFF000000);
    TMVTabControl* Tabs = NewTabs();
    Tabs->SetBounds(10, 10, 300, 40);
    Tabs->Tabs().Add("i38.png", "");
    EXPECT_EQ(Tabs->Height(), 25);
    EXPECT_EQ(Tabs->Width(), 300);
    EXPECT_EQ(Tabs->TotalWidth(), -1);
    Tabs->Draw();
    EXPECT_EQ(Tabs->Width(), 60);
    Tabs->Tabs().Add("i38.png", "");
    EXPECT_EQ(Tabs->Width(), 60);
    Shot();
    EXPECT_EQ(Tabs->Width(), 110);
}

TEST_F(TabLayoutTest, TheFaceIsComposedOnceUntilTheLookChanges) {
    WriteTabSkins();
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("", "One");
    Shot();
    const TMVTabControlTab* Tab = Tabs->Tabs()[0];
    ASSERT_TRUE(Tab->Valid());
    const TColor32* Face = Tab->Face().Bits();
    Tabs->Draw();
    EXPECT_EQ(Tab->Face().Bits(), Face);
    EXPECT_TRUE(Tab->Valid());
    // Hover looks like default: the face stays.
    Tabs->Tabs()[0]->SetState(tcsHover);
    EXPECT_TRUE(Tab->Valid());
    Tabs->Tabs()[0]->SetState(tcsSelected);
    EXPECT_FALSE(Tab->Valid());
}

// With a right cap narrower than 5 pixels the caption runs past the face; it is still drawn
// whole, over the next tab.
TEST_F(TabLayoutTest, ACaptionPastTheFaceIsDrawnWhole) {
    WriteTabSkins(8, 1);
    TMVTabControl* Tabs = NewTabs();
    WriteImage("clear.png", 30, 10, 0);  // tab 1 shows nothing but its face there
    Tabs->Tabs().Add("", "Printers");
    Tabs->Tabs().Add("clear.png", "");
    Shot();
    const TMVTabControlTab* First = Tabs->Tabs()[0];
    ASSERT_EQ(First->TextPos().X + Tabs->Bitmap().TextWidth("Printers"), First->Width() + 4);
    int Ink = 0;
    for (int Y = 0; Y < 25; ++Y)
        for (int X = First->Width(); X < First->Width() + 4; ++X)
            Ink += Tabs->Bitmap().Pixel(X, Y) != kTile;
    EXPECT_GT(Ink, 0);
}

// The first image that fails stops the loading; every tab is then 5 + 2 pixels before its
// content and 25 after, on a transparent face that no point hits.
TEST_F(TabLayoutTest, AMissingImageStopsLoadingAndTabsFallBackToAPlainLayout) {
    WriteTabSkins(8, 12);
    std::filesystem::remove(Dir / "tab_web_def_right.png");
    WriteImage("icon.png", 16, 16, 0xFFFF00FF);
    TMVTabControl* Tabs = NewTabs();
    EXPECT_FALSE(Tabs->ImagesOK());
    EXPECT_FALSE(Tabs->TabImage(1).Empty());
    EXPECT_TRUE(Tabs->TabImage(2).Empty());
    EXPECT_TRUE(Tabs->TabImage(3).Empty());  // never tried
    Tabs->Tabs().Add("icon.png", "");
    Tabs->Tabs().Add("missing.png", "");
    Shot();
    EXPECT_EQ(Tabs->Tabs()[0]->Width(), 7 + 16 + 5 + 25);
    EXPECT_FALSE(Tabs->Tabs()[1]->HasIcon());
    EXPECT_EQ(Tabs->Tabs()[1]->Width(), 7 + 25);
    EXPECT_EQ(Tabs->Tabs()[0]->Height(), 25);
    EXPECT_EQ(Tabs->Bitmap().Pixel(10, 9), 0xFFFF00FFu);  // the icon is still drawn
    Input().MoveTo(*Tabs, {3, 12});
    EXPECT_EQ(Tabs->HotIndex(), -1);
}

// The tabs follow the control's font (and with ParentFont, the form's): a font change
// measures and composes every face again at the next render.
TEST_F(TabLayoutTest, AFontChangeRecomposesTheTabs) {
    WriteTabSkins(8, 12);
    TMVTabControl* Tabs = NewTabs();
    Tabs->Tabs().Add("", "Printers");
    Shot();
    const int Before = Tabs->Tabs()[0]->Width();
    Form->Font().SetSize(14);
    Shot();
    EXPECT_GT(Tabs->Tabs()[0]->Width(), Before);
    EXPECT_EQ(Tabs->Tabs()[0]->Width(), 8 + 2 + Tabs->Bitmap().TextWidth("Printers") + 12 - 5);
    EXPECT_EQ(Tabs->Width(), Tabs->Tabs()[0]->Width());
}

// Icon names are resolved inside the skin folder: `\` separators and another letter case are
// accepted, a way out through `..` is not; an absolute name is used as it is.
TEST_F(TabLayoutTest, IconNamesAreResolvedInsideTheSkinFolder) {
    WriteTabSkins();
    std::filesystem::create_directories(Dir / "icons");
    WriteImage("icons/star.png", 12, 12, 0xFFFFFF00);
    const std::filesystem::path Outside = Dir.parent_path() / (Dir.filename().string() + ".png");
    WriteImage("../" + Outside.filename().string(), 12, 12, 0xFFFFFF00);
    TMVTabControl* Tabs = NewTabs();
    const struct {
        std::string Name;
        bool HasIcon;
    } Cases[] = {{"icons/star.png", true},
                 {"Icons\\Star.PNG", true},
                 {"../" + Outside.filename().string(), false},
                 {Outside.string(), true},
                 {"icons/none.png", false},
                 {"", false}};
    for (const auto& C : Cases) {
        Tabs->Tabs().Add(C.Name, "Tab");
        EXPECT_EQ(Tabs->Tabs()[Tabs->Tabs().Count() - 1]->HasIcon(), C.HasIcon) << C.Name;
    }
    std::filesystem::remove(Outside);
}

TEST_F(TabLayoutTest, TheDefaultSkinsLoad) {
    SetCurAppDataDir("");
    TMVTabControl* Tabs = NewTabs();
    EXPECT_TRUE(Tabs->ImagesOK());
    Tabs->Tabs().Add("", "One");
    Shot();
    EXPECT_EQ(Tabs->Tabs()[0]->Height(), 25);
    EXPECT_GT(AlphaComponent(Tabs->Tabs()[0]->Face().Pixel(Tabs->Tabs()[0]->Width() / 2, 12)), 50);
}

// A strip far wider than its form holds only the part the form shows, and that part shows the
// pixels the whole strip has there, the selected tab over its neighbours included; a repaint of
// a piece shows exactly what the whole paint showed.
TEST_F(TabLayoutTest, AStripFarWiderThanItsFormHoldsOnlyThePartItShows) {
    WriteTabSkins(8, 12);
    WriteImage("icon16.png", 16, 16, 0xFF000000);
    auto Fill = [](TMVTabControl& Tabs) {
        for (int I = 0; I < 250; ++I)
            Tabs.Tabs().Add(I % 3 ? "" : "icon16.png", "Tab " + IntToStr(I));
        Tabs.Tabs()[112]->SetState(tcsSelected);
    };
    TMVTabControl Whole(&Application());
    Fill(Whole);
    Whole.DrawBitmap();
    Whole.DrawBitmap();  // at the width the first rendering found
    TMVTabControl* Tabs = NewTabs();
    Fill(*Tabs);
    Shot();
    ASSERT_EQ(Tabs->Width(), Whole.Width());
    ASSERT_GT(Tabs->Width(), 8000);
    const int Left = -Tabs->Tabs()[110]->Left();
    Tabs->SetLeft(Left);
    const auto Shown = Shot();
    EXPECT_EQ(Tabs->ImageRect(), Rect(-Left, 0, -Left + Form->ClientWidth(), 25));
    const TRect Strip = Rect(0, 10, Form->ClientWidth(), 35);
    EXPECT_EQ(DifferingPixels(*Shown, Strip, Whole.Bitmap(), -Left, -10), 0);
    Form->InvalidateClientRect(Rect(30, 12, 140, 30), false);
    EXPECT_EQ(DifferingPixels(*Shown, Strip, *Shot()), 0);
}

}  // namespace
}  // namespace morvane
