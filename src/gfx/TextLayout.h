#pragma once
// Breaking text into the lines DrawText shows: accelerator marks, line breaks, word wrapping
// and ellipses, measured with a font's glyph advances.

#include <string>
#include <string_view>
#include <vector>

#include "core/Export.h"
#include "gfx/TextEngine.h"

namespace morvane {

struct MORVANE_API TTextLine {
    std::string Text;  // what is drawn, marks removed
    int Width = 0;
    int Mark = -1;  // the code point whose accelerator underline is drawn, -1 for none
};

struct MORVANE_API TTextLayout {
    std::vector<TTextLine> Lines;
    int Width = 0;  // of the widest line
};

// Lays text out for the DT_ format flags: DT_NOPREFIX (otherwise "&x" marks x and "&&" is one
// "&"), DT_SINGLELINE (otherwise CR, LF and CR LF end lines), DT_WORDBREAK (lines wrap at
// spaces to maxWidth; a word longer than a line is cut where it no longer fits),
// DT_END_ELLIPSIS and DT_PATH_ELLIPSIS (a line wider than maxWidth is shortened with "...";
// not applied with DT_CALCRECT, which measures the text as it is).
MORVANE_API TTextLayout LayoutText(TFontHandle font, std::string_view text, int maxWidth,
                                   unsigned format);

}  // namespace morvane
