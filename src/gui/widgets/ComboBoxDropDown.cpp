// The dropped-down list of a combo box: opening and closing, its window, mouse and painting.
//
// Mouse while open (the list holds the mouse):
//   event                          effect
//   move over a row                highlights it
//   press inside                   highlights the row under the pointer
//   release over a row after a     chooses it and closes the list
//     press inside (or a drag
//     from the field)
//   press outside                  closes the list choosing nothing
//   wheel                          scrolls by three rows

#include "gui/widgets/ComboBoxDropDown.h"

#include <algorithm>

#include "gui/kernel/Screen.h"
#include "gui/widgets/ComboBox.h"

namespace morvane {

// --- The combo box's side ---------------------------------------------------------------------

void TCustomComboBox::SetDroppedDown(bool Value) {
    // Asking for the present state does nothing, so OnDropDown and OnCloseUp do not repeat.
    // Opening also needs an allocated handle and a combo that is showing and enabled, or the
    // request is dropped silently.
    if (Value == DroppedDown()) return;
    if (!Value) {
        CloseUp(false);
        return;
    }
    if (!HandleAllocated() || !Showing() || !IsEnabledInTree()) return;
    const TLiveToken Alive = LiveToken();
    CallEvent(OnDropDown, this);
    // The OnDropDown handler may have freed the combo, opened the list itself or hidden the field.
    // It runs before the list is measured, so items it adds are counted in Show.
    if (!Alive.Alive() || FDropDown || !Showing()) return;
    FDropDown = std::make_unique<TComboDropDown>(*this);
    FDropDown->Show();
    Invalidate();
}

// The single way an open list is closed by key, mouse or code. The highlight is read first because
// the reset destroys the object holding it. The window is gone before the events run, so handlers
// see DroppedDown() as false and could open the list again.
void TCustomComboBox::CloseUp(bool Choose) {
    if (!FDropDown) return;
    const int Chosen = FDropDown->Highlight();
    FDropDown.reset();
    Invalidate();
    const TLiveToken Alive = LiveToken();
    // A highlight of -1 is ignored by UserChoose, so Enter with no row lit just closes the list.
    if (Choose) UserChoose(Chosen);
    if (Alive.Alive()) CallEvent(OnCloseUp, this);
}

int TCustomComboBox::DropDownHighlight() const {
    return FDropDown ? FDropDown->Highlight() : -1;
}

int TCustomComboBox::DropDownTopRow() const {
    return FDropDown ? FDropDown->TopRow() : 0;
}

TRect TCustomComboBox::DropDownBounds() const {
    return FDropDown ? FDropDown->Bounds() : TRect{};
}

// --- TComboDropDown ---------------------------------------------------------------------------

TComboDropDown::TComboDropDown(TCustomComboBox& Combo) : FCombo(Combo) {}

TComboDropDown::~TComboDropDown() {
    if (FWindow) {
        // The mouse is released before the window is hidden. FWindow is null when Show never
        // created one.
        FWindow->CaptureMouse(false);
        FWindow->Hide();
    }
}

void TComboDropDown::Show() {
    const int Count = FCombo.Items().Count();
    // An empty list still gets one blank row. With a DropDownCount of 8, 3 items give 3 rows and
    // 20 give 8; the 2 added to the height are the frame's top and bottom lines.
    FRows = std::clamp(Count, 1, FCombo.DropDownCount());
    const int Height = FRows * FCombo.ItemHeight() + 2;
    const TPoint Below = FCombo.ClientToScreen({0, FCombo.Height()});
    const TRect Work = Screen().MonitorFromPoint(Below).WorkareaRect();
    TRect R{Below.X, Below.Y, Below.X + FCombo.Width(), Below.Y + Height};
    // The list moves above only when it fits there. With the field's bottom at 1000, a field
    // height of 23, a list height of 122 and a work area from 0 to 1040, 1122 is too low, so the
    // list spans 855 to 977 and ends at the field's top.
    if (R.Bottom > Work.Bottom && Below.Y - FCombo.Height() - Height >= Work.Top)
        R = OffsetRect(R, 0, -FCombo.Height() - Height);
    if (R.Right > Work.Right) R = OffsetRect(R, Work.Right - R.Right, 0);
    // The left edge is corrected last, so a list wider than the work area keeps the start of its
    // captions visible.
    if (R.Left < Work.Left) R = OffsetRect(R, Work.Left - R.Left, 0);
    FBounds = R;
    FPixels.SetSize(R.Width(), R.Height());
    FWindow = Backend().CreateNativeWindow(TNativeWindowKind::Popup, *this);
    FWindow->SetBounds(FBounds);
    FWindow->Show();
    FWindow->CaptureMouse(true);
    // Also scrolls: item 12 in a window of 8 rows opens with row 5 at the top.
    SetHighlight(FCombo.ItemIndex());
    Paint();
}

int TComboDropDown::RowAt(TPoint Client) const {
    // The one-pixel frame at the top and bottom belongs to no row. With rows of 15 and row 5 at
    // the top, Y = 31 gives 5 + 30 / 15 = 7; blank space after the last item gives -1.
    if (Client.X < 0 || Client.X >= FBounds.Width() || Client.Y < 1 ||
        Client.Y >= FBounds.Height() - 1)
        return -1;
    const int Row = FTopRow + (Client.Y - 1) / FCombo.ItemHeight();
    return Row < FCombo.Items().Count() ? Row : -1;
}

void TComboDropDown::SetTopRow(int Row) {
    // The last page stays full: 20 items in 8 rows can scroll to row 12 at most.
    FTopRow = std::clamp(Row, 0, std::max(FCombo.Items().Count() - FRows, 0));
}

void TComboDropDown::SetHighlight(int Row) {
    FHighlight = Row >= 0 && Row < FCombo.Items().Count() ? Row : -1;
    if (FHighlight >= 0) {
        // Scrolls just far enough to show the row, at the top when it was above the view and at
        // the bottom when it was below.
        if (FHighlight < FTopRow) SetTopRow(FHighlight);
        if (FHighlight >= FTopRow + FRows) SetTopRow(FHighlight - FRows + 1);
    }
    Paint();
}

bool TComboDropDown::Key(int VirtualKey) {
    const int Last = FCombo.Items().Count() - 1;
    if (Last < 0) return false;
    // A page is one row less than the window, so one row stays in view as a reference: 7 for 8
    // rows.
    const int Page = std::max(FRows - 1, 1);
    int Row = FHighlight;
    switch (VirtualKey) {
        case VK_UP:
            Row = Row < 0 ? 0 : Row - 1;
            break;
        case VK_DOWN:
            Row = Row + 1;
            break;
        case VK_HOME:
            Row = 0;
            break;
        case VK_END:
            Row = Last;
            break;
        case VK_PRIOR:
            Row = Row - Page;
            break;
        case VK_NEXT:
            Row = Row < 0 ? Page : Row + Page;
            break;
        default:
            return false;
    }
    // Moves past either end stop there and still count as handled, so the key does not go on to
    // the edit.
    SetHighlight(std::clamp(Row, 0, Last));
    return true;
}

bool TComboDropDown::Wheel(int Delta) {
    // One wheel notch is 120, which gives three rows; a positive delta scrolls up. The highlight
    // stays on its item.
    SetTopRow(FTopRow - Delta * 3 / 120);
    Paint();
    return true;
}

void TComboDropDown::NativeMouse(const TNativeMouseEvent& e) {
    const bool Inside = PtInRect({0, 0, FBounds.Width(), FBounds.Height()}, e.client);
    switch (e.kind) {
        case TNativeMouseEvent::Move:
            // Moving within the lit row repaints nothing, and moving over the frame keeps the last
            // highlight.
            if (Inside && RowAt(e.client) >= 0 && RowAt(e.client) != FHighlight)
                SetHighlight(RowAt(e.client));
            break;
        case TNativeMouseEvent::Press:
            if (!Inside) {
                FCombo.CloseUp(false);  // frees this object
                return;
            }
            FPressedInside = true;
            if (RowAt(e.client) >= 0) SetHighlight(RowAt(e.client));
            break;
        case TNativeMouseEvent::Release:
            if (FPressedInside && Inside && RowAt(e.client) >= 0) {
                // Set directly, without scrolling or painting, because CloseUp reads it and then
                // destroys the window. The row is taken afresh since the wheel may have moved the
                // rows under a still pointer.
                FHighlight = RowAt(e.client);
                FCombo.CloseUp(true);  // frees this object
                return;
            }
            break;
        case TNativeMouseEvent::Wheel:
            Wheel(e.wheelDelta);
            break;
        default:
            break;
    }
}

void TComboDropDown::NativeCloseRequested() {
    // This destroys the drop-down too, so nothing of it may be used afterwards.
    FCombo.CloseUp(false);
}

void TComboDropDown::Paint() {
    // SetHighlight and an expose event can ask for painting before there is a window.
    if (!FWindow || FPixels.Empty()) return;
    TCanvas C(FPixels);
    C.SetFont(FCombo.Font());
    C.SetBkMode(TRANSPARENT);
    const TRect All = FPixels.BoundsRect();
    C.Brush().SetColor(clWindow);
    C.FillRect(All);
    FrameRect(&C, All, clWindowFrame);
    const int H = FCombo.ItemHeight();
    const int Count = FCombo.Items().Count();
    const bool Scrolls = Count > FRows;
    // A scrolling list gives up 4 pixels on the right for the thumb, so that captions do not run
    // under it.
    const int Right = All.Right - 1 - (Scrolls ? 4 : 0);
    for (int Row = FTopRow; Row < std::min(Count, FTopRow + FRows); ++Row) {
        const TRect Cell{1, 1 + (Row - FTopRow) * H, Right, 1 + (Row - FTopRow + 1) * H};
        const bool Lit = Row == FHighlight;
        if (Lit) FillRect(&C, Cell, clHighlight);
        FCombo.DrawItemImage(C, Row, Cell);
        TRect Text = Cell;
        Text.Left += 3 + FCombo.ItemImageWidth();
        C.Font().SetColor(Lit ? clHighlightText : clWindowText);
        C.DrawText(FCombo.Items().Strings(Row), Text,
                   DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // A list longer than its window shows where it is scrolled with a thin thumb.
    if (Scrolls) {
        const int Track = All.Height() - 2;
        // For 20 items, 8 rows and a track of 120, the thumb is 48 high. At top row 12 it starts
        // at 1 + 72 * 12 / 12 = 73 and ends at 121, exactly on the frame. The minimum of 6 keeps
        // it visible in very long lists.
        const int Thumb = std::max(Track * FRows / Count, 6);
        const int Top = 1 + (Track - Thumb) * FTopRow / std::max(Count - FRows, 1);
        FillRect(&C, {Right, Top, All.Right - 1, Top + Thumb}, clBtnShadow);
    }
    FWindow->Present(FPixels, TRegion(All));
}

}  // namespace morvane
