// TIconListBox: construction, properties, the draw notification and the unit.

#include "listboxes/IconListBox.h"

#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

TIconListBox::TIconListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
    SetStyle(lbOwnerDrawVariable);
    // A missing star leaves the bitmap empty: the marker draws nothing.
    const std::string Star = ResolveSkinFileName("ico_alpha_Star_12x12.png");
    if (Star.empty() || !LoadBitmap32FromPNG(Star, FStar, 0)) FStar.SetSize(0, 0);
    InitializeList();
    // A control being made has no window: its selection is first reported at the first
    // painted row, whatever it is then (also -1 or 0).
    if (HandleAllocated()) FLastSelection = ItemIndex();
}

TIconListBox::~TIconListBox() {
    SetImageList(nullptr);
}

// Only the list box's own properties are published beside these (Items, Color, BorderStyle,
// TabStop, TabWidth and the common ones); the style is fixed.
const TClassInfo& TIconListBox::ClassInfo() {
    using C = TIconListBox;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomListBox>(
        "TIconListBox",
        {
            prop::Hide("Caption"),
            prop::Hide("AutoSize"),
            prop::Color("Color", &C::Color, &C::SetColor, clWindow),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, true),
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
            prop::Int("TabWidth", &C::TabWidth, &C::SetTabWidth, 0),
            prop::Bool("IconsRight", &C::IconsRight, &C::SetIconsRight),
            prop::Component("ImageList", &C::ImageList, &C::SetImageList),
            prop::Color("SelColor", &C::SelColor, &C::SetSelColor),
            prop::Strings("Items", static_cast<const TStrings& (C::*)() const>(&C::Items),
                          &C::SetItems, prop::EmptyByDefault),
            prop::Event("OnChangeSelection", &C::OnChangeSelection),
        });
    return Info;
}

void TIconListBox::RemeasureWhole() {
    if (!HandleAllocated()) return;
    Items().BeginUpdate();
    RecreateWnd();
    Items().EndUpdate();
}

void TIconListBox::InitializeList() {
    FMarginX = 5;
    FPaddingY = 5;
    FIconGap = 5;
    FTextGap = 10;
    RemeasureWhole();
}

void TIconListBox::SetImageList(TCustomImageList* Value) {
    if (FImageList == Value) return;
    if (FImageList) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (FImageList) FImageList->FreeNotification(this);
    RemeasureWhole();
}

void TIconListBox::SetSelColor(TColor Value) {
    FSelColor = Value;
    Items().BeginUpdate();
    Items().EndUpdate();
}

void TIconListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomListBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImageList) FImageList = nullptr;
}

void TIconListBox::MeasureItem(int Index, int& Height) {
    Height = CalcItemHeight(Index);
}

void TIconListBox::WndProc(TMessage& Message) {
    if (Message.Msg != CN_DRAWITEM) {
        TCustomListBox::WndProc(Message);
        return;
    }
    Message.Result = 1;
    auto* D = reinterpret_cast<TDrawItemStruct*>(Message.LParam);
    if (D && D->hDC) CNDrawItem(*D);
}

// The row draws itself wholly (no highlight or focus rectangle of the library's); a focused
// row that is not the selected one takes the selection when some row is selected.
void TIconListBox::CNDrawItem(TDrawItemStruct& D) {
    TCanvas& C = *D.hDC;
    C.Brush().SetColor(Color());
    if (D.itemID < 0) {
        C.FillRect(D.rcItem);
        return;
    }
    const TLiveToken Alive = LiveToken();
    const TOwnerDrawState State = TOwnerDrawState::FromBits(D.itemState);
    DrawItem(D.itemID, D.rcItem, State);
    if (!Alive.Alive()) return;
    if (State.Contains(odFocused) && !State.Contains(odSelected) && ItemIndex() >= 0)
        SetItemIndex(D.itemID);
}

TPackageUnit IconListBoxUnit() {
    return {"IconListBox", nullptr, nullptr,  // no unit state to start or shut down
            [] { RegisterComponents("Morvane", {&ClassInfoOf<TIconListBox>()}); }};
}

}  // namespace morvane
