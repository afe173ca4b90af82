// ParamX and RemoveAccelChar.

#include "foundation/StringHelper.h"

namespace morvane {

std::string ParamX(std::string_view S, std::string_view Separator, int N) {
    if (N < 1) return {};
    if (Separator.empty()) return N == 1 ? std::string(S) : std::string();
    std::size_t Start = 0;
    for (int Field = 1; Field < N; ++Field) {
        const std::size_t At = S.find(Separator, Start);
        if (At == std::string_view::npos) return {};
        Start = At + Separator.size();
    }
    const std::size_t End = S.find(Separator, Start);
    return std::string(S.substr(Start, End == std::string_view::npos ? S.npos : End - Start));
}

// "&" is one byte in UTF-8 and never part of a longer sequence, so bytes will do.
std::string RemoveAccelChar(std::string_view S) {
    std::string Out;
    Out.reserve(S.size());
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (S[I] == '&') {
            if (I + 1 >= S.size()) break;
            ++I;
        }
        Out += S[I];
    }
    return Out;
}

}  // namespace morvane
