// Drawing a line of text: glyph coverage blended into the target through a clip, decoration
// lines, and rotation about the top-left of the text cell.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Utf8.h"
#include "gfx/Bitmap32.h"
#include "gfx/Font.h"
#include "gfx/FontFace.h"
#include "gfx/Region.h"
#include "gfx/TextEngine.h"

namespace morvane {
namespace {

// The pixels a run may touch: the clip's rectangles limited to the target.
class TTextTarget {
  public:
    // Cuts each clip rectangle down to the target once, so Blit, Fill and FillRotated can index
    // scan lines without bounds checks. The rectangles are painted one after another, so a pixel
    // lying in two of them would be blended twice.
    TTextTarget(TBitmap32& target, const TRegion& clip, TTextCompose compose)
        : FTarget(target), FCompose(compose) {
        for (const TRect& r : clip.Rects()) {
            TRect part = IntersectRect(r, target.BoundsRect());
            if (!part.IsEmpty()) FRects.push_back(part);
        }
    }
    bool Empty() const { return FRects.empty(); }
    bool Reaches(const TRect& box) const {
        return std::any_of(FRects.begin(), FRects.end(),
                           [&](const TRect& r) { return !IntersectRect(box, r).IsEmpty(); });
    }
    void SetColour(TColor32 colour) {
        FColour = colour;
        FSolid = AlphaComponent(colour) == 255;
    }

    // Coverage 0..255 scales the colour's alpha.
    void Put(TColor32& pixel, int coverage) const {
        // For an opaque colour the coverage is already the final alpha. Otherwise the two are
        // multiplied: coverage 128 with a colour alpha of 128 gives about 64.
        const int alpha = FSolid ? coverage : Div255(coverage * AlphaComponent(FColour));
        if (alpha == 0) return;
        // Only full coverage of an opaque colour gets here, so the stored pixel is opaque in both
        // compose modes.
        if (alpha == 255) {
            pixel = FColour;
            return;
        }
        const TColor32 source = SetAlpha(FColour, alpha);
        // The OR binds tighter than the conditional, so alpha is forced to 255 only for tcOpaque,
        // while tcBlend keeps the alpha that MergeReg works out.
        pixel =
            FCompose == tcBlend ? MergeReg(source, pixel) : BlendReg(source, pixel) | 0xFF000000u;
    }
    void Put(int x, int y, int coverage) { Put(FTarget.ScanLine(y)[x], coverage); }

    void Blit(const TGlyphMask& mask, int left, int top) {
        TRect box = Bounds(left, top, mask.Width, mask.Height);
        for (const TRect& r : FRects) {
            TRect part = IntersectRect(box, r);
            for (int y = part.Top; y < part.Bottom; ++y) {
                // Mask rows are Width bytes apart with no padding. Both indexes are relative to
                // the unclipped box: with left 10 and a clip starting at 12, the first byte read
                // is coverage[2].
                const std::uint8_t* coverage =
                    mask.Coverage.data() + std::size_t(y - top) * std::size_t(mask.Width);
                TColor32* row = FTarget.ScanLine(y);
                for (int x = part.Left; x < part.Right; ++x)
                    if (int c = coverage[x - left]) Put(row[x], c);
            }
        }
    }

    // Goes through Put with full coverage, so a translucent colour is blended rather than stored.
    void Fill(const TRect& box) {
        for (const TRect& r : FRects) {
            TRect part = IntersectRect(box, r);
            for (int y = part.Top; y < part.Bottom; ++y)
                for (int x = part.Left; x < part.Right; ++x) Put(x, y, 255);
        }
    }

    // A rectangle given in text space (x right along the baseline, y down across it, about
    // origin) rotated by (cos, sin): every pixel whose centre maps inside it is set.
    void FillRotated(const TRect& box, TPoint origin, double c, double s) {
        double xs[4], ys[4];
        const int cx[4] = {box.Left, box.Right, box.Left, box.Right};
        const int cy[4] = {box.Top, box.Top, box.Bottom, box.Bottom};
        // Turns each corner into target coordinates, where y grows downwards. At 90 degrees (c 0,
        // s 1) the text-space point (10, 0) lands 10 pixels above origin, so the text runs
        // upwards.
        for (int i = 0; i < 4; ++i) {
            xs[i] = origin.X + c * cx[i] + s * cy[i];
            ys[i] = origin.Y - s * cx[i] + c * cy[i];
        }
        TRect bounds{int(std::floor(*std::min_element(xs, xs + 4))),
                     int(std::floor(*std::min_element(ys, ys + 4))),
                     int(std::ceil(*std::max_element(xs, xs + 4))),
                     int(std::ceil(*std::max_element(ys, ys + 4)))};
        for (const TRect& r : FRects) {
            TRect part = IntersectRect(bounds, r);
            for (int y = part.Top; y < part.Bottom; ++y)
                for (int x = part.Left; x < part.Right; ++x) {
                    // Applies the inverse rotation to the pixel centre. The half-open test keeps
                    // two boxes that share an edge from both painting the same pixel.
                    double dx = x + 0.5 - origin.X, dy = y + 0.5 - origin.Y;
                    double u = c * dx - s * dy, v = s * dx + c * dy;
                    if (u >= box.Left && u < box.Right && v >= box.Top && v < box.Bottom)
                        Put(x, y, 255);
                }
        }
    }

