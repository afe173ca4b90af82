// What the switch bar shows: the rows under and without a header, the header's two looks,
// the hover, pressed and selected buttons over saved rows, icons, the marker and the extra
// text, and the entry store's limits.

#include <cstdlib>
#include <functional>

#include "SwitchbarFixture.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

using SwitchbarDrawTest = SwitchbarTest;

constexpr int L = 4, R = 150 - 4 - 1;

int TahomaHeight(const char* Text) {
    TBitmap32 B(1, 1);
    B.Font().SetName("Tahoma");
    B.Font().SetSize(8);
    return B.TextHeight(Text);
}

// The hover button's frame starts at the row's top: a corner in the background colour, the
// frame beside it.
TEST_F(SwitchbarDrawTest, TheFirstRowStartsBelowTheTopSpacingAndTheHeader) {
    AddEntries(3);
    EXPECT_EQ(Bar->ItemTop(1), 5);
    MoveOver(1);
    EXPECT_EQ(Px(L + 1, 5), C32(Bar->ColHoverFrame()));
    EXPECT_EQ(Px(L, 5), C32(Bar->ColBack()));
    EXPECT_EQ(Px(L + 1, 4), C32(Bar->ColBack()));

    Bar->SetCaption("Places");
    const int Top = 5 + TahomaHeight("|") + 6;
    EXPECT_EQ(Bar->ItemTop(1), Top);
    MoveOver(1);
    EXPECT_EQ(Px(L + 1, Top), C32(Bar->ColHoverFrame()));
    EXPECT_EQ(Px(L + 1, Top - 1), C32(Bar->ColBack()));
}

TEST_F(SwitchbarDrawTest, TheHeaderIsPlainOrAGradientInsideItsFrame) {
    AddEntries(1);
    Bar->SetCaption("Places");
    const int H = TahomaHeight("|") + 5;
    EXPECT_EQ(Px(3, 5), C32(clBtnFace));
    EXPECT_EQ(Px(0, 5), C32(clBtnHighlight));
    EXPECT_EQ(Px(3, 0), C32(clBtnHighlight));
    EXPECT_EQ(Px(3, H), C32(clBtnShadow));
    EXPECT_EQ(Px(149, 5), C32(clBtnShadow));
    EXPECT_EQ(Px(3, H + 1), C32(Bar->ColBack()));

    Bar->SetHeaderGradient(true);
    const TColor Base = TMVWinControl::MixCol(GetSysColor(COLOR_BTNFACE), clWhite, 10);
    // Rows up to half the height fade by 3 per row, the rest by 4.
    EXPECT_EQ(Px(3, 2), C32(TMVWinControl::MixCol(Base, clWhite, (H - 2) * 3)));
    EXPECT_EQ(Px(3, H - 3), C32(TMVWinControl::MixCol(Base, clWhite, 3 * 4)));
    EXPECT_NE(Px(3, 2), Px(3, H - 3));
}

TEST_F(SwitchbarDrawTest, HoverPressAndSelectionDrawButtonsAndRestoreTheirRows) {
    AddEntries(4);
    const auto Plain = Snapshot();
    const int T = Bar->ItemTop(2), B = T + 24;
    MoveOver(2);
    EXPECT_EQ(Px(L + 2, T + 2), C32(Bar->ColHoverFill()));
    EXPECT_EQ(Px(R, T + 5), C32(Bar->ColShadow()));  // the shadow to the right
    EXPECT_EQ(Px(L + 5, B), C32(Bar->ColShadow()));  // and below
    EXPECT_EQ(Px(R - 1, B - 1), C32(Bar->ColShadow()));
    EXPECT_EQ(Px(R, B), C32(Bar->ColBack()));

    Input().Press();
    EXPECT_EQ(Px(L + 1, T + 1), C32(Bar->ColBack()));  // pushed in by a pixel
    EXPECT_EQ(Px(L + 2, T + 1), C32(Bar->ColPressedFrame()));
    EXPECT_EQ(Px(L + 3, T + 3), C32(Bar->ColPressedFill()));
    EXPECT_EQ(Px(R, T + 5), C32(Bar->ColPressedFrame()));

    Input().Release();
    EXPECT_EQ(Bar->Selection(), 2);
    EXPECT_EQ(Px(L + 2, T + 1), C32(Bar->ColSelFrame()));
    EXPECT_EQ(Px(L + 3, T + 3), C32(Bar->ColSel()));

    Bar->SetSelection(4);
    MoveOver(1);
    MoveOver(3);
    // Row 2 and row 1 are as before, rows 3 and 4 carry the hover and the selection.
    for (int Y = 0; Y < Bar->ItemTop(3); ++Y)
        for (int X = 0; X < 150; ++X) ASSERT_EQ(Px(X, Y), Plain->Pixel(X, Y)) << X << ", " << Y;
}

// Incremental changes are shown row by row: after each step the window shows the surface.
TEST_F(SwitchbarDrawTest, TheWindowShowsEveryIncrementalChange) {
    AddEntries(6);
    auto Shown = [&] {
        const auto Pixels = FormPixels(*Form);
        for (int Y = 0; Y < 220; ++Y)
            for (int X = 0; X < 150; ++X)
                if ((Pixels->Pixel(10 + X, 10 + Y) | 0xFF000000u) != (Px(X, Y) | 0xFF000000u))
                    return false;
        return true;
    };
    const std::function<void()> Steps[] = {
        [&] { MoveOver(2); },       [&] { MoveOver(5); },
        [&] { Input().Press(); },   [&] { MoveOver(3); },
        [&] { Input().Release(); }, [&] { Bar->SetSelection(6); },
        [&] { MoveOver(3); },       [&] { Input().MoveTo(*Bar, {1, Middle(3).Y}); },
    };
    for (std::size_t I = 0; I < std::size(Steps); ++I) {
        Steps[I]();
        EXPECT_TRUE(Shown()) << "after step " << I;
    }
}

