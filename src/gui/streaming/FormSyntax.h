#pragma once
// The syntax of form files, shared by the reader and the writer: the parsed tree of a file and
// the spelling of values. Internal to the form streaming code.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Export.h"

namespace morvane {

// Objects nest at most this deep (the root is depth 1).
constexpr int kMaxFormDepth = 256;

struct MORVANE_API TFormPos {
    int Line = 1;
    int Column = 1;
};

struct MORVANE_API TFormValue {
    enum TKind { Integer, String, Ident, Set, List, Binary };
    TKind Kind = Integer;
    TFormPos Pos;
    std::int64_t Int = 0;
    std::string Text;                                      // String, Ident
    std::vector<std::pair<std::string, TFormPos>> Idents;  // Set
    std::vector<std::string> Strings;                      // List
    std::vector<std::uint8_t> Bytes;                       // Binary
};

struct MORVANE_API TFormProperty {
    std::string Name;  // dotted for sub-objects: Font.Name
    TFormPos Pos;
    TFormValue Value;
};

struct MORVANE_API TFormObject {
    TFormPos Pos;
    std::string Name;  // empty for an unnamed component
    TFormPos NamePos;
    std::string ClassName;
    TFormPos ClassPos;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// Parses a whole file; syntax errors raise EFormError.
MORVANE_API TFormObject ParseFormText(std::string_view Text);

// Spelling of values: a string as quoted parts and #n codes ('It''s'#10'ok'), a string list, and
// binary data as hex, each line of a multi-line value indented by Indent.
MORVANE_API std::string FormStringLiteral(std::string_view S);
MORVANE_API std::string FormStringList(const std::vector<std::string>& Items,
                                       const std::string& Indent);
MORVANE_API std::string FormBinary(const std::vector<std::uint8_t>& Bytes,
                                   const std::string& Indent);

}  // namespace morvane
