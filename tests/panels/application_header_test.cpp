// The application header: the skin pieces over the blue strip, the height, the message without
// skins, the logo, the margin of the child controls and the withdrawn properties.

#include <algorithm>

#include "PanelFixture.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/Panels.h"
#include "kit/PixelCompare.h"
#include "panels/MVApplicationHeader.h"

namespace morvane {
namespace {

// Draws the application header from plain-colour skin files in a scratch folder and checks single
// pixels, so that each colour tells which piece was painted there. Skin files are written before
// the header is made, because NewHeader renders at once; the logo's setter redraws by itself.
// Headers without a parent are checked through their own bitmap, and those on a shown form through
// the form's pixels. The last tests go through form files and so set up the class registry first
// and clear it at the end.
class ApplicationHeaderTest : public PanelTest {
  protected:
    // A header W wide, rendered; its drawing bitmap is the whole control.
    TMVApplicationHeader* NewHeader(int W) {
        // The application owns the header, so the tests do not delete it.
        auto* H = new TMVApplicationHeader(&Application());
        H->SetWidth(W);
        H->DrawBitmap();
        return H;
    }
    static TColor32 Px(const TMVApplicationHeader* H, int X, int Y) {
        return H->Bitmap().Pixel(X, Y);
    }
};

TEST_F(ApplicationHeaderTest, WithoutSkinsABlueStripOf42PixelsNamesTheDirectory) {
    TMVApplicationHeader* H = NewHeader(600);
    EXPECT_EQ(H->Height(), 42);
    ASSERT_EQ(H->Bitmap().Height(), 42);
    EXPECT_EQ(Px(H, 0, 0), kHeaderBlue);
    EXPECT_EQ(Px(H, 599, 41), kHeaderBlue);
    // The white message starts at x = 10 and sits about the middle.
    const TBitmap32& B = H->Bitmap();
    EXPECT_EQ(CountColor(B, {0, 0, 10, 42}, clWhite32), 0);
    // White in the rows from 10 to 31 and none in the top or bottom eight rows places the text
    // about the middle.
    EXPECT_GT(CountColor(B, {10, 10, 30, 32}, clWhite32), 0);
    EXPECT_EQ(CountColor(B, {0, 0, 600, 8}, clWhite32), 0);
    EXPECT_EQ(CountColor(B, {0, 34, 600, 42}, clWhite32), 0);
    // The message is longer with a longer directory name.
    auto Columns = [&B] {
        // Ends as the rightmost column holding white, or 0 when there is none. The bitmap is
        // captured by reference, so a second call measures the redrawn message.
        int Last = 0;
        for (int X = 0; X < B.Width(); ++X)
            if (CountColor(B, {X, 0, X + 1, 42}, clWhite32)) Last = X;
        return Last;
    };
    const int Short = Columns();
    // The folder is never created, so there are still no skins and the message is drawn again with
    // the longer name.
    SetCurAppDataDir((Dir / "a_much_longer_folder_name").string());
    H->DrawBitmap();
    EXPECT_GT(Columns(), Short + 40);
}

TEST_F(ApplicationHeaderTest, OnlyTheMiddleImageTilesFromTheLeftEdgeAndSetsTheHeight) {
    WriteBlock("hdr_app_tile.png", 7, 30, kRed32);
    TMVApplicationHeader* H = NewHeader(100);
    EXPECT_EQ(H->Height(), 30);
    // 100 is not a multiple of 7: fourteen tiles cover 98 pixels and a fifteenth is cut off at the
    // edge, leaving no blue.
    EXPECT_EQ(CountColor(H->Bitmap(), H->Bitmap().BoundsRect(), kRed32), 100 * 30);
}

TEST_F(ApplicationHeaderTest, WithoutTheMiddleImageTheCapsSitOnBlueAt42Pixels) {
    WriteBlock("hdr_app_left.png", 20, 42, kGreen32);
    WriteBlock("hdr_app_right.png", 15, 42, kMagenta32);
    TMVApplicationHeader* H = NewHeader(100);
    EXPECT_EQ(H->Height(), 42);
    EXPECT_EQ(Px(H, 19, 5), kGreen32);
    EXPECT_EQ(Px(H, 20, 5), kHeaderBlue);
    // The right cap is 15 wide and starts at 100 − 15 = 85, so 84 is the last blue column.
    EXPECT_EQ(Px(H, 84, 5), kHeaderBlue);
    EXPECT_EQ(Px(H, 85, 5), kMagenta32);
    // The caps alone are enough to suppress the message, even with the middle image absent.
    EXPECT_EQ(CountColor(H->Bitmap(), H->Bitmap().BoundsRect(), clWhite32), 0);  // no message
}

TEST_F(ApplicationHeaderTest, TilesRunBetweenTheCapsAndTheLastReachesUnderTheRightOne) {
    // Caps shorter than the tile show where tiles were drawn below them.
    WriteBlock("hdr_app_left.png", 10, 20, kGreen32);
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    WriteBlock("hdr_app_right.png", 10, 20, kMagenta32);
    TMVApplicationHeader* H = NewHeader(45);
    EXPECT_EQ(H->Height(), 40);
    // Tiles at 10, 18, 26, 34 (< 45 − 10); the last reaches x = 41, under the right cap.
    EXPECT_EQ(Px(H, 5, 30), kHeaderBlue);
    // Row 30 lies below the 20-pixel caps. Column 10 begins the first tile, 25 ends the second (18
    // to 25) and 41 ends the fourth (34 to 41).
    for (int X : {10, 25, 41}) EXPECT_EQ(Px(H, X, 30), kRed32) << X;
    // A fifth tile would start at 42, past the limit of 35, so it is not drawn.
    EXPECT_EQ(Px(H, 42, 30), kHeaderBlue);
    // The right cap covers 35 to 44 and is painted over the tile that reaches under it.
    EXPECT_EQ(Px(H, 40, 5), kMagenta32);
}

TEST_F(ApplicationHeaderTest, AHeaderNarrowerThanItsCapsDrawsNoTilesAndTheRightCapOnTop) {
    WriteBlock("hdr_app_left.png", 20, 20, kGreen32);
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    WriteBlock("hdr_app_right.png", 20, 20, kMagenta32);
    TMVApplicationHeader* H = NewHeader(30);
    // Tiles would start at 20, after the left cap, but must start before 30 − 20 = 10, so there is
    // no room for one.
    EXPECT_EQ(CountColor(H->Bitmap(), H->Bitmap().BoundsRect(), kRed32), 0);
    EXPECT_EQ(Px(H, 9, 5), kGreen32);
    EXPECT_EQ(Px(H, 10, 5), kMagenta32);  // the right cap starts at 30 − 20
    EXPECT_EQ(Px(H, 29, 5), kMagenta32);
}

TEST_F(ApplicationHeaderTest, TheLogoShowsTheSkinThroughItsTransparentParts) {
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    TBitmap32 Logo(20, 10);
    // The logo has three areas: clear at the top left, half-blue at the bottom left and solid
    // yellow on the right.
    Logo.Clear(clTransparent32);
    Logo.FillRect(10, 0, 20, 10, kYellow32);
    Logo.FillRect(0, 5, 10, 10, 0x800000FF);  // half-transparent blue
    WritePNG("logo.png", Logo);
    TMVApplicationHeader* H = NewHeader(100);
    H->SetLogoFileName("logo.png");
    EXPECT_EQ(Px(H, 5, 2), kRed32);
    EXPECT_EQ(Px(H, 15, 2), kYellow32);
    const TColor32 Mixed = Px(H, 5, 7);
    // Alpha 0x80 is 128 of 255, so red keeps 255 × 127 / 255 = 127 and blue becomes 128; the
    // tolerance allows for rounding.
    EXPECT_NEAR(int(RedComponent(Mixed)), 127, 2);
    EXPECT_NEAR(int(BlueComponent(Mixed)), 128, 2);
    EXPECT_EQ(Px(H, 25, 2), kRed32);
}

TEST_F(ApplicationHeaderTest, AnEmptyLogoNameRemovesTheLogoAndABadOneKeepsIt) {
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    WriteBlock("logo.png", 10, 10, kYellow32);
    std::filesystem::create_directories(Dir / "sub");
    WriteBlock("sub/Other.png", 10, 10, kCyan32);
    TMVApplicationHeader* H = NewHeader(100);
    H->SetLogoFileName("logo.png");
    EXPECT_EQ(Px(H, 2, 2), kYellow32);
    // The yellow logo loaded before must survive each of these names; a failed load does not blank
    // it.
    for (const char* Bad : {"missing.png", "../logo.png", "hdr_app_none.png"}) {
        H->SetLogoFileName(Bad);
        EXPECT_EQ(Px(H, 2, 2), kYellow32) << Bad;
    }
    H->SetLogoFileName("sub\\Other.png");  // a backslash is a separator
    EXPECT_EQ(Px(H, 2, 2), kCyan32);
    H->SetLogoFileName("LOGO.PNG");  // found whatever the case
    EXPECT_EQ(Px(H, 2, 2), kYellow32);
    H->SetLogoFileName("");
    // No DrawBitmap call follows, so the setter itself has to drop the picture and repaint the red
    // skin.
    EXPECT_TRUE(H->Logo().Empty());
    EXPECT_EQ(Px(H, 2, 2), kRed32);  // redrawn at once
}

// A header far wider than its form holds only the part the form shows, and that part shows the
// pixels the whole header has there: the left cap and logo, the tiles in their phase, the
// right cap. A repaint of a piece shows exactly what the whole paint showed.
TEST_F(ApplicationHeaderTest, AHugeHeaderHoldsOnlyThePartItsFormShows) {
    WriteBlock("hdr_app_left.png", 10, 20, kGreen32);
    TBitmap32 Tile(8, 40);
    Tile.Clear(kRed32);
    // The yellow stripe makes the tile's phase visible; with one plain colour a shifted tile would
    // look the same.
    Tile.FillRect(0, 0, 3, 40, kYellow32);
    WritePNG("hdr_app_tile.png", Tile);
    WriteBlock("hdr_app_right.png", 13, 20, kMagenta32);
    WriteBlock("logo.png", 6, 6, kCyan32);
    const int W = 16000;
    // Without a parent this header renders its full width, which makes it the reference for every
    // scroll position.
    TMVApplicationHeader* Whole = NewHeader(W);
    Whole->SetLogoFileName("logo.png");
    TForm* F = NewForm();
    auto* H = new TMVApplicationHeader(F);
    H->SetParent(F);
    H->SetWidth(W);
    H->SetLogoFileName("logo.png");
    F->Show();
    const TRect Client = F->ClientRect();
    // The three positions show the left end, the middle and the right end. At −7803 the form's
    // first column is header column 7803, which is (7803 − 10) mod 8 = 1, the second column of a
    // tile. In the last position the header runs 7 pixels past the form, so 6 of the right cap's
    // 13 columns show.
    for (const int Left : {-3, -7803, Client.Width() - W + 7}) {
        SCOPED_TRACE(Left);
        H->SetLeft(Left);
        PumpIdle();
        // The held part is given in header coordinates: at −3 it starts at column 3 and is as wide
        // as the form's client area.
        EXPECT_EQ(H->ImageRect(), Rect(-Left, 0, std::min(-Left + Client.Width(), W), 40));
        const auto Shown = FormPixels(*F);
        // Form column X shows header column X − Left, hence the offset of −Left into the
        // reference.
        EXPECT_EQ(DifferingPixels(*Shown, Rect(0, 0, std::min(Client.Width(), W + Left), 40),
                                  Whole->Bitmap(), -Left),
                  0);
        // Only a small piece is invalidated, but the whole 40-row band is compared, so a piece
        // drawn at the wrong offset would be noticed.
        F->InvalidateClientRect(Rect(1, 2, 50, 30), false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*FormPixels(*F), Rect(0, 0, Client.Width(), 40), *Shown), 0);
    }
}

TEST_F(ApplicationHeaderTest, ChildControlsAlignFivePixelsInsideEveryEdge) {
    WriteBlock("hdr_app_tile.png", 8, 60, kRed32);
    TForm* F = NewForm();
    auto* H = new TMVApplicationHeader(F);
    H->SetParent(F);
    H->SetBounds(0, 0, 300, 60);
    auto* Child = new TPanel(F);
    Child->SetParent(H);
    // The panel has to paint its own face colour, or the pixel check inside it could not tell it
    // from the header.
    Child->SetParentBackground(false);
    Child->SetAlign(alClient);
    EXPECT_EQ(Child->BoundsRect(), (TRect{5, 5, 295, 55}));
    F->Show();
    PumpIdle();
    const auto Shot = FormPixels(*F);
    // Pixel (4, 4) is the last one on the diagonal before the child's corner at (5, 5).
    EXPECT_EQ(Shot->Pixel(4, 4), kRed32);
    EXPECT_EQ(Shot->Pixel(150, 30), Color32(clBtnFace));  // the panel
}

TEST_F(ApplicationHeaderTest, BackColorAndBorderStyleAreWithdrawnFromFormFiles) {
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    const TClassInfo& Info = ClassInfoOf<TMVApplicationHeader>();
    for (const TPropInfo& P : Info.Properties()) {
        EXPECT_NE(P.Name(), "BackColor");
        EXPECT_NE(P.Name(), "BorderStyle");
    }
    // Reading a form file finds classes by name, so both the standard classes and the package's
    // must be registered before ReadComponent.
    ClearClassRegistry();
    RegisterStandardClasses();
    MorvanePackage().Register();
    TForm* F = NewForm();
    auto* H = new TMVApplicationHeader(F);
    H->SetName("Banner");
    H->SetParent(F);
    // The name is set to empty on purpose: the text must contain the property even then.
    H->SetLogoFileName("");
    EXPECT_EQ(H->BackColor(), clBtnFace);  // the base's values, readable in code
    EXPECT_EQ(H->BorderStyle(), mbsNone);
    const std::string Text = WriteComponent(*F);
    EXPECT_EQ(Text.find("BackColor"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("BorderStyle"), std::string::npos) << Text;
    EXPECT_NE(Text.find("LogoFileName = ''"), std::string::npos) << Text;  // always stored
    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    EXPECT_NE(Copy->FindComponent("Banner"), nullptr);

    const std::string Bad =
        "object F: TForm\n  object B: TMVApplicationHeader\n    BackColor = clRed\n  end\nend\n";
    // A try block is used instead of EXPECT_THROW because the error's line is checked too:
    // BackColor stands on the third line of the text. Reading without an error is reported as a
    // failure.
    try {
        std::unique_ptr<TComponent> Never(ReadComponent(Bad));
        ADD_FAILURE() << "a withdrawn property was read";
    } catch (const EFormError& E) {
        EXPECT_EQ(E.Line(), 3) << E.Message();
    }
    // Released here so that the copy is gone before the registry is cleared, not at the end of the
    // scope.
    Copy.reset();
    ClearClassRegistry();
}

TEST_F(ApplicationHeaderTest, AFormFileLoadsTheLogoThroughTheSetter) {
    WriteBlock("hdr_app_tile.png", 8, 40, kRed32);
    WriteBlock("logo.png", 10, 10, kYellow32);
    ClearClassRegistry();
    RegisterStandardClasses();
    MorvanePackage().Register();
    std::unique_ptr<TComponent> Form(
        ReadComponent("object F: TForm\n  object B: TMVApplicationHeader\n    Width = 200\n"
                      "    LogoFileName = 'logo.png'\n  end\nend\n"));
    auto* H = dynamic_cast<TMVApplicationHeader*>(Form->FindComponent("B"));
    // The cast gives null both when the component is missing and when it has another class;
    // stopping here protects the calls below.
    ASSERT_NE(H, nullptr);
    // The form is never shown, so the header has to be rendered by hand before its bitmap is read.
    H->DrawBitmap();
    EXPECT_EQ(H->Bitmap().Pixel(3, 3), kYellow32);
    // The logo is 10 pixels wide, so column 30 shows the skin beside it.
    EXPECT_EQ(H->Bitmap().Pixel(30, 3), kRed32);
    Form.reset();
    ClearClassRegistry();
}

}  // namespace
}  // namespace morvane
