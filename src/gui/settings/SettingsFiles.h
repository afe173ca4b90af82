#pragma once
// The settings store's file operations (gui/Settings.h): bounded reading, the store lock, and
// replacing a file through a temporary file that never follows or reuses an existing name.

#include <cstddef>
#include <string>

#include "core/Export.h"

namespace morvane {

// The largest settings file read; a larger one is refused (settings are a few kilobytes).
constexpr std::size_t kMaxSettingsFileSize = 16u << 20;

// The whole file, or false when it does not exist. Raises EOSError when it cannot be read, is
// no regular file (a FIFO or device is never waited on) or is larger than the limit.
MORVANE_API bool ReadSettingsFile(const std::string& Path, std::string& Text);

// The file a settings path stands for: a symbolic link is followed to its target (also when
// the target does not exist yet), so that writing replaces the target and keeps the link.
MORVANE_API std::string ResolveSettingsPath(const std::string& Path);

// Creates the folder and its parents (mode 0700) when missing.
MORVANE_API void MakeSettingsFolders(const std::string& Folder);

// The store's advisory lock (flock on "<file>.lock"), held from construction to destruction.
// The kernel drops it when the process dies, so a killed writer never leaves the store locked.
class MORVANE_API TSettingsLock {
  public:
    explicit TSettingsLock(const std::string& FileName);
    ~TSettingsLock();
    TSettingsLock(const TSettingsLock&) = delete;
    TSettingsLock& operator=(const TSettingsLock&) = delete;

  private:
    int FFd;
};

// A new file beside Path holding Text, flushed to disk. It is created under a unique name that
// did not exist before (so a planted name or link is never followed), and removed again unless
// it was renamed into place.
class MORVANE_API TSettingsTempFile {
  public:
    TSettingsTempFile(const std::string& Path, const std::string& Text);
    ~TSettingsTempFile();
    TSettingsTempFile(const TSettingsTempFile&) = delete;
    TSettingsTempFile& operator=(const TSettingsTempFile&) = delete;
    // Renames the file over Target (in the same folder) and makes the rename durable.
    void RenameOver(const std::string& Target);

  private:
    std::string FName;
};

// Replaces the file with Text so that a crash at any moment leaves the old or the new file.
// The caller holds the store lock; temporary files left by killed writers are removed.
MORVANE_API void ReplaceSettingsFile(const std::string& Path, const std::string& Text);

// Keeps the file's present content under the first free name of "<file>~", "<file>~2", …
// (an earlier copy is never overwritten) and returns that name. Content is the file's text,
// written out when the file system cannot link.
MORVANE_API std::string KeepSettingsCopy(const std::string& Path, const std::string& Content);

[[noreturn]] MORVANE_API void RaiseSettingsError(const std::string& What, const std::string& Path);

}  // namespace morvane