  private:
    TBitmap32& FTarget;
    TTextCompose FCompose;
    TColor32 FColour = clBlack32;
    bool FSolid = true;
    std::vector<TRect> FRects;
};

// Cosine and sine of an orientation in tenths of a degree; exact at the right angles.
void Direction(int tenths, double& c, double& s) {
    // Library cosines leave a tiny residue at right angles, which the floor in Draw could turn
    // into a shift of one pixel. Other angles are converted to radians, so 450 becomes pi/4.
    switch (tenths) {
        case 0:
            c = 1, s = 0;
            return;
        case 900:
            c = 0, s = 1;
            return;
        case 1800:
            c = -1, s = 0;
            return;
        case 2700:
            c = 0, s = -1;
            return;
        default: {
            double a = tenths * std::numbers::pi / 1800.0;
            c = std::cos(a), s = std::sin(a);
        }
    }
}

}  // namespace

namespace TextEngine {

void Draw(TBitmap32& target, const TRegion& clip, TPoint origin, const TFont& font,
          std::string_view text, const TTextDrawOptions& options) {
    TTextTarget out(target, clip, options.Compose);
    // A run that is clipped away entirely returns before taking the lock or resolving the font.
    if (out.Empty()) return;
    // Held to the end, because the resolved face is shared through the cache. The mutex is not
    // recursive, so the font must come from ResolveLocked; TextEngine::Resolve would lock again
    // and deadlock.
    std::lock_guard lock(TextEngineMutex());
    const TResolvedFont& resolved = ResolveLocked(font);
    const TTextMetrics& m = resolved.Metrics;
    TFontFace& face = *resolved.Face;
    const bool mono = options.Rendering == trMonochrome;
    // The remainder of a negative number is negative in C++, hence the second step: -900 becomes
    // 2700. A full turn of 3600 becomes 0 and takes the unrotated path.
    const int tenths = ((font.Orientation() % 3600) + 3600) % 3600;
    double c = 1, s = 0;
    Direction(tenths, c, s);
    const TGlyphTransform rotation{c, -s, s, c};  // counter-clockwise in y-up glyph space

    // Advances first: the cell and the lines need the run's width before any glyph is drawn.
    std::vector<char32_t> chars;
    std::vector<int> pens;
    int width = 0, markStart = 0, markEnd = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        chars.push_back(Utf8Next(text, pos));
        pens.push_back(width);
        int advance = face.Advance(chars.back());
        // The index counts code points, not bytes. With -1 nothing matches, both ends stay 0 and
        // no mark is drawn below.
        if (int(chars.size()) - 1 == options.MarkIndex)
            markStart = width, markEnd = width + advance;
        width += advance;
    }
    auto fill = [&](const TRect& box) {  // box in text space
        if (tenths == 0)
            out.Fill(OffsetRect(box, origin.X, origin.Y));
        else
            out.FillRotated(box, origin, c, s);
    };

    // The cell goes first so that the glyphs land on top of it. The target holds one current
    // colour, so the text colour has to be set again afterwards.
    if (options.FillCell) {
        out.SetColour(options.CellColour);
        fill({0, 0, width, m.Height});
    }
    out.SetColour(options.Colour);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (tenths == 0) {
            const TGlyphMask& mask = face.Mask(chars[i], mono);
            // The mask's Top counts rows upwards from the baseline: with an ascent of 12 and a Top
            // of 9, the first row is drawn 3 pixels below origin.
            out.Blit(mask, origin.X + pens[i] + mask.Left, origin.Y + m.Ascent - mask.Top);
        } else {
            // The glyph's pen position on the baseline, rotated with the same formula as the
            // corners in FillRotated, so glyphs and decoration lines stay aligned.
            double px = origin.X + c * pens[i] + s * m.Ascent;
            double py = origin.Y - s * pens[i] + c * m.Ascent;
            // Rotated glyphs are rendered afresh, so skip those that cannot reach the clip.
            const int reach = 2 * (m.Height + face.Advance(chars[i])) + 2;
            if (!out.Reaches(
                    Rect(int(px) - reach, int(py) - reach, int(px) + reach, int(py) + reach)))
                continue;
            // The whole part places the mask and the fraction goes into the rendering. Floor keeps
            // the fraction in 0..1 left of or above zero too: -2.25 splits into -3 and 0.75, where
            // truncation would give a negative offset.
            double ix = std::floor(px), iy = std::floor(py);
            TGlyphMask mask = face.TransformedMask(chars[i], mono, rotation, px - ix, py - iy);
            out.Blit(mask, int(ix) + mask.Left, int(iy) - mask.Top);
        }
    }
    const int underline = m.UnderlineTop + m.UnderlineThickness;
    // A full underline already covers the mark, so the mark is drawn only without one. Lines come
    // after the glyphs and lie over them, in the text colour.
    if (font.Style().Contains(fsUnderline))
        fill({0, m.UnderlineTop, width, underline});
    else if (markEnd > markStart)
        fill({markStart, m.UnderlineTop, markEnd, underline});
    if (font.Style().Contains(fsStrikeOut))
        fill({0, m.StrikeOutTop, width, m.StrikeOutTop + m.StrikeOutThickness});
}

}  // namespace TextEngine

}  // namespace morvane
