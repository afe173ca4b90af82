// The class registry and palette, the package's resources and the package lifecycle.

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "FormsFixture.h"
#include "core/FileUtils.h"
#include "gfx/Images.h"
#include "gui/Package.h"
#include "gui/Resources.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Checks three things: the class registry with its palette pages, resources loaded from a string
// table and from PNG files, and the package life cycle. The registry tests register classes, then
// read them back by page and by name, and unregister one to see it leave both. The bitmap tests
// point the loader at a folder made for the test, or use the installed palette bitmaps. The
// package tests build units whose callbacks append to a log, so the order of start, register and
// stop is compared as one sequence.
std::vector<std::string> Names(const std::vector<const TClassInfo*>& Classes) {
    std::vector<std::string> Out;
    for (const TClassInfo* C : Classes) Out.push_back(C->Name());
    return Out;
}

TEST_F(FormsTest, RegisterComponentsFillsPalettePagesInOrder) {
    RegisterComponents("Morvane", {&ClassInfoOf<TSample>()});
    RegisterComponents("Extras", {&ClassInfoOf<TCustomControl>()});
    // Registering on an existing page appends to it, and TSample, already there, is not listed
    // twice.
    RegisterComponents("Morvane", {&ClassInfoOf<TGraphicControl>(), &ClassInfoOf<TSample>()});

    EXPECT_THAT(PalettePages(), ElementsAre("Morvane", "Extras"));
    EXPECT_THAT(Names(PaletteClasses("Morvane")), ElementsAre("TSample", "TGraphicControl"));
    EXPECT_TRUE(PaletteClasses("Nowhere").empty());

    UnregisterClass(ClassInfoOf<TSample>());
    EXPECT_THAT(Names(PaletteClasses("Morvane")), ElementsAre("TGraphicControl"));
    EXPECT_EQ(FindClass("TSample"), nullptr);
}

TEST_F(FormsTest, TheRegistryCreatesComponentsByName) {
    // The lower-case name shows that lookup ignores case. With no owner passed, the unique_ptr is
    // what frees the component.
    std::unique_ptr<TComponent> S(CreateComponent("tsample", nullptr));
    EXPECT_NE(dynamic_cast<TSample*>(S.get()), nullptr);
    EXPECT_EQ(FindClassOf(*S), &ClassInfoOf<TSample>());
    EXPECT_THROW(CreateComponent("TMissing", nullptr), EClassNotFound);

    // Another class under a taken name is refused; the same class again is fine.
    static const TClassInfo Impostor = TClassInfo::Make<TForm, TWinControl>("TSample", {});
    // Impostor describes TForm but carries the name TSample, so the refusal must compare the class
    // info and not just the name.
    EXPECT_THROW(RegisterClass(Impostor), EFilerError);
    EXPECT_NO_THROW(RegisterClass<TSample>());
}

TEST(FormsResources, StringTable) {
    EXPECT_EQ(LoadStr(SCloseBar), "Close bar");
    EXPECT_EQ(Format(LoadStr(SFunctionAvailableFrom), "Demo 2"),
              "This function will be available from Demo 2.");
    EXPECT_EQ(LoadStr(65519), "");
}

// A resource directory of its own, removed at the end.
class FormsBitmapResources : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        FDir = std::filesystem::temp_directory_path() /
               ("morvane-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
        SetResourceDirectory(FDir.string());
    }
    void TearDown() override {
        // The setting is changed before the folder goes, so it does not point at a deleted
        // directory.
        SetResourceDirectory("");
        std::filesystem::remove_all(FDir);
    }
    std::filesystem::path FDir;
};

TEST_F(FormsBitmapResources, LoadsANamedBitmapWithItsPaletteSize) {
    TBitmap32 Icon(24, 24);
    // Red fills the left half and blue the top half, giving four colours that fit a 16-entry
    // palette. Pixel (20, 3) is right of 12 and above 12, so it is pure blue.
    for (int Y = 0; Y < 24; ++Y)
        for (int X = 0; X < 24; ++X)
            Icon.SetPixel(X, Y, Color32(X < 12 ? 255 : 0, 0, Y < 12 ? 255 : 0));
    TPNGSaveOptions Sixteen;
    Sixteen.Format = pngPalette4;
    // The file name is upper case while the lookup asks for "TFixture", so the loader must cope
    // with the difference in case.
    SavePNG(Icon, (FDir / "TFIXTURE.png").string(), Sixteen);

    const TBitmapResource R = LoadBitmapResource("TFixture");
    ASSERT_TRUE(R.Bitmap);
    EXPECT_EQ(R.Bitmap->Width(), 24);
    EXPECT_EQ(R.Bitmap->Height(), 24);
    EXPECT_EQ(R.PaletteColors, 16);
    EXPECT_EQ(R.Bitmap->Pixel(20, 3), Color32(0, 0, 255));
    EXPECT_THROW(LoadBitmapResource("TABSENT"), EResNotFound);
}

