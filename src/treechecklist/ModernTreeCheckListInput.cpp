// Selection, keyboard and mouse.
//
// A selection position is (section index, item index, sub-position): sub-position 0 is the
// item itself, k ≥ 1 its sub-item k − 1. The positions in order are, for each item, the item
// and then, unless it is rolled in, its sub-items. Every change ends in a full repaint.
//
// What input does, by what the press hits (the last mouse rectangle under it):
//
//   input          hits                          does
//   press          nothing, inside the canvas    deselects every item
//   press          a sub-item's check box        toggles it if its check is enabled; selects it
//   press          a sub-item elsewhere          selects the sub-item
//   press          an item's check box           checks or unchecks it if enabled; selects it
//   press          an item's roll glyph          rolls it in or out; selects it
//   press          the selected item's body      nothing: no repaint, no inherited handling
//   press          an item's body or caption     selects the item
//   double click   a check box or roll glyph     a second press
//   double click   a sub-item's caption          toggles it if its check is enabled
//   double click   an item's caption             checks or unchecks it if enabled
//   double click   an item's body                rolls it in or out
//   Up, PgUp       (a selection)                 the previous position, or scrolls to the top
//   Down, PgDn     (a selection)                 the next position, or scrolls to the bottom
//   Left           (a selection)                 a sub-item: its item; an item: rolls it in
//   Right          (an item selected)            rolls it out, or selects its first sub-item
//   Home           -                             selects the first item, scrolls to the top
//   End            -                             selects the last position, scrolls to the end
//   Return, Space  (a selection)                 toggles its check, also when disabled
//
// The click guard (sfProcessingClick), its two states:
//
//   from        event                                   to
//   idle        press or double click                   processing
//   processing  press or double click                   processing (ignored whole)
//   processing  the handler returns, by any way out     idle, if the control still exists
//
// The guard is held while the inherited handling and whatever application code it runs are
// under way; an event handler may destroy the control, so the guard checks it is alive.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "gui/kernel/SystemInfo.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

namespace {

// What the wheel setting reads when the user asked for one page per notch.
constexpr unsigned kWheelPageScroll = UINT_MAX;
constexpr int kWheelDelta = 120;
constexpr int kWheelLinePixels = 20;
// Paging keeps positions within the client height less this of the starting one.
constexpr int kPageKeep = 16;

// Holds sfProcessingClick for one handler.
class TClickGuard {
  public:
    TClickGuard(TTCLStateFlags& Flags, TLiveToken Alive) : FFlags(Flags), FAlive(std::move(Alive)) {
        FFlags.Include(sfProcessingClick);
    }
    ~TClickGuard() { Release(); }
    TClickGuard(const TClickGuard&) = delete;
    TClickGuard& operator=(const TClickGuard&) = delete;
    void Release() {
        if (FHeld && FAlive.Alive()) FFlags.Exclude(sfProcessingClick);
        FHeld = false;
    }

  private:
    TTCLStateFlags& FFlags;
    TLiveToken FAlive;
    bool FHeld = true;
};

}  // namespace

// --- Selection --------------------------------------------------------------------------------

void TModernTreeCheckList::SelectItem(TModernTreeCheckListItem* Item, TObject* Part,
                                      bool NoScroll) {
    for (TModernTreeCheckListSection* Section : *FSections)
        for (TModernTreeCheckListItem* Each : Section->Items()) Each->SetSelected(Each == Item);
    // Other items keep their SelPart.
    if (Item) Item->SetSelPart(Part);
    if (!NoScroll) MakeSelectionVisible();
}

bool TModernTreeCheckList::GetCurrentSelectionPos(int& SectionIndex, int& ItemIndex,
                                                  int& SubPos) const {
    for (int S = 0; S < FSections->Count(); ++S) {
        const TModernTreeCheckListItemList& Items = FSections->Get(S)->Items();
        for (int I = 0; I < Items.Count(); ++I) {
            const TModernTreeCheckListItem* Item = Items.Get(I);
            if (!Item->Selected()) continue;
            if (!Item->SelPart()) return false;
            SectionIndex = S;
            ItemIndex = I;
            SubPos = 0;
            if (!Item->RolledIn() && Item->SelPart() != Item) {
                const auto* Part = static_cast<const TModernTreeCheckListSubItem*>(Item->SelPart());
                SubPos = Item->SubItems().IndexOf(Part) + 1;  // 0 when not among them
            }
            return true;
        }
    }
    return false;
}

bool TModernTreeCheckList::ValidPosition(int SectionIndex, int ItemIndex, int SubPos) const {
    if (SectionIndex < 0 || SectionIndex >= FSections->Count()) return false;
    const TModernTreeCheckListItemList& Items = FSections->Get(SectionIndex)->Items();
    if (ItemIndex < 0 || ItemIndex >= Items.Count()) return false;
    const TModernTreeCheckListItem* Item = Items.Get(ItemIndex);
    return SubPos >= 0 && SubPos <= (Item->RolledIn() ? 0 : Item->SubItems().Count());
}

