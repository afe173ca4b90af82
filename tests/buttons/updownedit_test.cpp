// TUpDownEdit: its geometry and the height it keeps, typing with the clamp, the emptied text,
// the Up and Down keys, the arrows and the focus, Position at run time, the 16-bit range, the
// theme handshake and the disabled look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallControlsFixture.h"
#include "buttons/UpDownEdit.h"

namespace morvane {
namespace {

class UpDownEditTest : public SmallControlsTest {
  protected:
    // A control at (20, 20) of the form; what each OnChange sees goes to Changes.
    TUpDownEdit& MakeSpin() {
        TUpDownEdit& Spin = Make<TUpDownEdit>(Bounds(20, 20, 60, 20));
        Spin.OnChange = [this, &Spin](TObject* Sender) {
            EXPECT_EQ(Sender, &Spin);
            Changes.push_back(Spin.Edit().Text() + "=" + std::to_string(Spin.Position()));
        };
        return Spin;
    }
    // Focuses the edit with the caret at the end of its text.
    void CaretAtEnd(TUpDownEdit& Spin) {
        Spin.Edit().SetFocus();
        Input().PressKey(VK_END);
        Changes.clear();
    }
    std::vector<std::string> Changes;
};

using Strings = std::vector<std::string>;

// Classic (no theme services): the spin buttons sit 2 pixels inside the edit's right end.
TEST_F(UpDownEditTest, ANewControlShowsZeroWithItsSpinButtonsInsideTheEdit) {
    SetThemesActive(false);
    TUpDownEdit& Spin = MakeSpin();
    EXPECT_EQ(Spin.Edit().Text(), "0");
    EXPECT_EQ(Spin.Position(), 0);
    EXPECT_EQ(Spin.Min(), 0);
    EXPECT_EQ(Spin.Max(), 100);
    EXPECT_EQ(Spin.BoundsRect(), Bounds(20, 20, 60, 20));
    EXPECT_EQ(Spin.Edit().BoundsRect(), Bounds(0, 0, 60, 20));
    EXPECT_EQ(Spin.UpDown().BoundsRect(), Bounds(43, 2, 15, 16));
    EXPECT_FALSE(Spin.Themed());
    EXPECT_FALSE(Spin.TWinControl::TabStop());  // the panel's own
    EXPECT_TRUE(Spin.TabStop());                // the edit's
    // On pixels: the edit's field up to x = 42, then the buttons' classic frame from (43, 2)
    // to (57, 17): light at the top left, the dark shadow at the bottom right.
    EXPECT_EQ(PixelAt(Spin, {42, 10}), Rgb(clWindow));
    EXPECT_EQ(PixelAt(Spin, {43, 10}), Rgb(cl3DLight));
    EXPECT_EQ(PixelAt(Spin, {50, 2}), Rgb(cl3DLight));
    EXPECT_EQ(PixelAt(Spin, {57, 10}), Rgb(cl3DDkShadow));
    EXPECT_EQ(PixelAt(Spin, {50, 17}), Rgb(cl3DDkShadow));
    EXPECT_NE(PixelAt(Spin, {50, 18}), Rgb(cl3DDkShadow));
}

TEST_F(UpDownEditTest, ItKeepsItsHeightAndTheButtonsFollowTheWidth) {
    SetThemesActive(false);
    TUpDownEdit& Spin = MakeSpin();
    Spin.SetHeight(30);
    EXPECT_EQ(Spin.Height(), 20);
    Spin.SetBounds(10, 50, 90, 35);
    EXPECT_EQ(Spin.BoundsRect(), Bounds(10, 50, 90, 20));
    EXPECT_EQ(Spin.Edit().BoundsRect(), Bounds(0, 0, 90, 20));
    EXPECT_EQ(Spin.UpDown().BoundsRect(), Bounds(73, 2, 15, 16));
}

// With Max 10, "1" then "5": the text 15 turns into 10 at once, the caret stays after the
// second digit, and the keystroke raises OnChange twice: the corrected text, then the typed.
TEST_F(UpDownEditTest, ATypedValuePastMaxTurnsIntoMaxWithTheCaretKept) {
    TUpDownEdit& Spin = MakeSpin();
    Spin.SetMax(10);
    Spin.Edit().SetFocus();  // by the keyboard: the text is selected, the next key replaces it
    Input().TypeText("1");
    EXPECT_EQ(Changes, Strings{"1=1"});
    Changes.clear();
    Input().TypeText("5");
    EXPECT_EQ(Spin.Edit().Text(), "10");
    EXPECT_EQ(Spin.Position(), 10);
    EXPECT_EQ(Spin.UpDown().Position(), 10);
    EXPECT_EQ(Spin.Edit().SelStart(), 2);
    EXPECT_EQ(Spin.Edit().SelLength(), 0);
    EXPECT_EQ(Changes, (Strings{"10=10", "10=10"}));
    // Below Min alike, with the caret limited to the shorter text.
    Spin.SetMin(5);
    Input().PressKey(VK_HOME);
    Input().PressKey(VK_DELETE);
    EXPECT_EQ(Spin.Edit().Text(), "5");
    EXPECT_EQ(Spin.Edit().SelStart(), 0);
}

TEST_F(UpDownEditTest, OnlyDigitsAndBackspaceAreTyped) {
    TUpDownEdit& Spin = MakeSpin();
    CaretAtEnd(Spin);
    const int Beeps = Headless().BeepCount();
    Input().TypeText("-a 4.");
    EXPECT_EQ(Spin.Edit().Text(), "04");
    EXPECT_EQ(Headless().BeepCount(), Beeps + 4);
    EXPECT_EQ(Changes, Strings{"04=4"});
}

// The emptied text becomes the clamped 0 (or Min), all selected; the next digit replaces it.
TEST_F(UpDownEditTest, TheEmptiedTextTurnsIntoTheClampedZeroAllSelected) {
    struct TCase {
        int Min;
        const char* Shown;
    } Cases[] = {{0, "0"}, {7, "7"}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Min);
        TUpDownEdit& Spin = MakeSpin();
        Spin.SetMin(C.Min);
        Spin.Edit().SetText("40");
        Spin.Edit().SetFocus();  // all selected
        Changes.clear();
        Input().TypeText("\b");
        EXPECT_EQ(Spin.Edit().Text(), C.Shown);
        EXPECT_EQ(Spin.Position(), C.Min);
        EXPECT_EQ(Spin.Edit().SelStart(), 0);
        EXPECT_EQ(Spin.Edit().SelLength(), int(std::string(C.Shown).size()));
        const std::string Clamped = std::string(C.Shown) + "=" + std::to_string(C.Min);
        EXPECT_EQ(Changes, (Strings{Clamped, Clamped}));
        Input().TypeText("9");
        EXPECT_EQ(Spin.Edit().Text(), "9");
        delete &Spin;
        Changes.clear();
    }
}

// Pasted text passes the same filter and clamp as typed text, by every way of pasting.
TEST_F(UpDownEditTest, PastedTextIsFilteredAndClampedAsTypedText) {
    struct TCase {
        const char* Name;
        const char* Clipboard;
        const char* Shown;
    } Cases[] = {
        {"Ctrl+V", "4x2", "42"},
        {"Shift+Insert", "-17", "17"},
        {"the edit's paste", "350", "100"},
        {"Ctrl+V", "99999999999999999999999", "100"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + " " + C.Clipboard);
        TUpDownEdit& Spin = MakeSpin();
        Spin.Edit().SetFocus();  // all selected: the paste replaces the text
        Headless().SetClipboardText(C.Clipboard);
        const std::string Name = C.Name;
        if (Name == "Ctrl+V")
            Input().PressKey('V', {ssCtrl});
        else if (Name == "Shift+Insert")
            Input().PressKey(VK_INSERT, {ssShift});
        else
            Spin.Edit().PasteFromClipboard();
        EXPECT_EQ(Spin.Edit().Text(), C.Shown);
        EXPECT_EQ(Spin.Position(), StrToInt(C.Shown));
        delete &Spin;
    }
}

// Up is a click on the upper spin button: one step, one OnChange, the caret at the end, and
// the edit never sees the key (it would move the caret left). Down clicks inside the lower
// button.
TEST_F(UpDownEditTest, UpAndDownKeysStepTheSpinButtonsAsClicks) {
    TUpDownEdit& Spin = MakeSpin();
    CaretAtEnd(Spin);
    std::vector<TUDBtnType> Clicks;
    Spin.UpDown().OnClick = [&](TObject*, TUDBtnType Button) { Clicks.push_back(Button); };
    std::vector<TPoint> Presses;
    Spin.UpDown().OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        Presses.push_back({X, Y});
    };
    Input().PressKey(VK_UP);
    EXPECT_EQ(Spin.Position(), 1);
    EXPECT_EQ(Changes, Strings{"1=1"});
    EXPECT_EQ(Spin.Edit().SelStart(), 1);
    Input().PressKey(VK_UP);
    Changes.clear();
    Input().PressKey(VK_DOWN);
    EXPECT_EQ(Spin.Edit().Text(), "1");
    EXPECT_EQ(Spin.UpDown().Position(), 1);
    EXPECT_EQ(Changes, Strings{"1=1"});
    EXPECT_EQ(Clicks, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));
    ASSERT_EQ(Presses.size(), 3u);
    EXPECT_EQ(Spin.UpDown().PartAt(Presses[0]), TUpDownPart::Next);
    EXPECT_EQ(Spin.UpDown().PartAt(Presses[2]), TUpDownPart::Prev);
    EXPECT_EQ(Spin.UpDown().PressedPart(), TUpDownPart::None);
}

