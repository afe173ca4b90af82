// TTrackBar painting: the channel (with the selection range when the style shows it), the
// ticks and the thumb, in the classic 3-D look or the flat themed one.

#include "gui/widgets/TrackBar.h"

namespace morvane {
namespace {

// Paint lays down the background, then runs the channel, tick and thumb painters in that order, so
// that where they overlap the thumb ends up on top. The painters share only the canvas: each asks
// for its rectangles afresh and checks Themed() for itself, so a change of look or geometry shows
// at the next paint.
constexpr int kTickGap = 2;
constexpr int kTickLength = 3;

// The flat look's colours, matching the themed parts of theme services.
constexpr TColor kThemedChannel = RGB(231, 234, 234), kThemedChannelFrame = RGB(214, 214, 214),
                 kThemedAccent = RGB(0, 120, 215), kThemedHot = RGB(23, 23, 23),
                 kThemedPressed = RGB(204, 204, 204), kThemedTick = RGB(128, 128, 128);

}  // namespace

void TTrackBar::Paint() {
    TCanvas& C = Canvas();
    if (Themed()) {
        ThemeServices().DrawParentBackground(*this, &C);
    } else {
        C.Brush().SetColor(Color());
        C.FillRect(ClientRect());
    }
    PaintChannel(C);
    PaintTicks(C);
    PaintThumb(C);
    // Drawn last, since an earlier focus rectangle would be painted over.
    if (Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS)) C.DrawFocusRect(ClientRect());
}

void TTrackBar::PaintChannel(TCanvas& C) {
    TRect Channel = ChannelRect();
    const bool Sel = SelRangeShown();
    if (Themed()) {
        FillRect(&C, Channel, kThemedChannel);
        FrameRect(&C, Channel, kThemedChannelFrame);
        if (Sel) FillRect(&C, SelRangeRect(), kThemedAccent);
        return;
    }
    C.DrawEdge(Channel, EDGE_SUNKEN, BF_RECT);
    // EDGE_SUNKEN is two pixels thick, so the fill is inset by 2 to leave it visible.
    FillRect(&C, InflateRect(ChannelRect(), -2, -2), clWindow);
    if (Sel) FillRect(&C, SelRangeRect(), clHighlight);
}

void TTrackBar::PaintTicks(TCanvas& C) {
    const std::uint32_t Style = TrackStyle();
    if (Style & TBS_NOTICKS) return;
    // TBS_BOTH outranks TBS_TOP. With neither flag only After holds, with TBS_TOP alone only
    // Before.
    const bool Before = Style & (TBS_TOP | TBS_BOTH);
    const bool After = !(Style & TBS_TOP) || (Style & TBS_BOTH);
    const TRect Thumb = ThumbRect();
    const int ThumbStart = Vertical() ? Thumb.Left : Thumb.Top;
    const int ThumbEnd = Vertical() ? Thumb.Right : Thumb.Bottom;
    const TColor Ink = Themed() ? kThemedTick : clBtnText;
    for (int Pos : TickPositions()) {
        const int At = PositionOffset(Pos);
        // With ThumbStart at 10 the tick runs from 5 up to 8, leaving two pixels free before the
        // thumb.
        if (Before)
            FillRect(
                &C,
                Oriented(At, ThumbStart - kTickGap - kTickLength, At + 1, ThumbStart - kTickGap),
                Ink);
        if (After)
            FillRect(&C,
                     Oriented(At, ThumbEnd + kTickGap, At + 1, ThumbEnd + kTickGap + kTickLength),
                     Ink);
    }
}

void TTrackBar::PaintThumb(TCanvas& C) {
    TRect Thumb = ThumbRect();
    if (Themed()) {
        // The first match wins: a disabled thumb ignores dragging and hovering, and dragging
        // outranks hovering.
        const TColor Fill = !Enabled()  ? kThemedPressed
                            : FDragging ? kThemedPressed
                            : FHotThumb ? kThemedHot
                                        : kThemedAccent;
        FillRect(&C, Thumb, Fill);
        return;
    }
    FillRect(&C, Thumb, clBtnFace);
    C.DrawEdge(Thumb, EDGE_RAISED, BF_RECT);
}

}  // namespace morvane
