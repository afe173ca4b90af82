// The published properties of the combo boxes. TComboBoxEx writes its items with their image
// indexes as "ImageIndex,Caption" lines (ItemsEx); Items is then not written again.

#include "core/SysUtils.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/ComboBox.h"

namespace morvane {

// The unnamed parameter only selects this overload by its enum type.
const TEnumNames& EnumNamesOf(TComboBoxStyle) {
    static const TEnumNames Names{"csDropDown", "csDropDownList"};
    return Names;
}

namespace {

// Builds the lines in one list per thread, because the property getter has to return a reference.
// The next call on the same thread, for whichever combo box, clears and refills that list, so
// finish with the lines or copy them first. Image 2 with caption Open becomes "2,Open".
const TStrings& ItemExLines(const TComboBoxEx& C) {
    static thread_local TStringList Lines;
    Lines.Clear();
    for (const TComboExItem& Item : C.ItemsEx())
        Lines.Add(IntToStr(Item.ImageIndex) + "," + Item.Caption);
    return Lines;
}

// Reverses ItemExLines. Each line is split at its first comma, so a caption may hold more of them:
// "2,Save, then close" gives image 2 and caption "Save, then close". The items are gathered
// locally, so a bad line throws before the control is changed.
void SetItemExLines(TComboBoxEx& C, const TStrings& Lines) {
    std::vector<TComboExItem> Items;
    for (int I = 0; I < Lines.Count(); ++I) {
        const std::string& Line = Lines.Strings(I);
        const std::size_t Comma = Line.find(',');
        int Image = 0;
        if (Comma == std::string::npos || !TryStrToInt(Line.substr(0, Comma), Image))
            throw EConvertError("An item is \"ImageIndex,Caption\", not '" + Line + "'");
        // Caption is filled first and the image index second, the reverse of their order in the
        // line.
        Items.push_back({Line.substr(Comma + 1), Image});
    }
    C.SetItemsEx(Items);
}

// What both combo boxes publish, with their own item properties in the middle: the items come
// before ItemIndex and Text, so that a form file's choice finds its item.
template <class C>
std::vector<TPropInfo> ComboBoxProperties(std::vector<TPropInfo> Items) {
    std::vector<TPropInfo> Props = FieldControlProperties<C>({
        prop::Enum("Style", &C::Style, &C::SetStyle, csDropDown),
        prop::Int("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8),
    });
    AppendProperties(Props, std::move(Items));
    AppendProperties(Props, {
                                prop::Int("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
                                prop::Str("Text", &C::ComboText, &C::SetComboText, ""),
                                prop::Event("OnChange", &C::OnChange),
                                prop::Event("OnCloseUp", &C::OnCloseUp),
                                prop::Event("OnDropDown", &C::OnDropDown),
                                prop::Event("OnSelect", &C::OnSelect),
                            });
    return Props;
}

}  // namespace

const TClassInfo& TCustomComboBox::ClassInfo() {
    // Publishes nothing itself; the two descendants each pass the shared list, built for their own
    // type.
    static const TClassInfo Info =
        TClassInfo::Make<TCustomComboBox, TCustomControl>("TCustomComboBox", {});
    return Info;
}

const TClassInfo& TComboBox::ClassInfo() {
    using C = TComboBox;
    static const TClassInfo Info = TClassInfo::Make<C, TCustomComboBox>(
        "TComboBox", ComboBoxProperties<C>({
                         prop::Int("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
                         prop::Bool("Sorted", &C::Sorted, &C::SetSorted, false),
                         prop::Strings(
                             "Items", [](const C& B) -> const TStrings& { return B.Items(); },
                             [](C& B, const TStrings& L) { B.SetItems(L); }, prop::EmptyByDefault),
                     }));
    return Info;
}

const TClassInfo& TComboBoxEx::ClassInfo() {
    using C = TComboBoxEx;
    // No string list is stored behind ItemsEx: its two lambdas convert the items on each read and
    // write.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomComboBox>(
        "TComboBoxEx",
        ComboBoxProperties<C>({
            prop::Component("Images", &C::Images, &C::SetImages),
            prop::Strings(
                "ItemsEx", [](const C& B) -> const TStrings& { return ItemExLines(B); },
                [](C& B, const TStrings& L) { SetItemExLines(B, L); }, prop::EmptyByDefault),
        }));
    return Info;
}

// Has to run before a form file naming either class is read, since the reader finds classes
// through the registry. TCustomComboBox is not registered here.
void RegisterComboBoxClasses() {
    RegisterClass<TComboBox>();
    RegisterClass<TComboBoxEx>();
}

}  // namespace morvane
