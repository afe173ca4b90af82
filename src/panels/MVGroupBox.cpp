// TMVGroupBox: construction, published properties, the FB_ setters, the folder bar's life, the
// border and the unit.

#include "panels/MVGroupBox.h"

#include "gfx/Color32.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "panels/FolderBar.h"

namespace morvane {

namespace {

// The frame of a style ordinal above 2: the raw 32-bit value, not a converted colour.
constexpr TColor32 kUnknownStyleFrame = 255;

}  // namespace

TMVGroupBox::TMVGroupBox(TComponent* AOwner) : TMVWinControl(AOwner) {
    // The style set is read, extended and written back, so flags set by the base class survive.
    // csAcceptsControls lets the form designer drop controls into the box.
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
}

TMVGroupBox::~TMVGroupBox() {
    // The bar is deleted while this object is still a complete group box, so a removal notice
    // raised by its destruction reaches a valid Notification.
    SetShowFolderBar(false);
    // Without this the list would keep a pointer to a destroyed box and notify it later.
    if (FFB_ImageList) FFB_ImageList->RemoveFreeNotification(this);
}

// Nothing declares a default: every property is always stored.
const TClassInfo& TMVGroupBox::ClassInfo() {
    using C = TMVGroupBox;
    // Built once, at the first call. Style travels as an unsigned byte and its setter casts
    // without a range check, so an ordinal such as 7 reaches SetStyle unchanged.
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TMVGroupBox",
        {
            prop::Str("FB_CaptionLeft", &C::FB_CaptionLeft, &C::SetFolderBar_CaptionLeft),
            prop::Str("FB_CaptionRight", &C::FB_CaptionRight, &C::SetFolderBar_CaptionRight),
            prop::Int("FB_ImageIndex", &C::FB_ImageIndex, &C::SetFolderBar_ImageIndex),
            prop::Component("FB_ImageList", &C::FB_ImageList, &C::SetFolderBar_ImageList),
            prop::Bool("FB_ShowCloseBtn", &C::FB_ShowCloseBtn, &C::SetFolderBar_ShowCloseBtn),
            prop::Event("FB_OnClose", &C::FB_OnClose, &C::SetFolderBar_OnClose),
            prop::Bool("ShowFolderBar", &C::ShowFolderBar, &C::SetShowFolderBar),
            prop::Int(
                "Style", [](const C& Box) { return std::uint8_t(Box.Style()); },
                [](C& Box, std::uint8_t Value) { Box.SetStyle(TAppInterfaceStyle(Value)); }),
        });
    return Info;
}

bool TMVGroupBox::Forwarding() const {
    return FFolderBar && !ComponentState().Contains(csLoading);
}

// --- FB_ setters: store, then hand to the folder bar ------------------------------------------

void TMVGroupBox::SetFolderBar_CaptionLeft(const std::string& Value) {
    FFB_CaptionLeft = Value;
    if (Forwarding()) FFolderBar->SetFCaption(Value);
}

void TMVGroupBox::SetFolderBar_CaptionRight(const std::string& Value) {
    FFB_CaptionRight = Value;
    if (Forwarding()) FFolderBar->SetFCaption2(Value);
}

void TMVGroupBox::SetFolderBar_ImageIndex(int Value) {
    FFB_ImageIndex = Value;
    if (Forwarding()) FFolderBar->SetFIconIndex(Value);
}

void TMVGroupBox::SetFolderBar_ImageList(TCustomImageList* Value) {
    // The old list is released before the field is overwritten, because afterwards its pointer is
    // gone. Setting the same list again skips this step, and nullptr just clears the field.
    if (FFB_ImageList && FFB_ImageList != Value) FFB_ImageList->RemoveFreeNotification(this);
    FFB_ImageList = Value;
    if (Value) Value->FreeNotification(this);
    if (Forwarding()) FFolderBar->SetImageList(Value);
}

void TMVGroupBox::SetFolderBar_ShowCloseBtn(bool Value) {
    FFB_ShowCloseBtn = Value;
    if (Forwarding()) FFolderBar->SetShowCloseBtn(Value);
}

void TMVGroupBox::SetFolderBar_OnClose(TNotifyEvent Value) {
    FFB_OnClose = std::move(Value);
    // Value has been moved from by now, so the stored handler is the one to pass on.
    if (Forwarding()) FFolderBar->SetOnClose(FFB_OnClose);
}

