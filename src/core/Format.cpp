// Format: the classic format-string engine over type-checked arguments.

#include <algorithm>
#include <limits>

#include "core/SysUtils.h"
#include "core/Utf8.h"

namespace morvane {

namespace {

using detail::TFormatArg;

// Expands a format string in one pass from left to right: Run copies the plain text, Specifier
// parses each directive and pads its result, and Convert turns the argument into text. FPos is the
// shared parsing position and FNext the argument to be taken next; both only start at zero, so an
// object serves for a single Run. Bad directives, wrong argument kinds and missing arguments raise
// EConvertError.
class TFormatter {
  public:
    TFormatter(std::string_view Fmt, std::span<const TFormatArg> Args) : FFmt(Fmt), FArgs(Args) {}

    std::string Run() {
        std::string Out;
        std::size_t I = 0;
        while (I < FFmt.size()) {
            const std::size_t Pct = FFmt.find('%', I);
            if (Pct == std::string_view::npos) {
                Out.append(FFmt.substr(I));
                break;
            }
            Out.append(FFmt.substr(I, Pct - I));
            FPos = Pct + 1;
            // "%%" gives one percent sign and uses up no argument.
            if (FPos < FFmt.size() && FFmt[FPos] == '%') {
                Out += '%';
                I = FPos + 1;
                continue;
            }
            Out += Specifier();
            // Specifier has left FPos just after the type letter, where the plain text resumes.
            I = FPos;
        }
        return Out;
    }

  private:
    [[noreturn]] void Invalid() const {
        throw EConvertError("Format '" + std::string(FFmt) +
                            "' invalid or incompatible with argument");
    }

    const TFormatArg& NextArg() {
        // An explicit index may have put FNext anywhere, so the bound is tested here for every
        // argument taken.
        if (FNext >= FArgs.size())
            throw EConvertError("No argument for format '" + std::string(FFmt) + "'");
        return FArgs[FNext++];
    }

    bool AtDigit() const { return FPos < FFmt.size() && FFmt[FPos] >= '0' && FFmt[FPos] <= '9'; }

    // Returns 0 when there are no digits, so an absent width means no padding and "%.f" means
    // precision 0.
    int ReadDigits() {
        long long N = 0;
        while (AtDigit()) {
            N = N * 10 + (FFmt[FPos++] - '0');
            // Testing inside the loop also keeps N from overflowing on a long run of digits.
            if (N > 1'000'000) Invalid();  // no sane width; refuse rather than allocate
        }
        return static_cast<int>(N);
    }

    // Takes a "*" value from the argument list, so it comes before the argument being formatted.
    // The limit is that of ReadDigits, in both directions.
    int StarArg() {
        const TFormatArg& A = NextArg();
        std::int64_t V;
        if (A.Kind == TFormatArg::kInt) {
            V = A.I;
        } else if (A.Kind == TFormatArg::kUInt && A.U <= 1'000'000) {
            V = static_cast<std::int64_t>(A.U);
        } else {
            Invalid();
        }
        if (V > 1'000'000 || V < -1'000'000) Invalid();
        return static_cast<int>(V);
    }

    // "%" ["index:"] ["-"] [width] ["." precision] type, with FPos just after the "%".
    std::string Specifier() {
        // An index is digits or "*" directly followed by ":".
        std::size_t Look = FPos;
        while (Look < FFmt.size() && FFmt[Look] >= '0' && FFmt[Look] <= '9') ++Look;
        // Look only peeks ahead, since digits may turn out to be a width. In "%2:5d" it stops at
        // the colon, so 2 is the index and 5 the width; in "%5d" there is no colon and FPos stays
        // put.
        if (Look == FPos && Look < FFmt.size() && FFmt[Look] == '*') ++Look;
        if (Look > FPos && Look < FFmt.size() && FFmt[Look] == ':') {
            const int Index = FFmt[FPos] == '*' ? StarArg() : ReadDigits();
            if (Index < 0) Invalid();
            // Later directives continue from here: "%1:s %s" takes arguments 1 and 2, counted from
            // 0.
            FNext = std::size_t(Index);
            FPos = Look + 1;
        }
        bool Left = false;
        if (FPos < FFmt.size() && FFmt[FPos] == '-') {
            Left = true;
            ++FPos;
        }
        int Width = 0;
        if (FPos < FFmt.size() && FFmt[FPos] == '*') {
            ++FPos;
            Width = StarArg();
            // A negative width from an argument means left alignment: -8 acts like "-8" written in
            // the string.
            if (Width < 0) {
                Left = true;
                Width = -Width;
            }
        } else {
            Width = ReadDigits();
        }
        // -1 stands for no precision, letting Convert choose a default for each type; a negative
        // "*" value has the same effect.
        int Precision = -1;
        if (FPos < FFmt.size() && FFmt[FPos] == '.') {
            ++FPos;
            if (FPos < FFmt.size() && FFmt[FPos] == '*') {
                ++FPos;
                Precision = StarArg();
            } else {
                Precision = ReadDigits();
            }
        }
        if (FPos >= FFmt.size()) Invalid();
        const char Type = FFmt[FPos++];
        // Setting this bit lowers an ASCII letter, so "%D" and "%d" are the same.
        std::string Text = Convert(Type | 0x20, Precision);
        // Padding goes by Utf8Length rather than bytes, so that multi-byte text still lines up.
        // Text longer than Width is not cut.
        const std::size_t Len = Utf8Length(Text);
        if (std::size_t(Width) > Len) {
            const std::string Pad(std::size_t(Width) - Len, ' ');
            Text = Left ? Text + Pad : Pad + Text;
        }
        return Text;
    }

