// The canvas's shapes: lines, rectangles, rounded rectangles, ellipses, focus rectangles and
// 3-D edges.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gfx/Coords.h"

namespace morvane {
namespace {

// Pen widths are held to a range where the shape arithmetic cannot overflow.
constexpr int kPenLimit = 1 << 16;

// The part of the canvas that can change: the clip region's bounds in canvas coordinates.
TRect ReachOf(const TCanvas& canvas) {
    const TBitmap32* target = canvas.Target();
    if (!target) return {};
    const TPoint o = canvas.Origin();
    return IntersectRect(canvas.ClipRect(), OffsetRect(target->BoundsRect(), -o.X, -o.Y));
}

struct TSpan {
    int L = 0, R = 0;
    bool Empty() const { return R <= L; }
};

// The corner ellipses of a rounded rectangle. A pixel belongs to the shape when its centre lies
// inside an ellipse a quarter pixel smaller than the corner box, which gives the stepped corners
// of the classic platform (a 6 × 6 corner cuts two pixels from the first row, one from the
// second).
struct TCorners {
    int W = 0, H = 0;

    TCorners(const TRect& r, int ew, int eh)
        : W(std::clamp(ew, 0, r.Width())), H(std::clamp(eh, 0, r.Height())) {
        if (W == 0 || H == 0) W = H = 0;
    }

    // How far row j (counted from the nearer horizontal edge, j < H / 2) is indented.
    int Inset(int j) const {
        const double rx = W / 2.0 - 0.25, ry = H / 2.0 - 0.25;
        const double dy = j + 0.5 - H / 2.0;
        const double t = std::max(0.0, 1 - (dy / ry) * (dy / ry));
        const double inset = std::ceil(W / 2.0 - rx * std::sqrt(t) - 0.5 - 1e-9);
        return std::clamp(int(inset), 0, W / 2);
    }

