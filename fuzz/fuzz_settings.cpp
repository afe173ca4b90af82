// The settings-file reader on arbitrary text. Checked: parsing never fails, every warning quotes
// a short excerpt with no control bytes, and the values read survive being written out and read
// back: the written file parses cleanly to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gui/settings/SettingsText.h"

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const TParsedSettings Parsed = ParseSettings(Text);
    for (const std::string& Problem : Parsed.Problems) {
        if (Problem.size() > 200) std::abort();
        for (char C : Problem)
            if (static_cast<unsigned char>(C) < 0x20) std::abort();
    }
    const TParsedSettings Again = ParseSettings(FormatSettings(Parsed.Values));
    if (!Again.Problems.empty()) std::abort();
    if (Again.Values.size() != Parsed.Values.size()) std::abort();
    for (auto A = Again.Values.begin(), P = Parsed.Values.begin(); A != Again.Values.end();
         ++A, ++P)
        if (A->first != P->first || A->second.size() != P->second.size() ||
            !std::equal(A->second.begin(), A->second.end(), P->second.begin(),
                        [](const auto& X, const auto& Y) {
                            return X.first == Y.first && X.second == Y.second;
                        }))
            std::abort();
    return 0;
}
