// SetControlStatus's colours and hints, ActivateFirstVisiblePage, and the unit's start-up.

#include "gui/itemviews/ListView.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PageControl.h"
#include "persistence/ControlHelper.h"
#include "persistence/PersistenceFixture.h"

namespace morvane {
namespace {

// Checks how a control's colour, hint and enabled state follow the status it is given, and which
// page becomes active when tabs are hidden. Each test first calls StartUnit, because the unit
// reads the theme state when it starts and the colours depend on it. The test then makes controls
// and calls the helpers on them directly. TearDown undoes that start before the base fixture takes
// the GUI down.
class ControlStatusTest : public PersistenceTest {
  protected:
    // Starts the unit with themes on or off, as the package loader would.
    void StartUnit(bool Themes) {
        // Must come before Startup, which captures the flag; a later change goes unnoticed.
        SetThemesActive(Themes);
        Unit.Startup();
        Started = true;
    }
    void TearDown() override {
        // Balances the single start made by StartUnit; a test that calls Startup again has to pair
        // it with its own Shutdown.
        if (Started) Unit.Shutdown();
        PersistenceTest::TearDown();
    }
    template <class T>
    T& Make() {
        // The application is passed as owner, so tests keep only a reference and delete nothing.
        return *new T(&Application());
    }
    TPackageUnit Unit = ControlHelperUnit();
    bool Started = false;
};

TEST_F(ControlStatusTest, TextControlsTakeTheColourOfTheirState) {
    StartUnit(true);
    EXPECT_TRUE(ThemesEnabled());
    TMemo& Memo = Make<TMemo>();
    SetControlStatus(Memo, false, "");
    EXPECT_EQ(Memo.Color(), cl3DLight);
    EXPECT_FALSE(Memo.Enabled());
    SetControlStatus(Memo, true, "");
    EXPECT_EQ(Memo.Color(), clWindow);
    TListView& View = Make<TListView>();
    SetControlStatus(View, false, "");
    EXPECT_EQ(View.Color(), clBtnFace);
    TComboBoxEx& Combo = Make<TComboBoxEx>();
    SetControlStatus(Combo, false, "");
    EXPECT_EQ(Combo.Color(), clBtnFace);
    TButton& Button = Make<TButton>();
    // A button keeps its own colour when disabled, so the expected value is taken from the control
    // itself.
    const TColor Before = Button.Color();
    SetControlStatus(Button, false, "Pro");
    EXPECT_EQ(Button.Color(), Before);
    EXPECT_FALSE(Button.Enabled());
    EXPECT_EQ(Button.Hint(), "This function will be available from Pro.");
}

TEST_F(ControlStatusTest, WithoutThemesADisabledEditIsButtonFaceAndTheFlagStaysAsStarted) {
    StartUnit(false);
    TEdit& Edit = Make<TEdit>();
    SetControlStatus(Edit, false, "");
    EXPECT_EQ(Edit.Color(), clBtnFace);
    // A theme switch later is not seen.
    SetThemesActive(true);
    EXPECT_FALSE(ThemesEnabled());
}

TEST_F(ControlStatusTest, HintsFollowTheTextAndItsAsterisk) {
    StartUnit(true);
    TEdit& E = Make<TEdit>();
    struct TCase {
        bool Enabled;
        std::string Text;
        std::string Hint;
        bool ShowHint;
    };
    E.SetHint("old");
    // The rows share one edit and depend on their order: the last two expect the third row's hint,
    // since enabling or an empty text leaves the hint alone and only turns ShowHint off.
    const TCase Cases[] = {
        {false, "*Only in the full version", "Only in the full version", true},
        {false, "*", "", true},
        {false, "Morvane 2 (100% new)",
         "This function will be available from Morvane 2 (100% new).", true},
        {true, "ignored", "This function will be available from Morvane 2 (100% new).", false},
        {false, "", "This function will be available from Morvane 2 (100% new).", false},
    };
    for (const TCase& C : Cases) {
        SetControlStatus(E, C.Enabled, C.Text);
        EXPECT_EQ(E.Hint(), C.Hint) << C.Text;
        EXPECT_EQ(E.ShowHint(), C.ShowHint) << C.Text;
    }
}

TEST_F(ControlStatusTest, TheFirstPageWithAVisibleTabBecomesActive) {
    StartUnit(true);
    TPageControl& P = Make<TPageControl>();
    ActivateFirstVisiblePage(P);  // no pages: nothing happens
    for (int I = 0; I < 4; ++I) {
        auto* Sheet = new TTabSheet(&Application());
        Sheet->SetPageControl(&P);
    }
    // Starts on the last page so that a move shows: with tabs 0 and 1 hidden, the first visible
    // one is 2.
    P.SetActivePageIndex(3);
    P.Pages(0)->SetTabVisible(false);
    P.Pages(1)->SetTabVisible(false);
    ActivateFirstVisiblePage(P);
    EXPECT_EQ(P.ActivePageIndex(), 2);
    for (int I = 0; I < 4; ++I) P.Pages(I)->SetTabVisible(false);
    // With every tab hidden there is no page to choose, so index 3 must survive the call.
    P.SetActivePageIndex(3);
    ActivateFirstVisiblePage(P);
    EXPECT_EQ(P.ActivePageIndex(), 3);
}

TEST_F(ControlStatusTest, OnlyTheFirstOfNestedStartsReadsTheThemes) {
    StartUnit(true);
    SetThemesActive(false);
    Unit.Startup();  // counted: the flag stays
    EXPECT_TRUE(ThemesEnabled());
    // Pairs with the second Startup; TearDown releases the first.
    Unit.Shutdown();
}

}  // namespace
}  // namespace morvane
