#pragma once
// TFolderBar: a one-line caption strip for the top of a panel or page.
//
//   FolderBar.h          this interface
//   FolderBar.cpp        construction, published properties, setters, the close button,
//                        the messages that redraw, the unit
//   FolderBarDraw.cpp    the colours, the rendering (Draw), Paint and Refresh, the close glyph
//
// The strip shows a background in the header colours of an interface style (a vertical ramp
// from the bright colour at the top to the dark one at the bottom, or the dark colour alone),
// an optional icon of an image list, a bold left caption, a smaller right-aligned right caption
// and an optional close button that fires OnClose.
//
// The bar renders into a private bitmap of its own size and copies that to the window; a paint
// only copies the cached image unless the screen depth or the system colours changed, or
// nothing has been rendered yet. Every setter renders and copies again without comparing with
// the old value. Until the first paint nothing is copied and Big does not resize, so that a bar
// being loaded from a form ends with the height of its Style (Style is written after Big).
//
// The close button is a fresh non-themed flat speed button each time it is shown, in the text
// colour, with the hint "Close bar"; its click is OnClose with the button as Sender. The cross
// it shows is a glyph of its own (no symbol font is needed). An OnClose handler may hide the
// button, hide the bar or free it: nothing of the bar runs after the click.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVColorMixer.h"
#include "foundation/MVUnit.h"
#include "gfx/Graphic.h"
#include "gui/kernel/ImgList.h"

namespace morvane {

class TNonThemedSpeedButton;

class MORVANE_API TFolderBar : public TCustomControl {
  public:
    explicit TFolderBar(TComponent* AOwner);
    ~TFolderBar() override;

    static const TClassInfo& ClassInfo();

    // Height 37 when True, 23 when False; before the first paint only stored.
    bool Big() const { return FBig; }
    void SetFBig(bool Value);
    void SetBig(bool Value) { SetFBig(Value); }
    const std::string& CaptionLeft() const { return FCaptionLeft; }
    void SetFCaption(const std::string& Value);
    void SetCaptionLeft(const std::string& Value) { SetFCaption(Value); }
    const std::string& CaptionRight() const { return FCaptionRight; }
    void SetFCaption2(const std::string& Value);
    void SetCaptionRight(const std::string& Value) { SetFCaption2(Value); }
    // The ramp (True) or the dark colour alone; screens of 8 bits or fewer always get the latter.
    bool Gradient() const { return FGradient; }
    void SetGradient(bool Value);
    // -1: no icon.
    int IconIndex() const { return FIconIndex; }
    void SetFIconIndex(int Value);
    void SetIconIndex(int Value) { SetFIconIndex(Value); }
    // Referenced, not owned: cleared when the image list is destroyed.
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    // Creates the close button (when there is none) or frees it.
    bool ShowCloseBtn() const { return FShowCloseBtn; }
    void SetShowCloseBtn(bool Value);
    // Ordinals 0 to 2 set the height (23, 23, 19) and the colours; others leave both.
    TAppInterfaceStyle Style() const { return FStyle; }
    void SetStyle(TAppInterfaceStyle Value);
    // Handed to the close button as its click event, also to a button that exists already.
    const TNotifyEvent& OnClose() const { return FOnClose; }
    void SetOnClose(TNotifyEvent Value);

    // Both captions and the icon, then one rendering.
    void SetContent(const std::string& ACaptionLeft, const std::string& ACaptionRight,
                    int AIconIndex);
    // Renders the whole bar into its bitmap. Failures inside are swallowed.
    void Draw();
    // Copies the bitmap to the window; nothing before the first paint.
    void Refresh();
    // The colours of Style, and whether the ramp is drawn.
    void InitColors();
    void PositionCloseBtn();

    // Read-only views for tests and tools.
    const TBitmap& Image() const { return *FBitmap; }
    TNonThemedSpeedButton* CloseButton() const { return FCloseButton; }
    bool Drawn() const { return FDrawn; }
    bool PaintPending() const { return FPaintPending; }
    bool UseGradient() const { return FUseGradient; }
    TColor ColorDark() const { return FColorDark; }
    TColor ColorBright() const { return FColorBright; }
    TColor TextColor() const { return FTextColor; }
    // How many times Draw ran (for tests that tell a repaint from a rendering).
    int DrawCount() const { return FDrawCount; }

    static constexpr int kMargin = 5;
    static constexpr int kHeight = 23, kBigHeight = 37, kWebHeight = 19;

  protected:
    void WndProc(TMessage& Message) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    void DrawCaptions(TCanvas& Canvas, int X);
    void UpdateCloseGlyph();

    std::unique_ptr<TBitmap> FBitmap;
    TCustomImageList* FImageList = nullptr;
    TNonThemedSpeedButton* FCloseButton = nullptr;
    bool FDrawn = false;
    bool FUseGradient = false;
    std::int32_t FSysColorSum = 0;
    std::int32_t FColorDepth = 0;
    std::string FCaptionLeft;
    std::string FCaptionRight;
    int FIconIndex = -1;
    bool FBig = false;
    bool FPaintPending = true;
    TColor FColorDark = 0;
    TColor FColorBright = 0;
    TColor FTextColor = 0;
    bool FGradient = true;
    bool FShowCloseBtn = false;
    TNotifyEvent FOnClose;
    TAppInterfaceStyle FStyle = aisApp;
    int FDrawCount = 0;
};

// A cross of the given colour on transparent pixels, the close button's glyph.
MORVANE_API void CloseGlyph(TColor Color, TBitmap32& Glyph);

// The unit's bodies: registers TFolderBar on "Morvane"; start-up and shutdown create nothing.
MORVANE_API TPackageUnit FolderBarUnit();

}  // namespace morvane
