// Headers and pictures: an application header with a logo and a control inside its margin, a
// wizard page under a wizard header that steps through its captions, pictures with
// transparency read from a form file, and ellipsis labels that shorten as the window narrows.

#include <cmath>
#include <fstream>
#include <iterator>

#include <algorithm>
#include <vector>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "core/SysUtils.h"
#include "gfx/Images.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "package/MVPackage.h"
#include "panels/EllipsisLabel.h"
#include "panels/MVApplicationHeader.h"
#include "panels/MVPNGImage.h"
#include "panels/WizardHeader.h"

namespace morvane::gallery {

namespace {

using namespace grid;

constexpr int kHeaderCardHeight = 150;
constexpr int kWizardCardHeight = 276;
// The width left for a card's content between its paddings.
constexpr int kInner = ColumnWidth - 2 * Padding;

// The page's owner is passed as owner of the controls made here, while SetParent decides where
// they show; the button's parent is the header, not the card, so that it is aligned within the
// header.
void BuildApplicationHeader(TWinControl& Page) {
    TCard* card =
        AddCard(Page, "Application header", LeftColumn, Margin, ColumnWidth, kHeaderCardHeight);
    auto* header = new TMVApplicationHeader(Page.Owner());
    header->SetParent(card);
    header->SetBounds(Padding, ContentTop, kInner, 48);
    header->SetLogoFileName("logo_app.png");
    // A child control sits inside the header's 5-pixel margin.
    auto* signIn = new TButton(Page.Owner());
    signIn->SetParent(header);
    signIn->SetCaption("Sign in");
    signIn->SetWidth(ButtonWidth);
    signIn->SetAlign(alRight);
    TLabel* note =
        AddNote(*card,
                "Left, tiled middle and right skin pieces over blue; the logo is blended over the "
                "top-left corner and the button is aligned inside a 5-pixel margin.",
                Padding, ContentTop + 58, kInner);
    note->SetWordWrap(true);
    note->SetHeight(36);
}

// The wizard's steps: title and description.
struct TWizardStep {
    const char* Title;
    const char* Text;
};
// The wizard's clamp, captions and button states take the number of steps from this array. The
// first caption in BuildWizard spells out "Step 1 of 3", so it has to follow when a step is added
// or removed.
constexpr TWizardStep kSteps[] = {
    {"Choose the install folder",
     "Setup will put the program files into C:\\Program Files\\Morvane\\Controls\\Gallery. "
     "To choose another folder, click Browse."},
    {"Select components",
     "Pick the parts to install. The description wraps after spaces and backslashes, and when "
     "it needs more lines than the header has room for, the last one ends with dots at a word "
     "boundary so nothing is cut in half."},
    {"Ready to install",
     "Supercalifragilisticexpialidociouslylongwordwithoutanyspacesorbackslashes "
     "is split where the column ends, without dots."},
};

// Builds the wizard in its first state by hand, then lets the two buttons move through kSteps by
// way of one shared lambda.
void BuildWizard(TWinControl& Page) {
    TCard* card = AddCard(Page, "Wizard page", RightColumn, Margin, ColumnWidth, kWizardCardHeight);
    auto* wizard = new TPanel(Page.Owner());
    wizard->SetParent(card);
    wizard->SetBounds(Padding, ContentTop, kInner, kWizardCardHeight - ContentTop - Padding);
    wizard->SetBevelOuter(bvNone);
    wizard->SetParentBackground(false);
    wizard->SetColor(clBtnFace);
    auto* header = new TWizardHeader(Page.Owner());
    header->SetParent(wizard);
    header->SetName("WizardHeader");
    header->SetLogoFileName("logo_wizard.png");
    header->SetContent(kSteps[0].Title, kSteps[0].Text);

    TLabel* step = AddLabel(*wizard, "Step 1 of 3", Padding, 57 + 16);
    AddLabel(*wizard, "Folder:", Padding, 57 + 48);
    // The width makes the edit end 8 pixels left of the Browse button, which itself ends Padding
    // short of the panel's right edge.
    AddEdit(*wizard, "C:\\Program Files\\Morvane\\Controls\\Gallery", Padding + 56, 57 + 44,
            kInner - 2 * Padding - 56 - ButtonWidth - 8);
    AddButton(*wizard, "Browse...", kInner - ButtonWidth - Padding, 57 + 42);
    auto* back = AddButton(*wizard, "< Back", kInner - 2 * ButtonWidth - Padding - 8,
                           wizard->Height() - ButtonHeight - 12);
    TButton* next = AddButton(*wizard, "Next >", kInner - ButtonWidth - Padding,
                              wizard->Height() - ButtonHeight - 12);
    // The lambda below has not run yet, so the state of step 0 is set here: no way back, and Next
    // enabled as created.
    back->SetEnabled(false);
    // Each click handler holds its own copy of the lambda. The shared pointer gives both copies
    // the same index and keeps it alive after this function returns.
    auto index = std::make_shared<int>(0);
    // Moves by Delta and refreshes header, caption and buttons together. The index stays within 0
    // to 2 for three steps: at 1 both buttons are enabled, at 2 the caption reads "Step 3 of 3"
    // and Next is disabled.
    auto show = [=](int Delta) {
        *index = std::clamp(*index + Delta, 0, int(std::size(kSteps)) - 1);
        header->SetContent(kSteps[*index].Title, kSteps[*index].Text);
        step->SetCaption("Step " + IntToStr(*index + 1) + " of " +
                         IntToStr(int(std::size(kSteps))));
        back->SetEnabled(*index > 0);
        next->SetEnabled(*index + 1 < int(std::size(kSteps)));
    };
    back->OnClick = [show](TObject*) { show(-1); };
    next->OnClick = [show](TObject*) { show(+1); };
}

// The PNG of a soft-edged badge: a disc whose edge fades out, on transparent pixels.
std::string BadgePNG(int Size, TColor32 Colour) {
    TBitmap32 b(Size, Size);
    b.Clear(clTransparent32);
    // One pixel less than half the size, so the disc keeps clear of the bitmap's edge: 31 for a
    // size of 64.
    const double r = Size / 2.0 - 1;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Measured from the pixel's centre, hence the added 0.5, which keeps the disc
            // symmetrical.
            const double d = std::hypot(x + 0.5 - Size / 2.0, y + 0.5 - Size / 2.0);
            // Opaque up to 6 pixels inside the radius, then fading evenly to nothing at it. With a
            // radius of 31, a distance of 28 gives 0.5, stored as alpha 127.
            const double a = std::clamp((r - d) / 6.0, 0.0, 1.0);
            // The computed alpha replaces the one in Colour, so just the colour's lower 24 bits
            // matter. Pixels beyond the disc keep the transparent value from Clear.
            if (a > 0) b.SetPixel(x, y, (Colour & 0x00FFFFFF) | (TColor32(a * 255) << 24));
        }
    const std::vector<std::uint8_t> png = EncodePNG(b);
    return std::string(png.begin(), png.end());
}

// Reads in binary mode, so that no byte is changed as a line ending. A file that cannot be opened
// gives an empty string rather than an error.
std::string FileBytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string HexData(const std::string& Bytes) {
    std::string hex;
    // Taken as unsigned char because a PNG starts with byte 0x89, which as a signed char would
    // widen to a negative int and print as more than two digits. The width of 2 keeps leading
    // zeros, so byte 10 becomes "0A" and the digits stay in pairs.
    for (unsigned char c : Bytes) hex += IntToHex(int(c), 2);
    return hex;
}

// The pictures' part of a form file, as the form designer saves it: each picture's bytes are
// the "Data" of a TMVPNGImage.
std::string PicturesFormText() {
    struct TPicture {
        const char* Name;
        std::string Bytes;
        const char* Back;
    };
    // The order here is the order of the objects in the text, and so the order in which
    // BuildPictures lines them up. Back is written as form text holds a colour, $00BBGGRR:
    // $00483C34 is RGB(52, 60, 72), the same as the palette's Ink.
    const TPicture pictures[] = {
        {"AppLogo", FileBytes(SkinDir() + "logo_app.png"), "clWhite"},
        {"WizardLogo", FileBytes(SkinDir() + "logo_wizard.png"), "$00483C34"},
        {"BlueBadge", BadgePNG(64, 0xFF2F6FD6), "$00E8F0FF"},
        {"AmberBadge", BadgePNG(64, 0xFFF2B726), "$00403020"},
    };
    std::string text = "object Pictures: TPanel\n  BevelOuter = bvNone\n";
    for (const TPicture& p : pictures)
        text += std::string("  object ") + p.Name + ": TMVPNGImage\n    BackColor = " + p.Back +
                "\n    AutoSize = True\n    Data = {" + HexData(p.Bytes) + "}\n  end\n";
    return text + "end\n";
}

void BuildPictures(TWinControl& Page) {
    constexpr int kTop = Margin + kHeaderCardHeight + Gap;
    // The height takes up what the first card and the gap leave of CardsHeight, so the card ends
    // level with a full-height one.
    TCard* card = AddCard(Page, "Pictures from a form file", LeftColumn, kTop, ColumnWidth,
                          CardsHeight + Margin - kTop);
    // The form text names its classes, so they must be registered before ReadComponent can create
    // them. Asking first avoids registering them again when another part of the program has
    // already done so.
    if (!FindClass("TPanel")) RegisterStdControlClasses();
    if (!FindClass("TMVPNGImage")) MorvanePackage().Register();
    TFormReadOptions options;
    options.Owner = Page.Owner();
    // The cast is not checked at run time: it relies on the root object in PicturesFormText being
    // a TPanel, so the two must change together.
    auto* pictures = static_cast<TPanel*>(ReadComponent(PicturesFormText(), options));
    pictures->SetParent(card);
    pictures->SetBounds(Padding, ContentTop, kInner, 72);
    pictures->SetParentBackground(false);
    pictures->SetColor(palette::Card);
    int x = 0;
    for (int i = 0; i < pictures->ControlCount(); ++i) {
        TControl* picture = pictures->Controls(i);
        picture->SetBounds(x, 0, 72, 72);  // AutoSize takes the picture's size at its paint
        // Cells of 72 pixels with 24 between them: the four pictures start at 0, 96, 192 and 288.
        x += 96;
    }
    TLabel* note =
        AddNote(*card,
                "Each picture's PNG bytes travel in the form text as its Data property; the "
                "transparent parts show the control's background colour.",
                Padding, ContentTop + 80, kInner);
    note->SetWordWrap(true);
    note->SetHeight(36);

    // A picture whose size is held: it is drawn in the size the control keeps.
    constexpr int kHeldTop = ContentTop + 136;
    auto* held = new TMVPNGImage(Page.Owner());
    held->SetParent(card);
    held->SetBounds(Padding, kHeldTop, 40, 40);
    held->SetBackColor(palette::Card);
    // The limits are in place before AutoSize is switched on, so the 48-pixel logo cannot enlarge
    // the control past 40.
    held->Constraints().SetMaxWidth(40);
    held->Constraints().SetMaxHeight(40);
    held->SetBorderStyle(mbsSingle);
    held->LoadFromFile(SkinDir() + "logo_app.png");
    held->SetAutoSize(true);
    TLabel* heldNote = AddNote(*card,
                               "AutoSize with constraints that hold the control at 40 x 40: "
                               "the 48-pixel logo is drawn in the size the control keeps.",
                               Padding + 56, kHeldTop, kInner - 56);
    heldNote->SetWordWrap(true);
    heldNote->SetHeight(36);
}

// Fills the rest of the right column with one label for each row of the table, and two buttons
// that change the width of all of them at once.
void BuildEllipsisLabels(TWinControl& Page) {
    constexpr int kTop = Margin + kWizardCardHeight + Gap;
    TCard* card = AddCard(Page, "Ellipsis labels", RightColumn, kTop, ColumnWidth,
                          CardsHeight + Margin - kTop);
    struct TRow {
        const char* Caption;
        TEllipsisStyle Style;
        bool Enabled;
    };
    const TRow rows[] = {
        {"End ellipsis: a sentence far too long for the width it has been given, so that its "
         "end gives way to three dots",
         etEndEllipsis, true},
        {"/home/someone/Documents/Projects/Quarterly reports/2026/Finance and planning/"
         "summary-final.pdf",
         etPathEllipsis, true},
        {"C:\\Users\\someone\\AppData\\Roaming\\Morvane\\Skins\\Default\\Headers\\"
         "hdr_app_tile.png",
         etPathEllipsis, false},
        {"No ellipsis: this caption is simply cut off where the label ends, as any other label is "
         "cut",
         etNone, true},
    };
    int y = ContentTop;
    std::vector<TEllipsisLabel*> labels;
    for (const TRow& row : rows) {
        auto* label = new TEllipsisLabel(Page.Owner());
        label->SetParent(card);
        // The label must keep the width it is given: sized to its caption, it would have nothing
        // to shorten.
        label->SetAutoSize(false);
        label->SetTransparent(true);
        label->SetBounds(Padding, y, kInner, 18);
        label->SetCaption(row.Caption);
        label->SetEllipsisStyle(row.Style);
        label->SetEnabled(row.Enabled);
        label->Font().SetColor(palette::Ink);
        // The hint carries the whole caption, so the full text can still be read when the label
        // shows part of it.
        label->SetHint(row.Caption);
        label->SetShowHint(true);
        labels.push_back(label);
        y += 24;
    }
    // Captures the vector by value, because the local one is gone by the time a button is clicked.
    // Widths stay between 120 and kInner: narrowing from 150 gives 120, not 90, and the next
    // widening gives 180.
    auto resize = [labels](int Delta) {
        for (TEllipsisLabel* label : labels)
            label->SetWidth(std::clamp(label->Width() + Delta, 120, kInner));
    };
    y += 4;
    AddButton(*card, "Narrower", Padding, y)->OnClick = [resize](TObject*) { resize(-60); };
    AddButton(*card, "Wider", Padding + ButtonWidth + 8, y)->OnClick = [resize](TObject*) {
        resize(60);
    };
    AddNote(*card, "The third label is disabled.", Padding + 2 * (ButtonWidth + 8), y + 7,
            kInner - 2 * (ButtonWidth + 8));
}

}  // namespace

// Each builder works out its card's place from the layout constants, so none needs another to have
// run first. A changed card height moves the card below it in the same column.
void BuildHeadersPage(TPageBody& Page) {
    BuildApplicationHeader(Page);
    BuildWizard(Page);
    BuildPictures(Page);
    BuildEllipsisLabels(Page);
}

}  // namespace morvane::gallery
