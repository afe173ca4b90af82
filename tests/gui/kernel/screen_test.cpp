// The screen, the system queries and their configuration through the headless backend.

#include <gtest/gtest.h>

#include "gfx/Color32.h"
#include "gui/GuiFixture.h"
#include "gui/MessageRecorder.h"
#include "gui/kernel/Screen.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// A 1024 × 768 primary monitor with a task bar on its right, and a 800 × 600 monitor to its
// left, lower down.
TScreenInfo TwoMonitors() {
    TScreenInfo screen;
    // The right and bottom edges of a rectangle lie outside it, so x runs from 0 to 1023. The work
    // area ends at 984, which leaves a task bar 40 pixels wide.
    screen.monitors.push_back({Rect(0, 0, 1024, 768), Rect(0, 0, 984, 768), true});
    // This monitor ends at x = 0, where the primary begins, and covers y 100 to 699. The offset
    // gives tests points above and below it that lie on neither monitor.
    screen.monitors.push_back({Rect(-800, 100, 0, 700), Rect(-800, 100, 0, 670), false});
    return screen;
}

using ScreenTest = GuiTest;

// The fixture's default screen is read in three ways: through Screen(), through the metrics and
// through the settings query. All must agree, here on a work area 40 pixels shorter than the 800
// pixel screen.
TEST_F(ScreenTest, TheDefaultScreenIsOneMonitorWithATaskBar) {
    EXPECT_EQ(Screen().MonitorCount(), 1);
    EXPECT_EQ(Screen().Width(), 1280);
    EXPECT_EQ(Screen().Height(), 800);
    EXPECT_EQ(Screen().DesktopRect(), Rect(0, 0, 1280, 800));
    EXPECT_EQ(Screen().WorkAreaRect(), Rect(0, 0, 1280, 760));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 800);
    TRect workArea;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0));
    EXPECT_EQ(workArea, Rect(0, 0, 1280, 760));
}

TEST_F(ScreenTest, MonitorsAreFoundByPointAndRectangle) {
    Headless().SetScreen(TwoMonitors());
    const TScreen& screen = Screen();
    EXPECT_EQ(screen.MonitorCount(), 2);
    EXPECT_TRUE(screen.PrimaryMonitor().Primary());
    EXPECT_EQ(screen.Monitors(1).BoundsRect(), Rect(-800, 100, 0, 700));
    // Two monitors have the indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(screen.Monitors(2), EListError);
    // The desktop is the smallest rectangle around both monitors: left from the second (-800), top
    // 0, right 1024 and bottom 768 from the primary. It also takes in corners that no monitor
    // shows.
    EXPECT_EQ(screen.DesktopRect(), Rect(-800, 0, 1024, 768));
    EXPECT_EQ(screen.WorkAreaRect(), Rect(0, 0, 984, 768));  // the primary's

    struct Case {
        TPoint point;
        TMonitorDefaultTo fallback;
        int monitor;
    };
    // x = -1 is the last column of the left monitor and x = 0 the first of the primary. (-400, 50)
    // is 50 pixels above the left monitor but 400 from the primary, so the nearest is 1, while
    // mdPrimary gives 0 without regard to distance.
    const Case cases[] = {
        {{10, 10}, mdNearest, 0},    {{-1, 300}, mdNearest, 1},  {{0, 300}, mdNearest, 0},
        {{-400, 50}, mdNearest, 1},  {{-400, 50}, mdPrimary, 0}, {{2000, 50}, mdNearest, 0},
        {{-900, 900}, mdNearest, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen.MonitorFromPoint(c.point, c.fallback).MonitorNum(), c.monitor)
            << c.point.X << "," << c.point.Y;

    // The larger share wins; a rectangle on neither goes to the nearest.
    EXPECT_EQ(screen.MonitorFromRect(Rect(-300, 200, 100, 400)).MonitorNum(), 1);
    // Both monitors cover the rows 200 to 400, so width decides: 100 pixels lie on the left
    // monitor and 300 on the primary. The rectangle before has the shares turned round, 300 to
    // 100.
    EXPECT_EQ(screen.MonitorFromRect(Rect(-100, 200, 300, 400)).MonitorNum(), 0);
    // The rectangle starts 20 pixels below the left monitor and lies 600 pixels to the left of the
    // primary.
    EXPECT_EQ(screen.MonitorFromRect(Rect(-700, 720, -600, 800)).MonitorNum(), 1);

    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -800);
    // The virtual screen spans both monitors, 800 + 1024 = 1824, while SM_CXSCREEN counts the
    // primary alone.
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1824);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

