// The published properties of the up-down and the page control with its sheets, and the names
// of their enumerations.

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/UpDown.h"

namespace morvane {

// Publishes the up-down, the page control and its sheets to form streaming, in the same scheme as
// the other standard controls. The ClassInfo tables are built once, on first use, and combine
// hidden base properties with the class's own accessors, defaults and events. The EnumNamesOf
// overloads give the texts for the up-down's enumerations. RegisterSpinAndPageClasses has to run
// before the registry knows the three concrete classes; RegisterStdControlClasses calls it.
const TEnumNames& EnumNamesOf(TUDOrientation) {
    static const TEnumNames Names{"udHorizontal", "udVertical"};
    return Names;
}
const TEnumNames& EnumNamesOf(TUDAlignButton) {
    static const TEnumNames Names{"udLeft", "udRight"};
    return Names;
}
const TEnumNames& EnumNamesOf(TUDBtnType) {
    static const TEnumNames Names{"btNext", "btPrev"};
    return Names;
}
// updNone comes first, so updUp is at 1 and updDown at 2, counted from 0. The button names above
// have no such entry and start with btNext at 0.
const TEnumNames& EnumNamesOf(TUpDownDirection) {
    static const TEnumNames Names{"updNone", "updUp", "updDown"};
    return Names;
}

const TClassInfo& TCustomUpDown::ClassInfo() {
    // Adds no property of its own; it is the link through which TUpDown reaches what
    // TCustomControl publishes.
    static const TClassInfo Info =
        TClassInfo::Make<TCustomUpDown, TCustomControl>("TCustomUpDown", {});
    return Info;
}

// The range comes before Position, which is limited to it once everything is read.
const TClassInfo& TUpDown::ClassInfo() {
    using C = TUpDown;
    // TabStop defaults to false here, while the page control below has true. Min stands before
    // Max, the reverse of the scroll bar's table, but both still precede Position. Associate is a
    // reference to another component and has no default value.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomUpDown>(
        "TUpDown", {
                       prop::Hide("AutoSize"),
                       prop::Hide("Caption"),
                       prop::Hide("Color"),
                       prop::Hide("ParentColor"),
                       prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, false),
                       prop::Component("Associate", &C::Associate, &C::SetAssociate),
                       prop::Enum("AlignButton", &C::AlignButton, &C::SetAlignButton, udRight),
                       prop::Bool("ArrowKeys", &C::ArrowKeys, &C::SetArrowKeys, true),
                       prop::Int("Increment", &C::Increment, &C::SetIncrement, 1),
                       prop::Int("Min", &C::Min, &C::SetMin, 0),
                       prop::Int("Max", &C::Max, &C::SetMax, 100),
                       prop::Enum("Orientation", &C::Orientation, &C::SetOrientation, udVertical),
                       prop::Int("Position", &C::Position, &C::SetPosition, 0),
                       prop::Bool("Thousands", &C::Thousands, &C::SetThousands, true),
                       prop::Bool("Wrap", &C::Wrap, &C::SetWrap, false),
                       prop::Event("OnChanging", &C::OnChanging),
                       prop::Event("OnChangingEx", &C::OnChangingEx),
                       prop::Event("OnClick", &C::OnClick),
                   });
    return Info;
}

// A sheet's place and visibility are its page control's business; its order among the pages
// is the order of the sheets in the file.
const TClassInfo& TTabSheet::ClassInfo() {
    using C = TTabSheet;
    // Align is published again with alClient as its default, and Visible gives way to TabVisible,
    // the sheet's own switch. Caption is not hidden, though the page control hides its own.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TTabSheet", {
                         prop::Hide("AutoSize"),
                         prop::Hide("Anchors"),
                         prop::Hide("Visible"),
                         prop::Enum("Align", &C::Align, &C::SetAlign, alClient),
                         prop::Bool("TabVisible", &C::TabVisible, &C::SetTabVisible, true),
                         prop::Event("OnShow", &C::OnShow),
                         prop::Event("OnHide", &C::OnHide),
                     });
    return Info;
}

const TClassInfo& TPageControl::ClassInfo() {
    using C = TPageControl;
    // ActivePage is a component reference, not a page number, so it does not depend on the order
    // of the sheets.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TPageControl", {
                            prop::Hide("AutoSize"),
                            prop::Hide("Caption"),
                            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
                            prop::Component("ActivePage", &C::ActivePage, &C::SetActivePage),
                            prop::Event("OnChange", &C::OnChange),
                            prop::Event("OnChanging", &C::OnChanging),
                        });
    return Info;
}

// Sheets stand in a form file as components of their own, so TTabSheet needs its own registration
// beside TPageControl. TCustomUpDown is left out because it serves as the parent of TUpDown.
void RegisterSpinAndPageClasses() {
    RegisterClass<TUpDown>();
    RegisterClass<TTabSheet>();
    RegisterClass<TPageControl>();
}

}  // namespace morvane
