#pragma once
// Controls and windows: TControl, TWinControl, TCustomControl, TGraphicControl, and the window
// functions (handles, SendMessage, PostMessage).
//
// For the runtime (application loop) engineer:
//   - HWND is an id, never a pointer. FindControl(hwnd) answers nullptr once the window is gone;
//     drop posted messages and timers whose window FindControl no longer knows.
//   - PostMessage is declared here and implemented in Application.cpp (the posted queue);
//     deliver a posted message with SendMessage(hwnd, ...) when its turn comes.
//   - SendToAllWindows(WM_SYSCOLORCHANGE) (or WM_PALETTECHANGED, WM_THEMECHANGED) when those
//     change: every form gets it and passes it on to every window inside (Broadcast).
//   - Idle painting: call PaintPendingForms() (gui/Forms.h) when the queue is empty.
// For the input engineer: the mouse steps (MouseDown, MouseMove, MouseUp, Click, DblClick,
// DoMouseWheel, DoContextPopup) and key steps (KeyDown, KeyPress, KeyUp) are virtual; the
// window messages reach them through Dispatch (WMLButtonDown, WMKeyDown, ...). Capture is
// SetCaptureControl; focus is TWinControl::SetFocus and the form's ActiveControl.
//
// The message path is WndProc -> Dispatch -> DefaultHandler. Inherited handling inside a
// handler is Base::Dispatch(msg); a class's Dispatch switches on what it handles and passes
// everything else to its base's Dispatch. TControl::Dispatch ends in DefaultHandler.
//
// Painting: Invalidate marks damage only (a window's own Invalidate leaves its child windows
// alone, as with clipped children); the loop paints when idle; Update paints pending damage
// now; Repaint and Refresh invalidate and update (an opaque graphic control's Repaint paints
// itself at once, without its parent). Canvases work outside a paint pass too (clip = the
// visible part of the client rectangle): drawing goes to the form's back buffer and is shown
// at the next idle step or Update.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "core/Set.h"
#include "core/Types.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gfx/Region.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Component.h"
#include "gui/kernel/Messages.h"

namespace morvane {

class TControl;
class TWinControl;
class TForm;
class TAction;
class TDragObject;

// A window's id; 0 is no window. Ids are never reused within a process.
using HWND = std::uintptr_t;

// --- Enumerations and sets --------------------------------------------------------------------

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
using TAlignSet = TSet<TAlign>;
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
    csNeedsBorderPaint,
    csParentBackground,
};
using TControlStyle = TSet<TControlStyleItem>;

enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
    csRecreating,
    csAligning,
};
using TControlState = TSet<TControlStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble (gui/Backend.h).
using TShiftState = TSet<TShiftStateBit>;

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum THelpType { htKeyword, htContext };
enum TDragMode { dmManual, dmAutomatic };
// Docking (dkDock) is accepted as a value; docking itself is not implemented and a dock drag
// behaves as a plain drag.
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22;

// Options of ControlAtPos / FindChildControl-style searches.
enum TControlAtPosOption { capAllowDisabled, capAllowWinControls, capRecursive };
using TControlAtPosOptions = TSet<TControlAtPosOption>;

// --- Events -----------------------------------------------------------------------------------

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDockEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TCanResizeEvent =
    std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TConstrainedResizeEvent = std::function<void(TObject* Sender, int& MinWidth, int& MinHeight,
                                                   int& MaxWidth, int& MaxHeight)>;
using TAlignPositionEvent =
    std::function<void(TWinControl* Sender, TControl* Control, int& NewLeft, int& NewTop,
                       int& NewWidth, int& NewHeight, TRect& AlignRect)>;

// --- Size constraints -------------------------------------------------------------------------

// Limits of a control's size; 0 means no limit. When a maximum lies below the minimum the
// minimum wins. Every change re-applies the limits to the control at once.
class MORVANE_API TSizeConstraints : public TPersistent {
  public:
    explicit TSizeConstraints(TControl* Control) : FControl(Control) {}
    void Assign(const TPersistent& Source) override;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // Negative values raise EInvalidArgument.
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxWidth(int Value);
    void SetMaxHeight(int Value);
    TControl* Control() const { return FControl; }
    TNotifyEvent OnChange;

