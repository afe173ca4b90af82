// Malformed and hostile form files: each fails with EFormError at the place it names, and
// leaves no component behind.

#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/FormsFixture.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;

// Feeds malformed form texts to ReadComponent and checks that each fails with an EFormError at the
// expected line and column, for the expected reason, and that the partly built components are gone
// afterwards. The rows of kBadFiles supply the texts, some built by InSample or Nested, and each
// row runs as a separate test named by its Title. A last test goes through ReadComponentFile
// instead, with paths that are not regular files, and expects EFOpenError.
struct TBadFile {
    const char* Title;
    std::string Text;
    int Line;
    int Column;
    const char* Reason;
};

// Wraps lines in a form holding one TSample, S; the lines start on line 3.
std::string InSample(const std::string& Lines) {
    // Lines must bring their own line ends and a four-space indent, since the expected columns
    // count it: in "    Count = 'three'" the name starts at column 5 and the value at column 13.
    return "object F: TForm\n  object S: TSample\n" + Lines + "  end\nend\n";
}

std::string Nested(int Depth) {
    std::string Text;
    for (int I = 0; I < Depth; ++I)
        Text += std::string(std::size_t(I), ' ') + "object S" + IntToStr(I) + ": TSample\n";
    // The test compares before it decrements, so the body sees Depth - 1 down to 0 and each "end"
    // lines up with its object, innermost first.
    for (int I = Depth; I-- > 0;) Text += std::string(std::size_t(I), ' ') + "end\n";
    return Text;
}

// Joins the forms fixture with a table row, so every row gets a fresh fixture object and reads its
// row through GetParam.
class FormsBadFile : public FormsTest, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(FormsBadFile, FailsAtTheNamedPlaceAndLeavesNothingBehind) {
    const TBadFile& B = GetParam();
    // Compared with the count after the failure instead of with zero, so components the
    // application already owns do not matter.
    const int OwnedBefore = Application().ComponentCount();
    TMethodTable Methods;
    // Clicked has to exist as a notify event: the MethodOfTheWrongKind row assigns it to
    // OnMouseDown and must fail on the kind of method, not on an unknown name.
    Methods.Add("Clicked", TNotifyEvent([](TObject*) {}));
    try {
        ReadComponent(B.Text, {.Owner = &Application(), .Methods = &Methods});
        // FAIL returns from the test, so the leftover checks below run only after an EFormError.
        // An exception of another type passes this catch and gtest reports it as a failure.
        FAIL() << "read without error";
    } catch (const EFormError& E) {
        EXPECT_EQ(E.Line(), B.Line) << E.Message();
        EXPECT_EQ(E.Column(), B.Column) << E.Message();
        // Matching a substring lets a row quote just the telling part of the reason; the full
        // message must carry the position as well.
        EXPECT_THAT(E.Reason(), HasSubstr(B.Reason));
        EXPECT_THAT(E.Message(), HasSubstr("Line " + IntToStr(B.Line) + ", column "));
    }
    EXPECT_EQ(Application().ComponentCount(), OwnedBefore);
    // Catches a TSample that was destroyed by nobody yet never belonged to the application, which
    // the owner's count alone would miss.
    EXPECT_EQ(TSample::Instances(), 0);
    EXPECT_TRUE(Forms().empty());
}

