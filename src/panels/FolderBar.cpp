// TFolderBar: construction, published properties, setters, the close button, the messages
// that redraw and the unit.

#include "panels/FolderBar.h"

#include "buttons/NonThemedSpeedButton.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/Resources.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

TFolderBar::TFolderBar(TComponent* AOwner)
    : TCustomControl(AOwner), FBitmap(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 100, kHeight);
    FBitmap->Canvas().Font().SetName("Tahoma");
    TControlStyle Style;
    Style.Include(csAcceptsControls);
    Style.Include(csOpaque);
    Style.Include(csFixedHeight);
    Style.Include(csNoStdEvents);
    SetControlStyle(Style);
    SetDoubleBuffered(true);
}

TFolderBar::~TFolderBar() {
    SetShowCloseBtn(false);
    if (FImageList) FImageList->RemoveFreeNotification(this);
}

// None of the bar's own properties declares a default, so all are always stored; Style comes
// after Big, so a loaded bar takes the height of its style.
const TClassInfo& TFolderBar::ClassInfo() {
    using C = TFolderBar;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomControl>(
        "TFolderBar",
        // Of what controls publish, only the bounds, Align and Anchors.
        prop::PublishOnly(
            ClassInfoOf<TCustomControl>(),
            {"Name", "Tag", "Left", "Top", "Width", "Height", "Align", "Anchors"},
            {
                prop::Bool("Big", &C::Big, &C::SetBig),
                prop::Str("CaptionLeft", &C::CaptionLeft, &C::SetCaptionLeft),
                prop::Str("CaptionRight", &C::CaptionRight, &C::SetCaptionRight),
                prop::Bool("Gradient", &C::Gradient, &C::SetGradient),
                prop::Int("IconIndex", &C::IconIndex, &C::SetIconIndex),
                prop::Component("ImageList", &C::ImageList, &C::SetImageList),
                prop::Bool("ShowCloseBtn", &C::ShowCloseBtn, &C::SetShowCloseBtn),
                prop::Int(
                    "Style", [](const C& Bar) { return std::uint8_t(Bar.Style()); },
                    [](C& Bar, std::uint8_t Value) { Bar.SetStyle(TAppInterfaceStyle(Value)); }),
                prop::Event("OnClose", &C::OnClose, &C::SetOnClose),
            }));
    return Info;
}

// --- Setters: store, then render and copy; none compares ---------------------------------------

void TFolderBar::SetFCaption(const std::string& Value) {
    FCaptionLeft = Value;
    Draw();
    Refresh();
}

void TFolderBar::SetFCaption2(const std::string& Value) {
    FCaptionRight = Value;
    Draw();
    Refresh();
}

void TFolderBar::SetFIconIndex(int Value) {
    FIconIndex = Value;
    Draw();
    Refresh();
}

void TFolderBar::SetImageList(TCustomImageList* Value) {
    if (FImageList && FImageList != Value) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (FImageList) FImageList->FreeNotification(this);
    Draw();
    Refresh();
}

void TFolderBar::SetGradient(bool Value) {
    FGradient = Value;
    Draw();
    Refresh();
}

void TFolderBar::SetContent(const std::string& ACaptionLeft, const std::string& ACaptionRight,
                            int AIconIndex) {
    FCaptionLeft = ACaptionLeft;
    FCaptionRight = ACaptionRight;
    FIconIndex = AIconIndex;
    Draw();
    Refresh();
}

// A bar not painted yet keeps its height: a form being loaded assigns Big before Style.
void TFolderBar::SetFBig(bool Value) {
    FBig = Value;
    if (FPaintPending) return;
    SetHeight(Value ? kBigHeight : kHeight);
    Draw();
    Refresh();
}

// Also while a form loads, and also when Big is True.
void TFolderBar::SetStyle(TAppInterfaceStyle Value) {
    FStyle = Value;
    if (Value == aisApp || Value == aisPseudoOffice11)
        SetHeight(kHeight);
    else if (Value == aisWeb)
        SetHeight(kWebHeight);
    Draw();
    Refresh();
}

// The button's click is the handler itself, so that nothing of the bar lies between the click
// and the handler, which may free the button, the bar or both.
void TFolderBar::SetShowCloseBtn(bool Value) {
    FShowCloseBtn = Value;
    if (!Value) {
        TNonThemedSpeedButton* Button = FCloseButton;
        FCloseButton = nullptr;
        delete Button;
        return;
    }
    if (FCloseButton) return;
    InitColors();
    FCloseButton = new TNonThemedSpeedButton(this);
    FCloseButton->SetFlat(true);
    FCloseButton->Font().SetName("Marlett");
    FCloseButton->Font().SetSize(7);
    UpdateCloseGlyph();
    FCloseButton->SetHint(LoadStr(SCloseBar));
    FCloseButton->SetShowHint(true);
    FCloseButton->SetParent(this);
    FCloseButton->OnClick = FOnClose;
    PositionCloseBtn();
}

void TFolderBar::SetOnClose(TNotifyEvent Value) {
    FOnClose = std::move(Value);
    if (FCloseButton) FCloseButton->OnClick = FOnClose;
}

void TFolderBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImageList) FImageList = nullptr;
    if (Operation == opRemove && AComponent == FCloseButton) FCloseButton = nullptr;
}

void TFolderBar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SIZE:
            PositionCloseBtn();
            Draw();
            Refresh();
            break;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            Draw();
            Refresh();
            break;
        case WM_PALETTECHANGED:
            if (!HandleAllocated() || HWND(Message.WParam) != Handle()) {
                Draw();
                Refresh();
            }
            break;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
}

TPackageUnit FolderBarUnit() {
    return {
        "FolderBar", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TFolderBar>()}); }};
}

}  // namespace morvane
