// The skin folders as the build configured them for this layer.

#include "gui/settings/SkinPaths.h"

#include "core/FileUtils.h"

namespace morvane {

std::string InstalledSkinDir() {
    return IncludeTrailingPathDelimiter(MORVANE_INSTALL_SKINS);
}

std::string BuildTreeSkinDir() {
    return IncludeTrailingPathDelimiter(MORVANE_BUILD_SKINS);
}

}  // namespace morvane
