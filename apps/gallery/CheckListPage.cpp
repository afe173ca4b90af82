// The big check list box: an installer-style list of components under group headers, with
// indented sub-items, PNG and image-list icons, wrapped descriptions, disabled items and items
// without a check box; a detail list with right-aligned sizes; and the check box looks side by
// side. The width buttons narrow and widen the main list, so its rows are measured anew.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "gui/kernel/ImgList.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds two cards of check lists that draw their icons from one shared image list, which has to
// exist before either card is built. Items go in as separate arguments or as one string of fields
// joined by SepChar, and both forms may be mixed in a list. Afterwards they are addressed by
// position, counted from 0 with the group headers included, so the calls that check, disable or
// select items depend on the order in which the items were added.
constexpr int kListTop = 70;
// kWideList is both the starting width of the main list and what the Wide button sets, so Wide
// restores the first layout exactly.
constexpr int kWideList = ColumnWidth - 2 * Padding, kNarrowList = 250;

// The position in this array is the image number the items use: 0 folder, 1 document, 2 gear, 3
// shield, 4 user. Reordering it changes the icons of both lists; new files belong at the end.
const char* const kIconFiles[] = {"glyph_folder.png", "glyph_document.png", "glyph_gear.png",
                                  "glyph_shield.png", "glyph_user.png"};

TImageList* MakeIcons(TComponent* Owner) {
    auto* Images = new TImageList(Owner);
    for (const char* File : kIconFiles) {
        const TBitmap32& Glyph = SkinImage(File);
        // A glyph whose size differs from the list's is replaced by a blank image instead of being
        // skipped, so the numbers after it hold: without a usable document glyph, the gear is
        // still 2.
        if (Glyph.Width() == Images->Width() && Glyph.Height() == Images->Height())
            Images->Add(Glyph);
        else
            Images->Add(TBitmap32(Images->Width(), Images->Height()));
    }
    return Images;
}

// The list is shown by Parent but owned by Parent's owner, so callers must not delete it.
TBigCheckListBox* AddCheckList(TWinControl& Parent, int X, int Y, int W, int H) {
    auto* List = new TBigCheckListBox(Parent.Owner());
    List->SetBounds(X, Y, W, H);
    List->SetParent(&Parent);
    return List;
}

// A header is an entry like the others and takes an index: "Program files" is item 0, which makes
// "Core runtime" item 1.
void Header(TBigCheckListBox& L, const std::string& Caption) {
    L.AddItem("0" + SepChar + Caption + SepChar, nullptr);
}

void BuildComponents(TWinControl& Page, TImageList& Icons) {
    TCard* Card =
        AddCard(Page, "Components to install", LeftColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*Card, "Click a box, double-click a row or press Space.", Padding, ContentTop);
    // The list starts at 70 and is 90 shorter than the card, which leaves 20 pixels below it.
    TBigCheckListBox* L = AddCheckList(*Card, Padding, kListTop, kWideList, CardsHeight - 90);
    L->SetName("ComponentList");
    L->SetImageList(&Icons);
    Header(*L, "Program files");
    // The arguments are the image number, the indent in pixels, the title, the description, two
    // texts for the right-hand columns that stay empty here, and a short key.
    L->AddItemEx(2, 0, "Core runtime", "The engine every other part needs; always installed.", "",
                 "", "core", nullptr);
    L->AddItemEx(1, 0, "Documentation",
                 "The user guide and the reference, readable offline in any browser.", "", "",
                 "docs", nullptr);
    L->AddItemEx(1, 20, "Examples", "Sample projects that show each feature step by step.", "", "",
                 "ex", nullptr);
    // The same fields as one string, in the same order: icon, title, description, indent 20, two
    // empty columns and the key. The icon field names a file here instead of giving a number.
    L->AddItem("Glyph_Folder.PNG" + SepChar + "Shared folder" + SepChar +
                   "C:\\Program Files\\Morvane\\Shared\\Components\\Common" + SepChar + "20" +
                   SepChar + SepChar + SepChar + "shared",
               nullptr);
    Header(*L, "Extras");
    L->AddItemEx(3, 0, "Security updates", "Checks for fixes once a week (managed by policy).", "",
                 "", "upd", nullptr);
    L->AddItemEx(4, 0, "User profiles", "Settings kept per user.", "", "", "prof", nullptr);
    L->AddItemEx(0, 0, "Read me", "Opens after setup; nothing to choose here.", "", "", "rm",
                 nullptr);
    // Positions in this list: 0 and 5 are the headers, 1 to 4 the program files, 6 to 8 the
    // extras. Inserting an item above means renumbering these calls.
    L->SetCheck(1, true);
    L->SetItemEnabled(1, false);
    L->SetCheck(2, true);
    L->SetCheck(6, true);
    L->SetItemEnabled(6, false);
    L->SetCheckboxVisible(8, false);
    L->SetItemIndex(2);
    // Right-aligned with the list: two buttons of 66 and a gap of 4 make the 136 pixels.
    TButton* Narrow = AddButton(*Card, "Narrow", Padding + kWideList - 136, ContentTop - 4, 66);
    TButton* Wide = AddButton(*Card, "Wide", Padding + kWideList - 66, ContentTop - 4, 66);
    Narrow->OnClick = [L](TObject*) { L->SetWidth(kNarrowList); };
    Wide->OnClick = [L](TObject*) { L->SetWidth(kWideList); };
}

