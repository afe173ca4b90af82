// The icon list box: its rows' layout on screen, the wrapped text, the row heights and their
// re-measuring, the selection it reports, and the image list's lifetime.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/MVRegistry.h"
#include "listboxes/IconListFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

TEST_F(IconListTest, DiskSpaceChangedShowsTheIconRightTheStarBesideItAndTheTextLeft) {
    List->SetImageList(Images);
    List->Items().Add(Item(3, "Disk space", "changed"));
    Show();
    const TRect R = List->ItemRect(0);
    ASSERT_EQ(R.Height(), 26);  // the image width plus the padding
    // The icon: x = 200 - 5 - 10 - 16 = 169, y = (26 - 16) / 2 = 5.
    EXPECT_EQ(At(169, 5), Color32(clYellow));
    EXPECT_EQ(At(184, 20), Color32(clYellow));
    EXPECT_NE(At(168, 5), Color32(clYellow));
    EXPECT_NE(At(185, 12), Color32(clYellow));
    // The star at (169 + 16 + 1, 5): something other than white there.
    int Coloured = 0;
    for (int Y = 5; Y < 17; ++Y)
        for (int X = 186; X < 198; ++X) Coloured += At(X, Y) != Color32(clWhite);
    EXPECT_GT(Coloured, 20);
    // The text is centred in 200 - (10 + 5 + 16 + 10) = 159 pixels from x = 5.
    const TRect Text = Ink({0, 0, 168, 26});
    ASSERT_FALSE(Text.IsEmpty());
    EXPECT_NEAR((Text.Left + Text.Right) / 2, 5 + 159 / 2, 2);
}

TEST_F(IconListTest, TheMarkerIsCaseSensitiveAndTheLeftSideMirrorsTheLayout) {
    List->SetImageList(Images);
    List->SetIconsRight(false);
    List->Items().Add(Item(1, "x", "Changed"));
    List->Items().Add(Item(1, "x", "changed"));
    List->Items().Add(Item(7, "x", "changed"));  // outside the list: no icon, the star still
    List->Items().Add("abc" + SepChar + "x");    // not a number: image 0
    Show();
    // Left icons at x = 5 + 5 = 10; the star right of it at 27.
    EXPECT_EQ(At(10, 5), Color32(clLime));
    EXPECT_EQ(At(27, 8), Color32(clWhite));  // "Changed": no star
    int Star = 0;
    for (int Y = 26 + 5; Y < 26 + 17; ++Y)
        for (int X = 27; X < 39; ++X) Star += At(X, Y) != Color32(clWhite);
    EXPECT_GT(Star, 20);
    EXPECT_EQ(At(10, 52 + 8), Color32(clWhite));
    EXPECT_EQ(At(10, 78 + 8), Color32(clRed));
}

TEST_F(IconListTest, WithoutImageListTheTextStartsAt20Or5) {
    const std::string Wide(60, 'W');  // wider than the row: the line fills MaxWidth
    List->Items().Add(SepChar + Wide);
    Show();
    const int H = List->ItemRect(0).Height();
    const TRect Right = Ink({0, 0, 200, H});
    List->SetIconsRight(false);
    List->Invalidate();
    const TRect Left = Ink({0, 0, 200, H});
    ASSERT_FALSE(Right.IsEmpty());
    EXPECT_GE(Right.Left, 5);
    EXPECT_LE(Right.Left, 7);
    EXPECT_GE(Left.Left, 20);
    EXPECT_LE(Left.Left, 22);
    EXPECT_LE(Left.Right, 200 - 5);
}

TEST_F(IconListTest, LinesBreakAtSpacesBackslashesAndAFirstCarriageReturn) {
    Show();
    TCanvas& C = List->Canvas();
    C.SetFont(List->Font());
    const int Line = C.TextHeight("Wq");
    struct Case {
        std::string Text;
        int MaxWidth;
        int Lines;
    } Cases[] = {
        {"ab\rcd", 500, 2},        // a carriage return breaks the first line though all fits
        {"ab cd\ref gh", 500, 2},  // ... only the first one: "ef gh" follows in one line
        {"ab\rcd\ref", 500, 2},    // the second return stays inside the second line
        {"", 100, 0},
        {"abc", 0, 0},  // nothing fits
    };
    for (const Case& K : Cases)
        EXPECT_EQ(List->GetTextHeightEx(&C, K.MaxWidth, K.Text), K.Lines * Line) << K.Text;
    const int Narrow = C.TextWidth("Program Files") + 2;
    EXPECT_EQ(List->GetTextHeightEx(&C, Narrow, "C:\\Program Files\\Vendor"), 2 * Line);
    EXPECT_EQ(List->GetTextHeightEx(&C, Narrow, "one two three four five"), 3 * Line);
}

