// TSpeedButton: groups, pressing, the hot look, the theme handshake and the layout of glyph and
// caption. Painting is in SpeedButtonDraw.cpp.

#include "gui/widgets/SpeedButton.h"

#include <algorithm>

#include "gui/kernel/Input.h"

namespace morvane {

// Turns messages into button state, and that state into the rectangles painting uses. Mouse
// messages reach FPress through DefaultHandler, and a completed press runs Release, which toggles
// Down within a group before it clicks; an accelerator calls Click directly and leaves Down alone.
// Group members keep no list of each other: a change is broadcast through the parent, and each
// button that hears it compares GroupIndex and adjusts itself.
TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FPress(*this, TButtonPress::TKind::Graphic) {
    SetControlStyle({csCaptureMouse, csDoubleClicks, csSetCaption});
    SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetParent(TWinControl* AParent) {
    // The base call can end with the button gone, so the token is taken first and checked before
    // FThemeLink, a member, is touched. The Parent() test skips the handshake when the button is
    // being taken off its parent.
    const TLiveToken Alive = LiveToken();
    TGraphicControl::SetParent(AParent);
    if (Alive.Alive() && Parent()) FThemeLink.WindowCreated(*this);
}

// --- Properties -------------------------------------------------------------------------------

void TSpeedButton::SetAllowAllUp(bool Value) {
    if (FAllowAllUp == Value) return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    // Down is cleared directly because SetDown would refuse to raise the button while AllowAllUp
    // is off.
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        Invalidate();
    }
    // A button that joins while down raises the one already down there; even one that joins while
    // up passes its AllowAllUp to the group.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value) {
    // Without a group, a request for true becomes false, equals the stored false and ends at the
    // next line.
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown) return;
    // Value differs from FDown here, so a true FDown means the caller wants the button up.
    if (FDown && !FAllowAllUp) return;
    FDown = Value;
    Invalidate();
    if (Value) UpdateExclusive();
}

void TSpeedButton::SetFlat(bool Value) {
    if (FFlat == Value) return;
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap32& Value) {
    FGlyph.Assign(Value);
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    // Checked before the store, so a refused value leaves the old count; the lower bound also
    // keeps GlyphSize from dividing by zero.
    if (Value < 1 || Value > 4) throw ERangeError("NumGlyphs runs from 1 to 4");
    FNumGlyphs = Value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
    FLayout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
    if (Value < -1) throw ERangeError("Margin is -1 or more");
    FMargin = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
    if (Value < -1) throw ERangeError("Spacing is -1 or more");
    FSpacing = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
    FTransparent = Value;
    Invalidate();
}

// --- Groups -----------------------------------------------------------------------------------

void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage Message{CM_BUTTONPRESSED, WPARAM(FGroupIndex), reinterpret_cast<LPARAM>(this), 0};
    Parent()->Broadcast(Message);
}

// Another button of the group went down (or changed AllowAllUp): this one comes up, and the
// group's AllowAllUp is the sender's.
void TSpeedButton::ButtonPressed(TMessage& Message) {
    auto* Sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
    // The sender must skip its own message: it would find itself down on both sides of the test
    // below and come up again.
    if (int(Message.WParam) != FGroupIndex || Sender == this) return;
    if (Sender->FDown && FDown) {
        FDown = false;
        Invalidate();
    }
    // Written to the field, since SetAllowAllUp would answer the broadcast with another one.
    FAllowAllUp = Sender->FAllowAllUp;
}

// --- Pressing ---------------------------------------------------------------------------------

TSpeedButtonState TSpeedButton::ButtonState() const {
    // The order decides: a disabled button looks disabled even while down, and a down button held
    // by the mouse looks pressed.
    if (!Enabled()) return TSpeedButtonState::Disabled;
    if (FPress.Pressed()) return TSpeedButtonState::Pressed;
    if (FDown) return TSpeedButtonState::Exclusive;
    return TSpeedButtonState::Up;
}

// A press released over the button.
void TSpeedButton::Release() {
    // With AllowAllUp off, pressing the down button leaves it down, yet the click still follows.
    if (FGroupIndex != 0) SetDown(!FDown);
    // The click comes last: its handler may hide or free the button.
    Click();
}

