#pragma once
// TIconListBox: a single-selection list box whose rows show an icon of an image list (at the
// right or the left edge), a star beside the icon for rows marked "changed", and a text
// word-wrapped, centred line by line and centred vertically in the row.
//
//   IconListBox.h        this interface
//   IconListBox.cpp      construction, properties, the draw notification, the unit
//   IconListBoxDraw.cpp  measuring and painting a row, the wrapped text routines
//
// Item strings: fields separated by SepChar (listboxes/ListBoxValues.h): 1 the image index
// (anything but a decimal number is 0), 2 the text, 3 the marker ("changed", exactly, shows
// the star ico_alpha_Star_12x12.png of the application-data folder).
//
// Rows are owner-drawn with variable heights: the wrapped text's height, never less than the
// image width, plus the padding. The width of the rows is checked at every painted row; when it
// has changed since the last one, every row is measured again and the list painted anew.
// The selection is checked there too: every change is reported once through
// OnChangeSelection(NewSelection), the first painted row reporting the selection it finds
// (-1 for none). Both may run while rows are painted; a handler may change the selection or
// the list, or free the control.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gfx/Bitmap32.h"
#include "gui/itemviews/ListBox.h"
#include "gui/kernel/ImgList.h"
#include "listboxes/ListBoxValues.h"

namespace morvane {

using TChangeSelectionEvent = std::function<void(int NewSelection)>;

class MORVANE_API TIconListBox : public TCustomListBox {
  public:
    explicit TIconListBox(TComponent* AOwner);
    ~TIconListBox() override;
    static const TClassInfo& ClassInfo();

    bool IconsRight() const { return FIconsRight; }
    // Stored only; shows at the next paint.
    void SetIconsRight(bool Value) { FIconsRight = Value; }
    // Not owned; cleared when the image list is freed. A new list measures every row again.
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    TColor SelColor() const { return FSelColor; }
    void SetSelColor(TColor Value);

    // Resets the layout metrics and measures every row again.
    void InitializeList();
    // The height row Index needs at its present width.
    int CalcItemHeight(int Index);
    // Draws Text wrapped to MaxWidth, each line centred within MaxWidth, from (X, Y) down.
    void TextOutEx(TCanvas* DC, int X, int Y, int MaxWidth, std::string_view Text);
    // The height TextOutEx covers; 0 for an empty text or one whose first character does not
    // fit.
    int GetTextHeightEx(TCanvas* DC, int MaxWidth, std::string_view Text);

    TChangeSelectionEvent OnChangeSelection;

  protected:
    void WndProc(TMessage& Message) override;
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    void MeasureItem(int Index, int& Height) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    void RemeasureWhole();
    void CNDrawItem(TDrawItemStruct& D);
    // IconListBoxDraw.cpp: the row's width and selection checks after it is painted; false
    // when a handler freed the control.
    bool CheckWidth(int Width);
    bool CheckSelection();

    TCustomImageList* FImageList = nullptr;
    int FMarginX = 5;
    int FPaddingY = 5;
    int FIconGap = 5;
    int FTextGap = 10;
    int FLastWidth = 0;
    // The row width before FLastWidth, and the rows and the control's size when the rows were
    // measured for FLastWidth: a width that comes back with neither changed is a flip.
    int FWidthBefore = 0;
    int FCountAtWidth = 0;
    TSize FSizeAtWidth;
    // What OnChangeSelection last reported; empty until the first report.
    std::optional<int> FLastSelection;
    bool FIconsRight = true;
    TColor FSelColor = clHighlight;
    TBitmap32 FStar;
};

// The unit's bodies: puts TIconListBox on the "Morvane" page; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit IconListBoxUnit();

}  // namespace morvane
