// TForm: the native window, focus, showing, modality, closing and the native events.
// Placement and window state are in FormPlacement.cpp, painting in Painting.cpp, the default
// input routing in FormInput.cpp.

#include "gui/kernel/Forms.h"

#include <algorithm>

#include "gfx/Images.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Input.h"

namespace morvane {

namespace {

// The list is built on the first call, so it exists before any form registers itself. The last
// entry is the topmost form: the constructor appends a new form and Show moves a form to the end.
std::vector<TForm*>& FormList() {
    static std::vector<TForm*> L;
    return L;
}

}  // namespace

const std::vector<TForm*>& Forms() {
    return FormList();
}

// Climbs to the topmost parent and tests that one. A control whose outermost parent is not a form
// gives nullptr, and a form without a parent gives itself.
TForm* GetParentForm(const TControl* Control) {
    if (!Control) return nullptr;
    const TControl* C = Control;
    while (C->Parent()) C = C->Parent();
    return dynamic_cast<TForm*>(const_cast<TControl*>(C));
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(*this)) {
    FTopLevel = true;
    FormList().push_back(this);
    SetVisible(false);
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetColor(clBtnFace);
    // Called from a constructor, this runs TForm::SetBounds even when a derived class overrides
    // it. No native window exists yet, so only the form's own fields change.
    SetBounds(0, 0, 320, 240);
    FRestoredBounds = BoundsRect();
}

TForm::~TForm() {
    // OnDestroy runs first, while the controls, the handle and the list entry are all still there
    // for the handler to use.
    CallEvent(OnDestroy, this);
    Destroying();
    // Destroying dropped the links through which the form hears of the end of controls it
    // does not own, so its references to them go now, before the children are destroyed (a
    // child that loses the focus on the way asks for the default button).
    FActiveControl = nullptr;
    FDefaultButton = nullptr;
    FCancelButton = nullptr;
    // The mouse capture must not go on pointing at the form or at a control on it once they are
    // gone.
    if (GetCaptureControl() &&
        (GetCaptureControl() == this || ContainsControl(GetCaptureControl())))
        SetCaptureControl(nullptr);
    DestroyChildren();
    // The handle goes inside this body because virtual calls still reach TForm's overrides here.
    // Once the body has ended they would reach those of TWinControl.
    DestroyHandle();
    auto& L = FormList();
    // The form leaves the list last, so code run by the teardown above can still find it in
    // Forms().
    L.erase(std::remove(L.begin(), L.end(), this), L.end());
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // DefocusControl compares and clears FActiveControl itself and moves the focus to the form.
    // The two buttons below hold no focus of their own here, so clearing the pointers is enough.
    if (FActiveControl && AComponent == static_cast<TComponent*>(FActiveControl))
        DefocusControl(FActiveControl);
    if (AComponent == FDefaultButton) FDefaultButton = nullptr;
    if (AComponent == FCancelButton) FCancelButton = nullptr;
}

// --- The native window ------------------------------------------------------------------------

void TForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WndParent = 0;
    // The base class has filled in the parameters, but a form replaces the parent and both style
    // words completely, so nothing the base put into them survives.
    Params.ExStyle = 0;
    switch (FBorderStyle) {
        case bsNone:
            Params.Style = WS_POPUP;
            break;
        case bsSingle:
        case bsToolWindow:
            Params.Style = WS_CAPTION | WS_SYSMENU | WS_BORDER;
            break;
        case bsDialog:
            Params.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
            Params.ExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
        // Covers bsSizeable and bsSizeToolWin. The latter also gets WS_EX_TOOLWINDOW below, so it
        // differs from a normal sizeable window only in the extended style.
        default:
            Params.Style = WS_OVERLAPPEDWINDOW;
            break;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin)
        Params.ExStyle |= WS_EX_TOOLWINDOW;
    Params.Style |= WS_CLIPCHILDREN;
}

void TForm::CreateWnd() {
    FNative = Backend().CreateNativeWindow(TNativeWindowKind::Form, *this);
    FNative->SetTitle(GetText());
    FNative->SetBounds(BoundsRect());
    FNative->SetMinimumSize(Constraints().MinWidth(), Constraints().MinHeight());
    // The buffer gets its size before DamageAll, which takes the rectangle to repaint from the
    // buffer and not from the form.
    FBackBuffer.SetSize(Width(), Height());
    DamageAll();
    TWinControl::CreateWnd();
}

