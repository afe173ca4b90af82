// The published properties of the check box, the radio button, the track bar and the speed
// button, and the names of their enumerations. Defaults are the constructors' initial values.
// Properties that must be read after others come after them: Position after Min and Max, Down
// after GroupIndex and AllowAllUp.

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/ButtonControls.h"

namespace morvane {

// Describes four controls and a shared base class to the streaming system. An EnumNamesOf overload
// gives the names of an enumeration, picked by the argument's type while its value is ignored. A
// ClassInfo method names the parent class and lists the properties with their accessors and
// defaults. These tables are function-local statics, built on the first call and returned by
// reference from then on. RegisterButtonControlClasses hands the four controls to the class
// registry.
const TEnumNames& EnumNamesOf(TCheckBoxState) {
    // The names carry no numbers, so position ties them to the enumerators: a new name has to go
    // where its enumerator stands.
    static const TEnumNames Names{"cbUnchecked", "cbChecked", "cbGrayed"};
    return Names;
}
const TEnumNames& EnumNamesOf(TTrackBarOrientation) {
    static const TEnumNames Names{"trHorizontal", "trVertical"};
    return Names;
}
const TEnumNames& EnumNamesOf(TTickMark) {
    static const TEnumNames Names{"tmBottomRight", "tmTopLeft", "tmBoth"};
    return Names;
}
const TEnumNames& EnumNamesOf(TTickStyle) {
    static const TEnumNames Names{"tsNone", "tsAuto", "tsManual"};
    return Names;
}
const TEnumNames& EnumNamesOf(TButtonLayout) {
    static const TEnumNames Names{"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
    return Names;
}

// Publishes nothing of its own: TCheckBox and the package's check box choose what they show.
const TClassInfo& TCustomCheckBox::ClassInfo() {
    static const TClassInfo Info =
        TClassInfo::Make<TCustomCheckBox, TCustomControl>("TCustomCheckBox", {});
    return Info;
}

const TClassInfo& TCheckBox::ClassInfo() {
    using C = TCheckBox;
    // Checked tells two states apart and State three, so a grayed box depends on State.
    // AllowGrayed stands before both, and State after Checked, so in list order State has the last
    // word.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomCheckBox>(
        "TCheckBox", {
                         prop::Hide("AutoSize"),
                         prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
                         prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, taRightJustify),
                         prop::Bool("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false),
                         prop::Bool("Checked", &C::Checked, &C::SetChecked, false),
                         prop::Enum("State", &C::State, &C::SetState, cbUnchecked),
                         prop::Bool("WordWrap", &C::WordWrap, &C::SetWordWrap, false),
                     });
    return Info;
}

const TClassInfo& TRadioButton::ClassInfo() {
    using C = TRadioButton;
    // The parent is TCustomControl, not TCustomCheckBox, so a property added to the check box
    // tables does not appear here and has to be listed again.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TRadioButton",
        {
            prop::Hide("AutoSize"),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
            prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, taRightJustify),
            prop::Bool("Checked", &C::Checked, &C::SetChecked, false),
            prop::Bool("WordWrap", &C::WordWrap, &C::SetWordWrap, false),
        });
    return Info;
}

const TClassInfo& TTrackBar::ClassInfo() {
    using C = TTrackBar;
    // For a bar stored with Max 100 and Position 40, the range is in place before Position
    // arrives. The alphabetical run from Frequency to TickStyle happens to keep that order; an
    // entry moved within it must keep it too.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TTrackBar",
        {
            prop::Hide("AutoSize"),
            prop::Hide("Caption"),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
            prop::Enum("Orientation", &C::Orientation, &C::SetOrientation, trHorizontal),
            prop::Int("Frequency", &C::Frequency, &C::SetFrequency, 1),
            prop::Int("LineSize", &C::LineSize, &C::SetLineSize, 1),
            prop::Int("Max", &C::Max, &C::SetMax, 10),
            prop::Int("Min", &C::Min, &C::SetMin, 0),
            prop::Int("PageSize", &C::PageSize, &C::SetPageSize, 2),
            prop::Int("Position", &C::Position, &C::SetPosition, 0),
            prop::Int("SelEnd", &C::SelEnd, &C::SetSelEnd, 0),
            prop::Int("SelStart", &C::SelStart, &C::SetSelStart, 0),
            prop::Bool("ShowSelRange", &C::ShowSelRange, &C::SetShowSelRange, true),
            prop::Enum("TickMarks", &C::TickMarks, &C::SetTickMarks, tmBottomRight),
            prop::Enum("TickStyle", &C::TickStyle, &C::SetTickStyle, tsAuto),
            prop::Event("OnChange", &C::OnChange),
        });
    return Info;
}

const TClassInfo& TSpeedButton::ClassInfo() {
    using C = TSpeedButton;
    // Not to be sorted by name: Down would then come before GroupIndex, and a button of group 1
    // would be pressed before it belongs to its group.
    static const TClassInfo Info = TClassInfo::Make<C, TGraphicControl>(
        "TSpeedButton", {
                            prop::Hide("AutoSize"),
                            prop::Bool("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, false),
                            prop::Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
                            prop::Bool("Down", &C::Down, &C::SetDown, false),
                            prop::Bool("Flat", &C::Flat, &C::SetFlat, false),
                            prop::Bitmap("Glyph", &C::Glyph, &C::SetGlyph).StoredIf([](const C& B) {
                                // Glyph is listed without a default to compare with, so this test
                                // decides: a 16 x 16 bitmap is stored, a 16 x 0 one is not.
                                return B.Glyph().Width() > 0 && B.Glyph().Height() > 0;
                            }),
                            prop::Enum("Layout", &C::Layout, &C::SetLayout, blGlyphLeft),
                            prop::Int("Margin", &C::Margin, &C::SetMargin, -1),
                            prop::Int("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, 1),
                            prop::Int("Spacing", &C::Spacing, &C::SetSpacing, 4),
                            prop::Bool("Transparent", &C::Transparent, &C::SetTransparent, true),
                        });
    return Info;
}

void RegisterButtonControlClasses() {
    // TCustomCheckBox is not registered here, though the table of TCheckBox names it as parent. A
    // further control needs both a ClassInfo and a line here.
    RegisterClass<TCheckBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TTrackBar>();
    RegisterClass<TSpeedButton>();
}

}  // namespace morvane
