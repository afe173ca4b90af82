// TCustomListBox: construction, the rows behind Items, the properties, the view's geometry and
// the list-box messages. Mouse and keys are in ListBoxInput.cpp, painting in ListBoxPaint.cpp.

#include "gui/itemviews/ListBox.h"

#include <algorithm>
#include <climits>

#include "core/SysUtils.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// Row heights a message may set: positive, and small enough to add up without care.
constexpr int kMaxRowHeight = 32767;

}  // namespace

// --- TListBoxStrings --------------------------------------------------------------------------

int TListBoxStrings::Count() const {
    return FListBox.Count();
}

std::string TListBoxStrings::Get(int Index) const {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FListBox.FRows[std::size_t(Index)].Text;
}

TObject* TListBoxStrings::GetObject(int Index) const {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FListBox.FRows[std::size_t(Index)].Object;
}

// The text goes through SetRowText because a new string may change the row's height or, on a
// sorted list, its place. PutObject below can write straight into the row, as it leaves the
// heights and the order alone.
void TListBoxStrings::Put(int Index, const std::string& S) {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FListBox.SetRowText(Index, S);
}

void TListBoxStrings::PutObject(int Index, TObject* Object) {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FListBox.FRows[std::size_t(Index)].Object = Object;
}

int TListBoxStrings::AddObject(const std::string& S, TObject* Object) {
    // The place is worked out before the row goes in. It is also the index handed back to the
    // caller, so on a sorted list the result need not be the last row.
    const int Index = FListBox.FSorted ? FListBox.SortedPlace(S) : Count();
    return FListBox.InsertRow(Index, S, Object);
}

void TListBoxStrings::InsertObject(int Index, const std::string& S, TObject* Object) {
    // Index may equal Count here, which appends. The other accessors refuse that value because no
    // row exists there yet.
    if (Index < 0 || Index > Count()) IndexError(Index);
    FListBox.InsertRow(Index, S, Object);
}

void TListBoxStrings::Delete(int Index) {
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FListBox.DeleteRow(Index);
}

void TListBoxStrings::Clear() {
    FListBox.ClearRows();
}

void TListBoxStrings::SetUpdateState(bool Updating) {
    // The flag must be cleared before RowsChanged runs, since RowsChanged returns at once while it
    // is set. That single call then makes up for the scroll-bar and repaint work skipped during
    // the update.
    FListBox.FUpdating = Updating;
    if (!Updating) FListBox.RowsChanged(0);
}

// --- TCustomListBox ---------------------------------------------------------------------------

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TStdControl(AOwner), FItems(std::make_unique<TListBoxStrings>(*this)) {
    // The list box captures the mouse itself, only when a press lands on a row.
    SetControlStyle({csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    FMeasure.SetFont(Font());
    FScrollBar = new TScrollBar(this);
    FScrollBar->SetKind(sbVertical);
    FScrollBar->SetTabStop(false);
    FScrollBar->SetVisible(false);
    FScrollBar->SetParent(this);
    // SetTopIndex limits the requested position to 0 through MaxTopIndex, and the result is
    // written back so that the bar shows the row actually reached. The end-of-scroll code carries
    // no new position to apply.
    FScrollBar->OnScroll = [this](TObject*, TScrollCode Code, int& ScrollPos) {
        if (Code == scEndScroll) return;
        SetTopIndex(ScrollPos);
        ScrollPos = FTopIndex;
    };
    PlaceScrollBar();
}

TCustomListBox::~TCustomListBox() {
    delete FScrollBar;
    FScrollBar = nullptr;
}

void TCustomListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TStdControl::Notification(AComponent, Operation);
    // The base class is told first. Once the pointer is null, PlaceScrollBar, UpdateScrollBar and
    // SyncScrollBar skip the bar, so the list goes on working without one.
    if (Operation == opRemove && AComponent == FScrollBar) FScrollBar = nullptr;
}

// --- Properties -------------------------------------------------------------------------------

void TCustomListBox::SetStyle(TListBoxStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    MeasureAllRows();
}

void TCustomListBox::SetItemHeight(int Value) {
    if (Value < 1) throw EInvalidArgument("A list box's ItemHeight must be at least 1");
    if (FItemHeight == Value) return;
    FItemHeight = Value;
    // Standard rows take their height from the font or LB_SETITEMHEIGHT, so for them the value is
    // only stored. It takes effect when SetStyle later measures the rows for an owner-drawn style.
    if (FStyle != lbStandard) MeasureAllRows();
}

void TCustomListBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    if (!Value || FRows.size() < 2) return;
    const std::string Chosen = FItemIndex >= 0 ? FRows[std::size_t(FItemIndex)].Text : "";
    std::stable_sort(FRows.begin(), FRows.end(),
                     [](const TRow& A, const TRow& B) { return CompareText(A.Text, B.Text) < 0; });
    // The sort moves only FRows, while FHeights still holds the heights in the old order.
    // Measuring again brings the two back into step, and it must come before Select, which scrolls
    // by those heights.
    MeasureAllRows();
    // The selection stays on its row, wherever it went.
    if (FItemIndex >= 0)
        for (int I = 0; I < Count(); ++I)
            if (FRows[std::size_t(I)].Text == Chosen) {
                Select(I);
                break;
            }
}

