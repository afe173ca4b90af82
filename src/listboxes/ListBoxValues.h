#pragma once
// The unit values the owner-drawn list boxes share, read at every use: the field separator of
// item strings ("°", U+00B0 in UTF-8) and the big check list box's spacings.

#include <string>

namespace morvane {

inline std::string SepChar = "\u00B0";
inline int ItemSpacing = 5;
inline int MidIconSpacing = 4;

}  // namespace morvane