// The package's own palette bitmaps, drawn by the skin generator into assets/palette.
TEST(FormsPaletteBitmaps, TheThreeBitmapsAre24By24WithTheirPaletteSizes) {
    // Only the first bitmap is probed. If it is absent the test is skipped; if it is present, a
    // missing one among the others fails the test.
    if (!FileExists(ResourceDirectory() + "TALPROGRESSBAR.png"))
        GTEST_SKIP() << "no palette bitmaps in " << ResourceDirectory();
    const std::pair<const char*, int> Expected[] = {
        {"TALPROGRESSBAR", 16}, {"TELLIPSISLABEL", 256}, {"TICONLISTBOX", 256}};
    for (const auto& [Name, Colors] : Expected) {
        const TBitmapResource R = LoadBitmapResource(Name);
        EXPECT_EQ(R.Bitmap->Width(), 24) << Name;
        EXPECT_EQ(R.Bitmap->Height(), 24) << Name;
        EXPECT_EQ(R.PaletteColors, Colors) << Name;
    }
}

// A unit with a cache, as the button and tree units have: start-up makes it with its default,
// use fills it, shutdown frees it.
struct TCachedUnit {
    std::unique_ptr<std::vector<std::string>> Cache;
    std::string DefaultStyle;
    // The callbacks hold this object and Log by reference but copy Name and Style, so the unit and
    // the log must outlive every call the package makes.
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

TEST(FormsPackage, LoadRunsStartupsInOrderUnloadShutdownsInReverseAndReloadStartsEmpty) {
    std::vector<std::string> Log;
    TCachedUnit Button, Tree;
    // "First" and "Quiet" never get a unit, which shows that Load passes over names without one.
    // The log and the units are declared before the package, so they are still alive while it is
    // destroyed.
    TPackage Package("Test", {"First", "Button", "Quiet", "Tree"});
    Package.AddUnit(Button.Unit("Button", "web", Log));
    Package.AddUnit(Tree.Unit("Tree", "list", Log));

    Package.Load();
    EXPECT_TRUE(Package.Loaded());
    // The caches get content here so that finding them empty after the second Load proves they
    // were made anew.
    Button.Cache->push_back("web skin");
    Tree.Cache->push_back("list skin");
    Package.Register();
    Package.Unload();
    EXPECT_FALSE(Button.Cache);
    Package.Load();
    EXPECT_THAT(Log, ElementsAre("start Button", "start Tree", "register Button", "register Tree",
                                 "stop Tree", "stop Button", "start Button", "start Tree"));
    ASSERT_TRUE(Button.Cache && Tree.Cache);
    EXPECT_TRUE(Button.Cache->empty());
    EXPECT_TRUE(Tree.Cache->empty());
    EXPECT_EQ(Button.DefaultStyle, "web");
    EXPECT_EQ(Tree.DefaultStyle, "list");
}

TEST(FormsPackage, AFailingStartupUndoesTheUnitsStartedBeforeIt) {
    std::vector<std::string> Log;
    TCachedUnit A;
    TPackage Package("Test", {"A", "Broken"});
    Package.AddUnit(A.Unit("A", "web", Log));
    // Broken throws in its start-up after A has started, so Load must stop A before passing the
    // exception on.
    Package.AddUnit({"Broken", [] { throw EInvalidOperation("no skins"); }, {}, {}});
    EXPECT_THROW(Package.Load(), EInvalidOperation);
    EXPECT_FALSE(Package.Loaded());
    EXPECT_THAT(Log, ElementsAre("start A", "stop A"));
}

TEST(FormsPackage, UnitsMustBeNamedInTheOrderOnce) {
    TPackage Package("Test", {"A"});
    EXPECT_THROW(Package.AddUnit({"Elsewhere", [] {}, {}, {}}), EInvalidArgument);
    // "a" takes the place listed as "A", because unit names match without regard to case; the next
    // call is therefore a duplicate.
    Package.AddUnit({"a", [] {}, {}, {}});
    EXPECT_THROW(Package.AddUnit({"A", [] {}, {}, {}}), EInvalidArgument);
    Package.Load();
    // The name is taken as well, but the expected exception is the one for a loaded package, so
    // that check has to come first.
    EXPECT_THROW(Package.AddUnit({"A", {}, [] {}, {}}), EInvalidOperation);
    EXPECT_THROW(TPackage("Twice", {"A", "a"}), EInvalidArgument);
}

TEST(FormsPackage, TheMorvaneOrderHasEveryUnitOnceWithTheBrowseDialogInItsPlace) {
    const auto& Units = MorvaneUnitOrder();
    // Fatal on a mismatch, because the checks below index into the list.
    ASSERT_EQ(Units.size(), 22u);
    EXPECT_EQ(Units.front(), "ALProgressBar");
    EXPECT_EQ(Units[9], "BrowseDirectoryDlg");
    EXPECT_EQ(Units[10], "UpDownEdit");
    EXPECT_EQ(Units.back(), "ListViewHelper");
    // The constructor rejects repeated names, ignoring case, so building a package from the list
    // proves each unit appears once.
    EXPECT_NO_THROW(TPackage("Morvane", Units));
}

}  // namespace
}  // namespace morvane
