// TUpDown: clicks and their events, the held button's repeat on the virtual clock, the
// 16-bit range, Wrap, the associated edit and its keys, and the two looks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/streaming/PropertyInfo.h"
#include "gui/widgets/UpDown.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

class UpDownTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        U = &Make<TUpDown>(Bounds(20, 20, 17, 26));
        U->OnChangingEx = [this](TObject*, bool& Allow, int NewValue, TUpDownDirection D) {
            Events.push_back("changing " + std::to_string(NewValue) + " " +
                             std::string(EnumNamesOf(D).Name(D)));
            Allow = !Refuse;
        };
        U->OnClick = [this](TObject*, TUDBtnType B) {
            Events.push_back("click " + std::string(EnumNamesOf(B).Name(B)));
        };
    }
    TPoint Upper() const { return {8, 3}; }
    TPoint Lower() const { return {8, 22}; }

    TUpDown* U = nullptr;
    std::vector<std::string> Events;
    bool Refuse = false;
};

TEST_F(UpDownTest, ClicksStepAndReportInOrder) {
    Input().Click(*U, Upper());
    Input().Click(*U, Upper());
    Input().Click(*U, Lower());
    EXPECT_EQ(U->Position(), 1);
    EXPECT_THAT(Events, ElementsAre("changing 1 updUp", "click btNext", "changing 2 updUp",
                                    "click btNext", "changing 1 updDown", "click btPrev"));
}

// A refused step changes nothing and is not a click; a step at an end asks nobody but clicks.
TEST_F(UpDownTest, OnChangingRefusesAndEndsClickWithoutAsking) {
    Refuse = true;
    Input().Click(*U, Upper());
    EXPECT_EQ(U->Position(), 0);
    EXPECT_THAT(Events, ElementsAre("changing 1 updUp"));
    Events.clear();
    Refuse = false;
    Input().Click(*U, Lower());
    EXPECT_EQ(U->Position(), 0);
    EXPECT_THAT(Events, ElementsAre("click btPrev"));
}

TEST_F(UpDownTest, AHeldButtonRepeatsOnTheClockWhileThePointerStaysOnIt) {
    Input().MoveTo(*U, Upper());
    Input().Press();
    EXPECT_EQ(U->Position(), 1);
    EXPECT_EQ(U->PressedPart(), TUpDownPart::Next);
    AdvanceTime(399);
    EXPECT_EQ(U->Position(), 1);
    AdvanceTime(1);
    EXPECT_EQ(U->Position(), 2);
    AdvanceTime(300);
    EXPECT_EQ(U->Position(), 5);
    // Off the half held (onto the other half) the repeat waits; back on it goes on.
    Input().MoveTo(*U, Lower());
    AdvanceTime(500);
    EXPECT_EQ(U->Position(), 5);
    Input().MoveTo(*U, Upper());
    AdvanceTime(100);
    EXPECT_EQ(U->Position(), 6);
    Input().Release();
    EXPECT_EQ(U->PressedPart(), TUpDownPart::None);
    AdvanceTime(1000);
    EXPECT_EQ(U->Position(), 6);
}

// Values beyond 16 bits saturate, never wrap around; Position stays inside the range.
TEST_F(UpDownTest, RangeAndPositionSaturate) {
    struct TCase {
        int Min, Max, Position;
        int WantMin, WantMax, WantPosition;
    } Cases[] = {
        {0, 40000, 40000, 0, 32767, 32767},
        {-40000, 0, -70000, -32768, 0, -32768},
        {0, 100, 200, 0, 100, 100},
        {10, 100, -5, 10, 100, 10},
        // Min above Max: the range runs between them all the same.
        {100, 0, 50, 100, 0, 50},
        {100, 0, 150, 100, 0, 100},
    };
    for (const TCase& C : Cases) {
        U->SetMin(C.Min);
        U->SetMax(C.Max);
        U->SetPosition(C.Position);
        EXPECT_EQ(U->Min(), C.WantMin) << C.Min;
        EXPECT_EQ(U->Max(), C.WantMax) << C.Max;
        EXPECT_EQ(U->Position(), C.WantPosition) << C.Position;
    }
    EXPECT_THROW(U->SetIncrement(0), ERangeError);
}

