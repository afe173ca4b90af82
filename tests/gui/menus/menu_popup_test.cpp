// The popup menu's nested loop: choosing by mouse and by keyboard, closing, the press outside
// that reaches the control below, context menus and destruction.

#include "gui/MenuFixture.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

TEST_F(MenuTest, ClickOnAnItemClosesTheMenuThenFiresItsClick) {
    bool OpenDuringClick = true;
    Save->OnClick = [&](TObject*) {
        OpenDuringClick = Menu->IsShowing() || VisibleMenuWindows() > 0;
        Clicked.push_back("Save");
    };
    int Popups = 0;
    Menu->OnPopup = [&](TObject*) { ++Popups; };
    bool SawHighlight = false;
    Script({[&] { MoveOnto(0, Save); },
            [&] {
                SawHighlight = Menu->HighlightedItem(0) == Save;
                Input().Click();
            }});
    Menu->Popup(200, 150);
    EXPECT_EQ(Popups, 1);
    EXPECT_TRUE(SawHighlight);
    EXPECT_EQ(Clicked, std::vector<std::string>{"Save"});
    EXPECT_FALSE(OpenDuringClick);
    EXPECT_EQ(VisibleMenuWindows(), 0);
    EXPECT_FALSE(Menu->IsShowing());
}

TEST_F(MenuTest, ClicksOnDisabledItemsAndSeparatorsKeepTheMenuOpen) {
    Script({[&] { MoveOnto(0, Disabled); }, [&] { Input().Click(); },
            [&] {
                Input().MoveToScreen({Middle(0, Save).X, Menu->ItemRect(0, Disabled).Top - 4});
            },
            [&] { Input().Click(); },
            [&] {
                EXPECT_EQ(Menu->OpenLevelCount(), 1);
                MoveOnto(0, Open);
            },
            [&] { Input().Click(); }});
    Menu->Popup(200, 150);
    EXPECT_EQ(Clicked, std::vector<std::string>{"&Open"});
}

struct TKeyCase {
    const char* Keys;  // "D" down, "U" up, "R" right, "L" left, "E" escape, "N" enter, else a char
    std::vector<std::string> Clicked;
};

class MenuKeyboardTest : public MenuTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(MenuKeyboardTest, KeysChooseOrClose) {
    std::vector<std::function<void()>> Steps;
    for (const char* K = GetParam().Keys; *K; ++K) {
        const char C = *K;
        Steps.push_back([this, C] {
            switch (C) {
                case 'D':
                    return Key(VK_DOWN);
                case 'U':
                    return Key(VK_UP);
                case 'R':
                    return Key(VK_RIGHT);
                case 'L':
                    return Key(VK_LEFT);
                case 'E':
                    return Key(VK_ESCAPE);
                case 'N':
                    return Key(VK_RETURN);
                default:
                    return Char(char32_t(C));
            }
        });
    }
    Script(Steps);
    Menu->Popup(200, 150);
    EXPECT_EQ(Clicked, GetParam().Clicked);
    EXPECT_EQ(VisibleMenuWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyboardTest,
    ::testing::Values(
        TKeyCase{"DN", {"&Open"}},
        // Down wraps and skips the separator and the disabled item.
        TKeyCase{"DDDDN", {"&Open"}}, TKeyCase{"UUN", {"&Save"}},
        // Right opens the submenu with its first item highlighted; opening fires its click.
        TKeyCase{"URDN", {"&More", "&Beta"}}, TKeyCase{"UNN", {"&More", "&Alpha"}},
        // Left and Escape close one level; Escape on the menu closes it.
        TKeyCase{"URLE", {"&More"}}, TKeyCase{"UREE", {"&More"}}, TKeyCase{"E", {}},
        // A marked letter chooses, or opens a submenu; an unmarked one does nothing.
        TKeyCase{"s", {"&Save"}}, TKeyCase{"S", {"&Save"}}, TKeyCase{"mb", {"&More", "&Beta"}},
        TKeyCase{"xE", {}},
        // The disabled item's letter highlights it but chooses nothing.
        TKeyCase{"dE", {}}));

TEST_F(MenuTest, APressOutsideClosesTheMenuAndThenReachesTheControlBelow) {
    TLog& L = Log;
    auto* Below = new TWinRecorder(*Form, "Below", Bounds(10, 200, 100, 40), L);
    PumpIdle();
    const TPoint Target = Below->ClientToScreen({20, 10});
    Script({[&] { Input().MoveToScreen(Target); }, [&] { Input().Press(); }});
    Menu->Popup(200, 150);
    // Closed, nothing chosen, and the press has not arrived yet: it waits until Popup returned.
    EXPECT_TRUE(Clicked.empty());
    EXPECT_EQ(VisibleMenuWindows(), 0);
    EXPECT_EQ(std::count(L.begin(), L.end(), "Below ldown 20,10"), 0);
    Input().Release();
    const auto Down = std::find(L.begin(), L.end(), "Below ldown 20,10");
    const auto Up = std::find(L.begin(), L.end(), "Below lup 20,10");
    ASSERT_NE(Down, L.end());
    ASSERT_NE(Up, L.end());
    EXPECT_LT(Down, Up);
}

// A control that opens a drop-down menu on press, guarded the way a drop-down button is: the
// guard stays up until the first timer tick after the menu closed.
class TDropDown : public TWinRecorder {
  public:
    using TWinRecorder::TWinRecorder;
    TPopupMenu* DropMenu = nullptr;
    bool MenuShowing = false;
    int Opened = 0;
    int GuardedPresses = 0;

