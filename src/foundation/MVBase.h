#pragma once
// TMVWinControl: the base of the skinned controls that paint into an off-screen bitmap (the
// progress bar, switch bar, tab control, tree check list, group box, headers and PNG image),
// together with the helpers of the maker's base package, which this header brings in.
//
// The control keeps two bitmaps: the full-size one, the size of the control, which carries the
// border, and inside the border the drawing bitmap (Bitmap()) that Draw paints and callers may
// draw on directly (or through its Canvas). Rendering and showing are separate steps:
//
//   DrawBitmap   renders now: sizes both bitmaps, fills them with BackColor, calls Draw (on the
//                drawing bitmap) and DrawBorder (on the full-size one), and marks the image
//                current (BitmapValid).
//   Refresh      (TControl's) shows the image: a repaint whose Paint finds the image current
//                and only copies it to the window. Drawing done on Bitmap() since the last
//                render is shown too.
//   Paint        renders first when the image is stale (InvalidateBitmap, a resize, a change
//                of system colours or font), then shows. It may be re-entered from inside Draw:
//                a nested render replaces the image and the outer one carries on over it.
//
// What the base itself paints: its Draw adds nothing, so the interior shows BackColor (a group
// box relies on that); its DrawBorder frames the full-size bitmap by BorderStyle — value 1 one
// pixel in clBtnShadow, value 2 a sunken two-pixel 3-D edge, anything else no border — and sets
// the border widths to match. An override of DrawBorder may set other widths
// (SetBorderWidths); the render is then repeated once at the new interior size and the child
// controls are aligned inside the new border.
//
// When the base calls MixColors: in SetBackColor (before rendering), in Loaded, and when the
// system colours change. Never in its constructor, where an override cannot run yet; a derived
// control whose colours must be ready at once calls it from its own constructor.
//
// The part held: a control whose PaintsVisiblePartOnly answers true keeps in its bitmaps only the
// part of itself that can be seen (ImageRect: the control clipped by the client area of each of
// its parents), so that a control far larger than its form renders and keeps what the form
// shows; its Draw and DrawBorder draw shifted (FullImageRect, DrawOrigin). Moving such a control
// or its parents makes the image stale. Every other control, and one seen whole, holds all of
// itself, as described above.
//
// Child controls are aligned inside the border. Mouse positions, the control's canvas and its
// ClientRect are those of the whole control, border included; the drawing bitmap sits at
// (BorderWidthH, BorderWidthV) in them.
//
// Handlers that derived controls call as inherited behaviour are the GUI library's:
// TMVWinControl::WndProc, CreateParams, GetClientRect, WMLButtonDown, WMLButtonDblClk and
// WMMouseMove reach them through this class.

#include <cstdint>
#include <memory>

#include "core/Export.h"
#include "foundation/MVColors.h"
#include "foundation/MVHelper.h"
#include "foundation/MVRegistry.h"
#include "foundation/StringHelper.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/Controls.h"
#include "gui/streaming/Properties.h"

namespace morvane {

// A byte: 0 no border, 1 a one-pixel, 2 a two-pixel border around the drawing bitmap; any other
// value draws no border. Form files store the number.
using TMVBorderStyle = std::uint8_t;
constexpr TMVBorderStyle mbsNone = 0, mbsSingle = 1, mbsDouble = 2;

class MORVANE_API TMVWinControl : public TCustomControl {
  public:
    explicit TMVWinControl(TComponent* AOwner);
    ~TMVWinControl() override;
    // Refuses a size larger than its off-screen bitmaps may be (CheckPaintedSize).
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // Publishes BackColor (default clBtnFace) and BorderStyle (default 0) besides what the GUI
    // library's controls publish.
    static const TClassInfo& ClassInfo();

    // Initially clBtnFace. The setter stores, calls MixColors, renders and shows.
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    // Initially 0 (none). The setter stores, sets the border widths, renders and shows.
    TMVBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TMVBorderStyle Value);

    // The border's width on the left and right (H) and on the top and bottom (V).
    int BorderWidthH() const { return FBorderWidthH; }
    int BorderWidthV() const { return FBorderWidthV; }
    // For a DrawBorder override that draws a border of its own (negative values count as 0).
    void SetBorderWidths(int Horizontal, int Vertical);

    // True while the bitmaps hold a current image; InvalidateBitmap marks it stale, so that
    // the next Paint renders again.
    bool BitmapValid() const { return FBitmapValid; }
    void InvalidateBitmap() { FBitmapValid = false; }
    // True while the image is current and held for the part that is to be held now (moving the
    // control or its parents may have changed that): Paint renders first when it is not, and
    // so does a control drawing on its image outside a paint.
    bool ImageCurrent() const;

    // The drawing bitmap: the control's size less the border on each side (of the part held).
    TBitmap32& Bitmap() { return *FBitmap; }
    const TBitmap32& Bitmap() const { return *FBitmap; }
    // The full-size bitmap that carries the border (the part held).
    TBitmap32& FullBitmap() { return *FFullBitmap; }
    const TBitmap32& FullBitmap() const { return *FFullBitmap; }

    // The part of the control (in its coordinates) the bitmaps hold, as last prepared.
    TRect ImageRect() const { return FImageRect; }
    // The whole control's rectangle in FullBitmap's coordinates.
    TRect FullImageRect() const;
    // Where the drawing bitmap's pixel (0, 0) lies in the whole interior's coordinates.
    TPoint DrawOrigin() const;
    // The whole interior's size: the control less the border on each side, whatever part the
    // drawing bitmap holds.
    TSize InteriorSize() const;
    // The part of the control that can be seen: its rectangle clipped by the client area of
    // each of its parents (empty when none can be seen).
    TRect VisiblePart() const;

    void DrawBitmap();
    // Fills the drawing bitmap with BackColor.
    void Clear();
    // Sizes both bitmaps for the current bounds and border and marks the image stale; a style
    // change calls it before DrawBitmap.
    void PrepareBitmap();

    // The base package's colour mixing (MixCol of foundation/MVHelper.h).
    static TColor MixCol(TColor C1, TColor C2, int P) { return morvane::MixCol(C1, C2, P); }

    // The window canvas (its ClipRect tells what a paint covers).
    TControlCanvas& GetCanvas() { return Canvas(); }

  protected:
    // Virtual steps, in this order.
    void Paint() override;
    virtual void DrawBorder();
    // Derives the colours a control draws with from its properties; the base has none.
    virtual void MixColors();
    // Paints the drawing bitmap; the base adds nothing to the cleared background.
    virtual void Draw();
    // Whether Draw and DrawBorder draw shifted by DrawOrigin and FullImageRect, so that only the
    // part that can be seen need be held; false in the base.
    virtual bool PaintsVisiblePartOnly() const { return false; }

    void Dispatch(TMessage& Message) override;
    void Loaded() override;
    void AdjustClientRect(TRect& Rect) const override;

  private:
    // Puts the part of the drawing bitmap the canvas's clip covers into the full-size bitmap and
    // copies that to the canvas.
    void ShowImage();
    // The part to hold now: the visible part, or the whole control.
    TRect WantedImageRect() const;

    std::unique_ptr<TBitmap32> FFullBitmap;
    std::unique_ptr<TBitmap32> FBitmap;
    TColor FBackColor = clBtnFace;
    TMVBorderStyle FBorderStyle = mbsNone;
    int FBorderWidthH = 0;
    int FBorderWidthV = 0;
    bool FBitmapValid = false;
    TRect FImageRect;
};

}  // namespace morvane
