// TPageControl and TTabSheet: which page is active and shown, hidden tabs, the user's choice
// by mouse and keys with OnChanging and OnChange, pages coming and going, and the looks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/StdFixture.h"
#include "gui/widgets/PageControl.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

class PageControlTest : public StdTest {
  protected:
    void SetUp() override {
        StdTest::SetUp();
        P = &Make<TPageControl>(Bounds(10, 10, 300, 200));
        for (const char* Caption : {"One", "Two", "Three", "Four"}) {
            auto* Sheet = new TTabSheet(F);
            Sheet->SetCaption(Caption);
            Sheet->SetPageControl(P);
            Sheets.push_back(Sheet);
        }
        P->OnChanging = [this](TObject*, bool& Allow) {
            Events.push_back("changing from " + P->ActivePage()->Caption());
            Allow = !Refuse;
        };
        P->OnChange = [this](TObject*) {
            Events.push_back("change to " + P->ActivePage()->Caption());
        };
        PumpIdle();
    }
    // Which sheets show, as their captions.
    std::string Shown() const {
        std::string S;
        for (TTabSheet* Sheet : Sheets)
            if (Sheet->Visible()) S += (S.empty() ? "" : " ") + Sheet->Caption();
        return S;
    }
    TPoint TabCentre(int Tab) const {
        const TRect R = P->TabRect(Tab);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }

    TPageControl* P = nullptr;
    std::vector<TTabSheet*> Sheets;
    std::vector<std::string> Events;
    bool Refuse = false;
};

TEST_F(PageControlTest, TheFirstPageIsActiveAndOnlyTheActivePageShows) {
    EXPECT_EQ(P->PageCount(), 4);
    EXPECT_EQ(P->ActivePage(), Sheets[0]);
    EXPECT_EQ(Shown(), "One");
    EXPECT_EQ(Sheets[0]->BoundsRect(), P->DisplayRect());
    P->SetActivePageIndex(2);
    EXPECT_EQ(Shown(), "Three");
    EXPECT_EQ(Sheets[2]->BoundsRect(), P->DisplayRect());
    P->SetActivePage(nullptr);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(P->ActivePageIndex(), -1);
    // Code chooses without events.
    EXPECT_TRUE(Events.empty());
    EXPECT_THROW(P->SetActivePageIndex(4), ERangeError);
    EXPECT_THROW(P->SetActivePageIndex(-2), ERangeError);
    auto& Other = Make<TPageControl>(Bounds(10, 10, 100, 100));
    auto* Foreign = new TTabSheet(F);
    Foreign->SetPageControl(&Other);
    EXPECT_THROW(P->SetActivePage(Foreign), EInvalidArgument);
    EXPECT_EQ(P->ActivePage(), nullptr);
}

// A hidden tab leaves its sheet out of the strip; ActivePageIndex still counts every page
// and may choose a page without a tab, TabIndex counts the tabs shown.
TEST_F(PageControlTest, HiddenTabsAndActivePageIndex) {
    const TRect FirstTab = P->TabRect(0);
    Sheets[0]->SetTabVisible(false);
    // The active page lost its tab: the page whose tab took its place is active.
    EXPECT_EQ(P->ActivePageIndex(), 1);
    Sheets[1]->SetTabVisible(false);
    EXPECT_EQ(P->ActivePageIndex(), 2);
    EXPECT_EQ(P->TabCount(), 2);
    EXPECT_EQ(P->TabIndex(), 0);
    EXPECT_EQ(P->TabRect(0).Left, FirstTab.Left);
    EXPECT_EQ(Shown(), "Three");
    Input().Click(*P, TabCentre(1));
    EXPECT_EQ(P->ActivePageIndex(), 3);
    EXPECT_EQ(Shown(), "Four");
    P->SetActivePageIndex(0);
    EXPECT_EQ(Shown(), "One");
    EXPECT_EQ(P->TabIndex(), -1);
    EXPECT_EQ(Sheets[0]->TabIndex(), -1);
    EXPECT_EQ(Sheets[3]->TabIndex(), 1);
    // The first page with a shown tab, as a helper finds it.
    for (int I = 0; I < P->PageCount(); ++I)
        if (P->Pages(I)->TabVisible()) {
            P->SetActivePageIndex(I);
            break;
        }
    EXPECT_EQ(P->ActivePageIndex(), 2);
    // The last tab hidden while active: the one before it takes over; none left, no page.
    P->SetActivePageIndex(3);
    Sheets[3]->SetTabVisible(false);
    EXPECT_EQ(P->ActivePageIndex(), 2);
    Sheets[2]->SetTabVisible(false);
    EXPECT_EQ(P->ActivePage(), nullptr);
    EXPECT_EQ(P->TabCount(), 0);
    Sheets[1]->SetTabVisible(true);
    EXPECT_EQ(P->ActivePageIndex(), 1);
}

