// Writing form files. A component holds, in the file, the components of the root it carries:
// the root holds the root's non-visual components that live on their own, then its child
// controls; every component holds the children it lists (a menu its items, an item its
// sub-items) and every windowed control its own child controls. Components owned by something
// other than the root (a control's inner parts) are its owner's business and are not written.

#include "core/Streams.h"
#include "gui/kernel/Controls.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/FormSyntax.h"

namespace morvane {

namespace {

// The name a reference is written with, or "" when the target cannot be named from Root.
std::string ReferenceName(const TComponent* Target, const TComponent* Root) {
    // "nil" is an explicit empty reference. It is kept apart from the empty string, which means
    // that the target exists but has no name the file could use.
    if (!Target) return "nil";
    if (Target == Root) return Root->Name();
    // Names are taken from the root's own components alone, so a target owned by something else
    // falls through to the empty result. With a null Root, each target that is not null ends there
    // too.
    if (Root && Target->Owner() == Root) return Target->Name();
    return {};
}

// The kind picks the alternative read from the variant, so Value has to come from the same
// property: std::get throws when kind and alternative disagree. Indent matters just for string
// lists and binary data, which may run over several lines.
std::string FormatValue(const TPropInfo& P, const TPropValue& Value, const TComponent* Root,
                        const std::string& Indent) {
    switch (P.Kind()) {
        case TPropKind::Integer:
        case TPropKind::Int64:
        case TPropKind::Color: {
            const std::int64_t N = std::get<std::int64_t>(Value);
            // Identifiers are optional here: a number without a name is written as digits, while
            // an enumeration value without one is an error.
            const std::string_view Name = P.Idents() ? P.Idents()->NameOf(N) : std::string_view();
            return Name.empty() ? IntToStr(N) : std::string(Name);
        }
        case TPropKind::Boolean:
            return std::get<std::int64_t>(Value) ? "True" : "False";
        case TPropKind::Enumeration: {
            const std::int64_t N = std::get<std::int64_t>(Value);
            const std::string_view Name = P.Names()->Name(N);
            if (Name.empty())
                throw EWriteError(P.Name() + " has no name for the value " + IntToStr(N));
            return std::string(Name);
        }
        case TPropKind::Set: {
            const auto Bits = static_cast<std::uint64_t>(std::get<std::int64_t>(Value));
            std::string S = "[";
            for (int I = 0; I < 64; ++I) {
                if (!(Bits & (std::uint64_t(1) << I))) continue;
                const std::string_view Name = P.Names()->Name(I);
                if (Name.empty())
                    throw EWriteError(P.Name() + " has no name for the element " + IntToStr(I));
                // A size above 1 means that an element already follows the bracket, so the
                // separator is due.
                if (S.size() > 1) S += ", ";
                S += Name;
            }
            return S + "]";
        }
        case TPropKind::String:
            return FormStringLiteral(std::get<std::string>(Value));
        case TPropKind::Strings:
            return FormStringList(std::get<std::vector<std::string>>(Value), Indent + "  ");
        case TPropKind::Binary:
            return FormBinary(std::get<std::vector<std::uint8_t>>(Value), Indent + "  ");
        case TPropKind::Component:
            return ReferenceName(std::get<TComponent*>(Value), Root);
        // Neither kind has a single value to spell: WriteProperties expands an object into dotted
        // names and writes an event as its method name before getting here.
        case TPropKind::Object:
        case TPropKind::Event:
            break;
    }
    throw EWriteError(P.Name() + " has no value to write");
}

// Builds the text depth first in FOut. Write moves that text out, so a writer serves one call.
class TFormWriter {
  public:
    explicit TFormWriter(TComponent& Root) : FRoot(Root) {}

    std::string Write() {
        WriteObject(FRoot, "");
        return std::move(FOut);
    }

