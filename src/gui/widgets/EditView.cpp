// TCustomEdit's view: the text's place and scrolling, the blinking caret, the mouse, the
// messages of the built-in behaviour, and painting.

#include <algorithm>
#include <climits>

#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/kernel/Timers.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

constexpr std::uintptr_t kCaretTimer = 1;
// The caret's blink: shown and hidden for this long each (the usual desktop setting).
constexpr unsigned kCaretBlinkMs = 530;

}  // namespace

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

std::string TCustomEdit::DisplayText() const {
    if (!FPasswordChar) return Text();
    std::string Masked;
    const std::size_t N = Utf8Length(Text());
    for (std::size_t I = 0; I < N; ++I) Utf8Append(Masked, FPasswordChar);
    return Masked;
}

const std::vector<int>& TCustomEdit::CharEnds() const {
    const std::string S = DisplayText();
    if (S == FMeasuredText && FCharEnds.size() == Utf8Length(S)) return FCharEnds;
    // Widths add up character by character (with the pair before): what precedes the first
    // changed character, less the one before it, keeps its ends.
    const std::size_t Common = std::size_t(
        std::mismatch(S.begin(),
                      S.begin() + std::ptrdiff_t(std::min(S.size(), FMeasuredText.size())),
                      FMeasuredText.begin())
            .first -
        S.begin());
    std::size_t Keep = Utf8Length(std::string_view(S).substr(0, Common));
    Keep = std::min(Keep > 0 ? Keep - 1 : 0, FCharEnds.size());
    const std::size_t From = Utf8Offset(S, Keep);
    const std::string_view Rest = std::string_view(S).substr(From);
    std::vector<int> RestEnds(Utf8Length(Rest));
    TSize Size;
    if (!RestEnds.empty())
        GetTextExtentExPoint(&FMeasure, std::string(Rest), INT_MAX, nullptr, RestEnds.data(), Size);
    const int Offset = Keep == 0 ? 0 : FCharEnds[Keep - 1];
    FCharEnds.resize(Keep);
    for (int End : RestEnds) FCharEnds.push_back(Offset + End);
    FMeasuredText = S;
    return FCharEnds;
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
    if (!Focused()) return;
    FCaretOn = true;
    SetSystemTimer(WindowHandle(), kCaretTimer, kCaretBlinkMs);
    InvalidateCaret();
}

void TCustomEdit::StopBlink() {
    if (HandleAllocated()) KillSystemTimer(WindowHandle(), kCaretTimer);
    FCaretOn = false;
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
            if (Message.WParam == kCaretTimer) {
                FCaretOn = !FCaretOn;
                InvalidateCaret();
            }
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
    const std::string Shown = DisplayText();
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
        if (From < To)
            C.TextOut(XOf(From), TR.Top,
                      Utf8Copy(Shown, std::size_t(From), std::size_t(To - From)));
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
