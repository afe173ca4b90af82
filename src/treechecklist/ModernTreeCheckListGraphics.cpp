// The tree's skin sets: loading them once per process, drawing a nine-slice frame, freeing them,
// and the unit's start-up and shutdown bodies.

#include <algorithm>

#include "foundation/MVRegistry.h"
#include "gfx/Images.h"
#include "gui/streaming/ClassRegistry.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

const std::array<std::string_view, TCLGlyphCount> TCLGlyphNames{
    "glyph_chk_s_off", "glyph_chk_s_on", "glyph_chk_l_off", "glyph_chk_l_grayed", "glyph_chk_l_on",
    "glyph_roll_in",   "glyph_roll_out", "glyph_disabled",  "glyph_empty",
};
const std::array<std::string_view, TCLElementCount> TCLElementNames{"sel_outer", "sel_outer",
                                                                    "sel_inner"};
const std::array<std::string_view, TCLSliceCount> TCLSliceSuffixes{
    "_tl", "_ml", "_bl", "_tm", "_mm", "_bm", "_tr", "_mr", "_br",
};

namespace {

constexpr const char* kDefaultStyleName = "list";

struct TTCLUnitState {
    TTCLGraphics Default;
    std::vector<TTCLGraphics*> Initialised;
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

bool LoadTCLGraphic(const std::string& Name, TBitmap32& Bitmap) {
    const bool Loaded = LoadBitmap32FromPNG(CurAppDataDir() + Name + ".png", Bitmap, 0);
    Bitmap.SetStretchFilter(sfLanczos);
    return Loaded;
}

void FreeBitmaps(TTCLGraphics& Graphics) {
    for (auto& Slice : Graphics.Slices) Slice.reset();
    for (auto& Glyph : Graphics.Glyphs) Glyph.reset();
    Graphics.SectionLine.reset();
    Graphics.SectionLineBack = 0;
}

// Slices at zero master alpha leave the target as it is: skip their scaling.
void DrawSlice(const TBitmap32& Slice, TBitmap32& Target, int X, int Y) {
    if (Slice.MasterAlpha() != 0) Slice.DrawTo(Target, X, Y);
}
void DrawSlice(const TBitmap32& Slice, TBitmap32& Target, const TRect& R) {
    if (Slice.MasterAlpha() != 0) Slice.DrawTo(Target, R);
}

}  // namespace

const TBitmap32& TTCLGraphics::NoGlyph() {
    static const TBitmap32 Empty;
    return Empty;
}

TTCLGraphics& DefaultTCLGraphics() {
    return UnitState().Default;
}

const std::vector<TTCLGraphics*>& TCLGraphicsList() {
    return UnitState().Initialised;
}

void InitializeTCLGraphics(TTCLGraphics& Graphics) {
    if (Graphics.Initialized) return;
    Graphics.Initialized = true;
    auto& List = UnitState().Initialised;
    if (std::find(List.begin(), List.end(), &Graphics) == List.end()) List.push_back(&Graphics);

    for (auto& Slice : Graphics.Slices) Slice = std::make_unique<TBitmap32>();
    for (auto& Glyph : Graphics.Glyphs) Glyph = std::make_unique<TBitmap32>();
    Graphics.SectionLine = std::make_unique<TBitmap32>();
    Graphics.SectionLineBack = 0;

    // The first image that fails ends the loading: nothing after it touches the file system.
    bool Ok = true;
    for (int E = 0; E < TCLElementCount; ++E) {
        for (int S = 0; S < TCLSliceCount && Ok; ++S) {
            const std::string Name = Graphics.StyleName + "_" + std::string(TCLElementNames[E]) +
                                     std::string(TCLSliceSuffixes[S]);
            Ok = LoadTCLGraphic(Name, Graphics.Slice(TTCLSlice(S), TTCLElement(E)));
        }
    }
    for (int G = 0; G < TCLGlyphCount && Ok; ++G)
        Ok = LoadTCLGraphic(Graphics.StyleName + "_" + std::string(TCLGlyphNames[G]),
                            *Graphics.Glyphs[G]);
    // Set from the outcome, so that a set loaded again after FreeAllTCLGraphics tells the truth.
    Graphics.Complete = Ok;
}

bool DrawTCLGraphicTo(TBitmap32& Target, const TRect& R, TTCLGraphics& Graphics,
                      TTCLElement Element, int Alpha) {
    if (!Graphics.Initialized) return true;
    auto Piece = [&](TTCLSlice S) -> TBitmap32& { return Graphics.Slice(S, Element); };
    if (Alpha > -1)
        for (int S = 0; S < TCLSliceCount; ++S) Piece(TTCLSlice(S)).SetMasterAlpha(unsigned(Alpha));

    const TBitmap32 &TL = Piece(tclsTopLeft), &ML = Piece(tclsMiddleLeft),
                    &BL = Piece(tclsBottomLeft), &TM = Piece(tclsTopMiddle),
                    &MM = Piece(tclsCentre), &BM = Piece(tclsBottomMiddle),
                    &TR = Piece(tclsTopRight), &MR = Piece(tclsMiddleRight),
                    &BR = Piece(tclsBottomRight);
    const int L = R.Left, T = R.Top, Rt = R.Right, Bt = R.Bottom;
    // The columns are placed from the widths of the top corners alone.
    const int MidLeft = L + TL.Width(), MidRight = Rt - TR.Width();

    DrawSlice(TL, Target, L, T);
    DrawSlice(ML, Target, TRect{L, T + TL.Height(), L + ML.Width(), Bt - BL.Height()});
    DrawSlice(BL, Target, L, Bt - BL.Height());
    DrawSlice(TM, Target, TRect{MidLeft, T, MidRight, T + TM.Height()});
    DrawSlice(MM, Target, TRect{MidLeft, T + TM.Height(), MidRight, Bt - BM.Height()});
    DrawSlice(BM, Target, TRect{MidLeft, Bt - BM.Height(), MidRight, Bt});
    DrawSlice(TR, Target, MidRight, T);
    DrawSlice(MR, Target,
              TRect{MidRight, T + TR.Height(), MidRight + MR.Width(), Bt - BR.Height()});
    DrawSlice(BR, Target, MidRight, Bt - BR.Height());
    return true;
}

void FreeAllTCLGraphics() {
    // The records stay listed, and Complete keeps its value.
    for (TTCLGraphics* Graphics : UnitState().Initialised) {
        if (!Graphics->Initialized) continue;
        Graphics->Initialized = false;
        FreeBitmaps(*Graphics);
    }
}

// --- The unit ---------------------------------------------------------------------------------

void ModernTreeCheckListStartup() {
    TTCLUnitState& State = UnitState();
    State.Initialised.clear();
    FreeBitmaps(State.Default);
    State.Default.StyleName = kDefaultStyleName;
    State.Default.Initialized = false;
    State.Default.Complete = false;
}

void ModernTreeCheckListShutdown() {
    FreeAllTCLGraphics();
    TTCLUnitState& State = UnitState();
    State.Initialised.clear();
    State.Default.StyleName.clear();
}

void ModernTreeCheckListRegister() {
    RegisterComponents("Morvane", {&ClassInfoOf<TModernTreeCheckList>()});
}

TPackageUnit ModernTreeCheckListUnit() {
    return {"ModernTreeCheckList", ModernTreeCheckListStartup, ModernTreeCheckListShutdown,
            ModernTreeCheckListRegister};
}

}  // namespace morvane
