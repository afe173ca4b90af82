// The up-down and the page control in form files: every published property read and written
// back exactly, sheets as the page control's children in page order, and a position beyond 16
// bits saturating as it is read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/FormsFixture.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/UpDown.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SpinPageStreamingTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterStdControlClasses();
        RegisterSpinAndPageClasses();
    }
};

// Position comes before the range in this file: it is limited only once the range is read.
const char* const kForm = R"(object Dialog: TForm
  Left = 0
  Top = 0
  ClientWidth = 320
  ClientHeight = 240
  object Pages: TPageControl
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    ActivePage = Second
    object First: TTabSheet
      Caption = 'First'
      TabVisible = False
    end
    object Second: TTabSheet
      Caption = '&Second'
      object Count: TEdit
        Left = 10
        Top = 10
        Width = 83
        Height = 21
        Text = '7'
      end
      object Spin: TUpDown
        Left = 93
        Top = 10
        Width = 17
        Height = 21
        Associate = Count
        AlignButton = udRight
        ArrowKeys = False
        Increment = 5
        Min = -10
        Max = 40000
        Orientation = udVertical
        Position = 35000
        Thousands = False
        Wrap = True
      end
    end
    object Third: TTabSheet
      Caption = 'Third'
    end
  end
end
)";

TEST_F(SpinPageStreamingTest, EveryPublishedPropertyIsReadAndWrittenBack) {
    auto Root = Read(kForm);
    auto* Pages = dynamic_cast<TPageControl*>(Root->FindComponent("Pages"));
    auto* Spin = dynamic_cast<TUpDown*>(Root->FindComponent("Spin"));
    auto* Count = dynamic_cast<TEdit*>(Root->FindComponent("Count"));
    ASSERT_TRUE(Pages && Spin && Count);
    ASSERT_EQ(Pages->PageCount(), 3);
    EXPECT_EQ(Pages->Pages(0)->Name(), "First");
    EXPECT_FALSE(Pages->Pages(0)->TabVisible());
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_FALSE(Pages->Pages(0)->Visible());
    EXPECT_TRUE(Pages->Pages(1)->Visible());
    EXPECT_FALSE(Pages->Pages(2)->Visible());
    EXPECT_EQ(Pages->Pages(1)->BoundsRect(), Pages->DisplayRect());
    EXPECT_EQ(Spin->Associate(), Count);
    EXPECT_EQ(Count->Buddy(), Spin);
    EXPECT_EQ(Spin->Min(), -10);
    EXPECT_EQ(Spin->Max(), 32767);
    EXPECT_EQ(Spin->Position(), 32767);
    EXPECT_EQ(Spin->Increment(), 5);
    EXPECT_TRUE(Spin->Wrap());
    EXPECT_FALSE(Spin->ArrowKeys());
    // The places in the file were made already: reading does not narrow the edit again.
    EXPECT_EQ(Count->Width(), 83);
    EXPECT_EQ(Spin->Left(), 93);
    EXPECT_EQ(Count->Text(), "32767");

    const std::string Written = WriteComponent(*Root);
    EXPECT_EQ(WriteComponent(*Read(Written)), Written);
    EXPECT_THAT(Written, HasSubstr("ActivePage = Second"));
    EXPECT_THAT(Written, HasSubstr("Max = 32767"));
    EXPECT_THAT(Written, Not(HasSubstr(" Visible = ")));
    EXPECT_THAT(Written, Not(HasSubstr("Align")));
    EXPECT_THAT(Written, Not(HasSubstr("Anchors")));
}

// Pages moved from code keep their new order through a file; fresh controls write only what
// differs from their defaults.
TEST_F(SpinPageStreamingTest, PageOrderAndDefaults) {
    TForm Form(nullptr);
    Form.SetName("F");
    auto* Pages = new TPageControl(&Form);
    Pages->SetName("P");
    Pages->SetParent(&Form);
    for (const char* Name : {"A", "B", "C"}) {
        auto* Sheet = new TTabSheet(&Form);
        Sheet->SetName(Name);
        Sheet->SetPageControl(Pages);
    }
    auto* Spin = new TUpDown(&Form);
    Spin->SetName("U");
    Spin->SetParent(&Form);
    Pages->Pages(2)->SetPageIndex(0);
    Pages->Pages(2)->SetPageIndex(1);
    const std::string Written = WriteComponent(Form);
    auto Again = Read(Written);
    auto* Back = dynamic_cast<TPageControl*>(Again->FindComponent("P"));
    ASSERT_NE(Back, nullptr);
    std::string Order;
    for (int I = 0; I < Back->PageCount(); ++I) Order += Back->Pages(I)->Name();
    EXPECT_EQ(Order, "CBA");
    EXPECT_EQ(Back->ActivePage()->Name(), "A");
    EXPECT_EQ(WriteComponent(*Again), Written);
    const std::string Fresh = Written.substr(Written.find("object U"));
    for (const char* Default : {"Min", "Max", "Position", "Increment", "Wrap", "Orientation",
                                "Thousands", "ArrowKeys", "TabStop", "AlignButton"})
        EXPECT_THAT(Fresh, Not(HasSubstr(Default))) << Default;
}

// The events take the handlers a form offers by name, and are written back by those names.
TEST_F(SpinPageStreamingTest, EventsBindByMethodName) {
    const std::string Text = R"(object F: TForm
  object P: TPageControl
    OnChange = PagesChange
    object S: TTabSheet
      OnShow = SheetShow
    end
  end
  object U: TUpDown
    OnChangingEx = SpinChanging
    OnClick = SpinClick
  end
end
)";
    std::vector<std::string> Heard;
    TMethodTable Methods;
    Methods.Add("PagesChange", TNotifyEvent([&](TObject*) { Heard.push_back("change"); }));
    Methods.Add("SheetShow", TNotifyEvent([&](TObject*) { Heard.push_back("show"); }));
    Methods.Add("SpinChanging", TUDChangingEventEx([&](TObject*, bool&, int V, TUpDownDirection) {
                    Heard.push_back("changing " + std::to_string(V));
                }));
    Methods.Add("SpinClick", TUDClickEvent([&](TObject*, TUDBtnType B) {
                    Heard.push_back(B == btNext ? "next" : "prev");
                }));
    TFormReadOptions Options;
    Options.Methods = &Methods;
    auto Root = Read(Text, Options);
    auto* Spin = dynamic_cast<TUpDown*>(Root->FindComponent("U"));
    ASSERT_NE(Spin, nullptr);
    Spin->Step(btNext);
    // The page shown while the file was read raised no OnShow.
    EXPECT_THAT(Heard, testing::ElementsAre("changing 1", "next"));
    EXPECT_THAT(WriteComponent(*Root), HasSubstr("OnClick = SpinClick"));
    EXPECT_THAT(WriteComponent(*Root), HasSubstr("OnChange = PagesChange"));
}

TEST_F(SpinPageStreamingTest, BadValuesFailTheRead) {
    for (const char* Bad : {"object F: TForm\n  object U: TUpDown\n    Increment = 0\n  end\nend\n",
                            "object F: TForm\n  object P: TPageControl\n    ActivePage = S\n  "
                            "end\n  object S: TTabSheet\n  end\nend\n"})
        EXPECT_THROW(Read(Bad), Exception) << Bad;
}

}  // namespace
}  // namespace morvane
