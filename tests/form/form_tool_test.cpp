// morvane-form end to end, in-process: a form with a standard button and a small registered
// control is checked, rendered and scripted, with every event logged and properties printed.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FormTool.h"
#include "gfx/Images.h"
#include "gui/GuiFixture.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A control that fills itself with one colour and counts its clicks.
class TTally : public TCustomControl {
  public:
    explicit TTally(TComponent* AOwner) : TCustomControl(AOwner) {}
    static const TClassInfo& ClassInfo() {
        // Built once, on the first call, and shared afterwards. These names are what the form text
        // and the script's print command use; the last argument of each entry equals the field's
        // initial value.
        static const TClassInfo Info = TClassInfo::Make<TTally, TCustomControl>(
            "TTally", {
                          prop::Color("Fill", &TTally::Fill, &TTally::SetFill, clBlack),
                          prop::Int("Clicks", &TTally::Clicks, &TTally::SetClicks, 0),
                      });
        return Info;
    }
    TColor Fill() const { return FFill; }
    void SetFill(TColor Value) {
        FFill = Value;
        // Asks for a repaint; without it a colour changed after the first paint might not reach
        // the screen.
        Invalidate();
    }
    int Clicks() const { return FClicks; }
    void SetClicks(int Value) { FClicks = Value; }
    void Click() override {
        // Counted before the base call, so whatever that call sets off already sees the new total.
        ++FClicks;
        TCustomControl::Click();
    }

  protected:
    void Paint() override {
        // Covers the whole client area, which lets the tests expect the Fill colour at any point
        // inside the control.
        Canvas().Brush().SetColor(FFill);
        Canvas().FillRect(ClientRect());
    }

  private:
    TColor FFill = clBlack;
    int FClicks = 0;
};

// The tests depend on these numbers. Tally covers x 10 to 59 and y 20 to 49, Ok covers x 100 to
// 174 and y 20 to 44, and the rest is white. ActiveControl names Tally before the object appears,
// so it also exercises a forward reference.
const char* const kForm =
    "object Main: TForm\n"
    "  Caption = 'Tool test'\n"
    "  Color = clWhite\n"
    "  ClientWidth = 200\n"
    "  ClientHeight = 100\n"
    "  ActiveControl = Tally\n"
    "  object Tally: TTally\n"
    "    Left = 10\n"
    "    Top = 20\n"
    "    Width = 50\n"
    "    Height = 30\n"
    "    TabStop = True\n"
    "    Fill = clRed\n"
    "  end\n"
    "  object Ok: TButton\n"
    "    Left = 100\n"
    "    Top = 20\n"
    "    Width = 75\n"
    "    Height = 25\n"
    "    Caption = 'OK'\n"
    "    TabOrder = 1\n"
    "  end\n"
    "end\n";

// Gives each test a fresh set of registered classes and an empty scratch directory, and runs the
// tool in-process with its two output streams captured.
class FormToolTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Starts from an empty registry, so that the exact palette listing does not depend on what
        // ran earlier in the process.
        ClearClassRegistry();
        RegisterStandardClasses();
        RegisterStdControlClasses();
        RegisterComponents("Test", {&ClassInfoOf<TTally>()});
        // The process id keeps test programs running at the same time out of each other's files.
        FDir =
            std::filesystem::temp_directory_path() / ("morvane-form-" + std::to_string(getpid()));
        std::filesystem::create_directories(FDir);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, leaving the base fixture for last.
        std::filesystem::remove_all(FDir);
        ClearClassRegistry();
        GuiTest::TearDown();
    }

    std::string File(const std::string& Name, const std::string& Text) {
        const std::string Path = (FDir / Name).string();
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the tool opens the path. A file of the same name is overwritten.
        std::ofstream(Path) << Text;
        return Path;
    }
    std::string Path(const std::string& Name) const { return (FDir / Name).string(); }

    int Tool(const std::vector<std::string>& Args) {
        // Drops the output of the previous run; assertions therefore see only the latest call.
        // Args starts with the command, without a program name.
        FOut.str("");
        FErr.str("");
        return RunFormTool(Args, FOut, FErr);
    }

    std::filesystem::path FDir;
    std::ostringstream FOut;
    std::ostringstream FErr;
};

