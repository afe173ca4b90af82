// TList: a list of pointers that tells its descendants about every change through Notify.

#include <algorithm>

#include "core/Classes.h"

namespace morvane {

namespace {

// Keeps an ordered array of raw pointers and reports each non-null pointer that enters or leaves
// it to Notify, an empty hook at this level. Mutators change FList first and call Notify
// afterwards, so a handler sees the list in its new state. Removal by index, by Remove, by Clear
// and by a smaller count all meet in Delete. Null entries are legal placeholders whose coming and
// going is not announced, and a refused index, count or capacity raises EListError carrying that
// value.
[[noreturn]] void ListError(const char* What, int Value) {
    throw EListError(std::string(What) + " (" + IntToStr(Value) + ")");
}

}  // namespace

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) ListError("List index out of bounds", Index);
}

void TList::Notify(void*, TListNotification) {}

int TList::Add(void* Item) {
    FList.push_back(Item);
    const int Index = Count() - 1;
    if (Item) Notify(Item, lnAdded);
    return Index;
}

void TList::Insert(int Index, void* Item) {
    // Index may equal Count(), which appends: a list of 3 accepts 0 to 3.
    if (Index < 0 || Index > Count()) ListError("List index out of bounds", Index);
    FList.insert(FList.begin() + Index, Item);
    if (Item) Notify(Item, lnAdded);
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    void* Item = FList[std::size_t(Index)];
    FList.erase(FList.begin() + Index);
    if (Item) Notify(Item, lnDeleted);
}

// Bypasses Delete so that Notify gets lnExtracted, which lets a descendant tell a handed-over item
// from a deleted one. Only the first occurrence goes.
void* TList::Extract(void* Item) {
    const int Index = IndexOf(Item);
    if (Index < 0) return nullptr;
    FList.erase(FList.begin() + Index);
    if (Item) Notify(Item, lnExtracted);
    return Item;
}

int TList::Remove(void* Item) {
    const int Index = IndexOf(Item);
    if (Index >= 0) Delete(Index);
    return Index;
}

void TList::Clear() {
    // One at a time from the end, so a Notify that looks at the list sees it consistent.
    while (!FList.empty()) Delete(Count() - 1);
    FList.shrink_to_fit();
}

int TList::IndexOf(const void* Item) const {
    const auto It = std::find(FList.begin(), FList.end(), Item);
    return It == FList.end() ? -1 : static_cast<int>(It - FList.begin());
}

void TList::SetCount(int NewCount) {
    if (NewCount < 0) ListError("List count out of bounds", NewCount);
    if (NewCount > Count()) {
        // The new slots are null, so there is nothing to notify.
        FList.resize(std::size_t(NewCount), nullptr);
    } else {
        while (Count() > NewCount) Delete(Count() - 1);
    }
}

void TList::SetCapacity(int NewCapacity) {
    if (NewCapacity < Count()) ListError("List capacity out of bounds", NewCapacity);
    if (NewCapacity > Capacity()) {
        FList.reserve(std::size_t(NewCapacity));
    } else if (NewCapacity < Capacity()) {
        // reserve never shrinks a vector, so the items move to a smaller one; the check above
        // guarantees they fit.
        std::vector<void*> Smaller;
        Smaller.reserve(std::size_t(NewCapacity));
        Smaller.assign(FList.begin(), FList.end());
        FList.swap(Smaller);
    }
}

void* TList::Items(int Index) const {
    CheckIndex(Index);
    return FList[std::size_t(Index)];
}

void TList::SetItems(int Index, void* Item) {
    CheckIndex(Index);
    void* Old = FList[std::size_t(Index)];
    // Storing the same pointer again must not announce it as deleted while it stays in the list.
    if (Old == Item) return;
    FList[std::size_t(Index)] = Item;
    if (Old) Notify(Old, lnDeleted);
    if (Item) Notify(Item, lnAdded);
}

void* TList::First() const {
    return Items(0);
}

void* TList::Last() const {
    // On an empty list this asks for index -1, so CheckIndex raises.
    return Items(Count() - 1);
}

void TList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FList[std::size_t(Index1)], FList[std::size_t(Index2)]);
}

void TList::Move(int CurIndex, int NewIndex) {
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    const auto Cur = FList.begin() + CurIndex;
    const auto New = FList.begin() + NewIndex;
    // With A B C D, Move(0, 2) rotates the first three to give B C A D; Move(3, 1) gives A D B C.
    if (CurIndex < NewIndex) {
        std::rotate(Cur, Cur + 1, New + 1);
    } else {
        std::rotate(New, Cur, Cur + 1);
    }
}

void TList::Pack() {
    std::erase(FList, nullptr);
}

void TList::Sort(const TListSortCompare& Compare) {
    // Sorted on a copy: a comparison that throws leaves the list as it was.
    std::vector<void*> Sorted = FList;
    // Stable: items that compare equal keep their order.
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [&](void* A, void* B) { return Compare(A, B) < 0; });
    FList.swap(Sorted);
}

}  // namespace morvane
