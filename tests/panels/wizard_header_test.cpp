// The wizard header: the wrapped description (TextOutEx), the right picture or the gray
// message, the logo's place, the separator, the captions and form files.

#include <algorithm>

#include "PanelFixture.h"
#include "gfx/Canvas.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "kit/PixelCompare.h"
#include "panels/WizardHeader.h"

namespace morvane {
namespace {

class WizardHeaderTest : public PanelTest {
  protected:
    TWizardHeader* NewHeader(int W) {
        auto* H = new TWizardHeader(&Application());
        H->SetWidth(W);
        H->DrawBitmap();
        return H;
    }
    static TColor32 Px(const TWizardHeader* H, int X, int Y) { return H->Bitmap().Pixel(X, Y); }
};

// TextOutEx against the lines it should give, drawn one by one with TextOut.
class TextOutExTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (TBitmap32* B : {&Got, &Want}) {
            B->SetSize(300, 120);
            B->Clear(clWhite32);
            B->Canvas().Font().SetName("Tahoma");
            B->Canvas().Font().SetSize(8);
            B->Canvas().SetBkMode(TRANSPARENT);
        }
        LineHeight = Want.Canvas().TextHeight("X");
    }
    int Width(const std::string& S) { return Want.Canvas().TextWidth(S); }
    void Expect(const std::vector<std::string>& Lines) {
        for (std::size_t I = 0; I < Lines.size(); ++I)
            Want.Canvas().TextOut(4, 2 + int(I) * LineHeight, Lines[I]);
    }
    bool Same() const {
        for (int Y = 0; Y < Got.Height(); ++Y)
            for (int X = 0; X < Got.Width(); ++X)
                if (Got.Pixel(X, Y) != Want.Pixel(X, Y)) return false;
        return true;
    }
    TBitmap32 Got, Want;
    int LineHeight = 0;
};

TEST_F(TextOutExTest, WrapsAfterSpacesAndBackslashesKeepingTheBreakCharacter) {
    struct TCase {
        std::string Text, Fits;  // Fits: the first line, which sets the column width
        std::vector<std::string> Lines;
    };
    const TCase Cases[] = {
        {"alpha beta gamma delta", "alpha beta ", {"alpha beta ", "gamma ", "delta"}},
        {"C:\\Program Files\\Morvane\\Skins",
         "C:\\Program Files\\",
         {"C:\\Program Files\\", "Morvane\\Skins"}},
        // Spaces at the start of the next line are trimmed away.
        {"one two   three", "one two ", {"one two ", "three"}},
    };
    for (const TCase& C : Cases) {
        if (&C != Cases) SetUp();
        TWizardHeader::TextOutEx(&Got.Canvas(), 4, 2, Width(C.Fits) + 1, 1000, C.Text);
        Expect(C.Lines);
        EXPECT_TRUE(Same()) << C.Text;
    }
}

TEST_F(TextOutExTest, TheLastLineWithoutRoomForAnotherEndsWithDots) {
    // Room for two lines: the second ends after its space with "...", nothing more is drawn.
    const std::string Text = "one two three four five six";
    TWizardHeader::TextOutEx(&Got.Canvas(), 4, 2, Width("one two ") + 1, 2 + 2 * LineHeight, Text);
    Expect({"one two ", "three ..."});
    EXPECT_TRUE(Same());
    // What remains after the last break is only spaces: no dots.
    SetUp();
    TWizardHeader::TextOutEx(&Got.Canvas(), 4, 2, Width("one two ") + 1, 2 + LineHeight,
                             "one two   ");
    Expect({"one two "});
    EXPECT_TRUE(Same());
}

TEST_F(TextOutExTest, AWordWiderThanTheColumnIsCutWithoutDotsEvenBelowTheBottom) {
    const std::string Word = "Abcdefghijklmnopqrstuvwxyz";
    const std::string First = "Abcdefghij";
    TWizardHeader::TextOutEx(&Got.Canvas(), 4, 2, Width(First) + 1, 2 + LineHeight, Word);
    // The next character does not fit in one more pixel.
    ASSERT_GT(Width(First + "k"), Width(First) + 1);
    std::vector<std::string> Lines;
    std::string Rest = Word;
    while (!Rest.empty()) {
        std::size_t N = 1;
        while (N < Rest.size() && Width(Rest.substr(0, N + 1)) <= Width(First) + 1) ++N;
        Lines.push_back(Rest.substr(0, N));
        Rest = Rest.substr(N);
    }
    ASSERT_GE(Lines.size(), 3u);
    Expect(Lines);
    EXPECT_TRUE(Same());
}

TEST_F(TextOutExTest, NothingIsDrawnWhenNotOneCharacterFits) {
    TWizardHeader::TextOutEx(&Got.Canvas(), 4, 2, 0, 1000, "text");
    EXPECT_TRUE(Same());
}

