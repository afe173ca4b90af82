#pragma once
// TBitmap32: a 32-bit ARGB bitmap (straight alpha) with draw modes, master alpha, stretch
// filters, a GDI-style canvas and text output.
//
// Every operation clips at all four edges; negative positions, empty and inverted rectangles
// draw nothing. Rectangles are half-open (Right and Bottom exclusive).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Color32.h"

namespace morvane {

class TCanvas;
class TFont;

// dmOpaque copies pixels with their alpha; dmBlend mixes them over the target by alpha.
enum TDrawMode { dmOpaque, dmBlend };

// In the bitmap library's ordinal order: sfLanczos is 5.
enum TStretchFilter { sfNearest, sfDraft, sfLinear, sfCosine, sfSpline, sfLanczos, sfMitchell };

class MORVANE_API TBitmap32 {
  public:
    TBitmap32();
    TBitmap32(int width, int height);
    ~TBitmap32();
    TBitmap32(const TBitmap32&) = delete;
    TBitmap32& operator=(const TBitmap32&) = delete;

    // Storage. A size of 0 or less in either direction gives an empty bitmap. Resizing keeps no
    // pixels: the new contents are transparent black.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, FHeight); }
    void SetHeight(int height) { SetSize(FWidth, height); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    TRect BoundsRect() const { return {0, 0, FWidth, FHeight}; }

    TColor32* Bits() { return FBits.data(); }
    const TColor32* Bits() const { return FBits.data(); }
    TColor32* ScanLine(int y) { return FBits.data() + std::size_t(y) * std::size_t(FWidth); }
    const TColor32* ScanLine(int y) const {
        return FBits.data() + std::size_t(y) * std::size_t(FWidth);
    }

    // Unchecked access: the caller keeps 0 <= x < Width, 0 <= y < Height.
    TColor32 Pixel(int x, int y) const { return ScanLine(y)[x]; }
    void SetPixel(int x, int y, TColor32 c) { ScanLine(y)[x] = c; }
    // Checked access: a point outside reads as 0 and is ignored when written.
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
    TColor32 GetPixel(int x, int y) const { return InBounds(x, y) ? Pixel(x, y) : 0; }
    void SetPixelS(int x, int y, TColor32 c) {
        if (InBounds(x, y)) SetPixel(x, y, c);
    }
    // Blends one pixel over the target by its alpha (ignored outside).
    void BlendPixelS(int x, int y, TColor32 c);

    void Clear() { Clear(0); }
    void Clear(TColor32 c);

    // Fills copy the colour (no blending). FillRect and FillRectS both clip.
    void FillRect(int x1, int y1, int x2, int y2, TColor32 c);
    void FillRectS(int x1, int y1, int x2, int y2, TColor32 c) { FillRect(x1, y1, x2, y2, c); }
    void FillRectS(const TRect& r, TColor32 c) { FillRect(r.Left, r.Top, r.Right, r.Bottom, c); }
    // FillRectTS blends the colour by its alpha instead of copying it.
    void FillRectTS(const TRect& r, TColor32 c);
    // A one-pixel frame just inside the rectangle.
    void FrameRectS(int x1, int y1, int x2, int y2, TColor32 c);
    void FrameRectS(const TRect& r, TColor32 c) { FrameRectS(r.Left, r.Top, r.Right, r.Bottom, c); }

    // Copies size, pixels, draw mode, master alpha, stretch filter and font.
    void Assign(const TBitmap32& source);

    TDrawMode DrawMode() const { return FDrawMode; }
    void SetDrawMode(TDrawMode mode) { FDrawMode = mode; }
    // Opacity applied on top of per-pixel alpha whenever the bitmap is drawn (values above 255
    // count as 255).
    unsigned MasterAlpha() const { return FMasterAlpha; }
    void SetMasterAlpha(unsigned alpha) { FMasterAlpha = alpha > 255 ? 255 : alpha; }
    TStretchFilter StretchFilter() const { return FStretchFilter; }
    void SetStretchFilter(TStretchFilter filter) { FStretchFilter = filter; }
    // The bitmap library's ordinal form (value 5 is Lanczos); out-of-range values are ignored.
    void SetStretchFilter(int ordinal);

    // Drawing this bitmap onto another, by this bitmap's draw mode and master alpha.
    void DrawTo(TBitmap32& target, int x, int y) const;
    // Scaled into DestRect with this bitmap's stretch filter.
    void DrawTo(TBitmap32& target, const TRect& destRect) const;
    // The part SrcRect of this bitmap scaled into DestRect.
    void DrawTo(TBitmap32& target, const TRect& destRect, const TRect& srcRect) const;
    // An opaque copy onto a canvas at (x, y) in the canvas's coordinates.
    void DrawTo(TCanvas& target, int x, int y) const;
    // The same operations seen from the target: Draw(x, y, source) draws source onto this.
    void Draw(int x, int y, const TBitmap32& source) { source.DrawTo(*this, x, y); }
    void Draw(const TRect& destRect, const TRect& srcRect, const TBitmap32& source) {
        source.DrawTo(*this, destRect, srcRect);
    }

    // A GDI-style canvas on these pixels, and the font used by the text routines; both are
    // created on first use, so a bitmap that never draws text carries no font.
    TCanvas& Canvas();
    TFont& Font();
    bool HasFont() const { return FFont != nullptr; }

    // Text in the bitmap's font. Textout draws opaque text in the font's colour with the
    // text cell's top-left at (x, y). RenderText draws in Colour, blended by its alpha,
    // anti-aliased unless AALevel is 0.
    void Textout(int x, int y, std::string_view text);
    void TextOut(int x, int y, std::string_view text) { Textout(x, y, text); }
    void RenderText(int x, int y, std::string_view text, int aaLevel, TColor32 colour);
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    TSize TextExtent(std::string_view text);

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor32> FBits;
    TDrawMode FDrawMode = dmOpaque;
    unsigned FMasterAlpha = 255;
    TStretchFilter FStretchFilter = sfNearest;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TFont> FFont;
};

}  // namespace morvane
