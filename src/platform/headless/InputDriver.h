#pragma once
// TInputDriver: a user at the headless desktop. It moves the pointer, presses buttons, turns
// the wheel and types, and reports each of these to the windows exactly as a real backend does:
// as native events (TNativeMouseEvent, TNativeKeyEvent) queued on the headless backend and
// delivered through PumpEvents to the window's host. After every step it runs the application
// loop until what the events caused (posted messages, painting, timers already due) has been
// handled, so a test reads the outcome right after the call.
//
// The pointer goes where a real one goes: a mouse event is reported to the window that holds
// the mouse (INativeWindow::CaptureMouse), else to the window in which the buttons went down
// while any is held (the implicit grab of every window system), else to the topmost visible
// window under the pointer. Moving out of a window reports a Leave to it. WarpCursor moves the
// cursor without telling any window, as when the pointer leaves faster than the window hears.
//
// A press on a form's window that does not have the keyboard focus gives it the focus first,
// as the window manager does when the user clicks a window.
//
// Keys go to the window with the keyboard focus. PressKey sends a key's down and up; TypeText
// also sends the characters. Modifier keys are real key presses: PressKey(VK_TAB, {ssShift})
// presses Shift, then Tab, then lets both go, and every event meanwhile carries ssShift.
//
// The driver never moves the virtual clock: two presses in a row are as close in time as a
// double click can be; a test that wants them apart advances the clock between them.
//
// Input for a nested loop (a popup menu's, a modal form's) is scripted with WhenIdle: the
// step runs when a loop next has nothing to do, from inside that loop.

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "core/Export.h"
#include "core/Types.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Controls.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {

class MORVANE_API TInputDriver {
  public:
    explicit TInputDriver(THeadlessBackend& Backend);
    ~TInputDriver();
    TInputDriver(const TInputDriver&) = delete;
    TInputDriver& operator=(const TInputDriver&) = delete;

    // --- The pointer ----------------------------------------------------------------------
    // Moves to a point of a control's client area (a form's: its client coordinates); without
    // a point, to the middle of the control.
    void MoveTo(const TControl& Control, TPoint Client);
    void MoveTo(const TControl& Control);
    void MoveToScreen(TPoint Screen);
    // Puts the cursor at a screen point without any window hearing of it.
    void WarpCursor(TPoint Screen);
    TPoint CursorPos() const { return FBackend.CursorPos(); }

    // Buttons, at the cursor.
    void Press(TMouseButton Button = mbLeft);
    void Release(TMouseButton Button = mbLeft);
    void Click(TMouseButton Button = mbLeft);
    // Two clicks at the same point with no time between them.
    void DoubleClick(TMouseButton Button = mbLeft);
    // Moves first, then clicks.
    void Click(const TControl& Control, TPoint Client, TMouseButton Button = mbLeft);
    void Click(const TControl& Control, TMouseButton Button = mbLeft);
    void DoubleClick(const TControl& Control, TPoint Client, TMouseButton Button = mbLeft);
    // Turns the wheel under the cursor; WHEEL_DELTA (120) per notch, positive away from the
    // user.
    void Wheel(int Delta);

    // --- The keyboard ---------------------------------------------------------------------
    // A key goes down (again, while it is held: an auto-repeat) or comes up.
    void KeyDown(int VirtualKey);
    void KeyUp(int VirtualKey);
    // Presses the modifiers in Shift that are not held yet, then the key down and up, then
    // lets those modifiers go. No character is sent (TypeText sends them).
    void PressKey(int VirtualKey, TShiftState Shift = {});
    // Types UTF-8 text: per code point its character, between the key's down and up for
    // ASCII (with Shift where a US keyboard needs it; "\n" is the Enter key and character 13),
    // the character alone for everything else.
    void TypeText(const std::string& Text);
    // Alt+letter: Alt down, the letter's key down, the character (lower case, with ssAlt),
    // the letter's key up, Alt up.
    void AltLetter(char Letter);

    // --- Scripting nested loops -----------------------------------------------------------
    // Runs Step the next time the application loop idles (Application().OnIdle), one step
    // per idle, in the order given; an OnIdle handler set before keeps running after them.
    void WhenIdle(std::function<void()> Step);
    std::size_t PendingSteps() const { return FIdleSteps.size(); }

    // Whether a key or button is held now.
    bool IsHeld(int VirtualKey) const { return FHeldKeys.count(VirtualKey) != 0; }

  private:
    THeadlessWindow* Live(THeadlessWindow* Window) const;
    // The window a mouse event at the screen point is reported to, or nullptr.
    THeadlessWindow* MouseWindow(TPoint Screen) const;
    THeadlessWindow& KeyWindow() const;
    std::uint64_t ShiftBits() const;
    void QueueMouse(THeadlessWindow& Window, TNativeMouseEvent::Kind Kind, TPoint Screen,
                    TMouseButton Button = mbLeft, int WheelDelta = 0);
    void QueueKey(TNativeKeyEvent::Kind Kind, int VirtualKey, char32_t Character = 0,
                  bool Repeat = false);
    void TypeCodePoint(char32_t Character);
    // Runs the loop until everything queued and everything it caused has been handled.
    void Process();
    void RunIdleStep(TObject* Sender, bool& Done);
    void UnhookIdle();

    THeadlessBackend& FBackend;
    THeadlessWindow* FPointerWindow = nullptr;  // the window the pointer was last inside
    THeadlessWindow* FGrabWindow = nullptr;     // where the held buttons went down
    std::set<int> FHeldKeys;                    // keys and buttons (VK_LBUTTON, …) held
    std::deque<std::function<void()>> FIdleSteps;
    bool FIdleHooked = false;
    TIdleEvent FPreviousIdle;  // the handler the idle steps stand in front of
};

}  // namespace morvane
