#pragma once
// An icon list box on a shown white form, with the package loaded: 200 × 300 at (10, 10),
// clWhite rows, an image list of 16 × 16 images in solid colours (0 red, 1 green, 2 blue,
// 3 yellow), and the selections it reports written down.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/Color32.h"
#include "gui/kernel/ImgList.h"
#include "kit/PackageFixture.h"
#include "listboxes/IconListBox.h"

namespace morvane {

class IconListTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 300, 400);
        Form->SetColor(clWhite);
        Images = new TImageList(Form);
        for (TColor C : {clRed, clLime, clBlue, clYellow}) {
            TBitmap32 B;
            B.SetSize(16, 16);
            B.Clear(Color32(C));
            Images->Add(B);
        }
        List = new TIconListBox(Form);
        List->SetBounds(10, 10, 200, 300);
        List->SetColor(clWhite);
        List->SetBorderStyle(bsNone);
        List->OnChangeSelection = [this](int N) { Reported.push_back(N); };
    }
    void TearDown() override {
        delete Form;
        PackageTest::TearDown();
    }
    void Show() {
        List->SetParent(Form);
        Form->Show();
        PumpIdle();
    }
    // The window's pixels and one pixel of the list (client coordinates).
    std::unique_ptr<TBitmap32> Pixels() {
        PumpIdle();
        return FormPixels(*Form);
    }
    TColor32 At(int X, int Y) { return Pixels()->GetPixel(10 + X, 10 + Y); }
    // Where pixels darker than the half in every channel lie inside R of the list: the text.
    TRect Ink(TRect R) {
        const auto P = Pixels();
        TRect Box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) {
                const TColor32 C = P->GetPixel(10 + X, 10 + Y);
                if (RedComponent(C) < 128 && GreenComponent(C) < 128 && BlueComponent(C) < 128)
                    Box = {std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1),
                           std::max(Box.Bottom, Y + 1)};
            }
        return Box.Left > Box.Right ? TRect{} : Box;
    }
    static std::string Item(int Image, const std::string& Text, const std::string& Mark = "") {
        return std::to_string(Image) + SepChar + Text + SepChar + Mark;
    }

    TForm* Form = nullptr;
    TImageList* Images = nullptr;
    TIconListBox* List = nullptr;
    std::vector<int> Reported;
};

}  // namespace morvane
