// TScrollBar: range and position, the scroll step with OnScroll, and the mouse and keys. The
// geometry and painting are in ScrollBarView.cpp.
//
// Mouse states (the part pressed):
//   state        event                          next         effect
//   idle         press on an arrow or the track  stepping     one step now, repeat timer 400 ms
//   stepping     timer                           stepping     one step (every 50 ms) while the
//                                                             pointer is over the part pressed
//   idle         press on the thumb              dragging     -
//   dragging     move                            dragging     scTrack when the position moves
//   stepping     release, capture lost           idle         scEndScroll
//   dragging     release, capture lost           idle         scPosition, scEndScroll

#include <algorithm>

#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {
namespace {

// Keeps a scroll bar's position within its range and turns mouse presses, thumb drags, timer ticks
// and keys into scroll steps. DefaultHandler sorts the input: arrows and track go through
// PressPart and RepeatStep to StepBy, the thumb through DragThumb. Both routes end in DoScroll,
// which lets OnScroll alter the position before it is set. FPressedPart is the shared mouse state,
// and Release clears it before reporting the end of the scroll. Event handlers may destroy the
// bar, so code that goes on after an event first checks a live token.
constexpr unsigned kRepeatIntervalMs = 50;

TScrollCode ScrollCodeOf(TRangeStep Step) {
    switch (Step) {
        case TRangeStep::LineBack:
            return scLineUp;
        case TRangeStep::LineForward:
            return scLineDown;
        case TRangeStep::PageBack:
            return scPageUp;
        case TRangeStep::PageForward:
            return scPageDown;
        case TRangeStep::First:
            return scTop;
        case TRangeStep::Last:
            return scBottom;
        case TRangeStep::None:
            break;
    }
    return scEndScroll;
}

// The step a held part repeats.
TRangeStep StepOfPart(TScrollBarPart Part) {
    switch (Part) {
        case TScrollBarPart::LineUp:
            return TRangeStep::LineBack;
        case TScrollBarPart::LineDown:
            return TRangeStep::LineForward;
        case TScrollBarPart::PageUp:
            return TRangeStep::PageBack;
        case TScrollBarPart::PageDown:
            return TRangeStep::PageForward;
        default:
            return TRangeStep::None;
    }
}

}  // namespace

