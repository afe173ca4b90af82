#pragma once
// The default look: one light theme with a blue accent. Every painter takes its colours from
// here so that buttons, tabs, the tree and the headers agree.

#include "Raster.h"

namespace morvane::skingen::theme {

constexpr Rgba Accent = Rgb8(47, 111, 214);
constexpr Rgba AccentLight = Rgb8(92, 146, 232);
constexpr Rgba AccentDark = Rgb8(30, 84, 176);
// The tree's caption highlight, which the frames around a selected item have to match.
constexpr Rgba Selection = Rgb8(64, 122, 213);

constexpr Rgba White = Rgb8(255, 255, 255);
constexpr Rgba Black = Rgb8(0, 0, 0);
constexpr Rgba Ink = Rgb8(52, 60, 72);          // dark glyph strokes
constexpr Rgba MutedInk = Rgb8(104, 114, 128);  // secondary strokes
constexpr Rgba Border = Rgb8(170, 178, 189);    // control outlines
constexpr Rgba BorderLight = Rgb8(208, 213, 220);
constexpr Rgba Face = Rgb8(240, 242, 245);

// The application header's band, top to bottom.
constexpr Rgba BandTop = Rgb8(64, 138, 244);
constexpr Rgba BandBottom = Rgb8(29, 92, 200);

}  // namespace morvane::skingen::theme
