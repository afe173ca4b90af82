// Menu items, the popup menu component and shortcut texts. Showing and operating the menu is
// in MenuSession.cpp, its windows in MenuWindow.cpp.

#include "gui/menus/Menus.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "gui/kernel/ImgList.h"
#include "gui/kernel/Messages.h"

namespace morvane {

// --- Shortcuts --------------------------------------------------------------------------------

TShortCut ShortCut(int Key, TShiftState Shift) {
    // The mask keeps a key code out of the modifier bits above it. Ctrl+Shift+S packs as 0x53 |
    // 0x2000 | 0x4000 = 0x6053; key 0 without modifiers gives scNone.
    TShortCut Result = TShortCut(Key & 0xFF);
    if (Shift.Contains(ssShift)) Result |= scShift;
    if (Shift.Contains(ssCtrl)) Result |= scCtrl;
    if (Shift.Contains(ssAlt)) Result |= scAlt;
    return Result;
}

namespace {

// Letter and digit keys have the codes of their ASCII characters, so a cast names them. An empty
// result means the key has no name, which ShortCutToText relies on.
std::string KeyName(int Key) {
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return std::string(1, char(Key));
    if (Key >= VK_F1 && Key <= VK_F12) return "F" + IntToStr(Key - VK_F1 + 1);
    switch (Key) {
        case VK_BACK:
            return "BkSp";
        case VK_TAB:
            return "Tab";
        case VK_RETURN:
            return "Enter";
        case VK_ESCAPE:
            return "Esc";
        case VK_SPACE:
            return "Space";
        case VK_PRIOR:
            return "PgUp";
        case VK_NEXT:
            return "PgDn";
        case VK_END:
            return "End";
        case VK_HOME:
            return "Home";
        case VK_LEFT:
            return "Left";
        case VK_UP:
            return "Up";
        case VK_RIGHT:
            return "Right";
        case VK_DOWN:
            return "Down";
        case VK_INSERT:
            return "Ins";
        case VK_DELETE:
            return "Del";
        default:
            return "";
    }
}

}  // namespace

std::string ShortCutToText(TShortCut Value) {
    const std::string Name = KeyName(Value & 0xFF);
    // Modifiers without a nameable key give no text at all, not a dangling "Ctrl+". scNone ends
    // here too, since its low byte 0 has no name.
    if (Name.empty()) return "";
    std::string Result;
    if (Value & scCtrl) Result += "Ctrl+";
    if (Value & scShift) Result += "Shift+";
    if (Value & scAlt) Result += "Alt+";
    return Result + Name;
}

// --- TMenuItem --------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // Notifications go out and the token expires before the tree changes, so an open menu never
    // shows an item that is half gone.
    Destroying();
    while (!FItems.empty()) delete FItems.back();
    // This is also what ends the loop above: each deleted sub-item takes itself out of FItems
    // through its own destructor.
    if (FParent) FParent->Remove(this);
}

// Like the other setters that report a change, this returns early on an equal value, so an open
// menu is not told to measure again for nothing.
void TMenuItem::SetCaption(const std::string& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    Changed();
}

void TMenuItem::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Changed();
}

void TMenuItem::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Changed();
}

void TMenuItem::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    // Only checking clears the group; unchecking the checked radio item leaves the group with none
    // checked.
    if (Value && FRadioItem) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetRadioItem(bool Value) {
    if (FRadioItem == Value) return;
    FRadioItem = Value;
    if (Value && FChecked) TurnSiblingsOff();
    Changed();
}

void TMenuItem::SetGroupIndex(std::uint8_t Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    if (FRadioItem && FChecked) TurnSiblingsOff();
    Changed();
}

// Keeps at most one checked radio item per GroupIndex among siblings. Every change that could
// break this calls it: checking, becoming a radio item, changing group and being inserted. Without
// a parent there is nothing to compare, so Insert settles it later.
void TMenuItem::TurnSiblingsOff() {
    if (!FParent) return;
    for (TMenuItem* Sibling : FParent->FItems)
        if (Sibling != this && Sibling->FRadioItem && Sibling->FGroupIndex == FGroupIndex &&
            Sibling->FChecked) {
            Sibling->FChecked = false;
            Sibling->Changed();
        }
}

void TMenuItem::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut Value) {
    if (FShortCut == Value) return;
    FShortCut = Value;
    Changed();
}

void TMenuItem::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    Changed();
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format("Menu index %d out of range (%d items)", Index, Count()));
    return FItems[std::size_t(Index)];
}

// Gives -1 for an absent item and for nullptr, which Insert never lets into the list.
int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : int(It - FItems.begin());
}

int TMenuItem::MenuIndex() const {
    return FParent ? FParent->IndexOf(this) : -1;
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    // All checks come before the first change, so a refused insertion leaves both trees as they
    // were.
    if (!Item) throw EInvalidArgument("Cannot insert a nil menu item");
    if (Item->FParent)
        throw EInvalidOperation("Menu item '" + Item->Caption() + "' is already inserted");
    // The walk starts at this item and goes up to the root, so it catches both direct and indirect
    // cycles: if A holds B, adding A to B meets A on the second step. A cycle would make the walk
    // in GetParentMenu endless.
    for (const TMenuItem* P = this; P; P = P->FParent)
        if (P == Item) throw EInvalidOperation("A menu item cannot contain itself");
    if (Index < 0 || Index > Count())
        throw EListError(Format("Menu index %d out of range (%d items)", Index, Count()));
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    // Needs FParent, set just above. The newcomer wins: a sibling already checked in its group is
    // unchecked.
    if (Item->FRadioItem && Item->FChecked) Item->TurnSiblingsOff();
    Changed();
}