  private:
    void WriteObject(TComponent& C, const std::string& Indent) {
        const TClassInfo* Class = FindClassOf(C);
        if (!Class) throw EWriteError("Class " + C.ClassName() + " is not registered");
        FOut += Indent + "object ";
        if (!C.Name().empty()) FOut += C.Name() + ": ";
        FOut += Class->Name() + "\n";
        const std::string Inner = Indent + "  ";
        WriteProperties(C, Class->Properties(), "", Inner);
        WriteProperties(C, Class->DefinedProperties(), "", Inner);
        // Controls are skipped because the loop over Controls writes them, and components with a
        // parent because their parent lists them in GetChildren. Without these tests they would
        // appear twice.
        if (&C == &FRoot)
            for (int I = 0; I < C.ComponentCount(); ++I) {
                TComponent* Owned = C.Components(I);
                if (!dynamic_cast<TControl*>(Owned) && !Owned->HasParent())
                    WriteObject(*Owned, Inner);
            }
        // The owner test keeps out children that belong to a component other than the root, here
        // and in the control loop below.
        C.GetChildren([&](TComponent* Child) {
            if (Child->Owner() == &FRoot) WriteObject(*Child, Inner);
        });
        if (auto* W = dynamic_cast<TWinControl*>(&C))
            for (int I = 0; I < W->ControlCount(); ++I)
                if (W->Controls(I)->Owner() == &FRoot) WriteObject(*W->Controls(I), Inner);
        FOut += Indent + "end\n";
    }

    // Sub-objects recurse with a longer prefix at the same indent: Name inside Font is written as
    // "Font.Name", not as a nested object.
    void WriteProperties(TPersistent& Instance, const std::vector<TPropInfo>& Props,
                         const std::string& Prefix, const std::string& Indent) {
        for (const TPropInfo& P : Props) {
            const std::string Name = Prefix + P.Name();
            switch (P.Kind()) {
                case TPropKind::Object:
                    // Stored covers the sub-object as a whole. Defaults are compared for each
                    // property inside it, so a stored sub-object with nothing changed may add no
                    // line.
                    if (P.Stored(Instance)) {
                        TPersistent& Sub = P.SubObject(Instance);
                        WriteProperties(Sub, P.ObjectClass()->Properties(), Name + ".", Indent);
                        WriteProperties(Sub, P.ObjectClass()->DefinedProperties(), Name + ".",
                                        Indent);
                    }
                    break;
                case TPropKind::Event: {
                    const std::string Method = P.HandlerName(Instance);
                    if (!Method.empty() && P.Stored(Instance)) Line(Indent, Name, Method);
                    break;
                }
                default:
                    if (!P.ShouldWrite(Instance)) break;
                    const std::string Text = FormatValue(P, P.Get(Instance), &FRoot, Indent);
                    // A reference that cannot be named gives empty text. Its line is dropped,
                    // since "Name = " with nothing behind it would hold no value.
                    if (!Text.empty()) Line(Indent, Name, Text);
                    break;
            }
        }
    }

    void Line(const std::string& Indent, const std::string& Name, const std::string& Value) {
        FOut += Indent + Name + " = " + Value + "\n";
    }

    TComponent& FRoot;
    std::string FOut;
};

}  // namespace

std::string WriteComponent(TComponent& Root) {
    return TFormWriter(Root).Write();
}

void WriteComponentFile(TComponent& Root, const std::string& FileName) {
    // The text is complete before the file is opened, so an EWriteError raised while building it
    // comes before the file is touched.
    const std::string Text = WriteComponent(Root);
    TFileStream File(FileName, fmCreate);
    File.WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
}

std::string FormatPropertyValue(const TPropInfo& Info, TPersistent& Instance,
                                const TComponent* Root) {
    // Events are answered here because FormatValue refuses them. An event without a handler shows
    // as "nil", whereas the writer leaves its line out.
    if (Info.Kind() == TPropKind::Event) {
        const std::string Method = Info.HandlerName(Instance);
        return Method.empty() ? "nil" : Method;
    }
    return FormatValue(Info, Info.Get(Instance), Root, "");
}

}  // namespace morvane
