// Popup menus in form files: the item tree is written inside its menu, read back into the same
// tree with the items' properties and events, and referred to by the controls that use it.

#include <gmock/gmock.h>

#include "gui/FormsFixture.h"
#include "gui/menus/Menus.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds the standard control classes and a method table with the single method ItemClick, which
// records the name of the item that was clicked. Tests bind items to it by name, write the form,
// read it back with the same table and then look in Clicks.
class FormsMenusTest : public FormsTest {
  protected:
    // The override replaces the base's SetUp, so that one is called first. The classes must be
    // registered before a form is written or read, since writing an unregistered class fails.
    void SetUp() override {
        FormsTest::SetUp();
        RegisterStdControlClasses();
        // The handler captures the fixture itself, which is fine because the table is a member and
        // ends with it.
        Methods.Add("ItemClick", TNotifyEvent([this](TObject* Sender) {
                        Clicks.push_back(dynamic_cast<TComponent*>(Sender)->Name());
                    }));
    }

    // A new item at the end of Parent's sub-items, owned by Form.
    static TMenuItem* AddItem(TForm& Form, TMenuItem* Parent, const char* Name,
                              const char* Caption) {
        // The form owns the item and frees it; the returned pointer is borrowed.
        auto* Item = new TMenuItem(&Form);
        Item->SetName(Name);
        Item->SetCaption(Caption);
        // Add gives the item its place in the tree, which is separate from its owner. Sub-items of
        // sub-items are still owned by the form.
        Parent->Add(Item);
        return Item;
    }

    // Binds the item's OnClick to ItemClick by name, as a form designer does.
    void BindClick(TMenuItem& Item) {
        // BindMethod records the method's name along with the handler. An event assigned directly
        // has no name and is left out of the text.
        ClassInfoOf<TMenuItem>().FindProperty("OnClick")->BindMethod(Item, "ItemClick",
                                                                     Methods.Find("ItemClick"));
    }

    // Throws instead of returning null, so that the checks can be chained on the result and a lost
    // item fails the test with its name instead of crashing it.
    static TMenuItem& Item(TComponent& Form, const char* Name) {
        auto* Found = dynamic_cast<TMenuItem*>(Form.FindComponent(Name));
        if (!Found) throw EListError(std::string("No menu item ") + Name);
        return *Found;
    }

    TMethodTable Methods;
    std::vector<std::string> Clicks;
};