void TForm::ConstraintsChanged() {
    TWinControl::ConstraintsChanged();
    // Constraints set before the window exists are not lost: CreateWnd passes them on when it
    // makes the window.
    if (FNative) FNative->SetMinimumSize(Constraints().MinWidth(), Constraints().MinHeight());
}

void TForm::DestroyWnd() {
    TWinControl::DestroyWnd();
    FNative.reset();
    FBackBuffer.SetSize(0, 0);
    // Without a window there is nothing to paint or show, so the pending regions are emptied and
    // HasPendingPaint turns false. CreateWnd marks everything again.
    FDamage.Clear();
    FErase.Clear();
    FPresent.Clear();
}

void TForm::SyncBackBuffer() {
    if (!FNative) return;
    // A move without a change of size ends here, so it costs neither a new buffer nor a repaint.
    if (FBackBuffer.Width() == Width() && FBackBuffer.Height() == Height()) return;
    if (FPaintDepth > 0) {
        // Canvases of the running pass draw on the buffer: resize it after the pass.
        FBufferStale = true;
        return;
    }
    FBufferStale = false;
    FBackBuffer.SetSize(Width(), Height());
    BumpLayoutGeneration();
    DamageAll();
}

void TForm::DamageAll() {
    // The whole buffer replaces whatever was pending, so the smaller regions are dropped first.
    // The true asks for the background to be erased as well.
    FDamage.Clear();
    FErase.Clear();
    AddDamage(FBackBuffer.BoundsRect(), true);
}

// A form's pixels live in its back buffer, so a form may be no larger than the largest image
// the library makes (a form file asking for 100000 x 100000 pixels gets this error, not an
// allocation of 40 GB). Checked on the size the constraints leave, so neither a size asked for
// nor a minimum size can get past it.
bool TForm::CheckNewSize(int& NewWidth, int& NewHeight) {
    // The base call may change both sizes through the references, and the test below reads the
    // changed values. A false from the base refuses the size quietly, while a size over the limits
    // raises an exception.
    if (!TWinControl::CheckNewSize(NewWidth, NewHeight)) return false;
    const TImageLimits Limits = DefaultImageLimits();
    // The area is multiplied in 64 bits because it can pass the range of a 32-bit int: 50000 x
    // 50000 is 2500000000, above 2147483647.
    if (NewWidth > Limits.MaxSide || NewHeight > Limits.MaxSide ||
        std::int64_t(NewWidth) * NewHeight > Limits.MaxPixels)
        throw EInvalidArgument("A form of " + IntToStr(NewWidth) + " x " + IntToStr(NewHeight) +
                               " pixels is larger than the image limits allow");
    return true;
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Changing the bounds can run handlers, and one of them may free the form. The token tells
    // whether the members below may still be touched.
    const TLiveToken Alive = LiveToken();
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!Alive.Alive()) return;
    // Only bounds taken in the normal state are remembered. Those set while maximised or
    // minimised, or while a state is being applied, would otherwise replace the ones to return to.
    if (FWindowState == wsNormal && !FApplyingState) FRestoredBounds = BoundsRect();
    // Bounds that came from the native window are not sent back to it; NativeBoundsChanged sets
    // the flag for that time.
    if (FNative && !FApplyingNativeBounds) FNative->SetBounds(BoundsRect());
    SyncBackBuffer();
}

// --- Focus and buttons ------------------------------------------------------------------------

