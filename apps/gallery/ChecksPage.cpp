// Checks and tracks: check boxes, radio buttons, track bars and speed buttons, each with an
// effect you can see. The "Themed look" box switches the desktop's theme setting, so every control
// shows its classic look; the speed button beside the themed one refuses theming and stays classic.

#include <string>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "buttons/NonThemedSpeedButton.h"
#include "core/SysUtils.h"
#include "gui/widgets/ButtonControls.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Builds three cards: check boxes above track bars on the left, speed buttons on the right. Most
// controls get their starting state first and their handler after that, so setting up does not
// fire the handlers, and the labels are therefore created with text that already matches that
// state. From then on a handler reads its control or a captured value and updates a label. The
// exception is the themed box, which reads and writes a setting shared by the whole program.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;
// The track card takes what the check card and one gap leave of CardsHeight, so the left column
// ends level with the single card on the right.
constexpr int kChecksHeight = 250, kTracksHeight = CardsHeight - kChecksHeight - Gap;

// The height is fixed at 20, enough for one line; a box with a longer text has to set its own
// height afterwards.
TCheckBox* AddCheckBox(TWinControl& Parent, const std::string& Caption, int X, int Y, int W = 200) {
    auto* box = AddControl<TCheckBox>(Parent, X, Y, W, 20);
    box->SetCaption(Caption);
    return box;
}

// Three bars of a text-alignment glyph, 16 × 16, in the ink colour on transparent pixels.
void DrawAlignGlyph(TBitmap32& Glyph, TAlignment Alignment) {
    // The size comes first, because Clear works on the pixels the bitmap has; value 0 makes each
    // of them fully transparent.
    Glyph.SetSize(16, 16);
    Glyph.Clear(0);
    const TColor32 Ink = Color32(palette::Ink);
    const int Lengths[] = {12, 8, 12, 6};
    for (int Row = 0; Row < 4; ++Row) {
        const int Len = Lengths[Row];
        // Left bars start at 2, right bars end at 14 and centred ones split the rest. A bar of 8
        // starts at 2, 6 or 4; a bar of 12 starts at 2 in all three cases, so only the short rows
        // tell the glyphs apart.
        const int X0 = Alignment == taLeftJustify    ? 2
                       : Alignment == taRightJustify ? 14 - Len
                                                     : (16 - Len) / 2;
        for (int X = X0; X < X0 + Len; ++X)
            for (int Y = 3 + Row * 3; Y < 5 + Row * 3; ++Y) Glyph.SetPixel(X, Y, Ink);
    }
}

void BuildChecks(TWinControl& Page, int Y) {
    TCard* card =
        AddCard(Page, "Check boxes and radio buttons", kLeft, Y, kColumnWidth, kChecksHeight);
    AddNote(*card, "Click, press Space, or Alt with the underlined letter.", Padding, ContentTop);
    constexpr int kTop = 70, kSecond = Padding + 230;

    TCheckBox* themed = AddCheckBox(*card, "&Themed look (every control)", Padding, kTop);
    themed->SetName("ThemedLook");
    // Shows the setting as it is when the page is built. The handler is attached on the next line,
    // so this cannot switch anything.
    themed->SetChecked(ThemesActive());
    themed->OnClick = [themed](TObject*) { SetThemesActive(themed->Checked()); };

    TCheckBox* remember = AddCheckBox(*card, "&Remember me", Padding, kTop + 26);
    TLabel* said = AddLabel(*card, "Not remembered", kSecond, kTop + 28, 200);
    remember->OnClick = [remember, said](TObject*) {
        said->SetCaption(remember->Checked() ? "Remembered" : "Not remembered");
    };

    TCheckBox* grayed = AddCheckBox(*card, "Three states (&grayed)", Padding, kTop + 52);
    // The third state is allowed before it is set on the next line.
    grayed->SetAllowGrayed(true);
    grayed->SetState(cbGrayed);
    TLabel* state = AddLabel(*card, "State: grayed", kSecond, kTop + 54, 200);
    grayed->OnClick = [grayed, state](TObject*) {
        // State() is used as the index, so the names must stay in the order of the enumeration:
        // unchecked, checked, grayed.
        const char* const Names[] = {"unchecked", "checked", "grayed"};
        state->SetCaption(std::string("State: ") + Names[grayed->State()]);
    };

    TCheckBox* left = AddCheckBox(*card, "Caption on the left", Padding, kTop + 78, 180);
    left->SetAlignment(taLeftJustify);
    TCheckBox* disabled = AddCheckBox(*card, "Disabled", kSecond, kTop + 78, 160);
    disabled->SetChecked(true);
    disabled->SetEnabled(false);

    TCheckBox* wrapped = AddCheckBox(*card, "", Padding, kTop + 106, 200);
    wrapped->SetWordWrap(true);
    // Makes room for two lines in place of the 20 pixels AddCheckBox gives.
    wrapped->SetHeight(40);
    wrapped->SetCaption("A long caption that wraps over two lines of the check box");

    const char* const sizes[] = {"&Small", "&Medium", "&Large"};
    TLabel* chosen = AddLabel(*card, "Size: medium", kSecond + 110, kTop + 108, 120);
    for (int i = 0; i < 3; ++i) {
        // The three are exclusive because they share the card as their parent; another set of
        // radio buttons on this card would need a parent of its own.
        auto* radio = AddControl<TRadioButton>(*card, kSecond, kTop + 104 + i * 22, 100, 20);
        radio->SetCaption(sizes[i]);
        // Must agree with the label above, which starts as "Size: medium".
        if (i == 1) radio->SetChecked(true);
        radio->OnClick = [chosen, i](TObject*) {
            const char* const Names[] = {"small", "medium", "large"};
            chosen->SetCaption(std::string("Size: ") + Names[i]);
        };
    }
}

