#pragma once
// The Morvane package: its units in start-up order with their bodies, loaded, unloaded and
// registered through the package lifecycle (package/Package.h). Every control unit gives its
// bodies here; units without a control, or whose bodies are still to come, start and stop
// with empty bodies.

#include "core/Export.h"
#include "package/Package.h"

namespace morvane {

// The units of the Morvane package in start-up order (the browse-for-folder dialog's unit
// among them, with empty bodies).
MORVANE_API const std::vector<std::string>& MorvaneUnitOrder();

// The process's package, built on first use; not loaded until Load is called.
MORVANE_API TPackage& MorvanePackage();

// The package loaded for the length of a scope: its units start when the scope starts (and its
// classes are registered, when asked) and stop when it ends. Declare it before the backend's
// scope, so that the forms and their controls are gone before the units shut down.
class MORVANE_API TPackageScope {
  public:
    enum TRegistration { prNone, prRegister };
    explicit TPackageScope(TRegistration Registration = prNone) {
        MorvanePackage().Load();
        if (Registration == prRegister) MorvanePackage().Register();
    }
    ~TPackageScope() { MorvanePackage().Unload(); }
    TPackageScope(const TPackageScope&) = delete;
    TPackageScope& operator=(const TPackageScope&) = delete;
};

}  // namespace morvane
