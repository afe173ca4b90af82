// TCustomComboBox's items, selection, text, keys and the inner edit; TComboBoxEx's images.

#include "gui/widgets/ComboBox.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/widgets/ComboBoxDropDown.h"

namespace morvane {

// The edit is created with this combo as owner and parent, and its two handlers route typing and
// keys back here. SetBounds and PlaceEdit come last because they need the edit and the item list
// to exist. During construction the virtual ItemImageWidth resolves to the base version and gives
// 0, so a derived class that shows images must have the edit placed again later, as SetImages does
// through Resize.
TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TStdControl(AOwner), FItems(std::make_unique<TStringList>()) {
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csFixedHeight});
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    FEdit = new TEdit(this);
    FEdit->SetBorderStyle(bsNone);
    FEdit->SetAutoSize(false);
    FEdit->SetParentColor(true);
    FEdit->SetParent(this);
    FEdit->OnChange = [this](TObject*) {
        // SetItemIndex and SetComboText raise FSettingText while they write to the edit. Without
        // this test a change made by code would fire OnChange as if the user had typed.
        if (FSettingText) return;
        SyncItemIndexToText();
        Change();
    };
    FEdit->OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) {
        // A zeroed key tells the edit that the combo has used it, so Down does not both choose an
        // item and act in the edit.
        if (ComboKey(Key, Shift)) Key = 0;
    };
    SetBounds(0, 0, 145, 0);
    PlaceEdit();
}

TCustomComboBox::~TCustomComboBox() {
    // The open list keeps a reference to this combo and uses its font and items, so it goes first,
    // while they still exist. The item list's handler captures this and is cut off next.
    FDropDown.reset();
    FItems->OnChange = nullptr;
}

void TCustomComboBox::Notification(TComponent* AComponent, TOperation Operation) {
    TStdControl::Notification(AComponent, Operation);
    // The edit is a component that can be freed before the combo, which is why the other methods
    // test FEdit before using it.
    if (Operation == opRemove && AComponent == FEdit) FEdit = nullptr;
}

void TCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int /*AHeight*/) {
    // The height asked for is ignored, so callers may pass 0. A text height of 13 gives a row of
    // 15 and a field of 23.
    TStdControl::SetBounds(ALeft, ATop, AWidth, ItemHeight() + 8);
}

int TCustomComboBox::ItemHeight() const {
    FMeasure.SetFont(Font());
    // "Wg" covers both a tall letter and a descender. The minimum of 1 matters because RowAt in
    // the drop-down divides by this value.
    return std::max(FMeasure.TextHeight("Wg") + 2, 1);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    if (Value != csDropDown && Value != csDropDownList)
        throw EInvalidArgument("A combo box's style is csDropDown or csDropDownList");
    if (FStyle == Value) return;
    // The text is read under the old style, since ComboText takes it from the edit in one style
    // and from the chosen item in the other. Going to csDropDown, the chosen caption is then
    // written into the edit and matched to an item again.
    const std::string Text = ComboText();
    FStyle = Value;
    if (FEdit) FEdit->SetVisible(FStyle == csDropDown);
    if (FStyle == csDropDown) {
        SetComboText(Text);
    } else if (FItemIndex < 0) {
        // A list shows only its items: text that is none of them goes.
        SetComboText("");
    }
    Invalidate();
}

void TCustomComboBox::SetItemIndex(int Value) {
    if (Value < -1 || Value >= FItems->Count())
        throw EListError(Format("Combo box index out of bounds (%d)", Value));
    FItemIndex = Value;
    // The flag keeps the edit's OnChange from running SyncItemIndexToText, which would look the
    // caption up again and could settle on another item with the same caption.
    FSettingText = true;
    if (FEdit) FEdit->SetText(Value >= 0 ? FItems->Strings(Value) : "");
    FSettingText = false;
    if (FDropDown) FDropDown->SetHighlight(Value);
    Invalidate();
}

void TCustomComboBox::SetDropDownCount(int Value) {
    if (Value < 1) throw ERangeError(Format("DropDownCount must be 1 or more (%d)", Value));
    FDropDownCount = Value;
}

void TCustomComboBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    // Sorting moves items, so the choice is kept by caption and not by number. With "b" chosen at
    // 0 in the items "b", "a", sorting puts it at 1 and the index follows.
    const std::string Chosen = FItemIndex >= 0 ? FItems->Strings(FItemIndex) : "";
    FItems->SetSorted(Value);
    if (FItemIndex >= 0) FItemIndex = FItems->IndexOf(Chosen);
    Invalidate();
}

int TCustomComboBox::MaxLength() const {
    return FEdit ? FEdit->MaxLength() : 0;
}

void TCustomComboBox::SetMaxLength(int Value) {
    if (FEdit) FEdit->SetMaxLength(Value);
}

std::string TCustomComboBox::ComboText() const {
    if (FStyle == csDropDown && FEdit) return FEdit->Text();
    return FItemIndex >= 0 ? FItems->Strings(FItemIndex) : "";
}

void TCustomComboBox::SetComboText(const std::string& Value) {
    if (FStyle == csDropDownList) {
        // Only an item's caption can be the text of a list.
        const int Index = FItems->IndexOf(Value);
        // A caption that matches no item leaves the current choice as it was. Empty text is let
        // through with the index -1 and so clears the choice.
        if (Index >= 0 || Value.empty()) SetItemIndex(Index);
        return;
    }
    FSettingText = true;
    if (FEdit) FEdit->SetText(Value);
    FSettingText = false;
    // The edit's handler was silenced during the write, so the index has to be matched to the new
    // text here.
    SyncItemIndexToText();
    Invalidate();
}

// The chosen item is the one whose caption the text is, as the classic control finds it.
void TCustomComboBox::SyncItemIndexToText() {
    if (FStyle != csDropDown || !FEdit) return;
    const int Index = FItems->IndexOf(FEdit->Text());
    if (Index == FItemIndex) return;
    FItemIndex = Index;
    if (FDropDown) FDropDown->SetHighlight(Index);
}

void TCustomComboBox::ItemsChanged() {
    // With five items and the last one chosen, deleting one leaves index 4 against a count of 4,
    // and the choice is dropped.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    if (FStyle == csDropDown) SyncItemIndexToText();
    // The window's row count and height were fixed when it opened, so a changed item list closes
    // it.
    if (FDropDown) SetDroppedDown(false);
    Invalidate();
}

void TCustomComboBox::Change() {
    CallEvent(OnChange, this);
}

void TCustomComboBox::Select() {
    CallEvent(OnSelect, this);
}

void TCustomComboBox::UserChoose(int Index) {
    // Callers may pass -1 or the index already chosen; both end here without events. That lets the
    // arrow keys clamp at either end without firing OnSelect again.
    if (Index < 0 || Index >= FItems->Count() || Index == FItemIndex) return;
    SetItemIndex(Index);
    if (FEdit && FStyle == csDropDown) FEdit->SelectAll();
    // An OnSelect handler may free the combo, so the token is checked before Change touches it.
    const TLiveToken Alive = LiveToken();
    Select();
    if (Alive.Alive()) Change();
}

void TCustomComboBox::SetEnabled(bool Value) {
    // The list is closed while the combo is still enabled, so a disabled combo is not left with a
    // popup holding the mouse.
    if (!Value) SetDroppedDown(false);
    TStdControl::SetEnabled(Value);
    if (FEdit) FEdit->SetEnabled(Value);
}

// --- Keys -------------------------------------------------------------------------------------

