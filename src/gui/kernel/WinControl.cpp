// TWinControl: child controls, windows and their handles, showing, tab order, focus and the
// window messages. Alignment is in Align.cpp, painting in Painting.cpp.

#include <algorithm>

#include "gui/kernel/Forms.h"

namespace morvane {

// Registers a window id for the control (WindowHandles.cpp).
HWND RegisterWindow(TWinControl* Control);
void UnregisterWindow(HWND Handle);

// Pairs each child with a live token, for loops whose handlers may free, add or move children. A
// loop must test the token before it touches the pointer, and then the parent, since a living
// child may have moved to another window.
TControlSnapshot SnapshotControls(const TWinControl& Window) {
    TControlSnapshot S;
    S.reserve(static_cast<std::size_t>(Window.ControlCount()));
    for (int I = 0; I < Window.ControlCount(); ++I)
        S.emplace_back(Window.Controls(I), Window.Controls(I)->LiveToken());
    return S;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    Destroying();
    if (FParent) FParent->RemoveFocusFrom(this);
    DestroyChildren();
    DestroyHandle();
    // Leave the parent while still a window (TControl's destructor would see a plain control).
    if (FParent) FParent->RemoveControl(this);
}

// RemoveControl shortens FControls and clears the child's FParent before the delete, so the loop
// ends and the child's destructor has no parent left to leave. The list is read afresh on each
// pass, so no iterator has to survive what a destructor does.
void TWinControl::DestroyChildren() {
    while (!FControls.empty()) {
        TControl* C = FControls.back();
        RemoveControl(C);
        delete C;
    }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

// --- Children ---------------------------------------------------------------------------------

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FControls[static_cast<std::size_t>(Index)];
}

// Climbs from the control to the top, so it finds descendants at any depth. The window does not
// contain itself, and a null control gives false.
bool TWinControl::ContainsControl(const TControl* AControl) const {
    for (const TControl* C = AControl; C; C = C->Parent())
        if (C->Parent() == this) return true;
    return false;
}

// The control is in the lists and has its parent before the first message goes out, so handlers
// already see it in place. Only windows enter FTabList, where a new one comes last in the tab
// order.
void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    auto* W = AControl->AsWinControl();
    if (W) FTabList.push_back(W);
    AControl->FParent = this;
    BumpLayoutGeneration();
    const TLiveToken Alive = AControl->LiveToken();
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    AControl->Perform(CM_PARENTBIDIMODECHANGED);
    if (!Alive.Alive()) return;
    // Under a showing parent a visible window gets its handle and shows right here; under a hidden
    // one it waits until the parent's UpdateShowing reaches it.
    if (W) W->UpdateControlState();
    AControl->UpdateAnchorRules();
    AControl->InvalidateControl(AControl->Visible(), false);
    if (W) W->Invalidate();
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
    if (Alive.Alive()) AControl->RequestAlign();
}

// Does nothing for a control that is not a direct child. While this window is being destroyed, the
// change message, the repainting and the realignment are left out, but focus, capture, handle and
// both lists are still put in order.
void TWinControl::RemoveControl(TControl* AControl) {
    // From the back: children mostly leave in the reverse order of their arrival.
    auto It = std::find(FControls.rbegin(), FControls.rend(), AControl);
    if (It == FControls.rend()) return;
    const bool Dying = ComponentState().Contains(csDestroying);
    if (!Dying) Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    auto* W = AControl->AsWinControl();
    // Focus and mouse capture are given up while the control still has its handle and parent;
    // capture held by something inside the control counts as well.
    RemoveFocusFrom(AControl);
    if (GetCaptureControl() &&
        (GetCaptureControl() == AControl || (W && W->ContainsControl(GetCaptureControl()))))
        SetCaptureControl(nullptr);
    if (!Dying) AControl->InvalidateControl(AControl->Visible(), false);
    if (W) {
        W->DestroyHandle();
        W->FShowing = false;
        // Stepping a reverse iterator once before base() gives the forward iterator to the same
        // element: in {A, B, C} the search for C stops at rbegin(), and next(rbegin()).base() is
        // end() - 1, which is C again.
        FTabList.erase(std::next(std::find(FTabList.rbegin(), FTabList.rend(), W)).base());
    }
    // Searched again instead of using It, because the handlers run since then may have changed the
    // vector and made that iterator stale.
    FControls.erase(std::next(std::find(FControls.rbegin(), FControls.rend(), AControl)).base());
    AControl->FParent = nullptr;
    BumpLayoutGeneration();
    // A control with alNone took no room from its siblings, so only an aligned one makes them
    // move.
    if (!Dying && AControl->Align() != alNone) Realign();
}

