#pragma once
// SmallControlsTest: a shown form (gui/StdFixture.h: controls made on it, the user's input,
// the pixels it shows) with the package's units started for the length of the test, as the
// package kit's PackageTest has them (kit/PackageFixture.h), for the small controls of the
// buttons folder that stand on the standard controls.

#include <optional>

#include "gui/StdFixture.h"
#include "package/MVPackage.h"

namespace morvane {

class SmallControlsTest : public StdTest {
  protected:
    void SetUp() override {
        FPackage.emplace();
        StdTest::SetUp();
    }
    void TearDown() override {
        StdTest::TearDown();
        FPackage.reset();
    }

  private:
    std::optional<TPackageScope> FPackage;
};

}  // namespace morvane
