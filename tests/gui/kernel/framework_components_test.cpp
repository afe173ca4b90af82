// Components: owners and parents, names, notifications and the liveness token; controls freed
// from inside their own handlers (AddressSanitizer checks that nothing touches them after).

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "gui/FrameworkControls.h"
#include "gui/GuiFixture.h"
#include "gui/kernel/Actions.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

using ComponentTest = GuiTest;

// Keeps references to other components and drops them when told.
class THolder : public TComponent {
  public:
    using TComponent::TComponent;
    TComponent* ref = nullptr;
    std::vector<std::pair<TComponent*, TOperation>> heard;

  protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        heard.emplace_back(c, op);
        if (op == opRemove && c == ref) ref = nullptr;
    }
};

TEST_F(ComponentTest, OwnersFreeWhatTheyOwnAndEveryoneWhoAskedIsTold) {
    auto* owner = new TComponent(nullptr);
    auto* sibling = new THolder(owner);
    auto* stranger = new THolder(nullptr);  // another owner: must ask
    auto* target = new TComponent(owner);
    sibling->ref = target;
    stranger->ref = target;
    target->FreeNotification(stranger);
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(target->ComponentIndex(), 1);
    EXPECT_EQ(sibling->heard.back(), std::make_pair(target, opInsert));  // owner forwards

    const TLiveToken alive = target->LiveToken();
    delete target;
    EXPECT_FALSE(alive.Alive());
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(sibling->ref, nullptr);
    EXPECT_EQ(stranger->ref, nullptr);

    // The link goes both ways: freeing the one who asked leaves nothing behind either.
    auto* watched = new TComponent(nullptr);
    watched->FreeNotification(stranger);
    delete stranger;
    delete watched;  // would tell the freed stranger if the link were left (ASan)

    const TLiveToken siblingAlive = sibling->LiveToken();
    delete owner;
    EXPECT_FALSE(siblingAlive.Alive());
}

TEST_F(ComponentTest, NamesAreIdentifiersUniqueWithinTheOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
    EXPECT_THROW(b->SetName("button1"), EComponentError);
    EXPECT_THROW(b->SetName("1st"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    EXPECT_EQ(b->Name(), "");  // a refused name keeps the old one
    b->SetName("_Second2");
    EXPECT_EQ(owner.FindComponent("_second2"), b);
    EXPECT_EQ(owner.FindComponent(""), nullptr);

    // Moving to an owner that has the name already is refused and loses nothing.
    TComponent other(nullptr);
    auto* clash = new TComponent(&other);
    clash->SetName("Button1");
    EXPECT_THROW(owner.InsertComponent(clash), EComponentError);
    EXPECT_EQ(clash->Owner(), &other);
    EXPECT_THROW(owner.InsertComponent(&owner), EComponentError);
    EXPECT_THROW(a->InsertComponent(&owner), EComponentError);
    EXPECT_THROW(owner.Components(5), EListError);

    // A name given up or moved away is free again; a renamed component is found by its new name.
    a->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("button1"), nullptr);
    EXPECT_EQ(owner.FindComponent("RENAMED"), a);
    other.InsertComponent(b);
    EXPECT_EQ(owner.FindComponent("_Second2"), nullptr);
    EXPECT_EQ(other.FindComponent("_Second2"), b);
    a->SetName("Button1");
    delete a;
    EXPECT_EQ(owner.FindComponent("Button1"), nullptr);
}

// A sibling that hears of an arrival and frees a sibling not told yet, gives another away and
// adds a new one: the freed and the given-away one are skipped, the new one is not told, and
// everyone else hears once.
class TMeddler : public TComponent {
  public:
    TMeddler(TComponent* AOwner, std::vector<std::string>& ALog, std::string AName)
        : TComponent(AOwner), Log(ALog) {
        SetName(AName);
    }
    std::vector<std::string>& Log;
    std::function<void()> OnInsert;

  protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op != opInsert) return;
        Log.push_back(Name());
        if (auto Handler = std::exchange(OnInsert, nullptr)) Handler();
    }
};

TEST_F(ComponentTest, ANotificationHandlerMayChangeItsSiblings) {
    std::vector<std::string> log;
    TComponent owner(nullptr), elsewhere(nullptr);
    new TMeddler(&owner, log, "A");
    auto* b = new TMeddler(&owner, log, "B");
    auto* c = new TMeddler(&owner, log, "C");
    auto* d = new TMeddler(&owner, log, "D");
    log.clear();
    d->OnInsert = [&] {
        delete b;
        elsewhere.InsertComponent(c);
        new TMeddler(&owner, log, "New");  // heard by D and A, not by New itself
    };
    new TComponent(&owner);
    EXPECT_EQ(log, (std::vector<std::string>{"D", "D", "A", "A"}));
    EXPECT_EQ(owner.ComponentCount(), 4);
}

TEST_F(ComponentTest, LoadingStateEndsWithLoaded) {
    TComponent c(nullptr);
    c.SetLoading(true);
    EXPECT_TRUE(c.ComponentState().Contains(csLoading));
    c.Loaded();
    EXPECT_FALSE(c.ComponentState().Contains(csLoading));
    EXPECT_FALSE(c.ComponentState().Contains(csReading));
    TComponent child(nullptr);
    c.InsertComponent(&child);
    c.SetDesigning(true);
    EXPECT_TRUE(child.ComponentState().Contains(csDesigning));
    c.RemoveComponent(&child);
}