void TWinControl::RemoveFocusFrom(const TControl* AControl) {
    if (TForm* Form = GetParentForm(this)) Form->DefocusControl(AControl);
}

TControl* TWinControl::ControlAtPos(TPoint Pos, TControlAtPosOptions Options) const {
    // Tests one child. The point is made relative to it before HitTest and the recursion: (50, 30)
    // over a child at Left 40, Top 10 becomes (10, 20). If nothing inside a window accepts the
    // point, the window itself is the answer. A rejected child lets the search go on to what lies
    // beneath it.
    auto Accepts = [&](TControl* C) -> TControl* {
        if (!C->Visible() || (!C->Enabled() && !Options.Contains(capAllowDisabled))) return nullptr;
        if (!C->BoundsRect().Contains(Pos)) return nullptr;
        const TPoint Local{Pos.X - C->Left(), Pos.Y - C->Top()};
        if (!C->HitTest(Local)) return nullptr;
        if (auto* W = C->AsWinControl(); W && Options.Contains(capRecursive)) {
            if (TControl* Inner = W->ControlAtPos(Local, Options)) return Inner;
        }
        return C;
    };
    // Windows lie above the graphic controls of the same parent.
    if (Options.Contains(capAllowWinControls)) {
        // Goes from the back, since later children lie above earlier ones.
        for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
            if ((*It)->AsWinControl())
                if (TControl* Found = Accepts(*It)) return Found;
    }
    for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
        if (!(*It)->AsWinControl())
            if (TControl* Found = Accepts(*It)) return Found;
    return nullptr;
}

// Searches depth first: everything inside a child window is looked at before the child's next
// sibling, so with duplicate names a deeper control can win over a later direct child.
TControl* TWinControl::FindChildControl(const std::string& ControlName) const {
    for (TControl* C : FControls) {
        if (SameText(C->Name(), ControlName)) return C;
        if (auto* W = C->AsWinControl())
            if (TControl* Found = W->FindChildControl(ControlName)) return Found;
    }
    return nullptr;
}

// All children get the same message object, and the first one to leave a nonzero Result ends the
// round. Result should therefore be 0 on entry, or only the first living child hears the message.
void TWinControl::Broadcast(TMessage& Message) {
    const TControlSnapshot Snapshot = SnapshotControls(*this);
    for (auto& [C, Alive] : Snapshot) {
        if (!Alive.Alive() || C->Parent() != this) continue;
        C->WndProc(Message);
        if (Message.Result != 0) return;
    }
}

// Hands a notification back to the child window it came from, with CN_BASE added to its number. It
// returns false for an unknown handle, for this window itself and for a window that is not a
// direct child; Dispatch then falls back to DefaultHandler.
bool TWinControl::DoControlMsg(HWND ControlHandle, TMessage& Message) {
    TWinControl* C = FindControl(ControlHandle);
    if (!C || C == this || C->Parent() != this) return false;
    Message.Result = C->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return true;
}

void TWinControl::NotifyControls(unsigned Msg) {
    TMessage M{Msg, 0, 0, 0};
    Broadcast(M);
}

// --- Handles ----------------------------------------------------------------------------------

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    // Parents get their handles first, up to the top-level window, because CreateParams reads the
    // parent's FHandle as it stands.
    if (FHandle) return;
    if (FParent)
        FParent->HandleNeeded();
    else if (!FTopLevel)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    CreateHandle();
}

