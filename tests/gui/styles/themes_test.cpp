// Theme services: the handshake, the run-time switch, services objects and the themed parts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/Panels.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// A standard control that counts the handshake's questions and answers Refuses.
template <class Base>
class TAsked : public Base {
  public:
    using Base::Base;
    int Asked = 0;
    bool Refuses = false;
    void WndProc(TMessage& M) override {
        if (M.Msg == CM_DENYSUBCLASSING) {
            ++Asked;
            if (Refuses) M.Result = 1;
            return;
        }
        Base::WndProc(M);
    }
};

using TAskedButton = TAsked<TButton>;

class ThemesTest : public StdTest {
  protected:
    TAskedButton& MakeButton(TRect R, bool Refuses) {
        auto* B = new TAskedButton(F);
        B->Refuses = Refuses;
        B->SetBoundsRect(R);
        B->SetCaption("Button");
        B->SetParent(F);
        PumpIdle();
        return *B;
    }
};

// A control answering 1 keeps the classic look while its neighbour is themed.
TEST_F(ThemesTest, AControlThatRefusesKeepsTheClassicLook) {
    TAskedButton& Refusing = MakeButton(Bounds(20, 20, 75, 25), true);
    TAskedButton& Plain = MakeButton(Bounds(120, 20, 75, 25), false);
    EXPECT_EQ(Refusing.Asked, 1);
    EXPECT_EQ(Plain.Asked, 1);
    EXPECT_TRUE(Refusing.ThemeLink().Refused());
    EXPECT_FALSE(Refusing.Themed());
    EXPECT_TRUE(Plain.Themed());
    const auto RefusingThemed = PixelsOf(Refusing), PlainThemed = PixelsOf(Plain);
    EXPECT_NE(RefusingThemed, PlainThemed);
    SetThemesActive(false);
    EXPECT_FALSE(Plain.Themed());
    const auto PlainClassic = PixelsOf(Plain);
    EXPECT_NE(PlainClassic, PlainThemed);
    EXPECT_EQ(PlainClassic, RefusingThemed);
    EXPECT_EQ(PixelsOf(Refusing), RefusingThemed);
}

// Asked once per window: not again for repaints or switches; again for a new window; a window
// made while themes were off is asked when they come on.
TEST_F(ThemesTest, EachWindowIsAskedOnceWhileThemesAreOn) {
    TAskedButton& B = MakeButton(Bounds(20, 20, 75, 25), true);
    B.Repaint();
    SetThemesActive(false);
    SetThemesActive(true);
    EXPECT_EQ(B.Asked, 1);
    B.RecreateWnd();
    EXPECT_EQ(B.Asked, 2);

    SetThemesActive(false);
    auto& Panel = Make<TAsked<TPanel>>(Bounds(20, 60, 100, 40));
    auto& Inner = Make<TAsked<TEdit>>(Bounds(5, 5, 80, 21), &Panel);
    EXPECT_EQ(Panel.Asked, 0);
    EXPECT_EQ(Inner.Asked, 0);
    EXPECT_FALSE(Inner.Themed());
    SetThemesActive(true);
    EXPECT_EQ(Panel.Asked, 1);
    EXPECT_EQ(Inner.Asked, 1);
    EXPECT_TRUE(Inner.Themed());
    SetThemesActive(false);
    SetThemesActive(true);
    EXPECT_EQ(Inner.Asked, 1);
}

// The switch tells every window, nested ones included, once per change.
TEST_F(ThemesTest, TheSwitchBroadcastsWMThemeChangedAndRepaints) {
    F->Recorded = {WM_THEMECHANGED};
    TWinRecorder Outer(*F, "Outer", Bounds(20, 60, 200, 100), Log);
    Outer.SetControlStyle(Outer.ControlStyle() + TControlStyle{csAcceptsControls});
    TWinRecorder Inner(Outer, "Inner", Bounds(10, 10, 50, 30), Log);
    Outer.Recorded = Inner.Recorded = {WM_THEMECHANGED};
    TButton& B = Make<TButton>(Bounds(20, 20, 75, 25));
    PumpIdle();
    const auto Before = PixelsOf(B);
    SetThemesActive(false);
    SetThemesActive(false);
    const std::string Msg = "msg" + std::to_string(WM_THEMECHANGED);
    EXPECT_THAT(Log, ElementsAre("Form " + Msg + " ", "Outer " + Msg + " ", "Inner " + Msg + " "));
    EXPECT_FALSE(ThemesActive());
    EXPECT_FALSE(ThemeServices().ThemesEnabled());
    EXPECT_NE(PixelsOf(B), Before);
}

