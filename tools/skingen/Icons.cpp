// Small pictures: the icon list's star marker, item glyphs for the gallery and the two logos.

#include <cmath>

#include "Painters.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

constexpr int GlyphSize = 16;

// A five-pointed star with its first point straight up. The angles are the multiples of 36
// degrees, given by their exact cosines and sines so that no library trigonometry is involved.
Shape Star(Pt c, double outer, double inner) {
    // Y grows downwards, so entry 0, (0, -1), points up and the following ones go round clockwise.
    // Even entries become tips, odd ones the notches between them.
    constexpr double Cos[10] = {
        0, 0.5877852522924731,  0.9510565162951535,  0.9510565162951535,  0.5877852522924731,
        0, -0.5877852522924731, -0.9510565162951535, -0.9510565162951535, -0.5877852522924731};
    constexpr double Sin[10] = {
        -1, -0.8090169943749475, -0.3090169943749474, 0.3090169943749474,  0.8090169943749475,
        1,  0.8090169943749475,  0.3090169943749474,  -0.3090169943749474, -0.8090169943749475};
    std::vector<Pt> points;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        points.push_back({c.X + r * Cos[i], c.Y + r * Sin[i]});
    }
    return Polygon(points);
}

std::unique_ptr<TBitmap32> DrawStar() {
    Surface s(12, 12);
    // The centre sits below the middle because the star reaches further up than down: with radius
    // 6.1 the top tip is at 0.4 and the lower tips at about 11.4, inside the 12 rows.
    const Pt c{6, 6.5};
    s.Fill(Star(c, 6.1, 2.7), Rgb8(214, 138, 14));
    s.Fill(Star(c, 4.7, 2.0), VerticalGradient(1.5, Rgb8(255, 222, 96), 10, Rgb8(250, 176, 28)));
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawFolder() {
    Surface s(GlyphSize, GlyphSize);
    // Painted from back to front: tab, back, then the front flap from y = 6 down. Back and flap
    // are each a dark shape with a lighter one inset by 1, which leaves a one-pixel edge.
    s.Fill(RoundRect({1, 2, 7.5, 6}, 1), Rgb8(214, 150, 36));
    s.Fill(RoundRect({1, 3.5, 15, 14}, 1.2), Rgb8(214, 150, 36));
    s.Fill(RoundRect({2, 4.5, 14, 13}, 0.6), Rgb8(250, 200, 86));
    s.Fill(RoundRect({1, 6, 15, 14}, 1.2), Rgb8(206, 142, 30));
    s.Fill(RoundRect({2, 7, 14, 13}, 0.6),
           VerticalGradient(7, Rgb8(255, 222, 128), 13, Rgb8(248, 188, 64)));
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawDocument() {
    Surface s(GlyphSize, GlyphSize);
    s.Fill(Polygon({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}), Rgb8(140, 152, 170));
    s.Fill(Polygon({{4, 2}, {9.6, 2}, {12, 4.4}, {12, 14}, {4, 14}}),
           VerticalGradient(2, theme::White, 14, Rgb8(240, 243, 247)));
    s.Fill(Polygon({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}), Rgb8(206, 214, 226));
    for (int i = 0; i < 4; ++i) {
        double right = i == 3 ? 9 : 11;
        s.Fill(RectShape({5, 6.0 + 2 * i, right, 7.0 + 2 * i}), WithAlpha(theme::Accent, 0.55));
    }
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawGear() {
    Surface s(GlyphSize, GlyphSize);
    const Pt c{8, 8};
    // The cosine and sine of 45 degrees, found without trigonometry.
    const double h = std::sqrt(0.5);
    // Eight teeth at multiples of 45 degrees: the point is turned back onto the tooth that
    // points right and tested against it.
    const double turns[8][2] = {{1, 0},  {h, h},   {0, 1},  {-h, h},
                                {-1, 0}, {-h, -h}, {0, -1}, {h, -h}};
    Shape teeth({0, 0, GlyphSize, GlyphSize}, [c, turns](double x, double y) {
        double dx = x - c.X, dy = y - c.Y;
        for (const auto& t : turns) {
            // The distance from the centre in the tooth's direction, and the offset to its side.
            // The point (14, 8) has 6 and 0 for the first tooth and is inside; (14, 10) is 2 to
            // the side, more than 1.35, and misses the other teeth too.
            double along = t[0] * dx + t[1] * dy, across = -t[1] * dx + t[0] * dy;
            if (along >= 0 && along <= 7.3 && across >= -1.35 && across <= 1.35) return true;
        }
        return false;
    });
    // The teeth start at the centre, so the hole has to be cut after they are joined to the disc.
    const Shape wheel = (Circle(c, 5.4) | teeth) - Circle(c, 2.3);
    s.Fill(wheel, VerticalGradient(1, Rgb8(128, 140, 158), 15, Rgb8(78, 90, 108)));
    s.Fill(Circle(c, 3.3) - Circle(c, 2.3), WithAlpha(theme::White, 0.25));
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawUser() {
    Surface s(GlyphSize, GlyphSize);
    // One gradient serves head and shoulders, so they shade as a single figure. The ellipse would
    // reach below the icon and is cut at 15.
    const VerticalGradient blue(1, theme::AccentLight, 15, theme::AccentDark);
    s.Fill(Circle({8, 5}, 3.3), blue);
    s.Fill(Ellipse({8, 15.8}, 6.4, 6.2) & RectShape({0, 0, GlyphSize, 15}), blue);
    return s.ToBitmap();
}

// Builds the right half from the top point down to the bottom tip, then mirrors it at x = 8.
// DrawShield fills the shape with inset 0 and again with 1, which leaves a dark rim.
Shape ShieldShape(double inset) {
    std::vector<Pt> half{{8, 1 + inset}};
    half.push_back({14 - inset, 3.2 + inset * 0.6});
    half.push_back({14 - inset, 7.5});
    AddBezier(half, {14 - inset, 7.5}, {14 - inset, 11}, {11, 13.6 - inset * 0.4}, {8, 15 - inset},
              16);
    std::vector<Pt> points = half;
    // Walks back from the last but one point to index 1, leaving out both ends, which lie on the
    // axis. With inset 0, (14, 3.2) becomes (2, 3.2).
    for (std::size_t i = half.size() - 1; i-- > 1;) points.push_back({16 - half[i].X, half[i].Y});
    return Polygon(points);
}

std::unique_ptr<TBitmap32> DrawShield() {
    Surface s(GlyphSize, GlyphSize);
    s.Fill(ShieldShape(0), Rgb8(28, 124, 70));
    s.Fill(ShieldShape(1), VerticalGradient(2, Rgb8(76, 190, 118), 14, Rgb8(36, 146, 84)));
    s.Fill(Stroke({{5.3, 8.1}, {7.3, 10.1}, {10.9, 6.2}}, 1.6), theme::White);
    return s.ToBitmap();
}

// The mark shared by both logos: an "M" drawn with a round pen inside the square B.
Shape Mark(Box b) {
    // Points and pen scale with the width, so the 30 and 32 pixel badges carry the same mark, with
    // pens of 3.15 and 3.36.
    const double n = b.Right - b.Left;
    auto at = [&](double x, double y) { return Pt{b.Left + x * n, b.Top + y * n}; };
    return Stroke({at(0.28, 0.70), at(0.28, 0.31), at(0.5, 0.53), at(0.72, 0.31), at(0.72, 0.70)},
                  n * 0.105);
}

// A rounded badge with a soft shadow beneath it.
void Badge(Surface& s, Box b, const Paint& paint) {
    const Shape badge = RoundRect(b, (b.Right - b.Left) * 0.24);
    // The shadow gets its own surface so that the blur touches nothing already in s. The margin
    // round b must hold the 1.5 shift and the blur, since this surface is no larger than s.
    Surface shadow(s.Width(), s.Height());
    shadow.Fill(Translate(badge, 0, 1.5), theme::Black);
    shadow.Blur(1);
    shadow.Tint(WithAlpha(theme::Black, 0.30));
    s.Composite(shadow, 0, 0);
    s.Fill(badge, paint);
}

std::unique_ptr<TBitmap32> DrawAppLogo() {
    Surface s(48, 48);
    const Box b{9, 8, 39, 38};
    Badge(s, b, VerticalGradient(b.Top, theme::White, b.Bottom, Rgb8(226, 236, 252)));
    s.Fill(Mark(b), VerticalGradient(b.Top, theme::Accent, b.Bottom, theme::AccentDark));
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawWizardLogo() {
    Surface s(40, 40);
    const Box b{4, 3, 36, 35};
    Badge(s, b, VerticalGradient(b.Top, theme::AccentLight, b.Bottom, theme::AccentDark));
    s.Fill(Mark(b), theme::White);
    return s.ToBitmap();
}

}  // namespace

void AddIcons(SkinSet& set) {
    // The tree panel and the headers in Compose.cpp ask for the folder, document and logo images
    // by these names, so a rename has to be made there too.
    set.Add("skins/ico_alpha_Star_12x12.png", DrawStar());
    set.Add("skins/glyph_folder.png", DrawFolder());
    set.Add("skins/glyph_document.png", DrawDocument());
    set.Add("skins/glyph_gear.png", DrawGear());
    set.Add("skins/glyph_user.png", DrawUser());
    set.Add("skins/glyph_shield.png", DrawShield());
    set.Add("skins/logo_app.png", DrawAppLogo());
    set.Add("skins/logo_wizard.png", DrawWizardLogo());
}

}  // namespace morvane::skingen
