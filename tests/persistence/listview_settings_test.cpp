// List-view column widths: one value per column, matched by index.

#include "persistence/ListViewHelper.h"
#include "persistence/PersistenceFixture.h"

namespace morvane {
namespace {

class ListViewSettingsTest : public PersistenceTest {
  protected:
    TListView& MakeView(std::initializer_list<int> Widths) {
        auto* V = new TListView(nullptr);
        Views.emplace_back(V);
        V->SetName("lvFiles");
        V->SetViewStyle(vsReport);
        for (int W : Widths) V->Columns().Add()->SetWidth(W);
        return *V;
    }
    std::vector<std::unique_ptr<TListView>> Views;  // owned here, so that two share a name
    std::vector<int> Widths(const TListView& V) {
        std::vector<int> Out;
        for (int I = 0; I < V.Columns().Count(); ++I) Out.push_back(V.Columns()[I]->Width());
        return Out;
    }
};

TEST_F(ListViewSettingsTest, ColumnsAddedRemovedAndReorderedAreMatchedByIndex) {
    TListView& A = MakeView({120, 60, 90});
    SaveListViewSettings(A, kKey);
    EXPECT_EQ(Value("lvFiles_Column_2_Width"), 90);
    // More columns: the new one keeps its width; fewer: the others' values stay unread.
    TListView& More = MakeView({10, 10, 10, 77});
    LoadListViewSettings(More, kKey);
    EXPECT_EQ(Widths(More), (std::vector<int>{120, 60, 90, 77}));
    TListView& Fewer = MakeView({10});
    LoadListViewSettings(Fewer, kKey);
    EXPECT_EQ(Widths(Fewer), (std::vector<int>{120}));
    // Reordered columns take the widths of their new places.
    More.Columns().Move(0, 2);
    LoadListViewSettings(More, kKey);
    EXPECT_EQ(Widths(More), (std::vector<int>{120, 60, 90, 77}));
    TListView& None = MakeView({});
    SaveListViewSettings(None, kKey);
    LoadListViewSettings(None, kKey);
    EXPECT_EQ(None.Columns().Count(), 0);
}

TEST_F(ListViewSettingsTest, AWidthNoColumnCanHaveCountsAsNotStored) {
    Store("lvFiles_Column_0_Width", -1);
    Store("lvFiles_Column_1_Width", 40000);
    Store("lvFiles_Column_2_Width", 32767);
    TListView& V = MakeView({50, 50, 50});
    LoadListViewSettings(V, kKey);
    EXPECT_EQ(Widths(V), (std::vector<int>{50, 50, 32767}));
}

}  // namespace
}  // namespace morvane
