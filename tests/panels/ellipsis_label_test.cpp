// The ellipsis label: the three styles, the engraved disabled text, the background, and a
// setter that repaints only on a change.

#include "PanelFixture.h"
#include "gfx/Canvas.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "panels/EllipsisLabel.h"

namespace morvane {
namespace {

// Paints a real TEllipsisLabel on a shown form, cuts its rectangle out of the form's pixels and
// compares that with the same caption drawn straight through TCanvas::DrawText. SetUp builds a
// fresh Form and Label, which the tests change through setters before taking a picture. Reference
// pictures read the caption and font from the label, so each must be made while the label still
// has the state under test. Other tests check the text flags, the count of presented frames and a
// round trip through form text.
constexpr int kLeft = 10, kTop = 10, kWidth = 120, kHeight = 16;

class EllipsisLabelTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        Form = NewForm(300, 100);
        Form->SetColor(clWhite);
        Label = new TEllipsisLabel(Form);
        Label->SetParent(Form);
        // The size has to stay fixed, because Shot and Expected both work on kWidth by kHeight
        // pixels.
        Label->SetAutoSize(false);
        Label->SetBounds(kLeft, kTop, kWidth, kHeight);
        Label->Font().SetName("Tahoma");
        Label->Font().SetSize(8);
        Label->Font().SetColor(clBlack);
        Label->SetColor(clYellow);
        Form->Show();
        PumpIdle();
    }
    // The label's part of the screen.
    std::unique_ptr<TBitmap32> Shot() {
        // Lets pending repaints finish, so a setter called just before is already visible in the
        // pixels.
        PumpIdle();
        auto Screen = FormPixels(*Form);
        auto Part = std::make_unique<TBitmap32>(kWidth, kHeight);
        // The negative offset moves form pixel (10, 10) to (0, 0) of the part.
        Screen->DrawTo(*Part, -kLeft, -kTop);
        return Part;
    }
    // The caption drawn as DrawText draws it with Flags over the label's colour; disabled
    // draws the engraved pair.
    std::unique_ptr<TBitmap32> Expected(unsigned Flags, bool Disabled = false) {
        auto B = std::make_unique<TBitmap32>(kWidth, kHeight);
        B->Clear(Color32(clYellow));
        TCanvas& C = B->Canvas();
        C.SetFont(Label->Font());
        C.SetBkMode(TRANSPARENT);
        TRect R{0, 0, kWidth, kHeight};
        if (Disabled) {
            // The highlight copy goes one pixel right and down and is drawn first, so the shadow
            // copy drawn afterwards at R wins where the two overlap.
            TRect Raised = OffsetRect(R, 1, 1);
            C.Font().SetColor(clBtnHighlight);
            C.DrawText(Label->Caption(), Raised, Flags);
            C.Font().SetColor(clBtnShadow);
        }
        C.DrawText(Label->Caption(), R, Flags);
        return B;
    }
    // Walks A's size only, so B must be at least as large.
    static bool Same(const TBitmap32& A, const TBitmap32& B) {
        for (int Y = 0; Y < A.Height(); ++Y)
            for (int X = 0; X < A.Width(); ++X)
                if (A.Pixel(X, Y) != B.Pixel(X, Y)) return false;
        return true;
    }
    // The last column with ink (-1: none).
    static int LastInk(const TBitmap32& B, TColor32 Background) {
        // A column has ink when fewer than all its pixels match the background. Later hits
        // overwrite earlier ones, which leaves the rightmost.
        int Last = -1;
        for (int X = 0; X < B.Width(); ++X)
            if (CountColor(B, {X, 0, X + 1, B.Height()}, Background) != B.Height()) Last = X;
        return Last;
    }
    TForm* Form = nullptr;
    TEllipsisLabel* Label = nullptr;
};

