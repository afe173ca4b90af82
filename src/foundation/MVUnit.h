#pragma once
// What a unit of the package gives the package (package/Package.h): its name and its bodies.
// A control unit declares one routine returning it (MVButtonUnit(), ...), so the unit's
// start-up, shutdown and registration sit in one place and the package needs to know nothing
// else of the unit.
//
// The routine has one form in every unit: it sits at the end of <Unit>.cpp and returns
// {Name, Startup, Shutdown, Register}. A unit with skins passes the start-up and shutdown
// bodies of its <Unit>Graphics.cpp (declared in its private <Unit>Impl.h); a unit without state
// of its own passes nullptr for both. Register puts the unit's classes on the "Morvane" page.

#include <functional>
#include <string>

#include "core/Export.h"

namespace morvane {

struct MORVANE_API TPackageUnit {
    std::string Name;
    std::function<void()> Startup;   // the unit's initialisation
    std::function<void()> Shutdown;  // its finalisation
    std::function<void()> Register;  // puts its classes on the palette
};

}  // namespace morvane
