// The list view: columns and items, selection by mouse and keys with its events, header
// dividers dragged, column clicks, scrolling, the looks, and form files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/StdFixture.h"
#include "gui/itemviews/ListView.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Events is the shared log: the handlers MakeReport installs append to it in call order, so a test
// compares it with an exact sequence or clears it first.
class ListViewTest : public StdTest {
  protected:
    // A report view of three columns (100, 80, 60 wide) and Rows items "Item N" / "N" / "x".
    TListView& MakeReport(int Rows, TRect R = Bounds(10, 10, 260, 150)) {
        TListView& V = Make<TListView>(R);
        V.SetViewStyle(vsReport);
        for (int W : {100, 80, 60}) V.Columns().Add()->SetWidth(W);
        V.Columns()[0]->SetCaption("Name");
        V.Columns()[1]->SetCaption("Size");
        V.Columns()[1]->SetAlignment(taRightJustify);
        for (int I = 0; I < Rows; ++I) {
            TListItem* Item = V.Items().Add();
            Item->SetCaption("Item " + std::to_string(I));
            Item->SubItems().Add(std::to_string(I));
            Item->SubItems().Add("x");
        }
        // The handlers go on after the rows are filled in, so adding items cannot put entries in
        // the log before the test acts.
        V.OnSelectItem = [this](TObject*, TListItem* Item, bool Selected) {
            Events.push_back((Selected ? "select " : "deselect ") + Item->Caption());
        };
        V.OnColumnClick = [this](TObject*, TListColumn* Column) {
            Events.push_back("column " + Column->Caption());
        };
        PumpIdle();
        return V;
    }
    // The middle of the row of item Index.
    TPoint RowPoint(const TListView& V, int Index) {
        // ItemRect follows the scrolling, so the point is only good until the view scrolls again.
        // 20 pixels in from the left stays within the 100-pixel first column.
        const TRect R = V.ItemRect(Index);
        return {R.Left + 20, (R.Top + R.Bottom) / 2};
    }
    std::vector<std::string> Events;
};

// The first click has no old item to report, so it logs one entry; the second logs two, the
// deselection before the selection.
TEST_F(ListViewTest, ThePressSelectsTheRowAndTheEventsTellTheOldItemFirst) {
    TListView& V = MakeReport(5);
    Input().Click(V, RowPoint(V, 1));
    Input().Click(V, RowPoint(V, 3));
    EXPECT_EQ(V.ItemIndex(), 3);
    EXPECT_EQ(V.Selected(), V.Items()[3]);
    EXPECT_TRUE(V.Items()[3]->Selected());
    EXPECT_THAT(Events, ElementsAre("select Item 1", "deselect Item 1", "select Item 3"));
    // Below the last row nothing is hit and the selection stays.
    Input().Click(V, {20, V.ItemRect(4).Bottom + 5});
    EXPECT_EQ(V.ItemIndex(), 3);
}

TEST_F(ListViewTest, KeysMoveTheSelectionAndScrollItIntoView) {
    TListView& V = MakeReport(40);
    const int Rows = V.VisibleRowCount();
    ASSERT_GT(Rows, 2);
    V.SetFocus();
    struct TCase {
        int Key;
        int Expected;
    };
    // The cases form one sequence, each starting from the row the last one left. With nothing
    // selected the first Down lands on 0, Down on the last row stays at 39, and Page Down from row
    // 0 goes to the last row in view, Rows - 1.
    const TCase Cases[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 39},        {VK_DOWN, 39},
                           {VK_UP, 38},  {VK_HOME, 0}, {VK_NEXT, Rows - 1}, {VK_PRIOR, 0}};
    for (const TCase& C : Cases) {
        Input().PressKey(C.Key);
        EXPECT_EQ(V.ItemIndex(), C.Expected) << "key " << C.Key;
        // The selected row must lie in the half-open range from TopIndex to TopIndex + Rows,
        // whichever way the key moved it.
        EXPECT_GE(V.ItemIndex(), V.TopIndex());
        EXPECT_LT(V.ItemIndex(), V.TopIndex() + Rows);
    }
}

