#pragma once
// Unit MVTrackBar: a track bar whose channel never shows a selection range. Everything is in
// MVTrackBar.cpp.

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/TrackBar.h"

namespace morvane {

// The standard track bar without TBS_ENABLESELRANGE in its window style, whatever ShowSelRange
// says: SelStart and SelEnd may be set and are kept, but the channel stays plain. It publishes
// what the track bar publishes.
class MORVANE_API TMVTrackBar : public TTrackBar {
  public:
    explicit TMVTrackBar(TComponent* AOwner) : TTrackBar(AOwner) {}
    static const TClassInfo& ClassInfo();

  protected:
    void CreateParams(TCreateParams& Params) override;
};

MORVANE_API TPackageUnit MVTrackBarUnit();

}  // namespace morvane
