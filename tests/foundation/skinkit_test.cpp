// The skin kit: records that leave their list, the ordered loader without retry, the
// nine-slice frame and the file-name resolver.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/MVRegistry.h"
#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "gui/SettingsFixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::TScratchFolder;

// A record of three pieces named <style>_a.png, <style>_b.png, <style>_c.png.
class TThreePieces : public TMVSkinRecord {
  public:
    using TMVSkinRecord::TMVSkinRecord;
    ~TThreePieces() override { ++*Destroyed; }

    std::array<std::unique_ptr<TBitmap32>, 3> Pieces;
    int Frees = 0;
    std::shared_ptr<int> Destroyed = std::make_shared<int>(0);

  protected:
    void LoadPieces(TMVSkinLoader& Loader) override {
        for (auto& P : Pieces) P = std::make_unique<TBitmap32>();
        for (std::size_t I = 0; I < Pieces.size(); ++I)
            Loader.Load(StyleName + "_" + char('a' + I) + ".png", *Pieces[I]);
    }
    void FreePieces() override {
        ++Frees;
        for (auto& P : Pieces) P.reset();
    }
};

void WritePiece(const std::string& Path, TColor32 Colour) {
    TBitmap32 B(2, 2);
    B.Clear(Colour);
    SavePNG(B, Path);
}

class SkinRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* Name : {"s_a.png", "s_b.png", "s_c.png"})
            WritePiece(Folder.Path() + Name, 0xFF102030);
    }
    TScratchFolder Folder;
    TMVSkinList List;
};

TEST_F(SkinRecordTest, ACompleteLoadListsTheRecordOnceAndGivesEveryPieceTheLanczosFilter) {
    TThreePieces R("s");
    EXPECT_TRUE(R.Initialize(&List, Folder.Path()));
    EXPECT_TRUE(R.Initialized && R.Complete);
    for (const auto& P : R.Pieces) {
        EXPECT_EQ(P->Pixel(0, 0), 0xFF102030u);
        EXPECT_EQ(P->StretchFilter(), sfLanczos);
    }
    EXPECT_TRUE(R.Initialize(&List, Folder.Path()));  // at once: loads nothing again
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Records()[0], &R);
    EXPECT_EQ(R.List(), &List);
}

TEST_F(SkinRecordTest, TheFirstFailureEndsLoadingAndTheRecordIsNeverTriedAgain) {
    fs::remove(Folder.Path() + "s_b.png");
    TThreePieces R("s");
    EXPECT_FALSE(R.Initialize(&List, Folder.Path()));
    EXPECT_TRUE(R.Initialized);
    EXPECT_FALSE(R.Complete);
    EXPECT_FALSE(R.Pieces[0]->Empty());
    // The failed piece has its filter; the one after it was never touched.
    EXPECT_TRUE(R.Pieces[1]->Empty());
    EXPECT_EQ(R.Pieces[1]->StretchFilter(), sfLanczos);
    EXPECT_TRUE(R.Pieces[2]->Empty());
    EXPECT_EQ(R.Pieces[2]->StretchFilter(), sfNearest);

    // The file coming back changes nothing: the failure is remembered.
    WritePiece(Folder.Path() + "s_b.png", 0xFF102030);
    EXPECT_FALSE(R.Initialize(&List, Folder.Path()));
    EXPECT_TRUE(R.Pieces[1]->Empty());
    EXPECT_EQ(List.Count(), 1);  // listed although incomplete
}

TEST_F(SkinRecordTest, FreedRecordsStayListedAndLoadAgainTellingTheTruth) {
    TThreePieces R("s"), Never("s");
    List.Add(Never);
    ASSERT_TRUE(R.Initialize(&List, Folder.Path()));
    List.FreeAll();
    EXPECT_FALSE(R.Initialized);
    EXPECT_TRUE(R.Complete);  // kept
    EXPECT_EQ(R.Pieces[0], nullptr);
    EXPECT_EQ(R.Frees, 1);
    EXPECT_EQ(Never.Frees, 0);  // not initialised: skipped
    EXPECT_EQ(List.Count(), 2);

    // Loading again after the free reads the files again; Complete follows the outcome.
    fs::remove(Folder.Path() + "s_c.png");
    EXPECT_FALSE(R.Initialize(&List, Folder.Path()));
    EXPECT_FALSE(R.Complete);
    EXPECT_EQ(List.Count(), 2);

    R.Reset();
    EXPECT_FALSE(R.Initialized || R.Complete);
    EXPECT_EQ(R.Pieces[0], nullptr);
}

