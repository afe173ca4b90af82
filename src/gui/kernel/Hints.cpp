// The hint window and the hint timing (the rules are at the top of gui/Hints.h).

#include "gui/kernel/Hints.h"

#include <algorithm>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Messages.h"
#include "gui/kernel/Screen.h"

namespace morvane {

// The pixels between the cursor's hot spot and the top of a hint below it: the height of the
// standard arrow cursor.
constexpr int kCursorHeight = 20;

// The hint popup: a frame, the background colour and the text, in a Hint window of the
// backend. Any pointer event that reaches it (the pointer went onto it) hides it.
class THintWindow final : public INativeWindowHost {
  public:
    explicit THintWindow(THintManager& Manager) : FManager(Manager) { FFont.SetColor(clInfoText); }

    // The window size the text needs when it may be at most MaxWidth wide.
    TSize Measure(int MaxWidth, const std::string& Text) const {
        // No bitmap is attached: with DT_CALCRECT the text is only measured, and R comes back with
        // the size it needs.
        TCanvas Canvas;
        Canvas.SetFont(FFont);
        // The margins come off the width before wrapping and are added back to the result. With
        // MaxWidth 200 the text wraps at 192, and text that measures 50 x 13 gives a window of 58
        // x 17.
        TRect R{0, 0, std::max(MaxWidth - kExtraWidth, 1), 0};
        Canvas.DrawText(Text, R, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        return {R.Width() + kExtraWidth, R.Height() + kExtraHeight};
    }

    void Activate(const TRect& ScreenBounds, const std::string& Text, TColor Color) {
        FBounds = ScreenBounds;
        FText = Text;
        FColor = Color;
        // The text and the pixels are ready before the window is shown, because showing it may
        // call NativeExposed, which paints from them.
        FPixels.SetSize(ScreenBounds.Width(), ScreenBounds.Height());
        // Made for the first hint and kept for later ones; Release only hides it.
        if (!FWindow) FWindow = Backend().CreateNativeWindow(TNativeWindowKind::Hint, *this);
        FWindow->SetBounds(FBounds);
        FWindow->Show();
        Paint();
    }

    void Release() {
        if (FWindow) FWindow->Hide();
    }
    bool Showing() const { return FWindow && FWindow->Visible(); }
    const std::string& Text() const { return FText; }
    TRect Bounds() const { return FBounds; }

    void NativeMouse(const TNativeMouseEvent&) override { FManager.Cancel(); }
    void NativeKey(const TNativeKeyEvent&) override {}
    void NativeBoundsChanged(const TRect&) override {}
    void NativeShowStateChanged(TNativeShowState) override {}
    void NativeCloseRequested() override { FManager.Cancel(); }
    void NativeActivated(bool) override {}
    void NativeExposed(const TRect&) override { Paint(); }

  private:
    // The text sits inside the one-pixel frame with 2 pixels of room on the left, 4 on the
    // right and 1 above and below.
    static constexpr int kTextLeft = 3;
    static constexpr int kTextTop = 2;
    // One pixel of frame and 2 of room on the left, 4 of room and one of frame on the right. The
    // height below adds 2 above and 2 under the text.
    static constexpr int kExtraWidth = 8;
    static constexpr int kExtraHeight = 4;

    void Paint() {
        if (!FWindow || FPixels.Empty()) return;
        TCanvas Canvas(FPixels);
        Canvas.Brush().SetColor(FColor);
        Canvas.FillRect(FPixels.BoundsRect());
        Canvas.Brush().SetColor(clWindowFrame);
        Canvas.FrameRect(FPixels.BoundsRect());
        Canvas.SetFont(FFont);
        Canvas.SetBkMode(TRANSPARENT);
        // The rectangle has the width Measure found, so the lines break at the same places. A
        // window 58 wide gives 3 to 53, which is 50 pixels.
        TRect Text{kTextLeft, kTextTop, FPixels.Width() - kExtraWidth + kTextLeft,
                   FPixels.Height() - kExtraHeight + kTextTop};
        Canvas.DrawText(FText, Text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        FWindow->Present(FPixels, TRegion(FPixels.BoundsRect()));
    }

    THintManager& FManager;
    TFont FFont;
    TColor FColor = clInfoBk;
    std::string FText;
    TRect FBounds;
    TBitmap32 FPixels;
    std::unique_ptr<INativeWindow> FWindow;
};

// --- Hint texts -------------------------------------------------------------------------------

std::string GetShortHint(const std::string& Hint) {
    // For "Open|Opens a file" this gives "Open" and GetLongHint gives "Opens a file". Without a
    // bar both return the whole text.
    const auto Bar = Hint.find('|');
    return Bar == std::string::npos ? Hint : Hint.substr(0, Bar);
}

std::string GetLongHint(const std::string& Hint) {
    const auto Bar = Hint.find('|');
    // Only the first bar divides, so "A|B|C" gives "B|C", and a text that ends in its only bar
    // gives an empty long hint.
    return Bar == std::string::npos ? Hint : Hint.substr(Bar + 1);
}

std::string GetHint(const TControl* Control) {
    // The nearest control with a text wins, so a control without a hint takes that of its parent.
    for (const TControl* C = Control; C; C = C->Parent())
        if (!C->Hint().empty()) return C->Hint();
    return "";
}

namespace {

// Returned by reference so that the constructor and destructor can set it. The pointer does not
// own the manager.
THintManager*& Instance() {
    static THintManager* Manager = nullptr;
    return Manager;
}

// The control whose hint shows for the control under the pointer.
TControl* HintControlOf(TControl* Under) {
    for (TControl* C = Under; C; C = C->Parent())
        if (C->ShowHint()) return C->ComponentState().Contains(csDesigning) ? nullptr : C;
    return nullptr;
}

TRect ClientRectOnScreen(const TControl& Control, const TRect& Client) {
    const TPoint Origin = Control.ClientToScreen({0, 0});
    return OffsetRect(Client, Origin.X, Origin.Y);
}

}  // namespace

// --- The manager ------------------------------------------------------------------------------

THintManager::THintManager(TComponent* AOwner)
    : TComponent(AOwner), FWindow(std::make_unique<THintWindow>(*this)) {
    // Only the first manager becomes the shared one. The destructor likewise clears the pointer
    // only when it is its own.
    if (!Instance()) Instance() = this;
}

THintManager::~THintManager() {
    Destroying();
    // The timer's callback holds this pointer, so it must not outlive the manager.
    StopTimer();
    if (Instance() == this) Instance() = nullptr;
}

void THintManager::SetShowHint(bool Value) {
    if (FShowHint == Value) return;
    FShowHint = Value;
    if (!Value) {
        HideWindow();
        // Forgetting the control lets the next mouse move after hints are turned on again start a
        // new wait, even over the same control.
        SetHintControl(nullptr);
        FState = TState::Idle;
    }
}

void THintManager::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FControl) {
        // The control is going away, so the pointer is cleared before anything else can use it.
        // Wait and ShowNow test for this after calling out to the control.
        FControl = nullptr;
        HideWindow();
        FState = TState::Idle;
    }
}

void THintManager::SetHintControl(TControl* Control) {
    if (FControl == Control) return;
    // Keeps the registration on the current control only, so that Notification hears when that
    // control is removed.
    if (FControl) RemoveFreeNotification(FControl);
    FControl = Control;
    if (FControl) FreeNotification(FControl);
}

void THintManager::MouseMoved(TControl* Under, TPoint Screen) {
    const std::string Long = GetLongHint(GetHint(Under));
    // OnHint fires only when the long text changes, and it does so even with ShowHint off, because
    // that flag is read further down.
    if (Long != FHint) {
        FHint = Long;
        const TLiveToken Alive = LiveToken();
        CallEvent(OnHint, this);
        if (!Alive.Alive()) return;
    }
    // Stored on each move, also during the wait, so the hint appears where the pointer is when the
    // pause ends.
    FCursor = Screen;
    TControl* Control = FShowHint ? HintControlOf(Under) : nullptr;
    if (Control && Control == FControl) {
        // Moving within the same control does not restart a running wait or bring back a dismissed
        // hint. Only a shown hint whose cursor rectangle the pointer has left is hidden and asked
        // for again.
        if (FState == TState::Showing && !FCursorRect.Contains(Screen)) {
            HideWindow();
            Wait(FHintShortPause, true);
        }
        return;
    }
    // Read before the state changes below. Going straight from a control with a visible hint to
    // another one uses the short pause; otherwise the full one applies.
    const bool WasShowing = FState == TState::Showing;
    HideWindow();
    SetHintControl(Control);
    if (!Control) {
        FState = TState::Idle;
        return;
    }
    Wait(WasShowing ? FHintShortPause : FHintPause, WasShowing);
}

void THintManager::Cancel() {
    HideWindow();
    // With a control still set the state becomes Dismissed, which keeps the hint away until the
    // pointer goes to another control.
    if (FState != TState::Idle) FState = FControl ? TState::Dismissed : TState::Idle;
}

void THintManager::Wait(int Pause, bool WasShowing) {
    // The control may ask for a pause of its own.
    FControl->Perform(CM_HINTSHOWPAUSE, WasShowing ? 1 : 0, reinterpret_cast<LPARAM>(&Pause));
    if (!FControl) return;
    FState = TState::Waiting;
    StartTimer(Pause);
}

void THintManager::TimerFired() {
    // One timer serves both the wait and the hiding, and the state tells which has ended. It is
    // stopped first because ShowNow may start it again.
    StopTimer();
    if (FState == TState::Waiting) {
        ShowNow();
    } else if (FState == TState::Showing) {
        HideWindow();
        FState = TState::Dismissed;
    }
}

void THintManager::ShowNow() {
    if (!FControl) return;
    THintInfo Info;
    Info.HintControl = FControl;
    Info.CursorPos = FControl->ScreenToClient(FCursor);
    Info.CursorRect = FControl->ClientRect();
    Info.HintPos = {FCursor.X, FCursor.Y + kCursorHeight};
    Info.HintMaxWidth = Screen().Width();
    Info.HintColor = FHintColor;
    Info.HideTimeout = FHintHidePause;
    Info.HintStr = GetShortHint(GetHint(FControl));
    const TLiveToken Alive = LiveToken();
    // Info holds the defaults, and the control may change them through the pointer. A result of 0
    // allows the hint; OnShowHint then has the last word.
    bool CanShow = FControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)) == 0;
    if (!Alive.Alive()) return;
    if (CanShow && OnShowHint) {
        // The copy keeps the function alive while it runs, even if the handler assigns OnShowHint
        // anew or frees the manager.
        const TShowHintEvent Handler = OnShowHint;
        Handler(Info.HintStr, CanShow, Info);
        if (!Alive.Alive()) return;
    }
    // The handlers may have removed the control or emptied the text. Dismissed then keeps this
    // control from being asked again on each move.
    if (!FControl || !CanShow || Info.HintStr.empty()) {
        FState = TState::Dismissed;
        return;
    }
    // Turned into screen coordinates, since MouseMoved compares it with the pointer's position on
    // the screen.
    FCursorRect = ClientRectOnScreen(*FControl, Info.CursorRect);
    const TSize Size = FWindow->Measure(Info.HintMaxWidth, Info.HintStr);
    const TRect Work = Screen().MonitorFromPoint(FCursor).WorkareaRect();
    TPoint At = Info.HintPos;
    // A hint that does not fit below goes above the pointer. With the work area ending at 1040,
    // the pointer at 1030 and a height of 17, 1050 + 17 is too low, so the top becomes 1013.
    if (At.Y + Size.cy > Work.Bottom) At.Y = FCursor.Y - Size.cy;
    // The left edge is applied last, so a hint wider than the work area starts at its left side
    // and runs over on the right. The top edge wins in the same way.
    At.X = std::max(Work.Left, std::min(At.X, Work.Right - Size.cx));
    At.Y = std::max(Work.Top, std::min(At.Y, Work.Bottom - Size.cy));
    FWindow->Activate(Bounds(At.X, At.Y, Size.cx, Size.cy), Info.HintStr, Info.HintColor);
    FState = TState::Showing;
    // A timeout of 0 or less starts no timer, so the hint stays until the pointer or a cancel ends
    // it.
    if (Info.HideTimeout > 0) StartTimer(Info.HideTimeout);
}