// Owner and parent differ: a parent frees the children still on it, whoever owns them, and
// the owner then no longer lists them.
TEST_F(ComponentTest, AParentFreesItsChildrenAndTheyLeaveTheirOwner) {
    auto* form = new TForm(&Application());
    auto* panel = new TFillWindow(form, "Panel", clBlue, Rect(0, 0, 50, 50));
    auto* ownedElsewhere = new TFillGraphic(nullptr, "Child", clRed, Rect(0, 0, 5, 5));
    form->InsertComponent(ownedElsewhere);
    ownedElsewhere->SetParent(panel);
    const TLiveToken childAlive = ownedElsewhere->LiveToken();
    const int owned = form->ComponentCount();

    delete panel;
    EXPECT_FALSE(childAlive.Alive());
    EXPECT_EQ(form->ComponentCount(), owned - 2);
}

// A popup menu that shows nothing.
class TSilentMenu : public TComponent, public IPopupComponent {
  public:
    using TComponent::TComponent;
    void PopupFor(TControl*, TPoint) override {}
    bool ClickShortCut(int, TShiftState) override { return false; }
};

TEST_F(ComponentTest, ReferencesToFreedComponentsAreCleared) {
    auto* form = new TForm(&Application());
    auto* menu = new TSilentMenu(nullptr);  // not owned by the form: free notification
    auto* action = new TAction(form);
    auto* w = new TFillWindow(form, "W", clBlue, Rect(0, 0, 10, 10));
    w->SetPopupMenu(menu);
    w->SetAction(action);
    form->SetDefaultButton(w);
    EXPECT_EQ(action->ClientCount(), 1);
    delete menu;
    EXPECT_EQ(w->PopupMenu(), nullptr);
    delete action;
    EXPECT_EQ(w->Action(), nullptr);
    delete w;
    EXPECT_EQ(form->DefaultButton(), nullptr);
}

// Handlers that free the control that raised them.
class HandlerDestructionTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        form = new TForm(&Application());
        form->SetBounds(0, 0, 100, 100);
        target = new TFillWindow(form, "Target", clBlue, Rect(10, 10, 60, 60));
        form->Show();
        PumpIdle();
    }
    void Click(int x, int y, std::uint64_t shift = 0) {
        TNativeMouseEvent e;
        e.kind = TNativeMouseEvent::Press;
        e.client = {x, y};
        e.shift = shift;
        Headless().QueueMouse(WindowOf(*form), e);
        e.kind = TNativeMouseEvent::Release;
        Headless().QueueMouse(WindowOf(*form), e);
        PumpIdle();
    }
    TForm* form = nullptr;
    TFillWindow* target = nullptr;
};

TEST_F(HandlerDestructionTest, FromItsOwnOnClick) {
    const TLiveToken alive = target->LiveToken();
    int mouseUps = 0;
    target->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseUps; };
    target->OnClick = [&](TObject* sender) { delete static_cast<TControl*>(sender); };
    Click(20, 20);
    EXPECT_FALSE(alive.Alive());
    EXPECT_EQ(mouseUps, 0);  // the release's later steps did not run on the freed control
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(HandlerDestructionTest, FromOnMouseDown) {
    const TLiveToken alive = target->LiveToken();
    target->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { delete target; };
    Click(20, 20);
    EXPECT_FALSE(alive.Alive());
    EXPECT_EQ(GetCaptureControl(), nullptr);  // it had captured the mouse on the press
    Click(20, 20);                            // the release and the next press reach the form
}

// A click handler runs a nested loop (as a popup menu does); inside it a posted message's
// handler frees the control. Click returns into freed code only through checked paths.
TEST_F(HandlerDestructionTest, FromAHandlerInsideANestedLoop) {
    class TPoster : public TFillWindow {
      public:
        using TFillWindow::TFillWindow;
        std::function<void()> onUser;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_USER && onUser) {
                onUser();
                return;
            }
            TFillWindow::WndProc(m);
        }
    };
    auto* poster = new TPoster(form, "Poster", clLime, Rect(60, 60, 90, 90));
    const TLiveToken alive = poster->LiveToken();
    bool loopEnded = false;
    poster->onUser = [&] { delete poster; };
    poster->OnClick = [&](TObject*) {
        PostMessage(poster->Handle(), WM_USER);
        Application().RunNestedLoop([&] { return !alive.Alive(); });
        loopEnded = true;
    };
    Click(70, 70);
    EXPECT_TRUE(loopEnded);
    EXPECT_FALSE(alive.Alive());

    // A timer whose handler frees the timer itself.
    auto* timer = new TTimer(form);
    timer->SetInterval(10);
    const TLiveToken timerAlive = timer->LiveToken();
    timer->OnTimer = [&](TObject*) { delete timer; };
    AdvanceTime(50);
    EXPECT_FALSE(timerAlive.Alive());
}

TEST_F(HandlerDestructionTest, FormsFreedByTheirOwnCloseHandler) {
    form->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    const TLiveToken alive = form->LiveToken();
    form->Close();
    EXPECT_TRUE(alive.Alive());  // freed once the queue reaches it, not inside Close
    PumpIdle();
    EXPECT_FALSE(alive.Alive());
}

}  // namespace
}  // namespace morvane
