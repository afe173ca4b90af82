// The bitmap's own text routines, in its Font(): drawn over the whole bitmap, blended by
// coverage so text on a transparent bitmap keeps soft edges.

#include "gfx/Bitmap32.h"
#include "gfx/Font.h"
#include "gfx/Region.h"
#include "gfx/TextEngine.h"

namespace morvane {
namespace {

void DrawBitmapText(TBitmap32& bitmap, int x, int y, std::string_view text,
                    TTextRendering rendering, TColor32 colour) {
    TTextDrawOptions options;
    options.Colour = colour;
    options.Compose = tcBlend;
    options.Rendering = rendering;
    TextEngine::Draw(bitmap, TRegion(bitmap.BoundsRect()), {x, y}, bitmap.Font(), text, options);
}

}  // namespace

void TBitmap32::Textout(int x, int y, std::string_view text) {
    const TFont& font = Font();
    DrawBitmapText(*this, x, y, text,
                   font.Quality() == fqNonAntialiased ? trMonochrome : trAntialiased,
                   Color32(font.Color()));
}

void TBitmap32::RenderText(int x, int y, std::string_view text, int aaLevel, TColor32 colour) {
    DrawBitmapText(*this, x, y, text, aaLevel == 0 ? trMonochrome : trAntialiased, colour);
}

int TBitmap32::TextWidth(std::string_view text) {
    return TextExtent(text).cx;
}

int TBitmap32::TextHeight(std::string_view text) {
    return TextExtent(text).cy;
}

TSize TBitmap32::TextExtent(std::string_view text) {
    return TextEngine::Extent(TextEngine::Resolve(Font()), text);
}

}  // namespace morvane
