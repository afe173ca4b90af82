// Dialogs: the browse-for-folder component. A button opens the dialog (confined to a root
// folder when one is set, with "New folder" when allowed) and the chosen folder is shown below.

#include <filesystem>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "core/SysUtils.h"
#include "dialogs/BrowseDirectoryDlg.h"
#include "gui/widgets/CheckBox.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds one card around a single dialog object that is made with the page and used again for each
// click. The controls on the card are only inputs: the Browse handler copies them into the dialog,
// runs it and writes the result into one label. What carries over from one opening to the next is
// the selection the dialog itself holds.
constexpr int kInner = ColumnWidth - 2 * Padding;
constexpr int kCardHeight = 250;

}  // namespace

void BuildDialogsPage(TPageBody& Page) {
    TComponent* Owner = Page.Owner();
    TCard* Card = AddCard(Page, "Browse for folder", LeftColumn, Margin, ColumnWidth, kCardHeight);
    auto* Dialog = new TdfsBrowseDirectoryDlg(Owner);
    Dialog->SetName("BrowseDialog");
    Dialog->SetTitle("Choose a folder");

    AddLabel(*Card, "Root:", Padding, ContentTop + 4);
    std::error_code Ec;
    // This overload reports failure through Ec instead of throwing; Home is then empty and the
    // page is still built.
    const std::filesystem::path Home = std::filesystem::current_path(Ec);
    TEdit* Root = AddEdit(*Card, "", Padding + 60, ContentTop, kInner - 60);
    Root->SetName("BrowseRoot");
    auto* Hidden = new TCheckBox(Owner);
    Hidden->SetName("BrowseShowHidden");
    Hidden->SetParent(Card);
    Hidden->SetCaption("Show hidden folders");
    Hidden->SetBounds(Padding, ContentTop + RowHeight, 180, 20);
    auto* Create = new TCheckBox(Owner);
    Create->SetName("BrowseAllowCreate");
    Create->SetParent(Card);
    Create->SetCaption("Allow new folders");
    Create->SetBounds(Padding + 200, ContentTop + RowHeight, 180, 20);
    Create->SetChecked(true);

    TButton* Browse = AddButton(*Card, "&Browse...", Padding, ContentTop + 2 * RowHeight + 6);
    Browse->SetName("BrowseButton");
    TLabel* Chosen =
        AddLabel(*Card, "No folder chosen yet.", Padding, ContentTop + 3 * RowHeight + 12, kInner);
    Chosen->SetName("BrowseChosen");
    TLabel* Note = AddNote(*Card,
                           "Double-click or Right opens a folder, Backspace goes up, typing jumps "
                           "to a folder; a typed path is checked, and nothing outside the root "
                           "can be chosen.",
                           Padding, ContentTop + 4 * RowHeight + 8, kInner);
    Note->SetWordWrap(true);
    Note->SetHeight(48);

    // Captures by value: the pointers and a copy of Home, as these locals are gone when the click
    // comes.
    Browse->OnClick = [=](TObject*) {
        // The options are handed over on every click, so edits made since the last opening take
        // effect. Trim keeps stray spaces out of the path.
        Dialog->SetRoot(Trim(Root->Text()));
        Dialog->SetShowHidden(Hidden->Checked());
        Dialog->SetAllowCreate(Create->Checked());
        // Offers the working directory only while nothing is selected; later openings begin with
        // the previous selection.
        if (Dialog->Selection().empty()) Dialog->SetSelection(Home.string());
        try {
            if (Dialog->Execute())
                Chosen->SetCaption("Chosen: " + Dialog->Selection());
            else
                Chosen->SetCaption("Cancelled; still " + Dialog->Selection());
        } catch (const Exception& E) {
            // An Exception from running the dialog ends up as text in the label, so the page stays
            // usable and the user can correct the input and try again.
            Chosen->SetCaption(E.Message());
        }
    };
}

}  // namespace morvane::gallery
