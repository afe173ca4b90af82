// A level of an open popup menu: its rows, their measures, where the window goes and how it is
// painted in the classic look (a raised frame, the highlight bar, etched separators, check
// marks, submenu arrows and the embossed text of disabled items).

#include "gui/menus/MenuWindow.h"

#include <algorithm>

#include "gfx/Canvas.h"
#include "gui/kernel/ImgList.h"
#include "gui/kernel/Messages.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// Measures, places and paints one menu level and passes its window's events to the session. Layout
// comes first: it turns the parent's visible items into rows and sets the size, from which
// PlaceMenu or PlaceSubmenu finds the bounds given to Show. Show creates the window on first use
// and paints; later changes of highlight repaint the whole level into FPixels and present it. Row
// -1 means no row throughout, and a row whose item has been freed reads as null.
constexpr int kFrame = 3;  // the raised edge and one pixel of menu colour
constexpr int kSeparatorHeight = 9;
constexpr int kShortCutGap = 16;  // between the longest caption and the shortcut column
// Reserved at the right of each level, even when no item has a submenu.
constexpr int kArrowColumn = 16;
constexpr int kCaptionIndent = 2;  // from the gutter to the caption

// The classic 7 × 7 check mark and 6 × 6 radio bullet; "#" is ink.
constexpr const char* kCheckMark[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};
constexpr const char* kRadioMark[] = {
    ".####.", "######", "######", "######", "######", ".####.",
};

template <std::size_t N>
void DrawGlyph(TCanvas& Canvas, const char* const (&Rows)[N], int X, int Y, TColor Color) {
    for (std::size_t Row = 0; Row < N; ++Row)
        for (int Col = 0; Rows[Row][Col]; ++Col)
            if (Rows[Row][Col] == '#') Canvas.SetPixels(X + Col, Y + int(Row), Color);
}

// The submenu arrow: a triangle pointing right, 4 pixels wide and 7 high.
void DrawArrow(TCanvas& Canvas, int X, int Y, TColor Color) {
    // Each column is two pixels shorter than the one before: 7, 5, 3 and 1, with the tip on row 3.
    for (int Col = 0; Col < 4; ++Col)
        for (int Row = Col; Row < 7 - Col; ++Row) Canvas.SetPixels(X + Col, Y + Row, Color);
}

TFontStyles CaptionStyle(const TMenuItem& Item) {
    // Used for both measuring and painting, so a bold default item gets the width it needs.
    return Item.Default() ? TFontStyles{fsBold} : TFontStyles{};
}

int CaptionWidth(TCanvas& Measure, const std::string& Caption) {
    TRect R{0, 0, 0, 0};
    // DT_CALCRECT fits R to the text and draws nothing.
    Measure.DrawText(Caption, R, DT_CALCRECT | DT_SINGLELINE);
    return R.Width();
}

}  // namespace

bool HasVisibleItems(const TMenuItem& Item) {
    // An item whose children are all hidden counts as a plain item: it shows no arrow and can be
    // chosen.
    for (int I = 0; I < Item.Count(); ++I)
        if (Item.Items(I)->Visible()) return true;
    return false;
}

// --- Placement --------------------------------------------------------------------------------

TRect PlaceMenu(TSize Size, TPoint At, TPopupAlignment Alignment, const TRect& WorkArea) {
    int Left = Alignment == paLeft    ? At.X
               : Alignment == paRight ? At.X - Size.cx
                                      : At.X - Size.cx / 2;
    // A menu that would cross the right edge flips to the other side of the point: at X 1900, 200
    // wide, with the edge at 1920, it starts at 1700.
    if (Left + Size.cx > WorkArea.Right && Alignment == paLeft) Left = At.X - Size.cx;
    if (Left < WorkArea.Left && Alignment == paRight) Left = At.X;
    // The left limit is applied last, so a menu wider than the work area loses its right side, not
    // the start of its captions. The top is treated the same way below.
    Left = std::max(WorkArea.Left, std::min(Left, WorkArea.Right - Size.cx));
    int Top = At.Y;
    if (Top + Size.cy > WorkArea.Bottom) Top = At.Y - Size.cy;
    Top = std::max(WorkArea.Top, std::min(Top, WorkArea.Bottom - Size.cy));
    return Bounds(Left, Top, Size.cx, Size.cy);
}

