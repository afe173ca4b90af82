#pragma once
// A headless GUI test whose product registry is a settings file in a scratch folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/MVRegistry.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsFixture.h"

namespace morvane {

class PersistenceTest : public GuiTest {
  protected:
    static constexpr const char* kKey = "Software\\Morvane\\Test";
    void SetUp() override {
        GuiTest::SetUp();
        FEnv = std::make_unique<testing::TScopedEnv>("MORVANE_SETTINGS", SettingsFile());
    }
    void TearDown() override {
        FEnv.reset();
        GuiTest::TearDown();
    }
    std::string SettingsFile() const { return FFolder.Path() + "product.conf"; }
    void Store(const std::string& Name, int Value) {
        ASSERT_EQ(SetProductRegDWORDValue(kKey, Name, std::uint32_t(Value), true, false, false),
                  ERROR_SUCCESS);
    }
    // The stored value, or Missing when there is none.
    int Value(const std::string& Name, int Missing = -99999) {
        int V = 0;
        return GetProductRegIntValue(kKey, Name, V, Missing, 0) == ERROR_SUCCESS ? V : Missing;
    }

  private:
    testing::TScratchFolder FFolder;
    std::unique_ptr<testing::TScopedEnv> FEnv;
};

}  // namespace morvane
