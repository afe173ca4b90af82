// The progress bar: colour ramps of two and three colours in all four directions, a tiled
// bitmap, one colour with shadowed text, upright bars with turned captions, one bar a timer
// runs and one that follows a scroll bar.

#include <memory>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "core/SysUtils.h"
#include "gui/kernel/Timers.h"
#include "panels/ALProgressBar.h"

namespace morvane::gallery {

namespace {

using namespace grid;

// Shows one kind of progress bar in many settings, spread over four cards. Nearly all the setup
// goes through AddBar, which turns a TBarLook into a finished bar; the builders then override what
// a single bar needs, such as its track or text colour. Two bars move after building: one is
// stepped by a timer, the other copies the position of a scroll bar. The timer depends on
// Page.OnShown, so it stands still until the page reports that it is visible.
constexpr int kColumnWidth = ColumnWidth;
constexpr int kLeft = LeftColumn, kRight = RightColumn;
constexpr int kBarWidth = kColumnWidth - 2 * Padding;
constexpr int kBarHeight = 22;
constexpr int kRunningHeight = 128, kDrivenHeight = 108;

constexpr TColor kTrack = RGB(232, 235, 240);   // the part not reached yet
constexpr TColor kDarkTrack = RGB(62, 70, 84);  // behind white captions and shadowed text
constexpr TColor kBlueStart = RGB(30, 84, 176), kBlueEnd = RGB(92, 156, 240);
constexpr TColor kGreen = RGB(46, 164, 79), kAmber = RGB(242, 183, 38), kRed = RGB(218, 62, 52);
constexpr TColor kTealStart = RGB(0, 118, 122), kTealEnd = RGB(72, 200, 188);

// Filled by brace lists in which left out trailing members keep the defaults below. That does not
// hold inside Colors: {kBlueStart, kBlueEnd} sets the third colour to 0, not to clWhite, so a look
// with three colours must name them all.
struct TBarLook {
    TBarColorStyle Style = cs2Colors;
    TColor Colors[3] = {kBlueStart, kBlueEnd, clWhite};
    TProgressDirection Direction = pdLeftToRight;
    int Position = 50;
};

// Applies the whole look and the gallery's usual track, ink and bold text. Callers change colours,
// font or position on the returned bar afterwards, as anything set here replaces the control's own
// defaults.
TALProgressBar* AddBar(TWinControl& Parent, const TBarLook& Look, int X, int Y, int W, int H) {
    auto* bar = new TALProgressBar(Parent.Owner());
    bar->SetParent(&Parent);
    bar->SetBounds(X, Y, W, H);
    bar->SetBackgroundColor(kTrack);
    bar->SetBarColorStyle(Look.Style);
    bar->SetBarColor1(Look.Colors[0]);
    bar->SetBarColor2(Look.Colors[1]);
    bar->SetBarColor3(Look.Colors[2]);
    bar->SetDirection(Look.Direction);
    bar->SetPosition(Look.Position);
    bar->Font().SetColor(palette::Ink);
    bar->Font().SetStyle(TFontStyles{fsBold});
    return bar;
}

// Diagonal stripes in two blues, one tile of the bar's picture.
void DrawStripeTile(TBitmap32& Tile) {
    constexpr int kSize = 16;
    Tile.SetSize(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            Tile.SetPixel(
                x, y, (x + y) % kSize < kSize / 2 ? Color32(64, 128, 230) : Color32(38, 96, 196));
}

void BuildHorizontalBars(TWinControl& Page) {
    TCard* card = AddCard(Page, "Horizontal bars", kLeft, Margin, kColumnWidth, CardsHeight);
    struct TRow {
        const char* Caption;
        TBarLook Look;
    };
    const TRow rows[] = {
        {"Two colours, left to right", {cs2Colors, {kBlueStart, kBlueEnd}, pdLeftToRight, 72}},
        {"Three colours, left to right", {cs3Colors, {kGreen, kAmber, kRed}, pdLeftToRight, 86}},
        {"Two colours, right to left", {cs2Colors, {kTealStart, kTealEnd}, pdRightToLeft, 45}},
        {"Three colours, right to left", {cs3Colors, {kGreen, kAmber, kRed}, pdRightToLeft, 63}},
    };
    // Each bar takes 72 pixels, with its caption at y and the bar 18 below. After the four rows y
    // is ContentTop + 288, where the bitmap bar goes, and the last one follows at ContentTop +
    // 360.
    int y = ContentTop;
    for (const TRow& row : rows) {
        AddNote(*card, row.Caption, Padding, y);
        AddBar(*card, row.Look, Padding, y + 18, kBarWidth, kBarHeight);
        y += 72;
    }

    AddNote(*card, "A tiled bitmap", Padding, y);
    // The empty braces give the default look, two blues at position 50; the bitmap and the
    // position are set afterwards.
    TALProgressBar* tiled = AddBar(*card, {}, Padding, y + 18, kBarWidth, kBarHeight);
    TBitmap32 stripes;
    DrawStripeTile(stripes);
    tiled->SetBarBitmap(stripes);
    tiled->SetPosition(58);
    y += 72;

    AddNote(*card, "One colour, shadowed text, prefix and suffix", Padding, y);
    TALProgressBar* shadowed =
        AddBar(*card, {cs1Color, {palette::Accent}}, Padding, y + 18, kBarWidth, kBarHeight);
    shadowed->SetFontShadow(true);
    // White text would not stand out on the light track that AddBar sets, so the dark one replaces
    // it.
    shadowed->SetBackgroundColor(kDarkTrack);
    shadowed->Font().SetColor(clWhite);
    shadowed->Font().SetStyle(TFontStyles{});
    shadowed->SetPosTextPrefix("Uploaded ");
    shadowed->SetPosTextSuffix(" percent");
    shadowed->SetPosition(38);
}

void BuildRunningBar(TPageBody& Page) {
    TCard* card = AddCard(Page, "Driven by a timer", kRight, Margin, kColumnWidth, kRunningHeight);
    TALProgressBar* bar = AddBar(*card, {cs2Colors, {kBlueStart, kBlueEnd}}, Padding, ContentTop,
                                 kBarWidth, kBarHeight + 4);
    bar->SetName("RunningBar");
    bar->SetPosTextPrefix("Copying files: ");
    bar->SetPosition(37);

    TButton* pause = AddButton(*card, "Pause", Padding, ContentTop + 38);
    pause->SetName("PauseResume");
    TButton* restart = AddButton(*card, "Restart", Padding + ButtonWidth + 10, ContentTop + 38);
    AddNote(*card, "One step every 60 ms", Padding + 2 * (ButtonWidth + 10) + 6, ContentTop + 44);

    auto* timer = new TTimer(Page.Owner());
    timer->SetInterval(60);
    // Off from the start: only update below turns the timer on, once OnShown has said that the
    // page is visible.
    timer->SetEnabled(false);
    // Counts through 0 to 100 and wraps: (100 + 1) % 101 is 0, so the full bar is shown for one
    // step before it empties. A round is 101 steps of 60 ms, about six seconds.
    timer->OnTimer = [bar](TObject*) { bar->SetPosition((bar->Position() + 1) % 101); };
    // The timer runs while the page shows and the user has not paused it.
    auto paused = std::make_shared<bool>(false);
    // The flags are shared because several handlers copy them and outlive this function; a plain
    // copy in each lambda would let them disagree.
    auto shown = std::make_shared<bool>(false);
    // The one place that switches the timer. Handlers change their flag first and then call this,
    // so a paused bar stays paused when the user leaves the page and comes back.
    auto update = [timer, paused, shown] { timer->SetEnabled(*shown && !*paused); };
    Page.OnShown = [shown, update](bool Shown) {
        *shown = Shown;
        update();
    };
    pause->OnClick = [pause, paused, update](TObject*) {
        *paused = !*paused;
        pause->SetCaption(*paused ? "Resume" : "Pause");
        update();
    };
    // Sets the position only and leaves the pause flag alone, so a paused bar goes to 0 and waits
    // there.
    restart->OnClick = [bar](TObject*) { bar->SetPosition(0); };
}

void BuildDrivenBar(TWinControl& Page) {
    TCard* card =
        AddCard(Page, "Follows a scroll bar", kRight, Margin + 140 + Gap, kColumnWidth, 104);
    TALProgressBar* bar = AddBar(*card, {cs3Colors, {kGreen, kAmber, kRed}}, Padding, ContentTop,
                                 kBarWidth, kBarHeight);
    // Matches the scroll bar's start position of 30 below, so the two agree before the first
    // change.
    bar->SetPosition(30);
    auto* scroll = new TScrollBar(Page.Owner());
    scroll->SetParent(card);
    scroll->SetBounds(Padding, ContentTop + kBarHeight + 14, kBarWidth, 17);
    scroll->SetParams(30, 0, 100);
    // Scroll bar and progress bar both run from 0 to 100, so the position is passed on unscaled.
    scroll->OnChange = [bar, scroll](TObject*) { bar->SetPosition(scroll->Position()); };
}

void BuildVerticalBars(TWinControl& Page) {
    constexpr int kTop = Margin + kRunningHeight + Gap + kDrivenHeight + Gap;
    // The height is what remains of the column, so this card ends at Margin + CardsHeight.
    TCard* card = AddCard(Page, "Upright bars with turned captions", kRight, kTop, kColumnWidth,
                          CardsHeight + Margin - kTop);
    struct TColumn {
        const char* Caption;
        TBarLook Look;
    };
    const TColumn columns[] = {
        {"CPU", {cs3Colors, {kGreen, kAmber, kRed}, pdBottomToTop, 64}},
        {"Memory", {cs2Colors, {kBlueStart, kBlueEnd}, pdBottomToTop, 48}},
        {"Battery", {cs2Colors, {kTealStart, kTealEnd}, pdTopToBottom, 81}},
        {"Disk", {cs3Colors, {kGreen, kAmber, kRed}, pdTopToBottom, 35}},
    };
    constexpr int kColumnGap = 26, kUprightWidth = 44;
    // Taken from the card's real height, so the bars grow or shrink with it and keep Padding free
    // below.
    const int height = card->Height() - ContentTop - Padding;
    int x = Padding;
    for (const TColumn& column : columns) {
        TALProgressBar* bar = AddBar(*card, column.Look, x, ContentTop, kUprightWidth, height);
        bar->SetVerticalText(column.Caption);
        bar->SetBackgroundColor(kDarkTrack);
        bar->Font().SetColor(clWhite);
        x += kUprightWidth + kColumnGap;
    }
    // After four columns of 44 + 26 pixels x stands at Padding + 280. The note starts 6 further
    // on, and its width is chosen to end Padding before the card's right edge.
    TLabel* note = AddNote(*card,
                           "Two fill from the bottom, two from the top; each caption is "
                           "turned by 90 degrees and drawn over a dark track.",
                           x + 6, ContentTop, kColumnWidth - x - Padding - 6);
    // The text is far longer than the narrow strip beside the bars, so it has to wrap and needs
    // the bars' full height.
    note->SetWordWrap(true);
    note->SetHeight(height);
}

}  // namespace

void BuildProgressPage(TPageBody& Page) {
    BuildHorizontalBars(Page);
    BuildRunningBar(Page);
    BuildDrivenBar(Page);
    BuildVerticalBars(Page);
}

}  // namespace morvane::gallery
