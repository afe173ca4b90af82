#pragma once
// UTF-8 code-point helpers. Text is UTF-8 std::string; a "character" is a code point.
//
// Decoding is tolerant: an ill-formed sequence yields U+FFFD once per maximal ill-formed subpart
// (a lone continuation byte, an invalid lead byte, an overlong form, a surrogate, a value above
// U+10FFFF, or a sequence cut short), and nothing is read past the end of the string. Every
// helper below counts code points the same way Utf8Next steps over them.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Export.h"

namespace morvane {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at byte Pos and advances Pos past it. Pos >= S.size()
// returns 0 and leaves Pos alone.
MORVANE_API char32_t Utf8Next(std::string_view S, std::size_t& Pos);
// The start of the code point that ends at byte Pos (0 when Pos is 0).
MORVANE_API std::size_t Utf8Prev(std::string_view S, std::size_t Pos);

// Appends the UTF-8 form of C; surrogates and values above U+10FFFF append U+FFFD.
MORVANE_API void Utf8Append(std::string& Out, char32_t C);
MORVANE_API std::string Utf8Encode(char32_t C);

// Number of code points.
MORVANE_API std::size_t Utf8Length(std::string_view S);
// Byte offset of code point Index (0-based); S.size() when Index is at or past the end.
MORVANE_API std::size_t Utf8Offset(std::string_view S, std::size_t Index);
// Count code points starting at code point First (both clamped to the string).
MORVANE_API std::string Utf8Copy(std::string_view S, std::size_t First, std::size_t Count);

MORVANE_API bool Utf8IsValid(std::string_view S);
// S with every ill-formed subpart replaced by U+FFFD.
MORVANE_API std::string Utf8Sanitize(std::string_view S);

}  // namespace morvane
