#pragma once
// TBigCheckListBox: a single-selection list box whose rows it measures and paints itself. A row
// is a header (a bold caption above a fading rule) or an item: a check box or state image, an
// image, a caption, a wrapped description (or one detail line with two right-aligned texts),
// all shifted right by the item's indent. Headers are never selected or checked.
//
// Files:
//   BigCheckListBox.cpp         construction, properties, setters, the layout metrics, the unit
//   BigCheckListBoxModel.cpp    the item strings' fields, the per-item state, TAverage
//   BigCheckListBoxMeasure.cpp  row heights (CalcItemHeight, UpdateItemHeights)
//   BigCheckListBoxDraw.cpp     DrawItem, the check boxes, the header rule
//   BigCheckListBoxGraphics.cpp the PNG item images and their cache
//   BigCheckListBoxInput.cpp    WndProc, the mouse and the keys (state table there)
//
// Item strings. Fields are separated by SepChar ("°"): 1 image spec ("4", "4-2" with a state
// image, "Icons\Star.png", "#a#b#c" for three right-aligned icons), 2 caption, 3 description,
// 4 indent in pixels, 5 and 6 the detail list's right texts, 7 extra (never shown). A string
// ending with SepChar is a header.
//
// Per-item state (check mark, enabled, check box shown, the caller's pointer) is kept by
// position beside Items. DeleteItem and Clear move it along; Items.Insert and Items.Delete do
// not. Accessors refuse a negative index (EListError); readers past the items answer the
// defaults, writers past the items raise EListError. Adding to a sorted list inserts a fresh
// entry where the string lands, so no other item's state moves onto it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "foundation/MVHelper.h"
#include "foundation/MVUnit.h"
#include "gui/itemviews/ListBox.h"
#include "gui/kernel/ImgList.h"
#include "gui/styles/Themes.h"
#include "listboxes/ListBoxValues.h"

namespace morvane {

class TBitmap32;
struct TBCTextMeasure;

struct MORVANE_API TBCItemData {
    bool Checked = false;
    bool Enabled = true;
    bool CheckboxVisible = true;
    void* Data = nullptr;
};

using TBCChangeEvent = std::function<void(TObject* Sender, int Index)>;

class MORVANE_API TAvgEntry {
  public:
    int Value = 0;
    int Count = 0;
};

// Counts values and finds a typical one: no more than a quarter of the values lie above it.
class MORVANE_API TAverage {
  public:
    void Add(int Value);
    void Clear() { FEntries.clear(); }
    int GetAvg() const;
    const std::vector<TAvgEntry>& Entries() const { return FEntries; }

  private:
    std::vector<TAvgEntry> FEntries;  // in the order each value was first added
};

class MORVANE_API TBigCheckListBox : public TCustomListBox {
  public:
    explicit TBigCheckListBox(TComponent* AOwner);
    ~TBigCheckListBox() override;
    static const TClassInfo& ClassInfo();

    // --- Building and reading the list (BigCheckListBoxModel.cpp) ---
    int AddItem(const std::string& S, void* Data);
    // An empty Extra leaves the string ending with SepChar: a header.
    int AddItemEx(int ImageIndex, int Indent, const std::string& Caption,
                  const std::string& Description, const std::string& RightText1,
                  const std::string& RightText2, const std::string& Extra, void* Data);
    void DeleteItem(int Index, bool NoSelect);
    void Clear() override;

    void SetCheck(int Index, bool Value);
    bool GetCheck(int Index) const;
    void SetItemEnabled(int Index, bool Value);
    bool GetItemEnabled(int Index) const;
    void SetCheckboxVisible(int Index, bool Value);
    bool GetCheckboxVisible(int Index) const;
    void SetMyItemData(int Index, void* Data);
    void* GetMyItemData(int Index) const;
    void EnlargeItemDataField(int Index);
    int ItemDataHigh() const { return FItemDataHigh; }

    bool IsHeader(int Index) const;
    std::string GetItemCaption(int Index) const;
    // Field 4 as a decimal number, 0 when it is not one, clamped to ±32767.
    int GetIndent(int Index) const;

    // Selects Index and fires OnClick. It stands in for the list box's SetItemIndex, which
    // (called as TCustomListBox::SetItemIndex) selects without firing anything.
    void SetItemIndex(int Index);
    int GetItemIndex() const { return ItemIndex(); }
    bool SelNearestItem(int Index);

    // Recomputes the layout metrics and rebuilds the window (every row measured again).
    void InitializeList();

    // --- Measuring (BigCheckListBoxMeasure.cpp) ---
    int CalcItemHeight(int Index);
    void UpdateItemHeights();
    int TypicalHeight() const { return FTypicalHeight; }
    const TAverage& Average() const { return FAverage; }
    static void TextOutEx(HDC DC, int X, int Y, int MaxWidth, std::string_view Text);
    static TSize GetTextSizeEx(HDC DC, int MaxWidth, std::string_view Text);

    // --- Drawing (BigCheckListBoxDraw.cpp) ---
    void DrawHeaderLine();
    void DrawCheckbox(TCanvas& Canvas, int X, int Y, bool Checked, bool Enabled);
    static TColor MixCol(TColor C1, TColor C2, int Percent) {
        return morvane::MixCol(C1, C2, Percent);
    }
    // The header rule as last built (empty for a text area of 40 pixels or less).
    const TBitmap32& HeaderLine() const { return *FHeaderLine; }
    int HeaderLineBuilds() const { return FHeaderLineBuilds; }
    int ImageCacheCount() const { return static_cast<int>(FImageOwner.size()); }

