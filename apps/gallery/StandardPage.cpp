// The standard controls: push buttons, edits, labels, panels and scroll bars, each with an
// effect you can see. The end-to-end test clicks "ClickMe" and types into "TypeHere": the
// counter ("ClickCount") and the echo label ("Echo") show that the input arrived.

#include <memory>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "core/SysUtils.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Fills the page with five cards in two columns: buttons and edits on the left, labels, panels and
// scroll bars on the right. BuildStandardPage stacks them by fixed heights that repeat the heights
// passed to AddCard, so the two places must change together. Each builder creates its controls
// and, where there is something to report, attaches a lambda that writes to a label on the same
// card. The lambdas hold control pointers by value because they run after the builder has
// returned.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;

void BuildButtons(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Buttons", kLeft, Y, kColumnWidth, 154);
    AddNote(*card, "Click the button to count. Enter presses OK, Esc presses Cancel.", Padding,
            ContentTop);
    TButton* clickMe = AddButton(*card, "&Click me", Padding, 70, 120);
    clickMe->SetName("ClickMe");
    TLabel* counter = AddLabel(*card, "Clicks: 0", Padding + 120 + 16, 76, 160);
    counter->SetName("ClickCount");
    counter->Font().SetStyle(TFontStyles{fsBold});
    counter->Font().SetColor(palette::Accent);
    // The count has to outlive this function and survive from click to click, so it lives on the
    // heap and the handler shares it. An int captured by value would be read-only in the lambda.
    auto clicks = std::make_shared<int>(0);
    clickMe->OnClick = [counter, clicks](TObject*) {
        // The increment comes before the value is read, so the first click shows "Clicks: 1".
        counter->SetCaption(Format("Clicks: %d", ++*clicks));
    };

    // The second row: the first button row starts at 70, then one RowHeight and 6 extra pixels
    // follow.
    const int row = 70 + RowHeight + 6;
    TButton* ok = AddButton(*card, "OK", Padding, row);
    ok->SetDefault(true);
    TButton* cancel = AddButton(*card, "Cancel", Padding + ButtonWidth + 10, row);
    cancel->SetCancel(true);
    TButton* disabled = AddButton(*card, "Disabled", Padding + 2 * (ButtonWidth + 10), row);
    disabled->SetEnabled(false);
    // Starts 16 pixels right of the third button: 10 from the button spacing and 6 more.
    TLabel* pressed =
        AddLabel(*card, "Nothing pressed yet", Padding + 3 * (ButtonWidth + 10) + 6, row + 6, 140);
    ok->OnClick = [pressed](TObject*) { pressed->SetCaption("OK pressed"); };
    cancel->OnClick = [pressed](TObject*) { pressed->SetCaption("Cancel pressed"); };
}

void BuildEdits(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Edits", kLeft, Y, kColumnWidth, 286);
    AddNote(*card, "Type into Name: the label beside it follows every change.", Padding,
            ContentTop);
    // These names are local to the function because the edit width, 220, also sets where the echo
    // label and the note beside the edits start.
    constexpr int kLabelWidth = 84, kEditLeft = Padding + kLabelWidth, kEditWidth = 220;
    auto row = [](int Index) { return 70 + Index * RowHeight; };

    TLabel* nameLabel = AddLabel(*card, "&Name:", Padding, row(0) + 4);
    TEdit* typeHere = AddEdit(*card, "", kEditLeft, row(0), kEditWidth);
    typeHere->SetName("TypeHere");
    // Ties the label to the edit, so the accelerator in "&Name:" moves the focus to the edit, as a
    // label cannot take it.
    nameLabel->SetFocusControl(typeHere);
    TLabel* echo = AddLabel(*card, "You typed: ", kEditLeft + kEditWidth + 14, row(0) + 4, 150);
    echo->SetName("Echo");
    // Reads the whole text again on each change instead of following single keys, so deleting and
    // pasting come out right too. With an empty edit the label goes back to "You typed: ".
    typeHere->OnChange = [echo, typeHere](TObject*) {
        echo->SetCaption("You typed: " + typeHere->Text());
    };

    AddLabel(*card, "Password:", Padding, row(1) + 4);
    TEdit* password = AddEdit(*card, "secret", kEditLeft, row(1), kEditWidth);
    // Changes only what is drawn: the edit still holds the real text. The mark lies outside ASCII,
    // hence the char32_t literal.
    password->SetPasswordChar(U'•');

    AddLabel(*card, "Read-only:", Padding, row(2) + 4);
    TEdit* readOnly = AddEdit(*card, "Select me, but no changes", kEditLeft, row(2), kEditWidth);
    readOnly->SetReadOnly(true);

    AddLabel(*card, "Up to 8:", Padding, row(3) + 4);
    TEdit* limited = AddEdit(*card, "", kEditLeft, row(3), kEditWidth);
    // The edit starts empty, so its contents are within the limit of 8 from the start.
    limited->SetMaxLength(8);
    AddNote(*card, "takes 8 characters", kEditLeft + kEditWidth + 14, row(3) + 4);

    AddLabel(*card, "Disabled:", Padding, row(4) + 4);
    TEdit* disabled = AddEdit(*card, "Not available", kEditLeft, row(4), kEditWidth);
    disabled->SetEnabled(false);

    AddNote(*card, "Ctrl+A selects all; Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z work as usual.", Padding,
            row(5) + 8);
}

