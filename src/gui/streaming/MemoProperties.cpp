// The published properties of the memo. Lines carries the text; Text is not written again.

#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"
#include "gui/widgets/Memo.h"

namespace morvane {

// The index in this list is the ordinal, so the names have to stand in the order of the
// enumerators: 2 is written as ssVertical.
const TEnumNames& EnumNamesOf(TScrollStyle) {
    static const TEnumNames Names{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
    return Names;
}

// The custom class publishes nothing further; it is the link between TCustomControl and TMemo.
const TClassInfo& TCustomMemo::ClassInfo() {
    static const TClassInfo Info = TClassInfo::Make<TCustomMemo, TCustomControl>("TCustomMemo", {});
    return Info;
}

const TClassInfo& TMemo::ClassInfo() {
    using C = TMemo;
    // The writer keeps this order and the reader assigns in file order, so Lines is set before
    // MaxLength and ReadOnly. Moving an entry changes the order in which the setters run on
    // loading. EmptyByDefault keeps a memo without text from writing a Lines entry.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomMemo>(
        "TMemo", FieldControlProperties<C>({
                     prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
                     prop::Bool("HideSelection", &C::HideSelection, &C::SetHideSelection, true),
                     prop::Strings(
                         "Lines", [](const C& M) -> const TStrings& { return M.Lines(); },
                         [](C& M, const TStrings& L) { M.SetLines(L); }, prop::EmptyByDefault),
                     prop::Int("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
                     prop::Bool("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false),
                     prop::Enum("ScrollBars", &C::ScrollBars, &C::SetScrollBars, ssNone),
                     prop::Bool("WantReturns", &C::WantReturns, &C::SetWantReturns, true),
                     prop::Bool("WantTabs", &C::WantTabs, &C::SetWantTabs, false),
                     prop::Bool("WordWrap", &C::WordWrap, &C::SetWordWrap, true),
                     prop::Event("OnChange", &C::OnChange),
                 }));
    return Info;
}

// Makes TMemo known to the class registry, which reading and writing a form both need.
void RegisterMemoClasses() {
    RegisterClass<TMemo>();
}

}  // namespace morvane
