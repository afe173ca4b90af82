// The tree check list: what to back up, in sections, with folder and setting glyphs, sizes in
// the second captions, an item rolled in to one line and one the administrator has locked. A
// summary beside the tree adds up what is checked after every click and key.

#include <cstdint>
#include <map>
#include <memory>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "core/SysUtils.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Shows a check list of folders to back up, with a card that sums up the selection and a card of
// help text. Fill turns a static table into sections, items and sub-items and records each
// sub-item's size in a map. After clicks and keys in the tree, and after the check buttons, one
// update lambda rewrites the rolled-in lines and then the summary, which reads the check marks
// from the tree and the sizes from the map. The tree holds the state; the labels are recomputed
// from it in full.
constexpr int kTreeCardWidth = ColumnWidth;
constexpr int kCardHeight = CardsHeight;

// One folder of the table. SizeMB serves twice: as text in the second caption and as a number in
// the summary.
struct TLeaf {
    const char* Caption;
    int SizeMB;
    bool Checked;
};

// One item with its folders. The two flags come last and have defaults, so a row names them only
// when it differs. "Pictures" has to spell out Enabled to reach RolledIn, while "Security keys"
// gives just the one false.
struct TBranch {
    const char* Caption;
    const char* Glyph;
    std::vector<TLeaf> Leaves;
    bool Enabled = true;
    bool RolledIn = false;
};

struct TSection {
    const char* Caption;
    std::vector<TBranch> Branches;
};

std::string SizeText(std::int64_t MB) {
    // From 1024 MB up the text changes to GB with one decimal: 1023 gives "1023 MB", 1024 gives
    // "1.0 GB", and the 2146 MB of "Documents" give "2.1 GB".
    if (MB >= 1024) return Format("%.1f GB", double(MB) / 1024);
    return IntToStr(MB) + " MB";
}

// The sizes behind the sub-items' second captions, for the summary.
using TSizes = std::map<const TModernTreeCheckListSubItem*, int>;

void Fill(TModernTreeCheckList& Tree, TSizes& Sizes) {
    const TSection sections[] = {
        {"Documents and media",
         {
             {"Documents",
              "glyph_folder.png",
              {{"Letters", 120, true}, {"Invoices", 86, true}, {"Reports", 1940, false}}},
             {"Pictures",
              "glyph_folder.png",
              {{"Holidays", 12490, true}, {"Family", 5940, true}, {"Screenshots", 410, false}},
              true,
              true},
             {"Notes", "glyph_document.png", {{"Meeting notes", 12, false}, {"Recipes", 3, true}}},
         }},
        {"Settings",
         {
             {"Account", "glyph_user.png", {{"Profile", 2, true}, {"Address book", 6, true}}},
             {"Preferences",
              "glyph_gear.png",
              {{"Desktop", 1, false}, {"Keyboard shortcuts", 1, false}, {"Printers", 1, true}}},
             {"Security keys",
              "glyph_shield.png",
              {{"Locked by your administrator", 1, false}},
              false},
         }},
    };

    // Holds back painting until the matching EndUpdate, so the tree is not redrawn for each added
    // row.
    Tree.BeginUpdate();
    for (const TSection& section : sections) {
        TModernTreeCheckListSection* s = Tree.Sections().Add(section.Caption, true);
        for (const TBranch& branch : section.Branches) {
            std::int64_t total = 0;
            // The total is needed before the item exists, because it goes into the item's second
            // caption. It counts unchecked folders too, so this caption does not follow the check
            // marks.
            for (const TLeaf& leaf : branch.Leaves) total += leaf.SizeMB;
            TModernTreeCheckListItem* item =
                s->Items().Add(branch.Caption, SizeText(total), branch.Glyph);
            // Sub-items take the item's Enabled when they are made.
            item->SetEnabled(branch.Enabled);
            // Add returns the new sub-item, whose address becomes the key for its size. Summary
            // looks sizes up by the same address, so a sub-item added elsewhere needs an entry as
            // well.
            for (const TLeaf& leaf : branch.Leaves)
                Sizes[item->SubItems().Add(leaf.Caption, SizeText(leaf.SizeMB), leaf.Checked)] =
                    leaf.SizeMB;
            // Done after the folders are in, so the item is rolled in with its contents complete.
            item->SetRolledIn(branch.RolledIn);
        }
    }
    Tree.EndUpdate();
}

