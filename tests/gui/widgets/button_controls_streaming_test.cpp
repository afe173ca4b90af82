// Check boxes, radio buttons, track bars and speed buttons in form files: every published
// property read, written back exactly, and nothing written for a fresh control's defaults.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/widgets/ButtonControls.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Form text is turned into live components by Read, inspected through their getters, and turned
// back into text by WriteComponent. Exactness is judged by reading that output again and writing
// it a second time: the two written texts must be equal, whatever layout the first input had. Some
// tests start from form text, others build a form in code and start with the writing half. SetUp
// registers the control classes before each test body, so the class names in the text are known by
// the time Read meets them.
class ButtonControlsStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterButtonControlClasses();
    }
};

// Down comes after GroupIndex, Position after Min and Max: each is taken as written. Checked
// and State both arrive without firing OnClick while the form loads.
const char* const kForm = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
  object Remember: TCheckBox
    Left = 10
    Top = 10
    Width = 120
    Height = 34
    Caption = '&Remember me'
    TabStop = False
    Alignment = taLeftJustify
    AllowGrayed = True
    State = cbGrayed
    WordWrap = True
  end
  object Small: TRadioButton
    Left = 10
    Top = 50
    Width = 100
    Height = 17
    Caption = 'Small'
    Alignment = taLeftJustify
    Checked = True
  end
  object Large: TRadioButton
    Left = 10
    Top = 70
    Width = 100
    Height = 17
    Caption = 'Large'
  end
  object Volume: TTrackBar
    Left = 140
    Top = 10
    Width = 45
    Height = 150
    Orientation = trVertical
    Frequency = 5
    LineSize = 2
    Max = -10
    Min = -40
    PageSize = 10
    Position = -25
    SelEnd = -15
    SelStart = -30
    ShowSelRange = False
    TickMarks = tmBoth
    TickStyle = tsManual
  end
  object Bold: TSpeedButton
    Left = 200
    Top = 10
    Width = 25
    Height = 25
    AllowAllUp = True
    GroupIndex = 2
    Down = True
    Flat = True
    Layout = blGlyphTop
    Margin = 2
    NumGlyphs = 2
    Spacing = 0
    Transparent = False
    Caption = 'B'
  end
end
)";

TEST_F(ButtonControlsStreamingTest, EveryPublishedPropertyIsReadAndWrittenBack) {
    auto Root = Read(kForm);
    // The cast and the ASSERT come before the first lookup, because FindComponent is called
    // through Form.
    auto* Form = dynamic_cast<TForm*>(Root.get());
    ASSERT_NE(Form, nullptr);
    auto* Remember = dynamic_cast<TCheckBox*>(Form->FindComponent("Remember"));
    auto* Small = dynamic_cast<TRadioButton*>(Form->FindComponent("Small"));
    auto* Volume = dynamic_cast<TTrackBar*>(Form->FindComponent("Volume"));
    auto* Bold = dynamic_cast<TSpeedButton*>(Form->FindComponent("Bold"));
    // A component that is missing or of another class leaves a null pointer here, and the ASSERT
    // stops the test before the getters below dereference it. Large is not looked up; it takes
    // part only in the round trip.
    ASSERT_TRUE(Remember && Small && Volume && Bold);
    EXPECT_EQ(Remember->State(), cbGrayed);
    EXPECT_TRUE(Remember->AllowGrayed());
    EXPECT_EQ(Remember->Alignment(), taLeftJustify);
    EXPECT_TRUE(Remember->WordWrap());
    EXPECT_FALSE(Remember->TabStop());
    EXPECT_TRUE(Small->Checked());
    EXPECT_EQ(Volume->Orientation(), trVertical);
    EXPECT_EQ(Volume->Height(), 150);  // not swapped while loading
    EXPECT_EQ(Volume->Min(), -40);
    EXPECT_EQ(Volume->Max(), -10);
    // The five values -40, -10, -25, -30 and -15 all differ, so one that was swapped with another
    // or lost shows up as a wrong number.
    EXPECT_EQ(Volume->Position(), -25);
    EXPECT_EQ(Volume->SelStart(), -30);
    EXPECT_EQ(Volume->SelEnd(), -15);
    EXPECT_EQ(Volume->Frequency(), 5);
    EXPECT_EQ(Volume->TickStyle(), tsManual);
    EXPECT_FALSE(Volume->ShowSelRange());
    EXPECT_TRUE(Bold->Down());
    EXPECT_EQ(Bold->GroupIndex(), 2);
    EXPECT_EQ(Bold->Layout(), blGlyphTop);
    EXPECT_EQ(Bold->NumGlyphs(), 2);
    EXPECT_EQ(Bold->Margin(), 2);
    EXPECT_EQ(Bold->Spacing(), 0);
    EXPECT_FALSE(Bold->Transparent());
    // Equal texts alone would also result if a property were dropped in both writings, so State
    // and Down are then searched for by name.
    const std::string Written = WriteComponent(*Form);
    auto Again = Read(Written);
    EXPECT_EQ(WriteComponent(*Again), Written);
    EXPECT_THAT(Written, HasSubstr("State = cbGrayed"));
    EXPECT_THAT(Written, HasSubstr("Down = True"));
}

