/*
 * Describes the published properties of classes and gives access to them by name, which is what
 * form files are read and written through. Each TPropInfo carries a set of functions, and its
 * methods forward to them after checking that the function exists. A TClassInfo starts from copies
 * of its parent's lists and merges its own entries in, so the parent must be complete first.
 * FindPropertyPath then follows dotted names through sub-objects to an instance and its property.
 * Names are compared without regard to case. The last functions spell event arguments as text.
 */
#include "gui/streaming/Properties.h"

#include <algorithm>
#include <iterator>

#include "core/Utf8.h"
#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "gui/kernel/Component.h"

namespace morvane {

// --- Names ------------------------------------------------------------------------------------

std::string_view TEnumNames::Name(std::int64_t Ordinal) const {
    // An ordinal out of range gives an empty name, which the form writer reports as an
    // EWriteError.
    if (Ordinal < 0 || Ordinal >= Count()) return {};
    return FNames[static_cast<std::size_t>(Ordinal)];
}

int TEnumNames::Ordinal(std::string_view Name) const {
    for (std::size_t I = 0; I < FNames.size(); ++I)
        if (SameText(FNames[I], Name)) return static_cast<int>(I);
    return -1;
}

std::optional<std::int64_t> TIdentMap::ValueOf(std::string_view Name) const {
    for (const TEntry& E : FEntries)
        if (SameText(E.Name, Name)) return E.Value;
    return std::nullopt;
}

// When several names share a value, the first entry is the one written, though ValueOf accepts
// them all.
std::string_view TIdentMap::NameOf(std::int64_t Value) const {
    for (const TEntry& E : FEntries)
        if (E.Value == Value) return E.Name;
    return {};
}

// The lookup uses the upper-case name, so entries have to be stored under upper-case keys to be
// found.
const std::any* TMethodTable::Find(const std::string& Name) const {
    auto It = FMethods.find(UpperCase(Name));
    return It == FMethods.end() ? nullptr : &It->second;
}

// --- TPropInfo --------------------------------------------------------------------------------

namespace {

// A property has just the functions that suit its kind. Asking for another one ends here with the
// property's name in the message, before an empty function is called.
[[noreturn]] void NotFor(const TPropInfo& P, const char* What) {
    throw EInvalidOperation("Property " + P.Name() + " has no " + What);
}

}  // namespace

TPropValue TPropInfo::Get(TPersistent& Instance) const {
    if (!FSpec.Get) NotFor(*this, "value");
    return FSpec.Get(Instance);
}

void TPropInfo::Set(TPersistent& Instance, const TPropValue& Value) const {
    if (!FSpec.Set) NotFor(*this, "value");
    FSpec.Set(Instance, Value);
}

TPersistent& TPropInfo::SubObject(TPersistent& Instance) const {
    if (!FSpec.SubObject) NotFor(*this, "sub-object");
    return FSpec.SubObject(Instance);
}

// Stored is asked first, so the value of a property that is not stored is not fetched. With a
// default of 16, as for the list box's ItemHeight, 16 is left out and 20 is written; without a
// default each stored value is written.
bool TPropInfo::ShouldWrite(TPersistent& Instance) const {
    if (!Stored(Instance)) return false;
    return !HasDefault() || Get(Instance) != Default();
}

std::string TPropInfo::HandlerName(TPersistent& Instance) const {
    if (!FSpec.HandlerName) NotFor(*this, "handler");
    return FSpec.HandlerName(Instance);
}

bool TPropInfo::BindMethod(TPersistent& Instance, const std::string& MethodName,
                           const std::any* Handler) const {
    if (!FSpec.BindMethod) NotFor(*this, "handler");
    return FSpec.BindMethod(Instance, MethodName, Handler);
}

void TPropInfo::AttachSink(TPersistent& Instance, TEventSink Sink) const {
    if (!FSpec.Attach) NotFor(*this, "handler");
    FSpec.Attach(Instance, std::move(Sink));
}

// Like the other modifiers marked &&, this moves the property out of a temporary so that calls can
// be chained. It replaces a Stored condition set earlier.
TPropInfo TPropInfo::NeverStored() && {
    FSpec.Stored = [](TPersistent&) { return false; };
    return std::move(*this);
}

// Only the address is kept, so the map must live as long as the property.
TPropInfo TPropInfo::WithIdents(const TIdentMap& Idents) && {
    FSpec.Idents = &Idents;
    return std::move(*this);
}

TPropInfo TPropInfo::AsSiblingPosition() && {
    FSpec.SiblingPosition = true;
    return std::move(*this);
}

namespace detail {

TPropInfo::TSpec Spec(std::string Name, TPropKind Kind) {
    TPropInfo::TSpec S;
    S.Name = std::move(Name);
    S.Kind = Kind;
    return S;
}

void WrongInstance(const TPersistent& Instance) {
    throw EInvalidOperation("A property was asked of a " + Instance.ClassName() +
                            ", which does not have it");
}

// An empty bitmap becomes an empty byte list instead of a PNG; WithBitmap turns that back into an
// empty bitmap.
std::vector<std::uint8_t> BitmapBytes(const TBitmap32& Bitmap) {
    if (Bitmap.Empty()) return {};
    return EncodePNG(Bitmap);
}

// The bitmap handed to Use lives only until this function returns, so Use must copy what it wants
// to keep.
void WithBitmap(const std::vector<std::uint8_t>& Bytes,
                const std::function<void(const TBitmap32&)>& Use) {
    if (Bytes.empty()) {
        const TBitmap32 Empty;
        Use(Empty);
        return;
    }
    std::unique_ptr<TBitmap32> Decoded;
    // Only the decoding is inside the try block: exceptions thrown by Use pass through unchanged
    // and are not reported as bad bitmap data.
    try {
        Decoded = DecodePNG(Bytes);
    } catch (const EInvalidGraphic& E) {
        throw EConvertError("Invalid bitmap data: " + E.Message());
    }
    Use(*Decoded);
}

// A derived class without its own ClassInfo would silently answer with its base's. Comparing the
// recorded type with the actual one exposes that.
void CheckOwnClassInfo(const TClassInfo& Info, const std::type_info& Type) {
    if (Info.Type() != std::type_index(Type))
        throw EInvalidOperation("A class derived from " + Info.Name() +
                                " declares no published properties of its own");
}

}  // namespace detail

// The kind is a mere filler, since Merge uses a hidden entry's name to erase the inherited one and
// does not store the entry.
TPropInfo prop::Hide(std::string Name) {
    auto S = detail::Spec(std::move(Name), TPropKind::Integer);
    S.Hidden = true;
    return TPropInfo(std::move(S));
}

// Builds a list that, once merged, leaves only Kept and Own of the published properties. If Base
// publishes A, B and C, with A kept and B and D in Own, the result is a hidden C, then B and D;
// merging gives A, the new B, and D. Defined properties of Base are not hidden.
std::vector<TPropInfo> prop::PublishOnly(const TClassInfo& Base,
                                         std::initializer_list<std::string_view> Kept,
                                         std::vector<TPropInfo> Own) {
    const auto Named = [&](const std::string& Name) {
        return std::any_of(Kept.begin(), Kept.end(),
                           [&](std::string_view K) { return SameText(K, Name); }) ||
               std::any_of(Own.begin(), Own.end(),
                           [&](const TPropInfo& P) { return SameText(P.Name(), Name); });
    };
    for (std::string_view K : Kept)
        if (!Base.FindProperty(K))
            throw EInvalidOperation(Base.Name() + " publishes no " + std::string(K) + " to keep");
    std::vector<TPropInfo> Props;
    for (const TPropInfo& P : Base.Properties())
        if (!Named(P.Name())) Props.push_back(Hide(P.Name()));
    // Own is moved from only now because Named still reads its names in the loop above.
    Props.insert(Props.end(), std::make_move_iterator(Own.begin()),
                 std::make_move_iterator(Own.end()));
    return Props;
}

// --- TClassInfo -------------------------------------------------------------------------------

namespace {

// Applies a class's own list to what it inherits: a known name is replaced in place (or
// removed when hidden), a new one is appended.
void Merge(std::vector<TPropInfo>& Into, std::vector<TPropInfo> Own, const std::string& Class) {
    // Replacing in place keeps the inherited position, and with it the order of writing and
    // loading. Hiding a name that is not inherited throws, so a misspelled one does not go
    // unnoticed.
    for (TPropInfo& P : Own) {
        auto It = std::find_if(Into.begin(), Into.end(),
                               [&](const TPropInfo& Q) { return SameText(Q.Name(), P.Name()); });
        if (P.Hidden()) {
            if (It == Into.end())
                throw EInvalidOperation(Class + " hides " + P.Name() + ", which it does not have");
            Into.erase(It);
        } else if (It != Into.end()) {
            *It = std::move(P);
        } else {
            Into.push_back(std::move(P));
        }
    }
}

}  // namespace

// The parent's lists are copied, but the parent itself is kept as a pointer and must outlive this
// object.
TClassInfo::TClassInfo(std::string Name, std::type_index Type, const TClassInfo* Parent,
                       std::vector<TPropInfo> Published, std::vector<TPropInfo> Defined)
    : FName(std::move(Name)), FType(Type), FParent(Parent) {
    if (FParent) {
        FProperties = FParent->FProperties;
        FDefined = FParent->FDefined;
    }
    Merge(FProperties, std::move(Published), FName);
    Merge(FDefined, std::move(Defined), FName);
}

// Classes are compared by address, so there must be a single TClassInfo for each class; the
// function-local statics provide that.
bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
    for (const TClassInfo* C = this; C; C = C->FParent)
        if (C == &Other) return true;
    return false;
}

