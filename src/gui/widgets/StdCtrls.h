#pragma once
// The standard controls: TButton, TCustomEdit / TEdit, TCustomLabel / TLabel and TScrollBar,
// with TStdControl, the base of the windowed ones. Panels are in gui/Panels.h.
//
// Each windowed standard control draws the classic 3-D look from the system colours, or the
// themed look while theme services are on and the control did not refuse them when its window
// was made (gui/Themes.h). Their own behaviour (pressing, typing, scrolling) lives in
// DefaultHandler, as a native control's would: an override of WndProc or Dispatch sees every
// message before it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Export.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"
#include "gui/styles/Themes.h"
#include "gui/widgets/ButtonPress.h"
#include "gui/widgets/CaretBlink.h"
#include "gui/widgets/Stepping.h"

namespace morvane {

class TClassInfo;
class TEnumNames;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// A label's vertical placement (TTextLayout of the classic library; that name is the text
// layout of gfx here).
enum TTextLayoutKind { tlTop, tlCenter, tlBottom };
// The border of an edit or panel: bsNone or bsSingle of TFormBorderStyle.
using TBorderStyle = TFormBorderStyle;

// The value names of the enumerations here, for form files (gui/Properties.h).
MORVANE_API const TEnumNames& EnumNamesOf(TAlignment);
MORVANE_API const TEnumNames& EnumNamesOf(TTextLayoutKind);

// Makes every standard control known to the class registry, so that form files can name them:
// TButton, TEdit, TLabel, TScrollBar, TPanel, the check boxes, radio buttons, track bars and
// speed buttons, the up-down and page controls, the list box, the list view, the combo boxes
// and the memo.
MORVANE_API void RegisterStdControlClasses();

// Whether Control's form hides a keyboard cue now (UISF_HIDEACCEL, UISF_HIDEFOCUS).
MORVANE_API bool KeyboardCueHidden(TControl& Control, unsigned Flag);

// --- TStdControl ------------------------------------------------------------------------------

// A windowed standard control: a window that paints itself, themed or classic. It takes part
// in the theme handshake (asked when its window is made) and repaints when the theme or the
// keyboard cues change.
class MORVANE_API TStdControl : public TCustomControl {
  public:
    explicit TStdControl(TComponent* AOwner);
    ~TStdControl() override;
    // The themed look is drawn now.
    bool Themed() const { return FThemeLink.Themed(); }
    const TThemeLink& ThemeLink() const { return FThemeLink; }

  protected:
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;

  private:
    TThemeLink FThemeLink;
};

// --- TButton ----------------------------------------------------------------------------------

// A push button. The left button pressed over it shows it pressed while the pointer stays
// inside; the release inside clicks. Space pressed while it has the focus does the same, and
// Enter clicks it at once. Default makes it the form's default button (Enter anywhere on the
// form clicks it, unless another button has the focus), Cancel the form's cancel button
// (Escape). An "&" in the caption marks the accelerator (Alt+letter, or the letter alone when
// the focused control takes no characters). A click sets the form's ModalResult to the
// button's, which closes a modal form when not mrNone.
//
// Press states (mouse):
//   state      event                       next       effect
//   up         left press                  tracking   focus, capture, pressed look
//   tracking   move out / back in          tracking   pressed look off / on
//   tracking   release inside              up         Click
//   tracking   release outside, capture    up         -
//              lost, disabled
// Press states (Space, while focused and not tracking the mouse):
//   up         Space down                  space      pressed look
//   space      Space up                    up         Click
//   space      focus lost, disabled        up         -
class MORVANE_API TButton : public TStdControl, public IDialogButton {
  public:
    explicit TButton(TComponent* AOwner);
    ~TButton() override;
    static const TClassInfo& ClassInfo();

    bool IsDefaultButton() const override { return FDefault; }
    bool IsCancelButton() const override { return FCancel; }

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    void Click() override;
    void SetParent(TWinControl* AParent) override;

    // What the button shows now: pressed, under the pointer (themed look), and the frame of
    // the button Enter clicks (it has the focus, or it is the default and no other button
    // has the focus).
    bool Pressed() const { return FPress.Pressed(); }
    bool Hot() const { return FPress.Hot(); }
    bool DefaultLook() const;

  protected:
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

