/*
 * Plays a script of one-line commands against a live form, using simulated mouse and keyboard
 * input, and writes what is asked for to a stream. RunFormScript cuts the text into lines, splits
 * each into words with TLine, and hands it to a single TScriptRunner, so one input driver serves
 * the whole script. Play chooses the command and checks the word count before any argument is
 * read. The helpers convert words or raise EScriptError with a bare reason, and RunFormScript puts
 * the script name and line number in front.
 */
#include "FormScript.h"

#include <cctype>
#include <ostream>
#include <sstream>
#include <vector>

#include "gfx/Color32.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Messages.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "platform/headless/InputDriver.h"

namespace morvane {

namespace {

struct TKeyName {
    const char* Name;
    int Key;
};

// Searched without regard to case by Key, which treats 0 as "not found", so an entry needs a
// nonzero code. Letters and digits are left out because Key derives their codes itself.
constexpr TKeyName kKeys[] = {
    {"VK_BACK", VK_BACK},     {"VK_TAB", VK_TAB},         {"VK_RETURN", VK_RETURN},
    {"VK_SHIFT", VK_SHIFT},   {"VK_CONTROL", VK_CONTROL}, {"VK_MENU", VK_MENU},
    {"VK_ESCAPE", VK_ESCAPE}, {"VK_SPACE", VK_SPACE},     {"VK_PRIOR", VK_PRIOR},
    {"VK_NEXT", VK_NEXT},     {"VK_END", VK_END},         {"VK_HOME", VK_HOME},
    {"VK_LEFT", VK_LEFT},     {"VK_UP", VK_UP},           {"VK_RIGHT", VK_RIGHT},
    {"VK_DOWN", VK_DOWN},     {"VK_INSERT", VK_INSERT},   {"VK_DELETE", VK_DELETE},
    {"VK_APPS", VK_APPS},     {"VK_F1", VK_F1},           {"VK_F2", VK_F2},
    {"VK_F3", VK_F3},         {"VK_F4", VK_F4},           {"VK_F5", VK_F5},
    {"VK_F6", VK_F6},         {"VK_F7", VK_F7},           {"VK_F8", VK_F8},
    {"VK_F9", VK_F9},         {"VK_F10", VK_F10},         {"VK_F11", VK_F11},
    {"VK_F12", VK_F12},       {"VK_ADD", VK_ADD},         {"VK_SUBTRACT", VK_SUBTRACT},
};

// A line split into words; Rest(i) is the text from word i on, as written.
class TLine {
  public:
    // Spaces and tabs both separate words, in runs of any length. "click  Ok 5 7" gives four words
    // that start at 0, 7, 10 and 12.
    explicit TLine(const std::string& Text) : FText(Text) {
        std::size_t I = 0;
        while (I < Text.size()) {
            while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t')) ++I;
            // Blanks at the end of a line lead here. Without this exit they would add an empty
            // word and upset the argument counts.
            if (I >= Text.size()) break;
            const std::size_t Start = I;
            while (I < Text.size() && Text[I] != ' ' && Text[I] != '\t') ++I;
            FStarts.push_back(Start);
            FWords.push_back(Text.substr(Start, I - Start));
        }
    }
    std::size_t Count() const { return FWords.size(); }
    // There is no range check: callers test Count, mostly through Args, before they ask for a
    // word.
    const std::string& Word(std::size_t I) const { return FWords[I]; }
    // Blanks inside and after the text survive, so "type a  b" types both spaces and a file name
    // may contain some. Past the last word the result is empty.
    std::string Rest(std::size_t I) const {
        return I < FWords.size() ? FText.substr(FStarts[I]) : std::string();
    }

  private:
    std::string FText;
    std::vector<std::string> FWords;
    // FStarts[i] is the offset in FText at which FWords[i] begins, so the two must grow together.
    std::vector<std::size_t> FStarts;
};

// Keeps references to the form, the backend and the stream, so all three must outlive it.
class TScriptRunner {
  public:
    TScriptRunner(TForm& Form, THeadlessBackend& Backend, std::ostream& Out)
        : FForm(Form), FBackend(Backend), FDriver(Backend), FOut(Out) {}

