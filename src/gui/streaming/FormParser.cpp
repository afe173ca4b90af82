// The form file parser: text to a tree of objects, properties and values. It checks the
// syntax only (the reader checks names and types against the classes), so a file that fails
// here creates nothing at all.

#include <optional>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/FormSyntax.h"

namespace morvane {

EFormError::EFormError(int Line, int Column, const std::string& Message)
    : EReadError("Line " + IntToStr(Line) + ", column " + IntToStr(Column) + ": " + Message),
      FLine(Line),
      FColumn(Column),
      FReason(Message) {}

namespace {

// Kind tells which of Text, Int and Bytes carries the content; the others keep their defaults. An
// End token has only its position, which end-of-file errors point to.
struct TToken {
    enum TKind { End, Ident, Integer, String, Binary, Symbol };
    TKind Kind = End;
    TFormPos Pos;
    std::string Text;  // Ident, String (decoded), Symbol (one character)
    std::int64_t Int = 0;
    std::vector<std::uint8_t> Bytes;
};

[[noreturn]] void Fail(TFormPos Pos, const std::string& Message) {
    throw EFormError(Pos.Line, Pos.Column, Message);
}

bool IsIdentStart(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
bool IsIdentChar(char C) {
    return IsIdentStart(C) || IsDigit(C);
}
// Returns -1 for anything but a hex digit. The number readers take that as the end of the digits,
// ReadBinary as an error.
int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

// Produces tokens on demand, looking one character ahead and never going back. It views the text
// without copying it, so the text must outlive the lexer; the tokens hold their own copies.
class TLexer {
  public:
    explicit TLexer(std::string_view Text) : FText(Text) {}

    // The first character decides the token's kind, and the matching Read method takes the rest.
    // The position is noted after the blanks, so that messages point at the token itself. Once the
    // text is used up, further calls keep returning End.
    TToken Next() {
        SkipSpace();
        TToken T;
        T.Pos = FPos;
        if (AtEnd()) return T;
        const char C = Peek();
        if (IsIdentStart(C)) {
            T.Kind = TToken::Ident;
            while (!AtEnd() && IsIdentChar(Peek())) T.Text += Take();
        } else if (IsDigit(C) || C == '-' || C == '$') {
            T.Kind = TToken::Integer;
            T.Int = ReadInteger();
        } else if (C == '\'' || C == '#') {
            T.Kind = TToken::String;
            T.Text = ReadString();
        } else if (C == '{') {
            T.Kind = TToken::Binary;
            T.Bytes = ReadBinary();
        } else if (std::string_view("=:.,[]()+").find(C) != std::string_view::npos) {
            T.Kind = TToken::Symbol;
            T.Text = Take();
        } else {
            Fail(FPos, "Unexpected character");
        }
        return T;
    }

  private:
    bool AtEnd() const { return FIndex >= FText.size(); }
    char Peek() const { return FText[FIndex]; }
    // Consumes one byte, keeping the position in characters (continuation bytes do not count).
    char Take() {
        // A carriage return counts as a column, but the line feed after it sets the column back to
        // 1.
        const char C = FText[FIndex++];
        if (C == '\n') {
            ++FPos.Line;
            FPos.Column = 1;
        } else if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) {
            ++FPos.Column;
        }
        return C;
    }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
            Take();
    }

