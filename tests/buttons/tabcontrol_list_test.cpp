// The tab list owns its tabs, and the strip's indexes never name a tab that is gone: a
// refused selection, clearing the list, and replacing tabs.

#include "TabsFixture.h"

namespace morvane {
namespace {

class TabListTest : public TabSkinTest {
  protected:
    TMVTabControl* TwoTabs() {
        WriteTabSkins();
        TMVTabControl* Tabs = NewTabs();
        Tabs->Tabs().Add("", "One");
        Tabs->Tabs().Add("", "Two");
        Shot();
        return Tabs;
    }
};

TEST_F(TabListTest, ASelectionOutsideTheListIsRefusedBeforeAnythingChanges) {
    TMVTabControl* Tabs = TwoTabs();
    Tabs->SetActivePageIndex(1);
    int Changes = 0;
    Tabs->OnChange = [&](TObject*) { ++Changes; };
    for (int Bad : {2, -1, 1000}) {
        EXPECT_THROW(Tabs->SetActivePageIndex(Bad), EListError) << Bad;
        EXPECT_EQ(Tabs->ActivePageIndex(), 1);
        EXPECT_EQ(Tabs->Tabs()[1]->State(), tcsSelected);
    }
    EXPECT_EQ(Changes, 0);
}

// Clearing forgets the hover and the selection, so neither the next mouse move nor the next
// selection reaches for a freed tab.
TEST_F(TabListTest, ClearingForgetsTheHoverAndTheSelection) {
    TMVTabControl* Tabs = TwoTabs();
    Tabs->SetActivePageIndex(1);
    Input().MoveTo(*Tabs, {5, 12});
    ASSERT_EQ(Tabs->HotIndex(), 0);
    Tabs->Tabs().Clear();
    EXPECT_EQ(Tabs->Tabs().Count(), 0);
    EXPECT_EQ(Tabs->ActivePageIndex(), -1);
    EXPECT_EQ(Tabs->HotIndex(), -1);
    Tabs->Tabs().Add("", "New");
    Tabs->Draw();
    Input().MoveTo(*Tabs, {6, 12});
    EXPECT_EQ(Tabs->HotIndex(), 0);
    Tabs->SetActivePageIndex(0);
    EXPECT_EQ(Tabs->Tabs()[0]->State(), tcsSelected);
}

// Put takes the new tab over (it stands in for the old one, state included) and frees the
// one it replaces; what would free a tab twice, leave a hole or share a tab between strips is
// refused, and the caller keeps the tab it offered.
TEST_F(TabListTest, PutReplacesOwnedTabsAndRefusesWhatWouldBreakOwnership) {
    TMVTabControl* Tabs = TwoTabs();
    TMVTabControl* Other = NewTabs();
    Tabs->SetActivePageIndex(1);
    TMVTabControlTabList& List = Tabs->Tabs();

    TMVTabControlTab* Second = List[1];
    List.Put(1, Second);  // already there: nothing happens
    EXPECT_EQ(List[1], Second);

    EXPECT_THROW(List.Put(0, List[1]), EListError);
    EXPECT_THROW(List.Put(0, nullptr), EListError);
    auto Foreign = std::make_unique<TMVTabControlTab>(Other);
    EXPECT_THROW(List.Put(0, Foreign.get()), EListError);
    auto Spare = std::make_unique<TMVTabControlTab>(Tabs);
    EXPECT_THROW(List.Put(2, Spare.get()), EListError);
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(List[1], Second);

    auto* Replacement = new TMVTabControlTab(Tabs);
    Replacement->SetCaption("Three");
    List.Put(1, Replacement);  // frees Second
    EXPECT_EQ(List[1], Replacement);
    EXPECT_EQ(Replacement->State(), tcsSelected);
    Tabs->Draw();
    EXPECT_EQ(Tabs->Width(), List[0]->Width() + Replacement->Width() - 10);
}

TEST_F(TabListTest, TheListIsOnlyReachedThroughItsOwnOperations) {
    static_assert(!std::is_convertible_v<TMVTabControlTabList*, TList*>);
    TMVTabControl* Tabs = TwoTabs();
    EXPECT_THROW(Tabs->Tabs().Get(2), EListError);
    EXPECT_EQ(Tabs->Tabs().IndexOf(Tabs->Tabs()[1]), 1);
    EXPECT_EQ(Tabs->Tabs().Owner(), Tabs);
}

}  // namespace
}  // namespace morvane
