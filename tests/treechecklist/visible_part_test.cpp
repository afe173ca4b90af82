// A tree larger than its form holds only the part the form shows: that part shows the pixels the
// same tree shows there on a form large enough to hold it, a repaint of a piece shows exactly
// what the whole paint showed, and the mouse, the keys and the wheel act on a partly shown tree
// as on a whole one. The default skin set, whose frames are stretched pictures, paints them.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "SampleTree.h"
#include "gui/kernel/SystemInfo.h"
#include "kit/PackageFixture.h"
#include "kit/PixelCompare.h"

namespace morvane {
namespace {

// The sample tree and, below it, Extra groups of three parts; every fourth group has a glyph,
// every fifth is rolled in.
void BuildTallTree(TModernTreeCheckList& Tree, int Extra) {
    BuildSampleTree(Tree);
    Tree.BeginUpdate();
    TModernTreeCheckListSection* More = Tree.Sections().Add("More components", true);
    for (int I = 0; I < Extra; ++I) {
        TModernTreeCheckListItem* Group =
            More->Items().Add("Component group " + std::to_string(I), std::to_string(I + 1) + " MB",
                              I % 4 == 0 ? "glyph_folder.png" : "");
        for (int P = 0; P < 3; ++P)
            Group->SubItems().Add("Part " + std::to_string(P + 1), "", (I + P) % 2 == 0);
        if (I % 5 == 4) {
            Group->SetRolledInText("Three parts");
            Group->SetRolledIn(true);
        }
    }
    Tree.EndUpdate();
}

class VisiblePartTest : public PackageTest {
  protected:
    void TearDown() override {
        delete Form;
        PackageTest::TearDown();
    }

    // A new form with a client of ClientW × ClientH showing a tall tree at Bounds.
    TModernTreeCheckList* Show(int ClientW, int ClientH, const TRect& Bounds, int Extra = 20) {
        delete Form;
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, ClientW, ClientH);
        Form->SetClientWidth(ClientW);
        Form->SetClientHeight(ClientH);
        Tree = new TModernTreeCheckList(Form);
        Tree->SetParent(Form);
        Tree->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
        Tree->SetBackColor(clWhite);
        Form->Show();
        BuildTallTree(*Tree, Extra);
        PumpIdle();
        return Tree;
    }

    // The first item whose top lies at or below the client row Y.
    TModernTreeCheckListItem* ItemFrom(int Y) const {
        for (TModernTreeCheckListSection* S : Tree->Sections())
            for (TModernTreeCheckListItem* I : S->Items())
                if (I->AbsYPos() - Tree->OffsetY() >= Y) return I;
        return nullptr;
    }

    // Scrolls to Offset and selects the item below client row Y, with the focus rectangle that
    // a key brings.
    void ScrollAndSelect(int Offset, int Y) {
        Tree->Perform(WM_KEYDOWN, VK_HOME, 0);
        Tree->SetOffsetY(Offset, false);
        Tree->SelectItem(ItemFrom(Y), ItemFrom(Y), true);
        Tree->InvalidateBitmap();
        Tree->Invalidate();
        PumpIdle();
    }