    // The run of row y of rounded rectangle r (empty outside it).
    TSpan Row(const TRect& r, int y) const {
        if (y < r.Top || y >= r.Bottom) return {};
        const int fromTop = y - r.Top, fromBottom = r.Bottom - 1 - y;
        int inset = 0;
        if (fromTop < H / 2)
            inset = Inset(fromTop);
        else if (fromBottom < H / 2)
            inset = Inset(fromBottom);
        return {r.Left + inset, r.Right - inset};
    }
};

// Dash patterns of the cosmetic pens, as alternating on and off lengths.
bool PatternOn(TPenStyle style, std::int64_t k) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {1, 1};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const auto on = [k](const auto& pattern) {
        int total = 0;
        for (int len : pattern) total += len;
        int pos = int(k % total);
        for (std::size_t i = 0; i < std::size(pattern); ++i) {
            if (pos < pattern[i]) return i % 2 == 0;
            pos -= pattern[i];
        }
        return false;
    };
    switch (style) {
        case psDash:
            return on(kDash);
        case psDot:
            return on(kDot);
        case psDashDot:
            return on(kDashDot);
        case psDashDotDot:
            return on(kDashDotDot);
        default:
            return true;
    }
}

// The pixels of the line from a towards b, b excluded: step k of the longer axis moves one
// pixel, the other coordinate is rounded to nearest (halves away from a). Only steps whose
// position on the longer axis lies in [lo, hi] are visited.
template <class Visit>
void LinePixels(TPoint a, TPoint b, int lo, int hi, int loOther, int hiOther, Visit visit) {
    using Wide = __int128;
    const std::int64_t dx = std::int64_t(b.X) - a.X, dy = std::int64_t(b.Y) - a.Y;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady, m = xMajor ? ady : adx;
    const int major0 = xMajor ? a.X : a.Y, other0 = xMajor ? a.Y : a.X;
    const int smajor = xMajor ? sx : sy, sother = xMajor ? sy : sx;
    // Steps whose major coordinate lies in [lo, hi].
    std::int64_t kFrom = smajor > 0 ? std::int64_t(lo) - major0 : std::int64_t(major0) - hi;
    std::int64_t kTo = smajor > 0 ? std::int64_t(hi) - major0 : std::int64_t(major0) - lo;
    kFrom = std::max<std::int64_t>(kFrom, 0);
    kTo = std::min<std::int64_t>(kTo, n - 1);
    for (std::int64_t k = kFrom; k <= kTo; ++k) {
        const std::int64_t step = std::int64_t((Wide(2) * k * m + n) / (Wide(2) * n));
        const std::int64_t other = other0 + sother * step;
        if (other < loOther || other > hiOther) continue;
        const int major = int(major0 + smajor * k);
        if (xMajor)
            visit(k, major, int(other));
        else
            visit(k, int(other), major);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lines

void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPos, to{x, y};
    FPenPos = to;
    if (!FTarget || FPen.Style() == psClear || from == to) return;
    const int w = std::min(FPen.Width(), kPenLimit);
    const TRect reach = ReachOf(*this);
    if (reach.IsEmpty()) return;
    const TColor32 color = Color32(FPen.Color());
    const TPenMode mode = FPen.Mode();
    const bool xMajor =
        std::abs(std::int64_t(to.X) - from.X) >= std::abs(std::int64_t(to.Y) - from.Y);
    // A pixel at p covers [p - lo, p + hi] on both axes.
    const int lo = w / 2, hi = w - 1 - lo;
    const int minX = reach.Left - hi, maxX = reach.Right - 1 + lo;
    const int minY = reach.Top - hi, maxY = reach.Bottom - 1 + lo;
    const int loMajor = xMajor ? minX : minY, hiMajor = xMajor ? maxX : maxY;
    const int loOther = xMajor ? minY : minX, hiOther = xMajor ? maxY : maxX;

    if (w == 1) {
        const TPenStyle style = FPen.Style();
        LinePixels(from, to, loMajor, hiMajor, loOther, hiOther,
                   [&](std::int64_t k, int px, int py) {
                       if (PatternOn(style, k)) PaintSpan(py, px, px + 1, color, mode);
                   });
        return;
    }
    // A wide pen is a square brush moved along the line; the covered runs are collected per
    // row first, so every pixel is written once (which matters for the inverting modes).
    // Wide pens draw solid lines whatever their style.
    std::vector<TSpan> rows(std::size_t(reach.Height()));
    LinePixels(from, to, loMajor, hiMajor, loOther, hiOther, [&](std::int64_t, int px, int py) {
        for (int ry = std::max(py - lo, reach.Top); ry <= std::min(py + hi, reach.Bottom - 1);
             ++ry) {
            TSpan& s = rows[std::size_t(ry - reach.Top)];
            if (s.Empty())
                s = {px - lo, px + hi + 1};
            else
                s = {std::min(s.L, px - lo), std::max(s.R, px + hi + 1)};
        }
    });
    for (int ry = reach.Top; ry < reach.Bottom; ++ry) {
        const TSpan& s = rows[std::size_t(ry - reach.Top)];
        if (!s.Empty()) PaintSpan(ry, s.L, s.R, color, mode);
    }
}

// ---------------------------------------------------------------------------------------------
// Rectangles, rounded rectangles and ellipses

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const TRect r = ClampRect({x1, y1, x2, y2});
    const TPenStyle style = FPen.Style();
    const bool dashed =
        style == psDash || style == psDot || style == psDashDot || style == psDashDotDot;
    if (!dashed || FPen.Width() > 1) {
        PaintRoundRect(r, 0, 0);
        return;
    }
    if (!FTarget || r.IsEmpty()) return;
    if (FBrush.Style() != bsClear)
        PaintRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, Color32(FBrush.Color()),
                  FPen.Mode());
    // The dashes run clockwise from the top-left corner, continuing round the corners.
    const TColor32 color = Color32(FPen.Color());
    const TPenMode mode = FPen.Mode();
    const TRect reach = ReachOf(*this);
    const std::int64_t w = r.Width() - 1, h = r.Height() - 1;
    const auto dot = [&](std::int64_t k, int x, int y) {
        if (PatternOn(style, k)) PaintSpan(y, x, x + 1, color, mode);
    };
    const int xFrom = std::max(r.Left, reach.Left), xTo = std::min(r.Right, reach.Right);
    const int yFrom = std::max(r.Top, reach.Top), yTo = std::min(r.Bottom, reach.Bottom);
    if (w == 0 || h == 0) {  // a single line
        for (int y = yFrom; y < yTo; ++y)
            for (int x = xFrom; x < xTo; ++x) dot((x - r.Left) + (y - r.Top), x, y);
        return;
    }
    const int right = r.Right - 1, bottom = r.Bottom - 1;
    for (int x = xFrom; x < std::min(xTo, right); ++x) dot(x - r.Left, x, r.Top);
    for (int y = yFrom; y < std::min(yTo, bottom); ++y) dot(w + (y - r.Top), right, y);
    for (int x = std::max(xFrom, r.Left + 1); x < xTo; ++x) dot(w + h + (right - x), x, bottom);
    for (int y = std::max(yFrom, r.Top + 1); y < yTo; ++y) dot(2 * w + h + (bottom - y), r.Left, y);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
    PaintRoundRect(ClampRect({x1, y1, x2, y2}), w, h);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const TRect r = ClampRect({x1, y1, x2, y2});
    PaintRoundRect(r, r.Width(), r.Height());
}

