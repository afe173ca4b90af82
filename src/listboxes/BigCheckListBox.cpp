// TBigCheckListBox: construction, the properties and their setters, the layout metrics, the
// unit.

#include "listboxes/BigCheckListBox.h"

#include "gfx/Bitmap32.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "listboxes/BigCheckListBoxImpl.h"

namespace morvane {

// Keeps the list's look in plain fields and turns them into layout metrics in one place,
// InitializeList. Except for SetSelColor, the setters here store their value and call it; while no
// window handle exists it only sets the metrics, afterwards it also recreates the window. The
// image lists are references to other components, which Notification clears when one is removed.
// ClassInfo publishes the properties through these same setters, so a value set by way of the
// table takes the same path as one set in code.
TBigCheckListBox::TBigCheckListBox(TComponent* AOwner)
    : TCustomListBox(AOwner),
      FThemeServices(std::make_unique<TThemeServices>()),
      FHeaderLine(std::make_unique<TBitmap32>()),
      FTextMeasure(std::make_unique<TBCTextMeasure>()) {
    // The style is read, extended and written back, so that the flags the base class set are kept.
    TControlStyle Style = ControlStyle();
    Style.Include(csAcceptsControls);
    SetControlStyle(Style);
    SetStyle(lbOwnerDrawVariable);
    InitializeList();
    UpdateTextAreaWidth();
}

TBigCheckListBox::~TBigCheckListBox() = default;

void TBigCheckListBox::UpdateTextAreaWidth() {
    // The scroll bar's width is taken off whether or not one is showing. With a Width of 200,
    // edges of 2 and a scroll bar of 17, 200 - 4 - 17 leaves 179. The result is stored, so it does
    // not follow a later change of Width by itself.
    FTextAreaWidth = Width() - 2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
}

void TBigCheckListBox::InitializeList() {
    // Tag is looked at only when this method runs, so a Tag assigned later has no effect on the
    // padding until the next call.
    FTagPadding = Tag() == 54321 ? 10 : 0;
    struct TMetrics {
        int MarginX, PaddingY, DetailGap, HeaderBottom, CheckGap, ImageGap, ClickMargin;
    };
    // The numbers are matched to TMetrics by position, so reordering its fields means reordering
    // all three rows.
    static constexpr TMetrics Small{3, 3, 0, 4, 5, 4, 2};
    static constexpr TMetrics Detail{8, 5, 1, 6, 4, 6, 8};
    static constexpr TMetrics Normal{8, 4, 1, 6, 10, 8, 8};
    // FSmallList outranks FDetailList: with both on, the horizontal margin is 3, not 8.
    const TMetrics& M = FSmallList ? Small : FDetailList ? Detail : Normal;
    FMarginX = M.MarginX;
    FPaddingY = M.PaddingY;
    FDetailGap = M.DetailGap;
    FHeaderBottom = M.HeaderBottom;
    FCheckGap = M.CheckGap;
    FImageGap = M.ImageGap;
    FClickMargin = M.ClickMargin;
    // A variable-height list box asks for an item's height when the item is added, so new metrics
    // reach existing items only by rebuilding the window. The update bracket holds back the list's
    // refreshes meanwhile.
    if (HandleAllocated()) {
        Items().BeginUpdate();
        RecreateWnd();
        Items().EndUpdate();
    }
}

void TBigCheckListBox::SetShowCheckboxes(bool Value) {
    // As in the setters below, the old value is not compared, so assigning the same value again
    // also rebuilds an existing window.
    FCheckboxes = Value;
    InitializeList();
}
void TBigCheckListBox::SetDetailList(bool Value) {
    FDetailList = Value;
    InitializeList();
}
void TBigCheckListBox::SetBoldCaptions(bool Value) {
    FBoldCaptions = Value;
    InitializeList();
}
void TBigCheckListBox::SetFatCheckboxes(bool Value) {
    FFatCheckboxes = Value;
    InitializeList();
}
void TBigCheckListBox::SetFlatCheckboxes(bool Value) {
    FFlatCheckboxes = Value;
    InitializeList();
}
void TBigCheckListBox::SetFullRowSelect(bool Value) {
    FFullRowSelect = Value;
    InitializeList();
}
void TBigCheckListBox::SetSmallList(bool Value) {
    FSmallList = Value;
    InitializeList();
}
void TBigCheckListBox::SetXPSelection(bool Value) {
    FXPSelection = Value;
    InitializeList();
}

// The image lists are watched, so that a freed one is no longer drawn from.
void TBigCheckListBox::SetImageList(TCustomImageList* Value) {
    // One image list may serve both properties. The notification is given up only if the other
    // property does not use the same list, otherwise its removal would go unnoticed there.
    if (FImageList && FImageList != FStateImageList) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (Value) Value->FreeNotification(this);
    InitializeList();
}
void TBigCheckListBox::SetStateImageList(TCustomImageList* Value) {
    if (FStateImageList && FStateImageList != FImageList)
        FStateImageList->RemoveFreeNotification(this);
    FStateImageList = Value;
    if (Value) Value->FreeNotification(this);
    InitializeList();
}

void TBigCheckListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomListBox::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Two separate tests, not an else, because the same list can be held in both fields.
    if (AComponent == FImageList) FImageList = nullptr;
    if (AComponent == FStateImageList) FStateImageList = nullptr;
}