    // Reads an optional minus, an optional $ for hex, then the digits, so -$10 is -16. The
    // magnitude is gathered unsigned because 2^63, needed for INT64_MIN, does not fit in a signed
    // 64-bit integer.
    std::int64_t ReadInteger() {
        const TFormPos Start = FPos;
        const bool Negative = Peek() == '-';
        if (Negative) Take();
        const bool Hex = !AtEnd() && Peek() == '$';
        if (Hex) Take();
        const std::uint64_t Base = Hex ? 16 : 10;
        const std::uint64_t Limit =
            Negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
        std::uint64_t Value = 0;
        int Digits = 0;
        while (!AtEnd()) {
            const int D = Hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
            if (D < 0) break;
            Take();
            ++Digits;
            // Tested before multiplying, so Value cannot wrap. With the positive limit
            // 9223372036854775807 and Value at 922337203685477580, a next digit 7 passes, as
            // (Limit - 7) / 10 is that same number; for 8 the quotient is one less and the number
            // is refused.
            if (Value > (Limit - std::uint64_t(D)) / Base) Fail(Start, "Integer out of range");
            Value = Value * Base + std::uint64_t(D);
        }
        // A number must not run into a character that looks like part of it: 12ab and 1.5 fail
        // here instead of splitting into several tokens. A lone - or $ fails for having no digits.
        if (Digits == 0 || (!AtEnd() && (IsIdentChar(Peek()) || Peek() == '.')))
            Fail(Start, "Invalid number");
        if (!Negative) return static_cast<std::int64_t>(Value);
        // 2^63 cannot be cast to a positive signed value and negated, so it is mapped directly.
        return Value == (std::uint64_t(1) << 63) ? INT64_MIN : -static_cast<std::int64_t>(Value);
    }

    // Quoted parts and #n character codes, side by side: 'It''s'#10'done'.
    std::string ReadString() {
        std::string S;
        while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
            // Taken anew for each part, so that an error names the quoted piece or # code
            // concerned, not the start of the whole string.
            const TFormPos Start = FPos;
            if (Take() == '#') {
                S += ReadCharCode(Start);
                continue;
            }
            std::string Part;
            for (;;) {
                // A string cannot cross a line end; line breaks inside a value are written as #10
                // or #13.
                if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(Start, "Unterminated string");
                const char C = Take();
                // A quote is content only if another follows directly; otherwise it closes the
                // part.
                if (C != '\'') {
                    Part += C;
                } else if (!AtEnd() && Peek() == '\'') {
                    Part += Take();
                } else {
                    break;
                }
            }
            // Checked part by part, so a character whose bytes are split over two parts is refused
            // too.
            if (!Utf8IsValid(Part)) Fail(Start, "Invalid UTF-8 in string");
            S += Part;
        }
        return S;
    }

    // Reads the number after #, in decimal or, after $, in hex, and returns that code point as
    // UTF-8: #233 and #$E9 both give the bytes C3 A9.
    std::string ReadCharCode(TFormPos Start) {
        const bool Hex = !AtEnd() && Peek() == '$';
        if (Hex) Take();
        std::uint32_t Code = 0;
        int Digits = 0;
        while (!AtEnd()) {
            const int D = Hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
            if (D < 0) break;
            Take();
            ++Digits;
            Code = Code * (Hex ? 16 : 10) + std::uint32_t(D);
            // Checking at each digit also keeps Code from overflowing, as it is at most 0x10FFFF
            // when the next digit comes in.
            if (Code > 0x10FFFF) Fail(Start, "Invalid character code");
        }
        // D800 to DFFF are UTF-16 surrogates, which are not characters and have no valid UTF-8
        // form.
        if (Digits == 0 || (Code >= 0xD800 && Code <= 0xDFFF))
            Fail(Start, "Invalid character code");
        return Utf8Encode(static_cast<char32_t>(Code));
    }

    // Collects pairs of hex digits up to the closing brace. Blanks may stand anywhere, even inside
    // a pair, so {0A F F} is the two bytes 0A and FF.
    std::vector<std::uint8_t> ReadBinary() {
        const TFormPos Start = FPos;
        Take();
        std::vector<std::uint8_t> Bytes;
        // The first digit of a pair waits here; -1 means none is waiting. One left over at the
        // brace means an odd number of digits.
        int High = -1;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(Start, "Unterminated binary data");
            if (Peek() == '}') break;
            const int D = HexValue(Peek());
            if (D < 0) Fail(FPos, "Invalid character in binary data");
            Take();
            if (High < 0) {
                High = D;
            } else {
                Bytes.push_back(static_cast<std::uint8_t>(High * 16 + D));
                High = -1;
            }
        }
        if (High >= 0) Fail(Start, "Odd number of hex digits in binary data");
        Take();
        return Bytes;
    }

    std::string_view FText;
    std::size_t FIndex = 0;
    // Line and column of the byte at FIndex; Take moves both together.
    TFormPos FPos;
};