TScrollBar::TScrollBar(TComponent* AOwner)
    : TStdControl(AOwner), FRepeat(*this, kRepeatIntervalMs) {
    SetControlStyle({csFramed, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
    SetColor(clBtnFace);
    SetParentColor(false);
}

TScrollBar::~TScrollBar() = default;

// --- Properties -------------------------------------------------------------------------------

void TScrollBar::SetKind(TScrollBarKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    // Turning the bar swaps its sides, so 121 by 17 becomes 17 by 121. During loading the bounds
    // are left alone, since a swap would upset sizes read from the form file.
    if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

int TScrollBar::MaxPosition() const {
    // The last page must end at FMax: with a range of 0 to 100 and a page of 10, the largest
    // position is 91. The 64-bit subtraction keeps a very low FMax from overflowing, and a page
    // larger than the range yields FMin.
    const std::int64_t Largest = std::int64_t(FMax) - (FPageSize > 0 ? FPageSize - 1 : 0);
    return static_cast<int>(std::max<std::int64_t>(FMin, Largest));
}

bool TScrollBar::CanMove() const {
    return MaxPosition() > FMin;
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
    // A form file sets Min, Max and Position one by one: they need not agree until Loaded.
    if (ComponentState().Contains(csLoading)) {
        FMin = AMin;
        FMax = AMax;
        FPosition = FAskedPosition = APosition;
        return;
    }
    if (AMax < AMin) throw EInvalidOperation("Scroll bar property out of range");
    const bool RangeChanged = AMin != FMin || AMax != FMax;
    FMin = AMin;
    FMax = AMax;
    // FAskedPosition is limited by the range alone, FPosition by the page as well. Asking for 95
    // in 0 to 100 with a page of 10 stores 95 but shows 91; when the page goes back to 0,
    // SetPageSize passes the 95 in again and the position returns there.
    FAskedPosition = std::clamp(APosition, FMin, FMax);
    const int NewPos = std::clamp(FAskedPosition, FMin, MaxPosition());
    const bool Moved = NewPos != FPosition;
    FPosition = NewPos;
    if (RangeChanged || Moved) Invalidate();
    // Change comes last, with the new state fully stored, because its handler may read the bar,
    // set it again or destroy it.
    if (Moved) Change();
}

void TScrollBar::Loaded() {
    TStdControl::Loaded();
    // SetParams skips its checks while loading, so the range is tested and both positions are
    // clamped here. Change is not called for this correction.
    if (FMax < FMin) throw EInvalidOperation("Scroll bar property out of range");
    FAskedPosition = std::clamp(FAskedPosition, FMin, FMax);
    FPosition = std::clamp(FAskedPosition, FMin, MaxPosition());
    Invalidate();
}

void TScrollBar::SetPageSize(int Value) {
    if (Value < 0) throw EInvalidArgument("A scroll bar's page size cannot be negative");
    if (FPageSize == Value) return;
    FPageSize = Value;
    // The thumb's length depends on the page, yet SetParams repaints only when the range or
    // position changes, hence the separate Invalidate.
    Invalidate();
    // The page moves the largest position: the position follows, as far as it was asked.
    SetParams(FAskedPosition, FMin, FMax);
}

void TScrollBar::SetSmallChange(int Value) {
    if (Value < 1 || Value > 32767) throw ERangeError("SmallChange must lie in 1..32767");
    FSmallChange = Value;
}

void TScrollBar::SetLargeChange(int Value) {
    if (Value < 1 || Value > 32767) throw ERangeError("LargeChange must lie in 1..32767");
    FLargeChange = Value;
}

void TScrollBar::Change() {
    CallEvent(OnChange, this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
    CallEvent(OnScroll, this, ScrollCode, ScrollPos);
}

// --- The scroll step --------------------------------------------------------------------------

bool TScrollBar::DoScroll(TScrollCode Code, std::int64_t NewPos) {
    // NewPos is 64-bit so that a step beyond the int range is clamped here instead of wrapping
    // round.
    int ScrollPos = static_cast<int>(std::clamp<std::int64_t>(NewPos, FMin, MaxPosition()));
    const TLiveToken Alive = LiveToken();
    Scroll(Code, ScrollPos);
    // False tells the caller that a handler destroyed the bar and that its members must not be
    // touched again.
    if (!Alive.Alive()) return false;
    SetPosition(ScrollPos);
    return Alive.Alive();
}

void TScrollBar::StepBy(TRangeStep Step) {
    const TRangeSteps Steps{FSmallChange, FLargeChange, FMin, MaxPosition()};
    DoScroll(ScrollCodeOf(Step), RangeStepTarget(Step, FPosition, Steps));
}

// --- The mouse --------------------------------------------------------------------------------

void TScrollBar::RepeatStep() {
    const TRangeStep Step = StepOfPart(FPressedPart);
    // The pointer must be over the part pressed; a page stops once the thumb reaches it.
    if (Step == TRangeStep::None || FRepeatPaused || PartAt(FLastMouse) != FPressedPart) return;
    StepBy(Step);
}

void TScrollBar::PressPart(TScrollBarPart Part, TPoint P) {
    const TLiveToken Alive = LiveToken();
    // A bar without a tab stop leaves the focus where it is. Focus handlers may destroy the bar,
    // hence the token check that follows.
    if (TabStop() && !Focused() && CanFocus()) SetFocus();
    if (!Alive.Alive() || Part == TScrollBarPart::None) return;
    // The bar holds the mouse itself while a part is pressed, whatever its control style.
    SetMouseCapture(true);
    FPressedPart = Part;
    FLastMouse = P;
    FRepeatPaused = false;
    Invalidate();
    if (Part == TScrollBarPart::Thumb) {
        const TRect Thumb = PartRect(TScrollBarPart::Thumb);
        FGrabOffset = Vertical() ? P.Y - Thumb.Top : P.X - Thumb.Left;
        FTrackPos = FPosition;
        return;
    }
    // The timer starts before the first step because that step runs event handlers that may
    // destroy the bar; nothing may follow RepeatStep here.
    FRepeat.Start();
    RepeatStep();
}

// The position whose thumb puts the grabbed point under P.
int TScrollBar::TrackPosAt(TPoint P) const {
    const TGeometry G = Geometry();
    const int TrackStart = Vertical() ? G.Track.Top : G.Track.Left;
    const int TrackLen = Vertical() ? G.Track.Height() : G.Track.Width();
    const int ThumbLen = Vertical() ? G.Thumb.Height() : G.Thumb.Width();
    const std::int64_t Free = TrackLen - ThumbLen;
    // With no room to travel there is just one position, and the division below would fail.
    if (Free <= 0) return FMin;
    const std::int64_t Offset =
        std::clamp<std::int64_t>((Vertical() ? P.Y : P.X) - FGrabOffset - TrackStart, 0, Free);
    // Adding half of Free rounds to the nearest position. With 90 free pixels, positions 0 to 91
    // and an offset of 45, (45 * 91 + 45) / 90 gives 46.
    const std::int64_t Span = std::int64_t(MaxPosition()) - FMin;
    return static_cast<int>(FMin + (Offset * Span + Free / 2) / Free);
}

void TScrollBar::DragThumb(TPoint P) {
    FLastMouse = P;
    const int NewPos = TrackPosAt(P);
    // Several pixels can map to one position, so moves that do not change it raise no scTrack.
    if (NewPos == FTrackPos) return;
    FTrackPos = NewPos;
    Invalidate();
    DoScroll(scTrack, NewPos);
}

void TScrollBar::Release() {
    const TScrollBarPart Part = FPressedPart;
    if (Part == TScrollBarPart::None) return;
    // Cleared before the capture is given up, because that sends WM_CAPTURECHANGED, which calls
    // Release again; the nested call finds None and returns, so the end is reported once.
    FPressedPart = TScrollBarPart::None;
    FRepeat.Stop();
    if (MouseCapture()) SetMouseCapture(false);
    Invalidate();
    // A drag reports its final position first; if that handler destroys the bar, scEndScroll is
    // skipped.
    if (Part == TScrollBarPart::Thumb && !DoScroll(scPosition, FTrackPos)) return;
    DoScroll(scEndScroll, FPosition);
}

// --- Messages ---------------------------------------------------------------------------------

void TScrollBar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            // Disabling the bar drops the press without scPosition or scEndScroll: FPressedPart is
            // already None when the capture message reaches Release.
            if (!Enabled() && FPressedPart != TScrollBarPart::None) {
                FPressedPart = TScrollBarPart::None;
                FRepeat.Stop();
                if (MouseCapture()) SetMouseCapture(false);
            }
            break;
        case CM_MOUSELEAVE:
            if (FHotPart != TScrollBarPart::None) {
                FHotPart = TScrollBarPart::None;
                Invalidate();
            }
            break;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

void TScrollBar::DefaultHandler(TMessage& Message) {
    const TPoint P = LParamToPoint(Message.LParam);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click and has to step like the
        // first, or fast clicking would lose steps.
        case WM_LBUTTONDBLCLK:
            if (Enabled() && CanMove() && FPressedPart == TScrollBarPart::None)
                PressPart(PartAt(P), P);
            return;
        case WM_MOUSEMOVE:
            if (FPressedPart == TScrollBarPart::Thumb) {
                DragThumb(P);
            } else if (FPressedPart != TScrollBarPart::None) {
                FLastMouse = P;
                // Leaving the pressed part only pauses the repeat; the capture stays, and coming
                // back resumes it. The repaint is needed because a paused part is drawn as not
                // pressed.
                const bool Paused = PartAt(P) != FPressedPart;
                if (Paused != FRepeatPaused) Invalidate();
                FRepeatPaused = Paused;
            } else if (PartAt(P) != FHotPart) {
                FHotPart = PartAt(P);
                // Only the themed look draws a hot part, but FHotPart is kept up to date in both.
                if (Themed()) Invalidate();
            }
            return;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            Release();
            return;
        case WM_SYSTIMER:
            if (FPressedPart != TScrollBarPart::None && FRepeat.Due(Message)) RepeatStep();
            return;
        case WM_KEYDOWN: {
            const TRangeStep Step = RangeStepOfKey(int(Message.WParam));
            if (Enabled() && CanMove() && Step != TRangeStep::None) {
                // Set before the step, whose handlers may destroy the bar. A held key sends many
                // WM_KEYDOWN messages but one WM_KEYUP, so the flag yields a single scEndScroll
                // for the run.
                FKeyScrolled = true;
                StepBy(Step);
                return;
            }
            break;
        }
        case WM_KEYUP:
            if (FKeyScrolled && RangeStepOfKey(int(Message.WParam)) != TRangeStep::None) {
                FKeyScrolled = false;
                DoScroll(scEndScroll, FPosition);
                return;
            }
            break;
        default:
            break;
    }
    if (!ArrowKeyControlMessage(*this, Message)) TStdControl::DefaultHandler(Message);
}

TScrollBar* AddChildScrollBar(TWinControl& Parent, TScrollBarKind Kind) {
    auto* Bar = new TScrollBar(&Parent);
    Bar->SetKind(Kind);
    // Without a tab stop, PressPart does not take the focus, so clicking the bar leaves it with
    // the control that had it.
    Bar->SetTabStop(false);
    // Hidden before it gets its parent, so the bar does not appear until the caller shows it.
    Bar->SetVisible(false);
    Bar->SetParent(&Parent);
    // This replaces the constructor's style set, dropping csFramed. Dragging still works without a
    // capture style because PressPart captures the mouse itself.
    Bar->SetControlStyle({csOpaque, csDoubleClicks});
    return Bar;
}

}  // namespace morvane