// Each bad screen breaks one rule: no monitor at all, two primaries, a work area reaching to 1100
// on a monitor 1024 wide, and a colour depth of 12. The last three start from TwoMonitors(), which
// is accepted as it stands, so the one changed field must cause the refusal.
TEST_F(ScreenTest, ABadScreenIsRefusedAndTheOldOneKept) {
    TScreenInfo none;
    TScreenInfo twoPrimaries = TwoMonitors();
    twoPrimaries.monitors[1].primary = true;
    TScreenInfo workAreaOutside = TwoMonitors();
    workAreaOutside.monitors[0].workArea = Rect(0, 0, 1100, 768);
    TScreenInfo badDepth = TwoMonitors();
    badDepth.colorDepth = 12;
    for (const TScreenInfo& bad : {none, twoPrimaries, workAreaOutside, badDepth})
        EXPECT_THROW(Headless().SetScreen(bad), EInvalidArgument);
    // A refused screen must leave nothing behind, not even its monitor list, so the default
    // desktop still answers.
    EXPECT_EQ(Screen().DesktopRect(), Rect(0, 0, 1280, 800));
}

TEST_F(ScreenTest, MetricsHaveTheirClassicValuesUnlessConfigured) {
    struct Case {
        int index;
        int value;
    };
    const Case classic[] = {
        {SM_CXVSCROLL, 17},
        {SM_CYHSCROLL, 17},
        {SM_CXEDGE, 2},
        {SM_CYEDGE, 2},
        {SM_CXBORDER, 1},
        {SM_CXDOUBLECLK, 4},
        {SM_CYDOUBLECLK, 4},
        {SM_CXDRAG, 4},
        {SM_CXSMICON, 16},
        {SM_SWAPBUTTON, 0},
        {SM_MOUSEWHEELPRESENT, 1},
        {SM_CYCAPTION, 23},
        {83 /* focus border */, 1},
        {9999, 0},
    };
    // An index without a metric, such as 9999, gives 0 and no error. The index is printed with a
    // failure because the loop shares one line for all cases.
    for (const Case& c : classic) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;

    Headless().SetSystemMetric(SM_CXVSCROLL, 21);
    // A configured metric wins even over one that otherwise comes from the screen: the default
    // monitor is still 1280 wide.
    Headless().SetSystemMetric(SM_CXSCREEN, 640);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 21);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    // Clearing removes the configured value, and the classic 17 shows again.
    Headless().ClearSystemMetric(SM_CXVSCROLL);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
}

TEST_F(ScreenTest, SettingsHaveTheirClassicValuesUnlessConfigured) {
    unsigned lines = 0;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    // A null canvas asks about the screen itself.
    EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 96);

    Headless().SetWheelScrollLines(5);
    Headless().SetDoubleClickTime(250);
    Headless().SetColorDepth(8);
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 5u);
    EXPECT_EQ(GetDoubleClickTime(), 250u);
    TBitmap32 bitmap(2, 2);
    // The depth reported for a bitmap's canvas is that of the configured screen, so a TBitmap32
    // answers 8 here too. NUMCOLORS follows from it: 2 to the power of 8 is 256.
    EXPECT_EQ(GetDeviceCaps(&bitmap.Canvas(), BITSPIXEL), 8);
    EXPECT_EQ(GetDeviceCaps(nullptr, NUMCOLORS), 256);

    EXPECT_THROW(Headless().SetDoubleClickTime(0), EInvalidArgument);
    EXPECT_THROW(Headless().SetColorDepth(7), EInvalidArgument);
    // The refused depth of 7 must not replace the 8 set before.
    EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), 8);
    // A query without a place for its answer fails, and so does SPI_GETNONCLIENTMETRICS, which is
    // refused although it gets a pointer.
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, nullptr, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &lines, 0));
}