TEST_F(ListViewTest, DraggingADividerChangesTheColumnWidthAndNeverBelowZero) {
    TListView& V = MakeReport(3);
    // Taken once, before the drag: the later points are measured from the old edges even though
    // the column has changed width by then.
    const TRect Size = V.ColumnHeaderRect(1);
    const int Y = (Size.Top + Size.Bottom) / 2;
    EXPECT_EQ(V.GetHitTestInfoAt({Size.Right - 1, Y}).Part, TListViewPart::Divider);
    Input().MoveTo(V, {Size.Right - 1, Y});
    Input().Press();
    EXPECT_EQ(V.DraggedColumn(), 1);
    // The grab was at Right - 1, so this is 30 pixels to the right and 80 becomes 110. The next
    // move ends 129 pixels left of the grab, which would give -49, and the width stops at 0.
    Input().MoveTo(V, {Size.Right + 29, Y});
    EXPECT_EQ(V.Columns()[1]->Width(), 110);
    Input().MoveTo(V, {Size.Left - 50, Y});
    EXPECT_EQ(V.Columns()[1]->Width(), 0);
    Input().Release();
    EXPECT_EQ(V.DraggedColumn(), -1);
    // A drag is not a click.
    EXPECT_TRUE(Events.empty());
}

TEST_F(ListViewTest, AColumnClickNeedsPressAndReleaseOnTheSameCaption) {
    TListView& V = MakeReport(3);
    const TRect Name = V.ColumnHeaderRect(0), Size = V.ColumnHeaderRect(1);
    const int Y = (Name.Top + Name.Bottom) / 2;
    Input().Click(V, {Name.Left + 20, Y});
    Input().MoveTo(V, {Name.Left + 20, Y});
    // This press starts on Name but is let go over Size, so neither column reports a click; the
    // single logged entry comes from the full click before it.
    Input().Press();
    Input().MoveTo(V, {Size.Left + 20, Y});
    Input().Release();
    EXPECT_THAT(Events, ElementsAre("column Name"));
}

TEST_F(ListViewTest, TheWheelAndTheScrollBarScrollTheRows) {
    TListView& V = MakeReport(100);
    V.SetFocus();
    Input().MoveTo(V, RowPoint(V, 0));
    // One notch down moves three rows. Ten notches back would go far past the start, and the top
    // index stops at 0.
    Input().Wheel(-WHEEL_DELTA);
    EXPECT_EQ(V.TopIndex(), 3);
    Input().Wheel(WHEEL_DELTA * 10);
    EXPECT_EQ(V.TopIndex(), 0);
    V.SetTopIndex(1000);
    // The largest top index still fills the view: the 100 rows less those that fit.
    EXPECT_EQ(V.TopIndex(), 100 - V.VisibleRowCount());
    // The rows follow the top index: the first row shown is at the view's top.
    EXPECT_EQ(V.ItemRect(V.TopIndex()).Top, V.ViewRect().Top);
    EXPECT_EQ(V.GetItemAt(20, V.ViewRect().Top + 1), V.Items()[V.TopIndex()]);
}

TEST_F(ListViewTest, DeletingAndInsertingKeepTheSelectedItem) {
    TListView& V = MakeReport(5);
    V.SetItemIndex(3);
    // The selection belongs to the item, not to its number: deleting row 0 moves the item from 3
    // to 2, and the insert moves it back to 3.
    TListItem* Chosen = V.Selected();
    V.Items().Delete(0);
    EXPECT_EQ(V.Selected(), Chosen);
    V.Items().Insert(0)->SetCaption("New");
    EXPECT_EQ(V.Selected(), Chosen);
    Events.clear();
    // The index is asked for at this moment because the rows above have changed. The handler reads
    // the caption, so the item must still be intact when its deselection is reported.
    V.Items().Delete(Chosen->Index());
    EXPECT_EQ(V.Selected(), nullptr);
    EXPECT_THAT(Events, ElementsAre("deselect Item 3"));
    EXPECT_THROW(V.Items().Delete(99), EListError);
    EXPECT_THROW(V.Columns()[0]->SetWidth(-1), ERangeError);
}

TEST_F(ListViewTest, AHandlerMayFreeTheViewItReportsTo) {
    TListView& V = MakeReport(3);
    // This replaces the recording handler and destroys the view in the middle of its own click. V
    // dangles from then on, so the check below asks the form instead.
    V.OnSelectItem = [&V](TObject*, TListItem*, bool) { delete &V; };
    Input().Click(V, RowPoint(V, 1));
    PumpIdle();
    EXPECT_EQ(F->ControlCount(), 0);
}

