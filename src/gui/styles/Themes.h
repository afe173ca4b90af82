#pragma once
// Theme services: whether the desktop draws controls in its visual style, the themed drawing of
// the parts standard controls are made of, and the handshake by which a control refuses it.
//
// The setting. Themes are available always (the drawing is built in) and enabled by a desktop
// setting that is on by default. SetThemesActive switches it at run time: the global services
// take the new state, every window hears WM_THEMECHANGED (and repaints, as windows do for it).
//
// Services objects. ThemeServices() is the global object; it lives as long as the process. A
// control may create its own TThemeServices and free it again: such an object reads the
// setting when it is created and again on UpdateThemes, which its owner calls when it hears
// WM_THEMECHANGED.
//
// The handshake. While themes are on, a standard control is asked once, when its window is
// created, whether it lets the services draw it: CM_DENYSUBCLASSING (0xB7D0) goes through its
// WndProc, and an answer of 1 refuses, so it keeps the classic look. A control whose window was
// made while themes were off is asked when they come on. TThemeLink does this for a control.
//
// The looks. The themed parts are flat: one-pixel frames, plain fills and an accent colour for
// hot, pressed, focused and default states. The classic 3-D look (DrawEdge bevels from the
// system colours) is each control's own.

#include <string_view>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Canvas.h"

namespace morvane {

class TControl;

// The kinds of themed parts.
enum TThemedElement { teButton, teEdit, teScrollBar };

// Button-class parts and their states.
enum TThemedButton {
    tbButtonDontCare,
    tbPushButtonNormal,
    tbPushButtonHot,
    tbPushButtonPressed,
    tbPushButtonDisabled,
    tbPushButtonDefaulted,
    tbCheckBoxUncheckedNormal,
    tbCheckBoxUncheckedHot,
    tbCheckBoxUncheckedPressed,
    tbCheckBoxUncheckedDisabled,
    tbCheckBoxCheckedNormal,
    tbCheckBoxCheckedHot,
    tbCheckBoxCheckedPressed,
    tbCheckBoxCheckedDisabled,
    tbCheckBoxMixedNormal,
    tbCheckBoxMixedHot,
    tbCheckBoxMixedPressed,
    tbCheckBoxMixedDisabled,
    tbRadioButtonUncheckedNormal,
    tbRadioButtonUncheckedHot,
    tbRadioButtonUncheckedPressed,
    tbRadioButtonUncheckedDisabled,
    tbRadioButtonCheckedNormal,
    tbRadioButtonCheckedHot,
    tbRadioButtonCheckedPressed,
    tbRadioButtonCheckedDisabled,
};

// The text field of an edit control (its frame and background).
enum TThemedEdit {
    teEditDontCare,
    teEditTextNormal,
    teEditTextHot,
    teEditTextSelected,
    teEditTextDisabled,
    teEditTextFocused,
    teEditTextReadOnly,
};

// Scroll bar parts: the four arrow buttons, the thumbs and the track on either side of the
// thumb, each normal, hot, pressed or disabled.
enum TThemedScrollBar {
    tsScrollBarDontCare,
    tsArrowBtnUpNormal,
    tsArrowBtnUpHot,
    tsArrowBtnUpPressed,
    tsArrowBtnUpDisabled,
    tsArrowBtnDownNormal,
    tsArrowBtnDownHot,
    tsArrowBtnDownPressed,
    tsArrowBtnDownDisabled,
    tsArrowBtnLeftNormal,
    tsArrowBtnLeftHot,
    tsArrowBtnLeftPressed,
    tsArrowBtnLeftDisabled,
    tsArrowBtnRightNormal,
    tsArrowBtnRightHot,
    tsArrowBtnRightPressed,
    tsArrowBtnRightDisabled,
    tsThumbBtnHorzNormal,
    tsThumbBtnHorzHot,
    tsThumbBtnHorzPressed,
    tsThumbBtnHorzDisabled,
    tsThumbBtnVertNormal,
    tsThumbBtnVertHot,
    tsThumbBtnVertPressed,
    tsThumbBtnVertDisabled,
    tsLowerTrackHorzNormal,
    tsLowerTrackHorzHot,
    tsLowerTrackHorzPressed,
    tsLowerTrackHorzDisabled,
    tsUpperTrackHorzNormal,
    tsUpperTrackHorzHot,
    tsUpperTrackHorzPressed,
    tsUpperTrackHorzDisabled,
    tsLowerTrackVertNormal,
    tsLowerTrackVertHot,
    tsLowerTrackVertPressed,
    tsLowerTrackVertDisabled,
    tsUpperTrackVertNormal,
    tsUpperTrackVertHot,
    tsUpperTrackVertPressed,
    tsUpperTrackVertDisabled,
};

// A themed part in a state, with the part and state numbers of the usual theme classes
// (BUTTON: push button 1, radio button 2, check box 3; EDIT: text 1; SCROLLBAR: arrow 1, thumbs 2
// and 3, tracks 4 to 7). Part 0 is no part: drawing it does nothing.
struct MORVANE_API TThemedElementDetails {
    TThemedElement Element = teButton;
    int Part = 0;
    int State = 0;
    friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;
};

class MORVANE_API TThemeServices : public TObject {
  public:
    // Reads the setting now.
    TThemeServices();
    ~TThemeServices() override;

