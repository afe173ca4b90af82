// The package lifecycle: units start in order, stop in reverse, and a failed start undoes itself.

#include <gmock/gmock.h>

#include <memory>

#include "core/SysUtils.h"
#include "package/MVPackage.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// A unit with a cache, as the button and tree units have: start-up makes it with its default,
// use fills it, shutdown frees it.
struct TCachedUnit {
    // Null before start-up and again after shutdown, so the tests can tell from it whether the
    // unit is running.
    std::unique_ptr<std::vector<std::string>> Cache;
    std::string DefaultStyle;
    // The callbacks keep this object and the log by reference, so both must outlive the package
    // that holds the unit. The tests ensure it by declaring them before the package. Name and
    // style are copied, as they may be temporaries.
    TPackageUnit Unit(const std::string& Name, const std::string& Style,
                      std::vector<std::string>& Log) {
        return {Name,
                [this, Name, Style, &Log] {
                    Log.push_back("start " + Name);
                    Cache = std::make_unique<std::vector<std::string>>();
                    DefaultStyle = Style;
                },
                [this, Name, &Log] {
                    Log.push_back("stop " + Name);
                    Cache.reset();
                    DefaultStyle.clear();
                },
                [Name, &Log] { Log.push_back("register " + Name); }};
    }
};

// "First" and "Quiet" are in the order but get no unit, and loading passes over them.
TEST(Package, LoadRunsStartupsInOrderUnloadShutdownsInReverseAndReloadStartsEmpty) {
    std::vector<std::string> Log;
    TCachedUnit Button, Tree;
    TPackage Package("Test", {"First", "Button", "Quiet", "Tree"});
    Package.AddUnit(Button.Unit("Button", "web", Log));
    Package.AddUnit(Tree.Unit("Tree", "list", Log));

    Package.Load();
    EXPECT_TRUE(Package.Loaded());
    // Filling the caches gives the check after the reload something to catch: a cache that
    // survived would not be empty.
    Button.Cache->push_back("web skin");
    Tree.Cache->push_back("list skin");
    Package.Register();
    Package.Unload();
    EXPECT_FALSE(Button.Cache);
    Package.Load();
    // Registering appears once, from the explicit call; neither load does it.
    EXPECT_THAT(Log, ElementsAre("start Button", "start Tree", "register Button", "register Tree",
                                 "stop Tree", "stop Button", "start Button", "start Tree"));
    ASSERT_TRUE(Button.Cache && Tree.Cache);
    EXPECT_TRUE(Button.Cache->empty());
    EXPECT_TRUE(Tree.Cache->empty());
    EXPECT_EQ(Button.DefaultStyle, "web");
    EXPECT_EQ(Tree.DefaultStyle, "list");
}

TEST(Package, AFailingStartupUndoesTheUnitsStartedBeforeIt) {
    std::vector<std::string> Log;
    TCachedUnit A;
    TPackage Package("Test", {"A", "Broken"});
    Package.AddUnit(A.Unit("A", "web", Log));
    // This start-up throws after A has started, and the exception must still reach the caller of
    // Load.
    Package.AddUnit({"Broken", [] { throw EInvalidOperation("no skins"); }, {}, {}});
    EXPECT_THROW(Package.Load(), EInvalidOperation);
    EXPECT_FALSE(Package.Loaded());
    EXPECT_THAT(Log, ElementsAre("start A", "stop A"));
}

TEST(Package, UnitsMustBeNamedInTheOrderOnce) {
    TPackage Package("Test", {"A"});
    EXPECT_THROW(Package.AddUnit({"Elsewhere", [] {}, {}, {}}), EInvalidArgument);
    // Names match whatever their case, so "a" takes the place of "A" and the next addition is a
    // duplicate.
    Package.AddUnit({"a", [] {}, {}, {}});
    EXPECT_THROW(Package.AddUnit({"A", [] {}, {}, {}}), EInvalidArgument);
    Package.Load();
    // Once loaded, the package refuses with EInvalidOperation, although the name is a duplicate as
    // well.
    EXPECT_THROW(Package.AddUnit({"A", {}, [] {}, {}}), EInvalidOperation);
    EXPECT_THROW(TPackage("Twice", {"A", "a"}), EInvalidArgument);
}

TEST(Package, TheMorvaneOrderHasEveryUnitOnceWithTheBrowseDialogInItsPlace) {
    const auto& Units = MorvaneUnitOrder();
    ASSERT_EQ(Units.size(), 22u);
    EXPECT_EQ(Units.front(), "ALProgressBar");
    EXPECT_EQ(Units[9], "BrowseDirectoryDlg");
    EXPECT_EQ(Units[10], "UpDownEdit");
    EXPECT_EQ(Units.back(), "ListViewHelper");
    // The constructor rejects an order that repeats a name, so accepting this one shows that all
    // 22 differ.
    EXPECT_NO_THROW(TPackage("Morvane", Units));
}

}  // namespace
}  // namespace morvane
