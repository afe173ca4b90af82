#pragma once
// TTransparentGroupBox: a windowless group frame, a rounded rectangle with its caption set into
// a gap of the top edge, and nothing painted inside, so what lies beneath shows through. The
// whole unit is in TransparentGroupBox.cpp.
//
// The frame is drawn with Pen, whose width and style apply but whose colour is replaced at
// every paint by the PseudoOffice11 box border colour; the caption colour is derived from that
// colour and kept readable on the button face. The first paint changes the pen's colour from
// black, and the pen's change repaints once more; later paints find the colour in place.

#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gfx/Canvas.h"
#include "gui/kernel/Controls.h"
#include "gui/streaming/Properties.h"

namespace morvane {

class MORVANE_API TTransparentGroupBox : public TGraphicControl {
  public:
    explicit TTransparentGroupBox(TComponent* AOwner);
    ~TTransparentGroupBox() override;

    static const TClassInfo& ClassInfo();

    // The box's own caption (not the control's text); the setter stores and repaints.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TPen& Pen() { return *FPen; }
    const TPen& Pen() const { return *FPen; }
    // Copies Value; the pen's change repaints.
    void SetPen(const TPen& Value);
    // The pen's change handler: repaints.
    void StyleChanged(TObject* Sender);

    // Geometry on a canvas with the control's font (control coordinates): the rectangle the
    // frame is drawn around and the gap left around the caption.
    TRect FrameRect(TCanvas& C) const;
    TRect GapRect(TCanvas& C) const;
    // The caption colour: the border colour made more saturated and darker, readable on the
    // button face.
    static TColor CaptionColor();

    // How many times Paint ran (for the tests of the first paint).
    int PaintCount() const { return FPaintCount; }

  protected:
    void Paint() override;

  private:
    std::unique_ptr<TPen> FPen;
    std::string FCaption;
    int FPaintCount = 0;
};

// The unit's bodies: registers TTransparentGroupBox on "Morvane"; start-up and shutdown create
// nothing.
MORVANE_API TPackageUnit TransparentGroupBoxUnit();

}  // namespace morvane
