// Window timers, system timers and TTimer on the virtual clock.

#include <gtest/gtest.h>

#include <vector>

#include "gui/GuiFixture.h"
#include "gui/MessageRecorder.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

// Gives each test a form with a recording child window, on whose handle the timers are set. The
// window's log holds each message with its virtual time, so a test moves the clock and then
// compares whole firing sequences.
class TimerTest : public GuiTest {
  protected:
    void SetUp() override {
        // The base class comes first, as the form below needs the application.
        GuiTest::SetUp();
        form = new TForm(&Application());
        window = new TMessageRecorder(form);
        window->SetParent(form);
        // The handle is kept as a plain value, so a test can still pass it on after the window is
        // deleted.
        wnd = window->Handle();
    }
    // The timer messages the window got, as (id, time).
    std::vector<std::pair<WPARAM, std::int64_t>> Fired(unsigned msg = WM_TIMER) const {
        std::vector<std::pair<WPARAM, std::int64_t>> fired;
        // The log is read in order of arrival, so the result shows the firing order as well as the
        // times. wParam carries the timer's id.
        for (const TRecordedMessage& m : window->log)
            if (m.msg == msg) fired.emplace_back(m.wParam, m.at);
        return fired;
    }

    TForm* form = nullptr;
    TMessageRecorder* window = nullptr;
    HWND wnd = 0;
};

using Fires = std::vector<std::pair<WPARAM, std::int64_t>>;

TEST_F(TimerTest, DueTimersFireInOrderOfDueTimeThenCreationAndReArmFromTheirFiring) {
    EXPECT_EQ(SetTimer(wnd, 1, 30), 1u);
    SetTimer(wnd, 2, 20);
    SetTimer(wnd, 3, 30);
    AdvanceTime(60);
    // At 30, timers 1 and 3 are due together and fire in creation order. At 60 all three are due:
    // timer 2 was armed last, at 40, yet fires between 1 and 3, so creation decides and not the
    // latest arming.
    EXPECT_EQ(Fired(), (Fires{{2, 20}, {1, 30}, {3, 30}, {2, 40}, {1, 60}, {2, 60}, {3, 60}}));
    EXPECT_EQ(Headless().Clock().NowMs(), 60);
}

TEST_F(TimerTest, ALateLoopFiresATimerOnceAndCountsOnFromThen) {
    SetTimer(wnd, 1, 10);
    // Setting the clock runs no timers by itself; the firing comes with PumpIdle. The next one is
    // due at 55 + 10 = 65, not at 60 on the old grid.
    Headless().VirtualClock().Set(55);  // the loop was busy for five intervals
    PumpIdle();
    AdvanceTime(10);
    EXPECT_EQ(Fired(), (Fires{{1, 55}, {1, 65}}));
}

TEST_F(TimerTest, SettingATimerAgainRestartsItFromNow) {
    SetTimer(wnd, 7, 50);
    AdvanceTime(30);
    SetTimer(wnd, 7, 50);  // the same id: no second timer, a new start
    AdvanceTime(100);
    // The second call at 30 moves the first firing to 30 + 50 = 80. Without the restart it would
    // have come at 50.
    EXPECT_EQ(Fired(), (Fires{{7, 80}, {7, 130}}));
}

// Timer 1 was created first, so at 10 its handler runs before 2 and 3 get their turn. The loop
// must look at the timers afresh after each handler and not work through a list gathered
// beforehand.
TEST_F(TimerTest, HandlersMayKillOrResetOtherTimersAndTheirOwn) {
    SetTimer(wnd, 1, 10);
    SetTimer(wnd, 2, 10);
    SetTimer(wnd, 3, 10);
    window->onMessage = [this](const TMessage& m) {
        if (m.Msg != WM_TIMER) return;
        if (m.WParam == 1 && Application().NowMs() == 10) {
            EXPECT_TRUE(KillTimer(wnd, 2));  // due now as well: it must not fire
            SetTimer(wnd, 3, 25);            // due now: moves to 35
        }
        // A kill from the timer's own handler must hold: re-arming may not bring it back at 30.
        if (m.WParam == 1 && Application().NowMs() == 20) KillTimer(wnd, 1);
    };
    AdvanceTime(40);
    // Timer 3 would next be due at 60, after the clock stops at 40.
    EXPECT_EQ(Fired(), (Fires{{1, 10}, {1, 20}, {3, 35}}));
    EXPECT_FALSE(KillTimer(wnd, 2));
}

