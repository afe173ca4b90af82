// TMVWinControl: properties, rendering, showing and the messages that make the image stale.

#include "foundation/MVBase.h"

#include <algorithm>

#include "gfx/Canvas.h"
#include "gfx/Color32.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

namespace {

// Paints a control from two bitmaps kept between paints: FBitmap for the interior and FFullBitmap
// for the image with its border. DrawBitmap sizes both through PrepareBitmap and fills them; Paint
// calls it only when ImageCurrent finds the image stale, then ShowImage combines the two and
// copies them to the window. FImageRect records which part of the control, in its own coordinates,
// the bitmaps cover, and the drawing offsets are worked out from it. The BackColor and BorderStyle
// setters redraw at once, while the messages handled here clear FBitmapValid and leave the work to
// the next paint.
int BorderWidthOf(TMVBorderStyle Style) {
    switch (Style) {
        case mbsSingle:
            return 1;
        case mbsDouble:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

TMVWinControl::TMVWinControl(TComponent* AOwner)
    : TCustomControl(AOwner),
      FFullBitmap(std::make_unique<TBitmap32>()),
      FBitmap(std::make_unique<TBitmap32>()) {
    // The image covers the whole control, so erasing first would only be painted over.
    TControlStyle Style = ControlStyle();
    Style.Include(csOpaque);
    SetControlStyle(Style);
}

TMVWinControl::~TMVWinControl() = default;

// The static is built on the first call and then kept, so the returned reference stays valid.
const TClassInfo& TMVWinControl::ClassInfo() {
    using C = TMVWinControl;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TMVWinControl",
        {
            prop::Color("BackColor", &C::BackColor, &C::SetBackColor, clBtnFace),
            prop::Int("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TMVBorderStyle(mbsNone)),
        });
    return Info;
}

// --- Properties -------------------------------------------------------------------------------

void TMVWinControl::SetBackColor(TColor Value) {
    FBackColor = Value;
    // MixColors runs before DrawBitmap so that colours derived from BackColor are up to date when
    // the image is drawn.
    MixColors();
    DrawBitmap();
    Refresh();
}

void TMVWinControl::SetBorderStyle(TMVBorderStyle Value) {
    FBorderStyle = Value;
    // The widths are set before drawing, so the first pass already sizes the interior for the new
    // border.
    SetBorderWidths(BorderWidthOf(Value), BorderWidthOf(Value));
    DrawBitmap();
    Refresh();
}

void TMVWinControl::SetBorderWidths(int Horizontal, int Vertical) {
    Horizontal = std::max(Horizontal, 0);
    Vertical = std::max(Vertical, 0);
    // DrawBorder calls this on each drawing pass; without the early return, unchanged widths would
    // realign the children every time.
    if (Horizontal == FBorderWidthH && Vertical == FBorderWidthV) return;
    FBorderWidthH = Horizontal;
    FBorderWidthV = Vertical;
    FBitmapValid = false;
    Realign();
}

void TMVWinControl::AdjustClientRect(TRect& Rect) const {
    // Negative amounts shrink the rectangle, which keeps aligned children off the border.
    Rect = InflateRect(Rect, -FBorderWidthH, -FBorderWidthV);
}

// --- Rendering --------------------------------------------------------------------------------

void TMVWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    CheckPaintedSize(AWidth, AHeight);
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Clips the control by the client area of each ancestor in screen coordinates, then moves the
// result back to its own. A control 200 wide at Left -30 in a parent whose client area is 100 wide
// gives 30 to 130.
TRect TMVWinControl::VisiblePart() const {
    const TPoint Origin = ClientToScreen({0, 0});
    TRect Seen = Bounds(Origin.X, Origin.Y, std::max(Width(), 0), std::max(Height(), 0));
    for (const TWinControl* P = Parent(); P; P = P->Parent()) {
        const TPoint At = P->ClientToScreen({0, 0});
        Seen = IntersectRect(Seen, OffsetRect(P->ClientRect(), At.X, At.Y));
    }
    // Any empty result becomes the same rectangle, so a control moving about out of sight does not
    // look changed to ImageCurrent.
    if (Seen.IsEmpty()) return Rect(0, 0, 0, 0);
    return OffsetRect(Seen, -Origin.X, -Origin.Y);
}

TRect TMVWinControl::WantedImageRect() const {
    const TRect Whole = Rect(0, 0, std::max(Width(), 0), std::max(Height(), 0));
    return PaintsVisiblePartOnly() && Parent() ? VisiblePart() : Whole;
}

// The whole control in FFullBitmap's coordinates. With 30 to 130 of a 200-wide control covered, it
// runs from -30 to 170, so the left and right border lines fall outside the bitmap.
TRect TMVWinControl::FullImageRect() const {
    return OffsetRect(Rect(0, 0, std::max(Width(), 0), std::max(Height(), 0)), -FImageRect.Left,
                      -FImageRect.Top);
}

// How far into the interior FBitmap starts: with FImageRect.Left 30 and a border of 2 it is 28,
// and with Left 0 it is held at 0.
TPoint TMVWinControl::DrawOrigin() const {
    return {std::max(FImageRect.Left - FBorderWidthH, 0),
            std::max(FImageRect.Top - FBorderWidthV, 0)};
}

// The size of the whole interior, even when FBitmap covers just the visible part of it.
TSize TMVWinControl::InteriorSize() const {
    return {std::max(Width() - 2 * FBorderWidthH, 0), std::max(Height() - 2 * FBorderWidthV, 0)};
}

void TMVWinControl::PrepareBitmap() {
    FImageRect = WantedImageRect();
    const int W = std::max(Width(), 0), H = std::max(Height(), 0);
    // The inner maxima keep right and bottom from passing left and top: a control 1 wide with a
    // border of 2 gives 2 to 2, which is empty, not reversed.
    const TRect Inner =
        IntersectRect(Rect(FBorderWidthH, FBorderWidthV, std::max(W - FBorderWidthH, FBorderWidthH),
                           std::max(H - FBorderWidthV, FBorderWidthV)),
                      FImageRect);
    const int FullW = FImageRect.Width(), FullH = FImageRect.Height();
    const int InnerW = std::max(Inner.Width(), 0), InnerH = std::max(Inner.Height(), 0);
    // Resizing clears a bitmap, so only a size that changed is set.
    if (FFullBitmap->Width() != FullW || FFullBitmap->Height() != FullH)
        FFullBitmap->SetSize(FullW, FullH);
    if (FBitmap->Width() != InnerW || FBitmap->Height() != InnerH) FBitmap->SetSize(InnerW, InnerH);
    // The image counts as stale until DrawBitmap has finished, so an exception while drawing
    // leaves it to be drawn again.
    FBitmapValid = false;
}

void TMVWinControl::Clear() {
    FBitmap->Clear(Color32(FBackColor));
}

void TMVWinControl::DrawBitmap() {
    // A second pass only when DrawBorder chose other border widths than the first was sized for.
    for (int Pass = 0; Pass < 2; ++Pass) {
        // If the first pass starts with width 0 and DrawBorder sets 1, the second is sized for 1
        // and finds the widths unchanged. The limit of two ends the loop even if the widths keep
        // changing.
        const int H = FBorderWidthH, V = FBorderWidthV;
        PrepareBitmap();
        FFullBitmap->Clear(Color32(FBackColor));
        Clear();
        Draw();
        DrawBorder();
        if (H == FBorderWidthH && V == FBorderWidthV) break;
    }
    // Set last, because PrepareBitmap and a change of border widths both clear it.
    FBitmapValid = true;
}

void TMVWinControl::DrawBorder() {
    // The widths are taken from the style again, so others given to SetBorderWidths directly last
    // only until this runs.
    SetBorderWidths(BorderWidthOf(FBorderStyle), BorderWidthOf(FBorderStyle));
    TBitmap32& Full = *FFullBitmap;
    if (FBorderStyle == mbsSingle) {
        Full.FrameRectS(FullImageRect(), Color32(clBtnShadow));
    } else if (FBorderStyle == mbsDouble) {
        TRect R = FullImageRect();
        Full.Canvas().DrawEdge(R, EDGE_SUNKEN, BF_RECT);
    }
}

// Does nothing here. It is called when BackColor is set, after loading and on colour, palette or
// theme changes, but not on a font change or a resize.
void TMVWinControl::MixColors() {}

void TMVWinControl::Draw() {}

// --- Showing ----------------------------------------------------------------------------------

bool TMVWinControl::ImageCurrent() const {
    // The wanted rectangle is worked out afresh because scrolling a parent can change the visible
    // part without resizing this control.
    const TRect Wanted = WantedImageRect();
    return FBitmapValid && Wanted == FImageRect && FFullBitmap->Width() == Wanted.Width() &&
           FFullBitmap->Height() == Wanted.Height();
}

void TMVWinControl::Paint() {
    if (!ImageCurrent()) DrawBitmap();
    ShowImage();
}

// Only the part this paint covers reaches the window, so only that part of the drawing bitmap
// is brought into the full-size one: a control that shows one changed row pays for that row.
void TMVWinControl::ShowImage() {
    TCanvas& Window = Canvas();
    TCanvas& Full = FFullBitmap->Canvas();
    // The drawing bitmap's place in the full one, and the full one's in the control.
    const int X = std::max(FBorderWidthH - FImageRect.Left, 0),
              Y = std::max(FBorderWidthV - FImageRect.Top, 0);
    if (!Window.HandleAllocated()) {
        // No window to show on: the full-size bitmap still receives the whole image.
        FBitmap->DrawTo(Full, X, Y);
        return;
    }
    const TPoint Origin = Window.Origin();
    for (const TRect& Part : Window.ClipRegion().Rects()) {
        // Clip rectangles come in window coordinates; taking off the canvas origin gives control
        // coordinates, and taking off FImageRect's corner gives bitmap ones. A part at 90 with
        // origin 50 and image left 30 lands at 10.
        Full.SetClipRect(OffsetRect(Part, -Origin.X - FImageRect.Left, -Origin.Y - FImageRect.Top));
        FBitmap->DrawTo(Full, X, Y);
    }
    // The full clip is put back because DrawBorder draws on this same canvas later and would
    // otherwise be cut to the last part painted.
    Full.SetClipRect(FFullBitmap->BoundsRect());
    FFullBitmap->DrawTo(Canvas(), FImageRect.Left, FImageRect.Top);
}

// --- Messages ---------------------------------------------------------------------------------

void TMVWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            // Paint covers every pixel.
            Message.Result = 1;
            break;
        case WM_SIZE:
            // The base class handles the message first; the image is then only marked, so several
            // changes before a paint cost one redraw.
            TCustomControl::Dispatch(Message);
            FBitmapValid = false;
            Invalidate();
            break;
        case WM_SYSCOLORCHANGE:
        case WM_PALETTECHANGED:
        case WM_THEMECHANGED:
            TCustomControl::Dispatch(Message);
            MixColors();
            FBitmapValid = false;
            Invalidate();
            break;
        case CM_FONTCHANGED:
            TCustomControl::Dispatch(Message);
            FBitmapValid = false;
            Invalidate();
            break;
        default:
            TCustomControl::Dispatch(Message);
            break;
    }
}

void TMVWinControl::Loaded() {
    TCustomControl::Loaded();
    // Colours are mixed again once the base class has finished loading, so they follow the
    // property values read by then.
    MixColors();
    FBitmapValid = false;
    Invalidate();
}

}  // namespace morvane