TEST_F(SwitchbarDrawTest, IconsAndTheSelectionMarkerComeFromTheImageList) {
    Bar->SetImageList(NewImages());
    Bar->AddEntry(1, "Mail");
    Bar->AddEntry(-1, "Notes");
    PumpIdle();
    const int T = Bar->ItemTop(1), IconY = T + (25 - 16) / 2;
    EXPECT_EQ(Px(L + 7, IconY), 0xFF00FF00u);
    EXPECT_EQ(Px(L + 6, IconY), C32(Bar->ColBack()));
    Bar->SetSelection(1);
    EXPECT_EQ(Px(L + 8, IconY + 1), 0xFF00FF00u);
    EXPECT_EQ(Px(R - 20, IconY + 1), 0xFFFF0000u);
    EXPECT_EQ(Px(R - 21, IconY + 1), C32(Bar->ColSel()));
    // Entry 2 has none.
    EXPECT_EQ(Px(L + 8, Bar->ItemTop(2) + 6), C32(Bar->ColBack()));
}

// Captions are black whatever ItemFont's colour; the extra text is RGB(0, 0, 192) and starts
// one space after the caption. Text is anti-aliased over the grey background, so its pixels
// are that colour blended with grey: on the line from (128, 128, 128) to (0, 0, 192).
TEST_F(SwitchbarDrawTest, TheExtraTextIsDarkBlueOneSpaceAfterTheCaption) {
    Bar->AddEntry(-1, "Mail", nullptr, "(3)");
    PumpIdle();
    TCanvas& Canvas = Bar->Bitmap().Canvas();
    const int X0 = L + 26 + Canvas.TextWidth("Mail "), T = Bar->ItemTop(1);
    const TColor32 Back = C32(Bar->ColBack());
    auto OnBlueLine = [](TColor32 C) {
        const int R = RedComponent(C), G = GreenComponent(C), B = BlueComponent(C);
        return R == G && std::abs(B - (192 - R / 2)) <= 1;
    };
    int First = -1, Solid = 0, Black = 0;
    for (int Y = T; Y < T + 25; ++Y)
        for (int X = L; X <= R; ++X) {
            const TColor32 C = Px(X, Y);
            if (C == Back) continue;
            if (X < X0) {
                // the caption: grey shades only
                EXPECT_TRUE(RedComponent(C) == BlueComponent(C)) << X << ", " << Y;
                Black += C == clBlack32;
                continue;
            }
            EXPECT_TRUE(OnBlueLine(C)) << X << ", " << Y;
            Solid += RedComponent(C) <= 8;
            if (First < 0 || X < First) First = X;
        }
    EXPECT_GT(Black, 0);
    EXPECT_GT(Solid, 0);
    EXPECT_LE(First, X0 + 2);
}

TEST_F(SwitchbarDrawTest, SetSelectionOutsideTheEntriesChangesNothing) {
    AddEntries(3);
    Bar->SetSelection(2);
    const auto Before = Snapshot();
    for (int Bad : {0, 4, -1}) {
        Bar->SetSelection(Bad);
        EXPECT_EQ(Bar->Selection(), 2) << Bad;
    }
    for (int Y = 0; Y < Before->Height(); ++Y)
        for (int X = 0; X < Before->Width(); ++X) ASSERT_EQ(Px(X, Y), Before->Pixel(X, Y));
    EXPECT_TRUE(Switches.empty());
}

TEST_F(SwitchbarDrawTest, TheStoreHoldsEntries1To31AndRefusesTheRest) {
    AddEntries(31);
    EXPECT_THROW(Bar->AddEntry(-1, "32"), EListError);
    EXPECT_EQ(Bar->EntryCount(), 31);
    EXPECT_EQ(Bar->GetEntry(31).Caption, "Entry 31");
    for (int Bad : {0, 32, -5}) {
        EXPECT_THROW(Bar->GetEntry(Bad), EListError) << Bad;
        EXPECT_THROW(Bar->SetEntry(Bad, TSBEntry{-1, "x", "", nullptr}), EListError) << Bad;
    }
    int Data = 0;
    Bar->SetEntry(31, TSBEntry{-1, "Last", "more", &Data});
    EXPECT_EQ(Bar->GetEntry(31).Data, &Data);
    EXPECT_EQ(Bar->GetEntry(30).Caption, "Entry 30");
}

TEST_F(SwitchbarDrawTest, TheBarForgetsAnImageListThatIsDestroyed) {
    TImageList* Images = NewImages();
    Bar->SetImageList(Images);
    Bar->AddEntry(1, "Mail");
    Bar->SetSelection(1);
    delete Images;
    EXPECT_EQ(Bar->ImageList(), nullptr);
    Bar->SetCaption("Again");
    EXPECT_EQ(Px(L + 8, Bar->ItemTop(1) + 5), C32(Bar->ColSel()));
}

// A full render forgets the hover: the row it saved shows the bar as it was before.
TEST_F(SwitchbarDrawTest, AFullRenderForgetsTheSavedHoverRow) {
    AddEntries(3);
    MoveOver(2);
    Bar->SetEntry(2, TSBEntry{-1, "Changed", "", nullptr});
    EXPECT_EQ(Bar->Hover(), 0);
    MoveOver(3);
    const auto Shown = Snapshot();
    Bar->DrawBitmap();
    for (int Y = Bar->ItemTop(2); Y < Bar->ItemTop(3); ++Y)
        for (int X = 0; X < 150; ++X) ASSERT_EQ(Shown->Pixel(X, Y), Px(X, Y)) << X << ", " << Y;
}

}  // namespace
}  // namespace morvane
