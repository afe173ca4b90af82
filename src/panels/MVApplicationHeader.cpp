// TMVApplicationHeader: construction, published properties, the logo setter, the alignment of
// child controls and the unit.

#include "panels/MVApplicationHeader.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

TMVApplicationHeader::TMVApplicationHeader(TComponent* AOwner)
    : TMVWinControl(AOwner),
      FLeftImage(new TImage(this)),
      FTileImage(new TImage(this)),
      FRightImage(new TImage(this)),
      FLogo(std::make_unique<TBitmap32>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
    SetBorderStyle(mbsNone);
    LoadSkins();
    // The first rendering above ran before the skins were there.
    ResetHeight();
    InvalidateBitmap();
}

// The holders are owned components and go with the header.
TMVApplicationHeader::~TMVApplicationHeader() = default;

const TClassInfo& TMVApplicationHeader::ClassInfo() {
    using C = TMVApplicationHeader;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TMVApplicationHeader",
        {
            prop::Str("LogoFileName", &C::LogoFileName, &C::SetLogoFileName),
            prop::Hide("BackColor"),
            prop::Hide("BorderStyle"),
        });
    return Info;
}

void TMVApplicationHeader::SetLogoFileName(const std::string& Value) {
    FLogoFileName = Value;
    LoadLogo();
}

void TMVApplicationHeader::ResetHeight() {
    const int TileHeight = FTileImage->Picture().Height();
    SetHeight(TileHeight > 0 ? TileHeight : kDefaultHeight);
}

void TMVApplicationHeader::Loaded() {
    TMVWinControl::Loaded();
}

void TMVApplicationHeader::AlignControls(TControl* AControl, TRect& Rect) {
    Rect = InflateRect(Rect, -kChildMargin, -kChildMargin);
    TMVWinControl::AlignControls(AControl, Rect);
}

TPackageUnit MVApplicationHeaderUnit() {
    return {"MVApplicationHeader", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TMVApplicationHeader>()});
            }};
}

}  // namespace morvane
