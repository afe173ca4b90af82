// TMVButton: construction, published properties, setters with their repaint rules, the glyph,
// the change messages and the unit.

#include "buttons/MVButton.h"

#include "buttons/MVButtonImpl.h"
#include "foundation/MVHelper.h"
#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "gui/kernel/Messages.h"
#include "gui/menus/Menus.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

// Captures the mouse and accepts double clicks, nothing else: not opaque, and the caption does
// not start as the component's name.
TMVButton::TMVButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap32>()) {
    SetBounds(0, 0, 23, 22);
    SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks});
    SetParentFont(true);
    FGlyph->SetDrawMode(dmBlend);
    FGraphics = &DefaultButtonGraphics();
    FGraphicsAlive = FGraphics->LiveToken();
    FDropdownTmr = std::make_unique<TTimer>(nullptr);
    FDropdownTmr->SetInterval(1);
    FDropdownTmr->OnTimer = [this](TObject*) { DropdownTmrFired(); };
    FHoverTmr = std::make_unique<TTimer>(nullptr);
    FHoverTmr->SetInterval(10);
    FHoverTmr->SetPoll(true);  // it only looks at the pointer
    // The hover poll runs only while the button is hot; every paint re-arms it by that rule.
    // Left enabled at creation, a button that is never painted (a hidden page) would poll
    // every 10 ms for ever.
    FHoverTmr->SetEnabled(false);
    FHoverTmr->OnTimer = [this](TObject*) { HoverTmrFired(); };
    FFocusButton = new TFocusButton(this);
    FFocusButton->FOwnerButton = this;
    FFocusButton->OnEnter = [this](TObject*) { FocusButtonEnter(); };
    FFocusButton->OnExit = [this](TObject*) { FocusButtonExit(); };
    FFocusButton->OnClick = [this](TObject*) { FocusButtonClick(); };
    FFocusButton->SetBounds(-10, -10, 0, 0);
    FFocusButton->SetTabStop(FTabStop);
}

TMVButton::~TMVButton() {
    if (FFocusButton) {
        FFocusButton->SetParent(nullptr);
        delete FFocusButton;  // its removal notification clears FFocusButton too
        FFocusButton = nullptr;
    }
    FHoverTmr.reset();
    FDropdownTmr.reset();
    if (FDropdownMenu) FDropdownMenu->RemoveFreeNotification(this);
}

void TMVButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    CheckPaintedSize(AWidth, AHeight);
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

const TClassInfo& TMVButton::ClassInfo() {
    using C = TMVButton;
    static const TClassInfo Info = TClassInfo::Make<C, TGraphicControl>(
        "TMVButton", {
                         prop::Bool("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp, false),
                         prop::Bool("AutoWidth", &C::AutoWidth, &C::SetAutoWidth),
                         prop::Component("DropdownMenu", &C::DropdownMenu, &C::SetDropdownMenu),
                         prop::Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
                         prop::Bool("Down", &C::Down, &C::SetDown, false),
                         prop::Bool("Flat", &C::Flat, &C::SetFlat),
                         prop::Enum("Layout", &C::Layout, &C::SetLayout, blGlyphLeft),
                         prop::Int("Margin", &C::Margin, &C::SetMargin, -1),
                         prop::Int("Spacing", &C::Spacing, &C::SetSpacing, 4),
                         prop::Bool("Cancel", &C::Cancel, &C::SetCancel),
                         prop::Bool("Default", &C::Default, &C::SetDefault),
                         prop::Int("TabOrder", &C::TabOrder, &C::SetTabOrder),
                         prop::Bool("TabStop", &C::TabStop, &C::SetTabStop),
                         prop::Str("GlyphFileName", &C::GlyphFileName, &C::SetGlyphFileName, ""),
                     });
    return Info;
}

// --- Setters: Flat, AutoWidth and GlyphFileName act also when unchanged ----------------------

void TMVButton::SetFlat(bool Value) {
    FFlat = Value;
    Repaint();
}

void TMVButton::SetAutoWidth(bool Value) {
    FAutoWidth = Value;
    Repaint();
}

void TMVButton::SetLayout(TButtonLayout Value) {
    if (Value == FLayout) return;
    FLayout = Value;
    Repaint();
}

void TMVButton::SetSpacing(int Value) {
    if (Value == FSpacing) return;
    FSpacing = Value;
    Repaint();
}

void TMVButton::SetMargin(int Value) {
    if (Value == FMargin || Value < -1) return;
    FMargin = Value;
    Repaint();
}

void TMVButton::SetDown(bool Value) {
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown) return;
    if (FDown && !FAllowAllUp) return;
    FDown = Value;
    if (Value) {
        if (FState == bsUp) Repaint();
        FState = bsExclusive;
        UpdateExclusive();
    } else {
        FState = bsUp;
        Repaint();
    }
}

