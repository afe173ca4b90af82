/*
 * Keeps equally sized 32-bit images in a vector and draws them on a canvas by index. Bitmaps come
 * in through Split, which checks the size and cuts copies before the list is touched, so a refused
 * bitmap leaves the list as it was. The adding, replacing, deleting and resizing methods finish
 * with Change, so an OnChange handler sees the list in its new state. Lookups for drawing or
 * copying tolerate a bad index, while Replace and Delete raise through CheckIndex.
 */
#include "gui/kernel/ImgList.h"

#include <span>

#include "core/Streams.h"
#include "core/SysUtils.h"
#include "gfx/Graphic.h"
#include "gfx/Images.h"

namespace morvane {
namespace {

// The disabled look: the pixel's brightness (ITU-R 601 weights) at half its opacity.
TColor32 Greyed(TColor32 C) {
    // The weights add up to 1000, so white stays 255, and the 500 rounds to nearest: pure red
    // gives (255 * 299 + 500) / 1000 = 76.
    const int Luma =
        (RedComponent(C) * 299 + GreenComponent(C) * 587 + BlueComponent(C) * 114 + 500) / 1000;
    // Adding 1 rounds the halved alpha up: 255 becomes 128 and 1 stays 1, while 0 stays fully
    // transparent.
    return Color32(Luma, Luma, Luma, (AlphaComponent(C) + 1) / 2);
}

std::unique_ptr<TBitmap32> NewImage(int Width, int Height) {
    auto Image = std::make_unique<TBitmap32>(Width, Height);
    Image->SetDrawMode(dmBlend);
    return Image;
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::TCustomImageList(TComponent* AOwner, int AWidth, int AHeight)
    : TComponent(AOwner) {
    // No handler can be attached to OnChange yet, so the notification from SetSize reaches nobody
    // here.
    SetSize(AWidth, AHeight);
}

TCustomImageList::~TCustomImageList() {
    // Those holding a reference hear of it before the images go.
    Destroying();
}

void TCustomImageList::SetSize(int AWidth, int AHeight) {
    if (AWidth < 1 || AHeight < 1)
        throw EInvalidArgument(Format(
            "Invalid image list size %d x %d: both sides must be at least 1", AWidth, AHeight));
    // Setting the current size again must return here, or it would empty the list.
    if (AWidth == FWidth && AHeight == FHeight) return;
    FWidth = AWidth;
    FHeight = AHeight;
    FImages.clear();
    Change();
}

std::vector<std::unique_ptr<TBitmap32>> TCustomImageList::Split(const TBitmap32& Strip) const {
    // FWidth is at least 1 because SetSize refuses less, so the remainder never divides by zero.
    if (Strip.Empty() || Strip.Height() != FHeight || Strip.Width() % FWidth != 0)
        throw EInvalidArgument(
            Format("Image of %d x %d does not fit an image list of %d x %d images", Strip.Width(),
                   Strip.Height(), FWidth, FHeight));
    std::vector<std::unique_ptr<TBitmap32>> Images;
    // A 48 x 16 strip in a 16 x 16 list is cut at Left 0, 16 and 32.
    for (int Left = 0; Left < Strip.Width(); Left += FWidth) {
        auto Image = NewImage(FWidth, FHeight);
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X) Image->SetPixel(X, Y, Strip.Pixel(Left + X, Y));
        Images.push_back(std::move(Image));
    }
    return Images;
}

int TCustomImageList::Add(const TBitmap32& Image, const TBitmap32* Mask) {
    if (Mask && (Mask->Width() != Image.Width() || Mask->Height() != Image.Height()))
        throw EInvalidArgument(Format("Mask of %d x %d does not match its image of %d x %d",
                                      Mask->Width(), Mask->Height(), Image.Width(),
                                      Image.Height()));
    auto Images = Split(Image);
    if (Mask) {
        for (std::size_t I = 0; I < Images.size(); ++I)
            for (int Y = 0; Y < FHeight; ++Y)
                for (int X = 0; X < FWidth; ++X)
                    if ((Mask->Pixel(int(I) * FWidth + X, Y) & 0x00FFFFFFu) != 0)
                        Images[I]->SetPixel(X, Y, 0);
    }
    // Taken before appending: with 5 images held, a strip of 3 returns 5 and fills indexes 5 to 7.
    const int First = Count();
    for (auto& I : Images) FImages.push_back(std::move(I));
    Change();
    return First;
}

int TCustomImageList::AddMasked(const TBitmap32& Image, TColor MaskColor) {
    auto Images = Split(Image);
    // One key serves the whole strip, taken from the bottom-left pixel of the strip and not of
    // each image. Alpha is masked off here and in the comparison, so pixels match by colour alone.
    const TColor32 Key =
        (MaskColor == clDefault ? Image.Pixel(0, Image.Height() - 1) : Color32(MaskColor)) &
        0x00FFFFFFu;
    for (auto& I : Images)
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X)
                if ((I->Pixel(X, Y) & 0x00FFFFFFu) == Key) I->SetPixel(X, Y, 0);
    const int First = Count();
    for (auto& I : Images) FImages.push_back(std::move(I));
    Change();
    return First;
}

int TCustomImageList::AddFromPNG(const std::string& FileName) {
    std::unique_ptr<TBitmap32> Strip;
    LoadGraphicFile(FileName, [&Strip](TMemoryStream& File) {
        Strip = DecodePNG(std::span<const std::uint8_t>(File.Memory(), std::size_t(File.Size())));
    });
    // Add's size error knows nothing of the file, so it is raised again with the name in front.
    try {
        return Add(*Strip);
    } catch (const EInvalidArgument& E) {
        throw EInvalidArgument(Format("Cannot add \"%s\": %s", FileName, E.Message()));
    }
}

void TCustomImageList::Replace(int Index, const TBitmap32& Image) {
    CheckIndex(Index, "Replace");
    auto Images = Split(Image);
    // Split accepts strips, so a bitmap several images wide has to be refused here, before the old
    // image is dropped.
    if (Images.size() != 1)
        throw EInvalidArgument(Format("Replace takes one image of %d x %d, not a strip of %d",
                                      FWidth, FHeight, int(Images.size())));
    FImages[std::size_t(Index)] = std::move(Images.front());
    Change();
}

void TCustomImageList::Delete(int Index) {
    CheckIndex(Index, "Delete");
    // Later images move down by one: deleting index 1 of 4 turns 2 and 3 into 1 and 2, so indexes
    // kept elsewhere must be adjusted.
    FImages.erase(FImages.begin() + Index);
    Change();
}

void TCustomImageList::Clear() {
    if (FImages.empty()) return;
    FImages.clear();
    Change();
}

bool TCustomImageList::GetBitmap(int Index, TBitmap32& Image) const {
    // On false, Image keeps its previous contents.
    if (Index < 0 || Index >= Count()) return false;
    Image.Assign(*FImages[std::size_t(Index)]);
    return true;
}

void TCustomImageList::Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled) const {
    if (Index < 0 || Index >= Count()) return;
    const TBitmap32& Image = *FImages[std::size_t(Index)];
    const TRect Dest = Bounds(X, Y, FWidth, FHeight);
    if (Enabled) {
        DrawPicturePixels(Canvas, Dest, Image, pbAlpha);
        return;
    }
    // The grey version is built anew for each disabled draw, leaving the stored image in colour.
    TBitmap32 Grey(FWidth, FHeight);
    for (int Row = 0; Row < FHeight; ++Row)
        for (int Col = 0; Col < FWidth; ++Col)
            Grey.SetPixel(Col, Row, Greyed(Image.Pixel(Col, Row)));
    DrawPicturePixels(Canvas, Dest, Grey, pbAlpha);
}

void TCustomImageList::Change() {
    CallEvent(OnChange, this);
}

void TCustomImageList::CheckIndex(int Index, const char* Operation) const {
    if (Index < 0 || Index >= Count())
        throw EListError(
            Format("Image list %s: index %d out of range (%d images)", Operation, Index, Count()));
}

}  // namespace morvane
