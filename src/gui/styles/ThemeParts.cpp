// The themed parts: element details and the flat drawing of push buttons, check boxes, edit
// frames and scroll bar parts.

#include <algorithm>

#include "gui/kernel/Controls.h"
#include "gui/styles/Themes.h"

namespace morvane {
namespace {

// Part numbers of the usual theme classes.
constexpr int BP_PUSHBUTTON = 1, BP_RADIOBUTTON = 2, BP_CHECKBOX = 3;
constexpr int EP_EDITTEXT = 1;
// The scroll bar's track parts (4 to 7) all draw as the track.
constexpr int SBP_ARROWBTN = 1, SBP_THUMBBTNHORZ = 2, SBP_THUMBBTNVERT = 3;
// Push button states; the other parts count normal, hot, pressed, disabled from 1.
constexpr int PBS_DISABLED = 4, PBS_DEFAULTED = 5;
// These follow the order of TThemedEdit counted from teEditTextNormal as 1. teEditTextReadOnly
// becomes 6, which has no constant here and is drawn like the normal state.
constexpr int ETS_HOT = 2, ETS_SELECTED = 3, ETS_DISABLED = 4, ETS_FOCUSED = 5;

// The four states every part but the push button and the edit field has, from state 1.
enum TFourState { fsNormal, fsHot, fsPressed, fsDisabled };
// State counts from 1, and parts with several variants repeat the four states in groups. State 7
// gives (7 - 1) % 4 = 2, which is fsPressed, just as state 3 does. The enumerators must stay in
// this order for the cast to hold.
TFourState FourState(int State) {
    return TFourState((State - 1) % 4);
}

// The palette of the flat look.
constexpr TColor kAccent = RGB(0, 120, 215), kAccentDark = RGB(0, 84, 153),
                 kAccentLight = RGB(204, 228, 247), kHotFill = RGB(229, 241, 251),
                 kFace = RGB(225, 225, 225), kFrame = RGB(173, 173, 173),
                 kDisabledFace = RGB(204, 204, 204), kDisabledFrame = RGB(191, 191, 191),
                 kDisabledText = RGB(131, 131, 131), kInk = RGB(51, 51, 51),
                 kTrack = RGB(240, 240, 240), kGlyph = RGB(96, 96, 96);

// Shared by check boxes and radio buttons. The tick's offsets and the 3-pixel insets of the inner
// marks are laid out for 13 pixels and do not follow a change of this value.
constexpr int kCheckSize = 13;

struct TPartColors {
    TColor Fill;
    TColor Frame;
};

// Normal and defaulted buttons share a fill and differ in the frame colour. A state without a case
// of its own falls back to the normal look.
TPartColors PushButtonColors(int State) {
    switch (State) {
        case 2:
            return {kHotFill, kAccent};
        case 3:
            return {kAccentLight, kAccentDark};
        case PBS_DISABLED:
            return {kDisabledFace, kDisabledFrame};
        default:
            return {kFace, State == PBS_DEFAULTED ? kAccent : kFrame};
    }
}

// A frame whose four corner pixels are left alone: the part looks rounded and the parent shows
// through there.
void DrawPushButton(HDC DC, const TRect& R, int State) {
    // Below 3 pixels the one-pixel inset leaves no interior: a width of 2 shrinks to 0. Nothing is
    // drawn then, not even the frame.
    if (R.Width() < 3 || R.Height() < 3) return;
    const TPartColors C = PushButtonColors(State);
    FillRect(DC, InflateRect(R, -1, -1), C.Fill);
    // The four strips stop one pixel short of the corners. For a 10 × 6 part at the origin the top
    // strip covers x from 1 to 8, so pixels (0, 0) and (9, 0) keep what was there.
    FillRect(DC, {R.Left + 1, R.Top, R.Right - 1, R.Top + 1}, C.Frame);
    FillRect(DC, {R.Left + 1, R.Bottom - 1, R.Right - 1, R.Bottom}, C.Frame);
    FillRect(DC, {R.Left, R.Top + 1, R.Left + 1, R.Bottom - 1}, C.Frame);
    FillRect(DC, {R.Right - 1, R.Top + 1, R.Right, R.Bottom - 1}, C.Frame);
    // The default button wears a second ring.
    if (State == PBS_DEFAULTED) FrameRect(DC, InflateRect(R, -1, -1), kAccent);
}

// One number carries both the check mark and the interaction state. State 7 splits into (7 - 1) /
// 4 = 1, checked, and (7 - 1) % 4 = 2, pressed.
void DrawCheckBox(HDC DC, const TRect& R, int State) {
    const TFourState S = FourState(State);
    const int Kind = (State - 1) / 4;  // 0 unchecked, 1 checked, 2 mixed
    // Centring rounds down: in a part 20 wide the box starts 3 pixels in and leaves 4 on the
    // right. The size is not scaled, so in a part smaller than 13 pixels the box reaches past its
    // edges.
    const TRect Box = Bounds(R.Left + (R.Width() - kCheckSize) / 2,
                             R.Top + (R.Height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    const TColor Frame = S == fsHot        ? kAccent
                         : S == fsPressed  ? kAccentDark
                         : S == fsDisabled ? kDisabledFace
                                           : kInk;
    FillRect(DC, Box, S == fsPressed ? kAccentLight : clWhite);
    FrameRect(DC, Box, Frame);
    if (Kind == 2) {
        // An inset of 3 on each side turns the 13-pixel box into a 7 × 7 square.
        FillRect(DC, InflateRect(Box, -3, -3), Frame);
    } else if (Kind == 1) {
        // A tick two pixels thick: down to the bottom of the "v", then up to the right.
        for (int Row = 0; Row < 2; ++Row) {
            const int Y = Box.Top + 6 + Row;
            // Relative to the box, the first pass sets (3, 6), (4, 7) and (5, 8); the second
            // repeats them one pixel lower.
            for (int I = 0; I <= 2; ++I) DC->SetPixels(Box.Left + 3 + I, Y + I, Frame);
            // Starts at 1 because the lowest point, (5, 8) in the first pass, is already set. From
            // there it climbs from (6, 7) to (10, 3).
            for (int I = 1; I <= 5; ++I) DC->SetPixels(Box.Left + 5 + I, Y + 2 - I, Frame);
        }
    }
}

// A ring with a dot in it while checked.
void DrawRadioButton(HDC DC, const TRect& R, int State) {
    const TFourState S = FourState(State);
    // Radio buttons have two groups of four: states 1 to 4 are unchecked and 5 to 8 checked.
    const bool Checked = (State - 1) / 4 == 1;
    const TRect Box = Bounds(R.Left + (R.Width() - kCheckSize) / 2,
                             R.Top + (R.Height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    const TColor Frame = S == fsHot        ? kAccent
                         : S == fsPressed  ? kAccentDark
                         : S == fsDisabled ? kDisabledFace
                                           : kInk;
    // Ellipse takes its colours from the canvas's pen and brush, where FillRect is handed one. The
    // caller's settings are therefore saved here and put back at the end.
    const TColor OldPen = DC->Pen().Color(), OldBrush = DC->Brush().Color();
    const TBrushStyle OldBrushStyle = DC->Brush().Style();
    DC->Pen().SetColor(Frame);
    DC->Brush().SetColor(S == fsPressed ? kAccentLight : clWhite);
    DC->Ellipse(Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Checked) {
        // Brush and pen get the same colour, so the dot has no visible outline. The 3-pixel inset
        // makes it 7 × 7.
        DC->Brush().SetColor(S == fsDisabled ? kDisabledFace : kAccent);
        DC->Pen().SetColor(S == fsDisabled ? kDisabledFace : kAccent);
        DC->Ellipse(Box.Left + 3, Box.Top + 3, Box.Right - 3, Box.Bottom - 3);
    }
    DC->Pen().SetColor(OldPen);
    DC->Brush().SetColor(OldBrush);
    // The style is restored after the colour, so that it stands whatever setting the colour does
    // to it.
    DC->Brush().SetStyle(OldBrushStyle);
}

void DrawEditField(HDC DC, const TRect& R, int State) {
    TColor Frame = RGB(122, 122, 122);
    if (State == ETS_HOT) Frame = RGB(23, 23, 23);
    if (State == ETS_FOCUSED || State == ETS_SELECTED) Frame = kAccent;
    if (State == ETS_DISABLED) Frame = kDisabledFace;
    // The fill covers the whole part, so the frame has to be drawn after it or its edge would be
    // painted over.
    FillRect(DC, R, State == ETS_DISABLED ? kTrack : clWindow);
    FrameRect(DC, R, Frame);
}

// For arrow buttons the state also carries the direction, in groups of four: state 7 is the
// pressed Down arrow, as 6 / 4 = 1 and 6 % 4 = 2. TArrowGlyph must therefore keep the order Up,
// Down, Left, Right used in TThemedScrollBar.
void DrawScrollPart(HDC DC, const TRect& R, int Part, int State) {
    const TFourState S = FourState(State);
    if (Part == SBP_ARROWBTN) {
        const TColor Fill = S == fsHot ? RGB(218, 218, 218) : S == fsPressed ? kGlyph : kTrack;
        const TColor Glyph = S == fsHot        ? clBlack
                             : S == fsPressed  ? clWhite
                             : S == fsDisabled ? kDisabledFrame
                                               : kGlyph;
        FillRect(DC, R, Fill);
        DrawArrowGlyph(DC, R, TArrowGlyph((State - 1) / 4), Glyph);
        return;
    }
    if (Part == SBP_THUMBBTNHORZ || Part == SBP_THUMBBTNVERT) {
        // The track goes down first because the thumb is narrower and leaves 2 pixels of it
        // showing along both long sides. A disabled thumb is not drawn at all, just its track.
        FillRect(DC, R, kTrack);
        if (S == fsDisabled) return;
        const TColor Fill = S == fsHot       ? RGB(166, 166, 166)
                            : S == fsPressed ? kGlyph
                                             : RGB(205, 205, 205);
        const TRect Thumb =
            Part == SBP_THUMBBTNVERT ? InflateRect(R, -2, 0) : InflateRect(R, 0, -2);
        FillRect(DC, Thumb, Fill);
        return;
    }
    // Pressed is the one state that stands out on a track; hot and disabled look like normal.
    FillRect(DC, R, S == fsPressed ? RGB(218, 218, 218) : kTrack);
}

// Check boxes count as disabled in states 4, 8 and 12 and radio buttons in 4 and 8, one for each
// check state. Scroll bar parts match no condition and get black.
TColor TextColorOf(const TThemedElementDetails& D) {
    const bool Disabled =
        (D.Element == teButton && D.Part == BP_PUSHBUTTON && D.State == 4) ||
        (D.Element == teButton && D.Part != BP_PUSHBUTTON && FourState(D.State) == fsDisabled) ||
        (D.Element == teEdit && D.State == ETS_DISABLED);
    return Disabled ? kDisabledText : clBlack;
}

}  // namespace

void DrawArrowGlyph(HDC DC, const TRect& R, TArrowGlyph Direction, TColor Color) {
    const bool Vertical = Direction == TArrowGlyph::Up || Direction == TArrowGlyph::Down;
    // The glyph is 7 × 4 (4 × 7 lying down); row K from the tip is 2K + 1 long.
    const int CX = R.Left + (R.Width() - (Vertical ? 7 : 4)) / 2;
    const int CY = R.Top + (R.Height() - (Vertical ? 4 : 7)) / 2;
    for (int K = 0; K < 4; ++K) {
        // Up and Left grow from the tip at the near edge, Down and Right from the far edge. In a
        // 17 × 17 part at the origin the glyph starts at (5, 6); for Up, row 0 is the pixel at x =
        // 8 and row 3 spans x from 5 to 11.
        switch (Direction) {
            case TArrowGlyph::Up:
                FillRect(DC, {CX + 3 - K, CY + K, CX + 4 + K, CY + K + 1}, Color);
                break;
            case TArrowGlyph::Down:
                FillRect(DC, {CX + 3 - K, CY + 3 - K, CX + 4 + K, CY + 4 - K}, Color);
                break;
            case TArrowGlyph::Left:
                FillRect(DC, {CX + K, CY + 3 - K, CX + K + 1, CY + 4 + K}, Color);
                break;
            case TArrowGlyph::Right:
                FillRect(DC, {CX + 3 - K, CY + 3 - K, CX + 4 - K, CY + 4 + K}, Color);
                break;
        }
    }
}

// The range tests depend on the order of TThemedButton: push buttons, check boxes, then radio
// buttons, although the radio button's part number is the lower one. tbCheckBoxCheckedPressed lies
// 6 after tbCheckBoxUncheckedNormal and becomes part 3, state 7.
TThemedElementDetails TThemeServices::GetElementDetails(TThemedButton Detail) const {
    if (Detail == tbButtonDontCare) return {teButton, 0, 0};
    if (Detail <= tbPushButtonDefaulted)
        return {teButton, BP_PUSHBUTTON, int(Detail) - int(tbPushButtonNormal) + 1};
    if (Detail >= tbRadioButtonUncheckedNormal)
        return {teButton, BP_RADIOBUTTON, int(Detail) - int(tbRadioButtonUncheckedNormal) + 1};
    return {teButton, BP_CHECKBOX, int(Detail) - int(tbCheckBoxUncheckedNormal) + 1};
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedEdit Detail) const {
    if (Detail == teEditDontCare) return {teEdit, 0, 0};
    return {teEdit, EP_EDITTEXT, int(Detail) - int(teEditTextNormal) + 1};
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedScrollBar Detail) const {
    if (Detail == tsScrollBarDontCare) return {teScrollBar, 0, 0};
    const int Index = int(Detail) - int(tsArrowBtnUpNormal);
    // The first 16 values are the four arrows and stay one part with states 1 to 16. After them
    // every four values make a part: tsThumbBtnVertPressed has index 22, so (22 - 16) / 4 = 1
    // gives part 3 and 6 % 4 + 1 gives state 3.
    if (Index < 16) return {teScrollBar, SBP_ARROWBTN, Index + 1};
    return {teScrollBar, SBP_THUMBBTNHORZ + (Index - 16) / 4, (Index - 16) % 4 + 1};
}

void TThemeServices::DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                 const TRect* ClipRect) const {
    if (!DC || !ThemesEnabled() || Details.Part == 0 || R.IsEmpty()) return;
    // Saved before the clip is narrowed, since the caller's region could not be worked out again
    // from the intersection.
    const TRegion Saved = DC->ClipRegion();
    if (ClipRect) DC->IntersectClipRect(*ClipRect);
    switch (Details.Element) {
        case teButton:
            if (Details.Part == BP_PUSHBUTTON) DrawPushButton(DC, R, Details.State);
            if (Details.Part == BP_CHECKBOX) DrawCheckBox(DC, R, Details.State);
            if (Details.Part == BP_RADIOBUTTON) DrawRadioButton(DC, R, Details.State);
            break;
        case teEdit:
            DrawEditField(DC, R, Details.State);
            break;
        case teScrollBar:
            DrawScrollPart(DC, R, Details.Part, Details.State);
            break;
    }
    // Attaching again with the same target and origin puts the saved region back. Without a
    // ClipRect the region was not touched here, so there is nothing to undo.
    if (ClipRect) DC->Attach(DC->Target(), DC->Origin(), Saved);
}

// A push button gives up 3 pixels on each side: the frame, the ring of the default state and one
// pixel of space. All states use the same inset, so a caption does not move when the button
// becomes the default.
TRect TThemeServices::ContentRect(const TThemedElementDetails& Details, const TRect& R) const {
    if (Details.Element == teButton && Details.Part == BP_PUSHBUTTON) return InflateRect(R, -3, -3);
    if (Details.Element == teEdit) return InflateRect(R, -1, -1);
    return R;
}

// Unlike DrawElement, this does not ask whether themes are enabled. R is a copy, so a change made
// to it while drawing does not reach the caller.
void TThemeServices::DrawText(HDC DC, const TThemedElementDetails& Details, std::string_view Text,
                              TRect R, unsigned Flags) const {
    if (!DC) return;
    const int OldMode = SetBkMode(DC, TRANSPARENT);
    const TColor OldColor = SetTextColor(DC, TextColorOf(Details));
    DC->DrawText(Text, R, Flags);
    SetTextColor(DC, OldColor);
    SetBkMode(DC, OldMode);
}

// Check boxes and radio buttons qualify because their 13-pixel mark need not cover R, push buttons
// because of their corners. Edit fields and scroll bar parts fill R completely.
bool TThemeServices::HasTransparentParts(const TThemedElementDetails& Details) const {
    return Details.Element == teButton && Details.Part != 0;
}

void TThemeServices::DrawParentBackground(const TControl& Control, HDC DC, const TRect* R) const {
    TWinControl* Parent = Control.Parent();
    // A graphic control is painted on top of its parent's pixels: they are there already.
    if (!DC || !DC->Target() || !Parent || !dynamic_cast<const TWinControl*>(&Control)) return;
    // A canvas on the same pixels with the parent's origin, clipped to what was asked.
    TRegion Clip = DC->ClipRegion();
    const TRect Area = R ? *R : TRect{0, 0, Control.Width(), Control.Height()};
    // Area is in the control's coordinates and the clip region in those of the target, hence the
    // shift by the canvas origin.
    Clip.Intersect(OffsetRect(Area, DC->Origin().X, DC->Origin().Y));
    if (Clip.Empty()) return;
    TCanvas ParentDC;
    // Moving the origin back by the control's position lets the parent paint in its own
    // coordinates. With the canvas origin at (120, 80) and the control at (20, 30), the parent's
    // origin is (100, 50).
    ParentDC.Attach(DC->Target(), {DC->Origin().X - Control.Left(), DC->Origin().Y - Control.Top()},
                    Clip);
    // The parent's handlers can run arbitrary code, including code that frees the control. The
    // token is taken beforehand so that the second message is skipped if that happened.
    const TLiveToken Alive = Control.LiveToken();
    // The background has to come first, or it would cover what WM_PAINT draws. The message carries
    // the address of a local canvas, valid just for the duration of the call, so a handler must
    // not keep it.
    Parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&ParentDC));
    if (Alive.Alive()) Parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&ParentDC));
}

}  // namespace morvane
