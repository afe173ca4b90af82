// TMVCheckBox: its window style, the repaint on resizing, the class information and the unit.

#include "buttons/MVCheckBox.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

// Published: the properties of the Morvane check box, with the framework's always-published
// Left, Top, Width, Height, Cursor, Hint and help properties; what else the base publishes is
// hidden.
const TClassInfo& TMVCheckBox::ClassInfo() {
    using C = TMVCheckBox;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomCheckBox>(
        "TMVCheckBox",
        prop::PublishOnly(
            ClassInfoOf<TCustomCheckBox>(),
            {"Name",        "Tag",         "Left",        "Top",      "Width",     "Height",
             "Anchors",     "Constraints", "Action",      "Caption",  "Font",      "ParentColor",
             "ParentFont",  "Enabled",     "Visible",     "Hint",     "ShowHint",  "ParentShowHint",
             "Cursor",      "HelpContext", "HelpKeyword", "HelpType", "PopupMenu", "OnClick",
             "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnEnter",  "OnExit",    "OnKeyDown",
             "OnKeyPress",  "OnKeyUp"},
            {
                prop::Color("Color", &C::Color, &C::SetColor, clWindow).StoredIf([](const C& Box) {
                    return !Box.ParentColor();
                }),
                prop::Int("TabOrder", &C::TabOrder, &C::SetTabOrder, -1).AsSiblingPosition(),
                prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
                prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, taRightJustify),
                prop::Bool("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false),
                prop::Bool("Checked", &C::Checked, &C::SetChecked, false),
                prop::Enum("State", &C::State, &C::SetState, cbUnchecked),
            }));
    return Info;
}

// The standard check box's parameters, then the "BUTTON" class again with the three-state,
// multi-line and top styles. BS_LEFTTEXT is decided here by the reading order alone:
//   reading        Alignment        BS_LEFTTEXT
//   left to right  taLeftJustify    yes
//   left to right  taRightJustify   no
//   right to left  taLeftJustify    no
//   right to left  taRightJustify   yes
void TMVCheckBox::CreateParams(TCreateParams& Params) {
    TCustomCheckBox::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= BS_3STATE | BS_MULTILINE | BS_TOP;
    Params.Style &= ~std::uint32_t(BS_LEFTTEXT);
    if ((Alignment() == taLeftJustify) != UseRightToLeftReading()) Params.Style |= BS_LEFTTEXT;
    Params.WindowClassStyle &= ~std::uint32_t(CS_HREDRAW | CS_VREDRAW);
}

// Without the redraw-on-resize class styles a resized window keeps what it showed; the
// caption wraps at the new width only if the whole control is painted again.
void TMVCheckBox::Dispatch(TMessage& Message) {
    TCustomCheckBox::Dispatch(Message);
    if (Message.Msg == WM_SIZE) Invalidate();
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit MVCheckBoxUnit() {
    return {
        "MVCheckBox", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVCheckBox>()}); }};
}

}  // namespace morvane
