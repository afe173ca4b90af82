// TCustomControl: a window with its own canvas and Paint.

#include "gui/kernel/Controls.h"

namespace morvane {

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(*this)) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() {}

}  // namespace morvane
