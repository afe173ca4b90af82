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

struct TFaceTable {
    TAsciiAdvances Advances;
    std::uint16_t Id;
};

// The ASCII advances of a resolved font, read once, and the font's number. Resolved fonts live
// as long as the process, and so do their tables.
const TFaceTable& FaceTableOf(TFontHandle Font) {
    static std::mutex Mutex;
    static std::unordered_map<TFontHandle, std::unique_ptr<TFaceTable>> Tables;
    std::lock_guard Lock(Mutex);
    std::unique_ptr<TFaceTable>& Table = Tables[Font];
    if (!Table) {
        Table = std::make_unique<TFaceTable>();
        for (char32_t C = 0; C < 128; ++C) Table->Advances[C] = TextEngine::Advance(Font, C);
        Table->Id = Tables.size() <= 0xFFFF ? std::uint16_t(Tables.size()) : 0;
    }
    return *Table;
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

// TextWidth, or -1 where a character has a negative advance.
int OneLineWidth(const TWrapMeasure& Measure, std::string_view Text) {
    int Width = 0;
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const int Advance = Measure.Advance(Utf8Next(Text, Pos));
        if (Advance < 0) return -1;
        Width += Advance;
    }
    return Width;
}

}  // namespace

TWrapMeasure::TWrapMeasure(const TFont& Font)
    : FFont(TextEngine::Resolve(Font)),
      FAscii(&FaceTableOf(FFont).Advances),
      FLineHeight(TextEngine::Metrics(FFont).Height),
      FFaceId(FaceTableOf(FFont).Id) {}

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

TSize GetTextSizeEx(const TWrapMeasure& Measure, int MaxWidth, std::string_view Text,
                    TTCLTextWidth& Cache) {
    if (Text.empty() || MaxWidth <= 0) return {};
    if (Cache.Face == 0 || Cache.Face != Measure.FaceId()) {
        // Without negative advances a text whose whole width fits is one line of that width.
        // A text with one, or too wide for the cache, is measured in full every time.
        const int Width = OneLineWidth(Measure, Text);
        Cache = Width >= 0 && Width <= 0xFFFF
                    ? TTCLTextWidth{std::uint16_t(Width), Measure.FaceId()}
                    : TTCLTextWidth{};
        if (Cache.Face == 0) return GetTextSizeEx(Measure, MaxWidth, Text);
    }
    if (Cache.Width <= MaxWidth) return {Cache.Width, Measure.LineHeight()};
    return GetTextSizeEx(Measure, MaxWidth, Text);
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
