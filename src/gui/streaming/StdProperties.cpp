// The published properties of the standard controls and the names of their enumerations.
// Defaults are the constructors' initial values; what the framework's bases publish and a
// control does not show is hidden.

#include "core/Utf8.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/itemviews/ListBox.h"
#include "gui/itemviews/ListView.h"
#include "gui/widgets/ButtonControls.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/Panels.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

// Describes the standard controls for form streaming. A ClassInfo method here ties a class name
// and a parent class to a list of properties, pairing a published name with the accessors that
// read and write it and, for plain values, a default. The EnumNamesOf overloads supply the texts
// for enumeration values; their argument is unnamed and serves to pick the overload by type. The
// tables are function-local statics, built on the first call and shared by reference afterwards.
// RegisterStdControlClasses enters the concrete controls in the class registry and calls the
// registration functions of the other control families.
const TEnumNames& EnumNamesOf(TAlignment) {
    static const TEnumNames Names{"taLeftJustify", "taRightJustify", "taCenter"};
    return Names;
}
// The list holds texts without numbers, so position is all that ties a name to its enumerator. A
// new enumerator has to be added here at the same place as in TTextLayoutKind.
const TEnumNames& EnumNamesOf(TTextLayoutKind) {
    static const TEnumNames Names{"tlTop", "tlCenter", "tlBottom"};
    return Names;
}
const TEnumNames& EnumNamesOf(TScrollBarKind) {
    static const TEnumNames Names{"sbHorizontal", "sbVertical"};
    return Names;
}
// Nine names in the order of the codes: counted from 0, scPosition is at 4 and scEndScroll at 8.
// Leaving one out would shift the names after it.
const TEnumNames& EnumNamesOf(TScrollCode) {
    static const TEnumNames Names{"scLineUp", "scLineDown", "scPageUp", "scPageDown", "scPosition",
                                  "scTrack",  "scTop",      "scBottom", "scEndScroll"};
    return Names;
}
const TEnumNames& EnumNamesOf(TBevelCut) {
    static const TEnumNames Names{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    return Names;
}

const TClassInfo& TButton::ClassInfo() {
    using C = TButton;
    // Make's second type argument is the class this table builds on. Hide takes away a name that
    // comes from there, while Caption is not hidden and so stays as the base publishes it.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TButton", {
                       prop::Hide("AutoSize"),
                       prop::Hide("Color"),
                       prop::Hide("ParentColor"),
                       prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
                       prop::Bool("Cancel", &C::Cancel, &C::SetCancel, false),
                       prop::Bool("Default", &C::Default, &C::SetDefault, false),
                       prop::Int("ModalResult", &C::ModalResult, &C::SetModalResult, mrNone),
                   });
    return Info;
}

const TClassInfo& TCustomEdit::ClassInfo() {
    // The empty list adds no property at this level. The entry still matters, because TEdit names
    // TCustomEdit as its parent and the chain to TCustomControl runs through it.
    static const TClassInfo Info = TClassInfo::Make<TCustomEdit, TCustomControl>("TCustomEdit", {});
    return Info;
}

// An edit shows Text, not Caption; its password character is written as a one-character
// string.
const TClassInfo& TEdit::ClassInfo() {
    using C = TEdit;
    // Color and ParentColor are listed here instead of hidden as in TButton, which gives them the
    // edit's own defaults: clWindow, and no following of the parent's colour.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomEdit>(
        "TEdit",
        {
            prop::Hide("Caption"),
            prop::Bool("AutoSize", &C::AutoSize, &C::SetAutoSize, true),
            prop::Color("Color", &C::Color, &C::SetColor, clWindow),
            prop::Bool("ParentColor", &C::ParentColor, &C::SetParentColor, false),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
            prop::Bool("AutoSelect", &C::AutoSelect, &C::SetAutoSelect, true),
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
            prop::Bool("HideSelection", &C::HideSelection, &C::SetHideSelection, true),
            prop::Int("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
            prop::Str(
                "PasswordChar",
                [](const C& E) { return E.PasswordChar() ? Utf8Encode(E.PasswordChar()) : ""; },
                [](C& E, const std::string& S) {
                    // The length is counted in characters, not bytes: "€" takes three bytes in
                    // UTF-8 and passes, while "ab" throws. The check comes before SetPasswordChar,
                    // so a refused string leaves the control as it was.
                    if (Utf8Length(S) > 1)
                        throw EConvertError("PasswordChar is one character, not '" + S + "'");
                    // Utf8Next starts decoding at this offset. The position it leaves behind is
                    // not needed, since the check above has ruled out a second character.
                    std::size_t Pos = 0;
                    // An empty string is handled apart because it has no character to decode. It
                    // sets 0, the value for which the getter above encodes nothing, so reading and
                    // writing agree.
                    E.SetPasswordChar(S.empty() ? 0 : Utf8Next(S, Pos));
                },
                ""),
            prop::Bool("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false),
            prop::Str("Text", &C::Text, &C::SetText, ""),
            prop::Event("OnChange", &C::OnChange),
        });
    return Info;
}

const TClassInfo& TCustomLabel::ClassInfo() {
    // Labels build on TGraphicControl, not on TCustomControl like the edit, the panel and the
    // scroll bar. What those inherit from TCustomControl cannot be assumed for a label.
    static const TClassInfo Info =
        TClassInfo::Make<TCustomLabel, TGraphicControl>("TCustomLabel", {});
    return Info;
}

const TClassInfo& TLabel::ClassInfo() {
    using C = TLabel;
    // FocusControl refers to another component, so its entry has accessors but no default, unlike
    // the Bool and Enum entries around it.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomLabel>(
        "TLabel", {
                      prop::Bool("AutoSize", &C::AutoSize, &C::SetAutoSize, true),
                      prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, taLeftJustify),
                      prop::Component("FocusControl", &C::FocusControl, &C::SetFocusControl),
                      prop::Enum("Layout", &C::Layout, &C::SetLayout, tlTop),
                      prop::Bool("ShowAccelChar", &C::ShowAccelChar, &C::SetShowAccelChar, true),
                      prop::Bool("Transparent", &C::Transparent, &C::SetTransparent, false),
                      prop::Bool("WordWrap", &C::WordWrap, &C::SetWordWrap, false),
                  });
    return Info;
}

