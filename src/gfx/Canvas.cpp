/*
 * Draws on a bitmap by turning canvas coordinates into target coordinates and writing only the
 * pixels that lie inside a clip region. Spans, rectangles and raster copies each clamp their
 * input, add the origin, cut to the bitmap and then walk the clip rectangles row by row. The
 * origin, target and clip region are the shared state, so a canvas must be attached before drawing
 * has any effect. Pens and brushes hold their own settings and report changes through a callback.
 * The free functions at the end wrap the same methods, with a fixed result for a null device
 * context.
 */
#include "gfx/Canvas.h"

#include <algorithm>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Coords.h"
#include "gfx/PixelRows.h"
#include "gfx/Resample.h"

namespace morvane {
namespace {

constexpr TColor32 kOpaque = 0xFF000000u;

// One run of pixels changed by a pen mode; the colour's alpha is ignored.
void ApplyRun(TColor32* p, int count, TColor32 color, TPenMode mode) {
    const TColor32 rgb = color & 0x00FFFFFFu;
    switch (mode) {
        case pmCopy:
            FillPixels(p, std::size_t(count), rgb | kOpaque);
            return;
        case pmXor:
            // Forcing alpha back to 255 does not disturb the inversion: on an opaque pixel,
            // 0xFF102030 with white gives 0xFFEFDFCF, and a second pass gives 0xFF102030 again.
            for (int i = 0; i < count; ++i) p[i] = (p[i] ^ rgb) | kOpaque;
            return;
        case pmNot:
            for (int i = 0; i < count; ++i) p[i] = ~p[i] | kOpaque;
            return;
        case pmMerge:
            for (int i = 0; i < count; ++i) p[i] = p[i] | rgb | kOpaque;
            return;
        case pmMask:
            for (int i = 0; i < count; ++i) p[i] = (p[i] & rgb) | kOpaque;
            return;
    }
}

// These operations combine source pixels, so Blit needs a bitmap for them. PATINVERT is left out
// because it takes its second operand from the brush.
bool NeedsSource(unsigned rop) {
    return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT;
}

bool KnownRop(unsigned rop) {
    return NeedsSource(rop) || rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS ||
           rop == PATINVERT;
}

// d is the target pixel, s the source pixel (or the brush for PATINVERT).
TColor32 ApplyRop(unsigned rop, TColor32 d, TColor32 s) {
    switch (rop) {
        case SRCCOPY:
            return s | kOpaque;
        case SRCPAINT:
            return d | s | kOpaque;
        case SRCAND:
            return (d & s) | kOpaque;
        case SRCINVERT:
        case PATINVERT:
            return (d ^ s) | kOpaque;
        case DSTINVERT:
            return ~d | kOpaque;
        case BLACKNESS:
            return kOpaque;
        case WHITENESS:
            return 0xFFFFFFFFu;
        default:
            // Blit turns unknown codes away through KnownRop before it gets here, so a new
            // operation has to be added to both functions.
            return d;
    }
}

// Classifies what is left after a clip change. Cutting a hole out of the middle of a rectangle
// leaves several pieces and gives COMPLEXREGION; excluding everything gives NULLREGION.
int RegionKind(const TRegion& clip) {
    if (clip.Empty()) return NULLREGION;
    return clip.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pen and brush

void TPen::Assign(const TPersistent& source) {
    // A source that is not a pen goes to the base class, which decides what happens with it; this
    // pen's fields stay untouched here.
    const auto* pen = dynamic_cast<const TPen*>(&source);
    if (!pen) {
        TPersistent::Assign(source);
        return;
    }
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    FMode = pen->FMode;
    // The fields are copied directly instead of through the setters, so listeners hear once, after
    // all four are in place. It fires even if nothing differed.
    Changed();
}

void TPen::SetColor(TColor c) {
    if (c == FColor) return;
    FColor = c;
    Changed();
}

void TPen::SetWidth(int w) {
    w = std::max(w, 1);
    // The comparison comes after the clamp, so setting 0 or -5 on a pen of width 1 counts as no
    // change and sends no notification.
    if (w == FWidth) return;
    FWidth = w;
    Changed();
}

void TPen::SetStyle(TPenStyle s) {
    if (s == FStyle) return;
    FStyle = s;
    Changed();
}

void TPen::SetMode(TPenMode m) {
    if (m == FMode) return;
    FMode = m;
    Changed();
}

void TPen::Changed() {
    if (OnChange) OnChange(this);
}

void TBrush::Assign(const TPersistent& source) {
    const auto* brush = dynamic_cast<const TBrush*>(&source);
    if (!brush) {
        TPersistent::Assign(source);
        return;
    }
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

void TBrush::SetColor(TColor c) {
    // The same colour is still a change when the brush is clear, because setting it must turn the
    // brush solid.
    if (c == FColor && FStyle != bsClear) return;
    FColor = c;
    FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle s) {
    if (s == FStyle) return;
    FStyle = s;
    Changed();
}

void TBrush::Changed() {
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Attaching and clipping

TCanvas::TCanvas() = default;

TCanvas::TCanvas(TBitmap32& target) {
    Attach(&target, {0, 0}, target.BoundsRect());
}

TCanvas::~TCanvas() = default;

void TCanvas::Attach(TBitmap32* target, TPoint origin, const TRegion& clip) {
    FTarget = target;
    // The origin is held to the coordinate range here because every placement later adds it to an
    // already clamped coordinate, and the sum must not overflow.
    FOrigin = ClampPoint(origin);
    FClip = clip;
    // Limiting the region to the bitmap lets the painting code index rows from the clip
    // rectangles. The target is only pointed to: the canvas does not delete it, so it must outlive
    // the attachment or be detached first.
    if (target)
        FClip.Intersect(target->BoundsRect());
    else
        FClip.Clear();
}

void TCanvas::Attach(TBitmap32* target, TPoint origin, const TRect& clip) {
    Attach(target, origin, TRegion(clip));
}

void TCanvas::Detach() {
    FTarget = nullptr;
    FOrigin = {};
    FClip.Clear();
}

TRect TCanvas::Placed(const TRect& r) const {
    // Clamping comes before the offset, so extreme input cannot overflow when the origin is added.
    return OffsetRect(ClampRect(r), FOrigin.X, FOrigin.Y);
}

TRect TCanvas::ClipRect() const {
    const TRect bounds = FClip.Bounds();
    // An empty region yields a plain empty rectangle, not one shifted by the origin.
    if (bounds.IsEmpty()) return {};
    return OffsetRect(bounds, -FOrigin.X, -FOrigin.Y);
}

void TCanvas::SetClipRect(const TRect& r) {
    if (!FTarget) return;
    // The new clip is not intersected with the old one, so it can widen the drawing area again, up
    // to the whole bitmap, even beyond the clip given to Attach.
    FClip.SetRect(IntersectRect(Placed(r), FTarget->BoundsRect()));
}

void TCanvas::ExcludeClipRect(const TRect& r) {
    FClip.Exclude(Placed(r));
}

void TCanvas::IntersectClipRect(const TRect& r) {
    FClip.Intersect(Placed(r));
}

// ---------------------------------------------------------------------------------------------
// Writing pixels

void TCanvas::PaintSpan(int y, int x1, int x2, TColor32 color, TPenMode mode) {
    if (!FTarget || x2 <= x1) return;
    const int ty = ClampCoord(y) + FOrigin.Y;
    if (ty < 0 || ty >= FTarget->Height()) return;
    // With origin X 10, a run from -15 to 5 lands on -5 to 15 and is cut to [0, 15).
    const int tx1 = std::max(ClampCoord(x1) + FOrigin.X, 0);
    const int tx2 = std::min(ClampCoord(x2) + FOrigin.X, FTarget->Width());
    TColor32* line = FTarget->ScanLine(ty);
    // Each clip rectangle is painted in turn, so the inverting modes rely on the rectangles not
    // overlapping; a pixel in two of them would be inverted twice.
    for (const TRect& clip : FClip.Rects()) {
        if (ty < clip.Top || ty >= clip.Bottom) continue;
        const int a = std::max(tx1, clip.Left), b = std::min(tx2, clip.Right);
        if (a < b) ApplyRun(line + a, b - a, color, mode);
    }
}

void TCanvas::PaintRect(const TRect& r, TColor32 color, TPenMode mode) {
    if (!FTarget || r.IsEmpty()) return;
    const TRect placed = IntersectRect(Placed(r), FTarget->BoundsRect());
    if (placed.IsEmpty()) return;
    for (const TRect& clip : FClip.Rects()) {
        const TRect part = IntersectRect(placed, clip);
        for (int y = part.Top; y < part.Bottom; ++y)
            ApplyRun(FTarget->ScanLine(y) + part.Left, part.Width(), color, mode);
    }
}

void TCanvas::FillRect(const TRect& r) {
    if (FBrush.Style() == bsClear) return;
    PaintRect(r, Color32(FBrush.Color()), pmCopy);
}

void TCanvas::FrameRect(const TRect& r) {
    if (FBrush.Style() == bsClear || r.IsEmpty()) return;
    const TColor32 c = Color32(FBrush.Color());
    // The horizontal lines own the corners and the vertical ones fill the rows between. For {0, 0,
    // 5, 4}, rows 0 and 3 are painted in full, then columns 0 and 4 on rows 1 and 2. The size
    // checks keep a one-pixel side from being painted twice.
    PaintRect({r.Left, r.Top, r.Right, r.Top + 1}, c, pmCopy);
    if (r.Height() > 1) PaintRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, c, pmCopy);
    PaintRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, c, pmCopy);
    if (r.Width() > 1) PaintRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, c, pmCopy);
}

TColor TCanvas::Pixels(int x, int y) const {
    if (!FTarget) return clNone;
    const TPoint p{ClampCoord(x) + FOrigin.X, ClampCoord(y) + FOrigin.Y};
    // A pixel hidden by the clip reads as clNone even though the bitmap has a value there.
    if (!FTarget->InBounds(p.X, p.Y) || !FClip.Contains(p)) return clNone;
    return WinColor(FTarget->Pixel(p.X, p.Y));
}

void TCanvas::SetPixels(int x, int y, TColor c) {
    PaintSpan(y, x, x + 1, Color32(c), pmCopy);
}

// ---------------------------------------------------------------------------------------------
// Copies

bool TCanvas::Blit(const TRect& dest, const TBitmap32* source, const TRect& srcRect, unsigned rop) {
    // The operation is checked before the rectangles, so an unsupported code fails even when there
    // is nothing to copy. Empty rectangles count as success.
    if (!FTarget || !KnownRop(rop)) return false;
    if (dest.IsEmpty()) return true;
    const TRect placed = Placed(dest), src = ClampRect(srcRect);
    const TRect reach = IntersectRect(FClip.Bounds(), FTarget->BoundsRect());
    if (!NeedsSource(rop)) {
        // Only PATINVERT uses this value; the other operations without a source ignore it.
        const TColor32 pattern = rop == PATINVERT ? Color32(FBrush.Color()) & 0x00FFFFFFu : 0;
        for (const TRect& clip : FClip.Rects()) {
            const TRect part = IntersectRect(IntersectRect(placed, clip), reach);
            for (int y = part.Top; y < part.Bottom; ++y) {
                TColor32* line = FTarget->ScanLine(y);
                for (int x = part.Left; x < part.Right; ++x)
                    line[x] = ApplyRop(rop, line[x], pattern);
            }
        }
        return true;
    }
    if (!source) return false;
    if (src.IsEmpty()) return true;
    const TRect srcArea = IntersectRect(src, source->BoundsRect());
    // Source pixels outside the source bitmap have no counterpart in the destination, so the area
    // shrinks to what the real ones map to. Cutting it to the clip bounds as well means only
    // pixels that may be written are sampled.
    const TRect area = IntersectRect(MappedDestination(placed, src, srcArea), reach);
    if (area.IsEmpty()) return true;
    // A plain copy between two bitmaps at the same size reads the source in place.
    if (rop == SRCCOPY && source != FTarget && src.Width() == placed.Width() &&
        src.Height() == placed.Height()) {
        // The offset leads from a target pixel to its source pixel: with src.Left 10 and
        // placed.Left 30, dx is -20 and target column 35 reads column 15.
        const int dx = src.Left - placed.Left, dy = src.Top - placed.Top;
        for (const TRect& clip : FClip.Rects()) {
            const TRect part = IntersectRect(area, clip);
            for (int y = part.Top; y < part.Bottom; ++y) {
                TColor32* line = FTarget->ScanLine(y);
                const TColor32* from = source->ScanLine(y + dy) + dx;
                for (int x = part.Left; x < part.Right; ++x) line[x] = from[x] | kOpaque;
            }
        }
        return true;
    }
    // The source pixels are taken first, so a copy within one bitmap reads the old pixels.
    std::vector<TColor32> pixels;
    StretchPixels(*source, src, placed, area, sfNearest, pixels);
    for (const TRect& clip : FClip.Rects()) {
        const TRect part = IntersectRect(area, clip);
        for (int y = part.Top; y < part.Bottom; ++y) {
            TColor32* line = FTarget->ScanLine(y);
            // The buffer covers just the area, row after row. For an area at (10, 5) that is 20
            // wide, target pixel (12, 7) is element 2 * 20 + 2 = 42.
            const TColor32* from = pixels.data() + std::size_t(y - area.Top) * area.Width();
            for (int x = part.Left; x < part.Right; ++x)
                line[x] = ApplyRop(rop, line[x], from[x - area.Left]);
        }
    }
    return true;
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src) {
    if (!source.FTarget) return;
    // The rectangle is moved by the source canvas's own origin, as Blit expects target coordinates
    // there. The source's clip region is not consulted. Both canvases may share one bitmap, since
    // Blit then buffers the pixels.
    Blit(dest, source.FTarget, source.Placed(src), SRCCOPY);
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap32& source, const TRect& src) {
    Blit(dest, &source, src, SRCCOPY);
}

// ---------------------------------------------------------------------------------------------
// Device-context functions

int SetBkMode(HDC dc, int mode) {
    if (!dc) return 0;
    const int previous = dc->BkMode();
    dc->SetBkMode(mode);
    return previous;
}

TColor SetTextColor(HDC dc, TColor color) {
    if (!dc) return clNone;
    const TColor previous = dc->Font().Color();
    // The text colour lives in the canvas font, so this changes the font itself; callers restore
    // it by passing the returned colour back.
    dc->Font().SetColor(color);
    return previous;
}

int FillRect(HDC dc, const TRect& r, TColor brushColor) {
    if (!dc) return 0;
    // The colour is passed straight to the painter, so the canvas brush is neither used nor
    // changed, and a clear brush does not suppress the fill.
    dc->PaintRect(r, Color32(brushColor), pmCopy);
    return 1;
}

int FrameRect(HDC dc, const TRect& r, TColor brushColor) {
    if (!dc) return 0;
    if (r.IsEmpty()) return 1;
    const TColor32 c = Color32(brushColor);
    dc->PaintRect({r.Left, r.Top, r.Right, r.Top + 1}, c, pmCopy);
    if (r.Height() > 1) dc->PaintRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, c, pmCopy);
    dc->PaintRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, c, pmCopy);
    if (r.Width() > 1) dc->PaintRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, c, pmCopy);
    return 1;
}

