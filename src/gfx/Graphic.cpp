// TGraphic's shared behaviour and the one routine that puts picture pixels on a canvas
// (TCanvas::Draw and TCanvas::StretchDraw end here).

#include "gfx/Graphic.h"

#include "core/Streams.h"
#include "gfx/Canvas.h"
#include "gfx/PixelRows.h"
#include "gfx/Resample.h"

namespace morvane {

// Loads and saves pictures through memory streams and copies their pixels onto a canvas. The
// canvas methods skip empty pictures and call the picture's own Draw; DrawPicturePixels then moves
// the destination into target coordinates, cuts it against each clip rectangle and hands the rows
// to CombineRow, which applies the blend.
void TGraphic::LoadFromFile(const std::string& FileName) {
    LoadGraphicFile(FileName, [this](TMemoryStream& File) { LoadFromStream(File); });
}

void TGraphic::SaveToFile(const std::string& FileName) const {
    TMemoryStream data;
    SaveToStream(data);
    data.SaveToFile(FileName);
}

void TGraphic::SetTransparent(bool Value) {
    // Setting the value it already has is no change, so OnChange stays quiet.
    if (Value == FTransparent) return;
    FTransparent = Value;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange) OnChange(this);
}

std::vector<std::uint8_t> TGraphic::ReadToEnd(TStream& Stream) {
    // A position beyond the end gives a negative count, which is read as no bytes.
    const std::int64_t count = Stream.Size() - Stream.Position();
    std::vector<std::uint8_t> data(std::size_t(count > 0 ? count : 0));
    Stream.ReadBuffer(data.data(), std::int64_t(data.size()));
    return data;
}

void LoadGraphicFile(const std::string& FileName, const std::function<void(TMemoryStream&)>& Load) {
    TMemoryStream file;
    file.LoadFromFile(FileName);
    try {
        // Opening the file happens before the try, so its errors pass through untouched; an
        // EInvalidGraphic raised by Load gains the file name.
        Load(file);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(Format("Cannot load \"%s\": %s", FileName, e.Message()));
    }
}

namespace {

void CombineRow(TColor32* dst, const TColor32* src, int count, TPictureBlend blend, TColor32 key) {
    switch (blend) {
        case pbOpaque:
            // Forcing the top byte makes the result opaque: 0x40102030 is stored as 0xFF102030.
            for (int i = 0; i < count; ++i) dst[i] = src[i] | 0xFF000000u;
            break;
        case pbAlpha:
            MergeRow(dst, src, std::size_t(count), 255);
            break;
        case pbColorKey:
            // The key loses its alpha here because the comparison below looks at the colour bits
            // alone.
            key &= 0x00FFFFFFu;
            for (int i = 0; i < count; ++i)
                if ((src[i] & 0x00FFFFFFu) != key) dst[i] = src[i] | 0xFF000000u;
            break;
    }
}

}  // namespace

void DrawPicturePixels(TCanvas& Canvas, const TRect& Dest, const TBitmap32& Pixels,
                       TPictureBlend Blend, TColor32 Key) {
    TBitmap32* target = Canvas.Target();
    if (target == nullptr || Pixels.Empty() || Dest.IsEmpty()) return;
    // A bitmap drawn onto itself is read from a copy, so no pixel is read after it was written.
    TBitmap32 copy;
    const TBitmap32* source = &Pixels;
    if (target == &Pixels) {
        CopyPixels(Pixels, copy);
        // CopyPixels carries over size and pixels but not the filter, which the stretching below
        // reads from the source.
        copy.SetStretchFilter(Pixels.StretchFilter());
        source = &copy;
    }
    const TPoint origin = Canvas.Origin();
    const TRect placed = OffsetRect(Dest, origin.X, origin.Y);
    const bool scaled = placed.Width() != source->Width() || placed.Height() != source->Height();
    std::vector<TColor32> stretched;
    for (const TRect& clip : Canvas.ClipRegion().Rects()) {
        // Clip rectangles and placed are both in target coordinates, so area can index the
        // target's rows directly.
        const TRect area = IntersectRect(clip, placed);
        if (area.IsEmpty()) continue;
        const TColor32* src;
        std::size_t stride;
        if (scaled) {
            // The buffer receives just the visible area, so its rows are area.Width() long and its
            // first pixel is the area's top-left.
            StretchPixels(*source, source->BoundsRect(), placed, area, source->StretchFilter(),
                          stretched);
            src = stretched.data();
            stride = std::size_t(area.Width());
        } else {
            // Unscaled pixels are read in place, skipping what was clipped. With placed.Left at -5
            // and area.Left at 0, reading starts at source column 5.
            src = source->ScanLine(area.Top - placed.Top) + (area.Left - placed.Left);
            stride = std::size_t(source->Width());
        }
        for (int y = area.Top; y < area.Bottom; ++y)
            CombineRow(target->ScanLine(y) + area.Left, src + std::size_t(y - area.Top) * stride,
                       area.Width(), Blend, Key);
    }
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, r);
}

}  // namespace morvane
