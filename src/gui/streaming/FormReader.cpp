// Reading form files: the parsed tree becomes components. Everything the file creates is owned
// by the root, so a failure frees it all by freeing the root (or, when reading into an existing
// root, the components created so far, last first).

#include <algorithm>
#include <new>

#include "core/Streams.h"
#include "gui/kernel/Controls.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/FormSyntax.h"

namespace morvane {

namespace {

[[noreturn]] void Fail(TFormPos Pos, const std::string& Message) {
    throw EFormError(Pos.Line, Pos.Column, Message);
}

// Runs a setter (or Loaded); the library's errors become form errors at Pos. So does running
// out of memory, which a hostile value (a form of 100000 x 100000 pixels) can cause.
template <class F>
void At(TFormPos Pos, F&& Step) {
    // A form error from a nested step keeps its own position, which is nearer the cause than Pos,
    // so it is caught ahead of the general Exception. Exceptions of other types pass through
    // unchanged.
    try {
        Step();
    } catch (const EFormError&) {
        throw;
    } catch (const Exception& E) {
        Fail(Pos, E.Message());
    } catch (const std::bad_alloc&) {
        Fail(Pos, "Not enough memory for this value");
    }
}

std::string RangeText(const TPropInfo& P) {
    return IntToStr(P.MinValue()) + ".." + IntToStr(P.MaxValue());
}

// A file value in the shape of the property's kind.
TPropValue Convert(const TPropInfo& P, const TFormValue& V) {
    const std::string Of = " for " + P.Name();
    switch (P.Kind()) {
        case TPropKind::Integer:
        case TPropKind::Int64:
        case TPropKind::Color: {
            // The value is a literal or a name from the property's own identifier table, if it has
            // one. Both go through the same range check below.
            std::int64_t N = V.Int;
            if (V.Kind == TFormValue::Ident) {
                const auto Named = P.Idents() ? P.Idents()->ValueOf(V.Text) : std::nullopt;
                if (!Named) Fail(V.Pos, "Unknown value '" + V.Text + "'" + Of);
                N = *Named;
            } else if (V.Kind != TFormValue::Integer) {
                Fail(V.Pos, "Integer expected" + Of);
            }
            if (N < P.MinValue() || N > P.MaxValue())
                Fail(V.Pos, IntToStr(N) + " is out of range" + Of + " (" + RangeText(P) + ")");
            return N;
        }
        case TPropKind::Boolean:
            // Only the two words are accepted, not 1 or 0, though the result is carried as an
            // integer, as for the ordinals below.
            if (V.Kind == TFormValue::Ident && SameText(V.Text, "True")) return std::int64_t(1);
            if (V.Kind == TFormValue::Ident && SameText(V.Text, "False")) return std::int64_t(0);
            Fail(V.Pos, "True or False expected" + Of);
        case TPropKind::Enumeration: {
            if (V.Kind != TFormValue::Ident) Fail(V.Pos, "Identifier expected" + Of);
            const int Ordinal = P.Names()->Ordinal(V.Text);
            if (Ordinal < 0) Fail(V.Pos, "Unknown value '" + V.Text + "'" + Of);
            return std::int64_t(Ordinal);
        }
        case TPropKind::Set: {
            if (V.Kind != TFormValue::Set) Fail(V.Pos, "Set expected" + Of);
            // Each name sets the bit of its ordinal, so ordinals 0 and 2 give binary 101, which is
            // 5. A repeated name sets the same bit again, and an empty set gives 0.
            std::uint64_t Bits = 0;
            for (const auto& [Name, Pos] : V.Idents) {
                const int Ordinal = P.Names()->Ordinal(Name);
                if (Ordinal < 0) Fail(Pos, "Unknown value '" + Name + "'" + Of);
                Bits |= std::uint64_t(1) << Ordinal;
            }
            return static_cast<std::int64_t>(Bits);
        }
        case TPropKind::String:
            if (V.Kind != TFormValue::String) Fail(V.Pos, "String expected" + Of);
            return V.Text;
        case TPropKind::Strings:
            if (V.Kind != TFormValue::List) Fail(V.Pos, "String list expected" + Of);
            return V.Strings;
        case TPropKind::Binary:
            if (V.Kind != TFormValue::Binary) Fail(V.Pos, "Binary data expected" + Of);
            return V.Bytes;
        // Assign deals with these three kinds before it calls Convert, as they have no plain
        // value.
        case TPropKind::Object:
        case TPropKind::Component:
        case TPropKind::Event:
            break;
    }
    Fail(V.Pos, "Value expected" + Of);
}

// Holds the alignment of every window being loaded; Release lets each catch up, parents first
// (a parent's alignment sizes its children before they align theirs).
class TAlignHold {
  public:
    // Loading lists each container ahead of its contents, so FHeld gets parents before children,
    // the order Release needs. Components that are not windowed controls are passed over.
    explicit TAlignHold(const std::vector<std::pair<TComponent*, TFormPos>>& Loading) {
        for (const auto& Entry : Loading)
            if (auto* W = dynamic_cast<TWinControl*>(Entry.first)) {
                W->DisableAlign();
                FHeld.push_back({W, W->LiveToken(), Entry.second});
            }
    }
    ~TAlignHold() {
        // Matters when loading fails; after a completed Release the list is empty. The try is
        // inside the loop, so one control's error does not leave the others with alignment
        // disabled, and no exception escapes the destructor, which would end the program.
        for (const THeld& H : FHeld) try {
                if (H.Alive.Alive()) H.Control->EnableAlign();
            } catch (...) {  // the reading failed already; that error is the one reported
            }
    }
    TAlignHold(const TAlignHold&) = delete;
    TAlignHold& operator=(const TAlignHold&) = delete;

