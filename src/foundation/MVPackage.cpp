// The units of the Morvane package with their bodies.

#include "foundation/MVPackage.h"

#include "panels/ALProgressBar.h"

namespace morvane {

namespace {

struct TMorvanePackage : TPackage {
    TMorvanePackage() : TPackage("Morvane", MorvaneUnitOrder()) { AddUnit(ALProgressBarUnit()); }
};

}  // namespace

TPackage& MorvanePackage() {
    static TMorvanePackage Package;
    return Package;
}

}  // namespace morvane
