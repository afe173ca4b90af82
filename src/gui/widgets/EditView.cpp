// TCustomEdit's view: the text's place and scrolling, the blinking caret, the mouse, the
// messages of the built-in behaviour, and painting.

#include <algorithm>
#include <climits>

#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

// --- Geometry ---------------------------------------------------------------------------------

int TCustomEdit::FrameWidth() const {
    if (FBorderStyle == bsNone) return 0;
    return Themed() ? 1 : 2;
}

// The text keeps 3 pixels from a bordered edit's edges (the frame and a margin), 1 without one.
TRect TCustomEdit::TextRect() const {
    const int Inset = FBorderStyle == bsNone ? 1 : 3;
    return InflateRect(ClientRect(), -Inset, -Inset);
}

std::string TCustomEdit::DisplayPart(int From, int To) const {
    From = std::clamp(From, 0, FLength);
    To = std::clamp(To, From, FLength);
    if (!FPasswordChar) {
        const std::size_t Start = ByteOf(From);
        return FValue.substr(Start, ByteOf(To) - Start);
    }
    std::string Masked;
    for (int I = From; I < To; ++I) Utf8Append(Masked, FPasswordChar);
    return Masked;
}

const std::vector<int>& TCustomEdit::CharEnds() const {
    if (int(FCharEnds.size()) == FLength) return FCharEnds;
    FCharEnds.assign(std::size_t(FLength), 0);
    TSize Size;
    if (FLength > 0)
        GetTextExtentExPoint(&FMeasure, DisplayPart(0, FLength), INT_MAX, nullptr, FCharEnds.data(),
                             Size);
    return FCharEnds;
}

// Widths add up character by character, each with the pair before it: the characters before
// Start keep their ends, the inserted ones and the one after them are measured (from the
// character before, for the pair), and the rest move by the difference.
void TCustomEdit::UpdateCharEnds(int Start, int Count, int Inserted, int OldLength,
                                 std::size_t StartByte) {
    std::vector<int>& Ends = FCharEnds;
    if (int(Ends.size()) != OldLength) {
        Ends.clear();  // not measured yet: CharEnds measures the whole text
        return;
    }
    const int From = std::max(Start - 1, 0);
    const int Upto = std::min(Start + Inserted + 1, FLength);  // new characters From … Upto
    std::string Part;
    if (FPasswordChar) {
        Part = DisplayPart(From, Upto);
    } else {
        const std::size_t FromByte = From < Start ? Utf8Prev(FValue, StartByte) : StartByte;
        std::size_t UptoByte = StartByte;
        for (int I = Start; I < Upto; ++I) Utf8Next(FValue, UptoByte);
        Part = FValue.substr(FromByte, UptoByte - FromByte);
    }
    std::vector<int> Measured(std::size_t(Upto - From), 0);
    TSize Size;
    if (!Measured.empty())
        GetTextExtentExPoint(&FMeasure, Part, INT_MAX, nullptr, Measured.data(), Size);
    // New ends for the characters Start … Upto.
    std::vector<int> Middle;
    Middle.reserve(std::size_t(Upto - Start));
    const int Base = From < Start ? Ends[std::size_t(From)] - Measured[0] : 0;
    for (int I = Start; I < Upto; ++I) Middle.push_back(Base + Measured[std::size_t(I - From)]);
    // The old characters from TailOld on follow unchanged, shifted.
    const int TailOld = Upto - Inserted + Count;
    if (TailOld < OldLength && !Middle.empty()) {
        const int Delta = Middle.back() - Ends[std::size_t(TailOld - 1)];
        for (int I = TailOld; I < OldLength; ++I) Ends[std::size_t(I)] += Delta;
    }
    Ends.erase(Ends.begin() + Start, Ends.begin() + TailOld);
    Ends.insert(Ends.begin() + Start, Middle.begin(), Middle.end());
}

int TCustomEdit::CharX(int Index) const {
    const std::vector<int>& Ends = CharEnds();
    Index = std::clamp(Index, 0, static_cast<int>(Ends.size()));
    const int Offset = Index == 0 ? 0 : Ends[std::size_t(Index - 1)];
    return TextRect().Left - FScrollX + Offset;
}

