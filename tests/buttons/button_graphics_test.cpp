// The shared skin cache: lazy loading that stops at the first missing piece, no retry, the
// list of loaded records and the package lifecycle.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "buttons/MVButton.h"
#include "buttons/MVButtonImpl.h"
#include "foundation/MVRegistry.h"
#include "gfx/Images.h"
#include "kit/FixtureSkins.h"
#include "package/MVPackage.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// A private copy of the default "web" skins that a test may cut pieces from, with the package
// loaded (a test of the lifecycle may unload and load it again in between).
class ButtonGraphicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Source = DefaultAppDataDir();
        Dir = FSkins.Dir();
        FSkins.CopyDefaultSkins("btn_web_");
        FPackage.emplace();
    }
    void TearDown() override { FPackage.reset(); }
    std::string Source;
    fs::path Dir;

  private:
    TScratchAppData FSkins;
    std::optional<TPackageScope> FPackage;
};

// Pieces in load order: for each state its nine slices.
TBitmap32* NthPiece(const TMVButtonGraphics& G, int N) {
    return G.Piece(TMVButtonSlice(N % ButtonSliceCount), TMVButtonState(N / ButtonSliceCount));
}

TEST_F(ButtonGraphicsTest, CompleteSetLoadsAllPiecesWithTheLanczosFilter) {
    TMVButtonGraphics G("web");
    InitializeButtonGraphics(G);
    EXPECT_TRUE(G.Initialized);
    EXPECT_TRUE(G.Complete);
    for (int N = 0; N < 36; ++N) {
        ASSERT_NE(NthPiece(G, N), nullptr);
        EXPECT_FALSE(NthPiece(G, N)->Empty()) << N;
        EXPECT_EQ(NthPiece(G, N)->StretchFilter(), sfLanczos) << N;
    }
    ASSERT_EQ(ButtonGraphicsList().size(), 1u);
    EXPECT_EQ(ButtonGraphicsList()[0], &G);
    FreeAllButtonGraphics();
}

TEST_F(ButtonGraphicsTest, MissingHotCentreStopsLoadingAndIsNeverRetried) {
    fs::remove(Dir / "btn_web_hot_mm.png");
    TMVButtonGraphics G("web");
    InitializeButtonGraphics(G);
    EXPECT_TRUE(G.Initialized);
    EXPECT_FALSE(G.Complete);
    // def: nine pieces; hot: tl, ml, bl, tm. The failed piece is empty but has its filter; the
    // 22 after it were never read although their files are there.
    for (int N = 0; N < 13; ++N) EXPECT_FALSE(NthPiece(G, N)->Empty()) << N;
    EXPECT_TRUE(G.Piece(bsliceMM, btstHot)->Empty());
    EXPECT_EQ(G.Piece(bsliceMM, btstHot)->StretchFilter(), sfLanczos);
    for (int N = 14; N < 36; ++N) {
        EXPECT_TRUE(NthPiece(G, N)->Empty()) << N;
        EXPECT_EQ(NthPiece(G, N)->StretchFilter(), sfNearest) << N;
    }

    fs::copy_file(fs::path(Source) / "btn_web_hot_mm.png", Dir / "btn_web_hot_mm.png");
    InitializeButtonGraphics(G);
    EXPECT_FALSE(G.Complete);
    EXPECT_TRUE(G.Piece(bsliceMM, btstHot)->Empty());
    EXPECT_EQ(ButtonGraphicsList().size(), 1u);
    FreeAllButtonGraphics();
}

TEST_F(ButtonGraphicsTest, RecordIsListedEvenWhenNothingLoadsAndEmptyStyleNamesItsFiles) {
    TMVButtonGraphics None("nosuchstyle");
    InitializeButtonGraphics(None);
    EXPECT_FALSE(None.Complete);
    EXPECT_TRUE(NthPiece(None, 0)->Empty());

    // An empty style reads btn__def_tl.png (two underscores) and stops at the next piece.
    fs::copy_file(Dir / "btn_web_def_tl.png", Dir / "btn__def_tl.png");
    TMVButtonGraphics Empty;
    InitializeButtonGraphics(Empty);
    EXPECT_FALSE(NthPiece(Empty, 0)->Empty());
    EXPECT_TRUE(NthPiece(Empty, 1)->Empty());

    ASSERT_EQ(ButtonGraphicsList().size(), 2u);
    EXPECT_EQ(ButtonGraphicsList()[0], &None);
    EXPECT_EQ(ButtonGraphicsList()[1], &Empty);
    FreeAllButtonGraphics();
}

TEST_F(ButtonGraphicsTest, ARecordThatGoesLeavesTheList) {
    {
        TMVButtonGraphics Short("web");
        InitializeButtonGraphics(Short);
        EXPECT_EQ(ButtonGraphicsList().size(), 1u);
    }
    EXPECT_TRUE(ButtonGraphicsList().empty());
    FreeAllButtonGraphics();  // would read the gone record otherwise
}

TEST_F(ButtonGraphicsTest, FreeAllKeepsEntriesAndCompleteAndSkipsUninitialisedRecords) {
    TMVButtonGraphics G("web");
    InitializeButtonGraphics(G);
    FreeAllButtonGraphics();
    EXPECT_FALSE(G.Initialized);
    EXPECT_TRUE(G.Complete);
    EXPECT_EQ(NthPiece(G, 0), nullptr);
    EXPECT_EQ(ButtonGraphicsList().size(), 1u);
    FreeAllButtonGraphics();  // nothing initialised: nothing happens
    EXPECT_FALSE(G.Initialized);
}

