/*
 * Stores ARGB pixels row after row in one vector and implements filling, framing and drawing on
 * it. Drawing clips first, then passes rows to CombineRow, which applies the source's draw mode
 * and master alpha; unequal rectangle sizes go through the resampler before that. Drawing onto a
 * canvas takes a separate path that writes opaque pixels through the clip region. When a bitmap is
 * drawn onto itself, the source pixels are buffered before the target is written.
 */
#include "gfx/Bitmap32.h"

#include <algorithm>
#include <cstring>

#include "gfx/Canvas.h"
#include "gfx/Coords.h"
#include "gfx/Font.h"
#include "gfx/PixelRows.h"
#include "gfx/Resample.h"

namespace morvane {
namespace {

// Puts a row of source pixels onto a row of the target by draw mode and master alpha.
void CombineRow(TColor32* dst, const TColor32* src, int count, TDrawMode mode, unsigned master) {
    // Opaque mode does not mix with the target even below full master alpha: the source alpha is
    // scaled and the result replaces the target pixel.
    if (mode == dmOpaque) {
        if (master >= 255) {
            std::memmove(dst, src, std::size_t(count) * sizeof(TColor32));
            return;
        }
        for (int i = 0; i < count; ++i) dst[i] = ScaleAlpha(src[i], int(master));
        return;
    }
    MergeRow(dst, src, std::size_t(count), master);
}

}  // namespace

TBitmap32::TBitmap32() = default;

TBitmap32::TBitmap32(int width, int height) {
    SetSize(width, height);
}

// Defined here, where TCanvas and TFont are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
TBitmap32::~TBitmap32() = default;

void TBitmap32::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    // Rebuild the storage even for the same size: resizing never keeps pixels.
    std::vector<TColor32> bits(std::size_t(width) * std::size_t(height), 0);
    // The members change only after the new storage exists, so a failed allocation leaves the
    // bitmap as it was.
    FBits = std::move(bits);
    FWidth = width;
    FHeight = height;
    // The bitmap's own canvas always covers the whole bitmap.
    if (FCanvas) FCanvas->Attach(this, {0, 0}, BoundsRect());
}

void TBitmap32::BlendPixelS(int x, int y, TColor32 c) {
    if (InBounds(x, y)) SetPixel(x, y, MergeReg(c, Pixel(x, y)));
}

void TBitmap32::Clear(TColor32 c) {
    FillPixels(FBits.data(), FBits.size(), c);
}

void TBitmap32::FillRect(int x1, int y1, int x2, int y2, TColor32 c) {
    const TRect r = IntersectRect({x1, y1, x2, y2}, BoundsRect());
    if (r.IsEmpty()) return;
    // Rows lie back to back without padding, so a full-width fill is one contiguous run.
    if (r.Width() == FWidth) {  // whole rows: one span
        FillPixels(ScanLine(r.Top), std::size_t(r.Height()) * std::size_t(FWidth), c);
        return;
    }
    for (int y = r.Top; y < r.Bottom; ++y)
        FillPixels(ScanLine(y) + r.Left, std::size_t(r.Width()), c);
}

void TBitmap32::FillRectTS(const TRect& rect, TColor32 c) {
    // Alpha 0 would change nothing and alpha 255 equals a plain copy, so only the values between
    // pay for blending.
    const int alpha = AlphaComponent(c);
    if (alpha == 0) return;
    if (alpha == 255) {
        FillRectS(rect, c);
        return;
    }
    const TRect r = IntersectRect(rect, BoundsRect());
    if (r.IsEmpty()) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        MergeColor(ScanLine(y) + r.Left, std::size_t(r.Width()), c);
}

// The sides skip the top and bottom rows, so no pixel is filled twice. For (0, 0, 5, 4) the top is
// row 0, the bottom row 3 and the sides rows 1 and 2. A frame one row high draws only its top
// line.
void TBitmap32::FrameRectS(int x1, int y1, int x2, int y2, TColor32 c) {
    if (x2 <= x1 || y2 <= y1) return;
    FillRect(x1, y1, x2, y1 + 1, c);
    if (y2 - 1 > y1) FillRect(x1, y2 - 1, x2, y2, c);
    FillRect(x1, y1 + 1, x1 + 1, y2 - 1, c);
    if (x2 - 1 > x1) FillRect(x2 - 1, y1 + 1, x2, y2 - 1, c);
}

void TBitmap32::Assign(const TBitmap32& source) {
    if (&source == this) return;
    // Goes through SetSize so that an existing canvas is attached again to the new bounds before
    // the pixels are copied.
    SetSize(source.FWidth, source.FHeight);
    FBits = source.FBits;
    FDrawMode = source.FDrawMode;
    FMasterAlpha = source.FMasterAlpha;
    FStretchFilter = source.FStretchFilter;
    if (source.FFont) Font().Assign(*source.FFont);
}

