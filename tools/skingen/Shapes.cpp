/*
 * Builds regions as a bounding box plus a point test, and combines them into new regions.
 * Shape::Contains checks the box before it runs the test, so a test may assume its point lies
 * inside, and a box must never be smaller than its region or the excess is cut off. The operators
 * capture their operands by value, so a combined shape does not depend on the lifetime of its
 * parts. Surface::Fill uses the box to limit the pixels it visits and the test to measure
 * coverage.
 */
#include "Shapes.h"

#include <algorithm>

namespace morvane::skingen {

Box Inset(Box b, double d) {
    // A negative d grows the box, which is how BoundsOf adds its margin.
    return {b.Left + d, b.Top + d, b.Right - d, b.Bottom - d};
}

Box Offset(Box b, double dx, double dy) {
    return {b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy};
}

namespace {

Box Union(const Box& a, const Box& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

Box Intersection(const Box& a, const Box& b) {
    Box r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
    // Boxes that do not meet collapse to zero size instead of turning inside out: 0..4 and 6..9
    // give 6..6, which contains no point.
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

Box BoundsOf(const std::vector<Pt>& points, double margin) {
    // Reads the first point unchecked, so Polygon and Stroke need at least one.
    Box b{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const Pt& p : points) {
        b.Left = std::min(b.Left, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Right = std::max(b.Right, p.X);
        b.Bottom = std::max(b.Bottom, p.Y);
    }
    return Inset(b, -margin);
}

// Inside the quarter-circle corner region? Points outside the corner squares always pass.
bool InsideCorner(double x, double y, double cx, double cy, double r) {
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

Shape operator|(const Shape& a, const Shape& b) {
    return Shape(Union(a.Bounds(), b.Bounds()),
                 [a, b](double x, double y) { return a.Contains(x, y) || b.Contains(x, y); });
}

Shape operator&(const Shape& a, const Shape& b) {
    return Shape(Intersection(a.Bounds(), b.Bounds()),
                 [a, b](double x, double y) { return a.Contains(x, y) && b.Contains(x, y); });
}

Shape operator-(const Shape& a, const Shape& b) {
    // The box of a still encloses what is left, so it is kept even where b removes a whole side.
    return Shape(a.Bounds(),
                 [a, b](double x, double y) { return a.Contains(x, y) && !b.Contains(x, y); });
}

Shape Translate(const Shape& s, double dx, double dy) {
    // The point is moved back instead of the shape forward: after a shift of 5, x = 7 asks the
    // original about x = 2.
    return Shape(Offset(s.Bounds(), dx, dy),
                 [s, dx, dy](double x, double y) { return s.Contains(x - dx, y - dy); });
}

Shape RectShape(Box b) {
    // The box check in Contains already decides everything.
    return Shape(b, [](double, double) { return true; });
}

Shape RoundRect(Box b, Radii r) {
    return Shape(b, [b, r](double x, double y) {
        // Only points in a corner square are held against that corner's circle. For the box {1, 7,
        // 23, 17} with radius 3 the centre is (4, 10): (1.5, 7.5) gives 12.5 > 9 and is out, (2.5,
        // 8.5) gives 4.5 and is in. A radius of 0 leaves a square corner.
        if (x < b.Left + r.TopLeft && y < b.Top + r.TopLeft)
            return InsideCorner(x, y, b.Left + r.TopLeft, b.Top + r.TopLeft, r.TopLeft);
        if (x > b.Right - r.TopRight && y < b.Top + r.TopRight)
            return InsideCorner(x, y, b.Right - r.TopRight, b.Top + r.TopRight, r.TopRight);
        if (x > b.Right - r.BottomRight && y > b.Bottom - r.BottomRight)
            return InsideCorner(x, y, b.Right - r.BottomRight, b.Bottom - r.BottomRight,
                                r.BottomRight);
        if (x < b.Left + r.BottomLeft && y > b.Bottom - r.BottomLeft)
            return InsideCorner(x, y, b.Left + r.BottomLeft, b.Bottom - r.BottomLeft, r.BottomLeft);
        return true;
    });
}

Shape RoundRect(Box b, double r) {
    return RoundRect(b, Radii{r, r, r, r});
}

Shape Ellipse(Pt c, double rx, double ry) {
    return Shape({c.X - rx, c.Y - ry, c.X + rx, c.Y + ry}, [c, rx, ry](double x, double y) {
        // Scaling by the radii turns the ellipse into a unit circle, so both radii must be
        // non-zero.
        double dx = (x - c.X) / rx, dy = (y - c.Y) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

Shape Circle(Pt c, double r) {
    return Ellipse(c, r, r);
}

Shape Polygon(std::vector<Pt> points) {
    // Taken before the points are moved into the test; the same order matters in Stroke.
    Box bounds = BoundsOf(points, 0);
    return Shape(bounds, [points = std::move(points)](double x, double y) {
        int winding = 0;
        std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Pt& a = points[i];
            const Pt& b = points[(i + 1) % n];
            double cross = (b.X - a.X) * (y - a.Y) - (x - a.X) * (b.Y - a.Y);
            // Counts edges crossing the height y on one side of the point, up as +1 and down as
            // -1. One end of each edge is inclusive and the other exclusive, so a vertex exactly
            // at y is not counted twice.
            if (a.Y <= y) {
                if (b.Y > y && cross > 0) ++winding;
            } else if (b.Y <= y && cross < 0) {
                --winding;
            }
        }
        return winding != 0;
    });
}

Shape Stroke(std::vector<Pt> path, double width) {
    double r = width / 2;
    Box bounds = BoundsOf(path, r);
    return Shape(bounds, [path = std::move(path), r](double x, double y) {
        double r2 = r * r;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Pt& a = path[i];
            const Pt& b = path[i + 1];
            // A cheap rejection by the segment's box, widened by the pen radius, before the
            // distance is worked out.
            if (x < std::min(a.X, b.X) - r || x > std::max(a.X, b.X) + r ||
                y < std::min(a.Y, b.Y) - r || y > std::max(a.Y, b.Y) + r)
                continue;
            double vx = b.X - a.X, vy = b.Y - a.Y;
            double wx = x - a.X, wy = y - a.Y;
            double len2 = vx * vx + vy * vy;
            // t is the nearest place on the segment; clamping it to the ends yields the round caps
            // and joins. From (0, 0) to (10, 0), the point (12, 1) gives t = 1.2, cut to 1, and a
            // squared distance of 4 + 1 = 5. A segment of no length is treated as its start point.
            double t = len2 > 0 ? (wx * vx + wy * vy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            double dx = wx - t * vx, dy = wy - t * vy;
            if (dx * dx + dy * dy <= r2) return true;
        }
        // A single point has no segments, so the loop above does not run and the pen leaves a
        // round dot.
        return path.size() == 1 && InsideCorner(x, y, path[0].X, path[0].Y, r);
    });
}

void AddBezier(std::vector<Pt>& path, Pt p0, Pt p1, Pt p2, Pt p3, int steps) {
    // Starts at 1 because the caller supplies p0, so curves can be chained without repeated
    // points. The last step has t = 1 and u = 0 and lands on p3.
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        path.push_back(
            {a * p0.X + b * p1.X + c * p2.X + d * p3.X, a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y});
    }
}

}  // namespace morvane::skingen