  private:
    // Checks and stores one limit; a control that refuses the size it gets (the error goes on
    // to the caller) leaves the old limit in place.
    void Store(int& Limit, int Value);
    void Change();
    TControl* FControl;
    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};

// --- Window creation parameters ----------------------------------------------------------------

struct MORVANE_API TCreateParams {
    std::string Caption;
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = 0;
    // The window class: its name (a standard control "subclasses" a system class by name)
    // and class style (CS_...).
    std::string WinClassName;
    std::uint32_t WindowClassStyle = 0;
};

// A component that can be shown as a popup menu (the menu classes implement it). PopupMenu
// references are plain components so that the control layer does not depend on the menus.
class MORVANE_API IPopupComponent {
  public:
    virtual ~IPopupComponent() = default;
    // Shows the menu at a screen point for the control it was invoked on; returns when the
    // menu closes.
    virtual void PopupFor(TControl* Control, TPoint ScreenPos) = 0;
    // Clicks the enabled, visible item whose shortcut is the key with the shift state and says
    // whether there was one (the focused control's menus see shortcuts before anything else).
    virtual bool ClickShortCut(int VirtualKey, TShiftState Shift) = 0;
};

// A push button that can answer Enter (its Default) or Escape (its Cancel) for its form. The
// dialog keys look for these without knowing the standard controls.
class MORVANE_API IDialogButton {
  public:
    virtual ~IDialogButton() = default;
    virtual bool IsDefaultButton() const = 0;
    virtual bool IsCancelButton() const = 0;
};

// --- TControl ---------------------------------------------------------------------------------

class MORVANE_API TControl : public TComponent {
  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    virtual TWinControl* AsWinControl() { return nullptr; }
    virtual const TWinControl* AsWinControl() const { return nullptr; }

