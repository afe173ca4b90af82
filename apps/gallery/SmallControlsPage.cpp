// Small controls: the package's up-down edit, wrapping check box, track bar without a selection
// and classic speed button, each beside the standard control it changes, so the difference
// shows.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GallerySkins.h"
#include "buttons/MVCheckBox.h"
#include "buttons/MVTrackBar.h"
#include "buttons/NonThemedSpeedButton.h"
#include "buttons/UpDownEdit.h"
#include "core/SysUtils.h"
#include "gui/widgets/ButtonControls.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Sets pairs of controls side by side on four cards, two to a column, with equal settings so that
// only their behaviour differs. The small helpers at the top place the headings and build the two
// kinds of spin edit; each card builder then adds its rows and handlers. The cards share no state.
// Handlers keep pointers to controls of their own card and read the current values from these when
// they run.
constexpr int kTopHeight = 236, kBottomHeight = CardsHeight - kTopHeight - Gap;
// The package's control on the left of a card, the standard one on the right.
constexpr int kMine = Padding, kStandard = Padding + ColumnWidth / 2;
// Fixed height of the heading line in every card; the first row of controls starts 26 below it, at
// 94.
constexpr int kHeadings = 68;

void AddHeadings(TWinControl& Card, const std::string& Mine, const std::string& Standard) {
    AddLabel(Card, Mine, kMine, kHeadings);
    AddLabel(Card, Standard, kStandard, kHeadings);
}

// A standard edit with a standard up-down at its right end.
TUpDown* AddStandardSpin(TWinControl& Card, int Y, int Max, int Position) {
    // The edit starts empty and no text is written here; the number in it has to come from the
    // up-down, which is why the position is set before the two are associated.
    TEdit* edit = AddEdit(Card, "", kStandard, Y, 75);
    auto* spin = new TUpDown(Card.Owner());
    spin->SetParent(&Card);
    spin->SetMax(Max);
    spin->SetPosition(Position);
    spin->SetThousands(false);
    spin->SetAssociate(edit);
    return spin;
}

// Sets the range first, so that the position falls inside it, and then writes the same number as
// text, so the edit and the position agree from the start.
TUpDownEdit* AddUpDownEdit(TWinControl& Card, int Y, int Max, int Position) {
    auto* spin = AddControl<TUpDownEdit>(Card, kMine, Y, 90, 20);
    spin->SetMax(Max);
    spin->SetPosition(Position);
    spin->Edit().SetText(IntToStr(Position));
    return spin;
}

void BuildSpinEdits(TWinControl& Page) {
    TCard* card = AddCard(Page, "Up-down edit", LeftColumn, Margin, ColumnWidth, kTopHeight);
    AddNote(*card, "Digits only, kept in range as you type or paste; Up and Down step.", Padding,
            ContentTop);
    AddHeadings(*card, "TUpDownEdit", "TEdit with TUpDown");
    constexpr int kRow = kHeadings + 26;
    TUpDownEdit* spin = AddUpDownEdit(*card, kRow, 100, 5);
    spin->SetName("SmallSpin");
    AddStandardSpin(*card, kRow, 100, 5);
    AddNote(*card, "0 to 100", kStandard + 100, kRow + 3);

    AddUpDownEdit(*card, kRow + RowHeight, 10, 7);
    AddStandardSpin(*card, kRow + RowHeight, 10, 7);
    AddNote(*card, "0 to 10", kStandard + 100, kRow + RowHeight + 3);

    AddUpDownEdit(*card, kRow + 2 * RowHeight, 100, 42)->SetEnabled(false);
    TUpDown* off = AddStandardSpin(*card, kRow + 2 * RowHeight, 100, 42);
    off->SetEnabled(false);
    // The edit and the up-down are two separate controls, so each is disabled by itself; Associate
    // gives back the edit made in AddStandardSpin. The package's control on the left needs one
    // call.
    off->Associate()->SetEnabled(false);
    AddNote(*card, "disabled", kStandard + 100, kRow + 2 * RowHeight + 3);

    TLabel* value = AddLabel(*card, "OnChange: not yet", kMine, kRow + 3 * RowHeight + 4, 300);
    value->SetName("SmallSpinValue");
    // Attached after the start value is set, so the label keeps "not yet" until something changes
    // the first spin edit. Text and position are both shown, which lets a reader compare them
    // while typing.
    spin->OnChange = [spin, value](TObject*) {
        value->SetCaption(Format("OnChange: text %s, position %d", spin->Edit().Text().c_str(),
                                 spin->Position()));
    };
}