TEST_F(FormToolTest, PaletteListsTheRegisteredClassesPageByPage) {
    EXPECT_EQ(Tool({"palette"}), kToolOk);
    // An exact match: the standard classes registered in SetUp must not appear on the palette.
    EXPECT_EQ(FOut.str(), "Test\n  TTally\n");
}

TEST_F(FormToolTest, CheckReportsTheFormOrTheErrorWithItsPlace) {
    EXPECT_EQ(Tool({"check", File("good.form", kForm)}), kToolOk);
    EXPECT_THAT(FOut.str(), HasSubstr("OK (TForm Main with 2 components)"));

    const std::string Bad = File("bad.form", "object Main: TForm\n  Colour = clRed\nend\n");
    EXPECT_EQ(Tool({"check", Bad}), kToolFailed);
    EXPECT_EQ(FErr.str(), Bad + ":2:3: Unknown property Colour of TForm\n");

    EXPECT_EQ(Tool({"check", Path("missing.form")}), kToolFailed);
    EXPECT_THAT(FErr.str(), HasSubstr("missing.form"));
    // A missing argument is a usage error, with a status of its own, unlike a file that cannot be
    // read.
    EXPECT_EQ(Tool({"check"}), kToolUsage);
}

TEST_F(FormToolTest, RenderWritesThePictureOfTheForm) {
    const std::string Png = Path("form.png");
    ASSERT_EQ(Tool({"render", File("good.form", kForm), Png}), kToolOk) << FErr.str();
    TMemoryStream Stream;
    Stream.LoadFromFile(Png);
    const auto Picture = DecodePNG({Stream.Memory(), std::size_t(Stream.Size())});
    // The picture has the form's client size, and the pixels below use client coordinates. A wrong
    // size stops the test before any pixel is read.
    ASSERT_EQ(Picture->Width(), 200);
    ASSERT_EQ(Picture->Height(), 100);
    EXPECT_EQ(Picture->Pixel(3, 3), Color32(255, 255, 255));
    // The first and last pixels of Tally must be red: 10 + 50 - 1 = 59 and 20 + 30 - 1 = 49. The
    // point one further each way is already background.
    EXPECT_EQ(Picture->Pixel(10, 20), Color32(255, 0, 0));
    EXPECT_EQ(Picture->Pixel(59, 49), Color32(255, 0, 0));
    EXPECT_EQ(Picture->Pixel(60, 50), Color32(255, 255, 255));
    EXPECT_NE(Picture->Pixel(104, 40), Color32(255, 255, 255));  // the button is drawn
}

TEST_F(FormToolTest, RunPlaysTheScriptLoggingEveryEvent) {
    const std::string Shot = Path("shot.png");
    // Coordinates are relative to the named control. The click count is printed before the double
    // click, so 1 can only come from the single click, and the right click is there for its
    // mouse-up line.
    const std::string Script = File("play.txt",
                                    "# a comment, then a blank line\n"
                                    "\n"
                                    "move Tally 5 5\n"
                                    "click Tally 5 6\n"
                                    "print Tally.Clicks\n"
                                    "wait 1000\n"
                                    "dblclick Tally 30 20\n"
                                    "click Tally 1 2 right\n"
                                    "wheel Tally -120\n"
                                    "key VK_F2 shift\n"
                                    "type ab\n"
                                    "wait 50\n"
                                    "print Tally.Font.Name\n"
                                    "print Main.Caption\n"
                                    "print Main.ActiveControl\n"
                                    "pixel Tally 1 1\n"
                                    "pixel Main 1 1\n"
                                    "click Ok 10 10\n"
                                    "print Ok.Caption\n"
                                    "print Ok.TabOrder\n"
                                    "shot " +
                                        Shot + "\n");
    ASSERT_EQ(Tool({"run", File("good.form", kForm), "--script", Script}), kToolOk) << FErr.str();
    const std::string Log = FOut.str();
    // Looks for each line anywhere in the log, so this loop proves presence, not order. The 113 is
    // the code of VK_F2, and Tahoma is not set in the form text, so it comes from the control's
    // default font.
    for (const char* Line : {
             "Tally.OnMouseEnter(Tally)\n",
             "Tally.OnMouseMove(Tally, [], 5, 5)\n",
             "Tally.OnMouseDown(Tally, mbLeft, [ssLeft], 5, 6)\n",
             "Tally.OnClick(Tally)\n",
             "Tally.Clicks = 1\n",
             "Tally.OnDblClick(Tally)\n",
             "Tally.OnMouseUp(Tally, mbRight, [], 1, 2)\n",
             "Tally.OnKeyDown(Tally, 113, [ssShift])\n",
             "Tally.OnKeyPress(Tally, 'a')\n",
             "Tally.OnKeyPress(Tally, 'b')\n",
             "Tally.Font.Name = 'Tahoma'\n",
             "Main.Caption = 'Tool test'\n",
             "Main.ActiveControl = Tally\n",
             "Tally (1, 1) = #FF0000\n",
             "Main (1, 1) = #FFFFFF\n",
             "Ok.OnMouseDown(Ok, mbLeft, [ssLeft], 10, 10)\n",
             "Ok.OnClick(Ok)\n",
             "Ok.Caption = 'OK'\n",
             "Ok.TabOrder = 1\n",
         })
        EXPECT_THAT(Log, HasSubstr(Line)) << Log;
    // Matched only up to the delta; the rest of the line is left open.
    EXPECT_THAT(Log, HasSubstr("Tally.OnMouseWheel(Tally, [], -120, ")) << Log;
    // Events print as they fire: the first click is logged before its count is printed.
    EXPECT_LT(Log.find("Tally.OnClick(Tally)"), Log.find("Tally.Clicks = 1"));
    EXPECT_TRUE(std::filesystem::exists(Shot));
}

