#pragma once
// Popup menus: TMenuItem trees shown by TPopupMenu in popup windows of their own.
//
// Items. A caption marks its accelerator with "&" ("&&" is a plain "&"); the caption "-" makes
// a separator. A parent item frees the sub-items still on it when it is destroyed; an item
// being destroyed leaves its parent first. Delete takes an item out of its parent without
// freeing it (its owner, or whoever holds it, still does).
//
// Showing. Popup(X, Y) fires OnPopup, then shows the visible items at that screen point and
// runs a nested message loop (TApplication::RunNestedLoop) until the menu closes; only then it
// returns. The menu window is kept inside the work area of the monitor it opens on: when it
// would cross the bottom it opens upwards from the point, when it would cross the right edge it
// opens leftwards; a submenu opens beside its item, on the left side when the right side has no
// room, and is shifted up to stay inside. While the menu is open it holds the mouse, so a press
// anywhere reaches it first: a press outside every menu window closes the menu, and once
// Popup has returned the same press is delivered, as usual, to whatever lies under the pointer
// (which is why a button that opens a drop-down menu on press keeps a guard against reopening
// it with the press that closed it).
//
// Operating it (the rules of the classic menus):
//   mouse     hover highlights the item under the pointer (a separator highlights nothing);
//             resting MenuShowDelay ms on an item with sub-items opens its submenu, and on
//             another item closes the submenu that was open; a press on an item with
//             sub-items opens the submenu at once; the release of a button over an enabled
//             item without sub-items closes the menu and then fires the item's OnClick.
//   keyboard  Down/Up move the highlight, wrapping, over the enabled visible items only; Right
//             (or Enter) on an item with sub-items opens the submenu with its first item
//             highlighted; Left and Escape close the innermost submenu (Escape on the menu
//             itself closes it); Enter chooses the highlighted item; a letter chooses the item
//             whose caption marks it, or opens its submenu (of several such items, each press
//             highlights the next one).
// Opening a submenu fires its item's OnClick first (so a handler can fill it), as the classic
// library does. Accelerator underlines follow the keyboard cues of the window the menu was
// opened for, and show as soon as a key is used in the menu.
//
// Destroying a menu tells everything that refers to it (TComponent notification), so a
// control's PopupMenu is cleared. Destroying a menu while it is open closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"
#include "gui/kernel/Component.h"
#include "gui/kernel/Controls.h"

namespace morvane {

class TClassInfo;
class TCustomImageList;
class TEnumNames;
class TPopupMenu;
class TMenuSession;
class TMenuLevel;

// A key with its modifiers, as the classic library packs it: the virtual key in the low byte,
// then scShift, scCtrl and scAlt.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
MORVANE_API TShortCut ShortCut(int Key, TShiftState Shift);
// "Ctrl+Shift+S", "F5", "Del", … ; an empty string for scNone or a key without a name.
MORVANE_API std::string ShortCutToText(TShortCut Value);

enum TPopupAlignment { paLeft, paRight, paCenter };
// The value names for form files (gui/Properties.h).
MORVANE_API const TEnumNames& EnumNamesOf(TPopupAlignment);

class MORVANE_API TMenuItem : public TComponent {
  public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    static const TClassInfo& ClassInfo();

    // Form files: an item is written inside its menu or parent item, its sub-items inside it.
    bool HasParent() const override { return true; }
    void GetChildren(const std::function<void(TComponent*)>& Proc) const override;
    bool AcceptChild(TComponent* Child) override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // A separator: the caption "-".
    bool IsLine() const { return FCaption == "-"; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Setting a radio item checked unchecks the other radio items of its GroupIndex among its
    // siblings.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value);
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t Value);
    // Click toggles Checked first.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    // The default item shows its caption in bold.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    // Shown right-aligned beside the caption.
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    // An image of the menu's Images, -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }

