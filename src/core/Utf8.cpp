// UTF-8 decoding and encoding.

#include "core/Utf8.h"

namespace morvane {

namespace {

bool IsContinuation(unsigned char B) {
    return (B & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8Next(std::string_view S, std::size_t& Pos) {
    if (Pos >= S.size()) return 0;
    const auto B0 = static_cast<unsigned char>(S[Pos]);
    if (B0 < 0x80) {
        ++Pos;
        return B0;
    }
    // Lead byte: the number of continuation bytes, the payload bits, and the allowed range of
    // the first continuation byte (which rules out overlong forms, surrogates and values above
    // U+10FFFF).
    int Need;
    char32_t C;
    unsigned char Lo = 0x80, Hi = 0xBF;
    if (B0 >= 0xC2 && B0 <= 0xDF) {
        Need = 1;
        C = B0 & 0x1F;
    } else if (B0 >= 0xE0 && B0 <= 0xEF) {
        Need = 2;
        C = B0 & 0x0F;
        if (B0 == 0xE0) Lo = 0xA0;
        if (B0 == 0xED) Hi = 0x9F;
    } else if (B0 >= 0xF0 && B0 <= 0xF4) {
        Need = 3;
        C = B0 & 0x07;
        if (B0 == 0xF0) Lo = 0x90;
        if (B0 == 0xF4) Hi = 0x8F;
    } else {
        ++Pos;
        return kReplacementChar;
    }
    std::size_t I = Pos + 1;
    for (int K = 0; K < Need; ++K, ++I) {
        // A sequence cut short (by the end or a wrong byte) is one replacement; the offending
        // byte starts the next code point.
        if (I >= S.size()) break;
        const auto B = static_cast<unsigned char>(S[I]);
        if (K == 0 ? (B < Lo || B > Hi) : !IsContinuation(B)) break;
        C = (C << 6) | (B & 0x3F);
        if (K == Need - 1) {
            Pos = I + 1;
            return C;
        }
    }
    Pos = I;
    return kReplacementChar;
}

std::size_t Utf8Prev(std::string_view S, std::size_t Pos) {
    if (Pos == 0) return 0;
    if (Pos > S.size()) Pos = S.size();
    // The nearest lead byte within reach either starts the sequence that ends at Pos, or Pos-1
    // is a stray byte decoded on its own.
    const std::size_t Limit = Pos >= 4 ? Pos - 4 : 0;
    std::size_t Start = Pos - 1;
    while (Start > Limit && IsContinuation(static_cast<unsigned char>(S[Start]))) --Start;
    std::size_t End = Start;
    Utf8Next(S, End);
    return End == Pos ? Start : Pos - 1;
}

void Utf8Append(std::string& Out, char32_t C) {
    if ((C >= 0xD800 && C <= 0xDFFF) || C > 0x10FFFF) C = kReplacementChar;
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

std::string Utf8Encode(char32_t C) {
    std::string S;
    Utf8Append(S, C);
    return S;
}

// Runs of ASCII are counted a byte at a time without decoding: most text is mostly ASCII.
std::size_t Utf8Length(std::string_view S) {
    std::size_t N = 0;
    for (std::size_t Pos = 0; Pos < S.size(); ++N) {
        if (static_cast<unsigned char>(S[Pos]) < 0x80)
            ++Pos;
        else
            Utf8Next(S, Pos);
    }
    return N;
}

std::size_t Utf8Offset(std::string_view S, std::size_t Index) {
    std::size_t Pos = 0;
    for (; Index > 0 && Pos < S.size(); --Index) {
        if (static_cast<unsigned char>(S[Pos]) < 0x80)
            ++Pos;
        else
            Utf8Next(S, Pos);
    }
    return Pos;
}

std::string Utf8Copy(std::string_view S, std::size_t First, std::size_t Count) {
    const std::size_t Begin = Utf8Offset(S, First);
    const std::size_t Len = Utf8Offset(S.substr(Begin), Count);
    return std::string(S.substr(Begin, Len));
}

bool Utf8IsValid(std::string_view S) {
    for (std::size_t Pos = 0; Pos < S.size();) {
        const std::size_t Start = Pos;
        if (Utf8Next(S, Pos) == kReplacementChar && S.substr(Start, Pos - Start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::string Utf8Sanitize(std::string_view S) {
    std::string R;
    R.reserve(S.size());
    for (std::size_t Pos = 0; Pos < S.size();) Utf8Append(R, Utf8Next(S, Pos));
    return R;
}

}  // namespace morvane
