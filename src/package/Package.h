#pragma once
// The package lifecycle: a package is a list of units in start-up order. Load runs each unit's
// start-up body in that order, Unload the shutdown bodies in reverse, and Register (what the
// design environment calls when it installs the package) each unit's Register routine in
// order. A unit keeps its bodies in one place:
//
//     TPackageUnit MVButtonUnit() {
//         return {"MVButton", InitButtonGraphics, FreeAllButtonGraphics,
//                 [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVButton>()}); }};
//     }
//     Package.AddUnit(MVButtonUnit());
//
// Units named in the order but never added have empty bodies. A start-up body that fails shuts
// the units started before it down again (in reverse) and the error goes on to the caller, so
// a package is either loaded whole or not at all.

#include <string>
#include <vector>

#include "core/Export.h"
#include "foundation/MVUnit.h"

namespace morvane {

class MORVANE_API TPackage {
  public:
    // UnitOrder names every unit of the package in start-up order.
    TPackage(std::string Name, std::vector<std::string> UnitOrder);
    ~TPackage();
    TPackage(const TPackage&) = delete;
    TPackage& operator=(const TPackage&) = delete;

    const std::string& Name() const { return FName; }
    std::vector<std::string> UnitNames() const;

    // Gives a unit its bodies. Raises EInvalidArgument for a unit not in the order or given
    // twice, and EInvalidOperation while the package is loaded.
    void AddUnit(TPackageUnit Unit);

    // Loading a loaded package, or unloading one that is not, does nothing. A shutdown body
    // that fails does not stop the others; the first error is raised once all have run.
    void Load();
    void Unload();
    bool Loaded() const { return FLoaded; }

    void Register();

  private:
    std::string FName;
    std::vector<TPackageUnit> FUnits;  // in start-up order
    bool FLoaded = false;
};

}  // namespace morvane
