// The tree's skin sets, through the skin kit: loading them once per process, drawing a frame
// element, freeing them, and the unit's start-up and shutdown bodies.

#include "foundation/MVRegistry.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

const std::array<std::string_view, TCLGlyphCount> TCLGlyphNames{
    "glyph_chk_s_off", "glyph_chk_s_on", "glyph_chk_l_off", "glyph_chk_l_grayed", "glyph_chk_l_on",
    "glyph_roll_in",   "glyph_roll_out", "glyph_disabled",  "glyph_empty",
};
const std::array<std::string_view, TCLElementCount> TCLElementNames{"sel_outer", "sel_outer",
                                                                    "sel_inner"};

namespace {

constexpr const char* kDefaultStyleName = "list";

struct TTCLUnitState {
    TTCLGraphics Default;
    TMVSkinList Initialised;
};

// The unit's state starts out as its start-up body leaves it, so that trees work also in
// programs that never load the package through its lifecycle. Never destroyed: a program that
// ends with the package loaded shuts the units down from the package's own destructor, after
// the function statics made since have gone.
TTCLUnitState& UnitState() {
    static TTCLUnitState& State = *[] {
        auto* S = new TTCLUnitState;
        S->Default.StyleName = kDefaultStyleName;
        return S;
    }();
    return State;
}

}  // namespace

const TBitmap32& TTCLGraphics::NoGlyph() {
    static const TBitmap32 Empty;
    return Empty;
}

TTCLGraphics& DefaultTCLGraphics() {
    return UnitState().Default;
}

const std::vector<TMVSkinRecord*>& TCLGraphicsList() {
    return UnitState().Initialised.Records();
}

void TTCLGraphics::LoadPieces(TMVSkinLoader& Loader) {
    for (auto& Slice : Slices) Slice = std::make_unique<TBitmap32>();
    for (auto& Glyph : Glyphs) Glyph = std::make_unique<TBitmap32>();
    SectionLine = std::make_unique<TBitmap32>();
    SectionLineBack = 0;
    for (int E = 0; E < TCLElementCount; ++E)
        for (int S = 0; S < TCLSliceCount; ++S)
            Loader.Load(StyleName + "_" + std::string(TCLElementNames[std::size_t(E)]) +
                            TCLSliceSuffixes[std::size_t(S)] + ".png",
                        Slice(TTCLSlice(S), TTCLElement(E)));
    for (int G = 0; G < TCLGlyphCount; ++G)
        Loader.Load(StyleName + "_" + std::string(TCLGlyphNames[std::size_t(G)]) + ".png",
                    *Glyphs[std::size_t(G)]);
}

void TTCLGraphics::FreePieces() {
    for (auto& Slice : Slices) Slice.reset();
    for (auto& Glyph : Glyphs) Glyph.reset();
    SectionLine.reset();
    SectionLineBack = 0;
}

void InitializeTCLGraphics(TTCLGraphics& Graphics) {
    Graphics.Initialize(&UnitState().Initialised, CurAppDataDir());
}

bool DrawTCLGraphicTo(TBitmap32& Target, const TRect& R, TTCLGraphics& Graphics,
                      TTCLElement Element, int Alpha) {
    if (!Graphics.Initialized) return true;
    TMVNineSlice Pieces{};
    for (int S = 0; S < TCLSliceCount; ++S) {
        TBitmap32& Piece = Graphics.Slice(TTCLSlice(S), Element);
        if (Alpha > -1) Piece.SetMasterAlpha(unsigned(Alpha));
        Pieces[std::size_t(S)] = &Piece;
    }
    DrawNineSlice(Target, R, Pieces);
    return true;
}

void FreeAllTCLGraphics() {
    // The records stay listed, and Complete keeps its value.
    UnitState().Initialised.FreeAll();
}

// --- The unit's bodies -------------------------------------------------------------------------

void StartUpTCLGraphics() {
    TTCLUnitState& State = UnitState();
    State.Initialised.Clear();
    State.Default.Reset();
    State.Default.StyleName = kDefaultStyleName;
}

void ShutDownTCLGraphics() {
    FreeAllTCLGraphics();
    TTCLUnitState& State = UnitState();
    State.Initialised.Clear();
    State.Default.StyleName.clear();
}

}  // namespace morvane
