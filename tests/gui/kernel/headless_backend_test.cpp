// The headless backend on its own: windows in memory, the event queue, the virtual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Color32.h"
#include "gfx/Images.h"
#include "gui/GuiFixture.h"

namespace morvane {
namespace {

// A host that writes down what the backend tells it.
class TLoggingHost : public INativeWindowHost {
  public:
    // One entry per callback, in the order of arrival, so a test can check the sequence as well as
    // the calls.
    std::vector<std::string> log;
    // The whole events, because the log keeps just the word "mouse". The screen position the
    // backend fills in is read from here.
    std::vector<TNativeMouseEvent> mice;

    void NativeMouse(const TNativeMouseEvent& e) override {
        mice.push_back(e);
        log.push_back("mouse");
    }
    void NativeKey(const TNativeKeyEvent& e) override {
        log.push_back("key " + std::to_string(e.virtualKey));
    }
    // Right and Bottom are left out of the entry, so Rect(110, 60, 310, 260) gives "bounds 110,60"
    // and a change of size alone would not show in the log.
    void NativeBoundsChanged(const TRect& r) override {
        log.push_back("bounds " + std::to_string(r.Left) + "," + std::to_string(r.Top));
    }
    void NativeShowStateChanged(TNativeShowState) override { log.push_back("state"); }
    void NativeCloseRequested() override { log.push_back("close"); }
    void NativeActivated(bool active) override {
        log.push_back(active ? "activated" : "deactivated");
    }
    void NativeExposed(const TRect&) override { log.push_back("exposed"); }
};

class HeadlessBackendTest : public GuiTest {
  protected:
    // The fixture keeps ownership. The reference stays good while the window's entry is in the
    // vector: growth of the vector moves the pointers, not the windows they point to.
    THeadlessWindow& Open(TLoggingHost& host, const TRect& bounds) {
        windows.push_back(Headless().CreateNativeWindow(TNativeWindowKind::Form, host));
        // An unchecked downcast, which relies on the headless backend making THeadlessWindow
        // objects.
        auto& window = static_cast<THeadlessWindow&>(*windows.back());
        window.SetBounds(bounds);
        window.Show();
        return window;
    }
    void TearDown() override {
        // The windows close before the base class takes its part of the fixture down.
        windows.clear();
        GuiTest::TearDown();
    }
    // In the order of opening, so pop_back() closes the window opened last.
    std::vector<std::unique_ptr<INativeWindow>> windows;
};

TEST_F(HeadlessBackendTest, PresentShowsOnlyTheDamagedPartUntilTheSizeChanges) {
    TLoggingHost host;
    THeadlessWindow& window = Open(host, Rect(0, 0, 4, 3));
    TBitmap32 frame(4, 3);
    frame.Clear(clWhite32);
    // Damage over the full frame makes the window white throughout, the baseline for the partial
    // update.
    window.Present(frame, TRegion(frame.BoundsRect()));

    frame.Clear(clBlack32);
    // Right and bottom edges are exclusive: the damage covers x = 1 and 2 on row 1. The frame is
    // black everywhere by now, so the pixels at (0, 0) and (3, 1) stay white only if the backend
    // copies no more than the damage.
    window.Present(frame, TRegion(Rect(1, 1, 3, 2)));
    EXPECT_EQ(window.Pixels().Pixel(0, 0), clWhite32);
    EXPECT_EQ(window.Pixels().Pixel(1, 1), clBlack32);
    EXPECT_EQ(window.Pixels().Pixel(2, 1), clBlack32);
    EXPECT_EQ(window.Pixels().Pixel(3, 1), clWhite32);
    EXPECT_EQ(window.PresentCount(), 2);
    EXPECT_EQ(window.LastDamage().Bounds(), Rect(1, 1, 3, 2));

    TBitmap32 larger(6, 5);
    larger.Clear(Color32(10, 20, 30));
    // The region is empty, so with the old size nothing would be copied. Pixel (5, 4), the far
    // corner, lies outside the former 4 × 3 area and proves that the buffer was replaced as a
    // whole.
    window.Present(larger, TRegion());  // a new size shows the whole new buffer
    ASSERT_EQ(window.Pixels().Width(), 6);
    EXPECT_EQ(window.Pixels().Pixel(5, 4), Color32(10, 20, 30));
}

TEST_F(HeadlessBackendTest, WhatAWindowShowsCanBeSavedAsPNG) {
    TLoggingHost host;
    THeadlessWindow& window = Open(host, Rect(0, 0, 3, 2));
    TBitmap32 frame(3, 2);
    frame.Clear(Color32(200, 100, 50));
    // One pixel is half transparent, so the round trip through the file shows that alpha is saved
    // along with the colours.
    frame.SetPixel(2, 1, Color32(1, 2, 3, 128));
    window.Present(frame, TRegion(frame.BoundsRect()));
    const std::string file = ::testing::TempDir() + "headless_window.png";
    window.SavePNG(file);
    TBitmap32 back;
    ASSERT_TRUE(LoadBitmap32FromPNG(file, back));
    ASSERT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Pixel(0, 0), Color32(200, 100, 50));
    EXPECT_EQ(back.Pixel(2, 1), Color32(1, 2, 3, 128));
}

TEST_F(HeadlessBackendTest, EventsArriveOnePerPumpInQueueOrder) {
    TLoggingHost first, second;
    THeadlessWindow& a = Open(first, Rect(100, 50, 300, 250));
    THeadlessWindow& b = Open(second, Rect(0, 0, 50, 50));
    TNativeMouseEvent press;
    press.kind = TNativeMouseEvent::Press;
    // With the window at (100, 50) this is (100 + 10, 50 + 20) = (110, 70) on the screen. Computed
    // after the queued move to (110, 60) it would be (120, 80), so the expected value also tells
    // which position was used.
    press.client = {10, 20};
    Headless().QueueMouse(a, press);
    TNativeKeyEvent key;
    key.virtualKey = 13;
    Headless().QueueKey(b, key);
    Headless().QueueBoundsChange(a, Rect(110, 60, 310, 260));
    Headless().QueueCloseRequest(b);
    EXPECT_EQ(Headless().PendingEvents(), 4u);

    // One call delivers one event and returns true. The three others wait, which is why the second
    // host has heard nothing yet.
    EXPECT_TRUE(Headless().PumpEvents(0));
    EXPECT_EQ(first.log, std::vector<std::string>{"mouse"});
    EXPECT_TRUE(second.log.empty());
    // A wait of 0 returns false once the queue is empty, which ends the loop without moving the
    // clock.
    while (Headless().PumpEvents(0)) {
    }
    EXPECT_EQ(first.log, (std::vector<std::string>{"mouse", "bounds 110,60"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"key 13", "close"}));
    // The window manager's move is what the window reports afterwards.
    EXPECT_EQ(a.Bounds(), Rect(110, 60, 310, 260));
    // The screen position comes from where the window was, and the cursor went there.
    ASSERT_EQ(first.mice.size(), 1u);
    EXPECT_EQ(first.mice[0].screen, Point(110, 70));
    EXPECT_EQ(Headless().CursorPos(), Point(110, 70));
}

TEST_F(HeadlessBackendTest, InputForHiddenDisabledOrClosedWindowsIsDropped) {
    TLoggingHost host, other;
    THeadlessWindow& window = Open(host, Rect(0, 0, 100, 100));
    THeadlessWindow& closing = Open(other, Rect(0, 0, 100, 100));
    TNativeMouseEvent move;
    // Disabled before anything is queued, so both the mouse and the key event meet a disabled
    // window.
    window.SetEnabled(false);
    Headless().QueueMouse(window, move);
    Headless().QueueKey(window, {});
    Headless().QueueMouse(closing, move);
    THeadlessWindow* closed = &closing;
    windows.pop_back();  // closes the second window with its event still queued
    // Three events were queued and closing took its own one away, leaving two. Those for the
    // disabled window still count: they are dropped at delivery, not when they are queued.
    EXPECT_EQ(Headless().PendingEvents(), 2u);
    while (Headless().PumpEvents(0)) {
    }
    EXPECT_TRUE(host.log.empty());

    // Enabled again first, so that being hidden is the one reason left for dropping the next
    // event.
    window.SetEnabled(true);
    window.Hide();
    Headless().QueueMouse(window, move);
    Headless().PumpEvents(0);
    EXPECT_TRUE(host.log.empty());
    window.Show();
    Headless().QueueMouse(window, move);
    Headless().PumpEvents(0);
    // One entry, from the last event: the one sent while the window was hidden is not kept for
    // later.
    EXPECT_EQ(host.log, std::vector<std::string>{"mouse"});

    // Only the address is compared: the closed window is never touched.
    EXPECT_THROW(Headless().QueueMouse(*closed, move), EInvalidArgument);
}

TEST_F(HeadlessBackendTest, FocusMovesActivationAtTheNextPump) {
    TLoggingHost first, second;
    THeadlessWindow& a = Open(first, Rect(0, 0, 10, 10));
    THeadlessWindow& b = Open(second, Rect(20, 0, 30, 10));
    // Both calls come before any pump. Focused() follows at once, while the callbacks wait in the
    // queue, so the first host still hears "activated" and then "deactivated", although its window
    // has lost the focus by then.
    a.Focus();
    b.Focus();
    EXPECT_TRUE(b.Focused());
    EXPECT_FALSE(a.Focused());
    EXPECT_TRUE(first.log.empty());  // nothing is called back from inside Focus
    while (Headless().PumpEvents(0)) {
    }
    EXPECT_EQ(first.log, (std::vector<std::string>{"activated", "deactivated"}));
    EXPECT_EQ(second.log, std::vector<std::string>{"activated"});
    EXPECT_EQ(Headless().FocusedWindow(), &b);
}

TEST_F(HeadlessBackendTest, WindowAtFindsTheTopmostVisibleWindow) {
    TLoggingHost lower, upper;
    THeadlessWindow& a = Open(lower, Rect(0, 0, 100, 100));
    THeadlessWindow& b = Open(upper, Rect(50, 50, 150, 150));
    // (60, 60) lies in both windows and goes to the one shown last; (10, 10) lies in the lower one
    // alone.
    EXPECT_EQ(Headless().WindowAt({60, 60}), &b);
    EXPECT_EQ(Headless().WindowAt({10, 10}), &a);
    a.Show();  // showing again raises it
    EXPECT_EQ(Headless().WindowAt({60, 60}), &a);
    a.Hide();
    EXPECT_EQ(Headless().WindowAt({60, 60}), &b);
    EXPECT_EQ(Headless().WindowAt({200, 200}), nullptr);
    EXPECT_EQ(Headless().WindowOf(upper), &b);
}

TEST_F(HeadlessBackendTest, AWindowMayOutliveItsBackend) {
    TLoggingHost host;
    THeadlessWindow& window = Open(host, Rect(0, 0, 10, 10));
    // Leaves an event pending, so the backend goes away while its queue still refers to a living
    // window.
    Headless().QueueKey(window, {});
    ResetBackend();
    // Closing the window must not reach the freed backend (AddressSanitizer watches).
    windows.clear();
    EXPECT_FALSE(HasBackend());
}

TEST_F(HeadlessBackendTest, WaitingMovesTheVirtualClockAndAnEndlessWaitReportsFalse) {
    // std::nullopt is a wait without end. With an empty queue nothing could finish it, so the call
    // returns false instead of hanging, and the clock stays at 0.
    EXPECT_FALSE(Headless().PumpEvents(std::nullopt));
    EXPECT_EQ(Headless().Clock().NowMs(), 0);
    // No real time passes: the wait moves the virtual clock by its full length at once.
    EXPECT_FALSE(Headless().PumpEvents(250));
    EXPECT_EQ(Headless().Clock().NowMs(), 250);
    EXPECT_FALSE(Headless().PumpEvents(0));
    EXPECT_EQ(Headless().Clock().NowMs(), 250);

    // The limit applies to waits added together, not to one alone: 600 fits into 1000, but a
    // second 600 would make at least 1200 and is refused. The clock keeps the time of the accepted
    // wait, 250 + 600 = 850.
    Headless().SetWaitLimitMs(1000);
    Headless().PumpEvents(600);
    EXPECT_THROW(Headless().PumpEvents(600), ELoopStalled);
    EXPECT_EQ(Headless().Clock().NowMs(), 850);  // the refused wait did not move it
    AdvanceTime(1);                              // a move of the test starts the allowance afresh
    // The same wait that was refused above passes, because the sum starts again from zero after
    // AdvanceTime.
    EXPECT_NO_THROW(Headless().PumpEvents(600));
}

TEST_F(HeadlessBackendTest, TheClockOnlyMovesForward) {
    Headless().VirtualClock().Set(100);
    // One millisecond back is enough to be refused. The final check shows that neither failed call
    // changed the time.
    EXPECT_THROW(Headless().VirtualClock().Set(99), EInvalidArgument);
    EXPECT_THROW(AdvanceTime(-1), EInvalidArgument);
    EXPECT_EQ(Headless().Clock().NowMs(), 100);
}

}  // namespace
}  // namespace morvane
