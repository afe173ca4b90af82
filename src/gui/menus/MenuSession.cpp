// An open popup menu: the nested loop, the mouse and the keys (the rules are at the top of
// gui/Menus.h), and the press that closed the menu handed on to what lies under the pointer.

#include <algorithm>
#include <deque>

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Hints.h"
#include "gui/kernel/Input.h"
#include "gui/kernel/Screen.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/menus/MenuWindow.h"

namespace morvane {
namespace {

// Runs a popup menu as a modal session: RunMenu puts a TMenuSession on the stack, and its Run
// opens the first level and turns a nested loop until FDone is set. The level windows pass their
// events to Mouse and Key, which move highlights, open and close levels, or choose an item.
// FLevels is ordered by depth, with the deepest level at the back. Event handlers can free items
// or the menu itself, so live tokens are checked after calls that may run them.
constexpr unsigned CM_RELAYPRESS = CM_BASE + 0x200;

// Whether a form takes input now: while modal forms run, only the last one does.
bool TakesInput(const TForm& Form) {
    const TForm* Modal = nullptr;
    for (const TForm* F : Forms())
        if (F->Modal()) Modal = F;
    return !Modal || Modal == &Form;
}

// Hands the press that closed a menu to the form under the pointer. It is posted, so it comes
// after Popup has returned (and the code that opened the menu has gone on) but before any input
// that followed it, as the press would have come had there been no menu.
class TMenuPressRelay final : public TWinControl {
  public:
    TMenuPressRelay() : TWinControl(&Application()) {
        FTopLevel = true;
        Instance() = this;
    }
    ~TMenuPressRelay() override {
        // Clearing the pointer lets a later Post create a new relay instead of using a destroyed
        // one.
        if (Instance() == this) Instance() = nullptr;
    }

    static void Post(const TNativeMouseEvent& Press) {
        TMenuPressRelay* Relay = Instance() ? Instance() : new TMenuPressRelay;
        // The press is queued before its message is posted, so each message finds its own press at
        // the front of FPending.
        Relay->FPending.push_back(Press);
        PostMessage(Relay->Handle(), CM_RELAYPRESS);
    }

  protected:
    void Dispatch(TMessage& Message) override {
        if (Message.Msg != CM_RELAYPRESS) return TWinControl::Dispatch(Message);
        if (FPending.empty()) return;
        TNativeMouseEvent Press = FPending.front();
        // Taken off the queue before delivery, because the form's handlers may open another menu
        // and relay a further press.
        FPending.pop_front();
        // The target is looked up at delivery, not when the press happened: code that ran after
        // the menu may have moved or closed forms meanwhile.
        TControl* Under = FindDragTarget(Press.screen, {capAllowDisabled});
        TForm* Form = Under ? GetParentForm(Under) : nullptr;
        if (!Form || !TakesInput(*Form)) return;
        // The press arrived through a menu window, so its client point is worked out anew for the
        // receiving form.
        Press.client = Form->ScreenToClient(Press.screen);
        Form->NativeMouse(Press);
    }