TEST_F(IconListTest, WrappedLinesAreCentredAndTheBlockSitsInTheMiddleOfTheRow) {
    List->SetImageList(Images);
    List->SetIconsRight(false);
    List->SetBounds(10, 10, 120, 300);
    List->Items().Add(Item(0, "iii WWWWWWW"));  // two lines of different widths
    Show();
    const TRect R = List->ItemRect(0);
    const int Line = List->Canvas().TextHeight("Wq");
    EXPECT_EQ(R.Height(), 2 * Line + 10);
    // Text room from 5 + 5 + 16 + 10 = 36, 120 - 46 = 74 wide: centre 36 + 37.
    const int Mid = 36 + 74 / 2;
    const TRect First = Ink({36, 0, 120, 5 + Line});
    const TRect Second = Ink({36, 5 + Line, 120, R.Height()});
    ASSERT_FALSE(First.IsEmpty());
    ASSERT_FALSE(Second.IsEmpty());
    EXPECT_NEAR((First.Left + First.Right) / 2, Mid, 2);
    EXPECT_NEAR((Second.Left + Second.Right) / 2, Mid, 2);
    EXPECT_GT(First.Left, Second.Left);  // "iii" is narrower than the W's
}

TEST_F(IconListTest, ARowIsNeverLowerThanTheImageWidthPlusTen) {
    auto* Big = new TImageList(Form, 40, 8);
    List->SetImageList(Big);
    List->Items().Add(Item(0, "a"));
    List->Items().Add(Item(0, ""));
    Show();
    EXPECT_EQ(List->ItemRect(0).Height(), 50);
    EXPECT_EQ(List->ItemRect(1).Height(), 50);
    List->SetImageList(nullptr);
    EXPECT_EQ(List->ItemRect(1).Height(), 10);
}

TEST_F(IconListTest, AWiderListMeasuresEveryRowAgainAtTheNextPaintedRow) {
    List->SetBounds(10, 10, 100, 300);
    for (int I = 0; I < 3; ++I) List->Items().Add(Item(0, "one two three four five six"));
    Show();
    const int Narrow = List->ItemRect(2).Height();
    List->SetWidth(280);
    PumpIdle();
    const int Wide = List->ItemRect(2).Height();
    EXPECT_LT(Wide, Narrow);
    EXPECT_EQ(Wide, List->CalcItemHeight(2));
    // The repaint after the re-measure leaves no stale row: row 1 is white below its text.
    const TRect R1 = List->ItemRect(1);
    EXPECT_EQ(At(2, R1.Top + 1), Color32(clWhite));
    EXPECT_FALSE(Ink({0, R1.Top, 280, R1.Bottom}).IsEmpty());
    EXPECT_TRUE(Ink({0, List->ItemRect(2).Bottom, 280, 300}).IsEmpty());
}

TEST_F(IconListTest, TheFirstPaintReportsTheSelectionAndEveryChangeOnce) {
    for (int I = 0; I < 3; ++I) List->Items().Add(Item(0, "Row " + std::to_string(I)));
    Show();
    EXPECT_THAT(Reported, ElementsAre(-1));
    Input().Click(*List, {50, List->ItemRect(0).Top + 5});
    PumpIdle();
    Input().PressKey(VK_DOWN);
    PumpIdle();
    EXPECT_THAT(Reported, ElementsAre(-1, 0, 1));
    // Selected in the row's colour, the text in the highlight's text colour.
    List->SetSelColor(clRed);
    EXPECT_EQ(At(2, List->ItemRect(1).Top + 1), Color32(clRed));
    EXPECT_EQ(At(2, List->ItemRect(0).Top + 1), Color32(clWhite));
}