    // Whether themed drawing exists at all (always, here).
    bool ThemesAvailable() const { return FThemesAvailable; }
    // Available and switched on, as of creation or the last UpdateThemes.
    bool ThemesEnabled() const { return FThemesAvailable && FUseThemes; }
    bool GetThemesEnabled() const { return ThemesEnabled(); }

    TThemedElementDetails GetElementDetails(TThemedButton Detail) const;
    TThemedElementDetails GetElementDetails(TThemedEdit Detail) const;
    TThemedElementDetails GetElementDetails(TThemedScrollBar Detail) const;

    // Draws the part into R on DC, clipped to ClipRect as well when one is given. Nothing is
    // drawn while themes are off (there is no theme to draw with), nor for part 0. A check box
    // or radio button is drawn at its own size (13 × 13), centred in R; the other parts fill R.
    void DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                     const TRect* ClipRect = nullptr) const;
    // The part of R left for the content (a push button's caption) inside the part's frame.
    TRect ContentRect(const TThemedElementDetails& Details, const TRect& R) const;
    // Draws text in the part's text colour (DrawText formats), with a transparent background.
    void DrawText(HDC DC, const TThemedElementDetails& Details, std::string_view Text, TRect R,
                  unsigned Flags) const;
    // Whether drawing the part leaves pixels of R untouched (a push button's corners), which
    // then show the parent (DrawParentBackground).
    bool HasTransparentParts(const TThemedElementDetails& Details) const;
    // Paints what Control's parent shows under Control, into R (Control's client
    // coordinates; all of it when null) of DC, a canvas on Control: the parent's background
    // and its graphic controls. For a windowed control only: a graphic control is painted over
    // its parent's pixels anyway.
    void DrawParentBackground(const TControl& Control, HDC DC, const TRect* R = nullptr) const;

    // Reads the setting again and fires OnThemeChange when the state changed.
    void UpdateThemes();
    TNotifyEvent OnThemeChange;

  private:
    bool FThemesAvailable = true;
    bool FUseThemes = true;
};

// The global services.
MORVANE_API TThemeServices& ThemeServices();

// The small filled triangle of scroll arrows (7 pixels wide, 4 high, pointing Direction),
// centred in R; both looks use it.
enum class TArrowGlyph { Up, Down, Left, Right };
MORVANE_API void DrawArrowGlyph(HDC DC, const TRect& R, TArrowGlyph Direction, TColor Color);

// The desktop's theme setting.
MORVANE_API bool ThemesActive();
// Switches the setting; a change updates the global services, sends WM_THEMECHANGED to every
// window, which repaints, and asks controls made while themes were off (the handshake).
MORVANE_API void SetThemesActive(bool Active);

// One control's side of the handshake; a member of each standard control.
//
//     void TMyControl::CreateWnd() { TCustomControl::CreateWnd(); FThemeLink.WindowCreated(*this);
//     }
//     // and in Dispatch: case WM_THEMECHANGED: FThemeLink.ThemeChanged(*this); then inherited
//     // painting uses FThemeLink.Themed() to choose the look.
class MORVANE_API TThemeLink {
  public:
    // The control's window was made: it is asked now, while themes are on.
    void WindowCreated(TControl& Control);
    // Themes were switched: a window made while they were off is asked now that they are on.
    void ThemeChanged(TControl& Control);
    // Whether the control is drawn themed: themes on and the control did not refuse.
    bool Themed() const;
    // The control answered 1 when it was asked.
    bool Refused() const { return FRefused; }
    // The control was asked for its current window.
    bool Asked() const { return FAsked; }

  private:
    void Ask(TControl& Control);
    bool FAsked = false;
    bool FRefused = false;
};

}  // namespace morvane
