// Image lists: adding images and strips, drawing them (enabled and greyed), errors that leave
// the list alone, and the notification of those that refer to a list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SysUtils.h"
#include "gfx/Images.h"
#include "gui/kernel/ImgList.h"
#include "gui/menus/Menus.h"

namespace morvane {
namespace {

// A strip of Count images of Size × Size, image I filled with colour Colours[I].
std::unique_ptr<TBitmap32> Strip(int Size, const std::vector<TColor32>& Colours) {
    auto B = std::make_unique<TBitmap32>(Size * int(Colours.size()), Size);
    for (std::size_t I = 0; I < Colours.size(); ++I)
        B->FillRect(int(I) * Size, 0, int(I + 1) * Size, Size, Colours[I]);
    return B;
}

// The pixels an image leaves on a white 8 × 8 canvas when drawn at (2, 2).
std::unique_ptr<TBitmap32> DrawnOnWhite(const TCustomImageList& List, int Index, bool Enabled) {
    auto Target = std::make_unique<TBitmap32>(8, 8);
    Target->Clear(clWhite32);
    // The canvas paints straight into the bitmap, so the target holds the result when it is
    // returned.
    TCanvas Canvas(*Target);
    List.Draw(Canvas, 2, 2, Index, Enabled);
    return Target;
}

TEST(ImageListTest, AStripIsCutIntoImagesOfTheListsSize) {
    TImageList List(nullptr, 4, 4);
    const TColor32 Red = Color32(255, 0, 0), Green = Color32(0, 255, 0), Blue = Color32(0, 0, 255);
    // Add returns the index of the first image it added: two images from the first strip give 0,
    // and the next strip starts at 2.
    EXPECT_EQ(List.Add(*Strip(4, {Red, Green})), 0);
    EXPECT_EQ(List.Add(*Strip(4, {Blue})), 2);
    ASSERT_EQ(List.Count(), 3);
    TBitmap32 Image;
    ASSERT_TRUE(List.GetBitmap(1, Image));
    EXPECT_EQ(Image.Width(), 4);
    // Opposite corners are checked, so a cut that was off by one column would bring in red or
    // blue.
    EXPECT_EQ(Image.Pixel(0, 0), Green);
    EXPECT_EQ(Image.Pixel(3, 3), Green);
    // An index equal to the count gives false here, while Delete raises EListError for an index
    // outside the list.
    EXPECT_FALSE(List.GetBitmap(3, Image));

    // Later images move down by one: green goes from 1 to 0. Two are left, so 2 is now the first
    // index past the end.
    List.Delete(0);
    ASSERT_TRUE(List.GetBitmap(0, Image));
    EXPECT_EQ(Image.Pixel(0, 0), Green);
    EXPECT_THROW(List.Delete(2), EListError);
    EXPECT_THROW(List.Delete(-1), EListError);
    EXPECT_EQ(List.Count(), 2);
}

TEST(ImageListTest, ImagesThatDoNotFitAreRefusedAndTheListStaysAsItWas) {
    TImageList List(nullptr, 16, 16);
    List.Add(*Strip(16, {clBlack32}));
    // Counting starts after the first Add, so the 0 expected below covers the refused calls alone.
    int Changes = 0;
    List.OnChange = [&](TObject*) { ++Changes; };
    // The width has to be a multiple of 16 and the height exactly 16: 20 is no multiple, 15 and 17
    // miss the height by one on either side, and an empty bitmap holds no image.
    const std::vector<std::pair<int, int>> Sizes{{20, 16}, {16, 15}, {16, 17}, {0, 0}};
    for (auto [W, H] : Sizes) {
        TBitmap32 Wrong(W, H);
        EXPECT_THROW(List.Add(Wrong), EInvalidArgument) << W << " x " << H;
        EXPECT_THROW(List.AddMasked(Wrong, clDefault), EInvalidArgument) << W << " x " << H;
    }
    TBitmap32 Image(16, 16), SmallMask(8, 8);
    // The image itself fits; the mask of another size is what makes the call fail.
    EXPECT_THROW(List.Add(Image, &SmallMask), EInvalidArgument);
    EXPECT_THROW(List.SetSize(0, 16), EInvalidArgument);
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Width(), 16);
    EXPECT_EQ(Changes, 0);
    // A new size empties the list.
    List.SetSize(8, 8);
    EXPECT_EQ(List.Count(), 0);
    // Emptying the list and changing its size are reported together, as one change.
    EXPECT_EQ(Changes, 1);
}

TEST(ImageListTest, DrawBlendsByAlphaAndAnIndexOutsideDrawsNothing) {
    TImageList List(nullptr, 2, 2);
    TBitmap32 Image(2, 2);
    Image.SetPixel(0, 0, Color32(255, 0, 0));
    Image.SetPixel(1, 0, Color32(0, 0, 255, 128));
    Image.SetPixel(0, 1, 0);  // transparent
    Image.SetPixel(1, 1, Color32(0, 0, 0));
    List.Add(Image);
    // Drawn at (2, 2), so image pixel (x, y) is found at (x + 2, y + 2) on the canvas. (4, 4) is
    // the first pixel diagonally outside the image.
    const auto Drawn = DrawnOnWhite(List, 0, true);
    EXPECT_EQ(Drawn->Pixel(2, 2), Color32(255, 0, 0));
    // Compared with BlendReg's own result rather than with fixed numbers, so its rounding does not
    // matter here.
    EXPECT_EQ(Drawn->Pixel(3, 2), BlendReg(Color32(0, 0, 255, 128), clWhite32));
    EXPECT_EQ(Drawn->Pixel(2, 3), clWhite32);
    EXPECT_EQ(Drawn->Pixel(3, 3), Color32(0, 0, 0));
    EXPECT_EQ(Drawn->Pixel(4, 4), clWhite32);

    // The list holds one image: -1 is below the range, 1 is just past the end and 100 is far
    // outside.
    for (int Index : {-1, 1, 100}) {
        const auto Nothing = DrawnOnWhite(List, Index, true);
        for (int Y = 0; Y < 8; ++Y)
            for (int X = 0; X < 8; ++X) ASSERT_EQ(Nothing->Pixel(X, Y), clWhite32) << Index;
    }
}

TEST(ImageListTest, ADisabledImageIsGreyAndFaded) {
    TImageList List(nullptr, 1, 1);
    TBitmap32 Image(1, 1);
    Image.SetPixel(0, 0, Color32(255, 0, 0));
    List.Add(Image);
    // The same bitmap is used again. Image 0 is expected to be red still, so the list must hold
    // its own copy of the pixels.
    Image.SetPixel(0, 0, Color32(0, 255, 0, 100));
    List.Add(Image);
    // Brightness 76 of pure red, at half the opacity.
    EXPECT_EQ(DrawnOnWhite(List, 0, false)->Pixel(2, 2),
              BlendReg(Color32(76, 76, 76, 128), clWhite32));
    // Green counts more towards brightness than red: 0.587 × 255 gives 150, where 0.299 × 255
    // gives 76. The image's alpha of 100 is halved to 50, so fading adds to transparency already
    // there.
    EXPECT_EQ(DrawnOnWhite(List, 1, false)->Pixel(2, 2),
              BlendReg(Color32(150, 150, 150, 50), clWhite32));
    // Drawing it disabled has not altered the stored image.
    EXPECT_EQ(DrawnOnWhite(List, 0, true)->Pixel(2, 2), Color32(255, 0, 0));
}

TEST(ImageListTest, MasksMakePixelsTransparent) {
    TImageList List(nullptr, 2, 1);
    TBitmap32 Image(2, 1), Mask(2, 1);
    Image.SetPixel(0, 0, Color32(10, 20, 30));
    Image.SetPixel(1, 0, Color32(40, 50, 60));
    Mask.SetPixel(0, 0, clBlack32);
    Mask.SetPixel(1, 0, clWhite32);
    // White in the mask makes a pixel transparent and black keeps it, so the right pixel
    // disappears.
    List.Add(Image, &Mask);
    // The classic default mask colour is the bottom-left pixel's.
    List.AddMasked(Image, clDefault);
    // A colour given explicitly selects the right pixel instead, with the same result as the mask.
    List.AddMasked(Image, RGB(40, 50, 60));
    TBitmap32 Out;
    // The left and right pixel of each image in turn. A transparent pixel is expected to be 0
    // altogether, so its colour is cleared along with its alpha.
    const std::vector<std::pair<TColor32, TColor32>> Expected{
        {Color32(10, 20, 30), 0}, {0, Color32(40, 50, 60)}, {Color32(10, 20, 30), 0}};
    for (int I = 0; I < 3; ++I) {
        ASSERT_TRUE(List.GetBitmap(I, Out));
        EXPECT_EQ(Out.Pixel(0, 0), Expected[std::size_t(I)].first) << I;
        EXPECT_EQ(Out.Pixel(1, 0), Expected[std::size_t(I)].second) << I;
    }
}

class ImageListFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share a
        // directory.
        FDir = std::filesystem::temp_directory_path() /
               ("morvane-imglist-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(FDir);
    }
    // Runs after a failed ASSERT too, so the files do not stay behind.
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::string PathOf(const std::string& Name) const { return (FDir / Name).string(); }

