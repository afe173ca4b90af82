// A program that ends with the package still loaded: the package's destructor shuts the units
// down during the program's exit, when the statics made after the package have gone already.
// Under AddressSanitizer a unit that kept its state in such a static fails here.

#include <gtest/gtest.h>

#include <cstdlib>

#include "buttons/MVButton.h"
#include "package/MVPackage.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {
namespace {

TEST(PackageExit, AProgramMayEndWithThePackageLoadedAndItsSkinsInUse) {
    EXPECT_EXIT(
        {
            MorvanePackage().Load();
            InitializeButtonGraphics(DefaultButtonGraphics());
            TTCLGraphics& Tree = DefaultTCLGraphics();
            InitializeTCLGraphics(Tree);
            std::exit(DefaultButtonGraphics().Complete && Tree.Complete ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace morvane
