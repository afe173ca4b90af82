#pragma once
// The generated images, in the order they are made, each under its path relative to the assets
// folder ("skins/btn_web_def_tl.png").

#include <memory>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace morvane::skingen {

struct SkinImage {
    std::string Path;
    std::unique_ptr<TBitmap32> Bitmap;
    // RGBA, or a palette format whose palette holds every colour of the bitmap.
    TPNGSaveOptions Options;
};

// Where a nine-slice image is cut: the widths of the outer columns and heights of the outer
// rows; the middle column and row take the rest.
struct NineSliceGrid {
    int Left, Top, Right, Bottom;
};

class SkinSet {
  public:
    void Add(std::string path, std::unique_ptr<TBitmap32> bitmap, TPNGSaveOptions options = {});
    // Cuts Whole into nine pieces named Prefix + "_tl.png" ... Prefix + "_br.png", column by
    // column as the skin loaders read them.
    void AddNineSlice(const std::string& prefix, const TBitmap32& whole, NineSliceGrid grid);

    const std::vector<SkinImage>& Images() const { return FImages; }

  private:
    std::vector<SkinImage> FImages;
};

// A copy of the part R of Source.
std::unique_ptr<TBitmap32> Crop(const TBitmap32& source, const TRect& r);

// The nine slice suffixes in loading order (column by column).
extern const char* const NineSliceSuffixes[9];

}  // namespace morvane::skingen
