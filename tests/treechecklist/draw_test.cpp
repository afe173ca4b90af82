// What the tree paints, pixel by pixel where the positions are fixed.
//
// The tree is the worked example of the layout (item at 10/30, 264 × 53; sub-item at 40/60)
// on a white background, with the fixture's solid-colour skins.

#include <cmath>
#include <filesystem>

#include "TreeFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

constexpr TColor32 White = clWhite32;
constexpr TColor32 Highlight = 0xFF407AD5;
constexpr TColor32 RuleBlue = 0xFF3D95FF;
constexpr TColor32 Red = Color32(255, 0, 0);

class DrawTest : public TreeTest {
  protected:
    void Build(int Height = 200) {
        NewTree(284 + GetSystemMetrics(SM_CXVSCROLL), Height);
        Tree->SetBackColor(clWhite);
        Section = Tree->Sections().Add("Section", true);
        Item = Section->Items().Add("Item", "Size", "");
        SubItem = Item->SubItems().Add("Sub-item", "42", false);
        Repaint();
    }
    // Whether a rectangle of the drawing bitmap holds only Colour.
    bool Only(const TRect& R, TColor32 Colour) const {
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                if (At(X, Y) != Colour) return false;
        return true;
    }

    TModernTreeCheckListSection* Section = nullptr;
    TModernTreeCheckListItem* Item = nullptr;
    TModernTreeCheckListSubItem* SubItem = nullptr;
};

TEST_F(DrawTest, GlyphsSitWhereThePositionRulesPutThem) {
    Build();
    // Item check box at (17, 37): the line is 13 high, the box 14, so one pixel below the line.
    EXPECT_EQ(At(17, 37), GlyphColour(tclgChkLOff));
    EXPECT_EQ(At(16, 37), White);
    EXPECT_EQ(At(17, 36), White);
    // Roll button at (254, 35), one pixel above the caption line.
    EXPECT_EQ(At(254, 35), GlyphColour(tclgRollIn));
    EXPECT_EQ(At(269, 50), GlyphColour(tclgRollIn));
    // Sub-item box at (40, 61): a 12-pixel box centred on the 13-pixel line, plus one.
    EXPECT_EQ(At(40, 61), GlyphColour(tclgChkSOff));
    EXPECT_EQ(At(40, 60), White);

    SubItem->SetChecked(true);
    Item->SetEnabled(false);
    Item->SetRolledIn(true);
    Repaint();
    EXPECT_EQ(At(17, 37), GlyphColour(tclgDisabled));
    EXPECT_EQ(At(254, 35), GlyphColour(tclgRollOut));
}

TEST_F(DrawTest, AGlyphGoesBetweenTheBoxAndTheCaption) {
    WriteSolidPNG(Dir + "g.png", 16, 16, Red);
    Build();
    Item->SetGlyph("g.png");
    Repaint();
    // x1 = 17 + 14 + 5; the 16-pixel glyph is centred on the 13-pixel line (−3 div 2 = −1).
    EXPECT_EQ(At(36, 35), Red);
    EXPECT_EQ(At(51, 50), Red);
    EXPECT_EQ(At(36, 34), White);
    EXPECT_EQ(Item->CaptionRect().Left, 36 + 16 + GlyphGap);
}

TEST_F(DrawTest, NothingSelectedShowsNoFrameAndNoHighlight) {
    Build();
    EXPECT_EQ(At(10, 30), White);
    EXPECT_EQ(At(34, 55), White);
    EXPECT_TRUE(Only({34, 35, 38, 38}, White));
}

TEST_F(DrawTest, TheSelectedItemShowsItsFrameAndHighlight) {
    Build();
    Tree->SelectItem(Item, Item, true);
    Repaint();
    EXPECT_EQ(At(10, 30), SliceColour(tcleXSelOuter, tclsTopLeft));
    EXPECT_EQ(At(273, 82), SliceColour(tcleXSelOuter, tclsBottomRight));
    // The sub-item list frame follows the item's Selected.
    EXPECT_EQ(At(34, 55), SliceColour(tcleSelInner, tclsTopLeft));
    // The highlight runs from 2 left of the caption and 1 above it.
    const int X2 = 36, YT = 36;
    EXPECT_EQ(At(X2 - 2, YT - 1), Highlight);
    const TColor32 Frame = SliceColour(tcleXSelOuter, tclsCentre);
    EXPECT_EQ(At(X2 - 3, YT), Frame);
    EXPECT_EQ(At(X2 + Item->CaptionSize().cx + 2, YT + 13 + 1), Highlight);
    EXPECT_EQ(At(X2 + Item->CaptionSize().cx + 3, YT), Frame);
    // Caption text white on it; Caption2 is never highlighted.
    bool WhiteText = false;
    for (int X = X2; X < X2 + Item->CaptionSize().cx; ++X)
        for (int Y = YT; Y < YT + 13; ++Y) WhiteText |= At(X, Y) == White;
    EXPECT_TRUE(WhiteText);
    EXPECT_FALSE(Only({200, YT, 250, YT + 13}, Frame));
    EXPECT_TRUE(Only({200, YT + 13, 250, YT + 14}, Frame));
    EXPECT_TRUE(Only({57, 58, 60, 60}, SliceColour(tcleSelInner, tclsTopMiddle)));
}

