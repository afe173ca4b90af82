// The memo: typing lines, the caret keys over wrapped rows, selection with keys and mouse, the
// clipboard, read-only and MaxLength, scrolling, painting and form files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/StdFixture.h"
#include "gui/widgets/Memo.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Drives a TMemo through simulated keys, mouse and clipboard, then compares its text, caret,
// selection and scroll position. The tests on this fixture take a focused memo from MakeMemo,
// whose OnChange feeds the shared Changes counter, and several read the text back through LinesOf.
// Steps within a test build on each other, since the caret, selection and clipboard carry over
// from one to the next. Streaming has its own fixture, because it reads and writes whole forms.
class MemoTest : public StdTest {
  protected:
    // The memo takes the focus here so that the keys sent through Input() reach it. The handler
    // counts into the fixture, so the changes of several memos in one test would add up.
    TMemo& MakeMemo(TRect R = Bounds(10, 10, 200, 100)) {
        TMemo& M = Make<TMemo>(R);
        M.OnChange = [this](TObject*) { ++Changes; };
        M.SetFocus();
        PumpIdle();
        return M;
    }
    // Gives the logical lines; rows made by word wrap don't appear here.
    std::vector<std::string> LinesOf(const TMemo& M) {
        std::vector<std::string> Out;
        for (int I = 0; I < M.Lines().Count(); ++I) Out.push_back(M.Lines().Strings(I));
        return Out;
    }
    int Changes = 0;
};

TEST_F(MemoTest, TypingEnterAndBackspaceEditLines) {
    TMemo& M = MakeMemo();
    Input().TypeText("one");
    Input().PressKey(VK_RETURN);
    Input().TypeText("two");
    EXPECT_THAT(LinesOf(M), ElementsAre("one", "two"));
    EXPECT_EQ(M.MemoText(), "one\ntwo");
    EXPECT_EQ(M.CaretPos(), (TPoint{3, 1}));
    // "one" is 3, the break 1 and "two" 3, which makes 7.
    EXPECT_EQ(M.SelStart(), 7);  // the line break counts as one character
    // Backspace at a line's start joins it to the line before.
    Input().PressKey(VK_HOME);
    Input().TypeText("\b");
    EXPECT_THAT(LinesOf(M), ElementsAre("onetwo"));
    // Three letters, Enter, three letters and Backspace make 8; Home changes no text.
    EXPECT_EQ(Changes, 8);  // one a keystroke
    EXPECT_TRUE(M.Modified());
}

TEST_F(MemoTest, ArrowKeysWalkTheTextAndShiftSelects) {
    TMemo& M = MakeMemo();
    // The lines start alike, so that Up and Down find the same x in a proportional font.
    M.SetMemoText("alpha beta\nalpha\nalpha");
    struct TCase {
        int Key;
        TShiftState Shift;
        TPoint Caret;
    };
    // The cases are one walk, not separate checks: each key starts from the caret the one before
    // left, so their order matters. Ctrl+Right on the last line has no next word and stops at the
    // text's end, {5, 2}; the last Up is already on the first line and stays.
    const TCase Cases[] = {
        {VK_END, {}, {10, 0}},        {VK_RIGHT, {}, {0, 1}},     {VK_DOWN, {}, {0, 2}},
        {VK_RIGHT, {ssCtrl}, {5, 2}}, {VK_UP, {}, {5, 1}},        {VK_UP, {}, {5, 0}},
        {VK_LEFT, {ssCtrl}, {0, 0}},  {VK_END, {ssCtrl}, {5, 2}}, {VK_HOME, {ssCtrl}, {0, 0}},
        {VK_UP, {}, {0, 0}},
    };
    for (const TCase& C : Cases) {
        Input().PressKey(C.Key, C.Shift);
        EXPECT_EQ(M.CaretPos(), C.Caret) << "key " << C.Key;
    }
    // Starting at {0, 0}, Shift+Down takes the whole first line with its break, and Shift+Right
    // adds one letter of the second.
    Input().PressKey(VK_DOWN, TShiftState{ssShift});
    Input().PressKey(VK_RIGHT, TShiftState{ssShift});
    EXPECT_EQ(M.SelText(), "alpha beta\na");
    Input().PressKey(VK_LEFT);  // collapses to the selection's start
    EXPECT_EQ(M.SelLength(), 0);
    EXPECT_EQ(M.CaretPos(), (TPoint{0, 0}));
}