bool TCustomComboBox::ComboKey(int Key, TShiftState Shift) {
    const bool Alt = Shift.Contains(ssAlt);
    if (Key == VK_F4 || (Alt && (Key == VK_DOWN || Key == VK_UP))) {
        SetDroppedDown(!DroppedDown());
        return true;
    }
    if (FDropDown) {
        switch (Key) {
            case VK_RETURN:
                CloseUp(true);
                return true;
            case VK_ESCAPE:
                CloseUp(false);
                return true;
            default:
                return FDropDown->Key(Key);
        }
    }
    const int Last = FItems->Count() - 1;
    if (Last < 0) return false;
    switch (Key) {
        case VK_UP:
            // With nothing chosen, FItemIndex - 1 is -2 and is raised to 0, so Up picks the first
            // item, as Down does from -1.
            UserChoose(std::max(FItemIndex - 1, 0));
            return true;
        case VK_DOWN:
            UserChoose(std::min(FItemIndex + 1, Last));
            return true;
        case VK_HOME:
        case VK_END:
            // In an edit, Home and End move the caret.
            if (FStyle == csDropDown) return false;
            UserChoose(Key == VK_HOME ? 0 : Last);
            return true;
        default:
            return false;
    }
}

void TCustomComboBox::KeyDown(int& Key, TShiftState Shift) {
    TStdControl::KeyDown(Key, Shift);
    // The inherited handler runs first and may zero the key, in which case the combo leaves it
    // alone.
    if (Key && ComboKey(Key, Shift)) Key = 0;
}

// A letter typed into a list chooses the next item starting with it (after the chosen one,
// wrapping), ignoring case.
void TCustomComboBox::KeyPress(char32_t& Key) {
    TStdControl::KeyPress(Key);
    if (!Key || FStyle != csDropDownList || Key < 0x20) return;
    const std::string Letter = Utf8Encode(Key);
    const int Count = FItems->Count();
    for (int Step = 1; Step <= Count; ++Step) {
        // The search starts one past the chosen item and ends on that item itself. With three
        // items and index 2, the first step gives (2 + 1 + 3) % 3 = 0; with nothing chosen it also
        // starts at 0.
        const int I = (std::max(FItemIndex, -1) + Step + Count) % Count;
        const std::string& S = FItems->Strings(I);
        // The prefix is cut to the byte length of the encoded letter, since one character can take
        // several bytes in UTF-8.
        if (SameText(S.substr(0, Letter.size()), Letter)) {
            if (FDropDown)
                FDropDown->SetHighlight(I);
            else
                UserChoose(I);
            break;
        }
    }
    Key = 0;
}

bool TCustomComboBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TStdControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (FDropDown) return FDropDown->Wheel(WheelDelta);
    if (!Focused() && !(FEdit && FEdit->Focused())) return false;
    const int Last = FItems->Count() - 1;
    if (Last >= 0 && WheelDelta != 0)
        UserChoose(std::clamp(FItemIndex + (WheelDelta > 0 ? -1 : 1), 0, Last));
    return true;
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The token is taken before SetFocus and SetDroppedDown, as both can run user handlers.
    const TLiveToken Alive = LiveToken();
    if (Button == mbLeft && Enabled()) {
        if (FStyle == csDropDownList) {
            if (!Focused() && CanFocus()) SetFocus();
        } else if (FEdit && !FEdit->Focused() && FEdit->CanFocus()) {
            FEdit->SetFocus();
        }
        if (FStyle == csDropDownList || PtInRect(ButtonRect(), {X, Y}))
            SetDroppedDown(!DroppedDown());
    }
    // Focus and drop-down handlers may have freed the combo box.
    if (Alive.Alive()) TStdControl::MouseDown(Button, Shift, X, Y);
}

void TCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            // Asks for the arrow keys, which dialog navigation would otherwise use to move between
            // controls.
            Message.Result = DLGC_WANTARROWS;
            return;
        case WM_SETFOCUS:
            // A field with an edit types there.
            if (FStyle == csDropDown && FEdit && FEdit->CanFocus()) {
                FEdit->SetFocus();
                return;
            }
            TStdControl::Dispatch(Message);
            Invalidate();
            return;
        case WM_KILLFOCUS:
            TStdControl::Dispatch(Message);
            Invalidate();
            return;
        case CM_FONTCHANGED:
            TStdControl::Dispatch(Message);
            // The base class handles the new font first; SetBounds then derives the height from
            // it, ignoring the 0.
            SetBounds(Left(), Top(), Width(), 0);
            PlaceEdit();
            return;
        case WM_CANCELMODE:
            SetDroppedDown(false);
            TStdControl::Dispatch(Message);
            return;
        default:
            TStdControl::Dispatch(Message);
            return;
    }
}

