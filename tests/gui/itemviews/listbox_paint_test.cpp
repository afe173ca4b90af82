// The list box on screen: erasing, rows painted only where damaged, handlers that change the
// list while rows are painted, the two looks, and form files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/itemviews/ListBoxFixture.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"

namespace morvane {
namespace {

class ListBoxPaintTest : public ListBoxTest {};

TEST_F(ListBoxPaintTest, TheLibrarysEraseFillsWhatTheRowsLeave) {
    auto& L = MakeList();
    L.SetColor(clYellow);
    L.OnDrawItem = [&](TWinControl*, int, const TRect& R, TOwnerDrawState) {
        L.Canvas().Brush().SetColor(clBlue);
        L.Canvas().FillRect(R);
    };
    Fill(L, 3);
    L.Repaint();
    EXPECT_EQ(PixelAt(L, {20, 25}), Rgb(clBlue));    // row 2
    EXPECT_EQ(PixelAt(L, {20, 32}), Rgb(clYellow));  // below the last row
    EXPECT_EQ(PixelAt(L, {20, 99}), Rgb(clYellow));
    L.Clear();
    EXPECT_EQ(PixelAt(L, {20, 5}), Rgb(clYellow));
    // Scrolled to its end, a list of uneven rows leaves room below the last one: erased too.
    L.SetStyle(lbOwnerDrawVariable);
    L.OnMeasureItem = [](TWinControl*, int Index, int& H) { H = Index % 2 ? 40 : 30; };
    Fill(L, 6);  // 210 pixels of rows; at the end, rows 4 and 5 fill 70 of the 98
    L.SetTopIndex(0);
    PumpIdle();
    L.SetTopIndex(100);
    EXPECT_EQ(L.TopIndex(), 4);
    EXPECT_EQ(PixelAt(L, {20, 60}), Rgb(clBlue));
    EXPECT_EQ(PixelAt(L, {20, 90}), Rgb(clYellow));
}

// A descendant that erases only below the last row (rows paint themselves wholly) and takes
// the draw notification itself, as the owner-drawn list boxes do.
class TBelowRowsEraser : public TListBox {
  public:
    using TListBox::TListBox;
    int Erased = 0;
    int DrawNotes = 0;
    void WndProc(TMessage& M) override {
        if (M.Msg == WM_ERASEBKGND && Count() > 0) {
            const TRect Last = ItemRect(Count() - 1);
            if (Height() > Last.Bottom) {
                auto* DC = reinterpret_cast<TCanvas*>(M.WParam);
                DC->Brush().SetColor(clLime);
                DC->FillRect({Last.Left, Last.Bottom, Width(), Height() + 1});
                ++Erased;
            }
            M.Result = 1;
            return;
        }
        if (M.Msg == CN_DRAWITEM) {
            auto* D = reinterpret_cast<TDrawItemStruct*>(M.LParam);
            D->hDC->Brush().SetColor(D->itemState & ODS_SELECTED ? clRed : clWhite);
            D->hDC->FillRect(D->rcItem);
            ++DrawNotes;
            return;
        }
        TListBox::WndProc(M);
    }
};

TEST_F(ListBoxPaintTest, ADescendantErasesOnlyBelowTheLastRowAndDrawsItsRows) {
    auto& L = Make<TBelowRowsEraser>(Bounds(10, 10, 100, 102));
    L.SetStyle(lbOwnerDrawFixed);
    L.SetItemHeight(10);
    for (int I = 0; I < 4; ++I) L.Items().Add("x");
    L.SetItemIndex(1);
    L.Repaint();
    EXPECT_GT(L.Erased, 0);
    EXPECT_EQ(PixelAt(L, {20, 15}), Rgb(clRed));
    EXPECT_EQ(PixelAt(L, {20, 35}), Rgb(clWhite));
    EXPECT_EQ(PixelAt(L, {20, 60}), Rgb(clLime));
    // Selecting another row repaints the two rows, erasing nothing.
    L.Erased = L.DrawNotes = 0;
    L.SetItemIndex(2);
    PumpIdle();
    EXPECT_EQ(L.DrawNotes, 2);
    EXPECT_EQ(L.Erased, 0);
    EXPECT_EQ(PixelAt(L, {20, 25}), Rgb(clRed));
}

TEST_F(ListBoxPaintTest, OnlyTheDamagedRowsArePainted) {
    auto& L = MakeList();
    Fill(L, 100);
    L.SetFocus();
    L.SetItemIndex(3);
    PumpIdle();
    Drawn.clear();
    L.SetItemIndex(5);
    PumpIdle();
    EXPECT_THAT(Drawn, ::testing::UnorderedElementsAre(3, 5));
    EXPECT_EQ(LastSelectedDraw, 5);
    // A scroll paints the rows shown, not the hundred.
    Drawn.clear();
    L.SetTopIndex(50);
    PumpIdle();
    EXPECT_EQ(Drawn.size(), 10u);  // nine whole rows and a part
    EXPECT_EQ(Drawn.front(), 50);
}

// Handlers may select, re-measure and remove rows while rows are painted: the pass goes on
// with what there is and the rows it invalidated are painted in a further round.
TEST_F(ListBoxPaintTest, RowHandlersMayChangeTheListWhileItIsPainted) {
    auto& L = MakeList(lbOwnerDrawVariable);
    Fill(L, 20);
    bool Changed = false;
    L.OnDrawItem = [&](TWinControl*, int Index, const TRect& R, TOwnerDrawState) {
        Drawn.push_back(Index);
        L.Canvas().FillRect(R);
        if (Index == 2 && !Changed) {
            Changed = true;
            L.SetItemIndex(7);
            for (int I = 0; I < L.Count(); ++I) L.Perform(LB_SETITEMHEIGHT, I, 25);
            L.Items().Delete(L.Count() - 1);
            L.Items().Delete(0);
        }
    };
    Drawn.clear();
    L.Repaint();
    PumpIdle();
    EXPECT_TRUE(Changed);
    EXPECT_EQ(L.Count(), 18);
    EXPECT_EQ(L.ItemIndex(), 6);
    EXPECT_EQ(L.ItemRect(1), Bounds(2, 27, 96 - GetSystemMetrics(SM_CXVSCROLL), 25));
    // The second round painted the rows as they are now.
    Drawn.clear();
    L.Repaint();
    EXPECT_EQ(Drawn, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListBoxPaintTest, ClassicAndThemedFramesAndTheThemeSwitchRepaints) {
    auto& L = MakeList(lbStandard);
    L.Items().Add("Alpha");
    L.Items().Add("Beta");
    L.SetItemIndex(1);
    SetThemesActive(false);
    PumpIdle();
    EXPECT_EQ(PixelAt(L, {0, 50}), Rgb(clBtnShadow));
    const TRect Sel = L.ItemRect(1);
    EXPECT_EQ(PixelAt(L, {Sel.Right - 3, Sel.Top + 3}), Rgb(clHighlight));
    EXPECT_FALSE(InkBox(L, L.ItemRect(0)).IsEmpty());  // the text of row 0
    SetThemesActive(true);
    PumpIdle();
    EXPECT_TRUE(L.Themed());
    EXPECT_NE(PixelAt(L, {0, 50}), Rgb(clBtnShadow));
    EXPECT_EQ(PixelAt(L, {1, 50}), Rgb(L.Color()));
}

// Tabs in a standard row go on to the next stop, TabWidth dialog units apart.
TEST_F(ListBoxPaintTest, StandardRowsExpandTabsAtTabWidth) {
    auto& L = Make<TListBox>(Bounds(10, 10, 300, 60));
    L.Items().Add("a\tW");
    const TRect Row = L.ItemRect(0);
    L.SetTabWidth(16);
    const int Near = InkBox(L, Row).Right;
    L.SetTabWidth(64);
    const int Far = InkBox(L, Row).Right;
    EXPECT_GT(Far - Near, 40);  // 48 dialog units: about 12 average characters
    EXPECT_THROW(L.SetTabWidth(-1), EInvalidArgument);
}

class ListBoxFormTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterListBoxClasses();
    }
};

TEST_F(ListBoxFormTest, EveryPublishedPropertyReadsBackExactly) {
    const std::string Text = R"(object F: TForm
  object L: TListBox
    Left = 4
    Top = 6
    Width = 150
    Height = 90
    Color = clYellow
    BorderStyle = bsNone
    Style = lbOwnerDrawVariable
    ItemHeight = 21
    Sorted = True
    TabWidth = 12
    Items = (
      'pear'
      'Apple'
      'it''s')
  end
end
)";
    auto Root = Read(Text);
    auto* L = dynamic_cast<TListBox*>(Root->FindComponent("L"));
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Style(), lbOwnerDrawVariable);
    EXPECT_EQ(L->ItemHeight(), 21);
    EXPECT_TRUE(L->Sorted());
    EXPECT_EQ(L->TabWidth(), 12);
    EXPECT_EQ(L->BorderStyle(), bsNone);
    ASSERT_EQ(L->Items().Count(), 3);
    EXPECT_EQ(L->Items().Strings(0), "Apple");
    EXPECT_EQ(L->Items().Strings(1), "it's");
    const std::string Written = WriteComponent(*Root);
    auto Again = Read(Written);
    EXPECT_EQ(WriteComponent(*Again), Written);
    // A list box as created writes its place only.
    TForm Form(nullptr);
    Form.SetName("G");
    auto* Fresh = new TListBox(&Form);
    Fresh->SetName("M");
    Fresh->SetParent(&Form);
    const std::string All = WriteComponent(Form).substr(WriteComponent(Form).find("object M"));
    for (const char* Default : {"Style", "ItemHeight", "Sorted", "Items", "BorderStyle", "TabWidth",
                                "Color", "TabStop", "ParentColor"})
        EXPECT_THAT(All, ::testing::Not(::testing::HasSubstr(Default))) << Default;
}

}  // namespace
}  // namespace morvane
