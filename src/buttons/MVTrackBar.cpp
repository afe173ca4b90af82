// TMVTrackBar: its window style, the class information and the unit.

#include "buttons/MVTrackBar.h"

#include "gui/streaming/ClassRegistry.h"

namespace morvane {

const TClassInfo& TMVTrackBar::ClassInfo() {
    static const TClassInfo Info = TClassInfo::Make<TMVTrackBar, TTrackBar>("TMVTrackBar", {});
    return Info;
}

void TMVTrackBar::CreateParams(TCreateParams& Params) {
    TTrackBar::CreateParams(Params);
    Params.Style &= ~TBS_ENABLESELRANGE;
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit MVTrackBarUnit() {
    return {
        "MVTrackBar", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVTrackBar>()}); }};
}

}  // namespace morvane