TObject* TModernTreeCheckList::ElementAt(int SectionIndex, int ItemIndex, int SubPos) const {
    TModernTreeCheckListItem* Item = FSections->Get(SectionIndex)->Items().Get(ItemIndex);
    if (SubPos == 0) return Item;
    return Item->SubItems().Get(SubPos - 1);
}

int TModernTreeCheckList::PositionY(int SectionIndex, int ItemIndex, int SubPos) const {
    const TModernTreeCheckListItem* Item = FSections->Get(SectionIndex)->Items().Get(ItemIndex);
    return SubPos == 0 ? Item->AbsYPos() : Item->SubItems().Get(SubPos - 1)->AbsYPos();
}

void TModernTreeCheckList::SelectPosition(int SectionIndex, int ItemIndex, int SubPos,
                                          bool NoScroll) {
    SelectItem(FSections->Get(SectionIndex)->Items().Get(ItemIndex),
               ElementAt(SectionIndex, ItemIndex, SubPos), NoScroll);
}

// Every start position is checked before anything is read at it.
bool TModernTreeCheckList::FindNextSelectionPosDown(int SectionIndex, int ItemIndex, int SubPos,
                                                    bool Page, int& NewSectionIndex,
                                                    int& NewItemIndex, int& NewSubPos) const {
    if (!ValidPosition(SectionIndex, ItemIndex, SubPos)) return false;
    const int Y0 = PositionY(SectionIndex, ItemIndex, SubPos);
    const int Reach = ClientHeight() - kPageKeep;
    bool Found = false;
    int FirstSub = SubPos + 1;
    for (int S = SectionIndex; S < FSections->Count(); ++S) {
        const TModernTreeCheckListItemList& Items = FSections->Get(S)->Items();
        for (int I = S == SectionIndex ? ItemIndex : 0; I < Items.Count(); ++I) {
            const TModernTreeCheckListItem* Item = Items.Get(I);
            const int Last = Item->RolledIn() ? 0 : Item->SubItems().Count();
            for (int P = FirstSub; P <= Last; ++P) {
                if (Page && PositionY(S, I, P) - Y0 > Reach) return Found;
                NewSectionIndex = S;
                NewItemIndex = I;
                NewSubPos = P;
                if (!Page) return true;
                Found = true;
            }
            FirstSub = 0;
        }
    }
    return Found;
}

bool TModernTreeCheckList::FindNextSelectionPosUp(int SectionIndex, int ItemIndex, int SubPos,
                                                  bool Page, int& NewSectionIndex,
                                                  int& NewItemIndex, int& NewSubPos) const {
    if (!ValidPosition(SectionIndex, ItemIndex, SubPos)) return false;
    const int Y0 = PositionY(SectionIndex, ItemIndex, SubPos);
    const int Reach = ClientHeight() - kPageKeep;
    bool Found = false;
    int FirstSub = SubPos - 1;
    for (int S = SectionIndex; S >= 0; --S) {
        const TModernTreeCheckListItemList& Items = FSections->Get(S)->Items();
        for (int I = S == SectionIndex ? ItemIndex : Items.Count() - 1; I >= 0; --I) {
            if (I != ItemIndex || S != SectionIndex) {
                const TModernTreeCheckListItem* Item = Items.Get(I);
                FirstSub = Item->RolledIn() ? 0 : Item->SubItems().Count();
            }
            for (int P = FirstSub; P >= 0; --P) {
                if (Page && Y0 - PositionY(S, I, P) > Reach) return Found;
                NewSectionIndex = S;
                NewItemIndex = I;
                NewSubPos = P;
                if (!Page) return true;
                Found = true;
            }
        }
    }
    return Found;
}

void TModernTreeCheckList::MakeSelectionVisible() {
    int S = 0, I = 0, Sub = 0;
    if (!GetCurrentSelectionPos(S, I, Sub)) return;
    const TModernTreeCheckListItem* Item = FSections->Get(S)->Items().Get(I);
    int Top = Item->AbsYPos(), H = Item->Height();
    if (Sub > 0) {
        const TModernTreeCheckListSubItem* SubItem = Item->SubItems().Get(Sub - 1);
        Top = SubItem->AbsYPos();
        H = SubItem->Height();
    } else if (!Item->RolledIn()) {
        // Just the caption line of a rolled-out item.
        H = Item->SubItems().AbsYPos() - Item->AbsYPos() - ItemLayout[spBottom] -
            SubItemListLayout[pdTop] - 2;
    }
    if (Top < FOffsetY) {
        // A sub-item also brings its list's frame above it into view.
        const int Extra = Sub > 0 ? ItemLayout[spTop] + 1 : 0;
        SetOffsetY(Top - ScrollMargin - Extra, false);
    } else if (FOffsetY + ClientHeight() < Top + H) {
        SetOffsetY(Top + H - ClientHeight() + ScrollMargin, false);
    }
}