TEST_F(UpDownTest, StepsStopAtTheEndsOrWrapFromThem) {
    struct TCase {
        bool Wrap;
        int Min, Max, Increment, Start;
        TUDBtnType Button;
        int Expected;
    } Cases[] = {
        {false, 0, 100, 30, 90, btNext, 100}, {false, 0, 100, 30, 100, btNext, 100},
        {true, 0, 100, 30, 90, btNext, 100},  {true, 0, 100, 30, 100, btNext, 0},
        {true, 0, 100, 1, 0, btPrev, 100},    {false, -32768, 32767, 1000, 32000, btNext, 32767},
        {false, 100, 0, 10, 50, btNext, 40},  // Max below Min: "next" goes towards Max
        {true, 100, 0, 10, 0, btNext, 100},
    };
    for (const TCase& C : Cases) {
        U->SetWrap(C.Wrap);
        U->SetMin(C.Min);
        U->SetMax(C.Max);
        U->SetIncrement(C.Increment);
        U->SetPosition(C.Start);
        U->Step(C.Button);
        EXPECT_EQ(U->Position(), C.Expected) << C.Start << (C.Wrap ? " wrap" : "");
    }
}

// Button messages sent to the control step it exactly as a click does: a press at its far
// edge (its height) counts for the lower half.
TEST_F(UpDownTest, SentButtonMessagesStepAsClicks) {
    U->SetPosition(5);
    U->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(0, 0));
    U->Perform(WM_LBUTTONUP, 0, MakeLParam(0, 0));
    EXPECT_EQ(U->Position(), 6);
    U->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(0, U->Height()));
    U->Perform(WM_LBUTTONUP, 0, MakeLParam(0, U->Height()));
    EXPECT_EQ(U->Position(), 5);
    EXPECT_THAT(Events, ElementsAre("changing 6 updUp", "click btNext", "changing 5 updDown",
                                    "click btPrev"));
    EXPECT_EQ(U->PressedPart(), TUpDownPart::None);
    AdvanceTime(1000);
    EXPECT_EQ(U->Position(), 5);
}

// A spin box's handler gives its edit the focus when an arrow is pressed; the press and its
// repeat go on.
TEST_F(UpDownTest, AChangingHandlerThatMovesTheFocusKeepsThePress) {
    auto& E = Make<TEdit>(Bounds(100, 20, 80, 21));
    U->OnChangingEx = [&](TObject*, bool& Allow, int NewValue, TUpDownDirection) {
        if (!E.Focused()) E.SetFocus();
        E.SetText(std::to_string(NewValue));
        Allow = true;
    };
    Input().MoveTo(*U, Upper());
    Input().Press();
    EXPECT_TRUE(E.Focused());
    AdvanceTime(500);
    EXPECT_EQ(U->Position(), 3);
    EXPECT_EQ(E.Text(), "3");
    Input().Release();
}

// A handler may free the control: from a click, from a repeat, from the edit's key.
TEST_F(UpDownTest, AHandlerMayFreeTheControl) {
    U->OnClick = [this](TObject*, TUDBtnType) { delete U; };
    Input().Click(*U, Upper());
    AdvanceTime(1000);
    auto& Held = Make<TUpDown>(Bounds(60, 20, 17, 26));
    int Clicks = 0;
    Held.OnClick = [&](TObject*, TUDBtnType) {
        if (++Clicks == 2) delete &Held;
    };
    Input().MoveTo(Held, Upper());
    Input().Press();
    AdvanceTime(1000);
    Input().Release();
    EXPECT_EQ(Clicks, 2);
    auto& E = Make<TEdit>(Bounds(100, 60, 100, 21));
    auto& Spin = Make<TUpDown>(Bounds(0, 0, 17, 25));
    Spin.SetAssociate(&E);
    Spin.OnChangingEx = [&](TObject*, bool&, int, TUpDownDirection) { delete &E; };
    E.SetFocus();
    Input().PressKey(VK_UP);
    EXPECT_EQ(Spin.Associate(), nullptr);
}

