// The settings store: file location, reading, writing and repairing damaged files.

#include "gui/settings/Settings.h"

#include <errno.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <utility>

#include "core/FileUtils.h"
#include "core/SysUtils.h"
#include "gui/settings/SettingsFiles.h"
#include "gui/settings/SettingsText.h"

namespace morvane {

namespace {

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

struct TLoadedFile {
    std::string Text;
    TParsedSettings Parsed;
};

TLoadedFile LoadFile(const std::string& Path) {
    TLoadedFile File;
    if (ReadSettingsFile(Path, File.Text)) File.Parsed = ParseSettings(File.Text);
    return File;
}

std::string WhyDamaged(const TParsedSettings& Parsed) {
    return Parsed.Problems.front() +
           (Parsed.Problems.size() > 1 ? " (and " + IntToStr(Parsed.Problems.size() - 1) + " more)"
                                       : std::string());
}

// The caller holds the lock. Writes a clean file with the readable values, keeps the damaged
// file as a numbered copy beside it, and only then puts the clean file in its place: a failure
// at any step leaves the damaged file where it was. Raises EOSError when that happens.
void Repair(const std::string& Path, const TLoadedFile& File) {
    TSettingsTempFile Clean(Path, FormatSettings(File.Parsed.Values));
    const std::string Copy = KeepSettingsCopy(Path, File.Text);
    try {
        Clean.RenameOver(Path);
    } catch (...) {
        ::unlink(Copy.c_str());
        throw;
    }
    Warn("the settings file '" + Path + "' could not be read in full (" + WhyDamaged(File.Parsed) +
         "); it was set aside as '" + Copy + "' and the values that could be read were kept");
}

// Repairs a damaged file; false (reported once per file) when that fails.
bool TryRepair(const std::string& Path, const TLoadedFile& File, std::string& Error) {
    try {
        Repair(Path, File);
        return true;
    } catch (const EOSError& E) {
        Error = E.Message();
    }
    if (FirstUnmovableReport(Path))
        Warn("the settings file '" + Path + "' cannot be read in full (" + WhyDamaged(File.Parsed) +
             ") and could not be repaired, so it was left as it is: " + Error);
    return false;
}

// The values of the file for reading: a damaged file is repaired first (under the lock, after
// reading it again, since another program may have replaced it meanwhile). When the lock
// cannot be taken or the repair fails (a read-only folder, a full disk), the values that
// could be read are still returned and the file stays as it is.
TSettingsValues LoadForReading(const std::string& Path) {
    TLoadedFile File = LoadFile(Path);
    if (File.Parsed.Problems.empty()) return std::move(File.Parsed.Values);
    std::string Error;
    try {
        TSettingsLock Lock(Path);
        File = LoadFile(Path);
        if (!File.Parsed.Problems.empty()) TryRepair(Path, File, Error);
    } catch (const EOSError& E) {
        if (FirstUnmovableReport(Path))
            Warn("the settings file '" + Path + "' cannot be read in full (" +
                 WhyDamaged(File.Parsed) + ") and cannot be repaired: " + E.Message());
    }
    return std::move(File.Parsed.Values);
}

// The values of the file for changing; the caller holds the lock. A damaged file that cannot
// be repaired is not overwritten: that raises EOSError.
TSettingsValues LoadForWriting(const std::string& Path) {
    TLoadedFile File = LoadFile(Path);
    std::string Error;
    if (!File.Parsed.Problems.empty() && !TryRepair(Path, File, Error))
        throw EOSError(
            "The settings file '" + Path + "' is damaged and could not be repaired: " + Error,
            EACCES);
    return std::move(File.Parsed.Values);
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
    const TSettingsValues Values = LoadForReading(ResolveSettingsPath(FFileName));
    const auto K = Values.find(Key);
    if (K == Values.end()) return std::nullopt;
    const auto N = K->second.find(Name);
    if (N == K->second.end()) return std::nullopt;
    return N->second;
}

bool TSettingsFile::KeyExists(const std::string& Key) const {
    const TSettingsValues Values = LoadForReading(ResolveSettingsPath(FFileName));
    const auto K = Values.find(Key);
    return K != Values.end() && !K->second.empty();
}

void TSettingsFile::Write(const std::string& Key, const std::string& Name, std::uint32_t Value) {
    const std::string Path = ResolveSettingsPath(FFileName);
    MakeSettingsFolders(ExtractFilePath(Path));
    TSettingsLock Lock(Path);
    TSettingsValues Values = LoadForWriting(Path);
    Values[Key][Name] = Value;
    ReplaceSettingsFile(Path, FormatSettings(Values));
}

bool TSettingsFile::Erase(const std::string& Key, const std::string& Name) {
    const std::string Path = ResolveSettingsPath(FFileName);
    if (!FileExists(Path)) return false;
    TSettingsLock Lock(Path);
    TSettingsValues Values = LoadForWriting(Path);
    const auto K = Values.find(Key);
    if (K == Values.end() || K->second.erase(Name) == 0) return false;
    if (K->second.empty()) Values.erase(K);
    ReplaceSettingsFile(Path, FormatSettings(Values));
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
