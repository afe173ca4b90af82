// TBigCheckListBox's input and window messages. Headers stay out of reach of clicks, drags and
// keys; the check marks toggle by a press on the box, a double click elsewhere on the row,
// Enter or Space, each firing OnChange.
//
//   state     event                              next      effect
//   idle      left press on an item              pressed   passed on (the list box selects and
//                                                          tracks); OnClick with NoMouseScrolling
//   idle      left press on a header / below     idle      swallowed: no selection, no focus
//   pressed   move with the button held          pressed   over an item: passed on; over a
//                                                          header: the nearest item; outside:
//                                                          clamped into the list
//   pressed   system timer                       pressed   the last move posted again (auto-
//                                                          scroll); NoMouseScrolling: nothing
//   pressed   release / capture lost             idle      passed on
//   idle      system timer                       idle      passed on (the list box stops it)
//   any       arrow keys, Home, End, pages       any       the nearest item, never a header
//   any       size change                        any       text width and row heights anew

#include <algorithm>

#include "foundation/MVColors.h"
#include "gui/kernel/SystemInfo.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane {

namespace {

// Posted by a paint that found the focused row unselected; handled outside the paint.
constexpr unsigned CM_BCSELECTFOCUSED = CM_BASE + 0x0481;

}  // namespace

void TBigCheckListBox::WndProc(TMessage& Message) {
    const bool Designing = ComponentState().Contains(csDesigning);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
            if (!Designing && HandlePress(Message)) return;
            break;
        case WM_MOUSEMOVE:
            if (!Designing && HandleDrag(Message)) return;
            break;
        case WM_KEYDOWN:
            if (!Designing && HandleKey(Message)) return;
            break;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            FLeftDown = false;
            break;
        case WM_SIZE: {
            const TLiveToken Alive = LiveToken();
            UpdateTextAreaWidth();
            UpdateItemHeights();
            if (!Alive.Alive()) return;
            break;
        }
        case WM_SYSTIMER:
            // Once the button is up the list box may stop its timer.
            if (!FLeftDown) break;
            if (!FNoMouseScrolling)
                PostMessage(WindowHandle(), WM_MOUSEMOVE, FLastMoveWParam, FLastMoveLParam);
            return;
        case WM_ERASEBKGND:
            if (Items().Count() == 0) break;
            HandleErase(Message);
            return;
        case CN_DRAWITEM:
            HandleDrawItem(Message);
            return;
        case WM_THEMECHANGED:
            FThemeServices->UpdateThemes();
            Invalidate();
            return;
        case CM_BCSELECTFOCUSED: {
            const int Index = static_cast<int>(Message.WParam);
            if (Index >= 0 && Index < Items().Count() && !IsHeader(Index) && GetItemIndex() >= 0 &&
                GetItemIndex() != Index)
                SetItemIndex(Index);
            return;
        }
        default:
            break;
    }
    TCustomListBox::WndProc(Message);
}

// --- The mouse --------------------------------------------------------------------------------

bool TBigCheckListBox::HandlePress(TMessage& Message) {
    const int X = LoWord(std::uintptr_t(Message.LParam)),
              Y = HiWord(std::uintptr_t(Message.LParam));
    const int Index = ItemAtPos({X, Y}, true);
    if (Index < 0 || IsHeader(Index)) return true;
    const TLiveToken Alive = LiveToken();
    FLeftDown = true;
    TCustomListBox::WndProc(Message);
    // A handler of OnChange may have freed the control.
    if (Alive.Alive() && FNoMouseScrolling) CallEvent(OnClick, this);
    return true;
}

// The item to go to from a header: above the list the one before it first, else the one after.
int TBigCheckListBox::HeaderTarget(int From, bool Above) const {
    if (Above) {
        if (HasPrevItem(From)) return FindPrevItem(From, -1);
        if (HasNextItem(From)) return FindNextItem(From, -1);
        return -1;
    }
    if (HasNextItem(From)) return FindNextItem(From, -1);
    if (HasPrevItem(From)) return FindPrevItem(From, -1);
    return -1;
}