    void Release() {
        // The list is taken out first, so that each DisableAlign is matched by only one
        // EnableAlign: the destructor then finds nothing, or just the controls not reached here.
        std::vector<THeld> Held;
        Held.swap(FHeld);
        for (std::size_t I = 0; I < Held.size(); ++I) {
            try {
                if (Held[I].Alive.Alive()) At(Held[I].Pos, [&] { Held[I].Control->EnableAlign(); });
            } catch (...) {
                // The control that threw counts as done. With three held and an error at index 1,
                // only index 2 goes back for the destructor.
                FHeld.assign(Held.begin() + std::ptrdiff_t(I) + 1, Held.end());
                throw;
            }
        }
    }

  private:
    struct THeld {
        TWinControl* Control;
        // Tells whether Control still exists; asked before each EnableAlign.
        TLiveToken Alive;
        TFormPos Pos;
    };
    std::vector<THeld> FHeld;
};

// Loads one parsed tree, once. It creates or adopts the root, then works depth first, setting
// properties and creating children. What had to wait follows: references, sibling positions, the
// Loaded calls and alignment. An exception on the way leaves FCommitted false, and the destructor
// then removes what was created.
class TFormLoader {
  public:
    explicit TFormLoader(const TFormReadOptions& Options) : FOptions(Options) {}
    TFormLoader(const TFormLoader&) = delete;
    TFormLoader& operator=(const TFormLoader&) = delete;

    // Frees what was created, unless the reading finished.
    ~TFormLoader() {
        if (FCommitted) return;
        if (FCreatedRoot) {
            delete FCreatedRoot;
            return;
        }
        // The caller's own root is not deleted. The token check skips a child that has already
        // gone, for example along with another one deleted before it.
        for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
            if (It->second.Alive()) delete It->first;
        // FRoot is still null if the failure came before a root was settled, as with an
        // unregistered class.
        if (FRoot) FRoot->SetLoading(false);
    }

    // With Existing given, that component is filled in; otherwise a new root is created under
    // Options.Owner. Returns the root in both cases.
    TComponent* Load(const TFormObject& Tree, TComponent* Existing) {
        const TClassInfo& Class = RootClass(Tree, Existing);
        if (Existing) {
            FRoot = Existing;
        } else {
            FRoot = FCreatedRoot = Class.Create(FOptions.Owner);
        }
        Begin(*FRoot, Tree);
        ReadObject(Tree, *FRoot, Class);
        // References come after the whole tree, since a target may stand later in the file. Loaded
        // comes last of all, so that it sees references and positions in place.
        ResolveReferences();
        AssignPositions();
        // Every window aligns its children once, after all of them are loaded, not at each
        // child's Loaded (that made loading cost the cube of the sibling count).
        TAlignHold Hold(FLoading);
        // Runs in creation order, so a container's Loaded comes before those of its contents.
        for (const auto& Entry : FLoading) At(Entry.second, [&] { Entry.first->Loaded(); });
        // A class whose Loaded does not reach the base's still ends up loaded.
        for (const auto& Entry : FLoading) Entry.first->SetLoading(false);
        Hold.Release();
        // Nothing after this can throw; from here on the destructor leaves the components alone.
        FCommitted = true;
        return FRoot;
    }

