// Laying the tree out (the worked example and its variants) and scrolling it.

#include "TreeFixture.h"
#include "gfx/TextEngine.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

class LayoutTest : public TreeTest {
  protected:
    // One section with or without its caption band, one item, one sub-item; laid out 284 wide.
    void BuildExample(bool CaptionBand) {
        NewTree(284 + GetSystemMetrics(SM_CXVSCROLL), 200);
        Section = CaptionBand ? Tree->Sections().Add("Section", true)
                              : Tree->Sections().Insert(0, "Section");
        Item = Section->Items().Add("Item", "", "");
        SubItem = Item->SubItems().Add("Sub-item", "", false);
    }
    void Layout() {
        Tree->Sections().CalcExtents(284);
        Tree->Sections().CalcAbsYPositions();
    }
    static TRect Box(const TTCLGeometry& G) {
        return {G.AbsXPos(), G.AbsYPos(), G.Width(), G.Height()};
    }

    TModernTreeCheckListSection* Section = nullptr;
    TModernTreeCheckListItem* Item = nullptr;
    TModernTreeCheckListSubItem* SubItem = nullptr;
};

TEST_F(LayoutTest, TheWorkedExampleComesOutExactly) {
    BuildExample(true);
    Layout();
    // Rectangles here hold x, y, width, height.
    EXPECT_EQ(Box(*Section), (TRect{0, 0, 284, 88}));
    EXPECT_EQ(Box(Section->Items()), (TRect{10, 30, 264, 58}));
    EXPECT_EQ(Box(*Item), (TRect{10, 30, 264, 53}));
    EXPECT_EQ(Box(Item->SubItems()), (TRect{34, 55, 235, 23}));
    EXPECT_EQ(Box(*SubItem), (TRect{40, 60, 223, 13}));
    EXPECT_EQ(Tree->Sections().Height(), 98);
    EXPECT_EQ(Section->CaptionSize().cy, 13);
    // The captions measure in bold and plain faces of the control's font.
    TFont Bold;
    Bold.Assign(Tree->Font());
    Bold.SetStyle({fsBold});
    EXPECT_EQ(Item->CaptionSize().cx, TextEngine::Extent(TextEngine::Resolve(Bold), "Item").cx);
    EXPECT_EQ(SubItem->CaptionSize().cx,
              TextEngine::Extent(TextEngine::Resolve(Tree->Font()), "Sub-item").cx);
}

TEST_F(LayoutTest, VariantsOfTheWorkedExample) {
    struct TVariant {
        const char* Name;
        bool CaptionBand;
        bool RolledIn;
        std::string RolledInText;
        int ItemListY, ItemHeight, SectionHeight;
    };
    const TVariant Variants[] = {
        {"inserted: no caption band", false, false, "", 10, 53, 88},
        {"rolled in with a one-line text", true, true, "Three items", 30, 41, 76},
        {"rolled in without text", true, true, "", 30, 28, 63},
    };
    for (const TVariant& V : Variants) {
        SCOPED_TRACE(V.Name);
        BuildExample(V.CaptionBand);
        Item->SetRolledInText(V.RolledInText);
        Item->SetRolledIn(V.RolledIn);
        Layout();
        EXPECT_EQ(Section->Items().AbsYPos(), V.ItemListY);
        EXPECT_EQ(Item->Height(), V.ItemHeight);
        EXPECT_EQ(Section->Height(), V.SectionHeight);
        if (V.RolledIn) {
            EXPECT_EQ(Item->RolledInTextY(), 30 + 6 + 13 + 1 + 2);
        }
        delete Form;
    }
}

