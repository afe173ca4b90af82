#pragma once
// Image lists: equally sized images addressed by a zero-based index (-1 means none).
//
// Every image is Width × Height pixels with straight alpha and is drawn blended by its alpha.
// A bitmap wider than the list is a strip: it is cut into Width-wide images, left to right.
// Images that do not fit the list's size are refused with EInvalidArgument and the list stays
// as it was; a file that cannot be read raises with the file name, also leaving the list alone.
//
// Drawing an index outside the list draws nothing. A disabled image is drawn greyed: reduced to
// its brightness and at half its opacity, so it fades into any background as disabled glyphs
// of the classic look do.
//
// Image lists are referenced, not owned, by the controls and menus that show them: whoever
// keeps a reference asks for FreeNotification and drops it in Notification(opRemove).

#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gui/kernel/Component.h"

namespace morvane {

class MORVANE_API TCustomImageList : public TComponent {
  public:
    explicit TCustomImageList(TComponent* AOwner);
    // A list of another image size than the default 16 × 16 (CreateSize of the classic library).
    TCustomImageList(TComponent* AOwner, int AWidth, int AHeight);
    ~TCustomImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size empties the list (its images no longer fit). Sizes below 1 raise
    // EInvalidArgument.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int AWidth, int AHeight);
    int Count() const { return static_cast<int>(FImages.size()); }

    // Adds the image, or each image of a strip, and returns the index of the first one added.
    // Image must be Height pixels high and a whole number of images wide. With a Mask (the same
    // size as Image), pixels where the mask is not black are transparent.
    int Add(const TBitmap32& Image, const TBitmap32* Mask = nullptr);
    // Adds Image with every pixel of MaskColor transparent; clDefault takes the colour of the
    // bottom-left pixel, as the classic library does.
    int AddMasked(const TBitmap32& Image, TColor MaskColor);
    // Adds the images of a PNG file (one image or a strip) with their alpha.
    int AddFromPNG(const std::string& FileName);
    // Replaces one image; the index must be in the list.
    void Replace(int Index, const TBitmap32& Image);
    // Raises EListError for an index outside the list.
    void Delete(int Index);
    void Clear();

    // A copy of an image (Width × Height, blending by its alpha); false for an index outside.
    bool GetBitmap(int Index, TBitmap32& Image) const;

    // Draws the image with its top-left at (X, Y) on the canvas, blended by its alpha.
    void Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled = true) const;

    // Fired after every change of the images or of the size.
    TNotifyEvent OnChange;

  protected:
    virtual void Change();

  private:
    // The images of a strip, checked against the list's size; raises before anything changes.
    std::vector<std::unique_ptr<TBitmap32>> Split(const TBitmap32& Strip) const;
    void CheckIndex(int Index, const char* Operation) const;

    int FWidth = 16;
    int FHeight = 16;
    std::vector<std::unique_ptr<TBitmap32>> FImages;
};

class MORVANE_API TImageList : public TCustomImageList {
  public:
    using TCustomImageList::TCustomImageList;
};

}  // namespace morvane
