// One FreeType face at one size, with its glyph cache.

#include "gfx/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvane {
namespace {

// One FreeType library for the process; every face keeps it alive, so faces may outlive any
// other static that holds them.
class TFtLibrary {
  public:
    TFtLibrary() {
        // A failed initialisation leaves a null handle, which Open checks before creating a face,
        // so the result is a face without glyphs rather than an error.
        if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
    }
    ~TFtLibrary() {
        if (FLibrary) FT_Done_FreeType(FLibrary);
    }
    TFtLibrary(const TFtLibrary&) = delete;
    TFtLibrary& operator=(const TFtLibrary&) = delete;
    FT_Library Get() const { return FLibrary; }

    static std::shared_ptr<TFtLibrary> Shared() {
        // Initialised once, on first use. Each face holds its own copy of this pointer, so
        // FT_Done_FreeType runs only after the last holder is gone.
        static const std::shared_ptr<TFtLibrary> library = std::make_shared<TFtLibrary>();
        return library;
    }

  private:
    FT_Library FLibrary = nullptr;
};

FT_Fixed ToFixed(double v) {
    // FreeType's 16.16 fixed point, rounded to nearest: 0.5 becomes 32768.
    return FT_Fixed(std::lround(v * 65536.0));
}

// The slant of a synthesised italic, about 12 degrees.
constexpr FT_Fixed kObliqueShear = 0x0366A;

// Missing tables leave plausible proportions, so even a face without a file has metrics.
void ReadFaceDesign(FT_Face face, TFaceDesign& d) {
    // A null face skips straight to the fallbacks below, which work from the default UnitsPerEm.
    if (face) {
        if (face->units_per_EM > 0) d.UnitsPerEm = face->units_per_EM;
        // The face's own style, not what the configuration may synthesise for a match.
        d.Bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        d.Italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        d.UnderlinePosition = face->underline_position;
        d.UnderlineThickness = face->underline_thickness;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // FreeType marks an absent OS/2 table with version 0xFFFF, so a non-null pointer alone
        // does not prove that the values are usable.
        if (os2 && os2->version != 0xFFFF) {
            d.WinAscent = os2->usWinAscent;
            d.WinDescent = os2->usWinDescent;
            d.AvgCharWidth = os2->xAvgCharWidth;
            d.StrikeOutPosition = os2->yStrikeoutPosition;
            d.StrikeOutSize = os2->yStrikeoutSize;
        }
        // Index 0 means the face has no "l", and StemWidth then stays 0. FT_LOAD_NO_SCALE keeps
        // the box in font units, like the other design metrics.
        const FT_UInt stem = FT_Get_Char_Index(face, 'l');
        if (stem && FT_Load_Glyph(face, stem, FT_LOAD_NO_SCALE) == 0 &&
            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_BBox box;
            FT_Outline_Get_CBox(&face->glyph->outline, &box);
            d.StemWidth = int(box.xMax - box.xMin);
        }
        // FreeType's descender is normally negative below the baseline, while WinDescent counts
        // downwards as positive, hence the sign change.
        if (d.WinAscent + d.WinDescent <= 0) {
            d.WinAscent = face->ascender;
            d.WinDescent = -face->descender;
        }
    }
    // With 2048 units per em this gives 1638 above and 410 below; taking the descent as the
    // remainder makes the two add up to exactly one em.
    if (d.WinAscent + d.WinDescent <= 0) {
        d.WinAscent = d.UnitsPerEm * 4 / 5;
        d.WinDescent = d.UnitsPerEm - d.WinAscent;
    }
    if (d.UnderlineThickness <= 0) {
        d.UnderlinePosition = -d.UnitsPerEm / 10;
        d.UnderlineThickness = d.UnitsPerEm / 20;
    }
    // Must follow the underline fallback, because it relies on UnderlineThickness already being
    // positive.
    if (d.StrikeOutSize <= 0) {
        d.StrikeOutPosition = d.UnitsPerEm / 4;
        d.StrikeOutSize = std::max(d.UnderlineThickness, d.UnitsPerEm / 20);
    }
}

}  // namespace