TEST_F(ScreenTest, SystemColoursFollowTheScreenAndTheirChangeReachesEveryWindow) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), DefaultSysColor(COLOR_BTNFACE));
    // COLOR_COUNT is one past the last valid index. Reading there gives 0, while setting it,
    // further down, throws.
    EXPECT_EQ(GetSysColor(COLOR_COUNT), 0u);

    // Two forms with a recorder inside each show that the change goes to every top-level window
    // and on down to the children.
    auto* first = new TForm(&Application());
    auto* second = new TForm(&Application());
    auto* inner = new TMessageRecorder(first);
    inner->SetParent(first);
    auto* other = new TMessageRecorder(second);
    other->SetParent(second);
    first->Show();
    second->Show();
    inner->HandleNeeded();
    other->HandleNeeded();

    Headless().SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
    // clBtnFace names a system colour and is looked up when it is converted, so both conversions
    // must give the new value.
    EXPECT_EQ(Color32(clBtnFace), Color32(1, 2, 3));
    EXPECT_EQ(ResolveColor(clBtnFace), RGB(1, 2, 3));
    for (TMessageRecorder* window : {inner, other}) {
        // The assertion ends the test before log[0] is read from an empty log. A size of exactly
        // one also rules out a second delivery.
        ASSERT_EQ(window->log.size(), 1u);
        EXPECT_EQ(window->log[0].msg, unsigned(WM_SYSCOLORCHANGE));
    }

    EXPECT_THROW(Headless().SetSysColor(COLOR_COUNT, 0), EInvalidArgument);
    // A system colour must be set to a plain colour. clBtnFace is itself a reference to the table
    // and is refused.
    EXPECT_THROW(Headless().SetSysColor(COLOR_WINDOW, clBtnFace), EInvalidArgument);
    // The two refused calls sent no message, so the log has not grown.
    EXPECT_EQ(inner->log.size(), 1u);

    ResetBackend();  // without a backend the classic table answers again
    EXPECT_EQ(Color32(clBtnFace), Color32(DefaultSysColor(COLOR_BTNFACE)));
}

TEST_F(ScreenTest, FormsRepaintInTheNewSystemColours) {
    auto* form = new TForm(&Application());
    form->SetColor(clBtnFace);
    form->SetBounds(0, 0, 40, 30);
    form->Show();
    PumpIdle();
    // (20, 15) is the middle of the 40 × 30 form.
    EXPECT_EQ(FormPixels(*form)->Pixel(20, 15), Color32(DefaultSysColor(COLOR_BTNFACE)));
    Headless().SetSysColor(COLOR_BTNFACE, RGB(90, 20, 140));
    // The test never invalidates the form, so the new pixel has to come from the colour change
    // alone.
    PumpIdle();
    EXPECT_EQ(FormPixels(*form)->Pixel(20, 15), Color32(90, 20, 140));
}

TEST_F(ScreenTest, CursorAndBellGoThroughTheBackend) {
    EXPECT_TRUE(SetCursorPos(40, 50));
    TPoint p;
    EXPECT_TRUE(GetCursorPos(p));
    EXPECT_EQ(p, Point(40, 50));
    // The screen object and the system call must report the same position.
    EXPECT_EQ(Screen().CursorPos(), Point(40, 50));
    Beep();
    MessageBeep(0);
    // Beep and MessageBeep feed one counter, one each.
    EXPECT_EQ(Headless().BeepCount(), 2);
}

}  // namespace
}  // namespace morvane
