/*
 * Defines the numbers and packing helpers that controls, the mouse router and the painter use to
 * talk to one another. A sender fills a TMessage, packing small values or pointers into its two
 * parameters, and a handler unpacks them with the matching helper and leaves its answer in Result.
 * The make and get helpers are constexpr inverses of each other as long as the values fit in 16
 * bits. The constants sit in unscoped enums with a fixed underlying type, so they compare directly
 * with a plain integer, but some names share a value and mean something only beside the parameter
 * they belong to.
 */
#pragma once
// Window messages and the constants that travel with them, at their usual values.
//
// A message reaches a control through WndProc -> Dispatch -> DefaultHandler (gui/Controls.h).
// SendMessage runs that path at once; PostMessage (declared in gui/Controls.h, implemented by
// the application loop in Application.cpp) queues it. Mouse coordinates travel in LParam as two
// signed 16-bit words: use MakeMouseLParam / LParamToPoint.
//
// The drawing constants (DT_, BDR_, BF_, EDGE_) come from gfx/GdiConst.h, the colour indexes
// (COLOR_) from core/Types.h.

#include <cstdint>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/GdiConst.h"

namespace morvane {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Handlers take this record by reference, which is how Result gets back to the sender. The field
// order matters: TWinControl::PaintWindow fills the record by position, as {WM_PAINT, canvas, 0,
// 0}.
struct MORVANE_API TMessage {
    unsigned Msg = 0;
    // Wide enough for a pointer. The paint messages carry a TCanvas* here.
    WPARAM WParam = 0;
    // Signed, unlike WParam, so packed coordinates and pointers both pass through it.
    // CM_MOUSEENTER and CM_MOUSELEAVE carry a TControl* here.
    LPARAM LParam = 0;
    // Starts at 0, so a message whose handlers leave it alone answers 0.
    LRESULT Result = 0;
};

// --- Packing ---------------------------------------------------------------------------------

constexpr std::uint16_t LoWord(std::uintptr_t v) {
    return std::uint16_t(v & 0xFFFF);
}
// Takes bits 16 to 31 only. The mask drops the upper half of a 64-bit value, so the sign extension
// done by MakeLParam does not disturb the result.
constexpr std::uint16_t HiWord(std::uintptr_t v) {
    return std::uint16_t((v >> 16) & 0xFFFF);
}
// Both halves are cut to 16 bits before they are joined; otherwise the sign bits of a negative lo
// would overwrite hi. MakeLParam(-1, 2) gives 0x0002FFFF. The step through int32_t then
// sign-extends on 64-bit targets, so MakeLParam(0, -1) is -65536. Values outside 16 bits wrap:
// 40000 reads back through GetXLParam as -25536.
constexpr LPARAM MakeLParam(int lo, int hi) {
    return LPARAM(
        std::int32_t(std::uint32_t(std::uint16_t(lo)) | (std::uint32_t(std::uint16_t(hi)) << 16)));
}
// Packs like MakeLParam but zero-extends, since WPARAM is unsigned. A wheel turn of -120 with
// MK_CONTROL held becomes 0xFF880008.
constexpr WPARAM MakeWParam(int lo, int hi) {
    return WPARAM(std::uint32_t(std::uint16_t(lo)) | (std::uint32_t(std::uint16_t(hi)) << 16));
}
// Mouse positions: x in the low word, y in the high word, each a signed 16-bit value.
constexpr LPARAM MakeMouseLParam(int x, int y) {
    return MakeLParam(x, y);
}
// The coordinate system is the sender's choice: the mouse router passes client coordinates for
// moves and buttons, but screen coordinates for the wheel.
constexpr LPARAM PointToLParam(TPoint p) {
    return MakeLParam(p.X, p.Y);
}
// The cast to int16_t restores the sign. A low word of 0xFFFB reads as -5, where LoWord alone
// would give 65531. Negative positions are normal while a control holds the capture and the
// pointer is to its left.
constexpr int GetXLParam(LPARAM l) {
    return std::int16_t(LoWord(std::uintptr_t(l)));
}
constexpr int GetYLParam(LPARAM l) {
    return std::int16_t(HiWord(std::uintptr_t(l)));
}
// Undoes PointToLParam exactly for coordinates from -32768 to 32767.
constexpr TPoint LParamToPoint(LPARAM l) {
    return {GetXLParam(l), GetYLParam(l)};
}
// The signed high word of a WParam (the wheel delta of WM_MOUSEWHEEL).
constexpr int GetWheelDelta(WPARAM w) {
    // Wheel() clamps the delta to 16 bits before packing it, so a turn of 40000 arrives here as
    // 32767 instead of wrapping to -25536 and reversing direction.
    return std::int16_t(HiWord(w));
}

// --- Window messages -------------------------------------------------------------------------

enum : unsigned {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETREDRAW = 0x000B,
    // Text travels as UTF-8: WM_SETTEXT's LParam is a NUL-terminated const char*, WM_GETTEXT's
    // a std::string* to fill (the result is the length in bytes).
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_GETTEXTLENGTH = 0x000E,
    // WParam is a TCanvas*, already clipped to what may be drawn. Graphic controls receive this
    // message as well as windows. The canvas is a local of the sender, so a handler must not keep
    // the pointer after it returns. A TGraphicControl that gets 0 calls Update instead of
    // painting.
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    // Carries a TCanvas* in WParam like WM_PAINT and comes before it. The form's paint pass sends
    // it only when the damage marked for erasing meets the window's own area, so a handler cannot
    // count on it before every paint.
    WM_ERASEBKGND = 0x0014,
    WM_SYSCOLORCHANGE = 0x0015,
    WM_SHOWWINDOW = 0x0018,
    // Same value as WM_WININICHANGE, so a switch can have a case for only one of the two.
    WM_SETTINGCHANGE = 0x001A,
    WM_WININICHANGE = 0x001A,
    WM_ACTIVATEAPP = 0x001C,
    WM_CANCELMODE = 0x001F,
    WM_SETCURSOR = 0x0020,
    WM_MOUSEACTIVATE = 0x0021,
    WM_GETMINMAXINFO = 0x0024,
    WM_DRAWITEM = 0x002B,
    WM_MEASUREITEM = 0x002C,
    WM_DELETEITEM = 0x002D,
    WM_SETFONT = 0x0030,
    WM_GETFONT = 0x0031,
    WM_WINDOWPOSCHANGING = 0x0046,
    WM_WINDOWPOSCHANGED = 0x0047,
    WM_NOTIFY = 0x004E,
    WM_CONTEXTMENU = 0x007B,
    WM_STYLECHANGED = 0x007D,
    WM_NCCREATE = 0x0081,
    WM_NCDESTROY = 0x0082,
    WM_NCCALCSIZE = 0x0083,
    WM_NCHITTEST = 0x0084,
    WM_NCPAINT = 0x0085,
    WM_NCACTIVATE = 0x0086,
    WM_GETDLGCODE = 0x0087,
    // WM_KEYFIRST and WM_KEYLAST are inclusive bounds for a range test on keyboard messages. The
    // lower bound is WM_KEYDOWN itself.
    WM_KEYFIRST = 0x0100,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_DEADCHAR = 0x0103,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106,
    WM_KEYLAST = 0x0108,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_INITMENU = 0x0116,
    WM_INITMENUPOPUP = 0x0117,
    // Delivered to a window's WndProc by the system timers (the list box's auto-scroll).
    WM_SYSTIMER = 0x0118,
    WM_MENUSELECT = 0x011F,
    WM_MENUCHAR = 0x0120,
    WM_ENTERIDLE = 0x0121,
    WM_CHANGEUISTATE = 0x0127,
    WM_UPDATEUISTATE = 0x0128,
    WM_QUERYUISTATE = 0x0129,
    WM_CTLCOLOREDIT = 0x0133,
    WM_CTLCOLORLISTBOX = 0x0134,
    WM_CTLCOLORBTN = 0x0135,
    WM_CTLCOLORSTATIC = 0x0138,
    // With WM_MOUSELAST, bounds the range 0x0200 to 0x020A: moves, the three buttons and the
    // wheel. WM_MOUSEHOVER and WM_MOUSELEAVE lie outside it and need their own tests.
    WM_MOUSEFIRST = 0x0200,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    // Replaces the second press's down message rather than following it, and only for a control
    // with csDoubleClicks; others get a second WM_LBUTTONDOWN. Three quick clicks therefore arrive
    // as down, up, double click, up, down, up, because a completed double click disarms the
    // router.
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    // Goes to the focused control if it belongs to the form that got the event, otherwise to the
    // form itself, not to the control under the pointer. LParam holds screen coordinates.
    WM_MOUSEWHEEL = 0x020A,
    WM_MOUSELAST = 0x020A,
    WM_PARENTNOTIFY = 0x0210,
    WM_ENTERMENULOOP = 0x0211,
    WM_EXITMENULOOP = 0x0212,
    WM_SIZING = 0x0214,
    WM_CAPTURECHANGED = 0x0215,
    WM_MOVING = 0x0216,
    WM_ENTERSIZEMOVE = 0x0231,
    WM_EXITSIZEMOVE = 0x0232,
    WM_MOUSEHOVER = 0x02A1,
    WM_MOUSELEAVE = 0x02A3,
    WM_CUT = 0x0300,
    WM_COPY = 0x0301,
    WM_PASTE = 0x0302,
    WM_CLEAR = 0x0303,
    WM_UNDO = 0x0304,
    WM_PALETTEISCHANGING = 0x0310,
    WM_PALETTECHANGED = 0x0311,
    WM_PRINTCLIENT = 0x0318,
    WM_THEMECHANGED = 0x031A,
    WM_USER = 0x0400,
    // Application messages numbered from here must stay below WM_APP + 0x3000, because CM_BASE
    // (0xB000) starts the class library's own block.
    WM_APP = 0x8000,
};

// --- Control messages (the class library's own) ------------------------------------------------

enum : unsigned {
    // The members are fixed offsets from this base, the run ending at offset 78 (0xB04E). Offset
    // 69 is unassigned, so the later numbers do not simply count the names.
    CM_BASE = 0xB000,
    CM_ACTIVATE = CM_BASE + 0,
    CM_DEACTIVATE = CM_BASE + 1,
    CM_GOTFOCUS = CM_BASE + 2,
    CM_LOSTFOCUS = CM_BASE + 3,
    CM_CANCELMODE = CM_BASE + 4,
    CM_DIALOGKEY = CM_BASE + 5,
    CM_DIALOGCHAR = CM_BASE + 6,
    CM_FOCUSCHANGED = CM_BASE + 7,
    CM_PARENTFONTCHANGED = CM_BASE + 8,
    CM_PARENTCOLORCHANGED = CM_BASE + 9,
    CM_HITTEST = CM_BASE + 10,
    CM_VISIBLECHANGED = CM_BASE + 11,
    CM_ENABLEDCHANGED = CM_BASE + 12,
    CM_COLORCHANGED = CM_BASE + 13,
    CM_FONTCHANGED = CM_BASE + 14,
    CM_CURSORCHANGED = CM_BASE + 15,
    CM_CTL3DCHANGED = CM_BASE + 16,
    CM_PARENTCTL3DCHANGED = CM_BASE + 17,
    CM_TEXTCHANGED = CM_BASE + 18,
    // LParam is the control entered. The message goes to that control and then to each of its
    // parents, so a handler must compare LParam with itself to tell its own entry from a child's.
    CM_MOUSEENTER = CM_BASE + 19,
    // Addressed like CM_MOUSEENTER, with the control that was left in LParam. The pointer may
    // refer to a control other than the receiver.
    CM_MOUSELEAVE = CM_BASE + 20,
    CM_MENUCHANGED = CM_BASE + 21,
    CM_APPKEYDOWN = CM_BASE + 22,
    CM_APPSYSCOMMAND = CM_BASE + 23,
    CM_BUTTONPRESSED = CM_BASE + 24,
    CM_SHOWINGCHANGED = CM_BASE + 25,
    CM_ENTER = CM_BASE + 26,
    CM_EXIT = CM_BASE + 27,
    CM_DESIGNHITTEST = CM_BASE + 28,
    CM_ICONCHANGED = CM_BASE + 29,
    CM_WANTSPECIALKEY = CM_BASE + 30,
    CM_INVOKEHELP = CM_BASE + 31,
    CM_WINDOWHOOK = CM_BASE + 32,
    CM_RELEASE = CM_BASE + 33,
    CM_SHOWHINTCHANGED = CM_BASE + 34,
    CM_PARENTSHOWHINTCHANGED = CM_BASE + 35,
    CM_SYSCOLORCHANGE = CM_BASE + 36,
    CM_WININICHANGE = CM_BASE + 37,
    CM_FONTCHANGE = CM_BASE + 38,
    CM_TIMECHANGE = CM_BASE + 39,
    CM_TABSTOPCHANGED = CM_BASE + 40,
    CM_UIACTIVATE = CM_BASE + 41,
    CM_UIDEACTIVATE = CM_BASE + 42,
    CM_DOCWINDOWACTIVATE = CM_BASE + 43,
    CM_CONTROLLISTCHANGE = CM_BASE + 44,
    CM_GETDATALINK = CM_BASE + 45,
    CM_CHILDKEY = CM_BASE + 46,
    CM_DRAG = CM_BASE + 47,
    CM_HINTSHOW = CM_BASE + 48,
    CM_DIALOGHANDLE = CM_BASE + 49,
    CM_ISTOOLCONTROL = CM_BASE + 50,
    CM_RECREATEWND = CM_BASE + 51,
    CM_INVALIDATE = CM_BASE + 52,
    CM_SYSFONTCHANGED = CM_BASE + 53,
    CM_CONTROLCHANGE = CM_BASE + 54,
    CM_CHANGED = CM_BASE + 55,
    CM_DOCKCLIENT = CM_BASE + 56,
    CM_UNDOCKCLIENT = CM_BASE + 57,
    CM_FLOAT = CM_BASE + 58,
    CM_BORDERCHANGED = CM_BASE + 59,
    CM_BIDIMODECHANGED = CM_BASE + 60,
    CM_PARENTBIDIMODECHANGED = CM_BASE + 61,
    CM_ALLCHILDRENFLIPPED = CM_BASE + 62,
    CM_ACTIONUPDATE = CM_BASE + 63,
    CM_ACTIONEXECUTE = CM_BASE + 64,
    CM_HINTSHOWPAUSE = CM_BASE + 65,
    CM_DOCKNOTIFICATION = CM_BASE + 66,
    CM_MOUSEWHEEL = CM_BASE + 67,
    CM_ISSHORTCUT = CM_BASE + 68,
    CM_INVALIDATEDOCKHOST = CM_BASE + 70,
    CM_SETACTIVECONTROL = CM_BASE + 71,
    CM_POPUPHWNDDESTROY = CM_BASE + 72,
    CM_CREATEPOPUP = CM_BASE + 73,
    CM_DESTROYHANDLE = CM_BASE + 74,
    CM_MOUSEACTIVATE = CM_BASE + 75,
    CM_CONTROLLISTCHANGING = CM_BASE + 76,
    CM_BUFFEREDPRINTCLIENT = CM_BASE + 77,
    CM_UNTHEMECONTROL = CM_BASE + 78,
    // Answered 1 by a control that refuses to be themed by the theme manager.
    CM_DENYSUBCLASSING = 0xB7D0,
};

// Notifications a parent reflects back to the control they concern: CN_BASE + the message.
// The control is named by LParam (its HWND) for WM_COMMAND, WM_HSCROLL, WM_VSCROLL and
// WM_CTLCOLOR..., and by WParam (its HWND) for the item messages WM_DRAWITEM, WM_MEASUREITEM,
// WM_DELETEITEM and WM_COMPAREITEM, whose LParam points to the item's record.
enum : unsigned {
    // These three belong to the ordinary window message range; the reflected forms below are
    // computed from them.
    WM_VKEYTOITEM = 0x002E,
    WM_CHARTOITEM = 0x002F,
    WM_COMPAREITEM = 0x0039,
    // Adding the base keeps reflected messages apart from the originals: WM_COMMAND (0x0111)
    // becomes 0xBD11, and subtracting CN_BASE gives it back. Only messages below 0x0400 fit, since
    // 0xBC00 + 0x0400 is 0xC000, where Windows starts its registered messages.
    CN_BASE = 0xBC00,
    CN_CHARTOITEM = CN_BASE + WM_CHARTOITEM,
    CN_COMMAND = CN_BASE + WM_COMMAND,
    CN_COMPAREITEM = CN_BASE + WM_COMPAREITEM,
    CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN,
    CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT,
    CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX,
    CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC,
    CN_DELETEITEM = CN_BASE + WM_DELETEITEM,
    CN_DRAWITEM = CN_BASE + WM_DRAWITEM,
    CN_HSCROLL = CN_BASE + WM_HSCROLL,
    CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM,
    CN_PARENTNOTIFY = CN_BASE + WM_PARENTNOTIFY,
    CN_VKEYTOITEM = CN_BASE + WM_VKEYTOITEM,
    CN_VSCROLL = CN_BASE + WM_VSCROLL,
    CN_KEYDOWN = CN_BASE + WM_KEYDOWN,
    CN_KEYUP = CN_BASE + WM_KEYUP,
    CN_CHAR = CN_BASE + WM_CHAR,
    CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN,
    CN_SYSCHAR = CN_BASE + WM_SYSCHAR,
    CN_NOTIFY = CN_BASE + WM_NOTIFY,
};

// --- List box messages and notifications ---------------------------------------------------------

enum : unsigned {
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,
    LB_SETCURSEL = 0x0186,
    LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,
    LB_GETTEXTLEN = 0x018A,
    LB_GETCOUNT = 0x018B,
    LB_GETTOPINDEX = 0x018E,
    LB_FINDSTRING = 0x018F,
    LB_GETSELCOUNT = 0x0190,
    LB_SETTOPINDEX = 0x0197,
    LB_GETITEMRECT = 0x0198,
    LB_GETITEMDATA = 0x0199,
    LB_SETITEMDATA = 0x019A,
    LB_SETCARETINDEX = 0x019E,
    LB_GETCARETINDEX = 0x019F,
    LB_SETITEMHEIGHT = 0x01A0,
    LB_GETITEMHEIGHT = 0x01A1,
    LB_SETCOUNT = 0x01A7,
    LB_ITEMFROMPOINT = 0x01A9,
    LB_OKAY = 0,
    // Stored as unsigned, so its value is 0xFFFFFFFF. With a 64-bit LRESULT that widens to
    // 4294967295, not -1; bring both sides to a 32-bit type before comparing.
    LB_ERR = unsigned(-1),
};
// Declared as int because LBN_ERRSPACE is negative. Packed into the high word of a WParam, -2
// reads back through HiWord as 65534, so it must be cast to a signed 16-bit value before it is
// compared.
constexpr int LBN_ERRSPACE = -2, LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3,
              LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5;

// Owner drawing: the control type, the drawing action and the item state of a draw-item record.
enum : unsigned {
    // Three separate sets share this enum. ODT_ values are alternatives, while ODA_ and ODS_
    // values are bits to be combined and tested with a mask. The sets overlap in value, so
    // ODA_SELECT and ODS_GRAYED are both 0x2.
    ODT_MENU = 1,
    ODT_LISTBOX = 2,
    ODT_COMBOBOX = 3,
    ODT_BUTTON = 4,
    ODA_DRAWENTIRE = 0x1,
    ODA_SELECT = 0x2,
    ODA_FOCUS = 0x4,
    ODS_SELECTED = 0x1,
    ODS_GRAYED = 0x2,
    ODS_DISABLED = 0x4,
    ODS_CHECKED = 0x8,
    ODS_FOCUS = 0x10,
    ODS_DEFAULT = 0x20,
    ODS_HOTLIGHT = 0x40,
    ODS_INACTIVE = 0x80,
    ODS_NOACCEL = 0x100,
    ODS_NOFOCUSRECT = 0x200,
    ODS_COMBOBOXEDIT = 0x1000,
};

// --- Buttons -------------------------------------------------------------------------------------

enum : unsigned {
    // The button kind is a number in the low four bits, not a set of flags. 0x3 is
    // BS_AUTOCHECKBOX, not BS_DEFPUSHBUTTON plus BS_CHECKBOX, so mask with 0xF and compare. From
    // BS_LEFTTEXT up to BS_FLAT the values are style bits.
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_OWNERDRAW = 0xB,
    BS_LEFTTEXT = 0x20,
    BS_LEFT = 0x100,
    BS_RIGHT = 0x200,
    // Equals BS_LEFT | BS_RIGHT, so testing for BS_LEFT alone also matches centred text; mask with
    // 0x300 and compare. BS_VCENTER relates to BS_TOP and BS_BOTTOM in the same way.
    BS_CENTER = 0x300,
    BS_TOP = 0x400,
    BS_BOTTOM = 0x800,
    BS_VCENTER = 0xC00,
    BS_PUSHLIKE = 0x1000,
    BS_MULTILINE = 0x2000,
    BS_NOTIFY = 0x4000,
    BS_FLAT = 0x8000,
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,
    BM_CLICK = 0x00F5,
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
    BST_INDETERMINATE = 2,
    // A bit added to the check state, which takes the low two bits. A checked button held down is
    // 1 | 4 = 5.
    BST_PUSHED = 4,
    BST_FOCUS = 8,
    BN_CLICKED = 0,
};

// --- Window styles (CreateParams) ----------------------------------------------------------------

enum : std::uint32_t {
    // Zero, so no bit test can detect it; a window is overlapped when neither WS_CHILD nor
    // WS_POPUP is set.
    WS_OVERLAPPED = 0x00000000u,
    WS_TABSTOP = 0x00010000u,
    WS_GROUP = 0x00020000u,
    WS_THICKFRAME = 0x00040000u,
    WS_SYSMENU = 0x00080000u,
    WS_HSCROLL = 0x00100000u,
    WS_VSCROLL = 0x00200000u,
    WS_DLGFRAME = 0x00400000u,
    WS_BORDER = 0x00800000u,
    // Equals WS_BORDER | WS_DLGFRAME. Test with (Style & WS_CAPTION) == WS_CAPTION, because a
    // non-zero result alone may mean just a border.
    WS_CAPTION = 0x00C00000u,
    WS_MAXIMIZE = 0x01000000u,
    WS_CLIPCHILDREN = 0x02000000u,
    WS_CLIPSIBLINGS = 0x04000000u,
    WS_DISABLED = 0x08000000u,
    WS_VISIBLE = 0x10000000u,
    WS_MINIMIZE = 0x20000000u,
    WS_CHILD = 0x40000000u,
    WS_POPUP = 0x80000000u,
    // Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The meaning depends on
    // whether the style belongs to a framed window or to a control in a dialog.
    WS_MINIMIZEBOX = 0x00020000u,
    WS_MAXIMIZEBOX = 0x00010000u,
    // Caption, system menu, thick frame and both boxes together: 0xC00000 + 0x80000 + 0x40000 +
    // 0x20000 + 0x10000.
    WS_OVERLAPPEDWINDOW = 0x00CF0000u,
    // Extended styles form a separate word and reuse the numbers above: WS_EX_CONTROLPARENT equals
    // WS_TABSTOP. Do not mix them into the plain style.
    WS_EX_DLGMODALFRAME = 0x00000001u,
    WS_EX_TOPMOST = 0x00000008u,
    WS_EX_TRANSPARENT = 0x00000020u,
    WS_EX_TOOLWINDOW = 0x00000080u,
    WS_EX_WINDOWEDGE = 0x00000100u,
    WS_EX_CLIENTEDGE = 0x00000200u,
    WS_EX_CONTROLPARENT = 0x00010000u,
    WS_EX_STATICEDGE = 0x00020000u,
    WS_EX_APPWINDOW = 0x00040000u,
    WS_EX_LAYOUTRTL = 0x00400000u,
    // KeepsPixelsOnResize reads this bit for height changes and CS_HREDRAW for width changes. A
    // window with the matching bit does not keep its pixels through the resize.
    CS_VREDRAW = 0x0001u,
    CS_HREDRAW = 0x0002u,
    CS_DBLCLKS = 0x0008u,
    CS_SAVEBITS = 0x0800u,
    CS_DROPSHADOW = 0x00020000u,
};

// WM_SIZE kinds (WParam).
enum : unsigned { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// ShowWindow commands, also the window placement's show state.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_NORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_MAXIMIZE = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// --- Mouse ---------------------------------------------------------------------------------------

// Key state bits in a mouse message's WParam.
enum : unsigned {
    // MouseKeys() builds these bits. The router records a button's new state before sending its
    // message, so a press includes its own button and a release does not. The numbering differs
    // from the VK_ codes: the middle button is 0x10 here and 0x04 there.
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};
// One notch of a wheel. A delta of 240 is two notches; finer devices can report less than 120, so
// code that divides by this should carry the remainder over.
constexpr int WHEEL_DELTA = 120;

// WM_NCHITTEST results.
enum : int {
    HTERROR = -2,
    HTTRANSPARENT = -1,
    HTNOWHERE = 0,
    HTCLIENT = 1,
    HTCAPTION = 2,
    HTSYSMENU = 3,
    HTMENU = 5,
    HTHSCROLL = 6,
    HTVSCROLL = 7,
    HTMINBUTTON = 8,
    HTMAXBUTTON = 9,
    // HTLEFT to HTBOTTOMRIGHT run without a gap from 10 to 17, so one range test covers all the
    // sizing edges and corners.
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
    HTBORDER = 18,
    HTCLOSE = 20,
};

// --- Keyboard ------------------------------------------------------------------------------------

enum : int {
    // Mouse buttons share the key state table with real keys: the router marks them down and up
    // under these codes.
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_CANCEL = 0x03,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    // Stands for either Shift key; VK_LSHIFT and VK_RSHIFT name the sides. Control and Menu (Alt)
    // follow the same pattern.
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SELECT = 0x29,
    VK_PRINT = 0x2A,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_HELP = 0x2F,
    // '0'…'9' and 'A'…'Z' are their ASCII codes.
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D,
    // The keypad digits are consecutive, so Key - VK_NUMPAD0 gives the digit: 0x67 - 0x60 = 7.
    // They differ from the codes of the main row's digits.
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD1 = 0x61,
    VK_NUMPAD2 = 0x62,
    VK_NUMPAD3 = 0x63,
    VK_NUMPAD4 = 0x64,
    VK_NUMPAD5 = 0x65,
    VK_NUMPAD6 = 0x66,
    VK_NUMPAD7 = 0x67,
    VK_NUMPAD8 = 0x68,
    VK_NUMPAD9 = 0x69,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
    VK_F5 = 0x74,
    VK_F6 = 0x75,
    VK_F7 = 0x76,
    VK_F8 = 0x77,
    VK_F9 = 0x78,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3,
    VK_LMENU = 0xA4,
    VK_RMENU = 0xA5,
};

// WM_GETDLGCODE answers.
enum : unsigned {
    DLGC_WANTARROWS = 0x0001,
    DLGC_WANTTAB = 0x0002,
    // The same bit as DLGC_WANTMESSAGE, so an answer cannot tell the two apart.
    DLGC_WANTALLKEYS = 0x0004,
    DLGC_WANTMESSAGE = 0x0004,
    DLGC_HASSETSEL = 0x0008,
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_WANTCHARS = 0x0080,
    DLGC_STATIC = 0x0100,
    DLGC_BUTTON = 0x2000,
};

// WM_CHANGEUISTATE / WM_UPDATEUISTATE: the action in the low word of WParam, the flags in the
// high word; WM_QUERYUISTATE answers the flags.
enum : unsigned {
    // The UIS_ actions are alternatives, the UISF_ values bits. As two of the flags say what to
    // hide, clearing them shows the cues: MakeWParam(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL)
    // is 0x00030002.
    UIS_SET = 1,
    UIS_CLEAR = 2,
    UIS_INITIALIZE = 3,
    UISF_HIDEFOCUS = 0x1,
    UISF_HIDEACCEL = 0x2,
    UISF_ACTIVE = 0x4,
};

// --- System queries ------------------------------------------------------------------------------

// GetSystemMetrics indexes.
enum : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CYVTHUMB = 9,
    SM_CXHTHUMB = 10,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXCURSOR = 13,
    SM_CYCURSOR = 14,
    SM_CYMENU = 15,
    SM_CXFULLSCREEN = 16,
    SM_CYFULLSCREEN = 17,
    SM_CYVSCROLL = 20,
    SM_CXHSCROLL = 21,
    SM_SWAPBUTTON = 23,
    SM_CXMIN = 28,
    SM_CYMIN = 29,
    SM_CXSIZE = 30,
    SM_CYSIZE = 31,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
    SM_CXMINTRACK = 34,
    SM_CYMINTRACK = 35,
    // The full width of the double-click area, centred on the first press. The router compares the
    // distance with half of it, so a width of 4 allows 2 pixels either way.
    SM_CXDOUBLECLK = 36,
    SM_CYDOUBLECLK = 37,
    SM_CXFIXEDFRAME = 7,
    SM_CYFIXEDFRAME = 8,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXSMICON = 49,
    SM_CYSMICON = 50,
    SM_CXMENUCHECK = 71,
    SM_CYMENUCHECK = 72,
    SM_MOUSEWHEELPRESENT = 75,
    // Can be negative, when a monitor lies to the left of the primary one; the virtual screen need
    // not start at 0.
    SM_XVIRTUALSCREEN = 76,
    SM_YVIRTUALSCREEN = 77,
    SM_CXVIRTUALSCREEN = 78,
    SM_CYVIRTUALSCREEN = 79,
    SM_CMONITORS = 80,
    SM_CXDRAG = 68,
    SM_CYDRAG = 69,
};

// SystemParametersInfo actions.
enum : unsigned {
    SPI_GETBEEP = 0x0001,
    SPI_GETWORKAREA = 0x0030,
    SPI_GETKEYBOARDCUES = 0x100A,
    SPI_GETWHEELSCROLLLINES = 0x0068,
    SPI_GETNONCLIENTMETRICS = 0x0029,
    SPI_GETFLATMENU = 0x1022,
    SPI_GETDROPSHADOW = 0x1024,
    // SPIF_ values go in the call's flags argument, not its action, so sharing the value 1 with
    // SPI_GETBEEP causes no clash.
    SPIF_UPDATEINIFILE = 0x1,
    SPIF_SENDCHANGE = 0x2,
};

// GetDeviceCaps indexes.
enum : int {
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    // Pixels per logical inch, the factor between points and pixels: at 96, a 12-point font is 12
    // * 96 / 72 = 16 pixels high.
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};

// Message box and dialog results (ModalResult values too).
enum : int {
    // Results start at 1, so a stored 0 can be told apart from any of these answers.
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
    IDCLOSE = 8,
    IDHELP = 9,
};

}  // namespace morvane
