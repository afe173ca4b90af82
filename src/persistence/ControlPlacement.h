#pragma once
// Remembering where a form was: its restored bounds and whether it was maximised, as five
// values of the product registry (foundation/MVRegistry.h) under the caller's key, named after
// the form: Name_Left, Name_Top, Name_Width, Name_Height, Name_WindowState.
//
//   ControlPlacement.h    the two routines and the unit
//   ControlPlacement.cpp  reading, writing and fitting the form into the screen
//
// LoadFormSettings takes what is stored (a width or height given as a default centres the form
// on the whole screen), then, when the form's Position is poDesigned, moves it inside the work
// area (a form on the primary monitor) or the desktop (on any other), and maximises it last. A
// stored rectangle that would be empty, inverted or beyond 32-bit coordinates counts as not
// stored. SaveFormSettings does nothing before the form has a window.

#include <string>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/kernel/Forms.h"

namespace morvane {

MORVANE_API void SaveFormSettings(TForm& Form, const std::string& Key);
// A negative DefaultWidth or DefaultHeight means no default.
MORVANE_API void LoadFormSettings(TForm& Form, const std::string& Key, int DefaultWidth,
                                  int DefaultHeight, bool DefaultMaximized);

MORVANE_API TPackageUnit ControlPlacementUnit();

}  // namespace morvane