TEST_F(ListViewTest, TheSelectedRowIsHighlightedAndTheHeaderFollowsTheTheme) {
    TListView& V = MakeReport(3);
    V.SetRowSelect(true);
    V.SetFocus();
    V.SetItemIndex(1);
    const TRect Row = V.ItemRect(1);
    // With the first column 100 wide, x = 150 falls in the second one, so the highlight there
    // shows that the whole row is painted and not just the caption. The same x one row down has
    // the plain window colour.
    EXPECT_EQ(PixelAt(V, {Row.Left + 150, Row.Top + 2}), Rgb(clHighlight));
    EXPECT_EQ(PixelAt(V, {Row.Left + 150, V.ItemRect(2).Top + 2}), Rgb(clWindow));
    // The face of the first column's header, inside its classic bevel.
    auto Face = [&V] {
        const TRect Header = V.ColumnHeaderRect(0);
        return TPoint{Header.Left + 50, Header.Top + 4};
    };
    SetThemesActive(false);
    EXPECT_EQ(PixelAt(V, Face()), Rgb(clBtnFace));
    SetThemesActive(true);
    EXPECT_NE(PixelAt(V, Face()), Rgb(clBtnFace));
}

TEST_F(ListViewTest, AFreedImageListIsForgotten) {
    TListView& V = MakeReport(2);
    auto* Images = new TCustomImageList(F, 16, 16);
    V.SetSmallImages(Images);
    // The view holds only a pointer to the list, so it has to drop it when the list goes; the
    // PumpIdle below then lets pending work run without the images.
    delete Images;
    EXPECT_EQ(V.SmallImages(), nullptr);
    PumpIdle();
}

class ListViewStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Reading creates objects from class names in the text, so the list view's classes must be
        // registered before any test calls Read.
        RegisterListViewClasses();
    }
};

TEST_F(ListViewStreamingTest, ColumnsAndItemsReadBackExactly) {
    // In a column entry only the first two commas separate fields; the caption is the rest, commas
    // included.
    const char* const Form = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
  object Files: TListView
    Left = 10
    Top = 10
    Width = 200
    Height = 120
    Columns = (
      '120,taLeftJustify,Name, with comma'
      '60,taRightJustify,Size')
    RowSelect = True
    ViewStyle = vsReport
  end
end
)";
    auto Root = Read(Form);
    auto* V = dynamic_cast<TListView*>(Root->FindComponent("Files"));
    ASSERT_NE(V, nullptr);
    ASSERT_EQ(V->Columns().Count(), 2);
    EXPECT_EQ(V->Columns()[0]->Caption(), "Name, with comma");
    EXPECT_EQ(V->Columns()[1]->Width(), 60);
    EXPECT_EQ(V->Columns()[1]->Alignment(), taRightJustify);
    // The form text holds columns only, so the items are added here, one with an image index and a
    // subitem and one with just a caption, to give the writer both kinds.
    TListItem* Item = V->Items().Add();
    Item->SetCaption("a.txt");
    Item->SetImageIndex(2);
    Item->SubItems().Add("12");
    V->Items().Add()->SetCaption("b");
    const std::string Written = WriteComponent(*Root);
    EXPECT_THAT(Written, HasSubstr("ItemData = {"));
    auto Again = Read(Written);
    auto* W = dynamic_cast<TListView*>(Again->FindComponent("Files"));
    ASSERT_NE(W, nullptr);
    ASSERT_EQ(W->Items().Count(), 2);
    EXPECT_EQ(W->Items()[0]->SubItems().Strings(0), "12");
    EXPECT_EQ(W->Items()[0]->ImageIndex(), 2);
    // Writing the reread form must give the same text, which catches any written property that
    // changes on the way through.
    EXPECT_EQ(WriteComponent(*Again), Written);
}

TEST_F(ListViewStreamingTest, DamagedColumnsOrItemsFailTheRead) {
    // Two entries spoil a column, with a width that is no number and an unknown alignment; the
    // other two spoil the binary item block. Each is read in a form of its own, so one failure
    // cannot hide another.
    for (const char* Bad :
         {"Columns = ('wide,taLeftJustify,Name')", "Columns = ('10,taMiddle,Name')",
          "ItemData = {FFFFFFFF}", "ItemData = {01000000FFFFFF7F}"}) {
        const std::string Form = std::string("object V: TListView\n  ") + Bad + "\nend\n";
        EXPECT_THROW(Read(Form), Exception) << Bad;
    }
}

}  // namespace
}  // namespace morvane
