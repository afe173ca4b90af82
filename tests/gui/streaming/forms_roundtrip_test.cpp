// Writing and reading back every kind of published property: a value equal to the declared
// default is not written, a property without a default always is, and what is read back
// writes the same text again.

#include <gmock/gmock.h>

#include <functional>

#include "gui/FormsFixture.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One row of the table below: a change to make, the line it should produce, and whether the value
// survives reading.
struct TRoundTripCase {
    const char* Title;
    // T is there for references. The rows that do not need it leave it unnamed.
    std::function<void(TSample& S, TSample& T)> Change;
    const char* Property;  // path on S
    const char* Written;   // the line written for S (4 spaces in), or nullptr: not written
    bool SameValueAfterReading = true;  // false: reads back as the constructor's value
    bool LineContinues = false;         // Written is only the start of the line
};

// One opaque and one half-transparent pixel, so that a round trip that lost the alpha channel
// would show.
std::unique_ptr<TBitmap32> TwoPixels() {
    auto B = std::make_unique<TBitmap32>(2, 1);
    B->SetPixel(0, 0, Color32(255, 0, 0));
    B->SetPixel(1, 0, Color32(0, 0, 255, 128));
    return B;
}

class FormsRoundTrip : public FormsTest, public ::testing::WithParamInterface<TRoundTripCase> {
  protected:
    // Form1 holding the samples S and T.
    std::unique_ptr<TForm> MakeForm() {
        // The form owns both samples. S is created first and so is written first, which makes a
        // reference from S to T a forward one and lets the test cut the text at T's header.
        auto Form = std::make_unique<TForm>(nullptr);
        Form->SetName("Form1");
        for (const char* Name : {"S", "T"}) {
            auto* Sample = new TSample(Form.get());
            Sample->SetName(Name);
            Sample->SetParent(Form.get());
        }
        return Form;
    }
    static TSample& Sample(TComponent& Form, const char* Name) {
        return *dynamic_cast<TSample*>(Form.FindComponent(Name));
    }
};

// Writes the changed form, checks the line for S, reads the text back, and then compares twice:
// the whole text written again, and the one property as text.
TEST_P(FormsRoundTrip, WritesWhatDiffersFromTheDefaultAndReadsItBack) {
    const TRoundTripCase& C = GetParam();
    auto Form = MakeForm();
    C.Change(Sample(*Form, "S"), Sample(*Form, "T"));
    const std::string Text = WriteComponent(*Form);

    // T writes lines such as Label too, so everything from its header on is cut away. The form's
    // own lines remain, but they are indented by two spaces and cannot match the four spaces
    // searched for below.
    const std::string OfS = Text.substr(0, Text.find("  object T: TSample"));
    // The line break belongs to the match: without it "Count = -7" would also accept "Count =
    // -75". It is dropped where Written is only the start of a longer value, as with the picture
    // data.
    if (C.Written)
        EXPECT_THAT(OfS, HasSubstr(std::string("    ") + C.Written + (C.LineContinues ? "" : "\n")))
            << Text;
    else
        EXPECT_THAT(OfS, Not(HasSubstr(std::string("    ") + C.Property + " = "))) << Text;

    // The event row writes SChange, and a read without a method of that name would fail. The other
    // rows do not use the table.
    TMethodTable Methods;
    Methods.Add("SChange", TNotifyEvent([](TObject*) {}));
    auto Back = Read(Text, {.Methods = &Methods});
    if (C.SameValueAfterReading) {
        EXPECT_EQ(WriteComponent(*Back), Text);
    }

    TSample& Original = Sample(*Form, "S");
    TSample& Loaded = Sample(*Back, "S");
    // A path such as Pen.Width ends in a sub-object, so the instance to format is taken from the
    // result and not assumed to be the sample.
    const auto Before = FindPropertyPath(Original, TSample::ClassInfo(), C.Property);
    const auto After = FindPropertyPath(Loaded, TSample::ClassInfo(), C.Property);
    ASSERT_TRUE(Before && After);
    // Values are compared as text because a reference points to a different T in each form. Each
    // is formatted with its own form, and both give the name T.
    const std::string Was = FormatPropertyValue(*Before->Info, *Before->Instance, Form.get());
    const std::string Is = FormatPropertyValue(*After->Info, *After->Instance, Back.get());
    // Only a value left out of the text can differ: Position set to 73 comes back as 100, the
    // value the constructor gives.
    if (C.SameValueAfterReading)
        EXPECT_EQ(Is, Was);
    else
        EXPECT_NE(Is, Was);
}