class AssociatedUpDownTest : public UpDownTest {
  protected:
    void SetUp() override {
        UpDownTest::SetUp();
        E = &Make<TEdit>(Bounds(20, 60, 100, 21));
        U->SetAssociate(E);
        Events.clear();
    }
    TEdit* E = nullptr;
};

TEST_F(AssociatedUpDownTest, SitsBesideTheEditWhoseTextFollowsThePosition) {
    EXPECT_EQ(E->BoundsRect(), Bounds(20, 60, 83, 21));
    EXPECT_EQ(U->BoundsRect(), Bounds(103, 60, 17, 21));
    EXPECT_EQ(E->Text(), "0");
    U->SetMax(30000);
    U->SetPosition(-1);
    EXPECT_EQ(E->Text(), "0");
    U->SetPosition(12345);
    EXPECT_EQ(E->Text(), "12,345");
    U->SetThousands(false);
    EXPECT_EQ(E->Text(), "12345");
    // The other side swaps the two without narrowing the edit again.
    U->SetAlignButton(udLeft);
    EXPECT_EQ(U->BoundsRect(), Bounds(20, 60, 17, 21));
    EXPECT_EQ(E->BoundsRect(), Bounds(37, 60, 83, 21));
}

// A step starts from what the user typed; the edit's Up and Down keys step (and do not reach
// the edit) unless ArrowKeys is off.
TEST_F(AssociatedUpDownTest, TypedTextAndTheEditsArrowKeysStep) {
    Input().Click(*E);
    E->SelectAll();
    Input().TypeText("42");
    EXPECT_EQ(U->Position(), 0);
    Input().Click(*U, {8, 3});
    EXPECT_EQ(E->Text(), "43");
    EXPECT_EQ(U->Position(), 43);
    E->SetFocus();
    Input().PressKey(VK_UP);
    Input().PressKey(VK_UP);
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(E->Text(), "44");
    EXPECT_THAT(Events, ElementsAre("changing 43 updUp", "click btNext", "changing 44 updUp",
                                    "click btNext", "changing 45 updUp", "click btNext",
                                    "changing 44 updDown", "click btPrev"));
    U->SetArrowKeys(false);
    E->SetSelStart(2);
    Input().PressKey(VK_UP);
    EXPECT_EQ(E->Text(), "44");
    EXPECT_EQ(E->SelStart(), 1);
}

// Either side may go first; neither leaves the other pointing at it. An edit serves one
// up-down.
TEST_F(AssociatedUpDownTest, TheLinkEndsWithEitherSide) {
    auto& Other = Make<TUpDown>(Bounds(200, 20, 17, 25));
    EXPECT_THROW(Other.SetAssociate(E), EInvalidArgument);
    EXPECT_EQ(E->Buddy(), U);
    delete E;
    EXPECT_EQ(U->Associate(), nullptr);
    U->Step(btNext);
    EXPECT_EQ(U->Position(), 1);
    auto& E2 = Make<TEdit>(Bounds(20, 100, 100, 21));
    U->SetAssociate(&E2);
    delete U;
    EXPECT_EQ(E2.Buddy(), nullptr);
    E2.SetFocus();
    Input().PressKey(VK_UP);
    EXPECT_EQ(E2.Text(), "1");
}

// Classic: raised buttons that sink when pressed; themed: the flat push-button faces.
TEST_F(UpDownTest, ClassicAndThemedLooks) {
    SetThemesActive(false);
    EXPECT_EQ(PixelAt(*U, {3, 2}), Rgb(clBtnFace));
    const TColor RaisedCorner = PixelAt(*U, {0, 0});
    Input().MoveTo(*U, Upper());
    Input().Press();
    EXPECT_EQ(PixelAt(*U, {0, 0}), Rgb(clBtnShadow));
    EXPECT_NE(RaisedCorner, Rgb(clBtnShadow));
    Input().Release();
    SetThemesActive(true);
    const TColor ThemedFace = PixelAt(*U, {3, 18});
    EXPECT_NE(ThemedFace, Rgb(clBtnFace));
    // The pointer over the upper half lights that half only.
    EXPECT_NE(PixelAt(*U, {3, 4}), ThemedFace);
}

}  // namespace
}  // namespace morvane
