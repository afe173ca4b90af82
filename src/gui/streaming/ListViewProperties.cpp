// The published properties of the list view. The columns are written as a string list, one
// "Width,Alignment,Caption" line each (the caption last, so it may hold commas); the items as
// binary data (captions, image indexes and sub-items), after the published properties.

#include <cstdint>
#include <limits>

#include "core/SysUtils.h"
#include "gui/itemviews/ListView.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

// A name's place in the list is its ordinal, so the order has to follow the enumerators; vsReport
// is 3.
const TEnumNames& EnumNamesOf(TViewStyle) {
    static const TEnumNames Names{"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
    return Names;
}

namespace {

// The longest text and the most entries the item data may claim; a damaged form file is
// refused before anything is allocated for it.
constexpr std::uint32_t kMaxText = 1u << 20;
// This limit of 4,194,304 is applied to the number of items and again to the sub-items of each
// item. kMaxText allows 1,048,576 bytes for each text.
constexpr std::uint32_t kMaxEntries = 1u << 22;

// The result refers to one list per thread, which the next call on that thread clears and refills,
// even for another view. Copy the lines if they must outlast that call.
const TStrings& ColumnLines(const TCustomListView& V) {
    static thread_local TStringList Lines;
    Lines.Clear();
    for (int I = 0; I < V.Columns().Count(); ++I) {
        const TListColumn& C = *V.Columns()[I];
        Lines.Add(IntToStr(C.Width()) + "," +
                  std::string(EnumNamesOf(TAlignment{}).Name(C.Alignment())) + "," + C.Caption());
    }
    return Lines;
}

// All lines are parsed into Specs before the columns are cleared, so a malformed line throws while
// the old columns are still in place.
void SetColumnLines(TCustomListView& V, const TStrings& Lines) {
    struct TSpec {
        int Width;
        TAlignment Alignment;
        std::string Caption;
    };
    std::vector<TSpec> Specs;
    for (int I = 0; I < Lines.Count(); ++I) {
        const std::string& Line = Lines.Strings(I);
        // B stays npos when either comma is missing, so one test covers both cases. In "80,X,Size,
        // KB" A is 2 and B is 4, which leaves "Size, KB" as the caption, later comma included.
        const std::size_t A = Line.find(','),
                          B = A == std::string::npos ? A : Line.find(',', A + 1);
        int Width = 0;
        const int Align = B == std::string::npos
                              ? -1
                              : EnumNamesOf(TAlignment{}).Ordinal(Line.substr(A + 1, B - A - 1));
        // Align is -1 both for a missing comma and for an unknown alignment name. It is tested
        // first, so the width is parsed only when A is a real position.
        if (Align < 0 || !TryStrToInt(Line.substr(0, A), Width) || Width < 0)
            throw EConvertError("A column is \"Width,Alignment,Caption\", not '" + Line + "'");
        Specs.push_back({Width, static_cast<TAlignment>(Align), Line.substr(B + 1)});
    }
    V.Columns().Clear();
    for (const TSpec& S : Specs) {
        TListColumn* C = V.Columns().Add();
        C->SetWidth(S.Width);
        C->SetAlignment(S.Alignment);
        C->SetCaption(S.Caption);
    }
}

// Writes the four bytes as they lie in memory; ReadU32 reads them back the same way.
void WriteU32(TStream& S, std::uint32_t V) {
    S.WriteBuffer(&V, sizeof V);
}

// The length in bytes goes first, so the text needs no terminator and may contain line breaks or
// zero bytes.
void WriteText(TStream& S, const std::string& T) {
    WriteU32(S, static_cast<std::uint32_t>(T.size()));
    S.WriteBuffer(T.data(), static_cast<std::int64_t>(T.size()));
}

// Limit is inclusive: a value equal to it is accepted.
std::uint32_t ReadU32(TStream& S, std::uint32_t Limit) {
    std::uint32_t V = 0;
    S.ReadBuffer(&V, sizeof V);
    if (V > Limit) throw EReadError("The list view's item data is damaged");
    return V;
}

std::string ReadText(TStream& S) {
    const std::uint32_t N = ReadU32(S, kMaxText);
    // The claimed length is compared with what is left in the stream before a string of that size
    // is allocated.
    if (N > S.Size() - S.Position()) throw EReadError("The list view's item data is damaged");
    std::string T(N, '\0');
    S.ReadBuffer(T.data(), N);
    return T;
}

// The layout is the item count, then for each item its caption, image index, sub-item count and
// sub-items. ReadItems takes the fields in exactly this order, so both must change together, and
// existing files depend on it.
void WriteItems(const TCustomListView& V, TStream& S) {
    const TListItems& Items = V.Items();
    WriteU32(S, static_cast<std::uint32_t>(Items.Count()));
    for (int I = 0; I < Items.Count(); ++I) {
        const TListItem& Item = *Items[I];
        WriteText(S, Item.Caption());
        WriteU32(S, static_cast<std::uint32_t>(Item.ImageIndex()));
        WriteU32(S, static_cast<std::uint32_t>(Item.SubItems().Count()));
        for (int J = 0; J < Item.SubItems().Count(); ++J) WriteText(S, Item.SubItems().Strings(J));
    }
}

// Read whole before the list changes: damaged data leaves the items as they were.
void ReadItems(TCustomListView& V, TStream& S) {
    struct TSpec {
        std::string Caption;
        int Image;
        std::vector<std::string> Subs;
    };
    std::vector<TSpec> Specs;
    const std::uint32_t Count = ReadU32(S, kMaxEntries);
    for (std::uint32_t I = 0; I < Count; ++I) {
        TSpec Spec;
        Spec.Caption = ReadText(S);
        // The whole 32-bit range is allowed because an image index of -1 is stored as 4294967295;
        // the cast turns it back into -1.
        Spec.Image = static_cast<int>(ReadU32(S, std::numeric_limits<std::uint32_t>::max()));
        const std::uint32_t Subs = ReadU32(S, kMaxEntries);
        for (std::uint32_t J = 0; J < Subs; ++J) Spec.Subs.push_back(ReadText(S));
        Specs.push_back(std::move(Spec));
    }
    TListItems& Items = V.Items();
    Items.BeginUpdate();
    Items.Clear();
    for (TSpec& Spec : Specs) {
        TListItem* Item = Items.Add();
        Item->SetCaption(Spec.Caption);
        Item->SetImageIndex(Spec.Image);
        for (const std::string& Sub : Spec.Subs) Item->SubItems().Add(Sub);
    }
    Items.EndUpdate();
}

}  // namespace

// Adds no properties, but gives TListView a described parent to inherit from.
const TClassInfo& TCustomListView::ClassInfo() {
    static const TClassInfo Info =
        TClassInfo::Make<TCustomListView, TCustomControl>("TCustomListView", {});
    return Info;
}

const TClassInfo& TListView::ClassInfo() {
    using C = TListView;
    // ItemData sits in the second list, the defined properties, which the writer emits after the
    // published ones; on reading, the columns and the view style are therefore set before the
    // items arrive. StoredIf leaves it out for a view without items, where WriteItems would still
    // produce the four bytes of a zero count.
    static const TClassInfo Info = TClassInfo::Make<C, TCustomListView>(
        "TListView",
        FieldControlProperties<C>({
            prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSingle),
            prop::Strings(
                "Columns", [](const C& V) -> const TStrings& { return ColumnLines(V); },
                [](C& V, const TStrings& L) { SetColumnLines(V, L); }, prop::EmptyByDefault),
            prop::Bool("GridLines", &C::GridLines, &C::SetGridLines, false),
            prop::Bool("HideSelection", &C::HideSelection, &C::SetHideSelection, true),
            prop::Bool("RowSelect", &C::RowSelect, &C::SetRowSelect, false),
            prop::Bool("ShowColumnHeaders", &C::ShowColumnHeaders, &C::SetShowColumnHeaders, true),
            prop::Component("SmallImages", &C::SmallImages, &C::SetSmallImages),
            prop::Enum("ViewStyle", &C::ViewStyle, &C::SetViewStyle, vsIcon),
            prop::Event("OnChange", &C::OnChange),
            prop::Event("OnColumnClick", &C::OnColumnClick),
            prop::Event("OnSelectItem", &C::OnSelectItem),
        }),
        {
            prop::Binary(
                "ItemData", [](const C& V, TStream& S) { WriteItems(V, S); },
                [](C& V, TStream& S) { ReadItems(V, S); })
                .StoredIf([](const C& V) { return V.Items().Count() > 0; }),
        });
    return Info;
}

// TCustomListView is not registered here, just the class that publishes the properties.
void RegisterListViewClasses() {
    RegisterClass<TListView>();
}

}  // namespace morvane