// Enabled leaves out items such as "Security keys", as the check buttons must. All takes them in,
// as rolling and the rolled-in lines do not touch check marks.
enum class TWhich { Enabled, All };

// Changes the items, then paints the tree once.
template <class TChange>
void ChangeItems(TModernTreeCheckList& Tree, TWhich Which, TChange Change) {
    Tree.BeginUpdate();
    for (int s = 0; s < Tree.Sections().Count(); ++s) {
        auto& items = Tree.Sections().Get(s)->Items();
        // Change may be a lambda or a plain function such as UpdateRolledInText, as long as it
        // takes an item by reference.
        for (int i = 0; i < items.Count(); ++i)
            if (Which == TWhich::All || items.Get(i)->Enabled()) Change(*items.Get(i));
    }
    Tree.EndUpdate();
}

// The line a rolled-in item shows instead of its folders.
void UpdateRolledInText(TModernTreeCheckListItem& Item) {
    const auto& subItems = Item.SubItems();
    int checked = 0;
    // Counts afresh on each call. "Pictures" starts as "3 folders, 2 checked", and the single
    // folder of "Security keys" gives "1 folder, 0 checked".
    for (int k = 0; k < subItems.Count(); ++k) checked += subItems.Get(k)->Checked() ? 1 : 0;
    Item.SetRolledInText(Format("%d %s, %d checked", subItems.Count(),
                                subItems.Count() == 1 ? "folder" : "folders", checked));
}

// Walks sections, items and sub-items and counts only enabled items, so the locked folder appears
// in neither number. With the table as filled, 8 of 13 folders are checked, 18648 MB together,
// which reads "8 of 13 folders checked" and "18.2 GB to back up".
std::string Summary(const TModernTreeCheckList& Tree, const TSizes& Sizes) {
    int checked = 0, all = 0;
    std::int64_t total = 0;
    for (int s = 0; s < Tree.Sections().Count(); ++s) {
        const auto& items = Tree.Sections().Get(s)->Items();
        for (int i = 0; i < items.Count(); ++i) {
            const TModernTreeCheckListItem* item = items.Get(i);
            if (!item->Enabled()) continue;
            for (int k = 0; k < item->SubItems().Count(); ++k) {
                const TModernTreeCheckListSubItem* sub = item->SubItems().Get(k);
                ++all;
                if (!sub->Checked()) continue;
                ++checked;
                // at() throws when a sub-item has no recorded size, where operator[] would not
                // even compile on a const map.
                total += Sizes.at(sub);
            }
        }
    }
    return Format("%d of %d folders checked\n%s to back up", checked, all, SizeText(total));
}

}  // namespace

