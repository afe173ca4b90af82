// TMVApplicationHeader: the three skin pictures and the logo.

#include "panels/MVApplicationHeader.h"
#include "panels/PanelFiles.h"

namespace morvane {

// Each picture on its own: a missing or damaged file leaves that one empty.
void TMVApplicationHeader::LoadSkins() {
    const std::pair<TImage*, const char*> Skins[] = {{FLeftImage, "hdr_app_left.png"},
                                                     {FTileImage, "hdr_app_tile.png"},
                                                     {FRightImage, "hdr_app_right.png"}};
    for (const auto& [Holder, Name] : Skins) {
        try {
            Holder->Picture().LoadFromFile(CurAppDataDir() + Name);
        } catch (const Exception&) {
        }
    }
}

// An empty name removes the logo, as the wizard header does; a logo that cannot be loaded
// keeps the previous one.
void TMVApplicationHeader::LoadLogo() {
    LoadPanelLogo(FLogoFileName, *FLogo);
    DrawBitmap();
    Refresh();
}

}  // namespace morvane
