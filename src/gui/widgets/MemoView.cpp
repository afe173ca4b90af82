// TCustomMemo's view: wrapping lines into rows, scrolling, the mouse, the caret and painting.

#include <algorithm>
#include <climits>

#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/Memo.h"

namespace morvane {

namespace {

// The x of each character's right end in S, from S's start (tabs as four spaces wide).
std::vector<int> CharEnds(const TCanvas& Measure, std::string_view S) {
    // One entry for each decoded character, not for each byte: Relayout indexes this next to a
    // list of character starts. Characters are measured one at a time and summed, so three 7-pixel
    // letters give 7, 14, 21. An empty S gives an empty list, which callers must allow for.
    std::vector<int> Ends;
    int X = 0;
    const int Space = Measure.TextWidth(" ");
    for (std::size_t Pos = 0; Pos < S.size();) {
        const std::size_t From = Pos;
        const char32_t C = Utf8Next(S, Pos);
        X += C == '\t' ? 4 * Space : Measure.TextWidth(S.substr(From, Pos - From));
        Ends.push_back(X);
    }
    return Ends;
}

}  // namespace

// --- Layout -----------------------------------------------------------------------------------

int TCustomMemo::FrameWidth() const {
    if (FBorderStyle == bsNone) return 0;
    // One pixel for the themed border, two for the sunken edge that Paint draws otherwise.
    return Themed() ? 1 : 2;
}

TRect TCustomMemo::TextRect() const {
    // One pixel beyond the frame keeps the text off the border.
    TRect R = InflateRect(ClientRect(), -FrameWidth() - 1, -FrameWidth() - 1);
    // The one metric serves both bars: UpdateScrollBars also uses it as the horizontal bar's
    // height.
    const int Bar = GetSystemMetrics(SM_CXVSCROLL);
    if (FVertBar && FVertBar->Visible()) R.Right -= Bar;
    if (FHorzBar && FHorzBar->Visible()) R.Bottom -= Bar;
    // A control smaller than its frame and bars gets an empty rectangle, not one of negative size.
    R.Right = std::max(R.Right, R.Left);
    R.Bottom = std::max(R.Bottom, R.Top);
    return R;
}

// Each line breaks into rows no wider than the text area (with WordWrap): after the last space
// that fits, or inside a word that alone is too wide; an empty line is one empty row.
void TCustomMemo::Relayout() const {
    const int Width = TextRect().Width();
    // The rows are a cache keyed by width only. A change of text, font or wrapping at the same
    // width goes unnoticed here, so whoever makes it must clear FLayoutValid.
    if (FLayoutValid && Width == FLayoutWidth) return;
    FMeasure.SetFont(Font());
    FRows.clear();
    for (int L = 0; L < int(FLines.size()); ++L) {
        const std::string& Line = FLines[std::size_t(L)];
        if (!FWordWrap || Line.empty()) {
            FRows.push_back({L, 0, int(Line.size())});
            continue;
        }
        const std::vector<int> Ends = CharEnds(FMeasure, Line);
        // Byte offsets of each character's start.
        std::vector<int> Starts;
        // Runs parallel to Ends: entry i of both describes character i.
        for (std::size_t Pos = 0; Pos < Line.size(); Utf8Next(Line, Pos))
            Starts.push_back(int(Pos));
        std::size_t First = 0;  // the row's first character
        while (First < Starts.size()) {
            // Ends counts from the start of the line, so the x where the previous row stopped is
            // taken off to get widths within this row.
            const int Base = First == 0 ? 0 : Ends[First - 1];
            // The first character is taken even when it is wider than the area. Without that, a
            // width of 0 would leave Last at First and the outer loop would not end.
            std::size_t Last = First;  // one past the last character that fits
            while (Last < Starts.size() && (Ends[Last] - Base <= Width || Last == First)) ++Last;
            if (Last < Starts.size()) {
                // Break after the last space, when the row has one.
                std::size_t Space = Last;
                while (Space > First && Line[std::size_t(Starts[Space - 1])] != ' ') --Space;
                // With 10-pixel characters and a width of 50, "aaa bbb" fits five characters. The
                // search steps back from 5 to 4, just after the space, so the rows are "aaa " and
                // "bbb". With no space in the row the search ends at First, and the break stays
                // inside the word.
                if (Space > First) Last = Space;
            }
            const int End = Last < Starts.size() ? Starts[Last] : int(Line.size());
            FRows.push_back({L, Starts[First], End});
            First = Last;
        }
    }
    FLayoutValid = true;
    FLayoutWidth = Width;
}

const std::vector<TCustomMemo::TRow>& TCustomMemo::Rows() const {
    // What is returned is the cache itself, so references to single rows go stale once a later
    // call lays the text out again.
    Relayout();
    return FRows;
}

int TCustomMemo::RowCount() const {
    return int(Rows().size());
}

// A place at a row's wrap point belongs to the next row, except at the line's end.
int TCustomMemo::RowOf(TMemoPos P) const {
    // Rows stand in text order, so the first row of the line that ends beyond the offset is the
    // one. With rows 0..4 and 4..7, offset 4 fails in the first and lands in the second; offset 7
    // is accepted because no further row of that line follows. A line without rows gives 0.
    const auto& R = Rows();
    for (int I = 0; I < int(R.size()); ++I) {
        const TRow& Row = R[std::size_t(I)];
        if (Row.Line != P.Line) continue;
        const bool LastOfLine = I + 1 == int(R.size()) || R[std::size_t(I + 1)].Line != P.Line;
        if (P.Offset < Row.End || LastOfLine) return I;
    }
    return 0;
}

int TCustomMemo::XInRow(const TRow& Row, int Offset) const {
    const std::string& Line = FLines[std::size_t(Row.Line)];
    FMeasure.SetFont(Font());
    // Offset counts bytes from the start of the line, not of the row, and must lie at or after
    // Row.Start on a character boundary. The text is measured anew on each call.
    const std::vector<int> Ends = CharEnds(
        FMeasure,
        std::string_view(Line).substr(std::size_t(Row.Start), std::size_t(Offset - Row.Start)));
    return Ends.empty() ? 0 : Ends.back();
}

// The place in a row nearest to x (relative to the text's left): a point in the left half of
// a character lies before it.
TMemoPos TCustomMemo::PosInRow(int RowIndex, int X) const {
    const auto& R = Rows();
    // Needs at least one row. Relayout makes one even for an empty line, so this holds while
    // FLines has a line.
    const TRow& Row = R[std::size_t(std::clamp(RowIndex, 0, int(R.size()) - 1))];
    const std::string& Line = FLines[std::size_t(Row.Line)];
    const std::string_view S =
        std::string_view(Line).substr(std::size_t(Row.Start), std::size_t(Row.End - Row.Start));
    FMeasure.SetFont(Font());
    const std::vector<int> Ends = CharEnds(FMeasure, S);
    int Start = 0;
    std::size_t Pos = 0;
    for (int End : Ends) {
        // With 10-pixel characters, x = 14 is past the first middle (5) but short of the second
        // (15), so the place is after the first character. A negative x gives the row's start, an
        // x beyond the text its end.
        if (X < (Start + End) / 2) break;
        Utf8Next(S, Pos);
        Start = End;
    }
    // A wrapped row ends before its last space: the caret stays on the row.
    const bool Wrapped =
        RowIndex + 1 < int(R.size()) && R[std::size_t(RowIndex + 1)].Line == Row.Line;
    int Offset = Row.Start + int(Pos);
    // RowOf would put the offset at a wrapped row's end on the next row, so a click at the far
    // right would make the caret jump down. One character back keeps it here: in the row "aaa "
    // offset 4 becomes 3.
    if (Wrapped && Offset == Row.End && Offset > Row.Start)
        Offset = int(Utf8Prev(Line, std::size_t(Offset)));
    return {Row.Line, Offset};
}

TMemoPos TCustomMemo::PosAtPoint(TPoint P) const {
    const TRect TR = TextRect();
    const int H = std::max(FMeasure.TextHeight("Wg"), 1);
    // Integer division rounds towards zero, so a point just above the text would count as the top
    // row. The explicit -1 makes it the row before, which lets a drag above the text move the
    // caret upwards.
    const int Row = FTopRow + (P.Y - TR.Top >= 0 ? (P.Y - TR.Top) / H : -1);
    return PosInRow(std::clamp(Row, 0, RowCount() - 1), P.X - TR.Left + FScrollX);
}

TPoint TCustomMemo::CaretPoint() const {
    // In client coordinates. The point may lie outside the text area when the caret is scrolled
    // away; Paint's clipping then hides it.
    const TRect TR = TextRect();
    const int Row = RowOf(FCaret);
    const int H = FMeasure.TextHeight("Wg");
    return {TR.Left - FScrollX + XInRow(Rows()[std::size_t(Row)], FCaret.Offset),
            TR.Top + (Row - FTopRow) * H};
}

void TCustomMemo::MoveByRows(int Delta, bool Extend) {
    const int Row = RowOf(FCaret);
    // A negative FDesiredX means no column is remembered. Once set, it survives passing through
    // shorter rows: from x = 80 over a row 30 wide, the caret returns to 80 on the next long row.
    if (FDesiredX < 0) FDesiredX = XInRow(Rows()[std::size_t(Row)], FCaret.Offset);
    const int Target = std::clamp(Row + Delta, 0, RowCount() - 1);
    const int KeepX = FDesiredX;
    // When the caret can't move a row because it is on the first or last one already, it goes to
    // the start or end of the text. From row 1 with Delta -10 it first stops on row 0 at the same
    // x; the next such move goes to the start.
    MoveCaret(
        Target == Row && Delta != 0
            ? (Delta < 0 ? TMemoPos{} : TMemoPos{int(FLines.size()) - 1, int(FLines.back().size())})
            : PosInRow(Target, FDesiredX),
        Extend);
    // Put back so that the column holds for the next vertical move, whatever MoveCaret left in the
    // field.
    FDesiredX = KeepX;
}

// --- Scrolling --------------------------------------------------------------------------------

int TCustomMemo::VisibleRows() const {
    FMeasure.SetFont(Font());
    // Counts whole rows only, and at least one, so that page sizes and scroll limits built on it
    // stay usable in a very low control.
    return std::max(TextRect().Height() / std::max(FMeasure.TextHeight("Wg"), 1), 1);
}

void TCustomMemo::SetTopRow(int Value) {
    // The last page stays full: with 100 rows and 20 visible the top row goes up to 80. A text
    // shorter than the view stays at 0.
    Value = std::clamp(Value, 0, std::max(RowCount() - VisibleRows(), 0));
    if (Value == FTopRow) return;
    FTopRow = Value;
    if (FVertBar && FVertBar->Visible() && FVertBar->Position() != Value)
        FVertBar->SetPosition(Value);
    Invalidate();
}

void TCustomMemo::ScrollCaretIntoView() {
    const int Row = RowOf(FCaret);
    // Scrolls no further than needed: with 20 rows visible from row 0, a caret on row 25 makes row
    // 6 the top and row 25 the bottom.
    if (Row < FTopRow) SetTopRow(Row);
    if (Row >= FTopRow + VisibleRows()) SetTopRow(Row - VisibleRows() + 1);
    if (FWordWrap) return;
    const int View = TextRect().Width();
    const int X = XInRow(Rows()[std::size_t(Row)], FCaret.Offset);
    int Scroll = FScrollX;
    // Sideways the view jumps a quarter of its width further than needed, so that typing on
    // doesn't scroll at each character. With a view of 200 and no scroll, a caret at 250 gives 250
    // - 200 + 1 + 50 = 101, which shows it at 149.
    if (X < Scroll) Scroll = std::max(0, X - View / 4);
    if (X >= Scroll + View) Scroll = X - View + 1 + View / 4;
    if (Scroll != FScrollX) {
        FScrollX = Scroll;
        if (FHorzBar && FHorzBar->Visible()) FHorzBar->SetPosition(Scroll);
        Invalidate();
    }
}

void TCustomMemo::UpdateScrollBars() {
    if (!FVertBar || !FHorzBar) return;
    const bool Vert = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool Horz = !FWordWrap && (FScrollBars == ssHorizontal || FScrollBars == ssBoth);
    // Visibility is set before anything is measured, because TextRect gives up room for the
    // visible bars and the wrapping width follows from it.
    FVertBar->SetVisible(Vert);
    FHorzBar->SetVisible(Horz);
    FLayoutValid = false;
    const TRect Inner = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    const int Bar = GetSystemMetrics(SM_CXVSCROLL);
    if (Vert) {
        // With both bars shown, each stops short of the corner square, which Paint fills.
        FVertBar->SetBounds(Inner.Right - Bar, Inner.Top, Bar, Inner.Height() - (Horz ? Bar : 0));
        // The maximum is the last row's index, not the last top row. By the Windows convention the
        // thumb stops at maximum - page + 1: for 100 rows and 20 visible, 99 - 20 + 1 = 80, the
        // same limit as in SetTopRow.
        FVertBar->SetParams(FTopRow, 0, std::max(RowCount() - 1, 0));
        FVertBar->SetPageSize(VisibleRows());
        FVertBar->SetLargeChange(std::min(VisibleRows(), 32767));
    }
    if (Horz) {
        int Widest = 0;
        // Measures the text of all rows, so the cost grows with the whole text, not with the part
        // in view.
        for (const TRow& Row : Rows()) Widest = std::max(Widest, XInRow(Row, Row.End));
        FHorzBar->SetBounds(Inner.Left, Inner.Bottom - Bar, Inner.Width() - (Vert ? Bar : 0), Bar);
        FHorzBar->SetParams(FScrollX, 0, std::max(Widest, 0));
        FHorzBar->SetPageSize(std::max(TextRect().Width(), 1));
        FHorzBar->SetLargeChange(std::clamp(TextRect().Width(), 1, 32767));
    }
    // Fewer rows or a taller view may leave the old top row beyond the new limit; setting it again
    // clamps it.
    SetTopRow(FTopRow);
}

void TCustomMemo::Resize() {
    // UpdateScrollBars clears this too, but not when it returns early for want of a bar.
    FLayoutValid = false;
    UpdateScrollBars();
    TStdControl::Resize();
}

// --- The caret --------------------------------------------------------------------------------

void TCustomMemo::RestartBlink() {
    if (FBlink.Restart(*this)) Invalidate();
}

void TCustomMemo::StopBlink() {
    FBlink.Stop(*this);
    // The caret is a bar drawn by Paint, so only a repaint takes it off the screen.
    Invalidate();
}

// --- The built-in behaviour -------------------------------------------------------------------

void TCustomMemo::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_FONTCHANGED) {
        // The base class's handling may run code that frees this control, so the token is asked
        // before any field is touched.
        const TLiveToken Alive = LiveToken();
        TStdControl::Dispatch(Message);
        if (!Alive.Alive()) return;
        // New glyph widths move the breaks while the width stays the same, which Relayout can't
        // tell by itself.
        FLayoutValid = false;
        UpdateScrollBars();
        return;
    }
    TStdControl::Dispatch(Message);
}