void TBitmap32::SetStretchFilter(int ordinal) {
    if (ordinal >= sfNearest && ordinal <= sfMitchell) FStretchFilter = TStretchFilter(ordinal);
}

void TBitmap32::DrawTo(TBitmap32& target, int x, int y) const {
    // The position is clamped before the size is added to it to form the destination rectangle.
    DrawTo(target, Bounds(ClampCoord(x), ClampCoord(y), FWidth, FHeight), BoundsRect());
}

void TBitmap32::DrawTo(TBitmap32& target, const TRect& destRect) const {
    DrawTo(target, destRect, BoundsRect());
}

void TBitmap32::DrawTo(TBitmap32& target, const TRect& dest, const TRect& src) const {
    const TRect destRect = ClampRect(dest), srcRect = ClampRect(src);
    if (Empty() || destRect.IsEmpty() || srcRect.IsEmpty()) return;
    const TRect srcArea = IntersectRect(srcRect, BoundsRect());
    if (srcArea.IsEmpty()) return;
    if (destRect.Width() == srcRect.Width() && destRect.Height() == srcRect.Height()) {
        // Same size: a plain copy of the part of the source that exists.
        const int dx = destRect.Left - srcRect.Left, dy = destRect.Top - srcRect.Top;
        const TRect dst = IntersectRect(OffsetRect(srcArea, dx, dy), target.BoundsRect());
        if (dst.IsEmpty()) return;
        std::vector<TColor32> copy;
        const TColor32* bits = FBits.data();
        // Overlapping rows could be overwritten before they are read, so drawing onto itself reads
        // from a copy.
        if (&target == this) {
            copy = FBits;
            bits = copy.data();
        }
        for (int row = dst.Top; row < dst.Bottom; ++row) {
            const TColor32* src =
                bits + std::size_t(row - dy) * std::size_t(FWidth) + std::size_t(dst.Left - dx);
            CombineRow(target.ScanLine(row) + dst.Left, src, dst.Width(), FDrawMode, FMasterAlpha);
        }
        return;
    }
    // Only the visible part is produced, but the resampler still gets both full rectangles, so
    // clipping does not change the scale.
    const TRect dst =
        IntersectRect(MappedDestination(destRect, srcRect, srcArea), target.BoundsRect());
    if (dst.IsEmpty()) return;
    if (&target != this) {  // each row is combined as soon as it is resampled
        StretchRows(*this, srcRect, destRect, dst, FStretchFilter, [&](int k, const TColor32* row) {
            CombineRow(target.ScanLine(dst.Top + k) + dst.Left, row, dst.Width(), FDrawMode,
                       FMasterAlpha);
        });
        return;
    }
    // Here source and target share pixels, so the whole result is resampled before the first row
    // is written.
    std::vector<TColor32> scaled;
    StretchPixels(*this, srcRect, destRect, dst, FStretchFilter, scaled);
    for (int row = dst.Top; row < dst.Bottom; ++row) {
        const TColor32* src = scaled.data() + std::size_t(row - dst.Top) * std::size_t(dst.Width());
        CombineRow(target.ScanLine(row) + dst.Left, src, dst.Width(), FDrawMode, FMasterAlpha);
    }
}

void TBitmap32::DrawTo(TCanvas& target, int x, int y) const {
    TBitmap32* bitmap = target.Target();
    if (!bitmap || Empty()) return;
    // A canvas holds no alpha of its own: the copy is opaque, whatever the draw mode.
    const TPoint origin = target.Origin();
    const TRect placed =
        Bounds(ClampCoord(x) + origin.X, ClampCoord(y) + origin.Y, FWidth, FHeight);
    const int sx = placed.Left, sy = placed.Top;
    std::vector<TColor32> copy;
    const TColor32* bits = FBits.data();
    if (bitmap == this) {
        copy = FBits;
        bits = copy.data();
    }
    // Rows are bounded by the clip rectangles alone and ScanLine is unchecked, so the clip region
    // has to lie within the target bitmap.
    for (const TRect& clip : target.ClipRegion().Rects()) {
        const TRect dst = IntersectRect(clip, placed);
        for (int row = dst.Top; row < dst.Bottom; ++row) {
            const TColor32* src =
                bits + std::size_t(row - sy) * std::size_t(FWidth) + std::size_t(dst.Left - sx);
            TColor32* line = bitmap->ScanLine(row);
            for (int col = dst.Left; col < dst.Right; ++col)
                line[col] = src[col - dst.Left] | 0xFF000000u;
        }
    }
}

TCanvas& TBitmap32::Canvas() {
    // Once created, the canvas is kept for the bitmap's lifetime; SetSize attaches it again after
    // each resize.
    if (!FCanvas) FCanvas = std::make_unique<TCanvas>(*this);
    return *FCanvas;
}

TFont& TBitmap32::Font() {
    if (!FFont) FFont = std::make_unique<TFont>();
    return *FFont;
}

}  // namespace morvane