void TForm::SetActiveControl(TWinControl* Control) {
    if (Control == FActiveControl) return;
    if (Control && !ContainsControl(Control))
        throw EInvalidOperation("The control is not on this form");
    // The test applies only while the form is showing. On a hidden form a control that cannot take
    // the focus yet is accepted and remembered.
    if (Control && Showing() && !Control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FocusControl(Control);
}

void TForm::FocusControl(TWinControl* Control) {
    // The control is recorded even when the focus cannot move now. NativeActivated reads it later
    // and gives it the focus when the form becomes active.
    FActiveControl = Control;
    if (!Showing()) return;
    if (Control && !Control->CanFocus()) return;
    ::morvane::SetFocus(Control ? Control->Handle() : Handle());
}

void TForm::DefocusControl(const TControl* Control) {
    if (!FActiveControl || !Control) return;
    const auto* W = Control->AsWinControl();
    // Goes on only when the active control is Control itself or lies inside it. Hiding a panel
    // that holds the active edit box passes this test; hiding a panel next to it does not.
    if (FActiveControl != Control && !(W && W->ContainsControl(FActiveControl))) return;
    const HWND Focused = GetFocus();
    TWinControl* FocusedControl = FindControl(Focused);
    const bool FocusInside =
        FocusedControl && (FocusedControl == Control || (W && W->ContainsControl(FocusedControl)));
    // A control being destroyed must not be told that it loses the focus, so the focus is
    // forgotten here before SetFocus below could notify it.
    if (FocusInside && Control->ComponentState().Contains(csDestroying)) ForgetFocus(Focused);
    // Cleared before the focus moves, so code run by that move no longer finds the leaving control
    // as the active one.
    FActiveControl = nullptr;
    if (Showing() && !ComponentState().Contains(csDestroying)) ::morvane::SetFocus(Handle());
}

void TForm::SetDefaultButton(TControl* Button) {
    // The old registration is removed before the new one is made, so setting the same button again
    // leaves it registered. The notice arrives in Notification, which clears the pointer. Null
    // only unregisters the old button.
    if (FDefaultButton) RemoveFreeNotification(FDefaultButton);
    FDefaultButton = Button;
    if (Button) FreeNotification(Button);
}

void TForm::SetCancelButton(TControl* Button) {
    if (FCancelButton) RemoveFreeNotification(FCancelButton);
    FCancelButton = Button;
    if (Button) FreeNotification(Button);
}

// --- Showing, modality, closing ---------------------------------------------------------------

void TForm::Show() {
    SetVisible(true);
    // The form just shown lies on top of the others.
    auto& L = FormList();
    // This changes the vector that Forms() returns by reference, so a loop over Forms() must not
    // show a form from its body.
    L.erase(std::remove(L.begin(), L.end(), this), L.end());
    L.push_back(this);
    // A form that is already visible gets no showing change from SetVisible, but it still moves to
    // the top of the list and takes the keyboard.
    if (FNative) FNative->Focus();
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::DoShow() {
    CallEvent(OnShow, this);
}

void TForm::DoHide() {
    CallEvent(OnHide, this);
}

// Placement and window state come before OnShow, so the handler sees the final bounds, and the
// native window appears last, with the handler's changes already made. Each step can run code that
// frees the form, hence the repeated tests.
void TForm::CMShowingChanged(TMessage&) {
    const TLiveToken Alive = LiveToken();
    if (Showing()) {
        if (!FPlaced) {
            // Set before the call, so placing happens once in the form's life, even if the
            // placement leads back here. Later shows keep the bounds the form has.
            FPlaced = true;
            PlaceOnFirstShow();
            if (!Alive.Alive()) return;
        }
        if (FWindowState != wsNormal) {
            ShowWindowState();
            if (!Alive.Alive()) return;
        }
        DoShow();
        if (!Alive.Alive() || !FNative) return;
        FNative->Show();
        DamageAll();
    } else {
        DoHide();
        if (!Alive.Alive()) return;
        if (FNative) FNative->Hide();
        // The form counts as inactive at once. If the backend reports the loss of activation
        // afterwards, NativeActivated finds FActive already false and returns, so OnDeactivate
        // fires once.
        if (FActive) NativeActivated(false);
    }
}

TModalResult TForm::ShowModal() {
    if (Visible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    // Every other form stops taking input (their Enabled property stays as it is).
    std::vector<std::pair<TForm*, TLiveToken>> Disabled;
    for (TForm* F : Forms()) {
        if (F == this || !F->FNative) continue;
        F->FNative->SetEnabled(false);
        F->FNativeEnabled = false;
        // The nested loop may free any of these forms, so each is kept with its own token, and
        // Restore skips the dead ones.
        Disabled.emplace_back(F, F->LiveToken());
    }
    auto Restore = [&] {
        for (auto& [F, Alive] : Disabled) {
            if (!Alive.Alive()) continue;
            F->FNativeEnabled = true;
            if (F->FNative) F->FNative->SetEnabled(true);
        }
    };
    // The form that was active (else the topmost one showing) takes the keyboard back when
    // this one ends, as the window manager gives it back to the window a dialog came from.
    TForm* Previous = nullptr;
    // The list runs from bottom to top, and an active form, once found, is not replaced by an
    // inactive one. With A, B and C showing and B active, B is chosen; with none active, the last
    // one, C, is.
    for (TForm* F : Forms())
        if (F != this && F->Showing() && (F->FActive || !Previous || !Previous->FActive))
            Previous = F;
    const TLiveToken PreviousAlive = Previous ? Previous->LiveToken() : TLiveToken();
    auto GiveBackFocus = [&] {
        if (Previous && PreviousAlive.Alive() && Previous->Showing() && Previous->FNative)
            Previous->FNative->Focus();
    };
    const TLiveToken Alive = LiveToken();
    FModal = true;
    // Both fields are set before Show. A result left from an earlier run would end the loop at
    // once, and a Close called in OnShow already takes the modal path, so its mrCancel is kept.
    FModalResult = mrNone;
    try {
        Show();
        for (;;) {
            Application().RunNestedLoop(
                [&] { return !Alive.Alive() || FModalResult != mrNone || !Visible(); });
            if (!Alive.Alive()) break;
            // When the application ends or the form has been hidden, the close events are not
            // asked. A result that was already set is kept; otherwise it becomes mrCancel.
            if (Application().Terminated() || !Visible()) {
                if (FModalResult == mrNone) FModalResult = mrCancel;
                break;
            }
            // Closing a modal form asks OnCloseQuery and OnClose; caNone keeps it open.
            TCloseAction Action = caNone;
            // A refused query leaves Action at caNone, so the result is reset at the end of the
            // round and the loop waits for the next one.
            if (CloseQuery()) {
                if (!Alive.Alive()) break;
                Action = caHide;
                DoClose(Action);
            }
            if (!Alive.Alive()) break;
            if (Action != caNone) {
                // Release only posts a message, so the form is still there for the lines after the
                // loop that read the result and hide it.
                if (Action == caFree) Release();
                break;
            }
            FModalResult = mrNone;
        }
    } catch (...) {
        // An exception must not leave the other forms disabled, so they are restored before
        // anything else and the exception is passed on.
        Restore();
        if (Alive.Alive()) {
            FModal = false;
            Hide();
        }
        GiveBackFocus();
        throw;
    }
    // The other forms are enabled before this one hides, so a window that can take the activation
    // exists when this one goes.
    Restore();
    if (!Alive.Alive()) {
        GiveBackFocus();
        return mrCancel;
    }
    // Copied before Hide, because OnHide may set another result or free the form. After Hide only
    // local variables are used.
    const TModalResult Result = FModalResult;
    FModal = false;
    Hide();
    GiveBackFocus();
    return Result;
}

bool TForm::CloseQuery() {
    // Starts as true, so a handler that leaves the argument alone allows the close.
    bool CanClose = true;
    CallEvent(OnCloseQuery, this, CanClose);
    return CanClose;
}

void TForm::DoClose(TCloseAction& Action) {
    CallEvent(OnClose, this, Action);
}

void TForm::Close() {
    if (FModal) {
        // Only the result is set. The loop in ShowModal then asks OnCloseQuery and OnClose, so the
        // handlers are not asked here as well.
        FModalResult = mrCancel;
        return;
    }
    const TLiveToken Alive = LiveToken();
    if (!CloseQuery() || !Alive.Alive()) return;
    TCloseAction Action = caHide;
    DoClose(Action);
    if (!Alive.Alive() || Action == caNone) return;
    // For the main form, any action but caNone ends the application, and the chosen action is
    // still carried out below.
    if (Application().MainForm() == this) Application().Terminate();
    switch (Action) {
        case caHide:
            Hide();
            break;
        case caMinimize:
            SetWindowState(wsMinimized);
            break;
        case caFree:
            Release();
            break;
        case caNone:
            break;
    }
}

void TForm::Release() {
    PostMessage(Handle(), CM_RELEASE);
}

void TForm::CMRelease(TMessage&) {
    // Nothing may touch the form after this line. Dispatch keeps to that: it leaves its switch and
    // returns without reading a member.
    delete this;
}

// --- Messages ---------------------------------------------------------------------------------

void TForm::Dispatch(TMessage& Message) {
    // A message with a case here does not reach TWinControl::Dispatch unless its handler passes it
    // on, as WMSetText does.
    switch (Message.Msg) {
        case WM_CLOSE:
            WMClose(Message);
            break;
        case WM_SETTEXT:
            WMSetText(Message);
            break;
        case WM_ACTIVATE:
            WMActivate(Message);
            break;
        case CM_SHOWINGCHANGED:
            CMShowingChanged(Message);
            break;
        case CM_RELEASE:
            CMRelease(Message);
            break;
        case CM_DIALOGKEY:
            FormDialogKey(*this, Message);
            break;
        case WM_WINDOWPOSCHANGED: {
            // A form's WM_SIZE tells its window state.
            const TLiveToken Alive = LiveToken();
            // The value 1 in WParam stands for a move and 2 for a new size, so 3 sends WM_MOVE
            // first and WM_SIZE after it.
            if (Message.WParam & 1u) Perform(WM_MOVE, 0, MakeLParam(Left(), Top()));
            const unsigned Kind = FWindowState == wsMaximized   ? SIZE_MAXIMIZED
                                  : FWindowState == wsMinimized ? SIZE_MINIMIZED
                                                                : SIZE_RESTORED;
            if (Alive.Alive() && (Message.WParam & 2u))
                Perform(WM_SIZE, Kind, MakeLParam(ClientWidth(), ClientHeight()));
            break;
        }
        default:
            TWinControl::Dispatch(Message);
            break;
    }
}

void TForm::WMClose(TMessage&) {
    Close();
}

void TForm::WMSetText(TMessage& Message) {
    // The base class stores the text first; the title is then read back through GetText.
    TWinControl::Dispatch(Message);
    if (FNative) FNative->SetTitle(GetText());
}

void TForm::WMActivate(TMessage& Message) {
    DefaultHandler(Message);
}

// --- Native events ----------------------------------------------------------------------------

void TForm::NativeMouse(const TNativeMouseEvent& e) {
    // The native entry points are final. A derived form changes the input path by overriding
    // RouteMouse or RouteKey.
    RouteMouse(e);
}

void TForm::NativeKey(const TNativeKeyEvent& e) {
    RouteKey(e);
}

void TForm::NativeBoundsChanged(const TRect& screenBounds) {
    FApplyingNativeBounds = true;
    const TLiveToken Alive = LiveToken();
    SetBoundsRect(screenBounds);
    if (!Alive.Alive()) return;
    FApplyingNativeBounds = false;
    // A size the constraints refuse: the window takes the size the form kept, so that the two
    // never disagree (the back buffer is the form's size).
    if (FNative && BoundsRect() != screenBounds && FWindowState == wsNormal)
        FNative->SetBounds(BoundsRect());
}

void TForm::NativeShowStateChanged(TNativeShowState state) {
    const TWindowState S = state == TNativeShowState::Maximized   ? wsMaximized
                           : state == TNativeShowState::Minimized ? wsMinimized
                                                                  : wsNormal;
    // A report of the state the form already has ends here, so a state the form itself gave the
    // window is not applied twice.
    if (S == FWindowState) return;
    FWindowState = S;
    // The window is already in this state, so only the form's bounds follow; ShowWindowState would
    // tell the window again.
    ApplyWindowState();
}

void TForm::NativeCloseRequested() {
    Close();
}

void TForm::NativeActivated(bool active) {
    if (FActive == active) return;
    // Set before WM_ACTIVATE and the events, so handlers that read Active() see the new state.
    FActive = active;
    const TLiveToken Alive = LiveToken();
    Perform(WM_ACTIVATE, active ? 1 : 0);
    if (!Alive.Alive()) return;
    if (active) {
        CallEvent(OnActivate, this);
        // OnActivate may free or hide the form, and a hidden form must not take the focus.
        if (!Alive.Alive() || !Showing()) return;
        if (FActiveControl && FActiveControl->CanFocus())
            ::morvane::SetFocus(FActiveControl->Handle());
        else
            ::morvane::SetFocus(Handle());
    } else {
        CallEvent(OnDeactivate, this);
    }
}

void TForm::NativeExposed(const TRect& client) {
    AddDamage(client, true);
}

}  // namespace morvane
