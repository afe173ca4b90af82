// The tree's elements and lists: derived check states, what items and sub-items copy when they
// are made, ownership, index errors, glyphs, the update lock and the selection's fall-back.

#include "TreeFixture.h"
#include "foundation/MVRegistry.h"

namespace morvane {
namespace {

// Counts its paints.
class TCountingTree : public TModernTreeCheckList {
  public:
    using TModernTreeCheckList::TModernTreeCheckList;
    int Draws = 0;

  protected:
    // Still calls the base, so the bitmap is really painted and BitmapValid can be checked
    // afterwards.
    void Draw() override {
        ++Draws;
        TModernTreeCheckList::Draw();
    }
};

class ModelTest : public TreeTest {
  protected:
    void SetUp() override {
        TreeTest::SetUp();
        NewTree(300, 200);
        Section = Tree->Sections().Add("Section", true);
        Item = Section->Items().Add("Item", "", "");
    }
    TModernTreeCheckListSection* Section = nullptr;
    TModernTreeCheckListItem* Item = nullptr;
};

TEST_F(ModelTest, AnItemsStateComesFromItsSubItems) {
    struct TCase {
        std::vector<bool> Checked;
        TCheckedEx State;
    };
    // An empty list counts as unchecked although no sub-item in it is unchecked; one checked of
    // two or three gives greyed.
    const TCase Cases[] = {
        {{}, chkUnchecked},
        {{false, false}, chkUnchecked},
        {{true, false, false}, chkGreyed},
        {{false, true}, chkGreyed},
        {{true, true, true}, chkChecked},
    };
    for (const TCase& C : Cases) {
        Item->SubItems().Clear();
        for (bool Checked : C.Checked) Item->SubItems().Add("Sub", "", Checked);
        EXPECT_EQ(Item->GetCheckedEx(), C.State) << C.Checked.size();
    }
    // Setting it sets every sub-item; greyed counts as unchecked.
    Item->SetCheckedEx(chkChecked);
    EXPECT_EQ(Item->GetCheckedEx(), chkChecked);
    // The three sub-items of the last case are still there and checked, so the unchecked result
    // must come from this call.
    Item->SetCheckedEx(chkGreyed);
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
    for (const TModernTreeCheckListSubItem* S : Item->SubItems()) EXPECT_FALSE(S->Checked());
    // Without sub-items there is nothing to check.
    Item->SubItems().Clear();
    Item->SetCheckedEx(chkChecked);
    EXPECT_EQ(Item->GetCheckedEx(), chkUnchecked);
}

// A sub-item takes CheckEnabled from its item's Enabled; DrawCount comes from the tree for an item
// and from the item for a sub-item, each at the moment of creation. Later switches do not reach
// elements already made, so Plain stays without a box after the item is enabled again.
TEST_F(ModelTest, ElementsCopyTheirCheckBoxAndCountAtCreation) {
    TModernTreeCheckListSubItem* Boxed = Item->SubItems().Add("Boxed", "1", false);
    Item->SetEnabled(false);
    TModernTreeCheckListSubItem* Plain = Item->SubItems().Add("Plain", "2", false);
    Item->SetEnabled(true);
    EXPECT_TRUE(Boxed->CheckEnabled());
    EXPECT_FALSE(Plain->CheckEnabled());
    // The item's check state ignores whether its sub-items have boxes.
    Plain->SetChecked(true);
    EXPECT_EQ(Item->GetCheckedEx(), chkGreyed);

    EXPECT_TRUE(Item->DrawCount());
    Tree->SetDrawCount(false);
    EXPECT_TRUE(Item->DrawCount());
    // The tree's switch is already off here, so this value can only come from the item.
    EXPECT_TRUE(Item->SubItems().Add("Old item", "", false)->DrawCount());
    TModernTreeCheckListItem* Later = Section->Items().Add("Later", "", "");
    EXPECT_FALSE(Later->DrawCount());
    EXPECT_FALSE(Later->SubItems().Add("Sub", "", false)->DrawCount());
}

TEST_F(ModelTest, AddAndInsertFillInWhatTheyAreGiven) {
    EXPECT_TRUE(Section->ShowCaption());
    EXPECT_FALSE(Tree->Sections().Add("Hidden band", false)->ShowCaption());
    TModernTreeCheckListSection* Inserted = Tree->Sections().Insert(0, "First");
    EXPECT_FALSE(Inserted->ShowCaption());
    EXPECT_EQ(Tree->Sections().Get(0), Inserted);
    EXPECT_EQ(Inserted->Caption(), "First");

    TModernTreeCheckListItem* Front = Section->Items().Insert(0, "Front", "2 MB", "");
    EXPECT_EQ(Section->Items().Get(0), Front);
    EXPECT_EQ(Front->Caption2(), "2 MB");
    TModernTreeCheckListSubItem* Sub = Item->SubItems().Insert(0, "Sub", "3", true);
    EXPECT_EQ(Sub->Item(), Item);
    EXPECT_TRUE(Sub->Checked());
    EXPECT_EQ(Sub->Caption2(), "3");
}

TEST_F(ModelTest, BadIndexesRaiseAndLeaveTheListsAlone) {
    Item->SubItems().Add("Sub", "", false);
    // Insert comes in as a callable because the three lists take different arguments. It may go
    // one past the last element, so its first bad index is Before + 1, while for Get and Put it is
    // Before: with one element, 2 against 1.
    auto Check = [](auto& List, auto Insert) {
        const int Before = List.Count();
        EXPECT_THROW(Insert(List, -1), EListError);
        EXPECT_THROW(Insert(List, Before + 1), EListError);
        EXPECT_THROW(List.Get(Before), EListError);
        EXPECT_THROW(List.Delete(-1), EListError);
        EXPECT_THROW(List.Put(Before, nullptr), EListError);
        EXPECT_EQ(List.Count(), Before);
    };
    Check(Tree->Sections(), [](auto& L, int I) { L.Insert(I, "x"); });
    Check(Section->Items(), [](auto& L, int I) { L.Insert(I, "x", "", ""); });
    Check(Item->SubItems(), [](auto& L, int I) { L.Insert(I, "x", "", false); });
}

TEST_F(ModelTest, ExtractingHandsAnElementOverAndDeletingFreesIt) {
    Item->SubItems().Add("Sub", "", true);
    // Extract takes the section out without freeing it, so the caller owns it from here on.
    std::unique_ptr<TModernTreeCheckListSection> Taken(Tree->Sections().Extract(Section));
    EXPECT_EQ(Tree->Sections().Count(), 0);
    // Still whole, and it may outlive the tree.
    EXPECT_EQ(Taken->Items().Get(0)->SubItems().Get(0)->Caption(), "Sub");
    // The form and its tree go first, so freeing the section afterwards must not touch the tree it
    // came from.
    delete Form;
    Taken.reset();

    // Deleting frees the element with everything below it (the leak checker watches).
    NewTree(300, 200);
    Tree->Sections().Add("A", true)->Items().Add("I", "", "")->SubItems().Add("S", "", false);
    Tree->Sections().Delete(0);
    EXPECT_EQ(Tree->Sections().Count(), 0);
}

// A name that does not load changes nothing: first the empty name stays, later disk.png.
TEST_F(ModelTest, AGlyphIsTakenOnlyWhenItsImageLoads) {
    WriteSolidPNG(Dir + "disk.png", 16, 10, Color32(255, 0, 0));
    EXPECT_EQ(Item->Glyph(), "");
    Item->SetGlyph("missing.png");
    EXPECT_EQ(Item->Glyph(), "");
    EXPECT_TRUE(Item->GlyphBitmap().Empty());
    Item->SetGlyph("disk.png");
    EXPECT_EQ(Item->Glyph(), "disk.png");
    EXPECT_EQ(Item->GlyphBitmap().Width(), 16);
    Item->SetGlyph("disk");  // the extension is not added
    EXPECT_EQ(Item->Glyph(), "disk.png");
    EXPECT_EQ(Section->Items().Add("With glyph", "", "disk.png")->Glyph(), "disk.png");
}

// Item strings write Windows names; a name that would leave the application-data folder is as
// good as missing.
TEST_F(ModelTest, GlyphNamesResolveInsideTheApplicationDataFolder) {
    std::filesystem::create_directories(Dir + "Icons/inner");
    // The file lies one level above the folder set below, so each outside name leads to a real
    // image and a refusal cannot come from a missing file.
    WriteSolidPNG(Dir + "Icons/Disk.png", 12, 10, Color32(0, 0, 255));
    // Finds Icons/Disk.png despite the backslash and the different case; the width of 12 tells
    // that this image was loaded.
    Item->SetGlyph("icons\\DISK.PNG");
    EXPECT_EQ(Item->Glyph(), "icons\\DISK.PNG");  // kept as given
    EXPECT_EQ(Item->GlyphBitmap().Width(), 12);

    SetCurAppDataDir(Dir + "Icons/inner/");
    // The last name goes from inner down to x, back to inner and then up to Icons.
    for (const char* Outside : {"..\\Disk.png", "../Disk.png", "x/../../Disk.png"}) {
        Item->SetGlyph(Outside);
        EXPECT_EQ(Item->Glyph(), "icons\\DISK.PNG") << Outside;
    }
    SetCurAppDataDir(Dir);
}

TEST_F(ModelTest, ItemsMadeBeforeAnyPaintLoadTheSkinsThemselves) {
    // The form goes first so that its tree is gone before the unit shuts down; the restart leaves
    // the skins unloaded, as the ASSERT below confirms.
    delete Form;
    ModernTreeCheckListUnit().Shutdown();
    ModernTreeCheckListUnit().Startup();
    Form = new TForm(&Application());
    auto* Unpainted = new TModernTreeCheckList(Form);
    ASSERT_FALSE(Unpainted->Graphics().Initialized);
    // Adding elements is all that happens between the two checks of the graphics, so it is what
    // loads the skins; the tree has no parent and is not painted.
    TModernTreeCheckListItem* First =
        Unpainted->Sections().Add("S", true)->Items().Add("I", "", "");
    EXPECT_TRUE(Unpainted->Graphics().Complete);
    EXPECT_EQ(First->RollColumnWidth(), 16 + RightGap);
}

TEST_F(ModelTest, OnlyTheLastEndUpdateRepaints) {
    auto* Counting = new TCountingTree(Form);
    Counting->SetParent(Form);
    Counting->SetBounds(0, 0, 100, 100);
    // Lets paints already pending finish, so the count taken next is a steady base.
    PumpIdle();
    const int Painted = Counting->Draws;
    // If this took the count below zero, the first EndUpdate after the two BeginUpdate calls would
    // already reach zero and paint.
    Counting->EndUpdate();  // unmatched: nothing
    EXPECT_EQ(Counting->UpdateCount(), 0);
    Counting->BeginUpdate();
    Counting->BeginUpdate();
    Counting->EndUpdate();
    EXPECT_EQ(Counting->Draws, Painted);
    Counting->EndUpdate();
    // Read without pumping, so the repaint has to happen inside EndUpdate.
    EXPECT_EQ(Counting->Draws, Painted + 1);
    EXPECT_TRUE(Counting->BitmapValid());
}

TEST_F(ModelTest, RemovingTheSelectedSubItemLeavesTheSelectionOnItsItem) {
    TModernTreeCheckListSubItem* A = Item->SubItems().Add("A", "", false);
    TModernTreeCheckListSubItem* B = Item->SubItems().Add("B", "", false);
    Item->SubItems().Add("C", "", false);
    Tree->SelectItem(Item, B, true);
    Item->SubItems().Delete(1);
    EXPECT_EQ(Item->SelPart(), Item);
    // Started at -1 so that the 0 in Sub must have been written by the call.
    int S = -1, I = -1, Sub = -1;
    EXPECT_TRUE(Tree->GetCurrentSelectionPos(S, I, Sub));
    EXPECT_EQ(Sub, 0);

    Tree->SelectItem(Item, A, true);
    std::unique_ptr<TModernTreeCheckListSubItem> Taken(Item->SubItems().Extract(A));
    EXPECT_EQ(Item->SelPart(), Item);
    // B was deleted and A extracted, so index 0 is C.
    Tree->SelectItem(Item, Item->SubItems().Get(0), true);
    Item->SubItems().Clear();
    EXPECT_EQ(Item->SelPart(), Item);
    // Another sub-item going leaves the selection alone.
    TModernTreeCheckListSubItem* D = Item->SubItems().Add("D", "", false);
    Item->SubItems().Add("E", "", false);
    Tree->SelectItem(Item, D, true);
    // Index 1 is E; the selected D stays at 0.
    Item->SubItems().Delete(1);
    EXPECT_EQ(Item->SelPart(), D);
}

}  // namespace
}  // namespace morvane
