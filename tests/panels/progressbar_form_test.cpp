// The progress bar on a form: what the screen shows, form files, registration and a bar that
// a timer drives.

#include "ProgressBarFixture.h"
#include "ProgressBarGallery.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "kit/PixelCompare.h"
#include "package/MVPackage.h"

namespace morvane {
namespace {

class ProgressBarFormTest : public ProgressBarTest {
  protected:
    void SetUp() override {
        ProgressBarTest::SetUp();
        Form = new TForm(&Application());
        Form->SetName("MainForm");
        Form->SetBounds(0, 0, 470, 260);
    }
    TColor32 Screen(int X, int Y) { return FormPixels(*Form)->Pixel(X, Y); }
    TForm* Form = nullptr;
};

TEST_F(ProgressBarFormTest, TheScreenShowsTheBorderTheBarAndEachNewPosition) {
    auto* Bar = new TALProgressBar(Form);
    Bar->SetParent(Form);
    Bar->SetBounds(20, 30, 102, 22);
    Bar->SetBackgroundColor(clRed);
    Bar->SetShowPosText(false);
    Form->Show();
    PumpIdle();
    EXPECT_EQ(Screen(20, 30), Color32(clBtnShadow));
    EXPECT_EQ(Screen(121, 51), Color32(clBtnShadow));
    EXPECT_EQ(Screen(21, 31), Color32(clNavy));
    EXPECT_EQ(Screen(120, 50), Color32(clAqua));
    const int Presents = WindowOf(*Form).PresentCount();
    Bar->SetPosition(50);  // shown at once, without waiting for the loop
    EXPECT_EQ(Screen(21 + 50, 40), Color32(clRed));
    EXPECT_NE(Screen(21 + 49, 40), Color32(clRed));
    EXPECT_GT(WindowOf(*Form).PresentCount(), Presents);
    const int After = WindowOf(*Form).PresentCount();
    Bar->SetPosition(50);   // the same value
    Bar->SetPosition(500);  // out of range
    EXPECT_EQ(WindowOf(*Form).PresentCount(), After);
}

TEST_F(ProgressBarFormTest, DeclaredDefaultsDecideWhatAFormFileStores) {
    ClearClassRegistry();
    RegisterStandardClasses();
    RegisterClass<TALProgressBar>();
    auto* Bar = new TALProgressBar(Form);
    Bar->SetName("Bar");
    Bar->SetParent(Form);
    Bar->SetPosition(73);              // the declared default, not the initial value
    Bar->SetBackgroundColor(clBlack);  // likewise
    Bar->SetDirection(pdBottomToTop);
    Bar->SetBarColor2(clRed);
    auto* Wide = new TALProgressBar(Form);
    Wide->SetName("Wide");
    Wide->SetParent(Form);
    Wide->SetMin(-50);
    Wide->SetMax(500);
    Wide->SetPosition(400);

    const std::string Text = WriteComponent(*Form);
    const std::string BarPart =
        Text.substr(Text.find("object Bar"), Text.find("object Wide") - Text.find("object Bar"));
    EXPECT_EQ(BarPart.find("Position"), std::string::npos) << BarPart;
    EXPECT_EQ(BarPart.find("BackgroundColor"), std::string::npos) << BarPart;
    EXPECT_EQ(BarPart.find("BarColor1"), std::string::npos) << BarPart;
    EXPECT_EQ(BarPart.find("ShowPosText"), std::string::npos) << BarPart;
    EXPECT_NE(BarPart.find("Direction = pdBottomToTop"), std::string::npos) << BarPart;
    EXPECT_NE(BarPart.find("BarColor2 = clRed"), std::string::npos) << BarPart;
    EXPECT_NE(BarPart.find("PosTextSuffix = '%'"), std::string::npos) << BarPart;  // no default
    EXPECT_NE(BarPart.find("VerticalBorder = 10"), std::string::npos) << BarPart;
    EXPECT_NE(BarPart.find("BorderStyle = 1"), std::string::npos) << BarPart;

    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* Read = dynamic_cast<TALProgressBar*>(Copy->FindComponent("Bar"));
    auto* ReadWide = dynamic_cast<TALProgressBar*>(Copy->FindComponent("Wide"));
    ASSERT_TRUE(Read && ReadWide);
    EXPECT_EQ(Read->Position(), 100);               // 73 was not stored
    EXPECT_EQ(Read->BackgroundColor(), clBtnFace);  // nor was clBlack
    EXPECT_EQ(Read->Direction(), pdBottomToTop);
    EXPECT_EQ(Read->BarColor2(), clRed);
    EXPECT_EQ(ReadWide->Min(), -50);
    EXPECT_EQ(ReadWide->Max(), 500);
    EXPECT_EQ(ReadWide->Position(), 400);  // the bounds came first
    Copy.reset();
    ClearClassRegistry();
}

TEST_F(ProgressBarFormTest, ThePackageRegistersTheBarOnTheMorvanePage) {
    ClearClassRegistry();
    TPackage& Package = MorvanePackage();  // loaded by the fixture
    Package.Register();
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TALProgressBar>()),
              Classes.end());
    EXPECT_EQ(FindClass("TALProgressBar"), &ClassInfoOf<TALProgressBar>());
    Package.Unload();
    Package.Load();  // loads again with nothing left over
    EXPECT_TRUE(Package.Loaded());
    ClearClassRegistry();
}

