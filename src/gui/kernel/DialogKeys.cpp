// Dialog handling: Tab and the arrows move the focus, Enter and Escape reach the default and
// cancel buttons, and accelerator characters find the control that marks them.

#include <algorithm>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Input.h"

namespace morvane {
namespace {

// Enter and Escape click their button only when no modifier is held.
bool NoModifiers() {
    return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

bool Usable(const TControl* Button) {
    return Button && Button->Showing() && Button->IsEnabledInTree();
}

// The last button under Container (depth first, back to front) that is Default (or Cancel) and
// usable.
TControl* UsableButton(const TWinControl& Container, bool Default) {
    TControl* Found = nullptr;
    for (int I = 0; I < Container.ControlCount(); ++I) {
        TControl* C = Container.Controls(I);
        if (auto* B = dynamic_cast<IDialogButton*>(C);
            B && (Default ? B->IsDefaultButton() : B->IsCancelButton()) && Usable(C))
            Found = C;
        if (const TWinControl* W = C->AsWinControl())
            if (TControl* Inner = UsableButton(*W, Default)) Found = Inner;
    }
    return Found;
}

// The form's default (or cancel) button; while it cannot be used (it is on a hidden page, say),
// another usable one that is Default (or Cancel), as any of them would answer on the classic
// platform.
bool ClickFormButton(TForm& Form, bool Default) {
    TControl* Button = Default ? Form.DefaultButton() : Form.CancelButton();
    if (!Usable(Button)) Button = UsableButton(Form, Default);
    if (!Button) return false;
    Button->Click();
    return true;
}

}  // namespace

bool IsAccel(char32_t Char, const std::string& Caption) {
    // As the classic library reads a caption, the last marker counts.
    char32_t Marked = 0;
    for (std::size_t Pos = 0; Pos < Caption.size();) {
        if (Utf8Next(Caption, Pos) != '&' || Pos >= Caption.size()) continue;
        const char32_t Next = Utf8Next(Caption, Pos);
        // "&&" is a plain "&": the search goes on after it.
        if (Next != '&') Marked = Next;
    }
    return Marked != 0 && SameText(Utf8Encode(Marked), Utf8Encode(Char));
}

TWinControl* FindNextControl(const TWinControl& Container, const TWinControl* Current,
                             TTabDirection Direction, TTabScope Scope) {
    std::vector<TWinControl*> List;
    Container.GetTabOrderList(List);
    if (List.empty()) return nullptr;
    const int Count = static_cast<int>(List.size());
    const auto Found = std::find(List.begin(), List.end(), Current);
    const bool Forward = Direction == TTabDirection::Forward;
    // Without a current window the walk starts from the end it would wrap at.
    const int Start = Found != List.end() ? static_cast<int>(Found - List.begin())
                      : Forward           ? Count - 1
                                          : 0;
    int I = Start;
    do {
        I = Forward ? (I + 1) % Count : (I + Count - 1) % Count;
        TWinControl* W = List[static_cast<std::size_t>(I)];
        const bool InScope =
            Scope == TTabScope::TabStops ? W->TabStop() : W->Parent() == &Container;
        if (InScope && W->CanFocus()) return W;
    } while (I != Start);
    return nullptr;
}

bool SelectNext(const TWinControl& Container, const TWinControl* Current, TTabDirection Direction,
                TTabScope Scope) {
    TWinControl* Next = FindNextControl(Container, Current, Direction, Scope);
    if (!Next) return false;
    Next->SetFocus();
    return true;
}

void FormDialogKey(TForm& Form, TMessage& Message) {
    const int Key = static_cast<int>(Message.WParam);
    const bool Alt = GetKeyState(VK_MENU) < 0;
    TWinControl* Active = Form.ActiveControl();
    if (!Alt && Key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        const TTabDirection Direction =
            GetKeyState(VK_SHIFT) < 0 ? TTabDirection::Backward : TTabDirection::Forward;
        SelectNext(Form, Active, Direction, TTabScope::TabStops);
        Message.Result = 1;
        return;
    }
    if (!Alt && Key >= VK_LEFT && Key <= VK_DOWN && Active && Active->Parent()) {
        const TTabDirection Direction =
            (Key == VK_RIGHT || Key == VK_DOWN) ? TTabDirection::Forward : TTabDirection::Backward;
        SelectNext(*Active->Parent(), Active, Direction, TTabScope::Siblings);
        Message.Result = 1;
        return;
    }
    // A control may answer for itself (a button that is the default, a page control's
    // Ctrl+Tab); then the form's own buttons.
    const TLiveToken FormAlive = Form.LiveToken();
    Form.Broadcast(Message);
    if (Message.Result != 0 || !FormAlive.Alive() || !NoModifiers()) return;
    if (Key == VK_RETURN && ClickFormButton(Form, true)) Message.Result = 1;
    if (Key == VK_ESCAPE && ClickFormButton(Form, false)) Message.Result = 1;
}

}  // namespace morvane
