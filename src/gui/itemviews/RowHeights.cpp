// TRowHeights: a Fenwick tree over the row heights.

#include "gui/itemviews/RowHeights.h"

#include <algorithm>
#include <bit>

namespace morvane {
namespace {

// Isolates the lowest set bit, so 12 (binary 1100) gives 4. Zero gives 0, and a loop stepping by
// it would never move, so node numbers start at 1.
constexpr int LowBit(int I) {
    return I & -I;
}

}  // namespace

// Each step drops the lowest bit, so for N = 6 it adds node 6 (rows 5 and 6) and node 4 (rows 1 to
// 4). The tree must be current; Top and RowAt see to that.
std::int64_t TRowHeights::Prefix(int N) const {
    std::int64_t Sum = 0;
    for (int I = N; I > 0; I -= LowBit(I)) Sum += FTree[std::size_t(I)];
    return Sum;
}

void TRowHeights::Rebuild() const {
    const int N = Count();
    FTree.assign(std::size_t(N) + 1, 0);
    for (int I = 1; I <= N; ++I) {
        FTree[std::size_t(I)] += FHeights[std::size_t(I - 1)];
        const int Up = I + LowBit(I);
        if (Up <= N) FTree[std::size_t(Up)] += FTree[std::size_t(I)];
    }
    FStale = false;
}

void TRowHeights::Append(int Height) {
    FHeights.push_back(Height);
    if (FStale) return;
    // The new node covers (I − lowbit(I), I]: the new row and the rows before it in that span.
    const int I = Count();
    FTree.push_back(Height + Prefix(I - 1) - Prefix(I - LowBit(I)));
}

void TRowHeights::Insert(int Index, int Height) {
    if (Index == Count()) return Append(Height);
    FHeights.insert(FHeights.begin() + Index, Height);
    FStale = true;
}

void TRowHeights::Erase(int Index) {
    FHeights.erase(FHeights.begin() + Index);
    // No other node includes the last row, so dropping its node leaves the rest correct.
    if (Index == Count() && !FStale) {
        FTree.pop_back();
        return;
    }
    FStale = true;
}

void TRowHeights::Clear() {
    FHeights.clear();
    FTree.assign(1, 0);
    FStale = false;
}

void TRowHeights::Set(int Index, int Height) {
    const int Delta = Height - FHeights[std::size_t(Index)];
    FHeights[std::size_t(Index)] = Height;
    if (FStale || Delta == 0) return;
    // Visits just the nodes whose span includes the row: with 8 rows, changing index 2 updates
    // nodes 3, 4 and 8.
    for (int I = Index + 1; I <= Count(); I += LowBit(I)) FTree[std::size_t(I)] += Delta;
}

void TRowHeights::Fill(int Height) {
    FHeights.assign(FHeights.size(), Height);
    FStale = true;
}

std::int64_t TRowHeights::Top(int Index) const {
    if (FStale) Rebuild();
    return Prefix(std::clamp(Index, 0, Count()));
}

int TRowHeights::RowAt(std::int64_t Offset) const {
    if (Offset < 0) return -1;
    if (FStale) Rebuild();
    // The most rows whose sum stays at or below Offset: the row after them holds it.
    const int N = Count();
    int Pos = 0;
    std::int64_t Rest = Offset;
    // With heights 10, 20, 30 and Offset 35, step 2 takes node 2 (30) and leaves 5; step 1 finds
    // node 3 (30) too large, so the row is 2. Zero-height rows at the offset are passed over.
    for (int Step = N > 0 ? int(std::bit_floor(unsigned(N))) : 0; Step > 0; Step >>= 1) {
        const int Next = Pos + Step;
        if (Next <= N && FTree[std::size_t(Next)] <= Rest) {
            Pos = Next;
            Rest -= FTree[std::size_t(Next)];
        }
    }
    return Pos;
}

}  // namespace morvane
