// List-view column widths in the product registry.

#include "persistence/ListViewHelper.h"

#include "core/SysUtils.h"
#include "foundation/MVRegistry.h"

namespace morvane {

namespace {

constexpr int kMaxColumnWidth = 32767;

std::string WidthName(const TListView& ListView, int Index) {
    return ListView.Name() + "_Column_" + IntToStr(Index) + "_Width";
}

}  // namespace

void SaveListViewSettings(TListView& ListView, const std::string& Key) {
    for (int I = 0; I < ListView.Columns().Count(); ++I)
        SetProductRegDWORDValue(Key, WidthName(ListView, I),
                                static_cast<std::uint32_t>(ListView.Columns()[I]->Width()), true,
                                false, false);
}

void LoadListViewSettings(TListView& ListView, const std::string& Key) {
    for (int I = 0; I < ListView.Columns().Count(); ++I) {
        TListColumn& Column = *ListView.Columns()[I];
        int Width = Column.Width();
        GetProductRegIntValue(Key, WidthName(ListView, I), Width, Column.Width(), 0);
        // A width no column can have was not written by us: the column keeps its own.
        if (Width < 0 || Width > kMaxColumnWidth) Width = Column.Width();
        Column.SetWidth(Width);
    }
}

TPackageUnit ListViewHelperUnit() {
    return {"ListViewHelper", {}, {}, {}};
}

}  // namespace morvane
