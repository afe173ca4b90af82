// Reading form files: setters in file order while loading, Loaded after everything, references
// resolved once every component exists, events bound to the form's methods.

#include <gmock/gmock.h>

#include "gui/FormsFixture.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// The log is compared as a whole, so a setter that ran twice, was skipped, or ran after the first
// Loaded fails here. B is nested in A and is therefore created between A and C, which puts it
// second in the Loaded calls.
TEST_F(FormsTest, SettersRunInFileOrderWhileLoadingThenLoadedInCreationOrder) {
    auto Form = Read(
        "object Form1: TForm\n"
        "  object A: TSample\n"
        "    Mode = smOn\n"
        "    Count = 3\n"
        "    object B: TSample\n"
        "      Label = 'inner'\n"
        "    end\n"
        "  end\n"
        "  object C: TSample\n"
        "    Count = 4\n"
        "    Flag = True\n"
        "  end\n"
        "end\n");

    // Nesting decides the place of each entry: B.Label follows A's own two properties and comes
    // before C.Count, because A's block is read to its end first. The Loaded calls form a block of
    // their own at the end, with the parent A ahead of its child B.
    EXPECT_THAT(SampleLog(), ElementsAre("A.Mode(loading)", "A.Count(loading)", "B.Label(loading)",
                                         "C.Count(loading)", "C.Flag(loading)", "A.Loaded",
                                         "B.Loaded", "C.Loaded"));
    auto* A = dynamic_cast<TSample*>(Form->FindComponent("A"));
    auto* B = dynamic_cast<TSample*>(Form->FindComponent("B"));
    ASSERT_TRUE(A && B);
    // Parent follows the nesting in the text, while Owner is the root at whatever depth an object
    // stands. That is why the form's FindComponent can find B although B sits inside A.
    EXPECT_EQ(B->Parent(), A);
    EXPECT_EQ(B->Owner(), Form.get());
    EXPECT_EQ(B->Label(), "inner");
    // The braced list needs one element type, hence the casts up to TComponent*. The root is
    // checked along with the samples, since the flag has to be cleared on it as well.
    for (TComponent* C : {Form.get(), static_cast<TComponent*>(A), static_cast<TComponent*>(B)})
        EXPECT_FALSE(C->ComponentState().Contains(csLoading)) << C->Name();
}

// When the reader meets ActiveControl and First.Buddy, Second does not exist yet, so both names
// have to wait. Second.Buddy points backwards and could be set at once, yet it waits too: the log
// shows both Buddy setters side by side.
TEST_F(FormsTest, ReferencesResolveOnceEveryComponentExistsAlsoForwardOnes) {
    auto Root = Read(
        "object Form1: TForm\n"
        "  ActiveControl = Second\n"
        "  object First: TSample\n"
        "    Buddy = Second\n"
        "  end\n"
        "  object Second: TSample\n"
        "    Buddy = First\n"
        "  end\n"
        "end\n");
    // The cast to a reference throws std::bad_cast if the root is not a form, so no null check is
    // needed here.
    auto& Form = dynamic_cast<TForm&>(*Root);
    auto* First = dynamic_cast<TSample*>(Form.FindComponent("First"));
    auto* Second = dynamic_cast<TSample*>(Form.FindComponent("Second"));
    EXPECT_EQ(First->Buddy(), Second);
    EXPECT_EQ(Second->Buddy(), First);
    EXPECT_EQ(Form.ActiveControl(), Second);
    // Both references were set after both samples existed, and before either was Loaded.
    EXPECT_THAT(SampleLog(), ElementsAre("First.Buddy(loading)", "Second.Buddy(loading)",
                                         "First.Loaded", "Second.Loaded"));
}

// A asks for place 2 while it is still the only child, so the value cannot be applied as it is
// read. It has to be remembered until all three siblings exist. If the values were dropped, the
// result would be A, B, C.
TEST_F(FormsTest, TabOrderComesBackWhateverOrderTheSiblingsAreReadIn) {
    auto Form = Read(
        "object Form1: TForm\n"
        "  object A: TSample\n    TabOrder = 2\n  end\n"
        "  object B: TSample\n    TabOrder = 1\n  end\n"
        "  object C: TSample\n    TabOrder = 0\n  end\n"
        "end\n");
    std::vector<std::string> Order;
    std::vector<TWinControl*> List;
    dynamic_cast<TForm&>(*Form).GetTabOrderList(List);
    // Names are compared instead of pointers so that a failure prints something readable.
    for (TWinControl* W : List) Order.push_back(W->Name());
    EXPECT_THAT(Order, ElementsAre("C", "B", "A"));
}

