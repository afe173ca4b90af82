// Floating-point numbers as text (FloatToStrF and FloatToStr).
//
// The value is first written with 18 significant digits (the exact binary value, correctly
// rounded), then rounded half away from zero on those decimal digits, as the classic platform
// does with its extended-precision digits: 0.125 to two decimals is "0.13".

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/SysUtils.h"

namespace morvane {

namespace {

constexpr int kMaxDigits = 18;

// Value = 0.Digits × 10^Exponent; zero has no digits. Digits carry no trailing zeros.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

void StripZeros(TDecimal& D) {
    while (!D.Digits.empty() && D.Digits.back() == '0') D.Digits.pop_back();
    if (D.Digits.empty()) D = TDecimal{};
}

TDecimal ToDecimal(double Value) {
    TDecimal D;
    D.Negative = std::signbit(Value);
    char Buf[48];
    std::snprintf(Buf, sizeof Buf, "%.*e", kMaxDigits - 1, std::fabs(Value));
    // Buf is "d.ddddddddddddddddde±x…".
    D.Digits.push_back(Buf[0]);
    const char* P = Buf + 2;
    while (*P >= '0' && *P <= '9') D.Digits.push_back(*P++);
    D.Exponent = std::atoi(P + 1) + 1;
    StripZeros(D);
    return D;
}

// Keeps Count significant digits (Count may be 0 or negative: the value rounds to 0 or to one
// unit of the first dropped place).
void RoundTo(TDecimal& D, int Count) {
    if (D.Digits.empty() || Count >= static_cast<int>(D.Digits.size())) return;
    if (Count < 0) {
        D = TDecimal{};
        return;
    }
    const bool Up = D.Digits[std::size_t(Count)] >= '5';
    D.Digits.resize(std::size_t(Count));
    if (Up) {
        int I = Count - 1;
        while (I >= 0 && D.Digits[std::size_t(I)] == '9') D.Digits[std::size_t(I--)] = '0';
        if (I >= 0) {
            ++D.Digits[std::size_t(I)];
        } else {
            D.Digits.insert(D.Digits.begin(), '1');
            ++D.Exponent;
        }
    }
    StripZeros(D);
}

char DigitAt(const TDecimal& D, int I) {
    return I >= 0 && I < static_cast<int>(D.Digits.size()) ? D.Digits[std::size_t(I)] : '0';
}

std::string Sign(const TDecimal& D) {
    return D.Negative && !D.Digits.empty() ? "-" : "";
}

std::string ExponentText(int E, int MinDigits, bool PlusSign) {
    std::string R = "E";
    if (E < 0) {
        R += '-';
        E = -E;
    } else if (PlusSign) {
        R += '+';
    }
    std::string N = IntToStr(E);
    if (static_cast<int>(N.size()) < MinDigits) R.append(std::size_t(MinDigits) - N.size(), '0');
    return R + N;
}

std::string Scientific(const TDecimal& D, int Precision, int ExpDigits, bool AllDigits,
                       bool PlusSign) {
    std::string R = Sign(D);
    R += DigitAt(D, 0);
    const int Shown = AllDigits ? Precision : static_cast<int>(D.Digits.size());
    if (Shown > 1) {
        R += '.';
        for (int I = 1; I < Shown; ++I) R += DigitAt(D, I);
    }
    return R + ExponentText(D.Digits.empty() ? 0 : D.Exponent - 1, ExpDigits, PlusSign);
}

std::string Fixed(const TDecimal& D, int Decimals, bool Thousands) {
    std::string Int;
    if (D.Exponent <= 0) {
        Int = "0";
    } else {
        for (int I = 0; I < D.Exponent; ++I) Int += DigitAt(D, I);
    }
    if (Thousands) {
        for (int At = static_cast<int>(Int.size()) - 3; At > 0; At -= 3)
            Int.insert(std::size_t(At), 1, ',');
    }
    std::string R = Sign(D) + Int;
    if (Decimals > 0) {
        R += '.';
        for (int I = 0; I < Decimals; ++I) R += DigitAt(D, D.Exponent + I);
    }
    return R;
}

}  // namespace

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    Precision = std::clamp(Precision, 1, kMaxDigits);
    TDecimal D = ToDecimal(Value);
    switch (Format) {
        case ffExponent:
            RoundTo(D, Precision);
            return Scientific(D, Precision, std::clamp(Digits, 0, 4), true, true);
        case ffFixed:
        case ffNumber: {
            Digits = std::clamp(Digits, 0, kMaxDigits);
            RoundTo(D, Precision);
            // Too many integer digits for the precision: scientific, as the classic platform.
            if (D.Exponent > Precision) return Scientific(D, Precision, 0, false, true);
            RoundTo(D, D.Exponent + Digits);
            return Fixed(D, Digits, Format == ffNumber);
        }
        case ffGeneral:
            break;
    }
    RoundTo(D, Precision);
    if (D.Digits.empty()) return "0";
    if (D.Exponent > Precision || D.Exponent < -3)
        return Scientific(D, Precision, std::clamp(Digits, 0, 4), false, false);
    return Fixed(D, std::max(0, static_cast<int>(D.Digits.size()) - D.Exponent), false);
}

std::string FloatToStr(double Value) {
    return FloatToStrF(Value, ffGeneral, 15, 0);
}

}  // namespace morvane
