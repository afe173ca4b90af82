#pragma once
// Drawing helpers of the gallery's own surfaces: smooth rounded cards and rows.

#include "core/Types.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/Controls.h"

namespace morvane::gallery {

// The gallery's palette, in the skin set's colours.
namespace palette {
constexpr TColor Page = RGB(255, 255, 255);       // behind the cards
constexpr TColor Strip = RGB(240, 242, 245);      // behind the list of pages
constexpr TColor StripLine = RGB(218, 222, 229);  // between the list and the page
constexpr TColor Card = RGB(247, 248, 250);
constexpr TColor CardBorder = RGB(218, 222, 229);
constexpr TColor Ink = RGB(52, 60, 72);
constexpr TColor MutedInk = RGB(104, 114, 128);
constexpr TColor Accent = RGB(47, 111, 214);
constexpr TColor Selection = RGB(222, 233, 250);  // the selected page's row
constexpr TColor Hover = RGB(229, 232, 237);      // the row under the pointer
}  // namespace palette

// Fills R with a rounded rectangle of corner radius Radius in Fill, framed one pixel wide in
// Border, blending the anti-aliased edges over what the bitmap holds.
void DrawRoundRect(TBitmap32& Target, const TRect& R, int Radius, TColor32 Fill, TColor32 Border);

// Paints a control's picture on a bitmap of its client size and shows it in one piece when it
// goes out of scope: skins blend by their alpha, which the canvas (opaque by rule) cannot do.
class TOffscreen {
  public:
    explicit TOffscreen(TCustomControl& Control);
    ~TOffscreen();
    TOffscreen(const TOffscreen&) = delete;
    TOffscreen& operator=(const TOffscreen&) = delete;

    TBitmap32& Bitmap() { return FBitmap; }
    // The bitmap's canvas, drawing text with a transparent background.
    TCanvas& Canvas() { return FBitmap.Canvas(); }

  private:
    TCustomControl& FControl;
    TBitmap32 FBitmap;
};

}  // namespace morvane::gallery
