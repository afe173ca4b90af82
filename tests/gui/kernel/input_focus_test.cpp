// Focus: Tab order, OnEnter and OnExit in the classic order, the focus messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/InputFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// A form with windows A, B, C, a panel holding P1 and P2, and D, in that tab order; all but
// the panel are tab stops.
class TabOrderTest : public InputTest {
  protected:
    // The windows are made in the tab order the tests expect. P1 and P2 get Panel as their parent,
    // so the walk reaches them at Panel's place, between C and D.
    void SetUp() override {
        InputTest::SetUp();
        F = &ShowForm();
        auto Add = [this](TWinControl& Parent, const char* Name, TRect R) {
            auto* W = new TWinRecorder(Parent, Name, R, Log);
            W->Recorded = {};
            W->SetTabStop(true);
            return W;
        };
        A = Add(*F, "A", Bounds(10, 10, 40, 20));
        B = Add(*F, "B", Bounds(60, 10, 40, 20));
        C = Add(*F, "C", Bounds(110, 10, 40, 20));
        Panel = Add(*F, "Panel", Bounds(10, 40, 200, 100));
        // Add makes every window a tab stop. Panel gives that up again, so that Tab enters its
        // children without stopping on Panel itself.
        Panel->SetTabStop(false);
        P1 = Add(*Panel, "P1", Bounds(10, 10, 40, 20));
        P2 = Add(*Panel, "P2", Bounds(60, 10, 40, 20));
        D = Add(*F, "D", Bounds(10, 150, 40, 20));
    }

    // The focused windows after each of Count presses of Tab (Shift+Tab with Shift) from A.
    std::vector<std::string> Walk(int Count, TShiftState Shift = {}) {
        // Starting from A makes the result independent of where the focus was. The first name in a
        // list is thus the stop after A, and A itself appears only once the walk has wrapped.
        A->SetFocus();
        std::vector<std::string> Seen;
        for (int I = 0; I < Count; ++I) {
            Input().PressKey(VK_TAB, Shift);
            // The name is noted after every press, moved or not, so a Tab that did nothing would
            // show up as the same name twice.
            Seen.push_back(NameOf(F->ActiveControl()));
        }
        return Seen;
    }

  public:
    // These are public because the case functions reach them through a TabOrderTest&. A TEST_F
    // body is a class derived from the fixture, and C++ lets it use protected members only through
    // its own type, so T.B would not compile if they were protected.
    TRecordingForm* F = nullptr;
    // These have no value until SetUp has run, and a repeated SetUp replaces them all, so a
    // pointer copied before it must not be used after it.
    TWinRecorder *A, *B, *C, *Panel, *P1, *P2, *D;
};

