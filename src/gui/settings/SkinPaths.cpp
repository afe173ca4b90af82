// The skin folders: found beside the running code first, then as the build configured them.

#include "gui/settings/SkinPaths.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "core/FileUtils.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

// The folder of the file (shared library or program) that holds this function.
fs::path CodeFolder() {
    Dl_info Info{};
    if (::dladdr(reinterpret_cast<void*>(&CodeFolder), &Info) == 0 || !Info.dli_fname ||
        !*Info.dli_fname)
        return {};
    std::error_code Error;
    fs::path File = fs::canonical(Info.dli_fname, Error);
    if (Error) File = fs::absolute(Info.dli_fname, Error);
    return File.parent_path();
}

fs::path ProgramFile() {
    std::error_code Error;
    fs::path File = fs::read_symlink("/proc/self/exe", Error);
    return Error ? fs::path() : File;
}

}  // namespace

std::string InstalledSkinDir() {
    const fs::path Folder = CodeFolder();
    if (!Folder.empty()) {
        // MORVANE_LIB_TO_DATA: the way from the library folder to the data folder; a program
        // in bin/ reaches it through ../share.
        for (const char* Way : {MORVANE_LIB_TO_DATA, MORVANE_BIN_TO_DATA}) {
            const fs::path Skins = (Folder / Way / "morvane" / "skins").lexically_normal();
            std::error_code Error;
            if (fs::is_directory(Skins, Error)) return IncludeTrailingPathDelimiter(Skins.string());
        }
    }
    return IncludeTrailingPathDelimiter(MORVANE_INSTALL_SKINS);
}

std::string BuildTreeSkinDir() {
    return IncludeTrailingPathDelimiter(MORVANE_BUILD_SKINS);
}

bool RunsFromBuildTree() {
    const fs::path Program = ProgramFile().lexically_normal();
    const fs::path Build = fs::path(MORVANE_BUILD_DIR).lexically_normal();
    auto P = Program.begin();
    for (auto B = Build.begin(); B != Build.end(); ++B, ++P) {
        if (B->empty()) continue;  // the trailing separator's empty part
        if (P == Program.end() || *P != *B) return false;
    }
    return true;
}

}  // namespace morvane