void TSpeedButton::Click() {
    TGraphicControl::Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_BUTTONPRESSED:
            ButtonPressed(Message);
            return;
        case CM_DIALOGCHAR:
            if (IsAccel(char32_t(Message.WParam), Caption()) && IsEnabledInTree() && Showing()) {
                // The result is set before Click, and the base Dispatch is skipped after it,
                // because the handler may have freed the button.
                Message.Result = 1;
                Click();
                return;
            }
            break;
        case CM_ENABLEDCHANGED:
            if (!Enabled()) FPress.Cancel();
            Invalidate();
            break;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            if (Message.LParam == 0 || Message.LParam == reinterpret_cast<LPARAM>(this)) {
                const bool Inside = Message.Msg == CM_MOUSEENTER;
                if (Inside != FMouseInControl) {
                    FMouseInControl = Inside;
                    // A classic button that is not flat looks the same hot or not, so it needs no
                    // repaint.
                    if (FFlat || Themed()) Invalidate();
                }
            }
            break;
        case CM_VISIBLECHANGED:
            // A button hidden under the pointer (a close button) is not hot when shown again.
            if (!Visible()) FMouseInControl = false;
            break;
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            Invalidate();
            break;
        case WM_THEMECHANGED: {
            const TLiveToken Alive = LiveToken();
            FThemeLink.ThemeChanged(*this);
            if (Alive.Alive()) Invalidate();
            break;
        }
        default:
            break;
    }
    TGraphicControl::Dispatch(Message);
}

void TSpeedButton::DefaultHandler(TMessage& Message) {
    // Release runs inside Handle and may free the button, so a true result returns without
    // touching a member.
    if (FPress.Handle(Message, [this] { Release(); })) return;
    TGraphicControl::DefaultHandler(Message);
}

// --- Layout -----------------------------------------------------------------------------------

TSize TSpeedButton::GlyphSize() const {
    // A zero size stands for no glyph, both in the layout and in PaintGlyph. Otherwise a 64 by 16
    // bitmap with 4 images gives 16 by 16; columns left over by the division are not drawn.
    if (FGlyph.Width() == 0 || FGlyph.Height() == 0) return {0, 0};
    return {FGlyph.Width() / FNumGlyphs, FGlyph.Height()};
}

void TSpeedButton::LayoutRects(TRect& GlyphRect, TRect& TextRect) {
    const TRect Client = ClientRect();
    const TSize Glyph = GlyphSize();
    TCanvas Measure;
    Measure.SetFont(Font());
    const std::string Text = Caption();
    TSize TextSize{0, 0};
    if (!Text.empty()) {
        TRect R{0, 0, Client.Width(), 0};
        Measure.DrawText(Text, R, DT_CALCRECT | DT_SINGLELINE);
        TextSize = {R.Width(), R.Height()};
    }
    const bool Across = FLayout == blGlyphLeft || FLayout == blGlyphRight;
    const int Room = Across ? Client.Width() : Client.Height();
    const int GlyphLen = Across ? Glyph.cx : Glyph.cy;
    const int TextLen = Across ? TextSize.cx : TextSize.cy;
    int Margin = FMargin, Spacing = FSpacing;
    // With only one part there is no gap to keep. This also replaces a Spacing of -1, so a lone 16
    // pixel glyph in a width of 23 is centred with a margin of (23 - 16 + 1) / 2 = 4.
    if (GlyphLen == 0 || TextLen == 0) Spacing = 0;
    if (Margin == -1) {
        if (Spacing == -1) {
            // Three equal gaps: a room of 100 with a glyph of 16 and text of 40 leaves 44, so each
            // is 14 and the 2 pixels over stay at the far end.
            Margin = Spacing = (Room - GlyphLen - TextLen) / 3;
        } else {
            // The same sizes with Spacing 4 give (100 - 60 + 1) / 2 = 20: glyph at 20, text at 40.
            Margin = (Room - (GlyphLen + Spacing + TextLen) + 1) / 2;
        }
    } else if (Spacing == -1) {
        // With Margin 4 the gap is (100 - 4 - 16 - 40) / 2 = 20, leaving 20 on both sides of the
        // text.
        Spacing = (Room - Margin - GlyphLen - TextLen) / 2;
    }
    // Along the layout: from the glyph's edge of the button.
    int GlyphAt = Margin;
    int TextAt = Margin + GlyphLen + Spacing;
    if (FLayout == blGlyphRight || FLayout == blGlyphBottom) {
        // Mirrored from the far edge: with margin 20 and spacing 4 in a room of 100, the glyph
        // starts at 64 and the text at 20.
        GlyphAt = Room - Margin - GlyphLen;
        TextAt = GlyphAt - Spacing - TextLen;
    }
    if (Across) {
        GlyphRect = Bounds(GlyphAt, (Client.Height() - Glyph.cy + 1) / 2, Glyph.cx, Glyph.cy);
        TextRect =
            Bounds(TextAt, (Client.Height() - TextSize.cy + 1) / 2, TextSize.cx, TextSize.cy);
    } else {
        GlyphRect = Bounds((Client.Width() - Glyph.cx + 1) / 2, GlyphAt, Glyph.cx, Glyph.cy);
        TextRect = Bounds((Client.Width() - TextSize.cx + 1) / 2, TextAt, TextSize.cx, TextSize.cy);
    }
}

}  // namespace morvane
