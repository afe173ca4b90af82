// TCustomEdit: the text, the selection, editing as the user does, the clipboard, undo and the
// keys. The view (painting, scrolling, the caret and the mouse) is in EditView.cpp.

#include <algorithm>
#include <cstdlib>

#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

std::u32string CodePoints(const std::string& S) {
    std::u32string Out;
    for (std::size_t Pos = 0; Pos < S.size();) Out.push_back(Utf8Next(S, Pos));
    return Out;
}

bool IsBlank(char32_t C) {
    return C == ' ' || C == '\t';
}

bool Held(int Key) {
    return GetKeyState(Key) < 0;
}

// A single-line edit takes the first line of what is pasted.
std::string FirstLine(const std::string& S) {
    return S.substr(0, S.find_first_of("\r\n"));
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TStdControl(AOwner) {
    SetControlStyle(
        {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque, csFixedHeight});
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    FMeasure.SetFont(Font());
    SetAutoSize(true);
}

TCustomEdit::~TCustomEdit() = default;

// --- Properties -------------------------------------------------------------------------------

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidArgument("An edit's border style is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    ScrollCaretIntoView();
    Invalidate();
}

void TCustomEdit::SetHideSelection(bool Value) {
    if (FHideSelection == Value) return;
    FHideSelection = Value;
    Invalidate();
}

void TCustomEdit::SetMaxLength(int Value) {
    if (Value < 0) throw EInvalidArgument("MaxLength cannot be negative");
    FMaxLength = Value;
}

void TCustomEdit::SetPasswordChar(char32_t Value) {
    if (FPasswordChar == Value) return;
    FPasswordChar = Value;
    FCharEnds.clear();
    ScrollCaretIntoView();
    Invalidate();
}

void TCustomEdit::SetReadOnly(bool Value) {
    if (FReadOnly == Value) return;
    FReadOnly = Value;
    Invalidate();
}

void TCustomEdit::SetAutoSize(bool Value) {
    TControlStyle S = ControlStyle();
    if (Value)
        S.Include(csFixedHeight);
    else
        S.Exclude(csFixedHeight);
    SetControlStyle(S);
    TStdControl::SetAutoSize(Value);
}

// The height follows the font: the text's height and room for the frame and margins.
bool TCustomEdit::CanAutoSize(int&, int& NewHeight) {
    NewHeight = FMeasure.TextHeight("W") + 8;
    return true;
}

// --- The selection ----------------------------------------------------------------------------

// Typing moves through the text a character at a time, so the search starts from the last
// character found (or from the start, whichever is nearer); text of single-byte characters
// needs none.
std::size_t TCustomEdit::ByteOf(int Index) const {
    Index = std::clamp(Index, 0, FLength);
    if (std::size_t(FLength) == FValue.size()) return std::size_t(Index);
    if (!FValid) return Utf8Offset(FValue, std::size_t(Index));
    int At = FHintIndex;
    std::size_t Pos = FHintByte;
    if (Index < At - Index) {
        At = 0;
        Pos = 0;
    }
    for (; At < Index; ++At) Utf8Next(FValue, Pos);
    for (; At > Index; --At) Pos = Utf8Prev(FValue, Pos);
    FHintIndex = At;
    FHintByte = Pos;
    return Pos;
}

void TCustomEdit::Recount() {
    FLength = static_cast<int>(Utf8Length(FValue));
    FValid = Utf8IsValid(FValue);
    FHintIndex = 0;
    FHintByte = 0;
    FCharEnds.clear();
}

int TCustomEdit::SelStart() const {
    return std::min(FAnchor, FCaret);
}

int TCustomEdit::SelLength() const {
    return std::abs(FCaret - FAnchor);
}

std::string TCustomEdit::SelText() const {
    const std::size_t From = ByteOf(SelStart());
    return FValue.substr(From, ByteOf(SelStart() + SelLength()) - From);
}

void TCustomEdit::Select(int Anchor, int Caret) {
    const int Len = TextLength();
    Anchor = std::clamp(Anchor, 0, Len);
    Caret = std::clamp(Caret, 0, Len);
    if (Anchor == FAnchor && Caret == FCaret) return;
    FAnchor = Anchor;
    FCaret = Caret;
    ScrollCaretIntoView();
    RestartBlink();
    Invalidate();
}

void TCustomEdit::MoveCaret(int Index, bool Extend) {
    Select(Extend ? FAnchor : Index, Index);
}

void TCustomEdit::SetSelStart(int Value) {
    Select(Value, Value);
}

void TCustomEdit::SetSelLength(int Value) {
    const int Start = SelStart();
    Select(Start, Start + Value);
}

void TCustomEdit::SetSelText(const std::string& Value) {
    ReplaceSelection(Value);
}

void TCustomEdit::SelectAll() {
    Select(0, TextLength());
}

// --- Changing the text ------------------------------------------------------------------------

void TCustomEdit::Splice(int Start, int Count, const std::string& Insert, int Caret) {
    const std::size_t From = ByteOf(Start), To = ByteOf(Start + Count);
    FAnchor = FCaret = Caret;
    // Replacing characters with the same ones changes nothing and reports nothing.
    if (FValue.compare(From, To - From, Insert) != 0) {
        const int OldLength = FLength;
        const bool Stepwise = FValid && Utf8IsValid(Insert);
        FValue.replace(From, To - From, Insert);
        if (Stepwise) {
            const int Inserted = static_cast<int>(Utf8Length(Insert));
            FLength += Inserted - Count;
            FHintIndex = Start;
            FHintByte = From;
            UpdateCharEnds(Start, Count, Inserted, OldLength, From);
        } else {
            // Ill-formed bytes may join with their neighbours into other characters.
            Recount();
        }
        const TLiveToken Alive = LiveToken();
        FApplying = true;
        Perform(CM_TEXTCHANGED);
        if (!Alive.Alive()) return;
        FApplying = false;
    }
    // The selection an OnChange handler left stands (limited to the text it left).
    Select(FAnchor, FCaret);
    ScrollCaretIntoView();
    RestartBlink();
    Invalidate();
}

// Undo brings back the text and the selection as they were: it records the replaced characters,
// not the whole text, so that a keystroke costs what it changes.
void TCustomEdit::ReplaceSelection(const std::string& Insert) {
    const int Start = SelStart(), Count = SelLength();
    const std::size_t From = ByteOf(Start);
    FUndoText = FValue.substr(From, ByteOf(Start + Count) - From);
    FUndoStart = Start;
    FUndoLength = static_cast<int>(Utf8Length(Insert));
    FUndoCaret = FCaret;
    FUndoAnchor = FAnchor;
    FCanUndo = true;
    FModified = true;
    Splice(Start, Count, Insert, Start + FUndoLength);
}

bool TCustomEdit::UserReplace(const std::string& Insert) {
    if (FReadOnly) {
        Beep();
        return false;
    }
    std::string Fitting = Insert;
    const int Wanted = static_cast<int>(Utf8Length(Insert));
    if (FMaxLength > 0 && Wanted > 0) {
        const int Room = FMaxLength - (TextLength() - SelLength());
        if (Wanted > Room) {
            Beep();
            if (Room <= 0) return false;
            Fitting = Utf8Copy(Insert, 0, std::size_t(Room));
        }
    }
    if (Fitting.empty() && !HasSelection()) return false;
    ReplaceSelection(Fitting);
    return true;
}

// Undoing again redoes: the step undone becomes the undo step.
void TCustomEdit::Undo() {
    if (!FCanUndo) return;
    const int Start = FUndoStart, Length = FUndoLength;
    const int Anchor = FUndoAnchor, Caret = FUndoCaret;
    const std::string Restore = std::move(FUndoText);
    const std::size_t From = ByteOf(Start);
    FUndoText = FValue.substr(From, ByteOf(Start + Length) - From);
    FUndoLength = static_cast<int>(Utf8Length(Restore));
    FUndoCaret = FCaret;
    FUndoAnchor = FAnchor;
    FModified = true;
    const TLiveToken Alive = LiveToken();
    Splice(Start, Length, Restore, Caret);
    if (Alive.Alive()) Select(Anchor, Caret);
}

void TCustomEdit::ClearSelection() {
    Perform(WM_CLEAR);
}

void TCustomEdit::Clear() {
    SetText("");
}

void TCustomEdit::CopyToClipboard() {
    Perform(WM_COPY);
}

void TCustomEdit::CutToClipboard() {
    Perform(WM_CUT);
}

void TCustomEdit::PasteFromClipboard() {
    Perform(WM_PASTE);
}

// Text set from outside starts afresh: caret at the start, nothing to undo, not modified.
// The edit's own change ends here: text an OnChange handler sets in turn comes from outside.
void TCustomEdit::TextChanged() {
    if (!FApplying) {
        FAnchor = FCaret = 0;
        FScrollX = 0;
        FCanUndo = false;
        FModified = false;
    }
    FApplying = false;
    Change();
}

void TCustomEdit::Change() {
    CallEvent(OnChange, this);
}

// --- Words ------------------------------------------------------------------------------------

// Words are runs of characters between blanks; a password is one word.
int TCustomEdit::PrevWordStart(int Index) const {
    if (FPasswordChar) return 0;
    const std::u32string C = CodePoints(FValue);
    while (Index > 0 && IsBlank(C[std::size_t(Index - 1)])) --Index;
    while (Index > 0 && !IsBlank(C[std::size_t(Index - 1)])) --Index;
    return Index;
}

int TCustomEdit::NextWordStart(int Index) const {
    const std::u32string C = CodePoints(FValue);
    const int N = static_cast<int>(C.size());
    if (FPasswordChar) return N;
    while (Index < N && !IsBlank(C[std::size_t(Index)])) ++Index;
    while (Index < N && IsBlank(C[std::size_t(Index)])) ++Index;
    return Index;
}

// The word (or the run of blanks) at a character, without what follows it.
void TCustomEdit::SelectWordAt(int Index) {
    const std::u32string C = CodePoints(FValue);
    const int N = static_cast<int>(C.size());
    if (N == 0) return;
    if (FPasswordChar) {
        SelectAll();
        return;
    }
    Index = std::clamp(Index, 0, N - 1);
    const bool Blank = IsBlank(C[std::size_t(Index)]);
    int Start = Index, End = Index;
    while (Start > 0 && IsBlank(C[std::size_t(Start - 1)]) == Blank) --Start;
    while (End < N && IsBlank(C[std::size_t(End)]) == Blank) ++End;
    Select(Start, End);
}

// --- Keys -------------------------------------------------------------------------------------

void TCustomEdit::DeleteBackward(bool Word) {
    if (FReadOnly) {
        Beep();
        return;
    }
    if (!HasSelection()) {
        if (FCaret == 0) return;
        FAnchor = FCaret;
        FCaret = Word ? PrevWordStart(FCaret) : FCaret - 1;
    }
    UserReplace("");
}

void TCustomEdit::DeleteForward(bool Word) {
    if (FReadOnly) {
        Beep();
        return;
    }
    if (!HasSelection()) {
        if (FCaret == TextLength()) return;
        FAnchor = FCaret;
        FCaret = Word ? NextWordStart(FCaret) : FCaret + 1;
    }
    UserReplace("");
}

void TCustomEdit::KeyCommand(int Key) {
    const bool Shift = Held(VK_SHIFT), Ctrl = Held(VK_CONTROL);
    switch (Key) {
        case VK_LEFT:
        case VK_UP:
            if (Ctrl)
                MoveCaret(PrevWordStart(FCaret), Shift);
            else if (HasSelection() && !Shift)
                MoveCaret(SelStart(), false);
            else
                MoveCaret(FCaret - 1, Shift);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (Ctrl)
                MoveCaret(NextWordStart(FCaret), Shift);
            else if (HasSelection() && !Shift)
                MoveCaret(SelStart() + SelLength(), false);
            else
                MoveCaret(FCaret + 1, Shift);
            break;
        case VK_HOME:
            MoveCaret(0, Shift);
            break;
        case VK_END:
            MoveCaret(TextLength(), Shift);
            break;
        case VK_DELETE:
            if (Shift)
                Perform(WM_CUT);
            else
                DeleteForward(Ctrl);
            break;
        case VK_INSERT:
            if (Ctrl)
                Perform(WM_COPY);
            else if (Shift)
                Perform(WM_PASTE);
            break;
        case 'A':
            if (Ctrl) SelectAll();
            break;
        case 'C':
            if (Ctrl) Perform(WM_COPY);
            break;
        case 'X':
            if (Ctrl) Perform(WM_CUT);
            break;
        case 'V':
            if (Ctrl) Perform(WM_PASTE);
            break;
        case 'Z':
            if (Ctrl) Undo();
            break;
        default:
            break;
    }
}

// Printable characters are typed; Backspace (character 8) deletes. Other control characters
// and Ctrl combinations (the shortcuts come as keys) type nothing.
void TCustomEdit::TypeChar(char32_t Char) {
    if (Char == 8) {
        DeleteBackward(Held(VK_CONTROL));
        return;
    }
    if (Char < 32 || Char == 127) return;
    if (Held(VK_CONTROL) && !Held(VK_MENU)) return;
    UserReplace(Utf8Encode(Char));
}

// Pasted characters pass the key step one by one, as typed ones do; the ones it lets through
// (perhaps changed) replace the selection together, as one change.
void TCustomEdit::Paste() {
    const std::string Pasted = FirstLine(Backend().ClipboardText());
    std::string Passed;
    const TLiveToken Alive = LiveToken();
    for (std::size_t Pos = 0; Pos < Pasted.size();) {
        char32_t Key = Utf8Next(Pasted, Pos);
        KeyPress(Key);
        if (!Alive.Alive()) return;
        if (Key >= 32 && Key != 127) Utf8Append(Passed, Key);
    }
    if (!Passed.empty()) UserReplace(Passed);
}

void TCustomEdit::DoEnter() {
    // Focus by the keyboard selects everything; a press places the caret instead.
    if (FAutoSelect && !FMouseFocusing) SelectAll();
    TStdControl::DoEnter();
}

void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED: {
            const TLiveToken Alive = LiveToken();
            TStdControl::Dispatch(Message);
            if (Alive.Alive()) TextChanged();
            return;
        }
        case CM_FONTCHANGED: {
            const TLiveToken Alive = LiveToken();
            TStdControl::Dispatch(Message);
            if (!Alive.Alive()) return;
            FMeasure.SetFont(Font());
            FCharEnds.clear();
            AdjustSize();
            ScrollCaretIntoView();
            return;
        }
        case CM_ENABLEDCHANGED:
            FMouseSelecting = false;
            break;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

}  // namespace morvane
