#pragma once
// Unit NonThemedSpeedButton: a speed button that keeps the classic look while theme services
// style the buttons around it. Everything is in NonThemedSpeedButton.cpp.

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/SpeedButton.h"

namespace morvane {

// The standard speed button in all but one thing: asked by theme services whether they may draw
// it (CM_DENYSUBCLASSING), it answers 1, so it is drawn with the classic raised or flat frame
// whether themes are on or off. It publishes what the speed button publishes.
class MORVANE_API TNonThemedSpeedButton : public TSpeedButton {
  public:
    explicit TNonThemedSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}
    static const TClassInfo& ClassInfo();

  protected:
    void Dispatch(TMessage& Message) override;
};

MORVANE_API TPackageUnit NonThemedSpeedButtonUnit();

}  // namespace morvane