TEST_F(FormsMenusTest, TheItemTreeComesBackWithItsPropertiesReferenceAndEvents) {
    TForm Form(nullptr);
    Form.SetName("Form1");
    auto* Menu = new TPopupMenu(&Form);
    Menu->SetName("Formats");
    Menu->SetAutoPopup(false);
    TMenuItem* Pdf = AddItem(Form, Menu->Items(), "PdfItem", "&PDF document");
    Pdf->SetShortCut(ShortCut('S', TShiftState{ssCtrl}));
    Pdf->SetImageIndex(3);
    Pdf->SetDefault(true);
    Pdf->SetHint("Save as PDF");
    BindClick(*Pdf);
    AddItem(Form, Menu->Items(), "N1", "-");
    // MoreItem gets children of its own, so the text nests three levels below the form: menu,
    // item, sub-item.
    TMenuItem* More = AddItem(Form, Menu->Items(), "MoreItem", "More");
    TMenuItem* Sub = AddItem(Form, More, "SubItem", "Sub");
    // Checked and AutoCheck are set together so that the click at the end of the test has a state
    // to change.
    Sub->SetChecked(true);
    Sub->SetAutoCheck(true);
    BindClick(*Sub);
    // Both items share group 2 as radio items. Large is checked only after the loop, when the
    // group is complete.
    for (const char* Name : {"Small", "Large"}) {
        TMenuItem* Radio = AddItem(Form, More, Name, Name);
        Radio->SetRadioItem(true);
        Radio->SetGroupIndex(2);
    }
    Item(Form, "Large").SetChecked(true);
    TMenuItem* Hidden = AddItem(Form, Menu->Items(), "HiddenItem", "Hidden");
    Hidden->SetVisible(false);
    Hidden->SetEnabled(false);
    // The button refers to the menu by name in the text, which makes it the one control here whose
    // PopupMenu must be resolved again after reading.
    auto* Export = new TButton(&Form);
    Export->SetName("Export");
    Export->SetParent(&Form);
    Export->SetPopupMenu(Menu);

    const std::string Text = WriteComponent(Form);
    // The shortcut is stored as one number: 16384 for Ctrl plus 83 for the letter S gives 16467.
    // Properties left at their defaults, such as Enabled and Visible, do not appear between these
    // lines.
    EXPECT_THAT(Text, HasSubstr("    object PdfItem: TMenuItem\n"
                                "      Caption = '&PDF document'\n"
                                "      Default = True\n"
                                "      Hint = 'Save as PDF'\n"
                                "      ImageIndex = 3\n"
                                "      ShortCut = 16467\n"
                                "      OnClick = ItemClick\n"
                                "    end\n"));
    // Only what differs from the declared defaults is stored.
    EXPECT_THAT(Text, HasSubstr("      object Small: TMenuItem\n"
                                "        Caption = 'Small'\n"
                                "        GroupIndex = 2\n"
                                "        RadioItem = True\n"
                                "      end\n"));
    EXPECT_THAT(Text, HasSubstr("    PopupMenu = Formats\n"));

    // The table has to be passed again, as a method name it cannot find would fail the read.
    auto Copy = Read(Text, {.Methods = &Methods});
    auto* ReadMenu = dynamic_cast<TPopupMenu*>(Copy->FindComponent("Formats"));
    ASSERT_TRUE(ReadMenu);
    EXPECT_FALSE(ReadMenu->AutoPopup());
    auto Names = [](const TMenuItem& Parent) {
        std::vector<std::string> Result;
        for (int I = 0; I < Parent.Count(); ++I) Result.push_back(Parent.Items(I)->Name());
        return Result;
    };
    // Names are listed by position, so this checks the order of the items as well as their
    // presence.
    EXPECT_THAT(Names(*ReadMenu->Items()), ElementsAre("PdfItem", "N1", "MoreItem", "HiddenItem"));
    TMenuItem& ReadMore = Item(*Copy, "MoreItem");
    EXPECT_THAT(Names(ReadMore), ElementsAre("SubItem", "Small", "Large"));
    // The list covers both levels. Small and Large reach the menu only through MoreItem, so
    // GetParentMenu has to climb more than one step, while their owner is the root directly.
    for (const char* Name : {"PdfItem", "N1", "MoreItem", "SubItem", "Small", "Large"}) {
        EXPECT_EQ(Item(*Copy, Name).Owner(), Copy.get()) << Name;
        EXPECT_EQ(Item(*Copy, Name).GetParentMenu(), ReadMenu) << Name;
    }

    const TMenuItem& ReadPdf = Item(*Copy, "PdfItem");
    EXPECT_EQ(ReadPdf.Caption(), "&PDF document");
    EXPECT_EQ(ReadPdf.ShortCut(), TShortCut(scCtrl | 'S'));
    EXPECT_EQ(ReadPdf.ImageIndex(), 3);
    EXPECT_TRUE(ReadPdf.Default());
    EXPECT_EQ(ReadPdf.Hint(), "Save as PDF");
    EXPECT_TRUE(Item(*Copy, "N1").IsLine());
    EXPECT_TRUE(Item(*Copy, "SubItem").Checked());
    EXPECT_TRUE(Item(*Copy, "SubItem").AutoCheck());
    EXPECT_FALSE(Item(*Copy, "Small").Checked());
    EXPECT_TRUE(Item(*Copy, "Large").Checked());
    EXPECT_TRUE(Item(*Copy, "Large").RadioItem());
    EXPECT_EQ(Item(*Copy, "Large").GroupIndex(), 2);
    EXPECT_FALSE(Item(*Copy, "HiddenItem").Visible());
    EXPECT_FALSE(Item(*Copy, "HiddenItem").Enabled());
    EXPECT_EQ(dynamic_cast<TControl&>(*Copy->FindComponent("Export")).PopupMenu(), ReadMenu);

    // Writing the copy must give the same text, which also covers whatever the checks above do not
    // look at one by one.
    EXPECT_EQ(WriteComponent(*Copy), Text);

    // Clicking runs the handlers bound by the read, so Clicks shows that the names led to the real
    // method and that Sender is the copy's item.
    Item(*Copy, "PdfItem").Click();
    Item(*Copy, "SubItem").Click();
    EXPECT_THAT(Clicks, ElementsAre("PdfItem", "SubItem"));
    // SubItem was read as checked, so one click with AutoCheck turns it off. If AutoCheck had been
    // lost, it would still be checked.
    EXPECT_FALSE(Item(*Copy, "SubItem").Checked());  // AutoCheck came back too
}

}  // namespace
}  // namespace morvane
