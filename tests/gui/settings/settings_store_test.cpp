// The settings store: values, the file's text, its location, and damaged files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/SysUtils.h"
#include "gui/SettingsFixture.h"
#include "gui/settings/Settings.h"

namespace morvane {
namespace {

using testing::ReadText;
using testing::TScopedEnv;
using testing::TScratchFolder;
using testing::WriteText;

// Drives TSettingsFile through its reads, writes and erases, and compares the results with the raw
// text, permissions and names found in a scratch folder. The fixture collects what the store
// reports in Warnings, so a test can require silence for a sound file and a single report for a
// damaged one. File checks work from both sides: some tests write through the store and inspect
// the text, others plant text and read it through the store. The last test covers how the
// program's own file is located.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSettingsWarningHandler([this](const std::string& M) { Warnings.push_back(M); });
    }
    // The handler from SetUp captures this fixture, which gtest destroys after the test, so it
    // must be replaced before Warnings goes away.
    void TearDown() override { SetSettingsWarningHandler({}); }

    // No separator is added, so Folder.Path() has to end in a slash.
    std::string FileName() const { return Folder.Path() + "app.conf"; }

    TScratchFolder Folder;
    std::vector<std::string> Warnings;
};

TEST_F(SettingsStoreTest, WrittenValuesReadBackAndKeepTheOthers) {
    TSettingsFile Store(FileName());
    EXPECT_EQ(Store.Read("Forms\\Main", "Left"), std::nullopt);  // no file yet
    Store.Write("Forms\\Main", "Left", 100);
    // 0xFFFFFFF8 is the 32-bit pattern of -8; values above the signed range must come back
    // unchanged.
    Store.Write("Forms\\Main", "Top", 0xFFFFFFF8u);
    Store.Write("Columns", "Width0", 0);
    Store.Write("Forms\\Main", "Left", 4294967295u);
    EXPECT_EQ(Store.Read("Forms\\Main", "Left"), 4294967295u);
    EXPECT_EQ(Store.Read("Forms\\Main", "Top"), 0xFFFFFFF8u);
    // A stored zero is a value, distinct from the nullopt that the absent Width1 gives.
    EXPECT_EQ(Store.Read("Columns", "Width0"), 0u);
    EXPECT_EQ(Store.Read("Columns", "Width1"), std::nullopt);
    // Keys and names compare as registry keys do, without regard to case.
    EXPECT_EQ(Store.Read("forms\\MAIN", "left"), 4294967295u);
    EXPECT_TRUE(Store.KeyExists("COLUMNS"));
    EXPECT_FALSE(Store.KeyExists("Nothing"));

    // Erase tells whether there was something to remove, and the key disappears with its last
    // name.
    EXPECT_TRUE(Store.Erase("Columns", "Width0"));
    EXPECT_FALSE(Store.Erase("Columns", "Width0"));
    EXPECT_FALSE(Store.KeyExists("Columns"));
    EXPECT_EQ(Store.Read("Forms\\Main", "Top"), 0xFFFFFFF8u);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(SettingsStoreTest, TheFileIsReadableTextAndOnlyTheLockStaysBeside) {
    TSettingsFile Store(FileName());
    Store.Write("Forms\\Main", "Left", 100);
    Store.Write("Forms\\Main", "Maximized", 1);
    const std::string Text = ReadText(FileName());
    EXPECT_NE(Text.find("[Forms\\Main]\nLeft=100\nMaximized=1\n"), std::string::npos) << Text;

    // A temporary file left by either write would show up here as an extra name.
    EXPECT_EQ(testing::FolderNames(Folder.Path()),
              (std::vector<std::string>{"app.conf", "app.conf.lock"}));
    struct stat St {};
    ASSERT_EQ(::stat(FileName().c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);  // per-user settings
}

TEST_F(SettingsStoreTest, AwkwardKeysAndNamesSurviveTheFile) {
    // Most of these contain something the file's syntax uses itself, such as '=', '%', brackets,
    // comment marks, line ends or outer blanks, so they survive only if they are escaped when
    // written.
    const std::vector<std::string> Names{"a=b",   "100%",  " lead",     "trail ", "[x", "#note",
                                         ";note", "tab\t", "new\nline", "]",      "°C", ""};
    TSettingsFile Store(FileName());
    std::uint32_t V = 1;
    for (const std::string& N : Names) {
        Store.Write(N, N, V);
        // All names also share one key with distinct values, so two names that collapsed into one
        // would overwrite each other and fail the second loop.
        Store.Write("Key", N, V);
        ++V;
    }
    V = 1;
    for (const std::string& N : Names) {
        EXPECT_EQ(Store.Read(N, N), V) << "[" << N << "]";
        EXPECT_EQ(Store.Read("Key", N), V) << "[" << N << "]";
        ++V;
    }
    EXPECT_TRUE(Warnings.empty()) << Warnings.front();
}

TEST_F(SettingsStoreTest, HandWrittenFilesAreRead) {
    WriteText(FileName(),
              "; a comment\n"
              "# another\n"
              "\n"
              "  [Forms\\Main]  \r\n"
              "Left = -8\r\n"
              "Top=4294967295\n"
              "Top=7\n");  // a later line wins
    TSettingsFile Store(FileName());
    // The text -8 is stored modulo 2^32: 4294967296 - 8 = 4294967288, or 0xFFFFFFF8.
    EXPECT_EQ(Store.Read("Forms\\Main", "Left"), 0xFFFFFFF8u);
    EXPECT_EQ(Store.Read("Forms\\Main", "Top"), 7u);
    // Comments, blank lines, CRLF ends, outer blanks and a repeated name do not count as damage.
    EXPECT_TRUE(Warnings.empty());
}

// Each of these lines makes the file damaged: the file is set aside, reported once, and the
// values that could be read stay readable (and are written into the clean file).
TEST_F(SettingsStoreTest, DamagedFilesAreSetAsideWithTheirReadableValuesKept) {
    const std::vector<std::string> BadLines{
        "Width=4294967296",  // beyond 32 bits
        "Width=-2147483649", "Width=12abc", "Width=0x10",   "Width=",
        "just text",         "[Unclosed",   "Bad%zzName=1",
    };
    for (const std::string& Bad : BadLines) {
        SCOPED_TRACE(Bad);
        Warnings.clear();
        const std::string Original = "[K]\nGood=5\n" + Bad + "\n[L]\nAlso=6\n";
        WriteText(FileName(), Original);
        TSettingsFile Store(FileName());
        EXPECT_EQ(Store.Read("K", "Width"), std::nullopt);
        EXPECT_EQ(Store.Read("K", "Good"), 5u);
        EXPECT_EQ(Store.Read("L", "Also"), 6u);
        ASSERT_EQ(Warnings.size(), 1u);
        EXPECT_NE(Warnings[0].find("line 3"), std::string::npos) << Warnings[0];
        EXPECT_EQ(ReadText(FileName() + "~"), Original);
        // Frees the copy's name for the next round; an occupied "~" would send the next copy to
        // another name and break the comparison above.
        std::filesystem::remove(FileName() + "~");
        // The clean file holds what could be read; writing goes on from it.
        Store.Write("K", "New", 1);
        EXPECT_EQ(Store.Read("L", "Also"), 6u);
        EXPECT_EQ(Warnings.size(), 1u);
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenRaisesAndKeepsItsValues) {
    TSettingsFile Store(FileName());
    Store.Write("K", "A", 1);
    {
        // The limit lasts only for this block, so the checks after it run with room again.
        testing::TFileSizeLimit Full(16);  // no room for the new file
        EXPECT_THROW(Store.Write("K", "A", 2), EOSError);
    }
    EXPECT_EQ(Store.Read("K", "A"), 1u);
    EXPECT_EQ(testing::FolderNames(Folder.Path()),
              (std::vector<std::string>{"app.conf", "app.conf.lock"}));  // no temporary left
    // A folder that cannot be created (a file is in the way).
    WriteText(Folder.Path() + "blocker", "x");
    // A regular file cannot serve as a parent folder, so creating blocker/sub must fail.
    TSettingsFile Nested(Folder.Path() + "blocker/sub/app.conf");
    EXPECT_THROW(Nested.Write("K", "A", 1), EOSError);
}

TEST_F(SettingsStoreTest, TheProgramsFileFollowsTheEnvironmentAndTheProductName) {
    // An override inherited from the environment would win over the paths tested here, as the last
    // check shows.
    TScopedEnv NoOverride("MORVANE_SETTINGS", std::nullopt);
    TScopedEnv Home("HOME", Folder.Path() + "home");
    SetSettingsProductName("Gallery");
    {
        TScopedEnv Xdg("XDG_CONFIG_HOME", Folder.Path() + "xdg");
        EXPECT_EQ(SettingsFileName(), Folder.Path() + "xdg/morvane/Gallery.conf");
        // The folders are made on the first write.
        ProductSettings().Write("K", "V", 3);
        // Reading through a separately built store proves that ProductSettings wrote to exactly
        // this path.
        EXPECT_EQ(TSettingsFile(Folder.Path() + "xdg/morvane/Gallery.conf").Read("K", "V"), 3u);
    }
    {
        TScopedEnv Relative("XDG_CONFIG_HOME", "relative/dir");  // ignored, as XDG says
        EXPECT_EQ(SettingsFileName(), Folder.Path() + "home/.config/morvane/Gallery.conf");
    }
    SetSettingsProductName("a/b");
    // A slash kept in the product name would add a folder level, so a/b becomes a_b.
    EXPECT_EQ(SettingsFileName(), Folder.Path() + "home/.config/morvane/a_b.conf");
    SetSettingsProductName("");
    EXPECT_NE(SettingsFileName().find("/morvane/"), std::string::npos);
    TScopedEnv Override("MORVANE_SETTINGS", FileName());
    EXPECT_EQ(SettingsFileName(), FileName());
}

}  // namespace
}  // namespace morvane