// Freeing every record after one of them was destroyed must not reach the destroyed record
// (under AddressSanitizer a dangling entry fails here).
TEST_F(SkinRecordTest, ARecordDestroyedWhileListedLeavesTheList) {
    auto First = std::make_unique<TThreePieces>("s");
    TThreePieces Second("s");
    First->Initialize(&List, Folder.Path());
    Second.Initialize(&List, Folder.Path());
    const auto Destroyed = First->Destroyed;
    First.reset();
    EXPECT_EQ(*Destroyed, 1);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Records()[0], &Second);
    List.FreeAll();
    EXPECT_EQ(Second.Frees, 1);
}

TEST_F(SkinRecordTest, AListDestroyedFirstLetsItsRecordsGoUnlistedAndARecordMovesBetweenLists) {
    TThreePieces R("s");
    {
        TMVSkinList Short;
        R.Initialize(&Short, Folder.Path());
        EXPECT_EQ(R.List(), &Short);
    }
    EXPECT_EQ(R.List(), nullptr);

    List.Add(R);
    TMVSkinList Other;
    Other.Add(R);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Other.Count(), 1);
    Other.Remove(R);
    List.Remove(R);  // not on it: ignored
    EXPECT_EQ(R.List(), nullptr);
    EXPECT_EQ(Other.Count(), 0);

    // Without a list the record still loads and owns its pieces.
    TThreePieces Loose("s");
    EXPECT_TRUE(Loose.Initialize(nullptr, Folder.Path()));
    EXPECT_EQ(Loose.List(), nullptr);
}

TEST_F(SkinRecordTest, TheLiveTokenExpiresWithTheRecord) {
    TLiveToken Token;
    {
        TThreePieces R("s");
        Token = R.LiveToken();
        EXPECT_TRUE(Token.Alive());
    }
    EXPECT_FALSE(Token.Alive());
}

// --- Nine-slice -------------------------------------------------------------------------------

// Each piece 2 × 2 in a colour of its own, except the given sizes.
struct TFramePieces {
    std::array<TBitmap32, NineSliceCount> Bitmaps;
    TFramePieces() {
        for (int I = 0; I < NineSliceCount; ++I) {
            Bitmaps[std::size_t(I)].SetSize(2, 2);
            Bitmaps[std::size_t(I)].Clear(Colour(I));
            Bitmaps[std::size_t(I)].SetDrawMode(dmBlend);
        }
    }
    static TColor32 Colour(int I) { return 0xFF000000u | TColor32(0x10 * (I + 1)) << 16; }
    TMVNineSlice Pieces() const {
        TMVNineSlice P{};
        for (int I = 0; I < NineSliceCount; ++I) P[std::size_t(I)] = &Bitmaps[std::size_t(I)];
        return P;
    }
};

TEST(NineSliceTest, EveryPieceGoesToItsPlaceInsideTheRectangle) {
    TFramePieces F;
    TBitmap32 Target(20, 16);
    Target.Clear(clWhite32);
    DrawNineSlice(Target, {3, 2, 17, 14}, F.Pieces());
    struct TProbe {
        int X, Y;
        TMVNineSlicePart Part;
    };
    const TProbe Probes[] = {
        {3, 2, nspTopLeft},       {4, 3, nspTopLeft},       {3, 4, nspMiddleLeft},
        {4, 11, nspMiddleLeft},   {3, 12, nspBottomLeft},   {4, 13, nspBottomLeft},
        {5, 2, nspTopMiddle},     {14, 3, nspTopMiddle},    {5, 4, nspCentre},
        {14, 11, nspCentre},      {5, 12, nspBottomMiddle}, {14, 13, nspBottomMiddle},
        {15, 2, nspTopRight},     {16, 3, nspTopRight},     {15, 4, nspMiddleRight},
        {16, 11, nspMiddleRight}, {15, 12, nspBottomRight}, {16, 13, nspBottomRight},
    };
    for (const TProbe& P : Probes) {
        SCOPED_TRACE(::testing::Message() << P.X << "," << P.Y);
        EXPECT_EQ(Target.Pixel(P.X, P.Y), TFramePieces::Colour(P.Part));
    }
    for (TPoint Outside : {TPoint{2, 2}, TPoint{17, 13}, TPoint{10, 1}, TPoint{10, 14}})
        EXPECT_EQ(Target.Pixel(Outside.X, Outside.Y), clWhite32);
}

TEST(NineSliceTest, ColumnsFollowTheTopCornersAndEdgesKeepTheirOwnWidth) {
    TFramePieces F;
    F.Bitmaps[nspTopRight].SetSize(4, 2);  // moves the right column and widens the middle less
    F.Bitmaps[nspTopRight].Clear(TFramePieces::Colour(nspTopRight));
    F.Bitmaps[nspMiddleRight].SetSize(1, 2);
    F.Bitmaps[nspMiddleRight].Clear(TFramePieces::Colour(nspMiddleRight));
    const auto Rects = NineSliceRects(F.Pieces(), {0, 0, 12, 10});
    EXPECT_EQ(Rects[nspTopMiddle], (TRect{2, 0, 8, 2}));
    EXPECT_EQ(Rects[nspTopRight], (TRect{8, 0, 12, 2}));
    EXPECT_EQ(Rects[nspMiddleRight], (TRect{8, 2, 9, 8}));
    EXPECT_EQ(Rects[nspBottomRight], (TRect{8, 8, 10, 10}));  // at the column, its own width
    EXPECT_EQ(Rects[nspCentre], (TRect{2, 2, 8, 8}));
}

