// TScrollBar's geometry (arrows, track, thumb) and its classic and themed looks.

#include <algorithm>

#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

// Computes where a scroll bar's arrows, track and thumb lie, and draws them in the classic or the
// themed look. Geometry derives the layout afresh from the size, range, page and position, with no
// cached copy to keep in step. PartRect and PartAt build on it, so hit testing and painting agree
// on the same rectangles. The press, pause and hot state set by the mouse code then decides how a
// part looks. A thumb is present only if the bar is enabled, can move and has enough track.
constexpr int kMinThumb = 8;

// The classic track: a checkerboard of two colours, as the classic scroll bar brush is.
void Checker(TCanvas& C, const TRect& R, TColor A, TColor B) {
    FillRect(&C, R, A);
    // The second colour goes where X + Y is odd, counted from the control's origin and not from R.
    // A pressed page painted over the track therefore keeps the same pattern without a seam.
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left + ((R.Left + Y + 1) & 1); X < R.Right; X += 2) C.SetPixels(X, Y, B);
}

}  // namespace

// The arrows are squares as long as the bar is thick (halves of a bar too short for two);
// the track lies between them; the thumb's share of the track is the page's share of the
// range.
TScrollBar::TGeometry TScrollBar::Geometry() const {
    TGeometry G;
    const int Len = Vertical() ? Height() : Width();
    const int Thick = Vertical() ? Width() : Height();
    // A bar 121 long and 17 thick gets arrows of 17 and a track of 87. One only 20 long gets
    // arrows of 10 and no track.
    const int Arrow = std::max(0, std::min(Thick, Len / 2));
    auto Span = [&](int From, int To) {
        return Vertical() ? TRect{0, From, Width(), To} : TRect{From, 0, To, Height()};
    };
    G.LineUp = Span(0, Arrow);
    G.LineDown = Span(Len - Arrow, Len);
    G.Track = Span(Arrow, Len - Arrow);
    const int TrackLen = Len - 2 * Arrow;
    // CanMove also guarantees that MaxPosition exceeds FMin, so the division for the offset below
    // cannot be by zero.
    if (!Enabled() || !CanMove() || TrackLen <= 0) return G;
    const std::int64_t Range = std::int64_t(FMax) - FMin + 1;
    int ThumbLen = Thick;
    // Without a page the thumb stays square. With a track of 87, a range of 0 to 100 and a page of
    // 10, it is 87 * 10 / 101 = 8 pixels.
    if (FPageSize > 0)
        ThumbLen = static_cast<int>(TrackLen * std::min<std::int64_t>(FPageSize, Range) / Range);
    ThumbLen = std::max(ThumbLen, kMinThumb);
    // A track too short for the thumb shows none; the arrows still work.
    if (ThumbLen > TrackLen) return G;
    // During a drag the thumb follows FTrackPos, the position worked out from the pointer, even
    // when an OnScroll handler has set FPosition to something else.
    const std::int64_t Pos = FPressedPart == TScrollBarPart::Thumb ? FTrackPos : FPosition;
    // The thumb's free travel is shared out over the positions. With 79 free pixels and positions
    // 0 to 91, position 46 gives 79 * 46 / 91 = 39, and position 91 gives 79, which puts the thumb
    // against the far arrow.
    const std::int64_t Offset =
        (TrackLen - ThumbLen) * (Pos - FMin) / (std::int64_t(MaxPosition()) - FMin);
    G.Thumb = Span(Arrow + int(Offset), Arrow + int(Offset) + ThumbLen);
    G.HasThumb = true;
    return G;
}

TRect TScrollBar::PartRect(TScrollBarPart Part) const {
    const TGeometry G = Geometry();
    const TRect& T = G.Track;
    switch (Part) {
        case TScrollBarPart::LineUp:
            return G.LineUp;
        case TScrollBarPart::LineDown:
            return G.LineDown;
        case TScrollBarPart::Thumb:
            return G.HasThumb ? G.Thumb : TRect{};
        case TScrollBarPart::PageUp:
            // Without a thumb nothing divides the track, so both page parts are empty and a press
            // on the track hits no part.
            if (!G.HasThumb) return {};
            return Vertical() ? TRect{T.Left, T.Top, T.Right, G.Thumb.Top}
                              : TRect{T.Left, T.Top, G.Thumb.Left, T.Bottom};
        case TScrollBarPart::PageDown:
            if (!G.HasThumb) return {};
            return Vertical() ? TRect{T.Left, G.Thumb.Bottom, T.Right, T.Bottom}
                              : TRect{G.Thumb.Right, T.Top, T.Right, T.Bottom};
        case TScrollBarPart::None:
            break;
    }
    return {};
}

TScrollBarPart TScrollBar::PartAt(TPoint P) const {
    for (TScrollBarPart Part :
         {TScrollBarPart::LineUp, TScrollBarPart::LineDown, TScrollBarPart::Thumb,
          TScrollBarPart::PageUp, TScrollBarPart::PageDown})
        if (PartRect(Part).Contains(P)) return Part;
    return TScrollBarPart::None;
}

// --- Painting ---------------------------------------------------------------------------------

