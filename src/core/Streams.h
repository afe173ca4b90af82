#pragma once
// Byte streams: the abstract TStream, TMemoryStream (and TStringStream over it) and TFileStream.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"

namespace morvane {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class MORVANE_API TStream : public TObject {
  public:
    // Read and Write move up to Count bytes and return how many they moved; reading at the end
    // returns 0. A failing device raises EReadError or EWriteError naming the system's reason.
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    // Returns the new position. A position before the start raises EStreamError; one past the
    // end is allowed (writing there fills the gap with zeros).
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
    virtual std::int64_t Size() const = 0;
    // Truncates or extends (with zeros); the position is kept, limited to the new size.
    virtual void SetSize(std::int64_t NewSize) = 0;
    virtual std::int64_t Position() const = 0;
    void SetPosition(std::int64_t Pos) { Seek(Pos, soBeginning); }

    // Exactly Count bytes or EReadError "Stream read error" / EWriteError "Stream write error".
    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);
    // Copies Count bytes from Source's position; Count 0 copies all of Source from its start.
    // Returns the bytes copied; a short source raises EReadError.
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);
};

class MORVANE_API TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(FData.size()); }
    void SetSize(std::int64_t NewSize) override;
    std::int64_t Position() const override { return FPosition; }

    // The Size() bytes; valid until the next change of size.
    std::uint8_t* Memory() { return FData.data(); }
    const std::uint8_t* Memory() const { return FData.data(); }

    void Clear();
    // Replace the content with all of Stream (from its start) or a file's bytes; position 0.
    // On failure the content stays as it was.
    void LoadFromStream(TStream& Stream);
    void LoadFromFile(const std::string& FileName);
    // Write the whole content (regardless of the position).
    void SaveToStream(TStream& Stream) const;
    void SaveToFile(const std::string& FileName) const;

  private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// A memory stream over a string's bytes.
class MORVANE_API TStringStream : public TMemoryStream {
  public:
    explicit TStringStream(std::string_view Data = {});
    std::string DataString() const;
};

// Open modes; the share flags are accepted for compatibility and have no effect.
constexpr std::uint16_t fmOpenRead = 0x0000;
constexpr std::uint16_t fmOpenWrite = 0x0001;
constexpr std::uint16_t fmOpenReadWrite = 0x0002;
constexpr std::uint16_t fmShareCompat = 0x0000;
constexpr std::uint16_t fmShareExclusive = 0x0010;
constexpr std::uint16_t fmShareDenyWrite = 0x0020;
constexpr std::uint16_t fmShareDenyRead = 0x0030;
constexpr std::uint16_t fmShareDenyNone = 0x0040;
// Creates the file, or empties an existing one, for reading and writing.
constexpr std::uint16_t fmCreate = 0xFF00;

// A file on disk. Opening fails with EFOpenError (EFCreateError for fmCreate):
// Cannot open file "NAME". No such file or directory
class MORVANE_API TFileStream : public TStream {
  public:
    TFileStream(const std::string& FileName, std::uint16_t Mode);
    ~TFileStream() override;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() const override;
    void SetSize(std::int64_t NewSize) override;
    std::int64_t Position() const override;

    const std::string& FileName() const { return FFileName; }

  private:
    std::string FFileName;
    int FHandle = -1;
};

}  // namespace morvane
