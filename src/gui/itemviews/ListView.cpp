// TListView's model: the columns, the items, the selection and the properties.

#include "gui/itemviews/ListView.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "gui/kernel/Messages.h"

namespace morvane {

namespace {

// Accepts 0 to Count - 1 and rejects Index equal to Count, which is why TListItems::Insert, where
// that value means append, makes its own test. What opens the message: "Column" with index 5 gives
// "Column index out of bounds (5)".
void CheckListIndex(int Index, int Count, const char* What) {
    if (Index < 0 || Index >= Count)
        throw EListError(Format("%s index out of bounds (%d)", What, Index));
}

}  // namespace

// --- TListColumn ------------------------------------------------------------------------------

void TListColumn::SetCaption(const std::string& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    // The setters return early on an equal value, so the owner recomputes its scroll bars and
    // repaints only for a real change.
    FOwner->ColumnsChanged();
}

void TListColumn::SetWidth(int Value) {
    if (Value < 0) throw ERangeError(Format("A column's width cannot be negative (%d)", Value));
    if (FWidth == Value) return;
    FWidth = Value;
    FOwner->ColumnsChanged();
}

void TListColumn::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    FOwner->ColumnsChanged();
}

// The position is searched for on each call, not stored, so it stays right after Move, Delete or
// Clear without renumbering. The search is linear, and gives -1 for a column that is not in the
// list.
int TListColumn::Index() const {
    return FOwner->Columns().IndexOf(this);
}

void TListColumn::Assign(const TPersistent& Source) {
    const auto* Other = dynamic_cast<const TListColumn*>(&Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    // The fields are copied directly, not through the setters, so the view is told once instead of
    // up to three times. FOwner is left alone: the column stays in its own view.
    FCaption = Other->FCaption;
    FWidth = Other->FWidth;
    FAlignment = Other->FAlignment;
    FOwner->ColumnsChanged();
}

// --- TListColumns -----------------------------------------------------------------------------

TListColumn* TListColumns::Items(int Index) const {
    CheckListIndex(Index, Count(), "Column");
    return FItems[static_cast<std::size_t>(Index)].get();
}

TListColumn* TListColumns::Add() {
    // Each column is held by its own unique_ptr, so the pointer returned here stays valid when the
    // vector grows or columns move. It ends with Delete or Clear.
    FItems.push_back(std::make_unique<TListColumn>(FOwner));
    FOwner.ColumnsChanged();
    return FItems.back().get();
}

void TListColumns::Delete(int Index) {
    CheckListIndex(Index, Count(), "Column");
    FItems.erase(FItems.begin() + Index);
    FOwner.ColumnsChanged();
}

void TListColumns::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    FOwner.ColumnsChanged();
}

void TListColumns::Move(int CurIndex, int NewIndex) {
    CheckListIndex(CurIndex, Count(), "Column");
    CheckListIndex(NewIndex, Count(), "Column");
    if (CurIndex == NewIndex) return;
    auto Column = std::move(FItems[static_cast<std::size_t>(CurIndex)]);
    FItems.erase(FItems.begin() + CurIndex);
    // NewIndex is the position after the removal. With A B C D, Move(0, 2) first leaves B C D and
    // then gives B C A D; for Move(0, 3) the insertion point is the end of the shortened vector.
    FItems.insert(FItems.begin() + NewIndex, std::move(Column));
    FOwner.ColumnsChanged();
}

int TListColumns::IndexOf(const TListColumn* Column) const {
    for (std::size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I].get() == Column) return static_cast<int>(I);
    return -1;
}

// --- TListItem --------------------------------------------------------------------------------

TListItem::TListItem(TCustomListView& Owner)
    : FOwner(&Owner), FSubItems(std::make_unique<TStringList>()) {
    // The handler captures this, so the item must stay at one address; the class forbids copying
    // and the list holds items by pointer. The index is looked up at the time of the change, as
    // rows may have shifted since.
    FSubItems->OnChange = [this](TObject*) { FOwner->InvalidateItem(Index()); };
}

TListItem::~TListItem() {
    // Detached before the members are destroyed, so that no change report from the string list can
    // reach a half-destroyed item.
    FSubItems->OnChange = nullptr;
}

void TListItem::SetCaption(const std::string& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    FOwner->InvalidateItem(Index());
}

void TListItem::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    FOwner->InvalidateItem(Index());
}