// A header far wider than its form holds only the part the form shows, and that part shows the
// pixels the whole header has there: captions and separator at the left, the picture and logo
// at the right; a repaint of a piece shows exactly what the whole paint showed.
TEST_F(WizardHeaderTest, AHugeHeaderHoldsOnlyThePartItsFormShows) {
    WriteBlock("hdr_wiz_right.png", 40, 50, kCyan32);
    WriteBlock("logo.png", 32, 32, kRed32);
    const int W = 16000;
    auto Setup = [](TWizardHeader& H) {
        H.SetAlign(alNone);  // placed by hand, not fitted to the form
        H.SetWidth(W);
        H.SetLogoFileName("logo.png");
        H.SetContent("Choose a folder", "Pick where the files go, then press Next to go on");
    };
    TWizardHeader* Whole = NewHeader(W);
    Setup(*Whole);
    Whole->DrawBitmap();
    TForm* F = NewForm();
    auto* H = new TWizardHeader(F);
    H->SetParent(F);
    Setup(*H);
    F->Show();
    const TRect Client = F->ClientRect();
    const int Tall = Whole->Height();
    for (const int Left : {-3, -7803, Client.Width() - W + 7}) {
        SCOPED_TRACE(Left);
        H->SetLeft(Left);
        PumpIdle();
        EXPECT_EQ(H->ImageRect(), Rect(-Left, 0, std::min(-Left + Client.Width(), W), Tall));
        const auto Shown = FormPixels(*F);
        EXPECT_EQ(DifferingPixels(*Shown, Rect(0, 0, std::min(Client.Width(), W + Left), Tall),
                                  Whole->Bitmap(), -Left),
                  0);
        F->InvalidateClientRect(Rect(1, 2, 50, 30), false);
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*FormPixels(*F), Rect(0, 0, Client.Width(), Tall), *Shown), 0);
    }
}

TEST_F(WizardHeaderTest, DocksToTheTopAt57PixelsWithTheSeparatorBelow) {
    TWizardHeader* H = NewHeader(300);
    EXPECT_EQ(H->Height(), 57);
    EXPECT_EQ(H->Align(), alTop);
    for (int X : {0, 150, 299}) {
        EXPECT_EQ(Px(H, X, 55), Color32(clBtnShadow));
        EXPECT_EQ(Px(H, X, 56), Color32(clBtnHighlight));
    }
}

TEST_F(WizardHeaderTest, WithoutTheRightPictureAGrayMessageSitsAtTheRightOverWhite) {
    TWizardHeader* H = NewHeader(700);
    H->SetContent("Title", "Description");
    const TBitmap32& B = H->Bitmap();
    EXPECT_EQ(Px(H, 0, 0), clWhite32);
    EXPECT_EQ(CountColor(B, {690, 0, 700, 55}, 0xFF808080), 0);  // 10 pixels from the right
    EXPECT_GT(CountColor(B, {600, 15, 690, 40}, 0xFF808080), 0);
    EXPECT_EQ(CountColor(B, {0, 0, 700, 12}, 0xFF808080), 0);  // centred
    // The captions are drawn as usual, the title bold (more ink than the regular text).
    EXPECT_GT(CountColor(B, {10, 6, 60, 19}, clBlack32), 0);
    EXPECT_GT(CountColor(B, {10, 22, 80, 36}, clBlack32), 0);
}

TEST_F(WizardHeaderTest, TheRightPictureSitsAtTheRightEdge) {
    WriteBlock("hdr_wiz_right.png", 40, 50, kCyan32);
    TWizardHeader* H = NewHeader(300);
    EXPECT_EQ(Px(H, 260, 0), kCyan32);
    EXPECT_EQ(Px(H, 259, 0), clWhite32);
    EXPECT_EQ(Px(H, 299, 49), kCyan32);
    EXPECT_EQ(Px(H, 299, 50), clWhite32);
    EXPECT_EQ(CountColor(H->Bitmap(), {0, 0, 300, 55}, 0xFF808080), 0);  // no message
}

TEST_F(WizardHeaderTest, A32PixelLogoSits11FromTheTopAnd16FromTheRight) {
    WriteBlock("hdr_wiz_right.png", 40, 50, kCyan32);
    WriteBlock("logo.png", 32, 32, kRed32);
    TWizardHeader* H = NewHeader(300);
    H->SetLogoFileName("logo.png");
    // yo = (55 − 32) div 2 = 11, below the minimum margin of 16.
    EXPECT_EQ(Px(H, 252, 11), kRed32);
    EXPECT_EQ(Px(H, 283, 42), kRed32);
    EXPECT_NE(Px(H, 251, 11), kRed32);
    EXPECT_NE(Px(H, 284, 11), kRed32);
    EXPECT_NE(Px(H, 252, 10), kRed32);
    EXPECT_NE(Px(H, 252, 43), kRed32);
    // A small logo keeps its margin of yo from the right.
    WriteBlock("small.png", 10, 10, kGreen32);
    H->SetLogoFileName("small.png");
    // yo = (55 − 10) div 2 = 22: at x = 300 − 10 − 22.
    EXPECT_EQ(Px(H, 268, 22), kGreen32);
    EXPECT_NE(Px(H, 267, 22), kGreen32);
    EXPECT_NE(Px(H, 278, 22), kGreen32);
}

