// The standard controls in form files: what a fresh control writes, reading every published
// property, and the scroll bar's range arriving in any order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/widgets/Panels.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Registers the standard controls on top of the sample classes, so that forms holding buttons,
// edits, labels, scroll bars and panels can be read and written.
class StdStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterStdControlClasses();
    }
};

// The edit is called Name and the label Caption, so component names that equal property names must
// not confuse the reader; FocusControl = Name refers to the edit. In Bar, Min stands before Max,
// and Kind stands after the size.
const char* const kForm = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
  object Ok: TButton
    Left = 10
    Top = 10
    Width = 75
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
  end
  object Name: TEdit
    Left = 10
    Top = 40
    Width = 120
    Height = 21
    MaxLength = 8
    PasswordChar = '*'
    ReadOnly = True
    Text = 'secret'
  end
  object Caption: TLabel
    Left = 10
    Top = 70
    Width = 60
    Height = 13
    Alignment = taRightJustify
    FocusControl = Name
    Layout = tlCenter
    Caption = '&Name'
  end
  object Bar: TScrollBar
    Left = 10
    Top = 90
    Width = 17
    Height = 100
    Kind = sbVertical
    Min = 200
    Max = 300
    PageSize = 11
    Position = 280
    LargeChange = 10
  end
  object Box: TPanel
    Left = 140
    Top = 10
    Width = 150
    Height = 100
    BevelInner = bvLowered
    BevelWidth = 2
    BorderStyle = bsSingle
    Caption = 'Box'
  end
end
)";

TEST_F(StdStreamingTest, EveryPublishedPropertyIsReadAndWrittenBack) {
    auto Root = Read(kForm);
    auto* Form = dynamic_cast<TForm*>(Root.get());
    ASSERT_NE(Form, nullptr);
    auto* Ok = dynamic_cast<TButton*>(Form->FindComponent("Ok"));
    auto* Name = dynamic_cast<TEdit*>(Form->FindComponent("Name"));
    auto* Label = dynamic_cast<TLabel*>(Form->FindComponent("Caption"));
    auto* Bar = dynamic_cast<TScrollBar*>(Form->FindComponent("Bar"));
    auto* Box = dynamic_cast<TPanel*>(Form->FindComponent("Box"));
    // Stops here if a control is missing or has the wrong class, before the pointers are used.
    ASSERT_TRUE(Ok && Name && Label && Bar && Box);
    EXPECT_TRUE(Ok->Default());
    // Reading Default = True must do more than set the button's flag: the form has to know the
    // button as well.
    EXPECT_EQ(Form->DefaultButton(), Ok);
    EXPECT_EQ(Ok->ModalResult(), mrOk);
    EXPECT_EQ(Name->PasswordChar(), U'*');
    EXPECT_EQ(Name->MaxLength(), 8);
    EXPECT_TRUE(Name->ReadOnly());
    // The mask character affects what is shown, while Text still gives the real content.
    EXPECT_EQ(Name->Text(), "secret");
    EXPECT_EQ(Label->FocusControl(), Name);
    EXPECT_EQ(Label->Alignment(), taRightJustify);
    EXPECT_EQ(Label->Layout(), tlCenter);
    // Min arrived before Max and was above the old Max: the range settles once loaded.
    EXPECT_EQ(Bar->Kind(), sbVertical);
    EXPECT_EQ(Bar->Min(), 200);
    EXPECT_EQ(Bar->Max(), 300);
    EXPECT_EQ(Bar->Position(), 280);
    // Kind is read after Width = 17 and Height = 100. If the change to vertical swapped the sides
    // during loading, the height would be 17.
    EXPECT_EQ(Bar->Height(), 100);
    EXPECT_EQ(Box->BevelInner(), bvLowered);
    EXPECT_EQ(Box->BevelWidth(), 2);
    EXPECT_EQ(Box->BorderStyle(), bsSingle);
    // The text is compared with a second writing of itself and not with the form above, which was
    // written by hand and need not have the writer's order or all of its lines.
    const std::string Written = WriteComponent(*Form);
    auto Again = Read(Written);
    EXPECT_EQ(WriteComponent(*Again), Written);
    EXPECT_THAT(Written, HasSubstr("PasswordChar = '*'"));
}

// A control as created writes its place and what differs from its defaults, nothing else.
TEST_F(StdStreamingTest, FreshControlsWriteOnlyTheirPlace) {
    TForm Form(nullptr);
    Form.SetName("F");
    auto* B = new TButton(&Form);
    B->SetName("B");
    B->SetParent(&Form);
    auto* E = new TEdit(&Form);
    E->SetName("E");
    E->SetParent(&Form);
    auto* S = new TScrollBar(&Form);
    S->SetName("S");
    S->SetParent(&Form);
    auto* P = new TPanel(&Form);
    P->SetName("P");
    P->SetParent(&Form);
    const std::string All = WriteComponent(Form);
    // The form's own lines are cut off because it writes a Color of its own, which would match the
    // search. What is left runs from the button to the panel, so each word is looked for in all
    // four controls.
    const std::string Written = All.substr(All.find("object B"));
    // These are plain substring searches. "Max =" includes the equals sign so that a longer name
    // such as MaxLength does not match.
    for (const char* Default :
         {"TabStop", "Color", "AutoSize", "AutoSelect", "BorderStyle", "Max =", "Kind",
          "BevelOuter", "ParentColor", "ParentBackground", "Default", "ModalResult"})
        EXPECT_THAT(Written, Not(HasSubstr(Default))) << Default;
}

// The counterpart to Bar above: limits may cross for a moment while the properties arrive, but
// here Min 10 is still above Max 5 at the end, so the read has to fail.
TEST_F(StdStreamingTest, AScrollBarRangeThatDoesNotHoldFailsTheRead) {
    const std::string Bad = R"(object F: TForm
  object S: TScrollBar
    Min = 10
    Max = 5
  end
end
)";
    // The check takes the base class Exception, so it asks that the read fails, not which error it
    // reports.
    EXPECT_THROW(Read(Bad), Exception);
}

}  // namespace
}  // namespace morvane