TRect PlaceSubmenu(TSize Size, const TRect& ItemRect, const TRect& ParentBounds,
                   const TRect& WorkArea) {
    // The submenu's frame overlaps its parent's, so its first item sits level with the item.
    int Left = ParentBounds.Right - kFrame;
    // Flips to the parent's left side with the same overlap. For a parent from 500 to 700, a
    // submenu 200 wide and an edge at 800, 697 + 200 is too far, so it starts at 303 and ends at
    // 503.
    if (Left + Size.cx > WorkArea.Right) Left = ParentBounds.Left + kFrame - Size.cx;
    Left = std::max(Left, WorkArea.Left);
    int Top = ItemRect.Top - kFrame;
    Top = std::max(WorkArea.Top, std::min(Top, WorkArea.Bottom - Size.cy));
    return Bounds(Left, Top, Size.cx, Size.cy);
}

// --- Rows and measures ------------------------------------------------------------------------

TMenuLevel::TMenuLevel(TMenuSession& Session, TMenuItem& Parent)
    : FSession(Session), FParent(&Parent), FParentAlive(Parent.LiveToken()) {}

TMenuLevel::~TMenuLevel() = default;

bool TMenuLevel::Layout(const TCustomImageList* Images) {
    // The highlight is remembered as an item, before the rows are cleared, so it follows the item
    // when rows shift. If the item is gone or hidden, RowOf gives -1 at the end.
    const TMenuItem* Kept = RowItem(FHighlight);
    FImages = Images;
    FRows.clear();
    FHighlight = -1;
    FShortCutLeft = 0;
    TMenuItem* Parent = ParentItem();
    // The parent item has been freed; the false result makes the session close this level.
    if (!Parent) return false;

    TCanvas Measure;
    Measure.SetFont(FFont);
    const int ImageWidth = Images ? Images->Width() : 0;
    const int ImageHeight = Images ? Images->Height() : 0;
    // Rows share one height, from the text or the images, whichever needs more: text 13 high and
    // images 16 high give max(19, 20) = 20.
    const int ItemHeight = std::max(Measure.TextHeight("Wg") + 6, ImageHeight + 4);
    FGutter = std::max(GetSystemMetrics(SM_CXMENUCHECK), ImageWidth + 4) + 2;

    int Top = kFrame;
    int CaptionMax = 0;
    int ShortCutMax = 0;
    for (int I = 0; I < Parent->Count(); ++I) {
        TMenuItem* Item = Parent->Items(I);
        if (!Item->Visible()) continue;
        const int Height = Item->IsLine() ? kSeparatorHeight : ItemHeight;
        // Top is relative to the window, so rows need no update when the level moves. The token
        // lets later calls notice that the item was freed.
        FRows.push_back({Item, Item->LiveToken(), Top, Height});
        Top += Height;
        if (Item->IsLine()) continue;
        // Measured in the style PaintRow uses, then reset, because shortcuts are drawn in the
        // plain style.
        Measure.Font().SetStyle(CaptionStyle(*Item));
        CaptionMax = std::max(CaptionMax, CaptionWidth(Measure, Item->Caption()));
        Measure.Font().SetStyle({});
        ShortCutMax = std::max(ShortCutMax, Measure.TextWidth(ShortCutToText(Item->ShortCut())));
    }
    const int CaptionLeft = kFrame + FGutter + kCaptionIndent;
    int Right = CaptionLeft + CaptionMax;
    if (ShortCutMax > 0) {
        // Stays 0 when no item has a shortcut, which PaintRow checks. With a gutter of 22,
        // captions up to 80 and shortcuts up to 40, captions start at 27 and end at 107, shortcuts
        // run from 123 to 163, and the width is 163 + 16 + 3 = 182.
        FShortCutLeft = Right + kShortCutGap;
        Right = FShortCutLeft + ShortCutMax;
    }
    FWidth = Right + kArrowColumn + kFrame;
    FHeight = Top + kFrame;
    FHighlight = RowOf(Kept);
    return !FRows.empty();
}

