// TCustomMemo's text: the lines, the caret and selection, typing, the keys and the clipboard.

#include "gui/widgets/Memo.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

namespace {

bool Held(int Key) {
    // GetKeyState reports a held key in the top bit of its signed result, which makes the value
    // negative.
    return GetKeyState(Key) < 0;
}

// Works on single bytes of UTF-8. Every byte of a multi-byte character is 0x80 or above and so
// counts as a word character, which keeps word steps from stopping inside one. The unsigned cast
// is needed because isalnum is undefined for negative values other than EOF.
bool IsWordChar(char C) {
    const auto U = static_cast<unsigned char>(C);
    return U >= 0x80 || std::isalnum(U) || C == '_';
}

// Splits text into lines at LF, CR LF and CR.
std::vector<std::string> SplitLines(std::string_view Text) {
    // Starting with one empty line means that empty text still gives a line, as FLines requires.
    // "a\r\nb" gives "a" and "b", and "a\n" gives "a" and an empty last line.
    std::vector<std::string> Out(1);
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '\r' || C == '\n') {
            if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
            Out.emplace_back();
        } else {
            Out.back() += C;
        }
    }
    return Out;
}

}  // namespace

// --- Lines ------------------------------------------------------------------------------------

// The memo's lines as a TStrings: reading and changing them goes straight to the memo. A memo
// always has a line, so Count is 0 for an empty memo whose one line is empty.
class TCustomMemo::TMemoLines final : public TStrings {
  public:
    explicit TMemoLines(TCustomMemo& Memo) : FMemo(Memo) {}
    int Count() const override {
        const auto& L = FMemo.FLines;
        return L.size() == 1 && L[0].empty() ? 0 : static_cast<int>(L.size());
    }
    void Put(int Index, const std::string& S) override {
        if (Index < 0 || Index >= Count()) IndexError(Index);
        FMemo.FLines[std::size_t(Index)] = Utf8Sanitize(FirstLine(S));
        Changed();
    }
    // Index may equal Count, which appends. In an empty memo the one blank line is overwritten
    // rather than pushed down, so the first added string does not leave a stray empty line after
    // it. The object argument is not stored.
    void InsertObject(int Index, const std::string& S, TObject*) override {
        if (Index < 0 || Index > Count()) IndexError(Index);
        auto& L = FMemo.FLines;
        if (Count() == 0)
            L[0] = Utf8Sanitize(FirstLine(S));
        else
            L.insert(L.begin() + Index, Utf8Sanitize(FirstLine(S)));
        Changed();
    }
    void Delete(int Index) override {
        if (Index < 0 || Index >= Count()) IndexError(Index);
        auto& L = FMemo.FLines;
        // The last remaining line is cleared instead of erased, because the rest of the memo
        // relies on FLines having at least one element.
        if (L.size() == 1)
            L[0].clear();
        else
            L.erase(L.begin() + Index);
        Changed();
    }
    void Clear() override {
        FMemo.FLines.assign(1, "");
        Changed();
    }

  protected:
    std::string Get(int Index) const override {
        if (Index < 0 || Index >= Count()) IndexError(Index);
        return FMemo.FLines[std::size_t(Index)];
    }
    // While updating, Changed only notes that something happened; the end of the update then runs
    // it once, so a batch of edits gives one layout pass and one OnChange.
    void SetUpdateState(bool Updating) override {
        FUpdating = Updating;
        if (!Updating && FPending) Changed();
    }

  private:
    // An item must stay a single line, so everything from the first line break on is cut off:
    // "one\ntwo" is stored as "one". Without a break, find_first_of returns npos and substr keeps
    // the whole string.
    static std::string FirstLine(const std::string& S) {
        return S.substr(0, S.find_first_of("\r\n"));
    }
    void Changed() {
        if (FUpdating) {
            FPending = true;
            return;
        }
        FPending = false;
        // The caret and anchor may point at lines or offsets that no longer exist, so they go back
        // to the start before TextChanged lays out the text and scrolls to the caret.
        FMemo.Select({}, {});
        FMemo.TextChanged();
    }
    TCustomMemo& FMemo;
    bool FUpdating = false;
    bool FPending = false;
};

