#pragma once
// Published properties: what a class shows to form files and tools.
//
// Each class declares its published properties once, beside the class, as a static function
// returning its class information. The list names only what the class adds or changes: the
// base's properties come first, in their order, and a class may redeclare one (a new default,
// a "stored" rule) or hide it (prop::Hide). Declaration order is the order form files are
// written in.
//
//     class TBar : public TCustomControl {
//       public:
//         explicit TBar(TComponent* AOwner);
//         static const TClassInfo& ClassInfo();
//         std::int64_t Position() const;
//         void SetPosition(std::int64_t Value);
//         ...
//     };
//
//     const TClassInfo& TBar::ClassInfo() {
//         static const TClassInfo Info = TClassInfo::Make<TBar, TCustomControl>("TBar", {
//             prop::Int("Position", &TBar::Position, &TBar::SetPosition, 73),  // default 73
//             prop::Color("BarColor", &TBar::BarColor, &TBar::SetBarColor, clNavy),
//             prop::Enum("Direction", &TBar::Direction, &TBar::SetDirection, pdLeftToRight),
//             prop::Str("PosTextSuffix", &TBar::PosTextSuffix, &TBar::SetPosTextSuffix),  // none
//             prop::Bitmap("BarBitmap", &TBar::BarBitmap, &TBar::SetBarBitmap),
//             prop::Component("Images", &TBar::Images, &TBar::SetImages),
//             prop::Event("OnChange", &TBar::OnChange),
//         });
//         return Info;
//     }
//
// The helpers take the getter and the setter (member functions, also private ones, or lambdas
// taking the object) and, where the class declares one, the default: a value equal to it is
// not written to a form file; a property without a default is always written. Kinds follow the
// C++ types: prop::Int for any integer type (the range is the type's; 64-bit types are Int64
// properties), prop::Bool, prop::Str, prop::Enum and prop::Set (names from EnumNamesOf, below),
// prop::Color (TColor by name or number), prop::Object (a sub-object such as TFont, written as
// Font.Name), prop::Strings (TStrings), prop::Bitmap (a TBitmap32 as PNG data), prop::Binary
// (data the class writes and reads through a stream), prop::Component (a reference, resolved
// by name; nil is never written) and prop::Event (a handler, written as its method name).
// A string list has no default unless declared prop::EmptyByDefault (then an empty list is
// not written). Modifiers: .StoredIf(predicate), .NeverStored(), .WithIdents(map) for integers
// with names, .AsSiblingPosition() for positions among siblings (TabOrder).
//
// A class derived from a framework class includes gui/StandardProperties.h, which declares the
// framework's class information and enumeration names. Form files know a class once it is
// registered (gui/ClassRegistry.h): RegisterClass<TBar>(), or RegisterComponents for a palette
// page.
//
// A new enumeration gets its value names, in ordinal order, from an overload found beside it:
//     const TEnumNames& EnumNamesOf(TProgressDirection);
//     const TEnumNames& EnumNamesOf(TProgressDirection) {
//         static const TEnumNames Names{"pdLeftToRight", "pdRightToLeft", ...};
//         return Names;
//     }
//
// What a class stores besides its published properties (the classic DefineProperties) goes in
// the second list of Make; it is written after the published ones, base classes first:
//     TClassInfo::Make<TPicture, TBase>("TPicture", {published...},
//                                       {prop::Binary("Data", &TPicture::WriteData,
//                                                     &TPicture::ReadData)});
//
// Event handlers print their arguments through FormatEventArg (for tools that log events); a
// type of an event argument that it does not know shows as "?" unless an overload
// `std::string EventArgText(const T&)` is declared beside the type.

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Export.h"
#include "core/Set.h"
#include "core/Streams.h"
#include "core/SysUtils.h"
#include "gui/streaming/PropertyInfo.h"