  private:
    // A component property waiting for its target, kept by name until all objects exist. With a
    // dotted path, Instance is the sub-object that has the property, not the component.
    struct TReference {
        TPersistent* Instance;
        const TPropInfo* Info;
        std::string Name;
        TFormPos Pos;
    };
    // A place among siblings, already converted and range checked, waiting until the siblings
    // exist.
    struct TPosition {
        TPersistent* Instance;
        const TPropInfo* Info;
        std::int64_t Value;
        TFormPos Pos;
    };

    static const TClassInfo& FindOrFail(const TFormObject& O) {
        const TClassInfo* Class = FindClass(O.ClassName);
        if (!Class) Fail(O.ClassPos, "Class " + O.ClassName + " not found");
        return *Class;
    }

    // An existing root needs a registered class with the file's class name, but it need not be
    // creatable, as nothing is created for it. A file written for its ancestor class is refused.
    const TClassInfo& RootClass(const TFormObject& Tree, TComponent* Existing) {
        if (Existing) {
            const TClassInfo* Class = FindClassOf(*Existing);
            if (!Class)
                Fail(Tree.ClassPos, "Class " + Existing->ClassName() + " is not registered");
            if (!SameText(Class->Name(), Tree.ClassName))
                Fail(Tree.ClassPos,
                     "The file holds a " + Tree.ClassName + ", not a " + Class->Name());
            return *Class;
        }
        const TClassInfo& Class = FindOrFail(Tree);
        if (!Class.CanCreate()) Fail(Tree.ClassPos, "Class " + Class.Name() + " cannot be created");
        return Class;
    }

    // Marks a new component loading and names it.
    void Begin(TComponent& C, const TFormObject& O) {
        // The flag goes up before the name and the properties are set, so their setters run in the
        // loading state. The FLoading entry later brings the Loaded call and clears the flag.
        C.SetLoading(true);
        FLoading.emplace_back(&C, O.Pos);
        if (!O.Name.empty()) At(O.NamePos, [&] { C.SetName(O.Name); });
    }

    // Calls itself through CreateChild; the parser's depth limit bounds the recursion.
    void ReadObject(const TFormObject& O, TComponent& Instance, const TClassInfo& Class) {
        for (const TFormProperty& P : O.Properties) Assign(Instance, Class, P);
        for (const TFormObject& Child : O.Children) CreateChild(Child, Instance, Class);
    }

    void CreateChild(const TFormObject& O, TComponent& Container,
                     const TClassInfo& ContainerClass) {
        const TClassInfo& Class = FindOrFail(O);
        if (!Class.CanCreate()) Fail(O.ClassPos, "Class " + Class.Name() + " cannot be created");
        // The root is the owner at every depth, while Container is only where the component is
        // placed. That lets FindNamed look names up from the root alone.
        TComponent* C = Class.Create(FRoot);
        // Recorded at once, so that a failure in the steps below still frees the component when
        // the root is the caller's.
        FCreated.emplace_back(C, C->LiveToken());
        Begin(*C, O);
        // Controls need a windowed container; other components are offered to the container, which
        // may refuse them. Either way the component is placed before its own properties are read.
        if (auto* Control = dynamic_cast<TControl*>(C)) {
            auto* Parent = dynamic_cast<TWinControl*>(&Container);
            if (!Parent)
                Fail(O.Pos,
                     "A " + Class.Name() + " cannot be placed inside a non-windowed component");
            At(O.Pos, [&] { Control->SetParent(Parent); });
        } else {
            bool Accepted = false;
            At(O.Pos, [&] { Accepted = Container.AcceptChild(C); });
            if (!Accepted)
                Fail(O.Pos,
                     "A " + Class.Name() + " cannot be placed inside a " + ContainerClass.Name());
        }
        ReadObject(O, *C, Class);
    }