TEST_F(LayoutTest, TextsShapeTheHeights) {
    BuildExample(true);
    // Empty texts have no height.
    Item->SetCaption("");
    SubItem->SetCaption("");
    Layout();
    EXPECT_EQ(Item->CaptionSize(), TSize{});
    EXPECT_EQ(SubItem->Height(), 0);
    EXPECT_EQ(Item->Height(), 53 - 13 - 13);

    // A caption wider than its room wraps and makes the item taller; Caption2 takes its room
    // first, 10 pixels apart.
    Item->SetCaption("A caption long enough to need two lines at this width");
    Item->SetCaption2("12 MB");
    Layout();
    const int Lines = Item->CaptionSize().cy;
    EXPECT_TRUE(Lines > 13 && Lines % 13 == 0) << Lines;
    EXPECT_EQ(Item->Height(), 27 + Lines);
    EXPECT_LE(Item->CaptionSize().cx,
              Item->GetAvailableCaptionWidth() - Item->Caption2Size().cx - Caption2Gap);
    // Item: 264 − 7 − 4 − 5 − 14 (check box) − 22 (roll column); sub-item: 223 − 6 − 6 − 5 − 12
    // − 6.
    EXPECT_EQ(Item->GetAvailableCaptionWidth(), 212);
    EXPECT_EQ(SubItem->GetAvailableCaptionWidth(), 188);
}

TEST_F(LayoutTest, CheckBoxSizesFollowTheStateGlyphs) {
    BuildExample(true);
    EXPECT_EQ(Item->GetCheckboxSize(), (TSize{14, 14}));
    Item->SetEnabled(false);
    EXPECT_EQ(Item->GetCheckboxSize(), (TSize{14, 14}));
    EXPECT_EQ(SubItem->GetCheckboxSize(), (TSize{12, 12}));
    // A sub-item made while its item was disabled has no check box at all.
    EXPECT_EQ(Item->SubItems().Add("No box", "", false)->GetCheckboxSize(), TSize{});
    EXPECT_EQ(Item->RollColumnWidth(), 16 + RightGap);
}

TEST_F(LayoutTest, TheScrollBarFollowsTheContent) {
    NewTree(300, 80);
    Section = Tree->Sections().Add("Section", true);
    Item = Section->Items().Add("Item", "", "");
    SubItem = Item->SubItems().Add("Sub-item", "", false);
    Repaint();
    ASSERT_EQ(Tree->ContentHeight(), 98);
    TScrollBar& Bar = *Tree->ScrollBar();
    EXPECT_TRUE(Bar.Visible());
    EXPECT_EQ(Bar.Min(), 0);
    EXPECT_EQ(Bar.Max(), 98);
    EXPECT_EQ(Bar.PageSize(), 81);
    EXPECT_EQ(Bar.MaxPosition(), 18);
    EXPECT_EQ(Bar.Kind(), sbVertical);
    EXPECT_EQ(Bar.Align(), alRight);

    EXPECT_TRUE(Tree->SetOffsetY(50, false));
    EXPECT_EQ(Tree->OffsetY(), 18);
    EXPECT_EQ(Bar.Position(), 18);
    EXPECT_FALSE(Tree->SetOffsetY(50, false));

    // Shrinking below the offset pulls it back at the next paint.
    Item->SetRolledInText("Folded");
    Item->SetRolledIn(true);
    Repaint();
    EXPECT_EQ(Tree->ContentHeight(), 98 - 53 + 41);
    EXPECT_EQ(Tree->OffsetY(), 98 - 53 + 41 - 80);

    // A tree that fits hides the bar and does not scroll.
    Item->SetRolledInText("");
    Repaint();
    EXPECT_EQ(Tree->ContentHeight(), 98 - 53 + 28);
    EXPECT_FALSE(Bar.Visible());
    EXPECT_EQ(Tree->OffsetY(), 0);
    EXPECT_FALSE(Tree->SetOffsetY(5, false));
    EXPECT_EQ(Tree->OffsetY(), 0);
}

TEST_F(LayoutTest, TheScrollBarScrollsTheTree) {
    NewTree(300, 80);
    Section = Tree->Sections().Add("Section", true);
    for (int I = 0; I < 5; ++I)
        Section->Items().Add("Item", "", "")->SubItems().Add("S", "", false);
    Repaint();
    TScrollBar& Bar = *Tree->ScrollBar();
    // One click on the lower arrow: a small change of 20 pixels.
    Input().Click(Bar, {Bar.Width() / 2, Bar.Height() - 3});
    EXPECT_EQ(Tree->OffsetY(), 20);
    EXPECT_EQ(Bar.Position(), 20);
    // The page below the thumb: a large change of 60.
    Input().Click(Bar, {Bar.Width() / 2, Bar.PartRect(TScrollBarPart::PageDown).Bottom - 1});
    EXPECT_EQ(Tree->OffsetY(), 80);
}

}  // namespace
}  // namespace morvane