    // The message path (see the top of this file).
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);
    // Runs the message through WndProc now and returns its result.
    LRESULT Perform(unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);

    // Parent. Setting it moves the control (and its window, if any) to the new parent;
    // a window cannot be its own ancestor (EInvalidOperation).
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // Whether the control is visible on screen: Visible and every parent showing.
    virtual bool Showing() const;
    // The form the control is on (its topmost parent when that is a form), or nullptr.
    TForm* ParentForm() const;

    // Bounds in the parent's client coordinates.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Constraints and OnCanResize may change the size asked for.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

    // The client area, in client coordinates (origin 0, 0).
    virtual TRect GetClientRect() const;
    TRect ClientRect() const { return GetClientRect(); }
    int ClientWidth() const { return GetClientRect().Width(); }
    int ClientHeight() const { return GetClientRect().Height(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // The screen position of the client area's top-left corner.
    virtual TPoint GetClientOrigin() const;
    TPoint ClientOrigin() const { return GetClientOrigin(); }
    TPoint ClientToScreen(TPoint P) const;
    TPoint ScreenToClient(TPoint P) const;
    // From this control's client coordinates to AParent's (the direct parent by default);
    // AParent must be an ancestor (EInvalidOperation otherwise).
    TPoint ClientToParent(TPoint P, const TWinControl* AParent = nullptr) const;
    TPoint ParentToClient(TPoint P, const TWinControl* AParent = nullptr) const;

    // Layout.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TSizeConstraints& Constraints() { return *FConstraints; }
    const TSizeConstraints& Constraints() const { return *FConstraints; }
    void SetConstraints(const TSizeConstraints& Value) { FConstraints->Assign(Value); }
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);
    // Asks the parent to align its controls again (after a change of this control).
    void RequestAlign();
    // Sizes the control to its contents when AutoSize is on.
    virtual void AdjustSize();
    // Scales bounds (except csFixedWidth / csFixedHeight dimensions) and font by M / D.
    void ScaleBy(int M, int D);

    // Visibility and state.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show();
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // Enabled and every parent enabled.
    bool IsEnabledInTree() const;

    // Appearance.
    TFont& Font() { return *FFont; }
    const TFont& Font() const { return *FFont; }
    void SetFont(const TFont& Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

    // Hints.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // Text: Caption and Text are one value, kept through WM_SETTEXT / WM_GETTEXT so that a
    // window can keep it elsewhere. Setting a different value sends CM_TEXTCHANGED.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& Value) { SetText(Value); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& Value);
    std::string GetText() const;

    // Reading order.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftScrollBar() const {
        return FBiDiMode != bdLeftToRight && FBiDiMode != bdRightToLeftNoAlign;
    }

    // The action: its properties show on the control, and Click executes it.
    TAction* Action() const { return FAction; }
    void SetAction(TAction* Value);
    // Called by the action when one of its properties changed.
    virtual void ActionChange(TAction* Sender, bool CheckDefaults);

    // Help.
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }
    const std::string& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const std::string& Value) { FHelpKeyword = Value; }
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }

    // Dragging (gui/DragDrop.cpp).
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    // Starts a drag of this control: at once, or once the mouse has moved Threshold pixels
    // (-1: the system's drag distance).
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Ends the drag this control started, dropping on the current target or cancelling.
    void EndDrag(bool Drop);
    bool Dragging() const;
    // The drag target asks: would this control accept Source at (X, Y)?
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DragDrop(TObject* Source, int X, int Y);

    // Style and state.
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }

    // The popup menu (a component implementing IPopupComponent); cleared when it is freed.
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* Value);

    // The mouse is captured by this control (mouse messages come here until released).
    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    // Painting (gui/Painting.cpp).
    virtual void Invalidate();
    // Paints pending damage of this control's window (for a graphic control: its parent's).
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    // Paints the control into Canvas with its top-left at (X, Y) (csPaintCopy is set meanwhile).
    void PaintTo(TCanvas& Canvas, int X, int Y);

    // Z-order among the parent's controls.
    void BringToFront();
    void SendToBack();

    // Whether a point (client coordinates) belongs to the control for mouse routing.
    virtual bool HitTest(TPoint P);

    // Events.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TContextPopupEvent OnContextPopup;
    TNotifyEvent OnResize;
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDrag;
    TStartDockEvent OnStartDock;
    TEndDragEvent OnEndDock;

    // The steps the mouse messages call; public so the input router and tests can drive them.
    virtual void Click();
    virtual void DblClick();

  protected:
    friend class TWinControl;
    friend class TSizeConstraints;
    friend class TDragMachine;

    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

    // Mouse and context steps.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Fires OnMouseWheel; true when handled.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    // Fires OnContextPopup; a handler sets Handled to stop the popup menu.
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, int X, int Y);

    // Sizing steps.
    virtual bool CanResize(int& NewWidth, int& NewHeight);
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
    virtual void ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);
    // Applies OnCanResize and the constraints; false refuses the new size.
    virtual bool CheckNewSize(int& NewWidth, int& NewHeight);
    virtual void Resize();
    virtual void ChangeScale(int M, int D);
    virtual void ConstraintsChanged();
    // Records the distances that anchoring keeps (after a deliberate move or resize).
    void UpdateAnchorRules();

    // Marks the control's rectangle on its parent for repainting, whatever lies there (what it
    // uncovers when it moves, hides or goes).
    void InvalidateControl(bool IsVisible, bool IsOpaque);
    // The back-buffer surface this control paints on, with its client origin in it; null
    // when the control is not on a form with a window.
    TForm* SurfaceForm(TPoint& OriginInForm) const;

    // Message handlers.
    void WMMouseMove(TMessage& Message);
    void WMLButtonDown(TMessage& Message);
    void WMLButtonUp(TMessage& Message);
    void WMLButtonDblClk(TMessage& Message);
    void WMButtonDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void WMButtonUp(TMessage& Message, TMouseButton Button);
    void WMMouseWheel(TMessage& Message);
    void CMMouseWheel(TMessage& Message);
    void WMContextMenu(TMessage& Message);
    void WMCancelMode(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMParentFontChanged(TMessage& Message);
    void CMParentColorChanged(TMessage& Message);
    void CMParentShowHintChanged(TMessage& Message);
    void CMParentBiDiModeChanged(TMessage& Message);
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMHitTest(TMessage& Message);

    // The state of the bounds before alignment moved the control; FAnchorMove is set while
    // alignment or anchoring moves it, so that the anchor rules are kept.
    TRect FAnchorOrigin;
    TSize FOriginalParentSize;
    bool FAnchorMove = false;
    bool FHasAnchorRules = false;

  private:
    void FontChanged();
    void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void DoMouseUp(TMessage& Message, TMouseButton Button);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FAutoSize = false;
    bool FVisible = true;
    bool FEnabled = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FApplyingParentFont = false;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TCursor FCursor = crDefault;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::string FText;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TAction* FAction = nullptr;
    int FHelpContext = 0;
    std::string FHelpKeyword;
    THelpType FHelpType = htContext;
    TDragMode FDragMode = dmManual;
    TDragKind FDragKind = dkDrag;
    TCursor FDragCursor = crDrag;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
    TComponent* FPopupMenu = nullptr;
};

