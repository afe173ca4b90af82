// File names of the panels' skins, logos and pictures, and the logo loader the headers share.

#include "panels/PanelFiles.h"

#include <algorithm>

#include "foundation/MVRegistry.h"
#include "gfx/Graphic.h"

namespace morvane {

// Until the skin kit's resolver takes this over, the rule is kept here in one place.
std::string PanelFilePath(const std::string& Name) {
    if (Name.empty()) return {};
    std::string Path = Name;
    std::replace(Path.begin(), Path.end(), '\\', '/');
    if (Path.front() == '/') return Path;
    std::size_t Start = 0;
    while (Start <= Path.size()) {
        const std::size_t End = std::min(Path.find('/', Start), Path.size());
        if (Path.compare(Start, End - Start, "..") == 0) return {};
        Start = End + 1;
    }
    return CurAppDataDir() + Path;
}

bool LoadPanelLogo(const std::string& Name, TBitmap32& Logo) {
    if (Name.empty()) {
        Logo.SetSize(0, 0);
        return true;
    }
    const std::string Path = PanelFilePath(Name);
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
