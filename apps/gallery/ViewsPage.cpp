// The list and text views of the class library: a report list view whose column widths follow
// the header's dividers (a line tells the chosen row and the last column clicked), combo boxes
// of the three kinds, and a memo.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GallerySkins.h"
#include "gui/itemviews/ListView.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Memo.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds the three cards of one gallery page: a report list view on the left, and on the right the
// combo boxes above a memo. BuildViewsPage hands the page to one builder per card, and each
// creates its controls with the page's owner as owner and its card as parent. The builders share
// only the page and the layout constants. Once built, the list view reports through two event
// handlers that write into the label below it.
struct TFileRow {
    const char* Name;
    const char* Size;
    const char* Kind;
};
const TFileRow kFiles[] = {
    {"Annual report.odt", "184 KB", "Document"}, {"Budget 2027.ods", "62 KB", "Spreadsheet"},
    {"Holiday.png", "2.3 MB", "Picture"},        {"Notes.txt", "3 KB", "Text"},
    {"Presentation.odp", "5.1 MB", "Slides"},    {"Recipes", "", "Folder"},
    {"Scan 0001.pdf", "740 KB", "PDF"},          {"Taxes 2026.pdf", "1.2 MB", "PDF"},
    {"Wedding.mp4", "412 MB", "Video"},          {"Wishlist.txt", "1 KB", "Text"},
    {"Zeta.tar.gz", "18 MB", "Archive"},
};

void BuildListView(TWinControl& Page) {
    TCard* card = AddCard(Page, "List view", LeftColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*card, "Drag a divider of the header; click a column or a row; keys and wheel scroll.",
            Padding, ContentTop, ColumnWidth - 2 * Padding);
    auto* view = new TListView(Page.Owner());
    // --describe passes over controls with an empty name, so a control needs one to be listed
    // there.
    view->SetName("Files");
    view->SetParent(card);
    view->SetBounds(Padding, ContentTop + 26, ColumnWidth - 2 * Padding, 340);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    // The order has to match the way rows are filled below: an item's caption goes under Name, its
    // first subitem under Size, its second under Kind.
    const struct {
        const char* Caption;
        int Width;
        TAlignment Alignment;
    } columns[] = {
        {"Name", 200, taLeftJustify}, {"Size", 80, taRightJustify}, {"Kind", 120, taLeftJustify}};
    for (const auto& c : columns) {
        TListColumn* column = view->Columns().Add();
        column->SetCaption(c.Caption);
        column->SetWidth(c.Width);
        column->SetAlignment(c.Alignment);
    }
    view->Items().BeginUpdate();
    for (const TFileRow& f : kFiles) {
        TListItem* item = view->Items().Add();
        item->SetCaption(f.Name);
        // Added even when the size is empty, as for Recipes; skipping it would move "Folder" into
        // the Size column.
        item->SubItems().Add(f.Size);
        item->SubItems().Add(f.Kind);
    }
    view->Items().EndUpdate();
    // The list ends at ContentTop + 26 + 340 = ContentTop + 366, which leaves 14 pixels above this
    // label.
    TLabel* status = AddLabel(*card, "Nothing chosen yet.", Padding, ContentTop + 380,
                              ColumnWidth - 2 * Padding);
    // Both handlers hold the bare label pointer, so the label must exist for as long as they can
    // fire. Deselection is ignored, and the last chosen name stays on show.
    view->OnSelectItem = [status](TObject*, TListItem* item, bool selected) {
        if (selected) status->SetCaption("Chosen: " + item->Caption());
    };
    view->OnColumnClick = [status](TObject*, TListColumn* column) {
        status->SetCaption("Column clicked: " + column->Caption());
    };
}

