// TFileStream over a POSIX file descriptor.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "core/Streams.h"

namespace morvane {

namespace {

// Reads, writes, seeks and resizes a regular file through one POSIX descriptor, opened by the
// constructor and closed by the destructor. The file offset lives in the kernel alone: Read and
// Write advance it, while Seek, Position and SetSize ask for it or move it with lseek. Failing
// system calls become exceptions that carry the quoted file name and the system's error text.
std::string Quoted(const std::string& FileName) {
    return "\"" + FileName + "\"";
}

}  // namespace

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode) : FFileName(FileName) {
    // Every bit of fmCreate must be set, so a mode sharing only some of them goes on to the open
    // path. An existing file is emptied here.
    if ((Mode & fmCreate) == fmCreate) {
        FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            throw EFCreateError("Cannot create file " + Quoted(FileName) + ". " +
                                SysErrorMessage(errno));
        return;
    }
    int Flags;
    // Only the low two bits choose the access; on this path the others have no effect.
    switch (Mode & 3) {
        case fmOpenRead:
            Flags = O_RDONLY;
            break;
        case fmOpenWrite:
            Flags = O_WRONLY;
            break;
        case fmOpenReadWrite:
            Flags = O_RDWR;
            break;
        default:
            throw EFOpenError("Cannot open file " + Quoted(FileName) + ". " +
                              SysErrorMessage(EINVAL));
    }
    // Non-blocking, so that opening a FIFO never waits for its other end.
    FHandle = ::open(FileName.c_str(), Flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Saved at once, as the fstat and close below may overwrite errno.
    int Error = FHandle < 0 ? errno : 0;
    // A directory opens for reading on this system; it is no file to stream, and neither is a
    // FIFO or a device (one would be waited on, the other read without end).
    struct stat St;
    if (FHandle >= 0 && ::fstat(FHandle, &St) == 0 && !S_ISREG(St.st_mode))
        Error = S_ISDIR(St.st_mode) ? EISDIR : ENODEV;
    // O_NONBLOCK was wanted for the open alone, so an accepted file gets its other flags back
    // without it.
    if (Error == 0) ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
    if (Error != 0) {
        // A constructor that throws never reaches its destructor, so the descriptor must be closed
        // here or it would leak.
        if (FHandle >= 0) ::close(FHandle);
        FHandle = -1;
        throw EFOpenError("Cannot open file " + Quoted(FileName) + ". " + SysErrorMessage(Error));
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
    auto* P = static_cast<char*>(Buffer);
    std::int64_t Done = 0;
    while (Done < Count) {
        // One read call is defined only up to SSIZE_MAX bytes, so a larger Count is split.
        const auto Chunk =
            static_cast<std::size_t>(std::min<std::int64_t>(Count - Done, SSIZE_MAX));
        const ssize_t N = ::read(FHandle, P + Done, Chunk);
        // A signal arrived before any byte was transferred; the same chunk is tried again.
        if (N < 0 && errno == EINTR) continue;
        if (N < 0)
            throw EReadError("Cannot read file " + Quoted(FFileName) + ". " +
                             SysErrorMessage(errno));
        // End of file: the result is then less than Count, and 0 when already at the end.
        if (N == 0) break;
        Done += N;
    }
    return Done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
    const auto* P = static_cast<const char*>(Buffer);
    std::int64_t Done = 0;
    while (Done < Count) {
        const auto Chunk =
            static_cast<std::size_t>(std::min<std::int64_t>(Count - Done, SSIZE_MAX));
        const ssize_t N = ::write(FHandle, P + Done, Chunk);
        if (N < 0 && errno == EINTR) continue;
        if (N < 0)
            throw EWriteError("Cannot write file " + Quoted(FFileName) + ". " +
                              SysErrorMessage(errno));
        if (N == 0) break;
        Done += N;
    }
    return Done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    // Base plus Offset gives an absolute target: in a 100-byte file, -10 from soEnd is 90. A
    // target past the end is accepted and leaves the size alone until something is written there.
    const std::int64_t Base = Origin == soBeginning ? 0 : Origin == soCurrent ? Position() : Size();
    std::int64_t Target;
    if (__builtin_add_overflow(Base, Offset, &Target) || Target < 0)
        throw EStreamError("Invalid stream position (" + IntToStr(Target) + ")");
    const off_t Result = ::lseek(FHandle, static_cast<off_t>(Target), SEEK_SET);
    if (Result < 0)
        throw EStreamError("Cannot seek in file " + Quoted(FFileName) + ". " +
                           SysErrorMessage(errno));
    return Result;
}

std::int64_t TFileStream::Size() const {
    struct stat St;
    if (::fstat(FHandle, &St) != 0)
        throw EStreamError("Cannot query file " + Quoted(FFileName) + ". " +
                           SysErrorMessage(errno));
    return St.st_size;
}

void TFileStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0) throw EStreamError("Invalid stream size (" + IntToStr(NewSize) + ")");
    if (::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
        throw EStreamError("Cannot resize file " + Quoted(FFileName) + ". " +
                           SysErrorMessage(errno));
    // ftruncate leaves the offset where it was. Cutting 100 bytes to 50 with the position at 80
    // moves it to 50; otherwise the next write would leave a gap of zeros.
    if (Position() > NewSize) Seek(0, soEnd);
}

std::int64_t TFileStream::Position() const {
    const off_t Pos = ::lseek(FHandle, 0, SEEK_CUR);
    if (Pos < 0)
        throw EStreamError("Cannot seek in file " + Quoted(FFileName) + ". " +
                           SysErrorMessage(errno));
    return Pos;
}

}  // namespace morvane