void TCanvas::PaintRoundRect(const TRect& r, int ew, int eh) {
    if (!FTarget || r.IsEmpty()) return;
    const bool pen = FPen.Style() != psClear, brush = FBrush.Style() != bsClear;
    const TRect reach = ReachOf(*this);
    if ((!pen && !brush) || reach.IsEmpty()) return;
    const TPenMode mode = FPen.Mode();
    const TColor32 penColor = Color32(FPen.Color()), brushColor = Color32(FBrush.Color());

    if (!pen) {
        // Without a pen the filled shape is one pixel smaller, as on the classic platform.
        const TRect f{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
        const TCorners c(f, ew, eh);
        for (int y = std::max(f.Top, reach.Top); y < std::min(f.Bottom, reach.Bottom); ++y) {
            const TSpan s = c.Row(f, y);
            PaintSpan(y, s.L, s.R, brushColor, mode);
        }
        return;
    }
    // A row is outline up to the interior run and after it; the interior takes the brush.
    const auto band = [&](int y, TSpan s, TSpan in) {
        in = {std::max(in.L, s.L), std::min(in.R, s.R)};
        if (in.Empty()) {
            PaintSpan(y, s.L, s.R, penColor, mode);
            return;
        }
        PaintSpan(y, s.L, in.L, penColor, mode);
        if (brush) PaintSpan(y, in.L, in.R, brushColor, mode);
        PaintSpan(y, in.R, s.R, penColor, mode);
    };

    const int w = std::min(FPen.Width(), kPenLimit);
    if (w == 1) {
        // The outline is the shape's pixels with a neighbour (left, right, up or down) outside.
        const TCorners c(r, ew, eh);
        for (int y = std::max(r.Top, reach.Top); y < std::min(r.Bottom, reach.Bottom); ++y) {
            const TSpan s = c.Row(r, y), up = c.Row(r, y - 1), down = c.Row(r, y + 1);
            TSpan in;
            if (!up.Empty() && !down.Empty())
                in = {std::max({s.L + 1, up.L, down.L}), std::min({s.R - 1, up.R, down.R})};
            band(y, s, in);
        }
        return;
    }
    // A wide pen is centred on the one-pixel outline (or kept inside r for psInsideFrame); its
    // band lies between an outer and an inner rounded rectangle with concentric corners.
    TRect outer = r;
    int outerW = ew, outerH = eh;
    if (FPen.Style() != psInsideFrame) {
        const int lo = w / 2, hi = w - 1 - lo;
        outer = {r.Left - lo, r.Top - lo, r.Right + hi, r.Bottom + hi};
        if (ew > 0 && eh > 0) {
            outerW = std::min(ew, r.Width()) + w - 1;
            outerH = std::min(eh, r.Height()) + w - 1;
        }
    }
    const TCorners oc(outer, outerW, outerH);
    const TRect inner = InflateRect(outer, -w, -w);
    const TCorners ic(inner.IsEmpty() ? TRect{} : inner, std::max(0, oc.W - 2 * w),
                      std::max(0, oc.H - 2 * w));
    for (int y = std::max(outer.Top, reach.Top); y < std::min(outer.Bottom, reach.Bottom); ++y)
        band(y, oc.Row(outer, y), inner.IsEmpty() ? TSpan{} : ic.Row(inner, y));
}

// ---------------------------------------------------------------------------------------------
// Focus rectangles and edges

void TCanvas::DrawFocusRect(const TRect& rect) {
    const TRect r = ClampRect(rect);
    if (!FTarget || r.IsEmpty()) return;
    const TRect reach = ReachOf(*this);
    // Every other pixel of the outline is inverted (those with x + y even), each exactly once,
    // so a second call restores the pixels.
    const auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) PaintSpan(y, x, x + 1, 0x00FFFFFFu, pmXor);
    };
    const int xFrom = std::max(r.Left, reach.Left), xTo = std::min(r.Right, reach.Right);
    const int yFrom = std::max(r.Top + 1, reach.Top), yTo = std::min(r.Bottom - 1, reach.Bottom);
    for (int x = xFrom; x < xTo; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = yFrom; y < yTo; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
}