// Position is the odd one: it starts at 100 but declares 73 as its default. An untouched sample
// therefore writes 100, while 73 is left out and lost on reading, hence the false in that row. Two
// other numbers are chosen for their form: 1 shifted by 40 needs more than 32 bits, and the colour
// 0x123456 has no name and is written in decimal as 1193046.
const TRoundTripCase kCases[] = {
    {"IntegerAtDefault", [](TSample& S, TSample&) { S.SetCount(5); }, "Count", nullptr},
    {"Integer", [](TSample& S, TSample&) { S.SetCount(-7); }, "Count", "Count = -7"},
    {"IntegerMinimum", [](TSample& S, TSample&) { S.SetCount(INT32_MIN); }, "Count",
     "Count = -2147483648"},
    {"Int64InitialDiffersFromDefault", [](TSample&, TSample&) {}, "Position", "Position = 100"},
    {"Int64EqualToDefaultReloadsAsInitial", [](TSample& S, TSample&) { S.SetPosition(73); },
     "Position", nullptr, false},
    {"Int64Large", [](TSample& S, TSample&) { S.SetPosition(std::int64_t(1) << 40); }, "Position",
     "Position = 1099511627776"},
    {"BooleanAtDefault", [](TSample& S, TSample&) { S.SetFlag(false); }, "Flag", nullptr},
    {"Boolean", [](TSample& S, TSample&) { S.SetFlag(true); }, "Flag", "Flag = True"},
    {"StringWithoutDefaultEmpty", [](TSample&, TSample&) {}, "Label", "Label = ''"},
    {"StringQuotesAndBreaks", [](TSample& S, TSample&) { S.SetLabel("It's\nok"); }, "Label",
     "Label = 'It''s'#10'ok'"},
    {"StringUtf8", [](TSample& S, TSample&) { S.SetLabel("Größe °"); }, "Label",
     "Label = 'Größe °'"},
    {"EnumerationAtDefault", [](TSample& S, TSample&) { S.SetMode(smOff); }, "Mode", nullptr},
    {"Enumeration", [](TSample& S, TSample&) { S.SetMode(smAuto); }, "Mode", "Mode = smAuto"},
    {"SetAtDefault", [](TSample& S, TSample&) { S.SetFlags({sfA}); }, "Flags", nullptr},
    {"SetEmpty", [](TSample& S, TSample&) { S.SetFlags({}); }, "Flags", "Flags = []"},
    {"Set",
     [](TSample& S, TSample&) {
         // The elements are given in reverse, yet the text lists them in the order of the
         // enumeration.
         S.SetFlags({sfC, sfB});
     },
     "Flags", "Flags = [sfB, sfC]"},
    {"ColorAtDefault", [](TSample& S, TSample&) { S.SetShade(clBtnFace); }, "Shade", nullptr},
    {"ColorByName", [](TSample& S, TSample&) { S.SetShade(clRed); }, "Shade", "Shade = clRed"},
    {"ColorByNumber", [](TSample& S, TSample&) { S.SetShade(0x123456); }, "Shade",
     "Shade = 1193046"},
    {"SubObjectAtDefault", [](TSample& S, TSample&) { S.Pen().SetWidth(1); }, "Pen.Width", nullptr},
    {"SubObject", [](TSample& S, TSample&) { S.Pen().SetColor(clNavy); }, "Pen.Color",
     "Pen.Color = clNavy"},
    {"StringsWithoutDefaultEmpty", [](TSample&, TSample&) {}, "Lines", "Lines = ()"},
    {"Strings",
     [](TSample& S, TSample&) {
         // The empty second line must survive as a quoted empty string, which also shows that the
         // closing bracket follows the last line directly.
         TStringList L;
         L.Add("one");
         L.Add("");
         S.SetLines(L);
     },
     "Lines", "Lines = (\n      'one'\n      '')"},
    {"StringsEmptyByDefault", [](TSample&, TSample&) {}, "Items", nullptr},
    {"BitmapEmpty", [](TSample&, TSample&) {}, "Picture", "Picture = {}"},
    {"Bitmap", [](TSample& S, TSample&) { S.SetPicture(*TwoPixels()); }, "Picture",
     "Picture = {\n      89504E470D0A1A0A", true, true},
    {"DefinedBinaryEmptyStillWritten", [](TSample&, TSample&) {}, "Data", "Data = {}"},
    {"DefinedBinary",
     [](TSample& S, TSample&) {
         // Data is changed through the reference it returns. Each byte becomes two hexadecimal
         // digits, with leading zeros kept.
         S.Data() = {0x01, 0x02, 0xAB};
     },
     "Data", "Data = {\n      0102AB}"},
    {"ReferenceNil", [](TSample&, TSample&) {}, "Buddy", nullptr},
    {"ReferenceForward", [](TSample& S, TSample& T) { S.SetBuddy(&T); }, "Buddy", "Buddy = T"},
    {"EventByMethodName",
     [](TSample& S, TSample&) {
         // The handler is null, so the name alone is enough for the event to be written. The row
         // after this one is the opposite: a handler without a name writes nothing.
         TSample::ClassInfo().FindProperty("OnChange")->BindMethod(S, "SChange", nullptr);
     },
     "OnChange", "OnChange = SChange"},
    {"EventNotBoundByName", [](TSample& S, TSample&) { S.OnChange = [](TObject*) {}; }, "OnChange",
     nullptr},
    {"InheritedTag", [](TSample& S, TSample&) { S.SetTag(42); }, "Tag", "Tag = 42"},
    {"ParentFontNotStored", [](TSample&, TSample&) {}, "Font.Name", nullptr},
    {"OwnFontStoredWhole", [](TSample& S, TSample&) { S.Font().SetName("Arial"); }, "Font.Name",
     "Font.Name = 'Arial'"},
};

