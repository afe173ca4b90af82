#pragma once
// A user at a form of the package's controls, driven by a script of bytes: pointer moves,
// presses, the wheel, keys and clock steps, and changes under the user's hands: skinned buttons
// enabled, hidden, latched, deleted and created (also from their own handlers), and the tree
// check list's sections, items and sub-items deleted, added, rolled in and checked between its
// paints. Steps go on inside the nested loops of drop-down and context menus, so a script can
// act while a menu is open. The package must be loaded (a TPackageScope); the script brings its
// own headless backend. Used by the fuzz target fuzz/fuzz_input.cpp and by a test that plays
// seeded scripts.
//
// A script object plays one script (TUserScript(Data, Size), Run) or many (TUserScript(), Play
// for each): between two, the pointer is let go and taken off the form, the clock moves past
// any double click, the edit's text is cleared, and what the script reached of the buttons and
// the tree is made anew, so each script starts from the same form while the backend, the form,
// the menus, the edit and whatever the script left alone stay (and need no painting).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/MVButton.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Messages.h"
#include "gui/menus/Menus.h"
#include "gui/widgets/StdCtrls.h"
#include "package/MVPackage.h"
#include "platform/headless/HeadlessScope.h"
#include "platform/headless/InputDriver.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

constexpr int kScriptButtons = 5;
// The form is small, so that each step paints few pixels: three columns of buttons, the edit, and
// the tree below them.
constexpr int kScriptWidth = 160, kScriptHeight = 150;

// What leaves the script's buttons and tree as they were: painting, reading the caption (a paint
// and an accelerator's test do), and the questions and news the form sends every control, which
// neither acts on (a dialog key or character offered to all, the focus having moved elsewhere, a
// hit test). An accelerator reaches a button's focus proxy, whose click counts.
inline bool Untouching(unsigned Msg) {
    switch (Msg) {
        case WM_PAINT:
        case WM_ERASEBKGND:
        case WM_NCPAINT:
        case CM_DIALOGKEY:
        case CM_DIALOGCHAR:
        case CM_FOCUSCHANGED:
        case CM_HITTEST:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            return true;
        default:
            return false;
    }
}

// A button notes whether anything that may change it reached it (itself, or its focus proxy's
// entry, exit and click) since the form was put back: one left alone is still as made, and stays.
class TScriptButton : public TMVButton {
  public:
    explicit TScriptButton(TComponent* AOwner) : TMVButton(AOwner) {
        for (std::size_t I = 0; I < FProxyEvents.size(); ++I) {
            TNotifyEvent& Event = ProxyEvent(I);
            FProxyEvents[I] = Event;
            Event = [this, I](TObject* Sender) {
                Touched = true;
                FProxyEvents[I](Sender);
            };
        }
    }
    // The proxy outlives this part of the button (the base's destructor lets it go, with focus
    // moving on): its events go back to the base's own.
    ~TScriptButton() override {
        if (FocusButton())
            for (std::size_t I = 0; I < FProxyEvents.size(); ++I) ProxyEvent(I) = FProxyEvents[I];
    }
    // Made, painted and untouched since: what a script finds.
    void MarkPristine() {
        Touched = false;
        FMade = Looks();
    }
    // Also what may change without a message to the button: the accelerator's underline
    // follows the form's keyboard cues, which reach the proxy only.
    bool Pristine() const { return !Touched && Looks() == FMade; }
    bool Touched = true;

  protected:
    void WndProc(TMessage& Message) override {
        // The group's news of a press changes only what Looks compares.
        if (!Untouching(Message.Msg) && Message.Msg != CM_BUTTONPRESSED) Touched = true;
        TMVButton::WndProc(Message);
    }

  private:
    TNotifyEvent& ProxyEvent(std::size_t I) const {
        TFocusButton& Proxy = *FocusButton();
        return I == 0 ? Proxy.OnEnter : I == 1 ? Proxy.OnExit : Proxy.OnClick;
    }
    std::array<int, 8> Looks() const {
        return {Down(),          State(),      MouseInControl(), ShowsFocus(),
                ShowAccelChar(), AllowAllUp(), Enabled(),        Visible()};
    }
    std::array<int, 8> FMade{};
    std::array<TNotifyEvent, 3> FProxyEvents;  // entry, exit and click, as the base set them
};