TEST_F(FormsTest, EventsBindToTheMethodsTheFormOffers) {
    std::vector<std::string> Calls;
    TMethodTable Methods;
    // The handler keeps a reference to Calls, so Calls is declared before the table and the form
    // and is destroyed after them.
    Methods.Add("SampleChange", TNotifyEvent([&](TObject* Sender) {
                    Calls.push_back(dynamic_cast<TComponent*>(Sender)->Name());
                }));
    // The second event spells the method in lower case, so the lookup in the table must ignore
    // case.
    const std::string Text =
        "object Form1: TForm\n"
        "  object S: TSample\n"
        "    OnClick = SampleChange\n"
        "    OnChange = samplechange\n"
        "  end\n"
        "end\n";
    auto Form = Read(Text, {.Methods = &Methods});
    auto& S = dynamic_cast<TSample&>(*Form->FindComponent("S"));
    // Both events lead to the same method, so each call adds one "S" and the list proves two
    // bindings, not their order.
    S.OnChange(&S);
    S.OnClick(&S);
    EXPECT_THAT(Calls, ElementsAre("S", "S"));
    // The spelling from the file is written back, not the SampleChange under which the table holds
    // the method. Loading and saving therefore leaves this line of a form file unchanged.
    EXPECT_THAT(WriteComponent(*Form), ::testing::HasSubstr("    OnChange = samplechange\n"));
}

TEST_F(FormsTest, UnknownMethodsCanBeKeptByName) {
    const std::string Text =
        "object Form1: TForm\n"
        "  OnShow = FormShow\n"
        "end\n";
    // Without the option a method name that nothing offers fails the read. Keep has to be asked
    // for.
    EXPECT_THROW(Read(Text), EFormError);
    auto Form = Read(Text, {.UnknownMethods = TUnknownMethods::Keep});
    auto& F = dynamic_cast<TForm&>(*Form);
    // A kept event counts as set although no code stands behind it. Callers that test the event
    // before calling it will call it, so the call has to be harmless.
    ASSERT_TRUE(F.OnShow);
    F.OnShow(&F);  // bound to nothing: does nothing
    EXPECT_THAT(WriteComponent(F), ::testing::HasSubstr("  OnShow = FormShow\n"));
}

TEST_F(FormsTest, ReadingCreatesTheRootForItsOwner) {
    // The root is given an owner here, so the raw pointer is only borrowed. Wrapping it in a
    // unique_ptr, as is done for roots without an owner, would free it twice.
    TComponent* Root = ReadComponent("object Extra: TForm\nend\n", {.Owner = &Application()});
    EXPECT_EQ(Root->Owner(), &Application());
    EXPECT_EQ(Application().FindComponent("Extra"), Root);
}

TEST_F(FormsTest, ReadsIntoAnExistingRootAndFreesWhatItMadeWhenItFails) {
    TForm Form(nullptr);
    ReadComponentInto(Form,
                      "object Main: TForm\n"
                      "  Caption = 'Loaded'\n"
                      "  object S: TSample\n"
                      "  end\n"
                      "end\n");
    // The root is not created by this read, yet it takes its name and properties from the text
    // just as a new one would.
    EXPECT_EQ(Form.Name(), "Main");
    EXPECT_EQ(Form.Caption(), "Loaded");
    EXPECT_EQ(Form.ControlCount(), 1);

    TForm Other(nullptr);
    // The class in the header line must fit the root that was passed in: a TSample text cannot be
    // read into a form.
    EXPECT_THROW(ReadComponentInto(Other, "object X: TSample\nend\n"), EFormError);
    // The bad value stands in the last object, where an integer is expected but x is found. By
    // then A, B and C have been created, so the failure has both a nested and a plain component to
    // clean up.
    EXPECT_THROW(ReadComponentInto(Other,
                                   "object Other: TForm\n"
                                   "  object A: TSample\n"
                                   "    object B: TSample\n"
                                   "    end\n"
                                   "  end\n"
                                   "  object C: TSample\n"
                                   "    Count = x\n"
                                   "  end\n"
                                   "end\n"),
                 EFormError);
    EXPECT_EQ(Other.ComponentCount(), 0);
    // The count covers all living samples. A, B and C of the failed read are gone, and the one
    // left belongs to Form, which is still in scope.
    EXPECT_EQ(TSample::Instances(), 1);  // Form's S
    // Loading state must end on the failing path too, because the caller keeps this root.
    EXPECT_FALSE(Other.ComponentState().Contains(csLoading));
}

TEST_F(FormsTest, PropertiesAreFoundByDottedPathCaseInsensitively) {
    TSample S(nullptr);
    // Each part of the path is matched without regard to case. The result pairs the last property
    // with the object that holds it, here the font and not S, so Info must be used with this
    // Instance.
    const auto Ref = FindPropertyPath(S, TSample::ClassInfo(), "font.NAME");
    ASSERT_TRUE(Ref);
    EXPECT_EQ(Ref->Instance, &S.Font());
    EXPECT_EQ(FormatPropertyValue(*Ref->Info, *Ref->Instance, nullptr), "'Tahoma'");
    // Count is a plain integer, so the path cannot go on below it. This and the unknown name in
    // the next line give an empty result instead of throwing.
    EXPECT_FALSE(FindPropertyPath(S, TSample::ClassInfo(), "Count.Name"));
    EXPECT_FALSE(FindPropertyPath(S, TSample::ClassInfo(), "Font.Nope"));
}

