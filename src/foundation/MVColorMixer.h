#pragma once
// The interface-style colour mixer: the colours of a "box" (a framed panel with a header strip)
// for each interface style, and colour arithmetic.
//
// Each style is one hue: App a deep blue with white header text, PseudoOffice11 a pale blue with
// navy text, Web a neutral grey with near-black text. For every style the dark header colour is
// darker than the bright one, the header text reads on both (contrast ratio of 4.5:1 or more)
// and the border is darker than the bright header.

#include <cstdint>

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

// Ordinals 0, 1, 2 as stored in form files.
enum TAppInterfaceStyle : std::uint8_t { aisApp, aisPseudoOffice11, aisWeb };

class MORVANE_API TColorMixer {
  public:
    TColor GetColor_App_Box_Header_Dk() const;
    TColor GetColor_App_Box_Header_Br() const;
    TColor GetColor_App_Box_Header_Text() const;
    TColor GetColor_App_Box_Border() const;
    TColor GetColor_PseudoOffice11_Box_Header_Dk() const;
    TColor GetColor_PseudoOffice11_Box_Header_Br() const;
    TColor GetColor_PseudoOffice11_Box_Header_Text() const;
    TColor GetColor_PseudoOffice11_Box_Border() const;
    TColor GetColor_Web_Box_Header_Dk() const;
    TColor GetColor_Web_Box_Header_Br() const;
    TColor GetColor_Web_Box_Header_Text() const;
    TColor GetColor_Web_Box_Border() const;

    // Hue, saturation and lightness of a colour (system colours resolved), each in 0 … 1; hue
    // is 0 for greys and below 1 otherwise.
    void RGBtoHSL(TColor Color, float& H, float& S, float& L) const;
    // The inverse: HSLtoRGB(RGBtoHSL(c)) is c for every RGB colour. Arguments are clamped to
    // 0 … 1 (the hue wraps).
    TColor HSLtoRGB(float H, float S, float L) const;
    // A text colour derived from Foreground that reaches a contrast ratio of at least 4.5:1
    // (as accessibility guidelines measure it) against Background: Foreground itself when it
    // does, else the same hue and saturation made as little lighter or darker as needed.
    TColor EnsureContrast(TColor Background, TColor Foreground) const;
};

// The process-wide mixer; never freed by callers.
MORVANE_API TColorMixer& ColorMixer();

// The contrast ratio of two colours, 1 … 21 (system colours resolved).
MORVANE_API double ContrastRatio(TColor A, TColor B);

}  // namespace morvane
