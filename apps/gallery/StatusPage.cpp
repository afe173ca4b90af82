// Switching controls on and off with their colours and hints (SetControlStatus), and a page
// control that opens on its first page with a visible tab (ActivateFirstVisiblePage). The
// gallery itself remembers its window and the list view's column widths between runs.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "gui/itemviews/ListView.h"
#include "gui/widgets/ButtonControls.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PageControl.h"
#include "persistence/ControlHelper.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds two cards: one where a check box switches six controls on and off, and one with a page
// control whose first two tabs are hidden. AddAt creates a control of the given type with the
// parent's owner, puts it on the parent and sets its bounds; both builders use it for types that
// the gallery's own Add functions are not used for here. The check box passes its state to
// SetControlStatus for each control, and the second card calls ActivateFirstVisiblePage once,
// after the tabs are hidden.
template <class T>
T* AddAt(TWinControl& Parent, int X, int Y, int W, int H) {
    auto* control = new T(Parent.Owner());
    control->SetParent(&Parent);
    control->SetBounds(X, Y, W, H);
    return control;
}

void BuildSwitch(TWinControl& Page) {
    TCard* card = AddCard(Page, "Control status", LeftColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*card, "Untick the box: the controls below turn off, with their hints.", Padding,
            ContentTop, ColumnWidth - 2 * Padding);
    auto* on = AddAt<TCheckBox>(*card, Padding, ContentTop + 28, 260, 20);
    on->SetName("EditingOn");
    on->SetCaption("&Editing is available");
    // Ticked before the handler is attached, so building the card cannot trigger a status change.
    // The controls below start enabled, which matches the tick.
    on->SetChecked(true);
    const int left = Padding, width = ColumnWidth - 2 * Padding;
    auto* name = AddEdit(*card, "Anna Lindqvist", left, ContentTop + 62, width);
    auto* notes = AddAt<TMemo>(*card, left, ContentTop + 96, width, 80);
    notes->SetMemoText("Notes are kept with the contact.");
    auto* places = AddAt<TComboBoxEx>(*card, left, ContentTop + 186, width, 0);
    places->SetStyle(csDropDownList);
    places->AddItem("Stockholm", -1);
    // The entry has to be added first, or there would be no index 0 to select.
    places->SetItemIndex(0);
    auto* view = AddAt<TListView>(*card, left, ContentTop + 222, width, 110);
    view->SetViewStyle(vsReport);
    view->Columns().Add()->SetCaption("Phone");
    // Column 0 exists only because of the Add on the line before, so the order matters.
    view->Columns()[0]->SetWidth(200);
    view->Items().Add()->SetCaption("+46 8 123 456");
    TButton* send = AddButton(*card, "Send", left, ContentTop + 344);
    // The trailing underscore is needed because export is a C++ keyword.
    TButton* export_ = AddButton(*card, "Export", left + ButtonWidth + 10, ContentTop + 344);
    // Copies the control pointers, the check box's own among them, since the locals are gone when
    // a click comes.
    on->OnClick = [=](TObject*) {
        // Read once and handed to all six calls, so the controls switch together in both
        // directions.
        const bool enabled = on->Checked();
        // A text with "*" is the hint itself; any other names where the function comes from.
        SetControlStatus(*name, enabled, "*Editing is switched off above");
        SetControlStatus(*notes, enabled, "*Editing is switched off above");
        SetControlStatus(*places, enabled, "");
        SetControlStatus(*view, enabled, "");
        SetControlStatus(*send, enabled, "Morvane Mail 2");
        SetControlStatus(*export_, enabled, "the Professional edition");
    };
}

void BuildFirstPage(TWinControl& Page) {
    TCard* card = AddCard(Page, "First visible page", RightColumn, Margin, ColumnWidth, 230);
    AddNote(*card, "The first two tabs are hidden: the control opens on the third page.", Padding,
            ContentTop, ColumnWidth - 2 * Padding);
    auto* pages =
        AddAt<TPageControl>(*card, Padding, ContentTop + 26, ColumnWidth - 2 * Padding, 150);
    // The order of the titles sets the page indexes: "Hidden one" and "Hidden two" become pages 0
    // and 1, which the lines after the loop hide by number.
    for (const char* title : {"Hidden one", "Hidden two", "Shown first", "Shown second"}) {
        auto* sheet = new TTabSheet(Page.Owner());
        sheet->SetPageControl(pages);
        sheet->SetCaption(title);
        AddLabel(*sheet, std::string("This is the page \"") + title + "\".", 12, 14);
    }
    pages->Pages(0)->SetTabVisible(false);
    pages->Pages(1)->SetTabVisible(false);
    // Has to come after the tabs are hidden, because it chooses by visibility. With pages 0 and 1
    // hidden, page 2, "Shown first", is the one to open.
    ActivateFirstVisiblePage(*pages);
}

}  // namespace

void BuildStatusPage(TPageBody& Page) {
    BuildSwitch(Page);
    BuildFirstPage(Page);
}

}  // namespace morvane::gallery
