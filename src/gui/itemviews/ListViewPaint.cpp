// TListView's geometry, scrolling and painting.

#include <algorithm>

#include "gui/itemviews/ListView.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

namespace {

constexpr int kCellPadding = 6;
constexpr TColor kThemedHeaderFace = 0x00FFFFFF;
constexpr TColor kThemedHeaderLine = 0x00E5E5E5;
constexpr TColor kThemedHeaderPressed = 0x00F7E5D9;

unsigned AlignmentFormat(TAlignment A) {
    switch (A) {
        case taRightJustify:
            return DT_RIGHT;
        case taCenter:
            return DT_CENTER;
        default:
            return DT_LEFT;
    }
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------------------

int TCustomListView::FrameWidth() const {
    // Themed paints a one-pixel line and the classic sunken edge is two pixels thick, so these
    // widths must match what Paint draws; every inner rectangle is inset by them.
    if (FBorderStyle == bsNone) return 0;
    return Themed() ? 1 : 2;
}

int TCustomListView::BarWidth() const {
    return GetSystemMetrics(SM_CXVSCROLL);
}

// The taller of text and icon sets one height for every row: 13-pixel text gives 17 and a 16-pixel
// icon gives 18, so rows are 18 high. The floor of 1 matters because VisibleRowCount and
// GetHitTestInfoAt divide by the result and the grid loop in Paint steps by it.
int TCustomListView::RowHeight() const {
    FMeasure.SetFont(Font());
    const int Text = FMeasure.TextHeight("Wg") + 4;
    const int Image = FSmallImages ? FSmallImages->Height() + 2 : 0;
    return std::max({Text, Image, 1});
}

int TCustomListView::HeaderHeight() const {
    // Zero makes HeaderRect empty, which is how hit testing and ViewRect learn that there is no
    // header.
    if (!ReportStyle() || !FShowColumnHeaders) return 0;
    FMeasure.SetFont(Font());
    return FMeasure.TextHeight("Wg") + 8;
}

int TCustomListView::ContentWidth() const {
    if (!ReportStyle()) return 0;
    int W = 0;
    for (int I = 0; I < FColumns.Count(); ++I) W += FColumns[I]->Width();
    return W;
}

TRect TCustomListView::HeaderRect() const {
    const TRect Inner = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    TRect R{Inner.Left, Inner.Top, Inner.Right, Inner.Top + HeaderHeight()};
    // The vertical bar starts at the top of the inner area, beside the header, so the header has
    // to stop short of it.
    if (FVertBar && FVertBar->Visible()) R.Right -= BarWidth();
    return R;
}

// The result depends on which bars are visible at the moment of the call, so code that changes
// their visibility must do so before measuring with this method.
TRect TCustomListView::ViewRect() const {
    TRect R = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    R.Top += HeaderHeight();
    if (FVertBar && FVertBar->Visible()) R.Right -= BarWidth();
    if (FHorzBar && FHorzBar->Visible()) R.Bottom -= BarWidth();
    // A control smaller than its frame, header and bars would give an inverted rectangle; clamping
    // keeps the size, and so the visible row count, from going negative.
    if (R.Bottom < R.Top) R.Bottom = R.Top;
    if (R.Right < R.Left) R.Right = R.Left;
    return R;
}

// Column must be a valid index. With widths 100 and 80 and an offset of 30, column 1 spans 70 to
// 150 from the header's left edge; a scrolled column can start left of the header.
TRect TCustomListView::ColumnHeaderRect(int Column) const {
    const TRect H = HeaderRect();
    int X = H.Left - FHorzOffset;
    for (int I = 0; I < Column; ++I) X += FColumns[I]->Width();
    return {X, H.Top, X + FColumns.Items(Column)->Width(), H.Bottom};
}

// Counts whole rows only and may be 0 in a very short view, so callers raise it to 1 where they
// need a page, and Paint adds one for the row cut off at the bottom.
int TCustomListView::VisibleRowCount() const {
    return ViewRect().Height() / RowHeight();
}

TRect TCustomListView::ItemRect(int Index) const {
    if (Index < 0 || Index >= FItems.Count()) return {};
    const TRect V = ViewRect();
    // Rows above the top one get a position above the view. With the view at 20, rows 18 high and
    // top row 5, row 7 starts at 20 + 2 * 18 = 56.
    const int Top = V.Top + (Index - FTopIndex) * RowHeight();
    // In report style a row reaches at least across the view, even when the columns together are
    // narrower.
    const int Width = ReportStyle() ? std::max(ContentWidth(), V.Width()) : V.Width();
    return {V.Left - FHorzOffset, Top, V.Left - FHorzOffset + Width, Top + RowHeight()};
}

TListViewHit TCustomListView::GetHitTestInfoAt(TPoint P) const {
    TListViewHit Hit;
    const TRect H = HeaderRect();
    if (!H.IsEmpty() && PtInRect(H, P)) {
        Hit.Part = TListViewPart::Header;
        // A divider wins over the caption within 3 pixels of a column's right edge; the last
        // of several dividers that meet there (zero-width columns) is the one dragged.
        for (int I = 0; I < FColumns.Count(); ++I) {
            const TRect C = ColumnHeaderRect(I);
            if (P.X >= C.Right - 3 && P.X <= C.Right + 3) {
                // Once a divider is found, the caption branch can no longer match. With widths 100
                // and 80, unscrolled, x = 101 hits the divider of column 0 although it lies inside
                // column 1.
                Hit.Part = TListViewPart::Divider;
                Hit.Column = I;
            } else if (Hit.Part == TListViewPart::Header && P.X >= C.Left && P.X < C.Right) {
                Hit.Column = I;
            }
        }
        return Hit;
    }
    const TRect V = ViewRect();
    if (!PtInRect(V, P)) return Hit;
    // PtInRect has ruled out points above the view, so the division cannot go negative. A partly
    // visible bottom row counts as hit, and X is not compared with the columns.
    const int Index = FTopIndex + (P.Y - V.Top) / RowHeight();
    if (Index < FItems.Count()) {
        Hit.Part = TListViewPart::Item;
        Hit.Item = Index;
    }
    return Hit;
}

TListItem* TCustomListView::GetItemAt(int X, int Y) const {
    const TListViewHit Hit = GetHitTestInfoAt({X, Y});
    return Hit.Part == TListViewPart::Item ? FItems.Items(Hit.Item) : nullptr;
}

// --- Scrolling --------------------------------------------------------------------------------

void TCustomListView::SetTopIndex(int Value) {
    // The last page stays full: 100 rows with 10 visible allow a top index of at most 90. A list
    // shorter than the view always gets 0.
    const int Largest = std::max(0, FItems.Count() - std::max(VisibleRowCount(), 1));
    Value = std::clamp(Value, 0, Largest);
    if (Value == FTopIndex) return;
    // Stored before the bar is moved, so a call that comes back here with the same value returns
    // at once.
    FTopIndex = Value;
    if (FVertBar && FVertBar->Position() != Value) FVertBar->SetPosition(Value);
    Invalidate();
}

// Scrolls by the least amount that shows the whole row. With 10 rows visible from row 10, asking
// for row 25 makes row 16 the top one, and a row already in view changes nothing.
void TCustomListView::ScrollIntoView(int Index) {
    if (Index < 0 || Index >= FItems.Count()) return;
    const int Rows = std::max(VisibleRowCount(), 1);
    if (Index < FTopIndex)
        SetTopIndex(Index);
    else if (Index >= FTopIndex + Rows)
        SetTopIndex(Index - Rows + 1);
}

// Which bars show depends on each other (a horizontal bar takes a row's height, a vertical one
// the width), so the decision is made twice.
void TCustomListView::UpdateScrollBars() {
    if (!FVertBar || !FHorzBar) return;
    const TRect Inner = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    const int Rows = RowHeight();
    const int Bar = BarWidth();
    bool Vert = false, Horz = false;
    // Take an inner height of 100, no header, five rows of 18, bars of 17 and columns too wide.
    // The first pass finds that 90 fits and asks only for the horizontal bar; the second has 83
    // left and adds the vertical one.
    for (int Pass = 0; Pass < 2; ++Pass) {
        const int Height = Inner.Height() - HeaderHeight() - (Horz ? Bar : 0);
        const int Width = Inner.Width() - (Vert ? Bar : 0);
        Vert = FItems.Count() * Rows > Height;
        Horz = ContentWidth() > Width;
    }
    // Visibility is set first because VisibleRowCount and ViewRect below read it from the bars.
    FVertBar->SetVisible(Vert);
    FHorzBar->SetVisible(Horz);
    const int ViewBottom = Inner.Bottom - (Horz ? Bar : 0);
    const int ViewRight = Inner.Right - (Vert ? Bar : 0);
    if (Vert) {
        FVertBar->SetBounds(ViewRight, Inner.Top, Bar, ViewBottom - Inner.Top);
        const int Page = std::max(VisibleRowCount(), 1);
        // The range ends at the last row's index and the page is taken off it by the bar, so 100
        // rows with a page of 10 stop at 90, the same limit SetTopIndex applies.
        FVertBar->SetParams(FTopIndex, 0, std::max(FItems.Count() - 1, 0));
        FVertBar->SetPageSize(Page);
        FVertBar->SetLargeChange(std::min(Page, 32767));
    }
    if (Horz) {
        const int Width = ViewRight - Inner.Left;
        FHorzBar->SetBounds(Inner.Left, ViewBottom, Width, Bar);
        FHorzBar->SetParams(FHorzOffset, 0, std::max(ContentWidth() - 1, 0));
        FHorzBar->SetPageSize(std::max(Width, 1));
        FHorzBar->SetLargeChange(std::clamp(Width, 1, 32767));
    } else {
        // Without a horizontal bar nothing could scroll the columns back, so the offset must not
        // survive.
        FHorzOffset = 0;
    }
    // The rows may now fit better: the top row moves up as far as the view allows.
    SetTopIndex(FTopIndex);
    // A widened view can leave empty space after the last column. With 300 pixels of columns and a
    // view grown to 250, an offset of 200 drops to 50, and the bar, set up above with the old
    // offset, has to be told.
    if (FHorzOffset > std::max(0, ContentWidth() - ViewRect().Width())) {
        FHorzOffset = std::max(0, ContentWidth() - ViewRect().Width());
        FHorzBar->SetPosition(FHorzOffset);
    }
}

void TCustomListView::Resize() {
    // Bars and offsets are settled first, so anything the inherited Resize triggers sees the new
    // geometry.
    UpdateScrollBars();
    TStdControl::Resize();
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomListView::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    TRect R = ClientRect();
    if (FBorderStyle == bsSingle) {
        if (Themed()) {
            FrameRect(&C, R, RGB(130, 135, 144));
            R = InflateRect(R, -1, -1);
        } else {
            C.DrawEdge(R, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        }
    }
    const TRect View = ViewRect();
    C.Brush().SetColor(Color());
    C.FillRect(View);
    // The corner between the two bars.
    if (FVertBar && FHorzBar && FVertBar->Visible() && FHorzBar->Visible())
        FillRect(&C, {View.Right, View.Bottom, View.Right + BarWidth(), View.Bottom + BarWidth()},
                 clBtnFace);
    // The header is painted before the clip below is narrowed to the rows' area, which would cut
    // it off.
    if (ReportStyle() && FShowColumnHeaders) PaintHeader(C);

    // Rows scrolled sideways and the partial bottom row extend past the view; the clip keeps them
    // off the header, the bars and the frame.
    C.IntersectClipRect(View);
    const int Last = std::min(FItems.Count(), FTopIndex + VisibleRowCount() + 1);
    for (int I = FTopIndex; I < Last; ++I) PaintRow(C, I);
    // Grid lines come after the rows so that a highlight does not cover them. They sit on the last
    // pixel of each column and row, and the horizontal ones continue below the last item to the
    // bottom of the view.
    if (FGridLines && ReportStyle()) {
        C.Pen().SetColor(clBtnFace);
        int X = View.Left - FHorzOffset;
        for (int I = 0; I < FColumns.Count(); ++I) {
            X += FColumns[I]->Width();
            C.MoveTo(X - 1, View.Top);
            C.LineTo(X - 1, View.Bottom);
        }
        for (int Y = View.Top + RowHeight() - 1; Y < View.Bottom; Y += RowHeight()) {
            C.MoveTo(View.Left, Y);
            C.LineTo(View.Right, Y);
        }
    }
}

void TCustomListView::PaintHeader(TCanvas& C) {
    const TRect H = HeaderRect();
    const bool Flat = Themed();
    C.Brush().SetColor(Flat ? kThemedHeaderFace : clBtnFace);
    C.FillRect(H);
    C.SetBkMode(TRANSPARENT);
    for (int I = 0; I < FColumns.Count(); ++I) {
        TRect Cell = ColumnHeaderRect(I);
        if (Cell.Right <= H.Left || Cell.Left >= H.Right || Cell.IsEmpty()) continue;
        const bool Pressed = I == FPressedColumn;
        if (Flat) {
            if (Pressed) FillRect(&C, Cell, kThemedHeaderPressed);
            FillRect(&C, {Cell.Right - 1, Cell.Top + 3, Cell.Right, Cell.Bottom - 3},
                     kThemedHeaderLine);
        } else {
            // BF_ADJUST shrinks the rectangle it is given, so a copy is passed and the caption is
            // still laid out from the full cell.
            TRect Edge = Cell;
            C.DrawEdge(Edge, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
        }
        TRect Text = InflateRect(Cell, -kCellPadding, 0);
        if (Pressed) Text = OffsetRect(Text, 1, 1);
        C.Font().SetColor(clBtnText);
        C.DrawText(FColumns[I]->Caption(), Text,
                   AlignmentFormat(FColumns[I]->Alignment()) | DT_SINGLELINE | DT_VCENTER |
                       DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // Drawn last so that the fill of a pressed column does not cover the bottom line.
    if (Flat) FillRect(&C, {H.Left, H.Bottom - 1, H.Right, H.Bottom}, kThemedHeaderLine);
}

void TCustomListView::PaintRow(TCanvas& C, int Index) {
    const TListItem& Item = *FItems.Items(Index);
    const TRect Row = ItemRect(Index);
    const bool Selected = Index == FSelected;
    const bool ShowSelection = Selected && (Focused() || !FHideSelection);
    // A report list without columns still paints one cell as wide as the row, so the captions
    // remain visible.
    const int Columns = ReportStyle() ? std::max(FColumns.Count(), 1) : 1;
    int X = Row.Left;
    for (int Col = 0; Col < Columns; ++Col) {
        const int Width = ReportStyle() && FColumns.Count() ? FColumns[Col]->Width() : Row.Width();
        const TRect Cell{X, Row.Top, X + Width, Row.Bottom};
        X += Width;
        // Without row select only the first column is highlighted, and the focus rectangle below
        // is narrowed to match.
        const bool Highlight = ShowSelection && (Col == 0 || FRowSelect);
        PaintCell(C, Item, Col, Cell, Highlight);
    }
    if (Selected && Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS)) {
        TRect Focus = Row;
        if (!FRowSelect && ReportStyle() && FColumns.Count())
            Focus.Right = Focus.Left + FColumns[0]->Width();
        C.DrawFocusRect(Focus);
    }
}

void TCustomListView::PaintCell(TCanvas& C, const TListItem& Item, int Column, const TRect& Cell,
                                bool Highlight) {
    TRect Text = Cell;
    if (Column == 0 && FSmallImages) {
        if (Item.ImageIndex() >= 0 && Item.ImageIndex() < FSmallImages->Count())
            FSmallImages->Draw(C, Cell.Left + 2,
                               Cell.Top + (Cell.Height() - FSmallImages->Height()) / 2,
                               Item.ImageIndex(), IsEnabledInTree());
        // The indent applies even when the item has no valid image, so captions line up. The
        // highlight is filled from here and leaves the icon's area alone.
        Text.Left += FSmallImages->Width() + 4;
    }
    const bool Focus = Focused();
    if (Highlight) FillRect(&C, Text, Focus ? clHighlight : clBtnFace);
    const std::string* S = &Item.Caption();
    std::string Sub;
    if (Column > 0) {
        // Column 0 is the caption, so column 1 shows sub-item 0. An item with fewer sub-items than
        // columns leaves the remaining cells empty.
        if (Column - 1 < Item.SubItems().Count()) Sub = Item.SubItems().Strings(Column - 1);
        S = &Sub;
    }
    C.SetBkMode(TRANSPARENT);
    // The disabled colour wins over any highlight. A selection without focus has the button-face
    // background and therefore uses the button text colour.
    C.Font().SetColor(!IsEnabledInTree()   ? clGrayText
                      : Highlight && Focus ? clHighlightText
                      : Highlight          ? clBtnText
                                           : Font().Color());
    TRect Inner = InflateRect(Text, -kCellPadding / 2 - 1, 0);
    const TAlignment Align =
        ReportStyle() && Column < FColumns.Count() ? FColumns[Column]->Alignment() : taLeftJustify;
    C.DrawText(*S, Inner,
               AlignmentFormat(Align) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

}  // namespace morvane
