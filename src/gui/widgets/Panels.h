#pragma once
// TCustomPanel and TPanel: a container framed by bevels and a border, with a caption.

#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TClassInfo;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;
MORVANE_API const TEnumNames& EnumNamesOf(TBevelCut);

// Draws Width nested one-pixel frames inside Rect, top and left lines in TopColor, bottom and
// right in BottomColor (which also takes the top-right and bottom-left corners), and shrinks
// Rect by what it drew.
MORVANE_API void Frame3D(TCanvas& Canvas, TRect& Rect, TColor TopColor, TColor BottomColor,
                         int Width);

// From the outside in: the border (BorderStyle bsSingle: a sunken edge, a one-pixel frame when
// themed), the outer bevel, BorderWidth pixels of the panel's colour, the inner bevel; each
// bevel is BevelWidth pixels. Children are aligned inside all of them. The caption is centred
// vertically and placed by Alignment. With themes on and ParentBackground set, the panel shows
// its parent's background instead of filling its own colour.
class MORVANE_API TCustomPanel : public TStdControl {
  public:
    explicit TCustomPanel(TComponent* AOwner);
    ~TCustomPanel() override;
    // Publishes nothing of its own; TPanel publishes the panel's properties.
    static const TClassInfo& ClassInfo();

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // 1 or more; other values raise ERangeError.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // 0 or more; negative values raise ERangeError.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // bsNone or bsSingle; other values raise EInvalidArgument.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value);

    void AdjustClientRect(TRect& Rect) const override;

  protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;

  private:
    int BorderStyleWidth() const;
    void FrameChanged();

    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FParentBackground = true;
};

class MORVANE_API TPanel : public TCustomPanel {
  public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
    static const TClassInfo& ClassInfo();
};

}  // namespace morvane
