#pragma once
// Hints: the small window with a control's hint that appears when the pointer rests on it, and
// the application's hint settings.
//
// The hint control is the control under the pointer (disabled ones included) or, when its
// ShowHint is off, the nearest parent whose ShowHint is on (ShowHint follows the parent's
// through ParentShowHint). Its text is the short part (before "|") of the first non-empty Hint
// from the hint control up; before showing, the control hears CM_HINTSHOW (LParam: the
// THintInfo, which it may change; a non-zero result shows nothing) and then OnShowHint may
// change the text or refuse. The window has the HintColor background (clInfoBk), clInfoText
// text and a one-pixel frame; it goes below the cursor, above it when there is no room below,
// inside the work area of the monitor.
//
// Timing, on the application's clock (the virtual one in the headless backend):
//   state      event                                    next
//   idle       pointer onto a hint control              waiting, HintPause
//   waiting    pointer onto another hint control        waiting for that one, HintPause anew
//   waiting    the pause is over                        showing, for HintHidePause
//   showing    pointer onto another hint control        hidden, waiting HintShortPause
//   showing    pointer leaves the control's CursorRect  hidden, waiting HintShortPause
//   showing    HintHidePause is over                    dismissed
//   any        a press, a key or a popup menu           dismissed
//   dismissed  pointer onto another hint control        waiting, HintPause
//   any        pointer onto no hint control, or leaves  idle
// A dismissed hint stays away while the pointer stays on its control. Before each wait the
// hint control hears CM_HINTSHOWPAUSE (WParam 1 when a hint was showing, LParam: the int
// pause in ms, which it may change).
//
// The input routing reports the pointer: HintMouseMoved for every mouse move (with the control
// under the pointer, disabled ones included, or nullptr when the pointer left the form) and
// HintCancel for every press and key.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Export.h"
#include "core/Types.h"
#include "gui/kernel/Component.h"
#include "gui/kernel/Controls.h"

namespace morvane {

class THintWindow;

// What CM_HINTSHOW and OnShowHint receive and may change.
struct MORVANE_API THintInfo {
    TControl* HintControl = nullptr;
    TPoint CursorPos;      // in the hint control's client coordinates
    TRect CursorRect;      // client coordinates; the hint stays while the pointer is inside
    TPoint HintPos;        // screen point of the window's top-left
    int HintMaxWidth = 0;  // wider text wraps
    TColor HintColor = clInfoBk;
    int HideTimeout = 0;  // ms the hint stays; 0 or less: until the pointer moves on
    std::string HintStr;
};

using TShowHintEvent =
    std::function<void(std::string& HintStr, bool& CanShow, THintInfo& HintInfo)>;

// "Short|Long": the part before the first "|", and the part after it (each the whole hint when
// there is no "|").
MORVANE_API std::string GetShortHint(const std::string& Hint);
MORVANE_API std::string GetLongHint(const std::string& Hint);
// The first non-empty Hint from Control up through its parents, or "".
MORVANE_API std::string GetHint(const TControl* Control);

class MORVANE_API THintManager : public TComponent {
  public:
    explicit THintManager(TComponent* AOwner);
    ~THintManager() override;

    // Hints for the whole application; off hides the one showing.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    // Milliseconds: the rest before a hint shows, the shorter one when moving on from a hint
    // that shows, and how long a hint stays.
    int HintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int Value) { FHintShortPause = Value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int Value) { FHintHidePause = Value; }

    // The long hint of the control under the pointer (the application's Hint); OnHint fires
    // whenever it changes.
    const std::string& Hint() const { return FHint; }
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;

    // The pointer moved (Under: what HintMouseMoved gives); a press or key (hides the hint).
    void MouseMoved(TControl* Under, TPoint Screen);
    void Cancel();

    // The hint on screen: whether one shows, its text, its screen bounds and its control.
    bool HintShowing() const;
    std::string HintText() const;
    TRect HintBounds() const;
    TControl* HintControl() const { return FControl; }

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    enum class TState { Idle, Waiting, Showing, Dismissed };
    void SetHintControl(TControl* Control);
    void Wait(int Pause, bool WasShowing);
    void TimerFired();
    void ShowNow();
    void HideWindow();
    void StartTimer(int Ms);
    void StopTimer();

    bool FShowHint = true;
    TColor FHintColor = clInfoBk;
    int FHintPause = 500;
    int FHintShortPause = 50;
    int FHintHidePause = 2500;
    std::string FHint;
    TState FState = TState::Idle;
    TControl* FControl = nullptr;
    TPoint FCursor;
    TRect FCursorRect;  // screen
    std::unique_ptr<THintWindow> FWindow;
};

// The application's hint manager (owned by Application(), made on first use).
MORVANE_API THintManager& Hints();

// The input routing's reports (see the top of this file).
MORVANE_API void HintMouseMoved(TControl* Under, TPoint Screen);
MORVANE_API void HintCancel();

}  // namespace morvane