void TWinControl::CreateHandle() {
    // Checked again because creating the parent runs its handlers, which may already have asked
    // for this handle.
    if (FHandle) return;
    CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params = TCreateParams{};
    Params.Caption = GetText();
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle().Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
    if (!Enabled()) Params.Style |= WS_DISABLED;
    if (FTabStop) Params.Style |= WS_TABSTOP;
    Params.ExStyle = WS_EX_CONTROLPARENT;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    Params.WndParent = FParent ? FParent->FHandle : 0;
    Params.WinClassName = ClassName();
    Params.WindowClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
}

// Making a window sends WM_CREATE, then WM_SIZE and WM_MOVE, as window creation does.
void TWinControl::CreateWnd() {
    CreateParams(FCreateParams);
    // The handle is registered and stored before WM_CREATE, so a handler can already use it;
    // csCreating marks that stretch. Each of the messages may free the control, hence the token
    // checks between them.
    FHandle = RegisterWindow(this);
    BumpLayoutGeneration();
    const TLiveToken Alive = LiveToken();
    FControlState.Include(csCreating);
    Perform(WM_CREATE);
    if (!Alive.Alive()) return;
    FControlState.Exclude(csCreating);
    Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
    if (!Alive.Alive()) return;
    Perform(WM_MOVE, 0, MakeLParam(Left(), Top()));
}

// The windows inside lose their handles first, while this one still has its own. The loop runs
// over a copy because WM_DESTROY handlers may change FControls. The controls stay children and can
// get new handles later.
void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    FControlState.Include(csDestroyingHandle);
    for (TControl* C : std::vector<TControl*>(FControls))
        if (auto* W = C->AsWinControl()) W->DestroyHandle();
    DestroyWnd();
    FControlState.Exclude(csDestroyingHandle);
}

void TWinControl::DestroyWnd() {
    if (!ComponentState().Contains(csDestroying)) Perform(WM_DESTROY);
    // The focus must be settled before the handle is unregistered and zeroed, as both calls below
    // work with it.
    if (GetFocus() == FHandle) {
        // A window being destroyed hears nothing more; one merely losing its handle loses
        // the focus as usual.
        if (ComponentState().Contains(csDestroying))
            ForgetFocus(FHandle);
        else
            ::morvane::SetFocus(HWND(0));
    }
    UnregisterWindow(FHandle);
    FHandle = 0;
    FShowing = false;
    BumpLayoutGeneration();
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    // Must be read before DestroyHandle, since Focused() is false without a handle.
    const bool WasFocused = Focused();
    FControlState.Include(csRecreating);
    DestroyHandle();
    // DestroyWnd cleared FShowing, so UpdateShowing sees a difference for a window that ought to
    // show, and makes it and its children anew. A window that should not show stays without a
    // handle, and so the focus is restored only when FHandle is set.
    UpdateControlState();
    FControlState.Exclude(csRecreating);
    if (WasFocused && FHandle) ::morvane::SetFocus(FHandle);
}

// --- Showing ----------------------------------------------------------------------------------

void TWinControl::UpdateControlState() {
    UpdateShowing();
}

// A window shows when it is visible and its parent shows (a form: when it is visible). Shown
// windows get their handles, parents before children; hiding goes children first.
void TWinControl::UpdateShowing() {
    const bool Want = Visible() && (FParent ? FParent->FShowing : FTopLevel);
    if (Want == FShowing) return;
    const TLiveToken Alive = LiveToken();
    if (Want) {
        HandleNeeded();
        // Set before the children are visited, because each child works out its own state from its
        // parent's FShowing.
        FShowing = true;
        BumpLayoutGeneration();
        Perform(CM_SHOWINGCHANGED);
        if (!Alive.Alive()) return;
        const TControlSnapshot Snapshot = SnapshotControls(*this);
        for (auto& [C, CAlive] : Snapshot)
            if (auto* W = C->AsWinControl(); W && CAlive.Alive() && C->Parent() == this)
                W->UpdateShowing();
    } else {
        // With this cleared, each child window finds that it should not show and hides in turn;
        // its handle is kept. This window's own CM_SHOWINGCHANGED comes after theirs.
        FShowing = false;
        BumpLayoutGeneration();
        const TControlSnapshot Snapshot = SnapshotControls(*this);
        for (auto& [C, CAlive] : Snapshot)
            if (auto* W = C->AsWinControl(); W && CAlive.Alive() && C->Parent() == this)
                W->UpdateShowing();
        if (Alive.Alive()) Perform(CM_SHOWINGCHANGED);
    }
}

