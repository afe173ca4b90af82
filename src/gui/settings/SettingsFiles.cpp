// The settings store's file operations: bounded reading, locking, temporary files, copies.

#include "gui/settings/SettingsFiles.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "core/FileUtils.h"
#include "core/SysUtils.h"

namespace morvane {

namespace {

// Carries out the disk work behind the settings store with POSIX calls and raises EOSError with
// the system's error code when a step that matters fails. A change is meant to run under a
// TSettingsLock: ReplaceSettingsFile clears leftovers, writes the new text to a TSettingsTempFile
// beside the target and renames it into place. Descriptors sit in a TFileDescriptor while work is
// under way, so an exception closes them; TSettingsLock takes its own over with Release.
// ReadSettingsFile needs no lock, because a rename swaps whole files.
class TFileDescriptor {
  public:
    explicit TFileDescriptor(int Fd) : FFd(Fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    // Gives up ownership without closing: the caller must close the returned descriptor.
    int Release() {
        const int Fd = FFd;
        FFd = -1;
        return Fd;
    }
    bool Valid() const { return FFd >= 0; }
    // Closes now, reporting the error close found (a late write error on some file systems).
    int Close() {
        const int Result = ::close(FFd);
        // Cleared even when close failed: the number may already belong to another file, so the
        // destructor must not close it again.
        FFd = -1;
        return Result;
    }

  private:
    int FFd;
};

[[noreturn]] void RaiseError(const std::string& Message, int Error) {
    throw EOSError(Message, Error);
}

std::string FolderOf(const std::string& Path) {
    const std::string Folder = ExtractFilePath(Path);
    // A bare name such as "app.conf" has no folder part, and open and opendir reject an empty
    // path.
    return Folder.empty() ? std::string("./") : Folder;
}

void WriteAll(int Fd, const std::string& Text, const std::string& Path) {
    // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
    // offset 4096 with 5904 left.
    std::size_t Done = 0;
    while (Done < Text.size()) {
        const ssize_t N = ::write(Fd, Text.data() + Done, Text.size() - Done);
        if (N < 0) {
            if (errno == EINTR) continue;
            RaiseSettingsError("Cannot write the settings", Path);
        }
        Done += std::size_t(N);
    }
}

void SyncFolder(const std::string& Path) {
    // The new file is in place already, so a failure here (some file systems cannot sync
    // folders) changes nothing for the caller.
    TFileDescriptor Dir(::open(FolderOf(Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Dir.Valid()) ::fsync(Dir.Get());
}

constexpr char kTempInfix[] = ".tmp-";

// Temporary files of killed writers; the caller holds the lock, so none is in use.
void RemoveStaleTempFiles(const std::string& Path) {
    const std::string Prefix = ExtractFileName(Path) + kTempInfix;
    std::vector<std::string> Stale;
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> Dir(::opendir(FolderOf(Path).c_str()),
                                                      ::closedir);
        if (!Dir) return;
        while (const dirent* Entry = ::readdir(Dir.get())) {
            const std::string Name = Entry->d_name;
            // mkostemp fills in six characters, so a leftover of "app.conf" has 13 + 6 = 19
            // characters. The length test spares longer names with the same prefix.
            if (Name.size() == Prefix.size() + 6 && Name.compare(0, Prefix.size(), Prefix) == 0)
                Stale.push_back(Name);
        }
    }
    for (const std::string& Name : Stale) ::unlink((FolderOf(Path) + Name).c_str());
}

}  // namespace

void RaiseSettingsError(const std::string& What, const std::string& Path) {
    // Saved first: building the message runs code that may change errno.
    const int Error = errno;
    RaiseError(What + " '" + Path + "': " + SysErrorMessage(Error), Error);
}

bool ReadSettingsFile(const std::string& Path, std::string& Text) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    TFileDescriptor Fd(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!Fd.Valid()) {
        if (errno == ENOENT) return false;
        RaiseSettingsError("Cannot read the settings", Path);
    }
    struct stat St {};
    // Checked on the open descriptor, not the path, so the file examined is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(Fd.Get(), &St) != 0) RaiseSettingsError("Cannot read the settings", Path);
    if (!S_ISREG(St.st_mode))
        RaiseError("Cannot read the settings '" + Path + "': it is no regular file", EINVAL);
    const std::string TooLarge = "Cannot read the settings '" + Path + "': it is larger than " +
                                 IntToStr(std::int64_t(kMaxSettingsFileSize)) + " bytes";
    if (std::uint64_t(St.st_size) > kMaxSettingsFileSize) RaiseError(TooLarge, EFBIG);
    // Until here, also on a false return, Text keeps what the caller had in it.
    Text.clear();
    Text.reserve(std::size_t(St.st_size));
    char Buffer[8192];
    for (;;) {
        const ssize_t N = ::read(Fd.Get(), Buffer, sizeof Buffer);
        if (N == 0) break;
        if (N < 0) {
            if (errno == EINTR) continue;
            RaiseSettingsError("Cannot read the settings", Path);
        }
        Text.append(Buffer, std::size_t(N));
        if (Text.size() > kMaxSettingsFileSize) RaiseError(TooLarge, EFBIG);  // it grew
    }
    return true;
}

std::string ResolveSettingsPath(const std::string& Path) {
    std::string Current = Path;
    for (int Hops = 0; Hops < 40; ++Hops) {
        struct stat St {};
        // A path that does not exist counts as resolved, so a link may point to a file still to be
        // created.
        if (::lstat(Current.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return Current;
        // One byte more than the reported length: readlink cuts a long target without an error, so
        // a full buffer may hold only part of it. For a link of size 20 the buffer has 21 bytes,
        // and N = 20 is accepted.
        std::vector<char> Target(std::size_t(St.st_size > 0 ? St.st_size : PATH_MAX) + 1);
        const ssize_t N = ::readlink(Current.c_str(), Target.data(), Target.size());
        if (N < 0) RaiseSettingsError("Cannot follow the settings link", Current);
        if (std::size_t(N) >= Target.size()) continue;  // changed meanwhile: look again
        const std::string Link(Target.data(), std::size_t(N));
        // A relative target counts from the link's own folder: "/a/app.conf" pointing to
        // "../b/x.conf" gives "/a/../b/x.conf".
        Current = !Link.empty() && Link.front() == '/' ? Link : ExtractFilePath(Current) + Link;
    }
    // No call failed here, so the hop limit supplies the error to report. A cycle of links ends
    // this way.
    errno = ELOOP;
    RaiseSettingsError("Cannot follow the settings link", Path);
}

void MakeSettingsFolders(const std::string& Folder) {
    if (Folder.empty() || DirectoryExists(Folder)) return;
    // Parents come first, as mkdir creates one level. The trailing separator has to go, or
    // ExtractFilePath would return the same folder again and the recursion would not end.
    MakeSettingsFolders(ExtractFilePath(ExcludeTrailingPathDelimiter(Folder)));
    // EEXIST is accepted because another process may have created the folder since the test above.
    if (::mkdir(Folder.c_str(), 0700) != 0 && errno != EEXIST)
        RaiseSettingsError("Cannot create the settings folder", Folder);
}

// --- TSettingsLock ----------------------------------------------------------------------------

TSettingsLock::TSettingsLock(const std::string& FileName) : FFd(-1) {
    const std::string Name = FileName + ".lock";
    // Never through a link, never a FIFO or device: only a regular file of our own is locked.
    TFileDescriptor Fd(
        ::open(Name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!Fd.Valid()) RaiseSettingsError("Cannot open the settings lock", Name);
    struct stat St {};
    if (::fstat(Fd.Get(), &St) != 0) RaiseSettingsError("Cannot open the settings lock", Name);
    if (!S_ISREG(St.st_mode))
        RaiseError("Cannot open the settings lock '" + Name + "': it is no regular file", EINVAL);
    // Waits without a time limit while another process holds the lock; a signal only restarts the
    // wait.
    while (::flock(Fd.Get(), LOCK_EX) != 0)
        if (errno != EINTR) RaiseSettingsError("Cannot lock the settings", FileName);
    // Up to here a throw closes the descriptor through Fd; from here on the destructor owns it.
    FFd = Fd.Release();
}

TSettingsLock::~TSettingsLock() {
    if (FFd >= 0) ::close(FFd);  // closing drops the lock
}

// --- TSettingsTempFile ------------------------------------------------------------------------

TSettingsTempFile::TSettingsTempFile(const std::string& Path, const std::string& Text) {
    struct stat Old {};
    // The new file takes over the permissions of the one it replaces. mkostemp creates it with
    // 0600, so fchmod has to set them afterwards.
    const mode_t Mode = ::stat(Path.c_str(), &Old) == 0 ? (Old.st_mode & 07777) : 0600;
    std::string Name = Path + kTempInfix + "XXXXXX";
    // mkostemp creates the file exclusively (O_EXCL): an existing name or link is never used.
    TFileDescriptor Fd(::mkostemp(Name.data(), O_CLOEXEC));
    if (!Fd.Valid()) RaiseSettingsError("Cannot create the settings", Name);
    try {
        ::fchmod(Fd.Get(), Mode);
        WriteAll(Fd.Get(), Text, Name);
        // Flushed before any rename; otherwise a crash could leave the settings name on a file
        // whose data never reached the disk.
        if (::fsync(Fd.Get()) != 0) RaiseSettingsError("Cannot flush the settings", Name);
        if (Fd.Close() != 0) RaiseSettingsError("Cannot write the settings", Name);
    } catch (...) {
        ::unlink(Name.c_str());  // a constructor that throws runs no destructor
        throw;
    }
    FName = std::move(Name);
}

TSettingsTempFile::~TSettingsTempFile() {
    if (!FName.empty()) ::unlink(FName.c_str());
}

void TSettingsTempFile::RenameOver(const std::string& Target) {
    if (::rename(FName.c_str(), Target.c_str()) != 0)
        RaiseSettingsError("Cannot replace the settings", Target);
    // With the name forgotten the destructor removes nothing. After a failed rename it is still
    // set, and the temporary file goes.
    FName.clear();
    SyncFolder(Target);
}

void ReplaceSettingsFile(const std::string& Path, const std::string& Text) {
    RemoveStaleTempFiles(Path);
    TSettingsTempFile(Path, Text).RenameOver(Path);
}

std::string KeepSettingsCopy(const std::string& Path, const std::string& Content) {
    for (int N = 1; N <= 99; ++N) {
        const std::string Copy = Path + "~" + (N == 1 ? std::string() : IntToStr(N));
        // A link is enough to keep the old content, because ReplaceSettingsFile renames a new file
        // over Path and never writes into the old one. N = 1 gives "~", N = 2 gives "~2".
        if (::link(Path.c_str(), Copy.c_str()) == 0) return Copy;
        if (errno == EEXIST) continue;
        // A file system without hard links: write the copy out, never over an existing name.
        TFileDescriptor Fd(
            ::open(Copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!Fd.Valid()) {
            if (errno == EEXIST) continue;
            RaiseSettingsError("Cannot keep a copy of the settings", Copy);
        }
        try {
            WriteAll(Fd.Get(), Content, Copy);
            if (::fsync(Fd.Get()) != 0 || Fd.Close() != 0)
                RaiseSettingsError("Cannot keep a copy of the settings", Copy);
        } catch (...) {
            ::unlink(Copy.c_str());
            throw;
        }
        return Copy;
    }
    RaiseError(
        "Cannot keep a copy of the settings '" + Path + "': 99 earlier copies are in the way",
        EEXIST);
}

}  // namespace morvane
