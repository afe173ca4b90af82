// TdfsBrowseDirectoryDlg in form files: the published properties and their defaults, the
// event bound by name, and the class known to form files but not on the palette.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dialogs/BrowseFixture.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Takes the browse component through form text and back: the fixture's owner form is written, the
// text is edited, read into a second component tree and written again. Reading finds classes by
// name in a registry shared by the whole process, so the fixture empties and refills it before a
// test and empties it afterwards. The first test depends on values the base fixture has already
// set, such as Root.
class BrowseFormFileTest : public BrowseTest {
  protected:
    void SetUp() override {
        BrowseTest::SetUp();
        ClearClassRegistry();
        RegisterStandardClasses();
        MorvanePackage().Register();
    }
    void TearDown() override {
        ClearClassRegistry();
        BrowseTest::TearDown();
    }
};

TEST_F(BrowseFormFileTest, AFormCarriesThePublishedPropertiesAndTheEvent) {
    // The defaults are not written.
    const std::string Plain = WriteComponent(*Owner);
    const std::size_t At = Plain.find("object Browse1: TdfsBrowseDirectoryDlg");
    ASSERT_NE(At, std::string::npos) << Plain;
    // Cut from the object's header to the next "end", so that properties of the owner form cannot
    // match. Root is not among the names below because SetUp gave it a value.
    const std::string PlainBody = Plain.substr(At, Plain.find("end", At) - At);
    for (const char* Name : {"Title", "Selection", "ShowHidden", "AllowCreate", "OnSelChanged"})
        EXPECT_THAT(PlainBody, Not(HasSubstr(Name)));

    Dlg->SetTitle("Choose the data folder");
    Dlg->SetSelection((Tree / "beta").string());
    Dlg->SetShowHidden(true);
    Dlg->SetAllowCreate(true);
    const std::string Text = WriteComponent(*Owner);
    for (const std::string& Line : std::vector<std::string>{
             "Title = 'Choose the data folder'", "Selection = '" + (Tree / "beta").string() + "'",
             "Root = '" + Tree.string() + "'", "ShowHidden = True", "AllowCreate = True"})
        EXPECT_THAT(Text, HasSubstr(Line));

    // The event line goes in just ahead of AllowCreate, which places it inside Browse1's own
    // block.
    const std::string WithEvent = Text.substr(0, Text.find("AllowCreate = True")) +
                                  "OnSelChanged = BrowseSelChanged\n" +
                                  Text.substr(Text.find("AllowCreate = True"));
    std::vector<std::string> Told;
    TMethodTable Methods;
    Methods.Add("BrowseSelChanged",
                TBrowseSelChangedEvent([&](TObject*, const std::string& P) { Told.push_back(P); }));
    TFormReadOptions Options;
    Options.Methods = &Methods;
    // The text was taken before this and still says OwnerForm, so the live form and the copy
    // differ in name.
    Owner->SetName("Original");
    std::unique_ptr<TComponent> Copy(ReadComponent(WithEvent, Options));
    auto* Read = dynamic_cast<TdfsBrowseDirectoryDlg*>(Copy->FindComponent("Browse1"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Title(), "Choose the data folder");
    EXPECT_EQ(Read->Selection(), (Tree / "beta").string());
    EXPECT_EQ(Read->Root(), Tree.string());
    EXPECT_TRUE(Read->ShowHidden());
    EXPECT_TRUE(Read->AllowCreate());
    ASSERT_TRUE(Read->OnSelChanged);
    // "x" arriving in Told shows that the name was resolved to the function in Methods.
    Read->OnSelChanged(Read, "x");
    EXPECT_EQ(Told, std::vector<std::string>{"x"});
    // The handler's name survives the reading too, since writing the copy gives the spliced line
    // again.
    EXPECT_THAT(WriteComponent(*Copy), HasSubstr("OnSelChanged = BrowseSelChanged"));
}

TEST_F(BrowseFormFileTest, TheClassIsKnownToFormFilesButNotOnThePalette) {
    // Compares addresses: the registry must hold the very same class info object.
    EXPECT_EQ(FindClass("TdfsBrowseDirectoryDlg"), &ClassInfoOf<TdfsBrowseDirectoryDlg>());
    const auto Classes = PaletteClasses("Morvane");
    EXPECT_EQ(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TdfsBrowseDirectoryDlg>()),
              Classes.end());
    // The default title, which the other test expects to be left out of the plain text.
    EXPECT_EQ(Dlg->Title(), "Browse for Folder");
}

}  // namespace
}  // namespace morvane
