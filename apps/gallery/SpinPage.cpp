// Up-down controls beside their edits (a plain range, a wrapping one, big steps, a horizontal
// one, a digits-only edit) and a page control with a hidden tab, a lock and an event line.

#include <memory>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "core/SysUtils.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/UpDown.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds two cards side by side: up-down controls on the left and a page control on the right.
// BuildSpinPage calls one builder per card, and each builder creates its controls, places them by
// fixed offsets and attaches handlers. The builders have returned long before a click arrives, so
// the handlers are lambdas that hold control pointers by value. Labels that show events are
// created before the handlers that capture them.
constexpr int kLabelWidth = 150, kEditLeft = Padding + kLabelWidth, kEditWidth = 90;

// An edit with an up-down at its right end, on one row of the card.
TUpDown* AddSpin(TWinControl& Card, const std::string& Caption, int Y, int Min, int Max,
                 int Position) {
    // The caption sits 4 pixels below the row's top so that its text lines up with the text inside
    // the taller edit.
    AddLabel(Card, Caption, Padding, Y + 4);
    TEdit* edit = AddEdit(Card, "", kEditLeft, Y, kEditWidth);
    auto* spin = new TUpDown(Card.Owner());
    spin->SetParent(&Card);
    // The limits go in before the position, so a start such as 30000 is set against its own range
    // and not the default one. The edit is linked last, when range and position are both in place.
    spin->SetMin(Min);
    spin->SetMax(Max);
    spin->SetPosition(Position);
    spin->SetAssociate(edit);
    return spin;
}

// A caption as the tab shows it, without its accelerator marks.
std::string Plain(std::string Caption) {
    // Removes each '&' in the string, so "&General" becomes "General". Caption is taken by value,
    // so the caller's text stays as it was.
    std::erase(Caption, '&');
    return Caption;
}

// Keeps digits (and Backspace) only, typed or pasted.
void DigitsOnly(TCustomEdit& Edit) {
    // Setting Key to 0 drops the character. Key 8 is Backspace, which has to pass or typed digits
    // could not be deleted.
    Edit.OnKeyPress = [](TObject*, char32_t& Key) {
        if (Key != 8 && (Key < '0' || Key > '9')) Key = 0;
    };
}

void BuildSpins(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Up-down controls", LeftColumn, Y, ColumnWidth, CardsHeight);
    AddNote(*card, "Click or hold an arrow, or use Up and Down in an edit.", Padding, ContentTop);
    // Rows 0 to 5 hold the controls; row(6) is the first free one, where the event line goes.
    auto row = [](int Index) { return 72 + Index * RowHeight; };
    TLabel* events = AddLabel(*card, "Last event: none", Padding, row(6) + 8, 400);
    events->SetName("SpinEvents");
    // Shared by the four spins that report to the event line. The inner lambda copies What,
    // because the string behind the reference is gone by the time of a click. One step up on the
    // third spin gives "Last event: Big steps up, now 32500".
    auto report = [events](TUpDown* Spin, const std::string& What) {
        Spin->OnClick = [events, Spin, What](TObject*, TUDBtnType Button) {
            events->SetCaption(Format("Last event: %s %s, now %d", What.c_str(),
                                      Button == btNext ? "up" : "down", Spin->Position()));
        };
    };

    TUpDown* quantity = AddSpin(*card, "Quantity (0 to 100):", row(0), 0, 100, 5);
    quantity->SetName("Quantity");
    report(quantity, "Quantity");
    DigitsOnly(*quantity->Associate());

    TUpDown* hour = AddSpin(*card, "Hour (wraps):", row(1), 0, 23, 22);
    hour->SetWrap(true);
    report(hour, "Hour");
    DigitsOnly(*hour->Associate());

    // The range is that of a signed 16-bit number. From 30000 one step up gives 32500, and the
    // next would be 35000, past the maximum, which is the case the note beside the edit describes.
    TUpDown* big = AddSpin(*card, "Steps of 2,500:", row(2), -32768, 32767, 30000);
    big->SetIncrement(2500);
    report(big, "Big steps");
    AddNote(*card, "stops at 32,767", kEditLeft + kEditWidth + 12, row(2) + 4);

    TUpDown* locked = AddSpin(*card, "Refuses odd values:", row(3), 0, 20, 2);
    // Runs before the value changes, and Allow decides whether it may. From the start value 2, a
    // step of 1 proposes 3 or 1; both leave a remainder, so both are refused and the event line
    // names the refused number.
    locked->OnChangingEx = [events](TObject*, bool& Allow, int NewValue, TUpDownDirection) {
        Allow = NewValue % 2 == 0;
        if (!Allow) events->SetCaption(Format("Last event: %d refused", NewValue));
    };
    locked->SetIncrement(1);
    report(locked, "Even");

    AddLabel(*card, "Horizontal:", Padding, row(4) + 4);
    // Has no associated edit, so its position would not be visible; the handler copies it to the
    // label on the right. The label's first text is written by hand as "0".
    auto* across = new TUpDown(Page.Owner());
    across->SetParent(card);
    across->SetOrientation(udHorizontal);
    across->SetBounds(kEditLeft, row(4), 34, 20);
    across->SetMax(10);
    TLabel* acrossValue = AddLabel(*card, "0", kEditLeft + 44, row(4) + 4, 60);
    across->OnClick = [across, acrossValue](TObject*, TUDBtnType) {
        acrossValue->SetCaption(IntToStr(across->Position()));
    };

    AddLabel(*card, "Digits only:", Padding, row(5) + 4);
    TEdit* digits = AddEdit(*card, "", kEditLeft, row(5), 200);
    digits->SetName("DigitsOnly");
    DigitsOnly(*digits);
    AddNote(*card, "pasted letters too", kEditLeft + 212, row(5) + 4);
}

