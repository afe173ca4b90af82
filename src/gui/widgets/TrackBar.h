#pragma once
// TTrackBar: a thumb that slides along a channel between Min and Max, with tick marks and an
// optional selection range. Behaviour is in TrackBar.cpp, painting in TrackBarDraw.cpp.
//
// The window is a "msctls_trackbar32" window whose style says what it shows, as a native track
// bar's does: TBS_VERT stands it up, TBS_NOTICKS / TBS_AUTOTICKS give no ticks or a tick every
// Frequency positions (without either, ticks at the ends only), TBS_TOP / TBS_BOTH put them
// above (left of) the thumb or on both sides, and TBS_ENABLESELRANGE shows SelStart..SelEnd in
// the channel. A descendant that changes CreateParams changes the painting with it.

#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

// Track bar window styles.
enum : std::uint32_t {
    TBS_AUTOTICKS = 0x0001u,
    TBS_VERT = 0x0002u,
    TBS_HORZ = 0x0000u,
    TBS_TOP = 0x0004u,
    TBS_BOTTOM = 0x0000u,
    TBS_LEFT = 0x0004u,
    TBS_RIGHT = 0x0000u,
    TBS_BOTH = 0x0008u,
    TBS_NOTICKS = 0x0010u,
    TBS_ENABLESELRANGE = 0x0020u,
};

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
// tsManual: ticks at Min and Max only.
enum TTickStyle { tsNone, tsAuto, tsManual };
MORVANE_API const TEnumNames& EnumNamesOf(TTrackBarOrientation);
MORVANE_API const TEnumNames& EnumNamesOf(TTickMark);
MORVANE_API const TEnumNames& EnumNamesOf(TTickStyle);

// Position stays within Min..Max; OnChange fires whenever it changes (by the user or from
// code). Setting Min above Max (or Max below Min) moves the other end along, so the two may be
// set in either order. The mouse drags the thumb, or pressed on the channel beside it pages
// towards the pointer (never past it). With the focus, Left/Up and Right/Down step by LineSize,
// Page Up/Down by PageSize, Home and End go to Min and Max. Each wheel notch rolled away from
// the user steps LineSize towards Min, as the classic control does (towards Max rolled back).
//
// Thumb states (mouse):
//   state      event                       next       effect
//   idle       left press on the thumb     dragging   focus, capture
//   idle       left press on the channel   idle       focus, one page towards the pointer
//   dragging   move                        dragging   Position follows the pointer
//   dragging   release, capture lost       idle       -
class MORVANE_API TTrackBar : public TStdControl {
  public:
    explicit TTrackBar(TComponent* AOwner);
    ~TTrackBar() override;
    static const TClassInfo& ClassInfo();

    TTrackBarOrientation Orientation() const { return FOrientation; }
    // A new orientation swaps width and height (not while read from a form file).
    void SetOrientation(TTrackBarOrientation Value);
    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // At least 1 (ERangeError otherwise).
    int Frequency() const { return FFrequency; }
    void SetFrequency(int Value);
    int LineSize() const { return FLineSize; }
    void SetLineSize(int Value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    // The selection range, kept as set; it shows (within Min..Max) while the window style has
    // TBS_ENABLESELRANGE and SelEnd > SelStart.
    int SelStart() const { return FSelStart; }
    void SetSelStart(int Value);
    int SelEnd() const { return FSelEnd; }
    void SetSelEnd(int Value);
    // Adds TBS_ENABLESELRANGE to the window style.
    bool ShowSelRange() const { return FShowSelRange; }
    void SetShowSelRange(bool Value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);

    // Geometry, in client coordinates: the channel, the thumb, the centre of the thumb at a
    // position (along the channel), the position under a point, and where ticks are drawn.
    TRect ChannelRect();
    TRect ThumbRect();
    int PositionOffset(int Pos);
    int PositionAt(TPoint P);
    std::vector<int> TickPositions();
    // The selection is drawn now (style and range), and the part of the channel it covers.
    bool SelRangeShown();
    TRect SelRangeRect();
    bool Dragging() const { return FDragging; }

    TNotifyEvent OnChange;

  protected:
    virtual void Changed();
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void Paint() override;

  private:
    bool Vertical();
    std::uint32_t TrackStyle();
    // A rectangle given along and across the channel, turned for a vertical bar.
    TRect Oriented(int Along0, int Across0, int Along1, int Across1);
    int ThumbAcross();
    void Press(TPoint P);
    void StopDragging();
    void KeyMove(TRangeStep Step);
    // TrackBarDraw.cpp.
    void PaintChannel(TCanvas& C);
    void PaintTicks(TCanvas& C);
    void PaintThumb(TCanvas& C);

    TTrackBarOrientation FOrientation = trHorizontal;
    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FFrequency = 1;
    int FLineSize = 1;
    int FPageSize = 2;
    int FSelStart = 0;
    int FSelEnd = 0;
    bool FShowSelRange = true;
    TTickMark FTickMarks = tmBottomRight;
    TTickStyle FTickStyle = tsAuto;
    bool FDragging = false;
    bool FHotThumb = false;
    int FGrab = 0;       // the pointer's distance from the thumb's centre when grabbed
    int FWheelRest = 0;  // wheel delta short of a notch
};

}  // namespace morvane