  private:
    static TMenuPressRelay*& Instance() {
        static TMenuPressRelay* Relay = nullptr;
        return Relay;
    }
    std::deque<TNativeMouseEvent> FPending;
};

}  // namespace

// --- The popup menu's entry points ----------------------------------------------------------

TMenuItem* TPopupMenu::RunMenu(TPoint ScreenPos) {
    TMenuSession Session(*this);
    return Session.Run(ScreenPos);
}

void TPopupMenu::CloseMenu() {
    if (FSession) FSession->CloseAll();
}

void TPopupMenu::ItemsChanged() {
    if (FSession) FSession->ItemsChanged();
}

int TPopupMenu::OpenLevelCount() const {
    // A finished session counts as closed at once, although its levels exist until Run cleans up.
    return FSession && !FSession->Done() ? FSession->LevelCount() : 0;
}

const TMenuLevel& TPopupMenu::OpenLevel(int Level) const {
    if (Level < 0 || Level >= OpenLevelCount())
        throw EListError(Format("Menu level %d is not open", Level));
    return FSession->Level(Level);
}

TRect TPopupMenu::LevelBounds(int Level) const {
    return OpenLevel(Level).Bounds();
}

TMenuItem* TPopupMenu::HighlightedItem(int Level) const {
    const TMenuLevel& L = OpenLevel(Level);
    // With nothing highlighted the row is -1, for which RowItem gives null.
    return L.RowItem(L.Highlight());
}

TRect TPopupMenu::ItemRect(int Level, const TMenuItem* Item) const {
    const TMenuLevel& L = OpenLevel(Level);
    const int Row = L.RowOf(Item);
    return Row < 0 ? TRect{} : L.RowScreenRect(Row);
}

// --- The session ------------------------------------------------------------------------------

TMenuSession::TMenuSession(TPopupMenu& Menu) : FMenu(&Menu), FMenuAlive(Menu.LiveToken()) {}

// Covers the ways out of Run that skip its own cleanup, such as a first level without rows or an
// exception. After a normal Run the steps repeat without effect. The mouse is released before the
// levels go, since the first level's window holds it.
TMenuSession::~TMenuSession() {
    StopDelay();
    ReleaseMouse();
    FLevels.clear();
    FRetired.clear();
    if (FMenuAlive.Alive() && FMenu->FSession == this) FMenu->FSession = nullptr;
}

bool TMenuSession::InitialCues() const {
    int Always = 0;
    SystemParametersInfo(SPI_GETKEYBOARDCUES, 0, &Always, 0);
    if (Always) return true;
    const auto* Control = dynamic_cast<const TControl*>(FMenu->PopupComponent());
    const TForm* Form = Control ? GetParentForm(Control) : nullptr;
    // A set UISF_HIDEACCEL bit means the form hides its underlines, and the menu then starts
    // without them too. Without a form they are also hidden until a key is used.
    return Form && (const_cast<TForm*>(Form)->Perform(WM_QUERYUISTATE) & UISF_HIDEACCEL) == 0;
}

TMenuItem* TMenuSession::Run(TPoint At) {
    // A menu takes over the mouse: hints go, and whoever held the mouse lets go.
    HintCancel();
    if (TControl* Capture = GetCaptureControl()) Capture->Perform(WM_CANCELMODE);
    // The WM_CANCELMODE handler may have freed the menu, so FMenu must not be touched before this
    // check.
    if (!FMenuAlive.Alive()) return nullptr;
    FAt = At;
    // Fixed once for the session, so submenus are fitted to the same monitor as the first level.
    FWorkArea = Screen().MonitorFromPoint(At).WorkareaRect();
    FShowAccel = InitialCues();
    FMenu->FSession = this;
    if (!OpenLevel(*FMenu->Items())) return nullptr;
    // The first level alone takes the mouse, whichever level the pointer is over; Hit finds the
    // right one from screen coordinates.
    FLevels.front()->CaptureMouse(true);
    FCaptured = true;

    Application().RunNestedLoop([this] { return FDone; });

    StopDelay();
    ReleaseMouse();
    FLevels.clear();
    FRetired.clear();
    if (FMenuAlive.Alive()) FMenu->FSession = nullptr;
    // Posted last, once the menu windows are gone and the mouse is free, so the press can find
    // what was beneath them.
    if (FReplay) TMenuPressRelay::Post(*FReplay);
    // An item freed after it was chosen is reported as no choice.
    return FChosen && FChosenAlive.Alive() ? FChosen : nullptr;
}

bool TMenuSession::OpenLevel(TMenuItem& Parent) {
    auto Level = std::make_unique<TMenuLevel>(*this, Parent);
    // A level without visible rows is dropped before it joins FLevels, so an open level starts
    // with at least one row.
    if (!Level->Layout(FMenu->Images())) return false;
    FLevels.push_back(std::move(Level));
    // The level must already be in FLevels here, as PlaceLevel finds it and its parent by index.
    FLevels.back()->Show(PlaceLevel(LevelCount() - 1));
    return true;
}

TRect TMenuSession::PlaceLevel(int Level) const {
    const TMenuLevel& L = *FLevels[std::size_t(Level)];
    if (Level == 0) return PlaceMenu(L.Size(), FAt, FMenu->Alignment(), FWorkArea);
    const TMenuLevel& Parent = *FLevels[std::size_t(Level - 1)];
    const int Row = std::max(Parent.RowOf(L.ParentItem()), 0);
    return PlaceSubmenu(L.Size(), Parent.RowScreenRect(Row), Parent.Bounds(), FWorkArea);
}

void TMenuSession::CloseLevelsAbove(int Level) {
    // Level itself stays open: with four levels open and Level 1, levels 3 and 2 are closed and 0
    // and 1 remain.
    while (LevelCount() > Level + 1) {
        FLevels.back()->Hide();
        // Kept rather than destroyed, because the event being handled may have come in through
        // this very level, whose method is then still running. The next event, the delay or the
        // end of Run empties the list.
        FRetired.push_back(std::move(FLevels.back()));
        FLevels.pop_back();
    }
}

void TMenuSession::CloseAll() {
    StopDelay();
    FDone = true;
    ReleaseMouse();
    // The levels are only hidden, since the caller may be inside one of them; Run destroys them
    // after the loop ends.
    for (auto& L : FLevels) L->Hide();
}

void TMenuSession::ReleaseMouse() {
    if (FCaptured && !FLevels.empty()) FLevels.front()->CaptureMouse(false);
    FCaptured = false;
}

void TMenuSession::Choose(TMenuItem* Item) {
    FChosen = Item;
    FChosenAlive = Item->LiveToken();
    CloseAll();
}

void TMenuSession::OpenSubmenu(int Level, int Row, bool HighlightFirst) {
    TMenuItem* Item = FLevels[std::size_t(Level)]->RowItem(Row);
    if (!Item || !Item->Enabled()) return;
    StopDelay();
    CloseLevelsAbove(Level);
    // The item hears that its submenu opens, so a handler can fill it.
    const TLiveToken ItemAlive = Item->LiveToken();
    CallEvent(Item->OnClick, Item);
    // The handler may have closed the menu, freed it or the item, or closed this level. Any of
    // these ends the opening here.
    if (FDone || !FMenuAlive.Alive() || !ItemAlive.Alive() || Level >= LevelCount()) return;
    CloseLevelsAbove(Level);
    // The row is looked up again, because a handler that changes the items can shift it: a new
    // item inserted above moves row 2 to row 3.
    const int At = FLevels[std::size_t(Level)]->RowOf(Item);
    if (At < 0 || !HasVisibleItems(*Item)) return;
    FLevels[std::size_t(Level)]->SetHighlight(At);
    if (!OpenLevel(*Item)) return;
    // The new level is now the deepest, so this lands on its first selectable row. Opening by
    // mouse leaves it without a highlight.
    if (HighlightFirst) MoveHighlight(1);
}

void TMenuSession::ItemsChanged() {
    if (FDone || !FMenuAlive.Alive()) return;
    // Goes from the first level down, because a submenu is placed against its parent's rows and
    // bounds, which must be up to date by then.
    for (int L = 0; L < LevelCount(); ++L) {
        TMenuLevel& Level = *FLevels[std::size_t(L)];
        const TMenuItem* Parent = Level.ParentItem();
        // A submenu stays open while its parent item lives, is enabled and still has a row in the
        // level above. The first level needs just a living parent.
        const bool Shown =
            Parent &&
            (L == 0 || (Parent->Enabled() && FLevels[std::size_t(L - 1)]->RowOf(Parent) >= 0));
        if (!Shown || !Level.Layout(FMenu->Images())) {
            if (L == 0) return CloseAll();
            // Closes level L and all deeper ones, which hang from it.
            CloseLevelsAbove(L - 1);
            return;
        }
        Level.Show(PlaceLevel(L));
    }
}

// --- The mouse --------------------------------------------------------------------------------

std::pair<int, int> TMenuSession::Hit(TPoint Screen) const {
    // Searched from the deepest level, because a submenu overlaps its parent and the point must
    // count for the submenu. A point on a level's frame gives that level with row -1.
    for (int L = LevelCount() - 1; L >= 0; --L) {
        const TMenuLevel& Level = *FLevels[std::size_t(L)];
        if (Level.Bounds().Contains(Screen)) return {L, Level.RowAt(Screen)};
    }
    return {-1, -1};
}

void TMenuSession::Mouse(const TNativeMouseEvent& e) {
    FRetired.clear();
    if (FDone) return;
    TrackModifierKeys(e.shift);
    const auto [Level, Row] = Hit(e.screen);
    switch (e.kind) {
        case TNativeMouseEvent::Move:
            if (Level < 0)
                PointerOutside();
            else
                Hover(Level, Row);
            break;
        case TNativeMouseEvent::Press:
            SetKeyDown(MouseButtonKey(MouseButtonOf(e.button)), true);
            if (Level >= 0) {
                Press(Level, Row);
            } else {
                // The press is kept for the relay in Run, so one click both closes the menu and
                // acts on what lies under it.
                FReplay = e;
                CloseAll();
            }
            break;
        case TNativeMouseEvent::Release:
            SetKeyDown(MouseButtonKey(MouseButtonOf(e.button)), false);
            // A release outside the levels does nothing, so letting go of the button there leaves
            // the menu open.
            if (Level >= 0) Release(Level, Row);
            break;
        default:
            break;
    }
}

void TMenuSession::HighlightPath(int UpToLevel) {
    // Puts each highlight back on the item whose submenu is open. With three levels and UpToLevel
    // 2, levels 0 and 1 are corrected and level 2 is left alone.
    for (int L = 0; L < UpToLevel && L + 1 < LevelCount(); ++L) {
        TMenuLevel& Level = *FLevels[std::size_t(L)];
        Level.SetHighlight(Level.RowOf(FLevels[std::size_t(L + 1)]->ParentItem()));
    }
}

void TMenuSession::Hover(int Level, int Row) {
    HighlightPath(Level);
    // Reaching a submenu keeps it: a wait to close it from its parent is over.
    if (FDelayLevel >= 0 && FDelayLevel < Level) StopDelay();
    TMenuLevel& L = *FLevels[std::size_t(Level)];
    const TMenuItem* Item = L.RowItem(Row);
    if (!Item || Item->IsLine()) Row = -1;
    // Moves within one row stop here; otherwise each would restart the delay and a submenu would
    // not open while the pointer kept moving.
    if (Row == L.Highlight()) return;
    L.SetHighlight(Row);
    const TMenuItem* OpenChild =
        LevelCount() > Level + 1 ? FLevels[std::size_t(Level + 1)]->ParentItem() : nullptr;
    // Back on the item whose submenu is already open: the pending close is cancelled and the
    // submenu stays.
    if (Row >= 0 && L.RowItem(Row) == OpenChild) return StopDelay();
    const bool HasSubmenu = L.Selectable(Row) && HasVisibleItems(*L.RowItem(Row));
    // There is something to wait for if a submenu must open or another must close. Row may be -1
    // here, and the delay then just closes the open one.
    if (OpenChild || HasSubmenu)
        StartDelay(Level, Row);
    else
        StopDelay();
}

void TMenuSession::PointerOutside() {
    StopDelay();
    HighlightPath(LevelCount() - 1);
    FLevels.back()->SetHighlight(-1);
}

void TMenuSession::Press(int Level, int Row) {
    TMenuLevel& L = *FLevels[std::size_t(Level)];
    TMenuItem* Item = L.RowItem(Row);
    if (!Item || Item->IsLine()) return;
    HighlightPath(Level);
    L.SetHighlight(Row);
    // A plain item is only highlighted by the press; Release chooses it. A disabled one gets the
    // highlight and nothing more.
    if (!Item->Enabled() || !HasVisibleItems(*Item)) return;
    StopDelay();
    if (LevelCount() > Level + 1 && FLevels[std::size_t(Level + 1)]->ParentItem() == Item) return;
    OpenSubmenu(Level, Row, false);
}

void TMenuSession::Release(int Level, int Row) {
    TMenuItem* Item = FLevels[std::size_t(Level)]->RowItem(Row);
    // No matching press is needed, so pressing on one item, dragging and letting go over another
    // chooses the second. Separators, disabled items and items with a submenu leave the menu open.
    if (Item && FLevels[std::size_t(Level)]->Selectable(Row) && !HasVisibleItems(*Item))
        Choose(Item);
}

// The wait before a hovered item's submenu opens, or before the open one closes.
void TMenuSession::StartDelay(int Level, int Row) {
    FDelayLevel = Level;
    FDelayRow = Row;
    TApplication& App = Application();
    // The callback holds a plain pointer to the session, which is why Run and the destructor both
    // call StopDelay. The session's address is the timer's key.
    App.Timers().Set({reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component},
                     App.NowMs(), FMenuAlive.Alive() ? FMenu->MenuShowDelay() : 0,
                     [this] { DelayElapsed(); });
}

void TMenuSession::StopDelay() {
    FDelayLevel = FDelayRow = -1;
    Application().Timers().Kill({reinterpret_cast<std::uintptr_t>(this), 0, TTimerKind::Component});
}

void TMenuSession::DelayElapsed() {
    // Copied first, because StopDelay resets both fields to -1.
    const int Level = FDelayLevel;
    const int Row = FDelayRow;
    StopDelay();
    FRetired.clear();
    if (FDone || Level < 0 || Level >= LevelCount()) return;
    TMenuLevel& L = *FLevels[std::size_t(Level)];
    // The highlight has moved since the wait began, so its target is out of date.
    if (L.Highlight() != Row) return;
    CloseLevelsAbove(Level);
    if (L.Selectable(Row) && HasVisibleItems(*L.RowItem(Row))) OpenSubmenu(Level, Row, false);
}

// --- The keyboard -----------------------------------------------------------------------------

void TMenuSession::UseKeyboard() {
    if (FShowAccel) return;
    FShowAccel = true;
    for (auto& L : FLevels) L->Paint();
}

void TMenuSession::Key(const TNativeKeyEvent& e) {
    FRetired.clear();
    if (FDone) return;
    TrackModifierKeys(e.shift);
    if (e.kind == TNativeKeyEvent::Char) {
        // Control characters such as Enter (13) and Escape (27) are left out, as their key-down
        // events are handled below.
        if (e.character < 32) return;
        UseKeyboard();
        Accelerator(e.character);
        return;
    }
    // Shift and Ctrl alone change nothing, but Alt goes on to UseKeyboard and brings up the
    // underlines.
    if (e.kind != TNativeKeyEvent::Down || e.virtualKey == VK_SHIFT || e.virtualKey == VK_CONTROL)
        return;
    UseKeyboard();
    StopDelay();
    const int Level = LevelCount() - 1;
    const TMenuLevel& L = *FLevels.back();
    const int Row = L.Highlight();
    switch (e.virtualKey) {
        case VK_DOWN:
            MoveHighlight(1);
            break;
        case VK_UP:
            MoveHighlight(-1);
            break;
        case VK_RIGHT:
            if (L.Selectable(Row) && HasVisibleItems(*L.RowItem(Row)))
                OpenSubmenu(Level, Row, true);
            break;
        case VK_LEFT:
            // Left closes the deepest submenu but not the first level, whereas Escape there ends
            // the menu.
            if (Level > 0) CloseLevelsAbove(Level - 1);
            break;
        case VK_ESCAPE:
            if (Level > 0)
                CloseLevelsAbove(Level - 1);
            else
                CloseAll();
            break;
        case VK_RETURN:
            if (!L.Selectable(Row)) break;
            if (HasVisibleItems(*L.RowItem(Row)))
                OpenSubmenu(Level, Row, true);
            else
                Choose(L.RowItem(Row));
            break;
        default:
            break;
    }
}

void TMenuSession::MoveHighlight(int Direction) {
    TMenuLevel& L = *FLevels.back();
    const int Count = L.RowCount();
    int Row = L.Highlight();
    // At most one full round, so a level with no selectable row ends the loop with its highlight
    // unchanged.
    for (int Step = 0; Step < Count; ++Step) {
        // Adding Count keeps the remainder from going negative. With 5 rows, Up from row 0 gives
        // (0 - 1 + 5) % 5 = 4 and Down from row 4 gives 0. Without a highlight, Down begins at the
        // first row and Up at the last.
        Row = Row < 0 ? (Direction > 0 ? 0 : Count - 1) : (Row + Direction + Count) % Count;
        if (L.Selectable(Row)) return L.SetHighlight(Row);
    }
}

void TMenuSession::Accelerator(char32_t Char) {
    const int Level = LevelCount() - 1;
    TMenuLevel& L = *FLevels.back();
    std::vector<int> Matches;
    for (int Row = 0; Row < L.RowCount(); ++Row)
        if (const TMenuItem* Item = L.RowItem(Row);
            Item && !Item->IsLine() && IsAccel(Char, Item->Caption()))
            Matches.push_back(Row);
    if (Matches.empty()) return;
    if (Matches.size() > 1) {
        // Several items share the letter, so each press moves to the next without choosing. With
        // matches 1, 4 and 6, a highlight on 4 goes to 6, and one on 6 wraps to 1. The search
        // relies on Matches being in ascending order, as the loop above fills it.
        const auto Next = std::upper_bound(Matches.begin(), Matches.end(), L.Highlight());
        return L.SetHighlight(Next == Matches.end() ? Matches.front() : *Next);
    }
    const int Row = Matches.front();
    L.SetHighlight(Row);
    if (!L.Selectable(Row)) return;
    if (HasVisibleItems(*L.RowItem(Row)))
        OpenSubmenu(Level, Row, true);
    else
        Choose(L.RowItem(Row));
}

}  // namespace morvane
