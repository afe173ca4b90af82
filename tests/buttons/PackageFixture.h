#pragma once
// PackageTest: a GUI test with the package loaded (its units started, its classes registered)
// for the length of the test, so every test starts with an empty skin cache.

#include "gui/GuiFixture.h"
#include "package/MVPackage.h"

namespace morvane {

class PackageTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        MorvanePackage().Load();
    }
    void TearDown() override {
        GuiTest::TearDown();
        MorvanePackage().Unload();
    }
};

}  // namespace morvane
