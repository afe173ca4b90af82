// TButtonControl painting: the layout that the window style asks for, the classic box (a sunken
// square or circle from the system colours) and the themed one (theme services).

#include <algorithm>

#include "gui/widgets/CheckBox.h"

namespace morvane {
namespace {

// Between the box and the caption.
constexpr int kGap = 4;

enum class TVertical { Top, Centre, Bottom };

TVertical VerticalOf(std::uint32_t Style) {
    // BS_VCENTER is BS_TOP and BS_BOTTOM together, so it serves as the mask for both. Neither bit
    // or both bits mean centred.
    const std::uint32_t V = Style & BS_VCENTER;
    if (V == BS_TOP) return TVertical::Top;
    if (V == BS_BOTTOM) return TVertical::Bottom;
    return TVertical::Centre;
}

struct TLayout {
    TRect Box;
    TRect Caption;
};

// The classic tick: seven columns, each three pixels high, down to the bottom of the "v" and
// up to the right, inside the box's 9 × 9 well.
void DrawTick(TCanvas& C, const TRect& Well, TColor Color) {
    // For columns 0 to 6 the strokes start 3, 4, 5, 4, 3, 2 and 1 pixels below the well's top.
    // With a height of three they cover rows 1 to 7, which leaves a one-pixel margin all round in
    // the 9 × 9 well.
    for (int Col = 0; Col < 7; ++Col) {
        const int Y = Well.Top + 1 + (Col <= 2 ? 2 + Col : 6 - Col);
        FillRect(&C, {Well.Left + 1 + Col, Y, Well.Left + 2 + Col, Y + 3}, Color);
    }
}

}  // namespace

unsigned TButtonControl::CaptionFormat(bool Measure) {
    unsigned Format = DT_LEFT | DT_TOP;
    Format |= (ButtonStyle() & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    if (Measure) Format |= DT_CALCRECT;
    // Hiding the accelerator's underline does not change the size of the text, so measuring leaves
    // this flag out. The other flags must be the same for both uses, or the caption would be drawn
    // with a layout other than the measured one.
    if (!Measure && KeyboardCueHidden(*this, UISF_HIDEACCEL)) Format |= DT_HIDEPREFIX;
    return Format;
}

TRect TButtonControl::BoxRect() {
    const std::uint32_t Style = ButtonStyle();
    const TRect R = ClientRect();
    const int X = (Style & BS_LEFTTEXT) ? R.Right - kBoxSize : R.Left;
    const TRect Text = CaptionRect();
    TCanvas Measure;
    Measure.SetFont(Font());
    const int Line = Measure.TextHeight("Wg");
    // Centred, the box goes by the client height alone: at a height of 17 it starts at (17 - 13) /
    // 2 = 2 and ends at 15.
    int Y = R.Top + (R.Height() - kBoxSize) / 2;
    switch (VerticalOf(Style)) {
        case TVertical::Top:
            // Centres the box on the first line. With a line height of 16 it starts (16 - 13) / 2
            // = 1 pixel below the top of the text.
            Y = Text.Top + (Line - kBoxSize) / 2;
            break;
        case TVertical::Bottom:
            // Text.Bottom - Line is the top of the last line, so a caption of several lines has
            // the box beside its last one.
            Y = Text.Bottom - Line + (Line - kBoxSize) / 2;
            break;
        case TVertical::Centre:
            break;
    }
    return Bounds(X, Y, kBoxSize, kBoxSize);
}

TRect TButtonControl::CaptionRect() {
    const std::uint32_t Style = ButtonStyle();
    const TRect R = ClientRect();
    // Box and gap take 13 + 4 = 17 pixels. In a control 97 wide the caption gets 17 to 97, or 0 to
    // 80 with BS_LEFTTEXT, where BoxRect puts the box at 84 to 97.
    TRect Area = (Style & BS_LEFTTEXT) ? TRect{R.Left, R.Top, R.Right - kBoxSize - kGap, R.Bottom}
                                       : TRect{R.Left + kBoxSize + kGap, R.Top, R.Right, R.Bottom};
    TCanvas Measure;
    Measure.SetFont(Font());
    TRect Text = Area;
    const std::string Caption_ = Caption();
    // DT_CALCRECT only resizes Text and draws nothing. An empty caption is measured as a space, to
    // get the height of a line.
    Measure.DrawText(Caption_.empty() ? " " : Caption_, Text, CaptionFormat(true));
    // Measuring a long single line can widen Text beyond the room there is, so the width is cut
    // back to the area.
    const int W = std::min(Text.Width(), Area.Width());
    const int H = std::min(Text.Height(), R.Height());
    int Y = R.Top + (R.Height() - H) / 2;
    if (VerticalOf(Style) == TVertical::Top) Y = R.Top;
    if (VerticalOf(Style) == TVertical::Bottom) Y = R.Bottom - H;
    // In a control narrower than 17 pixels the area's width is negative, and so is W; the
    // rectangle is then given no width.
    return Bounds(Area.Left, Y, std::max(W, 0), H);
}

TRect TButtonControl::FocusRect() {
    TRect R = InflateRect(CaptionRect(), 1, 1);
    const TRect Client = ClientRect();
    // The extra pixel around the caption can fall outside the window: a caption starting at 0
    // would give -1, so each side is held to the client area.
    return {std::max(R.Left, Client.Left), std::max(R.Top, Client.Top),
            std::min(R.Right, Client.Right), std::min(R.Bottom, Client.Bottom)};
}

void TButtonControl::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    if (Themed()) {
        // The themed box and caption do not fill the whole client area, so the parent's background
        // must be painted first.
        ThemeServices().DrawParentBackground(*this, &C);
    } else {
        C.Brush().SetColor(Color());
        C.FillRect(ClientRect());
    }
    const TRect Box = BoxRect();
    if (Themed())
        PaintThemedBox(C, Box);
    else
        PaintClassicBox(C, Box);
    PaintCaption(C);
    // Without a caption there is no text to put the focus rectangle around, so none is drawn.
    if (Focused() && !Caption().empty() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS))
        C.DrawFocusRect(FocusRect());
}

