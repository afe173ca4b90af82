// The layout kept from paint to paint: after any sequence of changes, a paint that reuses the
// kept layout shows and places exactly what a paint with a fresh layout shows and places.

#include <random>
#include <string>
#include <vector>

#include "TreeFixture.h"

namespace morvane {
namespace {

class LayoutCacheTest : public TreeTest {
  protected:
    std::vector<TColor32> Picture() const {
        const TBitmap32& B = Tree->Bitmap();
        return {B.Bits(), B.Bits() + std::size_t(B.Width()) * std::size_t(B.Height())};
    }
    // Every element's box and caption sizes, in tree order.
    std::vector<int> Geometry() const {
        std::vector<int> G;
        const auto Add = [&G](const TTCLGeometry& E, TSize Caption) {
            for (int V : {E.AbsXPos(), E.AbsYPos(), E.Width(), E.Height(), Caption.cx, Caption.cy})
                G.push_back(V);
        };
        G.push_back(Tree->ContentHeight());
        for (const TModernTreeCheckListSection* S : Tree->Sections()) {
            Add(*S, S->CaptionSize());
            for (const TModernTreeCheckListItem* I : S->Items()) {
                Add(*I, I->CaptionSize());
                for (const TModernTreeCheckListSubItem* B : I->SubItems())
                    Add(*B, B->CaptionSize());
            }
        }
        return G;
    }
    std::string Words(std::mt19937& Rng) {
        static const char* const kWords[] = {
            "Files", "a",    "Documents and settings", "W", "temporary",
            "iiiii", "MMMM", "of the system"};
        std::string Text;
        for (int N = int(Rng() % 6); N >= 0; --N) {
            if (!Text.empty()) Text += ' ';
            Text += kWords[Rng() % std::size(kWords)];
        }
        return Text;
    }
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
                if (Item && Sub) Item->SubItems().Delete(0);
                break;
            case 9:
                Tree->Sections().Get(int(Rng() % 3))->Items().Add(Words(Rng), "", "");
                break;
            case 10: {
                auto& Items = Tree->Sections().Get(int(Rng() % 3))->Items();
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
                if (Item) Tree->SelectItem(Item, Sub ? static_cast<TObject*>(Sub) : Item, true);
                break;
        }
        Repaint();
        ASSERT_TRUE(Tree->LayoutValid());
        const std::vector<TColor32> Kept = Picture();
        const std::vector<int> KeptGeometry = Geometry();
        Tree->InvalidateLayout();
        Repaint();
        ASSERT_EQ(Geometry(), KeptGeometry) << "step " << Step << ", change " << Kind;
        ASSERT_TRUE(Picture() == Kept) << "step " << Step << ", change " << Kind;
    }
}

}  // namespace
}  // namespace morvane