TMenuItem* TMenuLevel::RowItem(int Row) const {
    if (Row < 0 || Row >= RowCount()) return nullptr;
    const TRow& R = FRows[std::size_t(Row)];
    return R.Alive.Alive() ? R.Item : nullptr;
}

TRect TMenuLevel::RowScreenRect(int Row) const {
    // Row is not checked here, so the caller must pass one that exists.
    const TRow& R = FRows[std::size_t(Row)];
    // The namespace is spelled out because the member function Bounds hides the free one.
    return morvane::Bounds(FBounds.Left + kFrame, FBounds.Top + R.Top, FWidth - 2 * kFrame,
                           R.Height);
}

int TMenuLevel::RowAt(TPoint Screen) const {
    for (int Row = 0; Row < RowCount(); ++Row)
        if (RowScreenRect(Row).Contains(Screen)) return Row;
    return -1;
}

int TMenuLevel::RowOf(const TMenuItem* Item) const {
    // Without this test a null Item would match the first row whose item has been freed, since
    // RowItem gives null for it.
    if (!Item) return -1;
    for (int Row = 0; Row < RowCount(); ++Row)
        if (RowItem(Row) == Item) return Row;
    return -1;
}

bool TMenuLevel::Selectable(int Row) const {
    const TMenuItem* Item = RowItem(Row);
    return Item && !Item->IsLine() && Item->Enabled();
}

void TMenuLevel::SetHighlight(int Row) {
    if (Row == FHighlight) return;
    FHighlight = Row;
    Paint();
}

// --- The window -------------------------------------------------------------------------------

void TMenuLevel::Show(const TRect& ScreenBounds) {
    FBounds = ScreenBounds;
    // The pixels are sized and the window made before Paint, which returns at once if either is
    // missing.
    FPixels.SetSize(ScreenBounds.Width(), ScreenBounds.Height());
    // Created once and then reused, as ItemsChanged calls Show again on a level that is already
    // open.
    if (!FWindow) FWindow = Backend().CreateNativeWindow(TNativeWindowKind::Popup, *this);
    FWindow->SetBounds(FBounds);
    FWindow->Show();
    Paint();
}

void TMenuLevel::Hide() {
    if (FWindow) FWindow->Hide();
}

void TMenuLevel::CaptureMouse(bool Capture) {
    if (FWindow) FWindow->CaptureMouse(Capture);
}

void TMenuLevel::NativeMouse(const TNativeMouseEvent& e) {
    FSession.Mouse(e);
}

void TMenuLevel::NativeKey(const TNativeKeyEvent& e) {
    FSession.Key(e);
}

void TMenuLevel::NativeCloseRequested() {
    // A close request to any level ends the whole menu.
    FSession.CloseAll();
}

// --- Painting ---------------------------------------------------------------------------------

void TMenuLevel::Paint() {
    if (!FWindow || FPixels.Empty()) return;
    TCanvas Canvas(FPixels);
    Canvas.SetFont(FFont);
    Canvas.SetBkMode(TRANSPARENT);
    Canvas.Brush().SetColor(clMenu);
    TRect Frame = FPixels.BoundsRect();
    Canvas.FillRect(Frame);
    Canvas.DrawEdge(Frame, EDGE_RAISED, BF_RECT);
    for (int Row = 0; Row < RowCount(); ++Row)
        PaintRow(Canvas, FRows[std::size_t(Row)], Row == FHighlight);
    FWindow->Present(FPixels, TRegion(FPixels.BoundsRect()));
}