void TScrollBar::Paint() {
    TCanvas& C = Canvas();
    const TGeometry G = Geometry();
    if (Themed())
        PaintThemed(C, G);
    else
        PaintClassic(C, G);
}

// Raised arrow buttons and thumb on a checkered track; a pressed arrow sinks flat and a
// pressed page darkens.
void TScrollBar::PaintClassic(TCanvas& C, const TGeometry& G) {
    const bool Live = Enabled() && CanMove();
    // A held part springs back while the pointer is off it, matching the pause in stepping.
    auto Held = [&](TScrollBarPart Part) { return FPressedPart == Part && !FRepeatPaused; };
    auto Arrow = [&](TRect R, TScrollBarPart Part, TArrowGlyph Glyph) {
        if (R.IsEmpty()) return;
        FillRect(&C, R, clBtnFace);
        if (Held(Part)) {
            FrameRect(&C, R, clBtnShadow);
            DrawArrowGlyph(&C, OffsetRect(R, 1, 1), Glyph, clBtnText);
            return;
        }
        TRect Edge = R;
        C.DrawEdge(Edge, EDGE_RAISED, BF_RECT);
        if (Live) {
            DrawArrowGlyph(&C, R, Glyph, clBtnText);
        } else {
            // The highlight copy, one pixel down and right, must be drawn first so that the shadow
            // glyph lies on top and looks engraved. An enabled bar that cannot move gets this look
            // too.
            DrawArrowGlyph(&C, OffsetRect(R, 1, 1), Glyph, clBtnHighlight);
            DrawArrowGlyph(&C, R, Glyph, clBtnShadow);
        }
    };
    Arrow(G.LineUp, TScrollBarPart::LineUp, Vertical() ? TArrowGlyph::Up : TArrowGlyph::Left);
    Arrow(G.LineDown, TScrollBarPart::LineDown,
          Vertical() ? TArrowGlyph::Down : TArrowGlyph::Right);
    if (G.Track.IsEmpty()) return;
    Checker(C, G.Track, clBtnFace, clBtnHighlight);
    // Drawn over the finished track and before the thumb, so only the held side darkens.
    for (TScrollBarPart Page : {TScrollBarPart::PageUp, TScrollBarPart::PageDown})
        if (Held(Page)) Checker(C, PartRect(Page), clBtnShadow, cl3DDkShadow);
    if (!G.HasThumb) return;
    TRect Thumb = G.Thumb;
    FillRect(&C, Thumb, clBtnFace);
    C.DrawEdge(Thumb, EDGE_RAISED, BF_RECT);
    if (Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS))
        C.DrawFocusRect(InflateRect(G.Thumb, -3, -3));
}

void TScrollBar::PaintThemed(TCanvas& C, const TGeometry& G) {
    const TThemeServices& Services = ThemeServices();
    const bool Live = Enabled() && CanMove();
    // Normal, hot, pressed, disabled: the offset from a part's first state.
    auto StateOf = [&](TScrollBarPart Part) {
        if (!Live) return 3;
        // None stands for the undivided track. Without this line it would equal FPressedPart on an
        // idle bar, and the track would be drawn as pressed.
        if (Part == TScrollBarPart::None) return 0;
        if (FPressedPart == Part && !FRepeatPaused) return 2;
        // A part lights up only while nothing is pressed, so a held part is not joined by a hot
        // one.
        if (FPressedPart == TScrollBarPart::None && FHotPart == Part) return 1;
        return 0;
    };
    auto Draw = [&](TThemedScrollBar First, TScrollBarPart Part, const TRect& R) {
        if (R.IsEmpty()) return;
        // Relies on the four states of a part being consecutive in TThemedScrollBar: the normal up
        // arrow plus 2 is the pressed one.
        const TThemedScrollBar State = TThemedScrollBar(int(First) + StateOf(Part));
        Services.DrawElement(&C, Services.GetElementDetails(State), R);
    };
    Draw(Vertical() ? tsArrowBtnUpNormal : tsArrowBtnLeftNormal, TScrollBarPart::LineUp, G.LineUp);
    Draw(Vertical() ? tsArrowBtnDownNormal : tsArrowBtnRightNormal, TScrollBarPart::LineDown,
         G.LineDown);
    // The whole track is drawn as one piece: disabled when the bar cannot be used, normal when it
    // is merely too short for a thumb.
    if (!G.HasThumb) {
        Draw(Vertical() ? tsUpperTrackVertNormal : tsUpperTrackHorzNormal, TScrollBarPart::None,
             G.Track);
        return;
    }
    // The lower track holds the lower positions, before the thumb.
    Draw(Vertical() ? tsLowerTrackVertNormal : tsLowerTrackHorzNormal, TScrollBarPart::PageUp,
         PartRect(TScrollBarPart::PageUp));
    Draw(Vertical() ? tsUpperTrackVertNormal : tsUpperTrackHorzNormal, TScrollBarPart::PageDown,
         PartRect(TScrollBarPart::PageDown));
    Draw(Vertical() ? tsThumbBtnVertNormal : tsThumbBtnHorzNormal, TScrollBarPart::Thumb, G.Thumb);
    if (Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS))
        C.DrawFocusRect(InflateRect(G.Thumb, -3, -3));
}

}  // namespace morvane