TEST_F(TabOrderTest, TabSkipsWhatCannotTakeTheFocus) {
    struct TCase {
        const char* Name;
        // The fixture is passed in rather than a control captured, because the windows are made
        // anew for each row: T.B is read when the change is applied and so names the current B.
        std::function<void(TabOrderTest&)> Change;
        std::vector<std::string> Expected;
    };
    // Disabling or hiding the panel takes out P1 and P2 as well, though nothing is changed on
    // them, while a zero size or a negative position excludes nothing. Moving D from last to first
    // leaves the cycle as it was, so seen from A that list matches the default order.
    const std::vector<TCase> Cases = {
        {"as made", [](TabOrderTest&) {}, {"B", "C", "P1", "P2", "D", "A", "B"}},
        {"B disabled",
         [](TabOrderTest& T) { T.B->SetEnabled(false); },
         {"C", "P1", "P2", "D", "A", "C"}},
        {"B hidden", [](TabOrderTest& T) { T.B->Hide(); }, {"C", "P1", "P2", "D", "A", "C"}},
        {"B no tab stop",
         [](TabOrderTest& T) { T.B->SetTabStop(false); },
         {"C", "P1", "P2", "D", "A", "C"}},
        {"B of zero size",
         [](TabOrderTest& T) { T.B->SetBounds(60, 10, 0, 0); },
         {"B", "C", "P1", "P2", "D", "A", "B"}},
        {"B at a negative position",
         [](TabOrderTest& T) { T.B->SetBounds(-10, -10, 0, 0); },
         {"B", "C", "P1", "P2", "D", "A", "B"}},
        {"the panel disabled",
         [](TabOrderTest& T) { T.Panel->SetEnabled(false); },
         {"B", "C", "D", "A", "B"}},
        {"the panel hidden", [](TabOrderTest& T) { T.Panel->Hide(); }, {"B", "C", "D", "A"}},
        {"the panel a tab stop",
         [](TabOrderTest& T) { T.Panel->SetTabStop(true); },
         {"B", "C", "Panel", "P1", "P2", "D", "A"}},
        {"D moved to the front",
         [](TabOrderTest& T) { T.D->SetTabOrder(0); },
         {"B", "C", "P1", "P2", "D", "A"}},
        {"P2 before P1",
         [](TabOrderTest& T) { T.P2->SetTabOrder(0); },
         {"B", "C", "P2", "P1", "D", "A"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A row must not inherit the previous row's change. TearDown comes first because
        // GoogleTest has already run SetUp once for this test; its own final TearDown then matches
        // the last SetUp of the loop.
        TearDown();
        SetUp();
        Case.Change(*this);
        // The length of the expected list decides how often Tab is pressed, so a longer list also
        // checks the wrap past A.
        EXPECT_EQ(Walk(int(Case.Expected.size())), Case.Expected);
    }
}

TEST_F(TabOrderTest, ShiftTabWalksBackwards) {
    C->SetEnabled(false);
    // Going back from A wraps to the last stop, D, then enters the panel from its end. C is
    // disabled and skipped, so P1 is followed by B.
    EXPECT_THAT(Walk(6, {ssShift}), ElementsAre("D", "P2", "P1", "B", "A", "D"));
}

TEST_F(TabOrderTest, TheArrowsMoveAmongTheSiblingsTabStopsOrNot) {
    // P2 would be passed over by Tab, yet the arrows below still reach it, since they look at
    // siblings and not at tab stops.
    P2->SetTabStop(false);
    P1->SetFocus();
    Input().PressKey(VK_RIGHT);
    EXPECT_EQ(F->ActiveControl(), P2);
    Input().PressKey(VK_DOWN);  // wraps within the panel
    EXPECT_EQ(F->ActiveControl(), P1);
    // Left goes backwards: from P1, the first child of the panel, it wraps to the last one, P2.
    Input().PressKey(VK_LEFT);
    EXPECT_EQ(F->ActiveControl(), P2);
}

TEST_F(TabOrderTest, FindNextControlAnswersWithoutMovingTheFocus) {
    // Without a starting control the search begins at an end of the order: the first stop going
    // forward, the last one going backward.
    EXPECT_EQ(FindNextControl(*F, nullptr, TTabDirection::Forward, TTabScope::TabStops), A);
    EXPECT_EQ(FindNextControl(*F, nullptr, TTabDirection::Backward, TTabScope::TabStops), D);
    EXPECT_EQ(FindNextControl(*F, P2, TTabDirection::Forward, TTabScope::TabStops), D);
    // The container limits the search. From the same P2, searching the form leads out of the panel
    // to D, while searching the panel's siblings wraps to P1.
    EXPECT_EQ(FindNextControl(*Panel, P2, TTabDirection::Forward, TTabScope::Siblings), P1);
    // Panel stays enabled but is no tab stop, so no candidate is left: the search answers nullptr
    // and SelectNext reports false.
    for (TWinRecorder* W : {A, B, C, P1, P2, D}) W->SetEnabled(false);
    EXPECT_EQ(FindNextControl(*F, nullptr, TTabDirection::Forward, TTabScope::TabStops), nullptr);
    EXPECT_FALSE(SelectNext(*F, nullptr, TTabDirection::Forward, TTabScope::TabStops));
}

// Focus leaves the old control and its containers up to the one holding both, innermost
// first, then enters the new one's containers, outermost first; the windows hear
// WM_KILLFOCUS and WM_SETFOCUS (each naming the other window) before any of the events.
TEST_F(InputTest, OnExitAndOnEnterFireInTheClassicOrder) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    auto Make = [&](TWinControl& Parent, const char* Name, TRect R) {
        auto* W = new TWinRecorder(Parent, Name, R, Log);
        W->Recorded = {WM_SETFOCUS, WM_KILLFOCUS};
        W->SetTabStop(true);
        // Each event also logs the active control at that moment. The expected lines show that it
        // is already the new one while the old control's OnExit still runs.
        W->OnEnter = [this, &F](TObject* S) {
            Log.push_back("OnEnter " + NameOf(static_cast<TControl*>(S)) + " (active " +
                          NameOf(F.ActiveControl()) + ")");
        };
        W->OnExit = [this, &F](TObject* S) {
            Log.push_back("OnExit " + NameOf(static_cast<TControl*>(S)) + " (active " +
                          NameOf(F.ActiveControl()) + ")");
        };
        return W;
    };
    TWinRecorder* Left = Make(F, "Left", Bounds(0, 0, 140, 200));
    TWinRecorder* Right = Make(F, "Right", Bounds(150, 0, 140, 200));
    TWinRecorder* A = Make(*Left, "A", Bounds(10, 10, 40, 20));
    TWinRecorder* B = Make(*Right, "B", Bounds(10, 10, 40, 20));
    TWinRecorder* C = Make(*Right, "C", Bounds(10, 40, 40, 20));
    Left->SetTabStop(false);
    Right->SetTabStop(false);
    A->SetFocus();
    // Focusing A has logged its own messages and events; they are dropped so that Log holds the
    // move from A to B alone.
    Log.clear();
    B->SetFocus();
    EXPECT_THAT(Log, ElementsAre("A killfocus B", "B setfocus A", "OnExit A (active B)",
                                 "OnExit Left (active B)", "OnEnter Right (active B)",
                                 "OnEnter B (active B)"));
    Log.clear();
    // B and C are both in Right, so Right is neither left nor entered, and just the two controls
    // themselves get events.
    Input().PressKey(VK_TAB);
    EXPECT_THAT(Log, ElementsAre("B killfocus C", "C setfocus B", "OnExit B (active C)",
                                 "OnEnter C (active C)"));
    EXPECT_TRUE(C->Focused());
    EXPECT_FALSE(B->Focused());
}

// An OnExit handler that moves the focus elsewhere wins: the first move stops there.
TEST_F(InputTest, AFocusHandlerMayMoveTheFocusOn) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 40, 20), Log);
    TWinRecorder B(F, "B", Bounds(60, 10, 40, 20), Log);
    TWinRecorder C(F, "C", Bounds(110, 10, 40, 20), Log);
    A.Recorded = B.Recorded = C.Recorded = {};
    std::vector<std::string> Entered;
    for (TWinRecorder* W : {&A, &B, &C})
        W->OnEnter = [&Entered](TObject* S) {
            Entered.push_back(NameOf(static_cast<TControl*>(S)));
        };
    A.SetFocus();
    // The handler is set after A has taken the focus, so it first runs when B asks for it.
    // C.SetFocus then runs inside B.SetFocus, and B's OnEnter never fires: Entered goes from "A"
    // straight to "C".
    A.OnExit = [&](TObject*) { C.SetFocus(); };
    B.SetFocus();
    EXPECT_EQ(F.ActiveControl(), &C);
    EXPECT_TRUE(C.Focused());
    EXPECT_THAT(Entered, ElementsAre("A", "C"));
}

}  // namespace
}  // namespace morvane
