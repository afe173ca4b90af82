// TEdit as another control works it: the selection and caret read and set from outside and from
// an OnChange handler, and a key step that filters typed and pasted characters alike.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"

namespace morvane {
namespace {

// An edit that takes digits only, as a descendant does it.
class TDigitEdit : public TEdit {
  public:
    explicit TDigitEdit(TComponent* AOwner) : TEdit(AOwner) {}
    int Refused = 0;

  protected:
    void KeyPress(char32_t& Key) override {
        TEdit::KeyPress(Key);
        if (Key != 0 && Key != 8 && (Key < '0' || Key > '9')) {
            ++Refused;
            Key = 0;
        }
    }
};

class EditFilterTest : public StdTest {
  protected:
    std::string State(const TCustomEdit& E) const {
        return E.Text() + " [" + std::to_string(E.SelStart()) + "," +
               std::to_string(E.SelLength()) + "]";
    }
};

TEST_F(EditFilterTest, SelectionIsReadAndSetWithinTheText) {
    auto& E = Make<TEdit>(Bounds(20, 20, 150, 21));
    E.SetText("hello");
    struct TCase {
        int Start, Length;
        const char* Expected;
        const char* Selected;
    } Cases[] = {
        {1, 3, "hello [1,3]", "ell"}, {4, 99, "hello [4,1]", "o"},  {99, 2, "hello [5,0]", ""},
        {-3, 2, "hello [0,2]", "he"}, {3, -2, "hello [1,2]", "el"},
    };
    for (const TCase& C : Cases) {
        E.SetSelStart(C.Start);
        E.SetSelLength(C.Length);
        EXPECT_EQ(State(E), C.Expected) << C.Start << "," << C.Length;
        EXPECT_EQ(E.SelText(), C.Selected);
    }
    E.SetSelStart(1);
    E.SetSelLength(3);
    E.SetSelText("ipp");
    EXPECT_EQ(State(E), "hippo [4,0]");
    EXPECT_EQ(E.CaretPos(), 4);
}

// A handler that corrects the text as it changes (a clamp to 10) and puts the caret back
// where it was: its text and caret stand after the keystroke.
TEST_F(EditFilterTest, AnOnChangeHandlerMayReplaceTextAndPlaceTheCaret) {
    auto& E = Make<TEdit>(Bounds(20, 20, 150, 21));
    std::vector<std::string> Seen;
    E.OnChange = [&](TObject*) {
        Seen.push_back(E.Text());
        if (E.Text().empty() || StrToIntDef(E.Text(), 0) > 10) {
            const int Caret = E.SelStart();
            const bool Empty = E.Text().empty();
            E.SetText(Empty ? "0" : "10");
            if (Empty) {
                E.SetSelStart(0);
                E.SetSelLength(int(E.Text().size()) + 1);
            } else {
                E.SetSelStart(Caret);
            }
        }
    };
    E.SetFocus();
    Input().TypeText("1");
    E.SetSelStart(0);
    Input().TypeText("5");
    EXPECT_EQ(State(E), "10 [1,0]");
    EXPECT_THAT(Seen, testing::ElementsAre("1", "51", "10"));
    E.SelectAll();
    Input().PressKey(VK_DELETE);
    EXPECT_EQ(State(E), "0 [0,1]");
    // The next character replaces the selected text.
    Input().TypeText("7");
    EXPECT_EQ(State(E), "7 [1,0]");
}

// OnKeyPress or a KeyPress override that zeroes a character keeps it out, typed or pasted; a
// character it changes is entered changed.
TEST_F(EditFilterTest, TheKeyStepFiltersTypedAndPastedCharacters) {
    auto& Digits = Make<TDigitEdit>(Bounds(20, 20, 150, 21));
    Digits.SetFocus();
    Input().TypeText("1a2-");
    EXPECT_EQ(State(Digits), "12 [2,0]");
    Backend().SetClipboardText("3x4\nfive");
    Input().PressKey('V', {ssCtrl});
    EXPECT_EQ(State(Digits), "1234 [4,0]");
    EXPECT_EQ(Digits.Refused, 3);
    // Nothing passes: the selection stays.
    Digits.SelectAll();
    Backend().SetClipboardText("abc");
    Digits.PasteFromClipboard();
    EXPECT_EQ(State(Digits), "1234 [0,4]");

    auto& Upper = Make<TEdit>(Bounds(20, 50, 150, 21));
    std::string Heard;
    Upper.OnKeyPress = [&](TObject*, char32_t& Key) {
        Heard += char(Key);
        if (Key >= 'a' && Key <= 'z') Key = Key - 'a' + 'A';
        if (Key == '!') Key = 0;
    };
    Upper.SetFocus();
    Input().TypeText("ab!");
    Backend().SetClipboardText("c!d");
    Upper.PasteFromClipboard();
    EXPECT_EQ(State(Upper), "ABCD [4,0]");
    EXPECT_EQ(Heard, "ab!c!d");
    // One paste is one change: a single undo takes it back.
    Upper.Undo();
    EXPECT_EQ(Upper.Text(), "AB");
}

}  // namespace
}  // namespace morvane
