#pragma once
// Remembering a report list view's column widths: one value of the product registry per
// column under the caller's key, Name_Column_<index>_Width, matched by index. A stored width
// outside 0 to 32767 counts as not stored.
//
//   ListViewHelper.h    the two routines and the unit
//   ListViewHelper.cpp  their bodies

#include <string>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/itemviews/ListView.h"

namespace morvane {

MORVANE_API void SaveListViewSettings(TListView& ListView, const std::string& Key);
MORVANE_API void LoadListViewSettings(TListView& ListView, const std::string& Key);

MORVANE_API TPackageUnit ListViewHelperUnit();

}  // namespace morvane