void TCustomComboBox::Resize() {
    PlaceEdit();
    TStdControl::Resize();
}

void TCustomComboBox::PlaceEdit() {
    if (!FEdit) return;
    const TRect F = FieldRect();
    const int Left = F.Left + 2 + ItemImageWidth();
    // The edit starts after the image space and stays one pixel inside the field. For a field from
    // 0 to 120 and an image width of 20, it starts at 22 and is 97 wide. The max calls keep a tiny
    // field from giving negative sizes.
    FEdit->SetBounds(Left, F.Top + 1, std::max(F.Right - Left - 1, 0), std::max(F.Height() - 2, 0));
    FEdit->SetVisible(FStyle == csDropDown);
}

// --- TComboBoxEx ------------------------------------------------------------------------------

namespace {

// The image index an item carries in its object slot.
class TComboExImage : public TObject {
  public:
    explicit TComboExImage(int AIndex) : Index(AIndex) {}
    int Index;
};

}  // namespace

TComboBoxEx::TComboBoxEx(TComponent* AOwner) : TCustomComboBox(AOwner) {
    // Each image index is a small heap object in the item's object slot, so the list has to own
    // those objects.
    Items().SetOwnsObjects(true);
}

TComboBoxEx::~TComboBoxEx() {
    // Withdraws the free notification, so that an image list outliving this combo does not notify
    // a destroyed object.
    SetImages(nullptr);
}

void TComboBoxEx::SetImages(TCustomImageList* Value) {
    if (FImages == Value) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
    // The image width shifts the edit, and Resize places it again.
    Resize();
    Invalidate();
}

void TComboBoxEx::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomComboBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages) {
        FImages = nullptr;
        Invalidate();
    }
}

int TComboBoxEx::AddItem(const std::string& Caption, int ImageIndex) {
    return Items().AddObject(Caption, new TComboExImage(ImageIndex));
}

int TComboBoxEx::ItemImageIndex(int Index) const {
    if (Index < 0 || Index >= Items().Count())
        throw EListError(Format("Combo box index out of bounds (%d)", Index));
    const auto* Image = dynamic_cast<const TComboExImage*>(Items().Objects(Index));
    // Items added through Items() without an image object fail the cast and count as having no
    // image.
    return Image ? Image->Index : -1;
}

void TComboBoxEx::SetItemImageIndex(int Index, int ImageIndex) {
    // A bad index raises here, before the new object is allocated, so nothing is leaked.
    ItemImageIndex(Index);  // checks the index
    Items().PutObject(Index, new TComboExImage(ImageIndex));
}

std::vector<TComboExItem> TComboBoxEx::ItemsEx() const {
    std::vector<TComboExItem> Out;
    for (int I = 0; I < Items().Count(); ++I)
        Out.push_back({Items().Strings(I), ItemImageIndex(I)});
    return Out;
}

void TComboBoxEx::SetItemsEx(const std::vector<TComboExItem>& Value) {
    Items().BeginUpdate();
    Items().Clear();
    for (const TComboExItem& Item : Value) AddItem(Item.Caption, Item.ImageIndex);
    Items().EndUpdate();
}

int TComboBoxEx::ItemImageWidth() const {
    // The 4 extra pixels are 2 on each side of the image, matching the offset of 2 in
    // DrawItemImage.
    return FImages ? FImages->Width() + 4 : 0;
}

void TComboBoxEx::DrawItemImage(TCanvas& C, int Index, const TRect& Cell) const {
    if (!FImages || Index < 0 || Index >= Items().Count()) return;
    const int Image = ItemImageIndex(Index);
    if (Image < 0 || Image >= FImages->Count()) return;
    // The image is centred vertically: 16 pixels high in a cell of 20, it starts 2 below the top.
    FImages->Draw(C, Cell.Left + 2, Cell.Top + (Cell.Height() - FImages->Height()) / 2, Image,
                  IsEnabledInTree());
}

}  // namespace morvane
