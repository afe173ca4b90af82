// hello: a first program with the Morvane controls. A form with a skinned button that drops
// a menu, a progress bar that a timer moves, and a tree check list.
//
//   hello                     opens the window; renders hello.png when no display is named
//   hello --screenshot F.png  renders the form headless after two seconds and writes its picture
//   hello --help              says so

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "buttons/MVButton.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Timers.h"
#include "gui/menus/Menus.h"
#include "gui/widgets/StdCtrls.h"
#include "package/MVPackage.h"
#include "panels/ALProgressBar.h"
#include "platform/startup/StartupScope.h"
#include "treechecklist/ModernTreeCheckList.h"

using namespace morvane;

namespace {

const char* const kUsage =
    "usage: hello [--screenshot FILE.png]\n"
    "  without options: opens the window (writes hello.png when no display is named)\n"
    "  --screenshot FILE.png: renders the window headless and writes its picture\n";

// The form, made in code: every control is owned by the form and goes with it.
TForm* MakeHelloForm() {
    auto* Form = new TForm(&Application());
    Form->SetCaption("Hello, Morvane");
    Form->SetBounds(100, 100, 420, 330);

    auto* Status = new TLabel(Form);
    Status->SetParent(Form);
    Status->SetBounds(140, 24, 260, 20);
    Status->SetCaption("Export: nothing chosen yet");

    // A skinned button with a drop-down menu: a click opens the menu below the button.
    auto* Menu = new TPopupMenu(Form);
    for (const char* Format : {"PNG picture", "PDF document", "Plain text"}) {
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption(Format);
        Item->OnClick = [Status, Format](TObject*) {
            Status->SetCaption(std::string("Export: ") + Format);
        };
        Menu->Items()->Add(Item);
    }
    auto* Export = new TMVButton(Form);
    Export->SetParent(Form);
    Export->SetBounds(16, 16, 110, 30);
    Export->SetCaption("&Export");
    Export->SetDropdownMenu(Menu);

    // A progress bar that a timer moves one step every 40 ms, round and round.
    auto* Bar = new TALProgressBar(Form);
    Bar->SetParent(Form);
    Bar->SetBounds(16, 62, 388, 22);
    Bar->SetPosTextPrefix("Copying: ");
    auto* Timer = new TTimer(Form);
    Timer->SetInterval(40);
    Timer->OnTimer = [Bar](TObject*) { Bar->SetPosition((Bar->Position() + 1) % 101); };

    // A tree check list: sections of items, each item with its sub-items.
    auto* Tree = new TModernTreeCheckList(Form);
    Tree->SetParent(Form);
    Tree->SetBounds(16, 100, 388, 214);
    TModernTreeCheckListSection* Backup = Tree->Sections().Add("What to back up", true);
    TModernTreeCheckListItem* Documents = Backup->Items().Add("Documents", "2.1 GB", "");
    Documents->SubItems().Add("Letters", "120 MB", true);
    Documents->SubItems().Add("Invoices", "86 MB", false);
    TModernTreeCheckListItem* Pictures = Backup->Items().Add("Pictures", "18.4 GB", "");
    Pictures->SubItems().Add("Holidays", "12 GB", true);
    Pictures->SubItems().Add("Family", "6.4 GB", true);
    return Form;
}

// Opens the window when a display is named, else renders the form headless into Screenshot
// (hello.png when none was asked for) after two seconds on the virtual clock.
int Run(const std::string& Screenshot) {
    const TPackageScope Package;  // the units start before the first control is made
    const TStartupScope Session(Screenshot.empty() ? TStartWish::Window : TStartWish::Headless);
    TForm* Form = MakeHelloForm();
    Application().SetMainForm(Form);
    Form->Show();
    if (Session.Windowed()) {
        Application().Run();
        return 0;
    }
    Session.Headless()->AdvanceTime(2000);  // the timer fires 50 times
    Application().ProcessMessages();
    THeadlessWindow* Window = Session.Headless()->WindowOf(*Form);
    if (!Window) throw EInvalidOperation("the form has no window");
    const std::string File = Screenshot.empty() ? "hello.png" : Screenshot;
    Window->SavePNG(File);
    if (Screenshot.empty()) std::printf("%s: ", Session.Note().c_str());
    std::printf("wrote %s\n", File.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string First = argc > 1 ? argv[1] : "";
    try {
        if (argc == 2 && First == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argc == 3 && First == "--screenshot") return Run(argv[2]);
        if (argc == 1) return Run("");
        std::fprintf(stderr, "hello: unknown arguments (try --help)\n");
        return 2;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "hello: %s\n", E.what());
        return 1;
    }
}
