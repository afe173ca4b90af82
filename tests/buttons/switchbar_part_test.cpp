// A switch bar far larger than its form holds only the part the form shows; that part shows the
// pixels of the same bar held whole on a form large enough for it, with the mouse hovering,
// pressing, selecting and leaving entries at the form's edges and after the bar, the panel it
// sits on or the form moved or changed size.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SwitchbarFixture.h"
#include "gui/widgets/Panels.h"
#include "kit/PixelCompare.h"

namespace morvane {
namespace {

constexpr int kBarW = 700, kBarH = 600;
constexpr TPoint kWholeAt{10, 10};  // the whole bar on its form

class SwitchbarPartTest : public SwitchbarTest {
  protected:
    void SetUp() override {
        SwitchbarTest::SetUp();
        Form->SetTop(100);  // room above it for the mouse
        Images = NewImages();
        // The bar sits on a panel larger than the form; moving the panel scrolls the bar.
        Panel = new TPanel(Form);
        Panel->SetParent(Form);
        Panel->SetBevelOuter(bvNone);
        Panel->SetBounds(0, 0, 1000, 900);
        Bar->SetParent(Panel);
        Bar->SetBounds(0, 0, kBarW, kBarH);
        Fill(*Bar);
        // The same bar held whole, beside the first form.
        WholeForm = new TForm(&Application());
        WholeForm->SetBounds(320, 0, 100, 100);
        WholeForm->SetClientWidth(kBarW + 20);
        WholeForm->SetClientHeight(kBarH + 20);
        Whole = new TSwitchbar(WholeForm);
        Whole->SetParent(WholeForm);
        Whole->SetBounds(kWholeAt.X, kWholeAt.Y, kBarW, kBarH);
        Whole->OnSwitch = [this](int SelItem) { WholeSwitches.push_back(SelItem); };
        Fill(*Whole);
        WholeForm->Show();
        PumpIdle();
        ASSERT_EQ(Whole->ImageRect(), Rect(0, 0, kBarW, kBarH));
    }
    void TearDown() override {
        delete WholeForm;
        SwitchbarTest::TearDown();
    }
    // A double border, a gradient header, icons, extra texts and the marker of entry 3.
    void Fill(TSwitchbar& B) {
        B.SetBorderStyle(mbsDouble);
        B.SetCaption("Places");
        B.SetHeaderGradient(true);
        B.SetImageList(Images);
        for (int I = 1; I <= 20; ++I)
            B.AddEntry(I % 3 ? 1 : -1, "Entry " + std::to_string(I), nullptr, I % 4 ? "" : "(4)");
        B.SetSelection(3);
    }
    void PlaceBar(int Left, int Top) {
        Bar->SetBounds(Left, Top, kBarW, kBarH);
        PumpIdle();
    }
    // What the form shows of the bar, in the form's client coordinates.
    TRect ShownPart() const {
        const TPoint At = Form->ScreenToClient(Bar->ClientToScreen({0, 0}));
        return OffsetRect(Bar->VisiblePart(), At.X, At.Y);
    }
    // How many pixels of the bar on Shown (the form) differ from those of the whole bar at the
    // same place on WholeShown (its form).
    int DifferFromWhole(const TBitmap32& Shown, const TBitmap32& WholeShown) const {
        const TPoint At = Form->ScreenToClient(Bar->ClientToScreen({0, 0}));
        return DifferingPixels(Shown, ShownPart(), WholeShown, kWholeAt.X - At.X,
                               kWholeAt.Y - At.Y);
    }
    // The bitmaps hold the part shown, the saved rows no wider.
    void ExpectHoldsTheShownPartOnly() const {
        const TRect Part = Bar->VisiblePart();
        ASSERT_FALSE(Part.IsEmpty());
        EXPECT_LT(Part.Width() * Part.Height(), kBarW * kBarH / 3);
        EXPECT_EQ(Bar->ImageRect(), Part);
        EXPECT_EQ(Bar->FullBitmap().Width(), Part.Width());
        EXPECT_EQ(Bar->FullBitmap().Height(), Part.Height());
        EXPECT_LE(Bar->SaveBmp().Width(), Part.Width());
    }