TEST_F(PageControlTest, ClickingATabAsksThenChanges) {
    Input().Click(*P, TabCentre(1));
    EXPECT_EQ(P->ActivePageIndex(), 1);
    EXPECT_TRUE(P->Focused());
    Refuse = true;
    Input().Click(*P, TabCentre(3));
    EXPECT_EQ(P->ActivePageIndex(), 1);
    EXPECT_EQ(Shown(), "Two");
    // The active tab again: nothing to ask.
    Input().Click(*P, TabCentre(1));
    EXPECT_THAT(Events, ElementsAre("changing from One", "change to Two", "changing from Two"));
}

// Ctrl+Tab from a control on a page goes to the next page with a tab, wrapping; with Shift
// backwards. The arrows move while the page control has the focus, up to the ends.
TEST_F(PageControlTest, CtrlTabAndTheArrowsChoosePages) {
    auto& Edit = Make<TEdit>(Bounds(10, 10, 100, 21), Sheets[0]);
    auto& OnTwo = Make<TEdit>(Bounds(10, 10, 100, 21), Sheets[1]);
    Sheets[2]->SetTabVisible(false);
    Edit.SetFocus();
    Input().PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(P->ActivePageIndex(), 1);
    // The focus leaves the hidden page for the new one, or the page control when it has none.
    EXPECT_TRUE(OnTwo.Focused());
    Input().PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(P->ActivePageIndex(), 3);
    EXPECT_TRUE(P->Focused());
    Input().PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(P->ActivePageIndex(), 0);
    Input().PressKey(VK_TAB, {ssCtrl, ssShift});
    EXPECT_EQ(P->ActivePageIndex(), 3);
    Refuse = true;
    Input().PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(P->ActivePageIndex(), 3);
    Refuse = false;
    P->SetFocus();
    Input().PressKey(VK_LEFT);
    EXPECT_EQ(P->ActivePageIndex(), 1);
    Input().PressKey(VK_LEFT);
    Input().PressKey(VK_LEFT);
    EXPECT_EQ(P->ActivePageIndex(), 0);
    Input().PressKey(VK_RIGHT);
    EXPECT_EQ(P->ActivePageIndex(), 1);
}

TEST_F(PageControlTest, ATabsAcceleratorChoosesItsPage) {
    Sheets[2]->SetCaption("T&hree");
    Sheets[3]->SetCaption("&Four");
    Sheets[3]->SetTabVisible(false);
    Input().AltLetter('h');
    EXPECT_EQ(P->ActivePageIndex(), 2);
    // A page without a tab has no accelerator.
    Input().AltLetter('f');
    EXPECT_EQ(P->ActivePageIndex(), 2);
    EXPECT_THAT(Events, ElementsAre("changing from One", "change to T&hree"));
}

// Tabs wider than the control scroll with the arrows at the strip's end; the active tab is
// brought into view.
TEST_F(PageControlTest, TabsThatDoNotFitScroll) {
    EXPECT_FALSE(P->TabsScroll());
    P->SetWidth(120);
    ASSERT_TRUE(P->TabsScroll());
    const TRect Right = P->ArrowRect(TArrowGlyph::Right);
    EXPECT_EQ(Right.Right, 118);
    EXPECT_EQ(P->IndexOfTabAt(Right.Left + 2, 8), -1);
    EXPECT_GT(P->TabRect(3).Right, P->ArrowRect(TArrowGlyph::Left).Left);
    Input().Click(*P, {Right.Left + 8, 8});
    EXPECT_EQ(P->TabRect(1).Left, 2);
    EXPECT_EQ(P->IndexOfTabAt(4, 8), 1);
    // No further than the last tab needs.
    for (int I = 0; I < 5; ++I) Input().Click(*P, {Right.Left + 8, 8});
    EXPECT_LE(P->TabRect(3).Right, P->ArrowRect(TArrowGlyph::Left).Left);
    EXPECT_GT(P->TabRect(3).Right + P->TabRect(2).Width(), P->ArrowRect(TArrowGlyph::Left).Left);
    const TRect Left = P->ArrowRect(TArrowGlyph::Left);
    for (int I = 0; I < 5; ++I) Input().Click(*P, {Left.Left + 8, 8});
    EXPECT_EQ(P->TabRect(0).Left, 0);  // the active tab, raised
    P->SetActivePageIndex(3);
    EXPECT_LE(P->TabRect(3).Right - 2, P->ArrowRect(TArrowGlyph::Left).Left);
    EXPECT_TRUE(Events.empty());
}