// A click on a spin button focuses the edit without selecting its text; the OnChange it raises
// already reads the new Position. Focus given to the panel goes on to the edit.
TEST_F(UpDownEditTest, TheArrowsAndThePanelHandTheFocusToTheEdit) {
    TUpDownEdit& Spin = MakeSpin();
    auto& Other = Make<TEdit>(Bounds(20, 100, 80, 21));
    Other.SetFocus();
    TUpDown& Buttons = Spin.UpDown();
    Input().Click(Buttons, {7, 3});
    EXPECT_TRUE(Spin.Edit().Focused());
    EXPECT_EQ(Spin.Edit().SelLength(), 0);
    EXPECT_EQ(Spin.Edit().SelStart(), 1);
    EXPECT_EQ(Changes, Strings{"1=1"});
    Input().Click(Buttons, {7, Buttons.Height() - 3});
    EXPECT_EQ(Spin.Position(), 0);
    EXPECT_EQ(Spin.Edit().Text(), "0");

    Other.SetFocus();
    Spin.SetFocus();
    EXPECT_TRUE(Spin.Edit().Focused());
    EXPECT_FALSE(Spin.Focused());
    Spin.SetEnabled(false);
    EXPECT_FALSE(Spin.Edit().Enabled());
    EXPECT_FALSE(Buttons.Enabled());
}

