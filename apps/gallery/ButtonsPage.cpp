// The skinned push button in the "web" skin: plain and with glyphs, default and cancel,
// disabled, large and fitting its caption; toggle buttons in an exclusive group, in a group that
// may be all up and alone; buttons that drop a menu; and flat buttons as on a tool bar.

#include <array>
#include <memory>
#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "SkinButtons.h"
#include "foundation/StringHelper.h"
#include "gui/kernel/Forms.h"
#include "gui/menus/Menus.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Fills a page with four cards, two across and two down, each built by its own function. A builder
// makes the card and its labels before the buttons, because the OnClick lambdas capture pointers
// to those labels and write the outcome of a click there. Where a handler needs a caption or an up
// or down state, it reads it from the control at click time, so no second copy has to be kept in
// step. The cards share nothing but the page, its owner and the layout constants.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;
constexpr int kTopHeight = 250;
constexpr int kBottomTop = Margin + kTopHeight + Gap;
// The bottom row takes what the top row and one gap leave over, so both rows together fill exactly
// CardsHeight. A change to kTopHeight moves and resizes the lower cards by itself.
constexpr int kBottomHeight = CardsHeight - kTopHeight - Gap;
// The rows of skinned buttons on a card, and the columns of the push-button card.
constexpr int kRow1 = 70, kRow2 = 112, kRow3 = 154;
constexpr int kColumnStep = 110;

void BuildPushButtons(TPageBody& Page) {
    TCard* card = AddCard(Page, "Push buttons", kLeft, Margin, kColumnWidth, kTopHeight);
    AddNote(*card,
            "Nine-slice faces in four states, at any size: the corners stay, the rest stretches.",
            Padding, ContentTop);
    // Starts two column steps, 220 pixels, to the right of the auto-width button in the same row,
    // which is the room that button has to grow.
    TLabel* clicked =
        AddLabel(*card, "Clicked: nothing yet", Padding + 2 * kColumnStep, kRow3 + 8, 232);
    clicked->SetName("SkinClicked");
    // Captures by value: the handler runs long after this function has returned, when a reference
    // to a local pointer would dangle.
    auto report = [clicked](TMVButton* Button) {
        Button->OnClick = [clicked, Button](TObject*) {
            // Drops the accelerator mark, so a click on "&Cancel" reads "Clicked: Cancel".
            clicked->SetCaption("Clicked: " + RemoveAccelChar(Button->Caption()));
        };
    };

    TMVButton* ok = AddSkinButton(*card, "OK", Padding, kRow1);
    ok->SetName("SkinOK");
    ok->SetDefault(true);
    report(ok);
    TMVButton* cancel = AddSkinButton(*card, "&Cancel", Padding + kColumnStep, kRow1);
    cancel->SetName("SkinCancel");
    cancel->SetCancel(true);
    report(cancel);
    AddSkinButton(*card, "Disabled", Padding + 2 * kColumnStep, kRow1)->SetEnabled(false);
    // At 72 pixels high this button runs from 70 to 142 and so crosses the second row, which
    // starts at 112. The glyph row below therefore holds three buttons only, the last at Padding +
    // 220, and leaves the fourth column at Padding + 330 to this one.
    TMVButton* large =
        AddSkinButton(*card, "Large button", Padding + 3 * kColumnStep, kRow1, 122, 72);
    large->SetGlyphFileName("glyph_shield.png");
    report(large);

    const struct {
        const char* Caption;
        const char* Glyph;
    } glyphed[] = {{"&Open", "glyph_folder.png"},
                   {"&Settings", "glyph_gear.png"},
                   {"Account", "glyph_user.png"}};
    int x = Padding;
    for (const auto& g : glyphed) {
        TMVButton* button = AddSkinButton(*card, g.Caption, x, kRow2);
        button->SetGlyphFileName(g.Glyph);
        report(button);
        x += kColumnStep;
    }

    // Each click gives the next caption; the width follows at the next paint.
    static constexpr std::array<const char*, 3> kFitting{
        "Fits its caption", "Fits its caption, however long", "Also short"};
    TMVButton* fitting = AddSkinButton(*card, kFitting[0], Padding, kRow3);
    fitting->SetName("SkinAutoWidth");
    fitting->SetAutoWidth(true);
    // The caption itself is the state: the handler looks up which text is showing and sets the one
    // after it, with no counter to store. The texts must differ from each other, or the search
    // would stop at the earlier twin and skip part of the cycle.
    fitting->OnClick = [fitting](TObject*) {
        std::size_t shown = 0;
        while (shown < kFitting.size() && fitting->Caption() != kFitting[shown]) ++shown;
        // The remainder wraps the last text to the first: "Also short" is at 2, and (2 + 1) % 3
        // gives 0. If the caption matches none, shown ends at 3 and (3 + 1) % 3 gives 1, still a
        // valid index.
        fitting->SetCaption(kFitting[(shown + 1) % kFitting.size()]);
    };

    AddNote(*card, "Enter clicks OK, the default button; Escape clicks Cancel, the cancel button.",
            Padding, kRow3 + 42);
    AddNote(*card, "Alt shows the underlined letters, and Alt with a letter clicks its button.",
            Padding, kRow3 + 60);
}

