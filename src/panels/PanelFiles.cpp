// The logo loader and the message the headers share.

#include "panels/PanelFiles.h"

#include "foundation/MVRegistry.h"
#include "foundation/MVSkinKit.h"
#include "gfx/Graphic.h"

namespace morvane {

bool LoadPanelLogo(const std::string& Name, TBitmap32& Logo) {
    if (Name.empty()) {
        Logo.SetSize(0, 0);
        return true;
    }
    const std::string Path = ResolveSkinFileName(Name);
    if (Path.empty()) return false;
    try {
        TPNGImage Png;
        Png.LoadFromFile(Path);
        ConvertPNGImageToAlphaBitmap32(Png, Logo);
        return true;
    } catch (const Exception&) {
        return false;  // a missing or damaged logo leaves the previous one
    }
}

std::string MissingImagesMessage() {
    return "Missing images in directory \"" + CurAppDataDir() + "\"!";
}

}  // namespace morvane
