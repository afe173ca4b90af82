// TCustomLabel: the caption's layout and drawing, auto-sizing and the accelerator.

#include "gui/kernel/Input.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

// Paint indexes this table with FAlignment, so the entries must follow the order of TAlignment's
// values; reordering either one alone would draw captions at the wrong side.
constexpr unsigned kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

}  // namespace

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable, csOpaque});
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
}

TCustomLabel::~TCustomLabel() = default;

// --- Properties -------------------------------------------------------------------------------

void TCustomLabel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    // Alignment moves the text inside the label without changing its measured size, so a repaint
    // is enough and AdjustSize is not called.
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayoutKind Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    // Wrapping changes what CanAutoSize measures, so the bounds are brought up to date before the
    // repaint is requested.
    AdjustSize();
    Invalidate();
}

// An opaque label covers its area; a transparent one lets its parent paint under it.
void TCustomLabel::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    TControlStyle S = ControlStyle();
    if (Value)
        S.Exclude(csOpaque);
    else
        S.Include(csOpaque);
    SetControlStyle(S);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
    if (FShowAccelChar == Value) return;
    FShowAccelChar = Value;
    AdjustSize();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
    if (FFocusControl == Value) return;
    // The old control's notification is dropped before the new one is asked for, so that
    // Notification hears of the control FFocusControl points to and can clear the pointer when
    // that control goes away.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::SetAutoSize(bool Value) {
    TGraphicControl::SetAutoSize(Value);
    Invalidate();
}

// --- Layout -----------------------------------------------------------------------------------

void TCustomLabel::DoDrawText(TCanvas& C, TRect& Rect, unsigned Flags) {
    std::string Text = Caption();
    // An empty caption (or a lone marker) still measures one line high.
    if ((Flags & DT_CALCRECT) && (Text.empty() || (FShowAccelChar && Text == "&"))) Text += ' ';
    if (!FShowAccelChar) Flags |= DT_NOPREFIX;
    if (UseRightToLeftReading()) Flags |= DT_RTLREADING;
    C.SetFont(Font());
    if (Enabled() || (Flags & DT_CALCRECT)) {
        C.DrawText(Text, Rect, Flags);
        return;
    }
    // A disabled caption is drawn twice: a highlight copy one pixel right and down, then the
    // shadow-coloured text over it. The order matters, since the second drawing must lie on top to
    // give the engraved look.
    TRect Shadow = OffsetRect(Rect, 1, 1);
    C.Font().SetColor(clBtnHighlight);
    C.DrawText(Text, Shadow, Flags);
    C.Font().SetColor(clBtnShadow);
    C.DrawText(Text, Rect, Flags);
}

// The caption's size at the current width (what word wrap needs); a right-aligned label keeps
// its right edge, the others their left.
bool TCustomLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
    TRect R = ClientRect();
    DoDrawText(FMeasure, R, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    NewWidth = R.Right;
    NewHeight = R.Bottom;
    return true;
}

// Loading is left alone so that bounds read from a form are not replaced halfway through by
// measured ones.
void TCustomLabel::AdjustSize() {
    if (!AutoSize() || ComponentState().Contains(csReading) || ComponentState().Contains(csLoading))
        return;
    int W = Width(), H = Height();
    if (!CanAutoSize(W, H)) return;
    TAlignment A = FAlignment;
    if (UseRightToLeftAlignment() && A != taCenter)
        A = A == taLeftJustify ? taRightJustify : taLeftJustify;
    // Example: Left 100, Width 60 and a new width W of 80 give X = 100 + 60 - 80 = 80, so the
    // right edge stays at 160.
    const int X = A == taRightJustify ? Left() + Width() - W : Left();
    SetBounds(X, Top(), W, H);
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomLabel::Paint() {
    TCanvas& C = Canvas();
    if (!FTransparent) {
        C.Brush().SetColor(Color());
        C.FillRect(ClientRect());
    }
    C.SetBkMode(TRANSPARENT);
    unsigned Flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | kAlignments[FAlignment];
    if (KeyboardCueHidden(*this, UISF_HIDEACCEL)) Flags |= DT_HIDEPREFIX;
    TRect R = ClientRect();
    // The text is measured first to learn the free height. With Height 40 and a text 16 high, Room
    // is 24: tlBottom moves the text down 24, the centred layout 12. A text taller than the label
    // gives a negative Room and starts above the top edge.
    if (FLayout != tlTop) {
        TRect Calc = R;
        DoDrawText(C, Calc, Flags | DT_CALCRECT);
        const int Room = Height() - Calc.Bottom;
        R = OffsetRect(R, 0, FLayout == tlBottom ? Room : Room / 2);
    }
    DoDrawText(C, R, Flags);
}

// --- Messages ---------------------------------------------------------------------------------

void TCustomLabel::CMDialogChar(TMessage& Message) {
    if (!FFocusControl || !Enabled() || !FShowAccelChar ||
        !IsAccel(char32_t(Message.WParam), Caption()))
        return;
    // Result is set only when the focus could be moved; otherwise the message stays unanswered and
    // Result keeps its value.
    if (FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        Message.Result = 1;
    }
}

void TCustomLabel::Dispatch(TMessage& Message) {
    // The inherited handling may run code that destroys this label, so the token is checked before
    // members are touched again.
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case CM_DIALOGCHAR:
            CMDialogChar(Message);
            return;
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            TGraphicControl::Dispatch(Message);
            if (!Alive.Alive()) return;
            AdjustSize();
            Invalidate();
            return;
        case WM_UPDATEUISTATE:
            TGraphicControl::Dispatch(Message);
            if (Alive.Alive()) Invalidate();
            return;
        default:
            TGraphicControl::Dispatch(Message);
            break;
    }
}

}  // namespace morvane
