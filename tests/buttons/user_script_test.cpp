// Seeded scripts of a user at a form of skinned buttons and a tree check list (UserScript.h):
// presses, the wheel, keys, menus and clock steps, with buttons changed, deleted and created
// (also from their own handlers) and the tree's model changed between paints. Run under the
// sanitizers, a use of a freed button, menu or tree element fails here.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kit/UserScript.h"

namespace morvane {
namespace {

TEST(UserScripts, SeededScriptsLeaveEveryGroupWithAtMostOneButtonDown) {
    TPackageScope Package;
    for (unsigned Seed = 1; Seed <= 400; ++Seed) {
        std::mt19937 Random(Seed);
        std::vector<std::uint8_t> Bytes(300);
        for (std::uint8_t& B : Bytes) B = std::uint8_t(Random());
        TUserScript Script(Bytes.data(), Bytes.size());
        ASSERT_NO_THROW(Script.Run()) << "seed " << Seed;
        EXPECT_TRUE(Script.GroupsHold()) << "seed " << Seed;
    }
}

}  // namespace
}  // namespace morvane
