#pragma once
// The building blocks of the pages: rounded cards with a title, and small helpers that place
// labels, buttons and edits on them in the gallery's type scale. Every control is owned by the
// page's owner (the gallery form), so FindNamed finds it.

#include <string>
#include <vector>

#include "gui/widgets/Panels.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane::gallery {

// The grid every page is laid out on.
namespace grid {
constexpr int PageWidth = 1024;   // a page of two columns, the least the gallery shows
constexpr int Margin = 20;        // from the page's edges to the cards
constexpr int Gap = 16;           // between two cards
constexpr int CardsHeight = 476;  // from the first card's top to the last one's bottom
// Two columns of cards.
constexpr int ColumnWidth = (PageWidth - 2 * Margin - Gap) / 2;
constexpr int LeftColumn = Margin, RightColumn = Margin + ColumnWidth + Gap;
constexpr int Padding = 16;     // from a card's edge to its contents
constexpr int ContentTop = 44;  // the first row of a card's contents, below its title
constexpr int RowHeight = 34;   // from one row of controls to the next
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 28;
constexpr int EditHeight = 24;
}  // namespace grid

// A rounded, lightly filled card with its title in the top-left corner and its caption, if any,
// centred in the muted colour. Children are placed in the card's own coordinates; its contents
// start at grid::ContentTop.
class TCard : public TCustomPanel {
  public:
    explicit TCard(TComponent* AOwner);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value);

  protected:
    void Paint() override;

  private:
    std::string FTitle;
    // The rounded background as last drawn, for this size and these two colours.
    TBitmap32 FBackground;
    TColor32 FBackgroundBehind = 0;
    TColor32 FBackgroundFill = 0;
};

TCard* AddCard(TWinControl& Parent, const std::string& Title, int X, int Y, int W, int H);
// A white card without a title, for an area to point at or click into.
TCard* AddArea(TWinControl& Parent, const std::string& Caption, int X, int Y, int W, int H);
// A transparent label; with a width, it keeps that width instead of fitting its caption.
TLabel* AddLabel(TWinControl& Parent, const std::string& Text, int X, int Y, int W = 0);
// A label in the muted colour that explains what to try.
TLabel* AddNote(TWinControl& Parent, const std::string& Text, int X, int Y, int W = 0);
TButton* AddButton(TWinControl& Parent, const std::string& Caption, int X, int Y,
                   int W = grid::ButtonWidth);
TEdit* AddEdit(TWinControl& Parent, const std::string& Text, int X, int Y, int W);
// How many columns of cards a page of this width holds (at least one).
int FlowColumns(int Width);
// Places Cards, in this order, in FlowColumns(Width) columns: each card goes to the top of the
// shortest column (the leftmost of equals); a card wider than a column spans as many columns as
// its width needs. Sizes stay as they are. Returns the height the cards take, margins included.
int FlowCards(const std::vector<TControl*>& Cards, int Width);

// A control of class T, owned by the page's owner, on Parent with these bounds.
template <class T>
T* AddControl(TWinControl& Parent, int X, int Y, int W, int H) {
    auto* control = new T(Parent.Owner());
    control->SetParent(&Parent);
    control->SetBounds(X, Y, W, H);
    return control;
}

}  // namespace morvane::gallery
