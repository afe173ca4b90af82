// The skinned push button in the "web" skin: plain and with glyphs, default, disabled and
// large; toggle buttons in an exclusive group and one that may stay up; a button that drops a
// menu; and flat buttons as on a tool bar.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "buttons/MVButton.h"
#include "gui/Menus.h"

namespace morvane::gallery {

namespace {

using namespace grid;

constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;
constexpr int kTopHeight = 250;
constexpr int kSkinButtonHeight = 30;

TMVButton* AddSkinButton(TWinControl& Parent, const std::string& Caption, int X, int Y, int W = 100,
                         int H = kSkinButtonHeight) {
    auto* button = new TMVButton(Parent.Owner());
    button->SetParent(&Parent);
    button->SetBounds(X, Y, W, H);
    button->SetCaption(Caption);
    return button;
}

std::string Plain(const std::string& Caption) {
    std::string plain;
    for (char c : Caption)
        if (c != '&') plain += c;
    return plain;
}

void BuildPushButtons(TWinControl& Page) {
    TCard* card = AddCard(Page, "Push buttons", kLeft, Margin, kColumnWidth, kTopHeight);
    AddNote(*card, "Nine-slice faces for the normal, hot, pressed and disabled states.", Padding,
            ContentTop);
    TLabel* clicked = AddLabel(*card, "Clicked: nothing yet", Padding, 196, 300);
    clicked->SetName("SkinClicked");
    auto report = [clicked](TMVButton* Button) {
        Button->OnClick = [clicked, Button](TObject*) {
            clicked->SetCaption("Clicked: " + Plain(Button->Caption()));
        };
    };

    constexpr int kRow1 = 70, kRow2 = 112;
    TMVButton* ok = AddSkinButton(*card, "OK", Padding, kRow1);
    ok->SetName("SkinOK");
    report(ok);
    report(AddSkinButton(*card, "&Cancel", Padding + 110, kRow1));
    AddSkinButton(*card, "Disabled", Padding + 220, kRow1)->SetEnabled(false);
    TMVButton* open = AddSkinButton(*card, "&Open", Padding, kRow2, 100);
    open->SetGlyphFileName("glyph_folder.png");
    report(open);
    TMVButton* settings = AddSkinButton(*card, "&Settings", Padding + 110, kRow2, 100);
    settings->SetGlyphFileName("glyph_gear.png");
    report(settings);
    TMVButton* account = AddSkinButton(*card, "Account", Padding + 220, kRow2, 100);
    account->SetGlyphFileName("glyph_user.png");
    report(account);
    TMVButton* large = AddSkinButton(*card, "Large button", Padding + 330, kRow1, 122, 72);
    large->SetGlyphFileName("glyph_shield.png");
    report(large);
    AddNote(*card, "Any size: the corners stay, the edges and the middle stretch.", Padding, 156);
}

void BuildToggles(TWinControl& Page) {
    TCard* card = AddCard(Page, "Toggle buttons", kRight, Margin, kColumnWidth, kTopHeight);
    AddNote(*card, "Left, Centre and Right: one is always down. The styles go up and down alone.",
            Padding, ContentTop);
    TCard* preview = AddArea(*card, "", Padding, 162, kColumnWidth - 2 * Padding, 60);
    TLabel* sample =
        AddLabel(*preview, "The quick brown fox", Padding, 18, kColumnWidth - 4 * Padding);
    sample->SetName("ToggleSample");
    sample->Font().SetSize(11);
    sample->SetHeight(24);

    const struct {
        const char* Caption;
        TAlignment Alignment;
    } alignments[] = {{"Left", taLeftJustify}, {"Centre", taCenter}, {"Right", taRightJustify}};
    constexpr int kToggleWidth = 88, kToggleStep = kToggleWidth + 6;
    int x = Padding;
    for (const auto& a : alignments) {
        TMVButton* button = AddSkinButton(*card, a.Caption, x, 70, kToggleWidth);
        button->SetGroupIndex(1);
        button->SetDown(a.Alignment == taLeftJustify);
        const TAlignment alignment = a.Alignment;
        button->OnClick = [sample, alignment](TObject*) { sample->SetAlignment(alignment); };
        x += kToggleStep;
    }

    const struct {
        const char* Caption;
        TFontStyle Style;
    } styles[] = {{"Bold", fsBold}, {"Italic", fsItalic}, {"Underline", fsUnderline}};
    x = Padding;
    int group = 2;
    for (const auto& st : styles) {
        TMVButton* button = AddSkinButton(*card, st.Caption, x, 112, kToggleWidth);
        button->SetGroupIndex(group++);
        button->SetAllowAllUp(true);
        const TFontStyle style = st.Style;
        button->OnClick = [sample, button, style](TObject*) {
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
    constexpr int kTop = Margin + kTopHeight + Gap;
    TCard* card =
        AddCard(Page, "Drop-down menu", kLeft, kTop, kColumnWidth, CardsHeight - kTopHeight - Gap);
    AddNote(*card, "The arrow tells that the button opens a menu below itself.", Padding,
            ContentTop);
    TMVButton* exporter = AddSkinButton(*card, "&Export", Padding, 70, 120);
    exporter->SetName("ExportButton");
    TLabel* chosen = AddLabel(*card, "Export as: not chosen yet", Padding + 136, 77, 300);

    auto* menu = new TPopupMenu(Page.Owner());
    for (const char* format : {"&PDF document", "&Web page", "Plain &text", "-", "&E-mail..."}) {
        auto* item = new TMenuItem(Page.Owner());
        item->SetCaption(format);
        menu->Items()->Add(item);
        if (item->IsLine()) continue;
        item->OnClick = [chosen, item](TObject*) {
            chosen->SetCaption("Export as: " + Plain(item->Caption()));
        };
    }
    exporter->SetDropdownMenu(menu);

    TMVButton* recent = AddSkinButton(*card, "&Recent", Padding, 112, 120);
    recent->SetGlyphFileName("glyph_folder.png");
    TLabel* opened = AddLabel(*card, "Opened: nothing yet", Padding + 136, 119, 300);
    auto* files = new TPopupMenu(Page.Owner());
    for (const char* file : {"&1 Budget 2025.ods", "&2 Holiday photos", "&3 Letter to Anna.odt"}) {
        auto* item = new TMenuItem(Page.Owner());
        item->SetCaption(file);
        files->Items()->Add(item);
        item->OnClick = [opened, item](TObject*) {
            opened->SetCaption("Opened: " + Plain(item->Caption()).substr(2));
        };
    }
    recent->SetDropdownMenu(files);
    AddNote(*card, "Click, or hold the button down: the menu opens either way.", Padding, 164);
}

void BuildFlat(TWinControl& Page) {
    constexpr int kTop = Margin + kTopHeight + Gap;
    TCard* card =
        AddCard(Page, "Flat buttons", kRight, kTop, kColumnWidth, CardsHeight - kTopHeight - Gap);
    AddNote(*card, "As on a tool bar: an edge shows only under the pointer.", Padding, ContentTop);
    TCard* strip = AddArea(*card, "", Padding, 68, kColumnWidth - 2 * Padding, 40);
    TCard* icons = AddArea(*card, "", Padding, 120, 5 * 34 + 10, 44);
    TLabel* action = AddLabel(*card, "Tool: none used yet", Padding + 5 * 34 + 26, 135, 240);
    struct TTool {
        const char* Caption;
        const char* Glyph;
    };
    const TTool tools[] = {{"New", "glyph_document.png"},
                           {"Open", "glyph_folder.png"},
                           {"Settings", "glyph_gear.png"},
                           {"Protect", "glyph_shield.png"},
                           {"Account", "glyph_user.png"}};
    int x = 6;
    for (const TTool& tool : tools) {
        TMVButton* button = AddSkinButton(*strip, tool.Caption, x, 5, 84, 30);
        button->SetFlat(true);
        button->SetGlyphFileName(tool.Glyph);
        button->OnClick = [action, button](TObject*) {
            action->SetCaption("Tool: " + button->Caption());
        };
        x += 88;
    }
    // The same tools without captions, as icons only.
    x = 5;
    for (const TTool& tool : tools) {
        TMVButton* button = AddSkinButton(*icons, "", x, 5, 34, 34);
        button->SetFlat(true);
        button->SetGlyphFileName(tool.Glyph);
        const std::string caption = tool.Caption;
        button->OnClick = [action, caption](TObject*) { action->SetCaption("Tool: " + caption); };
        x += 34;
    }
}

}  // namespace

void BuildButtonsPage(TPageBody& Page) {
    BuildPushButtons(Page);
    BuildToggles(Page);
    BuildDropDown(Page);
    BuildFlat(Page);
}

}  // namespace morvane::gallery