namespace morvane {

class TBitmap32;

// --- Event arguments as text ------------------------------------------------------------------

MORVANE_API std::string EventArgText(const std::string& S);
MORVANE_API std::string EventArgText(TPoint P);
MORVANE_API std::string EventArgText(const TRect& R);
MORVANE_API std::string EventArgText(const TObject* Object);
MORVANE_API std::string CharArgText(char32_t C);

// Booleans as True/False, characters quoted, enumerations and sets by name, integers in
// decimal, components by name; EventArgText overloads for other types.
template <class T>
std::string FormatEventArg(const T& Value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return Value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char32_t>) {
        return CharArgText(Value);
    } else if constexpr (requires { EventArgText(Value); }) {
        return EventArgText(Value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (requires { EnumNamesOf(V{}); }) {
            const std::string_view Name = EnumNamesOf(V{}).Name(static_cast<std::int64_t>(Value));
            if (!Name.empty()) return std::string(Name);
        }
        return IntToStr(static_cast<std::int64_t>(Value));
    } else if constexpr (std::is_integral_v<V>) {
        return IntToStr(Value);
    } else {
        return "?";
    }
}

template <class E>
std::string FormatEventArg(const TSet<E>& Value) {
    std::string S = "[";
    for (int I = 0; I < 64; ++I) {
        if (!(Value.Bits() & (std::uint64_t(1) << I))) continue;
        if (S.size() > 1) S += ", ";
        S += FormatEventArg(static_cast<E>(I));
    }
    return S + "]";
}

// --- Declaration helpers ----------------------------------------------------------------------

namespace detail {

// The class and the value type behind a getter or setter: a member function pointer, or a
// lambda taking the object first ((const C&) -> V, or (C&, V)).
template <class F>
struct TLambdaAccessor;
template <class R, class L, class P>
struct TLambdaAccessor<R (L::*)(P) const> {
    using Class = std::remove_cvref_t<P>;
    using Value = std::remove_cvref_t<R>;
};
template <class R, class L, class P, class A>
struct TLambdaAccessor<R (L::*)(P, A) const> {
    using Class = std::remove_cvref_t<P>;
    using Value = std::remove_cvref_t<A>;
};

template <class F>
struct TAccessor : TLambdaAccessor<decltype(&F::operator())> {};
template <class R, class C>
struct TAccessor<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class R, class C>
struct TAccessor<R (C::*)()> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class R, class C, class A>
struct TAccessor<R (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};
template <class R, class C, class A>
struct TAccessor<R (C::*)(A) const> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};

template <class G>
using TValueOf = typename TAccessor<G>::Value;

// The more derived of the getter's and the setter's class.
template <class G, class S>
using TOwnerOf = std::conditional_t<
    std::is_base_of_v<typename TAccessor<G>::Class, typename TAccessor<S>::Class>,
    typename TAccessor<S>::Class, typename TAccessor<G>::Class>;

template <class V>
struct TSetElement;
template <class E>
struct TSetElement<TSet<E>> {
    using Type = E;
};

[[noreturn]] MORVANE_API void WrongInstance(const TPersistent& Instance);

template <class C>
C& As(TPersistent& Instance) {
    if (auto* P = dynamic_cast<C*>(&Instance)) return *P;
    WrongInstance(Instance);
}

MORVANE_API TPropInfo::TSpec Spec(std::string Name, TPropKind Kind);
MORVANE_API const TIdentMap& ColorIdents();

// Integers, Booleans, enumerations and colours travel as int64.
template <class C, class G, class S>
void ScalarAccess(TPropInfo::TSpec& P, G Get, S Set) {
    P.Get = [Get](TPersistent& O) -> TPropValue {
        return static_cast<std::int64_t>(std::invoke(Get, As<C>(O)));
    };
    P.Set = [Set](TPersistent& O, const TPropValue& V) {
        using T = TValueOf<S>;
        if constexpr (std::is_same_v<T, bool>)
            std::invoke(Set, As<C>(O), std::get<std::int64_t>(V) != 0);
        else
            std::invoke(Set, As<C>(O), static_cast<T>(std::get<std::int64_t>(V)));
    };
}

MORVANE_API std::vector<std::uint8_t> BitmapBytes(const TBitmap32& Bitmap);
// Decodes PNG bytes (none: an empty bitmap) and passes the bitmap on; data that is not a PNG
// raises EConvertError.
MORVANE_API void WithBitmap(const std::vector<std::uint8_t>& Bytes,
                            const std::function<void(const TBitmap32&)>& Use);

// A handler bound from a form file: it remembers its method name so that writing finds it.
template <class... A>
struct TNamedHandler {
    std::string Name;
    std::function<void(A...)> Target;
    void operator()(A... Args) const {
        if (Target) Target(std::forward<A>(Args)...);
    }
};

template <class... A>
std::string JoinArgs(const A&... Args) {
    std::string S;
    ((S += (S.empty() ? "" : ", ") + FormatEventArg(Args)), ...);
    return S;
}

template <class C, class... A>
struct TEventAccess {
    using TEvent = std::function<void(A...)>;

