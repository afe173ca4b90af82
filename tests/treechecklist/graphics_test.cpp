// The shared skin sets: loading once, stopping at the first missing image, drawing a frame
// element, freeing, and the unit's start-up and shutdown.

#include <filesystem>
#include <memory>

#include "TreeFixture.h"
#include "gui/streaming/ClassRegistry.h"

namespace morvane {
namespace {

using GraphicsTest = TreeTest;

// The fixture writes the "list" files before the package starts, so loading finds a full set. Each
// image has one solid colour, so reading pixel (0, 0) is enough to tell which file a bitmap came
// from.
TEST_F(GraphicsTest, ACompleteSetLoadsEverySliceAndGlyphWithTheLanczosFilter) {
    TTCLGraphics& G = NewGraphics("list");
    InitializeTCLGraphics(G);
    // Initialized says that loading has run, Complete that it found every image; a failed load
    // sets only the first.
    ASSERT_TRUE(G.Initialized);
    EXPECT_TRUE(G.Complete);
    for (int E = 0; E < TCLElementCount; ++E)
        for (int S = 0; S < TCLSliceCount; ++S) {
            const TBitmap32& Piece = G.Slice(TTCLSlice(S), TTCLElement(E));
            // Both outer elements come from the same files, into bitmaps of their own.
            const TTCLElement Files = E == tcleSelInner ? tcleSelInner : tcleSelOuter;
            EXPECT_EQ(Piece.GetPixel(0, 0), SliceColour(Files, TTCLSlice(S)));
            EXPECT_EQ(Piece.StretchFilter(), sfLanczos);
        }
    EXPECT_NE(&G.Slice(tclsCentre, tcleSelOuter), &G.Slice(tclsCentre, tcleXSelOuter));
    for (int Gl = 0; Gl < TCLGlyphCount; ++Gl) {
        EXPECT_EQ(G.Glyph(TTCLGlyph(Gl)).Width(), GlyphExtent(TTCLGlyph(Gl)));
        EXPECT_EQ(G.Glyph(TTCLGlyph(Gl)).GetPixel(0, 0), GlyphColour(TTCLGlyph(Gl)));
    }
    // Loading also creates the section line bitmap, but leaves it without pixels.
    EXPECT_TRUE(G.SectionLine && G.SectionLine->Empty());
    // Loading is what lists a record; NewGraphics alone does not.
    ASSERT_EQ(TCLGraphicsList().size(), 1u);
    EXPECT_EQ(TCLGraphicsList()[0], &G);
}

TEST_F(GraphicsTest, TheFirstMissingImageEndsLoadingForGood) {
    // The fifth slice of the inner frame: outer slices load, everything after stays empty.
    const std::string Missing = Dir + "list_sel_inner_mm.png";
    // Renamed rather than deleted, so that the same file can be put back for the second half of
    // the test.
    std::filesystem::rename(Missing, Missing + ".away");
    TTCLGraphics& G = NewGraphics("list");
    InitializeTCLGraphics(G);
    EXPECT_TRUE(G.Initialized);
    EXPECT_FALSE(G.Complete);
    // The probes lie on both sides of the gap: an outer slice and an inner one read before the
    // missing image, then an inner one and the glyphs that would come after it.
    EXPECT_FALSE(G.Slice(tclsBottomRight, tcleXSelOuter).Empty());
    EXPECT_FALSE(G.Slice(tclsTopMiddle, tcleSelInner).Empty());
    EXPECT_TRUE(G.Slice(tclsBottomMiddle, tcleSelInner).Empty());
    for (int Gl = 0; Gl < TCLGlyphCount; ++Gl) EXPECT_TRUE(G.Glyph(TTCLGlyph(Gl)).Empty());

    // The file coming back changes nothing: there is no retry.
    std::filesystem::rename(Missing + ".away", Missing);
    // Initialized is still true from the failed attempt, so this call loads nothing. Only freeing
    // clears the flag and allows another load.
    InitializeTCLGraphics(G);
    EXPECT_FALSE(G.Complete);
    EXPECT_TRUE(G.Glyph(tclgRollIn).Empty());
}

// Each slice at its place: corners unscaled, edges stretched along one axis, the centre both.
TEST_F(GraphicsTest, AFrameElementPutsEverySliceInItsPlace) {
    TTCLGraphics& G = NewGraphics("list");
    InitializeTCLGraphics(G);
    TBitmap32 Target(40, 30);
    Target.Clear(clWhite32);
    // Right and bottom are exclusive, so the frame covers 30 × 20 pixels. With 6-pixel corners the
    // columns are 5–10, 11–28 and 29–34, and the rows 4–9, 10–17 and 18–23; the probes sit at the
    // ends of these ranges.
    EXPECT_TRUE(DrawTCLGraphicTo(Target, {5, 4, 35, 24}, G, tcleSelOuter, 255));
    struct TProbe {
        int X, Y;
        TTCLSlice Slice;
    };
    const TProbe Probes[] = {
        {5, 4, tclsTopLeft},       {10, 9, tclsTopLeft},       {5, 10, tclsMiddleLeft},
        {10, 17, tclsMiddleLeft},  {5, 18, tclsBottomLeft},    {10, 23, tclsBottomLeft},
        {11, 4, tclsTopMiddle},    {28, 9, tclsTopMiddle},     {11, 10, tclsCentre},
        {28, 17, tclsCentre},      {11, 23, tclsBottomMiddle}, {29, 4, tclsTopRight},
        {34, 9, tclsTopRight},     {29, 10, tclsMiddleRight},  {34, 17, tclsMiddleRight},
        {29, 18, tclsBottomRight}, {34, 23, tclsBottomRight},
    };
    for (const TProbe& P : Probes) {
        SCOPED_TRACE(::testing::Message() << P.X << "," << P.Y);
        EXPECT_EQ(Target.Pixel(P.X, P.Y), SliceColour(tcleSelOuter, P.Slice));
    }
    // One point just beyond each edge: x = 4 and x = 35, y = 3 and y = 24. A slice stretched one
    // pixel too far would colour one of them.
    for (TPoint Outside : {TPoint{4, 4}, TPoint{35, 23}, TPoint{20, 3}, TPoint{20, 24}})
        EXPECT_EQ(Target.Pixel(Outside.X, Outside.Y), clWhite32);
}

TEST_F(GraphicsTest, AlphaZeroDrawsNothingAndMinusOneKeepsTheLastAlpha) {
    TTCLGraphics& G = NewGraphics("list");
    InitializeTCLGraphics(G);
    TBitmap32 Target(30, 30);
    Target.Clear(clWhite32);
    DrawTCLGraphicTo(Target, {0, 0, 30, 30}, G, tcleSelInner, 0);
    for (int I = 0; I < 30 * 30; ++I) ASSERT_EQ(Target.Bits()[I], clWhite32);
    // This relies on the call before it: -1 reuses the alpha of 0 left on the slices, so the
    // target stays white.
    DrawTCLGraphicTo(Target, {0, 0, 30, 30}, G, tcleSelInner, -1);
    for (int I = 0; I < 30 * 30; ++I) ASSERT_EQ(Target.Bits()[I], clWhite32);

    // Half opacity stays on the slices for the next call with -1.
    DrawTCLGraphicTo(Target, {0, 0, 30, 30}, G, tcleSelInner, 128);
    // A fresh white bitmap, because drawing on Target again would blend the half-opaque colour
    // twice and the two results could not be compared.
    TBitmap32 Again(30, 30);
    Again.Clear(clWhite32);
    DrawTCLGraphicTo(Again, {0, 0, 30, 30}, G, tcleSelInner, -1);
    EXPECT_EQ(Again.Pixel(15, 15), Target.Pixel(15, 15));
    EXPECT_EQ(Again.Pixel(15, 15),
              BlendReg(ScaleAlpha(SliceColour(tcleSelInner, tclsCentre), 128), clWhite32));
}

TEST_F(GraphicsTest, FreeingEmptiesTheRecordsButKeepsThemListedAndComplete) {
    TTCLGraphics& G = NewGraphics("list");
    // Never loaded, so it is not listed and freeing passes it by.
    TTCLGraphics& Never = NewGraphics("list");
    InitializeTCLGraphics(G);
    FreeAllTCLGraphics();
    EXPECT_FALSE(G.Initialized);
    // Complete outlives the bitmaps, so it does not tell whether a set is loaded now; Initialized
    // does.
    EXPECT_TRUE(G.Complete);
    EXPECT_EQ(G.Slices[0], nullptr);
    EXPECT_EQ(G.SectionLine, nullptr);
    EXPECT_TRUE(G.Glyph(tclgRollIn).Empty());
    EXPECT_EQ(TCLGraphicsList().size(), 1u);
    EXPECT_FALSE(Never.Initialized);
    // Drawing a freed set does nothing, and it loads again when asked.
    TBitmap32 Target(10, 10);
    // The result is true for a freed set as well, so it is no proof that anything was painted.
    EXPECT_TRUE(DrawTCLGraphicTo(Target, {0, 0, 10, 10}, G, tcleSelOuter, 255));
    InitializeTCLGraphics(G);
    EXPECT_TRUE(G.Initialized && G.Complete);
    // Loading again must not list the record a second time.
    EXPECT_EQ(TCLGraphicsList().size(), 1u);
}

// A set of the host's own that ends while it is listed: freeing every set afterwards must not
// reach it (under AddressSanitizer a list that kept it reads and writes freed memory here).
TEST_F(GraphicsTest, ASetDestroyedWhileListedLeavesTheListBeforeAllSetsAreFreed) {
    // Held by a unique_ptr because a record from NewGraphics lives until the fixture goes, too
    // late to be destroyed while others are listed.
    auto Short = std::make_unique<TTCLGraphics>();
    Short->StyleName = "list";
    InitializeTCLGraphics(*Short);
    // A second, living record shows that only the destroyed one leaves the list and that freeing
    // still reaches the rest.
    TTCLGraphics& Kept = NewGraphics("list");
    InitializeTCLGraphics(Kept);
    ASSERT_EQ(TCLGraphicsList().size(), 2u);
    Short.reset();
    FreeAllTCLGraphics();
    ASSERT_EQ(TCLGraphicsList().size(), 1u);
    EXPECT_EQ(TCLGraphicsList()[0], &Kept);
    EXPECT_FALSE(Kept.Initialized);
    EXPECT_EQ(Kept.Slices[0], nullptr);
}

TEST_F(GraphicsTest, TheUnitStartsWithAnEmptyCacheAndTheListStyleEachTime) {
    EXPECT_EQ(DefaultTCLGraphics().StyleName, "list");
    InitializeTCLGraphics(DefaultTCLGraphics());
    EXPECT_TRUE(DefaultTCLGraphics().Complete);
    ModernTreeCheckListUnit().Shutdown();
    EXPECT_FALSE(DefaultTCLGraphics().Initialized);
    EXPECT_TRUE(DefaultTCLGraphics().Glyph(tclgChkLOn).Empty());
    // Besides checking the restart, this leaves the unit started for the fixture, which stops the
    // package in TearDown.
    ModernTreeCheckListUnit().Startup();
    EXPECT_EQ(DefaultTCLGraphics().StyleName, "list");
    EXPECT_FALSE(DefaultTCLGraphics().Initialized);
    // Unlike freeing, which keeps Complete true, a restart resets it.
    EXPECT_FALSE(DefaultTCLGraphics().Complete);
    EXPECT_TRUE(TCLGraphicsList().empty());
}

TEST_F(GraphicsTest, TheUnitRegistersTheTreeOnTheMorvanePage) {
    TPackageUnit Unit = ModernTreeCheckListUnit();
    EXPECT_EQ(Unit.Name, "ModernTreeCheckList");
    Unit.Register();
    const auto Classes = PaletteClasses("Morvane");
    // Classes are compared by the address of their class info, so there must be one such object
    // per class.
    EXPECT_NE(std::find(Classes.begin(), Classes.end(), &ClassInfoOf<TModernTreeCheckList>()),
              Classes.end());
    EXPECT_EQ(FindClass("TModernTreeCheckList"), &ClassInfoOf<TModernTreeCheckList>());
    // Undoes the registration made above, so that it does not carry over into later tests in the
    // same process.
    UnregisterClass(ClassInfoOf<TModernTreeCheckList>());
}

TEST_F(GraphicsTest, DrawCountIsAlwaysStored) {
    NewTree(100, 60);
    const TPropInfo* P = ClassInfoOf<TModernTreeCheckList>().FindProperty("DrawCount");
    ASSERT_NE(P, nullptr);
    // Asked at the initial value and again at false: a property left out of the stream at its
    // default value would fail one of the two.
    EXPECT_TRUE(P->ShouldWrite(*Tree));
    Tree->SetDrawCount(false);
    EXPECT_TRUE(P->ShouldWrite(*Tree));
}

}  // namespace
}  // namespace morvane