void TCustomMemo::DefaultHandler(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: {
            if (!Focused() && CanFocus()) SetFocus();
            if (!Alive.Alive()) return;
            // A new place chosen with the mouse drops the remembered column, so the next vertical
            // move starts from the x of the caret.
            FDesiredX = -1;
            MoveCaret(PosAtPoint(LParamToPoint(Message.LParam)), (Message.WParam & MK_SHIFT) != 0);
            FMouseSelecting = true;
            RestartBlink();
            return;
        }
        case WM_LBUTTONDBLCLK: {
            // Otherwise a small move with the button still down would replace the selected word by
            // a drag selection.
            FMouseSelecting = false;
            const TMemoPos P = PosAtPoint(LParamToPoint(Message.LParam));
            const TMemoPos End = NextWord(P);
            // The start is the earlier of the two places, so the selection doesn't begin after the
            // point clicked.
            Select(PrevWord(End) < P ? PrevWord(End) : P, End);
            return;
        }
        case WM_MOUSEMOVE:
            // The button state is checked as well as the flag, so a release that went unseen
            // doesn't leave the selection following the pointer.
            if (FMouseSelecting && (Message.WParam & MK_LBUTTON)) {
                FDesiredX = -1;
                MoveCaret(PosAtPoint(LParamToPoint(Message.LParam)), true);
            }
            return;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            FMouseSelecting = false;
            return;
        case WM_KEYDOWN:
            KeyCommand(int(Message.WParam));
            if (Alive.Alive()) RestartBlink();
            return;
        case WM_CHAR:
            TypeChar(char32_t(Message.WParam));
            if (Alive.Alive()) RestartBlink();
            return;
        case WM_GETDLGCODE:
            // Characters and arrows are claimed in any case; Tab and Return stay with the dialog's
            // navigation unless FWantTabs and FWantReturns ask for them.
            Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL |
                             (FWantTabs ? unsigned(DLGC_WANTTAB) : 0u) |
                             (FWantReturns ? unsigned(DLGC_WANTALLKEYS) : 0u);
            return;
        case WM_COPY:
            CopyToClipboard();
            return;
        case WM_CUT:
            CutToClipboard();
            return;
        case WM_PASTE:
            PasteFromClipboard();
            return;
        case WM_CLEAR:
            if (HasSelection()) UserReplace("");
            return;
        case WM_SYSTIMER:
            if (FBlink.Tick(Message)) Invalidate();
            return;
        case WM_SETFOCUS:
            // The focus messages break instead of returning, so the base class handles them as
            // well.
            RestartBlink();
            break;
        case WM_KILLFOCUS:
            FMouseSelecting = false;
            StopBlink();
            break;
        default:
            break;
    }
    TStdControl::DefaultHandler(Message);
}