void TMenuLevel::PaintRow(TCanvas& Canvas, const TRow& Row, bool Highlighted) const {
    // A freed item leaves a blank band until the next Layout drops its row.
    if (!Row.Alive.Alive()) return;
    const TMenuItem& Item = *Row.Item;
    const TRect R{kFrame, Row.Top, FWidth - kFrame, Row.Top + Row.Height};
    if (Item.IsLine()) {
        // A strip two pixels high in the middle of the row: with Top 50 and height 9 it runs from
        // 53 to 55.
        TRect Line{R.Left + 1, R.Top + Row.Height / 2 - 1, R.Right - 1, R.Top + Row.Height / 2 + 1};
        Canvas.DrawEdge(Line, EDGE_ETCHED, BF_TOP);
        return;
    }
    if (Highlighted) {
        Canvas.Brush().SetColor(clHighlight);
        Canvas.FillRect(R);
    }
    // A disabled item off the highlight is embossed: a light copy one pixel down and right, the
    // shadow colour on top. On the highlight it is plain grey text.
    const bool Enabled = Item.Enabled();
    const bool Embossed = !Enabled && !Highlighted;
    const TColor Ink = !Enabled      ? (Highlighted ? clGrayText : clBtnShadow)
                       : Highlighted ? clHighlightText
                                     : clMenuText;
    const unsigned Prefix = FSession.ShowAccel() ? 0u : DT_HIDEPREFIX;
    // Shared by the check mark, the caption, the shortcut and the arrow, so they are embossed
    // alike. The light copy must come first, or it would cover the ink.
    auto InkPass = [&](const auto& Draw) {
        if (Embossed) Draw(clBtnHighlight, 1);
        Draw(Ink, 0);
    };

    // The gutter: the item's image (framed when checked), or its check mark.
    const bool HasImage = FImages && Item.ImageIndex() >= 0 && Item.ImageIndex() < FImages->Count();
    // An image index outside the list counts as no image, and a checked item then gets its mark
    // instead.
    if (HasImage) {
        const int X = R.Left + (FGutter - FImages->Width()) / 2;
        const int Y = R.Top + (Row.Height - FImages->Height()) / 2;
        if (Item.Checked()) {
            TRect Box{X - 1, Y - 1, X + FImages->Width() + 1, Y + FImages->Height() + 1};
            Canvas.DrawEdge(Box, BDR_SUNKENOUTER, BF_RECT);
        }
        // Images do not go through InkPass; the disabled state is handed to Draw instead.
        FImages->Draw(Canvas, X, Y, Item.ImageIndex(), Enabled);
    } else if (Item.Checked()) {
        const int Size = Item.RadioItem() ? 6 : 7;
        const int X = R.Left + (FGutter - Size) / 2;
        const int Y = R.Top + (Row.Height - Size) / 2;
        InkPass([&](TColor C, int D) {
            if (Item.RadioItem())
                DrawGlyph(Canvas, kRadioMark, X + D, Y + D, C);
            else
                DrawGlyph(Canvas, kCheckMark, X + D, Y + D, C);
        });
    }

    const int CaptionLeft = R.Left + FGutter + kCaptionIndent;
    InkPass([&](TColor C, int D) {
        Canvas.Font().SetColor(C);
        Canvas.Font().SetStyle(CaptionStyle(Item));
        TRect Text{CaptionLeft + D, R.Top + D, R.Right + D, R.Bottom + D};
        Canvas.DrawText(Item.Caption(), Text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | Prefix);
        Canvas.Font().SetStyle({});
        const std::string Keys = ShortCutToText(Item.ShortCut());
        // The column test also covers a shortcut given after the last Layout, for which no column
        // was reserved.
        if (!Keys.empty() && FShortCutLeft > 0) {
            TRect KeyRect{FShortCutLeft + D, R.Top + D, R.Right + D, R.Bottom + D};
            // DT_NOPREFIX keeps an ampersand in the key text as a character instead of an
            // underline mark.
            Canvas.DrawText(Keys, KeyRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
        // The same test by which the session decides to open a submenu, so the arrow and the
        // behaviour agree.
        if (HasVisibleItems(Item))
            DrawArrow(Canvas, R.Right - kArrowColumn + 6 + D, R.Top + (Row.Height - 7) / 2 + D, C);
    });
}

}  // namespace morvane