    // Sub-items.
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError for an index out of range.
    TMenuItem* Items(int Index) const;
    int IndexOf(const TMenuItem* Item) const;
    TMenuItem* Parent() const { return FParent; }
    // The position among the parent's items, or -1 without a parent.
    int MenuIndex() const;
    // Add and Insert take an item that has no parent yet (EInvalidOperation otherwise, as for
    // an item that would contain itself); Insert's index runs from 0 to Count.
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    // Takes the item out without freeing it.
    void Delete(int Index);
    void Remove(TMenuItem* Item);
    // Frees every sub-item.
    void Clear();
    // The popup menu whose tree holds this item, or nullptr.
    TPopupMenu* GetParentMenu() const;

    // Fires OnClick, after toggling Checked for an AutoCheck item; nothing for a disabled one.
    virtual void Click();
    TNotifyEvent OnClick;

  private:
    friend class TPopupMenu;
    // Tells the menu (if it is showing) that the tree or an item's look changed.
    void Changed();
    void TurnSiblingsOff();

    std::string FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    bool FRadioItem = false;
    bool FAutoCheck = false;
    bool FDefault = false;
    std::uint8_t FGroupIndex = 0;
    TShortCut FShortCut = scNone;
    int FImageIndex = -1;
    std::string FHint;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FMenu = nullptr;  // set on the root item only
    std::vector<TMenuItem*> FItems;
};

class MORVANE_API TPopupMenu : public TComponent, public IPopupComponent {
  public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    static const TClassInfo& ClassInfo();

    // Form files: the menu's items are written inside it.
    void GetChildren(const std::function<void(TComponent*)>& Proc) const override;
    bool AcceptChild(TComponent* Child) override;

    // The root item; its sub-items are the menu's items.
    TMenuItem* Items() const { return FItems.get(); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // Where the menu lies against the popup point horizontally.
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    // Whether a right click on a control that refers to the menu shows it.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // The control the menu was last shown for (set by the context menu), or what code set.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    // The screen point of the last Popup.
    TPoint PopupPoint() const { return FPopupPoint; }
    // How long the pointer rests on an item before its submenu opens or closes (ms).
    unsigned MenuShowDelay() const { return FMenuShowDelay; }
    void SetMenuShowDelay(unsigned Value) { FMenuShowDelay = Value; }

    // Shows the menu at a screen point and returns when it has closed (see the top of this
    // file). Calling it while the menu is open does nothing.
    virtual void Popup(int X, int Y);
    // Closes the menu if it is open, choosing nothing.
    void CloseMenu();
    bool IsShowing() const { return FSession != nullptr; }

    // IPopupComponent: the context menu of Control, shown when AutoPopup is on.
    void PopupFor(TControl* Control, TPoint ScreenPos) override;
    bool ClickShortCut(int VirtualKey, TShiftState Shift) override;

    TNotifyEvent OnPopup;

    // What is open: the levels (0 is the menu, then each submenu), the screen bounds of a
    // level's window, and the highlighted item of a level (or nullptr). A level outside the
    // open ones raises EListError.
    int OpenLevelCount() const;
    TRect LevelBounds(int Level) const;
    TMenuItem* HighlightedItem(int Level) const;
    // The screen rectangle of an item's row in an open level (empty when it is not there).
    TRect ItemRect(int Level, const TMenuItem* Item) const;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoPopup();

  private:
    friend class TMenuItem;
    friend class TMenuSession;
    void ItemsChanged();
    // Runs the open menu until it closes; returns the item chosen (alive) or nullptr
    // (gui/MenuSession.cpp).
    TMenuItem* RunMenu(TPoint ScreenPos);
    // An open level; EListError for one that is not open.
    const TMenuLevel& OpenLevel(int Level) const;

    std::unique_ptr<TMenuItem> FItems;
    TCustomImageList* FImages = nullptr;
    TPopupAlignment FAlignment = paLeft;
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint;
    unsigned FMenuShowDelay = 400;
    TMenuSession* FSession = nullptr;  // the open menu, living in Popup's frame
};

}  // namespace morvane
