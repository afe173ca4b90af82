// Seeded scripts of a user at a form of skinned buttons (ButtonScript.h): presses, keys, menus,
// clock steps and buttons changed, deleted and created under the user's hands, also from their
// own handlers. Run under the sanitizers, a use of a freed button or menu fails here.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "buttons/ButtonScript.h"

namespace morvane {
namespace {

TEST(ButtonScripts, SeededScriptsLeaveEveryGroupWithAtMostOneButtonDown) {
    MorvanePackage().Load();
    for (unsigned Seed = 1; Seed <= 400; ++Seed) {
        std::mt19937 Random(Seed);
        std::vector<std::uint8_t> Bytes(300);
        for (std::uint8_t& B : Bytes) B = std::uint8_t(Random());
        TButtonScript Script(Bytes.data(), Bytes.size());
        ASSERT_NO_THROW(Script.Run()) << "seed " << Seed;
        EXPECT_TRUE(Script.GroupsHold()) << "seed " << Seed;
    }
    MorvanePackage().Unload();
}

}  // namespace
}  // namespace morvane