void THintManager::HideWindow() {
    // Stops a pending wait as well as the hide timer. The state is left to the caller.
    StopTimer();
    FWindow->Release();
}

void THintManager::StartTimer(int Ms) {
    TApplication& App = Application();
    // The key is built from the manager's address, and StopTimer must use the same one. A negative
    // pause counts as 0.
    App.Timers().Set({reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component},
                     App.NowMs(), std::max(Ms, 0), [this] { TimerFired(); });
}

void THintManager::StopTimer() {
    Application().Timers().Kill({reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component});
}

bool THintManager::HintShowing() const {
    return FWindow->Showing();
}

std::string THintManager::HintText() const {
    // The window keeps its last text after hiding, so visibility is tested first.
    return HintShowing() ? FWindow->Text() : std::string();
}

TRect THintManager::HintBounds() const {
    return HintShowing() ? FWindow->Bounds() : TRect{};
}

THintManager& Hints() {
    // The constructor stores itself in Instance(), and the application is the owner, so the result
    // of new need not be kept.
    if (!Instance()) new THintManager(&Application());
    return *Instance();
}

void HintMouseMoved(TControl* Under, TPoint Screen) {
    Hints().MouseMoved(Under, Screen);
}

void HintCancel() {
    // Does not go through Hints(), so a cancel never creates a manager just to find nothing to
    // hide.
    if (THintManager* Manager = Instance()) Manager->Cancel();
}

}  // namespace morvane
