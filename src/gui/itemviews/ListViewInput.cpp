// TListView's input: selecting rows, dragging header dividers, column clicks, keys and wheel.
//
// Header press states (left button):
//   state      event                        next       effect
//   idle       press on a divider           dragging   capture; remembers the offset
//   dragging   move                         dragging   the column's width follows (>= 0)
//   dragging   release / capture lost       idle       -
//   idle       press on a column caption    pressed    the caption shows pressed
//   pressed    release on the same column   idle       OnColumnClick
//   pressed    release elsewhere            idle       -

#include <algorithm>

#include "gui/itemviews/ListView.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

void TCustomListView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    if (TabStop() && !Focused() && CanFocus()) SetFocus();
    if (!Alive.Alive()) return;
    if (Button == mbLeft) {
        const TListViewHit Hit = GetHitTestInfoAt({X, Y});
        switch (Hit.Part) {
            case TListViewPart::Divider:
                FDragColumn = Hit.Column;
                FDragOffset = X - ColumnHeaderRect(Hit.Column).Right;
                break;
            case TListViewPart::Header:
                if (Hit.Column >= 0) {
                    FPressedColumn = Hit.Column;
                    InvalidateClientRect(HeaderRect(), false);
                }
                break;
            case TListViewPart::Item:
                ChangeSelection(Hit.Item);
                break;
            case TListViewPart::None:
                break;
        }
    }
    // A selection handler may have freed the view.
    if (Alive.Alive()) TStdControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListView::MouseMove(TShiftState Shift, int X, int Y) {
    if (FDragColumn >= 0 && FDragColumn < FColumns.Count()) {
        const TRect Cell = ColumnHeaderRect(FDragColumn);
        FColumns[FDragColumn]->SetWidth(std::max(0, X - FDragOffset - Cell.Left));
    }
    TStdControl::MouseMove(Shift, X, Y);
}

void TCustomListView::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const int Pressed = FPressedColumn;
    if (Button == mbLeft) {
        FDragColumn = -1;
        if (Pressed >= 0) {
            FPressedColumn = -1;
            InvalidateClientRect(HeaderRect(), false);
        }
    }
    const TLiveToken Alive = LiveToken();
    if (Button == mbLeft && Pressed >= 0 && Pressed < FColumns.Count()) {
        const TListViewHit Hit = GetHitTestInfoAt({X, Y});
        if (Hit.Part == TListViewPart::Header && Hit.Column == Pressed)
            ColumnClick(FColumns[Pressed]);
    }
    if (Alive.Alive()) TStdControl::MouseUp(Button, Shift, X, Y);
}

void TCustomListView::KeyDown(int& Key, TShiftState Shift) {
    TStdControl::KeyDown(Key, Shift);
    const int Count = FItems.Count();
    if (Count == 0) return;
    const int Page = std::max(VisibleRowCount() - 1, 1);
    const int Current = FSelected;
    int Next = Current;
    switch (Key) {
        case VK_UP:
            Next = Current < 0 ? 0 : Current - 1;
            break;
        case VK_DOWN:
            Next = Current + 1;
            break;
        case VK_HOME:
            Next = 0;
            break;
        case VK_END:
            Next = Count - 1;
            break;
        case VK_PRIOR:
            Next = Current < 0 ? 0 : Current - Page;
            break;
        case VK_NEXT:
            Next = Current < 0 ? 0 : Current + Page;
            break;
        default:
            return;
    }
    Key = 0;
    Next = std::clamp(Next, 0, Count - 1);
    const TLiveToken Alive = LiveToken();
    ChangeSelection(Next);
    if (Alive.Alive()) ScrollIntoView(Next);
}

bool TCustomListView::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TStdControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    unsigned Lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
    // Whole notches scroll; a wheel that reports finer steps adds up to a row at a time.
    const long long Rows =
        static_cast<long long>(WheelDelta) * static_cast<int>(Lines) / WHEEL_DELTA;
    SetTopIndex(static_cast<int>(std::clamp<long long>(FTopIndex - Rows, 0, FItems.Count())));
    return true;
}

}  // namespace morvane
