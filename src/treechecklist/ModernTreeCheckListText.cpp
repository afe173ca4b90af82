// The word-wrapping text routines every caption of the tree goes through.

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "core/Utf8.h"
#include "gfx/Font.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

namespace {

using TAsciiAdvances = std::array<int, 128>;

// The ASCII advances of a resolved font, read once. Resolved fonts live as long as the process,
// and so do their tables.
const TAsciiAdvances* AsciiAdvancesOf(TFontHandle Font) {
    static std::mutex Mutex;
    static std::unordered_map<TFontHandle, std::unique_ptr<TAsciiAdvances>> Tables;
    std::lock_guard Lock(Mutex);
    std::unique_ptr<TAsciiAdvances>& Table = Tables[Font];
    if (!Table) {
        Table = std::make_unique<TAsciiAdvances>();
        for (char32_t C = 0; C < 128; ++C) (*Table)[C] = TextEngine::Advance(Font, C);
    }
    return Table.get();
}

// Blanks are the characters up to and including the space, as the classic Trim has it.
bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

std::string_view TrimBlanks(std::string_view S) {
    while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
    return S;
}

// The width of a text: the sum of its characters' advances.
int TextWidth(const TWrapMeasure& Measure, std::string_view Text) {
    const std::array<int, 128>& Ascii = Measure.AsciiAdvances();
    int Width = 0;
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const unsigned char Lead = static_cast<unsigned char>(Text[Pos]);
        if (Lead < 0x80) {
            Width += Ascii[Lead];
            ++Pos;
        } else {
            Width += Measure.Advance(Utf8Next(Text, Pos));
        }
    }
    return Width;
}

}  // namespace

TWrapMeasure::TWrapMeasure(const TFont& Font)
    : FFont(TextEngine::Resolve(Font)),
      FAscii(AsciiAdvancesOf(FFont)),
      FLineHeight(TextEngine::Metrics(FFont).Height) {}

int TWrapMeasure::OtherAdvance(char32_t C) const {
    return TextEngine::Advance(FFont, C);
}

// The characters that fit are found in one walk; only a text that does not fit whole is then
// searched backwards for its break. Spaces and backslashes are ASCII, so a byte search never
// lands inside a longer UTF-8 sequence.
bool NextWrappedLine(const TWrapMeasure& Measure, int MaxWidth, std::string_view& Rest,
                     TWrappedLine& Line) {
    const std::array<int, 128>& Ascii = Measure.AsciiAdvances();
    const std::string_view Text = Rest;
    const std::size_t Size = Text.size();
    std::size_t Fit = 0;  // bytes of the characters that fit
    int Width = 0;
    while (Fit < Size) {
        const unsigned char Lead = static_cast<unsigned char>(Text[Fit]);
        std::size_t Next = Fit + 1;
        int Advance = 0;
        if (Lead < 0x80) {
            Advance = Ascii[Lead];
        } else {
            std::size_t After = Fit;
            Advance = Measure.Advance(Utf8Next(Text, After));
            Next = After;
        }
        if (Width + Advance > MaxWidth) break;
        Width += Advance;
        Fit = Next;
    }
    if (Fit == 0) return false;

    std::size_t LineEnd = Fit;
    if (Fit < Size) {
        // The break character stays on the line; without one the line is what fits.
        for (std::size_t End = Fit; End > 0; --End) {
            if (Text[End - 1] == ' ' || Text[End - 1] == '\\') {
                LineEnd = End;
                break;
            }
        }
        if (LineEnd != Fit) Width = TextWidth(Measure, Text.substr(0, LineEnd));
    }
    Line = {Text.substr(0, LineEnd), Width};
    Rest = TrimBlanks(Text.substr(LineEnd));
    return true;
}

TSize GetTextSizeEx(const TWrapMeasure& Measure, int MaxWidth, std::string_view Text) {
    if (Text.empty() || MaxWidth <= 0) return {};
    TSize Size;
    TWrappedLine Line;
    do {
        // A line that holds nothing discards what was measured before it.
        if (!NextWrappedLine(Measure, MaxWidth, Text, Line)) return {};
        Size.cx = std::max(Size.cx, Line.Width);
        Size.cy += Measure.LineHeight();
    } while (!Text.empty());
    return Size;
}

TSize GetTextSizeEx(HDC DC, int MaxWidth, std::string_view Text) {
    if (!DC || Text.empty() || MaxWidth <= 0) return {};
    return GetTextSizeEx(TWrapMeasure(DC->Font()), MaxWidth, Text);
}

void TextOutEx(HDC DC, int X, int Y, int MaxWidth, std::string_view Text) {
    if (!DC || MaxWidth <= 0) return;
    const TWrapMeasure Measure(DC->Font());
    TWrappedLine Line;
    while (!Text.empty()) {
        // The lines drawn so far stay.
        if (!NextWrappedLine(Measure, MaxWidth, Text, Line)) return;
        TextOut(DC, X, Y, Line.Text);
        Y += Measure.LineHeight();
    }
}

}  // namespace morvane