// Clears a slot when the component in it is destroyed.
class TScriptSlots : public TComponent {
  public:
    TScriptSlots() : TComponent(nullptr) {}
    void Put(std::size_t I, TScriptButton* Button) {
        Buttons[I] = Button;
        if (Button) Button->FreeNotification(this);
    }
    std::array<TScriptButton*, kScriptButtons> Buttons{};

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove) return;
        for (TScriptButton*& B : Buttons)
            if (B == AComponent) B = nullptr;
    }
};

// The tree notes whether anything that may change it reached it since it was built: one untouched
// by a script is still as built, and stays for the next.
class TScriptTree : public TModernTreeCheckList {
  public:
    using TModernTreeCheckList::TModernTreeCheckList;
    bool Touched = true;

  protected:
    // Also the buttons' group news, which only buttons answer.
    static bool Ignored(unsigned Msg) { return Untouching(Msg) || Msg == CM_BUTTONPRESSED; }
    void WndProc(TMessage& Message) override {
        if (!Ignored(Message.Msg)) Touched = true;
        TModernTreeCheckList::WndProc(Message);
    }
};

// The script's tree: each kind of row the control draws once, and few rows beyond, so that
// building it anew and painting it costs little: a section with a caption band and one without,
// an item with a glyph and a size whose sub-items are checked and not, a caption that wraps,
// a rolled-in item with its replacement text, a disabled item (its sub-items come without check
// boxes), a path that wraps at its backslashes and an item without sub-items. Nothing is selected
// yet: the selection's frame is stretched over its rows at every paint, and scripts select
// (ChangeTree, a click) whatever they draw it on.
inline void BuildScriptTree(TModernTreeCheckList& Tree) {
    Tree.BeginUpdate();
    TModernTreeCheckListSectionList& Sections = Tree.Sections();
    TModernTreeCheckListSection* Programs = Sections.Add("Programs", true);
    TModernTreeCheckListItem* Tools = Programs->Items().Add("Tools", "", "glyph_folder.png");
    Tools->SubItems().Add("Calculator", "", true);
    Tools->SubItems().Add("Text editor with syntax colouring", "", false);
    TModernTreeCheckListItem* Network = Programs->Items().Add("Network", "5 MB", "");
    Network->SubItems().Add("File sharing", "", true);
    Network->SetRolledInText("1 component, selected");
    Network->SetRolledIn(true);
    // Disabled before its sub-item is added.
    TModernTreeCheckListItem* Security = Programs->Items().Add("Security (managed)", "", "");
    Security->SetEnabled(false);
    Security->SubItems().Add("Firewall", "on", true);
    TModernTreeCheckListSection* Extra = Sections.Insert(Sections.Count(), "Extras");
    Extra->Items()
        .Add("Folders", "", "")
        ->SubItems()
        .Add("C:\\Program Files\\Morvane Controls\\Skins", "", false);
    Extra->Items().Add("Item without sub-items", "", "");
    Tree.EndUpdate();
}

class TUserScript {
  public:
    TUserScript() : TUserScript(nullptr, 0) {}
    TUserScript(const std::uint8_t* Data, std::size_t Size)
        : FData(Data), FSize(Size), FBackend(&FSession.Headless()) {
        FInput = std::make_unique<TInputDriver>(*FBackend);
        BuildForm();
        // Inside a menu's loop the script goes on; once it is used up, the menus close.
        Application().OnIdle = [this](TObject*, bool& Done) {
            if (Application().LoopDepth() == 0) return;
            Done = false;
            if (More())
                Step();
            else
                CloseMenus();
        };
    }
    ~TUserScript() {
        Application().OnIdle = nullptr;
        FInput.reset();
        FSlots.reset();
    }

    void Run() {
        while (More()) Step();
    }

    // Plays Data, then brings the form back to where every script starts; answers State as
    // the script left it.
    std::string Play(const std::uint8_t* Data, std::size_t Size) {
        FData = Data;
        FSize = Size;
        FPos = 0;
        Run();
        std::string Left = State();
        FData = nullptr;
        FSize = FPos = 0;
        Reset();
        return Left;
    }