TEST_F(WizardHeaderTest, AnEmptyLogoNameRemovesTheLogoAtOnce) {
    WriteBlock("logo.png", 32, 32, kRed32);
    TForm* F = NewForm(300, 120);
    auto* H = new TWizardHeader(F);
    H->SetParent(F);
    H->SetLogoFileName("logo.png");
    F->Show();
    PumpIdle();
    EXPECT_EQ(FormPixels(*F)->Pixel(260, 20), kRed32);
    H->SetLogoFileName("missing.png");  // kept
    EXPECT_EQ(FormPixels(*F)->Pixel(260, 20), kRed32);
    H->SetLogoFileName("");
    EXPECT_TRUE(H->Logo().Empty());
    EXPECT_EQ(FormPixels(*F)->Pixel(260, 20), clWhite32);  // shown without waiting for the loop
}

TEST_F(WizardHeaderTest, TheDescriptionWrapsBelowTheTitleAndStopsWithDots) {
    TWizardHeader* H = NewHeader(400);
    H->Font().SetName("Tahoma");
    H->Font().SetSize(8);
    const std::string Long =
        "This description is long enough to need more lines than the header has room "
        "for, so the last line that leaves no room for another ends with dots and the "
        "rest is never drawn at all, however long it goes on.";
    H->SetContent("Title", Long);
    // The text under the separator row is never reached, and nothing lies right of the column.
    const TBitmap32& B = H->Bitmap();
    EXPECT_EQ(CountColor(B, {0, 48, 400, 55}, clBlack32), 0);
    EXPECT_EQ(CountColor(B, {400 - 100 + 1, 0, 400, 55}, clBlack32), 0);
    // Drawn again by hand at the same place, the description gives the same pixels.
    TBitmap32 Want(400, 55);
    Want.Clear(clWhite32);
    TCanvas& C = Want.Canvas();
    C.SetFont(H->Font());
    C.SetBkMode(TRANSPARENT);
    const int Y = 6 + C.TextHeight("Title") + 3;
    TWizardHeader::TextOutEx(&C, 10, Y, 400 - 10 - 100, 53, Long);
    EXPECT_EQ(CountColor(B, {0, Y, 400, 48}, clBlack32),
              CountColor(Want, {0, Y, 400, 48}, clBlack32));
}

TEST_F(WizardHeaderTest, FormFilesAlwaysStoreTheCaptionsAndTheLogoNameAndKeepTheDocking) {
    WriteBlock("logo.png", 32, 32, kRed32);
    ClearClassRegistry();
    RegisterStandardClasses();
    MorvanePackage().Register();
    TForm* F = NewForm();
    auto* H = new TWizardHeader(F);
    H->SetName("Wizard");
    H->SetParent(F);
    H->SetContent("Choose a folder", "");
    H->SetLogoFileName("logo.png");
    const std::string Text = WriteComponent(*F);
    EXPECT_NE(Text.find("CaptionOne = 'Choose a folder'"), std::string::npos) << Text;
    EXPECT_NE(Text.find("CaptionTwo = ''"), std::string::npos) << Text;
    EXPECT_NE(Text.find("LogoFileName = 'logo.png'"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("Align"), std::string::npos) << Text;  // docked to the top
    auto* Loose = new TWizardHeader(F);
    Loose->SetName("Loose");
    Loose->SetParent(F);
    Loose->SetAlign(alNone);
    Loose->SetTop(120);
    const std::string Both = WriteComponent(*F);
    EXPECT_NE(Both.find("Align = alNone"), std::string::npos) << Both;
    std::unique_ptr<TComponent> Copy(ReadComponent(Both));
    auto* Read = dynamic_cast<TWizardHeader*>(Copy->FindComponent("Wizard"));
    auto* ReadLoose = dynamic_cast<TWizardHeader*>(Copy->FindComponent("Loose"));
    ASSERT_TRUE(Read && ReadLoose);
    EXPECT_EQ(Read->CaptionOne(), "Choose a folder");
    EXPECT_EQ(Read->Logo().Width(), 32);
    EXPECT_EQ(Read->Align(), alTop);
    EXPECT_EQ(ReadLoose->Align(), alNone);
    EXPECT_EQ(ReadLoose->Top(), 120);
    EXPECT_EQ(WriteComponent(*Copy), Both);
    Copy.reset();
    ClearClassRegistry();
}

}  // namespace
}  // namespace morvane
