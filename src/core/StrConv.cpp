// Text to number conversions.

#include <cmath>
#include <limits>

#include "core/SysUtils.h"

namespace morvane {

namespace {

// Turns text into integers and floating point numbers, in three styles: the Try functions return
// false on bad text, the Def functions return a default, and the plain ones raise EConvertError
// quoting the text. Both integer widths go through ParseInteger, which writes its result only on
// success, so a failed Try call leaves the caller's variable alone. Floats are trimmed and checked
// here, then handed to std::from_chars, which does not depend on the locale.
int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Reads an integer of Bits (32 or 64) width. Decimal values must fit the signed range;
// hexadecimal ones may use the whole unsigned range and wrap, as the classic reader does
// ("$FFFFFFFF" is -1 for a 32-bit integer).
bool ParseInteger(std::string_view S, int Bits, std::int64_t& Value) {
    std::size_t I = 0;
    while (I < S.size() && S[I] == ' ') ++I;
    bool Negative = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
    bool Hex = false;
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Hex = true;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Hex = true;
        I += 2;
    }
    // Nothing after the sign or prefix, as in "", "-" or "$", is not a number.
    if (I == S.size()) return false;

    const std::uint64_t UnsignedMax = Bits == 64 ? ~std::uint64_t(0) : 0xFFFFFFFFu;
    const std::uint64_t SignedMax = UnsignedMax >> 1;
    // The negative side reaches one further: for 32 bits 2147483647 is the largest positive value,
    // but "-2147483648" is valid.
    const std::uint64_t Limit = Hex ? UnsignedMax : SignedMax + (Negative ? 1 : 0);
    const unsigned Base = Hex ? 16 : 10;
    std::uint64_t Acc = 0;
    for (; I < S.size(); ++I) {
        const int D = Hex ? HexDigit(S[I]) : (S[I] >= '0' && S[I] <= '9' ? S[I] - '0' : -1);
        if (D < 0) return false;
        // Tests before multiplying, so Acc cannot overflow even at 64 bits. With Limit 2147483647
        // and Acc 214748364, a digit 7 gives (2147483640) / 10 = 214748364 and passes; a digit 8
        // gives 214748363 and is refused.
        if (Acc > (Limit - unsigned(D)) / Base) return false;
        Acc = Acc * Base + unsigned(D);
    }
    if (Hex && Bits == 32) {
        Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Acc));
    } else {
        Value = static_cast<std::int64_t>(Acc);  // two's complement wrap for hexadecimal
    }
    // Negated as unsigned, because negating the smallest signed value would overflow.
    if (Negative) Value = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(Value));
    // Needed for "-$80000000": the negation yields 2147483648, which wraps back to -2147483648
    // here.
    if (Bits == 32) Value = static_cast<std::int32_t>(Value);
    return true;
}

[[noreturn]] void IntegerError(std::string_view S) {
    throw EConvertError("'" + std::string(S) + "' is not a valid integer value");
}

}  // namespace

bool TryStrToInt(std::string_view S, int& Value) {
    std::int64_t V;
    // The 32-bit limits were applied while parsing, so the cast below loses nothing.
    if (!ParseInteger(S, 32, V)) return false;
    Value = static_cast<int>(V);
    return true;
}

bool TryStrToInt64(std::string_view S, std::int64_t& Value) {
    return ParseInteger(S, 64, Value);
}

int StrToInt(std::string_view S) {
    int V;
    if (!TryStrToInt(S, V)) IntegerError(S);
    return V;
}

std::int64_t StrToInt64(std::string_view S) {
    std::int64_t V;
    if (!TryStrToInt64(S, V)) IntegerError(S);
    return V;
}

int StrToIntDef(std::string_view S, int Default) {
    int V;
    return TryStrToInt(S, V) ? V : Default;
}

std::int64_t StrToInt64Def(std::string_view S, std::int64_t Default) {
    std::int64_t V;
    return TryStrToInt64(S, V) ? V : Default;
}

bool TryStrToFloat(std::string_view S, double& Value) {
    std::size_t B = 0, E = S.size();
    while (B < E && S[B] == ' ') ++B;
    while (E > B && S[E - 1] == ' ') --E;
    std::string_view T = S.substr(B, E - B);
    bool Negative = false;
    if (!T.empty() && (T[0] == '+' || T[0] == '-')) {
        Negative = T[0] == '-';
        T.remove_prefix(1);
    }
    // Digits or a decimal point must come first: no "inf", "nan" or a second sign.
    if (T.empty() || !(T[0] == '.' || (T[0] >= '0' && T[0] <= '9'))) return false;
    double V = 0;
    const auto Res = std::from_chars(T.data(), T.data() + T.size(), V, std::chars_format::general);
    // The whole text must be used up, so "1.5x" fails, and so does a value out of range such as
    // "1e999".
    if (Res.ec != std::errc() || Res.ptr != T.data() + T.size()) return false;
    Value = Negative ? -V : V;
    return true;
}

double StrToFloat(std::string_view S) {
    double V;
    if (!TryStrToFloat(S, V))
        throw EConvertError("'" + std::string(S) + "' is not a valid floating point value");
    return V;
}

double StrToFloatDef(std::string_view S, double Default) {
    double V;
    return TryStrToFloat(S, V) ? V : Default;
}

}  // namespace morvane
