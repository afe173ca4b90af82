#pragma once
// Coordinates as the drawing code holds them: far-away values are pulled in to ±kCoordLimit,
// where sums of a few coordinates and sizes cannot overflow. Everything beyond lies far outside
// any bitmap, so nothing visible changes.

#include <algorithm>

#include "core/Types.h"

namespace morvane {

constexpr int kCoordLimit = 1 << 28;

constexpr int ClampCoord(int v) {
    return std::clamp(v, -kCoordLimit, kCoordLimit);
}
constexpr TPoint ClampPoint(TPoint p) {
    return {ClampCoord(p.X), ClampCoord(p.Y)};
}
constexpr TRect ClampRect(const TRect& r) {
    return {ClampCoord(r.Left), ClampCoord(r.Top), ClampCoord(r.Right), ClampCoord(r.Bottom)};
}

}  // namespace morvane
