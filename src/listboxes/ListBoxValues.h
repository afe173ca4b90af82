#pragma once
// The unit values the owner-drawn list boxes share, read at every use: the field separator of
// item strings ("°", U+00B0 in UTF-8) and the big check list box's spacings.

#include <string>

#include "core/Export.h"

namespace morvane {

MORVANE_API inline std::string SepChar = "\u00B0";
MORVANE_API inline int ItemSpacing = 5;
MORVANE_API inline int MidIconSpacing = 4;

}  // namespace morvane