void BuildTracks(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Track bars", kLeft, Y, kColumnWidth, kTracksHeight);
    AddNote(*card, "Drag a thumb, click the channel, use the arrows or the wheel.", Padding,
            ContentTop);
    constexpr int kBarWidth = 260;
    auto* volume = AddControl<TTrackBar>(*card, Padding, 66, kBarWidth, 45);
    volume->SetName("Volume");
    // The maximum goes first: a selection end of 14 fits only once the range reaches 20.
    volume->SetMax(20);
    volume->SetFrequency(2);
    volume->SetSelStart(6);
    volume->SetSelEnd(14);
    volume->SetPosition(8);
    // The text is written by hand, as OnChange is attached only below; it has to match
    // SetPosition(8).
    TLabel* value = AddLabel(*card, "Position: 8", Padding + kBarWidth + 12, 74, 110);
    value->SetName("VolumeValue");
    volume->OnChange = [volume, value](TObject*) {
        value->SetCaption(Format("Position: %d", volume->Position()));
    };
    AddNote(*card, "selection 6 to 14", Padding + kBarWidth + 12, 92, 110);

    auto* plain = AddControl<TTrackBar>(*card, Padding, 120, kBarWidth, 45);
    plain->SetMax(20);
    plain->SetFrequency(5);
    plain->SetSelStart(6);
    plain->SetSelEnd(14);
    // Same limits as the bar above, but the range is not shown, so the two can be compared.
    plain->SetShowSelRange(false);
    plain->SetTickMarks(tmBoth);
    plain->SetPosition(12);
    AddNote(*card, "the same range,", Padding + kBarWidth + 12, 128, 110);
    AddNote(*card, "no selection style", Padding + kBarWidth + 12, 146, 110);

    // The size is given for a lying bar, 150 by 45, while the left edge leaves just 45 pixels to
    // the margin. The layout counts on SetOrientation swapping the two sides.
    auto* upright = AddControl<TTrackBar>(*card, kColumnWidth - Padding - 45, 40, 150, 45);
    upright->SetOrientation(trVertical);
    upright->SetTickStyle(tsManual);
    upright->SetPosition(3);
}

