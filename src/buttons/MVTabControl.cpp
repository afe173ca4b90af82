// TMVTabControl: construction, the tab list, the tab's properties, selection, published
// properties, Dispatch and the unit's registration.

#include "buttons/MVTabControl.h"

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

// --- The tab ----------------------------------------------------------------------------------

TMVTabControlTab::TMVTabControlTab(TMVTabControl* AOwner)
    : FOwner(AOwner),
      FIcon(std::make_unique<TBitmap32>()),
      FFace(std::make_unique<TBitmap32>()),
      FImage(std::make_unique<TBitmap32>()) {
    FFace->SetDrawMode(dmBlend);
}

TMVTabControlTab::~TMVTabControlTab() = default;

// The hover state looks exactly like the default state, so only a change into or out of the
// selected state makes the face stale.
void TMVTabControlTab::SetState(TMVTabControlTabState Value) {
    if ((Value == tcsSelected) != (FState == tcsSelected)) FValid = false;
    FState = Value;
}

void TMVTabControlTab::SetCaption(const std::string& Value) {
    FCaption = Value;
    FValid = false;
}

// --- The tab list -----------------------------------------------------------------------------

// TList's own Clear, so that the control, already being destroyed, is not told.
TMVTabControlTabList::~TMVTabControlTabList() {
    TList::Clear();
}

void TMVTabControlTabList::Notify(void* Item, TListNotification Action) {
    if (Action == lnDeleted) delete static_cast<TMVTabControlTab*>(Item);
}

int TMVTabControlTabList::Add(const std::string& IconFileName, const std::string& Caption) {
    auto Tab = std::make_unique<TMVTabControlTab>(FOwner);
    Tab->SetIconFileName(IconFileName);
    Tab->SetCaption(Caption);
    const int Index = TList::Add(Tab.release());
    FOwner->ResetSize();
    return Index;
}

void TMVTabControlTabList::Clear() {
    TList::Clear();
    FOwner->ForgetTabs();
}

void TMVTabControlTabList::Put(int Index, TMVTabControlTab* Tab) {
    TMVTabControlTab* Old = Get(Index);
    if (!Tab) throw EListError("A tab list has no empty places (index " + IntToStr(Index) + ")");
    if (Tab->Owner() != FOwner)
        throw EListError("The tab belongs to another tab control (index " + IntToStr(Index) + ")");
    if (Tab == Old) return;
    const int Listed = IndexOf(Tab);
    if (Listed >= 0)
        throw EListError("The tab is in the list already (index " + IntToStr(Listed) + ")");
    // The new tab stands in for the old one, so the control's indexes stay true.
    Tab->SetState(Old->State());
    SetItems(Index, Tab);
}

// --- The control ------------------------------------------------------------------------------

TMVTabControl::TMVTabControl(TComponent* AOwner)
    : TMVWinControl(AOwner), FTabs(std::make_unique<TMVTabControlTabList>(this)) {
    for (auto& Image : FTabImages) Image = std::make_unique<TBitmap32>();
    // A strip made in code must be painted once to take its tabs' width; a control of no size
    // is never painted.
    SetBounds(Left(), Top(), 100, 25);
    SetBorderStyle(mbsNone);
    SetParentFont(true);
    InitTabImages();
}

TMVTabControl::~TMVTabControl() {
    FTabs.reset();
}

const TClassInfo& TMVTabControl::ClassInfo() {
    using C = TMVTabControl;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TMVTabControl", {prop::Event("OnChange", &C::OnChange)});
    return Info;
}

// Clearing keeps no index of a freed tab: the selection reads -1 as it truly is, and the next
// selection or hover change has no old tab to reset.
void TMVTabControl::ForgetTabs() {
    FHotIndex = -1;
    FActivePageIndex = -1;
}

void TMVTabControl::SetActivePageIndex(int Value) {
    TMVTabControlTab* Tab = FTabs->Get(Value);  // refuses an index outside the list first
    if (FActivePageIndex > -1) FTabs->Get(FActivePageIndex)->SetState(tcsDefault);
    FActivePageIndex = Value;
    Tab->SetState(tcsSelected);
    // The selected tab is never the hover tab: the next mouse move would otherwise reset it.
    if (FHotIndex == Value) FHotIndex = -1;
    Draw();
    Refresh();
    CallEvent(OnChange, this);
}

void TMVTabControl::ResetSize() {
    if (Height() != 25) SetHeight(25);
    if (FTotalWidth > -1 && FTotalWidth != Width()) SetWidth(FTotalWidth);
}

// --- Messages ---------------------------------------------------------------------------------

void TMVTabControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            WMMouseMove(Message);
            break;
        case WM_LBUTTONDOWN:
            WMLButtonDown(Message);
            break;
        case CM_FONTCHANGED:
            CMFontChanged(Message);
            break;
        default:
            TMVWinControl::Dispatch(Message);
            break;
    }
}

// Tabs follow the font: every face is measured and composed again at the next render, which
// the inherited handling asks for.
void TMVTabControl::CMFontChanged(TMessage& Message) {
    for (int I = 0; I < FTabs->Count(); ++I) FTabs->Get(I)->FValid = false;
    TMVWinControl::Dispatch(Message);
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit MVTabControlUnit() {
    return {"MVTabControl", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TMVTabControl>()});
            }};
}

}  // namespace morvane