    // What a script changes, in short: each button's presence and states, the edit's text,
    // the tree's rows, scrolling and selection, the focused control, the order of the controls
    // and of tabbing, and whether the form aligns its controls.
    std::string State() const {
        std::string S;
        for (const TMVButton* B : FSlots->Buttons)
            S += !B ? "-"
                    : std::string(B->Down() ? "D" : "u") + (B->Enabled() ? "e" : "x") +
                          (B->Visible() ? "v" : "h") + (B->Flat() ? "f" : "s") +
                          std::to_string(B->Width());
        S += "|" + FEdit->Text() + "|" + std::to_string(FTree->Sections().Count());
        int SectionIndex = -1, ItemIndex = -1, SubPos = -1;
        FTree->GetCurrentSelectionPos(SectionIndex, ItemIndex, SubPos);
        S += ":" + std::to_string(SectionIndex) + "," + std::to_string(ItemIndex) + "," +
             std::to_string(SubPos) + "@" + std::to_string(FTree->OffsetY());
        const TWinControl* Focus = FForm->ActiveControl();
        S += "|" + std::string(Focus == FEdit   ? "edit"
                               : Focus == FTree ? "tree"
                               : Focus          ? "button"
                                                : "none");
        // The order of the form's controls and of tabbing, as far as the script's controls go.
        S += "|";
        for (int I = 0; I < FForm->ControlCount(); ++I) {
            const TControl* C = FForm->Controls(I);
            S += C == FEdit ? "e" : C == FTree ? "t" : "";
            for (std::size_t B = 0; B < kScriptButtons; ++B)
                if (C == FSlots->Buttons[B]) S += std::to_string(B);
        }
        S += ":" + std::to_string(FEdit->TabOrder()) + "," + std::to_string(FTree->TabOrder());
        for (const TMVButton* B : FSlots->Buttons)
            S += B ? "," + std::to_string(B->TabOrder()) : ",-";
        if (FForm->AlignDisabled()) S += "|unaligned";
        return S;
    }

    // What no script may break: at most one button of a group is latched down.
    bool GroupsHold() const {
        int Down = 0;
        for (const TMVButton* B : FSlots->Buttons) Down += B && B->GroupIndex() == 1 && B->Down();
        return Down <= 1;
    }

  private:
    bool More() const { return FPos < FSize; }
    std::uint8_t Next() { return FPos < FSize ? FData[FPos++] : 0; }

    void BuildForm() {
        FForm = new TForm(&Application());
        FForm->SetBounds(0, 0, kScriptWidth, kScriptHeight);
        FMenu = NewMenu("Export");
        FContext = NewMenu("Copy");
        FForm->SetPopupMenu(FContext);
        FEdit = new TEdit(FForm);
        FEdit->SetParent(FForm);
        FEdit->SetBounds(4, 52, 80, 18);
        FEdit->OnExit = [this](TObject*) {
            if (FDeleteOnExit) Delete(0);
        };
        FForm->Show();
        FForm->DisableAlign();
        Populate();
    }

    // What a script may change beyond repair: the buttons and the tree, made anew, aligned
    // once (the caller holds the form's alignment, Reset from its deletions on) and painted
    // once, so that every script starts at a painted form.
    void Populate() {
        FInput->MoveToScreen({-100, -100});  // off the form, for a new session and a kept one
        if (!FTree) {
            FTree = new TScriptTree(FForm);
            FTree->SetBounds(4, 74, 150, 70);
            // Built where it is shown: the end of building draws it once, and the form's paint
            // then only shows it.
            FTree->SetParent(FForm);
            BuildScriptTree(*FTree);
            if (FSlots->Buttons[0]) {
                // Buttons made before it stay: the form's order of controls and of tabbing is
                // put back as a new form has it (the edit, the tree, the buttons).
                FTree->SendToBack();
                FEdit->SendToBack();
            }
            FTree->Touched = false;
        }
        for (std::size_t I = 0; I < kScriptButtons; ++I) Create(I);
        FForm->EnableAlign();
        FEdit->SetFocus();
        Application().ProcessMessages();
        // The order of tabbing, as a new form has it (the proxies join at their first paint).
        FEdit->SetTabOrder(0);
        FTree->SetTabOrder(1);
        for (std::size_t I = 0; I < kScriptButtons; ++I)
            FSlots->Buttons[I]->SetTabOrder(int(I) + 2);
        for (TScriptButton* B : FSlots->Buttons) B->MarkPristine();
    }