// --- Tab order and focus ----------------------------------------------------------------------

int TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& L = FParent->FTabList;
    auto It = std::find(L.begin(), L.end(), this);
    return It == L.end() ? -1 : static_cast<int>(It - L.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (!FParent) return;
    auto& L = FParent->FTabList;
    // Taken out first, so Value counts positions among the others. In {A, B, C}, moving A to 2
    // leaves {B, C} and inserts at the end, giving {B, C, A}. A negative or too large value also
    // means the end.
    L.erase(std::find(L.begin(), L.end(), this));
    if (Value < 0 || Value > static_cast<int>(L.size())) Value = static_cast<int>(L.size());
    L.insert(L.begin() + Value, this);
}

void TWinControl::SetTabStop(bool Value) {
    if (FTabStop == Value) return;
    FTabStop = Value;
    Perform(CM_TABSTOPCHANGED);
}

// Lists each window directly before the windows inside it, in tab order. Hidden, disabled and
// non-tab-stop windows are included, so the caller has to filter them.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
    for (TWinControl* W : FTabList) {
        List.push_back(W);
        W->GetTabOrderList(List);
    }
}

// The walk includes the form itself, so a single hidden or disabled ancestor is enough to refuse
// the focus.
bool TWinControl::CanFocus() const {
    if (!GetParentForm(this)) return false;
    for (const TControl* C = this; C; C = C->Parent())
        if (!C->Visible() || !C->Enabled()) return false;
    return true;
}

// Only the window's own handle counts, not a focused child. The test for 0 keeps a window without
// a handle from matching when nothing has the focus.
bool TWinControl::Focused() const {
    return FHandle != 0 && GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
    if (TForm* Form = GetParentForm(this)) {
        Form->FocusControl(this == Form ? nullptr : this);
    } else if (CanFocus()) {
        ::morvane::SetFocus(Handle());
    }
}

// --- Bounds -----------------------------------------------------------------------------------

// With a window, the change reaches the control as WM_WINDOWPOSCHANGED, whose default sends
// WM_MOVE and WM_SIZE (WParam bit 1: moved, bit 2: sized); WM_SIZE realigns the children and
// fires OnResize. Without one, both happen directly. Before it, the old and the new place are
// damaged; a window whose class does not redraw on resizing (KeepsPixelsOnResize) keeps what it
// showed, and only the part it gained and the part of the parent it uncovered are painted.
void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (!CheckNewSize(AWidth, AHeight)) return;
    const bool Moved = ALeft != Left() || ATop != Top();
    const bool Sized = AWidth != Width() || AHeight != Height();
    if (!Moved && !Sized) return;
    const TRect OldBounds = BoundsRect();
    // Old pixels can be kept only by an existing window that changes size in place; a move always
    // damages the old and the new position.
    const bool KeepPixels =
        FHandle && !Moved && KeepsPixelsOnResize(AWidth != Width(), AHeight != Height());
    if (!KeepPixels) InvalidateControl(Visible(), false);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BumpLayoutGeneration();
    UpdateAnchorRules();
    const TLiveToken Alive = LiveToken();
    if (FHandle) {
        if (KeepPixels)
            InvalidateResized(OldBounds);
        else
            Invalidate();
        // A pure move sends 1, a pure resize 2 and both together 3. DefaultHandler reads these
        // bits to choose between WM_MOVE and WM_SIZE.
        Perform(WM_WINDOWPOSCHANGED, (Moved ? 1u : 0u) | (Sized ? 2u : 0u));
    } else if (Sized) {
        Realign();
        if (Alive.Alive() && !ComponentState().Contains(csLoading)) Resize();
    }
    // Asked for last, when the new bounds are stored and the window's own children have been laid
    // out, and only if no handler freed the control.
    if (Alive.Alive()) RequestAlign();
}

}  // namespace morvane
