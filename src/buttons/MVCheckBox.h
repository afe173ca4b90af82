#pragma once
// Unit MVCheckBox: a check box whose caption wraps over several lines, with box and caption at
// the top of the control. Everything is in MVCheckBox.cpp.

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/CheckBox.h"

namespace morvane {

// The standard check box with a window style of its own: BS_MULTILINE wraps the caption,
// BS_TOP keeps the box level with the caption's first line at the top, and BS_LEFTTEXT follows
// the reading order (taLeftJustify puts the caption left of the box in left-to-right reading,
// right of it in right-to-left reading). The checking itself is the standard check box's.
//
// The window class has no redraw-on-resize styles, so the control repaints itself when its
// size changes: a new width wraps the caption anew.
class MORVANE_API TMVCheckBox : public TCustomCheckBox {
  public:
    explicit TMVCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static const TClassInfo& ClassInfo();

  protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
};

MORVANE_API TPackageUnit MVCheckBoxUnit();

}  // namespace morvane