// Alt with a letter goes as the keyboard sends it, so the button whose accelerator it is
// fires; the same letter without Alt does not.
TEST_F(FormToolTest, AltWithALetterFiresTheAccelerator) {
    std::string Form = kForm;
    // Replaces the four characters of the quoted caption, quotes included. The ampersand makes G
    // the button's accelerator, while Tally remains the active control.
    Form.replace(Form.find("'OK'"), 4, "'&Go'");
    const std::string FormFile = File("accel.form", Form);
    ASSERT_EQ(Tool({"run", FormFile, "--script", File("plain.txt", "key g\n")}), kToolOk)
        << FErr.str();
    EXPECT_THAT(FOut.str(), Not(HasSubstr("Ok.OnClick(Ok)"))) << FOut.str();
    ASSERT_EQ(Tool({"run", FormFile, "--script", File("alt.txt", "key g alt\n")}), kToolOk)
        << FErr.str();
    EXPECT_THAT(FOut.str(), HasSubstr("Ok.OnClick(Ok)")) << FOut.str();
}

TEST_F(FormToolTest, ScriptErrorsNameTheLine) {
    const std::string Form = File("good.form", kForm);
    const std::pair<std::string, std::string> Cases[] = {
        {"move Tally 1 1\nfly Tally\n", ":2: Unknown command fly"},
        {"click Nobody 1 1\n", ":1: The form has no component named Nobody"},
        {"\n\nclick Tally one 1\n", ":3: 'one' is not a number"},
        {"press Tally 1 1 sideways\n", ":1: Unknown button sideways"},
        {"key VK_NOPE\n", ":1: Unknown key VK_NOPE"},
        {"print Tally.Colour\n", ":1: TTally has no property Colour"},
        {"print Tally.Font\n", ":1: Tally.Font is an object"},
        {"move Tally 1\n", ":1: move takes 3 arguments"},
        {"pixel Tally 500 1\n", ":1: The point lies outside"},
    };
    for (const auto& [Text, Error] : Cases) {
        // The same file is rewritten for each case, so the path in the message stays the same and
        // only the line and the reason differ.
        const std::string Script = File("bad.txt", Text);
        EXPECT_EQ(Tool({"run", Form, "--script", Script}), kToolFailed) << Text;
        EXPECT_THAT(FErr.str(), HasSubstr(Script + Error)) << Text;
    }
}

TEST_F(FormToolTest, OnlyFormsRenderAndRun) {
    const std::string NotAForm = File("tally.form", "object T: TTally\nend\n");
    // Any registered component may be the root for check; render needs a form, and must refuse
    // before it creates the output file.
    EXPECT_EQ(Tool({"check", NotAForm}), kToolOk);
    EXPECT_EQ(Tool({"render", NotAForm, Path("x.png")}), kToolFailed);
    EXPECT_THAT(FErr.str(), HasSubstr("not a form"));
    EXPECT_FALSE(std::filesystem::exists(Path("x.png")));
}

}  // namespace
}  // namespace morvane