TEST_F(DrawTest, TheSelectedSubItemIsHighlightedInsideBothFrames) {
    Build();
    Tree->SelectItem(Item, SubItem, true);
    Repaint();
    EXPECT_EQ(At(10, 30), SliceColour(tcleSelOuter, tclsTopLeft));
    EXPECT_EQ(At(34, 55), SliceColour(tcleSelInner, tclsTopLeft));
    // Sub-item text at 40 + 12 + 5 = 57; its highlight from 2 left and 2 above.
    EXPECT_EQ(At(55, 58), Highlight);
    EXPECT_EQ(At(54, 58), SliceColour(tcleSelInner, tclsTopMiddle));
    EXPECT_TRUE(Only({31, 36, 34, 38}, SliceColour(tcleSelOuter, tclsCentre)));
}

TEST_F(DrawTest, SubItemsWithoutBoxOrCountKeepTheirSpace) {
    Build();
    Tree->SetDrawCount(false);
    TModernTreeCheckListItem* Later = Section->Items().Add("Later", "", "");
    Later->SetEnabled(false);
    TModernTreeCheckListSubItem* NoBox = Later->SubItems().Add("No box", "99", false);
    Repaint();
    // The empty glyph stands in for the box, and the text starts 5 pixels in.
    const int X = NoBox->AbsXPos(), Y = NoBox->AbsYPos();
    EXPECT_EQ(At(X, Y + 7), GlyphColour(tclgEmpty));
    EXPECT_FALSE(Only({X + 5, Y, X + 5 + NoBox->CaptionSize().cx, Y + 13}, White));
    // No count painted, though laid out.
    EXPECT_GT(NoBox->Caption2Size().cx, 0);
    const int Right = X + 5 + NoBox->GetAvailableCaptionWidth();
    EXPECT_TRUE(Only({Right - NoBox->Caption2Size().cx, Y, Right, Y + 13}, White));
    // The earlier sub-item still paints its count.
    const int SubRight = 57 + SubItem->GetAvailableCaptionWidth();
    EXPECT_FALSE(Only({SubRight - SubItem->Caption2Size().cx, 60, SubRight, 73}, White));
}

TEST_F(DrawTest, TheSectionRuleFadesFromBlueToTheBackground) {
    // 510 wide, so that x = 253 weighs exactly 126.5 and rounds to the even 126.
    NewTree(510 + GetSystemMetrics(SM_CXVSCROLL), 200);
    Tree->SetBackColor(clWhite);
    Tree->Sections().Add("Section", true);
    Repaint();
    const int Y = 4 + 13 + 2;
    EXPECT_EQ(At(0, Y), RuleBlue);
    EXPECT_EQ(At(253, Y), CombineReg(White, RuleBlue, 126));
    EXPECT_EQ(At(509, Y), CombineReg(White, RuleBlue, int(std::nearbyint(509 * 0.5))));
    EXPECT_EQ(At(510, Y), White);
    EXPECT_EQ(At(0, Y + 1), White);

    Tree->SetBackColor(clYellow);
    Repaint();
    EXPECT_EQ(At(509, Y), CombineReg(Color32(clYellow), RuleBlue, 254));
}

TEST_F(DrawTest, AWrappedCaptionGetsOneHighlight) {
    Build();
    Item->SetCaption("Caption long enough to wrap onto two lines");
    Tree->SelectItem(Item, Item, true);
    Repaint();
    ASSERT_EQ(Item->CaptionSize().cy, 26);
    EXPECT_EQ(At(34, 35), Highlight);
    EXPECT_EQ(At(34, 36 + 26 + 1), Highlight);
    EXPECT_EQ(At(34, 36 + 26 + 2), SliceColour(tcleXSelOuter, tclsCentre));
}

TEST_F(DrawTest, ItemsOutsideTheBandPaintNothingAndRegisterNothing) {
    Build(60);
    TModernTreeCheckListItem* Second = Section->Items().Add("Second", "", "");
    Second->SubItems().Add("Sub", "", false);
    Repaint();
    // Item 2 starts at 30 + 53 + 5 = 88, below the 60-pixel band.
    EXPECT_TRUE(Tree->MouseRects().HasOwner(Item));
    EXPECT_FALSE(Tree->MouseRects().HasOwner(Second));
    // Scrolled by 30, the first item is cut at the top but painted whole.
    Tree->SetOffsetY(30, false);
    EXPECT_EQ(Tree->OffsetY(), 30);
    EXPECT_EQ(At(254, 5), GlyphColour(tclgRollIn));
    EXPECT_TRUE(Tree->MouseRects().HasOwner(Second));
}

TEST_F(DrawTest, NothingIsPaintedWhileTheLockIsHeld) {
    Build();
    Tree->SelectItem(Item, Item, true);
    Tree->BeginUpdate();
    Repaint();
    EXPECT_TRUE(Only({0, 0, Tree->Bitmap().Width(), Tree->Bitmap().Height()}, White));
    Tree->EndUpdate();
    EXPECT_EQ(At(10, 30), SliceColour(tcleXSelOuter, tclsTopLeft));
}

TEST_F(DrawTest, AnIncompleteSkinSetPaintsNoTree) {
    std::filesystem::remove(Dir + "list_glyph_empty.png");
    Build(50);
    EXPECT_FALSE(Tree->Graphics().Complete);
    EXPECT_TRUE(Only({0, 0, Tree->Bitmap().Width(), Tree->Bitmap().Height()}, White));
    EXPECT_EQ(Tree->MouseRects().Count(), 0);
    // The scroll bar still follows the layout of the last paint: there was none.
    EXPECT_EQ(Tree->ContentHeight(), 0);
    EXPECT_FALSE(Tree->ScrollBar()->Visible());
}

}  // namespace
}  // namespace morvane
