/*
 * Turns scripted user actions into native mouse and key events on the headless backend, then runs
 * the application loop so that handlers have reacted before the call returns. Presses and releases
 * first update the set of held keys, then queue events stamped with the modifier bits read from
 * that set, then call Process. The same set decides when the implicit button grab starts and ends.
 * Handlers run inside Process and may destroy windows, so the remembered window pointers go
 * through Live before use. Idle steps stand in for the application's OnIdle handler until the last
 * of them starts.
 */
#include "platform/headless/InputDriver.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Input.h"

namespace morvane {
namespace {

// The keys of a US keyboard that the punctuation characters are typed with.
enum : int {
    VK_OEM_1 = 0xBA,  // ;:
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF,  // /?
    VK_OEM_3 = 0xC0,  // `~
    VK_OEM_4 = 0xDB,  // [{
    VK_OEM_5 = 0xDC,  // \|
    VK_OEM_6 = 0xDD,  // ]}
    VK_OEM_7 = 0xDE,  // '"
};

struct TKeyStroke {
    int VirtualKey = 0;
    bool Shifted = false;
};

// The key (and whether Shift is needed) that types an ASCII character on a US keyboard;
// VirtualKey 0 when no key types it.
TKeyStroke StrokeFor(char32_t C) {
    // A letter's virtual key is its upper-case code, so 'q' and 'Q' both give key 'Q' and differ
    // only in Shifted.
    if (C >= 'a' && C <= 'z') return {int(C - 'a' + 'A'), false};
    if (C >= 'A' && C <= 'Z') return {int(C), true};
    if (C >= '0' && C <= '9') return {int(C), false};
    switch (C) {
        case ' ':
            return {VK_SPACE, false};
        case '\r':
            return {VK_RETURN, false};
        case '\t':
            return {VK_TAB, false};
        case '\b':
            return {VK_BACK, false};
        case 27:
            return {VK_ESCAPE, false};
        case ')':
            return {'0', true};
        case '!':
            return {'1', true};
        case '@':
            return {'2', true};
        case '#':
            return {'3', true};
        case '$':
            return {'4', true};
        case '%':
            return {'5', true};
        case '^':
            return {'6', true};
        case '&':
            return {'7', true};
        case '*':
            return {'8', true};
        case '(':
            return {'9', true};
        case ';':
            return {VK_OEM_1, false};
        case ':':
            return {VK_OEM_1, true};
        case '=':
            return {VK_OEM_PLUS, false};
        case '+':
            return {VK_OEM_PLUS, true};
        case ',':
            return {VK_OEM_COMMA, false};
        case '<':
            return {VK_OEM_COMMA, true};
        case '-':
            return {VK_OEM_MINUS, false};
        case '_':
            return {VK_OEM_MINUS, true};
        case '.':
            return {VK_OEM_PERIOD, false};
        case '>':
            return {VK_OEM_PERIOD, true};
        case '/':
            return {VK_OEM_2, false};
        case '?':
            return {VK_OEM_2, true};
        case '`':
            return {VK_OEM_3, false};
        case '~':
            return {VK_OEM_3, true};
        case '[':
            return {VK_OEM_4, false};
        case '{':
            return {VK_OEM_4, true};
        case '\\':
            return {VK_OEM_5, false};
        case '|':
            return {VK_OEM_5, true};
        case ']':
            return {VK_OEM_6, false};
        case '}':
            return {VK_OEM_6, true};
        case '\'':
            return {VK_OEM_7, false};
        case '"':
            return {VK_OEM_7, true};
        // Non-ASCII characters and the remaining control codes end here; key 0 makes TypeCodePoint
        // send the character alone.
        default:
            return {};
    }
}

TMouseButtonId NativeButton(TMouseButton Button) {
    switch (Button) {
        case mbRight:
            return TMouseButtonId::Right;
        case mbMiddle:
            return TMouseButtonId::Middle;
        default:
            return TMouseButtonId::Left;
    }
}

bool IsButtonKey(int VirtualKey) {
    return VirtualKey == VK_LBUTTON || VirtualKey == VK_RBUTTON || VirtualKey == VK_MBUTTON;
}

}  // namespace

TInputDriver::TInputDriver(THeadlessBackend& Backend) : FBackend(Backend) {}

// Keys and buttons still held are let go without telling anyone: the session is over, and the
// next one must not start with them down.
TInputDriver::~TInputDriver() {
    // The installed handler captures this driver, so it must be out of the application before the
    // driver is gone.
    UnhookIdle();
    for (int Key : FHeldKeys) SetKeyDown(Key, false);
}

// Compares addresses without dereferencing Window, so a remembered pointer whose window has left
// the backend's list comes back as nullptr, as does a null one.
THeadlessWindow* TInputDriver::Live(THeadlessWindow* Window) const {
    const auto& All = FBackend.Windows();
    return std::find(All.begin(), All.end(), Window) != All.end() ? Window : nullptr;
}

// Explicit capture beats the button grab, which beats the position. A hidden window's capture is
// passed over, while the grab asks only that its window still exists.
THeadlessWindow* TInputDriver::MouseWindow(TPoint Screen) const {
    for (THeadlessWindow* W : FBackend.Windows())
        if (W->MouseCaptured() && W->Visible()) return W;
    if (THeadlessWindow* Grab = Live(FGrabWindow)) return Grab;
    return FBackend.WindowAt(Screen);
}

THeadlessWindow& TInputDriver::KeyWindow() const {
    THeadlessWindow* W = FBackend.FocusedWindow();
    if (!W) throw EInvalidOperation("TInputDriver: no window has the keyboard focus");
    return *W;
}

// Sets one bit per held modifier or button, at the position of its TShiftStateBit. The bits are
// read when an event is queued, so callers change FHeldKeys first: a press carries its own
// button's bit, a release no longer does.
std::uint64_t TInputDriver::ShiftBits() const {
    std::uint64_t Bits = 0;
    auto Add = [&](int Key, TShiftStateBit Bit) {
        if (IsHeld(Key)) Bits |= std::uint64_t(1) << Bit;
    };
    Add(VK_SHIFT, ssShift);
    Add(VK_CONTROL, ssCtrl);
    Add(VK_MENU, ssAlt);
    Add(VK_LBUTTON, ssLeft);
    Add(VK_RBUTTON, ssRight);
    Add(VK_MBUTTON, ssMiddle);
    return Bits;
}

void TInputDriver::QueueMouse(THeadlessWindow& Window, TNativeMouseEvent::Kind Kind, TPoint Screen,
                              TMouseButton Button, int WheelDelta) {
    TNativeMouseEvent E;
    E.kind = Kind;
    const TRect Bounds = Window.Bounds();
    // Client coordinates are relative to the window's bounds: with the window at (100, 50), screen
    // point (130, 70) becomes (30, 20). They can be negative when a captured or grabbed pointer is
    // outside the window.
    E.client = {Screen.X - Bounds.Left, Screen.Y - Bounds.Top};
    E.screen = Screen;
    E.button = NativeButton(Button);
    E.wheelDelta = WheelDelta;
    E.shift = ShiftBits();
    FBackend.QueueMouse(Window, E);
}

void TInputDriver::QueueKey(TNativeKeyEvent::Kind Kind, int VirtualKey, char32_t Character,
                            bool Repeat) {
    TNativeKeyEvent E;
    E.kind = Kind;
    E.virtualKey = VirtualKey;
    E.character = Character;
    E.repeat = Repeat;
    E.shift = ShiftBits();
    FBackend.QueueKey(KeyWindow(), E);
}

void TInputDriver::Process() {
    Application().ProcessMessages();
}

// --- The pointer ------------------------------------------------------------------------------

void TInputDriver::MoveTo(const TControl& Control, TPoint Client) {
    MoveToScreen(Control.ClientToScreen(Client));
}

void TInputDriver::MoveTo(const TControl& Control) {
    MoveTo(Control, {Control.ClientWidth() / 2, Control.ClientHeight() / 2});
}

// Queues the Leave for the old window ahead of the Move. The Move may go to a window other than
// the one under the pointer, during a drag for instance, yet FPointerWindow still follows the
// position alone.
void TInputDriver::MoveToScreen(TPoint Screen) {
    THeadlessWindow* Under = FBackend.WindowAt(Screen);
    if (THeadlessWindow* Left = Live(FPointerWindow); Left && Left != Under)
        QueueMouse(*Left, TNativeMouseEvent::Leave, Screen);
    FPointerWindow = Under;
    if (THeadlessWindow* Target = MouseWindow(Screen))
        QueueMouse(*Target, TNativeMouseEvent::Move, Screen);
    // Delivery moves the cursor; where no window hears the move, it moves all the same.
    FBackend.SetCursorPos(Screen);
    Process();
}

// FPointerWindow is left as it was, so the next MoveToScreen still reports the Leave to the window
// the pointer was last known to be in.
void TInputDriver::WarpCursor(TPoint Screen) {
    FBackend.SetCursorPos(Screen);
}

void TInputDriver::Press(TMouseButton Button) {
    const TPoint At = CursorPos();
    THeadlessWindow* Target = MouseWindow(At);
    // Must be worked out before the button joins FHeldKeys. Only the first button down sets the
    // grab; a second one pressed during a drag leaves it where it is.
    const bool NoneHeld = !IsHeld(VK_LBUTTON) && !IsHeld(VK_RBUTTON) && !IsHeld(VK_MBUTTON);
    if (NoneHeld) FGrabWindow = Target;
    FHeldKeys.insert(MouseButtonKey(Button));
    // Focus queues its activation events before the press is queued. Popups and other kinds of
    // window do not take the focus from a click.
    if (Target && Target->Kind() == TNativeWindowKind::Form && !Target->Focused()) Target->Focus();
    if (Target) QueueMouse(*Target, TNativeMouseEvent::Press, At, Button);
    Process();
}

void TInputDriver::Release(TMouseButton Button) {
    const TPoint At = CursorPos();
    // The target is found while the grab still stands, so a drag that ends outside its window
    // still reports the release there. With left and right both held, releasing left keeps the
    // grab until right comes up too.
    THeadlessWindow* Target = MouseWindow(At);
    FHeldKeys.erase(MouseButtonKey(Button));
    if (!IsHeld(VK_LBUTTON) && !IsHeld(VK_RBUTTON) && !IsHeld(VK_MBUTTON)) FGrabWindow = nullptr;
    if (Target) QueueMouse(*Target, TNativeMouseEvent::Release, At, Button);
    Process();
}

// Press runs the loop before Release looks for its target, so the release takes account of any
// window the press handlers opened, closed or gave the capture.
void TInputDriver::Click(TMouseButton Button) {
    Press(Button);
    Release(Button);
}

void TInputDriver::DoubleClick(TMouseButton Button) {
    Click(Button);
    Click(Button);
}

void TInputDriver::Click(const TControl& Control, TPoint Client, TMouseButton Button) {
    MoveTo(Control, Client);
    Click(Button);
}

void TInputDriver::Click(const TControl& Control, TMouseButton Button) {
    MoveTo(Control);
    Click(Button);
}

void TInputDriver::DoubleClick(const TControl& Control, TPoint Client, TMouseButton Button) {
    MoveTo(Control, Client);
    DoubleClick(Button);
}

void TInputDriver::Wheel(int Delta) {
    const TPoint At = CursorPos();
    if (THeadlessWindow* Target = MouseWindow(At))
        QueueMouse(*Target, TNativeMouseEvent::Wheel, At, mbLeft, Delta);
    Process();
}

// --- The keyboard -----------------------------------------------------------------------------

void TInputDriver::KeyDown(int VirtualKey) {
    // A button sent as a key would enter FHeldKeys without setting the grab that Press sets up.
    if (IsButtonKey(VirtualKey))
        throw EInvalidArgument("TInputDriver::KeyDown: mouse buttons are pressed with Press");
    // The insert fails when the key is already in the set, which is what marks this event as an
    // auto-repeat.
    const bool Repeat = !FHeldKeys.insert(VirtualKey).second;
    QueueKey(TNativeKeyEvent::Down, VirtualKey, 0, Repeat);
    Process();
}

void TInputDriver::KeyUp(int VirtualKey) {
    if (IsButtonKey(VirtualKey))
        throw EInvalidArgument("TInputDriver::KeyUp: mouse buttons are released with Release");
    FHeldKeys.erase(VirtualKey);
    QueueKey(TNativeKeyEvent::Up, VirtualKey);
    Process();
}

void TInputDriver::PressKey(int VirtualKey, TShiftState Shift) {
    // Holds just the modifiers pressed here, so that ones the caller already held stay down. With
    // Shift held and {ssCtrl, ssShift} asked for, the order is Ctrl down, key down, key up, Ctrl
    // up.
    std::vector<int> Pressed;
    auto Hold = [&](TShiftStateBit Bit, int Key) {
        if (Shift.Contains(Bit) && !IsHeld(Key)) {
            KeyDown(Key);
            Pressed.push_back(Key);
        }
    };
    Hold(ssCtrl, VK_CONTROL);
    Hold(ssAlt, VK_MENU);
    Hold(ssShift, VK_SHIFT);
    KeyDown(VirtualKey);
    KeyUp(VirtualKey);
    // Modifiers come up in the reverse of the order they went down.
    for (auto It = Pressed.rbegin(); It != Pressed.rend(); ++It) KeyUp(*It);
}

// Typing '!' without Shift held gives Shift down, '1' down, the character '!', '1' up, Shift up.
// Each step runs the loop, so handlers see the key down before the character arrives.
void TInputDriver::TypeCodePoint(char32_t Character) {
    if (Character == '\n') Character = '\r';
    const TKeyStroke Stroke = StrokeFor(Character);
    if (Stroke.VirtualKey == 0) {
        QueueKey(TNativeKeyEvent::Char, 0, Character);
        Process();
        return;
    }
    const bool PressShift = Stroke.Shifted && !IsHeld(VK_SHIFT);
    if (PressShift) KeyDown(VK_SHIFT);
    KeyDown(Stroke.VirtualKey);
    QueueKey(TNativeKeyEvent::Char, 0, Character);
    Process();
    KeyUp(Stroke.VirtualKey);
    if (PressShift) KeyUp(VK_SHIFT);
}

void TInputDriver::TypeText(const std::string& Text) {
    // Utf8Next moves Pos past the code point it reads; the loop has no other step.
    for (std::size_t Pos = 0; Pos < Text.size();) TypeCodePoint(Utf8Next(Text, Pos));
}

void TInputDriver::AltLetter(char Letter) {
    // Lowering the letter first makes 'F' and 'f' the same stroke; an upper-case one would count
    // as shifted and be refused below.
    const char32_t Lower =
        (Letter >= 'A' && Letter <= 'Z') ? char32_t(Letter - 'A' + 'a') : char32_t(Letter);
    const TKeyStroke Stroke = StrokeFor(Lower);
    // Checked before Alt goes down, so a refused character leaves no key held.
    if (Stroke.VirtualKey == 0 || Stroke.Shifted)
        throw EInvalidArgument("TInputDriver::AltLetter: not a letter or digit key");
    const bool PressAlt = !IsHeld(VK_MENU);
    if (PressAlt) KeyDown(VK_MENU);
    KeyDown(Stroke.VirtualKey);
    QueueKey(TNativeKeyEvent::Char, 0, Lower);
    Process();
    KeyUp(Stroke.VirtualKey);
    if (PressAlt) KeyUp(VK_MENU);
}

// --- Scripting nested loops -------------------------------------------------------------------

void TInputDriver::WhenIdle(std::function<void()> Step) {
    FIdleSteps.push_back(std::move(Step));
    // Hooking twice would save the driver's own handler as the previous one, and the application's
    // would be lost.
    if (FIdleHooked) return;
    FPreviousIdle = Application().OnIdle;
    Application().OnIdle = [this](TObject* Sender, bool& Done) { RunIdleStep(Sender, Done); };
    FIdleHooked = true;
}

void TInputDriver::RunIdleStep(TObject* Sender, bool& Done) {
    if (FIdleSteps.empty()) {
        // Copied out first because UnhookIdle clears FPreviousIdle.
        const TIdleEvent Previous = FPreviousIdle;
        UnhookIdle();
        if (Previous) Previous(Sender, Done);
        return;
    }
    // The step leaves the queue before it runs. It may start a nested loop that idles and comes
    // back here, which must then find the next step and not this one again.
    std::function<void()> Step = std::move(FIdleSteps.front());
    FIdleSteps.pop_front();
    // The last step hands the idle handler back before it runs: it may end the loop.
    if (FIdleSteps.empty()) UnhookIdle();
    // A step may call WhenIdle itself; if it was the last one, that installs the hook afresh.
    Step();
    // Whatever the step queued is handled before the loop thinks of waiting.
    Done = false;
}

void TInputDriver::UnhookIdle() {
    // Without this check a second call would overwrite the application's handler with the emptied
    // FPreviousIdle; the destructor calls this whether or not a hook is in place.
    if (!FIdleHooked) return;
    Application().OnIdle = FPreviousIdle;
    FPreviousIdle = nullptr;
    FIdleHooked = false;
}

}  // namespace morvane
