// TControl: construction, parenthood, bounds and the properties with their change messages.
// The message handlers are in ControlMessages.cpp, painting in Painting.cpp, alignment in
// Align.cpp and dragging in DragDrop.cpp.

#include "gui/kernel/Controls.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gui/kernel/Actions.h"
#include "gui/kernel/Forms.h"

namespace morvane {

// --- TSizeConstraints -------------------------------------------------------------------------

void TSizeConstraints::Assign(const TPersistent& Source) {
    // A source of another class is left to the base Assign, and the limits here stay as they are.
    const auto* S = dynamic_cast<const TSizeConstraints*>(&Source);
    if (!S) {
        TPersistent::Assign(Source);
        return;
    }
    // All four limits are copied before the single Change, so the control is checked once against
    // the complete new set and not against a mixture of old and new limits.
    FMinWidth = S->FMinWidth;
    FMinHeight = S->FMinHeight;
    FMaxWidth = S->FMaxWidth;
    FMaxHeight = S->FMaxHeight;
    Change();
}

namespace {
// Zero is allowed and means no limit: CheckNewSize applies a limit only when it is above zero.
void CheckLimit(int Value) {
    if (Value < 0) throw EInvalidArgument("A size constraint cannot be negative");
}
}  // namespace

// The shared path of the four setters. A new limit takes effect at once: setting MaxWidth to 200
// on a control 300 wide leads through Change and ConstraintsChanged to SetBounds, which brings the
// width down to 200.
void TSizeConstraints::Store(int& Limit, int Value) {
    CheckLimit(Value);
    if (Limit == Value) return;
    const int Old = Limit;
    Limit = Value;
    try {
        Change();
    } catch (...) {
        // Change runs the control's resizing and the OnChange handler, and either may throw; the
        // old limit is restored before the exception goes on.
        Limit = Old;
        throw;
    }
}

void TSizeConstraints::SetMinWidth(int Value) {
    Store(FMinWidth, Value);
}

void TSizeConstraints::SetMinHeight(int Value) {
    Store(FMinHeight, Value);
}

void TSizeConstraints::SetMaxWidth(int Value) {
    Store(FMaxWidth, Value);
}

void TSizeConstraints::SetMaxHeight(int Value) {
    Store(FMaxHeight, Value);
}

void TSizeConstraints::Change() {
    // The control is resized first, so an OnChange handler sees the size that results from the new
    // limits. FControl may be null, and then only the event fires.
    if (FControl) FControl->ConstraintsChanged();
    CallEvent(OnChange, this);
}

// --- Construction -----------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner),
      FConstraints(std::make_unique<TSizeConstraints>(this)),
      FFont(std::make_unique<TFont>()) {
    // The closure keeps a bare pointer to this control, so the destructor has to unhook it.
    FFont->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
    // Comes first, while every TControl member still exists: it expires the liveness token and
    // tells the components that asked. The steps below then detach the control from whatever still
    // points at it: the capture, a running drag, the action, the parent and the font's event.
    Destroying();
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    if (Dragging()) EndDrag(false);
    if (FAction) FAction->UnRegisterClient(this);
    FAction = nullptr;
    if (FParent) FParent->RemoveControl(this);
    FFont->OnChange = nullptr;
}

// Clears the references that SetPopupMenu and SetAction registered with FreeNotification. There is
// no need to unregister from the action, since it is the one going away.
void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FPopupMenu) FPopupMenu = nullptr;
    if (AComponent == FAction) FAction = nullptr;
}

void TControl::Loaded() {
    // Must run before the rest, because it clears csLoading and AdjustSize does nothing while that
    // is set.
    TComponent::Loaded();
    // Properties read from a form file may have arrived in any order; settle them now.
    if (FParent) {
        // The ParentXxx setters skip these messages while csReading is set, so a control that
        // follows its parent picks up the values here.
        if (FParentColor) Perform(CM_PARENTCOLORCHANGED);
        if (FParentFont) Perform(CM_PARENTFONTCHANGED);
        if (FParentShowHint) Perform(CM_PARENTSHOWHINTCHANGED);
        if (FParentBiDiMode) Perform(CM_PARENTBIDIMODECHANGED);
    }
    UpdateAnchorRules();
    RequestAlign();
    AdjustSize();
}

