#pragma once
// The Morvane package: its units in start-up order with their bodies, loaded, unloaded and
// registered through the package lifecycle (gui/Package.h). Every control unit gives its
// bodies here; units without a control, or whose bodies are still to come, start and stop
// with empty bodies.

#include "gui/Package.h"

namespace morvane {

// The process's package, built on first use; not loaded until Load is called.
TPackage& MorvanePackage();

}  // namespace morvane
