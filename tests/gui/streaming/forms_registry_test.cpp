// The class registry and palette, and the package's resources.

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "core/FileUtils.h"
#include "gfx/Images.h"
#include "gui/FormsFixture.h"
#include "gui/streaming/Resources.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Turns class pointers into names, in the same order, so that failures print readably.
std::vector<std::string> Names(const std::vector<const TClassInfo*>& Classes) {
    std::vector<std::string> Out;
    for (const TClassInfo* C : Classes) Out.push_back(C->Name());
    return Out;
}

// TSample is registered twice on one page and must appear there once, at its first place. Adding
// to the Morvane page again does not move it behind Extras either.
TEST_F(FormsTest, RegisterComponentsFillsPalettePagesInOrder) {
    RegisterComponents("Morvane", {&ClassInfoOf<TSample>()});
    RegisterComponents("Extras", {&ClassInfoOf<TCustomControl>()});
    RegisterComponents("Morvane", {&ClassInfoOf<TGraphicControl>(), &ClassInfoOf<TSample>()});

    EXPECT_THAT(PalettePages(), ElementsAre("Morvane", "Extras"));
    EXPECT_THAT(Names(PaletteClasses("Morvane")), ElementsAre("TSample", "TGraphicControl"));
    EXPECT_TRUE(PaletteClasses("Nowhere").empty());

    // Unregistering takes the class out of both the palette and the lookup by name, while its
    // neighbour on the page stays.
    UnregisterClass(ClassInfoOf<TSample>());
    EXPECT_THAT(Names(PaletteClasses("Morvane")), ElementsAre("TGraphicControl"));
    EXPECT_EQ(FindClass("TSample"), nullptr);
}

TEST_F(FormsTest, TheRegistryCreatesComponentsByName) {
    // The lower-case name shows that lookup ignores case. No owner is passed, so the unique_ptr
    // has to free the component.
    std::unique_ptr<TComponent> S(CreateComponent("tsample", nullptr));
    EXPECT_NE(dynamic_cast<TSample*>(S.get()), nullptr);
    // Addresses are compared: the registry must hand back the very description that belongs to the
    // class, not an equal one.
    EXPECT_EQ(FindClassOf(*S), &ClassInfoOf<TSample>());
    EXPECT_THROW(CreateComponent("TMissing", nullptr), EClassNotFound);

    // Another class under a taken name is refused; the same class again is fine.
    static const TClassInfo Impostor = TClassInfo::Make<TForm, TWinControl>("TSample", {});
    // The clash is in the name alone: this description is built for TForm but calls itself
    // TSample.
    EXPECT_THROW(RegisterClass(Impostor), EFilerError);
    EXPECT_NO_THROW(RegisterClass<TSample>());
}

std::vector<std::string> PropertyNames(const TClassInfo& Info) {
    std::vector<std::string> Out;
    for (const TPropInfo& P : Info.Properties()) Out.push_back(P.Name());
    return Out;
}

// A class that keeps a few inherited properties: they stay in the base's order, one declared
// again stays in its place, and its own new ones follow.
TEST(FormsPublishOnly, KeepsTheNamedInBaseOrderAndHidesTheRest) {
    // The kept names are given out of order and one in lower case, yet the result follows the
    // base. Tag is not among them but is declared again, so it stays between Name and Left. Count
    // is new to this base and goes to the end.
    const TClassInfo Info = TClassInfo::Make<TSample, TCustomControl>(
        "TFewProps", prop::PublishOnly(ClassInfoOf<TCustomControl>(), {"anchors", "Name", "Left"},
                                       {prop::Int("Count", &TSample::Count, &TSample::SetCount),
                                        prop::Int("Tag", &TSample::Tag, &TSample::SetTag, 7)}));
    EXPECT_THAT(PropertyNames(Info), ElementsAre("Name", "Tag", "Left", "Anchors", "Count"));
    // A name the base does not have throws, so a misspelt one cannot silently drop a property.
    EXPECT_THROW(prop::PublishOnly(ClassInfoOf<TCustomControl>(), {"Colour"}, {}),
                 EInvalidOperation);
}

TEST(FormsResources, StringTable) {
    EXPECT_EQ(LoadStr(SCloseBar), "Close bar");
    EXPECT_EQ(Format(LoadStr(SFunctionAvailableFrom), "Demo 2"),
              "This function will be available from Demo 2.");
    // A number without a string gives an empty result, not an exception.
    EXPECT_EQ(LoadStr(65519), "");
}

// A resource directory of its own, removed at the end.
class FormsBitmapResources : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder.
        FDir = std::filesystem::temp_directory_path() /
               ("morvane-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
        SetResourceDirectory(FDir.string());
    }
    void TearDown() override {
        // The setting outlasts this fixture and other tests in the program ask for
        // ResourceDirectory(), so it must not go on naming a folder that is about to be deleted.
        SetResourceDirectory("");
        std::filesystem::remove_all(FDir);
    }
    std::filesystem::path FDir;
};

TEST_F(FormsBitmapResources, LoadsANamedBitmapWithItsPaletteSize) {
    // Red covers the left half and blue the upper half, which makes four quadrants: magenta, blue,
    // red and black. Four colours fit easily into the 16 of the palette format, so no pixel
    // changes when saved.
    TBitmap32 Icon(24, 24);
    for (int Y = 0; Y < 24; ++Y)
        for (int X = 0; X < 24; ++X)
            Icon.SetPixel(X, Y, Color32(X < 12 ? 255 : 0, 0, Y < 12 ? 255 : 0));
    TPNGSaveOptions Sixteen;
    Sixteen.Format = pngPalette4;
    // The file name is in capitals while the load below asks for TFixture, so the loader has to
    // ignore the case of the name.
    SavePNG(Icon, (FDir / "TFIXTURE.png").string(), Sixteen);

    const TBitmapResource R = LoadBitmapResource("TFixture");
    ASSERT_TRUE(R.Bitmap);
    EXPECT_EQ(R.Bitmap->Width(), 24);
    EXPECT_EQ(R.Bitmap->Height(), 24);
    // The size comes from the 4-bit palette format, not from the four colours the picture uses.
    EXPECT_EQ(R.PaletteColors, 16);
    // X 20 is past the middle, so there is no red, and Y 3 is in the upper half, so blue is full.
    EXPECT_EQ(R.Bitmap->Pixel(20, 3), Color32(0, 0, 255));
    EXPECT_THROW(LoadBitmapResource("TABSENT"), EResNotFound);
}

// The package's own palette bitmaps, drawn by the skin generator into assets/palette.
TEST(FormsPaletteBitmaps, TheThreeBitmapsAre24By24WithTheirPaletteSizes) {
    // These bitmaps are generated, so a tree without them skips the test instead of failing it.
    // Only the first file is probed: if it is there, the other two have to be there as well, or
    // loading them throws.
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

}  // namespace
}  // namespace morvane
