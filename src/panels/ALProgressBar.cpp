// TALProgressBar: construction, published properties, setters, repaint entry points, the font
// message and the unit.

#include "panels/ALProgressBar.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

const TEnumNames& EnumNamesOf(TProgressDirection) {
    static const TEnumNames Names{"pdLeftToRight", "pdRightToLeft", "pdBottomToTop",
                                  "pdTopToBottom"};
    return Names;
}

const TEnumNames& EnumNamesOf(TBarColorStyle) {
    static const TEnumNames Names{"cs1Color", "cs2Colors", "cs3Colors"};
    return Names;
}

// The property fields start at their initial values (see the header). Bounds are set while the
// bar image is not rebuilt; the border style renders the bar for the first time.
TALProgressBar::TALProgressBar(TComponent* AOwner)
    : TMVWinControl(AOwner),
      FBarBitmap(std::make_unique<TBitmap32>()),
      FBarImage(std::make_unique<TBitmap32>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
    FRebuildBar = false;
    SetBounds(Left(), Top(), 200, 20);
    FRebuildBar = true;
    SetBorderStyle(mbsSingle);
    FRebuildBar = true;
}

TALProgressBar::~TALProgressBar() = default;

// Declared defaults as the class declares them: Position's default (73) differs from its
// initial value (100), and so does BackgroundColor's (clBlack against clBtnFace), so those two
// are stored unless they hold exactly the declared value.
const TClassInfo& TALProgressBar::ClassInfo() {
    using C = TALProgressBar;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TALProgressBar",
        {
            prop::Color("BackgroundColor", &C::BackgroundColor, &C::SetBackgroundColor, clBlack),
            prop::Bitmap("BarBitmap", &C::BarBitmap, &C::SetBarBitmap),
            prop::Color("BarColor1", &C::BarColor1, &C::SetBarColor1, clNavy),
            prop::Color("BarColor2", &C::BarColor2, &C::SetBarColor2, clAqua),
            prop::Color("BarColor3", &C::BarColor3, &C::SetBarColor3, clWhite),
            prop::Enum("BarColorStyle", &C::BarColorStyle, &C::SetBarColorStyle, cs2Colors),
            prop::Enum("Direction", &C::Direction, &C::SetDirection, pdLeftToRight),
            prop::Int("Max", &C::Max, &C::SetMax, std::int64_t(100)),
            prop::Int("Min", &C::Min, &C::SetMin, std::int64_t(0)),
            prop::Int("Position", &C::Position, &C::SetPosition, std::int64_t(73)),
            prop::Str("PosTextPrefix", &C::PosTextPrefix, &C::SetPosTextPrefix),
            prop::Str("PosTextSuffix", &C::PosTextSuffix, &C::SetPosTextSuffix),
            prop::Bool("ShowPosText", &C::ShowPosText, &C::SetShowPosText, true),
            prop::Bool("FontShadow", &C::FontShadow, &C::SetFontShadow, false),
            prop::Color("InBarFontColor", &C::InBarFontColor, &C::SetInBarFontColor, clWhite),
            prop::Str("VerticalText", &C::VerticalText, &C::SetVerticalText),
            prop::Int("VerticalBorder", &C::VerticalBorder, &C::SetVerticalBorder),
        });
    return Info;
}

// --- Setters: store, then repaint; only SetPosition compares ----------------------------------

void TALProgressBar::SetBackgroundColor(TColor Value) {
    FBackgroundColor = Value;
    RecreateBar();
}

void TALProgressBar::SetBarBitmap(const TBitmap32& Value) {
    FBarBitmap->Assign(Value);
    RecreateBar();
}

void TALProgressBar::SetBarColor1(TColor Value) {
    FBarColor1 = Value;
    RecreateBar();
}

void TALProgressBar::SetBarColor2(TColor Value) {
    FBarColor2 = Value;
    RecreateBar();
}

void TALProgressBar::SetBarColor3(TColor Value) {
    FBarColor3 = Value;
    RecreateBar();
}

void TALProgressBar::SetBarColorStyle(TBarColorStyle Value) {
    FBarColorStyle = Value;
    RecreateBar();
}

void TALProgressBar::SetDirection(TProgressDirection Value) {
    FDirection = Value;
    RecreateBar();
}

void TALProgressBar::SetMax(std::int64_t Value) {
    FMax = Value;
    DrawAgain();
}

void TALProgressBar::SetMin(std::int64_t Value) {
    FMin = Value;
    DrawAgain();
}

void TALProgressBar::SetPosition(std::int64_t Value) {
    if (Value == FPosition || Value > FMax || Value < FMin) return;
    FPosition = Value;
    DrawAgain();
}

void TALProgressBar::SetPosTextPrefix(const std::string& Value) {
    FPosTextPrefix = Value;
    DrawAgain();
}

void TALProgressBar::SetPosTextSuffix(const std::string& Value) {
    FPosTextSuffix = Value;
    DrawAgain();
}

void TALProgressBar::SetShowPosText(bool Value) {
    FShowPosText = Value;
    DrawAgain();
}

void TALProgressBar::SetFontShadow(bool Value) {
    FFontShadow = Value;
    DrawAgain();
}

void TALProgressBar::SetInBarFontColor(TColor Value) {
    FInBarFontColor = Value;
    DrawAgain();
}

void TALProgressBar::SetVerticalText(const std::string& Value) {
    FVerticalText = Value;
    DrawAgain();
}

void TALProgressBar::SetVerticalBorder(int Value) {
    FVerticalBorder = Value;
    DrawAgain();
}

// --- Repaint entry points ---------------------------------------------------------------------

void TALProgressBar::RecreateBar() {
    DrawBitmap();
    Refresh();
}

void TALProgressBar::DrawAgain() {
    FRebuildBar = false;
    DrawBitmap();
    Refresh();
    FRebuildBar = true;
}

// --- Messages ---------------------------------------------------------------------------------

void TALProgressBar::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_FONTCHANGED)
        CMFontChanged(Message);
    else
        TMVWinControl::Dispatch(Message);
}

// The text is measured and drawn in the off-screen bitmap's font, which follows the control's.
// The inherited handling is not called: DrawAgain repaints.
void TALProgressBar::CMFontChanged(TMessage&) {
    Bitmap().Font().Assign(Font());
    DrawAgain();
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit ALProgressBarUnit() {
    return {"ALProgressBar", nullptr, nullptr,  // no unit state to start or shut down
            [] { RegisterComponents("Morvane", {&ClassInfoOf<TALProgressBar>()}); }};
}

}  // namespace morvane
