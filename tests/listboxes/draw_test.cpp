// Painting: backgrounds and the selection, images and their specs, state images, check boxes,
// the header rule and the colour mixer, read from the window's pixels.

#include <cmath>
#include <filesystem>

#include "ListFixture.h"
#include "foundation/MVColors.h"
#include "gfx/Images.h"
#include "gui/kernel/SystemInfo.h"
#include "kit/FixtureSkins.h"

namespace morvane {

namespace {

// Solid images: image i of the list is colour Colours[i].
TImageList* SolidImages(TComponent* Owner, int W, int H, const std::vector<TColor32>& Colours) {
    auto* Images = new TImageList(Owner);
    Images->SetSize(W, H);
    for (TColor32 C : Colours) {
        TBitmap32 B(W, H);
        B.Clear(C);
        Images->Add(B);
    }
    return Images;
}

const TColor32 kRed = Color32(255, 0, 0, 255), kGreen = Color32(0, 200, 0, 255),
               kBlue = Color32(0, 0, 255, 255), kYellow = Color32(250, 250, 0, 255);
const std::vector<TColor32> kEight{kRed, kGreen, kBlue, kYellow,
                                   kRed, kGreen, kBlue, Color32(90, 60, 30, 255)};

bool SameRGB(TColor32 A, TColor B) {
    return (A & 0xFFFFFFu) == (Color32(B) & 0xFFFFFFu);
}

int CountColour(const TBitmap32& B, const TRect& R, TColor32 C) {
    int N = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            if ((B.GetPixel(X, Y) & 0xFFFFFFu) == (C & 0xFFFFFFu)) ++N;
    return N;
}

}  // namespace

TEST(BigListColours, MixColExamples) {
    EXPECT_EQ(TBigCheckListBox::MixCol(RGB(0, 0, 0), RGB(255, 255, 255), 10), RGB(25, 25, 25));
    EXPECT_EQ(TBigCheckListBox::MixCol(RGB(200, 100, 0), RGB(0, 0, 0), 50), RGB(100, 50, 0));
}

// With XPSelection the selected row is a gradient over H + 1 lines from the highlight colour
// to the highlight mixed 40 % with white; no focus rectangle, SelColor unused.
TEST_F(BigListTest, XPSelectionIsAVerticalGradient) {
    NewList(300, 200);
    List->SetXPSelection(true);
    List->SetSelColor(clRed);
    Fill(3);
    List->SetFocus();
    List->SetItemIndex(1);
    PumpIdle();
    const TRect R = List->ItemRect(1);
    const TColor High = MakeRealColor(clHighlight);
    const auto P = FormPixels(*Form);
    const int X = R.Right - 3;  // right of the texts
    EXPECT_TRUE(SameRGB(P->GetPixel(X, R.Top), High));
    const int H = R.Height();
    const TColor Last =
        TBigCheckListBox::MixCol(High, RGB(255, 255, 255), int(std::nearbyint(40.0 / H * (H - 1))));
    EXPECT_TRUE(SameRGB(P->GetPixel(X, R.Bottom - 1), Last));
    EXPECT_TRUE(SameRGB(P->GetPixel(R.Left, R.Top + H / 2),
                        TBigCheckListBox::MixCol(High, RGB(255, 255, 255),
                                                 int(std::nearbyint(40.0 / H * (H / 2))))));
    EXPECT_EQ(CountColour(*P, R, Color32(clRed)), 0);
}

TEST_F(BigListTest, PlainSelectionUsesSelColorAndAFocusRectangle) {
    NewList(300, 200);
    List->SetSelColor(RGB(10, 120, 30));
    Fill(3);
    List->SetFocus();
    List->SetItemIndex(1);
    PumpIdle();
    const TRect R = List->ItemRect(1);
    const auto P = FormPixels(*Form);
    EXPECT_TRUE(SameRGB(P->GetPixel(R.Right - 4, R.Top + 3), RGB(10, 120, 30)));
    // The focus rectangle's dots on the border change some border pixels.
    int Border = 0;
    for (int X = R.Left; X < R.Right; ++X)
        if (!SameRGB(P->GetPixel(X, R.Top), RGB(10, 120, 30))) ++Border;
    EXPECT_GT(Border, R.Width() / 3);
}

// A small list without full-row selection marks only the caption's box.
TEST_F(BigListTest, SmallListSelectsTheCaptionBox) {
    NewList(300, 200);
    List->SetSmallList(true);
    List->SetSelColor(RGB(10, 120, 30));
    Fill(3);
    List->SetItemIndex(1);
    PumpIdle();
    const TRect R = List->ItemRect(1);
    const auto P = FormPixels(*Form);
    const int Sel = CountColour(*P, R, Color32(RGB(10, 120, 30)));
    EXPECT_GT(Sel, 0);
    EXPECT_TRUE(
        SameRGB(P->GetPixel(R.Right - 3, R.Top + R.Height() / 2), MakeRealColor(List->Color())));
    // xText = margin 3 + box 12 + gap 5 + image gap 4; the box starts 2 pixels left of it.
    EXPECT_TRUE(SameRGB(P->GetPixel(R.Left + 24 - 2, R.Top + 2), RGB(10, 120, 30)));
    EXPECT_FALSE(SameRGB(P->GetPixel(R.Left + 24 - 3, R.Top + 2), RGB(10, 120, 30)));
}

// "#3#5": image 3 in the middle slot, 5 in the right slot, the left slot empty.
TEST_F(BigListTest, ThreeIconSpecFillsTheRightSlots) {
    NewList(300, 200);
    List->SetImageList(SolidImages(Form, 16, 16, kEight));
    List->Items().Add(Fields({"#3#5#7", "Tags", "", "0", "", "", "x"}));
    PumpIdle();
    const TRect R = List->ItemRect(0);
    const auto P = FormPixels(*Form);
    const int W = R.Width(), Right = (W + 2) - 8, Step = 16 + MidIconSpacing;
    const int Y = R.Top + (R.Height() - 16) / 2 + 8;
    EXPECT_EQ(P->GetPixel(R.Left + Right - 2 * Step + 8, Y) & 0xFFFFFF, kYellow & 0xFFFFFF);
    EXPECT_EQ(P->GetPixel(R.Left + Right - 16 + 8, Y) & 0xFFFFFF, kGreen & 0xFFFFFF);
    EXPECT_TRUE(SameRGB(P->GetPixel(R.Left + Right - 3 * Step + 8, Y), MakeRealColor(clWindow)));
    EXPECT_EQ(CountColour(*P, R, Color32(90, 60, 30, 255)), 0);  // image 7 is never drawn
}

// Specs differing in letter case share one decoded image; a missing file is kept as an empty
// placeholder and not retried.
TEST_F(BigListTest, PNGSpecsShareOneCacheEntryRegardlessOfCase) {
    const TScratchAppData AppData;
    std::filesystem::create_directories(AppData.Dir() + "Icons");
    TBitmap32 Star(16, 16);
    Star.Clear(kBlue);
    SavePNG(Star, AppData.Dir() + "Icons/Star.PNG");
    NewList(300, 200);
    List->SetImageList(SolidImages(Form, 16, 16, kEight));
    List->Items().Add(Fields({"Icons\\Star.PNG", "One", "", "0", "", "", "x"}));
    List->Items().Add(Fields({"icons\\star.png", "Two", "", "0", "", "", "x"}));
    List->Items().Add(Fields({"missing.png", "Three", "", "0", "", "", "x"}));
    PumpIdle();
    EXPECT_EQ(List->ImageCacheCount(), 2);
    const auto P = FormPixels(*Form);
    for (int I = 0; I < 2; ++I) {
        const TRect R = List->ItemRect(I);
        // Image column: margin 8 + box 12 + gap 10.
        EXPECT_EQ(P->GetPixel(R.Left + 30 + 8, R.Top + R.Height() / 2) & 0xFFFFFF, kBlue & 0xFFFFFF)
            << I;
    }
    List->Invalidate();
    PumpIdle();
    EXPECT_EQ(List->ImageCacheCount(), 2);
    delete Form;
}

// "4-2": image 4 and state image 2; "4" alone: the image and the texts, but no state image.
TEST_F(BigListTest, StateImageFieldNeedsAnIndex) {
    NewList(300, 200);
    List->SetImageList(SolidImages(Form, 16, 16, kEight));
    List->SetStateImageList(SolidImages(Form, 16, 16, kEight));
    List->Items().Add(Fields({"4-2", "With state", "", "0", "", "", "x"}));
    List->Items().Add(Fields({"4", "Without", "", "0", "", "", "x"}));
    PumpIdle();
    const auto P = FormPixels(*Form);
    const TRect R0 = List->ItemRect(0), R1 = List->ItemRect(1);
    // State column at margin 8; image at 8 + 16 + (10 − 3).
    EXPECT_EQ(P->GetPixel(R0.Left + 8 + 8, R0.Top + R0.Height() / 2) & 0xFFFFFF, kBlue & 0xFFFFFF);
    EXPECT_EQ(P->GetPixel(R0.Left + 31 + 8, R0.Top + R0.Height() / 2) & 0xFFFFFF, kRed & 0xFFFFFF);
    EXPECT_TRUE(
        SameRGB(P->GetPixel(R1.Left + 8 + 8, R1.Top + R1.Height() / 2), MakeRealColor(clWindow)));
    EXPECT_EQ(P->GetPixel(R1.Left + 31 + 8, R1.Top + R1.Height() / 2) & 0xFFFFFF, kRed & 0xFFFFFF);
}

// A detail list with a state image list and no image list places the state image by its own
// height.
TEST_F(BigListTest, DetailListStateImageWithoutImageList) {
    NewList(300, 200);
    List->SetDetailList(true);
    List->SetStateImageList(SolidImages(Form, 16, 16, kEight));
    List->Items().Add(Fields({"0-1", "Item", "Detail", "0", "r1", "r2", "x"}));
    PumpIdle();
    const auto P = FormPixels(*Form);
    const TRect R = List->ItemRect(0);
    // y = (16 − 16) / 2 + padding 5 + 2.
    EXPECT_EQ(P->GetPixel(R.Left + 8 + 2, R.Top + 7) & 0xFFFFFF, kGreen & 0xFFFFFF);
    EXPECT_FALSE((P->GetPixel(R.Left + 8 + 2, R.Top + 6) & 0xFFFFFF) == (kGreen & 0xFFFFFF));
}

// A checked, disabled item: the mark on a light 3-D background, in the plain (unthemed) look.
TEST_F(BigListTest, CheckedDisabledBoxHasTheLightBackground) {
    NewList(300, 200);
    List->SetFlatCheckboxes(false);
    Fill(2);
    List->SetCheck(0, true);
    List->SetItemEnabled(0, false);
    List->Invalidate();
    PumpIdle();
    const auto P = FormPixels(*Form);
    const TRect R = List->ItemRect(0);
    const int X = R.Left + 8 + 6, Y = R.Top + R.Height() / 2 - 1;
    EXPECT_TRUE(SameRGB(P->GetPixel(X + 3, Y + 3), GetSysColor(22)));
    EXPECT_TRUE(SameRGB(P->GetPixel(X - 1, Y + 1), GetSysColor(8)));  // the mark
    const TRect R1 = List->ItemRect(1);
    EXPECT_TRUE(SameRGB(P->GetPixel(X + 3, R1.Top + R1.Height() / 2 - 1 + 3), GetSysColor(5)));
}

// The rule is rebuilt for new colours, keyed on the colours themselves: a change of both that
// keeps their sum still rebuilds it.
TEST_F(BigListTest, HeaderRuleFollowsTheColours) {
    NewList(300, 200);
    List->AddItem(HeaderString("Group"), nullptr);
    Fill(1);
    PumpIdle();
    const int Builds = List->HeaderLineBuilds();
    List->Font().SetColor(RGB(0, 0, 10));
    List->SetColor(RGB(250, 250, 240));
    PumpIdle();
    EXPECT_GT(List->HeaderLineBuilds(), Builds);
    const int Again = List->HeaderLineBuilds();
    List->Font().SetColor(RGB(0, 0, 0));  // the same sum as before
    List->SetColor(RGB(250, 250, 250));
    PumpIdle();
    EXPECT_GT(List->HeaderLineBuilds(), Again);
    const TBitmap32& Rule = List->HeaderLine();
    EXPECT_EQ(Rule.Width(), List->TextAreaWidth() - 40);
    EXPECT_TRUE(SameRGB(Rule.GetPixel(0, 0), MakeRealColor(GetSysColor(27))));
    const TRect R = List->ItemRect(0);
    const auto P = FormPixels(*Form);
    EXPECT_TRUE(SameRGB(P->GetPixel(R.Left, R.Bottom - 1 - List->HeaderBottom()),
                        MakeRealColor(GetSysColor(27))));
}

TEST_F(BigListTest, NarrowTextAreaDrawsNoRule) {
    NewList(50, 200);
    List->AddItem(HeaderString("G"), nullptr);
    PumpIdle();
    EXPECT_LE(List->TextAreaWidth(), 40);
    EXPECT_TRUE(List->HeaderLine().Empty());
}

// Rows do not fill the list: only the part below the last row is erased.
TEST_F(BigListTest, EraseFillsBelowTheLastRow) {
    NewList(300, 200);
    List->SetColor(RGB(200, 220, 240));
    Fill(2);
    PumpIdle();
    const TRect R = List->ItemRect(1);
    EXPECT_TRUE(SameRGB(Pixel(100, R.Bottom + 20), RGB(200, 220, 240)));
}

// SelColor repaints at once; FontSelColor shows only at the next paint.
TEST_F(BigListTest, SelColorRepaintsAndFontSelColorWaits) {
    NewList(300, 200);
    Fill(3);
    List->SetItemIndex(1);
    PumpIdle();
    const TRect R = List->ItemRect(1);
    const auto Before = FormPixels(*Form);
    List->SetFontSelColor(RGB(255, 0, 0));
    PumpIdle();
    const auto Same = FormPixels(*Form);
    EXPECT_TRUE(std::equal(Before->Bits(), Before->Bits() + Before->Width() * Before->Height(),
                           Same->Bits()));
    List->SetSelColor(RGB(10, 120, 30));
    PumpIdle();
    EXPECT_TRUE(SameRGB(Pixel(R.Right - 4, R.Top + 3), RGB(10, 120, 30)));
    EXPECT_GT(CountColour(*FormPixels(*Form), R, Color32(255, 0, 0, 255)), 0);
}

// The themed look draws the theme's checked-disabled box in the 16 × 16 cell at the centre less 7
// (one lower in a list that is not small).
TEST_F(BigListTest, ThemedCheckedDisabledBoxIsTheThemesOwn) {
    NewList(300, 200);
    Fill(1);
    List->SetCheck(0, true);
    List->SetItemEnabled(0, false);
    List->Invalidate();
    PumpIdle();
    TThemeServices Theme;
    ASSERT_TRUE(Theme.ThemesEnabled());
    auto Reference = [&](TThemedButton Part) {
        auto B = std::make_unique<TBitmap32>(16, 16);
        B->Clear(Color32(MakeRealColor(clWindow)));
        TCanvas C(*B);
        Theme.DrawElement(&C, Theme.GetElementDetails(Part), {0, 0, 16, 16});
        return B;
    };
    const auto Disabled = Reference(tbCheckBoxCheckedDisabled);
    const auto Normal = Reference(tbCheckBoxCheckedNormal);
    const auto P = FormPixels(*Form);
    const TRect R = List->ItemRect(0);
    const int Left = R.Left + 8 + 6 - 7, Top = R.Top + R.Height() / 2 - 1 - 7 + 1;
    int Differences = 0, FromNormal = 0;
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            const TColor32 Shown = P->GetPixel(Left + X, Top + Y) & 0xFFFFFF;
            if (Shown != (Disabled->GetPixel(X, Y) & 0xFFFFFF)) ++Differences;
            if (Shown != (Normal->GetPixel(X, Y) & 0xFFFFFF)) ++FromNormal;
        }
    EXPECT_EQ(Differences, 0);
    EXPECT_GT(FromNormal, 0);
}

}  // namespace morvane