TEST(NineSliceTest, TooSmallARectangleDrawsOnlyTheCornersAndAlphaZeroDrawsNothing) {
    TFramePieces F;
    TBitmap32 Narrow(3, 8);
    Narrow.Clear(0);
    DrawNineSlice(Narrow, {0, 0, 3, 8}, F.Pieces());
    EXPECT_EQ(Narrow.Pixel(0, 0), TFramePieces::Colour(nspTopLeft));
    EXPECT_EQ(Narrow.Pixel(2, 0), TFramePieces::Colour(nspTopRight));  // over the top-left
    EXPECT_EQ(Narrow.Pixel(1, 4), TFramePieces::Colour(nspMiddleRight));

    for (TBitmap32& B : F.Bitmaps) B.SetMasterAlpha(0);
    TBitmap32 Target(10, 10);
    Target.Clear(clWhite32);
    DrawNineSlice(Target, {0, 0, 10, 10}, F.Pieces());
    for (int I = 0; I < 100; ++I) ASSERT_EQ(Target.Bits()[I], clWhite32);
    // Opaque pieces at alpha 0 are drawn: they put transparent pixels in.
    for (TBitmap32& B : F.Bitmaps) B.SetDrawMode(dmOpaque);
    DrawNineSlice(Target, {0, 0, 10, 10}, F.Pieces());
    EXPECT_EQ(Target.Pixel(5, 5) >> 24, 0u);
}

// --- File names -------------------------------------------------------------------------------

class ResolveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Root = Outer.Path() + "skins/";
        for (const char* Name :
             {"a.png", "A.png", "Logo.PNG", "Icons/Star.png", "B.png", "b.PNG", "sub/deep/x.png"}) {
            fs::create_directories(fs::path(Root + Name).parent_path());
            std::ofstream(Root + Name) << "x";
        }
        std::ofstream(Outer.Path() + "outside.png") << "x";
    }
    TScratchFolder Outer;
    std::string Root;
};

TEST_F(ResolveTest, NamesResolveInsideTheFolder) {
    struct TCase {
        const char* Name;
        const char* Expected;  // relative to Root; nullptr: the empty result
    };
    const TCase Cases[] = {
        {"a.png", "a.png"},
        {"A.png", "A.png"},  // the exact name wins over a case match
        {"Icons/Star.png", "Icons/Star.png"},
        {"Icons\\Star.png", "Icons/Star.png"},  // stored forms write backslashes
        {"Icons\\Star.PNG", "Icons/Star.png"},  // and may differ in case
        {"icons/star.png", "Icons/Star.png"},
        {"logo.png", "Logo.PNG"},
        {"b.png", "B.png"},  // several case matches: the first in byte order
        {"\\Icons\\Star.png", "Icons/Star.png"},
        {"./sub//deep/./x.png", "sub/deep/x.png"},
        {"sub/deep/../../a.png", "a.png"},  // stays inside
        {"missing.png", "missing.png"},     // no match: the name, which fails to load
        {"Sub/Missing/x.png", "Sub/Missing/x.png"},
        {"..\\outside.png", nullptr},  // would leave the folder
        {"../outside.png", nullptr},
        {"sub/../../outside.png", nullptr},
        {"Icons/../..", nullptr},
        {"", nullptr},
        {".", nullptr},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(ResolveSkinFileName(Root, C.Name), C.Expected ? Root + C.Expected : "");
    }
}

TEST_F(ResolveTest, AbsoluteNamesAreUsedAsTheyAreAndTheDefaultFolderIsTheAppDataDir) {
    EXPECT_EQ(ResolveSkinFileName(Root, Outer.Path() + "outside.png"),
              Outer.Path() + "outside.png");
    EXPECT_EQ(ResolveSkinFileName(Root, "/no/such/File.png"), "/no/such/File.png");
    // A folder given without its separator.
    EXPECT_EQ(ResolveSkinFileName(Root.substr(0, Root.size() - 1), "LOGO.png"), Root + "Logo.PNG");

    SetCurAppDataDir(Root);
    EXPECT_EQ(ResolveSkinFileName("icons\\STAR.png"), Root + "Icons/Star.png");
    SetCurAppDataDir("");
}

}  // namespace
}  // namespace morvane
