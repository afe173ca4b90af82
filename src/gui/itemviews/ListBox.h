#pragma once
// The list box: TCustomListBox and TListBox, a single-selection list of strings with objects.
//
// Files: ListBox.cpp (construction, the rows and their strings, properties, the list-box
// messages), ListBoxInput.cpp (mouse, keys, wheel, auto-scroll), ListBoxPaint.cpp (the frame,
// the rows, owner drawing), RowHeights.h (the row tops), and gui/streaming/ListBoxProperties.cpp
// (the published properties).
//
// Rows. Items holds the strings and their objects; they live in the control, so they are kept
// when the window is re-created. Standard rows are as high as the font's text, owner-drawn
// fixed rows ItemHeight high; owner-drawn variable rows are measured once each: when added
// while the window exists, and all of them again whenever the window is (re-)created.
// LB_SETITEMHEIGHT sets one row's height (a fixed list: ItemHeight; a standard list: every
// row's until the font changes); it does not measure.
//
// Messages. The LB_ messages of Messages.h work as usual. Strings travel as UTF-8:
// LB_ADDSTRING and LB_INSERTSTRING take a NUL-terminated const char* in LParam, LB_GETTEXT a
// std::string* to fill; LB_GETITEMRECT fills the TRect* in LParam; LB_GETITEMDATA and
// LB_SETITEMDATA read and write the row's object. Indexes outside the rows answer LB_ERR.
//
// Owner drawing. Every row is measured through CN_MEASUREITEM and painted through CN_DRAWITEM,
// both through WndProc with a TMeasureItemStruct / TDrawItemStruct in LParam, as a parent
// reflects them to its child; a descendant may take them in its WndProc. Left to the list box,
// CN_MEASUREITEM calls MeasureItem (OnMeasureItem) and CN_DRAWITEM prepares the canvas (font,
// brush, the highlight of a selected row), calls DrawItem (OnDrawItem, or the row's text) and
// draws the focus rectangle of the focused row. Only rows meeting the damaged area are painted;
// a handler may change the selection, the rows or their heights meanwhile.
//
// Erasing. WM_ERASEBKGND fills the damaged area with Color (the library's erase) before the rows
// paint over it; a descendant may erase only what the rows leave (below the last row).
//
// Scrolling. The list scrolls by whole rows: TopIndex is the first row shown, at most the
// first row from which the rest fits. A vertical scroll bar (a TScrollBar child) shows only
// while the rows are taller than the view.
//
// Built-in behaviour, in DefaultHandler (an override of WndProc sees all of it first):
//   state      event                               next       effect
//   idle       left press on a row                 tracking   focus, capture, select the row
//   idle       left press elsewhere                idle       focus
//   tracking   move over a row                     tracking   select it
//   tracking   move above / below the rows         tracking   select the row beyond the view's
//                                                             edge; start the auto-scroll timer
//   tracking   system timer (WM_SYSTIMER, 50 ms)    tracking   one row further while outside
//   tracking   release, capture lost               idle       stop the timer; OnClick when the
//                                                             selection differs from the press
// A double click fires OnDblClick. Keys: Up/Left, Down/Right by a row, Page Up/Down by a page
// less one row, Home, End; a key that changes the selection fires OnClick. The wheel scrolls
// by the system's wheel lines (at most a page) per notch. With nothing selected, the keys
// start from the first row shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Set.h"
#include "gui/itemviews/RowHeights.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

// Posted by a list box to itself to bring its scroll bar up to date.
constexpr unsigned CM_SYNCSCROLLBAR = CM_BASE + 0x0400;

class TClassInfo;
class TEnumNames;
class TCustomListBox;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
MORVANE_API const TEnumNames& EnumNamesOf(TListBoxStyle);

