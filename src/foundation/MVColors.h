#pragma once
// Colour resolution of the maker's base package.

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

// The RGB value of a colour: a system colour (0x80000000 and above) becomes the screen's
// current RGB for it; clNone and clDefault pass through unchanged.
MORVANE_API TColor MakeRealColor(TColor Color);

}  // namespace morvane
