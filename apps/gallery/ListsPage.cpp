// The list boxes: a sorted standard list whose selection a label follows, and an owner-drawn
// list of 100,000 rows of three heights with colour swatches, to scroll through with the
// wheel, the keys, the scroll bar or by dragging past its ends.

#include <memory>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "core/SysUtils.h"
#include "gui/itemviews/ListBox.h"

namespace morvane::gallery {

namespace {

using namespace grid;

constexpr int kListTop = 70;

const char* const kFruit[] = {"Pear",   "apple",  "Cherry",      "banana", "Quince", "Fig",
                              "Mango",  "Kiwi",   "Plum",        "Lime",   "Grape",  "Apricot",
                              "Orange", "Papaya", "Pomegranate", "Date"};

// The new list gets the parent's owner as its owner, so callers do not delete it.
TListBox* AddList(TWinControl& Parent, int X, int Y, int W, int H) {
    auto* List = new TListBox(Parent.Owner());
    List->SetBounds(X, Y, W, H);
    List->SetParent(&Parent);
    return List;
}

void BuildStandardList(TWinControl& Page) {
    TCard* card = AddCard(Page, "Sorted list box", LeftColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*card, "Click, drag or use the arrow keys; double-click to take a fruit.", Padding,
            ContentTop);
    TListBox* fruit = AddList(*card, Padding, kListTop, 200, 300);
    fruit->SetName("FruitList");
    // Switched on before the names are added. An index in the list is therefore not an index in
    // kFruit, which is why the start item is found with IndexOf.
    fruit->SetSorted(true);
    for (const char* Name : kFruit) fruit->Items().Add(Name);
    TLabel* chosen = AddLabel(*card, "Nothing selected", Padding + 216, kListTop, 200);
    chosen->SetName("FruitChosen");
    chosen->Font().SetStyle(TFontStyles{fsBold});
    TLabel* taken = AddLabel(*card, "", Padding + 216, kListTop + 28, 200);
    fruit->OnClick = [fruit, chosen](TObject*) {
        chosen->SetCaption("Selected: " + fruit->Items().Strings(fruit->ItemIndex()));
    };
    fruit->SetItemIndex(fruit->Items().IndexOf("Cherry"));
    // Selecting in code is not a click, so the label's first text is written here and must match
    // the item selected above.
    chosen->SetCaption("Selected: Cherry");
    fruit->OnDblClick = [fruit, taken](TObject*) {
        // ItemIndex is negative while nothing is selected, and then there is no string to take.
        if (fruit->ItemIndex() >= 0)
            taken->SetCaption("Taken: " + fruit->Items().Strings(fruit->ItemIndex()));
    };
}

// Rows of 18, 26 and 34 pixels, each with a swatch of its own colour.
void BuildOwnerDrawnList(TWinControl& Page) {
    TCard* card = AddCard(Page, "Owner-drawn rows", RightColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*card, "100,000 rows of three heights, measured once each as they are added.", Padding,
            ContentTop);
    TListBox* rows = AddList(*card, Padding, kListTop, ColumnWidth - 2 * Padding, 330);
    rows->SetName("ManyRows");
    rows->SetStyle(lbOwnerDrawVariable);
    // Set before the rows are added, since they are measured as they are added. Indexes 0, 1 and 2
    // give 18, 26 and 34 pixels, and 3 starts again at 18.
    rows->OnMeasureItem = [](TWinControl*, int Index, int& Height) { Height = 18 + Index % 3 * 8; };
    rows->OnDrawItem = [rows](TWinControl*, int Index, const TRect& R, TOwnerDrawState State) {
        TCanvas& C = rows->Canvas();
        // Uses the brush as the list hands it over, so it has to come before the swatch colour is
        // set.
        C.FillRect(R);
        // Runs from 0 to 199, which keeps every colour part below 256: index 5 gives 185 and so
        // RGB(240, 108, 181).
        const int Shade = Index * 37 % 200;
        C.Brush().SetColor(RGB(55 + Shade, 200 - Shade / 2, 120 + Shade / 3));
        // A square of the row's height less 6; in a 26-pixel row it is 20 wide and the text starts
        // 6 pixels after it.
        C.FillRect({R.Left + 4, R.Top + 3, R.Left + 4 + R.Height() - 6, R.Bottom - 3});
        C.SetBkMode(TRANSPARENT);
        if (!State.Contains(odSelected)) C.Font().SetColor(palette::Ink);
        C.TextOut(R.Left + R.Height() + 4, R.Top + (R.Height() - C.TextHeight("Wq")) / 2,
                  Format("Row %d", Index + 1));
    };
    rows->Items().BeginUpdate();
    // The strings stay empty because the drawing handler makes each text from the index.
    for (int I = 0; I < 100000; ++I) rows->Items().Add("");
    rows->Items().EndUpdate();
    rows->SetItemIndex(2);
    TLabel* where = AddLabel(*card, "Selected row: 3", Padding, kListTop + 340, 300);
    where->SetName("ManyRowsTop");
    // Indexes count from 0 and the drawn rows from 1, hence the added 1: index 2 is "Row 3".
    rows->OnClick = [rows, where](TObject*) {
        where->SetCaption(Format("Selected row: %d", rows->ItemIndex() + 1));
    };
}

}  // namespace

void BuildListsPage(TPageBody& Page) {
    BuildStandardList(Page);
    BuildOwnerDrawnList(Page);
}

}  // namespace morvane::gallery
