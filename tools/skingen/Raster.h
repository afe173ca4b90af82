#pragma once
// The skin generator's drawing surface: premultiplied RGBA in doubles, filled through shapes
// with exact supersampled coverage. Only +, -, *, / and sqrt are used on pixel values, in a fixed
// order, so a rerun reproduces every image bit for bit.

#include <memory>
#include <vector>

#include "Shapes.h"
#include "gfx/Bitmap32.h"

namespace morvane::skingen {

// A straight-alpha colour with channels in 0..1.
struct Rgba {
    double R = 0, G = 0, B = 0, A = 0;
};

// An opaque colour from 8-bit channels, with an optional opacity 0..1.
constexpr Rgba Rgb8(int r, int g, int b, double a = 1.0) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}
constexpr Rgba WithAlpha(Rgba c, double a) {
    return {c.R, c.G, c.B, a};
}
// Straight-alpha linear mix: t = 0 gives a, t = 1 gives b.
Rgba Mix(Rgba a, Rgba b, double t);

// The colour of a shape at a pixel centre.
class Paint {
  public:
    virtual ~Paint() = default;
    virtual Rgba At(double x, double y) const = 0;
};

class SolidPaint : public Paint {
  public:
    explicit SolidPaint(Rgba c) : FColor(c) {}
    Rgba At(double, double) const override { return FColor; }

  private:
    Rgba FColor;
};

// A gradient along y between colour stops (positions in pixels, ascending); flat beyond the ends.
class VerticalGradient : public Paint {
  public:
    struct Stop {
        double Y;
        Rgba Color;
    };
    explicit VerticalGradient(std::vector<Stop> stops) : FStops(std::move(stops)) {}
    VerticalGradient(double y0, Rgba c0, double y1, Rgba c1) : FStops{{y0, c0}, {y1, c1}} {}
    Rgba At(double x, double y) const override;

  private:
    std::vector<Stop> FStops;
};

// A gradient by distance from a centre: Inner at the centre fading to Outer at Radius.
class RadialGradient : public Paint {
  public:
    RadialGradient(Pt centre, double radius, Rgba inner, Rgba outer)
        : FCentre(centre), FRadius(radius), FInner(inner), FOuter(outer) {}
    Rgba At(double x, double y) const override;

  private:
    Pt FCentre;
    double FRadius;
    Rgba FInner, FOuter;
};

class Surface {
  public:
    Surface(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Paints the shape over the surface, weighted by its coverage of each pixel and Opacity.
    void Fill(const Shape& shape, const Paint& paint, double opacity = 1.0);
    void Fill(const Shape& shape, Rgba colour) { Fill(shape, SolidPaint(colour)); }
    // Multiplies the alpha of every pixel by Factor(x) for its column (used for fading out
    // decorations towards a seam).
    template <class F>
    void FadeColumns(F factor) {
        for (int x = 0; x < FWidth; ++x) {
            double f = factor(x);
            for (int y = 0; y < FHeight; ++y) Scale(x, y, f);
        }
    }
    // Draws Source over this surface with its top-left at (dx, dy).
    void Composite(const Surface& source, int dx, int dy, double opacity = 1.0);
    // A box blur of the given radius, run three times (close to a Gaussian). Pixels beyond the
    // edges count as transparent.
    void Blur(int radius);
    // Replaces every pixel's colour by Colour, keeping its coverage (turns a mask into a shadow).
    void Tint(Rgba colour);

    // The straight-alpha 8-bit image, rounded to nearest.
    std::unique_ptr<TBitmap32> ToBitmap() const;

  private:
    struct Premul {
        double R = 0, G = 0, B = 0, A = 0;
    };
    Premul& At(int x, int y) { return FPixels[std::size_t(y) * std::size_t(FWidth) + x]; }
    const Premul& At(int x, int y) const {
        return FPixels[std::size_t(y) * std::size_t(FWidth) + x];
    }
    void Over(int x, int y, Rgba c, double weight);
    void Scale(int x, int y, double f);
    void BlurPass(int radius, bool horizontal);

    int FWidth, FHeight;
    std::vector<Premul> FPixels;
};

}  // namespace morvane::skingen
