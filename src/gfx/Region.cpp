/*
 * Keeps a region as a list of rectangles that never overlap and are never empty. Intersecting
 * shrinks the rectangles, while excluding and adding both go through AppendDifference, which
 * splits a rectangle into the bands outside another. The queries rely on this form: an empty list
 * means an empty region, and a point lies in at most one rectangle.
 */
#include "gfx/Region.h"

namespace morvane {
namespace {

// Appends the parts of a that lie outside b (at most four disjoint bands).
void AppendDifference(const TRect& a, const TRect& b, std::vector<TRect>& out) {
    const TRect common = IntersectRect(a, b);
    if (common.IsEmpty()) {
        out.push_back(a);
        return;
    }
    // The top and bottom bands take the full width, the side bands only the height of common, so
    // corners are not covered twice. For a = (0, 0, 10, 10) and b = (2, 3, 6, 7) this gives (0, 0,
    // 10, 3), (0, 7, 10, 10), (0, 3, 2, 7) and (6, 3, 10, 7).
    if (a.Top < common.Top) out.push_back({a.Left, a.Top, a.Right, common.Top});
    if (common.Bottom < a.Bottom) out.push_back({a.Left, common.Bottom, a.Right, a.Bottom});
    if (a.Left < common.Left) out.push_back({a.Left, common.Top, common.Left, common.Bottom});
    if (common.Right < a.Right) out.push_back({common.Right, common.Top, a.Right, common.Bottom});
}

}  // namespace

TRegion::TRegion(const TRect& r) {
    SetRect(r);
}

void TRegion::SetRect(const TRect& r) {
    FRects.clear();
    if (!r.IsEmpty()) FRects.push_back(r);
}

void TRegion::Intersect(const TRect& r) {
    std::vector<TRect> kept;
    kept.reserve(FRects.size());
    for (const TRect& own : FRects) {
        const TRect common = IntersectRect(own, r);
        if (!common.IsEmpty()) kept.push_back(common);
    }
    FRects = std::move(kept);
}

// Passing the region itself works, because FRects is replaced only after both loops.
void TRegion::Intersect(const TRegion& other) {
    // Both lists are disjoint, so the pairwise intersections are disjoint as well.
    std::vector<TRect> kept;
    for (const TRect& own : FRects)
        for (const TRect& theirs : other.FRects) {
            const TRect common = IntersectRect(own, theirs);
            if (!common.IsEmpty()) kept.push_back(common);
        }
    FRects = std::move(kept);
}

void TRegion::Exclude(const TRect& r) {
    if (r.IsEmpty()) return;
    std::vector<TRect> kept;
    // A hole inside one rectangle turns it into four, three more than before.
    kept.reserve(FRects.size() + 3);
    for (const TRect& own : FRects) AppendDifference(own, r, kept);
    FRects = std::move(kept);
}

void TRegion::Union(const TRect& r) {
    if (r.IsEmpty()) return;
    // Add only the parts of r that no rectangle covers yet, so the list stays disjoint.
    std::vector<TRect> pieces{r};
    for (const TRect& own : FRects) {
        std::vector<TRect> rest;
        for (const TRect& piece : pieces) AppendDifference(piece, own, rest);
        pieces = std::move(rest);
        // Nothing of r is left uncovered, so the list stays as it was.
        if (pieces.empty()) return;
    }
    FRects.insert(FRects.end(), pieces.begin(), pieces.end());
}

void TRegion::Offset(int dx, int dy) {
    for (TRect& own : FRects) own = OffsetRect(own, dx, dy);
}

bool TRegion::Contains(TPoint p) const {
    for (const TRect& own : FRects)
        if (own.Contains(p)) return true;
    return false;
}

bool TRegion::Intersects(const TRect& r) const {
    for (const TRect& own : FRects)
        if (!IntersectRect(own, r).IsEmpty()) return true;
    return false;
}

TRect TRegion::Bounds() const {
    TRect bounds;
    for (const TRect& own : FRects) bounds = UnionRect(bounds, own);
    return bounds;
}

}  // namespace morvane