void AddSheet(TPageControl& Pages, const std::string& Caption, const std::string& Text) {
    auto* sheet = new TTabSheet(Pages.Owner());
    sheet->SetCaption(Caption);
    // A sheet joins the end of the page list here, so the order of the AddSheet calls gives the
    // page indexes that BuildPages relies on.
    sheet->SetPageControl(&Pages);
    AddLabel(*sheet, Text, 12, 14, 380)->SetWordWrap(true);
    AddEdit(*sheet, Plain(Caption) + " settings", 12, 64, 200);
}

void BuildPages(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Page control", RightColumn, Y, ColumnWidth, CardsHeight);
    AddNote(*card, "Click a tab, or Ctrl+Tab from inside the pages.", Padding, ContentTop);
    auto* pages = new TPageControl(Page.Owner());
    pages->SetName("Pages");
    pages->SetParent(card);
    pages->SetBounds(Padding, 68, ColumnWidth - 2 * Padding, 250);
    AddSheet(*pages, "&General", "The first page. Its edit keeps its text while other pages show.");
    AddSheet(*pages, "&Hidden", "This page's tab comes and goes with the button below.");
    AddSheet(*pages, "&Details", "A third page.");
    AddSheet(*pages, "&Advanced", "The last page: Ctrl+Tab from here wraps to the first.");
    // Index 1 is the "&Hidden" sheet, the second one added. Putting another sheet before it would
    // make the toggle button act on the wrong page.
    TTabSheet* hidden = pages->Pages(1);
    hidden->SetTabVisible(false);

    // Uses the page control's top, 68, and height, 250, plus a gap of 14, which gives 332. Change
    // it together with the SetBounds call above.
    constexpr int kButtonsTop = 68 + 250 + 14;
    TLabel* status =
        AddLabel(*card, "Page: General", Padding, kButtonsTop + ButtonHeight + 16, 400);
    status->SetName("PageStatus");
    // The flag is shared because two handlers need the same value: the Lock button flips it and
    // OnChanging reads it. A plain bool captured by value would give each handler its own copy.
    auto locked = std::make_shared<bool>(false);
    pages->OnChanging = [locked, status](TObject*, bool& Allow) {
        Allow = !*locked;
        if (!Allow) status->SetCaption("Pages are locked");
    };
    pages->OnChange = [pages, status](TObject*) {
        // The page number counts hidden pages too, as the loop under "First shown" does, so the
        // text prints it and the tab number separately.
        status->SetCaption(Format("Page: %s (page %d, tab %d)",
                                  Plain(pages->ActivePage()->Caption()).c_str(),
                                  pages->ActivePageIndex(), pages->TabIndex()));
    };
    TButton* toggle = AddButton(*card, "Show tab", Padding, kButtonsTop, 120);
    toggle->OnClick = [hidden, toggle](TObject*) {
        hidden->SetTabVisible(!hidden->TabVisible());
        // Reads the visibility back after the switch, so the caption names what the next click
        // will do. The first caption is "Show tab" because the sheet was hidden above.
        toggle->SetCaption(hidden->TabVisible() ? "Hide tab" : "Show tab");
    };
    TButton* lock = AddButton(*card, "Lock pages", Padding + 130, kButtonsTop, 120);
    lock->OnClick = [lock, locked](TObject*) {
        *locked = !*locked;
        lock->SetCaption(*locked ? "Unlock pages" : "Lock pages");
    };
    TButton* first = AddButton(*card, "First shown", Padding + 260, kButtonsTop, 120);
    first->OnClick = [pages](TObject*) {
        // Returning from the loop stops at the lowest visible index. Only page 1 is ever hidden on
        // this card, so that is page 0.
        for (int I = 0; I < pages->PageCount(); ++I)
            if (pages->Pages(I)->TabVisible()) return pages->SetActivePageIndex(I);
    };
}

}  // namespace

// Both cards start at Margin and are CardsHeight tall, so they end level.
void BuildSpinPage(TPageBody& Page) {
    BuildSpins(Page, Margin);
    BuildPages(Page, Margin);
}

}  // namespace morvane::gallery