TEST_F(IconListTest, PositionZeroSelectedBeforeTheFirstPaintIsReported) {
    List->Items().Add(Item(0, "Row"));
    List->SetItemIndex(0);
    Show();
    EXPECT_THAT(Reported, ElementsAre(0));
}

TEST_F(IconListTest, AHandlerThatChangesTheSelectionWhileRowsPaintLeavesAWholePicture) {
    List->SetSelColor(clBlue);
    for (int I = 0; I < 5; ++I) List->Items().Add(Item(0, "Row"));
    List->OnChangeSelection = [this](int N) {
        Reported.push_back(N);
        if (N == 1) List->SetItemIndex(3);
    };
    Show();
    Input().Click(*List, {50, List->ItemRect(1).Top + 3});
    PumpIdle();
    EXPECT_EQ(List->ItemIndex(), 3);
    EXPECT_THAT(Reported, ElementsAre(-1, 1, 3));
    for (int I = 0; I < 5; ++I)
        EXPECT_EQ(At(2, List->ItemRect(I).Top + 1), Color32(I == 3 ? clBlue : clWhite)) << I;
}

TEST_F(IconListTest, AHandlerThatFreesTheListWhileRowsPaintEndsThePaint) {
    for (int I = 0; I < 3; ++I) List->Items().Add(Item(0, "Row"));
    List->OnChangeSelection = [this](int) {
        delete List;
        List = nullptr;
    };
    Show();
    EXPECT_EQ(List, nullptr);
}

TEST_F(IconListTest, TheImageListReferenceIsClearedWhenTheListIsFreed) {
    List->SetImageList(Images);
    List->Items().Add(Item(0, "Row"));
    Show();
    delete Images;
    EXPECT_EQ(List->ImageList(), nullptr);
    List->Invalidate();
    EXPECT_EQ(At(10, 5), Color32(clWhite));
}

TEST_F(IconListTest, AMissingStarDrawsNothing) {
    SetCurAppDataDir(::testing::TempDir() + "no-skins-here/");
    auto* Other = new TIconListBox(Form);
    SetCurAppDataDir("");
    Other->SetParent(Form);
    Other->SetBounds(10, 10, 200, 100);
    Other->SetColor(clWhite);
    Other->SetBorderStyle(bsNone);
    Other->SetImageList(Images);
    Other->Items().Add(Item(0, "", "changed"));
    List->SetVisible(false);
    Show();
    for (int X = 186; X < 198; ++X) EXPECT_EQ(At(X, 10), Color32(clWhite)) << X;
}

TEST_F(IconListTest, TheUnitPutsTheClassOnTheMorvanePage) {
    EXPECT_EQ(IconListBoxUnit().Name, "IconListBox");
    EXPECT_FALSE(IconListBoxUnit().Startup);
}

// Rows whose heights show and hide the scroll bar in turn (a text too narrow for its first
// character beside the bar measures no height) flip the row width back and forth; the list
// still comes to rest (it repainted for ever). The rows are the fuzzer's.
TEST_F(IconListTest, RowsWhoseHeightsShowAndHideTheScrollBarComeToRest) {
    auto* Own = new TForm(&Application());
    Own->SetBounds(0, 0, 230, 140);
    auto* Icons = new TIconListBox(Own);
    Icons->SetParent(Own);
    Icons->SetImageList(Images);
    Own->Show();
    PumpIdle();
    Icons->SetBounds(120, 0, 60, 58);
    Icons->Items().Add("1" + SepChar + "Text that w#raps in a narrow" + SepChar +
                       "h\x0b\xbdHigh\xa0<2\x07"
                       "1" +
                       SepChar +
                       "Tex/ that wraps in a narrow\xc2\x0c\x0c\x0c\x0c"
                       "a rrowrow ro");
    Icons->Items().Add("\xc2");
    auto Settle = [&] {
        for (int Round = 0; Round < 8 && Own->HasPendingPaint(); ++Round) Own->PaintPending();
        return !Own->HasPendingPaint();
    };
    EXPECT_TRUE(Settle());
    Icons->SetTopIndex(1);
    Icons->SetItemIndex(1);
    Icons->SetBounds(120, 0, 67, 58);
    EXPECT_TRUE(Settle());
    delete Own;
}

}  // namespace
}  // namespace morvane
