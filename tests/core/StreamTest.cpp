// Memory, string and file streams: reading, writing, seeking, short reads and file errors.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/Streams.h"

using namespace morvane;

namespace {

// A fresh directory per test, removed afterwards.
class FileStreams : public testing::Test {
  protected:
    // Runs before each test of the fixture. mkdtemp replaces the X's in place, so Template must be
    // a writable array and not a pointer to a literal.
    void SetUp() override {
        char Template[] = "/tmp/morvane-core-XXXXXX";
        ASSERT_NE(::mkdtemp(Template), nullptr);
        FDir = Template;
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::string Path(const char* Name) const { return FDir + "/" + Name; }

    // Has no trailing slash; Path adds it.
    std::string FDir;
};

// Runs Fn and returns the message of the Exception it raises, or "no error". Exceptions of other
// types are not caught and fail the test.
template <class F>
std::string ErrorOf(F&& Fn) {
    try {
        Fn();
    } catch (const Exception& E) {
        return E.Message();
    }
    return "no error";
}

}  // namespace

TEST(TMemoryStream, ReadWriteSeekAndSize) {
    TMemoryStream S;
    S.WriteBuffer("hello", 5);
    EXPECT_EQ(S.Size(), 5);
    EXPECT_EQ(S.Position(), 5);
    // Two back from the end of five bytes is 3, which leaves "lo" to read.
    EXPECT_EQ(S.Seek(-2, soEnd), 3);
    char Buf[8] = {};
    EXPECT_EQ(S.Read(Buf, 8), 2);  // a read at the end is short, not an error
    EXPECT_EQ(std::string(Buf, 2), "lo");
    EXPECT_EQ(S.Read(Buf, 8), 0);

    S.SetPosition(7);  // past the end: writing fills the gap with zeros
    S.WriteBuffer("!", 1);
    // A fatal check, because the memcmp below reads eight bytes and must not run on a shorter
    // buffer.
    ASSERT_EQ(S.Size(), 8);
    EXPECT_EQ(std::memcmp(S.Memory(), "hello\0\0!", 8), 0);

    S.SetSize(3);
    // Shrinking pulls the position back from 8 to the new end.
    EXPECT_EQ(S.Position(), 3);
    S.SetSize(4);
    // The byte regained by growing is zero, not the "l" that was there before.
    EXPECT_EQ(S.Memory()[3], 0);
    // Growing left the position at 3, so one step forward is 4.
    EXPECT_EQ(S.Seek(1, soCurrent), 4);
    EXPECT_THROW(S.Seek(-1, soBeginning), EStreamError);
    EXPECT_THROW(S.Seek(-5, soCurrent), EStreamError);
    EXPECT_THROW(S.SetSize(-1), EStreamError);
    // The refused seeks and the refused size change left the position alone.
    EXPECT_EQ(S.Position(), 4);
    S.Clear();
    EXPECT_EQ(S.Size(), 0);
    EXPECT_EQ(S.Position(), 0);
}

TEST(TMemoryStream, ShortReadBufferRaises) {
    TStringStream S("abc");
    char Buf[4];
    S.ReadBuffer(Buf, 2);
    // Two bytes are asked for and only "c" is left.
    EXPECT_EQ(ErrorOf([&] { S.ReadBuffer(Buf, 2); }), "Stream read error");
    EXPECT_THROW(S.ReadBuffer(Buf, 1), EReadError);  // the failed read consumed the last byte
    S.ReadBuffer(Buf, 0);                            // nothing asked, nothing missing
    EXPECT_EQ(S.DataString(), "abc");
}

TEST(TStream, CopyFrom) {
    std::string Big(200000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zeros included, and makes neighbours
    // differ, so a copy off by one byte would not match.
    for (std::size_t I = 0; I < Big.size(); ++I) Big[I] = char(I * 7);
    TStringStream Source(Big);
    // Starting away from 0 shows that a count of 0 rewinds the source first.
    Source.SetPosition(123);
    TStringStream Dest;
    EXPECT_EQ(Dest.CopyFrom(Source, 0), std::int64_t(Big.size()));  // 0: all, from the start
    EXPECT_EQ(Dest.DataString(), Big);

    // With a count given, copying starts at the current position and does not rewind. Four of the
    // last ten bytes are taken, so the request for 100 below runs out of data.
    Source.SetPosition(Source.Size() - 10);
    TStringStream Part;
    EXPECT_EQ(Part.CopyFrom(Source, 4), 4);
    EXPECT_EQ(Part.DataString(), Big.substr(Big.size() - 10, 4));
    EXPECT_THROW(Part.CopyFrom(Source, 100), EReadError);
    EXPECT_THROW(Part.CopyFrom(Source, -1), EStreamError);
}

TEST_F(FileStreams, FileStreamRoundTripAndModes) {
    const std::string Name = Path("data.bin");
    {
        TFileStream F(Name, fmCreate);
        F.WriteBuffer("0123456789", 10);
        EXPECT_EQ(F.Size(), 10);
        // Cuts the file from 10 bytes to 6 and brings the position back to the new end.
        F.SetSize(6);
        EXPECT_EQ(F.Position(), 6);
    }
    {
        // The block above has closed the file by now, so this opens what was really stored.
        TFileStream F(Name, fmOpenReadWrite | fmShareDenyNone);
        EXPECT_EQ(F.Seek(2, soBeginning), 2);
        // Overwrites bytes 2 and 3 in place, turning 012345 into 01ab45 without changing the size.
        F.WriteBuffer("ab", 2);
        EXPECT_EQ(F.Seek(-1, soEnd), 5);
        // From position 5 this would land at -5.
        EXPECT_THROW(F.Seek(-10, soCurrent), EStreamError);
    }
    TMemoryStream M;
    M.LoadFromFile(Name);
    ASSERT_EQ(M.Size(), 6);
    EXPECT_EQ(std::memcmp(M.Memory(), "01ab45", 6), 0);

    TFileStream R(Name, fmOpenRead);
    char Buf[16];
    EXPECT_EQ(R.Read(Buf, 16), 6);
    // The short read above stopped at the end of the file, so not even one byte is left.
    EXPECT_EQ(ErrorOf([&] { R.ReadBuffer(Buf, 1); }), "Stream read error");
    EXPECT_THROW(R.WriteBuffer("x", 1), EWriteError);  // read-only handle

    M.SaveToFile(Path("copy.bin"));
    TMemoryStream Copy;
    Copy.LoadFromFile(Path("copy.bin"));
    EXPECT_EQ(Copy.Size(), 6);
}

TEST_F(FileStreams, FileErrorsNameTheFileAndReason) {
    const std::string Missing = Path("missing.png");
    EXPECT_EQ(ErrorOf([&] { TFileStream F(Missing, fmOpenRead); }),
              "Cannot open file \"" + Missing + "\". No such file or directory");
    // On POSIX systems opening a directory for reading can succeed, so the refusal needs a check
    // beyond the open call.
    EXPECT_THROW(TFileStream(FDir, fmOpenRead), EFOpenError);  // a directory is no file
    EXPECT_EQ(ErrorOf([&] { TFileStream F(FDir, fmOpenRead); }),
              "Cannot open file \"" + FDir + "\". Is a directory");
    const std::string NoDir = Path("no/such/dir.txt");
    // Creating a file does not create the directories that lead to it.
    EXPECT_THROW(TFileStream(NoDir, fmCreate), EFCreateError);
    EXPECT_EQ(ErrorOf([&] { TFileStream F(NoDir, fmCreate); }),
              "Cannot create file \"" + NoDir + "\". No such file or directory");

    // A failed load leaves the stream as it was.
    TStringStream M("keep");
    // A position other than 0 shows whether the failed load rewound the stream.
    M.SetPosition(2);
    EXPECT_THROW(M.LoadFromFile(Missing), EFOpenError);
    EXPECT_EQ(M.DataString(), "keep");
    EXPECT_EQ(M.Position(), 2);
}

TEST_F(FileStreams, StringsLoadAndSave) {
    TStringList L;
    L.SetText("one\ntwo\n\xC2\xB0");
    L.SaveToFile(Path("lines.txt"));
    TStringList Back;
    Back.LoadFromFile(Path("lines.txt"));
    EXPECT_TRUE(Back.Equals(L));

    // The three leading bytes are the UTF-8 byte order mark. Loading drops it, and Text writes the
    // CR LF break as a single LF.
    TStringStream Bom("\xEF\xBB\xBFx\r\ny");
    Back.LoadFromStream(Bom);
    EXPECT_EQ(Back.Text(), "x\ny\n");
    EXPECT_THROW(Back.LoadFromFile(Path("none.txt")), EFOpenError);
    // As with streams, a load that fails to open its file keeps the old content.
    EXPECT_EQ(Back.Text(), "x\ny\n");
}
