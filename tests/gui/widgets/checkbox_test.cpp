// TCheckBox and TRadioButton: the click cycle by mouse, Space and accelerator, the window
// styles and the painting that follows them, and the classic and themed looks.

#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/CheckBox.h"
#include "gui/widgets/Panels.h"

namespace morvane {
namespace {

// A check box with the style bits a descendant adds (a wrapping caption at the top), which
// may also refuse theming.
class TStyledCheckBox : public TCheckBox {
  public:
    using TCheckBox::TCheckBox;
    std::uint32_t ExtraStyle = 0;
    bool Refuses = false;

  protected:
    void CreateParams(TCreateParams& Params) override {
        TCheckBox::CreateParams(Params);
        Params.Style |= ExtraStyle;
    }
    void WndProc(TMessage& M) override {
        if (M.Msg == CM_DENYSUBCLASSING && Refuses) {
            M.Result = 1;
            return;
        }
        TCheckBox::WndProc(M);
    }
};

class CheckBoxTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        B = &Make<TStyledCheckBox>(Bounds(20, 20, 120, 17));
        B->SetCaption("&Remember");
        B->OnClick = [this](TObject*) { Clicks.push_back(B->State()); };
    }
    TStyledCheckBox* B = nullptr;
    std::vector<TCheckBoxState> Clicks;
};

TEST_F(CheckBoxTest, ClicksCycleTheStateAndEachChangeFiresOnClick) {
    struct TCase {
        bool AllowGrayed;
        std::vector<TCheckBoxState> After;
    } Cases[] = {
        {false, {cbChecked, cbUnchecked, cbChecked}},
        {true, {cbGrayed, cbChecked, cbUnchecked}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.AllowGrayed);
        B->SetState(cbUnchecked);
        Clicks.clear();
        B->SetAllowGrayed(C.AllowGrayed);
        for (TCheckBoxState Expected : C.After) {
            Input().Click(*B, {5, 8});
            EXPECT_EQ(B->State(), Expected);
        }
        EXPECT_EQ(Clicks, C.After);
    }
    EXPECT_TRUE(B->Focused());
    // Setting the same state from code is no change; another one is, and it is announced.
    Clicks.clear();
    B->SetState(cbUnchecked);
    B->SetChecked(true);
    EXPECT_EQ(Clicks, std::vector<TCheckBoxState>{cbChecked});
    EXPECT_THROW(B->SetState(TCheckBoxState(7)), EInvalidArgument);
}

TEST_F(CheckBoxTest, AReleaseOutsideOrALostCaptureDoesNotToggle) {
    Input().MoveTo(*B, {5, 8});
    Input().Press();
    EXPECT_TRUE(B->Pressed());
    Input().MoveTo(*B, {200, 8});
    EXPECT_FALSE(B->Pressed());
    Input().Release();
    EXPECT_FALSE(B->Checked());
    Input().MoveTo(*B, {5, 8});
    Input().Press();
    B->SetEnabled(false);
    Input().Release();
    EXPECT_FALSE(B->Checked());
    EXPECT_FALSE(B->Pressed());
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(CheckBoxTest, SpaceTogglesOnItsReleaseAndTheAcceleratorAtOnce) {
    TCheckBox& Other = Make<TCheckBox>(Bounds(20, 50, 120, 17));
    B->SetFocus();
    Input().KeyDown(VK_SPACE);
    Input().KeyDown(VK_SPACE);  // auto-repeat
    EXPECT_TRUE(B->Pressed());
    EXPECT_FALSE(B->Checked());
    Input().KeyUp(VK_SPACE);
    EXPECT_TRUE(B->Checked());
    // Focus moving away during the press ends it without a change.
    Input().KeyDown(VK_SPACE);
    Other.SetFocus();
    Input().KeyUp(VK_SPACE);
    EXPECT_TRUE(B->Checked());
    EXPECT_FALSE(Other.Checked());
    // Alt+R focuses the box and toggles it.
    Input().AltLetter('r');
    EXPECT_TRUE(B->Focused());
    EXPECT_FALSE(B->Checked());
    EXPECT_EQ(Clicks, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked}));
}

// The button class and style bits: the box's side follows Alignment and the reading order.
TEST_F(CheckBoxTest, TheWindowStyleCarriesTheAlignment) {
    struct TCase {
        TBiDiMode BiDi;
        TLeftRight Alignment;
        bool LeftText;
    } Cases[] = {
        {bdLeftToRight, taLeftJustify, true},
        {bdLeftToRight, taRightJustify, false},
        {bdRightToLeft, taLeftJustify, false},
        {bdRightToLeft, taRightJustify, true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.BiDi) * 10 + int(C.Alignment));
        B->SetBiDiMode(C.BiDi);
        B->SetAlignment(C.Alignment);
        PumpIdle();
        const TCreateParams& P = B->WindowParams();
        EXPECT_EQ(P.WinClassName, "BUTTON");
        EXPECT_EQ(P.Style & 0xF, BS_3STATE);
        EXPECT_EQ((P.Style & BS_LEFTTEXT) != 0, C.LeftText);
        // The box is drawn on the side the style says, the caption on the other.
        const TRect Box = B->BoxRect();
        EXPECT_EQ(C.LeftText ? Box.Right : Box.Left, C.LeftText ? B->Width() : 0);
        const TRect Ink = InkBox(*B, B->CaptionRect());
        EXPECT_FALSE(Ink.IsEmpty());
        EXPECT_EQ(C.LeftText, Ink.Right <= Box.Left);
    }
    EXPECT_THROW(B->SetAlignment(taCenter), EInvalidArgument);
}

