// Folder bars and group boxes: a folder bar in each interface style with an icon, both captions
// and a close button that hides it; a group box in each style whose close button takes its
// folder bar away; and transparent group boxes over a colour ramp, which shows through them.

#include <array>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GallerySkins.h"
#include "gui/kernel/ImgList.h"
#include "gui/widgets/ExtCtrls.h"
#include "panels/FolderBar.h"
#include "panels/MVGroupBox.h"
#include "panels/TransparentGroupBox.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds three cards that show folder bars alone, transparent boxes over a picture, and group
// boxes that carry folder bars. BuildPanelsPage makes one icon list and lends it to the two
// builders that need icons. A single index from 0 to kStyles - 1 selects the interface style, its
// name and its icon, so the tables must keep the order of TAppInterfaceStyle. Only the group boxes
// change after building: their close buttons hide a bar, and one button on the card brings the
// bars back.
constexpr int kInner = ColumnWidth - 2 * Padding;
constexpr int kBarsCardHeight = 214;
constexpr int kStyles = 3;
constexpr const char* kStyleNames[kStyles] = {"App", "PseudoOffice11", "Web"};
const char* const kIconFiles[kStyles] = {"glyph_folder.png", "glyph_document.png",
                                         "glyph_gear.png"};

// Adds one image for each file, with a blank one where the glyph's size does not fit the list.
// Skipping such a file instead would shift the later icons to the wrong style.
TImageList* MakeIcons(TComponent* Owner) {
    auto* icons = new TImageList(Owner);
    icons->SetName("PanelIcons");
    for (const char* file : kIconFiles) {
        const TBitmap32& glyph = SkinImage(file);
        if (glyph.Width() == icons->Width() && glyph.Height() == icons->Height())
            icons->Add(glyph);
        else
            icons->Add(TBitmap32(icons->Width(), icons->Height()));
    }
    return icons;
}

// A right caption ends at the bar's right margin, under where a close button would sit, so the
// bars here show right captions and the group boxes beside them show close buttons.
void BuildFolderBars(TWinControl& Page, TImageList& Icons) {
    TCard* card = AddCard(Page, "Folder bars", LeftColumn, Margin, ColumnWidth, kBarsCardHeight);
    for (int i = 0; i < kStyles; ++i) {
        auto* bar = new TFolderBar(Page.Owner());
        bar->SetName(std::string("FolderBar") + kStyleNames[i]);
        bar->SetParent(card);
        bar->SetBounds(Padding, ContentTop + i * RowHeight, kInner, 23);
        // The cast ties the loop index to the enumeration's values, so row 0 must be the style
        // that kStyleNames calls "App".
        bar->SetStyle(TAppInterfaceStyle(i));
        bar->SetImageList(&Icons);
        bar->SetContent(
            std::string(kStyleNames[i]) + " style",
            i < kStyles - 1
                ? "3 items, 2 selected"
                : "12 items in 3 folders, 2 of them selected, 1 hidden, 4 changed today",
            i);
    }
    AddNote(*card, "A long right caption is cut with an ellipsis.", Padding,
            ContentTop + kStyles * RowHeight + 10);
}

// The ramp the transparent boxes stand over.
void PaintRamp(TBitmap32& Ramp) {
    const int w = Ramp.Width(), h = Ramp.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Ramp.SetPixel(x, y,
                          Color32(60 + 160 * x / w, 120 + 100 * y / h, 230 - 120 * x / w, 255));
}

void BuildTransparentBoxes(TWinControl& Page) {
    const int top = Margin + kBarsCardHeight + Gap;
    TCard* card = AddCard(Page, "Transparent group boxes", LeftColumn, top, ColumnWidth,
                          CardsHeight - kBarsCardHeight - Gap);
    const int h = card->Height() - ContentTop - Padding;
    auto* picture = new TImage(Page.Owner());
    picture->SetParent(card);
    // The picture is put on the card before the boxes, which are placed over it and leave a margin
    // of it visible all round.
    picture->SetBounds(Padding, ContentTop, kInner, h);
    TBitmap32& ramp = picture->Picture().Bitmap().Bitmap32();
    ramp.SetSize(kInner, h);
    PaintRamp(ramp);
    // Three paddings are taken off: left of the first box, between the two and right of the
    // second. The second box then ends Padding short of the picture's right edge, or one pixel
    // more when the division has a remainder.
    const int boxWidth = (kInner - 3 * Padding) / 2;
    for (int i = 0; i < 2; ++i) {
        auto* box = new TTransparentGroupBox(Page.Owner());
        box->SetName(i == 0 ? "TransparentBox" : "TransparentBoxThick");
        box->SetParent(card);
        box->SetBounds(2 * Padding + i * (boxWidth + Padding), ContentTop + 12, boxWidth, h - 24);
        box->SetCaption(i == 0 ? "Pen width 1" : "Pen width 3");
        box->Pen().SetWidth(i == 0 ? 1 : 3);
        // The labels belong to the card, not to the box, so their place is worked out from the
        // box's position on the card.
        AddLabel(*card, "The ramp shows through.", box->Left() + 12, box->Top() + 40);
    }
}

void BuildGroupBoxes(TWinControl& Page, TImageList& Icons) {
    TCard* card = AddCard(Page, "Group boxes with folder bars", RightColumn, Margin, ColumnWidth,
                          CardsHeight);
    const int rowHeight = 116;
    std::array<TMVGroupBox*, kStyles> boxes{};
    for (int i = 0; i < kStyles; ++i) {
        auto* box = new TMVGroupBox(Page.Owner());
        box->SetName(std::string("GroupBox") + kStyleNames[i]);
        box->SetParent(card);
        // Rows are 116 + 8 = 124 pixels apart, which puts the boxes at 0, 124 and 248 below
        // ContentTop and the button at 372.
        box->SetBounds(Padding, ContentTop + i * (rowHeight + 8), kInner, rowHeight);
        box->SetStyle(TAppInterfaceStyle(i));
        box->SetBackColor(clWindow);
        box->FB_SetContent(std::string(kStyleNames[i]) + " group", "", i);
        box->SetFolderBar_ImageList(&Icons);
        box->SetFolderBar_ShowCloseBtn(true);
        // Closing only hides the bar; the box and its contents stay, so the button below can show
        // the bar again.
        box->SetFolderBar_OnClose([box](TObject*) { box->SetShowFolderBar(false); });
        auto* inside = new TPanel(Page.Owner());
        inside->SetParent(box);
        // The panel fills what the box leaves to its children, so the labels inside it move along
        // when the bar goes or returns.
        inside->SetAlign(alClient);
        inside->SetBevelOuter(bvNone);
        inside->SetParentBackground(false);
        inside->SetColor(clWindow);
        AddLabel(*inside, "Children are laid out below the folder bar.", 10, 10);
        AddLabel(*inside, "The close button hides the bar.", 10, 30);
        boxes[i] = box;
    }
    TButton* again = AddButton(*card, "Show bars", kInner + Padding - ButtonWidth,
                               ContentTop + kStyles * (rowHeight + 8));
    // Copies the array of pointers, since the local one ends with this function. The copy is taken
    // here, after the loop has filled every entry.
    again->OnClick = [boxes](TObject*) {
        for (TMVGroupBox* box : boxes) box->SetShowFolderBar(true);
    };
}

}  // namespace

void BuildPanelsPage(TPageBody& Page) {
    TImageList* icons = MakeIcons(Page.Owner());
    BuildFolderBars(Page, *icons);
    BuildTransparentBoxes(Page);
    BuildGroupBoxes(Page, *icons);
}

}  // namespace morvane::gallery