void TMVGroupBox::FB_SetContent(const std::string& CaptionLeft, const std::string& CaptionRight,
                                int ImageIndex) {
    FFB_CaptionLeft = CaptionLeft;
    FFB_CaptionRight = CaptionRight;
    FFB_ImageIndex = ImageIndex;
    // Tests only the pointer, not Forwarding().
    if (FFolderBar) FFolderBar->SetContent(CaptionLeft, CaptionRight, ImageIndex);
}

// --- The folder bar ---------------------------------------------------------------------------

void TMVGroupBox::SetShowFolderBar(bool Value) {
    // Stored even when no bar can be made yet: Loaded and the first WM_PAINT pass this field back
    // in.
    FShowFolderBar = Value;
    if (!Value) {
        // The field is cleared before the delete, so whatever runs during the bar's destruction
        // finds no bar. Hiding twice is harmless, since deleting nullptr does nothing.
        TFolderBar* Bar = FFolderBar;
        FFolderBar = nullptr;
        delete Bar;
        return;
    }
    // Showing a box that already has a bar keeps that bar instead of building a second one.
    if (ComponentState().Contains(csLoading) || FFolderBar) return;
    FFolderBar = new TFolderBar(this);
    FFolderBar->SetStyle(FStyle);
    // Holds back alignment inside the bar while it is parented and docked. The calls are counted,
    // so each DisableAlign needs its EnableAlign.
    FFolderBar->DisableAlign();
    FFolderBar->SetParent(this);
    FFolderBar->SetAlign(alTop);
    FFolderBar->EnableAlign();
    // A new bar is filled from the stored fields, so a caption set to "Files" while the bar was
    // hidden appears now. The image list goes in ahead of the index that refers to it.
    FFolderBar->SetImageList(FFB_ImageList);
    FFolderBar->SetShowCloseBtn(FFB_ShowCloseBtn);
    FFolderBar->SetOnClose(FFB_OnClose);
    FFolderBar->SetContent(FFB_CaptionLeft, FFB_CaptionRight, FFB_ImageIndex);
}

void TMVGroupBox::SetStyle(TAppInterfaceStyle Value) {
    FStyle = Value;
    // Not held back while loading, and there is no test for an unchanged value: setting the same
    // style renders again.
    if (FFolderBar) FFolderBar->SetStyle(Value);
    PrepareBitmap();
    DrawBitmap();
    Invalidate();
}

void TMVGroupBox::Loaded() {
    // The inherited call has to come first: it is where the component model clears csLoading, and
    // SetShowFolderBar builds nothing while that flag is set.
    TMVWinControl::Loaded();
    FInitialized = true;
    SetShowFolderBar(FShowFolderBar);
}

// A box made in code gets its folder bar at its first paint.
void TMVGroupBox::WndProc(TMessage& Message) {
    if (Message.Msg == WM_PAINT && !FInitialized) {
        // Raised before the bar is made, so a paint message arriving during its creation does not
        // start this again. A box read from a form has the flag from Loaded.
        FInitialized = true;
        SetShowFolderBar(FShowFolderBar);
    }
    TMVWinControl::WndProc(Message);
}

void TMVGroupBox::Notification(TComponent* AComponent, TOperation Operation) {
    TMVWinControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FFB_ImageList) FFB_ImageList = nullptr;
    // Covers a bar freed by someone else: without it the destructor would delete the bar a second
    // time. FShowFolderBar stays as it was, so a later SetShowFolderBar(true) builds a new one.
    if (AComponent == FFolderBar) FFolderBar = nullptr;
}

// The inherited border is not drawn: one pixel in the style's border colour.
void TMVGroupBox::DrawBorder() {
    TBitmap32& Full = FullBitmap();
    // Sets the border to one pixel on both axes, matching the single line drawn below.
    SetBorderWidths(1, 1);
    const TColorMixer& Mixer = ColorMixer();
    TColor32 Frame = kUnknownStyleFrame;
    switch (FStyle) {
        case aisApp:
            Frame = Color32(Mixer.GetColor_App_Box_Border());
            break;
        case aisPseudoOffice11:
            Frame = Color32(Mixer.GetColor_PseudoOffice11_Box_Border());
            break;
        case aisWeb:
            Frame = Color32(Mixer.GetColor_Web_Box_Border());
            break;
        default:
            break;
    }
    // The rectangle describes the whole box while the bitmap may hold only its visible part, hence
    // the clipping variant of FrameRect.
    Full.FrameRectS(FullImageRect(), Frame);
}

TPackageUnit MVGroupBoxUnit() {
    return {
        "MVGroupBox", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVGroupBox>()}); }};
}

}  // namespace morvane
