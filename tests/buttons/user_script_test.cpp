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

// A form kept for many scripts starts each as a new one would: a script played after others
// leaves the state it leaves on a form of its own.
TEST(UserScripts, AKeptFormStartsEveryScriptAsANewFormDoes) {
    TPackageScope Package;
    // Scripts in pairs: one played before, and one whose result counts. (One backend at a
    // time: the scripts on forms of their own go first.) Most scripts played before are short,
    // so that they reach only some of the controls and the rest is kept.
    std::vector<std::vector<std::uint8_t>> Before, Counted;
    std::vector<std::string> Fresh;
    for (unsigned Seed = 1; Seed <= 60; ++Seed) {
        std::mt19937 Random(Seed);
        Before.emplace_back(Seed % 4 == 0 ? 200 : 1 + Seed % 13);
        Counted.emplace_back(200);
        for (std::uint8_t& B : Before.back()) B = std::uint8_t(Random());
        for (std::uint8_t& B : Counted.back()) B = std::uint8_t(Random());
        TUserScript Own(Counted.back().data(), Counted.back().size());
        Own.Run();
        Fresh.push_back(Own.State());
    }
    TUserScript Kept;
    for (std::size_t I = 0; I < Fresh.size(); ++I) {
        Kept.Play(Before[I].data(), Before[I].size());
        EXPECT_EQ(Kept.Play(Counted[I].data(), Counted[I].size()), Fresh[I]) << "seed " << I + 1;
    }
}

}  // namespace
}  // namespace morvane
