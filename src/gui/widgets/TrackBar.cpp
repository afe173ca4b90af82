// TTrackBar: the range and position, window styles, geometry, the mouse, keys and the wheel.

#include "gui/widgets/TrackBar.h"

#include <algorithm>

#include "gui/kernel/Input.h"

namespace morvane {
namespace {

// Geometry, along the channel (x of a horizontal bar) and across it.
constexpr int kEnd = 8;         // between the client edge and the channel's end
constexpr int kThumbThin = 11;  // the thumb along the channel
constexpr int kThumbLong = 21;  // the thumb across it
constexpr int kChannelThick = 6;
constexpr int kMargin = 4;    // before the thumb, across
constexpr int kTickRoom = 6;  // a row of ticks with its gap

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TStdControl(AOwner) {
    // Press never asks for the capture itself; a drag relies on csCaptureMouse to keep the moves
    // coming outside the bar.
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
}

TTrackBar::~TTrackBar() = default;

// Bits are added to those the base class set. tmBottomRight and tsManual add none, since a missing
// bit already means ticks below, or at the ends only.
void TTrackBar::CreateParams(TCreateParams& Params) {
    TStdControl::CreateParams(Params);
    Params.WinClassName = "msctls_trackbar32";
    if (FOrientation == trVertical) Params.Style |= TBS_VERT;
    if (FTickMarks == tmTopLeft) Params.Style |= TBS_TOP;
    if (FTickMarks == tmBoth) Params.Style |= TBS_BOTH;
    if (FTickStyle == tsNone) Params.Style |= TBS_NOTICKS;
    if (FTickStyle == tsAuto) Params.Style |= TBS_AUTOTICKS;
    if (FShowSelRange) Params.Style |= TBS_ENABLESELRANGE;
}

// With a window, its own style decides. Without one, the virtual CreateParams is run on a scratch
// record, so geometry is right before the window exists and a descendant's style changes count.
std::uint32_t TTrackBar::TrackStyle() {
    if (HandleAllocated()) return WindowParams().Style;
    TCreateParams Params;
    CreateParams(Params);
    return Params.Style;
}

bool TTrackBar::Vertical() {
    return (TrackStyle() & TBS_VERT) != 0;
}

// --- Properties -------------------------------------------------------------------------------

void TTrackBar::SetOrientation(TTrackBarOrientation Value) {
    if (FOrientation == Value) return;
    FOrientation = Value;
    // Passes height as width and width as height, so a 150 by 45 bar becomes 45 by 150.
    if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
    // The geometry reads the style of the existing window, so the bar would keep its old direction
    // until the window is recreated. The field must be set first, because CreateParams reads it.
    RecreateWnd();
    Invalidate();
}

void TTrackBar::SetMin(int Value) {
    FMin = Value;
    // Max follows before the position is clamped, since std::clamp needs FMin <= FMax. Setting Min
    // to 20 on a 0..10 bar at 0 gives Max 20 and Position 20.
    if (FMax < FMin) FMax = FMin;
    // The repaint is needed here as well, because SetPosition returns early if the position is
    // still in range, though its place on the channel has moved.
    Invalidate();
    SetPosition(FPosition);
}

void TTrackBar::SetMax(int Value) {
    FMax = Value;
    if (FMin > FMax) FMin = FMax;
    Invalidate();
    SetPosition(FPosition);
}

void TTrackBar::SetPosition(int Value) {
    Value = std::clamp(Value, FMin, FMax);
    // An unchanged position fires no event, which also ends the recursion when an OnChange handler
    // sets the position it was told about.
    if (FPosition == Value) return;
    FPosition = Value;
    Invalidate();
    Changed();
}

void TTrackBar::Changed() {
    CallEvent(OnChange, this);
}

void TTrackBar::SetFrequency(int Value) {
    // TickPositions advances by this value, so zero would make its loop endless. The throw comes
    // before the store and leaves the old value in place.
    if (Value < 1) throw ERangeError("Frequency must be at least 1");
    FFrequency = Value;
    Invalidate();
}

void TTrackBar::SetLineSize(int Value) {
    if (Value < 1) throw ERangeError("LineSize must be at least 1");
    FLineSize = Value;
}

void TTrackBar::SetPageSize(int Value) {
    if (Value < 1) throw ERangeError("PageSize must be at least 1");
    FPageSize = Value;
}

void TTrackBar::SetSelStart(int Value) {
    FSelStart = Value;
    Invalidate();
}

void TTrackBar::SetSelEnd(int Value) {
    FSelEnd = Value;
    Invalidate();
}

void TTrackBar::SetShowSelRange(bool Value) {
    if (FShowSelRange == Value) return;
    FShowSelRange = Value;
    RecreateWnd();
    Invalidate();
}

void TTrackBar::SetTickMarks(TTickMark Value) {
    if (FTickMarks == Value) return;
    FTickMarks = Value;
    RecreateWnd();
    Invalidate();
}

void TTrackBar::SetTickStyle(TTickStyle Value) {
    if (FTickStyle == Value) return;
    FTickStyle = Value;
    RecreateWnd();
    Invalidate();
}

// --- Geometry ---------------------------------------------------------------------------------

TRect TTrackBar::Oriented(int Along0, int Across0, int Along1, int Across1) {
    if (Vertical()) return {Across0, Along0, Across1, Along1};
    return {Along0, Across0, Along1, Across1};
}

// Where the thumb starts across the channel: after a row of ticks above (left of) it.
int TTrackBar::ThumbAcross() {
    const std::uint32_t Style = TrackStyle();
    const bool TicksBefore = !(Style & TBS_NOTICKS) && (Style & (TBS_TOP | TBS_BOTH));
    // The thumb starts at 4, or at 10 when ticks are shown above it or on both sides.
    return kMargin + (TicksBefore ? kTickRoom : 0);
}

TRect TTrackBar::ChannelRect() {
    const int Length = Vertical() ? ClientHeight() : ClientWidth();
    // Centres the channel on the thumb: with the thumb at 4..25 across, the channel is 11..17.
    const int Across = ThumbAcross() + kThumbLong / 2 - kChannelThick / 2;
    return Oriented(kEnd, Across, std::max(kEnd, Length - kEnd), Across + kChannelThick);
}

// Maps Min..Max onto the places the thumb's centre can take, rounding to the nearest pixel. At a
// client length of 150 these run from 13 to 136, so position 3 of 0..10 lies at 13 + (3 * 123 + 5)
// / 10 = 50.
int TTrackBar::PositionOffset(int Pos) {
    const int Length = Vertical() ? ClientHeight() : ClientWidth();
    const int First = kEnd + kThumbThin / 2;
    const int Last = std::max(First, Length - kEnd - kThumbThin / 2 - 1);
    // An empty range would divide by zero below.
    if (FMax == FMin) return First;
    const std::int64_t Span = std::int64_t(FMax) - FMin;
    const std::int64_t Offset = std::int64_t(std::clamp(Pos, FMin, FMax)) - FMin;
    return First + static_cast<int>((Offset * (Last - First) + Span / 2) / Span);
}

// The inverse of PositionOffset, also rounded to nearest: pixel 50 in that example gives (37 * 10
// + 61) / 123 = 3. Points beyond the thumb's travel count as its ends, and a bar too short for any
// travel gives Min.
int TTrackBar::PositionAt(TPoint P) {
    const int Length = Vertical() ? ClientHeight() : ClientWidth();
    const int First = kEnd + kThumbThin / 2;
    const int Last = std::max(First, Length - kEnd - kThumbThin / 2 - 1);
    if (Last == First) return FMin;
    const int At = std::clamp(Vertical() ? P.Y : P.X, First, Last);
    const std::int64_t Span = std::int64_t(FMax) - FMin;
    return FMin + static_cast<int>((std::int64_t(At - First) * Span + (Last - First) / 2) /
                                   (Last - First));
}

TRect TTrackBar::ThumbRect() {
    const int Centre = PositionOffset(FPosition);
    const int Across = ThumbAcross();
    return Oriented(Centre - kThumbThin / 2, Across, Centre + kThumbThin / 2 + 1,
                    Across + kThumbLong);
}

std::vector<int> TTrackBar::TickPositions() {
    const std::uint32_t Style = TrackStyle();
    std::vector<int> Ticks;
    if (Style & TBS_NOTICKS) return Ticks;
    Ticks.push_back(FMin);
    // Max is left out of the loop and added once after it, so it is never doubled: 0..10 with a
    // frequency of 3 gives 0, 3, 6, 9, 10. The 64-bit counter can step past the largest int
    // without overflow.
    if (Style & TBS_AUTOTICKS)
        for (std::int64_t P = std::int64_t(FMin) + FFrequency; P < FMax; P += FFrequency)
            Ticks.push_back(static_cast<int>(P));
    if (FMax != FMin) Ticks.push_back(FMax);
    return Ticks;
}

bool TTrackBar::SelRangeShown() {
    if (!(TrackStyle() & TBS_ENABLESELRANGE)) return false;
    // Compares the clamped ends, so a selection wholly outside the range is not shown: 20..30 on a
    // 0..10 bar becomes 10..10.
    return std::clamp(FSelEnd, FMin, FMax) > std::clamp(FSelStart, FMin, FMax);
}

TRect TTrackBar::SelRangeRect() {
    const TRect Channel = ChannelRect();
    // PositionOffset clamps both ends, so the stored values may lie outside Min..Max.
    const int From = PositionOffset(FSelStart), To = PositionOffset(FSelEnd);
    // Inside the channel's sunken edge.
    if (Vertical()) return {Channel.Left + 2, From, Channel.Right - 2, To + 1};
    return {From, Channel.Top + 2, To + 1, Channel.Bottom - 2};
}

// --- Mouse, keys, wheel -----------------------------------------------------------------------

void TTrackBar::Press(TPoint P) {
    const TLiveToken Alive = LiveToken();
    if (!Focused() && CanFocus()) SetFocus();
    // Taking the focus can run code that destroys the bar, so no member is touched after it unless
    // the token still holds.
    if (!Alive.Alive()) return;
    const TRect Thumb = ThumbRect();
    if (Thumb.Contains(P)) {
        FDragging = true;
        // Remembers how far off centre the thumb was caught, so it doesn't jump at the first move.
        // Caught at 52 with its centre at 50, it keeps 2, and a move to 75 places the centre by
        // 73.
        FGrab = (Vertical() ? P.Y : P.X) - PositionOffset(FPosition);
        Invalidate();
        return;
    }
    // A page towards the pointer, stopping at the position under it.
    const int Target = PositionAt(P);
    // From 5 with a page of 2, a press over 6 stops at 6 and one over 9 goes to 7. The sums are
    // 64-bit, and the limit at Target brings them back into int range.
    if (Target < FPosition)
        SetPosition(std::max<std::int64_t>(std::int64_t(FPosition) - FPageSize, Target));
    else if (Target > FPosition)
        SetPosition(std::min<std::int64_t>(std::int64_t(FPosition) + FPageSize, Target));
}

void TTrackBar::StopDragging() {
    if (!FDragging) return;
    // Cleared before the capture is let go, so a WM_CAPTURECHANGED arriving during the release
    // finds no drag and returns at once.
    FDragging = false;
    if (MouseCapture()) SetMouseCapture(false);
    Invalidate();
}

void TTrackBar::KeyMove(TRangeStep Step) {
    const std::int64_t To = RangeStepTarget(Step, FPosition, {FLineSize, FPageSize, FMin, FMax});
    // Clamped before the narrowing to int, as SetPosition would see an already wrapped value. Page
    // Down from 9 in 0..10 gives 11, then 10.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(To, FMin, FMax)));
}

bool TTrackBar::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    const TLiveToken Alive = LiveToken();
    if (TStdControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!Alive.Alive() || !Enabled()) return Alive.Alive();
    // Adds up small deltas until they make a whole notch of 120. A delta of 200 steps once and
    // keeps 80; a further 40 steps again. Division towards zero keeps a remainder of either sign.
    FWheelRest += WheelDelta;
    const int Notches = FWheelRest / WHEEL_DELTA;
    FWheelRest -= Notches * WHEEL_DELTA;
    const std::int64_t To = std::int64_t(FPosition) - std::int64_t(Notches) * FLineSize;
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(To, FMin, FMax)));
    return true;
}