bool TListItem::Selected() const {
    // Without the first test an item outside the list, whose Index is -1, would match an FSelected
    // of -1 and count as selected.
    return FOwner->FSelected >= 0 && FOwner->FSelected == Index();
}

void TListItem::SetSelected(bool Value) {
    const int I = Index();
    if (Value)
        FOwner->ChangeSelection(I);
    else if (Selected())
        FOwner->ChangeSelection(-1);
}

int TListItem::Index() const {
    return FOwner->Items().IndexOf(this);
}

void TListItem::MakeVisible() {
    FOwner->ScrollIntoView(Index());
}

// --- TListItems -------------------------------------------------------------------------------

TListItem* TListItems::Items(int Index) const {
    CheckListIndex(Index, Count(), "List item");
    return FItems[static_cast<std::size_t>(Index)].get();
}

TListItem* TListItems::Add() {
    return Insert(Count());
}

TListItem* TListItems::Insert(int Index) {
    if (Index < 0 || Index > Count())
        throw EListError(Format("List item index out of bounds (%d)", Index));
    auto It = FItems.insert(FItems.begin() + Index, std::make_unique<TListItem>(FOwner));
    // Keeps the selection on the same item, without an event: with row 2 selected, an insertion at
    // 2 or before makes it row 3, while one at 3 leaves it.
    if (FOwner.FSelected >= Index) ++FOwner.FSelected;
    FOwner.ItemsChanged();
    return It->get();
}

void TListItems::Delete(int Index) {
    CheckListIndex(Index, Count(), "List item");
    // Must come before the erase: the selection handler is given the item being removed, which has
    // to exist still.
    FOwner.ItemRemoving(Index);
    FItems.erase(FItems.begin() + Index);
    FOwner.ItemsChanged();
}

void TListItems::Clear() {
    if (FItems.empty()) return;
    // Deselecting comes first, while the item passed to the selection handler still exists.
    FOwner.ChangeSelection(-1);
    FItems.clear();
    FOwner.FTopIndex = 0;
    FOwner.ItemsChanged();
}

int TListItems::IndexOf(const TListItem* Item) const {
    for (std::size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I].get() == Item) return static_cast<int>(I);
    return -1;
}

void TListItems::BeginUpdate() {
    ++FOwner.FUpdateCount;
}

void TListItems::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never drops below zero
    // here. With nested pairs only the outermost one reports, once for all the changes.
    if (FOwner.FUpdateCount <= 0) return;
    if (--FOwner.FUpdateCount == 0) FOwner.ItemsChanged();
}

// --- TCustomListView --------------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* AOwner)
    : TStdControl(AOwner), FColumns(*this), FItems(*this) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 250, 150);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
    FVertBar = AddChildScrollBar(*this, sbVertical);
    FVertBar->OnChange = [this](TObject*) { SetTopIndex(FVertBar->Position()); };
    FHorzBar = AddChildScrollBar(*this, sbHorizontal);
    FHorzBar->SetSmallChange(10);
    FHorzBar->OnChange = [this](TObject*) {
        // A report that leaves the position as it was causes no repaint.
        if (FHorzOffset == FHorzBar->Position()) return;
        FHorzOffset = FHorzBar->Position();
        Invalidate();
    };
}

TCustomListView::~TCustomListView() {
    // The items go first: their lists report changes to the view.
    FItems.FItems.clear();
    // Takes back the free notification, so the image list does not keep a reference to a destroyed
    // view.
    SetSmallImages(nullptr);
}

void TCustomListView::Notification(TComponent* AComponent, TOperation Operation) {
    TStdControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // The image list is going away by itself, so the pointer is just dropped, without the setter's
    // RemoveFreeNotification.
    if (AComponent == FSmallImages) {
        FSmallImages = nullptr;
        Invalidate();
    }
    if (AComponent == FVertBar) FVertBar = nullptr;
    if (AComponent == FHorzBar) FHorzBar = nullptr;
}

void TCustomListView::SetViewStyle(TViewStyle Value) {
    if (FViewStyle == Value) return;
    FViewStyle = Value;
    ColumnsChanged();
}

void TCustomListView::SetShowColumnHeaders(bool Value) {
    if (FShowColumnHeaders == Value) return;
    FShowColumnHeaders = Value;
    ColumnsChanged();
}

