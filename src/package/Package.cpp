/*
 * Keeps a package's units in a fixed order and runs their bodies along it. The constructor settles
 * names and order, AddUnit fills in bodies by name before loading, and Load and Unload walk the
 * list forwards and backwards. A failed Load and an Unload share the ShutDown helper.
 */
#include "package/Package.h"

#include <algorithm>
#include <exception>

#include "core/SysUtils.h"

namespace morvane {

TPackage::TPackage(std::string Name, std::vector<std::string> UnitOrder) : FName(std::move(Name)) {
    for (std::string& U : UnitOrder) {
        if (std::any_of(FUnits.begin(), FUnits.end(),
                        [&](const TPackageUnit& Known) { return SameText(Known.Name, U); }))
            throw EInvalidArgument("Unit " + U + " is named twice in package " + FName);
        FUnits.push_back(TPackageUnit{std::move(U), {}, {}, {}});
    }
}

// A package going away while loaded shuts its units down, as unloading would.
TPackage::~TPackage() {
    // A destructor is noexcept by default, so an error escaping here would end the process.
    try {
        Unload();
    } catch (...) {
    }
}

std::vector<std::string> TPackage::UnitNames() const {
    std::vector<std::string> Names;
    for (const TPackageUnit& U : FUnits) Names.push_back(U.Name);
    return Names;
}

void TPackage::AddUnit(TPackageUnit Unit) {
    if (FLoaded) throw EInvalidOperation("Package " + FName + " is loaded; unload it first");
    auto It = std::find_if(FUnits.begin(), FUnits.end(),
                           [&](const TPackageUnit& U) { return SameText(U.Name, Unit.Name); });
    if (It == FUnits.end())
        throw EInvalidArgument("Package " + FName + " has no unit " + Unit.Name);
    if (It->Startup || It->Shutdown || It->Register)
        throw EInvalidArgument("Unit " + Unit.Name + " was added twice");
    // Only the bodies are taken; the entry keeps its place and the spelling given in the order.
    It->Startup = std::move(Unit.Startup);
    It->Shutdown = std::move(Unit.Shutdown);
    It->Register = std::move(Unit.Register);
}

namespace {

// Runs the shutdown bodies of Units[0, Count) in reverse; the first error is rethrown at the end.
void ShutDown(const std::vector<TPackageUnit>& Units, std::size_t Count) {
    std::exception_ptr First;
    // The test compares before it decrements: Count 3 visits 2, 1, 0, and Count 0 visits nothing,
    // without the unsigned index wrapping.
    for (std::size_t I = Count; I-- > 0;) {
        if (!Units[I].Shutdown) continue;
        try {
            Units[I].Shutdown();
        } catch (...) {
            if (!First) First = std::current_exception();
        }
    }
    if (First) std::rethrow_exception(First);
}

}  // namespace

void TPackage::Load() {
    if (FLoaded) return;
    for (std::size_t I = 0; I < FUnits.size(); ++I) {
        if (!FUnits[I].Startup) continue;
        try {
            FUnits[I].Startup();
        } catch (...) {
            try {
                ShutDown(FUnits, I);
            } catch (...) {
                // The start-up error is the one to report.
            }
            throw;
        }
    }
    FLoaded = true;
}

void TPackage::Unload() {
    if (!FLoaded) return;
    // Cleared first, so that after a failing shutdown body a second Unload, or the destructor's,
    // does not run the bodies again.
    FLoaded = false;
    ShutDown(FUnits, FUnits.size());
}

void TPackage::Register() {
    // FLoaded is not consulted; a routine that throws ends the loop, with earlier units left
    // registered.
    for (const TPackageUnit& U : FUnits)
        if (U.Register) U.Register();
}

}  // namespace morvane
