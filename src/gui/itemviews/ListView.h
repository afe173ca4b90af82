#pragma once
// TListView: a list of items in columns (the report style), with a header whose dividers the
// user drags to change column widths.
//
//   ListView.h          the columns, the items and the view
//   ListView.cpp        the model: columns, items, selection, properties
//   ListViewPaint.cpp   geometry, scrolling and painting
//   ListViewInput.cpp   mouse, keyboard and wheel
//   (gui/streaming/ListViewProperties.cpp: the published properties)
//
// The view. ViewStyle vsReport shows the header and one cell per column (the item's Caption,
// then its SubItems); the other styles show the captions in one column without a header. A
// row is as high as the font's text plus 4 (at least the small images' height plus 2). The
// vertical scroll bar shows only when the rows do not fit, the horizontal one when the
// columns are wider than the view.
//
// Selection. One item at most is selected. OnSelectItem fires for the item that loses the
// selection (Selected false) and then for the one that gains it (true), after the state has
// changed. A press on a row selects it; Up, Down, Home, End, Page Up and Page Down move the
// selection and scroll it into view; the wheel scrolls by WheelScrollLines rows.
//
// The header. A press within 3 pixels of a column's right edge starts dragging that divider:
// the column's width follows the pointer (never below 0) until the release. A press and release
// on the same column's caption fire OnColumnClick. The classic header is raised 3-D buttons;
// the themed one flat with a one-pixel separator.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "gui/kernel/ImgList.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TCustomListView;
class TListItem;
class TListColumn;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
MORVANE_API const TEnumNames& EnumNamesOf(TViewStyle);

using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;

// --- Columns ----------------------------------------------------------------------------------

class MORVANE_API TListColumn : public TPersistent {
  public:
    TListColumn(TCustomListView& Owner) : FOwner(&Owner) {}
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // Negative widths raise ERangeError.
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    int Index() const;
    void Assign(const TPersistent& Source) override;

  private:
    TCustomListView* FOwner;
    std::string FCaption;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
};

class MORVANE_API TListColumns {
  public:
    explicit TListColumns(TCustomListView& Owner) : FOwner(Owner) {}
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError for an index outside 0 .. Count - 1.
    TListColumn* Items(int Index) const;
    TListColumn* operator[](int Index) const { return Items(Index); }
    TListColumn* Add();
    void Delete(int Index);
    void Clear();
    // Moves the column at CurIndex to NewIndex (both checked).
    void Move(int CurIndex, int NewIndex);
    int IndexOf(const TListColumn* Column) const;

  private:
    TCustomListView& FOwner;
    std::vector<std::unique_ptr<TListColumn>> FItems;
};

// --- Items ------------------------------------------------------------------------------------

class MORVANE_API TListItem {
  public:
    explicit TListItem(TCustomListView& Owner);
    ~TListItem();
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // The texts of the columns after the first; changes repaint the item.
    TStrings& SubItems() { return *FSubItems; }
    const TStrings& SubItems() const { return *FSubItems; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    void* Data() const { return FData; }
    void SetData(void* Value) { FData = Value; }
    bool Selected() const;
    void SetSelected(bool Value);
    int Index() const;
    TCustomListView& ListView() const { return *FOwner; }
    // Scrolls the view so that the item is shown whole.
    void MakeVisible();

  private:
    TCustomListView* FOwner;
    std::string FCaption;
    std::unique_ptr<TStringList> FSubItems;
    int FImageIndex = -1;
    void* FData = nullptr;
};

class MORVANE_API TListItems {
  public:
    explicit TListItems(TCustomListView& Owner) : FOwner(Owner) {}
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError for an index outside 0 .. Count - 1.
    TListItem* Items(int Index) const;
    TListItem* operator[](int Index) const { return Items(Index); }
    TListItem* Add();
    // Index may be Count (then it adds).
    TListItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    int IndexOf(const TListItem* Item) const;
    void BeginUpdate();
    void EndUpdate();

