#pragma once
// The text engine: turns a TFont into a face (found through fontconfig, rendered by FreeType),
// measures UTF-8 text with cached glyph advances and draws it into a TBitmap32 through a clip
// region. The canvas and the bitmap's own text routines both go through here.
//
// Faces and glyphs live in one process-wide cache; a handle stays valid until the process ends.
// A family that is not installed falls back to DejaVu Sans (and, failing that, to whatever
// fontconfig offers), so resolving a font never fails.

#include <string>
#include <string_view>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Color32.h"

namespace morvane {

class TBitmap32;
class TFont;
class TRegion;

// A font as the engine resolved it: a face at one size, with the metrics of the request.
class TResolvedFont;
using TFontHandle = const TResolvedFont*;

// The metrics of a resolved font, in whole pixels. Ascent and descent are the face's Windows
// ascent and descent scaled to the em height and rounded; the text cell is Height pixels high
// with the baseline Ascent pixels below its top.
struct MORVANE_API TTextMetrics {
    int EmHeight = 0;
    int Ascent = 0;
    int Descent = 0;
    int Height = 0;           // Ascent + Descent
    int InternalLeading = 0;  // Height - EmHeight
    int AveCharWidth = 0;
    // Decoration lines: their first row below the top of the cell, and their thickness.
    int UnderlineTop = 0;
    int UnderlineThickness = 1;
    int StrikeOutTop = 0;
    int StrikeOutThickness = 1;
};

// What the engine chose for a font: the face file, its family and whether bold and italic come
// from the face itself or are synthesised.
struct MORVANE_API TFontFaceInfo {
    std::string FileName;
    int FaceIndex = 0;
    std::string FamilyName;
    bool SyntheticBold = false;
    bool SyntheticItalic = false;
};

// How coverage reaches the pixels. tcBlend mixes the colour over the target by coverage times
// the colour's alpha and is correct on transparent targets too (the bitmap's own text);
// tcOpaque does the same mix and leaves every touched pixel opaque (canvas text).
enum TTextCompose { tcBlend, tcOpaque };
// Anti-aliased coverage, or the monochrome rendering where a pixel is fully on or off.
enum TTextRendering { trAntialiased, trMonochrome };

struct MORVANE_API TTextDrawOptions {
    TColor32 Colour = clBlack32;
    TTextCompose Compose = tcBlend;
    TTextRendering Rendering = trAntialiased;
    // Underline just the code point at this index (an accelerator mark); -1 for none.
    int MarkIndex = -1;
    // Fill the text cell (the run's width by the font's height) with CellColour first.
    bool FillCell = false;
    TColor32 CellColour = clWhite32;
};

namespace TextEngine {

MORVANE_API TFontHandle Resolve(const TFont& font);
MORVANE_API const TTextMetrics& Metrics(TFontHandle font);
MORVANE_API TFontFaceInfo FaceInfo(TFontHandle font);

// Advance of one code point in whole pixels (kerning is not applied).
MORVANE_API int Advance(TFontHandle font, char32_t c);
// Width is the sum of the advances of the code points; height is the font's text height.
MORVANE_API TSize Extent(TFontHandle font, std::string_view text);
// The number of leading code points whose advances fit into maxExtent; the end position of
// every code point goes to ends when given (one entry per code point of the whole text).
MORVANE_API int Fit(TFontHandle font, std::string_view text, int maxExtent,
                    std::vector<int>* ends = nullptr);

// Draws one line of text with the top-left of its text cell at origin (target coordinates),
// rotated by the font's orientation about that point, underlined and struck out as the font's
// style says, and clipped to clip and to the target.
MORVANE_API void Draw(TBitmap32& target, const TRegion& clip, TPoint origin, const TFont& font,
                      std::string_view text, const TTextDrawOptions& options);

}  // namespace TextEngine

}  // namespace morvane
