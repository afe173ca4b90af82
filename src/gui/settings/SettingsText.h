#pragma once
// The text of a settings file (gui/Settings.h): parsing it and writing it back.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Export.h"

namespace morvane {

// Keys and names compare without regard to ASCII case.
struct MORVANE_API TSettingsNameLess {
    bool operator()(const std::string& A, const std::string& B) const;
};
using TSettingsKey = std::map<std::string, std::uint32_t, TSettingsNameLess>;
using TSettingsValues = std::map<std::string, TSettingsKey, TSettingsNameLess>;

struct MORVANE_API TParsedSettings {
    TSettingsValues Values;  // every value that could be read
    // One line per line that could not be read ("line 7: ..."); empty for a clean file.
    std::vector<std::string> Problems;
};

MORVANE_API TParsedSettings ParseSettings(std::string_view Text);
MORVANE_API std::string FormatSettings(const TSettingsValues& Values);

}  // namespace morvane
