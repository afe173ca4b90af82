#include "GalleryLayout.h"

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
    const TColor32 Behind = Color32(Parent() ? Parent()->Color() : palette::Page);
    const TColor32 Fill = Color32(Color());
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

TCard* AddCard(TWinControl& Parent, const std::string& Title, int X, int Y, int W, int H) {
    auto* card = new TCard(Parent.Owner());
    card->SetParent(&Parent);
    card->SetBounds(X, Y, W, H);
    card->SetTitle(Title);
    return card;
}

TCard* AddArea(TWinControl& Parent, const std::string& Caption, int X, int Y, int W, int H) {
    TCard* area = AddCard(Parent, "", X, Y, W, H);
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