struct TFontFace::TFreeType {
    // The destructor body releases Face before the members are destroyed, so the library is still
    // alive when FT_Done_Face runs.
    std::shared_ptr<TFtLibrary> Library = TFtLibrary::Shared();
    FT_Face Face = nullptr;
    bool SymbolMap = false;  // glyphs are reached through the symbol area U+F0xx

    TFreeType() = default;
    TFreeType(const TFreeType&) = delete;
    TFreeType& operator=(const TFreeType&) = delete;
    ~TFreeType() {
        if (Face) FT_Done_Face(Face);
    }
};

TFontFace::TFontFace() : FFt(std::make_unique<TFreeType>()) {
    // -1 marks an advance not yet measured; 0 cannot, since it is a valid advance.
    FLatinAdvance.fill(-1);
}

TFontFace::~TFontFace() = default;

std::unique_ptr<TFontFace> TFontFace::Open(const std::string& path, int index, int em64,
                                           unsigned synth) {
    std::unique_ptr<TFontFace> face(new TFontFace);
    face->FEm64 = em64;
    face->FSynth = synth;
    // The extra weight is a whole number of pixels, at least one, growing by one per 24 pixels of
    // em: 16 pixels gives (16 + 12) / 24 = 1, stored as 64, and 36 pixels gives 2, stored as 128.
    // Whole pixels let Glyph add it to the advance without a remainder.
    face->FBoldStrength64 = (synth & (ssBold | ssBoldStrokes)) ? 64 * std::max(1, (em64 / 64 + 12) / 24) : 0;
    FT_Library library = face->FFt->Library->Get();
    FT_Face ft = nullptr;
    if (library && !path.empty() && FT_New_Face(library, path.c_str(), index, &ft) == 0) {
        face->FFt->Face = ft;
        if (!ft->charmap || ft->charmap->encoding != FT_ENCODING_UNICODE)
            face->FFt->SymbolMap = FT_Select_Charmap(ft, FT_ENCODING_MS_SYMBOL) == 0;
        // At 72 dpi a point equals a pixel, so em64 is the em height in 1/64 pixel; width 0 means
        // the same as the height.
        FT_Set_Char_Size(ft, 0, em64, 72, 72);
        ReadFaceDesign(ft, face->FDesign);
        if (ft->family_name) face->FFamily = ft->family_name;
    } else {
        ReadFaceDesign(nullptr, face->FDesign);
    }
    return face;
}

TFaceDesign TFontFace::ReadDesign(const std::string& path, int index) {
    // Design metrics are in font units, so the one-pixel em passed here does not affect them.
    return Open(path, index, 64, ssNone)->FDesign;
}

unsigned TFontFace::GlyphIndex(char32_t c) {
    FT_Face face = FFt->Face;
    if (!face) return 0;
    auto it = FGlyphIndex.find(c);
    if (it != FGlyphIndex.end()) return it->second;
    unsigned index = FT_Get_Char_Index(face, c);
    // Symbol faces keep their glyphs at U+F000 plus the byte value, so 'A' (0x41) is retried as
    // U+F041. A character still not found is cached as index 0 too.
    if (index == 0 && FFt->SymbolMap && c < 0x100) index = FT_Get_Char_Index(face, 0xF000 + c);
    FGlyphIndex.emplace(c, index);
    return index;
}

// The reference stays valid while other glyphs are added, because unordered_map does not move its
// elements when it rehashes.
TFontFace::TGlyph& TFontFace::Glyph(unsigned index) {
    auto it = FGlyphs.find(index);
    if (it != FGlyphs.end()) return it->second;
    TGlyph glyph;
    FT_Face face = FFt->Face;
    // The advance is in 1/64 pixel and rounds to nearest: 480 (7.5 pixels) becomes 8. A glyph that
    // fails to load is cached with advance 0 and not tried again.
    if (face && FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) == 0)
        glyph.Advance = int((face->glyph->advance.x + 32) >> 6) +
                        ((FSynth & ssBold) ? FBoldStrength64 / 64 : 0);
    return FGlyphs.emplace(index, std::move(glyph)).first->second;
}

