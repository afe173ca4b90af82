// What a button shows: the skinned face, the flat fallback, the content row, AutoWidth, the
// drop-down arrow and the disabled look.

#include <filesystem>
#include <fstream>

#include "buttons/MVButton.h"
#include "buttons/MVButtonImpl.h"
#include "foundation/MVRegistry.h"
#include "gui/menus/Menus.h"
#include "kit/FixtureSkins.h"
#include "kit/PackageFixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

class ButtonPaintTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 200, 120);
        Form->SetColor(clWhite);
        Button = new TMVButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(20, 20, 100, 30);
        Form->Show();
    }
    void TearDown() override {
        PackageTest::TearDown();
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
    // The button's pixels (at 20, 20) in a shot of the form.
    static std::unique_ptr<TBitmap32> Crop(const TBitmap32& Pixels, int W = 100, int H = 30) {
        auto Part = std::make_unique<TBitmap32>();
        Part->SetSize(W, H);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X) Part->SetPixel(X, Y, Pixels.Pixel(20 + X, 20 + Y));
        return Part;
    }
    static bool SamePixels(const std::unique_ptr<TBitmap32>& PA,
                           const std::unique_ptr<TBitmap32>& PB) {
        const TBitmap32 &A = *PA, &B = *PB;
        if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
        for (int Y = 0; Y < A.Height(); ++Y)
            for (int X = 0; X < A.Width(); ++X)
                if ((A.Pixel(X, Y) | 0xFF000000u) != (B.Pixel(X, Y) | 0xFF000000u)) return false;
        return true;
    }
    // A 100 × 30 face of State over the white form, faded halfway back to white when disabled,
    // with Glyph (if any) drawn at (GlyphX, GlyphY) at GlyphAlpha first.
    static std::unique_ptr<TBitmap32> ExpectedFace(TMVButtonState State, bool Faded,
                                                   const TBitmap32* Glyph = nullptr, int GlyphX = 0,
                                                   int GlyphY = 0, unsigned GlyphAlpha = 255) {
        InitializeButtonGraphics(DefaultButtonGraphics());
        TBitmap32 White;
        White.SetSize(100, 30);
        White.Clear(clWhite32);
        auto Face = std::make_unique<TBitmap32>();
        Face->Assign(White);
        DrawButtonFace(DefaultButtonGraphics(), State, *Face);
        if (Glyph) {
            TBitmap32 G;
            G.Assign(*Glyph);
            G.SetDrawMode(dmBlend);
            G.SetMasterAlpha(GlyphAlpha);
            G.DrawTo(*Face, GlyphX, GlyphY);
        }
        if (Faded) {
            White.SetDrawMode(dmBlend);
            White.SetMasterAlpha(128);
            White.DrawTo(*Face, 0, 0);
        }
        return Face;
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
    TScratchAppData Skins;
    Skins.CopyDefaultSkins("btn_web_");
    fs::remove(fs::path(Skins.Dir()) / "btn_web_hot_mm.png");
    auto Pixels = Shot();
    EXPECT_TRUE(Button->Flat());
    // Not hot, not pressed: a flat face draws no edge, only the background shows.
    EXPECT_EQ(Count(*Pixels, Rect(20, 20, 120, 30), clWhite32), 100 * 10);
    Button->SetFlat(false);
    Shot();
    EXPECT_TRUE(Button->Flat());
}

