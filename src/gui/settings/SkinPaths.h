#pragma once
// Where the default skin set lives: the folder the installed library reads it from, and the
// source tree's assets/skins/ for programs run from a build tree. Both end with a separator;
// neither is checked for existence here.

#include <string>

namespace morvane {

std::string InstalledSkinDir();
std::string BuildTreeSkinDir();

}  // namespace morvane