    TForm* Form = nullptr;
    TModernTreeCheckList* Tree = nullptr;
};

// What the tree holds and shows, placed on a 400 × 300 form in several ways, against the same
// tree on a form that holds it whole, scrolled to an odd offset with a caption selected (the
// focus rectangle's dots fall on every other pixel of the whole tree), with and without a border.
TEST_F(VisiblePartTest, APartlyShownTreeShowsWhatTheWholeTreeShowsThere) {
    const int W = 700, H = 900, Offset = 201;
    struct TCase {
        TPoint At;
        int SelectY;  // the client row from which an item is selected
        TMVBorderStyle Border;
    };
    const TCase Cases[] = {
        {{-3, -156}, 200, mbsNone},      // the left edge cut off, the check boxes in view
        {{-1, -156}, 200, mbsDouble},    // the left border cut into
        {{-301, -446}, 460, mbsNone},    // the right end, its scroll bar, and the form beyond it
        {{-150, -1}, 40, mbsNone},       // the middle, just below the top
        {{250, 180}, 190, mbsSingle},    // inside the form, cut at its right and bottom
        {{-650, -850}, 850, mbsDouble},  // only the bottom-right corner
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.At.X << ", " << C.At.Y << " " << int(C.Border));
        Show(W, H, Bounds(0, 0, W, H));
        Tree->SetBorderStyle(C.Border);
        ScrollAndSelect(Offset, C.SelectY);
        ASSERT_EQ(Tree->ImageRect(), Rect(0, 0, W, H));
        // Whole, the tree is laid out at its bitmap's width less the scroll bar's.
        const int LayoutWidth = Tree->Bitmap().Width() - GetSystemMetrics(SM_CXVSCROLL);
        EXPECT_EQ(Tree->Sections().Width(), LayoutWidth);
        const auto Whole = FormPixels(*Form);

        Show(400, 300, Bounds(C.At.X, C.At.Y, W, H));
        Tree->SetBorderStyle(C.Border);
        ScrollAndSelect(Offset, C.SelectY);
        const TRect Seen = IntersectRect(Bounds(C.At.X, C.At.Y, W, H), Form->ClientRect());
        const TRect Part = OffsetRect(Seen, -C.At.X, -C.At.Y);
        EXPECT_EQ(Tree->ImageRect(), Part);
        EXPECT_EQ(Tree->FullBitmap().Width(), Part.Width());
        EXPECT_EQ(Tree->FullBitmap().Height(), Part.Height());
        const TRect Inner =
            IntersectRect(Part, InflateRect(Rect(0, 0, W, H), -C.Border, -C.Border));
        EXPECT_EQ(Tree->Bitmap().Width(), Inner.Width());
        EXPECT_EQ(Tree->Bitmap().Height(), Inner.Height());
        EXPECT_EQ(Tree->OffsetY(), Offset);
        EXPECT_EQ(Tree->Sections().Width(), LayoutWidth);
        auto Shown = FormPixels(*Form);
        EXPECT_EQ(DifferingPixels(*Shown, Seen, *Whole, -C.At.X, -C.At.Y), 0);

        // A piece repainted, once from the image held and once rendered anew.
        const TRect Piece = Rect(Seen.Left + 7, Seen.Top + 5, Seen.Left + 61, Seen.Top + 49);
        Form->InvalidateClientRect(Piece, false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*Shown, Form->ClientRect(), *FormPixels(*Form)), 0);
        Tree->InvalidateBitmap();
        Form->InvalidateClientRect(Piece, false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*Shown, Form->ClientRect(), *FormPixels(*Form)), 0);
    }
}

// A tree of 8000 × 8000 on a 400 × 300 form holds the form's worth of pixels, and they are those
// of a tree of the same width, scrolled to the same content rows, on a form that holds it whole.
TEST_F(VisiblePartTest, AHugeTreeHoldsOnlyThePartItsFormShows) {
    const int Side = 8000, Top = 4001, Extra = 150;
    Show(8000, 300, Bounds(0, 0, Side, 300), Extra);
    ASSERT_GT(Tree->ContentHeight(), Top + 300);
    Tree->SetOffsetY(Top, false);
    PumpIdle();
    const auto Whole = FormPixels(*Form);

    Show(400, 300, Bounds(-3, -Top, Side, Side), Extra);
    EXPECT_EQ(Tree->ImageRect(), Rect(3, Top, 403, Top + 300));
    EXPECT_EQ(Tree->FullBitmap().Width() * Tree->FullBitmap().Height(), 400 * 300);
    EXPECT_EQ(Tree->Bitmap().Width() * Tree->Bitmap().Height(), 400 * 300);
    EXPECT_EQ(DifferingPixels(*FormPixels(*Form), Form->ClientRect(), *Whole, 3, 0), 0);
}

