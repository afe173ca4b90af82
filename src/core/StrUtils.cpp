// Errors and the classic string helpers (trims, ASCII case, comparisons, replacing, quoting).

#include <algorithm>
#include <system_error>

#include "core/SysUtils.h"

namespace morvane {

// Holds the small text helpers, along with the functions that raise EAbort and the set range
// error. Case conversion touches only the ASCII letters and leaves other bytes as they are, so
// text keeps its length and multi-byte UTF-8 sequences stay whole. The comparisons share
// CompareFolded, which differs only in the folding function passed in, and StringReplace uses
// UpperCase to search without regard to case.
std::string SysErrorMessage(int ErrorCode) {
    return std::error_code(ErrorCode, std::generic_category()).message();
}

void Abort() {
    throw EAbort("Operation aborted");
}

// TSet's Bit calls this for an ordinal below 0 or above 63; as it throws, the shift by that
// ordinal is never reached.
void detail::RaiseSetRangeError(std::int64_t Ordinal) {
    throw ERangeError("Set element out of range (" + IntToStr(Ordinal) + ")");
}

namespace {

bool IsTrimmed(char C) {
    // Unsigned, since with a signed char the bytes from 0x80 up would be negative and get trimmed.
    // Tabs, line breaks and other control characters count as blanks.
    return static_cast<unsigned char>(C) <= ' ';
}

char UpperChar(char C) {
    return C >= 'a' && C <= 'z' ? char(C - 'a' + 'A') : C;
}
char LowerChar(char C) {
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

template <class Fold>
int CompareFolded(std::string_view A, std::string_view B, Fold F) {
    const std::size_t N = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < N; ++I) {
        // Compared as unsigned bytes, so non-ASCII text sorts after ASCII.
        const int CA = static_cast<unsigned char>(F(A[I]));
        const int CB = static_cast<unsigned char>(F(B[I]));
        if (CA != CB) return CA - CB;
    }
    // With a common prefix the shorter string comes first: "ab" is before "abc".
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

}  // namespace

std::string Trim(std::string_view S) {
    return TrimRight(TrimLeft(S));
}

std::string TrimLeft(std::string_view S) {
    std::size_t I = 0;
    while (I < S.size() && IsTrimmed(S[I])) ++I;
    return std::string(S.substr(I));
}

std::string TrimRight(std::string_view S) {
    std::size_t N = S.size();
    while (N > 0 && IsTrimmed(S[N - 1])) --N;
    return std::string(S.substr(0, N));
}

std::string UpperCase(std::string_view S) {
    std::string R(S);
    for (char& C : R) C = UpperChar(C);
    return R;
}

std::string LowerCase(std::string_view S) {
    std::string R(S);
    for (char& C : R) C = LowerChar(C);
    return R;
}

int CompareStr(std::string_view A, std::string_view B) {
    return CompareFolded(A, B, [](char C) { return C; });
}

int CompareText(std::string_view A, std::string_view B) {
    // Folding to upper case affects the order too: "a" comes before "_" here (65 against 95), but
    // after it in CompareStr (97 against 95).
    return CompareFolded(A, B, UpperChar);
}

bool SameText(std::string_view A, std::string_view B) {
    return A.size() == B.size() && CompareText(A, B) == 0;
}

std::string StringReplace(std::string_view S, std::string_view OldPattern,
                          std::string_view NewPattern, TReplaceFlags Flags) {
    // An empty pattern would match everywhere without advancing From.
    if (OldPattern.empty()) return std::string(S);
    // ASCII folding keeps byte positions, so matches found in the folded copies map back 1:1.
    const bool IgnoreCase = Flags.Contains(rfIgnoreCase);
    const std::string Hay = IgnoreCase ? UpperCase(S) : std::string(S);
    const std::string Needle = IgnoreCase ? UpperCase(OldPattern) : std::string(OldPattern);
    std::string Result;
    std::size_t From = 0;
    while (From <= Hay.size()) {
        const std::size_t At = Hay.find(Needle, From);
        if (At == std::string::npos) break;
        Result.append(S.substr(From, At - From));
        Result.append(NewPattern);
        // Continues after the match, so matches do not overlap and inserted text is not searched:
        // replacing all "aa" by "b" in "aaa" gives "ba".
        From = At + Needle.size();
        if (!Flags.Contains(rfReplaceAll)) break;
    }
    Result.append(S.substr(std::min(From, S.size())));
    return Result;
}

std::string QuotedStr(std::string_view S, char Quote) {
    std::string R(1, Quote);
    for (char C : S) {
        R += C;
        // A quote inside is doubled, so a"b becomes "a""b".
        if (C == Quote) R += C;
    }
    R += Quote;
    return R;
}

}  // namespace morvane
