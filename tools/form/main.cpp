// morvane-form: see FormTool.h.

#include <iostream>
#include <string>
#include <vector>

#include "FormTool.h"
#include "gui/StandardProperties.h"

int main(int argc, char** argv) {
    morvane::RegisterStandardClasses();
    const std::vector<std::string> Args(argv + 1, argv + argc);
    return morvane::RunFormTool(Args, std::cout, std::cerr);
}