void BuildToggles(TWinControl& Page) {
    TCard* card = AddCard(Page, "Toggle buttons", kRight, Margin, kColumnWidth, kTopHeight);
    AddNote(*card, "Left, Centre, Right: one is always down. List, Icons, Details: all may be up.",
            Padding, ContentTop);
    AddNote(*card, "Bold, Italic and Underline go up and down alone.", Padding, kRow3);
    // 154 + 22 puts the preview at 176, just under the note at kRow3. Its height is then whatever
    // keeps one Padding free at the bottom of the card.
    constexpr int kPreviewTop = kRow3 + 22;
    TCard* preview = AddArea(*card, "", Padding, kPreviewTop, kColumnWidth - 2 * Padding,
                             kTopHeight - Padding - kPreviewTop);
    TLabel* sample =
        AddLabel(*preview, "The quick brown fox", Padding, 17, kColumnWidth - 4 * Padding);
    sample->SetName("ToggleSample");
    sample->Font().SetSize(11);
    sample->SetHeight(24);

    // Two groups of three side by side, each as wide as a row of three toggles.
    constexpr int kToggleWidth = 66, kToggleStep = kToggleWidth + 6;
    // Aligns the second group to the right margin: three toggles take 2 * 72 + 66 = 210 pixels, so
    // the group begins 210 pixels before the inner right edge.
    constexpr int kSecondGroup = kColumnWidth - Padding - 2 * kToggleStep - kToggleWidth;
    const struct {
        const char* Caption;
        TAlignment Alignment;
    } alignments[] = {{"Left", taLeftJustify}, {"Centre", taCenter}, {"Right", taRightJustify}};
    int x = Padding;
    for (const auto& a : alignments) {
        TMVButton* button = AddSkinButton(*card, a.Caption, x, kRow1, kToggleWidth);
        // All three share group 1, so pressing one releases the others. SetAllowAllUp is not
        // called here, unlike for the other toggles, because one alignment must always hold.
        button->SetGroupIndex(1);
        // The group has to start with one button down, and it must agree with the alignment the
        // sample starts with, which is not set here. OnClick is assigned only afterwards, so this
        // cannot run the handler.
        button->SetDown(a.Alignment == taLeftJustify);
        const TAlignment alignment = a.Alignment;
        button->OnClick = [sample, alignment](TObject*) { sample->SetAlignment(alignment); };
        x += kToggleStep;
    }

    TLabel* view = AddLabel(*card, "View: none, all are up", kSecondGroup, kRow2 + 8,
                            kColumnWidth - Padding - kSecondGroup);
    view->SetName("ToggleView");
    x = kSecondGroup;
    for (const char* caption : {"List", "Icons", "Details"}) {
        TMVButton* button = AddSkinButton(*card, caption, x, kRow1, kToggleWidth);
        button->SetName(std::string("ToggleView") + caption);
        // Group 1 belongs to the alignments and 2 to 4 go to the style toggles below; a number
        // used twice on this card would tie unrelated buttons together.
        button->SetGroupIndex(5);
        button->SetAllowAllUp(true);
        // Relies on Down() already holding the new state when OnClick runs. A click on Icons gives
        // "View: Icons"; a second click lets it up, and since no other button of the group can be
        // down then, the label says that all are up.
        button->OnClick = [view, button](TObject*) {
            view->SetCaption(button->Down() ? "View: " + button->Caption()
                                            : std::string("View: none, all are up"));
        };
        x += kToggleStep;
    }

    const struct {
        const char* Caption;
        TFontStyle Style;
    } styles[] = {{"Bold", fsBold}, {"Italic", fsItalic}, {"Underline", fsUnderline}};
    x = Padding;
    // Gives each style a group of its own, 2, 3 and 4, so that Bold does not release Italic. With
    // all-up allowed, a group of one works as a simple on and off switch.
    int group = 2;
    for (const auto& st : styles) {
        TMVButton* button = AddSkinButton(*card, st.Caption, x, kRow2, kToggleWidth);
        button->SetGroupIndex(group++);
        button->SetAllowAllUp(true);
        const TFontStyle style = st.Style;
        button->OnClick = [sample, button, style](TObject*) {
            // Takes the whole set, changes one member and writes it back, so the other styles
            // survive: with Bold and Italic down, releasing Bold leaves Italic.
            TFontStyles styles = sample->Font().Style();
            if (button->Down())
                styles.Include(style);
            else
                styles.Exclude(style);
            sample->Font().SetStyle(styles);
        };
        x += kToggleStep;
    }
}

