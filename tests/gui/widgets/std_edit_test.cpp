// TEdit: keys, selection, clipboard, limits, events, the mouse, the caret and the looks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Utf8.h"
#include "gui/StdFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// One key stroke: a virtual key (with modifiers) or typed text.
struct TStroke {
    TStroke(int AKey, TShiftState AShift = {}) : Key(AKey), Shift(AShift) {}
    TStroke(const char* AText, TShiftState AShift = {}) : Shift(AShift), Text(AText) {}
    int Key = 0;
    TShiftState Shift;
    const char* Text = nullptr;
};

class EditTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        E = &Make<TEdit>(Bounds(20, 20, 150, 21));
        E->OnChange = [this](TObject*) { ++Changes; };
    }
    // The edit with the focus, Text and the caret at Caret (nothing selected).
    void Start(const std::string& Text, int Caret) {
        E->SetText(Text);
        E->SetFocus();
        E->SetSelStart(Caret);
        Changes = 0;
    }
    // A key with its modifiers, or text typed while the modifiers are held.
    void Play(const TStroke& S) {
        if (!S.Text) {
            Input().PressKey(S.Key, S.Shift);
            return;
        }
        if (S.Shift.Contains(ssCtrl)) Input().KeyDown(VK_CONTROL);
        Input().TypeText(S.Text);
        if (S.Shift.Contains(ssCtrl)) Input().KeyUp(VK_CONTROL);
    }
    std::string State() const {
        return E->Text() + " [" + std::to_string(E->SelStart()) + "," +
               std::to_string(E->SelLength()) + "]";
    }
    TEdit* E = nullptr;
    int Changes = 0;
};

// Each case starts from a text and a caret, plays its strokes and reads text and selection.
TEST_F(EditTest, KeysMoveSelectAndEdit) {
    struct TCase {
        const char* Text;
        int Caret;
        std::vector<TStroke> Strokes;
        const char* Expected;
    } Cases[] = {
        {"hello", 5, {{VK_LEFT}, {VK_LEFT}}, "hello [3,0]"},
        {"hello", 1, {{VK_UP}, {VK_DOWN}, {VK_DOWN}}, "hello [2,0]"},
        {"hello", 2, {{VK_HOME}, {VK_END, {ssShift}}}, "hello [0,5]"},
        {"hello", 1, {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}, {VK_LEFT}}, "hello [1,0]"},
        {"hello", 1, {{VK_RIGHT, {ssShift}}, {VK_RIGHT}}, "hello [2,0]"},
        {"one two  three", 14, {{VK_LEFT, {ssCtrl}}}, "one two  three [9,0]"},
        {"one two  three", 14, {{VK_LEFT, {ssCtrl}}, {VK_LEFT, {ssCtrl}}}, "one two  three [4,0]"},
        {"one two  three",
         0,
         {{VK_RIGHT, {ssCtrl}}, {VK_RIGHT, {ssCtrl, ssShift}}},
         "one two  three [4,5]"},
        {"hello", 3, {{"\b"}}, "helo [2,0]"},
        {"hello", 0, {{"\b"}}, "hello [0,0]"},
        {"hello", 0, {{VK_DELETE}}, "ello [0,0]"},
        {"hello", 5, {{VK_DELETE}}, "hello [5,0]"},
        {"one two", 7, {{"\b", {ssCtrl}}}, "one  [4,0]"},
        {"one two", 0, {{VK_DELETE, {ssCtrl}}}, "two [0,0]"},
        {"hello", 1, {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}, {"XY"}}, "hXYlo [3,0]"},
        {"h\xC3\xA9llo", 1, {{VK_RIGHT, {ssShift}}, {"e"}}, "hello [2,0]"},
        {"hello", 2, {{'A', {ssCtrl}}, {VK_DELETE}}, "[0,0]"},
        {"hello", 5, {{"\t\x1b"}}, "hello [5,0]"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Text) + " / " + C.Expected);
        Start(C.Text, C.Caret);
        for (const TStroke& S : C.Strokes) Play(S);
        std::string Expected = C.Expected;
        if (Expected[0] == '[') Expected = " " + Expected;
        EXPECT_EQ(State(), Expected);
    }
}