void TModernTreeCheckList::ToggleCheck(int SectionIndex, int ItemIndex, int SubPos) {
    TModernTreeCheckListItem* Item = FSections->Get(SectionIndex)->Items().Get(ItemIndex);
    if (SubPos > 0) {
        TModernTreeCheckListSubItem* SubItem = Item->SubItems().Get(SubPos - 1);
        SubItem->SetChecked(!SubItem->Checked());
    } else {
        Item->SetCheckedEx(Item->GetCheckedEx() == chkChecked ? chkUnchecked : chkChecked);
    }
}

// --- Messages ---------------------------------------------------------------------------------

void TModernTreeCheckList::RenderShownPart() {
    if (Parent() && ImageRect() != VisiblePart()) DrawBitmap();
}

// Handles a click on what R names (nullptr: empty space) and repaints.
bool TModernTreeCheckList::ClickOn(const TMouseRect* R, TPoint Client) {
    if (!R) {
        // The client point, not the content point: a click outside what the canvas covers
        // changes nothing.
        if (!GetCanvas().ClipRect().Contains(Client)) return true;
        for (TModernTreeCheckListSection* Section : *FSections)
            for (TModernTreeCheckListItem* Item : Section->Items()) Item->SetSelected(false);
        RepaintTree();
        return true;
    }
    if (auto* SubItem = dynamic_cast<TModernTreeCheckListSubItem*>(R->Owner())) {
        if (R->Pos() == pieCheckbox && SubItem->CheckEnabled())
            SubItem->SetChecked(!SubItem->Checked());
        SelectItem(SubItem->Item(), SubItem, false);
        RepaintTree();
        return true;
    }
    auto* Item = dynamic_cast<TModernTreeCheckListItem*>(R->Owner());
    if (!Item) return true;
    switch (R->Pos()) {
        case pieCheckbox:
            if (Item->Enabled())
                Item->SetCheckedEx(Item->GetCheckedEx() == chkChecked ? chkUnchecked : chkChecked);
            break;
        case pieRollGlyph:
            Item->SetRolledIn(!Item->RolledIn());
            break;
        case pieBody: {
            int S = 0, I = 0, Sub = 0;
            if (GetCurrentSelectionPos(S, I, Sub) && FSections->Get(S)->Items().Get(I) == Item)
                return false;
            break;
        }
        case pieMainText:
            break;
    }
    SelectItem(Item, Item, false);
    RepaintTree();
    return true;
}

// The content is drawn inside the border: a client point lies the border's width further left
// and up in it, and the scroll offset further down.
TPoint TModernTreeCheckList::ContentPoint(TPoint Client) const {
    return {Client.X - BorderWidthH(), Client.Y - BorderWidthV() + FOffsetY};
}

void TModernTreeCheckList::WMLButtonDown(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    if (CanFocus()) {
        SetFocus();
        // OnEnter and OnExit run application code.
        if (!Alive.Alive()) return;
    }
    if (FStateFlags.Contains(sfProcessingClick)) return;
    TClickGuard Guard(FStateFlags, Alive);
    RenderShownPart();
    const TPoint Client = LParamToPoint(Message.LParam);
    if (!ClickOn(FMouseRects->DoHitTest(ContentPoint(Client)), Client)) return;
    TMVWinControl::WMLButtonDown(Message);
}

void TModernTreeCheckList::WMLButtonDblClk(TMessage& Message) {
    if (FStateFlags.Contains(sfProcessingClick)) return;
    const TLiveToken Alive = LiveToken();
    TClickGuard Guard(FStateFlags, Alive);
    RenderShownPart();
    const TPoint Client = LParamToPoint(Message.LParam);
    const TMouseRect* R = FMouseRects->DoHitTest(ContentPoint(Client));
    auto* SubItem = R ? dynamic_cast<TModernTreeCheckListSubItem*>(R->Owner()) : nullptr;
    auto* Item = R ? dynamic_cast<TModernTreeCheckListItem*>(R->Owner()) : nullptr;
    if (R && (R->Pos() == pieCheckbox || R->Pos() == pieRollGlyph)) {
        // The second press of the double click counts as a press of its own: the inherited
        // button-down handler runs, the inherited double-click handler does not.
        Guard.Release();
        WMLButtonDown(Message);
        return;
    }
    if (R && R->Pos() == pieMainText && SubItem) {
        if (SubItem->CheckEnabled()) SubItem->SetChecked(!SubItem->Checked());
        RepaintTree();
    } else if (R && R->Pos() == pieMainText && Item) {
        if (Item->Enabled())
            Item->SetCheckedEx(Item->GetCheckedEx() == chkChecked ? chkUnchecked : chkChecked);
        RepaintTree();
    } else if (R && R->Pos() == pieBody && Item) {
        Item->SetRolledIn(!Item->RolledIn());
        BeginUpdate();
        Draw();
        Repaint();
        EndUpdate();
    }
    TMVWinControl::WMLButtonDblClk(Message);
}