    // Read(C&) returns the handler; Write(C&, TEvent) sets it.
    template <class R, class W>
    static void Fill(TPropInfo::TSpec& P, R Read, W Write) {
        P.HandlerName = [Read](TPersistent& O) -> std::string {
            const TEvent& Handler = Read(As<C>(O));
            const auto* Named = Handler.template target<TNamedHandler<A...>>();
            return Named ? Named->Name : std::string();
        };
        P.BindMethod = [Write](TPersistent& O, const std::string& Method, const std::any* Handler) {
            C& Instance = As<C>(O);
            if (Method.empty()) {
                Write(Instance, TEvent());
                return true;
            }
            TEvent Target;
            if (Handler) {
                const auto* Fits = std::any_cast<TEvent>(Handler);
                if (!Fits) return false;
                Target = *Fits;
            }
            Write(Instance, TEvent(TNamedHandler<A...>{Method, std::move(Target)}));
            return true;
        };
        P.Attach = [Read, Write](TPersistent& O, TEventSink Sink) {
            C& Instance = As<C>(O);
            TEvent Previous = Read(Instance);
            Write(Instance, TEvent([Previous, Sink](A... Args) {
                      Sink(JoinArgs(Args...));
                      if (Previous) Previous(std::forward<A>(Args)...);
                  }));
        };
    }
};

}  // namespace detail

template <class F>
TPropInfo TPropInfo::StoredIf(F Predicate) && {
    using C = typename detail::TAccessor<F>::Class;
    FSpec.Stored = [Predicate](TPersistent& O) -> bool {
        return std::invoke(Predicate, detail::As<C>(O));
    };
    return std::move(*this);
}