// The gap nearest to X: a point in the left half of a character belongs before it.
int TCustomEdit::CharAtX(int X) const {
    const std::vector<int>& Ends = CharEnds();
    const int TX = X - TextRect().Left + FScrollX;
    int Start = 0;
    for (std::size_t I = 0; I < Ends.size(); ++I) {
        if (TX < (Start + Ends[I]) / 2) return static_cast<int>(I);
        Start = Ends[I];
    }
    return static_cast<int>(Ends.size());
}

// A caret leaving the view scrolls the text by a quarter of the view beyond it; the text never
// scrolls further than its end needs.
void TCustomEdit::ScrollCaretIntoView() {
    const int View = TextRect().Width();
    if (View <= 0) {
        FScrollX = 0;
        return;
    }
    const std::vector<int>& Ends = CharEnds();
    const int Total = Ends.empty() ? 0 : Ends.back();
    const int CX = FCaret == 0 ? 0 : Ends[std::size_t(std::min<int>(FCaret, int(Ends.size())) - 1)];
    int Scroll = FScrollX;
    if (CX < Scroll) Scroll = CX - View / 4;
    if (CX >= Scroll + View) Scroll = CX - View + 1 + View / 4;
    Scroll = std::max(0, std::min(Scroll, Total + 1 - View));
    if (Scroll != FScrollX) {
        FScrollX = Scroll;
        Invalidate();
    }
}

// --- The caret --------------------------------------------------------------------------------

void TCustomEdit::InvalidateCaret() {
    if (!HandleAllocated()) return;
    const TRect TR = TextRect();
    const int X = CharX(FCaret);
    InvalidateClientRect({X, TR.Top, X + 1, TR.Top + FMeasure.TextHeight("W")}, false);
}

// Any move of the caret shows it at once and starts the blink afresh.
void TCustomEdit::RestartBlink() {
    if (FBlink.Restart(*this)) InvalidateCaret();
}

void TCustomEdit::StopBlink() {
    FBlink.Stop(*this);
    InvalidateCaret();
}

// --- The mouse --------------------------------------------------------------------------------

// Beyond the text's edges the selection reaches one character past what is in view, so that
// dragging outside keeps scrolling.
void TCustomEdit::MouseSelect(TPoint P, bool Start, bool Extend) {
    const TRect TR = TextRect();
    int Index;
    if (P.X < TR.Left)
        Index = std::max(0, CharAtX(TR.Left) - 1);
    else if (P.X >= TR.Right)
        Index = std::min(TextLength(), CharAtX(TR.Right - 1) + 1);
    else
        Index = CharAtX(P.X);
    if (Start && !Extend)
        Select(Index, Index);
    else
        Select(FAnchor, Index);
}

// --- The built-in behaviour -------------------------------------------------------------------

void TCustomEdit::CreateWnd() {
    TStdControl::CreateWnd();
    ScrollCaretIntoView();
}