// --- Construction and properties --------------------------------------------------------------

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TStdControl(AOwner), FLinesView(std::make_unique<TMemoLines>(*this)) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csSetCaption});
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
    SetCursor(crIBeam);
    FVertBar = AddChildScrollBar(*this, sbVertical);
    FVertBar->OnChange = [this](TObject*) { SetTopRow(FVertBar->Position()); };
    FHorzBar = AddChildScrollBar(*this, sbHorizontal);
    FHorzBar->SetSmallChange(10);
    FHorzBar->OnChange = [this](TObject*) {
        // A position equal to FScrollX means the view is already there, so nothing is repainted.
        if (FScrollX == FHorzBar->Position()) return;
        FScrollX = FHorzBar->Position();
        Invalidate();
    };
}

TCustomMemo::~TCustomMemo() = default;

// The bars are held as plain pointers, so they are cleared when a bar is removed, leaving no
// pointer to a dead component.
void TCustomMemo::Notification(TComponent* AComponent, TOperation Operation) {
    TStdControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FVertBar) FVertBar = nullptr;
    if (AComponent == FHorzBar) FHorzBar = nullptr;
}

std::string TCustomMemo::MemoText() const {
    std::string Out;
    for (std::size_t I = 0; I < FLines.size(); ++I) {
        if (I) Out += '\n';
        Out += FLines[I];
    }
    return Out;
}

void TCustomMemo::SetMemoText(const std::string& Value) {
    // Sanitizing comes before splitting, so the lines hold valid UTF-8, on which the character
    // counting and stepping below depend.
    FLines = SplitLines(Utf8Sanitize(Value));
    Select({}, {});
    TextChanged();
}

void TCustomMemo::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    // Wrapped text does not scroll sideways, so an old horizontal offset must not survive the
    // switch.
    FScrollX = 0;
    FLayoutValid = false;
    UpdateScrollBars();
    Invalidate();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
    if (FScrollBars == Value) return;
    FScrollBars = Value;
    FLayoutValid = false;
    UpdateScrollBars();
    Invalidate();
}

void TCustomMemo::SetReadOnly(bool Value) {
    FReadOnly = Value;
}

// The limit is tested in UserReplace when the user edits; text already longer than a new limit is
// not cut.
void TCustomMemo::SetMaxLength(int Value) {
    if (Value < 0) throw EInvalidArgument(Format("MaxLength cannot be negative (%d)", Value));
    FMaxLength = Value;
}

void TCustomMemo::SetHideSelection(bool Value) {
    if (FHideSelection == Value) return;
    FHideSelection = Value;
    Invalidate();
}

