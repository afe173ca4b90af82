// TCustomPanel: bevels, border, caption and the parent's background.

#include "gui/widgets/Panels.h"

namespace morvane {

// Frames a container panel with nested borders and bevels, draws its caption in the space left
// over, and keeps child controls inside the same frame. The setters skip unchanged values, and
// those that alter the frame's thickness or style end in a realign and a repaint. AdjustClientRect
// adds up the frame's layers for layout, while Paint walks the same layers inwards by shrinking
// one rectangle, so the two have to change together. A bevel is a stack of one-pixel rings that
// stops early once the rectangle is empty.
void Frame3D(TCanvas& Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    for (; Width > 0 && !Rect.IsEmpty(); --Width) {
        const TRect& R = Rect;
        FillRect(&Canvas, {R.Left, R.Top, R.Right - 1, R.Top + 1}, TopColor);
        FillRect(&Canvas, {R.Left, R.Top, R.Left + 1, R.Bottom - 1}, TopColor);
        FillRect(&Canvas, {R.Right - 1, R.Top, R.Right, R.Bottom}, BottomColor);
        FillRect(&Canvas, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomColor);
        Rect = InflateRect(Rect, -1, -1);
    }
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TStdControl(AOwner) {
    // csOpaque fits because Paint first covers the whole client rectangle, with the colour or the
    // parent's background. csParentBackground has to agree with FParentBackground's initial true:
    // SetParentBackground returns early on an equal value and would not correct a mismatch.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                     csDoubleClicks, csReplicatable, csParentBackground});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    SetParentColor(false);
}

TCustomPanel::~TCustomPanel() = default;

// --- Properties -------------------------------------------------------------------------------

void TCustomPanel::FrameChanged() {
    // The child area is computed from the frame properties, so a repaint alone would leave the
    // children placed for the old frame. The caption takes no room in the layout, which is why
    // SetAlignment only invalidates.
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
    if (FBevelInner == Value) return;
    FBevelInner = Value;
    FrameChanged();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
    if (FBevelOuter == Value) return;
    FBevelOuter = Value;
    FrameChanged();
}

void TCustomPanel::SetBevelWidth(int Value) {
    // The check comes before the assignment, so a rejected width leaves the panel as it was.
    if (Value < 1) throw ERangeError("BevelWidth must be 1 or more");
    if (FBevelWidth == Value) return;
    FBevelWidth = Value;
    FrameChanged();
}

void TCustomPanel::SetBorderWidth(int Value) {
    if (Value < 0) throw ERangeError("BorderWidth cannot be negative");
    if (FBorderWidth == Value) return;
    FBorderWidth = Value;
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidArgument("A panel's border style is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    FrameChanged();
}

void TCustomPanel::SetParentBackground(bool Value) {
    if (FParentBackground == Value) return;
    FParentBackground = Value;
    TControlStyle S = ControlStyle();
    if (Value)
        S.Include(csParentBackground);
    else
        S.Exclude(csParentBackground);
    SetControlStyle(S);
    Invalidate();
}

// --- Layout -----------------------------------------------------------------------------------

int TCustomPanel::BorderStyleWidth() const {
    if (FBorderStyle == bsNone) return 0;
    return Themed() ? 1 : 2;
}

void TCustomPanel::AdjustClientRect(TRect& Rect) const {
    TStdControl::AdjustClientRect(Rect);
    // A classic bsSingle panel with BorderWidth 3, a raised outer bevel of width 1 and no inner
    // bevel gets 2 + 3 + 1 = 6 pixels on each side.
    int Inset = BorderStyleWidth() + FBorderWidth;
    if (FBevelOuter != bvNone) Inset += FBevelWidth;
    if (FBevelInner != bvNone) Inset += FBevelWidth;
    Rect = InflateRect(Rect, -Inset, -Inset);
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomPanel::Paint() {
    TCanvas& C = Canvas();
    TRect R = ClientRect();
    const bool ShowParent = Themed() && FParentBackground;
    if (ShowParent) {
        ThemeServices().DrawParentBackground(*this, &C);
    } else {
        C.Brush().SetColor(Color());
        C.FillRect(R);
    }
    if (FBorderStyle == bsSingle) {
        if (Themed()) {
            FrameRect(&C, R, RGB(130, 135, 144));
            R = InflateRect(R, -1, -1);
        } else {
            // BF_ADJUST shrinks R by the two pixels of the sunken edge, the amount
            // BorderStyleWidth reports for the classic look.
            C.DrawEdge(R, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        }
    }
    auto Bevel = [&](TBevelCut Cut) {
        if (Cut == bvNone) return;
        if (Cut == bvSpace) {
            Frame3D(C, R, Color(), Color(), FBevelWidth);
            return;
        }
        const bool Lowered = Cut == bvLowered;
        Frame3D(C, R, Lowered ? clBtnShadow : clBtnHighlight,
                Lowered ? clBtnHighlight : clBtnShadow, FBevelWidth);
    };
    Bevel(FBevelOuter);
    // The border between the bevels is the panel's own colour, or shows the parent.
    if (ShowParent)
        R = InflateRect(R, -FBorderWidth, -FBorderWidth);
    else
        Frame3D(C, R, Color(), Color(), FBorderWidth);
    Bevel(FBevelInner);

    // Indexed by the TAlignment value, so the order here must follow that enumeration.
    static constexpr unsigned kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    C.SetFont(Font());
    C.SetBkMode(TRANSPARENT);
    const int FontHeight = C.TextHeight("W");
    // This one-line rectangle does the vertical centring: with R from 1 to 40 and a font height of
    // 13, the text runs from 14 to 27.
    R.Top = (R.Top + R.Bottom - FontHeight) / 2;
    R.Bottom = R.Top + FontHeight;
    unsigned Flags = DT_EXPANDTABS | DT_VCENTER | kAlignments[FAlignment];
    if (UseRightToLeftReading()) Flags |= DT_RTLREADING;
    if (KeyboardCueHidden(*this, UISF_HIDEACCEL)) Flags |= DT_HIDEPREFIX;
    C.DrawText(Caption(), R, Flags);
}

// --- Messages ---------------------------------------------------------------------------------

void TCustomPanel::Dispatch(TMessage& Message) {
    // Handlers run by the inherited Dispatch may destroy the panel, so the token is taken first
    // and checked before a member is read.
    const TLiveToken Alive = LiveToken();
    TStdControl::Dispatch(Message);
    if (!Alive.Alive()) return;
    // The frame's width depends on the look.
    if (Message.Msg == WM_THEMECHANGED && FBorderStyle == bsSingle) Realign();
}

}  // namespace morvane