    // L must hold at least one word. The limits given to Args count the command word too: 4 means
    // three arguments.
    void Play(const TLine& L) {
        const std::string Command = LowerCase(L.Word(0));
        if (Command == "move") {
            Args(L, 4, 4);
            FDriver.MoveTo(Control(L.Word(1)), Point(L, 2));
        } else if (Command == "press" || Command == "release" || Command == "click" ||
                   Command == "dblclick") {
            Args(L, 4, 5);
            const TControl& C = Control(L.Word(1));
            const TMouseButton Button = L.Count() == 5 ? ButtonOf(L.Word(4)) : mbLeft;
            // Press and Release take no position, so the pointer has to be moved first. Click and
            // DoubleClick are given the control and the point themselves.
            if (Command == "press" || Command == "release") FDriver.MoveTo(C, Point(L, 2));
            if (Command == "press") FDriver.Press(Button);
            if (Command == "release") FDriver.Release(Button);
            if (Command == "click") FDriver.Click(C, Point(L, 2), Button);
            if (Command == "dblclick") FDriver.DoubleClick(C, Point(L, 2), Button);
        } else if (Command == "wheel") {
            Args(L, 3, 3);
            FDriver.MoveTo(Control(L.Word(1)));
            FDriver.Wheel(Number(L.Word(2)));
        } else if (Command == "key") {
            Key(L);
        } else if (Command == "type") {
            if (L.Count() < 2) throw EScriptError("type needs the text to type");
            FDriver.TypeText(L.Rest(1));
        } else if (Command == "wait") {
            Args(L, 2, 2);
            const int Ms = Number(L.Word(1));
            // A wait of 0 is accepted; a negative one is refused before it reaches the clock.
            if (Ms < 0) throw EScriptError("wait needs a time of 0 ms or more");
            FBackend.AdvanceTime(Ms);
        } else if (Command == "print") {
            Args(L, 2, 2);
            Print(L.Word(1));
        } else if (Command == "shot") {
            if (L.Count() < 2) throw EScriptError("shot needs a file name");
            Settle();
            Window().SavePNG(L.Rest(1));
        } else if (Command == "pixel") {
            Args(L, 4, 4);
            Pixel(Control(L.Word(1)), Point(L, 2));
        } else {
            throw EScriptError("Unknown command " + L.Word(0));
        }
    }

  private:
    // The message counts without the command word: "click Ok 5" has three words where 4 or 5 are
    // needed, and reports "click takes 3 or 4 arguments".
    static void Args(const TLine& L, std::size_t Min, std::size_t Max) {
        if (L.Count() < Min || L.Count() > Max)
            throw EScriptError(L.Word(0) + " takes " + IntToStr(Min - 1) +
                               (Max > Min ? " or " + IntToStr(Max - 1) : std::string()) +
                               " arguments");
    }
    static int Number(const std::string& S) {
        int N = 0;
        if (!TryStrToInt(S, N)) throw EScriptError("'" + S + "' is not a number");
        return N;
    }
    // Reads the words First and First + 1, so the caller must have checked the count already.
    static TPoint Point(const TLine& L, std::size_t First) {
        return {Number(L.Word(First)), Number(L.Word(First + 1))};
    }
    static TMouseButton ButtonOf(const std::string& S) {
        if (SameText(S, "left")) return mbLeft;
        if (SameText(S, "right")) return mbRight;
        if (SameText(S, "middle")) return mbMiddle;
        throw EScriptError("Unknown button " + S + " (left, right or middle)");
    }

    // The form is compared first because FindComponent looks among the components it owns, not at
    // the form itself. The result is never null: a name that is not found raises.
    TComponent& Component(const std::string& Name) const {
        if (SameText(FForm.Name(), Name)) return FForm;
        if (TComponent* C = FForm.FindComponent(Name)) return *C;
        throw EScriptError("The form has no component named " + Name);
    }
    // A component that exists but is no TControl, such as a non-visual one, gets its own message
    // instead of "no component named".
    TControl& Control(const std::string& Name) const {
        auto* C = dynamic_cast<TControl*>(&Component(Name));
        if (!C) throw EScriptError(Name + " is not a control");
        return *C;
    }

    // Takes a key name and up to three modifiers in any order. Naming a modifier twice changes
    // nothing, as Shift is a set.
    void Key(const TLine& L) {
        Args(L, 2, 5);
        const std::string& Name = L.Word(1);
        int VirtualKey = 0;
        for (const TKeyName& K : kKeys)
            if (SameText(Name, K.Name)) VirtualKey = K.Key;
        // The virtual key codes of A to Z and 0 to 9 equal their uppercase ASCII codes, so "a"
        // becomes 65. The casts are needed because the character functions are undefined for
        // negative char values.
        if (!VirtualKey && Name.size() == 1 && std::isalnum(static_cast<unsigned char>(Name[0])))
            VirtualKey = std::toupper(static_cast<unsigned char>(Name[0]));
        if (!VirtualKey) throw EScriptError("Unknown key " + Name);
        TShiftState Shift;
        for (std::size_t I = 2; I < L.Count(); ++I) {
            const std::string& M = L.Word(I);
            if (SameText(M, "shift"))
                Shift.Include(ssShift);
            else if (SameText(M, "ctrl"))
                Shift.Include(ssCtrl);
            else if (SameText(M, "alt"))
                Shift.Include(ssAlt);
            else
                throw EScriptError("Unknown modifier " + M + " (shift, ctrl or alt)");
        }
        // Alt with a letter goes as the keyboard sends it, with its character, so the
        // accelerator of that letter fires.
        const bool Letter = Name.size() == 1 && std::isalpha(static_cast<unsigned char>(Name[0]));
        // Only Alt on its own takes this way. Alt with Shift or Ctrl, or Alt with a digit, goes
        // through PressKey.
        if (Letter && Shift == TShiftState{ssAlt})
            FDriver.AltLetter(Name[0]);
        else
            FDriver.PressKey(VirtualKey, Shift);
    }

