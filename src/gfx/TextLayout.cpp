#include "gfx/TextLayout.h"

#include <climits>
#include <numeric>

#include "core/Utf8.h"
#include "gfx/GdiConst.h"

namespace morvane {
namespace {

// A piece of text as code points with their advances, and the marked code point.
struct TRun {
    std::u32string Chars;
    std::vector<int> Advances;
    int Mark = -1;

    int Width(std::size_t first, std::size_t last) const {
        return std::accumulate(Advances.begin() + std::ptrdiff_t(first),
                               Advances.begin() + std::ptrdiff_t(last), 0);
    }
    int Width() const { return Width(0, Chars.size()); }
    TRun Sub(std::size_t first, std::size_t last) const {
        TRun r;
        r.Chars = Chars.substr(first, last - first);
        r.Advances.assign(Advances.begin() + std::ptrdiff_t(first),
                          Advances.begin() + std::ptrdiff_t(last));
        if (Mark >= int(first) && Mark < int(last)) r.Mark = Mark - int(first);
        return r;
    }
    void Append(const TRun& other) {
        if (other.Mark >= 0) Mark = int(Chars.size()) + other.Mark;
        Chars += other.Chars;
        Advances.insert(Advances.end(), other.Advances.begin(), other.Advances.end());
    }
};

std::u32string Decode(std::string_view text) {
    std::u32string chars;
    for (std::size_t pos = 0; pos < text.size();) chars.push_back(Utf8Next(text, pos));
    return chars;
}

std::string Encode(const std::u32string& chars) {
    std::string text;
    for (char32_t c : chars) Utf8Append(text, c);
    return text;
}

// "&x" marks x (the last mark of the text wins, as on the classic platform), "&&" is one "&",
// and a lone "&" at the end disappears.
TRun StripPrefixes(const std::u32string& chars) {
    TRun run;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'&') {
            if (i + 1 >= chars.size()) break;
            if (chars[i + 1] != U'&') run.Mark = int(run.Chars.size());
            ++i;
        }
        run.Chars.push_back(chars[i]);
    }
    return run;
}

void Measure(TFontHandle font, TRun& run) {
    std::vector<int> ends;
    TextEngine::Fit(font, Encode(run.Chars), INT_MAX, &ends);
    run.Advances.resize(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) run.Advances[i] = ends[i] - (i ? ends[i - 1] : 0);
}

// Lines of at most maxWidth: a line breaks at its last space that follows a word, the spaces
// at the break belong to neither line, and a word wider than the line is cut before the first
// character that does not fit (every line keeps at least one character).
void Wrap(const TRun& paragraph, int maxWidth, std::vector<TRun>& lines) {
    const std::u32string& s = paragraph.Chars;
    std::size_t start = 0;
    do {
        int width = 0;
        std::size_t breakAt = std::u32string::npos;
        std::size_t j = start;
        for (; j < s.size(); ++j) {
            if (s[j] == U' ') {
                if (j > start && s[j - 1] != U' ') breakAt = j;
            } else if (j > start && width + paragraph.Advances[j] > maxWidth) {
                break;
            }
            width += paragraph.Advances[j];
        }
        if (j == s.size()) {
            lines.push_back(paragraph.Sub(start, s.size()));
            return;
        }
        std::size_t end = breakAt != std::u32string::npos ? breakAt : j;
        lines.push_back(paragraph.Sub(start, end));
        while (end < s.size() && s[end] == U' ') ++end;
        start = end;
    } while (start < s.size());
}

TRun Dots(TFontHandle font) {
    TRun dots;
    dots.Chars = U"...";
    Measure(font, dots);
    return dots;
}

// The longest start of run that fits with "..." after it, followed by "...".
TRun EndEllipsis(const TRun& run, const TRun& dots, int maxWidth) {
    std::size_t keep = 0;
    for (int width = dots.Width(); keep < run.Chars.size(); ++keep) {
        width += run.Advances[keep];
        if (width > maxWidth) break;
    }
    TRun result = run.Sub(0, keep);
    result.Append(dots);
    return result;
}

// Replaces the end of everything before the last path separator with "...", keeping as much
// of the start as fits; the last part of the path stays whole.
TRun PathEllipsis(const TRun& run, const TRun& dots, int maxWidth) {
    std::size_t sep = run.Chars.find_last_of(U"\\/");
    if (sep == std::u32string::npos || sep == 0) return run;
    TRun tail = run.Sub(sep, run.Chars.size());
    std::size_t keep = 0;
    for (int width = dots.Width() + tail.Width(); keep < sep; ++keep) {
        width += run.Advances[keep];
        if (width > maxWidth) break;
    }
    TRun result = run.Sub(0, keep);
    result.Append(dots);
    result.Append(tail);
    return result;
}

}  // namespace

TTextLayout LayoutText(TFontHandle font, std::string_view text, int maxWidth, unsigned format) {
    std::u32string chars = Decode(text);
    TRun all;
    if (format & DT_NOPREFIX)
        all.Chars = std::move(chars);
    else
        all = StripPrefixes(chars);
    Measure(font, all);

    std::vector<TRun> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(std::move(all));
    } else {
        for (std::size_t start = 0;;) {
            std::size_t end = all.Chars.find_first_of(U"\r\n", start);
            TRun paragraph = all.Sub(start, end == std::u32string::npos ? all.Chars.size() : end);
            if (format & DT_WORDBREAK)
                Wrap(paragraph, maxWidth, lines);
            else
                lines.push_back(std::move(paragraph));
            if (end == std::u32string::npos) break;
            start = end + 1;
            if (all.Chars[end] == U'\r' && start < all.Chars.size() && all.Chars[start] == U'\n')
                ++start;
        }
    }

    const unsigned ellipsis = format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS);
    const TRun dots = ellipsis ? Dots(font) : TRun{};
    TTextLayout layout;
    for (TRun& line : lines) {
        if (ellipsis && !(format & DT_CALCRECT)) {
            if ((format & DT_PATH_ELLIPSIS) && line.Width() > maxWidth)
                line = PathEllipsis(line, dots, maxWidth);
            if ((format & DT_END_ELLIPSIS) && line.Width() > maxWidth)
                line = EndEllipsis(line, dots, maxWidth);
        }
        TTextLine out{Encode(line.Chars), line.Width(), line.Mark};
        layout.Width = std::max(layout.Width, out.Width);
        layout.Lines.push_back(std::move(out));
    }
    return layout;
}

}  // namespace morvane
