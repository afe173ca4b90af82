// The tab style "web": a left cap, a middle that stretches and a right cap for the default and
// the selected tab. The tab control overlaps neighbours by 10 pixels, so the sloped sides of
// two tabs cross like those of a browser's tab strip.

#include "Painters.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

constexpr int LeftCap = 10, Middle = 4, RightCap = 16;
constexpr int TabWidth = LeftCap + Middle + RightCap, TabHeight = 25;
// Horizontal run of each sloped side.
constexpr double Slope = 8;

struct TabLook {
    const char* State;
    double Top;  // first row of the outline; the selected tab stands taller
    Rgba FillTop, FillBottom;
    Rgba Outline;
    bool Baseline;  // unselected tabs sit on a line that the selected one opens
    bool Accent;    // accent bar along the top
};

constexpr TabLook Looks[2] = {
    {"def", 4, Rgb8(238, 240, 244), Rgb8(223, 227, 233), Rgb8(184, 191, 202), true, false},
    {"sel", 1, Rgb8(255, 255, 255), Rgb8(255, 255, 255), Rgb8(166, 175, 189), false, true},
};

// The outline from the bottom-left corner over the top to the bottom-right corner; the top
// runs through the middle of its pixel row so that a one-pixel pen covers that row exactly.
std::vector<Pt> Outline(double top) {
    const double y = top + 0.5, w = TabWidth, h = TabHeight;
    std::vector<Pt> path{{0, h}};
    AddBezier(path, {0, h}, {Slope * 0.55, h}, {Slope * 0.45, y}, {Slope, y}, 24);
    path.push_back({w - Slope, y});
    AddBezier(path, {w - Slope, y}, {w - Slope * 0.45, y}, {w - Slope * 0.55, h}, {w, h}, 24);
    return path;
}

std::unique_ptr<TBitmap32> DrawTab(const TabLook& look) {
    Surface s(TabWidth, TabHeight);
    const std::vector<Pt> outline = Outline(look.Top);
    const Shape body = Polygon(outline);
    const Shape pen = Stroke(outline, 1.0) & RectShape({0, 0, TabWidth, TabHeight});

    s.Fill(body, VerticalGradient(look.Top, look.FillTop, TabHeight, look.FillBottom));
    // A white line under the top edge lifts the unselected tabs off the page.
    if (!look.Accent)
        s.Fill(body & RectShape({0, look.Top + 1, TabWidth, look.Top + 2}),
               WithAlpha(theme::White, 0.8));
    s.Fill(pen, look.Outline);
    if (look.Baseline) s.Fill(RectShape({0, TabHeight - 1, TabWidth, TabHeight}), look.Outline);
    if (look.Accent)
        s.Fill((body | pen) & RectShape({0, 0, TabWidth, look.Top + 2}), theme::Accent);
    return s.ToBitmap();
}

}  // namespace

void AddTabSkins(SkinSet& set) {
    for (const TabLook& look : Looks) {
        auto tab = DrawTab(look);
        const std::string prefix = std::string("skins/tab_web_") + look.State;
        set.Add(prefix + "_left.png", Crop(*tab, {0, 0, LeftCap, TabHeight}));
        set.Add(prefix + "_tile.png", Crop(*tab, {LeftCap, 0, LeftCap + Middle, TabHeight}));
        set.Add(prefix + "_right.png", Crop(*tab, {LeftCap + Middle, 0, TabWidth, TabHeight}));
    }
}

}  // namespace morvane::skingen