// A services object of one's own reads the setting when made and on UpdateThemes.
TEST_F(ThemesTest, OwnServicesObjectsFollowOnUpdateThemes) {
    auto Own = std::make_unique<TThemeServices>();
    int Changes = 0;
    Own->OnThemeChange = [&](TObject*) { ++Changes; };
    EXPECT_TRUE(Own->ThemesAvailable());
    EXPECT_TRUE(Own->ThemesEnabled());
    SetThemesActive(false);
    EXPECT_TRUE(Own->ThemesEnabled());
    Own->UpdateThemes();
    Own->UpdateThemes();
    EXPECT_FALSE(Own->GetThemesEnabled());
    EXPECT_EQ(Changes, 1);
    Own.reset();
    EXPECT_FALSE(ThemeServices().ThemesEnabled());  // the global one stays
}

TEST_F(ThemesTest, ElementDetailsCarryTheUsualPartAndStateNumbers) {
    const TThemeServices& S = ThemeServices();
    struct TCase {
        TThemedElementDetails Got, Expected;
    } Cases[] = {
        {S.GetElementDetails(tbPushButtonNormal), {teButton, 1, 1}},
        {S.GetElementDetails(tbPushButtonDefaulted), {teButton, 1, 5}},
        {S.GetElementDetails(tbCheckBoxUncheckedNormal), {teButton, 3, 1}},
        {S.GetElementDetails(tbCheckBoxCheckedDisabled), {teButton, 3, 8}},
        {S.GetElementDetails(tbCheckBoxMixedHot), {teButton, 3, 10}},
        {S.GetElementDetails(teEditTextFocused), {teEdit, 1, 5}},
        {S.GetElementDetails(tsArrowBtnRightDisabled), {teScrollBar, 1, 16}},
        {S.GetElementDetails(tsThumbBtnVertPressed), {teScrollBar, 3, 3}},
        {S.GetElementDetails(tsUpperTrackVertNormal), {teScrollBar, 7, 1}},
        {S.GetElementDetails(tbButtonDontCare), {teButton, 0, 0}},
    };
    for (const TCase& C : Cases) EXPECT_EQ(C.Got, C.Expected);
}

// Draws a part into a 20 × 20 bitmap cleared to a sentinel colour.
std::vector<TColor32> Drawn(const TThemeServices& S, TThemedButton Part,
                            const TRect* Clip = nullptr) {
    TBitmap32 B(20, 20);
    B.Clear(0xFF123456u);
    TCanvas C(B);
    S.DrawElement(&C, S.GetElementDetails(Part), Rect(2, 2, 18, 18), Clip);
    return std::vector<TColor32>(B.Bits(), B.Bits() + 400);
}

// Every state of the check box and the push button looks different; the check box is drawn
// at its own size, centred; nothing is drawn with themes off or outside the clip.
TEST_F(ThemesTest, ThePartsDrawEachStateDifferently) {
    const TThemeServices& S = ThemeServices();
    const std::vector<TThemedButton> States = {
        tbCheckBoxUncheckedNormal,  tbCheckBoxUncheckedHot,
        tbCheckBoxUncheckedPressed, tbCheckBoxUncheckedDisabled,
        tbCheckBoxCheckedNormal,    tbCheckBoxCheckedHot,
        tbCheckBoxCheckedPressed,   tbCheckBoxCheckedDisabled,
        tbPushButtonNormal,         tbPushButtonHot,
        tbPushButtonPressed,        tbPushButtonDisabled,
        tbPushButtonDefaulted};
    std::vector<std::vector<TColor32>> Looks;
    for (TThemedButton State : States) Looks.push_back(Drawn(S, State));
    for (std::size_t I = 0; I < Looks.size(); ++I)
        for (std::size_t J = I + 1; J < Looks.size(); ++J)
            EXPECT_NE(Looks[I], Looks[J]) << I << " vs " << J;
    // The 13 × 13 box in the middle of the 16 × 16 rectangle: (3, 3) to (16, 16).
    const auto& Box = Looks[0];
    EXPECT_EQ(Box[2 * 20 + 2], 0xFF123456u);
    EXPECT_NE(Box[3 * 20 + 3], 0xFF123456u);
    EXPECT_EQ(Box[16 * 20 + 16], 0xFF123456u);
    const TRect Clip = Rect(0, 0, 10, 20);
    const auto Clipped = Drawn(S, tbPushButtonNormal, &Clip);
    EXPECT_EQ(Clipped[10 * 20 + 12], 0xFF123456u);
    EXPECT_NE(Clipped[10 * 20 + 5], 0xFF123456u);
    SetThemesActive(false);
    const std::vector<TColor32> Untouched(400, 0xFF123456u);
    EXPECT_EQ(Drawn(S, tbCheckBoxCheckedNormal), Untouched);
}

}  // namespace
}  // namespace morvane
