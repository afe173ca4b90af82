// Popup menus, image lists and hints: a button that drops a menu with glyphs, shortcuts, check
// and radio items and a submenu; a box with a context menu; the glyphs of an image list drawn
// enabled and disabled; and controls whose hints show after a short rest of the pointer, their
// long part in the status line.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "gui/kernel/Hints.h"
#include "gui/kernel/ImgList.h"
#include "gui/kernel/Messages.h"
#include "gui/menus/Menus.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Fills one page with four cards, each made by its own builder. BuildMenusPage creates the glyph
// list first, because three of the builders take it by reference, and the page's owner owns the
// list and the menus. After that the page works through lambdas, which hold copies of control
// pointers since the builders' locals are gone when a click arrives. Glyphs and menu items are
// found by position, so the glyph tables, TGlyph and the order of the AddItem calls have to stay
// in step.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;

// The glyphs of the default skin set, in image-list order.
enum TGlyph { glFolder, glDocument, glGear, glShield, glUser };
const char* const kGlyphFiles[] = {"glyph_folder.png", "glyph_document.png", "glyph_gear.png",
                                   "glyph_shield.png", "glyph_user.png"};
// Read by image index in TImageRow::Paint, so it needs an entry for each image in the list, in the
// order of kGlyphFiles.
const char* const kGlyphNames[] = {"Folder", "Document", "Gear", "Shield", "User"};

// Adds exactly one image per file name, in table order. Glyphs are not scaled: one whose size
// differs from the list's is replaced by a blank bitmap of the right size, just like a missing
// one.
TImageList* MakeGlyphs(TComponent* Owner) {
    auto* images = new TImageList(Owner);
    images->SetName("Glyphs");
    for (const char* file : kGlyphFiles) {
        const TBitmap32& glyph = SkinImage(file);
        // A missing skin leaves an empty slot, so the indexes stay those of TGlyph.
        if (glyph.Width() == images->Width() && glyph.Height() == images->Height())
            images->Add(glyph);
        else
            images->Add(TBitmap32(images->Width(), images->Height()));
    }
    return images;
}

// Every image of a list in a row, with its name under it; the lower row draws them disabled.
class TImageRow : public TGraphicControl {
  public:
    // Keeps a reference to the list, so the list must live as long as the row. Here both have the
    // page's owner.
    TImageRow(TComponent* AOwner, TCustomImageList& Images)
        : TGraphicControl(AOwner), FImages(Images) {}
    static constexpr int kCell = 76;  // the width each image and its name take

  protected:
    void Paint() override {
        TCanvas& C = Canvas();
        C.SetBkMode(TRANSPARENT);
        C.SetFont(Font());
        // Each image gets a cell of kCell pixels: image 2 starts at x = 152, and an image 16 wide
        // would be drawn 30 further in, at 182. The enabled copy is at y = 0, the disabled one at
        // y = 30 and the name at y = 58.
        for (int i = 0; i < FImages.Count(); ++i) {
            const int x = i * kCell;
            for (int row = 0; row < 2; ++row)
                FImages.Draw(C, x + (kCell - FImages.Width()) / 2, row * 30, i, row == 0);
            const std::string name = kGlyphNames[i];
            C.Font().SetColor(palette::MutedInk);
            C.TextOut(x + (kCell - C.TextWidth(name)) / 2, 58, name);
        }
    }

  private:
    TCustomImageList& FImages;
};

// Appends an item to Parent, which may be a menu's root or another item, and that makes a submenu.
// The position of an item is therefore the number of items added before it. The defaults, -1 and
// scNone, stand for no image and no shortcut.
TMenuItem* AddItem(TMenuItem& Parent, const std::string& Caption, int Image = -1,
                   TShortCut Key = scNone) {
    auto* item = new TMenuItem(Parent.Owner());
    item->SetCaption(Caption);
    item->SetImageIndex(Image);
    item->SetShortCut(Key);
    Parent.Add(item);
    return item;
}