void TCustomListBox::SetTabWidth(int Value) {
    if (Value < 0) throw EInvalidArgument("A list box's TabWidth cannot be negative");
    if (FTabWidth == Value) return;
    FTabWidth = Value;
    // Tab stops move text sideways only, so the heights and the scroll range stay as they are and
    // a repaint is enough.
    if (HandleAllocated() && FStyle == lbStandard) InvalidateClientRect(RowArea(), false);
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidArgument("A list box's border is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    // The frame is 0 or 2 pixels wide, so a change moves the bar and alters the view's height by 4
    // pixels. RowsChanged then works out the largest top row afresh.
    PlaceScrollBar();
    RowsChanged(0);
}

void TCustomListBox::SetItemIndex(int Value) {
    Select(Value >= 0 && Value < Count() ? Value : -1);
}

void TCustomListBox::SetTopIndex(int Value) {
    // MaxTopIndex is 0 for an empty list or one that fits the view, so the bounds are valid in
    // those cases too and the list stays at row 0.
    const int Top = std::clamp(Value, 0, MaxTopIndex());
    if (Top == FTopIndex) return;
    FTopIndex = Top;
    UpdateScrollBar();
    // Scrolled to the end, the rows may leave room below the last one: it is erased.
    if (HandleAllocated()) InvalidateClientRect(RowArea(), true);
}

void TCustomListBox::Clear() {
    FItems->Clear();
}

// --- Rows -------------------------------------------------------------------------------------

// After the equal ones, so that rows added in order keep it.
int TCustomListBox::SortedPlace(const std::string& S) const {
    // The binary search expects the rows to be in CompareText order already. With rows a, b, b, c,
    // adding b gives 3, the place just before c.
    const auto It = std::upper_bound(
        FRows.begin(), FRows.end(), S,
        [](const std::string& V, const TRow& R) { return CompareText(V, R.Text) < 0; });
    return static_cast<int>(It - FRows.begin());
}

int TCustomListBox::StandardRowHeight() const {
    // A height set by LB_SETITEMHEIGHT wins over the font's until CM_FONTCHANGED resets it to 0.
    // The lower bound of 1 keeps every standard row from collapsing to nothing.
    return FStandardHeight > 0 ? FStandardHeight : std::max(1, FMeasure.TextHeight("Wq"));
}

// Variable rows are measured while the window exists (else when it is made); the others follow
// the style.
int TCustomListBox::RowHeightFor(int Index) {
    switch (FStyle) {
        case lbStandard:
            return StandardRowHeight();
        case lbOwnerDrawFixed:
            return FItemHeight;
        case lbOwnerDrawVariable:
            break;
    }
    // Without a window the variable row gets ItemHeight for the time being. CreateWnd calls
    // MeasureAllRows later, which replaces it with the measured height.
    if (!HandleAllocated()) return FItemHeight;
    TMeasureItemStruct M;
    M.itemID = Index;
    M.itemWidth = RowArea().Width();
    M.itemHeight = FItemHeight;
    M.itemData = FRows[std::size_t(Index)].Object;
    // Perform leads back through Dispatch to MeasureItem, which may run a handler that changes the
    // rows or frees the list box. No member is touched after this call for that reason, and
    // callers test a live token before going on.
    Perform(CN_MEASUREITEM, WindowHandle(), reinterpret_cast<LPARAM>(&M));
    // A handler's answer is brought into 1 through 32767, so 0 becomes 1 and no row ends up with a
    // zero or negative height.
    return std::clamp(M.itemHeight, 1, kMaxRowHeight);
}

int TCustomListBox::InsertRow(int Index, const std::string& S, TObject* Object) {
    FRows.insert(FRows.begin() + Index, TRow{S, Object});
    // The provisional height goes in before anything is measured, so that FRows and FHeights have
    // the same length if a measuring handler asks for a rectangle.
    FHeights.Insert(Index, FItemHeight);
    // A selection at or after the new row moves down with its string: inserting at 2 turns
    // selection 2 into 3. No selection, -1, is below any valid index and stays as it is.
    if (FItemIndex >= Index) ++FItemIndex;
    // Count already includes the new row. When it is the only one, the caret stays at 0, as there
    // was no earlier row for it to follow.
    if (FCaret >= Index && Count() > 1) ++FCaret;
    const TLiveToken Alive = LiveToken();
    const int Height = RowHeightFor(Index);
    if (!Alive.Alive()) return Index;
    // A measuring handler may have changed the rows: the new row is where it still is.
    if (Index < Count() && FRows[std::size_t(Index)].Text == S) FHeights.Set(Index, Height);
    RowsChanged(Index);
    return Index;
}

void TCustomListBox::DeleteRow(int Index) {
    FRows.erase(FRows.begin() + Index);
    FHeights.Erase(Index);
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
    // The caret follows its row when an earlier one goes. If its own row is deleted it stays in
    // place, now on the next row, or steps back at the end: with five rows, deleting row 4 under
    // the caret leaves it on 3.
    if (FCaret > Index || FCaret >= Count()) FCaret = std::max(0, FCaret - 1);
    // RowsChanged does nothing between BeginUpdate and EndUpdate, so the top row is kept within
    // the remaining rows here. Geometry asked for meanwhile reads FHeights at FTopIndex.
    FTopIndex = std::min(FTopIndex, std::max(0, Count() - 1));
    RowsChanged(Index);
}

void TCustomListBox::ClearRows() {
    FRows.clear();
    FHeights.Clear();
    FItemIndex = -1;
    FCaret = 0;
    FTopIndex = 0;
    RowsChanged(0);
}

void TCustomListBox::SetRowText(int Index, const std::string& S) {
    if (FSorted) {
        // The string moves to its sorted place, with its object and its selection.
        TObject* Object = FRows[std::size_t(Index)].Object;
        // This is noted before DeleteRow, which drops the selection when the selected row goes.
        // Select then restores it at the new place.
        const bool WasSelected = FItemIndex == Index;
        DeleteRow(Index);
        const int Placed = FItems->AddObject(S, Object);
        if (WasSelected) Select(Placed);
        return;
    }
    FRows[std::size_t(Index)].Text = S;
    const TLiveToken Alive = LiveToken();
    const int Height = RowHeightFor(Index);
    // The measuring handler may have freed the list box or removed rows, so both are checked
    // before the height is stored at this index.
    if (!Alive.Alive() || Index >= Count()) return;
    FHeights.Set(Index, Height);
    RowsChanged(Index);
}

// Every row measured anew, as when the window is made and the strings are added to it again.
// The rows keep their old heights until each is measured, so that a measuring handler may ask
// for any row's rectangle (or add and remove rows) meanwhile.
void TCustomListBox::MeasureAllRows() {
    // The two containers must match in length before a handler can run. If they differ, each row
    // gets ItemHeight as a placeholder.
    if (FHeights.Count() != Count()) {
        FHeights.Clear();
        FHeights.Reserve(Count());
        for (int I = 0; I < Count(); ++I) FHeights.Append(FItemHeight);
    }
    if (FStyle != lbOwnerDrawVariable || !HandleAllocated()) {
        // Here all rows share one height, or variable rows have no window to be measured with, so
        // one value is filled in and no handler is called.
        FHeights.Fill(FStyle == lbStandard ? StandardRowHeight() : FItemHeight);
        RowsChanged(0);
        return;
    }
    const TLiveToken Alive = LiveToken();
    // Count is read again on each pass because a handler may add or remove rows. The live token is
    // tested before the result is stored, since the handler may also have freed the control.
    for (int I = 0; I < Count(); ++I) {
        const int Height = RowHeightFor(I);
        if (!Alive.Alive()) return;
        if (I < FHeights.Count()) FHeights.Set(I, Height);
    }
    RowsChanged(0);
}

// The rows from FirstChanged on moved or changed: the scroll range follows, and what shows of
// them is repainted (rows below the view are not).
void TCustomListBox::RowsChanged(int FirstChanged) {
    if (FUpdating) return;
    const int Top = std::clamp(FTopIndex, 0, MaxTopIndex());
    // When fewer or shorter rows pull the top row back, everything shown shifts and the whole area
    // needs repainting. Otherwise the rows above FirstChanged are still right and are left alone.
    const bool Scrolled = Top != FTopIndex;
    FTopIndex = Top;
    if (FCaret >= Count()) FCaret = std::max(0, Count() - 1);
    UpdateScrollBar();
    if (!HandleAllocated()) return;
    if (Scrolled)
        InvalidateClientRect(RowArea(), true);
    else
        InvalidateFrom(FirstChanged);
}

// Only an owner-drawn variable list uses Index; in the other two styles one height applies to all
// rows and Index is ignored. A false result becomes LB_ERR in the LB_SETITEMHEIGHT answer.
bool TCustomListBox::SetRowHeight(int Index, int Height) {
    if (Height < 1 || Height > kMaxRowHeight) return false;
    if (FStyle == lbStandard) {
        FStandardHeight = Height;
        FHeights.Fill(Height);
        RowsChanged(0);
        return true;
    }
    if (FStyle == lbOwnerDrawFixed) {
        FItemHeight = Height;
        FHeights.Fill(Height);
        RowsChanged(0);
        return true;
    }
    if (Index < 0 || Index >= Count()) return false;
    if (FHeights.Height(Index) == Height) return true;
    FHeights.Set(Index, Height);
    RowsChanged(Index);
    return true;
}

// --- The view ---------------------------------------------------------------------------------

TRect TCustomListBox::RowArea() const {
    // A client area of 121 by 97 with the 2-pixel frame leaves 117 by 93, less the bar's width
    // while it is shown. A control too small for its frame and bar yields an empty area, not one
    // with negative sides.
    TRect R = InflateRect(ClientRect(), -FrameWidth(), -FrameWidth());
    if (FScrollBarShown) R.Right -= GetSystemMetrics(SM_CXVSCROLL);
    if (R.Right < R.Left) R.Right = R.Left;
    if (R.Bottom < R.Top) R.Bottom = R.Top;
    return R;
}

int TCustomListBox::ViewHeight() const {
    return std::max(1, RowArea().Height());
}

// The first row from which the rest of the rows fits into the view.
int TCustomListBox::MaxTopIndex() const {
    // Over is the height that must be scrolled away. With ten 16-pixel rows and a view of 93 it is
    // 160 - 93 = 67, which lies in row 4 (top 64). Starting there would still cut off the end, so
    // the answer is 5.
    const std::int64_t Over = FHeights.Total() - ViewHeight();
    if (Over <= 0) return 0;
    const int Row = FHeights.RowAt(Over);
    // The limit of Count - 1 matters when the last row is taller than the view: no start fits the
    // rest, and the last row must still be able to be the top.
    return std::min(Count() - 1, FHeights.Top(Row) >= Over ? Row : Row + 1);
}

int TCustomListBox::PageRows() const {
    // With 16-pixel rows, a view of 93 and top row 2, the view ends at 32 + 93 = 125, inside row
    // 7. Rows 2 through 6 are wholly shown, so a page is 5. A top row taller than the view still
    // counts as 1.
    const std::int64_t Start = FHeights.Top(FTopIndex);
    const int Below = FHeights.RowAt(Start + ViewHeight());  // the first row not wholly shown
    return std::max(1, std::min(Below, Count()) - FTopIndex);
}

TRect TCustomListBox::ItemRect(int Index) const {
    const TRect Area = RowArea();
    const int N = Count();
    if (Index < 0 || Index > N) return {};
    // Offsets are relative to the first row shown, so rows scrolled off above get a negative one.
    // They are 64-bit because the heights of a long list can add up beyond an int.
    const std::int64_t Offset = FHeights.Top(Index) - FHeights.Top(FTopIndex);
    const int Height = Index < N ? FHeights.Height(Index)
                       : N > 0   ? FHeights.Height(N - 1)
                                 : StandardRowHeight();
    const auto Top =
        static_cast<int>(std::clamp<std::int64_t>(Area.Top + Offset, INT_MIN / 2, INT_MAX / 2));
    return {Area.Left, Top, Area.Right, Top + Height};
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const {
    const TRect Area = RowArea();
    if (!Area.Contains(Pos)) return -1;
    // The point is turned into a distance from the top of row 0. With 16-pixel rows and top row 2,
    // a point 20 pixels down gives 32 + 20 = 52, which is row 3. Past the last row, RowAt gives no
    // valid row and Existing decides the answer.
    const int Row = FHeights.RowAt(FHeights.Top(FTopIndex) + (Pos.Y - Area.Top));
    if (Row < Count()) return Row;
    return Existing ? -1 : Count();
}

void TCustomListBox::PlaceScrollBar() {
    if (!FScrollBar) return;
    const int Frame = FrameWidth();
    const int W = GetSystemMetrics(SM_CXVSCROLL);
    // While this flag is set, Dispatch passes WM_SIZE to the base class but does not place the bar
    // again, so placing cannot call itself.
    FPlacingScrollBar = true;
    FScrollBar->SetBounds(Width() - Frame - W, Frame, W, std::max(0, Height() - 2 * Frame));
    FPlacingScrollBar = false;
}

// The bar shows while the rows are taller than the view; showing or hiding it changes the
// rows' width, so every row is repainted then. Its range and position follow once the changes
// of the moment are done (a posted message, before any paint and whenever the bar is asked
// for): adding a hundred thousand rows moves the bar once, not at every row.
void TCustomListBox::UpdateScrollBar() {
    const bool Needed = MaxTopIndex() > 0;
    if (Needed != FScrollBarShown) {
        FScrollBarShown = Needed;
        if (FScrollBar) FScrollBar->SetVisible(Needed);
        if (HandleAllocated()) InvalidateClientRect(ClientRect(), true);
        // A narrower view may hold fewer rows: the largest top follows.
        FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
    }
    // A set stale flag means a sync is already due, so further changes add no second message. A
    // hidden bar needs no range.
    if (!FScrollBar || !Needed || FScrollBarStale) return;
    FScrollBarStale = true;
    // With no window to post to, or if posting fails, the bar is brought up to date at once;
    // otherwise the flag would stay set and block later requests.
    if (!HandleAllocated() || !PostMessage(WindowHandle(), CM_SYNCSCROLLBAR)) SyncScrollBar();
}

void TCustomListBox::SyncScrollBar() const {
    if (!FScrollBarStale) return;
    // The flag is cleared before the bar is touched, so a change made while its setters run can
    // ask for a new sync.
    FScrollBarStale = false;
    if (!FScrollBar || !FScrollBarShown) return;
    const int Page = PageRows();
    const int Max = MaxTopIndex();
    // The old page is taken away first so that it cannot conflict with the new range, and the new
    // page is set once the range is in place.
    FScrollBar->SetPageSize(0);
    // A scroll bar's largest reachable position is its maximum less the page plus one. With a
    // largest top row of 5 and a page of 5 the range ends at 9, and 9 - 5 + 1 gives 5 again.
    FScrollBar->SetParams(FTopIndex, 0, Max + Page - 1);
    FScrollBar->SetPageSize(Page);
    FScrollBar->SetLargeChange(std::min(Page, 32767));
}

void TCustomListBox::ScrollInView(int Index) {
    // Select passes -1 here when the selection is cleared, and then the view stays where it is.
    if (Index < 0 || Index >= Count()) return;
    if (Index < FTopIndex) {
        SetTopIndex(Index);
        return;
    }
    // Scrolling down goes only as far as needed for the row's bottom to show. With 16-pixel rows,
    // a view of 93 and row 8 wanted, Over is 144 - 93 = 51, inside row 3, so row 4 becomes the
    // top.
    const std::int64_t Over = FHeights.Top(Index + 1) - ViewHeight();
    if (Over <= FHeights.Top(FTopIndex)) return;
    const int Row = FHeights.RowAt(Over);
    // For a row taller than the view the computed top could lie past the row itself. Limiting it
    // to Index shows the row from its upper edge.
    SetTopIndex(std::min(Index, FHeights.Top(Row) >= Over ? Row : Row + 1));
}

void TCustomListBox::InvalidateRow(int Index) {
    if (!HandleAllocated() || Index < 0 || Index >= Count()) return;
    const TRect R = IntersectRect(ItemRect(Index), RowArea());
    if (!R.IsEmpty()) InvalidateClientRect(R, false);
}

// From the row's top to the view's bottom; what the rows leave there is erased.
void TCustomListBox::InvalidateFrom(int Index) {
    const TRect Area = RowArea();
    // Index may equal Count after the last row was deleted. ItemRect then gives the place just
    // below the remaining rows, so the old row's pixels are erased.
    const int Top = Index <= FTopIndex ? Area.Top : ItemRect(Index).Top;
    if (Top < Area.Bottom) InvalidateClientRect({Area.Left, Top, Area.Right, Area.Bottom}, true);
}

bool TCustomListBox::Select(int Index) {
    const int Old = FItemIndex;
    const int OldCaret = FCaret;
    FItemIndex = Index;
    // Clearing the selection leaves the caret on its row, so the focus rectangle keeps its place.
    if (Index >= 0) FCaret = Index;
    // The caret can move even when the selection stays the same, so both are compared.
    // InvalidateRow ignores -1, which covers having no old selection.
    if (Old != Index || OldCaret != FCaret) {
        InvalidateRow(Old);
        InvalidateRow(OldCaret);
        InvalidateRow(FCaret);
    }
    ScrollInView(Index);
    // Only a changed selection counts for the result; a moved caret or a scrolled view does not.
    // Index must be -1 or an existing row, as SetItemIndex and LB_SETCURSEL ensure before calling.
    return Old != Index;
}

// --- Window and messages ----------------------------------------------------------------------

// The window re-adds every string: each variable row is measured again.
void TCustomListBox::CreateWnd() {
    const TLiveToken Alive = LiveToken();
    TStdControl::CreateWnd();
    if (!Alive.Alive() || !HandleAllocated()) return;
    if (FStyle == lbOwnerDrawVariable)
        MeasureAllRows();
    else
        RowsChanged(0);
}

void TCustomListBox::Dispatch(TMessage& Message) {
    // Handlers run by the calls below may free the control. The cases that go on using members
    // afterwards test this token first.
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case CN_DRAWITEM:
            CNDrawItem(Message);
            return;
        case CN_MEASUREITEM: {
            auto* M = reinterpret_cast<TMeasureItemStruct*>(Message.LParam);
            // Other styles leave the record's height as it came, yet the message is still answered
            // as handled.
            if (M && FStyle == lbOwnerDrawVariable) MeasureItem(M->itemID, M->itemHeight);
            Message.Result = 1;
            return;
        }
        case CM_FONTCHANGED:
            TStdControl::Dispatch(Message);
            if (!Alive.Alive()) return;
            FMeasure.SetFont(Font());
            // Resetting this drops a height set by LB_SETITEMHEIGHT, so standard rows follow the
            // new font. Owner-drawn rows keep their heights, which do not come from the font.
            FStandardHeight = 0;
            if (FStyle == lbStandard) MeasureAllRows();
            return;
        case CM_ENABLEDCHANGED:
            // A drag in progress is ended before the base class handles the change, so a disabled
            // list box does not go on tracking the mouse.
            if (!Enabled()) EndTracking();
            if (!Alive.Alive()) return;
            TStdControl::Dispatch(Message);
            if (Alive.Alive()) Invalidate();
            return;
        case WM_THEMECHANGED:
            TStdControl::Dispatch(Message);
            if (Alive.Alive()) Invalidate();
            return;
        case CM_SYNCSCROLLBAR:
            // If the bar was asked for before this message arrived, the sync is already done and
            // the cleared flag makes this call return at once.
            SyncScrollBar();
            return;
        case WM_SIZE:
            TStdControl::Dispatch(Message);
            if (!Alive.Alive() || FPlacingScrollBar) return;
            PlaceScrollBar();
            RowsChanged(0);
            return;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

void TCustomListBox::HandleListMessage(TMessage& Message) {
    // The signed cast brings a WParam of -1 back as -1, which LB_INSERTSTRING takes as the end of
    // the list and LB_SETCURSEL as no selection.
    const int Index = static_cast<int>(static_cast<std::intptr_t>(Message.WParam));
    const bool InRange = Index >= 0 && Index < Count();
    const auto Err = static_cast<LRESULT>(static_cast<int>(LB_ERR));
    switch (Message.Msg) {
        case LB_ADDSTRING:
            Message.Result = FItems->Add(reinterpret_cast<const char*>(Message.LParam));
            return;
        case LB_INSERTSTRING: {
            const int At = Index == -1 ? Count() : Index;
            // Checking here answers LB_ERR; without it, InsertObject would report a bad index
            // through IndexError.
            if (At < 0 || At > Count()) {
                Message.Result = Err;
                return;
            }
            FItems->Insert(At, reinterpret_cast<const char*>(Message.LParam));
            Message.Result = At;
            return;
        }
        case LB_DELETESTRING:
            if (!InRange) {
                Message.Result = Err;
                return;
            }
            FItems->Delete(Index);
            // The answer is the number of rows left, read after the deletion.
            Message.Result = Count();
            return;
        case LB_RESETCONTENT:
            FItems->Clear();
            return;
        case LB_SETCURSEL:
            // An index outside the rows, -1 included, clears the selection and still answers
            // LB_ERR.
            Select(InRange ? Index : -1);
            Message.Result = InRange ? Index : Err;
            return;
        case LB_GETCURSEL:
            Message.Result = FItemIndex;
            return;
        case LB_GETSEL:
            Message.Result = InRange ? (Index == FItemIndex ? 1 : 0) : Err;
            return;
        case LB_GETTEXT:
            if (!InRange) {
                Message.Result = Err;
                return;
            }
            *reinterpret_cast<std::string*>(Message.LParam) = FRows[std::size_t(Index)].Text;
            Message.Result = static_cast<LRESULT>(FRows[std::size_t(Index)].Text.size());
            return;
        case LB_GETTEXTLEN:
            Message.Result =
                InRange ? static_cast<LRESULT>(FRows[std::size_t(Index)].Text.size()) : Err;
            return;
        case LB_GETCOUNT:
            Message.Result = Count();
            return;
        case LB_GETTOPINDEX:
            Message.Result = FTopIndex;
            return;
        case LB_SETTOPINDEX:
            // Index 0 is accepted on an empty list, here and in LB_GETITEMRECT, which then gives
            // the place where a first row would go.
            if (!InRange && !(Index == 0 && Count() == 0)) {
                Message.Result = Err;
                return;
            }
            SetTopIndex(Index);
            Message.Result = 0;
            return;
        case LB_GETITEMRECT:
            if (!InRange && !(Index == 0 && Count() == 0)) {
                Message.Result = Err;
                return;
            }
            *reinterpret_cast<TRect*>(Message.LParam) = ItemRect(Index);
            Message.Result = 1;
            return;
        case LB_GETITEMDATA:
            Message.Result =
                InRange ? reinterpret_cast<LRESULT>(FRows[std::size_t(Index)].Object) : Err;
            return;
        case LB_SETITEMDATA:
            if (!InRange) {
                Message.Result = Err;
                return;
            }
            FRows[std::size_t(Index)].Object = reinterpret_cast<TObject*>(Message.LParam);
            return;
        case LB_GETCARETINDEX:
            Message.Result = FCaret;
            return;
        case LB_SETCARETINDEX:
            if (!InRange) {
                Message.Result = Err;
                return;
            }
            // The old and the new caret row are both repainted, so that the focus rectangle leaves
            // one and appears on the other. The selection does not change.
            InvalidateRow(FCaret);
            FCaret = Index;
            InvalidateRow(FCaret);
            ScrollInView(Index);
            return;
        case LB_SETITEMHEIGHT:
            Message.Result = SetRowHeight(Index, static_cast<int>(Message.LParam)) ? 0 : Err;
            return;
        case LB_GETITEMHEIGHT:
            if (FStyle == lbOwnerDrawVariable) {
                Message.Result = InRange ? FHeights.Height(Index) : Err;
                return;
            }
            Message.Result = FStyle == lbStandard ? StandardRowHeight() : FItemHeight;
            return;
        case LB_ITEMFROMPOINT: {
            // The nearest row in the low word; the high word is 1 when the point lies outside
            // every row.
            const TPoint P = LParamToPoint(Message.LParam);
            const int At = ItemAtPos(P, true);
            if (At >= 0) {
                Message.Result = MakeLParam(At, 0);
                return;
            }
            const TRect Area = RowArea();
            // Above the area the row before the first one shown is taken, so with top row 3 the
            // answer is 2. Elsewhere the point is moved to the left edge and up into the area, so
            // one beside a row finds that row.
            int Near = P.Y < Area.Top
                           ? FTopIndex - (FTopIndex > 0 ? 1 : 0)
                           : ItemAtPos({Area.Left, std::min(P.Y, Area.Bottom - 1)}, true);
            // Below the last row this falls back to the last one, and on an empty list to 0.
            if (Near < 0) Near = std::max(0, Count() - 1);
            Message.Result = MakeLParam(Near, 1);
            return;
        }
        default:
            return;
    }
}

}  // namespace morvane
