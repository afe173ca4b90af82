// Resolving fonts to cached faces, their metrics, and measuring text.

#include "gfx/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gfx/Font.h"
#include "gfx/FontFace.h"

namespace morvane {
namespace {

// Em heights are kept within what a glyph mask can reasonably hold.
constexpr int kMaxEmPixels = 1000;
// A zero height asks for the default size, that of "Tahoma" 8.
constexpr int kDefaultEmPixels = 11;

// Holds the fonts, files, faces and designs found so far. It does no locking of its own, so
// callers hold TextEngineMutex. Entries are never removed, which is what keeps the handles given
// out valid.
class TFontCache {
  public:
    const TResolvedFont& Resolve(const TFont& font);

  private:
    const TResolvedFont& Lookup(const TFont& font);
    const TFontFile& File(const std::string& name, bool bold, bool italic);
    TFontFace& Face(const TFontFile& file, int em64, unsigned synth);
    const TFaceDesign& Design(const TFontFile& file);

    // The last request and its answer: text is mostly drawn in runs of the same font.
    struct TRequest {
        std::string Name;
        int Height = 0;
        TFontStyles Style;
    };
    TRequest FLastRequest;
    const TResolvedFont* FLast = nullptr;

    std::unordered_map<std::string, std::unique_ptr<TResolvedFont>> FResolved;
    std::unordered_map<std::string, TFontFile> FFiles;
    // Keyed by what was found rather than by what was asked for, so two font names that lead to
    // the same file, size and synthesis share one face and its glyphs.
    std::map<std::tuple<std::string, int, int, unsigned>, std::unique_ptr<TFontFace>> FFaces;
    std::map<std::pair<std::string, int>, TFaceDesign> FDesigns;
};

TFontCache& Cache() {
    static TFontCache cache;
    return cache;
}

int ScaleRound(int units, double scale) {
    return int(std::lround(units * scale));
}

// The name is lower-cased, so "Tahoma" and "tahoma" share the entry "tahoma|b-" when bold. Lookup
// holds one returned reference while calling this again, which works because an unordered_map
// keeps references to its elements valid when it grows.
const TFontFile& TFontCache::File(const std::string& name, bool bold, bool italic) {
    std::string key = LowerCase(name);
    key += bold ? "|b" : "|-";
    key += italic ? "i" : "-";
    auto it = FFiles.find(key);
    if (it == FFiles.end()) it = FFiles.emplace(key, FindFontFile(name, bold, italic)).first;
    return it->second;
}

const TFaceDesign& TFontCache::Design(const TFontFile& file) {
    auto key = std::make_pair(file.Path, file.Index);
    auto it = FDesigns.find(key);
    if (it == FDesigns.end())
        it = FDesigns.emplace(key, TFontFace::ReadDesign(file.Path, file.Index)).first;
    return it->second;
}

// The size is in 64ths of a pixel, so an em of 11 pixels is 704.
TFontFace& TFontCache::Face(const TFontFile& file, int em64, unsigned synth) {
    auto key = std::make_tuple(file.Path, file.Index, em64, synth);
    auto it = FFaces.find(key);
    if (it == FFaces.end())
        it = FFaces.emplace(key, TFontFace::Open(file.Path, file.Index, em64, synth)).first;
    return *it->second;
}

TTextMetrics ComputeMetrics(const TFaceDesign& d, int em64, int cellHeight, TFontFace& face) {
    TTextMetrics m;
    const double em = em64 / 64.0;
    const double scale = em / d.UnitsPerEm;
    m.EmHeight = int(std::lround(em));
    if (cellHeight > 0) {
        // A cell height is kept exactly: the descent takes what the rounded ascent leaves.
        m.Ascent =
            int(std::lround(double(d.WinAscent) * cellHeight / (d.WinAscent + d.WinDescent)));
        m.Descent = cellHeight - m.Ascent;
    } else {
        m.Ascent = ScaleRound(d.WinAscent, scale);
        m.Descent = ScaleRound(d.WinDescent, scale);
    }
    m.Height = m.Ascent + m.Descent;
    m.InternalLeading = m.Height - m.EmHeight;
    // A face that states no average width uses the advance of 'x' instead.
    m.AveCharWidth = d.AvgCharWidth > 0 ? ScaleRound(d.AvgCharWidth, scale) : face.Advance('x');

    m.UnderlineThickness = std::max(1, ScaleRound(d.UnderlineThickness, scale));
    // Font units grow upwards, so a position below the baseline is negative and is negated here.
    // Half the thickness is taken off to centre the line on that position.
    m.UnderlineTop = m.Ascent + ScaleRound(-d.UnderlinePosition, scale) - m.UnderlineThickness / 2;
    // Keeps the whole line inside the cell: at height 15 and thickness 1 the top is at most 14.
    // The outer max wins when the line is thicker than the cell.
    m.UnderlineTop = std::max(0, std::min(m.UnderlineTop, m.Height - m.UnderlineThickness));
    m.StrikeOutThickness = std::max(1, ScaleRound(d.StrikeOutSize, scale));
    m.StrikeOutTop = std::max(0, m.Ascent - ScaleRound(d.StrikeOutPosition, scale));
    return m;
}

const TResolvedFont& TFontCache::Resolve(const TFont& font) {
    // Only bold and italic take part in choosing a face. Underline and strike-out are left out so
    // that switching them still hits the remembered answer.
    const TFontStyles shape = font.Style() * TFontStyles{fsBold, fsItalic};
    if (FLast && FLastRequest.Height == font.Height() && FLastRequest.Style == shape &&
        FLastRequest.Name == font.Name())
        return *FLast;
    FLastRequest = {font.Name(), font.Height(), shape};
    FLast = &Lookup(font);
    return *FLast;
}

const TResolvedFont& TFontCache::Lookup(const TFont& font) {
    const bool bold = font.Style().Contains(fsBold);
    const bool italic = font.Style().Contains(fsItalic);
    // Bold "Tahoma" at height -11 gives "tahoma|-11|b-". The height keeps its sign, since 11 and
    // -11 ask for different sizes.
    std::string key = LowerCase(font.Name());
    key += '|';
    key += std::to_string(font.Height());
    key += bold ? "|b" : "|-";
    key += italic ? "i" : "-";
    auto it = FResolved.find(key);
    if (it != FResolved.end()) return *it->second;

    const TFontFile& file = File(font.Name(), bold, italic);
    const TFaceDesign& d = Design(file);
    int cellHeight = 0;
    int em64 = kDefaultEmPixels * 64;
    if (font.Height() < 0) {
        // A negative height is the em height itself. It is widened before negation because the
        // lowest int has no positive counterpart, then capped: -5000 gives 1000 pixels, or 64000.
        em64 = int(std::min<long long>(-static_cast<long long>(font.Height()), kMaxEmPixels)) * 64;
    } else if (font.Height() > 0) {
        // A positive height is the whole cell, so the em is scaled back from it: 2000 units per em
        // with ascent plus descent of 2500 turns height 20 into an em of 16.
        const double em = double(font.Height()) * d.UnitsPerEm / (d.WinAscent + d.WinDescent);
        em64 = int(std::lround(std::clamp(em, 1.0, double(kMaxEmPixels)) * 64));
        // Past the cap cellHeight stays 0, so the metrics follow the capped em. Keeping the
        // requested height would leave small glyphs in a far taller cell.
        if (em <= kMaxEmPixels) cellHeight = font.Height();
    }
    unsigned synth = ssNone;
    if (bold && !d.Bold) synth |= ssBold;
    if (bold && d.Bold) {
        // Some metric-compatible bold faces carry bold advances over regular-weight outlines;
        // widen their strokes so bold text looks bold while measuring what the face says.
        const TFontFile& regular = File(font.Name(), false, italic);
        if (regular.Path != file.Path) {
            const int regularStem = Design(regular).StemWidth;
            // With a regular stem of 100, a bold stem of 110 is widened and one of 120 is left
            // alone. A regular stem of 0 gives nothing to compare with, so the strokes stay as
            // they are.
            if (regularStem > 0 && d.StemWidth * 100 <= regularStem * 115) synth |= ssBoldStrokes;
        }
    }
    if (italic && !d.Italic) synth |= ssOblique;

    auto resolved = std::make_unique<TResolvedFont>();
    resolved->Face = &Face(file, em64, synth);
    resolved->Metrics = ComputeMetrics(resolved->Face->Design(), em64, cellHeight, *resolved->Face);
    resolved->Info.FileName = file.Path;
    resolved->Info.FaceIndex = file.Index;
    resolved->Info.FamilyName =
        resolved->Face->FamilyName().empty() ? file.Family : resolved->Face->FamilyName();
    // Strokes widened by ssBoldStrokes do not count as synthetic, since the face itself is bold.
    resolved->Info.SyntheticBold = (synth & ssBold) != 0;
    resolved->Info.SyntheticItalic = (synth & ssOblique) != 0;
    // Stored only once complete. The object sits on the heap, so its address stays the same as the
    // map grows.
    return *FResolved.emplace(key, std::move(resolved)).first->second;
}

}  // namespace

std::mutex& TextEngineMutex() {
    static std::mutex mutex;
    return mutex;
}

// The caller must already hold TextEngineMutex, as Draw does.
const TResolvedFont& ResolveLocked(const TFont& font) {
    return Cache().Resolve(font);
}

namespace TextEngine {

TFontHandle Resolve(const TFont& font) {
    std::lock_guard lock(TextEngineMutex());
    return &Cache().Resolve(font);
}

// Metrics and face information never change once resolved, so reading them needs no lock.
const TTextMetrics& Metrics(TFontHandle font) {
    return font->Metrics;
}
TFontFaceInfo FaceInfo(TFontHandle font) {
    return font->Info;
}

int Advance(TFontHandle font, char32_t c) {
    std::lock_guard lock(TextEngineMutex());
    return font->Face->Advance(c);
}

TSize Extent(TFontHandle font, std::string_view text) {
    std::lock_guard lock(TextEngineMutex());
    int width = 0;
    // Asks the face directly, because the public Advance would lock the same mutex again.
    for (std::size_t pos = 0; pos < text.size();) width += font->Face->Advance(Utf8Next(text, pos));
    return {width, font->Metrics.Height};
}

int Fit(TFontHandle font, std::string_view text, int maxExtent, std::vector<int>* ends) {
    std::lock_guard lock(TextEngineMutex());
    if (ends) ends->clear();
    int fit = 0;
    int width = 0;
    bool fitting = true;
    for (std::size_t pos = 0; pos < text.size();) {
        width += font->Face->Advance(Utf8Next(text, pos));
        // Once one code point overflows, no later one counts, even with a zero advance. Advances
        // of 6, 6 and 6 with maxExtent 13 give 2, and ends receives 6, 12 and 18.
        if (fitting && width <= maxExtent)
            ++fit;
        else
            fitting = false;
        // The ends cover the whole text, so the loop can stop early only when they are not wanted.
        if (ends)
            ends->push_back(width);
        else if (!fitting)
            break;
    }
    return fit;
}

}  // namespace TextEngine

}  // namespace morvane
