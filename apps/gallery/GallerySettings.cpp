/*
 * Restores the form's placement and its list view's settings, then hooks the form's closing to
 * save both under the same key.
 */
#include "GallerySettings.h"

#include "Gallery.h"
#include "gui/itemviews/ListView.h"
#include "persistence/ControlPlacement.h"
#include "persistence/ListViewHelper.h"

namespace morvane::gallery {

namespace {

constexpr const char* kKey = "Software\\Morvane\\Gallery";

// The list view of the "Lists and views" page.
TListView* FilesView(const TGalleryForm& Form) {
    return dynamic_cast<TListView*>(Form.FindNamed("Files"));
}

}  // namespace

void RememberGallerySettings(TGalleryForm& Form) {
    LoadFormSettings(Form, kKey, -1, -1, false);
    if (TListView* Files = FilesView(Form)) LoadListViewSettings(*Files, kKey);
    // The handler set before is copied and still runs first, so hooking the event does not drop
    // it.
    TCloseEvent Before = Form.OnClose;
    Form.OnClose = [&Form, Before](TObject* Sender, TCloseAction& Action) {
        if (Before) Before(Sender, Action);
        SaveFormSettings(Form, kKey);
        // Looked up again at closing, so no list pointer is kept meanwhile.
        if (TListView* Files = FilesView(Form)) SaveListViewSettings(*Files, kKey);
    };
}

}  // namespace morvane::gallery
