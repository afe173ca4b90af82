#pragma once
// BigListTest: a package test (kit/PackageFixture.h) with a big check list box on a shown form with
// the full input routing, and helpers to build rows and read pixels of the window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/kernel/Input.h"
#include "kit/PackageFixture.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane {

class TBigListForm : public TForm {
  public:
    TBigListForm() : TForm(&Application()) {}

  protected:
    void RouteMouse(const TNativeMouseEvent& E) override { RouteMouseEvent(*this, E); }
    void RouteKey(const TNativeKeyEvent& E) override { RouteKeyEvent(*this, E); }
};

// "a°b°c" from {"a", "b", "c"}.
inline std::string Fields(const std::vector<std::string>& F) {
    std::string S;
    for (std::size_t I = 0; I < F.size(); ++I) S += (I ? SepChar : "") + F[I];
    return S;
}
inline std::string HeaderString(const std::string& Caption) {
    return "0" + SepChar + Caption + SepChar;
}

class BigListTest : public PackageTest {
  protected:
    TBigCheckListBox* NewList(int W, int H) {
        Form = new TBigListForm();
        Form->SetBounds(0, 0, W + 20, H + 20);
        List = new TBigCheckListBox(Form);
        List->SetParent(Form);
        List->SetBounds(0, 0, W, H);
        Form->Show();
        PumpIdle();
        return List;
    }
    // Adds items "Item n" and headers (positions in Headers).
    void Fill(int Count, std::vector<int> Headers = {}) {
        for (int I = 0; I < Count; ++I) {
            const bool Header = std::find(Headers.begin(), Headers.end(), I) != Headers.end();
            if (Header)
                List->AddItem(HeaderString("Group " + std::to_string(I)), nullptr);
            else
                List->AddItemEx(0, 0, "Item " + std::to_string(I), "", "", "", "x", nullptr);
        }
        PumpIdle();
    }
    // The centre of row I in the list's client coordinates.
    TPoint RowPoint(int I, int X = 60) const {
        const TRect R = List->ItemRect(I);
        return {X, R.Top + R.Height() / 2};
    }
    TColor32 Pixel(int X, int Y) { return FormPixels(*Form)->GetPixel(X, Y); }

    TBigListForm* Form = nullptr;
    TBigCheckListBox* List = nullptr;
};

}  // namespace morvane