  private:
    std::filesystem::path FDir;
};

TEST_F(ImageListFileTest, APNGStripIsAddedWithItsAlpha) {
    // The middle image has an alpha of 64, which would be lost if the file were read as opaque.
    auto B = Strip(16, {Color32(255, 0, 0, 255), Color32(0, 0, 255, 64), Color32(0, 255, 0)});
    SavePNG(*B, PathOf("strip.png"));
    TImageList List(nullptr);
    // The list is made without a size, and the 48 × 16 strip gives three images, so the default
    // size is 16 × 16.
    EXPECT_EQ(List.AddFromPNG(PathOf("strip.png")), 0);
    ASSERT_EQ(List.Count(), 3);
    TBitmap32 Image;
    ASSERT_TRUE(List.GetBitmap(1, Image));
    EXPECT_EQ(Image.Pixel(5, 5), Color32(0, 0, 255, 64));
}

TEST_F(ImageListFileTest, FilesThatCannotBeAddedRaiseWithTheirNameAndAddNothing) {
    TImageList List(nullptr);
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the list reads it.
    std::ofstream(PathOf("junk.png")) << "not a picture";
    // A valid PNG, but 10 × 10 for a list of 16 × 16: it fails for its size, not for its content.
    SavePNG(*Strip(10, {clBlack32}), PathOf("small.png"));
    EXPECT_THROW(List.AddFromPNG(PathOf("missing.png")), EFOpenError);
    for (const char* Name : {"junk.png", "small.png"}) {
        // Written out instead of EXPECT_THROW because the message has to be examined: it must name
        // the file.
        try {
            List.AddFromPNG(PathOf(Name));
            ADD_FAILURE() << Name << " was added";
        } catch (const Exception& E) {
            EXPECT_NE(E.Message().find(Name), std::string::npos) << E.Message();
        }
    }
    EXPECT_EQ(List.Count(), 0);
}

TEST(ImageListTest, DestroyingAListClearsTheReferencesToIt) {
    // Held by a plain pointer because the list has to be destroyed while the menu still refers to
    // it.
    auto* List = new TImageList(nullptr);
    TPopupMenu Menu(nullptr);
    Menu.SetImages(List);
    ASSERT_EQ(Menu.Images(), List);
    delete List;
    EXPECT_EQ(Menu.Images(), nullptr);
}

}  // namespace
}  // namespace morvane
