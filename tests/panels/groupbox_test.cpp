// TMVGroupBox: the border by style, the folder bar made at the first paint or at Loaded from
// the stored FB_ values, restyling, the close button's handler, and the image list's removal.

#include <memory>

#include "FolderBarFixture.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/Panels.h"
#include "panels/MVGroupBox.h"

namespace morvane {
namespace {

using GroupBoxTest = FolderBarTest;

TEST_F(GroupBoxTest, FramesItselfInTheBorderColourOfItsStyle) {
    auto& Box = Make<TMVGroupBox>(Bounds(10, 10, 200, 120));
    struct TCase {
        TAppInterfaceStyle Style;
        TColor Border;
    };
    const TColorMixer& M = ColorMixer();
    for (const TCase Case : {TCase{aisApp, M.GetColor_App_Box_Border()},
                             TCase{aisPseudoOffice11, M.GetColor_PseudoOffice11_Box_Border()},
                             TCase{aisWeb, M.GetColor_Web_Box_Border()}}) {
        Box.SetStyle(Case.Style);
        for (const TPoint P : {TPoint{0, 0}, TPoint{199, 60}, TPoint{100, 119}, TPoint{0, 80}})
            EXPECT_EQ(PixelAt(Box, P), Rgb(Case.Border)) << int(Case.Style);
        EXPECT_EQ(PixelAt(Box, {100, 100}), Rgb(clBtnFace));
        EXPECT_EQ(Box.BorderWidthH(), 1);
        EXPECT_EQ(Box.BorderWidthV(), 1);
    }
    // Above 2: the raw 32-bit value 255, not a converted colour.
    Box.SetStyle(TAppInterfaceStyle(3));
    EXPECT_EQ(Box.FullBitmap().Pixel(0, 0), TColor32(255));
    EXPECT_EQ(Box.FullBitmap().Pixel(199, 119), TColor32(255));
}

// Made in code: the folder bar comes with the first paint, docked at the top inside the border,
// 23 pixels high (19 in style 2), and children go below it.
TEST_F(GroupBoxTest, GetsItsFolderBarAtTheFirstPaint) {
    auto* Box = new TMVGroupBox(F);
    Box->SetBounds(10, 10, 200, 120);
    Box->SetFolderBar_CaptionLeft("Stored");
    EXPECT_EQ(Box->FolderBar(), nullptr);
    Box->SetParent(F);
    auto* Child = new TPanel(F);
    Child->SetParent(Box);
    Child->SetAlign(alClient);
    PumpIdle();
    ASSERT_NE(Box->FolderBar(), nullptr);
    TFolderBar& Bar = *Box->FolderBar();
    EXPECT_EQ(Bar.BoundsRect(), Bounds(1, 1, 198, 23));
    EXPECT_EQ(Bar.CaptionLeft(), "Stored");
    EXPECT_EQ(Child->Top(), 24);
    EXPECT_EQ(PixelAt(Bar, {100, 22}), Rgb(ColorMixer().GetColor_App_Box_Header_Dk()));

    Box->SetStyle(aisWeb);
    EXPECT_EQ(Bar.Height(), 19);
    EXPECT_EQ(Bar.ColorDark(), ColorMixer().GetColor_Web_Box_Header_Dk());
    PumpIdle();
    EXPECT_EQ(Child->Top(), 20);
    Box->SetStyle(aisPseudoOffice11);
    EXPECT_EQ(Bar.Height(), 23);
    EXPECT_EQ(Bar.ColorDark(), ColorMixer().GetColor_PseudoOffice11_Box_Header_Dk());
    Box->SetStyle(TAppInterfaceStyle(5));
    EXPECT_EQ(Bar.Height(), 23);
    EXPECT_EQ(Bar.ColorDark(), ColorMixer().GetColor_PseudoOffice11_Box_Header_Dk());
}

// Values set while there is no folder bar are stored and reach the one made later.
TEST_F(GroupBoxTest, HandsItsStoredValuesToEachNewFolderBar) {
    TImageList Icons(nullptr);
    TBitmap32 Red(16, 16);
    Red.Clear(0xFFFF0000);
    Icons.Add(Red);
    auto& Box = Make<TMVGroupBox>(Bounds(10, 10, 200, 120));
    Box.SetShowFolderBar(false);
    EXPECT_EQ(Box.FolderBar(), nullptr);
    int Closed = 0;
    Box.SetStyle(aisWeb);
    Box.FB_SetContent("Left", "Right", 0);
    Box.SetFolderBar_ImageList(&Icons);
    Box.SetFolderBar_ShowCloseBtn(true);
    Box.SetFolderBar_OnClose([&](TObject*) { ++Closed; });
    Box.SetShowFolderBar(true);
    ASSERT_NE(Box.FolderBar(), nullptr);
    TFolderBar& Bar = *Box.FolderBar();
    EXPECT_EQ(Bar.Style(), aisWeb);
    EXPECT_EQ(Bar.Height(), 19);
    EXPECT_EQ(Bar.CaptionLeft(), "Left");
    EXPECT_EQ(Bar.CaptionRight(), "Right");
    EXPECT_EQ(Bar.IconIndex(), 0);
    EXPECT_EQ(Bar.ImageList(), &Icons);
    ASSERT_NE(Bar.CloseButton(), nullptr);
    EXPECT_EQ(PixelAt(Bar, {5, (19 - 16) / 2}), Rgb(clRed));
    Input().Click(*Bar.CloseButton());
    EXPECT_EQ(Closed, 1);

    // Forwarded at once while the bar exists.
    Box.SetFolderBar_CaptionRight("Now");
    EXPECT_EQ(Bar.CaptionRight(), "Now");
    Box.SetFolderBar_ShowCloseBtn(false);
    EXPECT_EQ(Bar.CloseButton(), nullptr);
}

// FB_OnClose re-targets the live button; clicking it calls the handler with the button.
TEST_F(GroupBoxTest, RetargetsTheLiveCloseButton) {
    auto& Box = Make<TMVGroupBox>(Bounds(10, 10, 200, 120));
    Box.SetFolderBar_ShowCloseBtn(true);
    ASSERT_NE(Box.FolderBar(), nullptr);
    TNonThemedSpeedButton* Button = Box.FolderBar()->CloseButton();
    ASSERT_NE(Button, nullptr);
    TObject* Sender = nullptr;
    Box.SetFolderBar_OnClose([&](TObject* S) { Sender = S; });
    Input().Click(*Button);
    EXPECT_EQ(Sender, Button);
}

// The box's own handler hides its folder bar from inside the button's click.
TEST_F(GroupBoxTest, ACloseHandlerMayHideTheFolderBar) {
    auto& Box = Make<TMVGroupBox>(Bounds(10, 10, 200, 120));
    Box.SetFolderBar_ShowCloseBtn(true);
    Box.SetFolderBar_OnClose([&](TObject*) { Box.SetShowFolderBar(false); });
    ASSERT_NE(Box.FolderBar(), nullptr);
    const TLiveToken BarAlive = Box.FolderBar()->LiveToken();
    Input().Click(*Box.FolderBar()->CloseButton());
    PumpIdle();
    EXPECT_FALSE(BarAlive.Alive());
    EXPECT_EQ(Box.FolderBar(), nullptr);
    EXPECT_EQ(PixelAt(Box, {100, 10}), Rgb(clBtnFace));
    Box.SetShowFolderBar(true);
    ASSERT_NE(Box.FolderBar(), nullptr);
    EXPECT_NE(Box.FolderBar()->CloseButton(), nullptr);
}

// A destroyed image list is forgotten by the box and its bar; a later bar gets none.
TEST_F(GroupBoxTest, ForgetsADestroyedImageList) {
    auto Icons = std::make_unique<TImageList>(nullptr);
    auto& Box = Make<TMVGroupBox>(Bounds(10, 10, 200, 120));
    Box.SetFolderBar_ImageList(Icons.get());
    ASSERT_NE(Box.FolderBar(), nullptr);
    Icons.reset();
    EXPECT_EQ(Box.FB_ImageList(), nullptr);
    EXPECT_EQ(Box.FolderBar()->ImageList(), nullptr);
    Box.SetShowFolderBar(false);
    Box.SetShowFolderBar(true);
    EXPECT_EQ(Box.FolderBar()->ImageList(), nullptr);
}

// Loaded with ShowFolderBar False: no bar until it is shown, then one from the stored values.
TEST_F(GroupBoxTest, LoadsFromAFormWithItsFolderBarHidden) {
    RegisterStandardClasses();
    MorvanePackage().Register();
    TForm Host(&Application());
    Host.SetName("Host");
    auto* Box = new TMVGroupBox(&Host);
    Box->SetName("Box");
    Box->SetParent(&Host);
    Box->SetBounds(0, 0, 200, 100);
    Box->FB_SetContent("Caption", "Detail", -1);
    Box->SetFolderBar_ShowCloseBtn(true);
    Box->SetStyle(aisWeb);
    Box->SetShowFolderBar(false);
    const std::string Text = WriteComponent(Host);
    EXPECT_NE(Text.find("ShowFolderBar = False"), std::string::npos) << Text;
    EXPECT_NE(Text.find("FB_ImageIndex = -1"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("TFolderBar"), std::string::npos) << Text;
    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* Loaded = dynamic_cast<TMVGroupBox*>(Copy->FindComponent("Box"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->Initialized());
    EXPECT_EQ(Loaded->FolderBar(), nullptr);
    Loaded->SetShowFolderBar(true);
    ASSERT_NE(Loaded->FolderBar(), nullptr);
    EXPECT_EQ(Loaded->FolderBar()->CaptionLeft(), "Caption");
    EXPECT_EQ(Loaded->FolderBar()->CaptionRight(), "Detail");
    EXPECT_EQ(Loaded->FolderBar()->Height(), 19);
    EXPECT_NE(Loaded->FolderBar()->CloseButton(), nullptr);

    // Shown in the file: the bar is there right after loading.
    Loaded->SetName("Box2");
    const std::string Shown = WriteComponent(*Copy);
    std::unique_ptr<TComponent> Again(ReadComponent(Shown));
    auto* Box2 = dynamic_cast<TMVGroupBox*>(Again->FindComponent("Box2"));
    ASSERT_NE(Box2, nullptr);
    ASSERT_NE(Box2->FolderBar(), nullptr);
    EXPECT_EQ(Box2->FolderBar()->CaptionLeft(), "Caption");
}

// A box far larger than its form holds and renders only the part the form shows, framed where
// its edges are in view; moved, it renders the part now in view.
TEST_F(GroupBoxTest, AHugeBoxHoldsOnlyThePartItsFormShows) {
    const TRect Client = F->ClientRect();
    const TColor Border = ColorMixer().GetColor_App_Box_Border();
    auto& Box = Make<TMVGroupBox>(Bounds(20, 30, 16000, 4000));
    PumpIdle();
    EXPECT_EQ(Box.ImageRect(), Rect(0, 0, Client.Width() - 20, Client.Height() - 30));
    EXPECT_EQ(Box.FullBitmap().Width(), Client.Width() - 20);
    EXPECT_EQ(Box.FullBitmap().Height(), Client.Height() - 30);
    for (const TPoint P : {TPoint{0, 0}, TPoint{0, 100}, TPoint{100, 0}})
        EXPECT_EQ(PixelAt(Box, P), Rgb(Border));
    EXPECT_EQ(PixelAt(Box, {100, 100}), Rgb(clBtnFace));

    Box.SetLeft(-7800);
    PumpIdle();
    EXPECT_EQ(Box.ImageRect(), Rect(7800, 0, 7800 + Client.Width(), Client.Height() - 30));
    EXPECT_EQ(PixelAt(Box, {7805, 0}), Rgb(Border));
    EXPECT_EQ(PixelAt(Box, {7800, 100}), Rgb(clBtnFace));  // the left edge is out of view
}

}  // namespace
}  // namespace morvane
