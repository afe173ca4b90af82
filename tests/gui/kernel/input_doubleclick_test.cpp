// Double clicks: the second press within the system's time and distance, on a control that
// takes double clicks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cctype>

#include "gui/InputFixture.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Logging just these four messages keeps the releases of each click out of Log, so the expected
// lists hold one entry per press. Both the plain and the double form of each button are needed,
// since the tests tell a double click from two single ones by which of them arrives.
const std::set<unsigned> kPresses{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                                  WM_RBUTTONDBLCLK};

// Expected is the log line of the second press: the message, then the position in A's coordinates,
// which is 20,20 plus Offset. An Offset of {2, -2} therefore gives "22,18".
struct TSecondPress {
    const char* Name;
    std::int64_t After;  // ms after the first press
    TPoint Offset;       // from the first press
    bool DoubleClicks;   // csDoubleClicks on the control
    const char* Expected;
    // GoogleTest finds this by argument-dependent lookup and shows the row's name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const TSecondPress& C, std::ostream* Os) { *Os << C.Name; }
};

// The defaults: 500 ms, and a 4 × 4 rectangle (2 pixels each way).
const TSecondPress kSecondPresses[] = {
    {"at once", 0, {0, 0}, true, "A ldbl 20,20"},
    {"at the time limit", 500, {0, 0}, true, "A ldbl 20,20"},
    {"past the time limit", 501, {0, 0}, true, "A ldown 20,20"},
    {"at the distance limit", 100, {2, -2}, true, "A ldbl 22,18"},
    {"too far sideways", 0, {3, 0}, true, "A ldown 23,20"},
    {"too far up", 0, {0, -3}, true, "A ldown 20,17"},
    {"without csDoubleClicks", 0, {0, 0}, false, "A ldown 20,20"},
};

class SecondPressTest : public InputTest, public ::testing::WithParamInterface<TSecondPress> {};

TEST_P(SecondPressTest, IsADoubleClickOnlyWithinTheTimeAndDistance) {
    const TSecondPress& Case = GetParam();
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 80, 80), Log);
    A.Recorded = kPresses;
    // The rows with true rely on the recorder having csDoubleClicks from the start; just the false
    // row takes it away.
    if (!Case.DoubleClicks) A.SetControlStyle(A.ControlStyle() - TControlStyle{csDoubleClicks});
    Input().Click(A, {20, 20});
    AdvanceTime(Case.After);
    Input().Click(A, {20 + Case.Offset.X, 20 + Case.Offset.Y});
    EXPECT_THAT(Log, ElementsAre("A ldown 20,20", Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondPressTest, ::testing::ValuesIn(kSecondPresses),
                         [](const auto& Info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must stay distinct after the change. "past the time
                             // limit" becomes "past_the_time_limit".
                             std::string N = Info.param.Name;
                             for (char& C : N)
                                 if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });

TEST_F(InputTest, TheSystemSettingsDecideTheDoubleClickTimeAndDistance) {
    Headless().SetDoubleClickTime(200);
    // The metric is the full width of the rectangle, so 20 allows 10 pixels each way. The second
    // press at 30,30 is 10 pixels from 20,20 and still counts.
    Headless().SetSystemMetric(SM_CXDOUBLECLK, 20);
    Headless().SetSystemMetric(SM_CYDOUBLECLK, 20);
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TWinRecorder A(F, "A", Bounds(10, 10, 80, 80), Log);
    A.Recorded = kPresses;
    Input().Click(A, {20, 20});
    AdvanceTime(200);
    Input().Click(A, {30, 30});
    // The pair before this press is used up, so it is a single one although neither time nor place
    // has changed.
    Input().Click(A, {30, 30});
    AdvanceTime(201);
    Input().Click(A, {30, 30});
    EXPECT_THAT(Log,
                ElementsAre("A ldown 20,20", "A ldbl 30,30", "A ldown 30,30", "A ldown 30,30"));
}

// After a double click the next press starts afresh; a press on another control, or of
// another button, never completes one.
TEST_F(InputTest, OnlyTheSameButtonOnTheSameControlCompletesADoubleClick) {
    TRecordingForm& F = ShowForm();
    F.Recorded = {};
    TGraphicRecorder A(F, "A", Bounds(10, 10, 40, 40), Log);
    TGraphicRecorder B(F, "B", Bounds(50, 10, 40, 40), Log);
    A.Recorded = B.Recorded = kPresses;
    // A's column 39 is form column 49 and B's column 0 is form column 50. With no time passing
    // either, only the change of control keeps the next press from being a double click.
    Input().Click(A, {39, 5});
    Input().Click(B, {0, 5});  // a pixel away, but on another control
    Input().Click(B, {0, 5}, mbRight);
    Input().Click(B, {0, 5}, mbRight);
    Input().Click(B, {0, 5}, mbRight);
    Input().Click(B, {0, 5}, mbRight);
    EXPECT_THAT(Log, ElementsAre("A ldown 39,5", "B ldown 0,5", "B rdown 0,5", "B rdbl 0,5",
                                 "B rdown 0,5", "B rdbl 0,5"));
}

TEST_F(InputTest, ADoubleClickFiresOnDblClickAndOneClick) {
    TRecordingForm& F = ShowForm();
    TGraphicRecorder A(F, "A", Bounds(10, 10, 40, 40), Log);
    std::vector<std::string> Events;
    A.OnClick = [&](TObject*) { Events.push_back("click"); };
    A.OnDblClick = [&](TObject*) { Events.push_back("dblclick"); };
    A.OnMouseDown = [&](TObject*, TMouseButton, TShiftState S, int, int) {
        Events.push_back(S.Contains(ssDouble) ? "down double" : "down");
    };
    Input().DoubleClick(A, {5, 5});
    // The second press fires OnDblClick before OnMouseDown, and the release after it adds no
    // second "click".
    EXPECT_THAT(Events, ElementsAre("down", "click", "dblclick", "down double"));
}

}  // namespace
}  // namespace morvane