  private:
    // Makes the button its form's default or cancel button when Default or Cancel is set.
    void RegisterWithForm();
    void LeaveForm(TForm* Form);
    void InvalidateFormDefault();
    void PaintThemed(TCanvas& C);
    void PaintClassic(TCanvas& C);
    unsigned CaptionFormat();

    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    TButtonPress FPress;
};

// --- TCustomEdit, TEdit -----------------------------------------------------------------------

// A control that works an edit from beside it (an up-down): the edit offers it each key down
// before its own keys, and it answers true for a key it took. It clears itself from the edit
// (SetBuddy(nullptr)) before it goes.
class MORVANE_API IEditBuddy {
  public:
    virtual bool BuddyKeyDown(int Key) = 0;

  protected:
    ~IEditBuddy() = default;
};

// A single-line text box. The caret blinks while it has the focus (a system timer on the
// application clock); the text scrolls sideways to keep the caret in view. Positions count
// characters (code points): the selection runs from an anchor to the caret, SelStart being the
// smaller of the two.
//
// Keys: Left/Right (Up/Down alike) by character, with Ctrl by word; Home/End; Shift with any of
// them extends the selection; Backspace and Delete (with Ctrl: to the word's edge); Ctrl+A
// selects all; Ctrl+C / Ctrl+Insert copy, Ctrl+X / Shift+Delete cut, Ctrl+V / Shift+Insert
// paste (through the backend's clipboard), Ctrl+Z undoes the last change (and again redoes
// it). The mouse places the caret, Shift+press extends, dragging selects (scrolling when it
// leaves the text), a double click selects a word. Typing, pasting and deleting as the user
// does respect MaxLength and ReadOnly (refused input beeps); setting Text from code does not.
// A password edit shows PasswordChar for every character and neither copies nor cuts.
//
// Every character the user enters passes the key step first (KeyPress, which fires
// OnKeyPress): typed ones as WM_CHAR does, pasted ones one by one, so a handler or a
// descendant that zeroes a character keeps it out either way (a paste keeps the characters
// that passed).
class MORVANE_API TCustomEdit : public TStdControl {
  public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;
    // Publishes nothing of its own; TEdit publishes the edit's properties.
    static const TClassInfo& ClassInfo();

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsNone or bsSingle; other values raise EInvalidArgument.
    void SetBorderStyle(TBorderStyle Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    // The most characters the user can enter; 0 is no limit. Negative values raise
    // EInvalidArgument. Text longer already stays as it is.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    char32_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char32_t Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    void SetAutoSize(bool Value) override;

    // The selection. Setting SelStart collapses the selection there; SelLength extends it
    // from SelStart (the caret goes to its end). Values are limited to the text.
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    std::string SelText() const;
    // Replaces the selection, as typing does but without the MaxLength and ReadOnly rules.
    void SetSelText(const std::string& Value);
    // The caret, the moving end of the selection.
    int CaretPos() const { return FCaret; }

    // The control working this edit from beside it, or none.
    IEditBuddy* Buddy() const { return FBuddy; }
    void SetBuddy(IEditBuddy* Value) { FBuddy = Value; }

    void SelectAll();
    void ClearSelection();
    void Clear();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    bool CanUndo() const { return FCanUndo; }
    void Undo();
    void ClearUndo() { FCanUndo = false; }

    // The view, for painting and tests: where the text is drawn (client coordinates), how far
    // it is scrolled, the x of the gap before a character, the character gap nearest to a
    // client x, and whether the caret is drawn now (focused and in the visible blink phase).
    TRect TextRect() const;
    int ScrollOffset() const { return FScrollX; }
    int CharX(int Index) const;
    int CharAtX(int X) const;
    bool CaretShown() const { return FBlink.On() && Focused(); }

    TNotifyEvent OnChange;

  protected:
    virtual void Change();
    void DoEnter() override;
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;

  private:
    // Edit.cpp: the text and the selection. The edit keeps its text itself (WM_SETTEXT,
    // WM_GETTEXT), so that typing changes it in place instead of copying the whole line.
    int TextLength() const { return FLength; }
    // The byte where character Index starts (Index limited to the text).
    std::size_t ByteOf(int Index) const;
    // Counts the characters anew after a change the edit cannot follow step by step.
    void Recount();
    bool HasSelection() const { return FAnchor != FCaret; }
    void Select(int Anchor, int Caret);
    void MoveCaret(int Index, bool Extend);
    // Replaces the selection as the user does; false (with a beep) when refused.
    bool UserReplace(const std::string& Insert);
    // Replaces the selection with Insert, records the undo step and leaves the caret after it.
    void ReplaceSelection(const std::string& Insert);
    // Replaces Count characters from Start with Insert, reports the change and leaves the
    // caret at Caret.
    void Splice(int Start, int Count, const std::string& Insert, int Caret);
    void DeleteBackward(bool Word);
    void DeleteForward(bool Word);
    int PrevWordStart(int Index) const;
    int NextWordStart(int Index) const;
    void SelectWordAt(int Index);
    void KeyCommand(int Key);
    void TypeChar(char32_t Char);
    void Paste();
    void TextChanged();
    // EditView.cpp: display, scrolling, the caret and the mouse.
    // The displayed characters From … To (the password character for each, when set).
    std::string DisplayPart(int From, int To) const;
    // The right end of each character of the displayed text, from the text's start, measured
    // whole only after a change from outside; the edit's own changes measure the characters
    // they touch and shift the rest (UpdateCharEnds).
    const std::vector<int>& CharEnds() const;
    // After Count characters from Start were replaced by Inserted ones (the text's length
    // before was OldLength); StartByte is where Start begins in the new text.
    void UpdateCharEnds(int Start, int Count, int Inserted, int OldLength, std::size_t StartByte);
    int FrameWidth() const;
    void ScrollCaretIntoView();
    void RestartBlink();
    void StopBlink();
    void InvalidateCaret();
    void MouseSelect(TPoint P, bool Start, bool Extend);
    void PaintFrame(TCanvas& C);
    void PaintText(TCanvas& C);

    bool FAutoSelect = true;
    TBorderStyle FBorderStyle = bsSingle;
    bool FHideSelection = true;
    int FMaxLength = 0;
    bool FModified = false;
    char32_t FPasswordChar = 0;
    bool FReadOnly = false;
    std::string FValue;          // the text
    int FLength = 0;             // its characters
    bool FValid = true;          // whether it is well-formed UTF-8 (else changes are counted anew)
    mutable int FHintIndex = 0;  // a character whose byte ByteOf knows, to start from
    mutable std::size_t FHintByte = 0;
    int FAnchor = 0;
    int FCaret = 0;
    int FScrollX = 0;
    mutable std::vector<int> FCharEnds;
    TCaretBlink FBlink;
    bool FMouseSelecting = false;
    bool FMouseFocusing = false;
    bool FApplying = false;  // the text is being changed by the edit itself
    // Undo replaces FUndoLength characters from FUndoStart with FUndoText.
    bool FCanUndo = false;
    std::string FUndoText;
    int FUndoStart = 0;
    int FUndoLength = 0;
    int FUndoAnchor = 0;
    int FUndoCaret = 0;
    IEditBuddy* FBuddy = nullptr;
    mutable TCanvas FMeasure;  // measures the text in the control's font
};

class MORVANE_API TEdit : public TCustomEdit {
  public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// --- TCustomLabel, TLabel ---------------------------------------------------------------------

// A caption without a window. AutoSize fits the control to the caption (with WordWrap, the
// height to the wrapped caption at the current width; a right-aligned label keeps its right
// edge). A transparent label shows its parent through. "&" marks the accelerator unless
// ShowAccelChar is off: Alt+letter (or the letter, when the focused control takes no
// characters) focuses FocusControl. A disabled label draws its caption embossed.
class MORVANE_API TCustomLabel : public TGraphicControl {
  public:
    explicit TCustomLabel(TComponent* AOwner);
    ~TCustomLabel() override;
    // Publishes nothing of its own; TLabel publishes the label's properties.
    static const TClassInfo& ClassInfo();

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayoutKind Layout() const { return FLayout; }
    void SetLayout(TTextLayoutKind Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    void SetAutoSize(bool Value) override;
    // Fits the control to the caption when AutoSize is on.
    void AdjustSize() override;

  protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    // Draws (or with DT_CALCRECT measures) the caption into Rect.
    virtual void DoDrawText(TCanvas& C, TRect& Rect, unsigned Flags);

  private:
    void CMDialogChar(TMessage& Message);

    TAlignment FAlignment = taLeftJustify;
    TTextLayoutKind FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
    TCanvas FMeasure;  // measures the caption outside painting
};

class MORVANE_API TLabel : public TCustomLabel {
  public:
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// --- TScrollBar -------------------------------------------------------------------------------

enum TScrollBarKind { sbHorizontal, sbVertical };
// What moved the scroll bar, in the order of the SB_ codes.
enum TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll,
};
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;
MORVANE_API const TEnumNames& EnumNamesOf(TScrollBarKind);
MORVANE_API const TEnumNames& EnumNamesOf(TScrollCode);

// The parts of a scroll bar, from the top (left) end.
enum class TScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A scroll bar control. Position runs from Min to the largest position, Max − PageSize + 1
// (Max without a page). Every user action goes through OnScroll with its scroll code and the
// position it leads to; the position the handler leaves in ScrollPos is applied, and OnChange
// fires when Position changed. The arrows step by SmallChange, the track on either side of
// the thumb by LargeChange, both repeating while held (first after 400 ms, then every 50 ms;
// a page stops when the thumb reaches the pointer). Dragging the thumb reports scTrack for
// every new position and scPosition on release; every mouse action ends with scEndScroll.
// With the focus, the arrow keys step, Page Up/Down page, Home/End go to scTop/scBottom, and
// scEndScroll follows when the key comes up. The thumb is as long as PageSize is of the range
// (at least 8 pixels; as long as the bar is thick without a page); a bar without room to move
// shows no thumb and ignores input.
class MORVANE_API TScrollBar : public TStdControl {
  public:
    explicit TScrollBar(TComponent* AOwner);
    ~TScrollBar() override;
    static const TClassInfo& ClassInfo();

