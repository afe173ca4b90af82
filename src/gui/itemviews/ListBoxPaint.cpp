// TCustomListBox's painting: the frame (classic sunken edge or the themed field's), the rows
// meeting the damaged area through CN_DRAWITEM, and the library's handling of that message.

#include <algorithm>

#include "gui/itemviews/ListBox.h"

namespace morvane {

void TCustomListBox::Paint() {
    SyncScrollBar();
    TCanvas& C = Canvas();
    PaintFrame(C);
    PaintRows(C);
}

// Only the frame's ring is drawn: the inside belongs to the erase and the rows.
void TCustomListBox::PaintFrame(TCanvas& C) {
    if (FBorderStyle == bsNone) return;
    const TRect R = ClientRect();
    const TRegion Saved = C.ClipRegion();
    C.ExcludeClipRect(InflateRect(R, -FrameWidth(), -FrameWidth()));
    if (Themed()) {
        const TThemedEdit State = !IsEnabledInTree() ? teEditTextDisabled
                                  : Focused()        ? teEditTextFocused
                                                     : teEditTextNormal;
        ThemeServices().DrawElement(&C, ThemeServices().GetElementDetails(State), R);
        // Inside the themed one-pixel frame, a pixel of the list's own colour.
        C.Brush().SetColor(Color());
        C.FillRect(InflateRect(R, -1, -1));
    } else {
        TRect Edge = R;
        C.DrawEdge(Edge, EDGE_SUNKEN, BF_RECT);
    }
    C.Attach(C.Target(), C.Origin(), Saved);
}

TOwnerDrawState TCustomListBox::RowState(int Index) const {
    TOwnerDrawState State;
    if (Index == FItemIndex) State.Include(odSelected);
    if (Index == FCaret && Focused()) State.Include(odFocused);
    if (!IsEnabledInTree()) State += TOwnerDrawState{odDisabled, odGrayed};
    auto& Self = const_cast<TCustomListBox&>(*this);
    if (KeyboardCueHidden(Self, UISF_HIDEFOCUS)) State.Include(odNoFocusRect);
    if (KeyboardCueHidden(Self, UISF_HIDEACCEL)) State.Include(odNoAccel);
    return State;
}

// Row by row from the first one meeting the damage, each asked for afresh: a handler may
// select, scroll, add or remove rows, or change heights while rows are painted. What it
// invalidates is painted in a further round.
void TCustomListBox::PaintRows(TCanvas& C) {
    const TRect Area = RowArea();
    const TRect Want = IntersectRect(C.ClipRect(), Area);
    if (Want.IsEmpty()) return;
    const TRegion Saved = C.ClipRegion();
    const TLiveToken Alive = LiveToken();
    int Index = ItemAtPos({Area.Left, Want.Top}, true);
    for (; Index >= 0 && Index < Count(); ++Index) {
        const TRect R = ItemRect(Index);
        if (R.Top >= Want.Bottom) break;
        if (R.Bottom <= Want.Top || !Saved.Intersects(OffsetRect(R, C.Origin().X, C.Origin().Y)))
            continue;
        C.Attach(C.Target(), C.Origin(), Saved);
        C.IntersectClipRect(IntersectRect(R, RowArea()));
        TDrawItemStruct D;
        D.itemID = Index;
        D.itemState = static_cast<unsigned>(RowState(Index).Bits());
        D.hwndItem = WindowHandle();
        D.hDC = &C;
        D.rcItem = R;
        D.itemData = FRows[std::size_t(Index)].Object;
        Perform(CN_DRAWITEM, WindowHandle(), reinterpret_cast<LPARAM>(&D));
        if (!Alive.Alive()) return;
    }
    C.Attach(C.Target(), C.Origin(), Saved);
}

// The library's part of owner drawing: the canvas gets the font and the brush (the highlight
// for a selected row), DrawItem paints, and the focused row gets its focus rectangle.
void TCustomListBox::CNDrawItem(TMessage& Message) {
    auto* D = reinterpret_cast<TDrawItemStruct*>(Message.LParam);
    Message.Result = 1;
    if (!D || !D->hDC) return;
    TCanvas& C = *D->hDC;
    const TOwnerDrawState State = TOwnerDrawState::FromBits(D->itemState);
    C.SetFont(Font());
    C.Brush().SetColor(Color());
    if (D->itemID >= 0 && State.Contains(odSelected)) {
        C.Brush().SetColor(clHighlight);
        C.Font().SetColor(clHighlightText);
    } else if (State.Contains(odDisabled)) {
        C.Font().SetColor(clGrayText);
    }
    const TLiveToken Alive = LiveToken();
    if (D->itemID >= 0)
        DrawItem(D->itemID, D->rcItem, State);
    else
        C.FillRect(D->rcItem);
    if (!Alive.Alive()) return;
    if (State.Contains(odFocused) && !State.Contains(odNoFocusRect)) C.DrawFocusRect(D->rcItem);
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    if (FStyle != lbStandard && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    TCanvas& C = Canvas();
    C.FillRect(Rect);
    if (Index >= Count()) return;
    C.SetBkMode(TRANSPARENT);
    DrawTabbedText(C, FRows[std::size_t(Index)].Text, Rect);
}

// The text 2 pixels in, centred in the row's height, each tab going on to the next stop.
void TCustomListBox::DrawTabbedText(TCanvas& C, const std::string& Text, const TRect& Rect) {
    const int Y = Rect.Top + (Rect.Height() - C.TextHeight("Wq")) / 2;
    const int Left = Rect.Left + 2;
    if (Text.find('\t') == std::string::npos) {
        C.TextOut(Left, Y, Text);
        return;
    }
    const int Average = std::max(
        1, (C.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2);
    const int Stop = std::max(1, (FTabWidth > 0 ? FTabWidth : 32) * Average / 4);
    int X = Left;
    std::size_t From = 0;
    while (true) {
        const std::size_t Tab = Text.find('\t', From);
        const std::string_view Piece = std::string_view(Text).substr(
            From, Tab == std::string::npos ? std::string::npos : Tab - From);
        C.TextOut(X, Y, Piece);
        if (Tab == std::string::npos) return;
        X += C.TextWidth(Piece);
        X = Left + ((X - Left) / Stop + 1) * Stop;
        From = Tab + 1;
    }
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
    CallEvent(OnMeasureItem, this, Index, Height);
}

}  // namespace morvane
