// CurAppDataDir and the product registry over the settings store.

#include "foundation/MVRegistry.h"

#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <new>

#include "core/FileUtils.h"
#include "core/SysUtils.h"
#include "gui/settings/Settings.h"
#include "gui/settings/SkinPaths.h"

namespace morvane {

namespace {

// Empty until the directory is first asked for or set.
std::string& AppDataDir() {
    // Built on first use, so a call made while other static objects are being constructed finds it
    // ready.
    static std::string Dir;
    return Dir;
}

}  // namespace

std::string DefaultAppDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* Env = ::getenv("MORVANE_APPDATA"); Env && *Env)
        return IncludeTrailingPathDelimiter(Env);
    const std::string Installed = InstalledSkinDir();
    if (DirectoryExists(ExcludeTrailingPathDelimiter(Installed))) return Installed;
    // Outside the build tree the installed folder is returned although it does not exist, which
    // gives the message in CurAppDataDir a path to name.
    return RunsFromBuildTree() ? BuildTreeSkinDir() : Installed;
}

const std::string& CurAppDataDir() {
    // The default is looked up once and then kept, so a later change of the environment shows only
    // after SetCurAppDataDir has been called with an empty name.
    if (AppDataDir().empty()) {
        AppDataDir() = DefaultAppDataDir();
        // The one word a program gets when no skin can be found at all; a single missing
        // picture stays silent, as the controls' rules say.
        if (!DirectoryExists(ExcludeTrailingPathDelimiter(AppDataDir())))
            std::fprintf(stderr,
                         "morvane: the application-data folder %s does not exist; skinned "
                         "controls draw without their skins (set MORVANE_APPDATA or call "
                         "SetCurAppDataDir)\n",
                         AppDataDir().c_str());
    }
    return AppDataDir();
}

void SetCurAppDataDir(const std::string& Dir) {
    // The folder is not checked here. An empty string makes the next CurAppDataDir call look the
    // default up again.
    AppDataDir() = Dir.empty() ? std::string() : IncludeTrailingPathDelimiter(Dir);
}

int GetProductRegDWORDValue(const std::string& Key, const std::string& Name, std::uint32_t& Value,
                            std::uint32_t Default) {
    // Set before anything can fail, so that each error path leaves the default in Value.
    Value = Default;
    try {
        const auto Stored = ProductSettings().Read(Key, Name);
        if (!Stored) return ERROR_FILE_NOT_FOUND;
        Value = *Stored;
        return ERROR_SUCCESS;
    } catch (const EOSError&) {
        return ERROR_READ_FAULT;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler must stand first to keep its
        // own result.
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::exception&) {
        return ERROR_READ_FAULT;
    }
}

int GetProductRegIntValue(const std::string& Key, const std::string& Name, int& Value, int Default,
                          int /*Reserved*/) {
    std::uint32_t Raw = 0;
    // The default travels as its bit pattern: -1 goes in as 0xFFFFFFFF and comes back as -1.
    const int Result = GetProductRegDWORDValue(Key, Name, Raw, static_cast<std::uint32_t>(Default));
    Value = static_cast<int>(Raw);
    return Result;
}

int SetProductRegDWORDValue(const std::string& Key, const std::string& Name, std::uint32_t Value,
                            bool CanCreate, bool /*AllUsers*/, bool /*Volatile*/) {
    try {
        TSettingsFile Store = ProductSettings();
        // Tested before the write, so a refused call leaves the store as it was.
        if (!CanCreate && !Store.KeyExists(Key)) return ERROR_FILE_NOT_FOUND;
        Store.Write(Key, Name, Value);
        return ERROR_SUCCESS;
    } catch (const EOSError&) {
        return ERROR_WRITE_FAULT;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::exception&) {
        return ERROR_WRITE_FAULT;
    }
}

}  // namespace morvane
