// TEllipsisLabel: the style, its painting and the unit.

#include "panels/EllipsisLabel.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

namespace {

constexpr unsigned kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
constexpr unsigned kLayouts[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
constexpr unsigned kEllipses[] = {0, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS};

}  // namespace

const TEnumNames& EnumNamesOf(TEllipsisStyle) {
    static const TEnumNames Names{"etNone", "etEndEllipsis", "etPathEllipsis"};
    return Names;
}

TEllipsisLabel::TEllipsisLabel(TComponent* AOwner) : TLabel(AOwner) {}

const TClassInfo& TEllipsisLabel::ClassInfo() {
    using C = TEllipsisLabel;
    static const TClassInfo Info = TClassInfo::Make<C, TLabel>(
        "TEllipsisLabel", {
                              prop::Enum("EllipsisStyle", &C::EllipsisStyle, &C::SetEllipsisStyle),
                          });
    return Info;
}

void TEllipsisLabel::SetEllipsisStyle(TEllipsisStyle Value) {
    if (Value == FEllipsisStyle) return;
    FEllipsisStyle = Value;
    Invalidate();
}

// One entry per setting, then the reading order's changes: a right-to-left alignment swaps
// left and right, right-to-left reading is passed on.
unsigned TEllipsisLabel::TextFlags() const {
    unsigned Horizontal = kAlignments[Alignment() <= taCenter ? Alignment() : taLeftJustify];
    if (UseRightToLeftAlignment() && Horizontal != DT_CENTER)
        Horizontal = Horizontal == DT_LEFT ? DT_RIGHT : DT_LEFT;
    unsigned Flags = Horizontal | (WordWrap() ? DT_WORDBREAK : DT_SINGLELINE) |
                     kLayouts[Layout() <= tlBottom ? Layout() : tlTop] |
                     (ShowAccelChar() ? 0 : DT_NOPREFIX) |
                     kEllipses[FEllipsisStyle <= etPathEllipsis ? FEllipsisStyle : etNone];
    if (UseRightToLeftReading()) Flags |= DT_RTLREADING;
    return Flags;
}

// A disabled label is engraved: the text in the highlight colour one pixel down and right,
// then in the shadow colour in place; both copies are shortened alike.
void TEllipsisLabel::Paint() {
    TCanvas& C = Canvas();
    const TRect R = ClientRect();
    if (!Transparent()) {
        C.Pen().SetColor(Color());
        C.Brush().SetColor(Color());
        C.Rectangle(R);
    }
    C.Brush().SetStyle(bsClear);
    unsigned Flags = TextFlags();
    if (KeyboardCueHidden(*this, UISF_HIDEACCEL)) Flags |= DT_HIDEPREFIX;
    C.SetFont(Font());
    const std::string Text = Caption();
    TRect Place = R;
    if (Enabled()) {
        C.DrawText(Text, Place, Flags);
        return;
    }
    TRect Raised = OffsetRect(R, 1, 1);
    C.Font().SetColor(clBtnHighlight);
    C.DrawText(Text, Raised, Flags);
    C.Font().SetColor(clBtnShadow);
    C.DrawText(Text, Place, Flags);
}

TPackageUnit EllipsisLabelUnit() {
    return {"EllipsisLabel", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TEllipsisLabel>()});
            }};
}

}  // namespace morvane