// Published properties are searched before defined ones. The result points into this object's
// lists.
const TPropInfo* TClassInfo::FindProperty(std::string_view Name) const {
    for (const auto* List : {&FProperties, &FDefined})
        for (const TPropInfo& P : *List)
            if (SameText(P.Name(), Name)) return &P;
    return nullptr;
}

template <>
const TClassInfo& ClassInfoOf<TPersistent>() {
    static const TClassInfo Info = TClassInfo::MakeRoot<TPersistent>("TPersistent", {});
    return Info;
}

// Class must describe Instance, since its functions are called on it. For "Font.Name" the first
// round finds Font, steps into the sub-object and drops five characters; the second finds Name
// there. A path that goes on past a property that is not an object gives nullopt.
std::optional<TPropertyRef> FindPropertyPath(TPersistent& Instance, const TClassInfo& Class,
                                             std::string_view Path) {
    TPersistent* Current = &Instance;
    const TClassInfo* CurrentClass = &Class;
    for (;;) {
        const std::size_t Dot = Path.find('.');
        // Without a dot, Dot is npos and substr takes the whole remaining path.
        const TPropInfo* P = CurrentClass->FindProperty(Path.substr(0, Dot));
        if (!P) return std::nullopt;
        if (Dot == std::string_view::npos) return TPropertyRef{Current, P};
        if (P->Kind() != TPropKind::Object) return std::nullopt;
        Current = &P->SubObject(*Current);
        CurrentClass = P->ObjectClass();
        Path.remove_prefix(Dot + 1);
    }
}

// --- Event arguments ----------------------------------------------------------------------------

std::string EventArgText(const std::string& S) {
    return QuotedStr(S);
}

std::string EventArgText(TPoint P) {
    return "(" + IntToStr(P.X) + ", " + IntToStr(P.Y) + ")";
}

std::string EventArgText(const TRect& R) {
    return "(" + IntToStr(R.Left) + ", " + IntToStr(R.Top) + ", " + IntToStr(R.Right) + ", " +
           IntToStr(R.Bottom) + ")";
}

std::string EventArgText(const TObject* Object) {
    if (!Object) return "nil";
    // An unnamed component falls through to its class name, so the text is not left blank.
    if (const auto* C = dynamic_cast<const TComponent*>(Object); C && !C->Name().empty())
        return C->Name();
    return Object->ClassName();
}

// Control characters are shown by number, as they would be unreadable in quotes: a line feed gives
// "#10".
std::string CharArgText(char32_t C) {
    if (C < 0x20 || C == 0x7F) return "#" + IntToStr(static_cast<std::uint32_t>(C));
    return QuotedStr(Utf8Encode(C));
}

}  // namespace morvane
