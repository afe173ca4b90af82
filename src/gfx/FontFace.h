#pragma once
// Inside the text engine: finding a face file for a family (FontResolver.cpp) and one face at
// one pixel size with its glyph cache (FontFace.cpp). FreeType and fontconfig stay in those two
// files; nothing here names their types.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/TextEngine.h"

namespace morvane {

// A face file as fontconfig chose it for a family and style.
struct TFontFile {
    std::string Path;
    int Index = 0;
    std::string Family;
};

// The best face for Family in the wanted style; a family that is not installed gives DejaVu
// Sans. Path is empty only when no font could be found at all.
TFontFile FindFontFile(const std::string& family, bool bold, bool italic);

// Synthesised styles, for faces that lack the real one.
// ssBold widens strokes and advances; ssBoldStrokes widens the strokes only, for a bold face
// whose outlines are no heavier than its regular face's (its advances are already bold).
enum TSynthStyle : unsigned { ssNone = 0, ssBold = 1, ssOblique = 2, ssBoldStrokes = 4 };

// The design metrics of a face, in font units.
struct TFaceDesign {
    int UnitsPerEm = 2048;
    int WinAscent = 0;
    int WinDescent = 0;
    int AvgCharWidth = 0;
    // Width of the outline of "l" in font units (0 when the face has none): a stroke weight.
    int StemWidth = 0;
    int UnderlinePosition = 0;  // below the baseline when negative
    int UnderlineThickness = 0;
    int StrikeOutPosition = 0;  // top of the stroke above the baseline
    int StrikeOutSize = 0;
    bool Bold = false;    // the face itself is bold
    bool Italic = false;  // the face itself is italic or oblique
};

// A coverage mask (0..255 per pixel) placed relative to the glyph's pen position: its top-left
// pixel is Left pixels right of the pen and Top pixels above the baseline.
struct TGlyphMask {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// A linear map of glyph outlines in pixel space (y up): x' = xx*x + xy*y, y' = yx*x + yy*y.
struct TGlyphTransform {
    double xx = 1, xy = 0, yx = 0, yy = 1;
};

// One face file at one em size (in 1/64 pixel) with synthesised styles. Advances are whole
// pixels from the hinted outlines; masks come from the same outlines (embedded bitmaps are
// not used, so anti-aliased and monochrome text measure alike).
class TFontFace {
  public:
    // Never null: a file that cannot be opened gives a face without glyphs.
    static std::unique_ptr<TFontFace> Open(const std::string& path, int index, int em64,
                                           unsigned synth);
    // The design metrics of a face file without keeping it open.
    static TFaceDesign ReadDesign(const std::string& path, int index);
    ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    const TFaceDesign& Design() const { return FDesign; }
    const std::string& FamilyName() const { return FFamily; }
    double EmPixels() const { return FEm64 / 64.0; }

    int Advance(char32_t c);
    // The cached mask of c, anti-aliased or monochrome (then every pixel is 0 or 255).
    const TGlyphMask& Mask(char32_t c, bool mono);
    // An uncached mask of c transformed about its pen position, which lies (fx, fy) pixels
    // (0 <= f < 1, y down) right of and below the pixel grid point the mask is placed from.
    TGlyphMask TransformedMask(char32_t c, bool mono, const TGlyphTransform& t, double fx,
                               double fy);

  private:
    struct TFreeType;
    struct TGlyph {
        int Advance = 0;
        std::unique_ptr<TGlyphMask> Masks[2];  // anti-aliased, monochrome
    };
    TFontFace();
    unsigned GlyphIndex(char32_t c);
    TGlyph& Glyph(unsigned index);
    TGlyphMask Render(unsigned index, bool mono, const TGlyphTransform* t, double fx, double fy);

    std::unique_ptr<TFreeType> FFt;
    int FEm64 = 0;
    unsigned FSynth = ssNone;
    int FBoldStrength64 = 0;
    TFaceDesign FDesign;
    std::string FFamily;
    std::unordered_map<unsigned, TGlyph> FGlyphs;
    std::unordered_map<char32_t, unsigned> FGlyphIndex;
    std::array<int, 256> FLatinAdvance;  // the advances of U+0000..U+00FF, -1 until known
};

// What a handle points to: a TFont's request resolved to a cached face and its metrics.
class TResolvedFont {
  public:
    TFontFace* Face = nullptr;
    TTextMetrics Metrics;
    TFontFaceInfo Info;
};

// Resolving, measuring and drawing share the caches: whoever touches them holds this lock.
std::mutex& TextEngineMutex();
// Resolve for a caller that already holds the lock.
const TResolvedFont& ResolveLocked(const TFont& font);

}  // namespace morvane
