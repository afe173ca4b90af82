#pragma once
// SmallControlsTest: a shown form (gui/StdFixture.h: controls made on it, the user's input,
// the pixels it shows) with the package loaded for the length of the test, for the small
// controls of the buttons folder that stand on the standard controls.

#include "gui/StdFixture.h"
#include "package/MVPackage.h"

namespace morvane {

class SmallControlsTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        MorvanePackage().Load();
    }
    void TearDown() override {
        StdTest::TearDown();
        MorvanePackage().Unload();
    }
};

}  // namespace morvane
