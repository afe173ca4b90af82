// The combo boxes: dropping the list down and choosing with the mouse and the keys, the order
// of the events, typing into the field, the images of TComboBoxEx, and form files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/StdFixture.h"
#include "gui/widgets/ComboBox.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Combo boxes are driven by simulated mouse and keyboard input, and their state is compared with a
// log of the events they fired. The handlers set by MakeCombo append to Events, so an exact
// comparison shows the order as well as any extra or absent event; a test clears the log when
// earlier steps do not matter. Points in the open list are worked out in screen coordinates, since
// the list lies outside the control. A second fixture checks the same controls through form text
// instead of input.
class ComboBoxTest : public StdTest {
  protected:
    template <class T = TComboBox>
    T& MakeCombo(TComboBoxStyle Style, int Count = 5) {
        // The handlers are attached after the style and the items are set, so filling the list
        // leaves nothing in Events.
        T& C = Make<T>(Bounds(20, 20, 150, 22));
        C.SetStyle(Style);
        for (int I = 0; I < Count; ++I) C.Items().Add("Item " + std::to_string(I));
        C.OnChange = [this](TObject*) { Events.push_back("change"); };
        C.OnSelect = [this](TObject*) { Events.push_back("select"); };
        C.OnDropDown = [this](TObject*) { Events.push_back("dropdown"); };
        C.OnCloseUp = [this](TObject*) { Events.push_back("closeup"); };
        PumpIdle();
        return C;
    }
    // The screen point of a row of the open list.
    TPoint RowOnScreen(const TCustomComboBox& C, int Row) {
        // The list must be open for its bounds to mean anything, and Row must be scrolled into
        // view. With H = 16 and top row 0, row 3 gives 1 + 48 + 8 = 57 pixels below the list's
        // top, the middle of that row.
        const TRect B = C.DropDownBounds();
        const int H = C.ItemHeight();
        return {B.Left + 20, B.Top + 1 + (Row - C.DropDownTopRow()) * H + H / 2};
    }
    void ClickScreen(TPoint P) {
        Input().MoveToScreen(P);
        Input().Press();
        Input().Release();
    }
    std::vector<std::string> Events;
};

TEST_F(ComboBoxTest, AClickOnAnItemChoosesItAndTheEventsComeInOrder) {
    TComboBox& C = MakeCombo<>(csDropDownList);
    Input().Click(C);
    ASSERT_TRUE(C.DroppedDown());
    // The list opens under the field, as wide as it.
    EXPECT_EQ(C.DropDownBounds().Top, C.ClientToScreen({0, C.Height()}).Y);
    EXPECT_EQ(C.DropDownBounds().Width(), C.Width());
    // Moving the pointer without pressing is enough to highlight a row; the click afterwards makes
    // the choice.
    Input().MoveToScreen(RowOnScreen(C, 3));
    EXPECT_EQ(C.DropDownHighlight(), 3);
    ClickScreen(RowOnScreen(C, 3));
    EXPECT_FALSE(C.DroppedDown());
    EXPECT_EQ(C.ItemIndex(), 3);
    EXPECT_EQ(C.ComboText(), "Item 3");
    EXPECT_THAT(Events, ElementsAre("dropdown", "select", "change", "closeup"));
}

TEST_F(ComboBoxTest, APressOutsideTheListClosesItChoosingNothing) {
    TComboBox& C = MakeCombo<>(csDropDownList);
    C.SetItemIndex(1);
    Input().Click(C);
    // This point has to stay clear of the open list: a list tall enough to reach it would take the
    // press as a choice.
    ClickScreen(C.ClientToScreen({10, 150}));
    EXPECT_FALSE(C.DroppedDown());
    EXPECT_EQ(C.ItemIndex(), 1);
    // SetItemIndex(1) ran with the handlers attached and left no entry, so choosing from code
    // fires neither select nor change.
    EXPECT_THAT(Events, ElementsAre("dropdown", "closeup"));
}

