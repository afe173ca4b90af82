#pragma once
// TRowHeights: the heights of a list's rows with their running sums, so that a row's top, the
// row at an offset and the total height take O(log n) however many rows there are. Appending
// and changing one height are O(log n) too; inserting or removing in the middle shifts the
// rows after it and rebuilds the sums once, at the next question.

#include <cstdint>
#include <vector>

#include "core/Export.h"

namespace morvane {

class MORVANE_API TRowHeights {
  public:
    int Count() const { return static_cast<int>(FHeights.size()); }
    int Height(int Index) const { return FHeights[std::size_t(Index)]; }
    void Append(int Height);
    void Insert(int Index, int Height);
    void Erase(int Index);
    void Clear();
    void Set(int Index, int Height);
    // Every row Height high (a fixed-height list).
    void Fill(int Height);
    void Reserve(int Count) { FHeights.reserve(std::size_t(Count)); }

    // The sum of the heights of the rows before Index (0 ≤ Index ≤ Count).
    std::int64_t Top(int Index) const;
    std::int64_t Total() const { return Top(Count()); }
    // The row whose span holds Offset; -1 above the first row, Count past the last.
    int RowAt(std::int64_t Offset) const;

  private:
    void Rebuild() const;
    std::int64_t Prefix(int N) const;  // the first N rows

    std::vector<int> FHeights;
    // A Fenwick tree over the heights, 1-based: node i sums the rows (i − lowbit(i), i].
    mutable std::vector<std::int64_t> FTree{0};
    mutable bool FStale = false;
};

}  // namespace morvane