// The state of a row being drawn; value i is the item-state flag 1 << i (ODS_...).
enum TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odHotLight,
    odInactive,
    odNoAccel,
    odNoFocusRect,
    odReserved1,
    odReserved2,
    odComboBoxEdit,
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
MORVANE_API const TEnumNames& EnumNamesOf(TOwnerDrawStateItem);

// The records of CN_MEASUREITEM and CN_DRAWITEM (LParam); WParam is the list box's window.
struct MORVANE_API TMeasureItemStruct {
    unsigned CtlType = ODT_LISTBOX;
    unsigned CtlID = 0;
    int itemID = -1;
    int itemWidth = 0;
    int itemHeight = 0;  // in: ItemHeight; out: the row's height
    TObject* itemData = nullptr;
};
struct MORVANE_API TDrawItemStruct {
    unsigned CtlType = ODT_LISTBOX;
    unsigned CtlID = 0;
    int itemID = -1;
    unsigned itemAction = ODA_DRAWENTIRE;
    unsigned itemState = 0;  // ODS_... flags
    HWND hwndItem = 0;
    HDC hDC = nullptr;  // the list box's canvas, clipped to the row
    TRect rcItem;
    TObject* itemData = nullptr;
};

using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

// Makes TListBox known to the class registry (gui/streaming/ListBoxProperties.cpp).
MORVANE_API void RegisterListBoxClasses();

// The Items of a list box: a view of the list box's rows.
class MORVANE_API TListBoxStrings : public TStrings {
  public:
    explicit TListBoxStrings(TCustomListBox& ListBox) : FListBox(ListBox) {}
    int Count() const override;
    // Replaces the string (measured again), keeping the object and the selection.
    void Put(int Index, const std::string& S) override;
    void PutObject(int Index, TObject* Object) override;
    // On a sorted list box the string goes after the equal ones in its sorted place.
    int AddObject(const std::string& S, TObject* Object) override;
    // Inserts at Index even on a sorted list box, as the classic one does.
    void InsertObject(int Index, const std::string& S, TObject* Object) override;
    void Delete(int Index) override;
    void Clear() override;

  protected:
    std::string Get(int Index) const override;
    TObject* GetObject(int Index) const override;
    // Inside BeginUpdate / EndUpdate the list box does not repaint; EndUpdate repaints it.
    void SetUpdateState(bool Updating) override;

  private:
    TCustomListBox& FListBox;
};

class MORVANE_API TCustomListBox : public TStdControl {
  public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;
    // Publishes nothing of its own; TListBox publishes the list box's properties.
    static const TClassInfo& ClassInfo();

    TStrings& Items() { return *FItems; }
    const TStrings& Items() const { return *FItems; }
    void SetItems(const TStrings& Value) { FItems->Assign(Value); }
    int Count() const { return static_cast<int>(FRows.size()); }
    // Removes every row.
    virtual void Clear();

    TListBoxStyle Style() const { return FStyle; }
    // A new style measures every row again (the window is made anew).
    void SetStyle(TListBoxStyle Value);
    // The height of an owner-drawn fixed row, and what a variable row's measuring starts from.
    // Values below 1 raise EInvalidArgument.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    bool Sorted() const { return FSorted; }
    // Turning it on sorts the rows (with their objects) and measures them again.
    void SetSorted(bool Value);
    // Where a standard row's tab characters stop: every TabWidth dialog units (a quarter of the
    // font's average character width each), or every 32 units with 0. Negative values raise
    // EInvalidArgument.
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsNone or bsSingle; other values raise EInvalidArgument.
    void SetBorderStyle(TBorderStyle Value);