// Titles become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FormsRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& Info) { return std::string(Info.param.Title); });

// The whole picture of one control: declaration order, the header line, the children.
TEST_F(FormsTest, WritesInDeclarationOrderWithNestedObjects) {
    TForm Form(nullptr);
    Form.SetName("Main");
    Form.SetCaption("Demo");
    auto* S = new TSample(&Form);
    S->SetName("S");
    S->SetParent(&Form);
    S->SetBounds(1, 2, 30, 40);
    // Mode is set before Count here, but Count is written first: the order comes from the
    // declarations, not from the calls.
    S->SetMode(smOn);
    S->SetCount(9);
    // Changing one part of the font makes it the sample's own, so all its parts are written, even
    // the unchanged ones, together with ParentFont = False.
    S->Font().SetStyle({fsBold});

    EXPECT_EQ(WriteComponent(Form),
              "object Main: TForm\n"
              "  Left = 0\n"
              "  Top = 0\n"
              "  Caption = 'Demo'\n"
              "  Color = clBtnFace\n"
              "  ClientWidth = 320\n"
              "  ClientHeight = 240\n"
              "  object S: TSample\n"
              "    Left = 1\n"
              "    Top = 2\n"
              "    Width = 30\n"
              "    Height = 40\n"
              "    Font.Charset = DEFAULT_CHARSET\n"
              "    Font.Color = clWindowText\n"
              "    Font.Height = -11\n"
              "    Font.Name = 'Tahoma'\n"
              "    Font.Style = [fsBold]\n"
              "    ParentFont = False\n"
              "    TabOrder = 0\n"
              "    Count = 9\n"
              "    Position = 100\n"
              "    Label = ''\n"
              "    Mode = smOn\n"
              "    Lines = ()\n"
              "    Picture = {}\n"
              "    Data = {}\n"
              "  end\n"
              "end\n");
}

// A form placed inside another takes a turn among its siblings like any windowed control; a
// form on its own stores no tab order (the test above shows its whole text).
TEST_F(FormsTest, AFormInsideAnotherKeepsItsPlaceInTheTabOrder) {
    TForm Form(nullptr);
    Form.SetName("Main");
    auto* Inner = new TForm(&Form);
    Inner->SetName("Inner");
    Inner->SetParent(&Form);
    auto* S = new TSample(&Form);
    S->SetName("S");
    S->SetParent(&Form);
    // Inner was placed first and would come first in the tab order. This moves it behind S, which
    // drops to 0. In the text Inner still comes first and asks for place 1 before S exists, so the
    // read has to settle the order later.
    Inner->SetTabOrder(1);
    const std::string Text = WriteComponent(Form);
    std::unique_ptr<TComponent> Back(ReadComponent(Text));
    EXPECT_EQ(dynamic_cast<TForm&>(*Back->FindComponent("Inner")).TabOrder(), 1) << Text;
    EXPECT_EQ(dynamic_cast<TSample&>(*Back->FindComponent("S")).TabOrder(), 0);
    EXPECT_EQ(WriteComponent(*Back), Text);
}

TEST_F(FormsTest, WritingAnUnregisteredClassOrANamelessValueFails) {
    TForm Form(nullptr);
    auto* S = new TSample(&Form);
    S->SetParent(&Form);
    // The same form is written once without trouble, so each failure below is due to the one thing
    // changed before it. S has no name, which does not stop the writer.
    ASSERT_NO_THROW(WriteComponent(Form));

    // No mode has the value 3, so there is no name to write for it.
    S->SetMode(static_cast<TSampleMode>(3));
    EXPECT_THROW(WriteComponent(Form), EWriteError);
    // Put back to a valid mode, so that the next failure can come only from the flags.
    S->SetMode(smOff);
    // Bit 5 belongs to no named element of the set.
    S->SetFlags(TSampleFlags::FromBits(1u << 5));
    EXPECT_THROW(WriteComponent(Form), EWriteError);
    S->SetFlags({});

    // All values are valid again at this point, so what fails now is the missing registration.
    UnregisterClass(TSample::ClassInfo());
    EXPECT_THROW(WriteComponent(Form), EWriteError);
}

}  // namespace
}  // namespace morvane