// Recursive descent over one current token. Each Parse method expects its first token to be
// current and leaves the token after its construct current, so the methods chain without looking
// further ahead. Errors throw, so the first one ends the parse.
class TParser {
  public:
    explicit TParser(std::string_view Text) : FLexer(Text) { Advance(); }

    // A file holds exactly one root object, and only blanks may follow its end.
    TFormObject ParseFile() {
        if (!IsKeyword("object")) Fail(FToken.Pos, "'object' expected");
        TFormObject Root = ParseObject(1);
        if (FToken.Kind != TToken::End) Fail(FToken.Pos, "End of file expected");
        return Root;
    }

  private:
    void Advance() { FToken = FLexer.Next(); }
    // Keywords are ordinary identifiers compared without case, so no property can be called object
    // or end.
    bool IsKeyword(std::string_view Word) const {
        return FToken.Kind == TToken::Ident && SameText(FToken.Text, Word);
    }
    bool IsSymbol(char C) const { return FToken.Kind == TToken::Symbol && FToken.Text[0] == C; }
    void Expect(char C) {
        if (!IsSymbol(C)) Fail(FToken.Pos, std::string("'") + C + "' expected");
        Advance();
    }
    std::string ExpectIdent(const char* What) {
        if (FToken.Kind != TToken::Ident) Fail(FToken.Pos, std::string(What) + " expected");
        std::string S = FToken.Text;
        Advance();
        return S;
    }

    // At the keyword "object".
    TFormObject ParseObject(int Depth) {
        TFormObject O;
        O.Pos = FToken.Pos;
        // Each nesting level is one more recursive call, so this limit bounds the stack used. The
        // root is at depth 1.
        if (Depth > kMaxFormDepth)
            Fail(O.Pos, "Objects nested deeper than " + IntToStr(kMaxFormDepth));
        Advance();
        O.ClassPos = FToken.Pos;
        O.ClassName = ExpectIdent("Component name");
        if (IsSymbol(':')) {
            Advance();
            // What was read as the class turns out to be the name: in "object Button1: TButton",
            // Button1 moves to Name and TButton becomes the class. Without a colon the object
            // stays unnamed.
            O.Name = std::move(O.ClassName);
            O.NamePos = O.ClassPos;
            O.ClassPos = FToken.Pos;
            O.ClassName = ExpectIdent("Class name");
        }
        for (;;) {
            if (FToken.Kind == TToken::End)
                Fail(FToken.Pos, "Unexpected end of file; 'end' expected");
            if (IsKeyword("end")) {
                Advance();
                return O;
            }
            if (IsKeyword("object")) {
                O.Children.push_back(ParseObject(Depth + 1));
            } else if (FToken.Kind == TToken::Ident) {
                // The reader assigns an object's properties before it creates the children; this
                // rule keeps the file in that same order.
                if (!O.Children.empty())
                    Fail(FToken.Pos, "Properties must come before the objects inside");
                O.Properties.push_back(ParseProperty());
            } else {
                Fail(FToken.Pos, "Property name, 'object' or 'end' expected");
            }
        }
    }

    TFormProperty ParseProperty() {
        TFormProperty P;
        P.Pos = FToken.Pos;
        P.Name = ExpectIdent("Property name");
        // A dotted path such as Font.Name is kept as one name, which the reader resolves.
        while (IsSymbol('.')) {
            Advance();
            P.Name += '.' + ExpectIdent("Property name");
        }
        Expect('=');
        P.Value = ParseValue();
        return P;
    }

    // A string and the ones joined to it with "+".
    std::string ParseJoinedString() {
        std::string S = FToken.Text;
        Advance();
        while (IsSymbol('+')) {
            Advance();
            if (FToken.Kind != TToken::String) Fail(FToken.Pos, "String expected");
            S += FToken.Text;
            Advance();
        }
        return S;
    }

