// The tab strip and the switch bar in form files: what is stored and what comes back.

#include <algorithm>

#include "buttons/MVTabControl.h"
#include "buttons/Switchbar.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "kit/PackageFixture.h"

namespace morvane {
namespace {

// Both tests work on a registry rebuilt for each of them: SetUp registers the standard classes and
// the two controls, and TearDown empties it again, so no registration carries over into another
// test.
class TabsFormTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        ClearClassRegistry();
        RegisterStandardClasses();
        RegisterClass<TMVTabControl>();
        RegisterClass<TSwitchbar>();
    }
    void TearDown() override {
        ClearClassRegistry();
        PackageTest::TearDown();
    }
    // Cuts from the object's header to the first "end" after it, so a property name or value
    // containing those letters would cut the piece short. The object must be in the text:
    // otherwise Begin is npos and substr throws std::out_of_range.
    static std::string PartOf(const std::string& Text, const std::string& Object) {
        const auto Begin = Text.find("object " + Object);
        return Text.substr(Begin, Text.find("end", Begin) - Begin);
    }
};

TEST_F(TabsFormTest, DeclaredDefaultsStayOutAndTheRestComesBack) {
    TForm Form(&Application());
    Form.SetName("MainForm");
    auto* Tabs = new TMVTabControl(&Form);
    Tabs->SetName("Tabs");
    Tabs->SetParent(&Form);
    auto* Bar = new TSwitchbar(&Form);
    Bar->SetName("Bar");
    Bar->SetParent(&Form);
    // Tabs stays as constructed, while Bar gets three values; LeftSpacing, for one, is not set
    // here and still has to appear in the text as 4.
    Bar->SetCaption("Places");
    Bar->SetTopSpacing(8);
    Bar->SetSelColor(clRed);

    const std::string Text = WriteComponent(Form);
    const std::string TabsPart = PartOf(Text, "Tabs"), BarPart = PartOf(Text, "Bar");
    EXPECT_EQ(TabsPart.find("BorderStyle"), std::string::npos) << TabsPart;
    EXPECT_EQ(TabsPart.find("OnChange"), std::string::npos) << TabsPart;
    // The switch bar declares no defaults: its values are stored as they are.
    for (const char* Always :
         {"Caption = 'Places'", "TopSpacing = 8", "LeftSpacing = 4", "HeaderGradient = False",
          "SelColor = clRed", "BackColor = clGray", "ItemFont.Name = 'Tahoma'"})
        EXPECT_NE(BarPart.find(Always), std::string::npos) << Always << "\n" << BarPart;

    std::unique_ptr<TComponent> Copy(ReadComponent(Text));
    auto* ReadBar = dynamic_cast<TSwitchbar*>(Copy->FindComponent("Bar"));
    auto* ReadTabs = dynamic_cast<TMVTabControl*>(Copy->FindComponent("Tabs"));
    // A missing name or another class gives null, so stop here before the pointers are used.
    ASSERT_TRUE(ReadBar && ReadTabs);
    EXPECT_EQ(ReadBar->Caption(), "Places");
    EXPECT_EQ(ReadBar->TopSpacing(), 8);
    EXPECT_EQ(ReadBar->SelColor(), clRed);
    EXPECT_EQ(ReadBar->ColSel(), clRed);
    // The text held no BorderStyle, so this value comes from the new control itself.
    EXPECT_EQ(ReadTabs->BorderStyle(), mbsNone);
    EXPECT_TRUE(ReadTabs->ParentFont());
}

TEST_F(TabsFormTest, BothUnitsPutTheirClassOnTheMorvanePage) {
    // Drops what SetUp registered, so the names found below come from the package's own Register.
    ClearClassRegistry();
    MorvanePackage().Register();
    std::vector<std::string> Names;
    for (const TClassInfo* Info : PaletteClasses("Morvane")) Names.push_back(Info->Name());
    for (const char* Name : {"TMVTabControl", "TSwitchbar"})
        EXPECT_NE(std::find(Names.begin(), Names.end(), Name), Names.end()) << Name;
}

}  // namespace
}  // namespace morvane