TEST_F(ComboBoxTest, KeysChooseWhileClosedAndMoveTheHighlightWhileOpen) {
    TComboBox& C = MakeCombo<>(csDropDownList, 20);
    C.SetFocus();
    // Nothing is chosen at first (-1), so the first Down gives item 0 and the second item 1.
    Input().PressKey(VK_DOWN);
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(C.ItemIndex(), 1);
    Input().PressKey(VK_END);
    EXPECT_EQ(C.ItemIndex(), 19);
    Input().PressKey(VK_HOME);
    EXPECT_EQ(C.ItemIndex(), 0);
    Events.clear();
    Input().PressKey(VK_DOWN, TShiftState{ssAlt});
    ASSERT_TRUE(C.DroppedDown());
    Input().PressKey(VK_NEXT);
    EXPECT_EQ(C.DropDownHighlight(), 7);
    // The highlight stays in view: the list shows DropDownCount rows.
    Input().PressKey(VK_NEXT);
    EXPECT_EQ(C.DropDownHighlight(), 14);
    // Row 14 is the eighth visible row when the list starts at row 7. ItemIndex is still 0, as
    // paging moves only the highlight, and Escape then drops it.
    EXPECT_EQ(C.DropDownTopRow(), 7);
    EXPECT_EQ(C.ItemIndex(), 0);
    Input().PressKey(VK_ESCAPE);
    EXPECT_FALSE(C.DroppedDown());
    EXPECT_EQ(C.ItemIndex(), 0);
    Input().PressKey(VK_F4);
    Input().PressKey(VK_UP);
    Input().PressKey(VK_RETURN);
    EXPECT_EQ(C.ItemIndex(), 0);  // already at the top: nothing new was chosen
    Input().PressKey(VK_F4);
    Input().PressKey(VK_DOWN);
    Input().PressKey(VK_RETURN);
    EXPECT_EQ(C.ItemIndex(), 1);
    // Three openings are logged: Alt+Down ended by Escape, F4 ended by Return on the item already
    // chosen, and F4 ended by Return on a new one. Only the last adds select and change, both
    // before closeup.
    EXPECT_THAT(Events, ElementsAre("dropdown", "closeup", "dropdown", "closeup", "dropdown",
                                    "select", "change", "closeup"));
    // A letter chooses the next item starting with it.
    C.Items().Add("Zebra");
    // The small z finds "Zebra", so the match ignores case.
    Input().TypeText("z");
    EXPECT_EQ(C.ComboText(), "Zebra");
}

TEST_F(ComboBoxTest, TypingIntoTheFieldChangesTheTextAndFindsTheItem) {
    TComboBox& C = MakeCombo<>(csDropDown);
    Input().Click(C, {20, 10});
    ASSERT_NE(C.EditControl(), nullptr);
    EXPECT_TRUE(C.EditControl()->Focused());
    EXPECT_FALSE(C.DroppedDown());  // the field is not the button
    Input().TypeText("Item 2");
    EXPECT_EQ(C.ComboText(), "Item 2");
    EXPECT_EQ(C.ItemIndex(), 2);
    Input().TypeText("x");
    // "Item 2x" equals no item, so the choice is given up while the typed text stays.
    EXPECT_EQ(C.ItemIndex(), -1);
    // Six characters of "Item 2" and the x make seven. Finding item 2 by typing thus added no
    // select, and the click into the field no dropdown.
    EXPECT_EQ(Events.size(), 7u);  // one change a character
    // Up and Down from the edit choose items.
    Events.clear();
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(C.ComboText(), "Item 0");
    EXPECT_THAT(Events, ElementsAre("select", "change"));
    // The button drops the list.
    const TRect B = C.ButtonRect();
    Input().Click(C, {(B.Left + B.Right) / 2, 10});
    EXPECT_TRUE(C.DroppedDown());
}

TEST_F(ComboBoxTest, AHandlerMayFreeTheComboWhileTheListCloses) {
    TComboBox& C = MakeCombo<>(csDropDownList);
    // Select is the first event of a choice, so the combo disappears with change and closeup still
    // ahead. C dangles after the click, and the result is checked through the form instead.
    C.OnSelect = [&C](TObject*) { delete &C; };
    Input().Click(C);
    ClickScreen(RowOnScreen(C, 2));
    PumpIdle();
    EXPECT_EQ(F->ControlCount(), 0);
}

