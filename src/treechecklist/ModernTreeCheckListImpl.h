#pragma once
// Unit ModernTreeCheckList, private: the helpers its interface does not name, shared by the
// unit's sources (and read by its tests and fuzz targets).

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/Font.h"
#include "gfx/TextEngine.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

// --- Text measures ----------------------------------------------------------------------------

// The two faces the tree writes in: captions of sections and items bold, the rest plain.
enum class TTCLTextWeight : std::uint8_t { Plain, Bold };

// One font's advances, for wrapping many texts in a row: the advances of the ASCII characters
// are read once per font, so that measuring a caption costs a table look-up per character.
class TWrapMeasure {
  public:
    TWrapMeasure() = default;
    explicit TWrapMeasure(const TFont& Font);

    int Advance(char32_t C) const { return C < 128 ? (*FAscii)[C] : OtherAdvance(C); }
    const std::array<int, 128>& AsciiAdvances() const { return *FAscii; }
    int LineHeight() const { return FLineHeight; }
    // A number for the font, the same for every measure of it and different for other fonts
    // (0 once there are more fonts than 16 bits count).
    std::uint16_t FaceId() const { return FFaceId; }

  private:
    int OtherAdvance(char32_t C) const;

    TFontHandle FFont = nullptr;
    const std::array<int, 128>* FAscii = nullptr;
    int FLineHeight = 0;
    std::uint16_t FFaceId = 0;
};
TSize GetTextSizeEx(const TWrapMeasure& Measure, int MaxWidth, std::string_view Text);
// The same, with the text's width on one line kept in Cache: a text that fits on one line,
// as most captions do, is measured only once per face.
TSize GetTextSizeEx(const TWrapMeasure& Measure, int MaxWidth, std::string_view Text,
                    TTCLTextWidth& Cache);

// One line split off the front of a text by the wrapping rule.
struct TWrappedLine {
    std::string_view Text;
    int Width = 0;
};
// Splits the next line off Rest (which becomes what follows it, trimmed); false when not one
// character fits into MaxWidth.
bool NextWrappedLine(const TWrapMeasure& Measure, int MaxWidth, std::string_view& Rest,
                     TWrappedLine& Line);

// The bold and plain faces of the tree's font, resolved afresh for every layout, and the
// widths of the check glyphs as of that layout: an item's is the same in every state when the
// skin draws the three alike (ItemCheckWidth, -1 otherwise), a sub-item's by its state.
struct TTCLTextMeasures {
    TWrapMeasure Bold;
    TWrapMeasure Plain;
    int ItemCheckWidth = -1;
    std::array<int, 2> SubItemCheckWidths{};
    bool Ready = false;
};

// Inline for the layout, which asks for a measure per element; only the unit's sources call it.
inline const TWrapMeasure& TModernTreeCheckList::TextMeasure(TTCLTextWeight Weight) {
    return Weight == TTCLTextWeight::Bold ? TextMeasures().Bold : TextMeasures().Plain;
}
inline const TTCLTextMeasures& TModernTreeCheckList::TextMeasures() {
    if (!FTextMeasures->Ready) PrepareTextMeasures();
    return *FTextMeasures;
}

// --- The unit's bodies --------------------------------------------------------------------------

// Start-up: empties TCLGraphicsList and resets DefaultTCLGraphics to the "list" style, both
// flags off (no file is read). Shutdown: frees every loaded set, empties the list and clears
// the default set's name.
void StartUpTCLGraphics();
void ShutDownTCLGraphics();

}  // namespace morvane