    // An identifier is stored as it stands: whether it is True, nil, an enumeration value or the
    // name of a component or method is settled by the reader, from the property's kind.
    TFormValue ParseValue() {
        TFormValue V;
        V.Pos = FToken.Pos;
        switch (FToken.Kind) {
            case TToken::Integer:
                V.Kind = TFormValue::Integer;
                V.Int = FToken.Int;
                Advance();
                return V;
            case TToken::String:
                V.Kind = TFormValue::String;
                V.Text = ParseJoinedString();
                return V;
            case TToken::Ident:
                V.Kind = TFormValue::Ident;
                V.Text = FToken.Text;
                Advance();
                return V;
            case TToken::Binary:
                V.Kind = TFormValue::Binary;
                V.Bytes = std::move(FToken.Bytes);
                Advance();
                return V;
            default:
                break;
        }
        if (IsSymbol('[')) {
            V.Kind = TFormValue::Set;
            Advance();
            while (!IsSymbol(']')) {
                // Every element but the first needs a comma before it, and a comma needs an
                // element after it, so [] is an empty set while [A,] fails.
                if (!V.Idents.empty()) Expect(',');
                const TFormPos Pos = FToken.Pos;
                V.Idents.emplace_back(ExpectIdent("Set element"), Pos);
            }
            Advance();
            return V;
        }
        if (IsSymbol('(')) {
            V.Kind = TFormValue::List;
            Advance();
            while (!IsSymbol(')')) {
                if (FToken.Kind != TToken::String) Fail(FToken.Pos, "String or ')' expected");
                // Items have no separator. Two literals with a blank between them are two items
                // and + joins them into one, so ('a' + 'b' 'c') holds ab and c.
                V.Strings.push_back(ParseJoinedString());
            }
            Advance();
            return V;
        }
        Fail(FToken.Pos, "Value expected");
    }

    TLexer FLexer;
    TToken FToken;
};

}  // namespace

// The tree holds copies, so Text need only live until this returns.
TFormObject ParseFormText(std::string_view Text) {
    return TParser(Text).ParseFile();
}

// --- Spelling -----------------------------------------------------------------------------------

std::string FormStringLiteral(std::string_view S) {
    // The loop would write nothing for an empty string, and the parser needs a literal there.
    if (S.empty()) return "''";
    std::string Out;
    bool Quoted = false;
    for (char C : S) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; with the cast, UTF-8 text is written unchanged.
        const auto U = static_cast<unsigned char>(C);
        // Control characters close the open quoted part and go out as # codes, which ReadString
        // joins up again: a, tab, b becomes 'a'#9'b'.
        if (U < 0x20 || U == 0x7F) {
            if (Quoted) Out += '\'';
            Quoted = false;
            Out += '#' + IntToStr(static_cast<int>(U));
            continue;
        }
        if (!Quoted) Out += '\'';
        Quoted = true;
        Out += C;
        if (C == '\'') Out += '\'';
    }
    if (Quoted) Out += '\'';
    return Out;
}

// The line break before each item also separates it from the last. Side by side, 'a' and 'b' would
// read back as the single string a'b.
std::string FormStringList(const std::vector<std::string>& Items, const std::string& Indent) {
    if (Items.empty()) return "()";
    std::string Out = "(";
    for (const std::string& S : Items) Out += '\n' + Indent + FormStringLiteral(S);
    return Out + ")";
}

std::string FormBinary(const std::vector<std::uint8_t>& Bytes, const std::string& Indent) {
    if (Bytes.empty()) return "{}";
    constexpr std::size_t kBytesPerLine = 32;
    std::string Out = "{";
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        // Breaks before bytes 0, 32, 64 and so on, so a full line has 64 digits. ReadBinary skips
        // the breaks and the indent.
        if (I % kBytesPerLine == 0) Out += '\n' + Indent;
        Out += IntToHex(Bytes[I], 2);
    }
    return Out + "}";
}

}  // namespace morvane