void BuildDropDown(TWinControl& Page, TImageList& Glyphs) {
    TCard* card = AddCard(Page, "Popup menu", kLeft, Margin, kColumnWidth, 150);
    AddNote(*card, "The button drops a menu; choose with the mouse or the keys.", Padding,
            ContentTop);
    TButton* button = AddButton(*card, "&Actions...", Padding, 70, 120);
    button->SetName("MenuButton");
    TLabel* chosen = AddLabel(*card, "Chosen: nothing yet", Padding + 136, 76, 300);
    chosen->SetName("MenuChoice");

    auto* menu = new TPopupMenu(Page.Owner());
    menu->SetName("ActionsMenu");
    menu->SetImages(&Glyphs);
    TMenuItem& root = *menu->Items();
    // Gives an item a click handler that writes its caption to the label without the '&' that
    // marks the access key, so "&New document" reads "New document". The caption is read at the
    // click, not when the handler is set.
    auto report = [chosen](TMenuItem* Item) {
        Item->OnClick = [chosen, Item](TObject*) {
            std::string caption;
            for (char c : Item->Caption())
                if (c != '&') caption += c;
            chosen->SetCaption("Chosen: " + caption);
        };
    };
    report(AddItem(root, "&New document", glDocument, ShortCut('N', TShiftState{ssCtrl})));
    TMenuItem* open = AddItem(root, "&Open folder", glFolder, ShortCut('O', TShiftState{ssCtrl}));
    open->SetDefault(true);
    report(open);
    AddItem(root, "-");
    TMenuItem* toolbar = AddItem(root, "Show &toolbar");
    toolbar->SetAutoCheck(true);
    toolbar->SetChecked(true);
    report(toolbar);
    // Zoom only opens a submenu, so it gets no handler of its own; its three children report
    // instead.
    TMenuItem* zoom = AddItem(root, "&Zoom");
    for (const char* level : {"&50%", "&100%", "&200%"}) {
        TMenuItem* item = AddItem(*zoom, level);
        item->SetRadioItem(true);
        item->SetAutoCheck(true);
        // The shared group index makes the three levels exclude one another; with AutoCheck a
        // click moves the mark without code here.
        item->SetGroupIndex(1);
        report(item);
    }
    // Position 1 is "&100%", the second level added above.
    zoom->Items(1)->SetChecked(true);
    AddItem(root, "-");
    report(AddItem(root, "&Settings", glGear, ShortCut(VK_F9, TShiftState{})));
    TMenuItem* locked = AddItem(root, "&Security", glShield);
    locked->SetEnabled(false);

    button->OnClick = [button, menu](TObject*) {
        // Popup takes screen coordinates, so the button's lower left corner is converted first, at
        // each click, because the window may have moved since the page was built.
        const TPoint below = button->ClientToScreen({0, button->Height()});
        menu->Popup(below.X, below.Y);
    };
}

void BuildContextMenu(TWinControl& Page, TImageList& Glyphs) {
    // The 150 is the height of the card above in this column; changing that card's height means
    // changing this offset too.
    TCard* card = AddCard(Page, "Context menu", kLeft, Margin + 150 + Gap, kColumnWidth, 310);
    TCard* box = AddArea(*card, "Right-click anywhere in this box", Padding, ContentTop,
                         kColumnWidth - 2 * Padding, 200);
    box->SetName("ContextBox");
    TLabel* chosen =
        AddLabel(*card, "Context menu: not opened yet", Padding, ContentTop + 216, 400);
    chosen->SetName("ContextChoice");

    auto* menu = new TPopupMenu(Page.Owner());
    menu->SetName("ContextMenu");
    menu->SetImages(&Glyphs);
    for (const char* caption : {"Cu&t", "&Copy", "&Paste", "-", "Select &all", "&Properties"}) {
        TMenuItem* item = AddItem(*menu->Items(), caption);
        // The separator gets no handler but still counts as an item, at position 3.
        if (item->IsLine()) continue;
        item->OnClick = [chosen, item](TObject*) {
            std::string plain;
            for (char c : item->Caption())
                if (c != '&') plain += c;
            chosen->SetCaption("Context menu: " + plain);
        };
    }
    // Counting the separator, position 5 is "&Properties". Adding or removing a caption before it
    // shifts this index.
    menu->Items()->Items(5)->SetImageIndex(glGear);
    // With the menu attached to the box, a right click opens it without a handler here, unlike the
    // button's menu, which calls Popup itself.
    box->SetPopupMenu(menu);
    AddNote(*card, "The menu opens where the pointer is, kept inside the screen.", Padding,
            ContentTop + 240);
}

