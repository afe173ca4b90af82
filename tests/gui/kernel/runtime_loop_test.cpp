// The application loop: posted messages, nested loops, Terminate, idle and exceptions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GuiFixture.h"
#include "gui/MessageRecorder.h"
#include "gui/kernel/Timers.h"

namespace morvane {
namespace {

// Drives the application loop with windows that log the messages they receive. Tests queue work
// with PostMessage, SetTimer or a TTimer, let PumpIdle, AdvanceTime, Run, RunNestedLoop or
// HandleMessage deliver it, then compare the logs. Time is read from the headless clock, so due
// times can be checked to the exact millisecond.
class RuntimeLoopTest : public GuiTest {
  protected:
    // The first call creates the form and later calls share it, so a test's windows are siblings.
    // The handle is forced here because messages and timers are addressed to it, and the form is
    // not shown.
    TMessageRecorder* NewWindow() {
        if (!form) form = new TForm(&Application());
        auto* window = new TMessageRecorder(form);
        window->SetParent(form);
        window->HandleNeeded();
        return window;
    }
    static std::vector<unsigned> Messages(const TMessageRecorder& window) {
        std::vector<unsigned> msgs;
        for (const TRecordedMessage& m : window.log) msgs.push_back(m.msg);
        return msgs;
    }
    // Owned by the application; null until a test needs a form.
    TForm* form = nullptr;
};

// Values above WM_USER cannot be confused with system messages such as WM_TIMER, which some
// handlers here test for.
constexpr unsigned kFirst = WM_USER + 1, kSecond = WM_USER + 2, kThird = WM_USER + 3;

TEST_F(RuntimeLoopTest, PostedMessagesArriveInOrderAndOnlyFromTheLoop) {
    TMessageRecorder* a = NewWindow();
    TMessageRecorder* b = NewWindow();
    EXPECT_TRUE(PostMessage(a->Handle(), kFirst, 11, 0));
    EXPECT_TRUE(PostMessage(b->Handle(), kSecond));
    EXPECT_TRUE(PostMessage(a->Handle(), kThird, 33, 0));
    SendMessage(a->Handle(), kSecond);  // sent: at once, ahead of everything posted
    EXPECT_EQ(Messages(*a), std::vector<unsigned>{kSecond});

    std::vector<unsigned> order;
    // Both windows append to one list, because their separate logs could not show the order
    // between them.
    a->onMessage = b->onMessage = [&](const TMessage& m) { order.push_back(m.Msg); };
    PumpIdle();
    EXPECT_EQ(order, (std::vector<unsigned>{kFirst, kSecond, kThird}));
    // The parameters travel with the queued message: 33 was posted with kThird.
    EXPECT_EQ(a->log.back().wParam, 33u);
    EXPECT_FALSE(PostMessage(0, kFirst));
}

TEST_F(RuntimeLoopTest, MessagesToAWindowThatIsGoneAreDropped) {
    TMessageRecorder* doomed = NewWindow();
    TMessageRecorder* survivor = NewWindow();
    // Taken before the delete, since the stale handle is posted to again at the end.
    const HWND gone = doomed->Handle();
    PostMessage(gone, kFirst);
    PostMessage(survivor->Handle(), kSecond);
    delete doomed;
    PumpIdle();  // nothing may reach the freed window (AddressSanitizer watches)
    EXPECT_EQ(Messages(*survivor), std::vector<unsigned>{kSecond});
    EXPECT_FALSE(PostMessage(gone, kFirst));
}

TEST_F(RuntimeLoopTest, MessagesPostedByAHandlerComeBeforeDueTimers) {
    TMessageRecorder* window = NewWindow();
    SetTimer(window->Handle(), 1, 10);
    window->onMessage = [&](const TMessage& m) {
        if (m.Msg == WM_TIMER) PostMessage(window->Handle(), kFirst);
    };
    // Same interval as timer 1, so both are due at 10 ms. The first WM_TIMER posts kFirst, which
    // must be delivered before the second timer's message; otherwise the log would be two WM_TIMER
    // followed by two kFirst.
    SetTimer(window->Handle(), 2, 10);
    AdvanceTime(10);
    EXPECT_EQ(Messages(*window), (std::vector<unsigned>{WM_TIMER, kFirst, WM_TIMER, kFirst}));
}

TEST_F(RuntimeLoopTest, ANestedLoopRunsUntilItsConditionHolds) {
    TMessageRecorder* window = NewWindow();
    bool done = false;
    int depthInside = 0;
    window->onMessage = [&](const TMessage& m) {
        if (m.Msg == kSecond) done = true;
        depthInside = Application().LoopDepth();
    };
    PostMessage(window->Handle(), kFirst);
    PostMessage(window->Handle(), kSecond);
    PostMessage(window->Handle(), kThird);
    // The condition is tested between messages: kSecond makes it true, so the loop returns with
    // kThird still queued for the PumpIdle below.
    Application().RunNestedLoop([&] { return done; });
    EXPECT_EQ(Messages(*window), (std::vector<unsigned>{kFirst, kSecond}));
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(Application().LoopDepth(), 0);
    PumpIdle();
    EXPECT_EQ(Messages(*window).back(), kThird);
}

TEST_F(RuntimeLoopTest, ANestedLoopWaitsForTheTimerThatEndsIt) {
    TMessageRecorder* window = NewWindow();
    bool done = false;
    // WParam carries the timer id. Timer 1 also runs this handler but leaves done false, so only
    // timer 2 ends the loop.
    window->onMessage = [&](const TMessage& m) { done = m.Msg == WM_TIMER && m.WParam == 2; };
    SetTimer(window->Handle(), 1, 100);
    SetTimer(window->Handle(), 2, 250);
    Application().RunNestedLoop([&] { return done; });
    EXPECT_EQ(Headless().Clock().NowMs(), 250);
    EXPECT_EQ(window->log.size(), 3u);  // timer 1 at 100 and 200, then timer 2
}

TEST_F(RuntimeLoopTest, ALoopThatWouldWaitForeverFailsInsteadOfHanging) {
    // With no message queued and no timer running, nothing could ever wake the loop, so it throws.
    EXPECT_THROW(Application().RunNestedLoop([] { return false; }), ELoopStalled);

    // A repeating timer alone cannot end it either: the wait limit stops it.
    TMessageRecorder* window = NewWindow();
    SetTimer(window->Handle(), 1, 100);
    Headless().SetWaitLimitMs(1000);
    EXPECT_THROW(Application().RunNestedLoop([] { return false; }), ELoopStalled);
    // The timer keeps waking the loop every 100 ms, but the clock may not pass the limit of 1000.
    EXPECT_LE(Headless().Clock().NowMs(), 1000);
    // The depth is restored even when a loop is left by an exception.
    EXPECT_EQ(Application().LoopDepth(), 0);
}

TEST_F(RuntimeLoopTest, AStalledLoopInsideAHandlerIsNeverSwallowed) {
    // Report normally hands a handler's exception to OnException and carries on. ELoopStalled must
    // pass through both the handler and that policy to reach the caller.
    Application().SetExceptionPolicy(TExceptionPolicy::Report);
    bool reported = false;
    Application().OnException = [&](TObject*, const Exception&) { reported = true; };
    TMessageRecorder* window = NewWindow();
    window->onMessage = [](const TMessage&) { Application().RunNestedLoop([] { return false; }); };
    PostMessage(window->Handle(), kFirst);
    EXPECT_THROW(PumpIdle(), ELoopStalled);
    EXPECT_FALSE(reported);
}

TEST_F(RuntimeLoopTest, TerminateEndsRunAndEveryNestedLoop) {
    TMessageRecorder* window = NewWindow();
    int ticks = 0;
    bool innerEnded = false;
    window->onMessage = [&](const TMessage& m) {
        if (m.Msg != WM_TIMER) return;
        // Tick 2, at 80 ms, enters a loop whose condition never holds. That loop delivers tick 3
        // at 120 ms by re-entering this handler, which terminates. The inner loop then returns,
        // innerEnded is set, and the outer call also sees ticks == 3 and calls Terminate again.
        if (++ticks == 2) {
            Application().RunNestedLoop([] { return false; });
            innerEnded = true;
        }
        if (ticks == 3) Application().Terminate();
    };
    SetTimer(window->Handle(), 1, 40);
    Application().Run();
    EXPECT_TRUE(innerEnded);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Headless().Clock().NowMs(), 120);
}

TEST_F(RuntimeLoopTest, RunShowsTheMainFormAndEndsWhenItCloses) {
    form = new TForm(&Application());
    Application().SetMainForm(form);
    auto* closer = new TTimer(&Application());
    closer->SetInterval(300);
    // Closing the main form is what ends Run, here at 300 ms.
    closer->OnTimer = [this](TObject*) { form->Close(); };
    Application().Run();
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(Headless().Clock().NowMs(), 300);
    EXPECT_TRUE(WindowOf(*form).PresentCount() > 0);  // it was shown and painted
    delete form;
    form = nullptr;
    // Deleting the form also clears the application's reference to it.
    EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST_F(RuntimeLoopTest, IdleHandlersRunWhenNothingIsQueuedAndMayKeepTheLoopAwake) {
    int idles = 0;
    Application().OnIdle = [&](TObject*, bool& done) {
        ++idles;
        done = false;  // more work to do: do not wait
    };
    Application().HandleMessage();
    EXPECT_EQ(idles, 1);
    // This handler leaves done untouched, so the loop goes on to wait and throws. The count of 2
    // shows that the idle handler ran first.
    Application().OnIdle = [&](TObject*, bool&) { ++idles; };
    EXPECT_THROW(Application().HandleMessage(), ELoopStalled);  // nothing to wait for
    EXPECT_EQ(idles, 2);
}

TEST_F(RuntimeLoopTest, TheLoopPaintsPendingFormsWhenTheQueueRunsDry) {
    form = new TForm(&Application());
    form->SetBounds(10, 10, 120, 80);
    form->Show();
    PumpIdle();
    // Counted after the first paint, so only a present caused by the Invalidate below can raise
    // it.
    const int presented = WindowOf(*form).PresentCount();
    form->Invalidate();
    EXPECT_TRUE(AnyFormPaintPending());
    PumpIdle();
    EXPECT_FALSE(AnyFormPaintPending());
    EXPECT_GT(WindowOf(*form).PresentCount(), presented);
}

// --- Exceptions escaping handlers ---------------------------------------------------------------

class RuntimeExceptionTest : public RuntimeLoopTest {
  protected:
    // The base SetUp must run before NewWindow, which needs the application. kThird passes through
    // the handler without throwing, which lets tests see whether the loop went on.
    void SetUp() override {
        RuntimeLoopTest::SetUp();
        window = NewWindow();
        window->onMessage = [](const TMessage& m) {
            if (m.Msg == kFirst) throw EConvertError("bad value");
            if (m.Msg == kSecond) Abort();
        };
    }
    TMessageRecorder* window = nullptr;
};

TEST_F(RuntimeExceptionTest, AreReportedAndTheLoopGoesOn) {
    Application().SetExceptionPolicy(TExceptionPolicy::Report);
    std::vector<std::string> reports;
    Application().OnException = [&](TObject*, const Exception& e) {
        reports.push_back(e.Message());
    };
    PostMessage(window->Handle(), kFirst);
    PostMessage(window->Handle(), kSecond);  // EAbort: silent
    PostMessage(window->Handle(), kThird);
    PumpIdle();
    EXPECT_EQ(reports, std::vector<std::string>{"bad value"});
    // A message is logged even when its handler throws.
    EXPECT_EQ(Messages(*window), (std::vector<unsigned>{kFirst, kSecond, kThird}));
}

TEST_F(RuntimeExceptionTest, LeaveTheLoopUnderTheRethrowPolicyAndLoseNothing) {
    PostMessage(window->Handle(), kFirst);
    PostMessage(window->Handle(), kThird);
    // The exception leaves PumpIdle at kFirst, which is already consumed. kThird stays queued and
    // the next PumpIdle delivers it, without kFirst being repeated.
    EXPECT_THROW(PumpIdle(), EConvertError);
    EXPECT_EQ(Messages(*window), std::vector<unsigned>{kFirst});
    PumpIdle();
    EXPECT_EQ(Messages(*window), (std::vector<unsigned>{kFirst, kThird}));
}

TEST_F(RuntimeLoopTest, ResetBackendFreesWhatTheApplicationOwns) {
    auto* owned = new TComponent(&Application());
    // The token can still be asked after the component is freed, which the raw pointer cannot.
    const TLiveToken alive = owned->LiveToken();
    // Sets the flag so that the check below proves the reset clears it.
    Application().Terminate();
    ResetBackend();
    EXPECT_FALSE(alive.Alive());
    EXPECT_FALSE(Application().Terminated());
    form = nullptr;
}

}  // namespace
}  // namespace morvane
