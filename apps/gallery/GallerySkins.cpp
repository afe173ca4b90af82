#include "GallerySkins.h"

#include <map>
#include <memory>

#include "core/FileUtils.h"
#include "foundation/MVRegistry.h"
#include "gfx/Images.h"

namespace morvane::gallery {

namespace {

std::map<std::string, std::unique_ptr<TBitmap32>>& Cache() {
    static std::map<std::string, std::unique_ptr<TBitmap32>> Images;
    return Images;
}

}  // namespace

std::string SkinDir() {
    // The controls read the application-data directory; the gallery's own pictures come from
    // the same place so that both always match.
    return CurAppDataDir();
}

const TBitmap32& SkinImage(const std::string& FileName) {
    std::unique_ptr<TBitmap32>& Slot = Cache()[FileName];
    if (!Slot) {
        Slot = std::make_unique<TBitmap32>();
        if (!LoadBitmap32FromPNG(SkinDir() + FileName, *Slot)) Slot->SetSize(0, 0);
        Slot->SetDrawMode(dmBlend);
        Slot->SetStretchFilter(sfLanczos);
    }
    return *Slot;
}

void FreeSkinImages() {
    Cache().clear();
}

}  // namespace morvane::gallery
