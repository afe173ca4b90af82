// A button in a form file: what is stored, and what a form read back does with it.

#include <gmock/gmock.h>

#include "buttons/MVButton.h"
#include "gui/menus/Menus.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "kit/PackageFixture.h"
#include "package/MVPackage.h"

namespace morvane {
namespace {

// Writes forms that hold a TMVButton to text, reads the text back and compares the properties of
// the new button with those set on the first. The class registry outlives a single test, so SetUp
// empties it and registers just the standard classes and TMVButton, and TearDown empties it again
// before the package unloads. The last test clears it once more to see what the package itself
// registers.
class ButtonFormTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        ClearClassRegistry();
        RegisterStandardClasses();
        RegisterClass<TMVButton>();
    }
    void TearDown() override {
        ClearClassRegistry();
        PackageTest::TearDown();
    }
    // Returns the text from the object's header up to the first "end" after it. It therefore suits
    // objects without children whose property text does not contain those letters. The name is
    // matched as a prefix, and a name that is not found makes substr throw std::out_of_range.
    static std::string PartOf(const std::string& Text, const std::string& Object) {
        const auto Begin = Text.find("object " + Object);
        return Text.substr(Begin, Text.find("end", Begin) - Begin);
    }
};

TEST_F(ButtonFormTest, DeclaredDefaultsStayOutAndTheRestComesBack) {
    TForm Form(&Application());
    Form.SetName("MainForm");
    auto Make = [&](const char* Name, int Left) {
        auto* B = new TMVButton(&Form);
        B->SetName(Name);
        B->SetParent(&Form);
        B->SetLeft(Left);
        return B;
    };
    Make("Plain", 0);
    TMVButton* Left = Make("Left", 30);
    TMVButton* Right = Make("Right", 60);
    for (TMVButton* B : {Left, Right}) {
        B->SetGroupIndex(3);
        B->SetAllowAllUp(true);
    }
    // Down is set after the group index, since a button without a group ignores it. Left shares
    // group 3 and must stay up, in the copy too.
    Right->SetDown(true);
    Left->SetDefault(true);
    Left->SetFlat(true);
    Left->SetMargin(2);
    Left->SetLayout(blGlyphRight);
    Left->SetGlyphFileName("glyph_gear.png");
    Right->SetCancel(true);
    Right->SetTabStop(false);
    Right->SetTabOrder(1);  // before any paint: kept in the file

    const std::string Text = WriteComponent(Form);
    const std::string PlainPart = PartOf(Text, "Plain");
    // The bare name is searched for, so a stored line is caught whatever its value.
    for (const char* Defaulted :
         {"GroupIndex", "Down", "AllowAllUp", "Spacing", "Margin", "Layout", "GlyphFileName"})
        EXPECT_EQ(PlainPart.find(Defaulted), std::string::npos) << Defaulted << "\n" << PlainPart;
    // Without a declared default a value is always stored.
    for (const char* Always : {"Flat = False", "AutoWidth = False", "Default = False",
                               "Cancel = False", "TabStop = True"})
        EXPECT_NE(PlainPart.find(Always), std::string::npos) << Always << "\n" << PlainPart;

    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* ReadLeft = dynamic_cast<TMVButton*>(Copy->FindComponent("Left"));
    auto* ReadRight = dynamic_cast<TMVButton*>(Copy->FindComponent("Right"));
    ASSERT_TRUE(ReadLeft && ReadRight);
    EXPECT_TRUE(ReadRight->Down());  // its group index came first
    EXPECT_FALSE(ReadLeft->Down());
    EXPECT_TRUE(ReadLeft->AllowAllUp());
    EXPECT_TRUE(ReadLeft->Default() && ReadLeft->Flat());
    EXPECT_EQ(ReadLeft->Margin(), 2);
    EXPECT_EQ(ReadLeft->Layout(), blGlyphRight);
    EXPECT_EQ(ReadLeft->GlyphFileName(), "glyph_gear.png");
    // The file name alone would satisfy the check above; a width over zero shows that the picture
    // was loaded as well.
    EXPECT_GT(ReadLeft->Glyph().Width(), 0);
    EXPECT_TRUE(ReadRight->Cancel());
    EXPECT_FALSE(ReadRight->TabStop());
    EXPECT_EQ(ReadRight->TabOrder(), 1);
}

