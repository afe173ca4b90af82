// The tab strip and the switch bar: a strip of skinned tabs with icons that switches the page
// area under it, and a switch bar with a gradient header, icons, extra texts and a context
// menu, each with a line that tells what the control last reported.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "buttons/MVTabControl.h"
#include "buttons/Switchbar.h"
#include "gui/kernel/ImgList.h"
#include "gui/menus/Menus.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds two cards: a tab strip that switches between four areas, and a switch bar with images and
// a context menu. In the first, one index ties things together: tab, area and row of kTabPages
// share the same order, and the OnChange handler uses the index to show one area and hide the
// others. In the second, the entries refer to images by their place in the list that
// MakeSwitchImages builds. The handlers write what they receive to labels on their card.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;
constexpr int kAreaHeight = 300;

// One tab with its area: the caption serves as both tab text and bold heading, Icon is the name
// given to the strip, and Text is the note in the area.
struct TTabPage {
    const char* Caption;
    const char* Icon;
    const char* Text;
};
const TTabPage kTabPages[] = {
    {"Inbox", "glyph_folder.png", "Twelve new messages since this morning."},
    {"Documents", "glyph_document.png", "Budget 2025, Holiday photos, Letter to Anna."},
    {"Settings", "glyph_gear.png", "Start with the system, check for updates weekly."},
    {"Security", "glyph_shield.png", "The last scan found nothing to worry about."},
};

void BuildTabStrip(TWinControl& Page) {
    TCard* card = AddCard(Page, "Tab strip", kLeft, Margin, kColumnWidth, CardsHeight);
    AddNote(*card, "Point at a tab and click it; the selected tab lies over its neighbours.",
            Padding, ContentTop);
    // The strip is 25 pixels high and starts at Top, so the areas start at Top + 25, directly
    // beneath it. All four areas take the same place.
    const int Top = ContentTop + 28;
    std::vector<TCard*> areas;
    for (const TTabPage& p : kTabPages) {
        TCard* area =
            AddArea(*card, "", Padding, Top + 25, kColumnWidth - 2 * Padding, kAreaHeight);
        AddLabel(*area, p.Caption, Padding, Padding)->Font().SetStyle(TFontStyles{fsBold});
        AddNote(*area, p.Text, Padding, Padding + 24);
        // Each area starts hidden; only the OnChange handler below makes one visible.
        area->SetVisible(false);
        areas.push_back(area);
    }
    TLabel* reported = AddLabel(*card, "", Padding, Top + 25 + kAreaHeight + 14, 400);
    reported->SetName("TabsChange");

    auto* tabs = new TMVTabControl(Page.Owner());
    tabs->SetName("TabStrip");
    tabs->SetParent(card);
    tabs->SetBounds(Padding + 6, Top, 300, 25);
    // The strip draws over the card's fill.
    tabs->SetBackColor(palette::Card);
    for (const TTabPage& p : kTabPages) tabs->Tabs().Add(p.Icon, p.Caption);
    // Copies the vector of pointers, because the local one ends with this function. The cast
    // relies on the handler being attached to this tab control alone.
    tabs->OnChange = [areas, reported](TObject* Sender) {
        const int index = static_cast<TMVTabControl*>(Sender)->ActivePageIndex();
        // Sets each area, not just the old and the new one, so there is no need to remember which
        // was showing.
        for (int i = 0; i < int(areas.size()); ++i) areas[std::size_t(i)]->SetVisible(i == index);
        reported->SetCaption("OnChange: " + std::string(kTabPages[index].Caption) + " (index " +
                             std::to_string(index) + ")");
    };
    // Comes after the tabs are added and the handler is attached: index 0 needs a tab, and the
    // first area needs the handler to be shown.
    tabs->SetActivePageIndex(0);
    tabs->BringToFront();
}

// Image 0 is the switch bar's selection marker: a small white chevron.
void DrawMarker(TBitmap32& Image) {
    Image.SetSize(16, 16);
    Image.Clear(0);
    // Draws two strokes of five steps, each step 3 wide and 1 high and shifted 1 to the right. The
    // upper stroke runs down from row 3, the lower one up from row 12. At i = 4 they reach rows 7
    // and 8 at x = 9, where they meet in the point.
    for (int i = 0; i < 5; ++i) {
        Image.FillRect(5 + i, 3 + i, 8 + i, 4 + i, clWhite32);
        Image.FillRect(5 + i, 12 - i, 8 + i, 13 - i, clWhite32);
    }
}