void TBigCheckListBox::SetSelColor(TColor Value) {
    FSelColor = Value;
    // The colour affects no metric, so the window is kept; the empty update pair is there for the
    // refresh that EndUpdate brings.
    Items().BeginUpdate();
    Items().EndUpdate();
}

const TClassInfo& TBigCheckListBox::ClassInfo() {
    using C = TBigCheckListBox;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomListBox>(
        "TBigCheckListBox",
        {
            prop::Hide("Caption"),
            prop::Hide("AutoSize"),
            prop::Color("Color", &C::Color, &C::SetColor, clWindow),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
            prop::Bool("Sorted", &C::Sorted, &C::SetSorted, false),
            prop::Int("TabWidth", &C::TabWidth, &C::SetTabWidth, 0),
            prop::Bool("Checkboxes", &C::Checkboxes, &C::SetShowCheckboxes, true),
            prop::Bool("DetailList", &C::DetailList, &C::SetDetailList, false),
            prop::Bool("BoldCaptions", &C::BoldCaptions, &C::SetBoldCaptions, false),
            prop::Bool("FatCheckboxes", &C::FatCheckboxes, &C::SetFatCheckboxes, false),
            prop::Bool("FlatCheckboxes", &C::FlatCheckboxes, &C::SetFlatCheckboxes, true),
            prop::Color("FontSelColor", &C::FontSelColor, &C::SetFontSelColor, clHighlightText),
            prop::Bool("FullRowSelect", &C::FullRowSelect, &C::SetFullRowSelect, false),
            prop::Component("ImageList", &C::ImageList, &C::SetImageList),
            prop::Component("StateImageList", &C::StateImageList, &C::SetStateImageList),
            prop::Bool("SmallList", &C::SmallList, &C::SetSmallList, false),
            prop::Bool("XPSelection", &C::XPSelection, &C::SetXPSelection, false),
            prop::Bool("NoMouseScrolling", &C::NoMouseScrolling, &C::SetNoMouseScrolling),
            prop::Color("SelColor", &C::SelColor, &C::SetSelColor),
            prop::Strings("Items", static_cast<const TStrings& (C::*)() const>(&C::Items),
                          &C::SetItems, prop::EmptyByDefault),
            prop::Event("OnChange", &C::OnChange),
        });
    return Info;
}

TPackageUnit BigCheckListBoxUnit() {
    // Registration happens when the lambda is run, not when this description is created.
    return {"BigCheckListBox", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TBigCheckListBox>()});
            }};
}

}  // namespace morvane