bool TCustomMemo::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TStdControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    // Three rows a notch hold if the system setting can't be read.
    unsigned Lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
    // Multiplying before dividing keeps parts of a notch: a delta of 60 at 3 lines gives 180 / 120
    // = 1 row. A positive delta scrolls up, hence the subtraction below.
    const long long Rows = static_cast<long long>(WheelDelta) * int(Lines) / WHEEL_DELTA;
    // Clamped while still wide, so that narrowing to int can't overflow; SetTopRow then applies
    // the exact limit.
    SetTopRow(int(std::clamp<long long>(FTopRow - Rows, 0, RowCount())));
    return true;
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomMemo::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    TRect R = ClientRect();
    if (FBorderStyle == bsSingle) {
        if (Themed()) {
            // The first match wins: a disabled control looks disabled even if read-only, and a
            // focused one shows the focus before its read-only state.
            const TThemedEdit State = !Enabled()  ? teEditTextDisabled
                                      : Focused() ? teEditTextFocused
                                      : FReadOnly ? teEditTextReadOnly
                                                  : teEditTextNormal;
            ThemeServices().DrawElement(&C, ThemeServices().GetElementDetails(State), R);
        } else {
            C.DrawEdge(R, EDGE_SUNKEN, BF_RECT);
        }
    }
    const TRect Inside = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    TRect Fill = Inside;
    if (FVertBar && FVertBar->Visible()) Fill.Right -= GetSystemMetrics(SM_CXVSCROLL);
    if (FHorzBar && FHorzBar->Visible()) Fill.Bottom -= GetSystemMetrics(SM_CXVSCROLL);
    C.Brush().SetColor(Enabled() ? Color() : clBtnFace);
    C.FillRect(Fill);
    if (FVertBar && FHorzBar && FVertBar->Visible() && FHorzBar->Visible())
        FillRect(&C, {Fill.Right, Fill.Bottom, Inside.Right, Inside.Bottom}, clBtnFace);

    const TRect TR = TextRect();
    // Kept for the last line of Paint, which gives the canvas its former clipping back.
    const TRegion Saved = C.ClipRegion();
    C.IntersectClipRect(TR);
    const int H = C.TextHeight("Wg");
    const TColor Ink = Enabled() ? Font().Color() : clGrayText;
    const bool ShowSelection = HasSelection() && (Focused() || !FHideSelection);
    const TMemoPos A = SelFirst(), B = SelLast();
    C.SetBkMode(TRANSPARENT);
    const auto& AllRows = Rows();
    // One row more than fits whole, for the row cut off at the bottom: a height of 100 with
    // 16-pixel rows has 6 whole rows and draws 7.
    const int Last = std::min(int(AllRows.size()), FTopRow + VisibleRows() + 1);
    for (int I = FTopRow; I < Last; ++I) {
        const TRow& Row = AllRows[std::size_t(I)];
        const std::string& Line = FLines[std::size_t(Row.Line)];
        const int Y = TR.Top + (I - FTopRow) * H;
        const int X0 = TR.Left - FScrollX;
        // Tabs draw as space: each character run between tabs goes at its own x.
        const std::string_view S =
            std::string_view(Line).substr(std::size_t(Row.Start), std::size_t(Row.End - Row.Start));
        auto DrawRun = [&](int From, int To, TColor Color) {
            C.Font().SetColor(Color);
            std::size_t P = std::size_t(From - Row.Start);
            while (P < std::size_t(To - Row.Start)) {
                // Without a further tab, find gives npos and the minimum stops at the run's end.
                // For "ab\tcd" the passes draw "ab" at its x, then "cd" at the x after the tab.
                const std::size_t Tab = std::min(S.find('\t', P), std::size_t(To - Row.Start));
                if (Tab > P)
                    C.TextOut(X0 + XInRow(Row, Row.Start + int(P)), Y, S.substr(P, Tab - P));
                P = Tab + 1;
            }
        };
        // The whole row is drawn first in the normal colour; the highlight then covers the
        // selected part, and that part is drawn again on top.
        DrawRun(Row.Start, Row.End, Ink);
        if (ShowSelection) {
            const TMemoPos RowStart{Row.Line, Row.Start}, RowEnd{Row.Line, Row.End};
            // The overlap of selection and row: the later start and the earlier end. They cross
            // when the row lies outside the selection, so From < To tells whether any text is
            // selected.
            const TMemoPos From = std::max(A, RowStart), To = std::min(B, RowEnd);
            // The selection runs on past the line's end, and this is the line's last row. It is
            // shown as a strip one space wide, which also makes a selected empty line visible.
            const bool BreakSelected =
                B.Line > Row.Line && A <= RowEnd &&
                (I + 1 == int(AllRows.size()) || AllRows[std::size_t(I + 1)].Line != Row.Line);
            if (From < To || BreakSelected) {
                const int XFrom = X0 + XInRow(Row, std::min(From.Offset, Row.End));
                const int XTo = X0 + XInRow(Row, std::max(To.Offset, From.Offset)) +
                                (BreakSelected ? C.TextWidth(" ") : 0);
                FillRect(&C, {XFrom, Y, XTo, Y + H}, clHighlight);
                if (From < To) DrawRun(From.Offset, To.Offset, clHighlightText);
            }
        }
    }
    // Drawn last, so that neither the text nor the highlight covers it, and still within the text
    // area's clipping.
    if (CaretShown()) {
        const TPoint P = CaretPoint();
        FillRect(&C, {P.X, P.Y, P.X + 1, P.Y + H}, Ink);
    }
    C.Attach(C.Target(), C.Origin(), Saved);
}

}  // namespace morvane