    void Reset() {
        CloseMenus();
        for (TMouseButton Button : {mbLeft, mbRight, mbMiddle})
            if (FInput->IsHeld(Button == mbLeft    ? VK_LBUTTON
                               : Button == mbRight ? VK_RBUTTON
                                                   : VK_MBUTTON))
                FInput->Release(Button);
        FDeleteOnExit = FDeleteOnPress = false;
        FInput->MoveToScreen({-100, -100});
        FEdit->SetText("");
        // Past the double-click time, so that the next script's first press is a press; what
        // the clock sets off meanwhile (hover polls, a caret's blink) reaches the controls the
        // script left, before it is known which of them stay.
        FBackend->AdvanceTime(1000);
        // The buttons from the first one reached on are made anew, so that the controls (and
        // the focus proxies' tab order) keep their order. What goes and what comes is aligned
        // and painted once, in Populate.
        FForm->DisableAlign();
        std::size_t Kept = 0;
        while (Kept < kScriptButtons && FSlots->Buttons[Kept] && FSlots->Buttons[Kept]->Pristine())
            ++Kept;
        for (std::size_t I = Kept; I < kScriptButtons; ++I) Delete(I);
        if (FTree->Touched) {
            delete FTree;
            FTree = nullptr;
        }
        Populate();
    }

    TPopupMenu* NewMenu(const char* Caption) {
        auto* Menu = new TPopupMenu(FForm);
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption(Caption);
        Item->OnClick = [this](TObject*) { Delete(2); };
        Menu->Items()->Add(Item);
        auto* Sub = new TMenuItem(Menu);
        Sub->SetCaption("More");
        Menu->Items()->Add(Sub);
        auto* Inner = new TMenuItem(Menu);
        Inner->SetCaption("Inner");
        Inner->OnClick = [this](TObject*) { Create(2); };
        Sub->Add(Inner);
        return Menu;
    }

    void Create(std::size_t I) {
        if (FSlots->Buttons[I]) return;
        auto* B = new TScriptButton(FForm);
        B->SetParent(FForm);
        B->SetBounds(4 + int(I % 3) * 50, 4 + int(I / 3) * 24, 46, 20);
        B->SetCaption(I == 0 ? "&Save" : "B&utton");
        if (I == 1) B->SetDropdownMenu(FMenu);
        if (I == 2 || I == 3) B->SetGroupIndex(1);
        if (I == 3) B->SetAllowAllUp(true);
        if (I == 4) B->SetFlat(true);
        if (I == 0) B->SetDefault(true);
        if (I == 4) B->SetCancel(true);
        // Handlers that change the form under the user's hands.
        B->OnClick = [this, I](TObject*) {
            if (I == 0) Delete(4);
            if (I == 3) Delete(3);  // the button deletes itself
            if (I == 4) Create(0);
        };
        B->OnMouseDown = [this, I](TObject*, TMouseButton, TShiftState, int, int) {
            if (I == 2 && FDeleteOnPress) Delete(2);
        };
        FSlots->Put(I, B);
    }

    void Delete(std::size_t I) { delete FSlots->Buttons[I]; }

    void CloseMenus() {
        for (TPopupMenu* Menu : {FMenu, FContext})
            if (Menu->OpenLevelCount() != 0) Menu->CloseMenu();
    }

    void Change(TMVButton& B, std::uint8_t What) {
        switch (What % 8) {
            case 0:
                B.SetEnabled(!B.Enabled());
                break;
            case 1:
                B.SetVisible(!B.Visible());
                break;
            case 2:
                B.SetDown(!B.Down());
                break;
            case 3:
                B.SetGroupIndex(B.GroupIndex() == 0 ? 1 : 0);
                break;
            case 4:
                B.SetFlat(!B.Flat());
                break;
            case 5:
                B.SetAutoWidth(!B.AutoWidth());
                break;
            case 6:
                B.SetTabOrder(What / 8);
                break;
            case 7:
                B.SetDropdownMenu(B.DropdownMenu() ? nullptr : FMenu);
                break;
        }
    }

