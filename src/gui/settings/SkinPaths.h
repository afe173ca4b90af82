#pragma once
// Where the default skin set lives. InstalledSkinDir is found at run time beside the code that
// holds this library (the shared library in lib/, or the program in bin/ that links it
// statically: ../share/morvane/skins from there), so an install moved elsewhere keeps working;
// when nothing is there it is the folder the build was configured to install into.
// BuildTreeSkinDir is the source tree's assets/skins/, meant only for programs run from the
// build tree (RunsFromBuildTree). Each ends with a separator.

#include <string>

#include "core/Export.h"

namespace morvane {

MORVANE_API std::string InstalledSkinDir();
MORVANE_API std::string BuildTreeSkinDir();
// True when the running program lives inside the build tree this library was built in.
MORVANE_API bool RunsFromBuildTree();

}  // namespace morvane
