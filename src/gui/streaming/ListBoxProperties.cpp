// The published properties of the list box and the names of its enumerations. Defaults are
// the constructor's initial values.

#include "gui/itemviews/ListBox.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

const TEnumNames& EnumNamesOf(TListBoxStyle) {
    static const TEnumNames Names{"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
    return Names;
}

const TEnumNames& EnumNamesOf(TOwnerDrawStateItem) {
    static const TEnumNames Names{"odSelected",    "odGrayed",      "odDisabled",  "odChecked",
                                  "odFocused",     "odDefault",     "odHotLight",  "odInactive",
                                  "odNoAccel",     "odNoFocusRect", "odReserved1", "odReserved2",
                                  "odComboBoxEdit"};
    return Names;
}

const TClassInfo& TCustomListBox::ClassInfo() {
    static const TClassInfo Info =
        TClassInfo::Make<TCustomListBox, TCustomControl>("TCustomListBox", {});
    return Info;
}

// Items come after Style, Sorted and ItemHeight, so that the rows read are measured and
// placed by the style they were written with.
const TClassInfo& TListBox::ClassInfo() {
    using C = TListBox;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomListBox>(
        "TListBox",
        FieldControlProperties<C>({
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
            prop::Enum("Style", &C::Style, &C::SetStyle, lbStandard),
            prop::Int("ItemHeight", &C::ItemHeight, &C::SetItemHeight, 16),
            prop::Bool("Sorted", &C::Sorted, &C::SetSorted, false),
            prop::Int("TabWidth", &C::TabWidth, &C::SetTabWidth, 0),
            prop::Strings("Items", static_cast<const TStrings& (C::*)() const>(&C::Items),
                          &C::SetItems, prop::EmptyByDefault),
            prop::Event("OnDrawItem", &C::OnDrawItem),
            prop::Event("OnMeasureItem", &C::OnMeasureItem),
        }));
    return Info;
}

void RegisterListBoxClasses() {
    RegisterClass<TListBox>();
}

}  // namespace morvane