TEST_F(ButtonFormTest, TheDropdownMenuComesBackAsAReferenceToTheFormsMenu) {
    TForm Form(&Application());
    Form.SetName("MainForm");
    auto* Menu = new TPopupMenu(&Form);
    Menu->SetName("Choices");
    // The form owns the item, not the menu, so FindComponent on the copied form can find it by
    // name.
    auto* Item = new TMenuItem(&Form);
    Item->SetName("First");
    Menu->Items()->Add(Item);
    auto* Button = new TMVButton(&Form);
    Button->SetName("Pick");
    Button->SetParent(&Form);
    Button->SetDropdownMenu(Menu);

    const std::string Text = WriteComponent(Form);
    EXPECT_NE(PartOf(Text, "Pick").find("DropdownMenu = Choices"), std::string::npos) << Text;
    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* ReadButton = dynamic_cast<TMVButton*>(Copy->FindComponent("Pick"));
    ASSERT_TRUE(ReadButton);
    // Comparing pointers proves that the button refers to the copy's own menu and not to the menu
    // of the form that was written.
    ASSERT_EQ(ReadButton->DropdownMenu(), Copy->FindComponent("Choices"));
    EXPECT_EQ(ReadButton->DropdownMenu()->Items()->Items(0), Copy->FindComponent("First"));
    // Writing the copy must give the same text, which also covers properties not checked one by
    // one.
    EXPECT_EQ(WriteComponent(*Copy), Text);
}

// A button larger than an image may be would need off-screen bitmaps of gigabytes: the size is
// refused where it is set, in a form file at its line, and by the API with the old size kept.
TEST_F(ButtonFormTest, ASizeBeyondTheImageLimitsIsRefusedWhereItIsSet) {
    const std::string Text =
        "object F: TForm\n  object B: TMVButton\n    Width = 20000\n    Height = 20000\n"
        "  end\nend\n";
    try {
        delete ReadComponent(Text);
        ADD_FAILURE() << "accepted";
    } catch (const EFormError& E) {
        EXPECT_EQ(E.Line(), 3);
        EXPECT_NE(E.Reason().find("larger than its images may be"), std::string::npos)
            << E.Reason();
    }
    TForm Form(&Application());
    auto* Button = new TMVButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(0, 0, 16384, 4096);  // at the limits: 16384 a side, 64 megapixels
    // Each call breaks one limit only. 16385 × 10 is one pixel too wide but small in area; 16384 ×
    // 4097 has legal sides but is 16,384 pixels over the 67,108,864 allowed.
    EXPECT_THROW(Button->SetBounds(0, 0, 16385, 10), EInvalidArgument);
    EXPECT_THROW(Button->SetBounds(0, 0, 16384, 4097), EInvalidArgument);
    EXPECT_EQ(Button->BoundsRect(), Rect(0, 0, 16384, 4096));
    // The button shrinks before the form is shown, so the paint that follows does not need images
    // of 64 megapixels.
    Button->SetBounds(0, 0, 80, 30);
    Form.Show();
    Form.Repaint();
}

TEST_F(ButtonFormTest, ThePackageRegistersTheButtonOnTheMorvanePage) {
    // SetUp registered TMVButton by hand; clearing that first means the class can only be found if
    // Register adds it.
    ClearClassRegistry();
    MorvanePackage().Register();
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TMVButton>()), Classes.end());
    EXPECT_EQ(FindClass("TMVButton"), &ClassInfoOf<TMVButton>());
}

}  // namespace
}  // namespace morvane