TEST_F(EllipsisLabelTest, EachStyleShortensTheWayItsNameSays) {
    struct TCase {
        const char* Caption;
        TEllipsisStyle Style;
        unsigned Flags;
    };
    const TCase Cases[] = {
        {"A caption far too long to be shown whole in the label", etNone, DT_SINGLELINE},
        {"A caption far too long to be shown whole in the label", etEndEllipsis,
         DT_SINGLELINE | DT_END_ELLIPSIS},
        {"C:\\Users\\someone\\Documents\\Projects\\Quarterly\\report.txt", etPathEllipsis,
         DT_SINGLELINE | DT_PATH_ELLIPSIS},
    };
    for (const TCase& C : Cases) {
        Label->SetCaption(C.Caption);
        Label->SetEllipsisStyle(C.Style);
        const auto Got = Shot();
        EXPECT_TRUE(Same(*Got, *Expected(C.Flags))) << C.Caption;
        EXPECT_EQ(Label->Caption(), C.Caption);  // only the drawn text is shortened
        const int Last = LastInk(*Got, Color32(clYellow));
        if (C.Style == etNone)
            EXPECT_GE(Last, kWidth - 3);  // clipped at the edge
        else
            EXPECT_LT(Last, kWidth);
        // Guards against a caption that fits: then every flag set would draw the same picture and
        // the comparison above would prove nothing.
        EXPECT_FALSE(Same(*Got, *Expected(DT_SINGLELINE)) && C.Style != etNone) << C.Caption;
    }
    // The path keeps its file name: the shortened path ends as the full name does.
    TBitmap32 Name(kWidth, kHeight);
    Name.Clear(Color32(clYellow));
    Name.Canvas().SetFont(Label->Font());
    Name.Canvas().SetBkMode(TRANSPARENT);
    TRect R{0, 0, kWidth, kHeight};
    // Right-aligned, so the name ends at the bitmap's right edge and can be lined up with the
    // label's text.
    Name.Canvas().DrawText("report.txt", R, DT_SINGLELINE | DT_RIGHT);
    // The label still has the caption and style of the last case, the path.
    const auto Got = Shot();
    const int NameWidth = Name.Canvas().TextWidth("report.txt");
    // How many columns further left the label's text ends. If the name's ink ends at 118 and the
    // label's at 112, Shift is 6 and label column X matches column X + 6 of Name.
    const int Shift = LastInk(Name, Color32(clYellow)) - LastInk(*Got, Color32(clYellow));
    int Differ = 0;
    // With a name 48 wide and a Shift of 6, label columns 66 to 113 are compared with columns 72
    // to 119 of Name.
    for (int Y = 0; Y < kHeight; ++Y)
        for (int X = kWidth - NameWidth - Shift; X < kWidth - Shift; ++X)
            if (Name.Pixel(X + Shift, Y) != Got->Pixel(X, Y)) ++Differ;
    EXPECT_EQ(Differ, 0);
}

TEST_F(EllipsisLabelTest, ADisabledLabelShortensBothEngravedCopiesAlike) {
    Label->SetCaption("A caption far too long to be shown whole in the label");
    Label->SetEllipsisStyle(etEndEllipsis);
    Label->SetEnabled(false);
    const auto Got = Shot();
    EXPECT_TRUE(Same(*Got, *Expected(DT_SINGLELINE | DT_END_ELLIPSIS, true)));
    EXPECT_GT(CountColor(*Got, Got->BoundsRect(), Color32(clBtnHighlight)), 0);
    EXPECT_GT(CountColor(*Got, Got->BoundsRect(), Color32(clBtnShadow)), 0);
    // The label's own black must not appear, since both copies replace the font colour.
    EXPECT_EQ(CountColor(*Got, Got->BoundsRect(), clBlack32), 0);
}

TEST_F(EllipsisLabelTest, WordWrapAlignmentAndLayoutAreTheLabels) {
    Label->SetCaption("Short");
    Label->SetAlignment(taRightJustify);
    Label->SetLayout(tlCenter);
    Label->SetEllipsisStyle(etEndEllipsis);
    EXPECT_EQ(Label->TextFlags(),
              unsigned(DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS));
    // "Short" fits in the label, so the reference can leave out DT_END_ELLIPSIS and still match.
    EXPECT_TRUE(Same(*Shot(), *Expected(DT_RIGHT | DT_SINGLELINE | DT_VCENTER)));
    // Wrapping swaps DT_SINGLELINE for DT_WORDBREAK, and turning accelerators off adds
    // DT_NOPREFIX; the ellipsis flag stays.
    Label->SetWordWrap(true);
    Label->SetShowAccelChar(false);
    Label->SetAlignment(taCenter);
    Label->SetLayout(tlBottom);
    EXPECT_EQ(Label->TextFlags(),
              unsigned(DT_CENTER | DT_WORDBREAK | DT_BOTTOM | DT_NOPREFIX | DT_END_ELLIPSIS));
    Label->SetBiDiMode(bdRightToLeft);
    // Right-to-left reading mirrors the alignment, so left-justified text is expected to carry
    // DT_RIGHT.
    Label->SetAlignment(taLeftJustify);
    EXPECT_EQ(Label->TextFlags() & (DT_RIGHT | DT_RTLREADING), unsigned(DT_RIGHT | DT_RTLREADING));
}