// A glyph travels as PNG data and comes back pixel for pixel.
TEST_F(ButtonControlsStreamingTest, AGlyphRoundTripsExactly) {
    TForm Form(nullptr);
    Form.SetName("F");
    auto* B = new TSpeedButton(&Form);
    B->SetName("B");
    B->SetParent(&Form);
    // Each column and row gets its own colour, with a fourth channel running from 60 to 210: pixel
    // (5, 2) is Color32(200, 180, 200, 210). A mirrored or shifted image, or a lost channel,
    // therefore fails the comparison.
    TBitmap32 Glyph(6, 3);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 6; ++X) Glyph.SetPixel(X, Y, Color32(X * 40, Y * 90, 200, 60 + X * 30));
    B->SetGlyph(Glyph);
    const std::string Written = WriteComponent(Form);
    EXPECT_THAT(Written, HasSubstr("Glyph = {"));
    auto Again = Read(Written);
    // This local hides the fixture's Read for the rest of the test, so the second reading has to
    // happen above it.
    auto* Read = dynamic_cast<TSpeedButton*>(Again->FindComponent("B"));
    ASSERT_NE(Read, nullptr);
    // The width is asserted first so that the loop does not ask a narrower glyph for columns it
    // lacks.
    ASSERT_EQ(Read->Glyph().Width(), 6);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 6; ++X) EXPECT_EQ(Read->Glyph().GetPixel(X, Y), Glyph.GetPixel(X, Y));
    EXPECT_EQ(WriteComponent(*Again), Written);
}

TEST_F(ButtonControlsStreamingTest, FreshControlsWriteOnlyTheirPlace) {
    TForm Form(nullptr);
    Form.SetName("F");
    auto* C = new TCheckBox(&Form);
    C->SetName("C");
    C->SetParent(&Form);
    auto* R = new TRadioButton(&Form);
    R->SetName("R");
    R->SetParent(&Form);
    auto* T = new TTrackBar(&Form);
    T->SetName("T");
    T->SetParent(&Form);
    auto* S = new TSpeedButton(&Form);
    S->SetName("S");
    S->SetParent(&Form);
    const std::string All = WriteComponent(Form);
    // The search starts at the first child, so properties of the form itself, such as a caption,
    // cannot match. The other three controls were created after C and follow it in the text.
    const std::string Written = All.substr(All.find("object C"));
    for (const char* Default :
         {"TabStop", "Alignment", "Checked", "State", "AllowGrayed", "Max =", "Frequency",
          "PageSize", "ShowSelRange", "TickStyle", "GroupIndex", "Down", "Margin", "Spacing",
          "NumGlyphs", "Transparent", "Glyph", "Caption", "AutoSize"})
        EXPECT_THAT(Written, Not(HasSubstr(Default))) << Default;
}

// Two buttons of a group read down: the one read last stays down (a control has its parent
// before its properties arrive).
TEST_F(ButtonControlsStreamingTest, AGroupReadWithTwoButtonsDownKeepsTheLast) {
    // A goes down first; B then joins group 1 and goes down in turn, which lifts A. GroupIndex
    // stands before Down in both blocks, so each is already in the group when it is pressed.
    auto Root = Read(R"(object F: TForm
  object A: TSpeedButton
    GroupIndex = 1
    Down = True
  end
  object B: TSpeedButton
    GroupIndex = 1
    Down = True
  end
end
)");
    auto* A = dynamic_cast<TSpeedButton*>(Root->FindComponent("A"));
    auto* B = dynamic_cast<TSpeedButton*>(Root->FindComponent("B"));
    ASSERT_TRUE(A && B);
    EXPECT_FALSE(A->Down());
    EXPECT_TRUE(B->Down());
}

// Each text is well formed and has one value its control refuses: a frequency of 0, nine glyphs,
// or a centred check box caption. Only the base Exception is required, so the exact error type
// stays open.
TEST_F(ButtonControlsStreamingTest, ValuesOutOfRangeFailTheRead) {
    for (const char* Bad :
         {"object F: TForm\n  object T: TTrackBar\n    Frequency = 0\n  end\nend\n",
          "object F: TForm\n  object S: TSpeedButton\n    NumGlyphs = 9\n  end\nend\n",
          "object F: TForm\n  object C: TCheckBox\n    Alignment = taCenter\n  end\nend\n"}) {
        SCOPED_TRACE(Bad);
        EXPECT_THROW(Read(Bad), Exception);
    }
}

}  // namespace
}  // namespace morvane