// Ctrl+Tab belongs to the page control the focus is in; outside it, it does nothing here.
TEST_F(PageControlTest, CtrlTabOutsideThePageControlLeavesItAlone) {
    auto& Outside = Make<TEdit>(Bounds(10, 215, 100, 21));
    Outside.SetFocus();
    Input().PressKey(VK_TAB, {ssCtrl});
    EXPECT_EQ(P->ActivePageIndex(), 0);
}

// Hidden pages keep the display area's size: what is anchored on them stays as it was made.
TEST_F(PageControlTest, AHiddenPageKeepsItsSize) {
    auto& Edit = Make<TEdit>(Bounds(10, 10, 100, 21), Sheets[3]);
    Edit.SetAnchors({akLeft, akTop, akRight});
    P->SetActivePageIndex(3);
    EXPECT_EQ(Edit.BoundsRect(), Bounds(10, 10, 100, 21));
    for (TTabSheet* Sheet : Sheets) Sheet->SetTabVisible(false);
    EXPECT_EQ(Sheets[0]->BoundsRect(), P->DisplayRect());
    EXPECT_EQ(P->DisplayRect().Top, 4);
}

// A handler may free the page control or the page it is asked about.
TEST_F(PageControlTest, AHandlerMayFreeThePageControl) {
    P->OnChanging = [this](TObject*, bool&) { delete Sheets[2]; };
    Input().Click(*P, TabCentre(2));
    EXPECT_EQ(P->PageCount(), 3);
    EXPECT_EQ(P->ActivePageIndex(), 0);
    P->OnChanging = nullptr;
    P->OnChange = [this](TObject*) { delete P; };
    Input().Click(*P, TabCentre(1));
    PumpIdle();
}

TEST_F(PageControlTest, PagesComeAndGo) {
    P->SetActivePageIndex(1);
    delete Sheets[1];
    Sheets.erase(Sheets.begin() + 1);
    EXPECT_EQ(P->PageCount(), 3);
    EXPECT_EQ(P->ActivePage(), Sheets[1]);
    EXPECT_EQ(Shown(), "Three");
    // A page placed elsewhere leaves; one that joins goes last.
    Sheets[0]->SetParent(F);
    EXPECT_EQ(Sheets[0]->PageControl(), nullptr);
    EXPECT_EQ(P->PageCount(), 2);
    Sheets[0]->SetPageControl(P);
    EXPECT_EQ(Sheets[0]->PageIndex(), 2);
    Sheets[0]->SetPageIndex(0);
    EXPECT_EQ(P->Pages(0), Sheets[0]);
    EXPECT_EQ(P->Pages(1), Sheets[1]);
    EXPECT_THROW(P->Pages(3), ERangeError);
    // The page control goes with its pages; nothing points back at it.
    delete P;
    PumpIdle();
}

// Classic: a raised frame in the button face; themed: a flat white pane. The active tab is
// raised above the others.
TEST_F(PageControlTest, ClassicAndThemedLooks) {
    const TRect Display = P->DisplayRect();
    const TPoint InPane{Display.Left - 2, Display.Top + 20};
    SetThemesActive(false);
    EXPECT_EQ(PixelAt(*P, InPane), Rgb(clBtnFace));
    EXPECT_EQ(PixelAt(*P, {TabCentre(0).X, 0}), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelAt(*P, {TabCentre(1).X, 0}), Rgb(clBtnFace));
    SetThemesActive(true);
    EXPECT_EQ(PixelAt(*P, InPane), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(*P, {Display.Left + 5, Display.Top + 5}), RGB(255, 255, 255));
}

}  // namespace
}  // namespace morvane