void BuildTreePage(TPageBody& Page) {
    TCard* card = AddCard(Page, "What to back up", Margin, Margin, kTreeCardWidth, kCardHeight);
    auto* tree = new TModernTreeCheckList(Page.Owner());
    tree->SetName("BackupTree");
    tree->SetParent(card);
    tree->SetBounds(Padding, ContentTop, kTreeCardWidth - 2 * Padding,
                    kCardHeight - ContentTop - Padding);
    tree->SetBackColor(clWhite);
    tree->SetBorderStyle(mbsSingle);
    // Shared because the handlers go on reading the sizes after this function has returned. The
    // update lambda is copied into several handlers, and the copies use one map.
    auto sizes = std::make_shared<TSizes>();
    Fill(*tree, *sizes);

    constexpr int kSideLeft = RightColumn;
    constexpr int kSideWidth = ColumnWidth;
    constexpr int kSideHeight = 136;
    TCard* side = AddCard(Page, "Selection", kSideLeft, Margin, kSideWidth, kSideHeight);
    TLabel* summary = AddLabel(*side, "", Padding, ContentTop, kSideWidth - 2 * Padding);
    summary->SetName("BackupSummary");
    summary->SetWordWrap(true);
    summary->SetHeight(44);
    summary->Font().SetStyle(TFontStyles{fsBold});
    summary->Font().SetColor(palette::Accent);
    // After every click and key: the summary, and the lines of the rolled-in items.
    auto update = [tree, sizes, summary] {
        // Covers items that are not rolled in as well, so their line is already right when they
        // are rolled in later.
        ChangeItems(*tree, TWhich::All, UpdateRolledInText);
        summary->SetCaption(Summary(*tree, *sizes));
    };
    // Fills the summary for the first time; the label was created empty.
    update();
    tree->OnMouseUp = [update](TObject*, TMouseButton, TShiftState, int, int) { update(); };
    tree->OnKeyUp = [update](TObject*, int&, TShiftState) { update(); };

    // Measured up from the card's bottom edge, so the buttons keep their distance when kSideHeight
    // changes.
    constexpr int kButtonsTop = kSideHeight - Padding - ButtonHeight;
    TButton* checkAll = AddButton(*side, "Check all", Padding, kButtonsTop);
    checkAll->OnClick = [tree, update](TObject*) {
        ChangeItems(*tree, TWhich::Enabled,
                    [](TModernTreeCheckListItem& Item) { Item.SetCheckedEx(chkChecked); });
        // The click lands on the button, so the tree's own mouse and key handlers do not run and
        // the texts must be refreshed here.
        update();
    };
    TButton* clearAll = AddButton(*side, "Clear all", Padding + ButtonWidth + 10, kButtonsTop);
    clearAll->OnClick = [tree, update](TObject*) {
        ChangeItems(*tree, TWhich::Enabled,
                    [](TModernTreeCheckListItem& Item) { Item.SetCheckedEx(chkUnchecked); });
        update();
    };
    TButton* roll = AddButton(*side, "Roll all in", Padding + 2 * (ButtonWidth + 10), kButtonsTop);
    roll->OnClick = [tree, roll](TObject*) {
        // The button's caption doubles as the state, so its wording has to match the text in
        // AddButton and in SetCaption below. The first click rolls every item in, and "Pictures",
        // already rolled in, stays so.
        const bool in = roll->Caption() == "Roll all in";
        ChangeItems(*tree, TWhich::All,
                    [in](TModernTreeCheckListItem& Item) { Item.SetRolledIn(in); });
        // Needs no update(): rolling changes no check mark, and the rolled-in lines are kept
        // current for all items.
        roll->SetCaption(in ? "Roll all out" : "Roll all in");
    };

    // Takes the height that the selection card and the gap leave over, so the right column ends
    // level with the tree card.
    TCard* help = AddCard(Page, "Try it", kSideLeft, Margin + kSideHeight + Gap, kSideWidth,
                          kCardHeight - kSideHeight - Gap);
    TLabel* text = AddNote(*help,
                           "Click a check box to check a folder; an item's box checks or clears "
                           "all of its folders, and shows a dash while only some are checked.\n\n"
                           "The round button beside an item rolls its folders in to one line "
                           "and out again.\n\n"
                           "Click a row to select it; Up, Down, Page Up and Page Down move the "
                           "selection, Space checks it, and the wheel scrolls.\n\n"
                           "Security keys is disabled: its box cannot change.",
                           Padding, ContentTop, kSideWidth - 2 * Padding);
    text->SetWordWrap(true);
    text->SetHeight(help->Height() - ContentTop - Padding);
}

}  // namespace morvane::gallery
