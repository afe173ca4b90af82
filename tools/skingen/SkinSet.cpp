/*
 * Collects the generated images with their paths and save options, and cuts a whole picture into
 * nine separately stored pieces.
 */
#include "SkinSet.h"

namespace morvane::skingen {

// Ordered down each column, left to right. AddNineSlice and the contact sheet both index it as 3 *
// column + row, so they must change together.
const char* const NineSliceSuffixes[9] = {"_tl", "_ml", "_bl", "_tm", "_mm",
                                          "_bm", "_tr", "_mr", "_br"};

std::unique_ptr<TBitmap32> Crop(const TBitmap32& source, const TRect& r) {
    auto piece = std::make_unique<TBitmap32>(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            piece->SetPixel(x, y, source.Pixel(r.Left + x, r.Top + y));
    piece->SetDrawMode(dmBlend);
    return piece;
}

void SkinSet::Add(std::string path, std::unique_ptr<TBitmap32> bitmap, TPNGSaveOptions options) {
    // One fixed compression level, so a rerun writes the same bytes.
    options.CompressionLevel = 9;
    FImages.push_back({std::move(path), std::move(bitmap), std::move(options)});
}

void SkinSet::AddNineSlice(const std::string& prefix, const TBitmap32& whole, NineSliceGrid g) {
    // Neighbouring entries bound one column: a width of 20 with margins of 6 gives 0, 6, 14, 20,
    // so columns of 6, 8 and 6.
    const int xs[4] = {0, g.Left, whole.Width() - g.Right, whole.Width()};
    const int ys[4] = {0, g.Top, whole.Height() - g.Bottom, whole.Height()};
    int k = 0;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            Add(prefix + NineSliceSuffixes[k++] + ".png",
                Crop(whole, {xs[col], ys[row], xs[col + 1], ys[row + 1]}));
}

}  // namespace morvane::skingen
