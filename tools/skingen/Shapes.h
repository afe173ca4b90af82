#pragma once
// Shapes for the skin generator: regions of the plane given by a point test and a bounding box.
// Coordinates are in pixels; pixel (x, y) covers the square x..x+1, y..y+1.

#include <functional>
#include <vector>

namespace morvane::skingen {

struct Pt {
    double X = 0, Y = 0;
};

struct Box {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

Box Inset(Box b, double d);
Box Offset(Box b, double dx, double dy);

class Shape {
  public:
    using Test = std::function<bool(double x, double y)>;
    Shape(Box bounds, Test test) : FBounds(bounds), FTest(std::move(test)) {}

    const Box& Bounds() const { return FBounds; }
    bool Contains(double x, double y) const {
        return x >= FBounds.Left && x < FBounds.Right && y >= FBounds.Top && y < FBounds.Bottom &&
               FTest(x, y);
    }

  private:
    Box FBounds;
    Test FTest;
};

Shape operator|(const Shape& a, const Shape& b);  // union
Shape operator&(const Shape& a, const Shape& b);  // intersection
Shape operator-(const Shape& a, const Shape& b);  // a without b
Shape Translate(const Shape& s, double dx, double dy);

Shape RectShape(Box b);
// Corner radii, clockwise from the top-left.
struct Radii {
    double TopLeft = 0, TopRight = 0, BottomRight = 0, BottomLeft = 0;
};
Shape RoundRect(Box b, Radii r);
Shape RoundRect(Box b, double r);
Shape Ellipse(Pt centre, double rx, double ry);
Shape Circle(Pt centre, double r);
// A closed polygon, filled by the non-zero winding rule.
Shape Polygon(std::vector<Pt> points);
// A polyline drawn with a round pen of the given width (round caps and joins).
Shape Stroke(std::vector<Pt> path, double width);

// Appends the points of a cubic Bezier curve (without its start point) to Path.
void AddBezier(std::vector<Pt>& path, Pt p0, Pt p1, Pt p2, Pt p3, int steps);

}  // namespace morvane::skingen