// A button without a group is never down (SetDown keeps it so): one latched down comes up when
// it leaves its group, as a form that stores it must read back the same.
void TMVButton::SetGroupIndex(int Value) {
    if (Value == FGroupIndex) return;
    FGroupIndex = Value;
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        FState = bsUp;
        Repaint();
    }
    UpdateExclusive();
}

void TMVButton::SetAllowAllUp(bool Value) {
    if (Value == FAllowAllUp) return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TMVButton::SetGlyphFileName(const std::string& Value) {
    FGlyphFileName = Value;
    LoadGlyph();
}

TMVButtonGraphics& TMVButton::Graphics() const {
    return FGraphicsAlive.Alive() ? *FGraphics : DefaultButtonGraphics();
}

void TMVButton::SetGraphics(TMVButtonGraphics* Value) {
    if (!Value || (Value == FGraphics && FGraphicsAlive.Alive())) return;
    FGraphics = Value;
    FGraphicsAlive = Value->LiveToken();
    Repaint();
}

void TMVButton::SetDropdownMenu(TPopupMenu* Value) {
    if (FDropdownMenu && FDropdownMenu != Value) FDropdownMenu->RemoveFreeNotification(this);
    FDropdownMenu = Value;
    if (Value) Value->FreeNotification(this);
    Repaint();
}

// An empty name keeps the glyph shown; a file that cannot be read keeps it too.
void TMVButton::LoadGlyph() {
    if (FGlyphFileName.empty()) return;
    TBitmap32 Loaded;
    if (LoadBitmap32FromPNG(ResolveSkinFileName(FGlyphFileName), Loaded, 0)) {
        FGlyph->Assign(Loaded);
        FGlyph->SetDrawMode(dmBlend);
    }
    Repaint();
}

void TMVButton::Repaint() {
    Invalidate();
}

void TMVButton::Notification(TComponent* AComponent, TOperation Operation) {
    // A destroyed menu is forgotten, so the button behaves as if none were assigned.
    if (Operation == opRemove && AComponent == FFocusButton) FFocusButton = nullptr;
    if (Operation == opRemove && AComponent == FDropdownMenu) {
        FDropdownMenu = nullptr;
        Repaint();
    }
    TGraphicControl::Notification(AComponent, Operation);
}

void TMVButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_ENABLEDCHANGED:
            TGraphicControl::Dispatch(Message);
            if (FFocusButton) FFocusButton->SetEnabled(Enabled());
            UpdateTracking();
            Repaint();
            break;
        case CM_MOUSEENTER:
            CMMouseEnter(Message);
            break;
        case CM_MOUSELEAVE:
            CMMouseLeave(Message);
            break;
        case CM_BUTTONPRESSED:
            CMButtonPressed(Message);
            break;
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClk(Message);
            break;
        case CM_DENYSUBCLASSING:
            Message.Result = 1;  // the theme services leave the button alone
            break;
        case CM_TEXTCHANGED:
            TGraphicControl::Dispatch(Message);
            if (FFocusButton) FFocusButton->SetCaption(Caption());
            Repaint();
            break;
        case CM_FONTCHANGED:
            TGraphicControl::Dispatch(Message);
            Repaint();
            break;
        default:
            TGraphicControl::Dispatch(Message);
    }
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit MVButtonUnit() {
    return {"MVButton", StartUpButtonGraphics, ShutDownButtonGraphics,
            [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVButton>()}); }};
}

}  // namespace morvane
