// The units of the Morvane package with their bodies.

#include "foundation/MVPackage.h"

#include "buttons/MVButton.h"
#include "panels/ALProgressBar.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

namespace {

struct TMorvanePackage : TPackage {
    TMorvanePackage() : TPackage("Morvane", MorvaneUnitOrder()) {
        AddUnit(ALProgressBarUnit());
        AddUnit(MVButtonUnit());
        AddUnit(ModernTreeCheckListUnit());
    }
};

}  // namespace

TPackage& MorvanePackage() {
    static TMorvanePackage Package;
    return Package;
}

}  // namespace morvane
