#pragma once
// Tab strips and switch bars on a shown form, with the package loaded. TabSkinTest also makes
// a private skin folder in which a test writes tab images and icons of the sizes it needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "buttons/MVTabControl.h"
#include "foundation/MVRegistry.h"
#include "gfx/Images.h"
#include "kit/PackageFixture.h"

namespace morvane {

class TabSkinTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        Dir = std::filesystem::temp_directory_path() /
              ("mvtabs_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        SetCurAppDataDir(Dir.string());
        Form = new TForm(&Application());
        Form->SetBounds(0, 0, 400, 120);
        Form->SetColor(clWhite);
        Form->Show();
    }
    void TearDown() override {
        delete Form;
        PackageTest::TearDown();
        SetCurAppDataDir("");
        std::filesystem::remove_all(Dir);
    }

    // A W × H image of one colour in the skin folder.
    void WriteImage(const std::string& Name, int W, int H, TColor32 Color) {
        TBitmap32 Image;
        Image.SetSize(W, H);
        Image.Clear(Color);
        SavePNG(Image, (Dir / Name).string());
    }
    // The six tab images, 25 pixels high: caps LeftW and RightW wide, a 4-pixel middle. The
    // default set is green, tile grey, red; the selected one blue, tile grey, yellow.
    void WriteTabSkins(int LeftW = 8, int RightW = 12) {
        WriteImage("tab_web_def_left.png", LeftW, 25, kDefLeft);
        WriteImage("tab_web_def_tile.png", 4, 25, kTile);
        WriteImage("tab_web_def_right.png", RightW, 25, kDefRight);
        WriteImage("tab_web_sel_left.png", LeftW, 25, kSelLeft);
        WriteImage("tab_web_sel_tile.png", 4, 25, kTile);
        WriteImage("tab_web_sel_right.png", RightW, 25, kSelRight);
    }
    // A tab control at (10, 10) on the form.
    TMVTabControl* NewTabs() {
        auto* Tabs = new TMVTabControl(Form);
        Tabs->SetParent(Form);
        Tabs->SetLeft(10);
        Tabs->SetTop(10);
        return Tabs;
    }
    std::unique_ptr<TBitmap32> Shot() {
        PumpIdle();
        return FormPixels(*Form);
    }

    static constexpr TColor32 kDefLeft = 0xFF00C000, kDefRight = 0xFFC00000, kTile = 0xFF808080,
                              kSelLeft = 0xFF0000C0, kSelRight = 0xFFC0C000;

    std::filesystem::path Dir;
    TForm* Form = nullptr;
};

inline bool SamePixels(const TBitmap32& A, const TBitmap32& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y)) return false;
    return true;
}

}  // namespace morvane
