#pragma once
// TRegion: a clip region as a set of non-overlapping rectangles.

#include <vector>

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

class MORVANE_API TRegion {
  public:
    TRegion() = default;
    explicit TRegion(const TRect& r);

    void SetRect(const TRect& r);  // the region becomes r (nothing when r is empty)
    void Clear() { FRects.clear(); }
    void Intersect(const TRect& r);
    void Intersect(const TRegion& other);
    void Exclude(const TRect& r);
    void Union(const TRect& r);
    void Offset(int dx, int dy);

    bool Empty() const { return FRects.empty(); }
    bool Contains(TPoint p) const;
    bool Intersects(const TRect& r) const;
    TRect Bounds() const;
    // Disjoint, non-empty rectangles; together they cover exactly the region.
    const std::vector<TRect>& Rects() const { return FRects; }

private:
    std::vector<TRect> FRects;
};

}  // namespace morvane
