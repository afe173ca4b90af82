// The published properties of popup menus and their items, and how an item tree nests in a
// form file: each item inside its menu or parent item, in menu order. Defaults are the
// constructors' initial values.

#include "gui/kernel/ImgList.h"
#include "gui/menus/Menus.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

// Names are looked up by index, so their order has to match the enumerators; paCenter is 2.
const TEnumNames& EnumNamesOf(TPopupAlignment) {
    static const TEnumNames Names{"paLeft", "paRight", "paCenter"};
    return Names;
}

// The shortcut is written as its number (the packed key and modifiers).
const TClassInfo& TMenuItem::ClassInfo() {
    using C = TMenuItem;
    // A value equal to its default is not written, so a default that differs from the
    // constructor's value would load a different item than was saved. An ImageIndex of -1 is left
    // out, while 0 is written.
    static const TClassInfo Info = TClassInfo::Make<C, TComponent>(
        "TMenuItem", {
                         prop::Str("Caption", &C::Caption, &C::SetCaption, ""),
                         prop::Bool("AutoCheck", &C::AutoCheck, &C::SetAutoCheck, false),
                         prop::Bool("Checked", &C::Checked, &C::SetChecked, false),
                         prop::Bool("Default", &C::Default, &C::SetDefault, false),
                         prop::Bool("Enabled", &C::Enabled, &C::SetEnabled, true),
                         prop::Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0),
                         prop::Str("Hint", &C::Hint, &C::SetHint, ""),
                         prop::Int("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
                         prop::Bool("RadioItem", &C::RadioItem, &C::SetRadioItem, false),
                         prop::Int("ShortCut", &C::ShortCut, &C::SetShortCut, scNone),
                         prop::Bool("Visible", &C::Visible, &C::SetVisible, true),
                         prop::Event("OnClick", &C::OnClick),
                     });
    return Info;
}

// The items are not a property: they reach the file as nested objects through GetChildren.
const TClassInfo& TPopupMenu::ClassInfo() {
    using C = TPopupMenu;
    static const TClassInfo Info = TClassInfo::Make<C, TComponent>(
        "TPopupMenu", {
                          prop::Enum("Alignment", &C::Alignment, &C::SetAlignment, paLeft),
                          prop::Bool("AutoPopup", &C::AutoPopup, &C::SetAutoPopup, true),
                          prop::Component("Images", &C::Images, &C::SetImages),
                          prop::Event("OnPopup", &C::OnPopup),
                      });
    return Info;
}

// The loop runs over FItems itself, so Proc must not add or remove items of this menu item.
void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc) const {
    for (TMenuItem* Item : FItems) Proc(Item);
}

// Only menu items are taken. For another component the result is false and nothing has changed.
bool TMenuItem::AcceptChild(TComponent* Child) {
    auto* Item = dynamic_cast<TMenuItem*>(Child);
    if (!Item) return false;
    Add(Item);
    return true;
}

// FItems is asked for its children and is not passed to Proc itself, so the top-level items stand
// directly inside the menu in the file.
void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& Proc) const {
    FItems->GetChildren(Proc);
}

// Mirrors GetChildren: an item read directly inside the menu is added to FItems.
bool TPopupMenu::AcceptChild(TComponent* Child) {
    return FItems->AcceptChild(Child);
}

}  // namespace morvane