    // The selection, -1 for none. Setting it fires nothing and scrolls the row into view; an
    // index outside the rows selects nothing, as LB_SETCURSEL does.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    bool Selected(int Index) const { return Index >= 0 && Index == FItemIndex; }
    // The first row shown; limited to 0 … the last row from which the rest fits.
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);

    // A row's rectangle in client coordinates, also when it is out of view; Count gives the
    // rectangle below the last row; other indexes an empty rectangle.
    TRect ItemRect(int Index) const;
    // The row at a client point; outside the rows' area -1; inside it but below the last row,
    // -1 when Existing, else Count.
    int ItemAtPos(TPoint Pos, bool Existing) const;
    // The rows' area: the client area less the frame and the scroll bar.
    TRect RowArea() const;
    // The rows that fit into the view from TopIndex on (at least 1).
    int PageRows() const;
    // The vertical scroll bar (shown only while needed), brought up to date.
    const TScrollBar* ScrollBar() const {
        SyncScrollBar();
        return FScrollBar;
    }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

  protected:
    friend class TListBoxStrings;

    // Draws a row: OnDrawItem when assigned (owner-drawn styles), else the row's text on the
    // canvas's brush.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    // Measures a variable row: OnMeasureItem when assigned.
    virtual void MeasureItem(int Index, int& Height);

    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

  private:
    struct TRow {
        std::string Text;
        TObject* Object = nullptr;
    };

    // ListBox.cpp: the rows.
    int InsertRow(int Index, const std::string& S, TObject* Object);
    void DeleteRow(int Index);
    void ClearRows();
    void SetRowText(int Index, const std::string& S);
    int SortedPlace(const std::string& S) const;
    // The height a new or re-measured row gets now.
    int RowHeightFor(int Index);
    int StandardRowHeight() const;
    void MeasureAllRows();
    void RowsChanged(int FirstChanged);
    bool SetRowHeight(int Index, int Height);
    void HandleListMessage(TMessage& Message);
    // The view.
    int FrameWidth() const { return FBorderStyle == bsNone ? 0 : 2; }
    int ViewHeight() const;
    int MaxTopIndex() const;
    void UpdateScrollBar();
    void SyncScrollBar() const;
    void PlaceScrollBar();
    void ScrollInView(int Index);
    void InvalidateRow(int Index);
    void InvalidateFrom(int Index);
    // Selects Index (-1: none) and shows it; true when the selection changed.
    bool Select(int Index);

    // ListBoxInput.cpp.
    void PressAt(TPoint P);
    void TrackTo(TPoint P);
    bool StepOutside();
    void EndTracking();
    void KeyMove(int Key);

    // ListBoxPaint.cpp.
    void PaintFrame(TCanvas& C);
    void PaintRows(TCanvas& C);
    TOwnerDrawState RowState(int Index) const;
    void CNDrawItem(TMessage& Message);
    void DrawTabbedText(TCanvas& C, const std::string& Text, const TRect& Rect);

    std::unique_ptr<TListBoxStrings> FItems;
    std::vector<TRow> FRows;
    TRowHeights FHeights;
    TScrollBar* FScrollBar = nullptr;  // owned; cleared should anyone else free it
    TListBoxStyle FStyle = lbStandard;
    int FItemHeight = 16;
    int FTabWidth = 0;
    int FStandardHeight = 0;  // standard rows' height set by LB_SETITEMHEIGHT; 0: the font's
    bool FSorted = false;
    TBorderStyle FBorderStyle = bsSingle;
    int FItemIndex = -1;
    int FCaret = 0;  // the row with the focus rectangle
    int FTopIndex = 0;
    bool FScrollBarShown = false;
    mutable bool FScrollBarStale = false;  // its range and position wait for CM_SYNCSCROLLBAR
    bool FUpdating = false;                // inside Items.BeginUpdate / EndUpdate
    bool FPlacingScrollBar = false;
    int FWheelRest = 0;  // wheel delta short of a notch
    // Mouse tracking.
    bool FTracking = false;
    int FPressSelection = -1;  // the selection before the press
    TPoint FTrackPoint;        // the pointer's last place while tracking
    mutable TCanvas FMeasure;  // measures the font outside painting
};

class MORVANE_API TListBox : public TCustomListBox {
  public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static const TClassInfo& ClassInfo();
};

}  // namespace morvane
