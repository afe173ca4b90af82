// The closed combo box: its frame, field and button, classic or themed.

#include <algorithm>

#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/ComboBox.h"

namespace morvane {

namespace {

constexpr TColor kThemedFrame = RGB(130, 135, 144);
constexpr TColor kThemedButton = RGB(229, 241, 251);

// A small filled triangle pointing down, centred in R.
void DrawArrow(TCanvas& C, const TRect& R, TColor Color) {
    // The four rows are 7, 5, 3 and 1 pixels wide, as each row loses a pixel at both ends. The top
    // row lies one pixel above the middle of R.
    const int CX = (R.Left + R.Right) / 2, CY = (R.Top + R.Bottom) / 2 - 1;
    for (int Row = 0; Row < 4; ++Row)
        FillRect(&C, {CX - 3 + Row, CY + Row, CX + 4 - Row, CY + Row + 1}, Color);
}

}  // namespace

TRect TCustomComboBox::FieldRect() const {
    const int Frame = Themed() ? 1 : 2;
    TRect R = InflateRect(ClientRect(), -Frame, -Frame);
    // The field ends where the button begins, so the two never overlap. Both methods must use the
    // same frame width, or a gap would show.
    R.Right = ButtonRect().Left;
    return R;
}

TRect TCustomComboBox::ButtonRect() const {
    const int Frame = Themed() ? 1 : 2;
    const TRect Inner = InflateRect(ClientRect(), -Frame, -Frame);
    // In a very narrow control the button shrinks to the inner width, and to 0 when the frame
    // leaves no room, so that W is never negative.
    const int W = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(Inner.Width(), 0));
    return {Inner.Right - W, Inner.Top, Inner.Right, Inner.Bottom};
}

void TCustomComboBox::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    TRect R = ClientRect();
    const bool Enabled = IsEnabledInTree();
    if (Themed()) {
        FrameRect(&C, R, DroppedDown() ? RGB(0, 120, 215) : kThemedFrame);
    } else {
        C.DrawEdge(R, EDGE_SUNKEN, BF_RECT);
    }
    const TRect Field = FieldRect();
    FillRect(&C, Field, Enabled ? Color() : clBtnFace);
    TRect Button = ButtonRect();
    if (Themed()) {
        FillRect(&C, Button, DroppedDown() ? kThemedButton : clWindow);
    } else {
        FillRect(&C, Button, clBtnFace);
        // The edge is drawn with a copy, so Button still holds the full rectangle when the arrow
        // is centred in it.
        TRect Edge = Button;
        C.DrawEdge(Edge, DroppedDown() ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    DrawArrow(C, Button, Enabled ? clBtnText : clGrayText);

    // A list draws its chosen item; with an edit inside, only the image (the edit draws the text).
    TRect Cell = InflateRect(Field, -1, -1);
    DrawItemImage(C, ItemIndex(), Cell);
    if (Style() != csDropDownList) return;
    Cell.Left += ItemImageWidth();
    // While the list is open the field goes back to its plain colours.
    const bool Lit = Focused() && !DroppedDown();
    if (Lit) FillRect(&C, Cell, clHighlight);
    C.SetBkMode(TRANSPARENT);
    // Disabled grey wins over the highlight colour.
    C.Font().SetColor(!Enabled ? clGrayText : Lit ? clHighlightText : Font().Color());
    TRect Text = Cell;
    Text.Left += 2;
    // With nothing chosen the text is skipped, but a focused box still gets its highlight and
    // focus rectangle.
    if (ItemIndex() >= 0)
        C.DrawText(Items().Strings(ItemIndex()), Text,
                   DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (Lit && !KeyboardCueHidden(*this, UISF_HIDEFOCUS)) C.DrawFocusRect(Cell);
}

}  // namespace morvane
