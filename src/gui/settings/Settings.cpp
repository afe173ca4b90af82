// The settings store: file location, locking, reading, atomic replacement and setting aside.

#include "gui/settings/Settings.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <utility>

#include "core/FileUtils.h"
#include "core/SysUtils.h"
#include "gui/settings/SettingsText.h"

namespace morvane {

namespace {

// --- Small owners of system resources ---------------------------------------------------------

class TFileDescriptor {
  public:
    explicit TFileDescriptor(int Fd) : FFd(Fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    // Closes now, reporting the error close found (a late write error on some file systems).
    int Close() {
        const int Result = ::close(FFd);
        FFd = -1;
        return Result;
    }

  private:
    int FFd;
};

[[noreturn]] void RaiseOSError(const std::string& What, const std::string& Path) {
    const int Error = errno;
    throw EOSError(What + " '" + Path + "': " + SysErrorMessage(Error), Error);
}

// The store's advisory lock: held from construction to destruction. The kernel drops it when
// the process dies, so a killed writer never leaves the store locked.
class TStoreLock {
  public:
    explicit TStoreLock(const std::string& FileName)
        : FFd(::open((FileName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (!FFd.Valid()) RaiseOSError("Cannot open the settings lock", FileName + ".lock");
        while (::flock(FFd.Get(), LOCK_EX) != 0)
            if (errno != EINTR) RaiseOSError("Cannot lock the settings", FileName);
    }

  private:
    TFileDescriptor FFd;
};

// --- Files ------------------------------------------------------------------------------------

// The whole file, or false when it does not exist.
bool ReadWholeFile(const std::string& Path, std::string& Text) {
    TFileDescriptor Fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!Fd.Valid()) {
        if (errno == ENOENT) return false;
        RaiseOSError("Cannot read the settings", Path);
    }
    Text.clear();
    char Buffer[8192];
    for (;;) {
        const ssize_t N = ::read(Fd.Get(), Buffer, sizeof Buffer);
        if (N == 0) break;
        if (N < 0) {
            if (errno == EINTR) continue;
            RaiseOSError("Cannot read the settings", Path);
        }
        Text.append(Buffer, std::size_t(N));
    }
    return true;
}

void MakeFolders(const std::string& Folder) {
    if (Folder.empty() || DirectoryExists(Folder)) return;
    MakeFolders(ExtractFilePath(ExcludeTrailingPathDelimiter(Folder)));
    if (::mkdir(Folder.c_str(), 0700) != 0 && errno != EEXIST)
        RaiseOSError("Cannot create the settings folder", Folder);
}

void WriteAll(int Fd, const std::string& Text, const std::string& Path) {
    std::size_t Done = 0;
    while (Done < Text.size()) {
        const ssize_t N = ::write(Fd, Text.data() + Done, Text.size() - Done);
        if (N < 0) {
            if (errno == EINTR) continue;
            RaiseOSError("Cannot write the settings", Path);
        }
        Done += std::size_t(N);
    }
}

// Replaces the file with Text so that a crash at any moment leaves the old or the new file.
// The caller holds the store lock, so one temporary name serves every writer; a temporary left
// by a killed writer is simply overwritten.
void ReplaceFile(const std::string& Path, const std::string& Text) {
    const std::string Temp = Path + ".tmp";
    struct stat Old {};
    const mode_t Mode = ::stat(Path.c_str(), &Old) == 0 ? (Old.st_mode & 07777) : 0600;
    {
        TFileDescriptor Fd(::open(Temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!Fd.Valid()) RaiseOSError("Cannot create the settings", Temp);
        ::fchmod(Fd.Get(), Mode);
        WriteAll(Fd.Get(), Text, Temp);
        if (::fsync(Fd.Get()) != 0) RaiseOSError("Cannot flush the settings", Temp);
        if (Fd.Close() != 0) RaiseOSError("Cannot write the settings", Temp);
    }
    if (::rename(Temp.c_str(), Path.c_str()) != 0) {
        const int Error = errno;
        ::unlink(Temp.c_str());
        errno = Error;
        RaiseOSError("Cannot replace the settings", Path);
    }
    // The rename is made durable by syncing the folder. The new file is in place already, so
    // a failure here (some file systems cannot sync folders) changes nothing for the caller.
    std::string Folder = ExtractFilePath(Path);
    if (Folder.empty()) Folder = ".";
    TFileDescriptor Dir(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Dir.Valid()) ::fsync(Dir.Get());
}

// --- Warnings ---------------------------------------------------------------------------------

// The store is used from the GUI thread, like everything else in the library.
struct TWarningState {
    TSettingsWarningHandler Handler;
    std::set<std::string> Unmovable;  // files that could not be set aside, warned about once
};

TWarningState& Warnings() {
    static TWarningState State;
    return State;
}

void Warn(const std::string& Message) {
    if (Warnings().Handler)
        Warnings().Handler(Message);
    else
        std::cerr << "morvane: " << Message << '\n';
}

// Whether this is the first report about a file that cannot be set aside.
bool FirstUnmovableReport(const std::string& Path) {
    return Warnings().Unmovable.insert(Path).second;
}

// --- Loading ----------------------------------------------------------------------------------

TParsedSettings ParseFile(const std::string& Path) {
    std::string Text;
    if (!ReadWholeFile(Path, Text)) return {};
    return ParseSettings(Text);
}

// The caller holds the lock. Renames the damaged file aside and puts a clean file with the
// readable values in its place; false (reported once) when it cannot be moved, in which case
// the damaged file stays untouched.
bool SetAside(const std::string& Path, const TParsedSettings& Parsed) {
    const std::string Aside = Path + "~";
    const std::string Why =
        Parsed.Problems.front() + (Parsed.Problems.size() > 1
                                       ? " (and " + IntToStr(Parsed.Problems.size() - 1) + " more)"
                                       : std::string());
    if (::rename(Path.c_str(), Aside.c_str()) != 0) {
        const int Error = errno;
        if (FirstUnmovableReport(Path))
            Warn("the settings file '" + Path + "' cannot be read in full (" + Why +
                 ") and cannot be set aside: " + SysErrorMessage(Error));
        return false;
    }
    Warn("the settings file '" + Path + "' could not be read in full (" + Why +
         "); it was set aside as '" + Aside + "' and the values that could be read were kept");
    ReplaceFile(Path, FormatSettings(Parsed.Values));
    return true;
}

// The values of the file for reading: a damaged file is set aside first (under the lock, after
// reading it again, since another program may have replaced it meanwhile).
TSettingsValues LoadForReading(const std::string& Path) {
    TParsedSettings Parsed = ParseFile(Path);
    if (Parsed.Problems.empty()) return std::move(Parsed.Values);
    TStoreLock Lock(Path);
    Parsed = ParseFile(Path);
    if (!Parsed.Problems.empty()) SetAside(Path, Parsed);
    return std::move(Parsed.Values);
}

// The values of the file for changing; the caller holds the lock. A damaged file that cannot
// be set aside is not overwritten.
TSettingsValues LoadForWriting(const std::string& Path) {
    TParsedSettings Parsed = ParseFile(Path);
    if (!Parsed.Problems.empty() && !SetAside(Path, Parsed))
        throw EOSError("The settings file '" + Path + "' is damaged and cannot be set aside",
                       EACCES);
    return std::move(Parsed.Values);
}

// --- Location ---------------------------------------------------------------------------------

std::string EnvironmentValue(const char* Name) {
    const char* V = ::getenv(Name);
    return V ? std::string(V) : std::string();
}

std::string HomeFolder() {
    std::string Home = EnvironmentValue("HOME");
    if (Home.empty())
        if (const passwd* Entry = ::getpwuid(::getuid())) Home = Entry->pw_dir ? Entry->pw_dir : "";
    return Home.empty() ? std::string("/tmp") : Home;
}

std::string ConfigFolder() {
    const std::string Xdg = EnvironmentValue("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (!Xdg.empty() && Xdg.front() == '/') return IncludeTrailingPathDelimiter(Xdg);
    return IncludeTrailingPathDelimiter(HomeFolder()) + ".config/";
}

std::string& ProductName() {
    static std::string Name;
    return Name;
}

}  // namespace

// --- TSettingsFile ----------------------------------------------------------------------------

TSettingsFile::TSettingsFile(std::string FileName) : FFileName(std::move(FileName)) {}

std::optional<std::uint32_t> TSettingsFile::Read(const std::string& Key,
                                                 const std::string& Name) const {
    const TSettingsValues Values = LoadForReading(FFileName);
    const auto K = Values.find(Key);
    if (K == Values.end()) return std::nullopt;
    const auto N = K->second.find(Name);
    if (N == K->second.end()) return std::nullopt;
    return N->second;
}

bool TSettingsFile::KeyExists(const std::string& Key) const {
    const TSettingsValues Values = LoadForReading(FFileName);
    const auto K = Values.find(Key);
    return K != Values.end() && !K->second.empty();
}

void TSettingsFile::Write(const std::string& Key, const std::string& Name, std::uint32_t Value) {
    MakeFolders(ExtractFilePath(FFileName));
    TStoreLock Lock(FFileName);
    TSettingsValues Values = LoadForWriting(FFileName);
    Values[Key][Name] = Value;
    ReplaceFile(FFileName, FormatSettings(Values));
}

bool TSettingsFile::Erase(const std::string& Key, const std::string& Name) {
    if (!FileExists(FFileName)) return false;
    TStoreLock Lock(FFileName);
    TSettingsValues Values = LoadForWriting(FFileName);
    const auto K = Values.find(Key);
    if (K == Values.end() || K->second.erase(Name) == 0) return false;
    if (K->second.empty()) Values.erase(K);
    ReplaceFile(FFileName, FormatSettings(Values));
    return true;
}

// --- The program's store ----------------------------------------------------------------------

std::string SettingsProductName() {
    if (!ProductName().empty()) return ProductName();
    const std::string Program = program_invocation_short_name ? program_invocation_short_name : "";
    return Program.empty() ? std::string("morvane") : Program;
}

void SetSettingsProductName(const std::string& Name) {
    ProductName() = Name;
}

std::string SettingsFileName() {
    const std::string Chosen = EnvironmentValue("MORVANE_SETTINGS");
    if (!Chosen.empty()) return Chosen;
    // A product name is one file name, never a path.
    std::string Product = SettingsProductName();
    for (char& C : Product)
        if (C == '/') C = '_';
    return ConfigFolder() + "morvane/" + Product + ".conf";
}

TSettingsFile ProductSettings() {
    return TSettingsFile(SettingsFileName());
}

void SetSettingsWarningHandler(TSettingsWarningHandler Handler) {
    Warnings().Handler = std::move(Handler);
}

}  // namespace morvane