TEST_F(EditTest, TheClipboardCutsCopiesAndPastesThroughTheBackend) {
    struct TCase {
        const char* Name;
        TStroke Stroke;
        const char* Expected;
        const char* Clipboard;
    } Cases[] = {
        {"Ctrl+C", {'C', {ssCtrl}}, "hello [1,3]", "ell"},
        {"Ctrl+Insert", {VK_INSERT, {ssCtrl}}, "hello [1,3]", "ell"},
        {"Ctrl+X", {'X', {ssCtrl}}, "ho [1,0]", "ell"},
        {"Shift+Delete", {VK_DELETE, {ssShift}}, "ho [1,0]", "ell"},
        {"Ctrl+V", {'V', {ssCtrl}}, "h1\xC3\xA9o [3,0]", "1\xC3\xA9\r\nsecond line"},
        {"Shift+Insert", {VK_INSERT, {ssShift}}, "h1\xC3\xA9o [3,0]", "1\xC3\xA9\r\nsecond line"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Headless().SetClipboardText("1\xC3\xA9\r\nsecond line");  // pasting takes the first line
        Start("hello", 1);
        E->SetSelLength(3);
        Input().PressKey(C.Stroke.Key, C.Stroke.Shift);
        EXPECT_EQ(State(), C.Expected);
        EXPECT_EQ(Headless().ClipboardText(), C.Clipboard);
    }
}

TEST_F(EditTest, MaxLengthReadOnlyAndPasswordLimitTheUser) {
    Start("", 0);
    E->SetMaxLength(3);
    Input().TypeText("abcd");
    EXPECT_EQ(State(), "abc [3,0]");
    EXPECT_EQ(Headless().BeepCount(), 1);
    Headless().SetClipboardText("xyz");
    E->SetSelStart(1);
    Input().PressKey('V', {ssCtrl});  // room for none: refused
    EXPECT_EQ(E->Text(), "abc");
    E->SetSelLength(1);
    Input().PressKey('V', {ssCtrl});  // replaces one: room for one
    EXPECT_EQ(State(), "axc [2,0]");
    E->SetText("longer than three");  // code is not limited
    EXPECT_EQ(E->Text(), "longer than three");

    E->SetReadOnly(true);
    const int Beeps = Headless().BeepCount();
    Input().TypeText("z\b");
    Input().PressKey(VK_DELETE);
    Input().PressKey(VK_END, {ssShift});
    Input().PressKey('X', {ssCtrl});
    EXPECT_EQ(E->Text(), "longer than three");
    EXPECT_EQ(Headless().BeepCount(), Beeps + 4);
    Input().PressKey('C', {ssCtrl});  // copying is fine
    EXPECT_EQ(Headless().ClipboardText(), "longer than three");

    E->SetReadOnly(false);
    E->SetPasswordChar('*');
    Headless().SetClipboardText("kept");
    E->SelectAll();
    Input().PressKey('C', {ssCtrl});
    Input().PressKey('X', {ssCtrl});
    EXPECT_EQ(Headless().ClipboardText(), "kept");
    EXPECT_EQ(E->Text(), "longer than three");
}

TEST_F(EditTest, UndoRestoresTheLastChangeAndUndoingAgainRedoesIt) {
    Start("hello", 5);
    Input().TypeText("!");
    EXPECT_TRUE(E->CanUndo());
    Input().PressKey('Z', {ssCtrl});
    EXPECT_EQ(State(), "hello [5,0]");
    Input().PressKey('Z', {ssCtrl});
    EXPECT_EQ(E->Text(), "hello!");
    E->SetText("new");
    EXPECT_FALSE(E->CanUndo());
}

// OnChange fires once per change of the text, user or code, and never for the same text;
// text set by code starts afresh.
TEST_F(EditTest, OnChangeAndTheStateTextFromCodeLeaves) {
    Start("abc", 3);
    Input().TypeText("d\b");
    E->SetSelText("");  // nothing selected, nothing changes
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(E->Modified());
    E->SetText("abc");
    EXPECT_EQ(Changes, 2);
    E->SetText("xyz");
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(State(), "xyz [0,0]");
    EXPECT_FALSE(E->Modified());
    // The handler already sees the caret where the edit puts it.
    int SeenCaret = -1;
    E->OnChange = [&](TObject*) { SeenCaret = E->SelStart(); };
    E->SetSelStart(1);
    E->SetSelText("12");
    EXPECT_EQ(SeenCaret, 3);
    // Selection values are limited to the text.
    E->SetSelStart(99);
    EXPECT_EQ(E->SelStart(), 5);
    E->SetSelStart(1);
    E->SetSelLength(99);
    EXPECT_EQ(E->SelLength(), 4);
}

TEST_F(EditTest, KeyEventsComeFirstAndMayChangeOrEatTheKey) {
    Start("ab", 2);
    E->OnKeyDown = [](TObject*, int& Key, TShiftState) {
        if (Key == VK_HOME) Key = 0;
    };
    E->OnKeyPress = [](TObject*, char32_t& Key) {
        if (Key == 'x') Key = 0;
        if (Key == 'q') Key = 'Q';
    };
    Input().PressKey(VK_HOME);
    Input().TypeText("xq");
    EXPECT_EQ(State(), "abQ [3,0]");
}

TEST_F(EditTest, AutoSelectSelectsAllOnKeyboardFocusButNotOnAPress) {
    TButton& Before = Make<TButton>(Bounds(20, 60, 75, 25));
    E->SetText("hello");
    Before.SetTabOrder(0);
    Before.SetFocus();
    Input().PressKey(VK_TAB);
    ASSERT_TRUE(E->Focused());
    EXPECT_EQ(State(), "hello [0,5]");
    Before.SetFocus();
    Input().Click(*E, {E->CharX(2), 8});
    EXPECT_EQ(State(), "hello [2,0]");
    E->SetAutoSelect(false);
    Before.SetFocus();
    Input().PressKey(VK_TAB);
    EXPECT_EQ(E->SelLength(), 0);
}

TEST_F(EditTest, TheMousePlacesTheCaretSelectsAndSelectsWords) {
    Start("one two three", 0);
    const int Y = 8;
    Input().Click(*E, {E->CharX(4), Y});  // the left half of a character: before it
    EXPECT_EQ(State(), "one two three [4,0]");
    Input().MoveTo(*E, {E->CharX(4), Y});
    Input().Press();
    Input().MoveTo(*E, {E->CharX(7), Y});
    Input().Release();
    EXPECT_EQ(E->SelText(), "two");
    EXPECT_EQ(E->CaretPos(), 7);
    Input().KeyDown(VK_SHIFT);
    Input().Click(*E, {E->CharX(13), Y});
    Input().KeyUp(VK_SHIFT);
    EXPECT_EQ(E->SelText(), "two three");
    Input().DoubleClick(*E, {E->CharX(9) + 1, Y});
    EXPECT_EQ(E->SelText(), "three");
    // Past the text's end the caret goes to the end.
    Input().Click(*E, {140, Y});
    EXPECT_EQ(State(), "one two three [13,0]");
}

// A long text scrolls to keep the caret in view, and dragging beyond the edge scrolls on.
TEST_F(EditTest, TheTextScrollsToKeepTheCaretInView) {
    E->SetWidth(60);
    Start("the quick brown fox jumps over the lazy dog", 0);
    const TRect View = E->TextRect();
    Input().PressKey(VK_END);
    EXPECT_GT(E->ScrollOffset(), 0);
    EXPECT_GE(E->CharX(E->CaretPos()), View.Left);
    EXPECT_LT(E->CharX(E->CaretPos()), View.Right);
    E->SetWidth(400);  // room for all of it: no scrolling left
    EXPECT_EQ(E->ScrollOffset(), 0);
    E->SetWidth(60);
    Input().PressKey(VK_HOME);
    EXPECT_EQ(E->ScrollOffset(), 0);
    Input().MoveTo(*E, {10, 8});
    Input().Press();
    int Last = E->CaretPos();
    for (int I = 0; I < 5; ++I) {
        Input().MoveTo(*E, {80 + I, 8});
        EXPECT_GT(E->CaretPos(), Last);
        Last = E->CaretPos();
    }
    Input().Release();
    EXPECT_GT(E->ScrollOffset(), 0);
}

// The caret blinks on the virtual clock while the edit has the focus; a key shows it at once.
TEST_F(EditTest, TheCaretBlinksWhileFocused) {
    SetThemesActive(false);
    Start("", 0);
    const int X = E->CharX(0);
    EXPECT_TRUE(E->CaretShown());
    EXPECT_EQ(PixelAt(*E, {X, 8}), Rgb(clWindowText));
    AdvanceTime(530);
    EXPECT_FALSE(E->CaretShown());
    EXPECT_EQ(PixelAt(*E, {X, 8}), Rgb(clWindow));
    AdvanceTime(530);
    EXPECT_TRUE(E->CaretShown());
    AdvanceTime(530);
    Input().PressKey(VK_LEFT);
    EXPECT_TRUE(E->CaretShown());
    Make<TButton>(Bounds(20, 60, 75, 25)).SetFocus();
    EXPECT_FALSE(E->CaretShown());
}

TEST_F(EditTest, ColorBorderAndTheDisabledLook) {
    SetThemesActive(false);
    E->SetText("WWW");
    E->SetColor(clYellow);
    const TRect Text = E->TextRect();
    TCanvas Measure;
    Measure.SetFont(E->Font());
    EXPECT_EQ(E->Height(), Measure.TextHeight("W") + 8);  // the font's height and the frame
    EXPECT_EQ(PixelAt(*E, {Text.Right - 2, Text.Bottom - 2}), Rgb(clYellow));
    EXPECT_EQ(PixelAt(*E, {0, 0}), Rgb(clBtnShadow));  // the sunken edge
    const TRect Ink = InkBox(*E, Text);
    EXPECT_FALSE(Ink.IsEmpty());
    E->SetEnabled(false);
    // The text turns grey on the same background.
    EXPECT_TRUE(InkBox(*E, Text, 100).IsEmpty());
    EXPECT_FALSE(InkBox(*E, Text, 160).IsEmpty());
    EXPECT_EQ(PixelAt(*E, {Text.Right - 2, Text.Bottom - 2}), Rgb(clYellow));
    E->SetBorderStyle(bsNone);
    EXPECT_EQ(PixelAt(*E, {0, 0}), Rgb(clYellow));
    EXPECT_THROW(E->SetBorderStyle(bsDialog), EInvalidArgument);
    EXPECT_THROW(E->SetMaxLength(-1), EInvalidArgument);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Typing measures only from where the text changed and paints only what is in view: a text
// typed, edited in the middle, scrolled and brought back shows exactly as the same text set at
// once, pairs that kern included.
TEST_F(EditTest, TypedTextShowsAsTheSameTextSetAtOnce) {
    Start("", 0);
    Input().TypeText("AVATAR WAVE To");
    Input().PressKey(VK_HOME);
    Input().TypeText("Ty");
    Input().PressKey(VK_END);
    Input().TypeText("\b\xC3\xA9\xC3\x85 Wavy tiles, Wavy tiles, Wavy tiles, Wavy tiles");
    EXPECT_GT(E->ScrollOffset(), 0);
    for (int Caret :
         {int(Utf8Length(E->Text())), 0}) {  // both scroll to the end, then to the start
        SCOPED_TRACE(Caret);
        E->SetSelStart(Caret);
        auto& Fresh = Make<TEdit>(Bounds(20, 60, 150, 21));
        Fresh.SetText(E->Text());
        Fresh.SetSelStart(Caret);
        Make<TEdit>(Bounds(20, 100, 150, 21)).SetFocus();  // no caret in either
        EXPECT_EQ(Fresh.ScrollOffset(), E->ScrollOffset());
        EXPECT_EQ(PixelsOf(*E), PixelsOf(Fresh));
        E->SetFocus();
    }
}

// Every character's place after the edit's own changes (typing in the middle, deleting,
// replacing a selection, undo), after a new font and with a password character is where the
// same text set at once puts it.
TEST_F(EditTest, CharacterPlacesFollowEditsFontsAndPasswords) {
    auto& Fresh = Make<TEdit>(Bounds(20, 60, 150, 21));
    auto Places = [](const TEdit& Edit) {
        std::vector<int> X;
        for (int I = 0; I <= int(Utf8Length(Edit.Text())); ++I) X.push_back(Edit.CharX(I));
        return X;
    };
    auto ExpectSamePlaces = [&](const char* Step) {
        SCOPED_TRACE(Step);
        Fresh.Font().Assign(E->Font());
        Fresh.SetPasswordChar(E->PasswordChar());
        Fresh.SetText("");
        Fresh.SetText(E->Text());
        EXPECT_EQ(Places(*E), Places(Fresh));
    };
    Start("", 0);
    Input().TypeText("WAVE To AVATAR");
    ExpectSamePlaces("typed");
    E->SetSelStart(4);
    Input().TypeText("\xC3\xA9V");
    ExpectSamePlaces("typed in the middle");
    Input().TypeText("\b\b");
    E->SetSelStart(0);
    Input().PressKey(VK_DELETE);
    ExpectSamePlaces("deleted");
    E->SetSelStart(2);
    E->SetSelLength(5);
    E->SetSelText("Ty");
    ExpectSamePlaces("replaced a selection");
    Input().PressKey('Z', {ssCtrl});
    EXPECT_EQ(E->Text(), "AVE To AVATAR");
    ExpectSamePlaces("undone");
    const int Before = E->CharX(4);
    E->Font().SetSize(20);
    EXPECT_GT(E->CharX(4), Before);
    ExpectSamePlaces("a larger font");
    E->SetPasswordChar(U'*');
    ExpectSamePlaces("a password");
}

}  // namespace
}  // namespace morvane