// At run time a new Position moves only the spin position; the next arrow starts from it.
TEST_F(UpDownEditTest, PositionSetAtRunTimeLeavesTheTextUntilTheNextArrow) {
    TUpDownEdit& Spin = MakeSpin();
    Spin.SetPosition(30);
    EXPECT_EQ(Spin.Position(), 30);
    EXPECT_EQ(Spin.Edit().Text(), "0");
    EXPECT_TRUE(Changes.empty());
    Spin.Edit().SetFocus();
    Input().PressKey(VK_UP);
    EXPECT_EQ(Spin.Edit().Text(), "31");
    EXPECT_EQ(Changes, Strings{"31=31"});
}

// Beyond the 16-bit span the range and position keep its nearest end, never a wrapped value.
TEST_F(UpDownEditTest, MinMaxAndPositionSaturateAtTheSixteenBitEnds) {
    TUpDownEdit& Spin = MakeSpin();
    Spin.SetMax(40000);
    EXPECT_EQ(Spin.Max(), 32767);
    Spin.SetMin(-40000);
    EXPECT_EQ(Spin.Min(), -32768);
    Spin.SetPosition(40000);
    EXPECT_EQ(Spin.Position(), 32767);
    Spin.SetPosition(-70000);
    EXPECT_EQ(Spin.Position(), -32768);
    Spin.SetMin(0);
    Spin.SetMax(70000);
    Spin.Edit().SetFocus();
    Input().TypeText("40000");
    EXPECT_EQ(Spin.Edit().Text(), "32767");
    EXPECT_EQ(Spin.Position(), 32767);
}

// Theme services announce themselves when the window is made: the buttons are inset by 1 and
// a disabled edit shows cl3DLight; classic, it shows clBtnFace.
TEST_F(UpDownEditTest, ThemeServicesChangeTheInsetAndTheDisabledLookOnce) {
    TUpDownEdit& Themed = MakeSpin();
    EXPECT_TRUE(Themed.Themed());
    EXPECT_EQ(Themed.Border(), 1);
    EXPECT_EQ(Themed.UpDown().BoundsRect(), Bounds(44, 1, 15, 18));
    Themed.SetEnabled(false);
    EXPECT_EQ(Themed.Edit().Color(), cl3DLight);
    EXPECT_EQ(PixelAt(Themed, {10, 10}), Rgb(cl3DLight));
    Themed.SetEnabled(true);
    EXPECT_EQ(PixelAt(Themed, {10, 10}), Rgb(clWindow));

    SetThemesActive(false);
    EXPECT_TRUE(Themed.Themed());  // once announced, for good
    auto& Classic = Make<TUpDownEdit>(Bounds(20, 60, 60, 20));
    EXPECT_FALSE(Classic.Themed());
    Classic.SetEnabled(false);
    EXPECT_EQ(Classic.Edit().Color(), clBtnFace);
    EXPECT_EQ(PixelAt(Classic, {10, 10}), Rgb(clBtnFace));
    // Themes switched on later: the handshake comes then.
    SetThemesActive(true);
    EXPECT_TRUE(Classic.Themed());
    EXPECT_EQ(Classic.UpDown().BoundsRect(), Bounds(44, 1, 15, 18));
    EXPECT_EQ(PixelAt(Classic, {10, 10}), Rgb(cl3DLight));
}

}  // namespace
}  // namespace morvane
