#pragma once
// TMemo: an edit of several lines.
//
//   Memo.h          the interface
//   Memo.cpp        the lines, the caret and selection, typing, keys and the clipboard
//   MemoView.cpp    wrapping, scrolling, the mouse, the caret's blink and painting
//   (gui/streaming/MemoProperties.cpp: the published properties)
//
// The text is its lines; Lines reads and changes them, Text joins them with "\n". Positions
// (SelStart, SelLength) count characters (code points), a line break as one. WordWrap breaks
// lines that do not fit at the last space before the edge (a word longer than the line is
// broken where it must); without it a long line scrolls sideways. ScrollBars adds the bars the
// user asks for (the horizontal one only without WordWrap).
//
// Keys: the arrows move by character and by displayed row (Ctrl+Left/Right by word), Home and
// End to the row's ends, Ctrl+Home/End to the text's, Page Up/Down by a view; Shift extends the
// selection. Enter starts a new line (unless WantReturns is off: then Ctrl+Enter does, and
// Enter is the form's), Tab types a tab when WantTabs is on. Backspace and Delete remove a
// character (Ctrl: a word) or the selection; Ctrl+A selects all; Ctrl+C / Ctrl+Insert copy,
// Ctrl+X / Shift+Delete cut, Ctrl+V / Shift+Insert paste. A read-only memo moves and copies
// only. The mouse places the caret, a drag selects, a double-click selects a word. OnChange
// fires after every change the user makes and after changes of Lines or Text from code.

#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
MORVANE_API const TEnumNames& EnumNamesOf(TScrollStyle);

class TCustomMemo;

// A place in the text: a line and a byte offset in it (always at a character's start).
struct MORVANE_API TMemoPos {
    int Line = 0;
    int Offset = 0;
    friend bool operator==(const TMemoPos&, const TMemoPos&) = default;
    friend auto operator<=>(const TMemoPos&, const TMemoPos&) = default;
};

class MORVANE_API TCustomMemo : public TStdControl {
  public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;
    static const TClassInfo& ClassInfo();

    TStrings& Lines() { return *FLinesView; }
    const TStrings& Lines() const { return *FLinesView; }
    void SetLines(const TStrings& Value) { FLinesView->Assign(Value); }
    std::string MemoText() const;
    void SetMemoText(const std::string& Value);

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    // The most characters the user can enter (line breaks count); 0 is no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    // The selection, in characters from the text's start; values are limited to the text.
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    std::string SelText() const;
    // Replaces the selection (read-only or not: this is the program's change).
    void SetSelText(const std::string& Value);
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Clear();
    // The caret as (character in its line, line).
    TPoint CaretPos() const;
    void SetCaretPos(TPoint Value);

    // The view: the first row shown, how many rows fit, where the text is drawn, the rows
    // the lines wrap into, and whether the caret shows now.
    int TopRow() const { return FTopRow; }
    void SetTopRow(int Value);
    int VisibleRows() const;
    int RowCount() const;
    TRect TextRect() const;
    bool CaretShown() const { return FBlink.On() && Focused(); }
    // The client point of the caret's top.
    TPoint CaretPoint() const;

    TNotifyEvent OnChange;

  protected:
    virtual void Change();
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;
    void Resize() override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    class TMemoLines;
    friend class TMemoLines;
    struct TRow {
        int Line;
        int Start;  // byte offsets in the line
        int End;
    };

    // Memo.cpp: the text.
    int CharIndex(TMemoPos P) const;
    TMemoPos PosOfChar(int Index) const;
    int TextLength() const;
    bool HasSelection() const { return FAnchor != FCaret; }
    TMemoPos SelFirst() const { return std::min(FAnchor, FCaret); }
    TMemoPos SelLast() const { return std::max(FAnchor, FCaret); }
    void Select(TMemoPos Anchor, TMemoPos Caret);
    void MoveCaret(TMemoPos P, bool Extend);
    std::string TextBetween(TMemoPos A, TMemoPos B) const;
    // Replaces the selection with Insert and puts the caret after it.
    void ReplaceSelection(const std::string& Insert);
    // The user's replacement: refused (with a beep) while read-only or beyond MaxLength.
    bool UserReplace(const std::string& Insert);
    TMemoPos NextChar(TMemoPos P) const;
    TMemoPos PrevChar(TMemoPos P) const;
    TMemoPos NextWord(TMemoPos P) const;
    TMemoPos PrevWord(TMemoPos P) const;
    void KeyCommand(int Key);
    void TypeChar(char32_t Char);
    void TextChanged();

    // MemoView.cpp: layout, scrolling, the caret and painting.
    void Relayout() const;
    const std::vector<TRow>& Rows() const;
    int RowOf(TMemoPos P) const;
    int XInRow(const TRow& Row, int Offset) const;
    TMemoPos PosInRow(int Row, int X) const;
    TMemoPos PosAtPoint(TPoint P) const;
    void MoveByRows(int Delta, bool Extend);
    void ScrollCaretIntoView();
    void UpdateScrollBars();
    int FrameWidth() const;
    void RestartBlink();
    void StopBlink();

    std::vector<std::string> FLines{""};   // never empty: an empty memo has one empty line
    std::unique_ptr<TStrings> FLinesView;  // a TMemoLines
    TMemoPos FAnchor, FCaret;
    int FDesiredX = -1;  // the x that Up and Down keep, -1 when the caret moved otherwise
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    bool FReadOnly = false;
    bool FWantReturns = true;
    bool FWantTabs = false;
    int FMaxLength = 0;
    bool FHideSelection = true;
    TBorderStyle FBorderStyle = bsSingle;
    bool FModified = false;
    int FTopRow = 0;
    int FScrollX = 0;
    TCaretBlink FBlink;
    bool FMouseSelecting = false;
    TScrollBar* FVertBar = nullptr;
    TScrollBar* FHorzBar = nullptr;
    mutable std::vector<TRow> FRows;
    mutable bool FLayoutValid = false;
    mutable int FLayoutWidth = -1;
    mutable TCanvas FMeasure;
};

class MORVANE_API TMemo : public TCustomMemo {
  public:
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// Makes TMemo known to the class registry for form files.
MORVANE_API void RegisterMemoClasses();

}  // namespace morvane