bool TBigCheckListBox::HandleDrag(TMessage& Message) {
    if (!(Message.WParam & MK_LBUTTON)) return false;
    if (FNoMouseScrolling) return true;
    if (Items().Count() == 0) return true;  // nothing to track over
    FLastMoveWParam = Message.WParam;
    FLastMoveLParam = Message.LParam;
    const int RawX = LoWord(std::uintptr_t(Message.LParam));
    const int RawY = HiWord(std::uintptr_t(Message.LParam));
    int X = RawX, Y = RawY;
    if (X > Width()) X = Width() / 2;
    if (Y > 60000) Y = 3;
    if (Y > Height()) Y = Height() - 3;
    int Index = ItemAtPos({X, Y}, true);
    if (Index == -1) {
        Index = GetItemIndex();
        if (Y >= ItemRect(Items().Count() - 1).Bottom) return true;
    }
    const bool Above = RawY > 60000;
    if (IsHeader(Index)) {
        if (ItemAtPos({RawX, RawY}, true) >= 0) return true;
        const int Target = HeaderTarget(Index, Above);
        if (Target < 0) return true;
        Message.LParam = MakeLParam(X, ItemRect(Target).Top + 3);
        TCustomListBox::WndProc(Message);
        return true;
    }
    const TLiveToken Alive = LiveToken();
    TCustomListBox::WndProc(Message);
    if (!Alive.Alive()) return true;
    const int Sel = GetItemIndex();
    if (IsHeader(Sel)) {
        const int Target = HeaderTarget(Sel, Above);
        if (Target >= 0) TCustomListBox::SetItemIndex(Target);
    }
    return true;
}

void TBigCheckListBox::GetCheckboxClickRect(int Index, TRect& R) const {
    const TRect IR = ItemRect(Index);
    const int Indent = GetIndent(Index);
    const int Mid = IR.Top + (IR.Bottom - IR.Top) / 2;
    R = {IR.Left + FMarginX + Indent - FClickMargin, Mid - 6 - FClickMargin,
         IR.Left + FMarginX + Indent + 13 + FClickMargin, Mid + 7 + FClickMargin};
}

bool TBigCheckListBox::IsItemCheckable(int Index) const {
    return !IsHeader(Index) && GetItemEnabled(Index) && GetCheckboxVisible(Index);
}

void TBigCheckListBox::ToggleItem(int Index, const TRect& R) {
    SetCheck(Index, !GetCheck(Index));
    InvalidateRect(WindowHandle(), &R, false);
    CallEvent(OnChange, this, Index);
}

void TBigCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TLiveToken Alive = LiveToken();
    const int Index = ItemAtPos({X, Y}, true);
    if (Index >= 0) {
        TRect R;
        GetCheckboxClickRect(Index, R);
        if (PtInRect(R, {X, Y}) && IsItemCheckable(Index)) ToggleItem(Index, R);
    }
    if (Alive.Alive()) TCustomListBox::MouseDown(Button, Shift, X, Y);
}

void TBigCheckListBox::DblClick() {
    const TLiveToken Alive = LiveToken();
    TPoint P;
    GetCursorPos(P);
    P = ScreenToClient(P);
    const int Index = ItemAtPos(P, true);
    if (Index >= 0) {
        TRect R;
        GetCheckboxClickRect(Index, R);
        if (!PtInRect(R, P) && IsItemCheckable(Index)) ToggleItem(Index, R);
    }
    if (Alive.Alive()) TCustomListBox::DblClick();
}

// --- Keys -------------------------------------------------------------------------------------

int TBigCheckListBox::FindPrevItem(int Start, int Default) const {
    if (Start < 0) return Default;
    for (int I = std::min(Start, Items().Count() - 1); I >= 0; --I)
        if (!IsHeader(I)) return I;
    return Default;
}

