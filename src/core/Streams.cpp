// TStream's buffer helpers, TMemoryStream and TStringStream.

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "core/Streams.h"

namespace morvane {

namespace {

// Builds exact-length transfers and stream copying on the virtual Read and Write, and implements a
// stream over a growing byte vector. FPosition may lie past the end of FData: reading there
// returns 0 bytes, and writing first enlarges the vector with zeros. Failures to grow surface as
// EStreamError, and loading fills a separate buffer that is swapped in only when complete.
// TStringStream adds only conversion from and to a string.
constexpr std::int64_t kCopyChunk = 64 * 1024;

[[noreturn]] void PositionError(std::int64_t Pos) {
    throw EStreamError("Invalid stream position (" + IntToStr(Pos) + ")");
}

// Base + Offset, refusing results before the start (and overflow).
std::int64_t SeekTarget(std::int64_t Base, std::int64_t Offset) {
    std::int64_t Target;
    if (__builtin_add_overflow(Base, Offset, &Target)) PositionError(Offset);
    if (Target < 0) PositionError(Target);
    return Target;
}

}  // namespace

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    // A short transfer is an error, not a reason to retry. Count 0 skips the call altogether, and
    // a negative Count raises here with TMemoryStream, whose Read returns 0 for it.
    if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    if (Count < 0) throw EStreamError("Invalid stream copy count (" + IntToStr(Count) + ")");
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // One buffer of at most 64 KiB serves the whole copy: 150000 bytes go as 65536, 65536 and
    // 18928. Pieces written before a failure stay in this stream.
    std::vector<std::uint8_t> Buffer(std::size_t(std::min(Count, kCopyChunk)));
    for (std::int64_t Left = Count; Left > 0;) {
        const std::int64_t N = std::min(Left, kCopyChunk);
        Source.ReadBuffer(Buffer.data(), N);
        WriteBuffer(Buffer.data(), N);
        Left -= N;
    }
    return Count;
}

// ---------------------------------------------------------------------------------------------

namespace {

void Resize(std::vector<std::uint8_t>& Data, std::int64_t NewSize) {
    try {
        // The range is checked before the cast to size_t; the throw lands in the handler below, so
        // both causes give the same error.
        if (NewSize < 0 || std::uint64_t(NewSize) > Data.max_size()) throw std::length_error("");
        Data.resize(std::size_t(NewSize), 0);
    } catch (const std::bad_alloc&) {
        throw EStreamError("Out of memory while expanding memory stream");
    } catch (const std::length_error&) {
        throw EStreamError("Out of memory while expanding memory stream");
    }
}

}  // namespace

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    // Negative when the position is past the end, which then reads as nothing left.
    const std::int64_t Avail = Size() - FPosition;
    if (Count <= 0 || Avail <= 0) return 0;
    const std::int64_t N = std::min(Count, Avail);
    std::memcpy(Buffer, FData.data() + FPosition, std::size_t(N));
    FPosition += N;
    return N;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0) return 0;
    std::int64_t End;
    if (__builtin_add_overflow(FPosition, Count, &End))
        throw EStreamError("Out of memory while expanding memory stream");
    // The resize also fills any gap: with 3 bytes and position 5, writing 2 bytes makes End 7 and
    // leaves bytes 3 and 4 zero. If it throws, neither data nor position has changed.
    if (End > Size()) Resize(FData, End);
    std::memcpy(FData.data() + FPosition, Buffer, std::size_t(Count));
    FPosition = End;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const std::int64_t Base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : Size();
    // SeekTarget throws before the assignment, so a refused seek keeps the old position. In a
    // 10-byte stream, -4 from soEnd gives 6.
    FPosition = SeekTarget(Base, Offset);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0) throw EStreamError("Invalid stream size (" + IntToStr(NewSize) + ")");
    Resize(FData, NewSize);
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() {
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(FData);
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    // Loading from itself already has the right content and only needs the rewind.
    if (&Stream == this) {
        FPosition = 0;
        return;
    }
    Stream.SetPosition(0);
    std::vector<std::uint8_t> Data;
    Resize(Data, Stream.Size());
    Stream.ReadBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    FData.swap(Data);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    LoadFromStream(Stream);
}

void TMemoryStream::SaveToStream(TStream& Stream) const {
    Stream.WriteBuffer(FData.data(), Size());
}

void TMemoryStream::SaveToFile(const std::string& FileName) const {
    TFileStream Stream(FileName, fmCreate);
    SaveToStream(Stream);
}

TStringStream::TStringStream(std::string_view Data) {
    WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    // Without the rewind the first Read would start at the end and return nothing.
    SetPosition(0);
}

std::string TStringStream::DataString() const {
    return std::string(reinterpret_cast<const char*>(Memory()), std::size_t(Size()));
}

}  // namespace morvane