TEST_F(ProgressBarFormTest, TheGalleryPageRunsOnItsTimer) {
    TALProgressBar* Running = BuildProgressBarPage(Form);
    Form->Show();
    PumpIdle();
    const auto Before = FormPixels(*Form);
    AdvanceTime(1000);  // ten ticks of two
    EXPECT_EQ(Running->Position(), 20);
    const auto After = FormPixels(*Form);
    int Changed = 0;
    for (int X = Running->Left(); X < Running->Left() + Running->Width(); ++X)
        Changed += Before->Pixel(X, Running->Top() + 3) != After->Pixel(X, Running->Top() + 3);
    EXPECT_GT(Changed, 40);  // a fifth of the bar filled since
    SaveFormPNG(*Form, ::testing::TempDir() + "progressbar_gallery.png");
}

// A bar far larger than its form holds, and caches as its bar image, only the part the form
// shows; that part shows the pixels the whole bar has there, and a repaint of a piece of it
// shows exactly the pixels the whole paint showed. Standalone bars are rendered whole.
TEST_F(ProgressBarFormTest, ABarLargerThanItsFormHoldsOnlyThePartItShows) {
    TBitmap32 Tile(7, 5);
    Tile.Clear(Color32(clGreen));
    Tile.FillRect(0, 0, 3, 2, Color32(clYellow));
    struct TCase {
        TProgressDirection Direction;
        TBarColorStyle Style;
        bool Tiled;
    };
    const TCase Cases[] = {{pdLeftToRight, cs3Colors, false},
                           {pdBottomToTop, cs2Colors, false},
                           {pdRightToLeft, cs2Colors, true},
                           {pdTopToBottom, cs3Colors, false}};
    Form->Show();
    const TRect Client = Form->ClientRect();
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << int(C.Direction) << " " << int(C.Style) << C.Tiled);
        auto Setup = [&](TALProgressBar& Bar) {
            Bar.SetDirection(C.Direction);
            Bar.SetBarColorStyle(C.Style);
            if (C.Tiled) Bar.SetBarBitmap(Tile);
            Bar.SetFontShadow(true);
            Bar.SetVerticalText("Vertical");
            Bar.SetPosition(Bar.Max() / 2);
        };
        // The bar's middle, with its text split at the edge, and its lower end with the upright
        // text and the bottom border row are in view; its left and right ends are not.
        const int W = 1300, H = 300;
        const int Left = -(W - Client.Width()) / 2, Top = -(H - Client.Height());
        TALProgressBar Whole(&Application());
        Whole.SetBounds(0, 0, W, H);
        Setup(Whole);
        Whole.DrawBitmap();
        auto* Bar = new TALProgressBar(Form);
        Bar->SetParent(Form);
        Bar->SetBounds(Left, Top, W, H);
        Setup(*Bar);
        PumpIdle();
        EXPECT_EQ(Bar->ImageRect(),
                  Rect(-Left, -Top, -Left + Client.Width(), -Top + Client.Height()));
        EXPECT_EQ(Bar->Bitmap().Width(), Client.Width());
        EXPECT_EQ(Bar->BarImage().Width(), Client.Width());
        EXPECT_EQ(Bar->BarEdge(), Whole.BarEdge());
        auto Shown = FormPixels(*Form);
        EXPECT_EQ(DifferingPixels(*Shown, Rect(0, 0, Client.Width(), Client.Height() - 1),
                                  Whole.Bitmap(), -Left - 1, -Top - 1),
                  0);

        Form->InvalidateClientRect(Rect(Client.Width() / 2 - 23, Client.Height() / 2 - 9,
                                        Client.Width() / 2 + 31, Client.Height() / 2 + 40),
                                   false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*Shown, Client, *FormPixels(*Form)), 0);
        delete Bar;
    }

    // A bar of 16000 × 4000 on the form renders the form's worth of pixels.
    auto* Huge = new TALProgressBar(Form);
    Huge->SetParent(Form);
    Huge->SetBounds(-7800, -1850, 16000, 4000);
    PumpIdle();
    EXPECT_EQ(Huge->FullBitmap().Width() * Huge->FullBitmap().Height(),
              Client.Width() * Client.Height());
    EXPECT_EQ(Huge->BarImage().Height(), Client.Height());
    EXPECT_EQ(Screen(0, 0), TALProgressBar::CalcColorIndex(clNavy, clAqua, 15998, 7800));
}

}  // namespace
}  // namespace morvane