void BuildDetailsAndLooks(TWinControl& Page, TImageList& Icons) {
    constexpr int kDetailsHeight = 210;
    TCard* Card =
        AddCard(Page, "Detail list and check looks", RightColumn, Margin, ColumnWidth, CardsHeight);
    TBigCheckListBox* D =
        AddCheckList(*Card, Padding, ContentTop, ColumnWidth - 2 * Padding, kDetailsHeight);
    D->SetName("DetailList");
    D->SetImageList(&Icons);
    D->SetDetailList(true);
    D->SetXPSelection(true);
    Header(*D, "Downloads");
    D->AddItemEx(0, 0, "Projects", "Last changed today", "1.2 GB", "412 files", "p", nullptr);
    D->AddItemEx(1, 0, "Report.pdf", "Last changed yesterday", "840 KB", "1 file", "r", nullptr);
    D->AddItemEx(4, 0, "Team", "Shared with 6 people", "96 MB", "37 files", "t", nullptr);
    // The icon field can hold several image numbers, each after a "#"; these three are the gear,
    // the shield and the user.
    D->AddItem("#2#3#4" + SepChar + "Tagged" + SepChar + "Gear, shield and user tags" + SepChar +
                   "0" + SepChar + SepChar + SepChar + "g",
               nullptr);
    // With the header at 0, item 2 is "Report.pdf" and item 4 is "Tagged".
    D->SetCheck(2, true);
    D->SetCheckboxVisible(4, false);
    D->SetItemIndex(2);

    struct TLook {
        const char* Title;
        bool Flat, Fat, Small;
    } Looks[] = {{"Themed", true, false, false},
                 {"Fat", true, true, false},
                 {"Sunken", false, false, false},
                 {"Small list", true, false, true}};
    // Four equal lists with three gaps of 8. The division rounds down, so up to 3 pixels stay free
    // at the right.
    const int W = (ColumnWidth - 2 * Padding - 3 * 8) / 4;
    for (int K = 0; K < 4; ++K) {
        const TLook& Look = Looks[K];
        const int X = Padding + K * (W + 8);
        AddLabel(*Card, Look.Title, X, ContentTop + kDetailsHeight + 12);
        TBigCheckListBox* L = AddCheckList(*Card, X, ContentTop + kDetailsHeight + 34, W, 180);
        L->SetFlatCheckboxes(Look.Flat);
        L->SetFatCheckboxes(Look.Fat);
        L->SetSmallList(Look.Small);
        for (const char* Caption : {"On", "Off", "On, disabled", "Off, disabled"})
            L->AddItemEx(0, 0, Caption, "", "", "", "x", nullptr);
        // These lists have no header, so the first caption is item 0. Checking 0 and 2 and
        // disabling 2 and 3 yields the four combinations the captions name.
        L->SetCheck(0, true);
        L->SetCheck(2, true);
        L->SetItemEnabled(2, false);
        L->SetItemEnabled(3, false);
    }
}

}  // namespace

void BuildCheckListPage(TPageBody& Page) {
    // Owned by the page's owner, not by a card, because the lists of both cards point to it.
    TImageList* Icons = MakeIcons(Page.Owner());
    BuildComponents(Page, *Icons);
    BuildDetailsAndLooks(Page, *Icons);
}

}  // namespace morvane::gallery