void TCustomMemo::SetBorderStyle(TBorderStyle Value) {
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidArgument("A memo's border style is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    FLayoutValid = false;
    UpdateScrollBars();
    Invalidate();
}

void TCustomMemo::Change() {
    CallEvent(OnChange, this);
}

// The common end of every text change. The layout is marked stale first so that the scroll bars
// and the caret scrolling work from new rows, and the x kept for Up and Down is forgotten. Change
// runs last, so an OnChange handler finds the memo already updated. Callers must have put FAnchor
// and FCaret on valid places before this.
void TCustomMemo::TextChanged() {
    FLayoutValid = false;
    FDesiredX = -1;
    UpdateScrollBars();
    ScrollCaretIntoView();
    Invalidate();
    Change();
}

// --- Positions --------------------------------------------------------------------------------

int TCustomMemo::CharIndex(TMemoPos P) const {
    int Index = 0;
    for (int L = 0; L < P.Line; ++L) Index += int(Utf8Length(FLines[std::size_t(L)])) + 1;
    return Index +
           int(Utf8Length(
               std::string_view(FLines[std::size_t(P.Line)]).substr(0, std::size_t(P.Offset))));
}

// The inverse of CharIndex. For "ab" and "cd", index 4 is beyond the first line's 2 characters, so
// 3 are taken off (the line and its break) and the result is {1, 1}. Index 2 is the end of the
// first line and 3 the start of the second. Negative indexes give the start, and those past the
// text its end.
TMemoPos TCustomMemo::PosOfChar(int Index) const {
    Index = std::max(Index, 0);
    for (std::size_t L = 0; L < FLines.size(); ++L) {
        const int Len = int(Utf8Length(FLines[L]));
        if (Index <= Len || L + 1 == FLines.size())
            return {int(L), int(Utf8Offset(FLines[L], std::size_t(std::min(Index, Len))))};
        Index -= Len + 1;
    }
    return {};
}

int TCustomMemo::TextLength() const {
    const int Last = int(FLines.size()) - 1;
    return CharIndex({Last, int(FLines.back().size())});
}

// Steps one whole character, with a line break counting as one. At the end of the text P comes
// back unchanged, which VK_DELETE relies on: the selection it makes is then empty and nothing is
// deleted.
TMemoPos TCustomMemo::NextChar(TMemoPos P) const {
    const std::string& L = FLines[std::size_t(P.Line)];
    if (P.Offset < int(L.size())) {
        std::size_t Pos = std::size_t(P.Offset);
        Utf8Next(L, Pos);
        return {P.Line, int(Pos)};
    }
    if (P.Line + 1 < int(FLines.size())) return {P.Line + 1, 0};
    return P;
}

TMemoPos TCustomMemo::PrevChar(TMemoPos P) const {
    if (P.Offset > 0)
        return {P.Line, int(Utf8Prev(FLines[std::size_t(P.Line)], std::size_t(P.Offset)))};
    if (P.Line > 0) return {P.Line - 1, int(FLines[std::size_t(P.Line - 1)].size())};
    return P;
}

// Word steps go over the spaces, then over one word (or one run of punctuation); a line end
// counts as a step of its own.
TMemoPos TCustomMemo::NextWord(TMemoPos P) const {
    const std::string& L = FLines[std::size_t(P.Line)];
    if (P.Offset >= int(L.size())) return NextChar(P);
    std::size_t I = std::size_t(P.Offset);
    // Going forward, the rest of the current run is passed first and the spaces after it next, so
    // the caret lands on the start of the following word: in "foo bar", 0 goes to 4 and 4 to 7.
    // Starting on a space, the first loop stops at once and only the spaces are passed.
    const bool Word = IsWordChar(L[I]);
    while (I < L.size() && L[I] != ' ' && IsWordChar(L[I]) == Word) ++I;
    while (I < L.size() && L[I] == ' ') ++I;
    return {P.Line, int(I)};
}

// Going back, spaces come first and the run before them second, which lands on a word's start: in
// "foo bar", 7 goes to 4 and 4 to 0. When only spaces precede P, the step ends at the line's
// start.
TMemoPos TCustomMemo::PrevWord(TMemoPos P) const {
    if (P.Offset == 0) return PrevChar(P);
    const std::string& L = FLines[std::size_t(P.Line)];
    std::size_t I = std::size_t(P.Offset);
    while (I > 0 && L[I - 1] == ' ') --I;
    if (I == 0) return {P.Line, 0};
    const bool Word = IsWordChar(L[I - 1]);
    while (I > 0 && L[I - 1] != ' ' && IsWordChar(L[I - 1]) == Word) --I;
    return {P.Line, int(I)};
}

// --- Selection --------------------------------------------------------------------------------

void TCustomMemo::Select(TMemoPos Anchor, TMemoPos Caret) {
    auto Clamp = [this](TMemoPos P) {
        // The line is limited first, because the range of the offset depends on which line it is.
        P.Line = std::clamp(P.Line, 0, int(FLines.size()) - 1);
        P.Offset = std::clamp(P.Offset, 0, int(FLines[std::size_t(P.Line)].size()));
        return P;
    };
    Anchor = Clamp(Anchor);
    Caret = Clamp(Caret);
    if (Anchor == FAnchor && Caret == FCaret) return;
    FAnchor = Anchor;
    FCaret = Caret;
    ScrollCaretIntoView();
    Invalidate();
}

void TCustomMemo::MoveCaret(TMemoPos P, bool Extend) {
    Select(Extend ? FAnchor : P, P);
}

int TCustomMemo::SelStart() const {
    return CharIndex(SelFirst());
}

void TCustomMemo::SetSelStart(int Value) {
    const TMemoPos P = PosOfChar(std::clamp(Value, 0, TextLength()));
    Select(P, P);
}

int TCustomMemo::SelLength() const {
    return CharIndex(SelLast()) - CharIndex(SelFirst());
}

// Keeps the selection's start and moves its end, leaving the caret there. In a text of 10
// characters with the start at 7, a length of 5 selects up to 10; a negative length selects
// nothing.
void TCustomMemo::SetSelLength(int Value) {
    const int Start = SelStart();
    Select(PosOfChar(Start), PosOfChar(std::clamp(Start + std::max(Value, 0), 0, TextLength())));
}

// A must not come after B, since the single-line case subtracts their offsets. For the lines "ab",
// "cd" and "ef", {0, 1} to {2, 1} gives "b\ncd\ne".
std::string TCustomMemo::TextBetween(TMemoPos A, TMemoPos B) const {
    if (A.Line == B.Line)
        return FLines[std::size_t(A.Line)].substr(std::size_t(A.Offset),
                                                  std::size_t(B.Offset - A.Offset));
    std::string Out = FLines[std::size_t(A.Line)].substr(std::size_t(A.Offset));
    for (int L = A.Line + 1; L < B.Line; ++L) Out += "\n" + FLines[std::size_t(L)];
    return Out + "\n" + FLines[std::size_t(B.Line)].substr(0, std::size_t(B.Offset));
}

std::string TCustomMemo::SelText() const {
    return TextBetween(SelFirst(), SelLast());
}

void TCustomMemo::SetSelText(const std::string& Value) {
    // This bypasses UserReplace, so neither ReadOnly nor MaxLength holds back a change made by the
    // program.
    ReplaceSelection(Utf8Sanitize(Value));
}

void TCustomMemo::SelectAll() {
    Select({}, {int(FLines.size()) - 1, int(FLines.back().size())});
}

void TCustomMemo::ClearSelection() {
    if (HasSelection()) ReplaceSelection("");
}

void TCustomMemo::CopyToClipboard() {
    if (HasSelection()) Backend().SetClipboardText(SelText());
}

void TCustomMemo::CutToClipboard() {
    if (!HasSelection()) return;
    // Tested before copying, so a refused cut leaves the clipboard as it was.
    if (FReadOnly) {
        Beep();
        return;
    }
    Backend().SetClipboardText(SelText());
    UserReplace("");
}

void TCustomMemo::PasteFromClipboard() {
    const std::string Pasted = Backend().ClipboardText();
    // With no text on the clipboard nothing happens, rather than the selection being replaced by
    // an empty string.
    if (!Pasted.empty()) UserReplace(Pasted);
}

void TCustomMemo::Clear() {
    FLinesView->Clear();
}

TPoint TCustomMemo::CaretPos() const {
    return {int(Utf8Length(std::string_view(FLines[std::size_t(FCaret.Line)])
                               .substr(0, std::size_t(FCaret.Offset)))),
            FCaret.Line};
}

// Value.X counts characters and the stored offset counts bytes, so it is limited to the line's
// character count and then converted.
void TCustomMemo::SetCaretPos(TPoint Value) {
    const int Line = std::clamp(Value.Y, 0, int(FLines.size()) - 1);
    const std::string& L = FLines[std::size_t(Line)];
    const int Offset =
        int(Utf8Offset(L, std::size_t(std::clamp<int>(Value.X, 0, int(Utf8Length(L))))));
    Select({Line, Offset}, {Line, Offset});
}

// --- Changing the text ------------------------------------------------------------------------

void TCustomMemo::ReplaceSelection(const std::string& Insert) {
    const TMemoPos A = SelFirst(), B = SelLast();
    const std::string Head = FLines[std::size_t(A.Line)].substr(0, std::size_t(A.Offset));
    const std::string Tail = FLines[std::size_t(B.Line)].substr(std::size_t(B.Offset));
    std::vector<std::string> New = SplitLines(Insert);
    // Worked out before Head and Tail are joined on, while New.back() still has its own length.
    // Head counts only when Insert is a single line, since otherwise the caret ends on a line that
    // Head is not part of.
    const TMemoPos After{A.Line + int(New.size()) - 1,
                         int((New.size() == 1 ? Head.size() : 0) + New.back().size())};
    New.front() = Head + New.front();
    New.back() += Tail;
    FLines.erase(FLines.begin() + A.Line, FLines.begin() + B.Line + 1);
    FLines.insert(FLines.begin() + A.Line, New.begin(), New.end());
    // Set directly rather than through Select, which would scroll using the layout of the old
    // text; TextChanged scrolls once the layout is marked stale.
    FAnchor = FCaret = After;
    FModified = true;
    TextChanged();
}

bool TCustomMemo::UserReplace(const std::string& Insert) {
    const std::string Clean = Utf8Sanitize(Insert);
    if (FReadOnly) {
        Beep();
        return false;
    }
    if (FMaxLength > 0) {
        // The selection is about to go, so its length is taken off. With a limit of 10, a full
        // text and 3 characters selected, 3 new ones fit (10 - 3 + 3 = 10) but 4 are refused as a
        // whole, not shortened.
        const int After = TextLength() - SelLength() + int(Utf8Length(Clean));
        if (After > FMaxLength) {
            Beep();
            return false;
        }
    }
    ReplaceSelection(Clean);
    return true;
}

// --- Keys -------------------------------------------------------------------------------------

void TCustomMemo::KeyCommand(int Key) {
    const bool Shift = Held(VK_SHIFT), Ctrl = Held(VK_CONTROL);
    // The remembered x is dropped for every key and put back only for the four that move by rows,
    // so a run of Up and Down keeps its column across short rows.
    const int KeepX = FDesiredX;
    FDesiredX = -1;
    switch (Key) {
        case VK_LEFT:
            // Without Shift or Ctrl, an arrow collapses a selection to its edge on that side
            // instead of moving one character from the caret.
            if (!Shift && HasSelection() && !Ctrl)
                MoveCaret(SelFirst(), false);
            else
                MoveCaret(Ctrl ? PrevWord(FCaret) : PrevChar(FCaret), Shift);
            break;
        case VK_RIGHT:
            if (!Shift && HasSelection() && !Ctrl)
                MoveCaret(SelLast(), false);
            else
                MoveCaret(Ctrl ? NextWord(FCaret) : NextChar(FCaret), Shift);
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: {
            FDesiredX = KeepX;
            // A page is one row less than the view, so a row of the old view stays visible: 10
            // visible rows move by 9. The lower limit of 1 keeps the keys working in a very small
            // memo.
            const int Page = std::max(VisibleRows() - 1, 1);
            const int Delta = Key == VK_UP      ? -1
                              : Key == VK_DOWN  ? 1
                              : Key == VK_PRIOR ? -Page
                                                : Page;
            MoveByRows(Delta, Shift);
            break;
        }
        case VK_HOME:
            if (Ctrl) {
                MoveCaret({}, Shift);
            } else {
                // Home and End use the displayed row, so in a wrapped line they stop at the wrap
                // and not at the ends of the whole line.
                const TRow& Row = Rows()[std::size_t(RowOf(FCaret))];
                MoveCaret({Row.Line, Row.Start}, Shift);
            }
            break;
        case VK_END:
            if (Ctrl) {
                MoveCaret({int(FLines.size()) - 1, int(FLines.back().size())}, Shift);
            } else {
                const TRow& Row = Rows()[std::size_t(RowOf(FCaret))];
                MoveCaret({Row.Line, Row.End}, Shift);
            }
            break;
        case VK_DELETE:
            if (Shift) {
                CutToClipboard();
            } else if (HasSelection()) {
                UserReplace("");
            } else {
                // The text to delete is selected first and then replaced by nothing. If
                // UserReplace refuses, the caret returns to the anchor, which is where it stood
                // before the key.
                Select(FCaret, Ctrl ? NextWord(FCaret) : NextChar(FCaret));
                if (HasSelection() && !UserReplace("")) Select(FAnchor, FAnchor);
            }
            break;
        case VK_INSERT:
            if (Ctrl)
                CopyToClipboard();
            else if (Shift)
                PasteFromClipboard();
            break;
        case VK_RETURN:
            if (FWantReturns || Ctrl) UserReplace("\n");
            break;
        case 'A':
            if (Ctrl) SelectAll();
            break;
        case 'C':
            if (Ctrl) CopyToClipboard();
            break;
        case 'X':
            if (Ctrl) CutToClipboard();
            break;
        case 'V':
            if (Ctrl) PasteFromClipboard();
            break;
        default:
            break;
    }
}

// Printable characters are typed, and a tab when WantTabs is on; Backspace deletes. Line
// breaks come from the Enter key, not from its character.
void TCustomMemo::TypeChar(char32_t Char) {
    if (Char == 8) {
        if (HasSelection()) {
            UserReplace("");
        } else {
            const TMemoPos From = Held(VK_CONTROL) ? PrevWord(FCaret) : PrevChar(FCaret);
            // At the start of the text there is nothing before the caret, so Backspace ends here
            // without a beep or a change.
            if (From == FCaret) return;
            const TMemoPos Caret = FCaret;
            Select(Caret, From);
            // A refused deletion must not leave the character selected, so the caret is put back
            // where it was.
            if (!UserReplace("")) Select(Caret, Caret);
        }
        return;
    }
    // Tab is handled ahead of the control-character test below, which would otherwise drop it.
    if (Char == '\t') {
        if (FWantTabs) UserReplace("\t");
        return;
    }
    if (Char < 32 || Char == 127) return;
    // Ctrl alone marks a command, which KeyCommand handles. Ctrl together with Alt is let through
    // because Windows reports AltGr that way, and many layouts type characters with it.
    if (Held(VK_CONTROL) && !Held(VK_MENU)) return;
    UserReplace(Utf8Encode(Char));
}

}  // namespace morvane