// Window timers and system timers keep separate ids. Both use 5 here, and killing one must leave
// the other running.
TEST_F(TimerTest, SystemTimersReachTheWindowAsTheirOwnMessageWithTheirOwnIds) {
    SetSystemTimer(wnd, 5, 15);
    SetTimer(wnd, 5, 20);
    EXPECT_TRUE(KillTimer(wnd, 5));  // the window timer only
    AdvanceTime(30);
    EXPECT_EQ(Fired(WM_SYSTIMER), (Fires{{5, 15}, {5, 30}}));
    // The window timer would have been due at 20, within the time advanced.
    EXPECT_TRUE(Fired(WM_TIMER).empty());
    EXPECT_TRUE(KillSystemTimer(wnd, 5));
    AdvanceTime(30);
    EXPECT_EQ(Fired(WM_SYSTIMER).size(), 2u);
}

TEST_F(TimerTest, TimersOfAWindowThatIsGoneAreDropped) {
    SetTimer(wnd, 1, 10);
    SetSystemTimer(wnd, 2, 10);
    delete window;
    AdvanceTime(50);  // nothing may reach the freed window (AddressSanitizer watches)
    // The timers must be gone from the queue and not merely skipped, or the application would go
    // on waiting for them.
    EXPECT_FALSE(Application().NextTimerDue().has_value());
    // A return of 0 means that no timer was set, here for the handle of a deleted window and below
    // for no window at all.
    EXPECT_EQ(SetTimer(wnd, 1, 10), 0u);
    EXPECT_EQ(SetSystemTimer(0, 1, 10), 0u);
}

TEST_F(TimerTest, AWindowFreedByItsOwnTimerHandlerIsNotTouchedAgain) {
    SetTimer(wnd, 1, 10);
    int fired = 0;
    window->onMessage = [&](const TMessage&) {
        ++fired;
        delete window;
        window = nullptr;
    };
    // This time covers ten intervals, so a count of one shows that the timer went with its window.
    AdvanceTime(100);
    EXPECT_EQ(fired, 1);
}

// --- TTimer ------------------------------------------------------------------------------------

class TTimerTest : public GuiTest {
  protected:
    // A timer owned by the application whose firings are written down.
    TTimer* NewTimer() {
        auto* timer = new TTimer(&Application());
        // The virtual time is stored rather than a count, so tests can check when each firing
        // came.
        timer->OnTimer = [this](TObject*) { fired.push_back(Application().NowMs()); };
        return timer;
    }
    std::vector<std::int64_t> fired;
};

TEST_F(TTimerTest, FiresEveryIntervalWhileEnabled) {
    TTimer* timer = NewTimer();
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000u);
    AdvanceTime(3000);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 2000, 3000}));

    timer->SetEnabled(false);
    AdvanceTime(5000);
    EXPECT_EQ(fired.size(), 3u);
    timer->SetEnabled(true);  // counts from now
    // The timer was enabled again at 8000, so it fires at 9000 and would next be due at 10000,
    // past the 9500 reached here.
    AdvanceTime(1500);
    EXPECT_EQ(fired.back(), 9000);
}

TEST_F(TTimerTest, ANewIntervalRestartsTheCountAndZeroStopsIt) {
    TTimer* timer = NewTimer();
    AdvanceTime(700);
    // A restart here would move the first firing from 1000 to 1700.
    timer->SetInterval(1000);  // unchanged: no restart
    AdvanceTime(300);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1000}));
    AdvanceTime(200);
    // The clock stands at 1200, so the new interval gives 1250 and 1300. The 200 ms already
    // counted are dropped.
    timer->SetInterval(50);
    AdvanceTime(100);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 1250, 1300}));
    timer->SetInterval(0);
    AdvanceTime(1000);
    EXPECT_EQ(fired.size(), 3u);
    // An interval of zero removes the underlying timer, so nothing is left to wait for.
    EXPECT_FALSE(Application().NextTimerDue().has_value());
}

TEST_F(TTimerTest, AHandlerMayFreeItsTimerOrAnotherDueAtTheSameTime) {
    TTimer* first = NewTimer();
    TTimer* second = NewTimer();
    // Both timers are due at 1000 and the first one made fires first. The 1 it writes is a marker,
    // not a time; had the second fired, 1000 would follow. The sender is freed last because the
    // running handler belongs to it.
    first->OnTimer = [&](TObject* sender) {
        fired.push_back(1);
        delete second;
        delete static_cast<TTimer*>(sender);
    };
    AdvanceTime(5000);
    EXPECT_EQ(fired, std::vector<std::int64_t>{1});
    // A freed timer also leaves its owner's component list.
    EXPECT_EQ(Application().ComponentCount(), 0);
}

TEST_F(TTimerTest, ADisabledTimerNeverFiresAndAnOwnerTakesItsTimersAlong) {
    TTimer* idle = NewTimer();
    idle->SetEnabled(false);
    auto* owner = new TComponent(&Application());
    auto* owned = new TTimer(owner);
    // The owned timer is enabled with its default interval of 1000, so it would write -1 during
    // the wait if it outlived its owner.
    owned->OnTimer = [this](TObject*) { fired.push_back(-1); };
    delete owner;
    AdvanceTime(10000);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace morvane