// --- The message path -------------------------------------------------------------------------

// Automatic drag mode: a left press starts a drag (once the mouse moves past the drag
// distance) instead of reaching the control, as on the classic platform.
void TControl::WndProc(TMessage& Message) {
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) &&
        FDragMode == dmAutomatic && !Dragging() && !ComponentState().Contains(csDesigning)) {
        // The press ends here and never reaches Dispatch: it takes no capture, arms no click and
        // fires no OnMouseDown.
        FControlState.Include(csLButtonDown);
        BeginDrag(false);
        return;
    }
    Dispatch(Message);
}

void TControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SETTEXT:
            // A null pointer sets an empty text. The text arrives as a C string, so it ends at the
            // first zero byte.
            FText = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
            Message.Result = 1;
            break;
        case WM_GETTEXT:
            // LParam points to a std::string here, not to a character buffer as in the Windows
            // API, and WParam is not used as a size. With a null LParam only the length is
            // returned.
            if (Message.LParam) *reinterpret_cast<std::string*>(Message.LParam) = FText;
            Message.Result = static_cast<LRESULT>(FText.size());
            break;
        case WM_GETTEXTLENGTH:
            Message.Result = static_cast<LRESULT>(FText.size());
            break;
        default:
            break;
    }
}

// Sends a message synchronously through WndProc, so overrides of it see performed messages too. M
// lives on the stack, which lets the result be returned even if a handler has destroyed the
// control.
LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam) {
    TMessage M{Msg, WParam, LParam, 0};
    WndProc(M);
    return M.Result;
}

// --- Parent -----------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // A loop of parents would keep walks along FParent, such as IsEnabledInTree, from ever ending.
    // Both checks come before RemoveControl, so a refused call leaves the old parent in place.
    if (const auto* Self = AsWinControl(); Self && AParent && Self->ContainsControl(AParent))
        throw EInvalidOperation("A control cannot be the parent of one of its ancestors");
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

bool TControl::Showing() const {
    // Asks up the chain, so one hidden ancestor is enough for false; so is having no parent here.
    return FVisible && FParent && FParent->Showing();
}

TForm* TControl::ParentForm() const {
    return GetParentForm(this);
}

// SetEnabled changes only the control's own flag; this also takes the ancestors into account.
bool TControl::IsEnabledInTree() const {
    for (const TControl* C = this; C; C = C->FParent)
        if (!C->FEnabled) return false;
    return true;
}

void TControl::BringToFront() {
    if (!FParent) return;
    auto& L = FParent->FControls;
    // The end of FControls is the front: bringing A forward turns A, B, C into B, C, A.
    L.erase(std::find(L.begin(), L.end(), this));
    L.push_back(this);
    BumpLayoutGeneration();
    Invalidate();
}

void TControl::SendToBack() {
    if (!FParent) return;
    auto& L = FParent->FControls;
    L.erase(std::find(L.begin(), L.end(), this));
    L.insert(L.begin(), this);
    BumpLayoutGeneration();
    // What lay on top of it now shows there.
    InvalidateControl(FVisible, false);
    // A windowed control is invalidated itself as well, in addition to the area it covers in its
    // parent.
    if (auto* W = AsWinControl()) W->Invalidate();
}

// --- Bounds -----------------------------------------------------------------------------------

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
    // Without a handler the size is accepted. A handler may refuse it through Result or change the
    // width and height, which are passed by reference.
    bool Result = true;
    CallEvent(OnCanResize, this, NewWidth, NewHeight, Result);
    return Result;
}

// An override writes the preferred size into the two arguments; the base leaves them alone, so
// AdjustSize asks for the present size.
bool TControl::CanAutoSize(int&, int&) {
    return true;
}

