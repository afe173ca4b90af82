// TWizardHeader: construction, published properties, setters, the skin picture, the logo and
// the unit.

#include "panels/WizardHeader.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "panels/PanelFiles.h"

namespace morvane {

TWizardHeader::TWizardHeader(TComponent* AOwner)
    : TMVWinControl(AOwner), FRightImage(new TImage(this)), FLogo(std::make_unique<TBitmap32>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
    SetHeight(kDefaultHeight);
    SetAlign(alTop);
    SetBorderStyle(mbsNone);
    Canvas().Font().SetName("Tahoma");
    TFont& BitmapFont = Bitmap().Canvas().Font();
    BitmapFont.SetName("Tahoma");
    BitmapFont.SetSize(8);
    BitmapFont.SetColor(clBlack);
    try {
        FRightImage->Picture().LoadFromFile(CurAppDataDir() + "hdr_wiz_right.png");
    } catch (const Exception&) {
    }
    // The first rendering ran before the picture was there.
    InvalidateBitmap();
}

TWizardHeader::~TWizardHeader() = default;

const TClassInfo& TWizardHeader::ClassInfo() {
    using C = TWizardHeader;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TWizardHeader", {
                             // Docked to the top from the start, so that is what a form file
                             // leaves out (and an undocked header is written as alNone).
                             prop::Enum("Align", &C::Align, &C::SetAlign, alTop),
                             prop::Str("LogoFileName", &C::LogoFileName, &C::SetLogoFileName),
                             prop::Str("CaptionOne", &C::CaptionOne, &C::SetFCaption),
                             prop::Str("CaptionTwo", &C::CaptionTwo, &C::SetFCaption2),
                         });
    return Info;
}

void TWizardHeader::SetLogoFileName(const std::string& Value) {
    FLogoFileName = Value;
    LoadLogo();
}

void TWizardHeader::SetFCaption(const std::string& Value) {
    FCaptionOne = Value;
    DrawBitmap();
    Refresh();
}

void TWizardHeader::SetFCaption2(const std::string& Value) {
    FCaptionTwo = Value;
    DrawBitmap();
    Refresh();
}

void TWizardHeader::SetContent(const std::string& ACaptionOne, const std::string& ACaptionTwo) {
    FCaptionOne = ACaptionOne;
    FCaptionTwo = ACaptionTwo;
    DrawBitmap();
    Refresh();
}

void TWizardHeader::LoadLogo() {
    LoadPanelLogo(FLogoFileName, *FLogo);
    DrawBitmap();
    Refresh();
}

TPackageUnit WizardHeaderUnit() {
    return {"WizardHeader", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TWizardHeader>()});
            }};
}

}  // namespace morvane
