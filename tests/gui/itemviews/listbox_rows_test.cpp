// The list box's rows: the row-top sums, measuring, the height message, the geometry of a
// scrolled list, the list-box messages, sorting and the window made anew.

#include <gtest/gtest.h>

#include <random>

#include "gui/itemviews/ListBoxFixture.h"
#include "gui/itemviews/RowHeights.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

// Random appends, inserts, removals and height changes against the plain sums.
TEST(RowHeights, AgreeWithPlainSumsThroughEveryKindOfChange) {
    TRowHeights Rows;
    std::vector<int> Plain;
    std::mt19937 Rng(7);
    auto Check = [&] {
        std::int64_t Top = 0;
        for (int I = 0; I < int(Plain.size()); ++I) {
            ASSERT_EQ(Rows.Top(I), Top) << I;
            ASSERT_EQ(Rows.RowAt(Top), I);
            ASSERT_EQ(Rows.RowAt(Top + Plain[std::size_t(I)] - 1), I);
            Top += Plain[std::size_t(I)];
        }
        ASSERT_EQ(Rows.Total(), Top);
        ASSERT_EQ(Rows.RowAt(Top), int(Plain.size()));
        ASSERT_EQ(Rows.RowAt(-1), -1);
    };
    for (int Step = 0; Step < 400; ++Step) {
        const int H = int(Rng() % 30) + 1;
        const int N = int(Plain.size());
        switch (Rng() % 4) {
            case 0:
                Rows.Append(H);
                Plain.push_back(H);
                break;
            case 1: {
                const int At = N ? int(Rng() % unsigned(N + 1)) : 0;
                Rows.Insert(At, H);
                Plain.insert(Plain.begin() + At, H);
                break;
            }
            case 2:
                if (N) {
                    const int At = int(Rng() % unsigned(N));
                    Rows.Erase(At);
                    Plain.erase(Plain.begin() + At);
                }
                break;
            default:
                if (N) {
                    const int At = int(Rng() % unsigned(N));
                    Rows.Set(At, H);
                    Plain[std::size_t(At)] = H;
                }
                break;
        }
        if (Step % 17 == 0) Check();
    }
    Check();
}

class ListBoxRowsTest : public ListBoxTest {};

