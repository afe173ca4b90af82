// The colour mixer: the style palette, HSL conversion and the contrast rule.

#include "foundation/MVColorMixer.h"

#include <algorithm>
#include <cmath>

#include "foundation/MVColors.h"

namespace morvane {

// --- The style palette ------------------------------------------------------------------------

TColor TColorMixer::GetColor_App_Box_Header_Dk() const {
    return RGB(30, 70, 145);
}
TColor TColorMixer::GetColor_App_Box_Header_Br() const {
    return RGB(58, 110, 190);
}
TColor TColorMixer::GetColor_App_Box_Header_Text() const {
    // White reaches about 5.1:1 on the bright header colour above, the harder of its two
    // backgrounds; a lighter blue there could take it below 4.5:1.
    return RGB(255, 255, 255);
}
TColor TColorMixer::GetColor_App_Box_Border() const {
    return RGB(22, 50, 105);
}

TColor TColorMixer::GetColor_PseudoOffice11_Box_Header_Dk() const {
    return RGB(158, 190, 245);
}
TColor TColorMixer::GetColor_PseudoOffice11_Box_Header_Br() const {
    return RGB(221, 236, 254);
}
TColor TColorMixer::GetColor_PseudoOffice11_Box_Header_Text() const {
    return RGB(0, 45, 134);
}
TColor TColorMixer::GetColor_PseudoOffice11_Box_Border() const {
    return RGB(59, 97, 156);
}

TColor TColorMixer::GetColor_Web_Box_Header_Dk() const {
    return RGB(196, 196, 196);
}
TColor TColorMixer::GetColor_Web_Box_Header_Br() const {
    return RGB(240, 240, 240);
}
TColor TColorMixer::GetColor_Web_Box_Header_Text() const {
    return RGB(40, 40, 40);
}
TColor TColorMixer::GetColor_Web_Box_Border() const {
    return RGB(150, 150, 150);
}

TColorMixer& ColorMixer() {
    static TColorMixer Mixer;
    return Mixer;
}

// --- HSL --------------------------------------------------------------------------------------

namespace {

// Computed in double and stored as float: float keeps about seven digits, far more than the
// 1/510 that separates neighbouring 8-bit values, so the round trip is exact.
double HueToChannel(double P, double Q, double T) {
    // T is a hue in 0 … 1 moved by at most a third, so one turn either way brings it back into
    // range.
    if (T < 0) T += 1;
    if (T > 1) T -= 1;
    if (T < 1.0 / 6) return P + (Q - P) * 6 * T;
    if (T < 1.0 / 2) return Q;
    if (T < 2.0 / 3) return P + (Q - P) * (2.0 / 3 - T) * 6;
    return P;
}

int ToByte(double V) {
    return std::clamp(int(std::lround(V * 255.0)), 0, 255);
}

// Undoes the sRGB curve: channel 10 (0.039) falls on the straight part, channel 11 (0.043) on the
// power part.
double Linear(int Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

// Reads the channels straight from C, so a system colour must be resolved first. The weights sum
// to 1: black gives 0 and white 1.
double RelativeLuminance(TColor C) {
    return 0.2126 * Linear(GetRValue(C)) + 0.7152 * Linear(GetGValue(C)) +
           0.0722 * Linear(GetBValue(C));
}

}  // namespace

void TColorMixer::RGBtoHSL(TColor Color, float& H, float& S, float& L) const {
    const TColor C = MakeRealColor(Color);
    const double R = GetRValue(C) / 255.0, G = GetGValue(C) / 255.0, B = GetBValue(C) / 255.0;
    const double Max = std::max({R, G, B}), Min = std::min({R, G, B});
    const double Light = (Max + Min) / 2;
    L = float(Light);
    // Greys leave here, since D would be 0 and is a divisor below.
    if (Max == Min) {
        H = S = 0;
        return;
    }
    const double D = Max - Min;
    S = float(Light > 0.5 ? D / (2 - Max - Min) : D / (Max + Min));
    double Hue;
    // Equal maxima take the first branch that fits: yellow (255, 255, 0) goes through red and
    // gives 1 / 6. Magenta (255, 0, 255) has G < B, so 6 is added to -1 and the hue is 5 / 6.
    if (Max == R)
        Hue = (G - B) / D + (G < B ? 6 : 0);
    else if (Max == G)
        Hue = (B - R) / D + 2;
    else
        Hue = (R - G) / D + 4;
    H = float(Hue / 6);
    if (H >= 1.0f) H = 0;
}

TColor TColorMixer::HSLtoRGB(float H, float S, float L) const {
    // Keeps the fraction, so -0.25 becomes 0.75. NaN and infinity count as 0 in all three
    // arguments; clamping alone would let a NaN through.
    double Hue = std::isfinite(H) ? H - std::floor(double(H)) : 0.0;
    const double Sat = std::isfinite(S) ? std::clamp(double(S), 0.0, 1.0) : 0.0;
    const double Light = std::isfinite(L) ? std::clamp(double(L), 0.0, 1.0) : 0.0;
    if (Sat == 0) {
        const int V = ToByte(Light);
        return RGB(V, V, V);
    }
    // Q is the largest channel and P the smallest: RGB(30, 70, 145) has lightness 0.343 and
    // saturation 0.657, which give Q = 0.569 (145 / 255) and P = 0.118 (30 / 255).
    const double Q = Light < 0.5 ? Light * (1 + Sat) : Light + Sat - Light * Sat;
    const double P = 2 * Light - Q;
    return RGB(ToByte(HueToChannel(P, Q, Hue + 1.0 / 3)), ToByte(HueToChannel(P, Q, Hue)),
               ToByte(HueToChannel(P, Q, Hue - 1.0 / 3)));
}

// --- Contrast ---------------------------------------------------------------------------------

double ContrastRatio(TColor A, TColor B) {
    const double La = RelativeLuminance(MakeRealColor(A)), Lb = RelativeLuminance(MakeRealColor(B));
    // With the larger luminance on top the order of the arguments does not matter; black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

TColor TColorMixer::EnsureContrast(TColor Background, TColor Foreground) const {
    constexpr double kMinimum = 4.5;
    const TColor Back = MakeRealColor(Background), Fore = MakeRealColor(Foreground);
    // The resolved colour is returned, so a system colour comes back as plain RGB.
    if (ContrastRatio(Back, Fore) >= kMinimum) return Fore;
    float H, S, L;
    RGBtoHSL(Fore, H, S, L);
    // Every colour reaches at least 4.58:1 against black or against white, so moving the
    // lightness all the way towards the better of the two always succeeds. Luminance grows
    // with lightness at a fixed hue and saturation, so the smallest move is found by halving.
    const bool Lighter = ContrastRatio(Back, clWhite) > ContrastRatio(Back, clBlack);
    auto Reads = [&](double Light) {
        return ContrastRatio(Back, HSLtoRGB(H, S, float(Light))) >= kMinimum;
    };
    // Fails holds a lightness that does not read and Passes one that does, so the result has to
    // come from Passes. RGB(150, 150, 150) on white (about 3:1) is darkened to RGB(118, 118, 118),
    // about 4.54:1; 119 would give 4.48:1.
    double Fails = L, Passes = Lighter ? 1.0 : 0.0;
    for (int Step = 0; Step < 40; ++Step) {
        const double Mid = (Fails + Passes) / 2;
        (Reads(Mid) ? Passes : Fails) = Mid;
    }
    return HSLtoRGB(H, S, float(Passes));
}

}  // namespace morvane
