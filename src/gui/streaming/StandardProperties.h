#pragma once
// The published properties of the framework's classes (TComponent, TControl, TWinControl,
// TCustomControl, TGraphicControl, TForm and the sub-objects TFont, TPen, TSizeConstraints)
// and the value names of the framework's enumerations. A class derived from a framework class
// includes this header and chains to its base with TClassInfo::Make<TMine, TCustomControl>.

#include <iterator>
#include <vector>

#include "core/Export.h"
#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"
#include "gui/streaming/Properties.h"

namespace morvane {

MORVANE_API const TEnumNames& EnumNamesOf(TAlign);
MORVANE_API const TEnumNames& EnumNamesOf(TAnchorKind);
MORVANE_API const TEnumNames& EnumNamesOf(TMouseButton);
MORVANE_API const TEnumNames& EnumNamesOf(TShiftStateBit);
MORVANE_API const TEnumNames& EnumNamesOf(TBiDiMode);
MORVANE_API const TEnumNames& EnumNamesOf(THelpType);
MORVANE_API const TEnumNames& EnumNamesOf(TDragMode);
MORVANE_API const TEnumNames& EnumNamesOf(TDragKind);
MORVANE_API const TEnumNames& EnumNamesOf(TDragState);
MORVANE_API const TEnumNames& EnumNamesOf(TPosition);
MORVANE_API const TEnumNames& EnumNamesOf(TWindowState);
MORVANE_API const TEnumNames& EnumNamesOf(TFormBorderStyle);
MORVANE_API const TEnumNames& EnumNamesOf(TCloseAction);
MORVANE_API const TEnumNames& EnumNamesOf(TFontStyle);
MORVANE_API const TEnumNames& EnumNamesOf(TFontPitch);
MORVANE_API const TEnumNames& EnumNamesOf(TFontQuality);
MORVANE_API const TEnumNames& EnumNamesOf(TPenStyle);
MORVANE_API const TEnumNames& EnumNamesOf(TPenMode);

// Puts More at the end of Props, in their order.
inline void AppendProperties(std::vector<TPropInfo>& Props, std::vector<TPropInfo> More) {
    Props.insert(Props.end(), std::make_move_iterator(More.begin()),
                 std::make_move_iterator(More.end()));
}

// The published properties a control showing a field on the window colour starts with (the
// list box, the list view, the memo, the combo boxes): no Caption and no AutoSize, Color
// clWindow rather than the parent's, and a tab stop; then Rest.
template <class C>
std::vector<TPropInfo> FieldControlProperties(std::vector<TPropInfo> Rest) {
    std::vector<TPropInfo> Props{
        prop::Hide("Caption"),
        prop::Hide("AutoSize"),
        prop::Color("Color", &C::Color, &C::SetColor, clWindow),
        prop::Bool("ParentColor", &C::ParentColor, &C::SetParentColor, false),
        prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
    };
    AppendProperties(Props, std::move(Rest));
    return Props;
}

// The cursor names (crDefault, crHandPoint, ...) and the font character sets.
MORVANE_API const TIdentMap& CursorIdents();
MORVANE_API const TIdentMap& CharsetIdents();

// Makes the framework's creatable classes known to the class registry (TForm,
// TCustomControl, TGraphicControl, TPopupMenu, TMenuItem), so form files can name them.
MORVANE_API void RegisterStandardClasses();

}  // namespace morvane