TEST_F(ButtonPaintTest, AButtonWhoseRecordGoesPaintsFromTheDefaultSetAgain) {
    {
        TMVButtonGraphics Own("web");
        Button->SetGraphics(&Own);
        Shot();
        EXPECT_EQ(&Button->Graphics(), &Own);
        EXPECT_TRUE(Own.Complete);
    }
    EXPECT_EQ(&Button->Graphics(), &DefaultButtonGraphics());
    Button->Invalidate();
    EXPECT_TRUE(SamePixels(Crop(*Shot()), ExpectedFace(btstDef, false)));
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
    Button->SetCaption("Sche&dule");  // the marker takes no room
    TCanvas& Measure = Form->Canvas();
    Measure.Font().Assign(Button->Font());
    ASSERT_EQ(Measure.TextExtent("Schedule").cx, 50);  // Tahoma 8
    Button->SetAutoWidth(true);
    Shot();
    EXPECT_EQ(Button->Width(), 62);
    TPopupMenu Menu(nullptr);
    Button->SetDropdownMenu(&Menu);
    Shot();
    EXPECT_EQ(Button->Width(), 71);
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

// Hot and focused before it was disabled: the face is the "dis" pieces faded halfway toward
// the background, without the hot look and without the focus rectangle.
TEST_F(ButtonPaintTest, DisabledButtonShowsTheDisPiecesFadedAndNoFocusRectangle) {
    Button->SetTabStop(true);
    Shot();
    Button->FocusButton()->SetFocus();
    Input().MoveTo(*Button);
    ASSERT_TRUE(Button->MouseInControl());
    ASSERT_TRUE(Button->ShowsFocus());
    // Enabled, the hot face carries the focus rectangle and nothing else.
    const auto Hot = Crop(*Shot()), HotFace = ExpectedFace(btstHot, false);
    ASSERT_FALSE(SamePixels(Hot, HotFace));
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 100; ++X) {
            const bool OnFocusRect = (X >= 3 && X < 97 && (Y == 3 || Y == 26)) ||
                                     (Y >= 3 && Y < 27 && (X == 3 || X == 96));
            if (!OnFocusRect) {
                ASSERT_EQ(Hot->Pixel(X, Y), HotFace->Pixel(X, Y)) << X << "," << Y;
            }
        }
    Button->SetEnabled(false);
    EXPECT_TRUE(SamePixels(Crop(*Shot()), ExpectedFace(btstDis, true)));

    Button->SetFlat(true);  // flat and disabled: no edge, only the background
    EXPECT_EQ(Count(*Shot(), Rect(20, 20, 120, 50), clWhite32), 100 * 30);
}

TEST_F(ButtonPaintTest, DisabledSkinnedGlyphIsDrawnAtHalfOpacity) {
    Button->SetGlyphFileName("glyph_gear.png");
    const TBitmap32& Glyph = Button->Glyph();
    ASSERT_GT(Glyph.Width(), 0);
    // No caption: the glyph box (glyph + spacing 4) is centred in P = (2, 3, 98, 28).
    const int GX = 2 + (96 - (Glyph.Width() + 4)) / 2, GY = 3 + (25 - Glyph.Height()) / 2;
    EXPECT_TRUE(SamePixels(Crop(*Shot()), ExpectedFace(btstDef, false, &Glyph, GX, GY)));
    Button->SetEnabled(false);
    EXPECT_TRUE(SamePixels(Crop(*Shot()), ExpectedFace(btstDis, true, &Glyph, GX, GY, 128)));
}

TEST_F(ButtonPaintTest, GlyphStaysWhenTheNewNameIsEmptyOrCannotBeRead) {
    TScratchAppData Skins;
    const fs::path Dir = Skins.Dir();
    fs::copy_file(fs::path(DefaultAppDataDir()) / "glyph_gear.png", Dir / "gear.png");
    {
        std::ofstream Bad(Dir / "bad.png", std::ios::binary);
        Bad << "\x89PNG\r\n\x1a\n not really";
    }
    Button->SetGlyphFileName("gear.png");
    const int W = Button->Glyph().Width();
    ASSERT_GT(W, 0);
    for (const char* Name : {"", "missing.png", "bad.png"}) {
        Button->SetGlyphFileName(Name);
        EXPECT_EQ(Button->Glyph().Width(), W) << Name;
        EXPECT_EQ(Button->GlyphFileName(), Name);
    }
}

