#pragma once
// String helpers of the maker's base package.

#include <string>
#include <string_view>

#include "core/Export.h"

namespace morvane {

// Field N of S, counted from 1: field 1 is the text before the first Separator, field n the
// text after the (n − 1)-th separator up to the next one. A field that does not exist (N below
// 1, or beyond the last separator) is empty. An empty Separator makes S its only field.
MORVANE_API std::string ParamX(std::string_view S, std::string_view Separator, int N);

// S without accelerator markers, as a caption shows it: "&x" becomes "x", "&&" becomes "&",
// and a lone "&" at the end disappears.
MORVANE_API std::string RemoveAccelChar(std::string_view S);

}  // namespace morvane
