// The canvas's text: TextOut, TextRect, measuring, DrawText and the text free functions.

#include <algorithm>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/TextEngine.h"
#include "gfx/TextLayout.h"

namespace morvane {
namespace {

// The brush fills the text cell only in OPAQUE mode with a solid brush; a clear brush makes
// text transparent whatever the mode, as the classic canvas does.
bool OpaqueText(TCanvas& canvas) {
    return canvas.BkMode() == OPAQUE && canvas.Brush().Style() == bsSolid;
}

// One line at (x, y) in canvas coordinates through clip (target coordinates).
void DrawLine(TCanvas& canvas, const TRegion& clip, int x, int y, std::string_view text, int mark,
              bool fillCell) {
    TTextDrawOptions options;
    options.Colour = Color32(canvas.Font().Color());
    options.Compose = tcOpaque;
    options.Rendering = canvas.Font().Quality() == fqNonAntialiased ? trMonochrome : trAntialiased;
    options.MarkIndex = mark;
    options.FillCell = fillCell;
    options.CellColour = Color32(canvas.Brush().Color());
    TPoint origin = canvas.Origin();
    TextEngine::Draw(*canvas.Target(), clip, {x + origin.X, y + origin.Y}, canvas.Font(), text,
                     options);
}

// The canvas's clip limited to r (canvas coordinates).
TRegion ClipTo(const TCanvas& canvas, const TRect& r) {
    TRegion clip = canvas.ClipRegion();
    clip.Intersect(OffsetRect(r, canvas.Origin().X, canvas.Origin().Y));
    return clip;
}

int AlignedLeft(const TRect& r, int width, unsigned format) {
    if (format & DT_CENTER) return r.Left + (r.Width() - width) / 2;
    if (format & DT_RIGHT) return r.Right - width;
    return r.Left;
}

}  // namespace

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!FTarget) return;
    DrawLine(*this, FClip, x, y, text, -1, OpaqueText(*this));
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
    if (!FTarget) return;
    if (OpaqueText(*this)) FillRect(r);
    DrawLine(*this, ClipTo(*this, r), x, y, text, -1, false);
}

int TCanvas::TextWidth(std::string_view text) const {
    return TextExtent(text).cx;
}

int TCanvas::TextHeight(std::string_view text) const {
    return TextExtent(text).cy;
}

TSize TCanvas::TextExtent(std::string_view text) const {
    return TextEngine::Extent(TextEngine::Resolve(FFont), text);
}

// Returns the height of the text; for a single line placed with DT_VCENTER or DT_BOTTOM, the
// distance from r's top to the bottom of the line, as the classic platform does.
int TCanvas::DrawText(std::string_view text, TRect& r, unsigned format) {
    TFontHandle font = TextEngine::Resolve(FFont);
    const int lineHeight = TextEngine::Metrics(font).Height;
    TTextLayout layout = LayoutText(font, text, r.Width(), format);
    const int height = lineHeight * int(layout.Lines.size());
    if (format & DT_CALCRECT) {
        r.Right = r.Left + layout.Width;
        r.Bottom = r.Top + height;
        return height;
    }

    int y = r.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = r.Top + (r.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = r.Bottom - lineHeight;
    }
    const int result = (y - r.Top) + height;
    if (!FTarget) return result;

    TRegion clip = (format & DT_NOCLIP) ? FClip : ClipTo(*this, r);
    const bool fill = OpaqueText(*this);
    for (const TTextLine& line : layout.Lines) {
        int mark = (format & DT_HIDEPREFIX) ? -1 : line.Mark;
        if (!line.Text.empty())
            DrawLine(*this, clip, AlignedLeft(r, line.Width, format), y, line.Text, mark, fill);
        y += lineHeight;
    }
    return result;
}

int DrawText(HDC dc, std::string_view text, TRect& r, unsigned format) {
    return dc ? dc->DrawText(text, r, format) : 0;
}

bool TextOut(HDC dc, int x, int y, std::string_view text) {
    if (!dc) return false;
    dc->TextOut(x, y, text);
    return true;
}

bool GetTextExtentPoint32(HDC dc, std::string_view text, TSize& size) {
    if (!dc) return false;
    size = dc->TextExtent(text);
    return true;
}

bool GetTextExtentExPoint(HDC dc, std::string_view text, int maxExtent, int* fit, int* dx,
                          TSize& size) {
    if (!dc) return false;
    TFontHandle font = TextEngine::Resolve(dc->Font());
    std::vector<int> ends;
    int fitted = TextEngine::Fit(font, text, maxExtent, &ends);
    if (fit) *fit = fitted;
    if (dx) std::copy(ends.begin(), ends.end(), dx);
    size = {ends.empty() ? 0 : ends.back(), TextEngine::Metrics(font).Height};
    return true;
}

}  // namespace morvane
