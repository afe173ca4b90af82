// TObject and TPersistent.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/Classes.h"

namespace morvane {

namespace {

// "morvane::TListOf<morvane::TItem>" -> "TListOf<morvane::TItem>": drops the qualifiers of the
// outermost name only.
std::string Unqualified(std::string_view Name) {
    std::size_t Start = 0;
    int Depth = 0;
    for (std::size_t I = 0; I < Name.size(); ++I) {
        const char C = Name[I];
        if (C == '<' || C == '(') ++Depth;
        if (C == '>' || C == ')') --Depth;
        // Only a "::" outside brackets moves Start, and the last one wins: in "a::B<c::D>" Start
        // becomes 3 and the "::" at depth 1 is passed over.
        if (Depth == 0 && C == ':' && I + 1 < Name.size() && Name[I + 1] == ':') Start = I + 2;
    }
    return std::string(Name.substr(Start));
}

}  // namespace

std::string TObject::ClassName() const {
    const char* Mangled = typeid(*this).name();
    int Status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; on failure the
    // mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> Demangled(
        abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), &std::free);
    return Unqualified(Status == 0 && Demangled ? Demangled.get() : Mangled);
}

// The source gets to decide how it is copied. If its class does not override AssignTo, the default
// one calls back to AssignError, which raises EConvertError naming both classes.
void TPersistent::Assign(const TPersistent& Source) {
    Source.AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& Dest) const {
    Dest.AssignError(this);
}

void TPersistent::AssignError(const TPersistent* Source) const {
    throw EConvertError("Cannot assign a " + (Source ? Source->ClassName() : std::string("nil")) +
                        " to a " + ClassName());
}

}  // namespace morvane
