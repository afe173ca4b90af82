// The pages of the gallery in tab order. A page whose control is not part of this build is left
// out (the build defines MORVANE_GALLERY_<PAGE> for the pages it compiles).

#include "Gallery.h"

namespace morvane::gallery {

void BuildStandardPage(TPageBody& Page);
#ifdef MORVANE_GALLERY_BUTTONS
void BuildButtonsPage(TPageBody& Page);
void BuildFallbackPage(TPageBody& Page);
#endif
#ifdef MORVANE_GALLERY_PROGRESS
void BuildProgressPage(TPageBody& Page);
#endif
#ifdef MORVANE_GALLERY_TREE
void BuildTreePage(TPageBody& Page);
#endif
#ifdef MORVANE_GALLERY_MENUS
void BuildMenusPage(TPageBody& Page);
#endif

std::vector<TGalleryPage> GalleryPages() {
    return {
        {"Standard controls", BuildStandardPage},
#ifdef MORVANE_GALLERY_BUTTONS
        {"Skinned buttons", BuildButtonsPage},
        // The same button with a skin set that lacks a piece.
        {"Skin fallback", BuildFallbackPage},
#endif
#ifdef MORVANE_GALLERY_PROGRESS
        {"Progress bars", BuildProgressPage},
#endif
#ifdef MORVANE_GALLERY_TREE
        {"Tree check list", BuildTreePage},
#endif
#ifdef MORVANE_GALLERY_MENUS
        {"Menus, images and hints", BuildMenusPage},
#endif
    };
}

}  // namespace morvane::gallery
