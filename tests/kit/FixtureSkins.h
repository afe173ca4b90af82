#pragma once
// Skins for tests: a scratch application-data folder, and skin sets in which every slice and
// glyph is a solid colour of its own, at the sizes of the default skins, so that a test can
// tell from a pixel what was drawn there.

#include <filesystem>
#include <string>

#include "buttons/MVButton.h"
#include "foundation/MVRegistry.h"
#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "gui/SettingsFixture.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

// A scratch folder (gui/SettingsFixture.h) that is the application-data folder while the
// object lives; the default folder is used again, and the folder removed, when it goes.
class TScratchAppData {
  public:
    TScratchAppData() { SetCurAppDataDir(FFolder.Path()); }
    ~TScratchAppData() { SetCurAppDataDir(""); }
    TScratchAppData(const TScratchAppData&) = delete;
    TScratchAppData& operator=(const TScratchAppData&) = delete;

    // The folder, ending with a separator.
    const std::string& Dir() const { return FFolder.Path(); }

    // Copies the default skins whose names start with Prefix ("btn_web_") into the folder.
    void CopyDefaultSkins(const std::string& Prefix) const {
        for (const auto& Entry : std::filesystem::directory_iterator(DefaultAppDataDir()))
            if (Entry.path().filename().string().rfind(Prefix, 0) == 0)
                std::filesystem::copy_file(Entry.path(), Dir() / Entry.path().filename());
    }

  private:
    testing::TScratchFolder FFolder;
};

inline void WriteSolidPNG(const std::string& Path, int W, int H, TColor32 Colour) {
    TBitmap32 B(W, H);
    B.Clear(Colour);
    SavePNG(B, Path);
}

// The skinned button's set Style: every piece of every state W × H of one colour.
inline void WriteButtonSkinSet(const std::string& Dir, const std::string& Style, TColor32 Colour,
                               int W = 3, int H = 3) {
    for (int State = 0; State < ButtonStateCount; ++State)
        for (const char* Suffix : ButtonSliceSuffixes)
            WriteSolidPNG(
                Dir + "btn_" + Style + "_" + ButtonStateNames[std::size_t(State)] + Suffix + ".png",
                W, H, Colour);
}

// The tree check list's set: the slices of a frame element by slice, and the glyphs.
constexpr TColor32 SliceColour(TTCLElement E, TTCLSlice S) {
    return Color32(E == tcleSelInner ? 200 : 100, 10 + 20 * int(S), 60, 255);
}
constexpr TColor32 GlyphColour(TTCLGlyph G) {
    return Color32(30, 40, 100 + 15 * int(G), 255);
}
// The default skins' sizes: corners of the outer frame 6, of the inner 5, middles 2 pixels;
// large check boxes and the disabled glyph 14, small boxes and the empty glyph 12, roll 16.
constexpr int SliceExtent(TTCLElement E, bool Corner) {
    return Corner ? (E == tcleSelInner ? 5 : 6) : 2;
}
constexpr int GlyphExtent(TTCLGlyph G) {
    switch (G) {
        case tclgChkSOff:
        case tclgChkSOn:
        case tclgEmpty:
            return 12;
        case tclgRollIn:
        case tclgRollOut:
            return 16;
        default:
            return 14;
    }
}

// Writes a full tree skin set named Style into Dir.
inline void WriteTreeSkinSet(const std::string& Dir, const std::string& Style) {
    for (TTCLElement E : {tcleSelOuter, tcleSelInner}) {
        for (int S = 0; S < TCLSliceCount; ++S) {
            // Columns: left, middle, right; rows: top, middle, bottom.
            const bool CornerColumn = S / 3 != 1, CornerRow = S % 3 != 1;
            WriteSolidPNG(Dir + Style + "_" + std::string(TCLElementNames[E]) +
                              std::string(TCLSliceSuffixes[S]) + ".png",
                          SliceExtent(E, CornerColumn), SliceExtent(E, CornerRow),
                          SliceColour(E, TTCLSlice(S)));
        }
    }
    for (int G = 0; G < TCLGlyphCount; ++G)
        WriteSolidPNG(Dir + Style + "_" + std::string(TCLGlyphNames[G]) + ".png",
                      GlyphExtent(TTCLGlyph(G)), GlyphExtent(TTCLGlyph(G)),
                      GlyphColour(TTCLGlyph(G)));
}

}  // namespace morvane
