// The application-data directory and the product registry over the settings store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "foundation/MVRegistry.h"
#include "gui/SettingsFixture.h"
#include "gui/settings/Settings.h"
#include "gui/settings/SkinPaths.h"

// Allocation failures on demand: while gAllocationsLeft is not negative, each allocation uses
// one up and the one that finds none left fails.
namespace {
// A negative value switches the failures off. The operators below serve the whole program, the
// test framework included, so a test must set this back to -1 before it reports anything.
long gAllocationsLeft = -1;
}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that under the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size) {
    // The check comes before the countdown, so a value of 2 lets two allocations succeed and fails
    // the third. The counter then stays at 0 and every later allocation fails too, until it is set
    // again.
    if (gAllocationsLeft == 0) throw std::bad_alloc();
    if (gAllocationsLeft > 0) --gAllocationsLeft;
    // malloc(0) may return null, which would be mistaken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept {
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}
#pragma GCC diagnostic pop

namespace morvane {
namespace {

using testing::TScopedEnv;
using testing::TScratchFolder;

TEST(AppDataDirTest, TheEnvironmentWinsThenTheInstalledSkinsThenTheBuildTree) {
    {
        TScopedEnv Env("MORVANE_APPDATA", "/opt/skins");
        EXPECT_EQ(DefaultAppDataDir(), "/opt/skins/");
    }
    {
        TScopedEnv Env("MORVANE_APPDATA", "/opt/skins/");
        EXPECT_EQ(DefaultAppDataDir(), "/opt/skins/");
    }
    TScopedEnv Unset("MORVANE_APPDATA", std::nullopt);
    // Without the variable the result depends on the machine, so the expectation follows whether
    // the installed folder exists.
    const bool Installed = std::filesystem::is_directory(InstalledSkinDir());
    EXPECT_EQ(DefaultAppDataDir(), Installed ? InstalledSkinDir() : BuildTreeSkinDir());
    EXPECT_EQ(BuildTreeSkinDir(), std::string(MORVANE_SOURCE_DIR) + "/assets/skins/");
}

TEST(AppDataDirTest, ProgramsSetItAndItAlwaysEndsWithASeparator) {
    TScopedEnv Env("MORVANE_APPDATA", "/first");
    // The set folder outlives a test. Clearing it first makes the default apply, here the one from
    // the environment, and the last step clears it again for later tests.
    SetCurAppDataDir("");
    EXPECT_EQ(CurAppDataDir(), "/first/");
    SetCurAppDataDir("/data/skins");
    EXPECT_EQ(CurAppDataDir(), "/data/skins/");
    EXPECT_EQ(CurAppDataDir() + "btn_web.png", "/data/skins/btn_web.png");
    SetCurAppDataDir("/data/other/");
    EXPECT_EQ(CurAppDataDir(), "/data/other/");
    SetCurAppDataDir("");  // back to the default
    EXPECT_EQ(CurAppDataDir(), "/first/");
}

class ProductRegistryTest : public ::testing::Test {
  protected:
    std::string File() const { return Folder.Path() + "product.conf"; }
    // Folder must be declared before Env, whose initialiser uses its path; members are built in
    // declaration order and destroyed in reverse.
    TScratchFolder Folder;
    TScopedEnv Env{"MORVANE_SETTINGS", Folder.Path() + "product.conf"};
};

TEST_F(ProductRegistryTest, ValuesRoundTripAndAbsentOnesGiveTheDefault) {
    std::uint32_t D = 0;
    // The result code tells that the value is absent, while D still receives the default, so a
    // caller may use D without checking the code.
    EXPECT_EQ(GetProductRegDWORDValue("Forms\\Main", "Left", D, 77), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(D, 77u);
    EXPECT_EQ(SetProductRegDWORDValue("Forms\\Main", "Left", 120, true, false, false),
              ERROR_SUCCESS);
    EXPECT_EQ(GetProductRegDWORDValue("Forms\\Main", "Left", D, 77), ERROR_SUCCESS);
    EXPECT_EQ(D, 120u);

    // Negative positions travel as their 32-bit pattern.
    EXPECT_EQ(SetProductRegDWORDValue("Forms\\Main", "Top", std::uint32_t(-8), true, false, false),
              ERROR_SUCCESS);
    // -8 is stored as 4294967288, and the signed getter turns the same 32 bits back into -8.
    int I = 0;
    EXPECT_EQ(GetProductRegIntValue("Forms\\Main", "Top", I, 5, 0), ERROR_SUCCESS);
    EXPECT_EQ(I, -8);
    EXPECT_EQ(GetProductRegIntValue("Columns", "Width3", I, -1, 0), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(I, -1);
    // Reading the store directly shows that the helpers write to the file named by
    // MORVANE_SETTINGS, under the key and value names unchanged.
    EXPECT_EQ(TSettingsFile(File()).Read("Forms\\Main", "Left"), 120u);
}

TEST_F(ProductRegistryTest, WithoutCanCreateOnlyAnExistingKeyIsWritten) {
    EXPECT_EQ(SetProductRegDWORDValue("Columns", "Width0", 50, false, false, false),
              ERROR_FILE_NOT_FOUND);
    std::uint32_t D = 0;
    EXPECT_EQ(GetProductRegDWORDValue("Columns", "Width0", D, 0), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SetProductRegDWORDValue("Columns", "Width0", 50, true, false, false), ERROR_SUCCESS);
    // The key exists by now, so a new value name is accepted without the create flag: the flag
    // governs the key, not the value.
    EXPECT_EQ(SetProductRegDWORDValue("Columns", "Width1", 60, false, true, true), ERROR_SUCCESS);
    EXPECT_EQ(GetProductRegDWORDValue("Columns", "Width1", D, 0), ERROR_SUCCESS);
    EXPECT_EQ(D, 60u);
}

TEST_F(ProductRegistryTest, StoreFailuresAreReportedAndLeaveTheDefault) {
    // A folder in the settings file's place: it can be neither read nor replaced.
    std::filesystem::create_directories(File() + "/occupied");
    EXPECT_EQ(SetProductRegDWORDValue("K", "V", 1, true, false, false), ERROR_WRITE_FAULT);
    std::uint32_t D = 0;
    // An unreadable store gives a different code from an absent value, but D is set to the default
    // in both cases.
    EXPECT_EQ(GetProductRegDWORDValue("K", "V", D, 9), ERROR_READ_FAULT);
    EXPECT_EQ(D, 9u);
}

// Memory running out anywhere inside the helpers is their error result, and changes nothing.
TEST_F(ProductRegistryTest, RunningOutOfMemoryIsAnErrorResultAndLosesNothing) {
    ASSERT_EQ(SetProductRegDWORDValue("K", "V", 1, true, false, false), ERROR_SUCCESS);
    int Failed = 0;
    // Each round lets one more allocation through, moving the failure point a step further. Set
    // and Get share the budget: while Set uses it up, Get fails at its first allocation, and only
    // what Set leaves over carries the failure into Get.
    for (long Left = 0; Left < 400; ++Left) {
        SCOPED_TRACE(Left);
        std::uint32_t D = 0;
        int Set = -1, Get = -1;
        gAllocationsLeft = Left;
        // Only the two calls run with the limit on. Their results are kept and checked later
        // because the assertion macros may allocate themselves.
        try {
            Set = SetProductRegDWORDValue("K", "W", std::uint32_t(Left), true, false, false);
            Get = GetProductRegDWORDValue("K", "V", D, 0);
        } catch (...) {
            gAllocationsLeft = -1;
            FAIL() << "an exception escaped";
        }
        gAllocationsLeft = -1;
        EXPECT_TRUE(Set == ERROR_SUCCESS || Set == ERROR_NOT_ENOUGH_MEMORY) << Set;
        EXPECT_TRUE(Get == ERROR_SUCCESS || Get == ERROR_NOT_ENOUGH_MEMORY) << Get;
        if (Get == ERROR_SUCCESS) {
            EXPECT_EQ(D, 1u);
        }
        Failed += Set != ERROR_SUCCESS;
        // Set writes W, so V must still be 1 whether the save succeeded or broke off; a save that
        // damaged the file halfway would lose it.
        EXPECT_EQ(TSettingsFile(File()).Read("K", "V"), 1u);
    }
    EXPECT_GT(Failed, 10);  // the failures did reach inside
}

}  // namespace
}  // namespace morvane
