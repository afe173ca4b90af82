#pragma once
// TCanvas: GDI-style drawing on a region of a TBitmap32.
//
// A canvas draws on a target bitmap through an origin (canvas point (0, 0) sits at Origin in the
// target) and a clip region kept in canvas coordinates. Canvas drawing writes opaque pixels
// (alpha 255). An unattached canvas measures text but draws nothing.
//
// Shapes follow GDI: FillRect covers the half-open rectangle; Rectangle and RoundRect outline
// with the pen and fill with the brush (nothing filled when the brush is clear); LineTo does
// not draw the end point.
//
// Shapes, clipping, copies and pen/brush live in Canvas.cpp; text (TextOut, DrawText and the
// text free functions) in CanvasText.cpp; drawing pictures (Draw, StretchDraw) in Graphic.cpp.

#include <memory>
#include <string>
#include <string_view>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Color32.h"
#include "gfx/Font.h"
#include "gfx/GdiConst.h"
#include "gfx/Region.h"

namespace morvane {

class TBitmap32;
class TGraphic;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// pmCopy draws the pen colour; pmXor inverts what is there by the pen colour; pmNot inverts it.
enum TPenMode { pmCopy, pmXor, pmNot, pmMerge, pmMask };

class MORVANE_API TPen : public TPersistent {
  public:
    void Assign(const TPersistent& source) override;
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    int Width() const { return FWidth; }
    void SetWidth(int w);  // values below 1 count as 1
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle s);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode m);
    TNotifyEvent OnChange;

private:
    void Changed();
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear };

class MORVANE_API TBrush : public TPersistent {
  public:
    void Assign(const TPersistent& source) override;
    TColor Color() const { return FColor; }
    void SetColor(TColor c);  // also makes a clear brush solid, as the classic platform does
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle s);
    TNotifyEvent OnChange;

private:
    void Changed();
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class MORVANE_API TCanvas : public TPersistent {
  public:
    TCanvas();
    explicit TCanvas(TBitmap32& target);  // the whole bitmap, origin (0, 0)
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Attaches to Target: canvas (0, 0) at Origin; Clip is given in target coordinates and is
    // also limited to the bitmap. Detach leaves the canvas drawing nothing.
    void Attach(TBitmap32* target, TPoint origin, const TRegion& clip);
    void Attach(TBitmap32* target, TPoint origin, const TRect& clip);
    void Detach();
    bool HandleAllocated() const { return FTarget != nullptr; }
    TBitmap32* Target() const { return FTarget; }
    TPoint Origin() const { return FOrigin; }

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font) { FFont.Assign(font); }

    // Clipping, in canvas coordinates.
    TRect ClipRect() const;                      // bounds of the clip region
    const TRegion& ClipRegion() const { return FClip; }  // in target coordinates
    void SetClipRect(const TRect& r);            // replaces the clip (still limited to the target)
    void ExcludeClipRect(const TRect& r);
    void IntersectClipRect(const TRect& r);

    // Text state used by TextOut/DrawText: the colour comes from Font().Color(); the background
    // mode decides whether the text cell is first filled with the brush (OPAQUE) or not.
    int BkMode() const { return FBkMode; }
    void SetBkMode(int mode) { FBkMode = mode; }

    // Shapes.
    void FillRect(const TRect& r);   // brush colour; nothing when the brush is clear
    void FrameRect(const TRect& r);  // one pixel inside r in the brush colour
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Corner ellipses of w × h.
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint p) { FPenPos = p; }
    TColor Pixels(int x, int y) const;  // clNone outside the clip or when unattached
    void SetPixels(int x, int y, TColor c);
    // Dotted XOR rectangle: drawing it twice restores the pixels.
    void DrawFocusRect(const TRect& r);
    // The 3-D edges of the classic look (BDR_…, BF_…); BF_ADJUST shrinks r by what was drawn.
    bool DrawEdge(TRect& r, unsigned edge, unsigned flags);

    // Copies (opaque): a rectangle of another canvas or of a bitmap into DestRect of this one.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& src);
    void CopyRect(const TRect& dest, const TBitmap32& source, const TRect& src);

    // Pictures: blended by their alpha where they have one (implemented in Graphic.cpp).
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& r, const TGraphic& graphic);

    // Text (CanvasText.cpp).
    void TextOut(int x, int y, std::string_view text);
    void TextRect(const TRect& r, int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    TSize TextExtent(std::string_view text) const;
    // DrawText with the usual DT_ formats; returns the height of the text drawn (or measured
    // with DT_CALCRECT, which sets r's right and bottom instead of drawing).
    int DrawText(std::string_view text, TRect& r, unsigned format);

private:
    // The device-context functions that draw with something other than the canvas's own pen
    // and brush reach the painting helpers below.
    friend int FillRect(TCanvas* dc, const TRect& r, TColor brushColor);
    friend int FrameRect(TCanvas* dc, const TRect& r, TColor brushColor);
    friend bool BitBlt(TCanvas* dest, int x, int y, int width, int height, TCanvas* source, int sx,
                       int sy, unsigned rop);

    // A rectangle in canvas coordinates moved to target coordinates.
    TRect Placed(const TRect& r) const;
    // Writes the half-open run [x1, x2) of canvas row y, or a rectangle, through the clip
    // region by pen mode; the pixels become opaque.
    void PaintSpan(int y, int x1, int x2, TColor32 color, TPenMode mode);
    void PaintRect(const TRect& r, TColor32 color, TPenMode mode);
    // The rounded rectangle of Rectangle, RoundRect and Ellipse: pen outline and brush fill.
    void PaintRoundRect(const TRect& r, int ellipseWidth, int ellipseHeight);
    // The part src (target coordinates of source) copied into dest (canvas coordinates) by a
    // raster operation; nearest-pixel scaling when the sizes differ.
    bool Blit(const TRect& dest, const TBitmap32* source, const TRect& src, unsigned rop);

    TBitmap32* FTarget = nullptr;
    TPoint FOrigin;
    TRegion FClip;  // target coordinates
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TPoint FPenPos;
    int FBkMode = OPAQUE;
};

// Device-context style free functions: a device context is a canvas.
using HDC = TCanvas*;
// What the clip functions return: the kind of clip region left, or RGN_ERROR.
constexpr int RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;
MORVANE_API int SetBkMode(HDC dc, int mode);  // returns the previous mode
MORVANE_API TColor SetTextColor(HDC dc, TColor color);
MORVANE_API int FillRect(HDC dc, const TRect& r, TColor brushColor);
MORVANE_API int FrameRect(HDC dc, const TRect& r, TColor brushColor);
MORVANE_API bool DrawEdge(HDC dc, TRect& r, unsigned edge, unsigned flags);
MORVANE_API bool DrawFocusRect(HDC dc, const TRect& r);
MORVANE_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
MORVANE_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
MORVANE_API bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                        unsigned rop);
MORVANE_API bool RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
// Text free functions (CanvasText.cpp).
MORVANE_API int DrawText(HDC dc, std::string_view text, TRect& r, unsigned format);
MORVANE_API bool TextOut(HDC dc, int x, int y, std::string_view text);
MORVANE_API bool GetTextExtentPoint32(HDC dc, std::string_view text, TSize& size);
// How many leading characters (code points) of text fit into maxExtent; the extent of the whole
// text goes to size, and each character's end position to dx when given.
MORVANE_API bool GetTextExtentExPoint(HDC dc, std::string_view text, int maxExtent, int* fit,
                                      int* dx, TSize& size);

}  // namespace morvane