    // The magnitude and sign of an integer argument; Unsigned reinterprets a negative value as
    // the bit pattern at the argument's width.
    void IntegerArg(bool Unsigned, std::uint64_t& Magnitude, bool& Negative) {
        const TFormatArg& A = NextArg();
        Negative = false;
        if (A.Kind == TFormatArg::kUInt) {
            Magnitude = A.U;
        } else if (A.Kind == TFormatArg::kInt) {
            if (Unsigned) {
                // An argument narrower than 64 bits is cut to 32, so an int of -1 gives 4294967295
                // and not the 64-bit pattern.
                Magnitude = A.Bits == 64 ? static_cast<std::uint64_t>(A.I)
                                         : static_cast<std::uint32_t>(A.I);
            } else {
                Negative = A.I < 0;
                // Subtracting in unsigned arithmetic also works for the lowest 64-bit value, whose
                // negation does not fit in a signed type.
                Magnitude = Negative ? 0 - static_cast<std::uint64_t>(A.I)
                                     : static_cast<std::uint64_t>(A.I);
            }
        } else {
            Invalid();
        }
    }

    static std::string ZeroFill(std::string Digits, int Precision) {
        // Precision is a minimum number of digits. The caller adds the sign afterwards, so -42
        // with "%.5d" becomes "-00042".
        if (Precision > static_cast<int>(Digits.size()))
            Digits.insert(0, std::size_t(Precision) - Digits.size(), '0');
        return Digits;
    }

    double FloatArg() {
        const TFormatArg& A = NextArg();
        // Integers are not converted: passing 1 to "%f" raises, 1.0 does not.
        if (A.Kind != TFormatArg::kFloat) Invalid();
        return A.F;
    }

    std::string Convert(char Type, int Precision) {
        std::uint64_t Mag;
        bool Negative;
        switch (Type) {
            case 'd':
                IntegerArg(false, Mag, Negative);
                return (Negative ? "-" : "") + ZeroFill(IntToStr(Mag), Precision);
            case 'u':
                IntegerArg(true, Mag, Negative);
                return ZeroFill(IntToStr(Mag), Precision);
            case 'x':
                IntegerArg(true, Mag, Negative);
                return IntToHex(Mag, std::max(Precision, 1));
            case 'f':
                // 18 is the most digits FloatToStrF keeps, so Precision here sets only the
                // decimals: 1234.5 gives "1234.50", and "1,234.50" with "%n".
                return FloatToStrF(FloatArg(), ffFixed, 18, Precision < 0 ? 2 : Precision);
            case 'n':
                return FloatToStrF(FloatArg(), ffNumber, 18, Precision < 0 ? 2 : Precision);
            case 'e':
                // Here Precision counts significant digits, and 3 is the least number of exponent
                // digits: "%.3e" of 1234.5 gives "1.23E+003".
                return FloatToStrF(FloatArg(), ffExponent, Precision < 0 ? 15 : Precision, 3);
            case 'g':
                return FloatToStrF(FloatArg(), ffGeneral, Precision < 0 ? 15 : Precision, 0);
            case 's': {
                const TFormatArg& A = NextArg();
                if (A.Kind != TFormatArg::kString) Invalid();
                // For strings the precision is an upper limit, and Utf8Copy does the cutting.
                return Precision < 0 ? std::string(A.S) : Utf8Copy(A.S, 0, std::size_t(Precision));
            }
            case 'p': {
                const TFormatArg& A = NextArg();
                if (A.Kind != TFormatArg::kPointer) Invalid();
                // Two hex digits for each byte of a pointer, 16 on a 64-bit system.
                return IntToHex(reinterpret_cast<std::uintptr_t>(A.P), int(sizeof(void*) * 2));
            }
            default:
                Invalid();
        }
    }

    // Both are views, so the format text and the arguments must outlive the formatter.
    std::string_view FFmt;
    std::span<const TFormatArg> FArgs;
    std::size_t FPos = 0;
    std::size_t FNext = 0;
};

}  // namespace

// The formatter is a temporary that is gone on return; the result is a string of its own.
std::string FormatArgs(std::string_view Fmt, std::span<const detail::TFormatArg> Args) {
    return TFormatter(Fmt, Args).Run();
}

}  // namespace morvane