TEST_F(ButtonGraphicsTest, ReloadingThePackageStartsEmptyWithTheWebStyle) {
    InitializeButtonGraphics(DefaultButtonGraphics());
    EXPECT_TRUE(DefaultButtonGraphics().Complete);
    EXPECT_EQ(ButtonGraphicsList().size(), 1u);
    MorvanePackage().Unload();
    EXPECT_TRUE(ButtonGraphicsList().empty());
    EXPECT_EQ(NthPiece(DefaultButtonGraphics(), 0), nullptr);
    MorvanePackage().Load();
    EXPECT_EQ(DefaultButtonGraphics().StyleName, "web");
    EXPECT_FALSE(DefaultButtonGraphics().Initialized);
    EXPECT_FALSE(DefaultButtonGraphics().Complete);
    EXPECT_TRUE(ButtonGraphicsList().empty());
}

// A 2 × 2 piece per slice in its own colour, so the rule's rectangles show in the face.
// Faces are composed once per size and reused; a set loaded again from other files must show
// the new pieces, not a face composed from the old ones.
TEST_F(ButtonGraphicsTest, AFaceDrawnAgainAfterReloadingShowsTheNewPieces) {
    TMVButtonGraphics G("web");
    InitializeButtonGraphics(G);
    TBitmap32 Face;
    Face.SetSize(60, 24);
    DrawButtonFace(G, btstDef, Face);
    const TColor32 Before = Face.Pixel(30, 12);
    FreeAllButtonGraphics();

    WriteButtonSkinSet(Dir.string(), "web", 0xFFFF0000);
    InitializeButtonGraphics(G);
    ASSERT_TRUE(G.Complete);
    Face.Clear(0);
    DrawButtonFace(G, btstDef, Face);
    EXPECT_NE(Before, 0xFFFF0000u);
    EXPECT_EQ(Face.Pixel(30, 12), 0xFFFF0000u);
    EXPECT_EQ(Face.Pixel(0, 0), 0xFFFF0000u);
}

TEST(ButtonFace, NineSliceRulePlacesCornersAndStretchesEdges) {
    TMVButtonGraphics G;
    const TColor32 Colors[9] = {0xFF100000, 0xFF200000, 0xFF300000, 0xFF400000, 0xFF500000,
                                0xFF600000, 0xFF700000, 0xFF800000, 0xFF900000};
    for (int S = 0; S < ButtonSliceCount; ++S) {
        auto& B = G.Slices[S * ButtonStateCount + btstDef];
        B = std::make_unique<TBitmap32>();
        B->SetSize(2, 2);
        B->Clear(Colors[S]);
    }
    TBitmap32 Target;
    Target.SetSize(10, 8);
    DrawButtonFace(G, btstDef, Target);
    struct Case {
        int X, Y, Slice;
    } Cases[] = {{0, 0, bsliceTL}, {1, 4, bsliceML}, {0, 7, bsliceBL},
                 {5, 1, bsliceTM}, {5, 4, bsliceMM}, {5, 6, bsliceBM},
                 {9, 0, bsliceTR}, {8, 3, bsliceMR}, {9, 7, bsliceBR}};
    for (const Case& C : Cases) EXPECT_EQ(Target.Pixel(C.X, C.Y), Colors[C.Slice]) << C.Slice;

    // Narrower than the two corners: the middle column draws nothing, the corners still do.
    TBitmap32 Narrow;
    Narrow.SetSize(3, 8);
    Narrow.Clear(0);
    DrawButtonFace(G, btstDef, Narrow);
    EXPECT_EQ(Narrow.Pixel(0, 0), Colors[bsliceTL]);
    EXPECT_EQ(Narrow.Pixel(2, 0), Colors[bsliceTR]);
    EXPECT_EQ(Narrow.Pixel(1, 4), Colors[bsliceMR]);

    // Half-transparent pieces (a record of their own: faces are kept per record) over a
    // coloured background: the same pixels as blending each piece in turn, also the second
    // time, when the composed face is reused.
    TMVButtonGraphics Half;
    for (int S = 0; S < ButtonSliceCount; ++S) {
        auto& B = Half.Slices[S * ButtonStateCount + btstDef];
        B = std::make_unique<TBitmap32>();
        B->SetSize(2, 2);
        B->Clear((Colors[S] & 0x00FFFFFFu) | 0x80000000u);
        B->SetDrawMode(dmBlend);  // as loaded skins draw
    }
    for (int Round = 0; Round < 2; ++Round) {
        TBitmap32 Drawn, Expected;
        for (TBitmap32* B : {&Drawn, &Expected}) {
            B->SetSize(10, 8);
            B->Clear(0xFF2050A0);
        }
        DrawButtonFace(Half, btstDef, Drawn);
        const TRect Rects[9] = {Rect(0, 0, 2, 2),  Rect(0, 2, 2, 6),  Rect(0, 6, 2, 8),
                                Rect(2, 0, 8, 2),  Rect(2, 2, 8, 6),  Rect(2, 6, 8, 8),
                                Rect(8, 0, 10, 2), Rect(8, 2, 10, 6), Rect(8, 6, 10, 8)};
        for (int S = 0; S < ButtonSliceCount; ++S) {
            Half.Slices[S * ButtonStateCount + btstDef]->DrawTo(Expected, Rects[S]);
        }
        for (int Y = 0; Y < 8; ++Y)
            for (int X = 0; X < 10; ++X)
                ASSERT_EQ(Drawn.Pixel(X, Y), Expected.Pixel(X, Y))
                    << Round << ": " << X << "," << Y;
    }

    // A state without pieces (here "hot", never created) draws nothing.
    DrawButtonFace(G, btstHot, Target);
    EXPECT_EQ(Target.Pixel(5, 4), Colors[bsliceMM]);
}

}  // namespace
}  // namespace morvane
