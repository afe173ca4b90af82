#pragma once
// The maker's small helpers: colour mixing, the operating-system level, and THashList.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Export.h"
#include "core/Types.h"

namespace morvane {

// Per channel (red, green, blue): (c1 × (100 − P) + c2 × P) div 100, truncating toward zero;
// the low 8 bits of each result form that channel. P = 0 gives C1, P = 100 gives C2. System
// colours are resolved first.
MORVANE_API TColor MixCol(TColor C1, TColor C2, int P);

// A control painted through off-screen bitmaps of its size may be at most as large as an image
// may be (DefaultImageLimits: pixels a side and in all); larger sizes raise EInvalidArgument
// where they are set, before any bitmap is made.
MORVANE_API void CheckPaintedSize(int Width, int Height);

// The operating-system level the controls ask about: 5 or more answers keyboard-cue queries.
// A current system is 6.
inline constexpr std::uint8_t CurrentOS = 6;

// A string-keyed map of pointers it does not own. Iteration runs in the order the keys were
// first put: First() and then Next() return the entries one by one; past the last one they
// return an entry whose Data is nullptr. Keys are compared exactly (callers fold case).
template <typename T = void>
class THashList {
  public:
    struct TEntry {
        std::string Key;
        T* Data = nullptr;
    };

    // Stores Data under Key, replacing what was there; a nullptr removes the key.
    void Put(const std::string& Key, T* Data) {
        const auto It = FIndex.find(Key);
        if (It != FIndex.end()) {
            if (Data) {
                FEntries[It->second].Data = Data;
                return;
            }
            Remove(It->second);
            return;
        }
        if (!Data) return;
        FIndex.emplace(Key, FEntries.size());
        FEntries.push_back({Key, Data});
    }
    // The pointer stored under Key, or nullptr.
    T* Get(const std::string& Key) const {
        const auto It = FIndex.find(Key);
        return It == FIndex.end() ? nullptr : FEntries[It->second].Data;
    }
    TEntry First() {
        FNext = 0;
        return Take();
    }
    TEntry Next() { return Take(); }
    int Count() const { return static_cast<int>(FEntries.size()); }
    void Clear() {
        FEntries.clear();
        FIndex.clear();
        FNext = 0;
    }

  private:
    TEntry Take() { return FNext < FEntries.size() ? FEntries[FNext++] : TEntry{}; }
    void Remove(std::size_t Pos) {
        FIndex.erase(FEntries[Pos].Key);
        FEntries.erase(FEntries.begin() + std::ptrdiff_t(Pos));
        for (auto& [K, P] : FIndex)
            if (P > Pos) --P;
        // A walk goes on with the entry that followed the removed one.
        if (Pos < FNext) --FNext;
    }

    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, std::size_t> FIndex;
    std::size_t FNext = 0;  // the entry the walk returns next
};

}  // namespace morvane
