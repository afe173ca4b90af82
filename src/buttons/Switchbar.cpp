// TSwitchbar: construction, the entry store, published properties and setters, the image
// list's watch and the unit's registration.

#include "buttons/Switchbar.h"

#include "gfx/Font.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

TSwitchbar::TSwitchbar(TComponent* AOwner)
    : TMVWinControl(AOwner), FSaveBmp(std::make_unique<TBitmap>()) {
    SetTabStop(true);
    SetWidth(100);
    SetHeight(100);
    Font().SetName("Tahoma");
    Font().SetSize(8);
    Font().SetColor(clWhite);
    // The base's setter also renders; the first paint renders again, so the image is marked
    // stale to keep AddEntry from rendering before the bar was ever shown.
    SetBackColor(clGray);
    InvalidateBitmap();
    MixColors();
}

TSwitchbar::~TSwitchbar() {
    SetImageList(nullptr);
}

// No declared defaults except OnSwitch's (none), so every other property is always stored.
const TClassInfo& TSwitchbar::ClassInfo() {
    using C = TSwitchbar;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TSwitchbar", {
                          prop::Str("Caption", &C::Caption, &C::SetCaption),
                          prop::Object("ItemFont", [](C& Bar) -> TFont& { return Bar.ItemFont(); }),
                          prop::Component("ImageList", &C::ImageList, &C::SetImageList),
                          prop::Int("TopSpacing", &C::TopSpacing, &C::SetTopSpacing),
                          prop::Int("LeftSpacing", &C::LeftSpacing, &C::SetLeftSpacing),
                          prop::Color("SelColor", &C::SelColor, &C::SetSelColor),
                          prop::Event("OnSwitch", &C::OnSwitch),
                          prop::Bool("HeaderGradient", &C::HeaderGradient, &C::SetHeaderGradient),
                      });
    return Info;
}

// --- Entries ----------------------------------------------------------------------------------

void TSwitchbar::CheckEntryIndex(int Index) {
    if (Index < 1 || Index > MaxEntries)
        throw EListError("Switch bar entry number out of range 1 to 31 (" + IntToStr(Index) + ")");
}

void TSwitchbar::AddEntry(int ImageIndex, const std::string& Caption, void* Data,
                          const std::string& ExtraText) {
    if (FEntryCount >= MaxEntries)
        throw EListError("The switch bar is full: it holds at most 31 entries");
    FEntries[std::size_t(FEntryCount)] = TSBEntry{ImageIndex, Caption, ExtraText, Data};
    ++FEntryCount;
    if (BitmapValid()) Redraw();
}

TSBEntry TSwitchbar::GetEntry(int Index) const {
    CheckEntryIndex(Index);
    return FEntries[std::size_t(Index - 1)];
}

void TSwitchbar::SetEntry(int Index, const TSBEntry& Value) {
    CheckEntryIndex(Index);
    FEntries[std::size_t(Index - 1)] = Value;
    Redraw();
}

// --- Setters: store, then render and show (SetImageList only stores) --------------------------

void TSwitchbar::Redraw() {
    DrawBitmap();
    Refresh();
}

void TSwitchbar::SetCaption(const std::string& Value) {
    FCaption = Value;
    Redraw();
}

void TSwitchbar::SetHeaderGradient(bool Value) {
    FHeaderGradient = Value;
    Redraw();
}

void TSwitchbar::SetFont(const TFont& Value) {
    Font().Assign(Value);
    Redraw();
}

void TSwitchbar::SetSelColor(TColor Value) {
    FSelColor = Value;
    MixColors();
    Redraw();
}

void TSwitchbar::SetImageList(TCustomImageList* Value) {
    if (FImageList == Value) return;
    if (FImageList) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (FImageList) FImageList->FreeNotification(this);
}

// The image list is referenced, not owned: its destruction leaves no dangling reference.
void TSwitchbar::Notification(TComponent* AComponent, TOperation Operation) {
    TMVWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImageList) FImageList = nullptr;
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit SwitchbarUnit() {
    return {
        "Switchbar", {}, {}, [] { RegisterComponents("Morvane", {&ClassInfoOf<TSwitchbar>()}); }};
}

}  // namespace morvane