TEST_F(FormsTest, SubclassesInheritRedeclareAndHideProperties) {
    const TClassInfo& Form = ClassInfoOf<TForm>();
    const TClassInfo& Control = ClassInfoOf<TControl>();
    EXPECT_TRUE(Form.InheritsFrom(Control));
    EXPECT_FALSE(Control.InheritsFrom(Form));
    EXPECT_EQ(Form.FindProperty("TabStop"), nullptr);
    ASSERT_NE(Form.FindProperty("Visible"), nullptr);
    // Booleans are held as 64-bit integers, 0 for False and 1 for True. The form redeclares
    // Visible with another default, and the base's own entry must stay as it was.
    EXPECT_EQ(Form.FindProperty("Visible")->Default(), TPropValue(std::int64_t(0)));
    EXPECT_EQ(Control.FindProperty("Visible")->Default(), TPropValue(std::int64_t(1)));
    // A redeclared property keeps its inherited place.
    const auto& Props = Form.Properties();
    EXPECT_EQ(Props[2].Name(), "Left");
    EXPECT_EQ(Props[4].Name(), "Width");
    // Width is still listed for a form but is not stored: a form's text carries ClientWidth and
    // ClientHeight instead. The temporary form lives until the end of the whole statement, so the
    // reference passed to Stored stays valid.
    EXPECT_FALSE(Props[4].Stored(*std::make_unique<TForm>(nullptr)));
}

TEST_F(FormsTest, EventArgumentsPrintByName) {
    TSample S(nullptr);
    S.SetName("S");
    std::vector<std::string> Heard;
    // A sink receives the arguments already turned into text, so one lambda serves events with
    // different signatures. Event is captured by value because the loop variable changes, while
    // Heard is shared by reference. The inner parentheses build a std::string first, as two
    // character pointers cannot be added.
    for (const char* Event : {"OnMouseDown", "OnKeyPress", "OnMouseWheel"})
        ClassInfoOf<TSample>().FindProperty(Event)->AttachSink(
            S,
            [&, Event](const std::string& Args) { Heard.push_back(Event + ("(" + Args + ")")); });
    S.OnMouseDown(&S, mbRight, TShiftState{ssShift, ssRight}, 3, -4);
    char32_t Key = U'é';
    S.OnKeyPress(&S, Key);
    bool Handled = false;
    S.OnMouseWheel(&S, {}, -120, TPoint{5, 6}, Handled);
    EXPECT_THAT(Heard,
                ElementsAre("OnMouseDown(S, mbRight, [ssShift, ssRight], 3, -4)",
                            "OnKeyPress(S, 'é')", "OnMouseWheel(S, [], -120, (5, 6), False)"));
}

// A window aligns its children once after loading, not at each child's Loaded (that made
// loading cost the cube of the sibling count), and the result is that of aligning them one by one.
TEST_F(FormsTest, AWindowAlignsItsLoadedChildrenOnce) {
    // S is left open here. Its end line is added in the call to Read, after the children.
    std::string Text = "object F: TForm\n  object S: TSample\n    Width = 300\n    Height = 900\n";
    for (int I = 0; I < 60; ++I)
        Text += "    object C" + IntToStr(I) + ": TSample\n      Top = " + IntToStr(600 - I * 10) +
                "\n      Height = 10\n      Align = " + (I % 3 == 2 ? "alBottom" : "alTop") +
                "\n    end\n";
    auto Form = Read(Text + "  end\nend\n");
    auto* S = dynamic_cast<TSample*>(Form->FindComponent("S"));
    ASSERT_TRUE(S);
    // Aligning at each child's Loaded would bring the count to about 60. The bound leaves room for
    // a second round, for instance one caused by the window itself.
    EXPECT_LE(S->AlignRounds, 2);
    // Top-aligned ones stack by their old Top (the highest first), bottom-aligned ones likewise
    // from the bottom edge (the lowest first).
    int TopEdge = 0, BottomEdge = 900;
    // Counting down visits the children by rising old Top. C59 is a bottom one, so C58 (old Top
    // 20) lands at 0, C57 at 10 and C55 at 20.
    for (int I = 59; I >= 0; --I)
        if (I % 3 != 2) {
            auto* C = dynamic_cast<TControl*>(Form->FindComponent("C" + IntToStr(I)));
            EXPECT_EQ(C->Top(), TopEdge) << C->Name();
            TopEdge += 10;
        }
    // Counting up starts with the lowest child. C2 had Top 580, the largest of the bottom ones, so
    // its lower edge is 900 and its Top 890; C5 follows with its lower edge at 890.
    for (int I = 0; I < 60; ++I)
        if (I % 3 == 2) {
            auto* C = dynamic_cast<TControl*>(Form->FindComponent("C" + IntToStr(I)));
            EXPECT_EQ(C->Top() + C->Height(), BottomEdge) << C->Name();
            EXPECT_EQ(C->Width(), 300) << C->Name();
            BottomEdge -= 10;
        }
}

}  // namespace
}  // namespace morvane
