#pragma once
// The model of published properties: what a class declares about each property (TPropInfo),
// its class information (TClassInfo), the names of enumeration values and named integers, and
// the methods a form offers to its events. gui/Properties.h has the helpers that declare
// properties, and the example.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Set.h"
#include "core/SysUtils.h"
#include "core/Types.h"
#include "gui/kernel/Component.h"

namespace morvane {

class TClassInfo;
class TControl;
class TCustomControl;
class TFont;
class TForm;
class TGraphicControl;
class TPen;
class TSizeConstraints;
class TWinControl;

enum class TPropKind {
    Integer,
    Int64,
    Boolean,
    String,
    Enumeration,
    Set,
    Color,
    Object,
    Strings,
    Binary,
    Component,
    Event,
};

// A property's value in one shape per kind: integers, Booleans (0/1), enumerations (the
// ordinal), sets (the bits) and colours as int64; strings; string lists; binary data; a
// component reference.
using TPropValue = std::variant<std::int64_t, std::string, std::vector<std::string>,
                                std::vector<std::uint8_t>, TComponent*>;

// The names of an enumeration's values in ordinal order.
class MORVANE_API TEnumNames {
  public:
    TEnumNames(std::initializer_list<std::string_view> Names) : FNames(Names) {}
    int Count() const { return static_cast<int>(FNames.size()); }
    // "" for an ordinal without a name.
    std::string_view Name(std::int64_t Ordinal) const;
    // Case-insensitive; -1 when no value has that name.
    int Ordinal(std::string_view Name) const;

  private:
    std::vector<std::string_view> FNames;
};

// Integer values with names (clRed, crHandPoint), for integer and colour properties.
class MORVANE_API TIdentMap {
  public:
    struct TEntry {
        std::int64_t Value;
        std::string_view Name;
    };
    TIdentMap(std::initializer_list<TEntry> Entries) : FEntries(Entries) {}
    // Case-insensitive.
    std::optional<std::int64_t> ValueOf(std::string_view Name) const;
    // "" for a value without a name.
    std::string_view NameOf(std::int64_t Value) const;

  private:
    std::vector<TEntry> FEntries;
};

// The handlers a form offers to the events of its form file, by method name.
//     Methods.Add("OkClick", TNotifyEvent([&](TObject* Sender) { ... }));
class MORVANE_API TMethodTable {
  public:
    template <class TEvent>
    void Add(const std::string& Name, TEvent Handler) {
        FMethods[UpperCase(Name)] = std::move(Handler);
    }
    // The handler (an event type such as TNotifyEvent) or nullptr; case-insensitive.
    const std::any* Find(const std::string& Name) const;

  private:
    std::map<std::string, std::any> FMethods;
};

// Receives the text of an event's arguments each time the event fires.
using TEventSink = std::function<void(const std::string& Arguments)>;

class MORVANE_API TPropInfo {
  public:
    // What the helpers in namespace prop fill in; readers use the accessors below.
    struct TSpec {
        std::string Name;
        TPropKind Kind = TPropKind::Integer;
        std::function<TPropValue(TPersistent&)> Get;
        std::function<void(TPersistent&, const TPropValue&)> Set;
        std::optional<TPropValue> Default;
        std::function<bool(TPersistent&)> Stored;  // empty: always
        std::int64_t MinValue = 0;
        std::int64_t MaxValue = 0;
        const TEnumNames* Names = nullptr;
        const TIdentMap* Idents = nullptr;
        const TClassInfo* ObjectClass = nullptr;
        std::function<TPersistent&(TPersistent&)> SubObject;
        // Events: the method name of the handler ("" when none, or not bound by name); binding
        // a method (a null Handler keeps the name without a handler, an empty name clears the
        // event), false when the handler does not fit; and attaching a sink.
        std::function<std::string(TPersistent&)> HandlerName;
        std::function<bool(TPersistent&, const std::string&, const std::any*)> BindMethod;
        std::function<void(TPersistent&, TEventSink)> Attach;
        bool Hidden = false;
        bool SiblingPosition = false;
    };

    explicit TPropInfo(TSpec Spec) : FSpec(std::move(Spec)) {}

    const std::string& Name() const { return FSpec.Name; }
    TPropKind Kind() const { return FSpec.Kind; }
    bool HasDefault() const { return FSpec.Default.has_value(); }
    const TPropValue& Default() const { return *FSpec.Default; }
    // The range of an integer, Boolean, enumeration or colour property.
    std::int64_t MinValue() const { return FSpec.MinValue; }
    std::int64_t MaxValue() const { return FSpec.MaxValue; }
    // Enumeration and set value names, or nullptr.
    const TEnumNames* Names() const { return FSpec.Names; }
    // Names of integer values, or nullptr.
    const TIdentMap* Idents() const { return FSpec.Idents; }
    // The class of an Object property's sub-object.
    const TClassInfo* ObjectClass() const { return FSpec.ObjectClass; }
    bool Hidden() const { return FSpec.Hidden; }
    // A position among the siblings (TabOrder): form reading assigns it once every component
    // exists, lowest value first, so that positions read early are not spoilt by later siblings.
    bool SiblingPosition() const { return FSpec.SiblingPosition; }