void BuildSpeedButtons(TWinControl& Page, int Y) {
    TCard* card = AddCard(Page, "Speed buttons", kRight, Y, kColumnWidth, CardsHeight);
    AddNote(*card, "Alignment keeps one button down; bold and italic toggle on their own.", Padding,
            ContentTop);
    constexpr int kRow = 68, kSize = 28;
    int x = Padding;
    TLabel* status = AddLabel(*card, "Left aligned", Padding, kRow + kSize + 10, 260);
    const TAlignment aligns[] = {taLeftJustify, taCenter, taRightJustify};
    const char* const alignNames[] = {"Left aligned", "Centred", "Right aligned"};
    for (int i = 0; i < 3; ++i) {
        auto* b = AddControl<TSpeedButton>(*card, x, kRow, kSize, kSize);
        TBitmap32 glyph;
        DrawAlignGlyph(glyph, aligns[i]);
        b->SetGlyph(glyph);
        b->SetFlat(true);
        // One shared group without SetAllowAllUp: a click moves the pressed state, but cannot
        // leave all three up.
        b->SetGroupIndex(1);
        if (i == 0) b->SetDown(true);
        // Copies only a pointer to a string literal. The array alignNames ends with this function,
        // but literals last as long as the program.
        b->OnClick = [status, name = alignNames[i]](TObject*) { status->SetCaption(name); };
        x += kSize + 2;
    }
    // Widens the gap between the alignment buttons and the toggles from 2 to 14 pixels; B starts
    // at Padding + 102.
    x += 12;
    int group = 2;
    for (const char* caption : {"B", "I"}) {
        auto* b = AddControl<TSpeedButton>(*card, x, kRow, kSize, kSize);
        b->SetCaption(caption);
        b->Font().SetStyle(caption[0] == 'B' ? TFontStyles{fsBold} : TFontStyles{fsItalic});
        b->SetFlat(true);
        b->SetGroupIndex(group++);
        b->SetAllowAllUp(true);
        x += kSize + 2;
    }

    // Every row below is derived from the one before it: 68 + 28 + 44 = 140 here, then 208 for the
    // layouts and 308 for the bar. A change in height higher up shifts the rest along.
    constexpr int kPlainRow = kRow + kSize + 44;
    auto* themed = AddControl<TSpeedButton>(*card, Padding, kPlainRow, 110, kSize);
    themed->SetCaption("Themed");
    themed->SetGlyph(SkinImage("glyph_gear.png"));
    // Size, glyph and kind of caption equal those of its neighbour, so the only difference to see
    // is the theming.
    auto* classic = AddControl<TNonThemedSpeedButton>(*card, Padding + 120, kPlainRow, 110, kSize);
    classic->SetCaption("Classic");
    classic->SetGlyph(SkinImage("glyph_gear.png"));
    auto* off = AddControl<TSpeedButton>(*card, Padding + 240, kPlainRow, 110, kSize);
    off->SetCaption("Disabled");
    off->SetGlyph(SkinImage("glyph_gear.png"));
    off->SetEnabled(false);

    constexpr int kLayoutRow = kPlainRow + kSize + 40;
    AddNote(*card, "The glyph above, below and right of the caption:", Padding, kLayoutRow - 20);
    // These three arrays are read with the same index, so their entries have to stay in step.
    const TButtonLayout layouts[] = {blGlyphTop, blGlyphBottom, blGlyphRight};
    const char* const layoutNames[] = {"Above", "Below", "Right"};
    const char* const glyphs[] = {"glyph_folder.png", "glyph_document.png", "glyph_user.png"};
    for (int i = 0; i < 3; ++i) {
        auto* b = AddControl<TSpeedButton>(*card, Padding + i * 120, kLayoutRow, 110, 56);
        b->SetCaption(layoutNames[i]);
        b->SetLayout(layouts[i]);
        b->SetGlyph(SkinImage(glyphs[i]));
    }

    // A close button that hides its bar from its own click, as a bar's close button does.
    constexpr int kCloseRow = kLayoutRow + 56 + 44;
    AddNote(*card, "Its close button hides the bar:", Padding, kCloseRow - 20);
    TCard* bar = AddArea(*card, "", Padding, kCloseRow, 260, 30);
    AddLabel(*bar, "A bar with a close button", 8, 8);
    // Leaves 6 pixels above, below and to the right: 236 + 18 = 254 of 260, and 6 + 18 = 24 of 30.
    auto* close = AddControl<TSpeedButton>(*bar, 260 - 24, 6, 18, 18);
    close->SetName("CloseBar");
    close->SetFlat(true);
    close->SetCaption("x");
    close->SetHint("Close bar");
    close->SetShowHint(true);
    // Sits on the card, not on the bar, so it stays visible when the bar is hidden. It is enabled
    // exactly while the bar is hidden, and the two handlers keep that rule between them.
    TButton* again = AddButton(*card, "Show &again", Padding + 280, kCloseRow + 1, 110);
    again->SetEnabled(false);
    close->OnClick = [bar, again](TObject*) {
        // The bar is hidden, not destroyed, so the captured pointers stay valid and Show can bring
        // it back.
        bar->Hide();
        again->SetEnabled(true);
    };
    again->OnClick = [bar, again](TObject*) {
        bar->Show();
        again->SetEnabled(false);
    };
}

}  // namespace

void BuildChecksPage(TPageBody& Page) {
    BuildChecks(Page, Margin);
    // Starts one gap below the check card; both share the left column, and the offset must follow
    // kChecksHeight.
    BuildTracks(Page, Margin + kChecksHeight + Gap);
    BuildSpeedButtons(Page, Margin);
}

}  // namespace morvane::gallery
