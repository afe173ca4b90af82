// The layout kept from paint to paint: after any sequence of changes, a paint that reuses the
// kept layout shows and places exactly what a paint with a fresh layout shows and places, and
// the captions' kept widths place the tree as a new tree of the same content is placed.

#include <random>
#include <string>
#include <vector>

#include "TreeFixture.h"

namespace morvane {
namespace {

// Drives one tree through random edits and compares three results for each state: a paint that may
// reuse the kept layout, a paint after the layout was thrown away, and a second tree built from
// the same content. The pixel and geometry snapshots are copies, so the first paint's values
// outlive the second paint, and they must be taken before the layout is invalidated. One seeded
// generator is passed to the helpers and decides the changes.
class LayoutCacheTest : public TreeTest {
  protected:
    std::vector<TColor32> Picture() const {
        const TBitmap32& B = Tree->Bitmap();
        return {B.Bits(), B.Bits() + std::size_t(B.Width()) * std::size_t(B.Height())};
    }
    // Every element's box and caption sizes, in tree order; with ShownOnly not those of
    // rolled-in items' sub-items, which keep what the last layout that showed them gave.
    std::vector<int> Geometry() const { return Geometry(*Tree, false); }
    // One flat list without labels: two results are compared position by position, so the order of
    // the pushes must be the same for both. One section with one item and one sub-item gives 1 + 6
    // + 8 + 6 = 21 numbers.
    static std::vector<int> Geometry(const TModernTreeCheckList& Of, bool ShownOnly) {
        std::vector<int> G;
        const auto Add = [&G](const TTCLGeometry& E, TSize Caption) {
            for (int V : {E.AbsXPos(), E.AbsYPos(), E.Width(), E.Height(), Caption.cx, Caption.cy})
                G.push_back(V);
        };
        G.push_back(Of.ContentHeight());
        for (const TModernTreeCheckListSection* S : Of.Sections()) {
            Add(*S, S->CaptionSize());
            for (const TModernTreeCheckListItem* I : S->Items()) {
                Add(*I, I->CaptionSize());
                G.push_back(I->Caption2Size().cx);
                G.push_back(I->RolledInTextSize().cx);
                // The item's own eight numbers are already in the list; only its sub-items are
                // left out. A new tree has no earlier layout that showed them, so their boxes
                // could not be compared.
                if (ShownOnly && I->RolledIn()) continue;
                for (const TModernTreeCheckListSubItem* B : I->SubItems())
                    Add(*B, B->CaptionSize());
            }
        }
        return G;
    }
    // The geometry of a new tree beside this one with the same content, font and width.
    std::vector<int> TwinGeometry() {
        // The form is both owner and parent, so without the delete below each step would leave
        // another tree on it.
        auto* Twin = new TModernTreeCheckList(Form);
        Twin->SetParent(Form);
        Twin->SetBounds(0, 0, Tree->Width(), Tree->Height());
        Twin->Font().Assign(Tree->Font());
        Twin->BeginUpdate();
        for (const TModernTreeCheckListSection* S : Tree->Sections()) {
            TModernTreeCheckListSection* TS = Twin->Sections().Add(S->Caption(), S->ShowCaption());
            for (const TModernTreeCheckListItem* I : S->Items()) {
                TModernTreeCheckListItem* TI = TS->Items().Add(I->Caption(), I->Caption2(), "");
                if (!I->Glyph().empty()) TI->SetGlyph(I->Glyph());
                TI->SetRolledInText(I->RolledInText());
                for (const TModernTreeCheckListSubItem* B : I->SubItems())
                    TI->SubItems().Add(B->Caption(), B->Caption2(), B->Checked());
                // Scroll offset, selection and Enabled are not copied. The first two must not move
                // any position, and the test never changes the third.
                TI->SetRolledIn(I->RolledIn());
            }
        }
        Twin->EndUpdate();
        Twin->InvalidateBitmap();
        Twin->Repaint();
        PumpIdle();
        std::vector<int> G = Geometry(*Twin, true);
        delete Twin;
        return G;
    }
    std::string Words(std::mt19937& Rng) {
        static const char* const kWords[] = {
            "Files", "a",    "Documents and settings", "W", "temporary",
            "iiiii", "MMMM", "of the system"};
        std::string Text;
        // Rng() % 6 gives 0 to 5 and the loop runs once more than that, so a text has one to six
        // entries and is never empty; a draw of 2 joins three.
        for (int N = int(Rng() % 6); N >= 0; --N) {
            if (!Text.empty()) Text += ' ';
            Text += kWords[Rng() % std::size(kWords)];
        }
        return Text;
    }
    // Collects the items anew on each call because a change may have deleted some, and gives each
    // the same chance whatever its section. The empty check also avoids a remainder by zero.
    TModernTreeCheckListItem* AnyItem(std::mt19937& Rng) {
        std::vector<TModernTreeCheckListItem*> All;
        for (TModernTreeCheckListSection* S : Tree->Sections())
            for (TModernTreeCheckListItem* I : S->Items()) All.push_back(I);
        return All.empty() ? nullptr : All[Rng() % All.size()];
    }
};

TEST_F(LayoutCacheTest, AKeptLayoutPaintsLikeAFreshOneAfterRandomChanges) {
    NewTree(300, 420);
    std::mt19937 Rng(20261226);
    for (int S = 0; S < 3; ++S) {
        TModernTreeCheckListSection* Section = Tree->Sections().Add(Words(Rng), S != 1);
        for (int I = 0; I < 5; ++I) {
            TModernTreeCheckListItem* Item = Section->Items().Add(Words(Rng), "12 MB", "");
            for (int B = int(Rng() % 4); B > 0; --B)
                Item->SubItems().Add(Words(Rng), std::to_string(Rng() % 1000), Rng() % 2 != 0);
        }
    }
    const std::string GlyphFile = "list_" + std::string(TCLGlyphNames[tclgRollIn]) + ".png";
    int Width = 300;
    for (int Step = 0; Step < 200; ++Step) {
        TModernTreeCheckListItem* Item = AnyItem(Rng);
        TModernTreeCheckListSubItem* Sub =
            Item && Item->SubItems().Count() > 0
                ? Item->SubItems().Get(int(Rng() % unsigned(Item->SubItems().Count())))
                : nullptr;
        const unsigned Kind = Rng() % 16;
        switch (Kind) {
            case 0:
                if (Item) Item->SetCaption(Words(Rng));
                break;
            case 1:
                if (Item) Item->SetCaption2(Rng() % 2 ? "" : Words(Rng));
                break;
            case 2:
                if (Sub) Sub->SetCaption(Words(Rng));
                break;
            case 3:
                if (Sub) Sub->SetCaption2(Words(Rng));
                break;
            case 4:
                if (Sub) Sub->SetChecked(!Sub->Checked());
                break;
            case 5:
                if (Item) Item->SetRolledIn(!Item->RolledIn());
                break;
            case 6:
                if (Item) Item->SetRolledInText(Words(Rng));
                break;
            case 7:
                if (Item) Item->SubItems().Add(Words(Rng), "1", false);
                break;
            case 8:
                // Sub only shows that the list is not empty; the first sub-item goes, whichever
                // was drawn.
                if (Item && Sub) Item->SubItems().Delete(0);
                break;
            case 9:
                Tree->Sections().Get(int(Rng() % 3))->Items().Add(Words(Rng), "", "");
                break;
            case 10: {
                auto& Items = Tree->Sections().Get(int(Rng() % 3))->Items();
                // Keeps at least one item per section, so AnyItem finds one in every step. Item
                // may be the one deleted, but nothing after the switch uses it.
                if (Items.Count() > 1) Items.Delete(int(Rng() % unsigned(Items.Count())));
                break;
            }
            case 11:
                Tree->Sections().Get(int(Rng() % 3))->SetCaption(Words(Rng));
                break;
            case 12:
                Tree->Font().SetSize(7 + int(Rng() % 6));
                break;
            case 13:
                Width = 200 + int(Rng() % 200);
                Tree->SetBounds(0, 0, Width, 420);
                break;
            case 14:
                if (Item) Item->SetGlyph(Rng() % 2 ? GlyphFile : "missing.png");
                break;
            default:  // what moves nothing: scrolling and selecting
                Tree->SetOffsetY(int(Rng() % 400), false);
                // The cast gives both branches of the conditional a common pointer type; without a
                // sub-item the item itself is selected.
                if (Item) Tree->SelectItem(Item, Sub ? static_cast<TObject*>(Sub) : Item, true);
                break;
        }
        Repaint();
        ASSERT_TRUE(Tree->LayoutValid());
        const std::vector<TColor32> Kept = Picture();
        // Includes the sub-items of rolled-in items: on the same tree a fresh layout must leave
        // their old values alone as well.
        const std::vector<int> KeptGeometry = Geometry();
        Tree->InvalidateLayout();
        Repaint();
        ASSERT_EQ(Geometry(), KeptGeometry) << "step " << Step << ", change " << Kind;
        // Compared inside ASSERT_TRUE so that a mismatch does not print the pixels, 126000 of them
        // at 300 by 420.
        ASSERT_TRUE(Picture() == Kept) << "step " << Step << ", change " << Kind;
        ASSERT_EQ(TwinGeometry(), Geometry(*Tree, true)) << "step " << Step << ", change " << Kind;
    }
}

}  // namespace
}  // namespace morvane