int TFontFace::Advance(char32_t c) {
    if (c < FLatinAdvance.size() && FLatinAdvance[c] >= 0) return FLatinAdvance[c];
    int advance = Glyph(GlyphIndex(c)).Advance;
    if (c < FLatinAdvance.size()) FLatinAdvance[c] = advance;
    return advance;
}

const TGlyphMask& TFontFace::Mask(char32_t c, bool mono) {
    unsigned index = GlyphIndex(c);
    TGlyph& glyph = Glyph(index);
    // Each mode is rendered on first request and then kept, so the returned reference lasts as
    // long as the face.
    std::unique_ptr<TGlyphMask>& mask = glyph.Masks[mono ? 1 : 0];
    if (!mask) mask = std::make_unique<TGlyphMask>(Render(index, mono, nullptr, 0, 0));
    return *mask;
}

TGlyphMask TFontFace::TransformedMask(char32_t c, bool mono, const TGlyphTransform& t, double fx,
                                      double fy) {
    return Render(GlyphIndex(c), mono, &t, fx, fy);
}

TGlyphMask TFontFace::Render(unsigned index, bool mono, const TGlyphTransform* t, double fx,
                             double fy) {
    TGlyphMask mask;
    FT_Face face = FFt->Face;
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    // Every render reloads the glyph, since the steps below modify the outline in the face's
    // shared glyph slot.
    if (!face || FT_Load_Glyph(face, index, flags) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return mask;
    FT_Outline* outline = &face->glyph->outline;
    // Widening is horizontal only, so glyph height is unchanged. It comes before the slant and the
    // caller's transform so that strokes thicken along the glyph's own x axis.
    if (FSynth & (ssBold | ssBoldStrokes)) FT_Outline_EmboldenXY(outline, FBoldStrength64, 0);
    if (FSynth & ssOblique) {
        // Shifts each point right by about 0.21 of its height above the baseline: 10 pixels up
        // moves about 2 pixels.
        FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(outline, &shear);
    }
    if (t) {
        FT_Matrix m{ToFixed(t->xx), ToFixed(t->xy), ToFixed(t->yx), ToFixed(t->yy)};
        FT_Outline_Transform(outline, &m);
        // Applied after the matrix so the subpixel offset is not itself rotated or scaled. fy
        // counts downwards but outlines have y up, hence the minus; 0.25 pixel becomes 16 units.
        FT_Outline_Translate(outline, FT_Pos(std::lround(fx * 64)), -FT_Pos(std::lround(fy * 64)));
    }
    if (FT_Render_Glyph(face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
        return mask;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    mask.Left = face->glyph->bitmap_left;
    mask.Top = face->glyph->bitmap_top;
    mask.Width = int(bitmap.width);
    mask.Height = int(bitmap.rows);
    mask.Coverage.resize(std::size_t(mask.Width) * std::size_t(mask.Height));
    // Rows may be padded, so the stride can exceed the width and rows are copied one at a time
    // into the tightly packed mask.
    const int rowBytes = std::abs(bitmap.pitch);
    for (int y = 0; y < mask.Height; ++y) {
        // A negative pitch stores the rows bottom first.
        const unsigned char* row =
            bitmap.buffer + std::size_t(bitmap.pitch >= 0 ? y : mask.Height - 1 - y) * rowBytes;
        std::uint8_t* out = mask.Coverage.data() + std::size_t(y) * std::size_t(mask.Width);
        // Monochrome rows hold eight pixels per byte, leftmost in the highest bit: x = 10 reads
        // bit 5 of byte 1.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < mask.Width; ++x)
                out[x] = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(out, row, std::size_t(mask.Width));
        }
    }
    return mask;
}

}  // namespace morvane
