#pragma once
// The published properties of the framework's classes (TComponent, TControl, TWinControl,
// TCustomControl, TGraphicControl, TForm and the sub-objects TFont, TPen, TSizeConstraints)
// and the value names of the framework's enumerations. A class derived from a framework class
// includes this header and chains to its base with TClassInfo::Make<TMine, TCustomControl>.

#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"
#include "gui/streaming/Properties.h"

namespace morvane {

const TEnumNames& EnumNamesOf(TAlign);
const TEnumNames& EnumNamesOf(TAnchorKind);
const TEnumNames& EnumNamesOf(TMouseButton);
const TEnumNames& EnumNamesOf(TShiftStateBit);
const TEnumNames& EnumNamesOf(TBiDiMode);
const TEnumNames& EnumNamesOf(THelpType);
const TEnumNames& EnumNamesOf(TDragMode);
const TEnumNames& EnumNamesOf(TDragKind);
const TEnumNames& EnumNamesOf(TDragState);
const TEnumNames& EnumNamesOf(TPosition);
const TEnumNames& EnumNamesOf(TWindowState);
const TEnumNames& EnumNamesOf(TFormBorderStyle);
const TEnumNames& EnumNamesOf(TCloseAction);
const TEnumNames& EnumNamesOf(TFontStyle);
const TEnumNames& EnumNamesOf(TFontPitch);
const TEnumNames& EnumNamesOf(TFontQuality);
const TEnumNames& EnumNamesOf(TPenStyle);
const TEnumNames& EnumNamesOf(TPenMode);

// The cursor names (crDefault, crHandPoint, ...) and the font character sets.
const TIdentMap& CursorIdents();
const TIdentMap& CharsetIdents();

// Makes the framework's creatable classes known to the class registry (TForm,
// TCustomControl, TGraphicControl, TPopupMenu, TMenuItem), so form files can name them.
void RegisterStandardClasses();

}  // namespace morvane