const TBadFile kBadFiles[] = {
    // The structure.
    {"Empty", "", 1, 1, "'object' expected"},
    {"NotAnObject", "inherited F: TForm\nend\n", 1, 1, "'object' expected"},
    {"Truncated", "object F: TForm\n  Caption = 'x'\n", 3, 1, "Unexpected end of file"},
    {"TruncatedValue", "object F: TForm\n  Caption =", 2, 12, "Value expected"},
    {"MissingEquals", "object F: TForm\n  Caption 'x'\nend\n", 2, 11, "'=' expected"},
    {"TrailingText", "object F: TForm\nend\nend\n", 3, 1, "End of file expected"},
    {"PropertyAfterObject", "object F: TForm\n  object S: TSample\n  end\n  Tag = 1\nend\n", 4, 3,
     "Properties must come before"},
    {"NestedTooDeep", Nested(257), 257, 257, "nested deeper than 256"},
    {"StrayCharacter", "object F: TForm\n  Tag = 1;\nend\n", 2, 10, "Unexpected character"},
    // Classes and names.
    {"UnknownRootClass", "object F: TNope\nend\n", 1, 11, "Class TNope not found"},
    {"UnknownChildClass", "object F: TForm\n  object X: TNope\n  end\nend\n", 2, 13,
     "Class TNope not found"},
    {"DuplicateName",
     "object F: TForm\n  object S: TSample\n  end\n  object s: TSample\n  end\nend\n", 4, 10,
     "already exists"},
    {"ControlOutsideAWindow",
     "object F: TForm\n  object G: TGraphicControl\n    object S: TSample\n    end\n  end\nend\n",
     3, 5, "cannot be placed"},
    // Menus hold menu items only, and menu items live only in menus.
    {"ItemOutsideAMenu", "object F: TForm\n  object I: TMenuItem\n  end\nend\n", 2, 3,
     "A TMenuItem cannot be placed inside a TForm"},
    {"ItemInAControl", InSample("    object I: TMenuItem\n    end\n"), 3, 5,
     "A TMenuItem cannot be placed inside a TSample"},
    {"MenuInAMenu",
     "object F: TForm\n  object M: TPopupMenu\n    object P: TPopupMenu\n    end\n  end\nend\n", 3,
     5, "A TPopupMenu cannot be placed inside a TPopupMenu"},
    {"MenuInAnItem",
     "object F: TForm\n  object M: TPopupMenu\n    object I: TMenuItem\n"
     "      object P: TPopupMenu\n      end\n    end\n  end\nend\n",
     4, 7, "A TPopupMenu cannot be placed inside a TMenuItem"},
    {"ControlInAMenu",
     "object F: TForm\n  object M: TPopupMenu\n    object S: TSample\n    end\n  end\nend\n", 3, 5,
     "cannot be placed"},
    {"BadValueDeepInAnItemTree",
     "object F: TForm\n  object M: TPopupMenu\n    object A: TMenuItem\n      object B: TMenuItem\n"
     "        Checked = Maybe\n      end\n    end\n  end\n  object S: TSample\n  end\nend\n",
     5, 19, "True or False"},
    // Properties and values.
    {"UnknownProperty", "object F: TForm\n  Bogus = 1\nend\n", 2, 3,
     "Unknown property Bogus of TForm"},
    {"UnknownSubProperty", "object F: TForm\n  Font.Bogus = 1\nend\n", 2, 3, "Unknown property"},
    {"HiddenProperty", "object F: TForm\n  TabStop = True\nend\n", 2, 3, "Unknown property"},
    {"ObjectGivenAValue", "object F: TForm\n  Font = 1\nend\n", 2, 3, "is an object"},
    {"StringExpected", "object F: TForm\n  Caption = 12\nend\n", 2, 13, "String expected"},
    {"BooleanExpected", "object F: TForm\n  Enabled = Yes\nend\n", 2, 13, "True or False"},
    {"IntegerExpected", InSample("    Count = 'three'\n"), 3, 13, "Integer expected"},
    {"OutOfRange", InSample("    Count = 2147483648\n"), 3, 13, "out of range for Count"},
    {"IntegerTooLarge", InSample("    Position = 9223372036854775808\n"), 3, 16,
     "Integer out of range"},
    {"NotAnInteger", InSample("    Count = 1.5\n"), 3, 13, "Invalid number"},
    {"UnknownEnumValue", "object F: TForm\n  Align = alMiddle\nend\n", 2, 11,
     "Unknown value 'alMiddle'"},
    {"UnknownSetElement", "object F: TForm\n  Anchors = [akLeft, akNowhere]\nend\n", 2, 22,
     "Unknown value 'akNowhere'"},
    {"UnclosedSet", "object F: TForm\n  Anchors = [akLeft\nend\n", 3, 1, "',' expected"},
    {"UnknownColorName", InSample("    Shade = clPlaid\n"), 3, 13, "Unknown value 'clPlaid'"},
    {"ListExpected", InSample("    Lines = 'one'\n"), 3, 13, "String list expected"},
    {"SetterRefuses", "object F: TForm\n  Constraints.MinWidth = -1\nend\n", 2, 3,
     "cannot be negative"},
    {"FormTooWide", "object F: TForm\n  ClientWidth = 100000\nend\n", 2, 3,
     "larger than the image limits allow"},
    {"FormTooWideByItsMinimum", "object F: TForm\n  Constraints.MinWidth = 100000\nend\n", 2, 3,
     "A form of 100000 x 240 pixels"},
    {"FormTooLarge", "object F: TForm\n  ClientWidth = 16000\n  ClientHeight = 16000\nend\n", 3, 3,
     "A form of 16000 x 16000 pixels"},
    // Strings.
    {"UnterminatedString", "object F: TForm\n  Caption = 'abc\nend\n", 2, 13,
     "Unterminated string"},
    {"InvalidUtf8", "object F: TForm\n  Caption = '\xC3('\nend\n", 2, 13, "Invalid UTF-8"},
    {"CharacterOutsideString", "object F: TForm\n  Caption = \xC3\xA9\nend\n", 2, 13,
     "Unexpected character"},
    {"SurrogateCode", "object F: TForm\n  Caption = 'a'#55296\nend\n", 2, 16,
     "Invalid character code"},
    {"DanglingPlus", "object F: TForm\n  Caption = 'a' +\nend\n", 3, 1, "String expected"},
    // Binary data.
    {"OddHex", InSample("    Data = {ABC}\n"), 3, 12, "Odd number of hex digits"},
    {"BadHexDigit", InSample("    Data = {AZ}\n"), 3, 14, "Invalid character in binary data"},
    {"UnterminatedBinary", "object F: TForm\n  object S: TSample\n    Data = {AB", 3, 12,
     "Unterminated binary data"},
    {"BitmapNotAPicture", InSample("    Picture = {0102}\n"), 3, 5, "Invalid bitmap data"},
    // References and events.
    {"UnknownReference", "object F: TForm\n  ActiveControl = Nobody\nend\n", 2, 19,
     "Component Nobody not found"},
    {"ReferenceOfTheWrongClass", InSample("    Buddy = F\n"), 3, 13, "cannot be assigned"},
    {"PopupMenuOfAnotherClass", InSample("    PopupMenu = F\n"), 3, 17, "not a popup menu"},
    {"UnknownMethod", "object F: TForm\n  OnShow = Missing\nend\n", 2, 12,
     "Method Missing not found"},
    {"MethodOfTheWrongKind", "object F: TForm\n  OnMouseDown = Clicked\nend\n", 2, 17,
     "does not fit OnMouseDown"},
};

// gtest puts the Title into the test's name, so titles must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, FormsBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& Info) { return std::string(Info.param.Title); });

// A FIFO or a device named as a form file is refused at once: never waited on, never read
// without end.
TEST_F(FormsTest, AFormFileThatIsNoRegularFileIsRefused) {
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char Folder[] = "/tmp/morvane-forms-XXXXXX";
    ASSERT_NE(::mkdtemp(Folder), nullptr);
    const std::string Fifo = std::string(Folder) + "/form.fifo";
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // Each path goes wrong differently if opened and read blindly: the FIFO blocks, /dev/zero
    // never ends, and a folder opens but cannot be read as a file.
    for (const std::string& Path : {Fifo, std::string("/dev/zero"), std::string(Folder)}) {
        SCOPED_TRACE(Path);
        // If a read succeeded after all, delete would free the component it returned; on the
        // expected throw delete is not reached. EXPECT, unlike ASSERT, carries on after a failure,
        // so the FIFO and folder are still removed.
        EXPECT_THROW(delete ReadComponentFile(Path), EFOpenError);
    }
    ::unlink(Fifo.c_str());
    ::rmdir(Folder);
}

}  // namespace
}  // namespace morvane