void TCustomListView::SetRowSelect(bool Value) {
    if (FRowSelect == Value) return;
    FRowSelect = Value;
    Invalidate();
}

void TCustomListView::SetGridLines(bool Value) {
    if (FGridLines == Value) return;
    FGridLines = Value;
    Invalidate();
}

void TCustomListView::SetHideSelection(bool Value) {
    if (FHideSelection == Value) return;
    FHideSelection = Value;
    Invalidate();
}

void TCustomListView::SetBorderStyle(TBorderStyle Value) {
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidArgument("A list view's border style is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    ColumnsChanged();
}

void TCustomListView::SetSmallImages(TCustomImageList* Value) {
    if (FSmallImages == Value) return;
    // The old list's notification is withdrawn before the new one is asked for; either list may be
    // null. The scroll bars are then recomputed, as the images' height affects the row height.
    if (FSmallImages) FSmallImages->RemoveFreeNotification(this);
    FSmallImages = Value;
    if (FSmallImages) FSmallImages->FreeNotification(this);
    ItemsChanged();
}

TListItem* TCustomListView::Selected() const {
    return FSelected >= 0 ? FItems.Items(FSelected) : nullptr;
}

void TCustomListView::SetSelected(TListItem* Item) {
    if (Item && &Item->ListView() != this)
        throw EInvalidArgument("The item belongs to another list view");
    ChangeSelection(Item ? Item->Index() : -1);
}

void TCustomListView::SetItemIndex(int Value) {
    // With three items, 0 to 2 select and 3 or -5 become -1, so ChangeSelection never gets an
    // index past the end from here.
    ChangeSelection(Value >= 0 && Value < FItems.Count() ? Value : -1);
}

// The state changes first, then the item that lost the selection hears of it, then the one
// that gained it; a handler may free the view.
void TCustomListView::ChangeSelection(int Index) {
    if (Index == FSelected) return;
    const int Old = FSelected;
    FSelected = Index;
    InvalidateItem(Old);
    InvalidateItem(Index);
    const TLiveToken Alive = LiveToken();
    if (Old >= 0 && Old < FItems.Count()) SelectItem(FItems.Items(Old), false);
    // The first handler may have freed the view or selected something else. In the second case the
    // nested call has already reported its own change, and going on would announce an item that is
    // no longer selected.
    if (!Alive.Alive() || FSelected != Index) return;
    if (Index >= 0) SelectItem(FItems.Items(Index), true);
}

void TCustomListView::SelectItem(TListItem* Item, bool Selected) {
    CallEvent(OnSelectItem, this, Item, Selected);
}

void TCustomListView::ColumnClick(TListColumn* Column) {
    CallEvent(OnColumnClick, this, Column);
}

// Runs while the item is still in the list. Removing a row above the selection only renumbers it,
// without an event: with row 4 selected, deleting row 1 makes it row 3.
void TCustomListView::ItemRemoving(int Index) {
    if (Index == FSelected)
        ChangeSelection(-1);
    else if (Index < FSelected)
        --FSelected;
}

void TCustomListView::ItemsChanged() {
    // Between BeginUpdate and EndUpdate nothing is recomputed or reported; EndUpdate calls this
    // again once the count is back to zero.
    if (FUpdateCount > 0) return;
    UpdateScrollBars();
    Invalidate();
    CallEvent(OnChange, this);
}

// Unlike ItemsChanged, this takes no notice of FUpdateCount and does not fire OnChange.
void TCustomListView::ColumnsChanged() {
    UpdateScrollBars();
    Invalidate();
}

void TCustomListView::InvalidateItem(int Index) {
    // Skipped during an update, because the final EndUpdate repaints the whole view. A negative
    // index is normal here: it comes from "no selection" and from items not in the list.
    if (FUpdateCount > 0 || Index < 0) return;
    const TRect R = ItemRect(Index);
    if (!R.IsEmpty()) InvalidateClientRect(R, true);
}

void TCustomListView::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS;
            return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The base class handles the focus change first, then the selected row is repainted.
            TStdControl::Dispatch(Message);
            InvalidateItem(FSelected);
            return;
        case CM_FONTCHANGED:
            TStdControl::Dispatch(Message);
            // The row height follows the font, so the scroll bars have to be worked out again
            // after the base class has handled the change.
            ColumnsChanged();
            return;
        default:
            TStdControl::Dispatch(Message);
            return;
    }
}

}  // namespace morvane
