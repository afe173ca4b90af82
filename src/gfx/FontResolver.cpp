// Family resolution through fontconfig. Debian's fonts-wine folder, which carries
// metric-compatible Tahoma, Tahoma Bold and Marlett, is added to the configuration, and a family
// that is not installed falls back to DejaVu Sans.

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

#include "core/SysUtils.h"
#include "gfx/FontFace.h"

namespace morvane {
namespace {

// Turns a family name with bold and italic flags into a font file path, face index and family
// name. FindFontFile maps the dialog names to Tahoma, asks fontconfig for a match and accepts it
// when the matched font carries the wanted family. Otherwise it matches the fallback family, and
// if that gives no file it returns a fixed path. The lookups share one configuration, built on
// first use.
constexpr const char* kWineFontDir = "/usr/share/wine/fonts";
constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TFcConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct TFcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using TFcConfigPtr = std::unique_ptr<FcConfig, TFcConfigDeleter>;
using TFcPatternPtr = std::unique_ptr<FcPattern, TFcPatternDeleter>;

// The classic platform's dialog font names stand for Tahoma.
std::string_view CanonicalFamily(std::string_view family) {
    if (SameText(family, "MS Shell Dlg") || SameText(family, "MS Shell Dlg 2")) return "Tahoma";
    return family;
}

// The static is initialised once, even when several threads arrive together, so the fonts are
// scanned on the first call. A failed load is kept as well: later calls return null again without
// another try.
FcConfig* Config() {
    static TFcConfigPtr config = [] {
        TFcConfigPtr c(FcInitLoadConfigAndFonts());
        // A missing folder is simply not added.
        if (c) FcConfigAppFontAddDir(c.get(), reinterpret_cast<const FcChar8*>(kWineFontDir));
        return c;
    }();
    return config.get();
}

// A font can list several family names, so the values are compared one after another until
// fontconfig has none at the next index.
bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (SameText(reinterpret_cast<const char*>(value), family)) return true;
    return false;
}

TFcPatternPtr Match(std::string_view family, bool bold, bool italic) {
    FcConfig* config = Config();
    if (!config) return nullptr;
    TFcPatternPtr pattern(FcPatternCreate());
    // fontconfig expects a zero-terminated string, which a string_view does not promise, so the
    // name is copied first.
    std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's rules
    // to the request, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return TFcPatternPtr(FcFontMatch(config, pattern.get(), &result));
}

// A property the pattern lacks leaves its field at the initial value. The index picks the face
// when one file holds several.
TFontFile Describe(FcPattern* font) {
    TFontFile file;
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch)
        file.Path = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch)
        file.Family = reinterpret_cast<const char*>(text);
    int value = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &value) == FcResultMatch) file.Index = value;
    return file;
}

}  // namespace

TFontFile FindFontFile(const std::string& family, bool bold, bool italic) {
    std::string_view wanted = CanonicalFamily(family);
    if (TFcPatternPtr font = Match(wanted, bold, italic); font && HasFamily(font.get(), wanted))
        return Describe(font.get());
    // fontconfig always offers something; prefer our own fallback family over its choice.
    TFcPatternPtr font = Match(kFallbackFamily, bold, italic);
    if (font) {
        TFontFile file = Describe(font.get());
        if (!file.Path.empty()) return file;
    }
    // Reached when the configuration did not load, or when the fallback match failed or named no
    // file.
    TFontFile file;
    file.Path = kFallbackFile;
    file.Family = kFallbackFamily;
    return file;
}

}  // namespace morvane
