/*
 * Turns the command-line words into one action on a stored form and an exit code. RunFormTool
 * calls Dispatch, which matches the command together with its exact argument count and runs its
 * function, or prints the usage. The functions that need a backend create their session before
 * they load the form; locals die in reverse order, so the form is gone before the session ends.
 * Failures travel up as exceptions, and RunFormTool prints them to Err and returns kToolFailed.
 */
#include "FormTool.h"

#include <memory>
#include <new>
#include <optional>
#include <ostream>

#include "FormScript.h"
#include "core/Streams.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "platform/startup/StartupScope.h"

namespace morvane {

namespace {

const char* const kUsage =
    "usage: morvane-form palette\n"
    "       morvane-form check FILE\n"
    "       morvane-form render FILE OUT.png\n"
    "       morvane-form run FILE --script SCRIPT\n"
    "       morvane-form show FILE\n"
    "       morvane-form --help | --version\n";

const char* const kHelp =
    "Reads, checks, renders and drives stored forms headless.\n"
    "  palette                    lists the classes a form may use\n"
    "  check FILE                 reads FILE and reports its first error\n"
    "  render FILE OUT.png        renders the form of FILE into OUT.png\n"
    "  run FILE --script SCRIPT   shows the form of FILE and runs the steps of SCRIPT\n"
    "  show FILE                  opens the form of FILE in a window until it is closed\n"
    "  --help                     shows this text\n"
    "  --version                  shows the version\n";

// The headless backend for one command: the one installed already (a test's), or a new one
// that is reset when the command ends. Handler errors leave the loop, so a failing step fails.
class THeadlessSession {
  public:
    // With a backend already installed, just the exception policy is changed and the old one
    // remembered. Otherwise FOwn starts a headless one with the same Rethrow policy.
    THeadlessSession() {
        if (HasBackend()) {
            FPolicy = Application().ExceptionPolicy();
            Application().SetExceptionPolicy(TExceptionPolicy::Rethrow);
        } else {
            FOwn.emplace(TStartWish::Headless, TExceptionPolicy::Rethrow);
        }
        // The cast gives null if the installed backend is of another kind. Render and Run refuse
        // to go on then, while Check needs no window and carries on.
        FBackend = dynamic_cast<THeadlessBackend*>(&Backend());
    }
    // An empty FOwn means the backend was there before, so its policy is put back. HasBackend is
    // asked again because the backend may have been removed in the meantime.
    ~THeadlessSession() {
        if (!FOwn && HasBackend()) Application().SetExceptionPolicy(FPolicy);
    }
    // A copy would put the saved policy back a second time.
    THeadlessSession(const THeadlessSession&) = delete;
    THeadlessSession& operator=(const THeadlessSession&) = delete;

    // nullptr when another backend runs.
    THeadlessBackend* Headless() const { return FBackend; }

  private:
    std::optional<TStartupScope> FOwn;
    THeadlessBackend* FBackend = nullptr;
    // Holds the policy to put back, and has a meaning only while FOwn is empty.
    TExceptionPolicy FPolicy = TExceptionPolicy::Report;
};

// Takes the bytes as they are, line ends included. The length comes from the stream, so a zero
// byte does not cut the text short.
std::string ReadTextFile(const std::string& FileName) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName);
    return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                       static_cast<std::size_t>(Stream.Size()));
}

// Reads the form; events name methods the tool does not have, so their names are kept.
std::unique_ptr<TComponent> LoadForm(const std::string& FileName) {
    TFormReadOptions Options;
    Options.UnknownMethods = TUnknownMethods::Keep;
    // The caller owns the root from here on, so it is freed even when a later step throws.
    return std::unique_ptr<TComponent>(ReadComponent(ReadTextFile(FileName), Options));
}

// The result refers to Root itself and is valid only as long as the caller keeps the root alive.
TForm& AsForm(TComponent& Root, const std::string& FileName) {
    auto* Form = dynamic_cast<TForm*>(&Root);
    if (!Form)
        throw EInvalidOperation(FileName + ": the root is a " + Root.ClassName() + ", not a form");
    return *Form;
}

// Handling the pending messages after Show lets the window paint before its pixels are read or a
// script starts.
void ShowForm(TForm& Form) {
    Form.Show();
    Application().ProcessMessages();
}

// Every event of the root and of what it owns prints "NAME.EVENT(arguments)" as it fires.
void LogEvents(TComponent& Root, std::ostream& Out) {
    std::vector<TComponent*> All{&Root};
    // Takes what the root owns directly; components owned by those are not followed.
    for (int I = 0; I < Root.ComponentCount(); ++I) All.push_back(Root.Components(I));
    for (TComponent* C : All) {
        const TClassInfo* Class = FindClassOf(*C);
        // Without a registered class there is no property list to find events in, so such a
        // component stays silent.
        if (!Class) continue;
        const std::string Name = C->Name().empty() ? C->ClassName() : C->Name();
        for (const TPropInfo& P : Class->Properties()) {
            if (P.Kind() != TPropKind::Event) continue;
            // The sink outlives this loop, so it keeps its own copy of the prefix, such as
            // "Ok.OnClick". Out is held by reference and must last as long as events can fire.
            P.AttachSink(*C, [&Out, Prefix = Name + "." + P.Name()](const std::string& Args) {
                Out << Prefix << "(" << Args << ")\n";
            });
        }
    }
}