// The state a user can see and change: scrolling, the selection, and every element's place,
// check state and roll state.
std::vector<int> StateOf(const TModernTreeCheckList& Tree) {
    std::vector<int> V{Tree.OffsetY(), Tree.ContentHeight()};
    int S = -1, I = -1, Sub = -1;
    V.push_back(Tree.GetCurrentSelectionPos(S, I, Sub));
    V.insert(V.end(), {S, I, Sub});
    for (const TModernTreeCheckListSection* Section : Tree.Sections())
        for (const TModernTreeCheckListItem* Item : Section->Items()) {
            V.insert(V.end(), {Item->AbsXPos(), Item->AbsYPos(), Item->Width(), Item->Height(),
                               Item->GetCheckedEx(), Item->RolledIn()});
            for (const TModernTreeCheckListSubItem* Part : Item->SubItems())
                V.insert(V.end(), {Part->AbsYPos(), Part->Checked()});
        }
    return V;
}

// What the mouse rectangles answer on a grid over Area (client coordinates): the element (by
// its place in the tree) and the part.
std::vector<int> HitsOf(const TModernTreeCheckList& Tree, const TRect& Area) {
    std::unordered_map<const TObject*, int> Index;
    for (const TModernTreeCheckListSection* Section : Tree.Sections())
        for (const TModernTreeCheckListItem* Item : Section->Items()) {
            Index.emplace(Item, int(Index.size()));
            for (const TModernTreeCheckListSubItem* Part : Item->SubItems())
                Index.emplace(Part, int(Index.size()));
        }
    std::vector<int> V;
    for (int Y = Area.Top; Y < Area.Bottom; Y += 3)
        for (int X = Area.Left; X < Area.Right; X += 3) {
            const TMouseRect* R = Tree.MouseRects().DoHitTest({X, Y + Tree.OffsetY()});
            V.push_back(R ? Index.at(R->Owner()) * 4 + R->Pos() : -1);
        }
    return V;
}

