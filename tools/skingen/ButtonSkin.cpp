// The push button style "web": four states, each a rounded face cut into nine pieces.

#include "Painters.h"
#include "Theme.h"

namespace morvane::skingen {

namespace {

// The whole face is drawn once per state at this size and then cut. All shading lives in the
// corner rows, so the middle row is uniform from top to bottom and the middle column from left
// to right: a button of any size stretches only flat colour.
constexpr int FaceWidth = 12, FaceHeight = 23;
constexpr NineSliceGrid Grid{5, 7, 5, 8};
constexpr double Radius = 4;

struct ButtonLook {
    const char* State;
    Rgba Border;
    Rgba FaceTop, FaceMiddle, FaceBottom;  // the face shades into a flat middle band
    Rgba Ring;                             // a soft ring just inside the border (hover glow)
    double Highlight;                      // white line along the top inside the border
    double Inset;                          // shade falling from the top edge into a pressed face
    double Shadow;                         // the one-pixel drop shadow under a raised face
};

constexpr ButtonLook Looks[4] = {
    {"def",
     Rgb8(168, 176, 188),
     Rgb8(253, 253, 254),
     Rgb8(243, 244, 247),
     Rgb8(225, 229, 235),
     {},
     0.9,
     0,
     0.10},
    {"hot", Rgb8(98, 145, 222), Rgb8(255, 255, 255), Rgb8(245, 249, 254), Rgb8(227, 236, 250),
     WithAlpha(theme::AccentLight, 0.22), 1.0, 0, 0.12},
    {"dwn",
     Rgb8(132, 143, 159),
     Rgb8(216, 221, 229),
     Rgb8(225, 229, 235),
     Rgb8(231, 234, 239),
     {},
     0,
     0.16,
     0},
    {"dis",
     Rgb8(192, 198, 207),
     Rgb8(246, 247, 248),
     Rgb8(245, 246, 248),
     Rgb8(242, 243, 245),
     {},
     0,
     0,
     0},
};

std::unique_ptr<TBitmap32> DrawFace(const ButtonLook& look) {
    Surface s(FaceWidth, FaceHeight);
    const Box outer{0, 0, FaceWidth, FaceHeight - 1};
    const Box inner = Inset(outer, 1);
    const Shape body = RoundRect(outer, Radius);
    const Shape face = RoundRect(inner, Radius - 1);

    if (look.Shadow > 0) s.Fill(Translate(body, 0, 1), WithAlpha(theme::Black, look.Shadow));
    s.Fill(body, look.Border);
    s.Fill(face, VerticalGradient({{inner.Top, look.FaceTop},
                                   {double(Grid.Top), look.FaceMiddle},
                                   {double(FaceHeight - Grid.Bottom), look.FaceMiddle},
                                   {inner.Bottom, look.FaceBottom}}));
    if (look.Ring.A > 0) s.Fill(face - RoundRect(Inset(inner, 1), Radius - 2), look.Ring);
    if (look.Highlight > 0)
        s.Fill(face - Translate(face, 0, 1), WithAlpha(theme::White, look.Highlight));
    if (look.Inset > 0)
        s.Fill(face, VerticalGradient(inner.Top, WithAlpha(theme::Black, look.Inset), inner.Top + 4,
                                      WithAlpha(theme::Black, 0)));
    return s.ToBitmap();
}

}  // namespace

void AddButtonSkins(SkinSet& set) {
    for (const ButtonLook& look : Looks)
        set.AddNineSlice(std::string("skins/btn_web_") + look.State, *DrawFace(look), Grid);
}

}  // namespace morvane::skingen