    // The first dot ends the component name and the rest is the property path: "Edit1.Font.Name"
    // looks up "Edit1" and then "Font.Name". The value is read from the instance the path leads
    // to, which need not be the component.
    void Print(const std::string& Path) {
        const std::size_t Dot = Path.find('.');
        if (Dot == std::string::npos) throw EScriptError("print needs CONTROL.PROPERTY");
        TComponent& C = Component(Path.substr(0, Dot));
        const TClassInfo* Class = FindClassOf(C);
        if (!Class) throw EScriptError(C.ClassName() + " is not registered");
        const auto Ref = FindPropertyPath(C, *Class, Path.substr(Dot + 1));
        if (!Ref) throw EScriptError(Class->Name() + " has no property " + Path.substr(Dot + 1));
        if (Ref->Info->Kind() == TPropKind::Object)
            throw EScriptError(Path + " is an object; print one of its properties");
        FOut << Path << " = " << FormatPropertyValue(*Ref->Info, *Ref->Instance, &FForm) << "\n";
    }

    // Looked up at each use, so no window pointer is kept from one command to the next.
    THeadlessWindow& Window() const {
        THeadlessWindow* W = FBackend.WindowOf(FForm);
        if (!W) throw EScriptError("The form has no window");
        return *W;
    }
    // Paints what is pending, so pictures show the current state.
    void Settle() { Application().ProcessMessages(); }

    // The point goes from the control's client area to the screen and then back by the form's
    // client origin. For a control whose client area starts 40 right of and 60 below the form's,
    // (5, 2) reads pixel (45, 62). Settle comes first so that positions and pixels belong to the
    // same state.
    void Pixel(const TControl& C, TPoint P) {
        Settle();
        const TPoint Screen = C.ClientToScreen(P);
        const TPoint Origin = FForm.ClientOrigin();
        const TBitmap32& Pixels = Window().Pixels();
        const int X = Screen.X - Origin.X, Y = Screen.Y - Origin.Y;
        // Only the window's picture limits the point; it may lie outside the named control.
        if (X < 0 || Y < 0 || X >= Pixels.Width() || Y >= Pixels.Height())
            throw EScriptError("The point lies outside the form's window");
        const TColor32 Pixel = Pixels.Pixel(X, Y);
        // An opaque pixel prints six digits, as 112233 for 0xFF112233. Any other alpha is kept in
        // front, so 0x80112233 prints 80112233.
        std::string Hex = IntToHex(Pixel & 0xFFFFFF, 6);
        if (AlphaComponent(Pixel) != 255) Hex = IntToHex(Pixel, 8);
        FOut << C.Name() << " (" << P.X << ", " << P.Y << ") = #" << Hex << "\n";
    }

    TForm& FForm;
    THeadlessBackend& FBackend;
    TInputDriver FDriver;
    std::ostream& FOut;
};

}  // namespace

// Commands before the failing line have already acted on the form and printed their output;
// nothing is undone.
void RunFormScript(const std::string& ScriptName, const std::string& Script, TForm& Form,
                   THeadlessBackend& Backend, std::ostream& Out) {
    TScriptRunner Runner(Form, Backend, Out);
    std::istringstream Lines(Script);
    std::string Text;
    // Number rises for skipped lines as well, so an error names the line as an editor counts it.
    for (int Number = 1; std::getline(Lines, Text); ++Number) {
        // getline cuts at the line feed only. A carriage return left from a CRLF file would stick
        // to the last word and turn "7" into something that is not a number.
        if (!Text.empty() && Text.back() == '\r') Text.pop_back();
        const TLine L(Text);
        // The count is tested first because a blank line has no word 0. An indented "#" also
        // starts a comment, since the first word is examined, not the first column.
        if (L.Count() == 0 || L.Word(0)[0] == '#') continue;
        try {
            Runner.Play(L);
        } catch (const Exception& E) {
            // Catches every Exception, not just EScriptError, so errors from the form or from
            // saving a picture also get the line number. Exceptions of other types pass through
            // unchanged.
            throw EScriptError(ScriptName + ":" + IntToStr(Number) + ": " + E.Message());
        }
    }
}

}  // namespace morvane
