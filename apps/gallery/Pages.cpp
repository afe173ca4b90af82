// The pages of the gallery in tab order. A new page is one line here and one in the build.

#include "Gallery.h"

namespace morvane::gallery {

void BuildStandardPage(TPageBody& Page);
void BuildButtonsPage(TPageBody& Page);
void BuildFallbackPage(TPageBody& Page);
void BuildProgressPage(TPageBody& Page);
void BuildTabsPage(TPageBody& Page);
void BuildTreePage(TPageBody& Page);
void BuildMenusPage(TPageBody& Page);
void BuildViewsPage(TPageBody& Page);
void BuildStatusPage(TPageBody& Page);
void BuildChecksPage(TPageBody& Page);
void BuildSpinPage(TPageBody& Page);
void BuildHeadersPage(TPageBody& Page);
void BuildListsPage(TPageBody& Page);
void BuildPanelsPage(TPageBody& Page);
void BuildSmallControlsPage(TPageBody& Page);
void BuildDialogsPage(TPageBody& Page);
void BuildIconListPage(TPageBody& Page);
void BuildCheckListPage(TPageBody& Page);

std::vector<TGalleryPage> GalleryPages() {
    return {
        {"Standard controls", BuildStandardPage},
        {"Skinned buttons", BuildButtonsPage},
        // The same button with a skin set that lacks a piece.
        {"Skin fallback", BuildFallbackPage},
        {"Tabs", BuildTabsPage},
        {"Progress bars", BuildProgressPage},
        {"Tree check list", BuildTreePage},
        {"Menus, images and hints", BuildMenusPage},
        {"Lists and views", BuildViewsPage},
        {"Control status", BuildStatusPage},
        {"Checks and tracks", BuildChecksPage},
        {"Spin and page controls", BuildSpinPage},
        {"Headers and pictures", BuildHeadersPage},
        {"List boxes", BuildListsPage},
        {"Bars and boxes", BuildPanelsPage},
        {"Small controls", BuildSmallControlsPage},
        {"Dialogs", BuildDialogsPage},
        {"Icon list boxes", BuildIconListPage},
        {"Check list", BuildCheckListPage},
    };
}

}  // namespace morvane::gallery
