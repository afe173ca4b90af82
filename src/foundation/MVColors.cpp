// MakeRealColor.

#include "foundation/MVColors.h"

#include "gfx/Color32.h"

namespace morvane {

// The GUI layer points gfx's system-colour resolution at the screen, so this follows the
// screen's current colours.
TColor MakeRealColor(TColor Color) {
    return ResolveColor(Color);
}

}  // namespace morvane
