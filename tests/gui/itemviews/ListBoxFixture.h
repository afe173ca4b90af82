#pragma once
// ListBoxTest: a StdTest with list boxes whose owner-draw handlers write down what they are
// asked, and helpers that fill them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gui/StdFixture.h"
#include "gui/itemviews/ListBox.h"

namespace morvane {

class ListBoxTest : public StdTest {
  protected:
    // A list box of 100 × 102 pixels (rows area 96 × 98 inside the frame) at (10, 10).
    TListBox& MakeList(TListBoxStyle Style = lbOwnerDrawFixed, int ItemHeight = 10) {
        auto& L = Make<TListBox>(Bounds(10, 10, 100, 102));
        L.SetName("List");
        L.SetStyle(Style);
        L.SetItemHeight(ItemHeight);
        L.OnMeasureItem = [this](TWinControl*, int Index, int& Height) {
            ++Measured[Index];
            if (Heights.count(Index)) Height = Heights[Index];
        };
        L.OnDrawItem = [this](TWinControl* C, int Index, const TRect& R, TOwnerDrawState S) {
            Drawn.push_back(Index);
            auto& Canvas = static_cast<TListBox*>(C)->Canvas();
            Canvas.FillRect(R);
            if (S.Contains(odSelected)) LastSelectedDraw = Index;
        };
        return L;
    }

    static void Fill(TListBox& L, int N) {
        L.Items().BeginUpdate();
        for (int I = 0; I < N; ++I) L.Items().Add("Row " + std::to_string(I));
        L.Items().EndUpdate();
    }

    // The point in the middle of a row's visible part.
    static TPoint RowPoint(const TListBox& L, int Index) {
        const TRect R = IntersectRect(L.ItemRect(Index), L.RowArea());
        return {R.Left + R.Width() / 2, R.Top + R.Height() / 2};
    }

    std::map<int, int> Measured;  // row → times measured
    std::map<int, int> Heights;   // row → height the measuring handler answers
    std::vector<int> Drawn;
    int LastSelectedDraw = -1;
};

}  // namespace morvane