TEST_F(ComboBoxTest, BadIndexesAreRefused) {
    TComboBox& C = MakeCombo<>(csDropDownList);
    // The five items have indexes 0 to 4, and -1 stands for no choice, so 5 and -2 are the nearest
    // values outside the range. The last line shows that the refused calls changed nothing.
    EXPECT_THROW(C.SetItemIndex(5), EListError);
    EXPECT_THROW(C.SetItemIndex(-2), EListError);
    EXPECT_THROW(C.SetDropDownCount(0), ERangeError);
    EXPECT_EQ(C.ItemIndex(), -1);
}

TEST_F(ComboBoxTest, TheExtendedBoxDrawsEachItemsImage) {
    auto& C = MakeCombo<TComboBoxEx>(csDropDownList, 0);
    auto* Images = new TCustomImageList(F, 16, 16);
    TBitmap32 Red(16, 16);
    Red.Clear(Color32(255, 0, 0));
    TBitmap32 Blue(16, 16);
    Blue.Clear(Color32(0, 0, 255));
    Images->Add(Red);
    Images->Add(Blue);
    C.SetImages(Images);
    C.AddItem("Red", 0);
    C.AddItem("Blue", 1);
    C.SetItemIndex(1);
    const TRect Field = C.FieldRect();
    // The image starts 1 + 2 pixels inside the field, and 8 more reach the middle of its 16-pixel
    // width.
    const TPoint Image{Field.Left + 1 + 2 + 8, Field.Top + Field.Height() / 2};
    EXPECT_EQ(PixelAt(C, Image), RGB(0, 0, 255));
    EXPECT_EQ(C.ItemImageIndex(0), 0);
    EXPECT_THROW(C.ItemImageIndex(2), EListError);
    // Item 1 is still chosen here; the combo must drop its pointer to the deleted list and paint
    // without the image.
    delete Images;
    EXPECT_EQ(C.Images(), nullptr);
    EXPECT_NE(PixelAt(C, Image), RGB(0, 0, 255));
}

class ComboBoxStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterComboBoxClasses();
    }
};

TEST_F(ComboBoxStreamingTest, ItemsChoiceAndImagesReadBackExactly) {
    // An ItemsEx line is an image index, a comma and the text. Only the first comma separates, so
    // '0,System, C:' gives image 0 and the text "System, C:"; -1 means no image.
    const char* const Form = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
  object Fruit: TComboBox
    Left = 10
    Top = 10
    Width = 120
    Height = 22
    Style = csDropDownList
    Items = (
      'Apple'
      'Pear')
    ItemIndex = 1
    Text = 'Pear'
  end
  object Drive: TComboBoxEx
    Left = 10
    Top = 40
    Width = 120
    Height = 22
    ItemsEx = (
      '0,System, C:'
      '-1,Data')
    ItemIndex = 0
    Text = 'System, C:'
  end
end
)";
    auto Root = Read(Form);
    auto* Fruit = dynamic_cast<TComboBox*>(Root->FindComponent("Fruit"));
    auto* Drive = dynamic_cast<TComboBoxEx*>(Root->FindComponent("Drive"));
    ASSERT_TRUE(Fruit && Drive);
    EXPECT_EQ(Fruit->ComboText(), "Pear");
    EXPECT_EQ(Drive->ItemImageIndex(1), -1);
    EXPECT_EQ(Drive->ComboText(), "System, C:");
    // The height follows the font, whatever the file says.
    EXPECT_EQ(Fruit->Height(), Fruit->ItemHeight() + 8);
    const std::string Written = WriteComponent(*Root);
    EXPECT_THAT(Written, ::testing::HasSubstr("'-1,Data'"));
    // Written is compared with its own second writing and not with Form, since the height may
    // already differ from the 22 in the input.
    EXPECT_EQ(WriteComponent(*Read(Written)), Written);
    // Here x stands where the image index belongs and is not a number, so the read fails.
    EXPECT_THROW(Read("object C: TComboBoxEx\n  ItemsEx = ('x,y')\nend\n"), Exception);
}

}  // namespace
}  // namespace morvane