void BuildDropDown(TWinControl& Page) {
    TCard* card = AddCard(Page, "Drop-down menu", kLeft, kBottomTop, kColumnWidth, kBottomHeight);
    AddNote(*card, "The arrow tells that the button opens a menu below itself.", Padding,
            ContentTop);
    // Neither button on this card gets an OnClick; the reports come from the items of their menus.
    TMVButton* exporter = AddSkinButton(*card, "&Export", Padding, kRow1, 120);
    exporter->SetName("ExportButton");
    TLabel* chosen = AddLabel(*card, "Export as: not chosen yet", Padding + 136, kRow1 + 7, 300);

    // The menu and its items get the page's owner as theirs, so they live on after this function
    // returns and nothing here deletes them.
    auto* menu = new TPopupMenu(Page.Owner());
    for (const char* format : {"&PDF document", "&Web page", "Plain &text", "-", "&E-mail..."}) {
        auto* item = new TMenuItem(Page.Owner());
        item->SetCaption(format);
        menu->Items()->Add(item);
        // The "-" entry is a separator. It is already in the menu at this point and only goes
        // without a handler; the caption has to be set before IsLine() is asked.
        if (item->IsLine()) continue;
        item->OnClick = [chosen, item](TObject*) {
            chosen->SetCaption("Export as: " + RemoveAccelChar(item->Caption()));
        };
    }
    exporter->SetDropdownMenu(menu);

    TMVButton* recent = AddSkinButton(*card, "&Recent", Padding, kRow2, 120);
    recent->SetGlyphFileName("glyph_folder.png");
    TLabel* opened = AddLabel(*card, "Opened: nothing yet", Padding + 136, kRow2 + 7, 300);
    auto* files = new TPopupMenu(Page.Owner());
    for (const char* file : {"&1 Budget 2025.ods", "&2 Holiday photos", "&3 Letter to Anna.odt"}) {
        auto* item = new TMenuItem(Page.Owner());
        item->SetCaption(file);
        files->Items()->Add(item);
        item->OnClick = [opened, item](TObject*) {
            // Cuts the digit and the space: "&1 Budget 2025.ods" becomes "1 Budget 2025.ods" and
            // then "Budget 2025.ods". Each entry needs this one-digit prefix; with "10 " a space
            // would stay in front, and a text shorter than two characters would make substr throw.
            opened->SetCaption("Opened: " + RemoveAccelChar(item->Caption()).substr(2));
        };
    }
    recent->SetDropdownMenu(files);
    AddNote(*card, "Click, or hold the button down: the menu opens either way.", Padding, 164);
}

void BuildFlat(TWinControl& Page) {
    TCard* card = AddCard(Page, "Flat buttons", kRight, kBottomTop, kColumnWidth, kBottomHeight);
    AddNote(*card, "As on a tool bar: an edge shows only under the pointer. Protect is disabled.",
            Padding, ContentTop);
    TCard* strip = AddArea(*card, "", Padding, 68, kColumnWidth - 2 * Padding, 40);
    // Five 34-pixel icons edge to edge with 5 pixels on either side make 180 by 44. The label
    // beside it starts at 196, 16 pixels further on.
    TCard* icons = AddArea(*card, "", Padding, 120, 5 * 34 + 10, 44);
    TLabel* action = AddLabel(*card, "Tool: none used yet", Padding + 5 * 34 + 26, 135, 240);
    // One table feeds both loops, so the captioned row and the icon row agree in order, glyph and
    // enabled state.
    struct TTool {
        const char* Caption;
        const char* Glyph;
        bool Enabled;
    };
    const TTool tools[] = {{"New", "glyph_document.png", true},
                           {"Open", "glyph_folder.png", true},
                           {"Settings", "glyph_gear.png", true},
                           {"Protect", "glyph_shield.png", false},
                           {"Account", "glyph_user.png", true}};
    int x = 6;
    for (const TTool& tool : tools) {
        TMVButton* button = AddSkinButton(*strip, tool.Caption, x, 5, 84, 30);
        button->SetFlat(true);
        button->SetGlyphFileName(tool.Glyph);
        button->SetEnabled(tool.Enabled);
        button->OnClick = [action, button](TObject*) {
            action->SetCaption("Tool: " + button->Caption());
        };
        // Buttons of 84 pixels at steps of 88 leave 4 between them; the fifth starts at 6 + 4 * 88
        // = 358 and ends at 442.
        x += 88;
    }
    // The same tools without captions, as icons only.
    x = 5;
    for (const TTool& tool : tools) {
        TMVButton* button = AddSkinButton(*icons, "", x, 5, 34, 34);
        button->SetFlat(true);
        button->SetGlyphFileName(tool.Glyph);
        button->SetEnabled(tool.Enabled);
        // An icon button has an empty caption and cannot name itself as the buttons above do. The
        // handler carries its own copy of the name, since the tools array is gone by the time of a
        // click.
        const std::string caption = tool.Caption;
        button->OnClick = [action, caption](TObject*) { action->SetCaption("Tool: " + caption); };
        x += 34;
    }
}

}  // namespace

// Each builder places its card by fixed coordinates, so the order of these calls does not affect
// where a card lands.
void BuildButtonsPage(TPageBody& Page) {
    BuildPushButtons(Page);
    BuildToggles(Page);
    BuildDropDown(Page);
    BuildFlat(Page);
}

}  // namespace morvane::gallery
