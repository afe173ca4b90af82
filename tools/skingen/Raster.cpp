/*
 * Turns shapes and paints into pixels. Fill measures how much of each pixel a shape covers, asks
 * the paint for one colour at the pixel centre and hands both to Over for blending. The blur,
 * tint, fade and composite steps work on the same premultiplied buffer, so they can follow fills
 * in any order the picture needs. ToBitmap comes last: it divides the alpha back out and rounds to
 * 8 bits.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace morvane::skingen {

namespace {

// Coverage is counted on a regular grid of Samples x Samples points per pixel.
constexpr int Samples = 16;

int ToByte(double v) {
    return int(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
            a.A + (b.A - a.A) * t};
}

Rgba VerticalGradient::At(double, double y) const {
    // There must be at least one stop. Since y is past the previous stop whenever the loop tests
    // the next, the divisor below is above zero even if two stops share a position; such a pair
    // makes a hard step. With stops at 8 and 16, y = 12.5 gives t = 4.5 / 8 = 0.5625.
    if (y <= FStops.front().Y) return FStops.front().Color;
    for (std::size_t i = 1; i < FStops.size(); ++i) {
        const Stop& a = FStops[i - 1];
        const Stop& b = FStops[i];
        if (y <= b.Y) return Mix(a.Color, b.Color, (y - a.Y) / (b.Y - a.Y));
    }
    return FStops.back().Color;
}

Rgba RadialGradient::At(double x, double y) const {
    double dx = x - FCentre.X, dy = y - FCentre.Y;
    double t = std::sqrt(dx * dx + dy * dy) / FRadius;
    return Mix(FInner, FOuter, std::min(t, 1.0));
}

Surface::Surface(int width, int height)
    : FWidth(width), FHeight(height), FPixels(std::size_t(width) * std::size_t(height)) {}

void Surface::Over(int x, int y, Rgba c, double weight) {
    double a = c.A * weight;
    if (a <= 0) return;
    Premul& p = At(x, y);
    double keep = 1 - a;
    p.R = c.R * a + p.R * keep;
    p.G = c.G * a + p.G * keep;
    p.B = c.B * a + p.B * keep;
    p.A = a + p.A * keep;
}

void Surface::Scale(int x, int y, double f) {
    Premul& p = At(x, y);
    p.R *= f;
    p.G *= f;
    p.B *= f;
    p.A *= f;
}

void Surface::Fill(const Shape& shape, const Paint& paint, double opacity) {
    const Box& b = shape.Bounds();
    // Rounding outwards keeps partly covered edge pixels, and clipping to the surface makes a
    // shape wholly outside it an empty loop.
    int x0 = std::max(0, int(std::floor(b.Left))), y0 = std::max(0, int(std::floor(b.Top)));
    int x1 = std::min(FWidth, int(std::ceil(b.Right))),
        y1 = std::min(FHeight, int(std::ceil(b.Bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                // Samples sit at the centres of the grid cells, so an edge on a whole pixel gives
                // full or no coverage, while one at 2.5 catches 8 of 16 columns, a coverage of
                // 0.5.
                double py = y + (sy + 0.5) / Samples;
                for (int sx = 0; sx < Samples; ++sx)
                    if (shape.Contains(x + (sx + 0.5) / Samples, py)) ++hits;
            }
            if (hits == 0) continue;
            double coverage = double(hits) / (Samples * Samples);
            Over(x, y, paint.At(x + 0.5, y + 0.5), coverage * opacity);
        }
    }
}

void Surface::Composite(const Surface& source, int dx, int dy, double opacity) {
    for (int y = 0; y < source.FHeight; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= FHeight) continue;
        for (int x = 0; x < source.FWidth; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= FWidth) continue;
            const Premul& s = source.At(x, y);
            Premul& p = At(tx, ty);
            // Colours are premultiplied, so opacity scales all four channels alike and no division
            // is needed.
            double keep = 1 - s.A * opacity;
            p.R = s.R * opacity + p.R * keep;
            p.G = s.G * opacity + p.G * keep;
            p.B = s.B * opacity + p.B * keep;
            p.A = s.A * opacity + p.A * keep;
        }
    }
}

void Surface::BlurPass(int radius, bool horizontal) {
    int length = horizontal ? FWidth : FHeight, lines = horizontal ? FHeight : FWidth;
    // The sums are held apart from the pixels, so results can be written back in place without
    // disturbing later windows.
    std::vector<Premul> line(std::size_t(length) + 1);
    double norm = 1.0 / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> Premul& { return horizontal ? At(i, l) : At(l, i); };
        // Prefix sums along the line make each output a difference of two sums.
        line[0] = {};
        for (int i = 0; i < length; ++i) {
            const Premul& p = pixel(i);
            line[i + 1] = {line[i].R + p.R, line[i].G + p.G, line[i].B + p.B, line[i].A + p.A};
        }
        for (int i = 0; i < length; ++i) {
            // The window shrinks at the edges but norm does not: with radius 2, the first pixel
            // sums three values and still divides by 5.
            int lo = std::max(0, i - radius), hi = std::min(length, i + radius + 1);
            Premul& p = pixel(i);
            p.R = (line[hi].R - line[lo].R) * norm;
            p.G = (line[hi].G - line[lo].G) * norm;
            p.B = (line[hi].B - line[lo].B) * norm;
            p.A = (line[hi].A - line[lo].A) * norm;
        }
    }
}

void Surface::Blur(int radius) {
    if (radius <= 0) return;
    // Each pass spreads by radius, so a shape needs 3 * radius of free space around it to keep its
    // whole halo.
    for (int pass = 0; pass < 3; ++pass) {
        BlurPass(radius, true);
        BlurPass(radius, false);
    }
}

void Surface::Tint(Rgba colour) {
    for (Premul& p : FPixels) {
        double a = p.A * colour.A;
        p = {colour.R * a, colour.G * a, colour.B * a, a};
    }
}

std::unique_ptr<TBitmap32> Surface::ToBitmap() const {
    auto bitmap = std::make_unique<TBitmap32>(FWidth, FHeight);
    for (int y = 0; y < FHeight; ++y) {
        TColor32* row = bitmap->ScanLine(y);
        for (int x = 0; x < FWidth; ++x) {
            const Premul& p = At(x, y);
            int a = ToByte(p.A);
            // Alpha below about 0.002 rounds to 0; leaving here also keeps the division below from
            // meeting a zero alpha.
            if (a == 0) {
                row[x] = clTransparent32;
                continue;
            }
            row[x] = Color32(ToByte(p.R / p.A), ToByte(p.G / p.A), ToByte(p.B / p.A), a);
        }
    }
    bitmap->SetDrawMode(dmBlend);
    return bitmap;
}

}  // namespace morvane::skingen