void TControl::ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight) {
    // The handler changes the caller's working copies, so its limits hold for this one check and
    // the stored constraints stay as they are.
    CallEvent(OnConstrainedResize, this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

// Settles a requested size: OnCanResize first, then the limits. The arguments are written only on
// success, so a refusal leaves them untouched.
bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
    int W = NewWidth, H = NewHeight;
    if (!CanResize(W, H)) return false;
    int MinW = FConstraints->MinWidth(), MinH = FConstraints->MinHeight();
    int MaxW = FConstraints->MaxWidth(), MaxH = FConstraints->MaxHeight();
    ConstrainedResize(MinW, MinH, MaxW, MaxH);
    if (MaxW > 0 && W > MaxW) W = MaxW;
    // The minimum is applied after the maximum and wins a conflict: with a maximum of 100 and a
    // minimum of 150, a width of 120 becomes 100 and then 150.
    if (MinW > 0 && W < MinW) W = MinW;
    if (MaxH > 0 && H > MaxH) H = MaxH;
    if (MinH > 0 && H < MinH) H = MinH;
    NewWidth = std::max(W, 0);
    NewHeight = std::max(H, 0);
    return true;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The size is settled before the comparison below, so asking for 250 when the width is already
    // at its maximum of 200 changes nothing and fires no event.
    if (!CheckNewSize(AWidth, AHeight)) return;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Invalidates the old area while the fields still describe it; the call after the assignments
    // covers the new one.
    InvalidateControl(FVisible, false);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BumpLayoutGeneration();
    UpdateAnchorRules();
    Invalidate();
    // Handlers of the message may free the control, so it is checked before alignment and Resize
    // touch it.
    const TLiveToken Alive = LiveToken();
    Perform(WM_WINDOWPOSCHANGED);
    if (!Alive.Alive()) return;
    RequestAlign();
    if (!ComponentState().Contains(csLoading)) Resize();
}

void TControl::Resize() {
    CallEvent(OnResize, this);
}

// A plain control has no frame, so its client area is its whole size, starting at (0, 0).
TRect TControl::GetClientRect() const {
    return {0, 0, FWidth, FHeight};
}

namespace {
// The outer size for a client size, kept within int (the size checks then refuse it).
int OuterSize(int Client, int Outer, int CurrentClient) {
    // Keeps the present difference between outer and client size: a client width of 300 for a
    // control 320 wide with a client width of 304 gives 316. The sum is made in 64 bits so that it
    // cannot overflow before it is clamped.
    const std::int64_t Size = std::int64_t(Client) + Outer - CurrentClient;
    return int(std::clamp<std::int64_t>(Size, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}
}  // namespace

void TControl::SetClientWidth(int Value) {
    SetWidth(OuterSize(Value, FWidth, ClientWidth()));
}

void TControl::SetClientHeight(int Value) {
    SetHeight(OuterSize(Value, FHeight, ClientHeight()));
}

// Adds up the offsets through the parents: a parent origin of (100, 50) and a position of (10, 20)
// give (110, 70). Without a parent, the control's own position is the origin.
TPoint TControl::GetClientOrigin() const {
    if (!FParent) return {FLeft, FTop};
    TPoint P = FParent->ClientOrigin();
    return {AddClamped(P.X, FLeft), AddClamped(P.Y, FTop)};
}

TPoint TControl::ClientToScreen(TPoint P) const {
    TPoint O = ClientOrigin();
    return {AddClamped(P.X, O.X), AddClamped(P.Y, O.Y)};
}

TPoint TControl::ScreenToClient(TPoint P) const {
    TPoint O = ClientOrigin();
    return {SubClamped(P.X, O.X), SubClamped(P.Y, O.Y)};
}

TPoint TControl::ClientToParent(TPoint P, const TWinControl* AParent) const {
    // Null stands for the direct parent.
    if (!AParent) AParent = FParent;
    if (!AParent) throw EInvalidOperation("Control has no parent window");
    // Each level adds its own position: for a control at Left 10 in a panel at Left 20, a point at
    // X 1 becomes 31 in the panel's parent. Running out of parents before AParent is met raises an
    // exception.
    for (const TControl* C = this; C != AParent; C = C->FParent) {
        if (!C->FParent) throw EInvalidOperation("Control is not a child of the given window");
        P.X = AddClamped(P.X, C->FLeft);
        P.Y = AddClamped(P.Y, C->FTop);
    }
    return P;
}

TPoint TControl::ParentToClient(TPoint P, const TWinControl* AParent) const {
    // Converting (0, 0) gives the total offset between the two, and subtracting it reverses the
    // conversion. An AParent that is not an ancestor raises the same exceptions as ClientToParent.
    TPoint Offset = ClientToParent({0, 0}, AParent);
    return {SubClamped(P.X, Offset.X), SubClamped(P.Y, Offset.Y)};
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    const TAlign Old = FAlign;
    FAlign = Value;
    // A control that stops being aligned keeps the anchors it had; one that starts is
    // anchored along the edges it sticks to.
    if (Old == alNone || Value == alNone) {
        switch (Value) {
            case alTop:
                FAnchors = {akLeft, akTop, akRight};
                break;
            case alBottom:
                FAnchors = {akLeft, akRight, akBottom};
                break;
            case alLeft:
                FAnchors = {akLeft, akTop, akBottom};
                break;
            case alRight:
                FAnchors = {akTop, akRight, akBottom};
                break;
            case alClient:
                FAnchors = {akLeft, akTop, akRight, akBottom};
                break;
            default:
                break;
        }
    }
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
    if (FAnchors == Value) return;
    FAnchors = Value;
    UpdateAnchorRules();
}

void TControl::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    // Switching it off keeps the current size.
    if (Value) AdjustSize();
}

void TControl::AdjustSize() {
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    int W = FWidth, H = FHeight;
    // The result goes through SetBounds, so the size constraints still apply to an automatic size.
    if (CanAutoSize(W, H)) SetBounds(FLeft, FTop, W, H);
}

void TControl::ConstraintsChanged() {
    // Not a wasted call: SetBounds checks the size again, and one that breaks the new limits is
    // changed.
    SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::ScaleBy(int M, int D) {
    if (D == 0) throw EInvalidArgument("ScaleBy: the divisor is zero");
    ChangeScale(M, D);
}

// Scales the edges and takes the size from their distance, so neighbours stay joined. At 3/2, a
// control at Left 5 with width 5 gets Left 7 and width 15 - 7 = 8, ending at 15, where a neighbour
// from Left 10 now starts; scaling the width alone would give 7 and leave a gap.
void TControl::ChangeScale(int M, int D) {
    auto Scale = [&](int V) { return static_cast<int>(static_cast<long long>(V) * M / D); };
    int W = FControlStyle.Contains(csFixedWidth) ? FWidth
                                                 : Scale(AddClamped(FLeft, FWidth)) - Scale(FLeft);
    int H = FControlStyle.Contains(csFixedHeight) ? FHeight
                                                  : Scale(AddClamped(FTop, FHeight)) - Scale(FTop);
    SetBounds(Scale(FLeft), Scale(FTop), W, H);
    // A control that follows its parent's font is skipped, as its font comes from the parent.
    if (!FParentFont) FFont->SetHeight(Scale(FFont->Height()));
}

// --- Visibility and state ---------------------------------------------------------------------

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    // A hidden control's area shows what lies beneath it again.
    if (!Value) InvalidateControl(true, false);
    FVisible = Value;
    BumpLayoutGeneration();
    const TLiveToken Alive = LiveToken();
    // WParam tells the handlers the new state. FVisible is already set, so they can read either
    // one.
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0);
    if (!Alive.Alive()) return;
    RequestAlign();
}

void TControl::Show() {
    // Shows the ancestors first, outermost before innermost, since a control in a hidden parent
    // would stay unseen.
    if (FParent) FParent->Show();
    SetVisible(true);
}

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

// --- Appearance -------------------------------------------------------------------------------

void TControl::FontChanged() {
    // A parent's font passed down keeps ParentFont; any other change ends it.
    if (!FApplyingParentFont) FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    // While the form is being read the message is held back, and Loaded sends it. Switching the
    // property off keeps the font last taken over.
    if (Value && FParent && !ComponentState().Contains(csReading)) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    // A colour of its own ends the link to the parent. This precedes the message, so handlers find
    // both fields settled.
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value) return;
    FParentColor = Value;
    if (Value && FParent && !ComponentState().Contains(csReading)) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool Value) {
    if (FShowHint == Value) return;
    FShowHint = Value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value) return;
    FParentShowHint = Value;
    if (Value && FParent && !ComponentState().Contains(csReading))
        Perform(CM_PARENTSHOWHINTCHANGED);
}

