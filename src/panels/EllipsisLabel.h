#pragma once
// TEllipsisLabel: the standard label that shortens a text too wide for its bounds with "..."
// instead of cutting it off: at the end (etEndEllipsis), or in the middle of a file path so
// that the last part stays visible (etPathEllipsis). Only the painting is its own; caption,
// font, alignment, layout, word wrap, accelerators, transparency, auto-size, focus control and
// events are the label's. The caption itself is never changed. The whole unit is in
// EllipsisLabel.cpp.

#include <cstdint>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

enum TEllipsisStyle : std::uint8_t { etNone, etEndEllipsis, etPathEllipsis };
MORVANE_API const TEnumNames& EnumNamesOf(TEllipsisStyle);

class MORVANE_API TEllipsisLabel : public TLabel {
  public:
    explicit TEllipsisLabel(TComponent* AOwner);

    static const TClassInfo& ClassInfo();

    // Initially etNone; always stored. The setter repaints only when the style changes.
    TEllipsisStyle EllipsisStyle() const { return FEllipsisStyle; }
    void SetEllipsisStyle(TEllipsisStyle Value);

    // The DrawText flags the label paints its caption with.
    unsigned TextFlags() const;

  protected:
    void Paint() override;

  private:
    TEllipsisStyle FEllipsisStyle = etNone;
};

// The unit's bodies: registers TEllipsisLabel on "Morvane"; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit EllipsisLabelUnit();

}  // namespace morvane
