// A program that leaves a form to the application and never ends its backend: the form is freed
// while static objects are destroyed at exit, and must find everything it unregisters from
// still there. The sanitized build reports a use after free otherwise; the program exits 0 when
// all is well.
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessScope.h"

// Never ended by the program (kept where the leak checker sees it).
morvane::THeadlessScope* Session = nullptr;

int main() {
    using namespace morvane;
    Session = new THeadlessScope;
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, 200, 100);
    Form->Show();
    Application().ProcessMessages();
    return 0;
}