// Stored forms write Windows names; a name that would leave the application-data folder is as
// good as missing.
TEST_F(ButtonPaintTest, GlyphNamesResolveInsideTheApplicationDataFolder) {
    const fs::path Dir = fs::temp_directory_path() / "mvbutton_paint_glyph_names";
    fs::remove_all(Dir);
    fs::create_directories(Dir / "Icons" / "inner");
    fs::copy_file(fs::path(DefaultAppDataDir()) / "glyph_gear.png", Dir / "Icons" / "Gear.png");
    SetCurAppDataDir(Dir.string());
    Button->SetGlyphFileName("icons\\GEAR.PNG");
    const int W = Button->Glyph().Width();
    EXPECT_GT(W, 0);
    EXPECT_EQ(Button->GlyphFileName(), "icons\\GEAR.PNG");

    TBitmap32 Outside(W + 3, 4);
    Outside.Clear(0xFF00FF00);
    SavePNG(Outside, (Dir / "Icons" / "Outside.png").string());
    SetCurAppDataDir((Dir / "Icons" / "inner").string());
    for (const char* Name : {"..\\Outside.png", "../Outside.png"}) {
        Button->SetGlyphFileName(Name);
        EXPECT_EQ(Button->Glyph().Width(), W) << Name;  // the glyph shown before stays
    }
    // A user's own picture by its absolute path is used as it is, wherever the folder is.
    const std::string Absolute = (Dir / "Icons" / "Outside.png").string();
    Button->SetGlyphFileName(Absolute);
    EXPECT_EQ(Button->Glyph().Width(), W + 3);
    EXPECT_EQ(Button->Glyph().Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(Button->GlyphFileName(), Absolute);
    fs::remove_all(Dir);
}

// Shown only while the keyboard cues are on, and never on a disabled button.
TEST_F(ButtonPaintTest, AcceleratorIsUnderlinedOnlyWhileCuesShowAndTheButtonIsEnabled) {
    Button->SetFlat(true);
    Button->Font().SetColor(clBlack);
    auto Draw = [&](const char* Caption, bool Enabled) {
        Button->SetCaption(Caption);
        Button->SetEnabled(Enabled);
        return Crop(*Shot());
    };
    EXPECT_TRUE(SamePixels(Draw("&Save", true), Draw("Save", true)));
    EXPECT_FALSE(Button->ShowAccelChar());  // the first paint learnt that the form hides cues
    Input().KeyDown(VK_MENU);
    PumpIdle();
    EXPECT_TRUE(Button->ShowAccelChar());
    EXPECT_FALSE(SamePixels(Draw("&Save", true), Draw("Save", true)));
    EXPECT_TRUE(SamePixels(Draw("&Save", false), Draw("Save", false)));
    Input().KeyUp(VK_MENU);
}

TEST_F(ButtonPaintTest, LayoutAndMarginAreStoredButChangeNoPixel) {
    Button->SetCaption("Layout");
    Button->SetGlyphFileName("glyph_gear.png");
    const auto Before = Crop(*Shot());
    Button->SetLayout(blGlyphTop);
    Button->SetMargin(6);
    Button->SetMargin(-2);  // below -1: ignored
    EXPECT_EQ(Button->Layout(), blGlyphTop);
    EXPECT_EQ(Button->Margin(), 6);
    EXPECT_TRUE(SamePixels(Before, Crop(*Shot())));
}

// A paint composes only the part of the button it covers: a button far larger than its form
// composes what the form shows, and a partial repaint of a focused button with a caption
// and an arrow (at an odd place, so the focus rectangle's dots are tested) shows the
// very pixels a whole paint shows.
TEST_F(ButtonPaintTest, APaintComposesOnlyThePartOfTheButtonItCovers) {
    Button->SetCaption("Button caption");
    Button->SetDropdownMenu(new TPopupMenu(Form));
    auto* Other = new TButton(Form);
    Other->SetParent(Form);
    Other->SetBounds(10, 80, 60, 25);
    Shot();
    Other->SetFocus();
    Input().PressKey(VK_TAB);
    auto Whole = Shot();
    ASSERT_TRUE(Button->ShowsFocus());
    EXPECT_EQ(Button->ComposedSize(), (TSize{100, 30}));

    Form->InvalidateClientRect(Rect(47, 23, 90, 47), false);
    auto Part = Shot();
    EXPECT_LE(Button->ComposedSize().cx * Button->ComposedSize().cy, 44 * 24);
    EXPECT_TRUE(SamePixels(Crop(*Whole), Crop(*Part)));

    Form->SetBounds(0, 0, 400, 300);
    Button->SetBounds(-7800, -1850, 16000, 4000);
    auto Huge = Shot();
    const TSize Client{Form->ClientWidth(), Form->ClientHeight()};
    EXPECT_GT(Button->ComposedSize().cx, 0);
    EXPECT_LE(Button->ComposedSize().cx, Client.cx + 1);
    EXPECT_LE(Button->ComposedSize().cy, Client.cy + 1);
    // The caption, centred in the button, is in view.
    EXPECT_NE(Count(*Huge, Rect(150, 130, 250, 170), Color32(clBlack)), 0);
}

}  // namespace
}  // namespace morvane
