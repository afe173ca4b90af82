// TMVTabControl: the six tab skins of the style and the tabs' icons, read through the skin kit,
// and the choice of a tab's images by its state.

#include "buttons/MVTabControl.h"

#include "foundation/MVRegistry.h"
#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"

namespace morvane {

namespace {

constexpr const char* kTabImageSuffixes[6] = {"_def_left.png", "_def_tile.png", "_def_right.png",
                                              "_sel_left.png", "_sel_tile.png", "_sel_right.png"};

}  // namespace

// The loader stops at the first image that fails.
void TMVTabControl::InitTabImages() {
    TMVSkinLoader Loader(CurAppDataDir());
    for (int I = 0; I < 6; ++I) Loader.Load("tab_" + FStyle + kTabImageSuffixes[I], *FTabImages[I]);
    FImagesOK = Loader.Ok();
    // Copied into a tab's face with their alpha, not blended.
    for (auto& Image : FTabImages) Image->SetDrawMode(dmOpaque);
}

// The name is resolved inside the application-data folder (`\` separators, a case-insensitive
// match, `..` refused); a name that resolves to nothing leaves the tab without an icon.
void TMVTabControlTab::SetIconFileName(const std::string& Value) {
    FIconFileName = Value;
    const std::string Path = ResolveSkinFileName(Value);
    FHasIcon = !Path.empty() && LoadBitmap32FromPNG(Path, *FIcon, 0);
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