// Max comes before Min so that a form file raising both keeps them in order; the three are
// checked together once loaded anyway.
const TClassInfo& TScrollBar::ClassInfo() {
    using C = TScrollBar;
    // Position is listed after Max, Min and PageSize; keep that order when adding entries. With
    // the defaults the range is 0 to 100, the position 0 and both steps 1. The two events are
    // given as a member pointer alone, without a setter or a default.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TScrollBar", {
                          prop::Hide("AutoSize"),
                          prop::Hide("Caption"),
                          prop::Hide("Color"),
                          prop::Hide("ParentColor"),
                          prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
                          prop::Enum("Kind", &C::Kind, &C::SetKind, sbHorizontal),
                          prop::Int("Max", &C::Max, &C::SetMax, 100),
                          prop::Int("Min", &C::Min, &C::SetMin, 0),
                          prop::Int("PageSize", &C::PageSize, &C::SetPageSize, 0),
                          prop::Int("Position", &C::Position, &C::SetPosition, 0),
                          prop::Int("SmallChange", &C::SmallChange, &C::SetSmallChange, 1),
                          prop::Int("LargeChange", &C::LargeChange, &C::SetLargeChange, 1),
                          prop::Event("OnChange", &C::OnChange),
                          prop::Event("OnScroll", &C::OnScroll),
                      });
    return Info;
}

const TClassInfo& TCustomPanel::ClassInfo() {
    static const TClassInfo Info =
        TClassInfo::Make<TCustomPanel, TCustomControl>("TCustomPanel", {});
    return Info;
}

const TClassInfo& TPanel::ClassInfo() {
    using C = TPanel;
    // BevelOuter defaults to bvRaised and BevelInner to bvNone, so a panel with default values has
    // a single raised bevel. A default has to be changed together with the constructor's initial
    // value, or the table no longer describes a new panel.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomPanel>(
        "TPanel",
        {
            prop::Color("Color", &C::Color, &C::SetColor, clBtnFace),
            prop::Bool("ParentColor", &C::ParentColor, &C::SetParentColor, false),
            prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, taCenter),
            prop::Enum("BevelInner", &C::BevelInner, &C::SetBevelInner, bvNone),
            prop::Enum("BevelOuter", &C::BevelOuter, &C::SetBevelOuter, bvRaised),
            prop::Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, 1),
            prop::Int("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 0),
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsNone),
            prop::Bool("ParentBackground", &C::ParentBackground, &C::SetParentBackground, true),
        });
    return Info;
}

// A ClassInfo method registers nothing by itself; a control enters the registry through a call
// made here or in one of the functions called below. TCustomEdit, TCustomLabel and TCustomPanel
// are not registered here, as they serve as parents of the concrete classes.
void RegisterStdControlClasses() {
    RegisterClass<TButton>();
    RegisterClass<TEdit>();
    RegisterClass<TLabel>();
    RegisterClass<TScrollBar>();
    RegisterClass<TPanel>();
    RegisterButtonControlClasses();
    // Covers TUpDown, TTabSheet and TPageControl, whose tables are kept apart from the ones here.
    RegisterSpinAndPageClasses();
    RegisterListBoxClasses();
    RegisterListViewClasses();
    RegisterComboBoxClasses();
    RegisterMemoClasses();
}

}  // namespace morvane