// Reads just the class registry, so it needs neither a session nor a form. Having no pages is
// reported but still counts as success.
int Palette(std::ostream& Out) {
    const std::vector<std::string> Pages = PalettePages();
    if (Pages.empty()) Out << "(no palette pages)\n";
    for (const std::string& Page : Pages) {
        Out << Page << "\n";
        for (const TClassInfo* Class : PaletteClasses(Page)) Out << "  " << Class->Name() << "\n";
    }
    return kToolOk;
}

// LoadForm throws at the first error, so reaching the output means the file was read. The root
// need not be a form here, as AsForm is not called.
int Check(const std::string& FileName, std::ostream& Out) {
    THeadlessSession Session;
    const auto Root = LoadForm(FileName);
    const int Count = Root->ComponentCount();
    Out << FileName << ": OK (" << FindClassOf(*Root)->Name() << " " << Root->Name() << " with "
        << Count << (Count == 1 ? " component" : " components") << ")\n";
    return kToolOk;
}

// The backend, the root's type and the window are all checked before SavePNG, so a failure up to
// there leaves the picture file untouched.
int Render(const std::string& FileName, const std::string& Picture, std::ostream& Out) {
    THeadlessSession Session;
    if (!Session.Headless()) throw EInvalidOperation("render needs the headless backend");
    const auto Root = LoadForm(FileName);
    TForm& Form = AsForm(*Root, FileName);
    ShowForm(Form);
    THeadlessWindow* Window = Session.Headless()->WindowOf(Form);
    if (!Window) throw EInvalidOperation(FileName + ": the form has no window");
    Window->SavePNG(Picture);
    Out << Picture << ": " << Window->Pixels().Width() << " x " << Window->Pixels().Height()
        << "\n";
    return kToolOk;
}

int Run(const std::string& FileName, const std::string& ScriptName, std::ostream& Out) {
    THeadlessSession Session;
    if (!Session.Headless()) throw EInvalidOperation("run needs the headless backend");
    // Read before the form is loaded, so a missing script fails before any event is logged or
    // anything is shown.
    const std::string Script = ReadTextFile(ScriptName);
    const auto Root = LoadForm(FileName);
    TForm& Form = AsForm(*Root, FileName);
    // Attached before the form is shown, so the events that showing it fires are printed too.
    LogEvents(Form, Out);
    ShowForm(Form);
    RunFormScript(ScriptName, Script, Form, *Session.Headless(), Out);
    return kToolOk;
}

// The form live on the display; a display that is named but fails, or none named, is an error.
int Show(const std::string& FileName) {
    // Must come before the form is loaded and outlive it, as the form needs the display while it
    // exists.
    const TStartupScope Session;
    if (!Session.Windowed()) throw EInvalidOperation("show needs a display: " + Session.Note());
    const auto Root = LoadForm(FileName);
    TForm& Form = AsForm(*Root, FileName);
    // Set before Run because the message loop serves the main form, and closing that form ends it.
    Application().SetMainForm(&Form);
    Application().Run();
    return kToolOk;
}

// A known command with the wrong number of words falls through to the usage: "render a.form" has
// two words where three are needed. No words at all give an empty command, which ends there too.
// Help goes to Out, the usage after a mistake to Err.
int Dispatch(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    const std::string Command = Args.empty() ? std::string() : Args[0];
    if (Command == "--help" && Args.size() == 1) {
        Out << kUsage << kHelp;
        return 0;
    }
    if (Command == "--version" && Args.size() == 1) {
        Out << "morvane-form " MORVANE_VERSION "\n";
        return 0;
    }
    if (Command == "palette" && Args.size() == 1) return Palette(Out);
    if (Command == "check" && Args.size() == 2) return Check(Args[1], Out);
    if (Command == "render" && Args.size() == 3) return Render(Args[1], Args[2], Out);
    if (Command == "run" && Args.size() == 4 && Args[2] == "--script")
        return Run(Args[1], Args[3], Out);
    if (Command == "show" && Args.size() == 2) return Show(Args[1]);
    Err << kUsage;
    return kToolUsage;
}

}  // namespace

int RunFormTool(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    try {
        return Dispatch(Args, Out, Err);
    } catch (const EFormError& E) {
        // Args[1] exists here because a form is read only by commands whose second word is its
        // file. The output looks like "a.form:12:5: reason". This handler stands before the
        // general one because handlers are tried in order.
        Err << Args[1] << ":" << E.Line() << ":" << E.Column() << ": " << E.Reason() << "\n";
    } catch (const Exception& E) {
        Err << E.Message() << "\n";
    } catch (const std::bad_alloc&) {
        Err << "Not enough memory\n";
    }
    // Each handler above ends here. An exception of any other type is not caught and reaches the
    // caller.
    return kToolFailed;
}

}  // namespace morvane