    // --- Input (BigCheckListBoxInput.cpp) ---
    void GetCheckboxClickRect(int Index, TRect& R) const;
    bool IsItemCheckable(int Index) const;

    // --- Properties ---
    bool Checkboxes() const { return FCheckboxes; }
    void SetShowCheckboxes(bool Value);
    bool DetailList() const { return FDetailList; }
    void SetDetailList(bool Value);
    bool BoldCaptions() const { return FBoldCaptions; }
    void SetBoldCaptions(bool Value);
    bool FatCheckboxes() const { return FFatCheckboxes; }
    void SetFatCheckboxes(bool Value);
    bool FlatCheckboxes() const { return FFlatCheckboxes; }
    void SetFlatCheckboxes(bool Value);
    TColor FontSelColor() const { return FFontSelColor; }
    void SetFontSelColor(TColor Value) { FFontSelColor = Value; }
    bool FullRowSelect() const { return FFullRowSelect; }
    void SetFullRowSelect(bool Value);
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    TCustomImageList* StateImageList() const { return FStateImageList; }
    void SetStateImageList(TCustomImageList* Value);
    bool SmallList() const { return FSmallList; }
    void SetSmallList(bool Value);
    bool XPSelection() const { return FXPSelection; }
    void SetXPSelection(bool Value);
    bool NoMouseScrolling() const { return FNoMouseScrolling; }
    void SetNoMouseScrolling(bool Value) { FNoMouseScrolling = Value; }
    TColor SelColor() const { return FSelColor; }
    void SetSelColor(TColor Value);

    // The layout metrics InitializeList chose.
    int MarginX() const { return FMarginX; }
    int PaddingY() const { return FPaddingY; }
    int DetailGap() const { return FDetailGap; }
    int HeaderBottom() const { return FHeaderBottom; }
    int CheckGap() const { return FCheckGap; }
    int ImageGap() const { return FImageGap; }
    int ClickMargin() const { return FClickMargin; }
    int TagPadding() const { return FTagPadding; }
    int TextAreaWidth() const { return FTextAreaWidth; }

    TBCChangeEvent OnChange;

  protected:
    void WndProc(TMessage& Message) override;
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    void MeasureItem(int Index, int& Height) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    // Model.
    TBCItemData& WritableEntry(int Index);
    TBCItemData ReadEntry(int Index) const;
    std::string Field(int Index, int N) const;
    // Measuring.
    void PrepareTextMeasure();
    void UpdateTextAreaWidth();
    // Drawing.
    void DrawHeader(TCanvas& C, int Index, int W, int H, TColor Fc, TColor Bc);
    void DrawRowItem(TCanvas& C, TBitmap32& B, int Index, int W, int H, TOwnerDrawState State,
                     TColor Fc, TColor Bc);
    void DrawImage(TCanvas& C, TBitmap32& B, const std::string& Spec, int W, int H, int XImage);
    void DrawStateColumn(TCanvas& C, int Index, int H);
    bool DrawThemedCheckbox(HDC DC, int Left, int Top, bool Checked, bool Enabled);
    const TBitmap32& PNGImage(const std::string& Spec);
    // Input.
    bool HandlePress(TMessage& Message);
    bool HandleDrag(TMessage& Message);
    bool HandleKey(TMessage& Message);
    void HandleErase(TMessage& Message);
    void HandleDrawItem(TMessage& Message);
    int FindPrevItem(int Start, int Default) const;
    int FindNextItem(int Start, int Default) const;
    bool HasPrevItem(int Start) const { return FindPrevItem(Start, -1) != -1; }
    bool HasNextItem(int Start) const { return FindNextItem(Start, -1) != -1; }
    bool SelectPrevItem(int Start);
    bool SelectNextItem(int Start);
    int HeaderTarget(int From, bool Above) const;
    void ToggleItem(int Index, const TRect& R);

    std::unique_ptr<TThemeServices> FThemeServices;
    std::unique_ptr<TBitmap32> FHeaderLine;
    // What the rule was built for: the real font and background colours and its width.
    TColor FHeaderLineFont = clNone;
    TColor FHeaderLineBack = clNone;
    int FHeaderLineWidth = -1;
    int FHeaderLineBuilds = 0;
    int FTagPadding = 0;
    TAverage FAverage;
    int FTypicalHeight = 0;
    TCustomImageList* FImageList = nullptr;
    TCustomImageList* FStateImageList = nullptr;
    bool FSmallList = false;
    std::vector<TBCItemData> FItemData;
    int FItemDataHigh = -1;
    bool FCheckboxes = true;
    bool FFatCheckboxes = false;
    bool FFlatCheckboxes = true;
    bool FFullRowSelect = false;
    bool FNoMouseScrolling = false;
    TColor FSelColor = clHighlight;
    TColor FFontSelColor = clHighlightText;
    bool FDetailList = false;
    bool FBoldCaptions = false;
    int FMarginX = 8, FPaddingY = 4, FDetailGap = 1, FHeaderBottom = 6, FCheckGap = 10,
        FImageGap = 8, FClickMargin = 8;
    int FTextAreaWidth = 0;
    WPARAM FLastMoveWParam = 0;
    LPARAM FLastMoveLParam = 0;
    bool FLeftDown = false;  // a left press reached the list box and is not yet released
    bool FXPSelection = false;
    THashList<TBitmap32> FImageCache;  // by lower-case spec
    std::vector<std::unique_ptr<TBitmap32>> FImageOwner;
    std::unique_ptr<TBCTextMeasure> FTextMeasure;
    TCanvas FMeasureCanvas;
};

// The unit's bodies: registers TBigCheckListBox on "Morvane"; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit BigCheckListBoxUnit();

}  // namespace morvane
