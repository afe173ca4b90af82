// The 24 x 24 palette bitmaps of the three classes that carry one: the progress bar (16 colours),
// the ellipsis label and the icon list box (256 colours).

#include "Painters.h"
#include "Quantize.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

constexpr int IconSize = 24;

std::unique_ptr<TBitmap32> DrawProgressBar() {
    Surface s(IconSize, IconSize);
    const Box frame{1, 7, 23, 17};
    s.Fill(RoundRect(frame, 3), Rgb8(104, 114, 130));
    s.Fill(RoundRect(Inset(frame, 1), 2),
           VerticalGradient(8, Rgb8(226, 230, 236), 16, Rgb8(244, 246, 249)));
    // The trough is the frame inset by 1, {2, 8, 22, 16}, so this part covers 13 of its 20 pixels,
    // a bar at 65%. It must follow the trough, because each Fill paints over the earlier ones.
    const Box done{2, 8, 15, 16};
    s.Fill(RoundRect(done, 2), VerticalGradient(8, theme::AccentLight, 16, theme::AccentDark));
    s.Fill(RectShape({3, 9, 14, 10}), WithAlpha(theme::White, 0.45));
    return s.ToBitmap();
}

// A capital "A" followed by an ellipsis.
std::unique_ptr<TBitmap32> DrawEllipsisLabel() {
    Surface s(IconSize, IconSize);
    // Subtracting the triangle cuts the hole of the letter; the crossbar is what remains between y
    // = 12.8 and 15.3.
    const Shape letter = Polygon({{1, 19},
                                  {5.8, 4},
                                  {9.2, 4},
                                  {14, 19},
                                  {11.2, 19},
                                  {10.1, 15.3},
                                  {4.9, 15.3},
                                  {3.8, 19}}) -
                         Polygon({{5.6, 12.8}, {9.4, 12.8}, {7.5, 6.8}});
    s.Fill(letter, theme::Ink);
    // The centres fall at x = 15.5, 18.8 and 22.1, so the last dot ends at 23.55, just inside the
    // 24-pixel icon.
    for (int i = 0; i < 3; ++i) s.Fill(Circle({15.5 + 3.3 * i, 17.6}, 1.45), theme::Accent);
    return s.ToBitmap();
}

// A list with an icon on each row; the middle row is selected.
std::unique_ptr<TBitmap32> DrawIconListBox() {
    Surface s(IconSize, IconSize);
    const Box frame{1, 1, 23, 23};
    s.Fill(RoundRect(frame, 2.5), Rgb8(120, 130, 146));
    s.Fill(RoundRect(Inset(frame, 1), 1.5), theme::White);
    s.Fill(RectShape({2, 9, 22, 15}), theme::Accent);
    const Rgba icons[3] = {Rgb8(240, 176, 52), theme::White, Rgb8(52, 168, 96)};
    for (int row = 0; row < 3; ++row) {
        // Rows start at 4, 10 and 16, so the middle icon, 10 to 14, sits one pixel inside the
        // selection bar at 9 to 15.
        const double top = 4 + 6 * row;
        s.Fill(RoundRect({4, top, 8, top + 4}, 1), icons[row]);
        const Rgba line = row == 1 ? theme::White : Rgb8(150, 160, 174);
        s.Fill(RectShape({10, top + 1.5, row == 2 ? 16.0 : 20.0, top + 2.5}), line);
    }
    return s.ToBitmap();
}

void AddReduced(SkinSet& set, const std::string& path, std::unique_ptr<TBitmap32> bitmap,
                int colours) {
    TPNGSaveOptions options;
    // Has to run before the bitmap is moved into the set. It also rewrites the pixels, so the
    // stored image holds only colours of this palette.
    options.Palette = ReduceColours(*bitmap, colours);
    // Four-bit indices reach 16 entries and eight-bit ones 256, so a caller must not ask for more
    // than 256 colours.
    options.Format = colours <= 16 ? pngPalette4 : pngPalette8;
    set.Add(path, std::move(bitmap), std::move(options));
}

}  // namespace

void AddPaletteBitmaps(SkinSet& set) {
    AddReduced(set, "palette/TALPROGRESSBAR.png", DrawProgressBar(), 16);
    AddReduced(set, "palette/TELLIPSISLABEL.png", DrawEllipsisLabel(), 256);
    AddReduced(set, "palette/TICONLISTBOX.png", DrawIconListBox(), 256);
}

}  // namespace morvane::skingen
