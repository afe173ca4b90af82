#pragma once
// TComboBox and TComboBoxEx: a field with a button that drops a list of items in a popup window
// of its own.
//
//   ComboBox.h           the interface
//   ComboBox.cpp         the items, the selection, the properties and the keys
//   ComboBoxDropDown.cpp the dropped-down list: its window, its mouse and its painting
//   ComboBoxPaint.cpp    the closed field
//   (gui/streaming/ComboBoxProperties.cpp: the published properties)
//
// Styles. csDropDown has an edit inside the field for typing any text; csDropDownList shows the
// chosen item only, and a letter typed chooses the next item that starts with it.
//
// The user. A press on the button (anywhere on a csDropDownList field) drops the list down or
// closes it; Alt+Down and F4 do the same from the keyboard. While it is down, the pointer
// highlights the item under it, a click chooses that item and closes the list, a press outside
// the list closes it choosing nothing; Up, Down, Home, End, Page Up and Page Down move the
// highlight, Enter chooses it and Escape closes the list choosing nothing. While it is closed,
// Up, Down, Home and End (and the wheel over the focused field) choose the item at once.
// OnSelect and then OnChange fire when the user chose another item; OnChange also fires when
// the user edits the text. OnDropDown fires before the list shows, OnCloseUp after it closed.
// Setting ItemIndex or Text from code fires nothing.
//
// TComboBoxEx draws an image of its Images list (cleared when the list is freed) before each
// item: ItemsEx holds the items with their image indexes (Items keeps their captions).

#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "gui/kernel/ImgList.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TComboDropDown;

enum TComboBoxStyle { csDropDown, csDropDownList };
MORVANE_API const TEnumNames& EnumNamesOf(TComboBoxStyle);

class MORVANE_API TCustomComboBox : public TStdControl {
  public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;
    static const TClassInfo& ClassInfo();

    TStringList& Items() { return *FItems; }
    const TStringList& Items() const { return *FItems; }
    void SetItems(const TStrings& Value) { FItems->Assign(Value); }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    // -1 for none; values outside the items raise EListError. Choosing an item shows its
    // caption as the text.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // The rows the list shows before it scrolls; 1 or more.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    int MaxLength() const;
    void SetMaxLength(int Value);
    // The text: the edit's (csDropDown) or the chosen item's caption.
    std::string ComboText() const;
    void SetComboText(const std::string& Value);
    // The edit inside a csDropDown field (nullptr for csDropDownList).
    TEdit* EditControl() const { return FEdit; }

    bool DroppedDown() const { return FDropDown != nullptr; }
    void SetDroppedDown(bool Value);
    // The highlighted row of the open list (-1 when none or closed), its first row shown, and
    // the screen bounds of its window.
    int DropDownHighlight() const;
    int DropDownTopRow() const;
    TRect DropDownBounds() const;

    // The height always follows the font (the text's height + 8), whatever is asked.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // Geometry, client coordinates.
    TRect ButtonRect() const;
    TRect FieldRect() const;
    int ItemHeight() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

  protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void Resize() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void SetEnabled(bool Value) override;
    // The image drawn before an item's caption (TComboBoxEx), and how wide it is.
    virtual int ItemImageWidth() const { return 0; }
    virtual void DrawItemImage(TCanvas&, int /*Index*/, const TRect& /*Cell*/) const {}
    virtual void Change();
    virtual void Select();

  private:
    friend class TComboDropDown;
    // The user chose Index (from the list or the keys): the text follows, then the events.
    void UserChoose(int Index);
    // Handles a key meant for the combo (from itself or its edit); true when it took it.
    bool ComboKey(int Key, TShiftState Shift);
    void CloseUp(bool Choose);
    void PlaceEdit();
    void ItemsChanged();
    void SyncItemIndexToText();

    std::unique_ptr<TStringList> FItems;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    int FDropDownCount = 8;
    bool FSorted = false;
    TEdit* FEdit = nullptr;
    std::unique_ptr<TComboDropDown> FDropDown;
    bool FSettingText = false;
    mutable TCanvas FMeasure;
};

class MORVANE_API TComboBox : public TCustomComboBox {
  public:
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// An item of a TComboBoxEx.
struct MORVANE_API TComboExItem {
    std::string Caption;
    int ImageIndex = -1;
};

class MORVANE_API TComboBoxEx : public TCustomComboBox {
  public:
    explicit TComboBoxEx(TComponent* AOwner);
    ~TComboBoxEx() override;
    static const TClassInfo& ClassInfo();

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // Adds an item with its image; returns its index.
    int AddItem(const std::string& Caption, int ImageIndex);
    // The image of an item (-1 for none); an index outside the items raises EListError.
    int ItemImageIndex(int Index) const;
    void SetItemImageIndex(int Index, int ImageIndex);
    std::vector<TComboExItem> ItemsEx() const;
    void SetItemsEx(const std::vector<TComboExItem>& Value);

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    int ItemImageWidth() const override;
    void DrawItemImage(TCanvas& C, int Index, const TRect& Cell) const override;

  private:
    TCustomImageList* FImages = nullptr;
    // The image index of each item rides in its object slot.
};

// Makes TComboBox and TComboBoxEx known to the class registry for form files.
MORVANE_API void RegisterComboBoxClasses();

}  // namespace morvane