// Asks through WM_GETTEXT instead of reading FText, so a descendant that keeps its text elsewhere
// can answer. The cast is needed because Perform is not const.
std::string TControl::GetText() const {
    std::string S;
    const_cast<TControl*>(this)->Perform(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&S));
    return S;
}

void TControl::SetText(const std::string& Value) {
    if (GetText() == Value) return;
    // WM_SETTEXT may run handlers that free the control; CM_TEXTCHANGED is sent only if it
    // survived.
    const TLiveToken Alive = LiveToken();
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Value.c_str()));
    if (!Alive.Alive()) return;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
    if (FBiDiMode == Value) return;
    FBiDiMode = Value;
    FParentBiDiMode = false;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value) {
    if (FParentBiDiMode == Value) return;
    FParentBiDiMode = Value;
    if (Value && FParent && !ComponentState().Contains(csReading))
        Perform(CM_PARENTBIDIMODECHANGED);
}

// --- Action and popup menu --------------------------------------------------------------------

void TControl::SetAction(TAction* Value) {
    if (FAction == Value) return;
    // The old action is released on both sides, client list and free notification, before the new
    // one is stored.
    if (FAction) {
        FAction->UnRegisterClient(this);
        RemoveFreeNotification(FAction);
    }
    FAction = Value;
    // Without a new action, the caption, hint and other values taken from the old one stay.
    if (!Value) return;
    Value->RegisterClient(this);
    FreeNotification(Value);
    ActionChange(Value, ComponentState().Contains(csLoading));
}

