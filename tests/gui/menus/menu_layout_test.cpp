// Submenus by mouse, where menus are placed against the work area, and how they look.

#include "gui/MenuFixture.h"
#include "gui/kernel/ImgList.h"

namespace morvane {
namespace {

TEST_F(MenuTest, RestingOnASubmenuItemOpensItAfterTheDelayAndAnotherItemClosesIt) {
    Menu->SetMenuShowDelay(95);
    std::vector<int> Levels;
    auto Note = [&] { Levels.push_back(Menu->OpenLevelCount()); };
    // Steps are 10 ms apart, so the delay ends half-way between two of them.
    std::vector<std::function<void()>> Steps{[&] { MoveOnto(0, More); }};
    for (int I = 0; I < 10; ++I) Steps.push_back(Note);
    Steps.push_back([&] {
        // Into the submenu: the way there stays highlighted.
        MoveOnto(1, Beta);
        EXPECT_EQ(Menu->HighlightedItem(0), More);
        EXPECT_EQ(Menu->HighlightedItem(1), Beta);
        MoveOnto(0, Open);
    });
    for (int I = 0; I < 11; ++I) Steps.push_back(Note);
    Steps.push_back([&] { Key(VK_ESCAPE); });
    Script(Steps);
    Menu->Popup(200, 150);
    const std::vector<int> Expected{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    EXPECT_EQ(Levels, Expected);
    EXPECT_EQ(Clicked, std::vector<std::string>{"&More"});
}

TEST_F(MenuTest, APressOnASubmenuItemOpensItAtOnceAndAReleaseInItChooses) {
    Script({[&] { MoveOnto(0, More); },
            [&] {
                Input().Press();
                EXPECT_EQ(Menu->OpenLevelCount(), 2);
                // Beside the item, its first row level with it.
                EXPECT_EQ(Menu->ItemRect(1, Alpha).Top, Menu->ItemRect(0, More).Top);
                EXPECT_EQ(Menu->LevelBounds(1).Left, Menu->LevelBounds(0).Right - 3);
                Input().Release();
                EXPECT_EQ(Menu->OpenLevelCount(), 2);
                MoveOnto(1, Alpha);
            },
            [&] { Input().Click(); }});
    Menu->Popup(200, 150);
    EXPECT_EQ(Clicked, (std::vector<std::string>{"&More", "&Alpha"}));
}

struct TPlaceCase {
    TPoint At;
    TPopupAlignment Alignment;
    // Which corner of the menu ends up at the point: "TL", "TR", "BL", "BR", or "C" (top centre).
    const char* Corner;
};

class MenuPlacementTest : public MenuTest, public ::testing::WithParamInterface<TPlaceCase> {};

TEST_P(MenuPlacementTest, TheMenuStaysInsideTheWorkArea) {
    const TPlaceCase& C = GetParam();
    Menu->SetAlignment(C.Alignment);
    TRect B;
    Script({[&] {
        B = Menu->LevelBounds(0);
        Key(VK_ESCAPE);
    }});
    Menu->Popup(C.At.X, C.At.Y);
    const TRect Work = Screen().WorkAreaRect();
    EXPECT_GE(B.Left, Work.Left);
    EXPECT_LE(B.Right, Work.Right);
    EXPECT_GE(B.Top, Work.Top);
    EXPECT_LE(B.Bottom, Work.Bottom);
    const std::string Corner = C.Corner;
    if (Corner == "C") {
        EXPECT_EQ(B.Top, C.At.Y);
        EXPECT_LE(std::abs((B.Left + B.Right) / 2 - C.At.X), 1);
        return;
    }
    EXPECT_EQ(Corner[0] == 'T' ? B.Top : B.Bottom, C.At.Y) << Corner;
    EXPECT_EQ(Corner[1] == 'L' ? B.Left : B.Right, C.At.X) << Corner;
}

// The default screen is 1280 × 800 with a work area of 1280 × 760.
INSTANTIATE_TEST_SUITE_P(
    Corners, MenuPlacementTest,
    ::testing::Values(TPlaceCase{{100, 100}, paLeft, "TL"}, TPlaceCase{{1270, 100}, paLeft, "TR"},
                      TPlaceCase{{100, 750}, paLeft, "BL"}, TPlaceCase{{1270, 750}, paLeft, "BR"},
                      TPlaceCase{{300, 100}, paRight, "TR"}, TPlaceCase{{5, 100}, paRight, "TL"},
                      TPlaceCase{{640, 100}, paCenter, "C"}));

TEST_F(MenuTest, ASubmenuAtTheRightEdgeOpensOnTheLeftAndShiftsUpAtTheBottom) {
    for (int I = 0; I < 6; ++I) AddItem(More, "Extra");
    TRect Parent, Sub;
    Script({[&] {
                Parent = Menu->LevelBounds(0);
                Key(VK_UP);
                Key(VK_RIGHT);
            },
            [&] {
                Sub = Menu->LevelBounds(1);
                Key(VK_ESCAPE);
            },
            [&] { Key(VK_ESCAPE); }});
    Menu->Popup(1275, 745);
    EXPECT_EQ(Sub.Right, Parent.Left + 3);
    EXPECT_EQ(Sub.Bottom, Screen().WorkAreaRect().Bottom);
}

TEST_F(MenuTest, TheMenuIsDrawnInTheClassicLook) {
    Save->SetChecked(true);
    TImageList Images(nullptr, 16, 16);
    TBitmap32 Red(16, 16);
    Red.Clear(Color32(255, 0, 0));
    Images.Add(Red);
    Menu->SetImages(&Images);
    Open->SetImageIndex(0);
    Disabled->SetImageIndex(0);
    std::unique_ptr<TBitmap32> Shot;
    TRect B, OpenRow, SaveRow, DisabledRow, MoreRow;
    Script({[&] { MoveOnto(0, More); },
            [&] {
                B = Menu->LevelBounds(0);
                OpenRow = Menu->ItemRect(0, Open);
                SaveRow = Menu->ItemRect(0, Save);
                DisabledRow = Menu->ItemRect(0, Disabled);
                MoreRow = Menu->ItemRect(0, More);
                Shot = std::make_unique<TBitmap32>();
                CopyPixels(LevelWindow(0).Pixels(), *Shot);
                Key(VK_ESCAPE);
            }});
    Menu->Popup(200, 150);
    ASSERT_TRUE(Shot);
    auto At = [&](const TRect& Row, int X, int Y) {
        return Shot->GetPixel(Row.Left - B.Left + X, Row.Top - B.Top + Y);
    };
    auto Count = [&](const TRect& Row, TColor32 C) {
        int N = 0;
        for (int Y = Row.Top; Y < Row.Bottom; ++Y)
            for (int X = Row.Left; X < Row.Right; ++X)
                if (Shot->GetPixel(X - B.Left, Y - B.Top) == C) ++N;
        return N;
    };
    // The raised frame: light outside top-left, dark outside bottom-right.
    EXPECT_EQ(Shot->GetPixel(0, 0), Color32(cl3DLight));
    EXPECT_EQ(Shot->GetPixel(B.Width() - 1, B.Height() - 1), Color32(cl3DDkShadow));
    // The hovered item lies on the highlight bar with its text in the highlight text colour.
    EXPECT_EQ(At(MoreRow, 1, 1), Color32(clHighlight));
    EXPECT_GT(Count(MoreRow, Color32(clHighlightText)), 10);
    EXPECT_EQ(At(SaveRow, SaveRow.Width() - 2, 1), Color32(clMenu));
    // The check mark of the checked item, in the gutter; the image of the first item.
    EXPECT_GT(
        Count({SaveRow.Left, SaveRow.Top, SaveRow.Left + 17, SaveRow.Bottom}, Color32(clMenuText)),
        10);
    EXPECT_EQ(Count(OpenRow, Color32(255, 0, 0)), 256);
    // The disabled item: embossed text (lighter than the menu one pixel off, nothing as dark as
    // enabled text), its image greyed.
    auto Luma = [](TColor32 C) {
        return (RedComponent(C) * 299 + GreenComponent(C) * 587 + BlueComponent(C) * 114) / 1000;
    };
    auto Darkest = [&](const TRect& Row) {
        int D = 255;
        for (int Y = Row.Top; Y < Row.Bottom; ++Y)
            for (int X = Row.Left + 20; X < Row.Right; ++X)
                D = std::min(D, Luma(Shot->GetPixel(X - B.Left, Y - B.Top)));
        return D;
    };
    int Lighter = 0;
    for (int Y = DisabledRow.Top; Y < DisabledRow.Bottom; ++Y)
        for (int X = DisabledRow.Left + 20; X < DisabledRow.Right; ++X)
            Lighter += Luma(Shot->GetPixel(X - B.Left, Y - B.Top)) > Luma(Color32(clMenu));
    EXPECT_GT(Lighter, 10);
    EXPECT_GE(Darkest(DisabledRow), Luma(Color32(clBtnShadow)) - 8);
    EXPECT_LT(Darkest(SaveRow), 60);
    EXPECT_EQ(Count(DisabledRow, Color32(255, 0, 0)), 0);
    // The etched separator between Save and Disabled: a shadow line over a light one.
    const int SepY = (SaveRow.Bottom + DisabledRow.Top) / 2 - B.Top;
    EXPECT_EQ(Shot->GetPixel(B.Width() / 2, SepY - 1), Color32(clBtnShadow));
    EXPECT_EQ(Shot->GetPixel(B.Width() / 2, SepY), Color32(clBtnHighlight));
    // The submenu arrow at the right end of the submenu item.
    EXPECT_GT(Count({MoreRow.Right - 16, MoreRow.Top, MoreRow.Right, MoreRow.Bottom},
                    Color32(clHighlightText)),
              8);
}

}  // namespace
}  // namespace morvane