    TScrollBarKind Kind() const { return FKind; }
    // A new kind swaps width and height.
    void SetKind(TScrollBarKind Value);
    int Min() const { return FMin; }
    void SetMin(int Value) { SetParams(FAskedPosition, Value, FMax); }
    int Max() const { return FMax; }
    void SetMax(int Value) { SetParams(FAskedPosition, FMin, Value); }
    int Position() const { return FPosition; }
    void SetPosition(int Value) { SetParams(Value, FMin, FMax); }
    // Negative values raise EInvalidArgument; a page larger than the range is allowed.
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    // 1 to 32767; other values raise ERangeError.
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int Value);
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int Value);
    // Sets the range and position at once; AMax < AMin raises EInvalidOperation and changes
    // nothing. The position is limited to the range; OnChange fires when it changed. A
    // position beyond the largest one is remembered as asked for, and taken as far as a later
    // range or page allows (so the range and the page may be set in either order).
    void SetParams(int APosition, int AMin, int AMax);
    // The largest position: Max − PageSize + 1 with a page, Max without; never below Min.
    int MaxPosition() const;

    // Geometry, in client coordinates.
    TRect PartRect(TScrollBarPart Part) const;
    TScrollBarPart PartAt(TPoint P) const;
    // The part held down now (None when idle).
    TScrollBarPart PressedPart() const { return FPressedPart; }