void TTrackBar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            // Disabling the bar in mid-drag ends the drag; the message then still reaches the
            // inherited Dispatch.
            if (!Enabled()) StopDragging();
            break;
        case CM_MOUSELEAVE:
            if (FHotThumb) {
                FHotThumb = false;
                if (Themed()) Invalidate();
            }
            break;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

void TTrackBar::DefaultHandler(TMessage& Message) {
    const TPoint P = LParamToPoint(Message.LParam);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // A double click's second press counts as an ordinary one, so quick clicks on the channel
        // page each time.
        case WM_LBUTTONDBLCLK:
            if (Enabled() && !FDragging) Press(P);
            return;
        case WM_MOUSEMOVE:
            if (FDragging) {
                SetPosition(
                    PositionAt(Vertical() ? TPoint{P.X, P.Y - FGrab} : TPoint{P.X - FGrab, P.Y}));
            } else if (ThumbRect().Contains(P) != FHotThumb) {
                // The hot state is tracked with or without themes, but only a themed bar repaints
                // for it.
                FHotThumb = !FHotThumb;
                if (Themed()) Invalidate();
            }
            return;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            StopDragging();
            return;
        case WM_KEYDOWN: {
            const TRangeStep Step = RangeStepOfKey(int(Message.WParam));
            if (Enabled() && Step != TRangeStep::None) {
                KeyMove(Step);
                return;
            }
            break;
        }
        default:
            break;
    }
    // Reached by other messages, by keys that name no step and by keys on a disabled bar. Focus
    // changes pass through both calls, since the helper returns false for them.
    if (!ArrowKeyControlMessage(*this, Message)) TStdControl::DefaultHandler(Message);
}

}  // namespace morvane
