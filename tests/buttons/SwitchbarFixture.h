#pragma once
// A switch bar on a shown form, with the package loaded: 150 × 220 at (10, 10) on a white
// form, clGray background, its entries numbered from 1.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buttons/Switchbar.h"
#include "gui/kernel/ImgList.h"
#include "kit/PackageFixture.h"

namespace morvane {

class SwitchbarTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 300, 300);
        Form->SetColor(clWhite);
        Bar = new TSwitchbar(Form);
        Bar->SetParent(Form);
        Bar->SetBounds(10, 10, 150, 220);
        Bar->OnSwitch = [this](int SelItem) { Switches.push_back(SelItem); };
        Form->Show();
    }
    void TearDown() override {
        delete Form;
        PackageTest::TearDown();
    }
    void AddEntries(int Count) {
        for (int I = 1; I <= Count; ++I) Bar->AddEntry(-1, "Entry " + std::to_string(I));
        PumpIdle();
    }
    // A point in the middle of entry Index, in the bar's coordinates.
    TPoint Middle(int Index) const { return {60, Bar->ItemTop(Index) + 12}; }
    void MoveOver(int Index) { Input().MoveTo(*Bar, Middle(Index)); }
    // A 16 × 16 image list: image 0 (the selection marker) red, image 1 green.
    TImageList* NewImages() {
        auto* Images = new TImageList(Form);
        for (TColor32 Color : {0xFFFF0000u, 0xFF00FF00u}) {
            TBitmap32 Image(16, 16);
            Image.Clear(Color);
            Images->Add(Image);
        }
        return Images;
    }
    TColor32 Px(int X, int Y) const { return Bar->Bitmap().Pixel(X, Y); }
    static TColor32 C32(TColor C) { return Color32(C); }
    std::unique_ptr<TBitmap32> Snapshot() const {
        auto Copy = std::make_unique<TBitmap32>();
        Copy->Assign(Bar->Bitmap());
        return Copy;
    }

    TForm* Form = nullptr;
    TSwitchbar* Bar = nullptr;
    std::vector<int> Switches;
};

}  // namespace morvane
