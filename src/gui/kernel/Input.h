#pragma once
// Input routing: how the backend's pointer and key events become messages to controls.
//
// The mouse (MouseRouting.cpp). A native event of a form goes to the control holding the
// capture, else to the topmost enabled, visible control under the point, graphic controls
// included; a disabled control is passed over and the input goes to what lies beneath it (its
// parent, in the end), as a disabled window gets no input. Messages carry the point in the
// target's client coordinates as two signed 16-bit words of LParam and the MK_ flags of the
// buttons and keys held in WParam. A press that follows the previous one of the same button
// on the same control within the double-click time (GetDoubleClickTime) and within half the
// double-click rectangle (SM_CXDOUBLECLK × SM_CYDOUBLECLK) each way is a double click: it
// arrives as WM_xBUTTONDBLCLK at a control with csDoubleClicks and as a plain press at one
// without; the press after a double click starts afresh. The wheel goes, as WM_MOUSEWHEEL
// (WParam: MK_ flags low, the delta high; LParam: the screen point), to the control with the
// keyboard focus on that form, or to the form; the control hands it on as CM_MOUSEWHEEL
// (result 0: not handled, the parent is asked next).
//
// Outside the form the input goes nowhere unless a control holds the capture (the window
// system keeps reporting to the form while a button is held; no other form hears it then).
//
// The pointer's control is tracked apart from the input, disabled controls included. Every
// control whose area the pointer leaves hears CM_MOUSELEAVE, innermost first, then every
// control whose area it enters hears CM_MOUSEENTER, outermost first; moving into a child
// leaves nothing (the pointer is still inside the parent), moving out of the form leaves the
// form too. Each message goes to the control concerned and to every parent up to its form,
// with LParam = the control concerned; OnMouseEnter and OnMouseLeave fire for that control
// only. This happens before the move itself is delivered, and goes on while the mouse is
// captured.
//
// The keyboard (Keyboard.cpp, DialogKeys.cpp): see RouteKeyEvent below.

#include <cstdint>
#include <string>

#include "core/Export.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Messages.h"

namespace morvane {

class TForm;

// --- Mouse ------------------------------------------------------------------------------------

// Routes one native mouse event of Form (TForm::RouteMouse).
MORVANE_API void RouteMouseEvent(TForm& Form, const TNativeMouseEvent& Event);

// Ends the mouse capture (SetCaptureControl(nullptr)); true, as the system function answers.
MORVANE_API bool ReleaseCapture();

// The innermost control the pointer is over, disabled controls included, as the enter and
// leave messages last told it; nullptr outside every form.
MORVANE_API TControl* MouseControl();

// The MK_ flags of the mouse buttons and modifier keys held now.
MORVANE_API WPARAM MouseKeys();

// A native event's button, and the virtual key (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) of a button.
MORVANE_API TMouseButton MouseButtonOf(TMouseButtonId Id);
MORVANE_API int MouseButtonKey(TMouseButton Button);

// --- Keyboard ---------------------------------------------------------------------------------
//
// A key goes to the window with the focus when it is on Form, else to the form. Before the
// window sees a key down, dialog handling may take it: Tab (unless the window answers
// WM_GETDLGCODE with DLGC_WANTTAB), the arrows (DLGC_WANTARROWS), Enter and Escape
// (DLGC_WANTALLKEYS) go to the form as CM_DIALOGKEY, which moves the focus by tab order, or
// among the siblings for the arrows, or lets a control answer (a default or cancel button),
// else clicks the form's DefaultButton or CancelButton. A key taken there sends no character.
// A character goes to the form as CM_DIALOGCHAR first when Alt is held, or when the window
// does not answer DLGC_WANTCHARS; a control whose caption marks it answers 1 and takes it.
// Otherwise the window gets WM_KEYDOWN / WM_KEYUP / WM_CHAR (WM_SYSKEYDOWN and WM_SYSKEYUP
// while Alt is held, and for Alt and F10 themselves).
//
// The keyboard cues: Alt clears UISF_HIDEACCEL of the form, Tab and the arrows clear
// UISF_HIDEFOCUS (WM_CHANGEUISTATE to the form, which tells its controls with
// WM_UPDATEUISTATE when the state changes).

// Routes one native key event of Form (TForm::RouteKey).
MORVANE_API void RouteKeyEvent(TForm& Form, const TNativeKeyEvent& Event);

// The form's handling of CM_DIALOGKEY (WParam: the key, LParam: the key data).
MORVANE_API void FormDialogKey(TForm& Form, TMessage& Message);

// True when Caption marks Char as its accelerator: an "&" right before it ("&&" stands for
// a plain "&"; of several markers the last counts), compared without regard to case.
MORVANE_API bool IsAccel(char32_t Char, const std::string& Caption);

// Takes the modifier keys (Shift, Ctrl, Alt) an event reports (TShiftStateBit bits) as the ones
// held now: the event is the truth about them, whatever key events were missed.
MORVANE_API void TrackModifierKeys(std::uint64_t ShiftBits);

// The key data (LParam) of a key message: repeat count 1, bit 29 while Alt is held, bit 30
// when the key was down before, bit 31 for a release.
MORVANE_API LPARAM KeyData(bool AltHeld, bool WasDown, bool Released);

// What the user used last, the mouse (a press) or the keyboard (a key down); UIS_INITIALIZE
// hides the cues after the mouse and shows them after the keyboard.
enum class TInputKind { Mouse, Keyboard };
MORVANE_API TInputKind LastInputKind();
MORVANE_API void NoteInput(TInputKind Kind);

// The keyboard cues of the control's form: WM_CHANGEUISTATE (asks the form for a change),
// WM_UPDATEUISTATE (a form applies it; every window passes it on to all its controls) and
// WM_QUERYUISTATE (answers the form's UISF_ flags). TControl's Dispatch hands them here.
MORVANE_API void UIStateMessage(TControl& Control, TMessage& Message);

// --- Focus and tab order ----------------------------------------------------------------------

enum class TTabDirection { Forward, Backward };
// Tab moves among the tab stops anywhere inside the container (depth first); the arrow keys
// among the container's own windows, tab stops or not.
enum class TTabScope { TabStops, Siblings };

// The next window after Current (nullptr: from the end of the list) in Container's tab order
// that can take the focus, wrapping around; nullptr when there is none.
MORVANE_API TWinControl* FindNextControl(const TWinControl& Container, const TWinControl* Current,
                                         TTabDirection Direction, TTabScope Scope);
// Focuses that window; false when there is none.
MORVANE_API bool SelectNext(const TWinControl& Container, const TWinControl* Current,
                            TTabDirection Direction, TTabScope Scope);

}  // namespace morvane