TEST_F(MemoTest, WordWrapBreaksAtSpacesAndTheKeysFollowTheRows) {
    TMemo& M = MakeMemo(Bounds(10, 10, 120, 100));
    M.SetMemoText("the quick brown fox jumps over the lazy dog");
    ASSERT_GT(M.RowCount(), 1);
    EXPECT_EQ(M.Lines().Count(), 1);  // rows are not lines
    // Down moves to the next row of the same line, End to that row's end.
    Input().PressKey(VK_DOWN);
    // CaretPos counts in lines, so a move to the next row leaves Y at 0 and shows as a larger X.
    EXPECT_EQ(M.CaretPos().Y, 0);
    EXPECT_GT(M.CaretPos().X, 0);
    const int RowStart = M.CaretPos().X;
    // A row starts after a space.
    EXPECT_EQ(M.MemoText()[std::size_t(RowStart - 1)], ' ');
    M.SetWordWrap(false);
    EXPECT_EQ(M.RowCount(), 1);
}

TEST_F(MemoTest, TheClipboardCopiesCutsAndPastesLines) {
    TMemo& M = MakeMemo();
    M.SetMemoText("first\nsecond");
    M.SelectAll();
    Input().PressKey('C', TShiftState{ssCtrl});
    EXPECT_EQ(Headless().ClipboardText(), "first\nsecond");
    // Position 5 is the line break after "first"; 7 characters are that break and the six of
    // "second".
    M.SetSelStart(5);
    M.SetSelLength(7);
    Input().PressKey(VK_DELETE, TShiftState{ssShift});
    EXPECT_EQ(Headless().ClipboardText(), "\nsecond");
    EXPECT_EQ(M.MemoText(), "first");
    // Pasting at the very start leaves the caret after "second", which is where the next paste
    // goes in.
    Input().PressKey(VK_HOME, TShiftState{ssCtrl});
    Input().PressKey(VK_INSERT, TShiftState{ssShift});
    EXPECT_EQ(M.MemoText(), "\nsecondfirst");
    // A CR LF pair comes in as one line break, so the paste splits "secondfirst" into two lines,
    // not three.
    Headless().SetClipboardText("a\r\nb");
    Input().PressKey('V', TShiftState{ssCtrl});
    EXPECT_THAT(LinesOf(M), ElementsAre("", "seconda", "bfirst"));
}

TEST_F(MemoTest, ReadOnlyAndMaxLengthRefuseTheUsersChanges) {
    TMemo& M = MakeMemo();
    M.SetMaxLength(5);
    Input().TypeText("abcdefg");
    EXPECT_EQ(M.MemoText(), "abcde");
    Input().PressKey(VK_RETURN);  // a line break is a character too
    EXPECT_EQ(M.MemoText(), "abcde");
    M.SetReadOnly(true);
    M.SelectAll();
    // With everything selected, either key would wipe the text if read-only let it through.
    Input().TypeText("x\b");
    Input().PressKey('X', TShiftState{ssCtrl});
    EXPECT_EQ(M.MemoText(), "abcde");
    // A refused cut leaves the clipboard alone too, while the copy below still works.
    EXPECT_EQ(Headless().ClipboardText(), "");
    Input().PressKey('C', TShiftState{ssCtrl});
    EXPECT_EQ(Headless().ClipboardText(), "abcde");
    EXPECT_THROW(M.SetMaxLength(-1), EInvalidArgument);
}

