// The pages of the gallery in the order the list of pages shows them: the package's controls,
// then the class library's stock controls, then the diagnostics. A new page is one line here
// and one in the build.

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
    const std::string package = "Package controls", library = "Class library",
                      diagnostics = "Diagnostics";
    return {
        {package, "Skinned buttons", BuildButtonsPage},
        {package, "Tabs", BuildTabsPage},
        {package, "Tree check list", BuildTreePage},
        {package, "Check list", BuildCheckListPage},
        {package, "Icon list boxes", BuildIconListPage},
        {package, "Progress bars", BuildProgressPage},
        {package, "Bars and boxes", BuildPanelsPage},
        {package, "Headers and pictures", BuildHeadersPage},
        {package, "Small controls", BuildSmallControlsPage},
        {package, "Dialogs", BuildDialogsPage},
        // The package's helpers for switching stock controls on and off.
        {package, "Control status", BuildStatusPage},
        {library, "Standard controls", BuildStandardPage},
        {library, "Menus, images and hints", BuildMenusPage},
        {library, "Lists and views", BuildViewsPage},
        {library, "List boxes", BuildListsPage},
        {library, "Checks and tracks", BuildChecksPage},
        {library, "Spin and page controls", BuildSpinPage},
        // The same button with a skin set that lacks a piece.
        {diagnostics, "Skin fallback", BuildFallbackPage},
    };
}

}  // namespace morvane::gallery
