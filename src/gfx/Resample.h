#pragma once
// Resampling for scaled drawing: separable filters evaluated in premultiplied space with
// precomputed integer weights.
//
// A mapping is given by a destination rectangle and a source rectangle of the same source
// bitmap: destination pixel centre (x + 0.5) maps to srcRect.Left + (x - dstRect.Left + 0.5) *
// srcRect.Width() / dstRect.Width(), likewise vertically. Drawing only a part of the destination
// (clipping) keeps these positions, so a clipped draw equals the same part of an unclipped one.

#include <functional>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Bitmap32.h"

namespace morvane {

// The destination pixels of the mapping dstRect <- srcRect whose centres fall inside srcArea
// (normally srcRect clipped to the source bitmap). Empty when none do.
MORVANE_API TRect MappedDestination(const TRect& dstRect, const TRect& srcRect,
                                    const TRect& srcArea);

// Resamples the mapping dstRect <- srcRect for the destination pixels of dstArea (a part of
// dstRect) into out, row by row, dstArea.Width() × dstArea.Height() straight-alpha pixels.
// Samples are taken from the part of srcRect inside the source bitmap; beyond its edges the
// edge pixels repeat. Both rectangles must be non-empty and srcRect must meet the source.
MORVANE_API void StretchPixels(const TBitmap32& source, const TRect& srcRect, const TRect& dstRect,
                               const TRect& dstArea, TStretchFilter filter,
                               std::vector<TColor32>& out);

// The same resampling handed over one destination row at a time: sink(k, pixels) gets row k of
// dstArea (dstArea.Width() pixels, valid during the call). Every source pixel is read before
// the first row is handed over unless the filter is sfNearest or the mapping does not scale.
using TStretchRowSink = std::function<void(int row, const TColor32* pixels)>;
MORVANE_API void StretchRows(const TBitmap32& source, const TRect& srcRect, const TRect& dstRect,
                             const TRect& dstArea, TStretchFilter filter,
                             const TStretchRowSink& sink);

}  // namespace morvane