void BuildCombos(TWinControl& Page) {
    TCard* card = AddCard(Page, "Combo boxes", RightColumn, Margin, ColumnWidth, 200);
    AddNote(*card, "Type or drop the list (Alt+Down, F4); the wheel and arrows choose.", Padding,
            ContentTop, ColumnWidth - 2 * Padding);
    // The three rows are 36 pixels apart (boxes at 30, 66 and 102), with each label 4 pixels below
    // the top of its box.
    const int fieldLeft = Padding + 110, fieldWidth = 220;
    AddLabel(*card, "Editable:", Padding, ContentTop + 34);
    auto* city = new TComboBox(Page.Owner());
    city->SetName("City");
    city->SetParent(card);
    city->SetBounds(fieldLeft, ContentTop + 30, fieldWidth, 0);
    for (const char* name : {"Amsterdam", "Berlin", "Lisbon", "Oslo", "Paris", "Prague", "Rome",
                             "Vienna", "Warsaw", "Zurich"})
        city->Items().Add(name);
    city->SetComboText("Lisbon");

    AddLabel(*card, "List only:", Padding, ContentTop + 70);
    auto* size = new TComboBox(Page.Owner());
    size->SetName("PaperSize");
    size->SetParent(card);
    size->SetStyle(csDropDownList);
    size->SetBounds(fieldLeft, ContentTop + 66, fieldWidth, 0);
    for (const char* name : {"A3", "A4", "A5", "Letter", "Legal"}) size->Items().Add(name);
    // Indexes count from 0, so this picks "A4".
    size->SetItemIndex(1);

    AddLabel(*card, "With images:", Padding, ContentTop + 106);
    auto* images = new TImageList(Page.Owner());
    for (const char* file : {"glyph_folder.png", "glyph_document.png", "glyph_gear.png"}) {
        const TBitmap32& glyph = SkinImage(file);
        // A glyph of another size is replaced by a new bitmap of the list's size instead of being
        // left out. The images thus keep their positions: if the document glyph did not fit, the
        // gear would still be image 2, as the items below expect.
        if (glyph.Width() == images->Width() && glyph.Height() == images->Height())
            images->Add(glyph);
        else
            images->Add(TBitmap32(images->Width(), images->Height()));
    }
    auto* place = new TComboBoxEx(Page.Owner());
    place->SetName("Place");
    place->SetParent(card);
    place->SetStyle(csDropDownList);
    place->SetImages(images);
    place->SetBounds(fieldLeft, ContentTop + 102, fieldWidth, 0);
    // The second argument is the image's position in the list filled above.
    place->AddItem("Documents", 0);
    place->AddItem("Letter to Anna.odt", 1);
    place->AddItem("Settings", 2);
    place->SetItemIndex(0);
}

void BuildMemo(TWinControl& Page) {
    // The 200 is the height of the combo box card and recurs in this card's and the memo's
    // heights; change them together. The card then ends at Margin + CardsHeight, level with the
    // list view's card.
    const int top = Margin + 200 + Gap;
    TCard* card = AddCard(Page, "Memo", RightColumn, top, ColumnWidth, CardsHeight - 200 - Gap);
    AddNote(*card, "Several lines that wrap; the clipboard, keys and mouse work as usual.", Padding,
            ContentTop, ColumnWidth - 2 * Padding);
    auto* memo = new TMemo(Page.Owner());
    memo->SetName("Notes");
    memo->SetParent(card);
    memo->SetScrollBars(ssVertical);
    // The height is the card's less the 26 pixels and heading space above and one Padding below.
    memo->SetBounds(Padding, ContentTop + 26, ColumnWidth - 2 * Padding,
                    CardsHeight - 200 - Gap - ContentTop - 26 - Padding);
    memo->SetMemoText(
        "Dear Anna,\n\nthank you for the lovely weekend. The pictures from the lake are in the "
        "shared folder, next to the recipe for the plum cake you asked about.\n\nSee you soon!");
}

}  // namespace

void BuildViewsPage(TPageBody& Page) {
    BuildListView(Page);
    BuildCombos(Page);
    BuildMemo(Page);
}

}  // namespace morvane::gallery
