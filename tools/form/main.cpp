// morvane-form: see FormTool.h. The program knows the framework's classes, the standard
// controls and the package's classes, as a host that has loaded and installed the package does.

#include <iostream>
#include <string>
#include <vector>

#include "FormTool.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/StdCtrls.h"
#include "package/MVPackage.h"

int main(int argc, char** argv) {
    using namespace morvane;
    RegisterStandardClasses();
    RegisterStdControlClasses();
    const TPackageScope Package(TPackageScope::prRegister);
    return RunFormTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
