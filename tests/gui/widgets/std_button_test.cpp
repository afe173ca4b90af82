// TButton: pressing by mouse and keys, default and cancel, the accelerator, modal results and
// the looks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/Panels.h"

namespace morvane {
namespace {

class ButtonTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        B = &Make<TButton>(Bounds(20, 20, 75, 25));
        B->SetCaption("&Save");
        B->OnClick = [this](TObject*) { ++Clicks; };
    }
    TButton* B = nullptr;
    int Clicks = 0;
};

// The mouse: the release clicks only inside, and the pressed look follows the pointer.
TEST_F(ButtonTest, AReleaseInsideClicksAndThePressedLookFollowsThePointer) {
    struct TCase {
        const char* Name;
        std::vector<TPoint> Moves;  // while held, in the button's client coordinates
        TPoint Release;
        bool PressedBeforeRelease;
        int Clicks;
    } Cases[] = {
        {"still", {}, {10, 10}, true, 1},
        {"out", {{100, 10}}, {100, 10}, false, 0},
        {"out and back", {{100, 10}, {30, 12}}, {30, 12}, true, 1},
        {"just below", {{10, 25}}, {10, 25}, false, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Clicks = 0;
        Input().MoveTo(*B, {10, 10});
        Input().Press();
        EXPECT_TRUE(B->Pressed());
        EXPECT_EQ(GetCaptureControl(), B);
        for (TPoint P : C.Moves) Input().MoveTo(*B, P);
        EXPECT_EQ(B->Pressed(), C.PressedBeforeRelease);
        Input().MoveTo(*B, C.Release);
        Input().Release();
        EXPECT_FALSE(B->Pressed());
        EXPECT_EQ(GetCaptureControl(), nullptr);
        EXPECT_EQ(Clicks, C.Clicks);
    }
    // The press gave the button the focus.
    EXPECT_TRUE(B->Focused());
}

TEST_F(ButtonTest, SpaceClicksOnItsReleaseAndEnterAtOnce) {
    B->SetFocus();
    Input().KeyDown(VK_SPACE);
    Input().KeyDown(VK_SPACE);  // the key's auto-repeat
    EXPECT_TRUE(B->Pressed());
    EXPECT_EQ(Clicks, 0);
    Input().KeyUp(VK_SPACE);
    EXPECT_FALSE(B->Pressed());
    EXPECT_EQ(Clicks, 1);
    Input().PressKey(VK_RETURN);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(ButtonTest, LosingTheFocusOrBeingDisabledEndsAPressWithoutAClick) {
    TButton& Other = Make<TButton>(Bounds(120, 20, 75, 25));
    B->SetFocus();
    Input().KeyDown(VK_SPACE);
    Other.SetFocus();
    Input().KeyUp(VK_SPACE);
    EXPECT_FALSE(B->Pressed());
    Input().MoveTo(*B);
    Input().Press();
    B->SetEnabled(false);
    EXPECT_FALSE(B->Pressed());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Input().Release();
    EXPECT_EQ(Clicks, 0);
}

// Enter clicks the focused button, else the form's default; Escape the cancel button.
TEST_F(ButtonTest, DefaultAndCancelAnswerEnterAndEscape) {
    TButton& Cancel = Make<TButton>(Bounds(120, 20, 75, 25));
    TButton& Other = Make<TButton>(Bounds(200, 20, 75, 25));
    TCustomEdit& Edit = Make<TEdit>(Bounds(20, 60, 100, 21));
    int CancelClicks = 0, OtherClicks = 0;
    Cancel.OnClick = [&](TObject*) { ++CancelClicks; };
    Other.OnClick = [&](TObject*) { ++OtherClicks; };
    B->SetDefault(true);
    Cancel.SetCancel(true);
    EXPECT_EQ(F->DefaultButton(), B);
    EXPECT_EQ(F->CancelButton(), &Cancel);

    Edit.SetFocus();
    EXPECT_TRUE(B->DefaultLook());
    Input().PressKey(VK_RETURN);
    Input().PressKey(VK_ESCAPE);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(CancelClicks, 1);

    // Another button with the focus takes the default frame and Enter.
    Other.SetFocus();
    EXPECT_FALSE(B->DefaultLook());
    EXPECT_TRUE(Other.DefaultLook());
    EXPECT_EQ(Other.Perform(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, LRESULT(DLGC_DEFPUSHBUTTON));
    EXPECT_EQ(B->Perform(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON, LRESULT(DLGC_UNDEFPUSHBUTTON));
    Input().PressKey(VK_RETURN);
    EXPECT_EQ(OtherClicks, 1);
    EXPECT_EQ(Clicks, 1);

    // Switching Default off, or the button leaving the form, clears the form's reference.
    B->SetDefault(false);
    EXPECT_EQ(F->DefaultButton(), nullptr);
    Cancel.SetParent(nullptr);
    EXPECT_EQ(F->CancelButton(), nullptr);
    delete &Cancel;
}

// Two pages, each with its default and cancel button: the buttons of the page in view answer,
// whichever registered last.
TEST_F(ButtonTest, EnterAndEscapeReachTheButtonsThatCanBeUsed) {
    auto Page = [&](int Left) {
        auto* P = new TPanel(F);
        P->SetParent(F);
        P->SetBounds(Left, 80, 150, 60);
        return P;
    };
    TPanel* First = Page(10);
    TPanel* Second = Page(170);
    std::vector<std::string> Log;
    auto Add = [&](TPanel* P, const std::string& Name, bool Default) {
        auto* Button = new TButton(F);
        Button->SetParent(P);
        Button->SetBounds(5, 5, 60, 25);
        Button->OnClick = [&Log, Name](TObject*) { Log.push_back(Name); };
        Default ? Button->SetDefault(true) : Button->SetCancel(true);
    };
    Add(First, "ok 1", true);
    Add(First, "cancel 1", false);
    Add(Second, "ok 2", true);
    Add(Second, "cancel 2", false);
    Second->Hide();  // the buttons registered last are out of view
    PumpIdle();
    Input().PressKey(VK_RETURN);
    Input().PressKey(VK_ESCAPE);
    First->Hide();
    Second->Show();
    PumpIdle();
    Input().PressKey(VK_RETURN);
    Input().PressKey(VK_ESCAPE);
    Second->Hide();
    PumpIdle();
    Input().PressKey(VK_RETURN);  // none in view: nothing
    EXPECT_EQ(Log, (std::vector<std::string>{"ok 1", "cancel 1", "ok 2", "cancel 2"}));
}

TEST_F(ButtonTest, DefaultSetBeforeTheButtonReachesItsFormIsAppliedThere) {
    auto* Late = new TButton(F);
    Late->SetDefault(true);
    Late->SetCancel(true);
    Late->SetParent(F);
    EXPECT_EQ(F->DefaultButton(), Late);
    EXPECT_EQ(F->CancelButton(), Late);
    delete Late;
    EXPECT_EQ(F->DefaultButton(), nullptr);
    // A default button the form was given directly stays, though its Default is off.
    F->SetDefaultButton(B);
    B->RecreateWnd();
    B->SetCancel(false);
    EXPECT_EQ(F->DefaultButton(), B);
}

// A form going away destroys its children last first: the default and cancel buttons go while
// a button made before them still has the focus, which it loses when its window goes and then
// asks the form for its default button. (None of them is owned by the form, as with buttons
// that belong to other controls: the form hears of their end only through its references.)
TEST_F(ButtonTest, AFormFreedWhileAButtonHasTheFocusForgetsItsDefaultAndCancelButtons) {
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, 200, 100);
    auto* Focused = new TButton(nullptr);
    Focused->SetParent(Form);
    auto* Default = new TButton(nullptr);
    Default->SetParent(Form);
    Default->SetDefault(true);
    auto* Cancel = new TButton(nullptr);
    Cancel->SetParent(Form);
    Cancel->SetCancel(true);
    Form->Show();
    Focused->SetFocus();
    PumpIdle();
    ASSERT_TRUE(Focused->Focused());
    delete Form;  // under AddressSanitizer: no use of the freed default button
    PumpIdle();
    EXPECT_NE(F->DefaultButton(), Default);
    EXPECT_NE(F->CancelButton(), Cancel);
}

TEST_F(ButtonTest, TheAcceleratorClicksWithAltOrAloneWhereNoCharactersAreWanted) {
    TButton& Other = Make<TButton>(Bounds(120, 20, 75, 25));
    TCustomEdit& Edit = Make<TEdit>(Bounds(20, 60, 100, 21));
    Edit.SetFocus();
    Input().TypeText("s");  // the edit takes the character
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Edit.Text(), "s");
    Input().AltLetter('S');
    EXPECT_EQ(Clicks, 1);
    Other.SetFocus();  // a button takes no characters
    Input().TypeText("s");
    EXPECT_EQ(Clicks, 2);
    B->SetEnabled(false);
    Input().AltLetter('S');
    EXPECT_EQ(Clicks, 2);
}

TEST_F(ButtonTest, AClickSetsTheModalResultThatEndsAModalForm) {
    auto* Dialog = new TRecordingForm(Log, "Dialog");
    Dialog->SetPosition(poDesigned);
    Dialog->SetBounds(150, 150, 200, 100);
    auto* Ok = new TButton(Dialog);
    Ok->SetParent(Dialog);
    Ok->SetModalResult(mrOk);
    Input().WhenIdle([&] { Input().Click(*Ok); });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    delete Dialog;
}

// The looks: themed and classic differ, and pressing changes either.
TEST_F(ButtonTest, TheLooksFollowThePressAndTheTheme) {
    TCustomEdit& Edit = Make<TEdit>(Bounds(20, 60, 100, 21));
    Edit.SetFocus();
    const auto Themed = PixelsOf(*B);
    Input().MoveTo(*B, {10, 10});
    Input().Press();
    EXPECT_NE(PixelsOf(*B), Themed);
    Input().MoveTo(*B, {100, 10});
    Input().Release();
    Edit.SetFocus();
    SetThemesActive(false);
    EXPECT_NE(PixelsOf(*B), Themed);
    // The classic bevel: light at the top left, dark at the bottom right.
    EXPECT_EQ(PixelAt(*B, {0, 0}), Rgb(cl3DLight));
    EXPECT_EQ(PixelAt(*B, {74, 24}), Rgb(cl3DDkShadow));
    // Pressed (and focused, so framed): sunk flat inside the frame.
    Input().MoveTo(*B, {10, 10});
    Input().Press();
    EXPECT_EQ(PixelAt(*B, {0, 0}), Rgb(clWindowFrame));
    EXPECT_EQ(PixelAt(*B, {1, 1}), Rgb(clBtnShadow));
    EXPECT_EQ(PixelAt(*B, {73, 23}), Rgb(clBtnShadow));
    Input().Release();
}

// The focus rectangle waits for the keyboard cues: a button focused by the mouse shows none
// until the form shows the focus cue.
TEST_F(ButtonTest, TheFocusRectangleShowsWithTheFocusCue) {
    SetThemesActive(false);
    Input().Click(*B);
    ASSERT_TRUE(B->Focused());
    const auto Hidden = PixelsOf(*B);
    F->Perform(WM_CHANGEUISTATE, MakeWParam(UIS_CLEAR, UISF_HIDEFOCUS));
    const auto Shown = PixelsOf(*B);
    ASSERT_NE(Shown, Hidden);
    // Only the dotted rectangle 4 pixels inside the edges changed.
    for (int Y = 0; Y < B->Height(); ++Y)
        for (int X = 0; X < B->Width(); ++X) {
            const std::size_t I = std::size_t(Y * B->Width() + X);
            const bool OnRect =
                (X == 4 || X == 70 || Y == 4 || Y == 20) && X >= 4 && X <= 70 && Y >= 4 && Y <= 20;
            if (!OnRect) {
                EXPECT_EQ(Shown[I], Hidden[I]) << X << "," << Y;
            }
        }
}

}  // namespace
}  // namespace morvane
