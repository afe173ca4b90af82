/*
 * Supplies the cards and small controls that pages are built from, and the algorithm that arranges
 * cards in columns. The Add helpers give a new control the same owner as its parent and place it
 * in the parent's coordinates. FlowColumns turns a page width into a column count, and FlowCards
 * uses that count to move cards without resizing them. TCard paints its rounded background from a
 * cached bitmap, then draws its title and caption over it.
 */
#include "GalleryLayout.h"

#include <algorithm>
#include <climits>

#include "GalleryPaint.h"
#include "gfx/Canvas.h"

namespace morvane::gallery {

namespace {
constexpr int kCardRadius = 6;
}  // namespace

TCard::TCard(TComponent* AOwner) : TCustomPanel(AOwner) {
    SetBevelOuter(bvNone);
    SetParentBackground(false);
    SetColor(palette::Card);
}

void TCard::SetTitle(const std::string& Value) {
    FTitle = Value;
    Invalidate();
}

void TCard::Paint() {
    TOffscreen Off(*this);
    TBitmap32& B = Off.Bitmap();
    // The colour that shows outside the rounded corners, taken from the parent so that the card
    // blends into it.
    const TColor32 Behind = Color32(Parent() ? Parent()->Color() : palette::Page);
    const TColor32 Fill = Color32(Color());
    // Redraws the cached background only when the size or one of the two colours differs. Anything
    // else that comes to affect the background must join this test, or the card will keep showing
    // the old picture.
    if (FBackground.Width() != B.Width() || FBackground.Height() != B.Height() ||
        FBackgroundBehind != Behind || FBackgroundFill != Fill) {
        FBackground.SetSize(B.Width(), B.Height());
        FBackground.Clear(Behind);
        DrawRoundRect(FBackground, FBackground.BoundsRect(), kCardRadius, Fill,
                      Color32(palette::CardBorder));
        FBackgroundBehind = Behind;
        FBackgroundFill = Fill;
    }
    // Only the part this paint shows (a child painting its parent's background asks for its
    // own area): the canvas's clip, in client coordinates.
    const TCanvas& Shown = Canvas();
    // Subtracting the origin turns the clip into client coordinates: with an origin of (20, 20), a
    // clip starting at (20, 20) becomes one starting at (0, 0). The intersection keeps the copy
    // inside the bitmap.
    const TRect Part =
        IntersectRect(OffsetRect(Shown.ClipRegion().Bounds(), -Shown.Origin().X, -Shown.Origin().Y),
                      B.BoundsRect());
    FBackground.DrawTo(B, Part, Part);
    TCanvas& C = Off.Canvas();
    C.SetFont(Font());
    C.Font().SetSize(10);
    C.Font().SetStyle(TFontStyles{fsBold});
    C.Font().SetColor(palette::Ink);
    C.TextOut(grid::Padding, 13, FTitle);
    if (Caption().empty()) return;
    C.SetFont(Font());
    C.Font().SetColor(palette::MutedInk);
    const TSize text = C.TextExtent(Caption());
    C.TextOut((Width() - text.cx) / 2, (Height() - text.cy) / 2, Caption());
}

// A row of n columns has n - 1 gaps, so one gap is added before dividing by column plus gap: 1024
// gives 1000 / 500 = 2, and 1023 gives 999 / 500 = 1.
int FlowColumns(int Width) {
    return std::max(1, (Width - 2 * grid::Margin + grid::Gap) / (grid::ColumnWidth + grid::Gap));
}

// At a width of 1524 there are three columns. Cards 484 wide with heights 200, 300 and 100 all
// land at top 20 and leave the columns free at 236, 336 and 136, so a fourth such card goes into
// the third column at 136.
int FlowCards(const std::vector<TControl*>& Cards, int Width) {
    constexpr int kStep = grid::ColumnWidth + grid::Gap;
    const int Columns = FlowColumns(Width);
    std::vector<int> Tops(std::size_t(Columns), grid::Margin);  // where each column is free
    for (TControl* Card : Cards) {
        // Rounds up to whole columns: a width of 484 gives 999 / 500 = 1, and 485 gives 1000 / 500
        // = 2. The upper limit matters because a span larger than Columns would never enter the
        // loop below and would leave BestTop at INT_MAX.
        const int Span = std::clamp((Card->Width() + grid::Gap + kStep - 1) / kStep, 1, Columns);
        int Best = 0, BestTop = INT_MAX;
        for (int C = 0; C + Span <= Columns; ++C) {
            // A spanning card must clear the lowest card in all the columns it covers. The strict
            // comparison below keeps the leftmost of equal places.
            const int Top = *std::max_element(Tops.begin() + C, Tops.begin() + C + Span);
            if (Top < BestTop) {
                Best = C;
                BestTop = Top;
            }
        }
        Card->SetBounds(grid::Margin + Best * kStep, BestTop, Card->Width(), Card->Height());
        std::fill(Tops.begin() + Best, Tops.begin() + Best + Span,
                  BestTop + Card->Height() + grid::Gap);
    }
    // Each column's free position includes a gap below its last card, which is swapped here for
    // the page margin. With no cards the result is 20 - 16 + 20 = 24.
    return *std::max_element(Tops.begin(), Tops.end()) - grid::Gap + grid::Margin;
}

TCard* AddCard(TWinControl& Parent, const std::string& Title, int X, int Y, int W, int H) {
    auto* card = new TCard(Parent.Owner());
    card->SetParent(&Parent);
    card->SetBounds(X, Y, W, H);
    card->SetTitle(Title);
    return card;
}

TCard* AddArea(TWinControl& Parent, const std::string& Caption, int X, int Y, int W, int H) {
    TCard* area = AddCard(Parent, "", X, Y, W, H);
    // Paint uses the card's colour as its fill, so this alone makes the area white.
    area->SetColor(clWhite);
    area->SetCaption(Caption);
    return area;
}

TLabel* AddLabel(TWinControl& Parent, const std::string& Text, int X, int Y, int W) {
    auto* label = new TLabel(Parent.Owner());
    label->SetParent(&Parent);
    label->SetTransparent(true);
    label->SetLeft(X);
    label->SetTop(Y);
    // Automatic sizing goes off before the width and caption are set, so that the text cannot
    // change the width. With W at 0 or less the label fits its text.
    if (W > 0) {
        label->SetAutoSize(false);
        label->SetWidth(W);
    }
    label->SetCaption(Text);
    return label;
}

TLabel* AddNote(TWinControl& Parent, const std::string& Text, int X, int Y, int W) {
    TLabel* note = AddLabel(Parent, Text, X, Y, W);
    note->Font().SetColor(palette::MutedInk);
    return note;
}

TButton* AddButton(TWinControl& Parent, const std::string& Caption, int X, int Y, int W) {
    auto* button = new TButton(Parent.Owner());
    button->SetParent(&Parent);
    button->SetBounds(X, Y, W, grid::ButtonHeight);
    button->SetCaption(Caption);
    return button;
}

TEdit* AddEdit(TWinControl& Parent, const std::string& Text, int X, int Y, int W) {
    auto* edit = new TEdit(Parent.Owner());
    edit->SetParent(&Parent);
    edit->SetBounds(X, Y, W, grid::EditHeight);
    edit->SetText(Text);
    return edit;
}

}  // namespace morvane::gallery