// A user's session on a tree of 420 × 900, once whole on a form that holds it and once at
// (−11, −301) on a 400 × 300 form: every click, double click, wheel turn and key lands on the
// same element and changes the same state, and the form shows the same pixels after each.
TEST_F(VisiblePartTest, InputActsOnAPartlyShownTreeAsOnAWholeOne) {
    const int W = 420, H = 900;
    const TRect Shown = Rect(11, 301, 411, 601);  // the part the small form shows
    struct TRun {
        std::vector<std::vector<int>> States, Hits;
        std::vector<std::unique_ptr<TBitmap32>> Pictures;
    };
    const auto Run = [&](bool Whole) {
        TRun R;
        Show(Whole ? W : 400, Whole ? H : 300, Bounds(Whole ? 0 : -11, Whole ? 0 : -301, W, H));
        const auto Record = [&] {
            PumpIdle();
            if (!Whole) {
                EXPECT_EQ(Tree->ImageRect(), Shown);
            }
            R.States.push_back(StateOf(*Tree));
            R.Hits.push_back(HitsOf(*Tree, Shown));
            R.Pictures.push_back(FormPixels(*Form));
        };
        // Client points of the tree, all inside the part the small form shows.
        const auto Seen = [&](TPoint P) {
            EXPECT_TRUE(Shown.Contains(P)) << P.X << ", " << P.Y;
            return P;
        };
        const auto Click = [&](TPoint P, bool Double = false) {
            AdvanceTime(1000);
            if (Double)
                Input().DoubleClick(*Tree, Seen(P));
            else
                Input().Click(*Tree, Seen(P));
            Record();
        };
        const auto Top = [&](const TTCLGeometry& E) { return E.AbsYPos() - Tree->OffsetY(); };
        Record();
        const TModernTreeCheckListItem* Item = ItemFrom(330);
        Click({Item->AbsXPos() + 14, Top(*Item) + 12});  // its check box
        Item = ItemFrom(400);
        Click({Item->AbsXPos() + Item->Width() - 12, Top(*Item) + 12});  // its roll glyph
        Item = ItemFrom(320);
        while (Item->RolledIn() || Item->SubItems().Count() < 2) Item = ItemFrom(Top(*Item) + 1);
        const TModernTreeCheckListSubItem* Part = Item->SubItems().Get(1);
        Click({Part->AbsXPos() + 5, Top(*Part) + 6});                        // its check box
        Click({Part->AbsXPos() + 40, Top(*Part) + 6}, true);                 // its caption, twice
        Click({Item->AbsXPos() + Item->Width() / 2, Top(*Item) + 2}, true);  // the body, twice
        Input().MoveTo(*Tree, Seen({200, 450}));
        Input().Wheel(-WHEEL_DELTA);
        Record();
        for (int Key : {VK_DOWN, VK_DOWN, VK_NEXT, VK_LEFT, VK_RIGHT, VK_SPACE, VK_LEFT, VK_UP,
                        VK_PRIOR, VK_END, VK_HOME}) {
            Input().PressKey(Key);
            Record();
        }
        Input().MoveTo(*Tree, Seen({200, 500}));
        Input().Wheel(-3 * WHEEL_DELTA);
        Record();
        Click({200, 302});  // wherever it lands, the same as on the whole tree
        return R;
    };
    const TRun Whole = Run(true);
    const TRun Part = Run(false);
    ASSERT_EQ(Part.States.size(), Whole.States.size());
    for (std::size_t Step = 0; Step < Whole.States.size(); ++Step) {
        SCOPED_TRACE(testing::Message() << "step " << Step);
        EXPECT_EQ(Part.States[Step], Whole.States[Step]);
        EXPECT_EQ(Part.Hits[Step], Whole.Hits[Step]);
        EXPECT_EQ(DifferingPixels(*Part.Pictures[Step], Rect(0, 0, 400, 300), *Whole.Pictures[Step],
                                  11, 301),
                  0);
    }
    // The session did change things, and scrolled.
    std::set<int> Offsets;
    for (std::size_t Step = 1; Step < Whole.States.size(); ++Step) {
        EXPECT_NE(Whole.States[Step], Whole.States[Step - 1]) << "step " << Step;
        Offsets.insert(Whole.States[Step][0]);
    }
    EXPECT_GT(Offsets.size(), 3u);
}

// A press and a double click that reach a partly shown tree right after it moved, before a
// paint, land on what the whole tree has under them.
TEST_F(VisiblePartTest, AClickRightAfterTheTreeMovedLandsAsOnAWholeTree) {
    const auto Session = [&](bool Whole) {
        Show(Whole ? 420 : 400, Whole ? 900 : 300,
             Bounds(Whole ? 0 : -11, Whole ? 0 : -301, 420, 900));
        if (!Whole) {
            EXPECT_EQ(Tree->ImageRect(), Rect(11, 301, 411, 601));
        }
        const TModernTreeCheckListItem* Tools = Tree->Sections().Get(0)->Items().Get(0);
        const TModernTreeCheckListItem* Later = ItemFrom(330);
        std::vector<std::vector<int>> States;
        const auto Send = [&](unsigned Msg, int Top, TPoint At) {
            if (!Whole) Tree->SetTop(Top);
            Tree->Perform(Msg, 0, MakeMouseLParam(At.X, At.Y));
            States.push_back(StateOf(*Tree));
            PumpIdle();
        };
        // Brought into view: the first item's check box, then a later item's caption.
        Send(WM_LBUTTONDOWN, -11, {Tools->AbsXPos() + 14, Tools->AbsYPos() + 12});
        Send(WM_LBUTTONDBLCLK, -301, {Later->AbsXPos() + 50, Later->AbsYPos() + 10});
        return States;
    };
    const auto Whole = Session(true);
    EXPECT_EQ(Session(false), Whole);
    EXPECT_NE(Whole[0], Whole[1]);
}

}  // namespace
}  // namespace morvane
