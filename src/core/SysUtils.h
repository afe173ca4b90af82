#pragma once
// Errors, number and string conversions, Format and the classic string helpers.
//
// Strings are UTF-8 std::string throughout; the case helpers fold ASCII letters only, and the
// trims remove bytes up to and including the space, which never occur inside a multi-byte
// UTF-8 sequence.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/Export.h"
#include "core/Set.h"

namespace morvane {

// ---------------------------------------------------------------------------------------------
// Errors

// The root of the library's errors. Message() is what the user sees.
class MORVANE_API Exception : public std::exception {
  public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string Message) { FMessage = std::move(Message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

  private:
    std::string FMessage;
};

// Silent error: unwinds to the message loop, which shows nothing (see Abort()).
class MORVANE_API EAbort : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EConvertError : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API ERangeError : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EListError : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EStringListError : public EListError {
  public:
    using EListError::EListError;
};
class MORVANE_API EInvalidOperation : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EInvalidArgument : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EOutOfResources : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EStreamError : public Exception {
  public:
    using Exception::Exception;
};
class MORVANE_API EFileStreamError : public EStreamError {
  public:
    using EStreamError::EStreamError;
};
class MORVANE_API EFOpenError : public EFileStreamError {
  public:
    using EFileStreamError::EFileStreamError;
};
class MORVANE_API EFCreateError : public EFileStreamError {
  public:
    using EFileStreamError::EFileStreamError;
};
class MORVANE_API EFilerError : public EStreamError {
  public:
    using EStreamError::EStreamError;
};
class MORVANE_API EReadError : public EFilerError {
  public:
    using EFilerError::EFilerError;
};
class MORVANE_API EWriteError : public EFilerError {
  public:
    using EFilerError::EFilerError;
};

// A failed system call; ErrorCode() is the errno value.
class MORVANE_API EOSError : public Exception {
  public:
    EOSError(std::string Message, int ErrorCode)
        : Exception(std::move(Message)), FErrorCode(ErrorCode) {}
    int ErrorCode() const noexcept { return FErrorCode; }

  private:
    int FErrorCode;
};

// The system's text for an errno value ("No such file or directory").
MORVANE_API std::string SysErrorMessage(int ErrorCode);

// Throws EAbort("Operation aborted").
[[noreturn]] MORVANE_API void Abort();

// ---------------------------------------------------------------------------------------------
// Format
//
// Delphi-style: "%" ["index:"] ["-"] [width] ["." precision] type, where width and precision may
// be "*" (taken from the next integer argument) and type is one of
//   d  signed integer; precision = minimum digits, zero-filled
//   u  unsigned integer (a negative value shows as its unsigned bit pattern)
//   x  hexadecimal, upper-case digits (X is the same); precision = minimum digits
//   f  fixed, precision decimals (default 2)
//   n  like f with thousands separators
//   e  scientific, precision = significant digits (default 15), exponent "E+ddd"
//   g  shortest of fixed and scientific, precision = significant digits (default 15)
//   s  string; precision = maximum code points
//   p  pointer as hexadecimal
//   %% a percent sign
// Width counts code points and pads with spaces on the left ("-" pads on the right). Format
// letters are case-insensitive. A missing argument or one that does not fit its format raises
// EConvertError; nothing is read past the end of the argument list.

namespace detail {

struct MORVANE_API TFormatArg {
    enum TKind { kInt, kUInt, kFloat, kString, kPointer };
    TKind Kind = kInt;
    int Bits = 32;  // width of an integer argument: 32 or 64
    std::int64_t I = 0;
    std::uint64_t U = 0;
    double F = 0;
    std::string_view S;
    const void* P = nullptr;
};

template <class T>
TFormatArg MakeFormatArg(const T& V) {
    using U = std::remove_cv_t<T>;
    TFormatArg A;
    if constexpr (std::is_same_v<U, bool>) {
        static_assert(!std::is_same_v<U, bool>, "Format takes no bool; pass an int or a string");
    } else if constexpr (std::is_same_v<U, char>) {
        A.Kind = TFormatArg::kString;
        A.S = std::string_view(&V, 1);
    } else if constexpr (std::is_integral_v<U>) {
        A.Bits = sizeof(U) > 4 ? 64 : 32;
        if constexpr (std::is_signed_v<U>) {
            A.Kind = TFormatArg::kInt;
            A.I = V;
        } else {
            A.Kind = TFormatArg::kUInt;
            A.U = V;
        }
    } else if constexpr (std::is_floating_point_v<U>) {
        A.Kind = TFormatArg::kFloat;
        A.F = static_cast<double>(V);
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        A.Kind = TFormatArg::kString;
        if (V) A.S = std::string_view(V);
    } else if constexpr (std::is_null_pointer_v<U>) {
        A.Kind = TFormatArg::kPointer;
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        A.Kind = TFormatArg::kString;
        A.S = std::string_view(V);
    } else if constexpr (std::is_pointer_v<U>) {
        A.Kind = TFormatArg::kPointer;
        A.P = V;
    } else {
        static_assert(std::is_integral_v<U>, "Format: unsupported argument type");
    }
    return A;
}

}  // namespace detail

MORVANE_API std::string FormatArgs(std::string_view Fmt, std::span<const detail::TFormatArg> Args);

template <class... TArgs>
std::string Format(std::string_view Fmt, const TArgs&... Args) {
    const std::array<detail::TFormatArg, sizeof...(TArgs)> List{detail::MakeFormatArg(Args)...};
    return FormatArgs(Fmt, List);
}

// ---------------------------------------------------------------------------------------------
// Numbers

template <std::integral T>
requires(!std::same_as<T, bool>) std::string IntToStr(T Value) {
    char Buf[24];
    auto Res = std::to_chars(Buf, Buf + sizeof Buf, Value);
    return std::string(Buf, Res.ptr);
}

// Upper-case hexadecimal with at least Digits digits; a negative value shows its bit pattern
// at the width of its type (IntToHex(-1) == "FFFFFFFF").
template <std::integral T>
requires(!std::same_as<T, bool>) std::string IntToHex(T Value, int Digits = 1) {
    using U = std::make_unsigned_t<T>;
    std::uint64_t V = static_cast<U>(Value);
    char Buf[17];
    int N = 0;
    do {
        Buf[16 - N++] = "0123456789ABCDEF"[V & 15];
        V >>= 4;
    } while (V != 0);
    std::string Result;
    if (Digits > N) Result.assign(std::size_t(Digits - N), '0');
    Result.append(Buf + 17 - N, std::size_t(N));
    return Result;
}

// Integers as the classic platform reads them: leading spaces, an optional sign, decimal digits
// or hexadecimal after "$" or "0x"; nothing may follow. Out of range counts as invalid.
MORVANE_API bool TryStrToInt(std::string_view S, int& Value);
MORVANE_API bool TryStrToInt64(std::string_view S, std::int64_t& Value);
// Raise EConvertError "'abc' is not a valid integer value".
MORVANE_API int StrToInt(std::string_view S);
MORVANE_API std::int64_t StrToInt64(std::string_view S);
MORVANE_API int StrToIntDef(std::string_view S, int Default);
MORVANE_API std::int64_t StrToInt64Def(std::string_view S, std::int64_t Default);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// Precision: significant digits for ffGeneral and ffExponent. Digits: decimals for ffFixed and
// ffNumber, minimum exponent digits for ffExponent. Rounds half away from zero on the decimal
// digits; NaN and infinities give "NAN", "INF", "-INF".
MORVANE_API std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
// Shortest form with 15 significant digits: 0.1 -> "0.1", 1e20 -> "1E20", 1e-5 -> "1E-5".
MORVANE_API std::string FloatToStr(double Value);
// Decimal point "."; surrounding spaces allowed. StrToFloat raises EConvertError
// "'abc' is not a valid floating point value".
MORVANE_API bool TryStrToFloat(std::string_view S, double& Value);
MORVANE_API double StrToFloat(std::string_view S);
MORVANE_API double StrToFloatDef(std::string_view S, double Default);

// ---------------------------------------------------------------------------------------------
// Strings

MORVANE_API std::string Trim(std::string_view S);
MORVANE_API std::string TrimLeft(std::string_view S);
MORVANE_API std::string TrimRight(std::string_view S);

// ASCII letters only; other bytes pass through unchanged.
MORVANE_API std::string UpperCase(std::string_view S);
MORVANE_API std::string LowerCase(std::string_view S);
// Ordinal comparisons, < 0, 0 or > 0. CompareText folds ASCII letters to upper case first.
MORVANE_API int CompareStr(std::string_view A, std::string_view B);
MORVANE_API int CompareText(std::string_view A, std::string_view B);
MORVANE_API bool SameText(std::string_view A, std::string_view B);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;
// Replaces the first (or, with rfReplaceAll, every) occurrence of OldPattern. An empty
// OldPattern replaces nothing.
MORVANE_API std::string StringReplace(std::string_view S, std::string_view OldPattern,
                                      std::string_view NewPattern, TReplaceFlags Flags = {});

// 'It''s' for It's: the text in Quote characters, each Quote inside doubled.
MORVANE_API std::string QuotedStr(std::string_view S, char Quote = '\'');

}  // namespace morvane
