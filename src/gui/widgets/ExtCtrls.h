#pragma once
// TImage: a picture shown in a windowless control.

#include <memory>

#include "core/Export.h"
#include "gfx/Graphic.h"
#include "gui/kernel/Controls.h"

namespace morvane {

// The picture is drawn at the top-left or centred (Center), or scaled to the control
// (Stretch); Proportional keeps the aspect ratio and shrinks a picture larger than the
// control to fit it. A picture with transparent pixels (or Transparent set) shows the
// parent's pixels through them; otherwise an opaque picture covering the control makes it
// opaque (its parent does not paint under it). AutoSize makes the control the picture's size.
class MORVANE_API TImage : public TGraphicControl {
  public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture& Picture() { return *FPicture; }
    const TPicture& Picture() const { return *FPicture; }
    void SetPicture(const TPicture& Value) { FPicture->Assign(Value); }

    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Where the picture goes, in client coordinates.
    TRect DestRect() const;

  protected:
    void Paint() override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Resize() override;

  private:
    void PictureChanged();
    void UpdateOpacity();

    std::unique_ptr<TPicture> FPicture;
    bool FCenter = false;
    bool FStretch = false;
    bool FProportional = false;
    bool FTransparent = false;
};

}  // namespace morvane