    void WndProc(TMessage& M) override {
        TWinRecorder::WndProc(M);
        if (M.Msg == WM_TIMER) {
            KillTimer(Handle(), 1);
            MenuShowing = false;
        }
        if (M.Msg != WM_LBUTTONDOWN && M.Msg != WM_LBUTTONDBLCLK) return;
        if (MenuShowing) {
            ++GuardedPresses;
            return;
        }
        MenuShowing = true;
        ++Opened;
        const TPoint At = ClientToScreen({0, Height()});
        DropMenu->Popup(At.X, At.Y);
        SetTimer(Handle(), 1, 1);
    }
};

TEST_F(MenuTest, ThePressThatClosesADropDownMenuReachesItsButtonWhileItIsGuarded) {
    auto* Button = new TDropDown(*Form, "Drop", Bounds(10, 10, 80, 24), Log);
    Button->DropMenu = Menu;
    PumpIdle();
    // The release of the opening press comes while the menu is open; the next press, on the
    // button again, closes it.
    Script({[&] { Input().Release(); }, [&] { Input().Press(); }});
    Input().MoveTo(*Button);
    Input().Press();
    EXPECT_EQ(Button->Opened, 1);
    EXPECT_EQ(Button->GuardedPresses, 1);
    Input().Release();
    AdvanceTime(5);
    EXPECT_FALSE(Button->MenuShowing);
}

// Shortcuts of the focused control's popup menu, then of its parents' menus, click their item
// before the control hears the key; disabled items (and items in disabled submenus) do not.
TEST_F(MenuTest, ShortcutsOfTheFocusedControlsMenusClickTheirItems) {
    TWinRecorder Panel(*Form, "Panel", Bounds(10, 10, 300, 200), Log);
    TWinRecorder Box(Panel, "Box", Bounds(10, 10, 100, 40), Log);
    Box.Recorded = {WM_KEYDOWN};
    Box.SetTabStop(true);
    Save->SetShortCut(ShortCut('S', {ssCtrl}));
    Alpha->SetShortCut(ShortCut(VK_F5, {}));
    Disabled->SetShortCut(ShortCut('D', {ssCtrl}));
    auto* Own = new TPopupMenu(Form);
    TMenuItem* Copy = AddItem(Own->Items(), "&Copy");
    Copy->SetShortCut(ShortCut('C', {ssCtrl}));
    Panel.SetPopupMenu(Menu);
    Box.SetPopupMenu(Own);
    Box.SetFocus();
    Log.clear();
    Input().PressKey('C', {ssCtrl});  // the box's own menu
    Input().PressKey('S', {ssCtrl});  // not there: the panel's
    Input().PressKey(VK_F5);          // in a submenu
    Input().PressKey('D', {ssCtrl});  // disabled: the box gets the key
    More->SetEnabled(false);
    Input().PressKey(VK_F5);  // its submenu is disabled now
    EXPECT_EQ(Clicked, (std::vector<std::string>{"&Copy", "&Save", "&Alpha"}));
    // The box hears the Ctrl presses, and only the two keys no item took.
    EXPECT_EQ(Log, (TLog{"Box keydown 17", "Box keydown 17", "Box keydown 17", "Box keydown 68",
                         "Box keydown 116"}));
}

TEST_F(MenuTest, RightClickShowsTheControlsMenuAtThePointer) {
    auto* Target = new TWinRecorder(*Form, "Target", Bounds(50, 50, 100, 60), Log);
    Target->SetPopupMenu(Menu);
    PumpIdle();
    TComponent* ShownFor = nullptr;
    Menu->OnPopup = [&](TObject*) { ShownFor = Menu->PopupComponent(); };
    TRect Shown;
    Script({[&] {
        Shown = Menu->LevelBounds(0);
        Key(VK_ESCAPE);
    }});
    Input().Click(*Target, {30, 20}, mbRight);
    EXPECT_EQ(ShownFor, Target);
    EXPECT_EQ(Shown.TopLeft(), Target->ClientToScreen({30, 20}));

    // Without AutoPopup the right click shows nothing.
    Menu->SetAutoPopup(false);
    ShownFor = nullptr;
    Input().Click(*Target, {30, 20}, mbRight);
    EXPECT_EQ(ShownFor, nullptr);
}

TEST_F(MenuTest, DestroyingTheMenuClearsReferencesAndClosesItWhenOpen) {
    auto* Target = new TWinRecorder(*Form, "Target", Bounds(50, 50, 100, 60), Log);
    Target->SetPopupMenu(Menu);
    Script({[&] { delete Menu; }});
    Menu->Popup(200, 150);
    EXPECT_EQ(Target->PopupMenu(), nullptr);
    EXPECT_EQ(VisibleMenuWindows(), 0);
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(MenuTest, AnItemFreedWhileTheMenuIsOpenLeavesIt) {
    int OpenY = 0, SaveY = 0, MoreY = 0, Height = 0;
    Script({[&] {
                OpenY = Middle(0, Open).Y;
                SaveY = Middle(0, Save).Y;
                MoreY = Middle(0, More).Y;
                Height = Menu->LevelBounds(0).Height();
                MoveOnto(0, Save);
            },
            [&] { delete Save; },
            [&] {
                // The rows below move up by one row; the highlight went with the item.
                EXPECT_EQ(Middle(0, More).Y, MoreY - (SaveY - OpenY));
                EXPECT_EQ(Menu->LevelBounds(0).Height(), Height - (SaveY - OpenY));
                EXPECT_EQ(Menu->HighlightedItem(0), nullptr);
                Key(VK_ESCAPE);
            }});
    Menu->Popup(200, 150);
    EXPECT_EQ(Menu->Items()->Count(), 4);
}

TEST_F(MenuTest, AMenuWithoutVisibleItemsShowsNothing) {
    for (int I = 0; I < Menu->Items()->Count(); ++I) Menu->Items()->Items(I)->SetVisible(false);
    Menu->Popup(200, 150);  // returns at once: nothing to wait for
    EXPECT_EQ(VisibleMenuWindows(), 0);
}

}  // namespace
}  // namespace morvane