// --- TWinControl ------------------------------------------------------------------------------

class MORVANE_API TWinControl : public TControl {
  public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    TWinControl* AsWinControl() override { return this; }
    const TWinControl* AsWinControl() const override { return this; }

    // Child controls, back to front.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const;
    // Whether AControl is this window's child or a descendant of one.
    bool ContainsControl(const TControl* AControl) const;
    // The topmost child at a point of the client area (see TControlAtPosOption).
    TControl* ControlAtPos(TPoint Pos, TControlAtPosOptions Options = {}) const;
    // The child control (or a descendant, depth-first) with this name, or nullptr.
    TControl* FindChildControl(const std::string& ControlName) const;

    // Sends Message to every child control until one sets a non-zero Result.
    void Broadcast(TMessage& Message);
    // Reflects a notification to the child window it concerns as CN_BASE + Msg; false when
    // the window is not a child of this one.
    bool DoControlMsg(HWND ControlHandle, TMessage& Message);
    // Sends the message to every child (NotifyControls of the classic library).
    void NotifyControls(unsigned Msg);

    // The window. Handles are made on demand: when the window is shown on a showing parent,
    // or when Handle() is asked for.
    HWND Handle();
    HWND WindowHandle() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != 0; }
    void HandleNeeded();
    // Destroys the window and makes a new one now if it had one (the children's windows too);
    // state lives in the control, so nothing but the handle values change.
    void RecreateWnd();
    // The parameters the window was last created with.
    const TCreateParams& WindowParams() const { return FCreateParams; }

    bool Showing() const override { return FShowing; }

    // Tab order among the parent's windows: 0 … count - 1; out-of-range values go to the end.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The windows in tab order, descending into children (depth first).
    void GetTabOrderList(std::vector<TWinControl*>& List) const;

    // Focus.
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    // Alignment of the children.
    void DisableAlign();
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }
    void Realign();
    // The rectangle the children are aligned in (the client rectangle by default).
    virtual void AdjustClientRect(TRect& Rect) const;

    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }

    // Key events.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TAlignPositionEvent OnAlignPosition;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Invalidate() override;
    // Marks part of the client area for repainting; Erase asks for WM_ERASEBKGND there.
    void InvalidateClientRect(const TRect& Rect, bool Erase);
    // A resize that changes only the size, of a window whose class lacks the redraw style of a
    // dimension that changed (CS_HREDRAW, CS_VREDRAW): the window keeps what it showed and only
    // the part it gained is painted, and its parent only where it no longer covers it.
    bool KeepsPixelsOnResize(bool WidthChanged, bool HeightChanged) const;
    void InvalidateResized(const TRect& OldBounds);
    void Update() override;
    void Repaint() override;

  protected:
    friend class TControl;
    friend class TForm;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Loaded() override;

    // Window creation.
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    void CreateHandle();
    void DestroyHandle();
    // Showing follows Visible and the parent; windows are made when they start showing.
    void UpdateShowing();
    void UpdateControlState();

    // Alignment: positions the children inside Rect, which the aligned ones shrink in the
    // order top, bottom, left, right, client, custom; then anchors the others. AControl is
    // the control whose change asked for it (it keeps its place among equals), or nullptr.
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // alCustom: OnAlignPosition decides.
    virtual void CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth,
                                     int& NewHeight, TRect& AlignRect);
    void AlignControl(TControl* AControl);
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void ChangeScale(int M, int D) override;

    // Painting steps (gui/Painting.cpp). The paint pass sends WM_ERASEBKGND and WM_PAINT with
    // WParam = the canvas (HDC) to paint on; PaintHandler paints the window and then its
    // graphic controls.
    void PaintHandler(TMessage& Message);
    virtual void PaintWindow(HDC DC);
    // Paints the graphic children meeting the canvas's clip, in order, each clipped to
    // itself; First, when given, is where to start (controls before it are beneath).
    void PaintControls(HDC DC, TControl* First);

    // Key steps.
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyPress(char32_t& Key);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void DoEnter();
    virtual void DoExit();

    // Message handlers.
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void WMSize(TMessage& Message);
    void WMMove(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void WMKeyUp(TMessage& Message);
    void WMChar(TMessage& Message);
    void WMSysColorChange(TMessage& Message);
    void CMEnter(TMessage& Message);
    void CMExit(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMShowHintChanged(TMessage& Message);
    void CMBiDiModeChanged(TMessage& Message);

    // Frees the child controls still on this window, last first (destructors call it before
    // the window's own teardown).
    void DestroyChildren();
    // Forms are top-level: they show without a parent.
    bool FTopLevel = false;

  private:
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void RemoveFocusFrom(const TControl* AControl);
    void DoAlign(TControl* AControl, TAlign AAlign, TRect& Rect);
    std::vector<TControl*> AlignOrder(TControl* AControl, TAlign AAlign) const;
    void AnchorControl(TControl* Control);
    void DoRealign(TControl* AControl);

    std::vector<TControl*> FControls;    // every child, back to front
    std::vector<TWinControl*> FTabList;  // the windowed children, in tab order
    HWND FHandle = 0;
    TCreateParams FCreateParams;
    bool FShowing = false;
    bool FTabStop = false;
    bool FDoubleBuffered = false;
    int FAlignLevel = 0;
    bool FAlignPending = false;
};

// --- TCustomControl and TGraphicControl --------------------------------------------------------

// The canvas of a control. During a paint pass it draws on the area being painted; outside one
// it is attached on first use to the control's visible part of the form's back buffer (clip =
// client rectangle less what covers it) and the drawing is shown at the next idle step.
class MORVANE_API TControlCanvas : public TCanvas {
  public:
    explicit TControlCanvas(TControl& Control) : FControl(Control) {}
    TControl& Control() const { return FControl; }
    // Attaches the canvas to draw outside a paint pass (does nothing during one).
    void EnsureAttached();
    // Used by the paint pass: draw on Target through Origin and Clip until EndPaint.
    void BeginPaint(TBitmap32* Target, TPoint Origin, const TRegion& Clip);
    void EndPaint();
    bool Painting() const { return FPaintDepth > 0; }

  private:
    struct TSavedAttachment {
        TBitmap32* Target;
        TPoint Origin;
        TRegion Clip;
    };
    TControl& FControl;
    int FPaintDepth = 0;
    std::uint64_t FAttachedGeneration = 0;
    std::vector<TSavedAttachment> FSaved;  // outer attachments of nested paints
};

class MORVANE_API TCustomControl : public TWinControl {
  public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    // The canvas to draw on: the paint pass's area in Paint, the visible client area outside.
    TControlCanvas& Canvas();

  protected:
    virtual void Paint();
    void PaintWindow(HDC DC) override;

  private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

class MORVANE_API TGraphicControl : public TControl {
  public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TControlCanvas& Canvas();

  protected:
    void Dispatch(TMessage& Message) override;
    virtual void Paint();
    void WMPaint(TMessage& Message);

  private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

// The child controls of a window with their liveness tokens, taken at one moment: walking this
// is safe whatever the handlers called on the way do to the list or its controls.
using TControlSnapshot = std::vector<std::pair<TControl*, TLiveToken>>;
MORVANE_API TControlSnapshot SnapshotControls(const TWinControl& Window);

// --- Window functions -------------------------------------------------------------------------

// The control owning a window, or nullptr when the window does not exist (any more).
MORVANE_API TWinControl* FindControl(HWND Handle);
// Runs the message through the window's WndProc now; 0 when the window does not exist.
MORVANE_API LRESULT SendMessage(HWND Handle, unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);
// Queues the message for the window; it is delivered by the application loop (implemented in
// Application.cpp) and dropped if the window is gone by then. False without a window.
MORVANE_API bool PostMessage(HWND Handle, unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);
// Sends the message to every form and, through Broadcast, every window inside each.
MORVANE_API void SendToAllWindows(unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);
// Marks a rectangle (client coordinates; nullptr = all) of a window for repainting.
MORVANE_API bool InvalidateRect(HWND Handle, const TRect* Rect, bool Erase);
MORVANE_API bool UpdateWindow(HWND Handle);
MORVANE_API bool IsWindowVisible(HWND Handle);
MORVANE_API bool IsWindowEnabled(HWND Handle);
MORVANE_API bool GetClientRect(HWND Handle, TRect& Rect);
MORVANE_API bool ScreenToClient(HWND Handle, TPoint& P);
MORVANE_API bool ClientToScreen(HWND Handle, TPoint& P);

// The mouse capture: the control all mouse messages go to while it holds it.
MORVANE_API TControl* GetCaptureControl();
MORVANE_API void SetCaptureControl(TControl* Control);

// The keyboard focus: the window keys go to. SetFocus sends WM_KILLFOCUS to the old window
// (WParam = the new one) and WM_SETFOCUS to the new one (WParam = the old one); returns the
// old one.
MORVANE_API HWND GetFocus();
MORVANE_API HWND SetFocus(HWND Handle);
// Drops the focus from a window that is being destroyed, telling it nothing.
MORVANE_API void ForgetFocus(HWND Handle);

// The keys held down, as the input router last reported them; GetKeyState is negative for a
// key that is down.
MORVANE_API short GetKeyState(int VirtualKey);
MORVANE_API void SetKeyDown(int VirtualKey, bool Down);
// ssShift, ssCtrl and ssAlt from the held keys.
MORVANE_API TShiftState KeyboardShiftState();

// Dragging (gui/DragDrop.cpp). The input router passes the mouse to the drag while one runs.
class MORVANE_API TDragObject : public TObject {
  public:
    // The target under the mouse and the point in its client coordinates.
    TControl* DragTarget() const { return FDragTarget; }
    TPoint DragPos() const { return FDragPos; }
    bool Dropped() const { return FDropped; }
    // The cursor the drag shows over the current target.
    virtual TCursor GetDragCursor(bool Accepted, int X, int Y);

  private:
    friend class TDragMachine;
    TControl* FDragTarget = nullptr;
    TPoint FDragPos;
    bool FDropped = false;
};

// The default drag object: the control being dragged. Handlers receive the control itself as
// the Source.
class MORVANE_API TDragControlObject : public TDragObject {
  public:
    explicit TDragControlObject(TControl* AControl) : FControl(AControl) {}
    TControl* Control() const { return FControl; }
    TCursor GetDragCursor(bool Accepted, int X, int Y) override;

  private:
    TControl* FControl;
};

// The control being dragged, or nullptr.
MORVANE_API TControl* DragSourceControl();
// True while a drag has started (the mouse moved past the threshold).
MORVANE_API bool DragStarted();
// Whether the current target accepts the drop.
MORVANE_API bool DragAccepted();
MORVANE_API TCursor DragCursorNow();
// Mouse input during a drag, in screen coordinates.
MORVANE_API void DragMouseMove(TPoint ScreenPos);
MORVANE_API void DragMouseUp(TPoint ScreenPos);
// Ends any drag without dropping (OnEndDrag fires with no target).
MORVANE_API void CancelDrag();

// The control (windowed or not) under a screen point on any visible form, or nullptr.
MORVANE_API TControl* FindDragTarget(TPoint ScreenPos, TControlAtPosOptions Options = {});

// Window placement (the restored rectangle is the bounds while neither minimised nor
// maximised), in screen coordinates.
struct MORVANE_API TWindowPlacement {
    int ShowCmd = SW_SHOWNORMAL;
    TPoint MinPosition;
    TPoint MaxPosition;
    TRect NormalPosition;
};
MORVANE_API bool GetWindowPlacement(HWND Handle, TWindowPlacement& Placement);
MORVANE_API bool SetWindowPlacement(HWND Handle, const TWindowPlacement& Placement);

// Increases every time some control's geometry or visibility changes; canvases attached
// outside a paint pass re-attach when it moved on.
MORVANE_API std::uint64_t LayoutGeneration();
MORVANE_API void BumpLayoutGeneration();

}  // namespace morvane