void BuildImageList(TWinControl& Page, TImageList& Glyphs) {
    TCard* card = AddCard(Page, "Image list", kRight, Margin, kColumnWidth, 150);
    auto* row = new TImageRow(Page.Owner(), Glyphs);
    row->SetParent(card);
    constexpr int kRowLeft = Padding + 70;
    // The width follows the number of images: five glyphs give 5 * 76 = 380 pixels. The height of
    // 76 leaves room for both image rows and the names at y = 58.
    row->SetBounds(kRowLeft, ContentTop + 8, Glyphs.Count() * TImageRow::kCell, 76);
    // The two notes are 30 pixels apart, the same step TImageRow::Paint puts between its enabled
    // and disabled rows.
    AddNote(*card, "Enabled", Padding, ContentTop + 9);
    AddNote(*card, "Disabled", Padding, ContentTop + 39);
}

void BuildHints(TWinControl& Page) {
    TCard* card = AddCard(Page, "Hints", kRight, Margin + 150 + Gap, kColumnWidth, 310);
    AddNote(*card, "Rest the pointer on a control: its hint appears after half a second.", Padding,
            ContentTop);
    TButton* save = AddButton(*card, "Save", Padding, 72);
    // The text before the '|' is the short hint shown at the pointer, the text after it the long
    // part.
    save->SetHint(
        "Save the document|Writes the document to its file; the long part of a hint "
        "shows in the status line.");
    TButton* print = AddButton(*card, "Print", Padding + ButtonWidth + 10, 72);
    print->SetHint("Print it|Sends the document to the default printer.");
    TButton* off = AddButton(*card, "Disabled", Padding + 2 * (ButtonWidth + 10), 72);
    off->SetEnabled(false);
    off->SetHint("Disabled controls show hints too|Nothing to undo yet.");
    AddLabel(*card, "Search:", Padding, 122);
    TEdit* search = AddEdit(*card, "", Padding + 60, 118, kColumnWidth - 2 * Padding - 60);
    search->SetHint("Type to search|Searches the names of your documents as you type.");

    // No hint is set on this area, so that the fallback to the card's hint can be seen.
    AddArea(*card, "An area without a hint of its own shows its card's", Padding, 160,
            kColumnWidth - 2 * Padding, 90);
    card->SetHint("The card's hint|Controls without a hint show their parent's.");
    // The casts give the list a single element type; without them a mix of TButton and TEdit
    // pointers could not be deduced.
    for (TControl* control : {static_cast<TControl*>(save), static_cast<TControl*>(print),
                              static_cast<TControl*>(off), static_cast<TControl*>(search)})
        control->SetShowHint(true);
    card->SetShowHint(true);
    AddNote(*card, "A press or a key hides the hint.", Padding, 266);
}

}  // namespace

void BuildMenusPage(TPageBody& Page) {
    // Made before the cards, since the menus and the image row all refer to this one list.
    TImageList* glyphs = MakeGlyphs(Page.Owner());
    BuildDropDown(Page, *glyphs);
    BuildContextMenu(Page, *glyphs);
    BuildImageList(Page, *glyphs);
    BuildHints(Page);
}

}  // namespace morvane::gallery