// A sunken square (or circle) whose well is the window colour; pressed, disabled or grayed,
// the well takes the face colour and a grayed or disabled mark the shadow colour.
void TButtonControl::PaintClassicBox(TCanvas& C, const TRect& Box) {
    const TCheckBoxState S = DisplayState();
    const bool Dim = FPress.Pressed() || !Enabled();
    const TColor Well = Dim || S == cbGrayed ? clBtnFace : clWindow;
    const TColor Mark = !Enabled() || S == cbGrayed ? clBtnShadow : clWindowText;
    if (IsRadio()) {
        C.Pen().SetColor(clBtnShadow);
        C.Brush().SetColor(Well);
        C.Ellipse(Box.Left, Box.Top, Box.Right - 1, Box.Bottom - 1);
        C.Pen().SetColor(clBtnHighlight);
        C.Brush().SetStyle(bsClear);
        // The same circle moved one pixel down and right: the shadow shows at the upper left and
        // the highlight at the lower right, which looks sunken. The clear brush keeps this second
        // circle from filling over the well.
        C.Ellipse(Box.Left + 1, Box.Top + 1, Box.Right, Box.Bottom);
        // The mark below needs a filled brush again.
        C.Brush().SetStyle(bsSolid);
        if (S == cbChecked) {
            C.Pen().SetColor(Mark);
            C.Brush().SetColor(Mark);
            // From 4 to 9 the dot is 5 pixels wide, with 4 free on either side of the 13-pixel
            // box.
            C.Ellipse(Box.Left + 4, Box.Top + 4, Box.Left + 9, Box.Top + 9);
        }
        return;
    }
    TRect Edge = Box;
    C.DrawEdge(Edge, EDGE_SUNKEN, BF_RECT);
    // The sunken edge is two pixels thick, which leaves 13 - 4 = 9 pixels each way, the well that
    // DrawTick is laid out for.
    const TRect Inner = InflateRect(Box, -2, -2);
    FillRect(&C, Inner, Well);
    // A grayed box gets the tick too, told apart by the shadow colour and the face-coloured well.
    if (S != cbUnchecked) DrawTick(C, Inner, Mark);
}

void TButtonControl::PaintThemedBox(TCanvas& C, const TRect& Box) {
    const TCheckBoxState S = DisplayState();
    // Normal, hot, pressed, disabled follow each other in every kind of box.
    const int Step = !Enabled() ? 3 : FPress.Pressed() ? 2 : FPress.Hot() ? 1 : 0;
    // Step is added to the normal part of the box's kind, so a checked box under the pointer is
    // tbCheckBoxCheckedNormal + 1. Disabled wins over pressed, and pressed over hot.
    TThemedButton Part;
    if (IsRadio())
        Part = TThemedButton(
            (S == cbChecked ? tbRadioButtonCheckedNormal : tbRadioButtonUncheckedNormal) + Step);
    else
        Part = TThemedButton((S == cbChecked  ? tbCheckBoxCheckedNormal
                              : S == cbGrayed ? tbCheckBoxMixedNormal
                                              : tbCheckBoxUncheckedNormal) +
                             Step);
    const TThemeServices& Services = ThemeServices();
    Services.DrawElement(&C, Services.GetElementDetails(Part), Box);
}

void TButtonControl::PaintCaption(TCanvas& C) {
    const std::string Text = Caption();
    if (Text.empty()) return;
    TRect R = CaptionRect();
    const unsigned Format = CaptionFormat(false);
    C.SetBkMode(TRANSPARENT);
    if (Themed()) {
        const TThemeServices& Services = ThemeServices();
        // The caption only distinguishes enabled from disabled, and radio buttons use the check
        // box parts for their text as well.
        const TThemedButton Part =
            Enabled() ? tbCheckBoxUncheckedNormal : tbCheckBoxUncheckedDisabled;
        Services.DrawText(&C, Services.GetElementDetails(Part), Text, R, Format);
        return;
    }
    if (Enabled()) {
        C.DrawText(Text, R, Format);
        return;
    }
    // The highlight copy, one pixel down and right, must be drawn first; the shadow-coloured text
    // then covers it except at the edges, which gives the engraved disabled look.
    TRect Shadow = OffsetRect(R, 1, 1);
    C.Font().SetColor(clBtnHighlight);
    C.DrawText(Text, Shadow, Format);
    C.Font().SetColor(clBtnShadow);
    C.DrawText(Text, R, Format);
}

}  // namespace morvane
