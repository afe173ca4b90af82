// The settings store against a full disk, planted links and hostile files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SysUtils.h"
#include "gui/SettingsFixture.h"
#include "gui/settings/Settings.h"
#include "gui/settings/SettingsText.h"

namespace morvane {
namespace {

using testing::FolderNames;
using testing::ReadText;
using testing::TFileSizeLimit;
using testing::TScratchFolder;
using testing::WriteText;

class SettingsFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSettingsWarningHandler([this](const std::string& M) { Warnings.push_back(M); });
    }
    void TearDown() override { SetSettingsWarningHandler({}); }

    std::string FileName() const { return Folder.Path() + "app.conf"; }

    TScratchFolder Folder;
    std::vector<std::string> Warnings;
};

// A file of Count values under [K] (V0=0, V1=1, …) with one line that cannot be read.
std::string DamagedText(int Count, const std::string& Bad) {
    std::string Text = "[K]\n";
    for (int I = 0; I < Count; ++I)
        Text += "V" + std::to_string(I) + "=" + std::to_string(I) + "\n";
    return Text + Bad + "\n";
}

TEST_F(SettingsFaultsTest, ADamagedFileOnAFullDiskLosesNothing) {
    constexpr int kValues = 2500;
    const std::string Damaged = DamagedText(kValues, "garbage");
    WriteText(FileName(), Damaged);
    TSettingsFile Store(FileName());
    {
        TFileSizeLimit Full(1024);             // the clean copy cannot be written
        for (int I = 0; I < kValues; I += 25)  // every read tries the repair again
            ASSERT_EQ(Store.Read("K", "V" + std::to_string(I)), std::uint32_t(I)) << I;
        // A write cannot go on from a file it could not repair: it raises, changing nothing.
        EXPECT_THROW(Store.Write("K", "New", 1), EOSError);
    }
    EXPECT_EQ(ReadText(FileName()), Damaged);  // still in place, untouched
    EXPECT_EQ(FolderNames(Folder.Path()), (std::vector<std::string>{"app.conf", "app.conf.lock"}));
    ASSERT_EQ(Warnings.size(), 1u);  // reported once
    EXPECT_NE(Warnings[0].find("could not be repaired"), std::string::npos) << Warnings[0];

    // With room again the repair happens; a later damaged file never overwrites that copy.
    EXPECT_EQ(Store.Read("K", "V7"), 7u);
    EXPECT_EQ(ReadText(FileName() + "~"), Damaged);
    const std::string Again = DamagedText(3, "more garbage");
    WriteText(FileName(), Again);
    EXPECT_EQ(Store.Read("K", "V2"), 2u);
    EXPECT_EQ(ReadText(FileName() + "~"), Damaged);
    EXPECT_EQ(ReadText(FileName() + "~2"), Again);
    EXPECT_EQ(Store.Read("K", "V7"), std::nullopt);
    Store.Write("K", "New", 1);
    EXPECT_EQ(Store.Read("K", "New"), 1u);
}

TEST_F(SettingsFaultsTest, AnythingInTheWayOfTheCopyNameIsKept) {
    const std::string Original = "[K]\nGood=5\nnonsense\n";
    WriteText(FileName(), Original);
    std::filesystem::create_directories(FileName() + "~/occupied");
    TSettingsFile Store(FileName());
    EXPECT_EQ(Store.Read("K", "Good"), 5u);
    EXPECT_TRUE(std::filesystem::exists(FileName() + "~/occupied"));
    EXPECT_EQ(ReadText(FileName() + "~2"), Original);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("app.conf~2"), std::string::npos) << Warnings[0];
}

TEST_F(SettingsFaultsTest, PlantedLinksAreNeverFollowed) {
    const std::string Victim = Folder.Path() + "victim";
    WriteText(Victim, "precious");
    ::chmod(Victim.c_str(), 0644);
    // The temporary name of earlier versions, planted as a link to another file.
    std::filesystem::create_symlink(Victim, FileName() + ".tmp");
    TSettingsFile Store(FileName());
    Store.Write("K", "A", 1);
    EXPECT_EQ(Store.Read("K", "A"), 1u);
    EXPECT_EQ(ReadText(Victim), "precious");
    struct stat St {};
    ASSERT_EQ(::stat(Victim.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0644u);

    // A lock file that is a link is refused, and what it points to is never created.
    TSettingsFile Other(Folder.Path() + "other.conf");
    std::filesystem::create_symlink(Folder.Path() + "made-by-link",
                                    Folder.Path() + "other.conf.lock");
    EXPECT_THROW(Other.Write("K", "A", 1), EOSError);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() + "made-by-link"));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() + "other.conf"));
}

