#pragma once
// The button-like standard controls: check boxes and radio buttons (gui/widgets/CheckBox.h),
// the track bar (gui/widgets/TrackBar.h) and the speed button (gui/widgets/SpeedButton.h).

#include "core/Export.h"
#include "gui/widgets/CheckBox.h"
#include "gui/widgets/SpeedButton.h"
#include "gui/widgets/TrackBar.h"

namespace morvane {

// Makes TCheckBox, TRadioButton, TTrackBar and TSpeedButton known to the class registry, so
// that form files can name them.
MORVANE_API void RegisterButtonControlClasses();

}  // namespace morvane
