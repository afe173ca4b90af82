#include "gfx/Font.h"

#include <cstdint>
#include <cstdlib>

#include "core/SysUtils.h"

namespace morvane {
namespace {

// a * b / c rounded to nearest, halves away from zero, as the classic platform's MulDiv.
int MulDiv(int a, int b, int c) {
    std::int64_t n = std::int64_t(a) * b;
    std::int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
    return int(((n < 0) != (c < 0)) ? -q : q);
}

}  // namespace

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::Assign(const TPersistent& source) {
    const auto* font = dynamic_cast<const TFont*>(&source);
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
    FOrientation = font->FOrientation;
    FPitch = font->FPitch;
    FCharset = font->FCharset;
    FQuality = font->FQuality;
    Changed();
}

void TFont::SetName(const std::string& name) {
    // An empty name would leave nothing to resolve; the classic platform ignores it too.
    if (name.empty() || name == FName) return;
    FName = name;
    Changed();
}

// As on the classic platform, a positive (cell) height reads back as a negative size, so
// SetSize(Size()) always restores the height it came from.
int TFont::Size() const {
    return -MulDiv(FHeight, 72, kScreenPixelsPerInch);
}

void TFont::SetSize(int points) {
    SetHeight(-MulDiv(points, kScreenPixelsPerInch, 72));
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetOrientation(int tenths) {
    if (tenths == FOrientation) return;
    FOrientation = tenths;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (pitch == FPitch) return;
    FPitch = pitch;
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

void TFont::SetQuality(TFontQuality quality) {
    if (quality == FQuality) return;
    FQuality = quality;
    Changed();
}

bool TFont::SameFace(const TFont& other) const {
    return SameText(FName, other.FName) && FHeight == other.FHeight && FStyle == other.FStyle &&
           FOrientation == other.FOrientation && FPitch == other.FPitch &&
           FCharset == other.FCharset && FQuality == other.FQuality;
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

}  // namespace morvane