bool DrawEdge(HDC dc, TRect& r, unsigned edge, unsigned flags) {
    return dc && dc->DrawEdge(r, edge, flags);
}

bool DrawFocusRect(HDC dc, const TRect& r) {
    if (!dc) return false;
    dc->DrawFocusRect(r);
    return true;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return RGN_ERROR;
    dc->ExcludeClipRect({left, top, right, bottom});
    return RegionKind(dc->ClipRegion());
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return RGN_ERROR;
    dc->IntersectClipRect({left, top, right, bottom});
    return RegionKind(dc->ClipRegion());
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
            unsigned rop) {
    if (!dest) return false;
    width = ClampCoord(width);
    height = ClampCoord(height);
    const TRect src = Bounds(ClampCoord(sx), ClampCoord(sy), width, height);
    // A null source is accepted for operations that need none, such as BLACKNESS. For the others,
    // a null or unattached source reaches Blit as a null bitmap and gives false, unless the
    // destination is empty.
    return dest->Blit(Bounds(ClampCoord(x), ClampCoord(y), width, height),
                      source ? source->FTarget : nullptr, source ? source->Placed(src) : src, rop);
}

bool RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    if (!dc) return false;
    dc->RoundRect(left, top, right, bottom, width, height);
    return true;
}

}  // namespace morvane