    // Not for Object and Event properties.
    TPropValue Get(TPersistent& Instance) const;
    void Set(TPersistent& Instance, const TPropValue& Value) const;
    // The sub-object of an Object property.
    TPersistent& SubObject(TPersistent& Instance) const;
    // Whether the class's "stored" rule lets the property be written at all.
    bool Stored(TPersistent& Instance) const { return !FSpec.Stored || FSpec.Stored(Instance); }
    // For a value property: stored, and different from the default (or without one).
    bool ShouldWrite(TPersistent& Instance) const;

    std::string HandlerName(TPersistent& Instance) const;
    bool BindMethod(TPersistent& Instance, const std::string& MethodName,
                    const std::any* Handler) const;
    // Wraps the current handler: Sink hears the arguments first, then the handler runs.
    void AttachSink(TPersistent& Instance, TEventSink Sink) const;

    // Modifiers for the declaration.
    TPropInfo NeverStored() &&;
    TPropInfo WithIdents(const TIdentMap& Idents) &&;
    TPropInfo AsSiblingPosition() &&;
    template <class F>
    TPropInfo StoredIf(F Predicate) &&;

  private:
    TSpec FSpec;
};

// A class's published (and defined) properties, its name and how to create it.
class MORVANE_API TClassInfo {
  public:
    using TFactory = std::function<TComponent*(TComponent* Owner)>;

    // The information of T, derived from TBase: TBase's properties followed by (or changed by)
    // Published; Defined are the properties the class stores itself, after the published ones.
    template <class T, class TBase>
    static TClassInfo Make(std::string Name, std::vector<TPropInfo> Published,
                           std::vector<TPropInfo> Defined = {});
    // A class that starts a hierarchy (nothing above it is published).
    template <class T>
    static TClassInfo MakeRoot(std::string Name, std::vector<TPropInfo> Published);

    const std::string& Name() const { return FName; }
    std::type_index Type() const { return FType; }
    const TClassInfo* Parent() const { return FParent; }
    // True for this class and every class derived from it.
    bool InheritsFrom(const TClassInfo& Other) const;
    // Creates a component of the class (owned by Owner when given); nullptr for classes that
    // cannot be created (not components, or abstract).
    TComponent* Create(TComponent* Owner) const { return FFactory ? FFactory(Owner) : nullptr; }
    bool CanCreate() const { return static_cast<bool>(FFactory); }

    // Every published property, inherited ones included, in declaration order.
    const std::vector<TPropInfo>& Properties() const { return FProperties; }
    const std::vector<TPropInfo>& DefinedProperties() const { return FDefined; }
    // A published or defined property by name (case-insensitive), or nullptr.
    const TPropInfo* FindProperty(std::string_view Name) const;

  private:
    TClassInfo(std::string Name, std::type_index Type, const TClassInfo* Parent,
               std::vector<TPropInfo> Published, std::vector<TPropInfo> Defined);
    template <class T>
    void SetFactory();

    std::string FName;
    std::type_index FType;
    const TClassInfo* FParent;
    TFactory FFactory;
    std::vector<TPropInfo> FProperties;
    std::vector<TPropInfo> FDefined;
};

// The class information of T: T::ClassInfo(), checked to be T's own (a class without its own
// declaration would otherwise pass for its base). The framework's classes are specialised
// here and defined in gui/StandardProperties.cpp.
namespace detail {
MORVANE_API void CheckOwnClassInfo(const TClassInfo& Info, const std::type_info& Type);
}
template <class T>
const TClassInfo& ClassInfoOf() {
    const TClassInfo& Info = T::ClassInfo();
    detail::CheckOwnClassInfo(Info, typeid(T));
    return Info;
}
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TPersistent>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TFont>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TPen>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TSizeConstraints>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TComponent>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TControl>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TWinControl>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TCustomControl>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TGraphicControl>();
template <>
MORVANE_API const TClassInfo& ClassInfoOf<TForm>();

// A property reached by a dotted path ("Font.Name") from an instance of a class.
struct MORVANE_API TPropertyRef {
    TPersistent* Instance = nullptr;
    const TPropInfo* Info = nullptr;
};
MORVANE_API std::optional<TPropertyRef> FindPropertyPath(TPersistent& Instance,
                                                         const TClassInfo& Class,
                                                         std::string_view Path);

// --- Class information ------------------------------------------------------------------------

template <class T>
void TClassInfo::SetFactory() {
    if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                  std::is_constructible_v<T, TComponent*>)
        FFactory = [](TComponent* Owner) -> TComponent* { return new T(Owner); };
}

template <class T, class TBase>
TClassInfo TClassInfo::Make(std::string Name, std::vector<TPropInfo> Published,
                            std::vector<TPropInfo> Defined) {
    static_assert(std::is_base_of_v<TBase, T>, "TBase must be a base of T");
    TClassInfo Info(std::move(Name), typeid(T), &ClassInfoOf<TBase>(), std::move(Published),
                    std::move(Defined));
    Info.SetFactory<T>();
    return Info;
}

template <class T>
TClassInfo TClassInfo::MakeRoot(std::string Name, std::vector<TPropInfo> Published) {
    TClassInfo Info(std::move(Name), typeid(T), nullptr, std::move(Published), {});
    Info.SetFactory<T>();
    return Info;
}

}  // namespace morvane
