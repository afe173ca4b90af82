#pragma once
// TForm: a top-level window. Its handle owns a native window of the backend
// (Backend().CreateNativeWindow(TNativeWindowKind::Form, form)) and one back buffer, in which
// every window and graphic control of the form is painted; damaged parts are shown with
// INativeWindow::Present.
//
// The application loop calls PaintPendingForms() when its queue is empty; it paints every
// form's pending damage and shows it. ShowModal runs Application().RunNestedLoop until
// ModalResult is set (or the application terminates). The backend's mouse and key events
// reach RouteMouse/RouteKey (virtual), which hand them to the input router (gui/Input.h).
//
// The form's bounds are its client area: window decorations, if any, are the backend's and
// lie outside (Width == ClientWidth).

#include <functional>
#include <memory>
#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gfx/Region.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Screen.h"

namespace morvane {

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Modal results.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT,
                       mrRetry = IDRETRY, mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO,
                       mrClose = IDCLOSE;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class MORVANE_API TForm : public TWinControl, public INativeWindowHost {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Placement when the form is first shown.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);
    // The bounds the form has when neither minimised nor maximised.
    TRect RestoredBounds() const { return FRestoredBounds; }
    TWindowPlacement WindowPlacement() const;
    void SetWindowPlacement(const TWindowPlacement& Placement);
    // The monitor holding most of the form.
    TMonitor Monitor() const;
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value) { FBorderStyle = Value; }

    // The control with the focus inside the form (a window on it), or nullptr.
    TWinControl* ActiveControl() const { return FActiveControl; }
    // Raises EInvalidOperation for a control that is not on this form or cannot take focus
    // while the form is showing.
    void SetActiveControl(TWinControl* Control);
    // Moves the focus to Control (nullptr: to the form itself) and fires OnExit/OnEnter.
    void FocusControl(TWinControl* Control);
    // Control (a window on the form, or the form) has received the focus: OnExit and OnEnter
    // fire along the way in the classic order (gui/Focus.cpp).
    void SetFocusedControl(TWinControl* Control);
    // Control is going away (hidden, disabled, removed or destroyed): when the active control
    // is it or lies inside it, the form takes the focus. A control being destroyed hears
    // nothing more.
    void DefocusControl(const TControl* Control);
    // The buttons that Enter and Escape click (the input router reads them; when the one
    // registered cannot be used, it looks for another IDialogButton that can).
    TControl* DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(TControl* Button);
    TControl* CancelButton() const { return FCancelButton; }
    void SetCancelButton(TControl* Button);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    bool Active() const { return FActive; }
    // The keyboard cues of a form that has not seen the keyboard yet (gui/UIState.cpp).
    static constexpr unsigned kInitialUIState = UISF_HIDEACCEL | UISF_HIDEFOCUS;

    // Showing and closing.
    void Show();
    void Hide();
    // Shows the form modally: every other form is disabled until ModalResult becomes non-zero
    // (a button, Close, or code sets it); returns that result. The form that was active before
    // then gets the keyboard focus back. Raises EInvalidOperation when
    // the form is already showing or modal.
    TModalResult ShowModal();
    bool Modal() const { return FModal; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    // Asks OnCloseQuery, then OnClose decides: hide (the default), free, minimise or nothing.
    // A modal form's Close sets ModalResult to mrCancel instead of hiding.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages queued before have been handled (safe from a handler
    // of the form itself).
    void Release();

    // The form's own canvas and paint event (painted before the controls on it).
    TControlCanvas& Canvas();
    TNotifyEvent OnPaint;

    // Painting (gui/Painting.cpp): paints the pending damage (all, or the part inside Limit,
    // in form coordinates) and shows what was painted or drawn. Nothing happens while the
    // form is hidden or already painting; the damage then waits.
    void PaintPending();
    void PaintPending(const TRect& Limit);
    bool HasPendingPaint() const { return !FDamage.Empty() || !FPresent.Empty(); }
    // Marks a rectangle (form coordinates) for repainting; Erase asks for WM_ERASEBKGND.
    void AddDamage(const TRect& R, bool Erase);
    // Marks a rectangle drawn on outside a paint pass, to be shown.
    void AddPresent(const TRect& R);
    // Shows what was painted or drawn since the last time.
    void PresentPending();
    TBitmap32& BackBuffer() { return FBackBuffer; }
    INativeWindow* NativeWindow() const { return FNative.get(); }
    // False while a modal form keeps this one's window from taking input (Enabled stays).
    bool NativeEnabled() const { return FNativeEnabled; }
    bool InPaintPass() const { return FPaintDepth > 0; }

    // Events.
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;

    // INativeWindowHost
    void NativeMouse(const TNativeMouseEvent& e) final;
    void NativeKey(const TNativeKeyEvent& e) final;
    void NativeBoundsChanged(const TRect& screenBounds) final;
    void NativeShowStateChanged(TNativeShowState state) final;
    void NativeCloseRequested() final;
    void NativeActivated(bool active) final;
    void NativeExposed(const TRect& client) final;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  protected:
    void Dispatch(TMessage& Message) override;
    bool CheckNewSize(int& NewWidth, int& NewHeight) override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void ConstraintsChanged() override;  // the window manager learns the least size too
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void PaintWindow(HDC DC) override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    // The input hooks (gui/FormInput.cpp): the input router (gui/Input.h) by default.
    virtual void RouteMouse(const TNativeMouseEvent& e);
    virtual void RouteKey(const TNativeKeyEvent& e);

    void WMClose(TMessage& Message);
    void WMSetText(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void CMRelease(TMessage& Message);
    void WMActivate(TMessage& Message);

  private:
    friend void UIStateMessage(TControl& Control, TMessage& Message);

    void PlaceOnFirstShow();
    // Gives the form the bounds its state asks for (the work area, the restored bounds);
    // ShowWindowState also tells the native window.
    void ApplyWindowState();
    void ShowWindowState();
    void SyncBackBuffer();
    void DamageAll();

    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TRect FRestoredBounds;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TWinControl* FActiveControl = nullptr;
    // Where the focus bookkeeping stands: the control OnEnter last reached, and a count of
    // focus moves that tells a move started inside a handler.
    TWinControl* FFocusedControl = nullptr;
    TLiveToken FFocusedAlive;
    int FFocusRound = 0;
    // The keyboard cues (UISF_HIDEACCEL, UISF_HIDEFOCUS), hidden until the keyboard is used.
    unsigned FUIState = kInitialUIState;
    TControl* FDefaultButton = nullptr;
    TControl* FCancelButton = nullptr;
    bool FKeyPreview = false;
    bool FActive = false;
    bool FModal = false;
    bool FPlaced = false;
    bool FApplyingNativeBounds = false;
    bool FApplyingState = false;
    bool FBufferStale = false;
    bool FNativeEnabled = true;
    TModalResult FModalResult = mrNone;
    std::unique_ptr<INativeWindow> FNative;
    TBitmap32 FBackBuffer;
    std::unique_ptr<TControlCanvas> FCanvas;
    TRegion FDamage;   // to repaint (form coordinates)
    TRegion FErase;    // the part of the damage to erase first
    TRegion FPresent;  // painted or drawn on, not yet shown
    int FPaintDepth = 0;
};

// Every live form, bottom to top: a form goes on top when it is shown.
MORVANE_API const std::vector<TForm*>& Forms();
// Paints every form's pending damage and shows it (the application loop's idle step).
MORVANE_API void PaintPendingForms();
// True while some form has damage or drawing not yet shown.
MORVANE_API bool AnyFormPaintPending();
// The form a control is on (its topmost parent, when a form), or nullptr.
MORVANE_API TForm* GetParentForm(const TControl* Control);

}  // namespace morvane