// BS_MULTILINE and BS_TOP from a descendant: the caption wraps onto further lines, and the box
// stays level with the first line at the top.
TEST_F(CheckBoxTest, AMultiLineTopStyleWrapsTheCaptionAndKeepsTheBoxAtTheTop) {
    B->SetBounds(20, 20, 110, 60);
    B->SetCaption("A caption much longer than the control is wide");
    PumpIdle();
    const TRect OneLine = B->CaptionRect();
    const TRect CentredBox = B->BoxRect();
    EXPECT_GT(CentredBox.Top, 20);
    B->ExtraStyle = BS_MULTILINE | BS_TOP;
    B->RecreateWnd();
    PumpIdle();
    const TRect Wrapped = B->CaptionRect();
    EXPECT_EQ(Wrapped.Top, 0);
    EXPECT_GE(Wrapped.Height(), 3 * OneLine.Height());
    const TRect Box = B->BoxRect();
    EXPECT_LT(Box.Top, OneLine.Height());
    EXPECT_GE(Box.Top, 0);
    // Ink on the third line, inside the control's width.
    const TRect Ink = InkBox(*B, {Wrapped.Left, 2 * OneLine.Height(), B->Width(), B->Height()});
    EXPECT_FALSE(Ink.IsEmpty());
    EXPECT_LE(Ink.Right, B->Width());
}

// The box: classic sunken square (shadow on its top edge, window-coloured well) or the themed
// flat one (a one-pixel dark frame on a white well); a check box refusing keeps the classic
// look while themes are on.
TEST_F(CheckBoxTest, TheBoxIsThemedUnlessThemesAreOffOrRefused) {
    auto& Refusing = Make<TStyledCheckBox>(Bounds(20, 50, 120, 17), nullptr);
    Refusing.Refuses = true;
    Refusing.SetCaption(B->Caption());
    Refusing.RecreateWnd();
    B->SetChecked(true);
    Refusing.SetChecked(true);
    const TRect Box = B->BoxRect();
    const TPoint Edge{Box.Left + 6, Box.Top};
    const TPoint Well{Box.Left + 2, Box.Top + 2};
    EXPECT_TRUE(B->Themed());
    EXPECT_EQ(PixelAt(*B, Edge), RGB(51, 51, 51));
    EXPECT_EQ(PixelAt(*B, Well), clWhite);
    EXPECT_FALSE(Refusing.Themed());
    EXPECT_EQ(PixelAt(Refusing, Edge), Rgb(clBtnShadow));
    EXPECT_EQ(PixelAt(Refusing, Well), Rgb(clWindow));
    const auto ThemedPixels = PixelsOf(*B);
    SetThemesActive(false);
    EXPECT_EQ(PixelAt(*B, Edge), Rgb(clBtnShadow));
    EXPECT_NE(PixelsOf(*B), ThemedPixels);
    EXPECT_EQ(PixelsOf(*B), PixelsOf(Refusing));
    // The classic grayed box: a face-coloured well with a shadow-coloured tick.
    B->SetState(cbGrayed);
    EXPECT_EQ(PixelAt(*B, Well), Rgb(clBtnFace));
    EXPECT_EQ(InkBox(*B, InflateRect(Box, -2, -2), 100), TRect{});
}

TEST_F(CheckBoxTest, TheFocusRectangleSurroundsTheCaption) {
    auto& Other = Make<TCheckBox>(Bounds(20, 50, 120, 17));
    Other.SetFocus();
    const TRect Focus = B->FocusRect();
    const auto Before = PixelsOf(*B);
    // Tab moves the focus to the box and shows the keyboard cues.
    Input().PressKey(VK_TAB);
    ASSERT_TRUE(B->Focused());
    const auto After = PixelsOf(*B);
    int Changed = 0;
    for (int Y = 0; Y < B->Height(); ++Y)
        for (int X = 0; X < B->Width(); ++X)
            if (Before[Y * B->Width() + X] != After[Y * B->Width() + X]) {
                ++Changed;
                EXPECT_TRUE(Focus.Contains({X, Y})) << X << "," << Y;
            }
    EXPECT_GT(Changed, Focus.Width());
}

// --- TRadioButton -----------------------------------------------------------------------------

TEST_F(CheckBoxTest, CheckingARadioButtonUnchecksItsSiblingsOnly) {
    auto& Panel = Make<TPanel>(Bounds(150, 10, 150, 120));
    auto& A = Make<TRadioButton>(Bounds(5, 5, 100, 17), &Panel);
    auto& Bb = Make<TRadioButton>(Bounds(5, 30, 100, 17), &Panel);
    auto& Outside = Make<TRadioButton>(Bounds(20, 80, 100, 17));
    Outside.SetChecked(true);
    std::vector<std::string> Log;
    A.OnClick = [&](TObject*) { Log.push_back(std::string("A ") + (Bb.Checked() ? "B" : "-")); };
    Bb.OnClick = [&](TObject*) { Log.push_back(std::string("B ") + (A.Checked() ? "A" : "-")); };
    Input().Click(A, {5, 8});
    EXPECT_TRUE(A.Checked());
    Input().Click(Bb, {5, 8});
    EXPECT_TRUE(Bb.Checked());
    EXPECT_FALSE(A.Checked());
    // A checked radio button stays checked when clicked again; Space checks the focused one.
    Input().Click(Bb, {5, 8});
    EXPECT_TRUE(Bb.Checked());
    A.SetFocus();
    Input().PressKey(VK_SPACE);
    EXPECT_TRUE(A.Checked());
    EXPECT_FALSE(Bb.Checked());
    EXPECT_TRUE(Outside.Checked());
    // Each handler saw its siblings already unchecked.
    EXPECT_EQ(Log, (std::vector<std::string>{"A -", "B -", "A -"}));
    EXPECT_EQ(A.WindowParams().Style & 0xF, BS_RADIOBUTTON);
}

}  // namespace
}  // namespace morvane
