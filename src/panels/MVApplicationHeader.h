#pragma once
// TMVApplicationHeader: the banner strip across the top of an application's main window.
//
//   MVApplicationHeader.h          this interface
//   MVApplicationHeader.cpp        construction, published properties, setters, alignment of
//                                  the child controls, the unit
//   MVApplicationHeaderDraw.cpp    the rendering (Draw)
//   MVApplicationHeaderGraphics.cpp  the skin pictures and the logo
//
// The strip is made of three skin pictures from the application-data directory,
// "hdr_app_left.png" at the left edge, "hdr_app_tile.png" repeated between the two ends and
// "hdr_app_right.png" at the right edge, over a fixed blue (41, 121, 239), with an optional
// logo (a PNG with alpha) over the top-left corner. The skins are read once, at construction;
// a missing one leaves its place blue, and with all three missing a white message names the
// directory. The height follows the middle picture (42 without one) at every rendering.
// Child controls are aligned inside a 5-pixel margin.
//
// BackColor and BorderStyle are withdrawn: they are neither published nor stored, and reading
// them in code gives the base control's values (clBtnFace, no border).

#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"
#include "gui/widgets/ExtCtrls.h"

namespace morvane {

class MORVANE_API TMVApplicationHeader : public TMVWinControl {
  public:
    explicit TMVApplicationHeader(TComponent* AOwner);
    ~TMVApplicationHeader() override;

    static const TClassInfo& ClassInfo();

    // A PNG named relative to the application-data directory; always stored. Setting it loads
    // the logo and repaints; an empty name removes the logo. A file that cannot be read or
    // decoded keeps the previous logo.
    const std::string& LogoFileName() const { return FLogoFileName; }
    void SetLogoFileName(const std::string& Value);

    // Height := the middle picture's height, or 42 without one.
    void ResetHeight();

    // Read-only views for tests and tools.
    const TPicture& LeftPicture() const { return FLeftImage->Picture(); }
    const TPicture& TilePicture() const { return FTileImage->Picture(); }
    const TPicture& RightPicture() const { return FRightImage->Picture(); }
    const TBitmap32& Logo() const { return *FLogo; }

    static constexpr int kDefaultHeight = 42;
    static constexpr int kChildMargin = 5;

  protected:
    void Loaded() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Draw() override;
    // The skin pieces, text and logo are drawn shifted by DrawOrigin: a header far wider than
    // its form holds only what can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }

  private:
    void LoadSkins();
    void LoadLogo();

    TImage* FLeftImage = nullptr;  // picture holders, owned, never shown
    TImage* FTileImage = nullptr;
    TImage* FRightImage = nullptr;
    std::unique_ptr<TBitmap32> FLogo;
    std::string FLogoFileName;
};

// The unit's bodies: registers TMVApplicationHeader on "Morvane"; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit MVApplicationHeaderUnit();

}  // namespace morvane