    // Sorts a property by kind: events are bound, component references wait for ResolveReferences,
    // a sub-object as such is refused, and the rest is converted and set at once, sibling
    // positions excepted.
    void Assign(TComponent& Instance, const TClassInfo& Class, const TFormProperty& P) {
        const auto Ref = FindPropertyPath(Instance, Class, P.Name);
        if (!Ref) Fail(P.Pos, "Unknown property " + P.Name + " of " + Class.Name());
        const TPropInfo& Info = *Ref->Info;
        const TFormValue& V = P.Value;
        switch (Info.Kind()) {
            case TPropKind::Object:
                Fail(P.Pos, P.Name + " is an object; set its properties (" + P.Name + ".Name)");
            case TPropKind::Event:
                return BindEvent(*Ref->Instance, Info, V);
            case TPropKind::Component:
                if (V.Kind != TFormValue::Ident)
                    Fail(V.Pos, "Component name expected for " + Info.Name());
                // Clearing needs no target, so nil is applied right away.
                if (SameText(V.Text, "nil"))
                    At(V.Pos, [&] { Info.Set(*Ref->Instance, static_cast<TComponent*>(nullptr)); });
                else
                    FReferences.push_back({Ref->Instance, &Info, V.Text, V.Pos});
                return;
            default:
                break;
        }
        // Conversion comes first even for sibling positions, so that a wrong type or range is
        // reported here, though the assignment waits.
        TPropValue Value = Convert(Info, V);
        if (Info.SiblingPosition()) {
            // The std::get needs an integer in Value, so a sibling position must be of a kind that
            // Convert returns as one.
            FPositions.push_back({Ref->Instance, &Info, std::get<std::int64_t>(Value), V.Pos});
            return;
        }
        At(P.Pos, [&] { Info.Set(*Ref->Instance, Value); });
    }

    void BindEvent(TPersistent& Instance, const TPropInfo& Info, const TFormValue& V) {
        if (V.Kind != TFormValue::Ident) Fail(V.Pos, "Method name expected for " + Info.Name());
        if (SameText(V.Text, "nil")) {
            Info.BindMethod(Instance, "", nullptr);
            return;
        }
        // Having no Methods table counts as not finding the method. Unless UnknownMethods is Fail,
        // the name still goes to BindMethod, with a null handler.
        const std::any* Handler = FOptions.Methods ? FOptions.Methods->Find(V.Text) : nullptr;
        if (!Handler && FOptions.UnknownMethods == TUnknownMethods::Fail)
            Fail(V.Pos, "Method " + V.Text + " not found");
        if (!Info.BindMethod(Instance, V.Text, Handler))
            Fail(V.Pos, "Method " + V.Text + " does not fit " + Info.Name());
    }

    TComponent* FindNamed(const std::string& Name) const {
        // Compared separately, so that a reference can also point to the root itself.
        if (SameText(FRoot->Name(), Name)) return FRoot;
        return FRoot->FindComponent(Name);
    }

    void ResolveReferences() {
        for (const TReference& R : FReferences) {
            TComponent* Target = FindNamed(R.Name);
            if (!Target) Fail(R.Pos, "Component " + R.Name + " not found");
            At(R.Pos, [&] { R.Info->Set(*R.Instance, Target); });
        }
    }

    // Lowest first, so that each lands where it asks to be.
    void AssignPositions() {
        // Values 2, 0, 1 are set as 0, 1, 2, and equal values keep their file order because the
        // sort is stable. The list mixes the children of all containers; sorting it whole also
        // sorts it within each one.
        std::stable_sort(FPositions.begin(), FPositions.end(),
                         [](const TPosition& A, const TPosition& B) { return A.Value < B.Value; });
        for (const TPosition& P : FPositions) At(P.Pos, [&] { P.Info->Set(*P.Instance, P.Value); });
    }

    // Held by reference, so the options must outlive the loader.
    const TFormReadOptions& FOptions;
    TComponent* FRoot = nullptr;
    // Set only when Load made the root itself; it decides whether the destructor deletes the root.
    TComponent* FCreatedRoot = nullptr;
    std::vector<std::pair<TComponent*, TLiveToken>> FCreated;  // children, in creation order
    std::vector<std::pair<TComponent*, TFormPos>> FLoading;    // everything, root first
    std::vector<TReference> FReferences;
    std::vector<TPosition> FPositions;
    bool FCommitted = false;
};

}  // namespace

TComponent* ReadComponent(std::string_view Text, const TFormReadOptions& Options) {
    const TFormObject Tree = ParseFormText(Text);
    TFormLoader Loader(Options);
    return Loader.Load(Tree, nullptr);
}

// Parsing comes first, so a syntax error is thrown before Root is touched. If loading fails later,
// the created components are freed, but property values already set on Root stay.
void ReadComponentInto(TComponent& Root, std::string_view Text, const TFormReadOptions& Options) {
    const TFormObject Tree = ParseFormText(Text);
    TFormLoader Loader(Options);
    Loader.Load(Tree, &Root);
}

TComponent* ReadComponentFile(const std::string& FileName, const TFormReadOptions& Options) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName);
    // Only a view into the stream's memory, so Stream has to live until ReadComponent returns.
    const std::string_view Text(reinterpret_cast<const char*>(Stream.Memory()),
                                static_cast<std::size_t>(Stream.Size()));
    return ReadComponent(Text, Options);
}

}  // namespace morvane