TEST_F(ListBoxRowsTest, VariableRowsAreMeasuredOnceWhenAddedAndTheHeightMessageSetsOneRow) {
    auto& L = MakeList(lbOwnerDrawVariable);
    Heights = {{0, 20}, {1, 30}, {2, 5}};
    Fill(L, 4);
    EXPECT_EQ(Measured, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(L.ItemRect(1), Bounds(2, 22, 96, 30));
    EXPECT_EQ(L.ItemRect(3), Bounds(2, 57, 96, 10));  // the ItemHeight the handler left

    // The message sets the row's height, measures nothing and moves the rows below.
    Measured.clear();
    EXPECT_EQ(L.Perform(LB_SETITEMHEIGHT, 1, 12), 0);
    EXPECT_TRUE(Measured.empty());
    EXPECT_EQ(L.Perform(LB_GETITEMHEIGHT, 1), 12);
    EXPECT_EQ(L.ItemRect(2), Bounds(2, 34, 96, 5));
    EXPECT_EQ(L.Perform(LB_SETITEMHEIGHT, 9, 12), LRESULT(int(LB_ERR)));
    EXPECT_EQ(L.Perform(LB_SETITEMHEIGHT, 1, 0), LRESULT(int(LB_ERR)));

    // A window made anew re-adds the strings: every row is measured again.
    L.RecreateWnd();
    EXPECT_EQ(Measured, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(L.Perform(LB_GETITEMHEIGHT, 1), 30);
    EXPECT_EQ(L.Items().Count(), 4);
}

// A measuring handler may ask for the rectangle of the row it measures (its width), also while
// the window is made anew on a scrolled list.
TEST_F(ListBoxRowsTest, MeasuringMayAskForTheRowsRectangle) {
    auto& L = MakeList(lbOwnerDrawVariable);
    std::vector<int> Widths;
    L.OnMeasureItem = [&](TWinControl*, int Index, int& Height) {
        Widths.push_back(L.ItemRect(Index).Width());
        Height = 12;
    };
    Fill(L, 30);
    L.SetTopIndex(20);
    Widths.clear();
    L.RecreateWnd();
    ASSERT_EQ(Widths.size(), 30u);
    EXPECT_EQ(Widths.front(), 96 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(L.TopIndex(), 20);
    EXPECT_EQ(L.ItemRect(21).Top, 14);
}

// Rows added before the window exists are measured once, when it is made.
TEST_F(ListBoxRowsTest, RowsAddedWithoutAWindowAreMeasuredWhenItIsMade) {
    TListBox L(F);
    L.SetStyle(lbOwnerDrawVariable);
    int Count = 0;
    L.OnMeasureItem = [&](TWinControl*, int, int& H) {
        ++Count;
        H = 14;
    };
    L.Items().Add("a");
    L.Items().Add("b");
    EXPECT_EQ(Count, 0);
    L.SetBounds(0, 0, 80, 80);
    L.SetParent(F);
    PumpIdle();
    EXPECT_EQ(Count, 2);
    EXPECT_EQ(L.ItemRect(1), Bounds(2, 16, 76, 14));
}

TEST_F(ListBoxRowsTest, ItemRectAndItemAtPosFollowTheScrolledView) {
    auto& L = MakeList(lbOwnerDrawVariable);
    for (int I = 0; I < 40; ++I) Heights[I] = 10 + I % 3 * 5;  // 10, 15, 20, …
    Fill(L, 40);
    ASSERT_NE(L.ScrollBar(), nullptr);
    EXPECT_TRUE(L.ScrollBar()->Visible());
    const int Right = 98 - GetSystemMetrics(SM_CXVSCROLL);
    L.SetTopIndex(7);  // rows 0..6 are 15 + 15 + 10 + 15 + 20 + 10 + 15 … = their sum above
    EXPECT_EQ(L.TopIndex(), 7);
    EXPECT_EQ(L.ItemRect(7), TRect(2, 2, Right, 2 + 15));
    EXPECT_EQ(L.ItemRect(8), TRect(2, 17, Right, 17 + 20));
    EXPECT_EQ(L.ItemRect(6).Bottom, 2);  // above the view
    EXPECT_EQ(L.ItemAtPos({5, 2}, true), 7);
    EXPECT_EQ(L.ItemAtPos({5, 17}, true), 8);
    EXPECT_EQ(L.ItemAtPos({5, 16}, true), 7);
    EXPECT_EQ(L.ItemAtPos({1, 17}, true), -1);      // the frame
    EXPECT_EQ(L.ItemAtPos({Right, 17}, true), -1);  // the scroll bar
    // The largest top: the rest of the rows fits the 98-pixel view exactly or with room.
    L.SetTopIndex(1000);
    const int Max = L.TopIndex();
    EXPECT_LE(L.ItemRect(39).Bottom, 100);
    EXPECT_GT(L.ItemRect(39).Bottom + L.ItemRect(Max - 1).Height(), 100);
    EXPECT_EQ(L.Perform(LB_GETTOPINDEX), Max);
    EXPECT_EQ(L.ScrollBar()->Position(), Max);
    EXPECT_EQ(L.ScrollBar()->MaxPosition(), Max);
    // Rows outside and past the end.
    EXPECT_EQ(L.ItemRect(40), OffsetRect(L.ItemRect(39), 0, L.ItemRect(39).Height()));
    EXPECT_EQ(L.ItemRect(41), TRect{});
    TRect R;
    EXPECT_EQ(L.Perform(LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&R)), 1);
    EXPECT_EQ(R, L.ItemRect(8));
    EXPECT_EQ(L.Perform(LB_GETITEMRECT, 40, reinterpret_cast<LPARAM>(&R)), LRESULT(int(LB_ERR)));
    EXPECT_EQ(L.Perform(LB_ITEMFROMPOINT, 0, MakeMouseLParam(5, 3)), MakeLParam(Max, 0));
}

TEST_F(ListBoxRowsTest, AShortListHasNoScrollBarAndNothingBelowItsLastRow) {
    auto& L = MakeList();
    Fill(L, 3);
    EXPECT_FALSE(L.ScrollBar()->Visible());
    EXPECT_EQ(L.ItemAtPos({5, 40}, true), -1);
    EXPECT_EQ(L.ItemAtPos({5, 40}, false), 3);
    L.SetTopIndex(2);
    EXPECT_EQ(L.TopIndex(), 0);
    // Growing past the view shows the bar; the rows get narrower.
    Fill(L, 20);
    EXPECT_TRUE(L.ScrollBar()->Visible());
    EXPECT_EQ(L.ItemRect(0).Right, 98 - GetSystemMetrics(SM_CXVSCROLL));
    L.Clear();
    EXPECT_FALSE(L.ScrollBar()->Visible());
    EXPECT_EQ(L.Count(), 0);
    EXPECT_EQ(L.ItemIndex(), -1);
}

TEST_F(ListBoxRowsTest, TheListMessagesReadAndChangeTheRows) {
    auto& L = MakeList();
    EXPECT_EQ(L.Perform(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b")), 0);
    EXPECT_EQ(L.Perform(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("a")), 0);
    EXPECT_EQ(L.Perform(LB_GETCOUNT), 2);
    std::string S;
    EXPECT_EQ(L.Perform(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&S)), 1);
    EXPECT_EQ(S, "b");
    EXPECT_EQ(L.Perform(LB_SETCURSEL, 1), 1);
    EXPECT_EQ(L.Perform(LB_GETCURSEL), 1);
    EXPECT_EQ(L.ItemIndex(), 1);
    // An index outside the rows selects nothing, as the classic list box does.
    EXPECT_EQ(L.Perform(LB_SETCURSEL, 5), LRESULT(int(LB_ERR)));
    EXPECT_EQ(L.ItemIndex(), -1);
    L.SetItemIndex(0);
    L.Items().Insert(0, "z");
    EXPECT_EQ(L.ItemIndex(), 1);  // the selection stays on its row
    L.Items().Delete(1);
    EXPECT_EQ(L.ItemIndex(), -1);
    EXPECT_EQ(L.Perform(LB_DELETESTRING, 7), LRESULT(int(LB_ERR)));
    EXPECT_THROW(L.Items().Delete(7), EStringListError);
    EXPECT_THROW(L.SetItemHeight(0), EInvalidArgument);
    L.Perform(LB_RESETCONTENT);
    EXPECT_EQ(L.Count(), 0);
}

TEST_F(ListBoxRowsTest, SortedRowsKeepTheirObjectsAndAddInPlace) {
    auto& L = MakeList();
    TObject A, B, C;
    L.Items().AddObject("pear", &A);
    L.Items().AddObject("Apple", &B);
    L.SetItemIndex(0);
    L.SetSorted(true);
    EXPECT_EQ(L.Items().Strings(0), "Apple");
    EXPECT_EQ(L.Items().Objects(1), &A);
    EXPECT_EQ(L.ItemIndex(), 1);  // still "pear"
    EXPECT_EQ(L.Items().AddObject("banana", &C), 1);
    EXPECT_EQ(L.Items().Objects(1), &C);
    EXPECT_EQ(L.ItemIndex(), 2);
}

// The strings are the control's: a window made anew shows the same rows and selection.
TEST_F(ListBoxRowsTest, ItemsAndSelectionSurviveTheWindowMadeAnew) {
    auto& L = MakeList(lbStandard);
    TObject O;
    L.Items().AddObject("one", &O);
    L.Items().Add("two");
    L.SetItemIndex(1);
    const HWND Before = L.Handle();
    L.RecreateWnd();
    EXPECT_NE(L.Handle(), Before);
    EXPECT_EQ(L.Items().Count(), 2);
    EXPECT_EQ(L.Items().Objects(0), &O);
    EXPECT_EQ(L.ItemIndex(), 1);
    // Standard rows are as high as the font's text.
    TCanvas Measure;
    Measure.SetFont(L.Font());
    EXPECT_EQ(L.ItemRect(0).Height(), Measure.TextHeight("Wq"));
    // The height message sets every standard row's height, until the font changes.
    EXPECT_EQ(L.Perform(LB_SETITEMHEIGHT, 0, 30), 0);
    EXPECT_EQ(L.ItemRect(1), Bounds(2, 32, 96, 30));
    EXPECT_EQ(L.ItemHeight(), 10);
    L.Font().SetSize(12);
    Measure.SetFont(L.Font());
    EXPECT_EQ(L.ItemRect(1).Height(), Measure.TextHeight("Wq"));
}

}  // namespace
}  // namespace morvane