TEST_F(MemoTest, TheMouseSelectsAndTheWheelScrolls) {
    TMemo& M = MakeMemo(Bounds(10, 10, 200, 60));
    M.SetScrollBars(ssVertical);
    std::string Text;
    for (int I = 0; I < 30; ++I) Text += (I ? "\n" : "") + std::string("line ") + std::to_string(I);
    M.SetMemoText(Text);
    const TRect TR = M.TextRect();
    Input().Click(M, {TR.Left + 30, TR.Top + 20});
    EXPECT_EQ(M.CaretPos().Y, 1);
    Input().MoveTo(M, {TR.Left, TR.Top + 1});
    Input().Press();
    // The drag ends far right of the short text, so the selection stops at the line's end and
    // doesn't take the break.
    Input().MoveTo(M, {TR.Right - 2, TR.Top + 1});
    Input().Release();
    EXPECT_EQ(M.SelText(), "line 0");
    Input().DoubleClick(M, {TR.Left + 2, TR.Top + 20});
    // A double click takes the word together with the space after it.
    EXPECT_EQ(M.SelText(), "line ");
    EXPECT_EQ(M.CaretPos().Y, 1);
    Input().MoveTo(M, {TR.Left + 5, TR.Top + 5});
    Input().Wheel(-WHEEL_DELTA);
    // One wheel notch towards the user moves the view three rows, from 0 to 3.
    EXPECT_EQ(M.TopRow(), 3);
    Input().PressKey(VK_END, TShiftState{ssCtrl});
    // The caret on the last of 30 rows pulls the view down just until that row is the bottom one.
    EXPECT_EQ(M.TopRow(), 30 - M.VisibleRows());
}

TEST_F(MemoTest, SelectedTextIsPaintedHighlighted) {
    TMemo& M = MakeMemo();
    M.SetMemoText("WWWW WWWW");
    M.SetSelStart(0);
    M.SetSelLength(4);
    const TRect TR = M.TextRect();
    EXPECT_EQ(PixelAt(M, {TR.Left + 1, TR.Top + 1}), Rgb(clHighlight));
    EXPECT_EQ(PixelAt(M, {TR.Right - 3, TR.Top + 1}), Rgb(clWindow));
}

TEST_F(MemoTest, LinesChangedFromCodeReachTheView) {
    TMemo& M = MakeMemo();
    M.Lines().Add("a");
    M.Lines().Add("b");
    M.Lines().Insert(1, "between");
    EXPECT_EQ(M.MemoText(), "a\nbetween\nb");
    M.Lines().Delete(0);
    EXPECT_THAT(LinesOf(M), ElementsAre("between", "b"));
    M.Clear();
    EXPECT_EQ(M.Lines().Count(), 0);
    EXPECT_THROW(M.Lines().Delete(0), Exception);
}

class MemoStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The class has to be registered before a form's text can name TMemo.
        RegisterMemoClasses();
    }
};

TEST_F(MemoStreamingTest, LinesAndOptionsReadBackExactly) {
    const char* const Form = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
  object Notes: TMemo
    Left = 10
    Top = 10
    Width = 200
    Height = 120
    Lines = (
      'First line'
      ''
      'Third, after a blank one')
    ReadOnly = True
    ScrollBars = ssVertical
    WantTabs = True
    WordWrap = False
  end
end
)";
    auto Root = Read(Form);
    auto* M = dynamic_cast<TMemo*>(Root->FindComponent("Notes"));
    // The cast gives null both for a missing component and for one of another class; the assertion
    // stops the test before M is used.
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Lines().Count(), 3);
    EXPECT_TRUE(M->ReadOnly());
    EXPECT_EQ(M->ScrollBars(), ssVertical);
    const std::string Written = WriteComponent(*Root);
    // Compares two written forms rather than the literal above, so the test doesn't depend on how
    // the literal orders or lays out its properties.
    EXPECT_EQ(WriteComponent(*Read(Written)), Written);
    EXPECT_THAT(Written, ::testing::HasSubstr("'Third, after a blank one'"));
}

}  // namespace
}  // namespace morvane