void TMenuItem::Delete(int Index) {
    // Items checks the range, so a bad index raises before anything is erased.
    TMenuItem* Item = Items(Index);
    FItems.erase(FItems.begin() + Index);
    // With no parent the item can be inserted elsewhere, and its destructor will not try to remove
    // it from here. The change is then reported by this item, as the detached one no longer leads
    // to the menu.
    Item->FParent = nullptr;
    Changed();
}

void TMenuItem::Remove(TMenuItem* Item) {
    const int Index = IndexOf(Item);
    if (Index < 0)
        throw EListError("Menu item '" + (Item ? Item->Caption() : std::string("nil")) +
                         "' is not in this menu");
    Delete(Index);
}

// Each deleted item removes itself from FItems, so the loop takes the last one until none is left.
// An open menu hears of every removal.
void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

TPopupMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* Root = this;
    while (Root->FParent) Root = Root->FParent;
    // Only a root can carry the menu, so a tree that belongs to none yields nullptr.
    return Root->FMenu;
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    // Toggling reports to the menu before the event fires, so the token guards against this item
    // being gone by then. OnClick sees the new Checked state.
    const TLiveToken Alive = LiveToken();
    if (FAutoCheck) SetChecked(!FChecked);
    if (!Alive.Alive()) return;
    CallEvent(OnClick, this);
}

void TMenuItem::Changed() {
    // A tree being torn down tells its menu once, when its root leaves.
    if (ComponentState().Contains(csDestroying)) return;
    if (TPopupMenu* Menu = GetParentMenu()) Menu->ItemsChanged();
}

// --- TPopupMenu -------------------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
    // Those referring to the menu let go first; an open menu closes without touching the items
    // again, and the items then go without telling a menu that is half gone.
    Destroying();
    CloseMenu();
    // From here GetParentMenu finds no menu for any item in the tree, so a change reported during
    // the reset goes nowhere.
    FItems->FMenu = nullptr;
    FItems.reset();
}

void TPopupMenu::SetImages(TCustomImageList* Value) {
    if (FImages == Value) return;
    // The registration moves with the pointer: Notification clears FImages when the list is
    // destroyed, so it must be registered for the current list only.
    if (FImages) RemoveFreeNotification(FImages);
    FImages = Value;
    if (FImages) FreeNotification(FImages);
    ItemsChanged();
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
    if (FPopupComponent == Value) return;
    if (FPopupComponent) RemoveFreeNotification(FPopupComponent);
    FPopupComponent = Value;
    if (FPopupComponent) FreeNotification(FPopupComponent);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FImages) {
        // Cleared before the report, so an open menu does not measure again with a list that is
        // being destroyed.
        FImages = nullptr;
        ItemsChanged();
    }
    // Not an else branch: one component may serve in both roles, and both pointers must go.
    if (AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::DoPopup() {
    CallEvent(OnPopup, this);
}

void TPopupMenu::Popup(int X, int Y) {
    // The nested loop can lead back here while the menu is open.
    if (FSession) return;
    // Stored before OnPopup fires, so the handler can read PopupPoint. The handler may also free
    // the menu, hence the token.
    FPopupPoint = {X, Y};
    const TLiveToken Alive = LiveToken();
    DoPopup();
    if (!Alive.Alive()) return;
    TMenuItem* Chosen = RunMenu(FPopupPoint);
    // The menu is closed; the handler may free the menu and the item.
    if (Chosen) Chosen->Click();
}

namespace {

// The item of Parent's tree (enabled and visible, as the way to it) whose shortcut is Key.
TMenuItem* ShortCutItem(const TMenuItem& Parent, TShortCut Key) {
    // Searches depth first, and the first match wins. A disabled or hidden item hides its whole
    // subtree, and an item with sub-items is never matched by its own shortcut.
    for (int I = 0; I < Parent.Count(); ++I) {
        TMenuItem* Item = Parent.Items(I);
        if (!Item->Enabled() || !Item->Visible()) continue;
        if (Item->Count() > 0) {
            if (TMenuItem* Inner = ShortCutItem(*Item, Key)) return Inner;
        } else if (Item->ShortCut() == Key) {
            return Item;
        }
    }
    return nullptr;
}

}  // namespace

// Searches the items as they stand, without firing OnPopup, so items that its handler would add
// are not found.
bool TPopupMenu::ClickShortCut(int VirtualKey, TShiftState Shift) {
    const TShortCut Key = ShortCut(VirtualKey, Shift);
    // Items without a shortcut hold scNone, so searching for it would click the first of them.
    if (Key == scNone) return false;
    TMenuItem* Item = ShortCutItem(*Items(), Key);
    if (!Item) return false;
    Item->Click();
    return true;
}

void TPopupMenu::PopupFor(TControl* Control, TPoint ScreenPos) {
    // Set before Popup so that an OnPopup handler can see the control, and recorded even when
    // AutoPopup is off and nothing is shown.
    SetPopupComponent(Control);
    if (FAutoPopup) Popup(ScreenPos.X, ScreenPos.Y);
}

}  // namespace morvane
