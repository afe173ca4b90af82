// TMVTabControl: the six tab skins of the style and the tabs' icons, loaded from the skin
// folder, and the choice of a tab's images by its state.

#include "buttons/MVTabControl.h"

#include "foundation/MVRegistry.h"
#include "gfx/Images.h"

namespace morvane {

namespace {

// Every skin and icon of the unit is read here, FileName relative to the skin folder.
bool LoadTabPicture(const std::string& FileName, TBitmap32& Bitmap) {
    return LoadBitmap32FromPNG(CurAppDataDir() + FileName, Bitmap, 0);
}

constexpr const char* kTabImageSuffixes[6] = {"_def_left.png", "_def_tile.png", "_def_right.png",
                                              "_sel_left.png", "_sel_tile.png", "_sel_right.png"};

}  // namespace

void TMVTabControl::InitTabImages() {
    FImagesOK = true;
    for (int I = 0; I < 6 && FImagesOK; ++I)
        FImagesOK = LoadTabPicture("tab_" + FStyle + kTabImageSuffixes[I], *FTabImages[I]);
    // Copied into a tab's face with their alpha, not blended.
    for (auto& Image : FTabImages) Image->SetDrawMode(dmOpaque);
}

void TMVTabControlTab::SetIconFileName(const std::string& Value) {
    FIconFileName = Value;
    FHasIcon = !Value.empty() && LoadTabPicture(Value, *FIcon);
    FValid = false;
}

// The hover state looks exactly like the default state.
void TMVTabControlTab::InitTabGraphics() {
    FImgLeft = FImgTile = FImgRight = nullptr;
    FImagesOK = FOwner->FImagesOK;
    if (!FImagesOK) return;
    const int First = FState == tcsSelected ? 3 : 0;
    FImgLeft = FOwner->FTabImages[First].get();
    FImgTile = FOwner->FTabImages[First + 1].get();
    FImgRight = FOwner->FTabImages[First + 2].get();
}

}  // namespace morvane
