// Parsing and writing the settings key file.

#include "gui/settings/SettingsText.h"

#include <charconv>

#include "core/SysUtils.h"

namespace morvane {

// Turns the text of a settings file into nested maps and back. ParseSettings walks the lines,
// keeps the readable values and collects a message for a bad line instead of stopping, so a
// damaged file still yields its good part. FormatSettings writes the maps out, passing keys and
// names through Escape, which Unescape undoes on reading. Both maps order entries with
// TSettingsNameLess, so spellings that CompareText finds equal share one entry.
bool TSettingsNameLess::operator()(const std::string& A, const std::string& B) const {
    return CompareText(A, B) < 0;
}

namespace {

constexpr std::int64_t kLowest = -2147483648LL, kHighest = 4294967295LL;

bool NeedsEscape(unsigned char C, std::size_t Pos, std::size_t Size) {
    if (C < 0x20 || C == 0x7F || C == '%' || C == '=' || C == ']') return true;
    // The parser takes these as line markers at the start, and it trims spaces at both ends: "a "
    // is written as "a%20", while inner spaces stay.
    if (Pos == 0 && (C == '[' || C == '#' || C == ';' || C == ' ')) return true;
    return Pos + 1 == Size && C == ' ';
}

std::string Escape(std::string_view S) {
    std::string Out;
    for (std::size_t I = 0; I < S.size(); ++I) {
        const auto C = static_cast<unsigned char>(S[I]);
        if (NeedsEscape(C, I, S.size()))
            Out += "%" + IntToHex(int(C), 2);
        else
            Out += char(C);
    }
    return Out;
}

int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

bool Unescape(std::string_view S, std::string& Out) {
    Out.clear();
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (S[I] != '%') {
            Out += S[I];
            continue;
        }
        // Two digits must follow: in "a%4" the sign is at 1, and 1 + 2 reaches the size 3.
        if (I + 2 >= S.size()) return false;
        const int Hi = HexDigit(S[I + 1]), Lo = HexDigit(S[I + 2]);
        if (Hi < 0 || Lo < 0) return false;
        Out += char(Hi * 16 + Lo);
        I += 2;
    }
    return true;
}

// Decimal only, an optional minus sign, nothing else; the signed and unsigned 32-bit ranges.
bool ParseValue(std::string_view S, std::uint32_t& Value) {
    // The longest valid text without leading zeros, "-2147483648", has 11 characters. Eleven
    // digits also fit into 64 bits, so from_chars below cannot overflow.
    if (S.empty() || S.size() > 11) return false;
    const bool Negative = S.front() == '-';
    const std::string_view Digits = Negative ? S.substr(1) : S;
    if (Digits.empty()) return false;
    for (char C : Digits)
        if (C < '0' || C > '9') return false;
    std::int64_t V = 0;
    std::from_chars(Digits.data(), Digits.data() + Digits.size(), V);
    if (Negative) V = -V;
    if (V < kLowest || V > kHighest) return false;
    // The conversion wraps modulo 2^32: -1 becomes 4294967295.
    Value = static_cast<std::uint32_t>(V);
    return true;
}

// A bad line as a warning quotes it: at most kExcerptLength characters once escaped, every
// byte outside printable ASCII (and the quote and backslash) as \xHH, so a hostile file can
// neither flood the warning nor put terminal controls into it.
constexpr std::size_t kExcerptLength = 40;

std::string Excerpt(std::string_view Line) {
    std::string Out;
    std::size_t I = 0;
    for (; I < Line.size(); ++I) {
        const auto C = static_cast<unsigned char>(Line[I]);
        const std::string Piece = C < 0x20 || C > 0x7E || C == '\'' || C == '\\'
                                      ? "\\x" + IntToHex(int(C), 2)
                                      : std::string(1, char(C));
        // A piece goes in whole or not at all: with 38 characters used, a four-character "\x09"
        // ends the excerpt. The quotes and dots come on top of the limit.
        if (Out.size() + Piece.size() > kExcerptLength) break;
        Out += Piece;
    }
    return "'" + Out + (I < Line.size() ? "'..." : "'");
}

}  // namespace

TParsedSettings ParseSettings(std::string_view Text) {
    TParsedSettings Result;
    // Points into Result.Values; std::map does not move its nodes, so it stays valid while keys
    // are added.
    TSettingsKey* Current = nullptr;
    int LineNo = 0;
    auto Problem = [&](const std::string& What) {
        Result.Problems.push_back("line " + IntToStr(LineNo) + ": " + What);
    };
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        std::size_t End = Text.find('\n', Pos);
        if (End == std::string_view::npos) End = Text.size();
        const std::string Line = Trim(Text.substr(Pos, End - Pos));
        Pos = End + 1;
        ++LineNo;
        if (Line.empty() || Line.front() == '#' || Line.front() == ';') continue;
        std::string Name;
        if (Line.front() == '[') {
            // A lone "[" fails the first test, so the size - 2 below cannot wrap around.
            if (Line.back() != ']' ||
                !Unescape(std::string_view(Line).substr(1, Line.size() - 2), Name)) {
                Problem(Excerpt(Line) + " is not a [key] line");
                // Values up to the next good header are then reported too, instead of landing in
                // the previous key.
                Current = nullptr;
                continue;
            }
            // A repeated header continues the earlier key, and a repeated name in it takes the
            // last value.
            Current = &Result.Values[Name];
            continue;
        }
        const std::size_t Eq = Line.find('=');
        if (Eq == std::string::npos) {
            Problem(Excerpt(Line) + " is neither a [key] nor a name=value line");
            continue;
        }
        if (!Current) {
            Problem(Excerpt(Line) + " belongs to no [key]");
            continue;
        }
        std::uint32_t Value = 0;
        // Trimmed before unescaping, so a final space written as %20 survives.
        if (!Unescape(TrimRight(std::string_view(Line).substr(0, Eq)), Name)) {
            Problem(Excerpt(Line) + " has a bad %XX escape in its name");
        } else if (!ParseValue(TrimLeft(std::string_view(Line).substr(Eq + 1)), Value)) {
            Problem(Excerpt(Line) + " does not hold a 32-bit value");
        } else {
            (*Current)[Name] = Value;
        }
    }
    return Result;
}

std::string FormatSettings(const TSettingsValues& Values) {
    std::string Out =
        "# Morvane settings: 32-bit values by key and name.\n"
        "# Programs replace this file whole at every change.\n";
    // Comments of the old file are not in the maps, so a rewrite drops them.
    for (const auto& [Key, Names] : Values) {
        Out += "\n[" + Escape(Key) + "]\n";
        for (const auto& [Name, Value] : Names) Out += Escape(Name) + "=" + IntToStr(Value) + "\n";
    }
    return Out;
}

}  // namespace morvane