int TBigCheckListBox::FindNextItem(int Start, int Default) const {
    for (int I = std::max(Start, 0); I < Items().Count(); ++I)
        if (!IsHeader(I)) return I;
    return Default;
}

bool TBigCheckListBox::SelectPrevItem(int Start) {
    const int I = FindPrevItem(Start, -1);
    if (I < 0) return false;
    SetItemIndex(I);
    return true;
}

bool TBigCheckListBox::SelectNextItem(int Start) {
    const int I = FindNextItem(Start, -1);
    if (I < 0) return false;
    SetItemIndex(I);
    return true;
}

bool TBigCheckListBox::HandleKey(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    switch (Message.WParam) {
        case VK_LEFT:
        case VK_UP:
            if (!SelectPrevItem(GetItemIndex() - 1) && Alive.Alive()) SetTopIndex(0);
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            SelectNextItem(GetItemIndex() + 1);
            return true;
        case VK_PRIOR:
            if (!HasPrevItem(GetItemIndex() - 1)) return true;
            TCustomListBox::WndProc(Message);
            if (!Alive.Alive()) return true;
            if (!SelectPrevItem(GetItemIndex()) && Alive.Alive()) SelectNextItem(GetItemIndex());
            if (Alive.Alive() && !HasPrevItem(GetItemIndex() - 1)) SetTopIndex(0);
            return true;
        case VK_NEXT:
            if (!HasNextItem(GetItemIndex() + 1)) return true;
            TCustomListBox::WndProc(Message);
            if (!Alive.Alive()) return true;
            if (!SelectNextItem(GetItemIndex()) && Alive.Alive()) SelectPrevItem(GetItemIndex());
            return true;
        case VK_HOME:
            SetTopIndex(0);
            SelectNextItem(0);
            return true;
        case VK_END:
            SelectPrevItem(Items().Count() - 1);
            return true;
        default:
            return false;
    }
}

void TBigCheckListBox::KeyDown(int& Key, TShiftState Shift) {
    const TLiveToken Alive = LiveToken();
    if (Key == VK_RETURN || Key == VK_SPACE) {
        const int Index = GetItemIndex();
        if (Index >= 0 && IsItemCheckable(Index)) {
            TRect R;
            GetCheckboxClickRect(Index, R);
            ToggleItem(Index, R);
        }
    }
    if (Alive.Alive()) TCustomListBox::KeyDown(Key, Shift);
}

// --- Erasing and drawing ----------------------------------------------------------------------

// Only what the rows leave below the last one; the rows paint themselves whole.
void TBigCheckListBox::HandleErase(TMessage& Message) {
    Message.Result = 1;
    auto* DC = reinterpret_cast<TCanvas*>(Message.WParam);
    if (!DC) return;
    const TRect L = ItemRect(Items().Count() - 1);
    if (Height() <= L.Bottom) return;
    DC->Brush().SetStyle(bsSolid);
    DC->Brush().SetColor(MakeRealColor(Color()));
    DC->FillRect({L.Left, L.Bottom, Width(), Height() + 1});
}

// The focused row left unselected is selected after the paint, never during it.
void TBigCheckListBox::HandleDrawItem(TMessage& Message) {
    Message.Result = 1;
    auto* D = reinterpret_cast<TDrawItemStruct*>(Message.LParam);
    if (!D || !D->hDC) return;
    TCanvas& C = *D->hDC;
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(Color());
    const TOwnerDrawState State = TOwnerDrawState::FromBits(D->itemState);
    if (D->itemID >= 0)
        DrawItem(D->itemID, D->rcItem, State);
    else
        C.FillRect(D->rcItem);
    if (State.Contains(odFocused) && !State.Contains(odSelected) && GetItemIndex() >= 0 &&
        D->itemID >= 0)
        PostMessage(WindowHandle(), CM_BCSELECTFOCUSED, WPARAM(D->itemID), 0);
}

}  // namespace morvane