    TScrollEvent OnScroll;
    TNotifyEvent OnChange;

  protected:
    // Fires OnScroll.
    virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);
    virtual void Change();
    // Range and position read from a form file are checked once all have arrived.
    void Loaded() override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

  private:
    struct TGeometry {
        TRect LineUp, LineDown, Track, Thumb;
        bool HasThumb = false;
    };
    TGeometry Geometry() const;
    bool Vertical() const { return FKind == sbVertical; }
    bool CanMove() const;
    // The scroll step: the handler sees the position the code leads to and may change it.
    // False when the control went away meanwhile.
    bool DoScroll(TScrollCode Code, std::int64_t NewPos);
    // One step of the keys or of a held part.
    void StepBy(TRangeStep Step);
    // Mouse and keys.
    void PressPart(TScrollBarPart Part, TPoint P);
    void RepeatStep();
    void DragThumb(TPoint P);
    void Release();
    int TrackPosAt(TPoint P) const;
    // ScrollBarView.cpp.
    void PaintClassic(TCanvas& C, const TGeometry& G);
    void PaintThemed(TCanvas& C, const TGeometry& G);

    TScrollBarKind FKind = sbHorizontal;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FAskedPosition = 0;  // the position last set, before the page limited it
    int FPageSize = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
    TScrollBarPart FPressedPart = TScrollBarPart::None;
    TScrollBarPart FHotPart = TScrollBarPart::None;
    bool FRepeatPaused = false;  // the pointer left the held part
    TPoint FLastMouse;
    int FGrabOffset = 0;  // the pointer's distance from the thumb's start when grabbed
    int FTrackPos = 0;    // the position the thumb is dragged to
    bool FKeyScrolled = false;
    TPressRepeat FRepeat;
};

// A scroll bar of Kind owned by Parent and placed on it, hidden until shown, outside the tab
// order: the bars a scrolling control keeps along its edges.
MORVANE_API TScrollBar* AddChildScrollBar(TWinControl& Parent, TScrollBarKind Kind);

}  // namespace morvane