    // One change to the tree's model, at places picked by Where; none repaints by itself.
    void ChangeTree(std::uint8_t What, std::uint8_t Where) {
        FTree->Touched = true;
        auto& Sections = FTree->Sections();
        if (Sections.Count() == 0) {
            BuildScriptTree(*FTree);
            return;
        }
        TModernTreeCheckListSection* Section = Sections.Get(Where % Sections.Count());
        auto& Items = Section->Items();
        TModernTreeCheckListItem* Item = Items.Count() ? Items.Get(Where % Items.Count()) : nullptr;
        switch (What % 9) {
            case 0:
                Sections.Delete(Where % Sections.Count());
                break;
            case 1:
                if (Item) Items.Delete(Where % Items.Count());
                break;
            case 2:
                if (Item && Item->SubItems().Count())
                    Item->SubItems().Delete(Where % Item->SubItems().Count());
                break;
            case 3: {
                TModernTreeCheckListItem* New =
                    Items.Insert(Where % (Items.Count() + 1), "Added item", "1 KB", "");
                for (int I = 0; I < Where % 4; ++I) New->SubItems().Add("Added", "", I & 1);
                break;
            }
            case 4:
                if (Item) Item->SetRolledIn(!Item->RolledIn());
                break;
            case 5:
                if (Item) Item->SetCheckedEx(TCheckedEx(Where % 3));
                break;
            case 6:
                if (Where & 1)
                    FTree->BeginUpdate();
                else
                    FTree->EndUpdate();
                break;
            case 7:
                if (Item)
                    FTree->SelectItem(Item,
                                      Item->SubItems().Count() && (Where & 1)
                                          ? static_cast<TObject*>(Item->SubItems().Get(0))
                                          : Item,
                                      Where & 2);
                break;
            case 8:
                Sections.Clear();
                break;
        }
    }

    void Step() {
        static constexpr int Keys[] = {VK_TAB,  VK_SPACE, VK_RETURN, VK_ESCAPE,
                                       VK_DOWN, VK_UP,    VK_APPS,   VK_RIGHT};
        switch (Next() % 16) {
            case 0: {
                const int X = Next() * kScriptWidth / 256, Y = Next() * kScriptHeight / 256;
                FInput->MoveTo(*FForm, {X, Y});
                break;
            }
            case 1:
                FInput->Press();
                break;
            case 2:
                FInput->Release();
                break;
            case 3:
                FInput->Click(mbRight);
                break;
            case 4:
                FBackend->AdvanceTime(Next());
                break;
            case 5: {
                const std::uint8_t K = Next();
                FInput->PressKey(Keys[K % 8], K & 0x80 ? TShiftState{ssShift} : TShiftState{});
                break;
            }
            case 6:
                FInput->AltLetter(Next() & 1 ? 's' : 'u');
                break;
            case 7:
                FInput->DoubleClick();
                break;
            case 8: {
                const std::uint8_t Which = Next();
                if (TScriptButton* B = FSlots->Buttons[Which % kScriptButtons]) {
                    B->Touched = true;
                    Change(*B, Which / kScriptButtons);
                }
                break;
            }
            case 9:
                Delete(Next() % kScriptButtons);
                break;
            case 10:
                Create(Next() % kScriptButtons);
                break;
            case 11: {
                // The pointer leaves without a word; the hover poll notices.
                const TPoint At =
                    FForm->ClientToScreen({Next() * kScriptWidth / 256, kScriptHeight - 5});
                FInput->WarpCursor(At);
                FBackend->AdvanceTime(20);
                break;
            }
            case 12: {
                const std::uint8_t Flags = Next();
                FDeleteOnExit = Flags & 1;
                FDeleteOnPress = Flags & 2;
                if (Flags & 4) FEdit->SetFocus();
                break;
            }
            case 13:
                ChangeTree(Next(), Next());
                break;
            case 14:
                FInput->Wheel((int(Next() % 7) - 3) * 120);
                break;
            case 15: {
                const std::uint8_t H = Next();
                FTree->Touched = true;
                if (H & 1) FTree->SetFocus();
                FTree->SetBounds(4, 74, 150, H % 80);
                break;
            }
        }
        Application().ProcessMessages();
    }

    // The session ends last: the forms, the menus and the tree go with it.
    THeadlessScope FSession{TExceptionPolicy::Rethrow};
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
    THeadlessBackend* FBackend;
    std::unique_ptr<TInputDriver> FInput;
    std::unique_ptr<TScriptSlots> FSlots = std::make_unique<TScriptSlots>();
    TForm* FForm = nullptr;
    TPopupMenu* FMenu = nullptr;
    TPopupMenu* FContext = nullptr;
    TEdit* FEdit = nullptr;
    TScriptTree* FTree = nullptr;
    bool FDeleteOnExit = false;
    bool FDeleteOnPress = false;
};

}  // namespace morvane