// A settings path that is a link (dot files kept elsewhere) is written through to its target;
// the link stays.
TEST_F(SettingsFaultsTest, ASettingsPathThatIsALinkIsWrittenThrough) {
    std::filesystem::create_directories(Folder.Path() + "dotfiles");
    for (const bool TargetExists : {true, false}) {
        SCOPED_TRACE(TargetExists);
        const std::string Target = Folder.Path() + "dotfiles/app" + (TargetExists ? "1" : "2");
        const std::string Link = FileName() + (TargetExists ? "1" : "2");
        if (TargetExists) WriteText(Target, "[K]\nOld=3\n");
        std::filesystem::create_symlink(TargetExists ? Target : "dotfiles/app2", Link);
        TSettingsFile Store(Link);
        Store.Write("K", "A", 1);
        EXPECT_TRUE(std::filesystem::is_symlink(Link));
        EXPECT_EQ(TSettingsFile(Target).Read("K", "A"), 1u);
        EXPECT_EQ(Store.Read("K", "Old"),
                  TargetExists ? std::optional<std::uint32_t>(3) : std::nullopt);
        EXPECT_TRUE(Store.Erase("K", "A"));
        EXPECT_TRUE(std::filesystem::is_symlink(Link));
    }
}

// What no settings file can be: each is refused with an error at once, never waited on or
// read until memory runs out.
TEST_F(SettingsFaultsTest, HostileFilesAreRefusedAtOnce) {
    const std::string Fifo = Folder.Path() + "fifo.conf";
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const std::string Huge = Folder.Path() + "huge.conf";
    {
        std::ofstream Out(Huge, std::ios::binary);
        Out << "[K]\nA=1\n";
        Out.seekp(std::streamoff(100) << 20);  // a 100 MB line of zero bytes
        Out << '\n';
    }
    for (const std::string& Path : {Fifo, Huge, std::string("/dev/zero")}) {
        SCOPED_TRACE(Path);
        TSettingsFile Store(Path);
        EXPECT_THROW(Store.Read("K", "A"), EOSError);
        EXPECT_THROW(Store.Write("K", "A", 2), EOSError);
    }
    EXPECT_EQ(std::filesystem::file_size(Huge), (std::uintmax_t(100) << 20) + 1);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(SettingsFaultsTest, WarningsQuoteAShortEscapedExcerpt) {
    WriteText(FileName(), "[K]\nA=1\nbad\x1b]0;owned\x07" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(TSettingsFile(FileName()).Read("K", "A"), 1u);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("'bad\\x1B]0;owned\\x07xxx"), std::string::npos) << Warnings[0];
    EXPECT_EQ(Warnings[0].find('\x1b'), std::string::npos);
    EXPECT_LT(Warnings[0].size(), 400u) << Warnings[0];
    // Bytes that are escaped count as what they become: the excerpt stays short all the same.
    const TParsedSettings Parsed =
        ParseSettings(" \xE7:" + std::string(54, '\0') + "#\n[" + std::string(60, '\0') + "x\n");
    ASSERT_EQ(Parsed.Problems.size(), 2u);
    for (const std::string& Problem : Parsed.Problems) {
        EXPECT_LE(Problem.size(), 100u) << Problem;
        EXPECT_NE(Problem.find("\\x00\\x00'..."), std::string::npos) << Problem;
    }
}

// A damaged file where no lock can be taken and nothing can be written (a read-only folder;
// for root, whom permissions do not stop, a folder in the lock's place) still yields its values.
TEST_F(SettingsFaultsTest, ADamagedFileInAReadOnlyFolderStillYieldsItsValues) {
    const std::string Damaged = "[K]\nGood=5\nnonsense\n";
    WriteText(FileName(), Damaged);
    std::filesystem::create_directories(FileName() + ".lock/occupied");
    ::chmod(Folder.Path().c_str(), 0500);
    TSettingsFile Store(FileName());
    EXPECT_EQ(Store.Read("K", "Good"), 5u);
    EXPECT_EQ(Store.Read("K", "Good"), 5u);
    EXPECT_THROW(Store.Write("K", "New", 1), EOSError);
    ::chmod(Folder.Path().c_str(), 0700);
    EXPECT_EQ(ReadText(FileName()), Damaged);
    EXPECT_EQ(Warnings.size(), 1u);  // reported once
}

}  // namespace
}  // namespace morvane