    TImageList* Images = nullptr;
    TPanel* Panel = nullptr;
    TForm* WholeForm = nullptr;
    TSwitchbar* Whole = nullptr;
    std::vector<int> WholeSwitches;
};

// Each edge of the bar in turn in view: the header's frame and gradient, the border, the
// rows' ends with the selected entry's marker, the empty space below the rows.
TEST_F(SwitchbarPartTest, TheShownPartHasThePixelsOfTheWholeBar) {
    const auto WholeShown = FormPixels(*WholeForm);
    const struct {
        int Left, Top;
    } Places[] = {{-8, -6}, {-420, 0}, {-420, -330}, {-30, -250}, {30, 20}};
    for (const auto& P : Places) {
        PlaceBar(P.Left, P.Top);
        SCOPED_TRACE(std::to_string(P.Left) + ", " + std::to_string(P.Top));
        ExpectHoldsTheShownPartOnly();
        EXPECT_EQ(DifferFromWhole(*FormPixels(*Form), *WholeShown), 0);
    }
    // A hover draws its row on the image held; the rest of the image is not rendered anew.
    const int Bottom = Bar->Bitmap().Height() - 1;
    Bar->Bitmap().SetPixel(0, Bottom, 0xFFFF00FFu);
    MoveOver(2);
    EXPECT_EQ(Bar->Hover(), 2);
    EXPECT_EQ(Px(0, Bottom), 0xFFFF00FFu);
}

// The user's steps, acted out on the whole bar first and then on the large one, where steps that
// move the bar, its panel or the form come between them; after every step the large bar shows
// what the whole one shows at the same place, and a whole repaint of the form changes nothing.
TEST_F(SwitchbarPartTest, TheMouseAtTheFormsEdgesShowsWhatTheWholeBarShows) {
    PlaceBar(-420, -230);  // rows cut at the top edge, the right ends in view
    struct TStep {
        std::string Name;
        std::function<void(TSwitchbar&)> Mouse;  // on either bar, in its coordinates
        std::function<void()> Place;             // the large bar's only, before the mouse
    };
    auto Move = [this](int X, int Y) {
        return [this, X, Y](TSwitchbar& B) { Input().MoveTo(B, {X, Y}); };
    };
    auto Press = [this](TSwitchbar&) { Input().Press(); };
    auto Release = [this](TSwitchbar&) { Input().Release(); };
    const std::vector<TStep> Steps = {
        {"hover the entry cut by the top edge", Move(600, 233), {}},
        {"press it", Press, {}},
        {"move onto an entry's right end", Move(690, 300), {}},
        {"release there", Release, {}},
        {"hover the cut entry again", Move(600, 233), {}},
        {"leave past the rows' right end", Move(697, 233), {}},
        {"hover an entry that stays in view", Move(600, 380), {}},
        {"move the bar: left ends and bottom in view", {}, [&] { PlaceBar(-10, -330); }},
        {"hover the entry cut by the top edge", Move(35, 340), {}},
        {"hover an entry further down", Move(35, 410), {}},
        {"scroll the panel, then press it before a paint", Press, [&] { Panel->SetTop(-40); }},
        {"drag above the form onto an entry out of view", Move(35, 340), {}},
        {"move onto the last entry, pressed", Move(35, 520), {}},
        {"release there", Release, {}},
        {"hover the entry now at the top edge", Move(200, 372), {}},
        {"enlarge the form, then hover an entry now in view", Move(380, 400),
         [&] { Form->SetBounds(0, 100, 460, 420); }},
        {"leave below the rows", Move(380, 560), {}},
    };
    std::vector<std::unique_ptr<TBitmap32>> WholeShown;
    std::vector<TPoint> WholeState;  // hover, selection
    for (const TStep& Step : Steps) {
        if (Step.Mouse) Step.Mouse(*Whole);
        PumpIdle();
        WholeShown.push_back(FormPixels(*WholeForm));
        WholeState.push_back({Whole->Hover(), Whole->Selection()});
    }
    ASSERT_EQ(WholeSwitches.size(), 2u);
    delete WholeForm;  // from here on the mouse meets the large bar's form alone
    WholeForm = nullptr;

    for (std::size_t I = 0; I < Steps.size(); ++I) {
        SCOPED_TRACE("step " + std::to_string(I) + ": " + Steps[I].Name);
        if (Steps[I].Place) Steps[I].Place();
        if (Steps[I].Mouse) Steps[I].Mouse(*Bar);
        PumpIdle();
        const auto Shown = FormPixels(*Form);
        EXPECT_EQ(Bar->Hover(), WholeState[I].X);
        EXPECT_EQ(Bar->Selection(), WholeState[I].Y);
        ExpectHoldsTheShownPartOnly();
        EXPECT_EQ(DifferFromWhole(*Shown, *WholeShown[I]), 0);
        Form->Invalidate();
        PumpIdle();
        EXPECT_EQ(DifferingPixels(*FormPixels(*Form), Form->ClientRect(), *Shown), 0);
    }
    EXPECT_EQ(Switches, WholeSwitches);
}

}  // namespace
}  // namespace morvane