bool TCanvas::DrawEdge(TRect& r, unsigned edge, unsigned flags) {
    if (flags & BF_DIAGONAL) return false;  // diagonal edges are not drawn
    TRect rc = r;
    // One layer of the edge: the top and left lines stop short of the corners that the bottom
    // and right lines own.
    const auto layer = [&](TColor topLeft, TColor bottomRight) {
        if (rc.IsEmpty()) return;
        const TColor32 tl = Color32(topLeft), br = Color32(bottomRight);
        const int right = (flags & BF_RIGHT) ? rc.Right - 1 : rc.Right;
        const int bottom = (flags & BF_BOTTOM) ? rc.Bottom - 1 : rc.Bottom;
        if (flags & BF_TOP) PaintRect({rc.Left, rc.Top, right, rc.Top + 1}, tl, pmCopy);
        if (flags & BF_LEFT) PaintRect({rc.Left, rc.Top, rc.Left + 1, bottom}, tl, pmCopy);
        if (flags & BF_BOTTOM) PaintRect({rc.Left, rc.Bottom - 1, rc.Right, rc.Bottom}, br, pmCopy);
        if (flags & BF_RIGHT) PaintRect({rc.Right - 1, rc.Top, rc.Right, rc.Bottom}, br, pmCopy);
        if (flags & BF_LEFT) ++rc.Left;
        if (flags & BF_TOP) ++rc.Top;
        if (flags & BF_RIGHT) --rc.Right;
        if (flags & BF_BOTTOM) --rc.Bottom;
    };
    const bool mono = flags & BF_MONO, flat = flags & BF_FLAT;
    if (edge & BDR_OUTER) {
        if (mono)
            layer(clWindowFrame, clWindowFrame);
        else if (flat)
            layer(clBtnShadow, clBtnShadow);
        else if (edge & BDR_RAISEDOUTER)
            layer(cl3DLight, cl3DDkShadow);
        else
            layer(clBtnShadow, clBtnHighlight);
    }
    if (edge & BDR_INNER) {
        if (mono)
            layer(clWindow, clWindow);
        else if (flat)
            layer(clBtnFace, clBtnFace);
        else if (edge & BDR_RAISEDINNER)
            layer(clBtnHighlight, clBtnShadow);
        else
            layer(cl3DDkShadow, cl3DLight);
    }
    if ((flags & BF_MIDDLE) && !rc.IsEmpty())
        PaintRect(rc, Color32(mono ? clWindow : clBtnFace), pmCopy);
    if (flags & BF_ADJUST) r = rc;
    return true;
}

}  // namespace morvane
