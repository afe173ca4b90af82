#pragma once
// The package test kit, shared by the test folders of the package (buttons, treechecklist,
// panels, ...):
//   kit/PackageFixture.h  PackageTest: a GUI test with the package loaded
//   kit/FixtureSkins.h    a scratch application-data folder and solid-colour skin sets
//   kit/UserScript.h      a user at a form of the package's controls, driven by bytes
//
// PackageTest: a GuiTest (gui/GuiFixture.h: the headless backend, the input driver, the
// virtual clock) with the package's units started for the length of the test, so every test
// starts with empty skin caches. The units start before the backend and stop after it, when
// the forms and their controls are gone.

#include <optional>

#include "gui/GuiFixture.h"
#include "package/MVPackage.h"

namespace morvane {

class PackageTest : public GuiTest {
  protected:
    void SetUp() override {
        FPackage.emplace();
        GuiTest::SetUp();
    }
    void TearDown() override {
        GuiTest::TearDown();
        FPackage.reset();
    }

  private:
    std::optional<TPackageScope> FPackage;
};

}  // namespace morvane