TImageList* MakeSwitchImages(TComponent* Owner) {
    auto* images = new TImageList(Owner);
    images->SetName("SwitchImages");
    TBitmap32 marker;
    DrawMarker(marker);
    // The marker must be added first to be image 0. The files follow as images 1 to 5, the numbers
    // the entries in BuildSwitchBar use.
    images->Add(marker);
    for (const char* file : {"glyph_folder.png", "glyph_document.png", "glyph_gear.png",
                             "glyph_shield.png", "glyph_user.png"}) {
        const TBitmap32& glyph = SkinImage(file);
        // A glyph of another size is replaced by a 16 by 16 blank instead of being skipped.
        // Skipping the document glyph, for example, would move the gear from 3 to 2 and give later
        // entries the wrong image.
        if (glyph.Width() == 16 && glyph.Height() == 16)
            images->Add(glyph);
        else
            images->Add(TBitmap32(16, 16));
    }
    return images;
}

void BuildSwitchBar(TWinControl& Page) {
    TCard* card = AddCard(Page, "Switch bar", kRight, Margin, kColumnWidth, CardsHeight);
    AddNote(*card, "Point at an entry, press and release; right-click for its menu.", Padding,
            ContentTop);
    const int Top = ContentTop + 28;
    auto* bar = new TSwitchbar(Page.Owner());
    bar->SetName("SwitchBar");
    bar->SetParent(card);
    // The 7 is the number of entries below, at 25 pixels each; the height comes to 210. Change it
    // when an entry is added or removed.
    bar->SetBounds(Padding, Top, 220, 5 + 20 + 7 * 25 + 10);
    bar->SetBackColor(RGB(200, 207, 216));
    bar->SetImageList(MakeSwitchImages(Page.Owner()));
    bar->SetCaption("Places");
    bar->SetHeaderGradient(true);
    struct TEntry {
        int Image;
        const char* Caption;
        const char* Extra;
    };
    // The first number is an image index: 1 folder, 2 document, 3 gear, 4 shield, 5 user. Two
    // entries may share an image, as "Drafts" and "Sent" do.
    const TEntry entries[] = {{1, "Inbox", "(12)"},  {2, "Drafts", "(2)"}, {2, "Sent", ""},
                              {1, "Archive", ""},    {3, "Settings", ""},  {4, "Security", "!"},
                              {5, "Account", "Anna"}};
    for (const TEntry& e : entries) bar->AddEntry(e.Image, e.Caption, nullptr, e.Extra);
    // Selected before OnSwitch is attached, so the label below keeps saying "not yet" until the
    // user switches.
    bar->SetSelection(1);

    const int NoteX = Padding + 220 + Padding;
    TLabel* switched = AddLabel(*card, "OnSwitch: not yet", NoteX, Top + 4, 220);
    switched->SetName("SwitchChoice");
    bar->OnSwitch = [bar, switched](int item) {
        switched->SetCaption("OnSwitch: " + std::to_string(item) + ", " +
                             bar->GetEntry(item).Caption);
    };
    TLabel* chosen = AddLabel(*card, "Menu: not opened yet", NoteX, Top + 28, 220);
    chosen->SetName("SwitchMenuChoice");
    auto* menu = new TPopupMenu(Page.Owner());
    menu->SetName("SwitchMenu");
    for (const char* caption : {"&Open", "Open in a new &window", "-", "&Rename", "Re&move"}) {
        auto* item = new TMenuItem(Page.Owner());
        item->SetCaption(caption);
        menu->Items()->Add(item);
        // The "-" caption makes a separator line. It goes into the menu like the rest but gets no
        // handler, as there is nothing to choose.
        if (item->IsLine()) continue;
        item->OnClick = [chosen, item](TObject*) {
            // Takes the caption without its accelerator mark, so "Re&move" is reported as "Menu:
            // Remove".
            chosen->SetCaption("Menu: " + RemoveAccelChar(item->Caption()));
        };
    }
    bar->SetPopupMenu(menu);
    AddNote(*card, "The hover stays where it was", NoteX, Top + 52, 220);
    AddNote(*card, "while the menu is open.", NoteX, Top + 70, 220);
}

}  // namespace

// The cards share no state and sit in different columns, so the order of these two calls does not
// affect the layout.
void BuildTabsPage(TPageBody& Page) {
    BuildTabStrip(Page);
    BuildSwitchBar(Page);
}

}  // namespace morvane::gallery