void TCustomEdit::DefaultHandler(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        // The text is the edit's own (CM_TEXTCHANGED follows from SetText).
        case WM_SETTEXT:
            FValue = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
            Recount();
            Message.Result = 1;
            return;
        case WM_GETTEXT:
            if (Message.LParam) *reinterpret_cast<std::string*>(Message.LParam) = FValue;
            Message.Result = static_cast<LRESULT>(FValue.size());
            return;
        case WM_GETTEXTLENGTH:
            Message.Result = static_cast<LRESULT>(FValue.size());
            return;
        case WM_LBUTTONDOWN: {
            FMouseFocusing = true;
            if (!Focused() && CanFocus()) SetFocus();
            if (!Alive.Alive()) return;
            FMouseFocusing = false;
            MouseSelect(LParamToPoint(Message.LParam), true, (Message.WParam & MK_SHIFT) != 0);
            FMouseSelecting = true;
            return;
        }
        case WM_LBUTTONDBLCLK:
            FMouseSelecting = false;
            SelectWordAt(CharAtX(GetXLParam(Message.LParam)));
            return;
        case WM_MOUSEMOVE:
            if (FMouseSelecting && (Message.WParam & MK_LBUTTON))
                MouseSelect(LParamToPoint(Message.LParam), false, true);
            return;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            FMouseSelecting = false;
            return;
        // A key shows the caret at once, whether it moved or not.
        case WM_KEYDOWN:
            if (FBuddy && FBuddy->BuddyKeyDown(int(Message.WParam))) return;
            if (!Alive.Alive()) return;
            KeyCommand(int(Message.WParam));
            if (Alive.Alive()) RestartBlink();
            return;
        case WM_CHAR:
            TypeChar(char32_t(Message.WParam));
            if (Alive.Alive()) RestartBlink();
            return;
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            return;
        case WM_COPY:
            if (!FPasswordChar && HasSelection()) Backend().SetClipboardText(SelText());
            return;
        case WM_CUT:
            if (FPasswordChar || !HasSelection()) return;
            if (FReadOnly) {
                Beep();
                return;
            }
            Backend().SetClipboardText(SelText());
            UserReplace("");
            return;
        case WM_PASTE:
            Paste();
            return;
        case WM_CLEAR:
            if (HasSelection()) UserReplace("");
            return;
        case WM_SYSTIMER:
            if (FBlink.Tick(Message)) InvalidateCaret();
            return;
        case WM_SETFOCUS:
            RestartBlink();
            Invalidate();
            break;
        case WM_KILLFOCUS:
            FMouseSelecting = false;
            StopBlink();
            Invalidate();
            break;
        case WM_SIZE:
            ScrollCaretIntoView();
            break;
        default:
            break;
    }
    TStdControl::DefaultHandler(Message);
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomEdit::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    PaintFrame(C);
    PaintText(C);
}

void TCustomEdit::PaintFrame(TCanvas& C) {
    TRect R = ClientRect();
    if (FBorderStyle == bsNone) return;
    if (Themed()) {
        const TThemedEdit State = !Enabled()  ? teEditTextDisabled
                                  : Focused() ? teEditTextFocused
                                  : FReadOnly ? teEditTextReadOnly
                                              : teEditTextNormal;
        ThemeServices().DrawElement(&C, ThemeServices().GetElementDetails(State), R);
        return;
    }
    C.DrawEdge(R, EDGE_SUNKEN, BF_RECT);
}

void TCustomEdit::PaintText(TCanvas& C) {
    const int Frame = FrameWidth();
    C.Brush().SetColor(Color());
    C.FillRect(InflateRect(ClientRect(), -Frame, -Frame));
    const TRect TR = TextRect();
    const TRegion Saved = C.ClipRegion();
    C.IntersectClipRect(TR);
    const std::vector<int>& Ends = CharEnds();
    auto XOf = [&](int I) { return TR.Left - FScrollX + (I == 0 ? 0 : Ends[std::size_t(I - 1)]); };
    const int LineHeight = C.TextHeight("W");
    const TColor Ink = Enabled() ? Font().Color() : clGrayText;
    C.SetBkMode(TRANSPARENT);
    C.Font().SetColor(Ink);
    // Only the characters that reach into the view are drawn: a long line costs what it shows.
    const int Count = static_cast<int>(Ends.size());
    const int First =
        static_cast<int>(std::upper_bound(Ends.begin(), Ends.end(), FScrollX) - Ends.begin());
    const int Last = std::min(
        Count, static_cast<int>(std::lower_bound(Ends.begin(), Ends.end(), FScrollX + TR.Width()) -
                                Ends.begin()) +
                   1);
    auto DrawPart = [&](int From, int To) {
        From = std::max(From, First);
        To = std::min(To, Last);
        if (From < To) C.TextOut(XOf(From), TR.Top, DisplayPart(From, To));
    };
    DrawPart(0, Count);
    const bool ShowSelection = HasSelection() && Enabled() && (Focused() || !FHideSelection);
    if (ShowSelection) {
        const int From = XOf(SelStart()), To = XOf(SelStart() + SelLength());
        FillRect(&C, {From, TR.Top, To, TR.Top + LineHeight}, clHighlight);
        C.Font().SetColor(clHighlightText);
        DrawPart(SelStart(), SelStart() + SelLength());
    }
    if (CaretShown()) {
        const int X = XOf(FCaret);
        FillRect(&C, {X, TR.Top, X + 1, TR.Top + LineHeight}, Ink);
    }
    C.Attach(C.Target(), C.Origin(), Saved);
}

}  // namespace morvane