void BuildLabels(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Labels", kRight, Y, kColumnWidth, 154);
    TLabel* wrapped = AddLabel(*card, "", Padding, ContentTop, 210);
    wrapped->SetWordWrap(true);
    // The wrapped text gets 64 pixels from ContentTop, and the styled labels start at 74, which
    // leaves 10 pixels between them.
    wrapped->SetHeight(64);
    wrapped->SetCaption(
        "A label that wraps its words onto the next line when the text is wider than the "
        "label, keeping whole words together.");
    constexpr int kAlignedLeft = Padding + 210 + 24;
    // The width left between the wrapped label and the card's right padding. The three labels
    // share this fixed width because alignment shows only when a label is wider than its text.
    constexpr int kAlignedWidth = kColumnWidth - kAlignedLeft - Padding;
    TLabel* left = AddLabel(*card, "Left aligned", kAlignedLeft, ContentTop, kAlignedWidth);
    left->SetAlignment(taLeftJustify);
    TLabel* centred = AddLabel(*card, "Centred", kAlignedLeft, ContentTop + 24, kAlignedWidth);
    centred->SetAlignment(taCenter);
    TLabel* right = AddLabel(*card, "Right aligned", kAlignedLeft, ContentTop + 48, kAlignedWidth);
    right->SetAlignment(taRightJustify);
    constexpr int kStyledTop = ContentTop + 74;
    TLabel* coloured = AddLabel(*card, "Bold and coloured", Padding, kStyledTop);
    coloured->Font().SetColor(palette::Accent);
    coloured->Font().SetStyle(TFontStyles{fsBold});
    TLabel* italic = AddLabel(*card, "Italic, underlined", Padding + 150, kStyledTop);
    italic->Font().SetStyle(TFontStyles{fsItalic, fsUnderline});
    TLabel* disabled = AddLabel(*card, "Disabled", kAlignedLeft, kStyledTop, kAlignedWidth);
    disabled->SetEnabled(false);
    disabled->SetAlignment(taRightJustify);
}

void BuildPanels(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Panels", kRight, Y, kColumnWidth, 112);
    // One row of the table below: the two bevels and the width to give the panel, so another look
    // needs only another row there.
    struct TPanelLook {
        const char* Caption;
        TBevelCut Outer, Inner;
        int Width;
    };
    const TPanelLook looks[] = {
        {"Raised", bvRaised, bvNone, 110},
        {"Lowered", bvLowered, bvNone, 110},
        {"Raised and lowered", bvRaised, bvLowered, 212},
    };
    int x = Padding;
    for (const TPanelLook& look : looks) {
        auto* panel = new TPanel(Page.Owner());
        panel->SetParent(card);
        panel->SetBounds(x, ContentTop, look.Width, 48);
        panel->SetBevelOuter(look.Outer);
        panel->SetBevelInner(look.Inner);
        // A panel with an inner bevel gets wider bevels, 2 instead of 1, so that the raised and
        // the lowered edge can be told apart.
        panel->SetBevelWidth(look.Inner == bvNone ? 1 : 2);
        panel->SetCaption(look.Caption);
        // Moves past this panel and a gap of 10. With widths of 110, 110 and 212, the panels start
        // at Padding, Padding + 120 and Padding + 240.
        x += look.Width + 10;
    }
}

void BuildScrollBars(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Scroll bars", kRight, Y, kColumnWidth, 158);
    AddNote(*card, "Drag a thumb, click the arrows or the track, or use the keys.", Padding,
            ContentTop);
    auto* horizontal = new TScrollBar(Page.Owner());
    horizontal->SetName("Horizontal");
    horizontal->SetParent(card);
    horizontal->SetBounds(Padding, 72, 380, 17);
    // Position 25 in a range from 0 to 100. The handler is attached later, so the label's first
    // text has to repeat the 25 by hand.
    horizontal->SetParams(25, 0, 100);
    horizontal->SetPageSize(10);
    TLabel* position = AddLabel(*card, "Horizontal: 25", Padding, 100, 160);
    horizontal->OnChange = [position, horizontal](TObject*) {
        position->SetCaption(Format("Horizontal: %d", horizontal->Position()));
    };

    auto* vertical = new TScrollBar(Page.Owner());
    vertical->SetParent(card);
    // The kind is set first, so that the bounds of 17 by 98 on the next line have the last word on
    // the size.
    vertical->SetKind(sbVertical);
    // Stands against the card's right padding and ends at 44 + 98 = 142, which is 16 pixels above
    // the card's bottom edge.
    vertical->SetBounds(kColumnWidth - Padding - 17, 44, 17, 98);
    vertical->SetParams(0, 0, 50);
    vertical->SetPageSize(5);
    TLabel* verticalPosition = AddLabel(*card, "Vertical: 0", Padding + 200, 100, 160);
    vertical->OnChange = [verticalPosition, vertical](TObject*) {
        verticalPosition->SetCaption(Format("Vertical: %d", vertical->Position()));
    };
}

}  // namespace

// The left column ends at Margin + 154 + Gap + 286 and the right one at Margin + 154 + Gap + 112 +
// Gap + 158. They end level when Gap is 16. A new height for one card means new offsets for those
// below it.
void BuildStandardPage(TPageBody& Page) {
    BuildButtons(Page, Margin);
    BuildEdits(Page, Margin + 154 + Gap);
    BuildLabels(Page, Margin);
    BuildPanels(Page, Margin + 154 + Gap);
    BuildScrollBars(Page, Margin + 154 + Gap + 112 + Gap);
}

}  // namespace morvane::gallery