void BuildCheckBoxes(TWinControl& Page) {
    constexpr int kY = Margin + kTopHeight + Gap;
    TCard* card = AddCard(Page, "Check box with a wrapping caption", LeftColumn, kY, ColumnWidth,
                          kBottomHeight);
    AddNote(*card, "The caption wraps at the control's width, box and text at the top.", Padding,
            ContentTop);
    AddHeadings(*card, "TMVCheckBox", "TCheckBox");
    const std::string caption = "Send me a short note whenever a new version is out";
    constexpr int kRow = kHeadings + 26, kWidth = 190, kHeight = 52;
    // Both check boxes get the same caption and the same size, so the wrapping is the only
    // difference to look at.
    auto* mine = AddControl<TMVCheckBox>(*card, kMine, kRow, kWidth, kHeight);
    mine->SetCaption(caption);
    mine->SetChecked(true);
    auto* standard = AddControl<TCheckBox>(*card, kStandard, kRow, kWidth, kHeight);
    standard->SetCaption(caption);
    standard->SetChecked(true);

    auto* left = AddControl<TMVCheckBox>(*card, kMine, kRow + kHeight + 10, kWidth, kHeight);
    left->SetCaption("Caption on the left of the box, wrapping too");
    left->SetAlignment(taLeftJustify);
    TButton* width = AddButton(*card, "&Narrower", kStandard, kRow + kHeight + 18, 110);
    width->OnClick = [mine, left, width](TObject*) {
        // The present width serves as the state, so no flag is needed: at 190 a click narrows both
        // boxes to 130 and offers "&Wider", and the next click finds 130 and goes back to 190. The
        // standard box keeps its width.
        const bool narrow = mine->Width() == kWidth;
        for (TMVCheckBox* box : {mine, left}) box->SetWidth(narrow ? 130 : kWidth);
        width->SetCaption(narrow ? "&Wider" : "&Narrower");
    };
}

void BuildTrackBars(TWinControl& Page) {
    TCard* card = AddCard(Page, "Track bar without a selection range", RightColumn, Margin,
                          ColumnWidth, kTopHeight);
    AddNote(*card, "Both have the selection 6 to 14; only the standard one shows it.", Padding,
            ContentTop);
    AddHeadings(*card, "TMVTrackBar", "TTrackBar");
    constexpr int kRow = kHeadings + 26, kWidth = ColumnWidth / 2 - Padding - 8;
    for (int column = 0; column < 2; ++column) {
        const int x = column == 0 ? kMine : kStandard;
        // The derived pointer converts to TTrackBar*, so the settings below are written once and
        // are the same for both columns.
        TTrackBar* bar = column == 0 ? AddControl<TMVTrackBar>(*card, x, kRow, kWidth, 45)
                                     : AddControl<TTrackBar>(*card, x, kRow, kWidth, 45);
        // The maximum is raised first, so that the selection's end at 14 and the position at 10
        // lie inside the range.
        bar->SetMax(20);
        bar->SetFrequency(2);
        bar->SetSelStart(6);
        bar->SetSelEnd(14);
        bar->SetPosition(10);
        // The number in this text is written by hand and must match the position set above, as the
        // handler below is attached later and only reports changes.
        TLabel* value = AddNote(*card, "Position: 10", x, kRow + 52, kWidth);
        bar->OnChange = [bar, value](TObject*) {
            value->SetCaption(Format("Position: %d", bar->Position()));
        };
    }
}

void BuildSpeedButtons(TWinControl& Page) {
    constexpr int kY = Margin + kTopHeight + Gap;
    TCard* card = AddCard(Page, "Speed button that stays classic", RightColumn, kY, ColumnWidth,
                          kBottomHeight);
    AddNote(*card, "It refuses the theme and keeps the raised or flat classic frame.", Padding,
            ContentTop);
    AddHeadings(*card, "TNonThemedSpeedButton", "TSpeedButton");
    constexpr int kRow = kHeadings + 26, kSize = 28;
    for (int column = 0; column < 2; ++column) {
        const int x = column == 0 ? kMine : kStandard;
        // Creates the class that belongs to the column. The return type is spelled out because the
        // two returns have different pointer types. Capturing by reference is fine here, as the
        // lambda is called only within this pass of the loop.
        auto add = [&](int X, int W) -> TSpeedButton* {
            if (column == 0) return AddControl<TNonThemedSpeedButton>(*card, X, kRow, W, kSize);
            return AddControl<TSpeedButton>(*card, X, kRow, W, kSize);
        };
        TSpeedButton* raised = add(x, 100);
        raised->SetCaption("Settings");
        raised->SetGlyph(SkinImage("glyph_gear.png"));
        TSpeedButton* flat = add(x + 108, kSize);
        flat->SetFlat(true);
        // Each column has its own group, 1 or 2, so pressing one button does not release the
        // other. A group other than 0 is also what lets a speed button stay down, so it is set
        // before SetDown.
        flat->SetGroupIndex(column + 1);
        // Lets the only button of its group be released again, which makes it work as a toggle.
        flat->SetAllowAllUp(true);
        flat->SetDown(true);
        flat->SetGlyph(SkinImage("glyph_folder.png"));
        // Follows the square button with a gap of 4, at x + 140. It has no group, so it springs
        // back after a click.
        TSpeedButton* close = add(x + 108 + kSize + 4, kSize);
        close->SetFlat(true);
        close->SetCaption("x");
    }
    AddNote(*card, "Point at the flat buttons; the second one is down.", Padding,
            kRow + kSize + 16);
}

}  // namespace

// The builders do not use each other's results, so their order decides only the order in which the
// controls are created.
void BuildSmallControlsPage(TPageBody& Page) {
    BuildSpinEdits(Page);
    BuildCheckBoxes(Page);
    BuildTrackBars(Page);
    BuildSpeedButtons(Page);
}

}  // namespace morvane::gallery