// Copies the action's properties to the control. With CheckDefaults, as during loading, only those
// still at their default are overwritten: a control with the text "Save" and no hint keeps its
// text and takes the action's hint, and one already disabled stays so.
void TControl::ActionChange(TAction* Sender, bool CheckDefaults) {
    if (!Sender) return;
    if (!CheckDefaults || GetText().empty()) SetText(Sender->Caption());
    if (!CheckDefaults || FEnabled) SetEnabled(Sender->Enabled());
    if (!CheckDefaults || FHint.empty()) SetHint(Sender->Hint());
    if (!CheckDefaults || FVisible) SetVisible(Sender->Visible());
    if (!CheckDefaults || FHelpContext == 0) SetHelpContext(Sender->HelpContext());
}

void TControl::SetPopupMenu(TComponent* Value) {
    if (FPopupMenu == Value) return;
    // Checked before anything changes, so a refused value leaves the old menu assigned.
    // WMContextMenu relies on the same cast to open the menu.
    if (Value && !dynamic_cast<IPopupComponent*>(Value))
        throw EInvalidArgument("'" + Value->Name() + "' cannot be assigned here: not a popup menu");
    if (FPopupMenu) RemoveFreeNotification(FPopupMenu);
    FPopupMenu = Value;
    if (Value) FreeNotification(Value);
}

// --- Mouse capture ----------------------------------------------------------------------------

bool TControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    // Besides skipping needless calls, this keeps a control that does not hold the capture from
    // releasing another control's.
    if (MouseCapture() == Value) return;
    SetCaptureControl(Value ? this : nullptr);
}

bool TControl::HitTest(TPoint P) {
    // Any result but zero is a hit. The question goes out as a message, so a control can change
    // the answer by handling CM_HITTEST.
    return Perform(CM_HITTEST, 0, PointToLParam(P)) != 0;
}

}  // namespace morvane