void TModernTreeCheckList::CMMouseWheel(TMessage& Message) {
    TMVWinControl::Dispatch(Message);
    if (Message.Result != 0) return;
    Message.Result = 1;
    if (ClientHeight() >= FContentHeight) return;
    unsigned Lines = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
    const std::int64_t Pixels =
        WheelScrollPixels(GetWheelDelta(Message.WParam), Lines, ClientHeight());
    SetOffsetY(ClampToInt(std::int64_t(FOffsetY) - Pixels), false);
}

std::int64_t TModernTreeCheckList::WheelScrollPixels(int WheelDelta, unsigned Lines,
                                                     int ClientHeight) {
    const std::int64_t Delta = WheelDelta;
    if (Lines == kWheelPageScroll) return Delta * ClientHeight / kWheelDelta;
    return Delta * std::int64_t(Lines) / kWheelDelta * kWheelLinePixels;
}

void TModernTreeCheckList::WMGetDlgCode(TMessage& Message) {
    TMVWinControl::Dispatch(Message);
    Message.Result |= DLGC_WANTARROWS;
}

void TModernTreeCheckList::WMKeyDown(TMessage& Message) {
    if (ComponentState().Contains(csDesigning) || !HandleKey(int(Message.WParam))) {
        TMVWinControl::Dispatch(Message);
    }
}

// Keys that need a selection do nothing without one, not even a repaint.
bool TModernTreeCheckList::HandleKey(int Key) {
    int S = 0, I = 0, Sub = 0;
    const bool HasSelection = GetCurrentSelectionPos(S, I, Sub);
    int NS = 0, NI = 0, NSub = 0;
    switch (Key) {
        case VK_UP:
        case VK_PRIOR:
            if (!HasSelection) return true;
            if (FindNextSelectionPosUp(S, I, Sub, Key == VK_PRIOR, NS, NI, NSub))
                SelectPosition(NS, NI, NSub, false);
            else
                SetOffsetY(0, false);
            break;
        case VK_DOWN:
        case VK_NEXT:
            if (!HasSelection) return true;
            if (FindNextSelectionPosDown(S, I, Sub, Key == VK_NEXT, NS, NI, NSub))
                SelectPosition(NS, NI, NSub, false);
            else if (ClientHeight() < FContentHeight)
                SetOffsetY(FContentHeight - ClientHeight(), false);
            break;
        case VK_LEFT: {
            if (!HasSelection) return true;
            TModernTreeCheckListItem* Item = FSections->Get(S)->Items().Get(I);
            if (Sub > 0)
                SelectItem(Item, Item, false);
            else if (!Item->RolledIn())
                Item->SetRolledIn(true);
            break;
        }
        case VK_RIGHT: {
            if (!HasSelection || Sub > 0) return true;
            TModernTreeCheckListItem* Item = FSections->Get(S)->Items().Get(I);
            if (Item->RolledIn())
                Item->SetRolledIn(false);
            else if (Item->SubItems().Count() > 0)
                SelectItem(Item, Item->SubItems().Get(0), false);
            break;
        }
        case VK_HOME:
            if (FSections->Count() > 0 && FSections->Get(0)->Items().Count() > 0) {
                TModernTreeCheckListItem* First = FSections->Get(0)->Items().Get(0);
                SelectItem(First, First, true);
                SetOffsetY(0, false);
            }
            break;
        case VK_END: {
            if (FSections->Count() > 0) {
                const TModernTreeCheckListItemList& Items =
                    FSections->Get(FSections->Count() - 1)->Items();
                if (Items.Count() > 0) {
                    TModernTreeCheckListItem* Last = Items.Get(Items.Count() - 1);
                    const bool ToSubItem = !Last->RolledIn() && Last->SubItems().Count() > 0;
                    SelectItem(Last,
                               ToSubItem ? static_cast<TObject*>(
                                               Last->SubItems().Get(Last->SubItems().Count() - 1))
                                         : Last,
                               true);
                }
            }
            if (ClientHeight() < FContentHeight) SetOffsetY(FContentHeight - ClientHeight(), false);
            break;
        }
        case VK_RETURN:
        case VK_SPACE:
            // Also for a disabled item and a sub-item without check box, unlike the mouse.
            if (!HasSelection) return true;
            ToggleCheck(S, I, Sub);
            break;
        default:
            return false;
    }
    FShowFocusRect = true;
    RepaintTree();
    return true;
}

}  // namespace morvane