  private:
    friend class TCustomListView;
    TCustomListView& FOwner;
    std::vector<std::unique_ptr<TListItem>> FItems;
};

// --- The view ---------------------------------------------------------------------------------

// Where a point of the client area lies.
enum class TListViewPart { None, Header, Divider, Item };
struct MORVANE_API TListViewHit {
    TListViewPart Part = TListViewPart::None;
    int Column = -1;  // the header's column, or the divider's column (its right edge)
    int Item = -1;
};

class MORVANE_API TCustomListView : public TStdControl {
  public:
    explicit TCustomListView(TComponent* AOwner);
    ~TCustomListView() override;
    static const TClassInfo& ClassInfo();

    TListColumns& Columns() { return FColumns; }
    const TListColumns& Columns() const { return FColumns; }
    TListItems& Items() { return FItems; }
    const TListItems& Items() const { return FItems; }

    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle Value);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool Value);
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value);
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Cleared when the image list is freed.
    TCustomImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TCustomImageList* Value);

    // The selected item, or nullptr; setting one of another view raises EInvalidArgument.
    TListItem* Selected() const;
    void SetSelected(TListItem* Item);
    // The selected item's index, -1 for none; out-of-range values select nothing.
    int ItemIndex() const { return FSelected; }
    void SetItemIndex(int Value);
    // The first row shown.
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);
    // How many rows fit whole in the view.
    int VisibleRowCount() const;
    int HorzOffset() const { return FHorzOffset; }

    // Geometry in client coordinates.
    int RowHeight() const;
    int HeaderHeight() const;
    TRect ViewRect() const;  // where the rows are, without header and scroll bars
    TRect HeaderRect() const;
    TRect ColumnHeaderRect(int Column) const;
    // The item's row (its full width); empty when Index is outside the items.
    TRect ItemRect(int Index) const;
    TListViewHit GetHitTestInfoAt(TPoint P) const;
    TListItem* GetItemAt(int X, int Y) const;
    // The column being dragged by its divider, or -1.
    int DraggedColumn() const { return FDragColumn; }

    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;
    TNotifyEvent OnChange;  // items or columns changed

    // Called by the model when something shown changed.
    void ItemsChanged();
    void ColumnsChanged();
    void ItemRemoving(int Index);
    void InvalidateItem(int Index);

  protected:
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void Resize() override;
    virtual void SelectItem(TListItem* Item, bool Selected);
    virtual void ColumnClick(TListColumn* Column);

  private:
    friend class TListItem;
    friend class TListItems;
    bool ReportStyle() const { return FViewStyle == vsReport; }
    int ContentWidth() const;
    int FrameWidth() const;
    int BarWidth() const;
    void UpdateScrollBars();
    void ChangeSelection(int Index);
    void ScrollIntoView(int Index);
    void PaintHeader(TCanvas& C);
    void PaintRow(TCanvas& C, int Index);
    void PaintCell(TCanvas& C, const TListItem& Item, int Column, const TRect& Cell,
                   bool Highlight);

    TListColumns FColumns;
    TListItems FItems;
    TViewStyle FViewStyle = vsIcon;
    bool FShowColumnHeaders = true;
    bool FRowSelect = false;
    bool FGridLines = false;
    bool FHideSelection = true;
    TBorderStyle FBorderStyle = bsSingle;
    TCustomImageList* FSmallImages = nullptr;
    int FSelected = -1;
    int FTopIndex = 0;
    int FHorzOffset = 0;
    int FUpdateCount = 0;
    TScrollBar* FVertBar = nullptr;
    TScrollBar* FHorzBar = nullptr;
    // Header input: the divider being dragged (with the pointer's offset from the column's
    // right edge), or the column pressed for a click.
    int FDragColumn = -1;
    int FDragOffset = 0;
    int FPressedColumn = -1;
    mutable TCanvas FMeasure;
};

class MORVANE_API TListView : public TCustomListView {
  public:
    explicit TListView(TComponent* AOwner) : TCustomListView(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// Makes TListView known to the class registry for form files.
MORVANE_API void RegisterListViewClasses();

}  // namespace morvane
