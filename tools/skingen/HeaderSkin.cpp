// The application header (left piece, repeated middle, right piece) and the wizard header's
// right-hand image.
//
// The three application pieces share one band: the middle piece is the bare band, and the
// decorations of the end pieces fade out completely before the edge that meets the middle, so
// the columns on both sides of every seam are identical.

#include "Painters.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

constexpr int BandHeight = 48;
constexpr int LeftWidth = 280, TileWidth = 8, RightWidth = 200;
// The decorations reach zero this far from the seam and ramp up over the next FadeLength.
constexpr int SeamMargin = 16, FadeLength = 90;
constexpr int WizardWidth = 240, WizardHeight = 55;

void PaintBand(Surface& s) {
    const double w = s.Width(), h = s.Height();
    s.Fill(RectShape({0, 0, w, h}), VerticalGradient(0, theme::BandTop, h, theme::BandBottom));
    s.Fill(RectShape({0, 0, w, 1}), WithAlpha(theme::White, 0.28));
    s.Fill(RectShape({0, h - 1, w, h}), WithAlpha(theme::Black, 0.22));
}

// Alpha factor of a decoration column at distance D from the seam.
double SeamFade(int d) {
    if (d < SeamMargin) return 0.0;
    if (d >= SeamMargin + FadeLength) return 1.0;
    double t = double(d - SeamMargin) / FadeLength;
    return t * t * (3 - 2 * t);
}

Shape Ring(Pt c, double r, double width) {
    return Circle(c, r) - Circle(c, r - width);
}

std::unique_ptr<TBitmap32> DrawAppLeft() {
    Surface s(LeftWidth, BandHeight);
    PaintBand(s);
    Surface deco(LeftWidth, BandHeight);
    const Box all{0, 0, LeftWidth, BandHeight};
    deco.Fill(RectShape(all), RadialGradient({40, -20}, 230, WithAlpha(theme::White, 0.22),
                                             WithAlpha(theme::White, 0)));
    deco.Fill(Circle({205, 78}, 64), WithAlpha(theme::White, 0.06));
    deco.Fill(Ring({205, 78}, 86, 1.2), WithAlpha(theme::White, 0.10));
    deco.Fill(Circle({118, -46}, 70), WithAlpha(theme::White, 0.05));
    deco.Fill(Ring({118, -46}, 92, 1.2), WithAlpha(theme::White, 0.08));
    deco.FadeColumns([](int x) { return SeamFade(LeftWidth - 1 - x); });
    s.Composite(deco, 0, 0);
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawAppTile() {
    Surface s(TileWidth, BandHeight);
    PaintBand(s);
    return s.ToBitmap();
}

std::unique_ptr<TBitmap32> DrawAppRight() {
    Surface s(RightWidth, BandHeight);
    PaintBand(s);
    Surface deco(RightWidth, BandHeight);
    const Pt centre{RightWidth + 26.0, BandHeight / 2.0};
    deco.Fill(
        RectShape({0, 0, RightWidth, BandHeight}),
        RadialGradient(centre, 150, WithAlpha(theme::White, 0.16), WithAlpha(theme::White, 0)));
    for (int i = 0; i < 6; ++i)
        deco.Fill(Ring(centre, 40 + 22 * i, 1.2), WithAlpha(theme::White, 0.13 - 0.015 * i));
    deco.FadeColumns([](int x) { return SeamFade(x); });
    s.Composite(deco, 0, 0);
    return s.ToBitmap();
}

// Soft blue waves that rise towards the right edge, on transparent ground so that the header's
// white shows through; the logo is drawn over their right end.
std::unique_ptr<TBitmap32> DrawWizardRight() {
    Surface s(WizardWidth, WizardHeight);
    const double w = WizardWidth, h = WizardHeight;
    struct Wave {
        double Start, Lift;
        Rgba Color;
    };
    const Wave waves[3] = {{24, 30, WithAlpha(theme::AccentLight, 0.10)},
                           {70, 42, WithAlpha(theme::Accent, 0.10)},
                           {120, 50, WithAlpha(theme::AccentLight, 0.16)}};
    for (const Wave& wave : waves) {
        std::vector<Pt> edge{{wave.Start, h}};
        AddBezier(edge, {wave.Start, h}, {wave.Start + 60, h}, {w - 70, h - wave.Lift},
                  {w, h - wave.Lift - 6}, 48);
        edge.push_back({w, h});
        s.Fill(Polygon(edge), VerticalGradient(h - wave.Lift - 6, wave.Color, h,
                                               WithAlpha(wave.Color, wave.Color.A * 0.4)));
    }
    s.Fill(Ring({w + 10, h + 30}, 64, 1.2), WithAlpha(theme::Accent, 0.14));
    s.Fill(Ring({w + 10, h + 30}, 88, 1.2), WithAlpha(theme::Accent, 0.09));
    s.FadeColumns([](int x) { return SeamFade(x); });
    return s.ToBitmap();
}

}  // namespace

void AddHeaderSkins(SkinSet& set) {
    set.Add("skins/hdr_app_left.png", DrawAppLeft());
    set.Add("skins/hdr_app_tile.png", DrawAppTile());
    set.Add("skins/hdr_app_right.png", DrawAppRight());
    set.Add("skins/hdr_wiz_right.png", DrawWizardRight());
}

}  // namespace morvane::skingen
