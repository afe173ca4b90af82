#pragma once
// TSpeedButton: a windowless tool button with a glyph and a caption, that may stay down as one
// of a group. Behaviour is in SpeedButton.cpp, painting in SpeedButtonDraw.cpp.

#include <cstdint>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
MORVANE_API const TEnumNames& EnumNamesOf(TButtonLayout);

// The look a speed button has now.
enum class TSpeedButtonState { Up, Disabled, Pressed, Exclusive };

// Buttons of one parent with the same GroupIndex (not 0) form a group: pressing one puts it
// down and the one down before up. A down button of a group comes up again when pressed only
// with AllowAllUp (which the whole group shares); a button without a group never stays down.
// A flat button shows its frame only under the pointer or while down.
//
// The glyph holds NumGlyphs images side by side: up, disabled, pressed and down (those missing
// are taken from the up image; a disabled button without its own image draws the up image
// greyed). A glyph without transparent pixels treats its bottom-left pixel's colour as
// transparent, as the classic glyphs do. Layout puts the glyph left of, right of, above or
// below the caption; Margin is the space from the edge to the glyph (-1 centres glyph and
// caption together), Spacing the space between them (-1 centres the caption in the room left).
//
// The looks come from theme services unless the button refused them (CM_DENYSUBCLASSING
// answered 1, asked when the button gets a parent, or at its first paint with themes on when
// they were off then).
//
// Press states (mouse):
//   state      event                       next       effect
//   up         left press                  tracking   capture, pressed look
//   tracking   move out / back in          tracking   pressed look off / on
//   tracking   release inside              up         Down as the group says, then OnClick
//   tracking   release outside, capture    up         -
//              lost, disabled
// OnClick is the last thing a release does: its handler may hide or free the button.
class MORVANE_API TSpeedButton : public TGraphicControl {
  public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    static const TClassInfo& ClassInfo();

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool Down() const { return FDown; }
    // Refused (nothing changes) for a button without a group, and for bringing up the down
    // button of a group that does not allow all up.
    void SetDown(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    const TBitmap32& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap32& Value);
    // 1 to 4 (ERangeError otherwise).
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    // -1 or more (ERangeError otherwise).
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    void Click() override;
    void SetParent(TWinControl* AParent) override;

    // What the button shows now.
    TSpeedButtonState ButtonState() const;
    bool MouseInControl() const { return FMouseInControl; }
    bool Themed() const { return FThemeLink.Themed(); }
    const TThemeLink& ThemeLink() const { return FThemeLink; }
    // Where the glyph and the caption go (client coordinates).
    void LayoutRects(TRect& GlyphRect, TRect& TextRect);

  protected:
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

  private:
    // Puts the other buttons of the group up (they hear CM_BUTTONPRESSED).
    void UpdateExclusive();
    void ButtonPressed(TMessage& Message);
    void Release();
    TSize GlyphSize() const;
    // SpeedButtonDraw.cpp.
    void PaintFrame(TCanvas& C, TSpeedButtonState State);
    void PaintGlyph(TCanvas& C, const TRect& R, TSpeedButtonState State);
    void PaintCaption(TCanvas& C, TRect R, TSpeedButtonState State);

    bool FAllowAllUp = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FFlat = false;
    TBitmap32 FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FTransparent = true;
    TButtonPress FPress;
    bool FMouseInControl = false;
    TThemeLink FThemeLink;
};

}  // namespace morvane
