// The tree style "list": the two selection frames (nine-slice) and the nine glyphs.
//
// Glyph sizes follow the tree's layout: an item's caption line is 13 pixels high and its check
// box is placed one pixel below the line's top, so a 14-pixel box centres on the capitals; a
// sub-item's 12-pixel box is centred with the same extra pixel; the roll button starts one pixel
// above the line, so a 16-pixel button centres on it too.

#include "Painters.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

constexpr int LargeBox = 14, SmallBox = 12, RollButton = 16;

struct FrameLook {
    const char* Name;
    int Corner;  // width and height of every corner piece
    double Radius;
    Rgba Border, Fill;
};

constexpr FrameLook Frames[2] = {
    {"sel_outer", 6, 5, WithAlpha(theme::Selection, 0.55), WithAlpha(theme::Selection, 0.07)},
    {"sel_inner", 5, 4, WithAlpha(theme::Selection, 0.26), WithAlpha(theme::White, 0.62)},
};

void AddFrame(SkinSet& set, const FrameLook& look) {
    const int size = 2 * look.Corner + 2;
    Surface s(size, size);
    const Box all{0, 0, double(size), double(size)};
    const Shape outer = RoundRect(all, look.Radius);
    const Shape inner = RoundRect(Inset(all, 1), look.Radius - 1);
    s.Fill(inner, look.Fill);
    s.Fill(outer - inner, look.Border);
    set.AddNineSlice(std::string("skins/list_") + look.Name, *s.ToBitmap(),
                     {look.Corner, look.Corner, look.Corner, look.Corner});
}

enum class Mark { None, Check, Dash };

struct BoxLook {
    Rgba Border, FillTop, FillBottom;
};

constexpr BoxLook OffBox{Rgb8(136, 147, 163), Rgb8(255, 255, 255), Rgb8(240, 242, 246)};
constexpr BoxLook OnBox{theme::AccentDark, Rgb8(76, 139, 236), Rgb8(40, 101, 205)};
constexpr BoxLook DisabledBox{Rgb8(207, 212, 219), Rgb8(241, 242, 245), Rgb8(236, 238, 241)};

std::unique_ptr<TBitmap32> DrawCheckBox(int size, const BoxLook& look, Mark mark) {
    Surface s(size, size);
    const double n = size;
    const Box all{0, 0, n, n};
    const double radius = n * 0.22;
    s.Fill(RoundRect(all, radius), look.Border);
    s.Fill(RoundRect(Inset(all, 1), radius - 1),
           VerticalGradient(1, look.FillTop, n - 1, look.FillBottom));
    // The marks are laid out on the unit square and scaled to the box.
    auto at = [n](double x, double y) { return Pt{x * n, y * n}; };
    if (mark == Mark::Check)
        s.Fill(Stroke({at(0.26, 0.52), at(0.43, 0.69), at(0.75, 0.33)}, n * 0.145), theme::White);
    if (mark == Mark::Dash)
        s.Fill(RoundRect({n * 0.25, n / 2 - 1, n * 0.75, n / 2 + 1}, 1), theme::White);
    return s.ToBitmap();
}

// The roll button: a small round button with a chevron, pointing up to roll in (collapse) and
// down to roll out (expand).
std::unique_ptr<TBitmap32> DrawRollButton(bool pointsUp) {
    Surface s(RollButton, RollButton);
    const Pt c{RollButton / 2.0, RollButton / 2.0};
    const double r = RollButton / 2.0 - 0.5;
    s.Fill(Circle(c, r), Rgb8(190, 198, 210));
    s.Fill(Circle(c, r - 1),
           VerticalGradient(1, Rgb8(252, 253, 254), RollButton - 1, Rgb8(232, 236, 242)));
    const double tip = pointsUp ? c.Y - 1.7 : c.Y + 1.7, ends = pointsUp ? c.Y + 1.5 : c.Y - 1.5;
    s.Fill(Stroke({{c.X - 3.2, ends}, {c.X, tip}, {c.X + 3.2, ends}}, 1.7), theme::Ink);
    return s.ToBitmap();
}

}  // namespace

void AddTreeSkins(SkinSet& set) {
    for (const FrameLook& frame : Frames) AddFrame(set, frame);
    set.Add("skins/list_glyph_chk_s_off.png", DrawCheckBox(SmallBox, OffBox, Mark::None));
    set.Add("skins/list_glyph_chk_s_on.png", DrawCheckBox(SmallBox, OnBox, Mark::Check));
    set.Add("skins/list_glyph_chk_l_off.png", DrawCheckBox(LargeBox, OffBox, Mark::None));
    set.Add("skins/list_glyph_chk_l_grayed.png", DrawCheckBox(LargeBox, OnBox, Mark::Dash));
    set.Add("skins/list_glyph_chk_l_on.png", DrawCheckBox(LargeBox, OnBox, Mark::Check));
    set.Add("skins/list_glyph_roll_in.png", DrawRollButton(true));
    set.Add("skins/list_glyph_roll_out.png", DrawRollButton(false));
    set.Add("skins/list_glyph_disabled.png", DrawCheckBox(LargeBox, DisabledBox, Mark::None));
    set.Add("skins/list_glyph_empty.png", Surface(SmallBox, SmallBox).ToBitmap());
}

}  // namespace morvane::skingen
