// TCustomUpDown's view: the two halves and their painting, classic or themed.

#include "gui/widgets/UpDown.h"

namespace morvane {

// Vertical: Next is the upper half; horizontal: Next is the right half. An odd pixel goes to
// the second half.
TRect TCustomUpDown::PartRect(TUpDownPart Part) const {
    const TRect R = ClientRect();
    if (Part == TUpDownPart::None) return {};
    if (FOrientation == udVertical) {
        const int Mid = R.Height() / 2;
        return Part == TUpDownPart::Next ? TRect{0, 0, R.Right, Mid}
                                         : TRect{0, Mid, R.Right, R.Bottom};
    }
    const int Mid = R.Width() / 2;
    return Part == TUpDownPart::Prev ? TRect{0, 0, Mid, R.Bottom}
                                     : TRect{Mid, 0, R.Right, R.Bottom};
}

TUpDownPart TCustomUpDown::PartAt(TPoint P) const {
    for (TUpDownPart Part : {TUpDownPart::Next, TUpDownPart::Prev})
        if (PtInRect(PartRect(Part), P)) return Part;
    return TUpDownPart::None;
}

void TCustomUpDown::Paint() {
    TCanvas& C = Canvas();
    PaintPart(C, TUpDownPart::Next);
    PaintPart(C, TUpDownPart::Prev);
}

// A half shows pressed while it is held and the pointer is over it.
void TCustomUpDown::PaintPart(TCanvas& C, TUpDownPart Part) {
    TRect R = PartRect(Part);
    const bool Pressed = FPressedPart == Part && PartAt(FLastMouse) == Part;
    const bool Vertical = FOrientation == udVertical;
    const TArrowGlyph Glyph = Part == TUpDownPart::Next
                                  ? (Vertical ? TArrowGlyph::Up : TArrowGlyph::Right)
                              : Vertical ? TArrowGlyph::Down
                                         : TArrowGlyph::Left;
    const TColor Ink = Enabled() ? clBtnText : clGrayText;
    if (Themed()) {
        const TThemedButton State = !Enabled()         ? tbPushButtonDisabled
                                    : Pressed          ? tbPushButtonPressed
                                    : FHotPart == Part ? tbPushButtonHot
                                                       : tbPushButtonNormal;
        const TThemeServices& Services = ThemeServices();
        const TThemedElementDetails Details = Services.GetElementDetails(State);
        if (Services.HasTransparentParts(Details)) Services.DrawParentBackground(*this, &C, &R);
        Services.DrawElement(&C, Details, R);
        DrawArrowGlyph(&C, R, Glyph, Ink);
        return;
    }
    C.Brush().SetColor(clBtnFace);
    C.FillRect(R);
    TRect Edge = R;
    C.DrawEdge(Edge, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A pressed button's glyph sinks by a pixel, as a pressed push button's caption does.
    if (Pressed) R = OffsetRect(R, 1, 1);
    if (!Enabled()) DrawArrowGlyph(&C, OffsetRect(R, 1, 1), Glyph, clBtnHighlight);
    DrawArrowGlyph(&C, R, Glyph, Ink);
}

}  // namespace morvane
