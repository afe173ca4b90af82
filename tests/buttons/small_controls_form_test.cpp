// The four small controls on the Morvane page and in form files: what each stores, and an
// up-down edit read from a file showing the position it was given.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SmallControlsFixture.h"
#include "buttons/MVCheckBox.h"
#include "buttons/MVTrackBar.h"
#include "buttons/NonThemedSpeedButton.h"
#include "buttons/UpDownEdit.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {
namespace {

class SmallControlsFormTest : public SmallControlsTest {
  protected:
    void SetUp() override {
        SmallControlsTest::SetUp();
        ClearClassRegistry();
        RegisterStandardClasses();
        MorvanePackage().Register();
    }
    void TearDown() override {
        ClearClassRegistry();
        SmallControlsTest::TearDown();
    }
    static std::string PartOf(const std::string& Text, const std::string& Object) {
        const auto Begin = Text.find("object " + Object);
        return Text.substr(Begin, Text.find("end", Begin) - Begin);
    }
};

TEST_F(SmallControlsFormTest, EachUnitPutsItsClassOnTheMorvanePage) {
    const auto Classes = PaletteClasses("Morvane");
    for (const TClassInfo* Info :
         {&ClassInfoOf<TUpDownEdit>(), &ClassInfoOf<TMVCheckBox>(), &ClassInfoOf<TMVTrackBar>(),
          &ClassInfoOf<TNonThemedSpeedButton>()})
        EXPECT_NE(std::find(Classes.begin(), Classes.end(), Info), Classes.end()) << Info->Name();
}

// The up-down edit stores its range, position, the edit's tab order and tab stop (none has a
// declared default) and none of the panel's looks; read back, the text shows the position.
TEST_F(SmallControlsFormTest, AnUpDownEditComesBackShowingItsPosition) {
    TForm Form(&Application());
    Form.SetName("MainForm");
    auto* Spin = new TUpDownEdit(&Form);
    Spin->SetName("Count");
    Spin->SetParent(&Form);
    Spin->SetMin(10);
    Spin->SetMax(90);
    Spin->SetPosition(50);
    Spin->SetTabStop(false);
    auto* Box = new TMVCheckBox(&Form);
    Box->SetName("Wrapped");
    Box->SetParent(&Form);
    Box->SetChecked(true);

    const std::string Text = WriteComponent(Form);
    const std::string SpinPart = PartOf(Text, "Count");
    for (const char* Stored :
         {"Min = 10", "Max = 90", "Position = 50", "TabOrder = 0", "TabStop = False"})
        EXPECT_NE(SpinPart.find(Stored), std::string::npos) << Stored << "\n" << SpinPart;
    for (const char* Hidden : {"Caption", "Color", "BevelOuter", "Visible", "Font"})
        EXPECT_EQ(SpinPart.find(Hidden), std::string::npos) << Hidden << "\n" << SpinPart;
    const std::string BoxPart = PartOf(Text, "Wrapped");
    EXPECT_NE(BoxPart.find("Checked = True"), std::string::npos) << BoxPart;
    EXPECT_EQ(BoxPart.find("WordWrap"), std::string::npos) << BoxPart;

    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* Read = dynamic_cast<TUpDownEdit*>(Copy->FindComponent("Count"));
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->Min(), 10);
    EXPECT_EQ(Read->Max(), 90);
    EXPECT_EQ(Read->Position(), 50);
    EXPECT_EQ(Read->Edit().Text(), "50");
    EXPECT_FALSE(Read->TabStop());
    auto* ReadBox = dynamic_cast<TMVCheckBox*>(Copy->FindComponent("Wrapped"));
    ASSERT_TRUE(ReadBox);
    EXPECT_TRUE(ReadBox->Checked());
    EXPECT_EQ(WriteComponent(*Copy), Text);
}

}  // namespace
}  // namespace morvane
