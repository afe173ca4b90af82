#pragma once
// MenuTest: an InputTest with a popup menu on the form and a script that works the menu while
// its nested loop runs (each step fires from a timer, 10 ms after the one before).
//
//     Script({[&] { MoveOnto(0, Save); }, [&] { Input().Click(); }});
//     Menu->Popup(200, 150);   // returns once the script has closed the menu
//
// A menu still open after the last step stalls the loop, which fails the test (ELoopStalled).

#include <functional>
#include <string>
#include <vector>

#include "gui/InputFixture.h"
#include "gui/kernel/Application.h"
#include "gui/menus/Menus.h"

namespace morvane {

class MenuTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        Form = &ShowForm(Bounds(100, 100, 400, 300));
        Menu = new TPopupMenu(Form);
        Open = AddItem(Menu->Items(), "&Open");
        Save = AddItem(Menu->Items(), "&Save");
        AddItem(Menu->Items(), "-");
        Disabled = AddItem(Menu->Items(), "&Disabled");
        Disabled->SetEnabled(false);
        More = AddItem(Menu->Items(), "&More");
        Alpha = AddItem(More, "&Alpha");
        Beta = AddItem(More, "&Beta");
    }

    // A new item under Parent, owned by the form, that writes its caption to Clicked.
    TMenuItem* AddItem(TMenuItem* Parent, const std::string& Caption) {
        auto* Item = new TMenuItem(Form);
        Item->SetCaption(Caption);
        Item->OnClick = [this, Item](TObject*) { Clicked.push_back(Item->Caption()); };
        Parent->Add(Item);
        return Item;
    }

    void Script(std::vector<std::function<void()>> Steps) {
        FSteps = std::move(Steps);
        FNext = 0;
        TApplication& App = Application();
        App.Timers().Set(ScriptKey(), App.NowMs(), 10, [this] {
            if (FNext >= FSteps.size()) {
                Application().Timers().Kill(ScriptKey());
                return;
            }
            FSteps[FNext++]();
        });
    }

    // The middle of an item's row in an open level, on the screen.
    TPoint Middle(int Level, const TMenuItem* Item) const {
        const TRect R = Menu->ItemRect(Level, Item);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void MoveOnto(int Level, const TMenuItem* Item) { Input().MoveToScreen(Middle(Level, Item)); }

    // The window of an open level.
    THeadlessWindow& LevelWindow(int Level) {
        const TRect B = Menu->LevelBounds(Level);
        THeadlessWindow* W = Headless().WindowAt({B.Left + 1, B.Top + 1});
        if (!W || W->Kind() != TNativeWindowKind::Popup)
            throw EInvalidOperation("no menu window at that level");
        return *W;
    }

    // Keys go to the innermost level's window, as a display gives them to an open menu.
    void Key(int VirtualKey) {
        TNativeKeyEvent E;
        E.kind = TNativeKeyEvent::Down;
        E.virtualKey = VirtualKey;
        Headless().QueueKey(LevelWindow(Menu->OpenLevelCount() - 1), E);
    }
    void Char(char32_t C) {
        TNativeKeyEvent E;
        E.kind = TNativeKeyEvent::Char;
        E.character = C;
        Headless().QueueKey(LevelWindow(Menu->OpenLevelCount() - 1), E);
    }

    // The popup windows still showing.
    int VisibleMenuWindows() const {
        int N = 0;
        for (const THeadlessWindow* W : const_cast<MenuTest*>(this)->Headless().Windows())
            if (W->Kind() == TNativeWindowKind::Popup && W->Visible()) ++N;
        return N;
    }

    TRecordingForm* Form = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem *Open = nullptr, *Save = nullptr, *Disabled = nullptr, *More = nullptr;
    TMenuItem *Alpha = nullptr, *Beta = nullptr;
    std::vector<std::string> Clicked;

  private:
    TTimerKey ScriptKey() const {
        return {reinterpret_cast<std::uintptr_t>(this), 7, TTimerKind::Component};
    }
    std::vector<std::function<void()>> FSteps;
    std::size_t FNext = 0;
};

}  // namespace morvane
