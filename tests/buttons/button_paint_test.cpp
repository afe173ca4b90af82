// What a button shows: the skinned face, the flat fallback, the content row, AutoWidth, the
// drop-down arrow and the disabled look.

#include <filesystem>

#include "buttons/MVButton.h"
#include "foundation/MVPackage.h"
#include "foundation/MVRegistry.h"
#include "gui/GuiFixture.h"
#include "gui/Menus.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

class ButtonPaintTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        MorvanePackage().Load();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 200, 120);
        Form->SetColor(clWhite);
        Button = new TMVButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(20, 20, 100, 30);
        Form->Show();
    }
    void TearDown() override {
        GuiTest::TearDown();
        MorvanePackage().Unload();
        SetCurAppDataDir("");
    }
    std::unique_ptr<TBitmap32> Shot() {
        PumpIdle();
        return FormPixels(*Form);
    }
    // Pixels inside the button (form coordinates) that are exactly Color.
    static int Count(const TBitmap32& Pixels, TRect R, TColor32 Color) {
        int N = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) N += (Pixels.Pixel(X, Y) | 0xFF000000u) == Color;
        return N;
    }
    TForm* Form = nullptr;
    TMVButton* Button = nullptr;
};

TEST_F(ButtonPaintTest, SkinnedFaceIsTheDefPiecesAndPaintsOverTheWholeButton) {
    auto Pixels = Shot();
    EXPECT_FALSE(Button->Flat());
    EXPECT_TRUE(DefaultButtonGraphics().Complete);
    // The centre piece is drawn where the plain white form would show through a flat face.
    EXPECT_NE(Pixels->Pixel(70, 25) | 0xFF000000u, clWhite32);
    EXPECT_EQ(Pixels->Pixel(10, 10) | 0xFF000000u, clWhite32);
}

TEST_F(ButtonPaintTest, IncompleteSkinSetMakesTheButtonFlatForGood) {
    const fs::path Dir = fs::temp_directory_path() / "mvbutton_paint_incomplete";
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    for (const auto& E : fs::directory_iterator(DefaultAppDataDir()))
        if (E.path().filename().string().rfind("btn_web_", 0) == 0 &&
            E.path().filename() != "btn_web_hot_mm.png")
            fs::copy_file(E.path(), Dir / E.path().filename());
    SetCurAppDataDir(Dir.string());
    auto Pixels = Shot();
    EXPECT_TRUE(Button->Flat());
    // Not hot, not pressed: a flat face draws no edge, only the background shows.
    EXPECT_EQ(Count(*Pixels, Rect(20, 20, 120, 30), clWhite32), 100 * 10);
    Button->SetFlat(false);
    Shot();
    EXPECT_TRUE(Button->Flat());
    fs::remove_all(Dir);
}

TEST_F(ButtonPaintTest, CaptionIsCentredInASixteenPixelBandWithoutGlyph) {
    Button->SetFlat(true);
    Button->SetCaption("Go");
    Button->Font().SetColor(clBlack);
    auto Pixels = Shot();
    // Flat: P = (1, 1, 99, 29), top moved down by 1 → (1, 2, 99, 29); the 16-pixel band is
    // centred in it: top 2 + (27 − 16) / 2 = 7. The caption is centred in that band.
    TCanvas& Measure = Form->Canvas();
    Measure.Font().Assign(Button->Font());
    const TSize Ext = Measure.TextExtent("Go");
    ASSERT_LT(Ext.cy, 16);
    const int BandTop = 20 + 7;
    const int TextTop = BandTop + (16 - Ext.cy) / 2;
    const int TextLeft = 20 + 1 + (98 - Ext.cx) / 2;
    int Dark = 0, Outside = 0;
    for (int Y = 20; Y < 50; ++Y)
        for (int X = 20; X < 120; ++X) {
            const bool In =
                X >= TextLeft && X < TextLeft + Ext.cx && Y >= TextTop && Y < TextTop + Ext.cy;
            const bool IsDark = (Pixels->Pixel(X, Y) & 0xFF) < 0x80;
            (In ? Dark : Outside) += IsDark;
        }
    EXPECT_GT(Dark, 0);
    EXPECT_EQ(Outside, 0);
}

TEST_F(ButtonPaintTest, AutoWidthIsTheContentPlusTwelveAndNineMoreWithAnArrow) {
    Button->SetCaption("Wide caption");
    TCanvas& Measure = Form->Canvas();
    Measure.Font().Assign(Button->Font());
    const int CaptionWidth = Measure.TextExtent("Wide caption").cx;
    Button->SetAutoWidth(true);
    Shot();
    EXPECT_EQ(Button->Width(), CaptionWidth + 12);
    TPopupMenu Menu(nullptr);
    Button->SetDropdownMenu(&Menu);
    Shot();
    EXPECT_EQ(Button->Width(), CaptionWidth + 12 + 9);
    Button->SetDropdownMenu(nullptr);
}

TEST_F(ButtonPaintTest, AutoWidthOnAnAlignedButtonPaintsInsteadOfResizing) {
    Button->SetCaption("Wide caption");
    Button->SetAlign(alTop);
    const int Held = Button->Width();
    Button->SetAutoWidth(true);
    auto Pixels = Shot();
    EXPECT_EQ(Button->Width(), Held);
    EXPECT_NE(Pixels->Pixel(Held / 2, 2) | 0xFF000000u, clWhite32);  // the face was drawn
}

TEST_F(ButtonPaintTest, DropdownArrowTakesTheFontColourAndGoesWithItsMenu) {
    Button->SetFlat(true);
    Button->Font().SetColor(clRed);
    auto* Menu = new TPopupMenu(Form);
    Button->SetDropdownMenu(Menu);
    auto Pixels = Shot();
    // No caption: the content is the 9 × 16 row centred in P; the arrow is 3 rows tall,
    // 4 pixels in from the arrow box's left: box left = 1 + (98 − 9) / 2 = 45, top 2 + 6 + 6.
    const int X = 20 + 45 + 4, Y = 20 + 7 + 6;
    for (int Col = 0; Col < 5; ++Col) EXPECT_EQ(Pixels->Pixel(X + Col, Y), 0xFFFF0000u) << Col;
    EXPECT_EQ(Pixels->Pixel(X + 2, Y + 2), 0xFFFF0000u);
    EXPECT_EQ(Pixels->Pixel(X + 1, Y + 2) | 0xFF000000u, clWhite32);
    EXPECT_EQ(Count(*Pixels, Rect(20, 20, 120, 50), 0xFFFF0000u), 9);

    delete Menu;  // the button forgets it
    EXPECT_EQ(Button->DropdownMenu(), nullptr);
    Pixels = Shot();
    EXPECT_EQ(Count(*Pixels, Rect(20, 20, 120, 50), 0xFFFF0000u), 0);
}

TEST_F(ButtonPaintTest, DisabledSkinnedButtonHasAGreyFadedCaption) {
    Button->SetCaption("&Save");
    Button->Font().SetColor(clBlack);
    Button->SetEnabled(false);
    auto Pixels = Shot();
    EXPECT_EQ(Button->State(), bsDisabled);
    // Grey caption faded toward the white form: nothing near black remains.
    int Dark = 0;
    for (int Y = 20; Y < 50; ++Y)
        for (int X = 20; X < 120; ++X) Dark += (Pixels->Pixel(X, Y) & 0xFF) < 0x60;
    EXPECT_EQ(Dark, 0);
    Button->SetEnabled(true);
    Pixels = Shot();
    EXPECT_EQ(Button->State(), bsUp);
}

}  // namespace
}  // namespace morvane