namespace prop {

template <class G, class S>
TPropInfo Int(std::string Name, G Get, S Set,
              std::optional<detail::TValueOf<G>> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    using V = detail::TValueOf<G>;
    static_assert(std::is_integral_v<V> && !std::is_same_v<V, bool>, "Int takes integers");
    static_assert(!(std::is_unsigned_v<V> && sizeof(V) == 8), "64-bit unsigned does not fit");
    auto P = detail::Spec(std::move(Name), sizeof(V) > 4 ? TPropKind::Int64 : TPropKind::Integer);
    P.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
    P.MaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    detail::ScalarAccess<C>(P, Get, Set);
    if (Default) P.Default = static_cast<std::int64_t>(*Default);
    return TPropInfo(std::move(P));
}

template <class G, class S>
TPropInfo Bool(std::string Name, G Get, S Set, std::optional<bool> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    auto P = detail::Spec(std::move(Name), TPropKind::Boolean);
    P.MaxValue = 1;
    detail::ScalarAccess<C>(P, Get, Set);
    if (Default) P.Default = static_cast<std::int64_t>(*Default);
    return TPropInfo(std::move(P));
}

// TColor by name (clBtnFace) or number.
template <class G, class S>
TPropInfo Color(std::string Name, G Get, S Set, std::optional<TColor> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    auto P = detail::Spec(std::move(Name), TPropKind::Color);
    P.MaxValue = std::numeric_limits<TColor>::max();
    P.Idents = &detail::ColorIdents();
    detail::ScalarAccess<C>(P, Get, Set);
    if (Default) P.Default = static_cast<std::int64_t>(*Default);
    return TPropInfo(std::move(P));
}

template <class G, class S>
TPropInfo Enum(std::string Name, G Get, S Set,
               std::optional<detail::TValueOf<G>> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    using V = detail::TValueOf<G>;
    static_assert(std::is_enum_v<V>, "Enum takes enumerations");
    auto P = detail::Spec(std::move(Name), TPropKind::Enumeration);
    P.Names = &EnumNamesOf(V{});
    P.MaxValue = P.Names->Count() - 1;
    detail::ScalarAccess<C>(P, Get, Set);
    if (Default) P.Default = static_cast<std::int64_t>(*Default);
    return TPropInfo(std::move(P));
}

template <class G, class S>
TPropInfo Set(std::string Name, G Get, S Set,
              std::optional<detail::TValueOf<G>> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    using V = detail::TValueOf<G>;
    using E = typename detail::TSetElement<V>::Type;
    auto P = detail::Spec(std::move(Name), TPropKind::Set);
    P.Names = &EnumNamesOf(E{});
    P.Get = [Get](TPersistent& O) -> TPropValue {
        return static_cast<std::int64_t>(std::invoke(Get, detail::As<C>(O)).Bits());
    };
    P.Set = [Set](TPersistent& O, const TPropValue& Value) {
        std::invoke(Set, detail::As<C>(O),
                    V::FromBits(static_cast<std::uint64_t>(std::get<std::int64_t>(Value))));
    };
    if (Default) P.Default = static_cast<std::int64_t>(Default->Bits());
    return TPropInfo(std::move(P));
}

template <class G, class S>
TPropInfo Str(std::string Name, G Get, S Set, std::optional<std::string> Default = std::nullopt) {
    using C = detail::TOwnerOf<G, S>;
    auto P = detail::Spec(std::move(Name), TPropKind::String);
    P.Get = [Get](TPersistent& O) -> TPropValue {
        return std::string(std::invoke(Get, detail::As<C>(O)));
    };
    P.Set = [Set](TPersistent& O, const TPropValue& V) {
        std::invoke(Set, detail::As<C>(O), std::get<std::string>(V));
    };
    if (Default) P.Default = std::move(*Default);
    return TPropInfo(std::move(P));
}

// A sub-object (TFont, TPen); the getter returns a reference to it. Its properties are written
// with the property's name in front: Font.Name, Font.Style.
template <class G>
TPropInfo Object(std::string Name, G Get) {
    using C = typename detail::TAccessor<G>::Class;
    using V = detail::TValueOf<G>;
    auto P = detail::Spec(std::move(Name), TPropKind::Object);
    P.ObjectClass = &ClassInfoOf<V>();
    P.SubObject = [Get](TPersistent& O) -> TPersistent& {
        return std::invoke(Get, detail::As<C>(O));
    };
    return TPropInfo(std::move(P));
}

// Whether an empty string list counts as the default (and is then not written).
enum TStringsDefault { NoDefault, EmptyByDefault };

// A TStrings property; the setter takes const TStrings& (and usually assigns it).
template <class G, class S>
TPropInfo Strings(std::string Name, G Get, S Set, TStringsDefault Default = NoDefault) {
    using C = detail::TOwnerOf<G, S>;
    auto P = detail::Spec(std::move(Name), TPropKind::Strings);
    P.Get = [Get](TPersistent& O) -> TPropValue {
        const TStrings& L = std::invoke(Get, detail::As<C>(O));
        std::vector<std::string> Items;
        Items.reserve(static_cast<std::size_t>(L.Count()));
        for (int I = 0; I < L.Count(); ++I) Items.push_back(L.Strings(I));
        return Items;
    };
    P.Set = [Set](TPersistent& O, const TPropValue& V) {
        TStringList L;
        for (const std::string& Item : std::get<std::vector<std::string>>(V)) L.Add(Item);
        std::invoke(Set, detail::As<C>(O), static_cast<const TStrings&>(L));
    };
    if (Default == EmptyByDefault) P.Default = std::vector<std::string>{};
    return TPropInfo(std::move(P));
}

// Binary data the class writes into a stream (Write) and reads back from one (Read), as the
// classic WriteData/ReadData pairs. Always written, also when empty, unless StoredIf says no.
template <class W, class R>
TPropInfo Binary(std::string Name, W Write, R Read) {
    using C = detail::TOwnerOf<W, R>;
    auto P = detail::Spec(std::move(Name), TPropKind::Binary);
    P.Get = [Write](TPersistent& O) -> TPropValue {
        TMemoryStream Stream;
        std::invoke(Write, detail::As<C>(O), static_cast<TStream&>(Stream));
        const std::uint8_t* Bytes = Stream.Memory();
        return std::vector<std::uint8_t>(Bytes, Bytes + Stream.Size());
    };
    P.Set = [Read](TPersistent& O, const TPropValue& V) {
        const auto& Bytes = std::get<std::vector<std::uint8_t>>(V);
        TMemoryStream Stream;
        if (!Bytes.empty())
            Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
        Stream.SetPosition(0);
        std::invoke(Read, detail::As<C>(O), static_cast<TStream&>(Stream));
    };
    return TPropInfo(std::move(P));
}

// A TBitmap32, stored as PNG data; an empty bitmap stores no bytes. The setter takes
// const TBitmap32& (and usually assigns it).
template <class G, class S>
TPropInfo Bitmap(std::string Name, G Get, S Set) {
    using C = detail::TOwnerOf<G, S>;
    auto P = detail::Spec(std::move(Name), TPropKind::Binary);
    P.Get = [Get](TPersistent& O) -> TPropValue {
        return detail::BitmapBytes(std::invoke(Get, detail::As<C>(O)));
    };
    P.Set = [Set](TPersistent& O, const TPropValue& V) {
        C& Instance = detail::As<C>(O);
        detail::WithBitmap(std::get<std::vector<std::uint8_t>>(V),
                           [&](const TBitmap32& B) { std::invoke(Set, Instance, B); });
    };
    return TPropInfo(std::move(P));
}

// A reference to another component of the form, written by name. The setter's parameter type
// decides which components fit. A nil reference is the default and is not written.
template <class G, class S>
TPropInfo Component(std::string Name, G Get, S Set) {
    using C = detail::TOwnerOf<G, S>;
    using T = std::remove_pointer_t<detail::TValueOf<S>>;
    auto P = detail::Spec(std::move(Name), TPropKind::Component);
    P.Get = [Get](TPersistent& O) -> TPropValue {
        return static_cast<TComponent*>(std::invoke(Get, detail::As<C>(O)));
    };
    P.Set = [Set](TPersistent& O, const TPropValue& V) {
        TComponent* Target = std::get<TComponent*>(V);
        T* Typed = dynamic_cast<T*>(Target);
        if (Target && !Typed)
            throw EConvertError("'" + Target->Name() + "' cannot be assigned here");
        std::invoke(Set, detail::As<C>(O), Typed);
    };
    P.Default = static_cast<TComponent*>(nullptr);
    return TPropInfo(std::move(P));
}

// An event kept in a public field (TControl::OnClick).
template <class C, class... A>
TPropInfo Event(std::string Name, std::function<void(A...)> C::*Field) {
    auto P = detail::Spec(std::move(Name), TPropKind::Event);
    detail::TEventAccess<C, A...>::Fill(
        P, [Field](C& O) -> const std::function<void(A...)>& { return O.*Field; },
        [Field](C& O, std::function<void(A...)> H) { O.*Field = std::move(H); });
    return TPropInfo(std::move(P));
}

// An event behind a getter and a setter (a setter that passes the handler on).
template <class C, class S, class... A>
TPropInfo Event(std::string Name, const std::function<void(A...)>& (C::*Get)() const, S Set) {
    using O = detail::TOwnerOf<decltype(Get), S>;
    auto P = detail::Spec(std::move(Name), TPropKind::Event);
    detail::TEventAccess<O, A...>::Fill(
        P, [Get](O& I) -> const std::function<void(A...)>& { return (I.*Get)(); },
        [Set](O& I, std::function<void(A...)> H) { std::invoke(Set, I, std::move(H)); });
    return TPropInfo(std::move(P));
}

// Hides an inherited property: the class neither shows nor stores it.
MORVANE_API TPropInfo Hide(std::string Name);

// For a class that publishes few of the properties it inherits: hides every property Base
// publishes that is neither named in Kept nor declared again in Own, then declares Own. The
// properties kept stay in Base's order; a name in Kept that Base does not publish raises
// EInvalidOperation.
MORVANE_API std::vector<TPropInfo> PublishOnly(const TClassInfo& Base,
                                               std::initializer_list<std::string_view> Kept,
                                               std::vector<TPropInfo> Own);

}  // namespace prop

}  // namespace morvane
