// TFolderBar: the ramp and the solid background, the cached image, icon and captions, the close
// button and its handlers, Big and Style, and the bar in form files.

#include <cmath>
#include <memory>

#include "FolderBarFixture.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/Resources.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {
namespace {

// The ramp runs from nearly the bright colour at the top to the dark one at the bottom, one
// MixCol per row with the percentage rounded half to even.
TEST_F(FolderBarTest, DrawsTheRampRowByRowOnDeepScreens) {
    auto& Bar = MakeBar();
    ASSERT_TRUE(Bar.UseGradient());
    const int H = Bar.Height();
    for (int I = 1; I <= H; ++I) {
        const int P = int(std::lrint(100.0 / H * (H - I)));
        EXPECT_EQ(PixelAt(Bar, {150, I - 1}), Rgb(MixCol(Bar.ColorDark(), Bar.ColorBright(), P)))
            << "row " << I - 1;
    }
    EXPECT_EQ(PixelAt(Bar, {150, H - 1}), Rgb(ColorMixer().GetColor_App_Box_Header_Dk()));
    EXPECT_EQ(PixelAt(Bar, {150, 0}),
              Rgb(MixCol(Bar.ColorDark(), Bar.ColorBright(), int(std::lrint(100.0 / 23 * 22)))));
}

// An 8-bit screen or Gradient False: every row is the dark colour.
TEST_F(FolderBarTest, FillsWithTheDarkColourOnEightBitScreensOrWithoutGradient) {
    struct TCase {
        int Depth;
        bool Gradient;
    };
    for (const TCase Case : {TCase{8, true}, TCase{4, true}, TCase{32, false}}) {
        Headless().SetColorDepth(Case.Depth);
        auto& Bar = MakeBar();
        Bar.SetGradient(Case.Gradient);
        Bar.Invalidate();
        PumpIdle();
        const TColor Dark = Rgb(Bar.ColorDark());
        for (int Y = 0; Y < Bar.Height(); ++Y)
            EXPECT_EQ(PixelAt(Bar, {150, Y}), Dark) << Case.Depth << " bits, row " << Y;
        delete &Bar;
    }
}

// Before the first paint the depth is not known yet: early renderings are solid.
TEST_F(FolderBarTest, RendersSolidBeforeItsFirstPaint) {
    TFolderBar Bar(nullptr);
    Bar.SetFCaption("Early");
    EXPECT_TRUE(Bar.Drawn());
    EXPECT_FALSE(Bar.UseGradient());
    EXPECT_EQ(Bar.Image().Bitmap32().Pixel(90, 0), Color32(Bar.ColorDark()));
}

// A paint copies the cached image; a new depth or new system colours render again.
TEST_F(FolderBarTest, RepaintsFromItsImageUntilDepthOrSystemColoursChange) {
    auto& Bar = MakeBar();
    const int Drawn = Bar.DrawCount();
    Bar.Invalidate();
    PumpIdle();
    EXPECT_EQ(Bar.DrawCount(), Drawn);

    Headless().SetColorDepth(8);
    Bar.Invalidate();
    PumpIdle();
    EXPECT_EQ(Bar.DrawCount(), Drawn + 1);
    EXPECT_EQ(PixelAt(Bar, {150, 0}), Rgb(Bar.ColorDark()));

    Headless().SetColorDepth(32);
    Bar.Invalidate();
    PumpIdle();
    const int Deep = Bar.DrawCount();
    EXPECT_NE(PixelAt(Bar, {150, 0}), Rgb(Bar.ColorDark()));
    Headless().SetSysColor(COLOR_WINDOW, RGB(250, 250, 240));
    PumpIdle();
    EXPECT_GT(Bar.DrawCount(), Deep);
    const int AfterColours = Bar.DrawCount();
    Bar.Perform(WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(Bar.DrawCount(), AfterColours + 1);
    Bar.Perform(WM_PALETTECHANGED, WPARAM(Bar.Handle()), 0);
    EXPECT_EQ(Bar.DrawCount(), AfterColours + 1);
    Bar.Perform(WM_PALETTECHANGED, 0, 0);
    EXPECT_EQ(Bar.DrawCount(), AfterColours + 2);
}

// One caption: cut with an ellipsis before W − 5. Two: the left one whole, the right one in
// what is left after it, cut. Only the right one: right-aligned at W − 5.
TEST_F(FolderBarTest, PlacesAndCutsItsCaptions) {
    auto& Bar = MakeBar(120);
    Bar.SetGradient(false);
    const std::string Long = "A caption far too long for this bar";
    TCanvas& C = const_cast<TBitmap&>(Bar.Image()).Canvas();

    Bar.SetContent(Long, "", -1);
    TRect Ink = DrawnOnBar(Bar, {0, 0, 120, 23});
    EXPECT_GE(Ink.Left, 5);
    EXPECT_LE(Ink.Right, 120 - 5);
    EXPECT_GT(Ink.Right, 100);

    Bar.SetContent("Left", "Wide right caption that is long", -1);
    C.Font().SetSize(11);
    C.Font().SetStyle({fsBold});
    const int LeftEnd = 5 + C.TextWidth("Left");
    Ink = DrawnOnBar(Bar, {0, 0, LeftEnd, 23});
    EXPECT_LE(Ink.Left, 7);
    EXPECT_GE(Ink.Right, LeftEnd - 2);
    const TRect Right = DrawnOnBar(Bar, {LeftEnd + 1, 0, 120, 23});
    EXPECT_GE(Right.Left, LeftEnd + 10);
    EXPECT_LE(Right.Left, LeftEnd + 13);
    EXPECT_LE(Right.Right, 115);

    // The left caption is not cut even when it runs past the bar.
    Bar.SetContent(Long, "x", -1);
    EXPECT_EQ(DrawnOnBar(Bar, {100, 0, 120, 23}).Right, 120);

    Bar.SetContent("", "Right", -1);
    C.Font().SetSize(8);
    C.Font().SetStyle({});
    Ink = DrawnOnBar(Bar, {0, 0, 120, 23});
    EXPECT_LE(Ink.Right, 115);
    EXPECT_GE(Ink.Right, 113);
    EXPECT_NEAR(Ink.Left, 115 - C.TextWidth("Right"), 2);

    // An ampersand is drawn, not taken as an accelerator.
    Bar.SetContent("", "&", -1);
    EXPECT_FALSE(DrawnOnBar(Bar, {0, 0, 120, 23}).IsEmpty());
}

// With IconIndex −1 no icon is drawn and the caption starts at 5 (8 in style 2); with an icon
// it starts after it. An index the list lacks keeps the icon's room.
TEST_F(FolderBarTest, DrawsItsIconAndStartsTheCaptionAfterIt) {
    TImageList Icons(nullptr);
    TBitmap32 Red(16, 16);
    Red.Clear(0xFFFF0000);
    Icons.Add(Red);
    struct TCase {
        TAppInterfaceStyle Style;
        int Index;
        bool Icon;
        int CaptionX;
    };
    for (const TCase Case : {TCase{aisApp, -1, false, 5}, TCase{aisWeb, -1, false, 8},
                             TCase{aisApp, 0, true, 26}, TCase{aisApp, 7, false, 26}}) {
        auto& Bar = MakeBar(200, Case.Style);
        Bar.SetGradient(false);
        Bar.SetImageList(&Icons);
        Bar.SetContent("|||", "", Case.Index);
        const int IconTop = (Bar.Height() - 16) / 2;
        EXPECT_EQ(PixelAt(Bar, {5, IconTop}) == Rgb(clRed), Case.Icon) << Case.Index;
        const TRect Ink = DrawnOnBar(Bar, {Case.Icon ? 21 : 0, 0, 200, Bar.Height()});
        EXPECT_GE(Ink.Left, Case.CaptionX) << Case.Style << " " << Case.Index;
        EXPECT_LE(Ink.Left, Case.CaptionX + 2) << Case.Style << " " << Case.Index;
        delete &Bar;
    }
}

TEST_F(FolderBarTest, ForgetsAnImageListThatIsDestroyed) {
    auto Icons = std::make_unique<TImageList>(nullptr);
    TBitmap32 Red(16, 16);
    Red.Clear(0xFFFF0000);
    Icons->Add(Red);
    auto& Bar = MakeBar();
    Bar.SetImageList(Icons.get());
    Bar.SetFIconIndex(0);
    EXPECT_EQ(PixelAt(Bar, {5, 3}), Rgb(clRed));
    Icons.reset();
    EXPECT_EQ(Bar.ImageList(), nullptr);
    Bar.Draw();
    Bar.Refresh();
    EXPECT_NE(PixelAt(Bar, {5, 3}), Rgb(clRed));
}

// A flat non-themed button with the hint "Close bar", a cross in the text colour and no
// letter, placed by style; its click is OnClose, also when assigned after it was made.
TEST_F(FolderBarTest, ShowsACloseButtonThatCallsTheCurrentHandler) {
    auto& Bar = MakeBar(200);
    Bar.SetShowCloseBtn(true);
    TNonThemedSpeedButton* Button = Bar.CloseButton();
    ASSERT_NE(Button, nullptr);
    EXPECT_TRUE(Button->Flat());
    EXPECT_EQ(Button->Hint(), "Close bar");
    EXPECT_EQ(Button->Hint(), LoadStr(SCloseBar));
    EXPECT_TRUE(Button->ShowHint());
    EXPECT_EQ(Button->Caption(), "");
    EXPECT_EQ(Button->BoundsRect(), Bounds(200 - 18 - 3, (23 - 16) / 2 + 1, 18, 16));
    EXPECT_EQ(Button->Font().Color(), Bar.TextColor());
    // The cross: its centre and its four ends in the text colour, the middle of each side not.
    const TPoint Centre{Button->Width() / 2, Button->Height() / 2};
    EXPECT_EQ(PixelAt(*Button, Centre), Rgb(Bar.TextColor()));
    EXPECT_EQ(PixelAt(*Button, {Centre.X - 3, Centre.Y - 3}), Rgb(Bar.TextColor()));
    EXPECT_EQ(PixelAt(*Button, {Centre.X + 3, Centre.Y + 3}), Rgb(Bar.TextColor()));
    EXPECT_NE(PixelAt(*Button, {Centre.X, Centre.Y - 3}), Rgb(Bar.TextColor()));
    EXPECT_NE(PixelAt(*Button, {Centre.X - 3, Centre.Y}), Rgb(Bar.TextColor()));

    std::vector<std::string> Calls;
    Bar.SetOnClose([&](TObject* Sender) { Calls.push_back(Sender == Button ? "old" : "?"); });
    Input().Click(*Button);
    Bar.SetOnClose([&](TObject* Sender) { Calls.push_back(Sender == Button ? "new" : "?"); });
    Input().Click(*Button);
    EXPECT_EQ(Calls, (std::vector<std::string>{"old", "new"}));

    Bar.SetStyle(aisWeb);
    EXPECT_EQ(Bar.Height(), 19);
    EXPECT_EQ(Button->BoundsRect(), Bounds(200 - 16 - 3, (19 - 14) / 2 + 1, 16, 14));
}

// Hidden and shown again: a fresh button with the current colours and handler.
TEST_F(FolderBarTest, MakesAFreshCloseButtonEachTimeItIsShown) {
    auto& Bar = MakeBar(200);
    Bar.SetShowCloseBtn(true);
    const TLiveToken First = Bar.CloseButton()->LiveToken();
    Bar.SetShowCloseBtn(false);
    EXPECT_FALSE(First.Alive());
    EXPECT_EQ(Bar.CloseButton(), nullptr);
    int Closed = 0;
    Bar.SetOnClose([&](TObject*) { ++Closed; });
    Bar.SetStyle(aisPseudoOffice11);
    Bar.SetShowCloseBtn(true);
    ASSERT_NE(Bar.CloseButton(), nullptr);
    EXPECT_EQ(Bar.CloseButton()->Font().Color(),
              ColorMixer().GetColor_PseudoOffice11_Box_Header_Text());
    Input().Click(*Bar.CloseButton());
    EXPECT_EQ(Closed, 1);
}

// The natural close handlers free the button, or the bar, from inside the button's click:
// nothing touches either afterwards (the sanitizer build checks it).
TEST_F(FolderBarTest, CloseHandlersMayFreeTheButtonOrTheBar) {
    auto& Bar = MakeBar(200);
    Bar.SetShowCloseBtn(true);
    Bar.SetOnClose([&](TObject*) { Bar.SetShowCloseBtn(false); });
    Input().Click(*Bar.CloseButton());
    PumpIdle();
    EXPECT_EQ(Bar.CloseButton(), nullptr);
    EXPECT_FALSE(Bar.ShowCloseBtn());

    Bar.SetShowCloseBtn(true);
    const TLiveToken BarAlive = Bar.LiveToken();
    Bar.SetOnClose([&](TObject*) { delete &Bar; });
    Input().Click(*Bar.CloseButton());
    PumpIdle();
    EXPECT_FALSE(BarAlive.Alive());
    Input().MoveTo(*F, {20, 20});
    PumpIdle();
}

// Big resizes only once the bar has been painted; Style always sets the height of its style.
TEST_F(FolderBarTest, BigWaitsForTheFirstPaintAndStyleSetsTheHeight) {
    auto* Bar = new TFolderBar(F);
    Bar->SetBig(true);
    EXPECT_EQ(Bar->Height(), 23);
    EXPECT_TRUE(Bar->Big());
    Bar->SetParent(F);
    PumpIdle();
    EXPECT_FALSE(Bar->PaintPending());
    Bar->SetBig(true);
    EXPECT_EQ(Bar->Height(), 37);
    Bar->SetBig(false);
    EXPECT_EQ(Bar->Height(), 23);
    Bar->SetBig(true);
    Bar->SetStyle(aisWeb);
    EXPECT_EQ(Bar->Height(), 19);
    Bar->SetStyle(aisApp);
    EXPECT_EQ(Bar->Height(), 23);
}

// A style ordinal above 2 keeps the colours, the height and the caption's size.
TEST_F(FolderBarTest, AStyleAboveTwoKeepsColoursAndHeight) {
    auto& Bar = MakeBar(200, aisWeb);
    Bar.SetGradient(false);
    Bar.SetFCaption("Web");
    const TRect Before = DrawnOnBar(Bar, {0, 0, 200, 19});
    const TColor Dark = Bar.ColorDark(), Text = Bar.TextColor();
    Bar.SetStyle(TAppInterfaceStyle(3));
    EXPECT_EQ(Bar.Height(), 19);
    EXPECT_EQ(Bar.ColorDark(), Dark);
    EXPECT_EQ(Bar.TextColor(), Text);
    const TRect After = DrawnOnBar(Bar, {0, 0, 200, 19});
    EXPECT_EQ(After.Height(), Before.Height());
    // Without style 2 the caption loses its extra indent of 3.
    EXPECT_EQ(After.Left, Before.Left - 3);
}

// A form file writes Big before Style, so a loaded bar has the height of its style.
TEST_F(FolderBarTest, LoadsWithTheHeightOfItsStyle) {
    RegisterStandardClasses();
    MorvanePackage().Register();
    TForm Host(&Application());
    Host.SetName("Host");
    auto* Bar = new TFolderBar(&Host);
    Bar->SetName("Bar");
    Bar->SetParent(&Host);
    Bar->SetContent("Left", "Right", 2);
    Bar->SetBig(true);
    Bar->SetStyle(aisWeb);
    Bar->SetGradient(false);
    const std::string Text = WriteComponent(Host);
    EXPECT_LT(Text.find("Big = True"), Text.find("Style = 2"));
    EXPECT_NE(Text.find("Gradient = False"), std::string::npos);
    EXPECT_NE(Text.find("IconIndex = 2"), std::string::npos);
    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* Loaded = dynamic_cast<TFolderBar*>(Copy->FindComponent("Bar"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Height(), 19);
    EXPECT_TRUE(Loaded->Big());
    EXPECT_EQ(Loaded->CaptionRight(), "Right");
    EXPECT_FALSE(Loaded->Gradient());
}

// Of what controls publish, only the bounds, Align and Anchors stay.
TEST_F(FolderBarTest, IsOnTheMorvanePageWithItsOwnProperties) {
    MorvanePackage().Register();
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TFolderBar>()), Classes.end());
    EXPECT_EQ(
        PublishedNames(ClassInfoOf<TFolderBar>()),
        (std::set<std::string>{"Name", "Tag", "Left", "Top", "Width", "Height", "Align", "Anchors",
                               "Big", "CaptionLeft", "CaptionRight", "Gradient", "IconIndex",
                               "ImageList", "ShowCloseBtn", "Style", "OnClose"}));
}

}  // namespace
}  // namespace morvane
