// The word-wrapping text routines every caption of the tree goes through.

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "core/Utf8.h"
#include "gfx/Font.h"
#include "treechecklist/ModernTreeCheckList.h"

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

}  // namespace

TWrapMeasure::TWrapMeasure(const TFont& Font)
    : FFont(TextEngine::Resolve(Font)),
      FAscii(AsciiAdvancesOf(FFont)),
      FLineHeight(TextEngine::Metrics(FFont).Height) {}

int TWrapMeasure::OtherAdvance(char32_t C) const {
    return TextEngine::Advance(FFont, C);
}

// One walk over the characters that fit finds both the fit and the last space or backslash
// among them, which is where the backwards search from the last fitting character would stop.
bool NextWrappedLine(const TWrapMeasure& Measure, int MaxWidth, std::string_view& Rest,
                     TWrappedLine& Line) {
    constexpr std::size_t None = std::string_view::npos;
    std::size_t FitEnd = 0, BreakEnd = None;
    int Width = 0, FitWidth = 0, BreakWidth = 0;
    bool AllFit = true;
    for (std::size_t Pos = 0; Pos < Rest.size();) {
        const unsigned char Lead = static_cast<unsigned char>(Rest[Pos]);
        const char32_t C = Lead < 0x80 ? char32_t(Lead) : Utf8Next(Rest, Pos);
        if (Lead < 0x80) ++Pos;
        Width += Measure.Advance(C);
        if (Width > MaxWidth) {
            AllFit = false;
            break;
        }
        FitEnd = Pos;
        FitWidth = Width;
        if (C == ' ' || C == '\\') {
            BreakEnd = Pos;
            BreakWidth = Width;
        }
    }
    if (FitEnd == 0) return false;

    std::size_t LineEnd = FitEnd;
    int LineWidth = FitWidth;
    if (!AllFit && BreakEnd != None) {
        LineEnd = BreakEnd;
        LineWidth = BreakWidth;
    }
    Line = {Rest.substr(0, LineEnd), LineWidth};
    Rest = TrimBlanks(Rest.substr(LineEnd));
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
