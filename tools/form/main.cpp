// morvane-form: see FormTool.h. The program knows the framework's classes, the standard
// controls and the package's classes, as a host that has loaded and installed the package does.

#include <iostream>
#include <string>
#include <vector>

#include "FormTool.h"
#include "foundation/MVPackage.h"
#include "gui/StandardProperties.h"
#include "gui/StdCtrls.h"

int main(int argc, char** argv) {
    using namespace morvane;
    RegisterStandardClasses();
    RegisterStdControlClasses();
    TPackage& Package = MorvanePackage();
    Package.Load();
    Package.Register();
    const int Result =
        RunFormTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    Package.Unload();
    return Result;
}