TEST_F(EllipsisLabelTest, AnAnchoredLabelShortensAgainAsItsFormNarrows) {
    Label->SetCaption("A caption far too long to be shown whole in the label, or in a wider one");
    Label->SetEllipsisStyle(etEndEllipsis);
    Label->SetWidth(260);
    Label->SetAnchors(TAnchors{akLeft, akTop, akRight});
    // The last column of text in the label's part of the screen.
    auto TextEnd = [this] {
        // Shot cuts a fixed kWidth, so this takes the label's current width instead.
        PumpIdle();
        TBitmap32 Part(Label->Width(), kHeight);
        FormPixels(*Form)->DrawTo(Part, -kLeft, -kTop);
        return LastInk(Part, Color32(clYellow));
    };
    const int Wide = TextEnd();
    // The caption is too long even for 260 pixels, so its text must reach close to the right edge.
    EXPECT_GT(Wide, 240);
    Form->SetClientWidth(Form->ClientWidth() - 150);
    // Anchored on both sides, the label loses what the form loses: 260 - 150 = 110.
    EXPECT_EQ(Label->Width(), 110);
    const int Narrow = TextEnd();
    // The dots sit at the new end, inside the label.
    EXPECT_LT(Narrow, 110);
    // Dropping whole characters may leave a small gap, so the text may end anywhere from column 96
    // to 109.
    EXPECT_GT(Narrow, 110 - 15);
}

TEST_F(EllipsisLabelTest, ATransparentLabelPaintsNoBackground) {
    // Without text, pixel (5, 5) can only show the background.
    Label->SetCaption("");
    EXPECT_EQ(Shot()->Pixel(5, 5), Color32(clYellow));
    Label->SetTransparent(true);
    // The form's white, set in SetUp, shows through.
    EXPECT_EQ(Shot()->Pixel(5, 5), clWhite32);
}

TEST_F(EllipsisLabelTest, SettingTheSameStyleDoesNotRepaint) {
    Label->SetEllipsisStyle(etPathEllipsis);
    // Flushes the repaint of the first change, which would otherwise be counted after Before is
    // read.
    PumpIdle();
    const int Before = WindowOf(*Form).PresentCount();
    Label->SetEllipsisStyle(etPathEllipsis);
    PumpIdle();
    EXPECT_EQ(WindowOf(*Form).PresentCount(), Before);
    // A real change must raise the count, which shows that the counter does notice repaints.
    Label->SetEllipsisStyle(etEndEllipsis);
    PumpIdle();
    EXPECT_GT(WindowOf(*Form).PresentCount(), Before);
}

TEST_F(EllipsisLabelTest, FormFilesAlwaysStoreTheStyle) {
    ClearClassRegistry();
    RegisterStandardClasses();
    MorvanePackage().Register();
    Label->SetName("Path");
    const std::string Text = WriteComponent(*Form);
    // Nothing has set a style yet, so this is the initial value, and it is written all the same.
    EXPECT_NE(Text.find("EllipsisStyle = etNone"), std::string::npos) << Text;
    Label->SetEllipsisStyle(etPathEllipsis);
    Label->SetCaption("C:\\a\\b.txt");
    std::unique_ptr<TComponent> Copy(ReadComponent(WriteComponent(*Form)));
    auto* Read = dynamic_cast<TEllipsisLabel*>(Copy->FindComponent("Path"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->EllipsisStyle(), etPathEllipsis);
    EXPECT_EQ(Read->Caption(), "C:\\a\\b.txt");
    // The copy is destroyed while its classes are still registered; the registry is then emptied
    // so that no registrations remain for later tests.
    Copy.reset();
    ClearClassRegistry();
}

}  // namespace
}  // namespace morvane
