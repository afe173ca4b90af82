// Window handles and the window functions, the mouse capture, the keyboard focus and the held
// keys.

#include <array>
#include <unordered_map>

#include "gui/kernel/Forms.h"

namespace morvane {

namespace {

// Ties window handles to live controls and holds the mouse capture, the focus and the held keys in
// one registry shared by the whole program. The window functions look a handle up with FindControl
// and forward to the control; a handle without an entry gives false, 0 or no action. Capture and
// focus changes store the new state first and send messages afterwards, because the handlers they
// reach may ask for that state or change it again. The registry holds plain pointers and owns no
// control.
struct TWindowRegistry {
    std::unordered_map<HWND, TWinControl*> Windows;
    HWND NextHandle = 1;
    TControl* Capture = nullptr;
    HWND Focus = 0;
    std::array<bool, 256> KeysDown{};
    std::uint64_t Generation = 1;
};

TWindowRegistry& Registry() {
    static TWindowRegistry R;
    return R;
}

}  // namespace

HWND RegisterWindow(TWinControl* Control) {
    TWindowRegistry& R = Registry();
    // Numbers count up and are not handed out again after UnregisterWindow: with 1 and 2
    // registered and 1 erased, the next is 3. An old handle therefore finds nothing instead of a
    // newer control.
    const HWND H = R.NextHandle++;
    R.Windows.emplace(H, Control);
    return H;
}

void UnregisterWindow(HWND Handle) {
    Registry().Windows.erase(Handle);
}

void ForgetFocus(HWND Handle) {
    // Clears the focus without WM_KILLFOCUS, unlike SetFocus(0).
    if (Registry().Focus == Handle) Registry().Focus = 0;
}

TWinControl* FindControl(HWND Handle) {
    const auto& W = Registry().Windows;
    auto It = W.find(Handle);
    return It == W.end() ? nullptr : It->second;
}

LRESULT SendMessage(HWND Handle, unsigned Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* C = FindControl(Handle);
    return C ? C->Perform(Msg, WParam, LParam) : 0;
}

void SendToAllWindows(unsigned Msg, WPARAM WParam, LPARAM LParam) {
    // A handler may free forms: walk a copy and ask the registry before each.
    std::vector<HWND> Handles;
    for (TForm* F : Forms())
        if (F->HandleAllocated()) Handles.push_back(F->WindowHandle());
    for (HWND H : Handles) SendMessage(H, Msg, WParam, LParam);
}

bool InvalidateRect(HWND Handle, const TRect* Rect, bool Erase) {
    TWinControl* C = FindControl(Handle);
    if (!C) return false;
    // A null Rect stands for the whole client area.
    C->InvalidateClientRect(Rect ? *Rect : C->ClientRect(), Erase);
    return true;
}

bool UpdateWindow(HWND Handle) {
    TWinControl* C = FindControl(Handle);
    if (!C) return false;
    C->Update();
    return true;
}

bool IsWindowVisible(HWND Handle) {
    TWinControl* C = FindControl(Handle);
    return C && C->Showing();
}

// A form behind a modal one keeps its Enabled property but its window takes no input.
bool IsWindowEnabled(HWND Handle) {
    TWinControl* C = FindControl(Handle);
    if (!C || !C->Enabled()) return false;
    const auto* Form = dynamic_cast<const TForm*>(C);
    return !Form || Form->NativeEnabled();
}

bool GetClientRect(HWND Handle, TRect& Rect) {
    TWinControl* C = FindControl(Handle);
    if (!C) return false;
    Rect = C->ClientRect();
    return true;
}

bool ScreenToClient(HWND Handle, TPoint& P) {
    TWinControl* C = FindControl(Handle);
    if (!C) return false;
    P = C->ScreenToClient(P);
    return true;
}

bool ClientToScreen(HWND Handle, TPoint& P) {
    TWinControl* C = FindControl(Handle);
    if (!C) return false;
    P = C->ClientToScreen(P);
    return true;
}

bool GetWindowPlacement(HWND Handle, TWindowPlacement& Placement) {
    // The cast of a null pointer is null, so an unknown handle and a control that is not a form
    // both end in false.
    auto* F = dynamic_cast<TForm*>(FindControl(Handle));
    if (!F) return false;
    Placement = F->WindowPlacement();
    return true;
}

bool SetWindowPlacement(HWND Handle, const TWindowPlacement& Placement) {
    auto* F = dynamic_cast<TForm*>(FindControl(Handle));
    if (!F) return false;
    F->SetWindowPlacement(Placement);
    return true;
}

TControl* GetCaptureControl() {
    return Registry().Capture;
}

void SetCaptureControl(TControl* Control) {
    TWindowRegistry& R = Registry();
    if (R.Capture == Control) return;
    TControl* Old = R.Capture;
    R.Capture = Control;
    // The native window keeps sending the mouse while a control inside holds it.
    TForm* OldForm = Old ? GetParentForm(Old) : nullptr;
    TForm* NewForm = Control ? GetParentForm(Control) : nullptr;
    // Moving the capture between two controls of one form skips this release, so the native window
    // does not drop the mouse in between.
    if (OldForm && OldForm != NewForm && OldForm->NativeWindow())
        OldForm->NativeWindow()->CaptureMouse(false);
    if (NewForm && NewForm->NativeWindow()) NewForm->NativeWindow()->CaptureMouse(true);
    // A control being destroyed is not called, since its handlers would run on a partly dismantled
    // object.
    if (Old && !Old->ComponentState().Contains(csDestroying)) Old->Perform(WM_CAPTURECHANGED, 0, 0);
}

HWND GetFocus() {
    return Registry().Focus;
}

HWND SetFocus(HWND Handle) {
    TWindowRegistry& R = Registry();
    const HWND Old = R.Focus;
    // An unknown handle leaves the focus where it is, while 0 passes and takes the focus from
    // every window.
    if (Handle != 0 && !FindControl(Handle)) return Old;
    if (Old == Handle) return Old;
    R.Focus = Handle;
    SendMessage(Old, WM_KILLFOCUS, Handle);
    // The old window's handler may have moved the focus on; only a still current focus hears
    // WM_SETFOCUS.
    if (R.Focus == Handle) SendMessage(Handle, WM_SETFOCUS, Old);
    return Old;
}

short GetKeyState(int VirtualKey) {
    if (VirtualKey < 0 || VirtualKey > 255) return 0;
    // A held key gives a negative value, which is what KeyboardShiftState tests with "< 0".
    return Registry().KeysDown[static_cast<std::size_t>(VirtualKey)] ? short(-128) : short(0);
}

void SetKeyDown(int VirtualKey, bool Down) {
    if (VirtualKey < 0 || VirtualKey > 255) return;
    Registry().KeysDown[static_cast<std::size_t>(VirtualKey)] = Down;
}

TShiftState KeyboardShiftState() {
    TShiftState S;
    if (GetKeyState(VK_SHIFT) < 0) S.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) S.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) S.Include(ssAlt);
    return S;
}

std::uint64_t LayoutGeneration() {
    return Registry().Generation;
}

void BumpLayoutGeneration() {
    // Nothing else here changes the number, so two equal reads mean no bump came between them.
    ++Registry().Generation;
}

}  // namespace morvane
