// TStringList: strings with objects in a vector, optionally sorted.

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/Classes.h"

namespace morvane {

namespace {

// Stores each string with an object pointer and keeps the items in order while FSorted is set.
// Every edit calls Changing before and Changed after it, and both stay silent inside an update, so
// a whole BeginUpdate/EndUpdate block yields a single pair of events. Sorted lists depend on
// binary search in Find, which is why Put, InsertObject and Move refuse them and AddObject picks
// the place itself. With FOwnsObjects set, the list deletes an object when its item is deleted,
// cleared or given another object, and when the list itself is destroyed.
[[noreturn]] void SortedListError() {
    throw EStringListError("Operation not allowed on sorted list");
}

}  // namespace

TStringList::~TStringList() {
    // Destruction is no change anybody listens to.
    OnChange = nullptr;
    OnChanging = nullptr;
    // Owned objects are deleted once per item, so an object must not be attached to two items of
    // an owning list.
    if (FOwnsObjects)
        for (TItem& Item : FList) delete Item.Object;
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) IndexError(Index);
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

// The base calls this while the update count is 0, at both ends of the outermost update, so the
// checks in Changing and Changed let these two events through.
void TStringList::SetUpdateState(bool Updating) {
    if (Updating) {
        Changing();
    } else {
        Changed();
    }
}

int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const {
    return FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
}

std::string TStringList::Get(int Index) const {
    CheckIndex(Index);
    return FList[std::size_t(Index)].S;
}

TObject* TStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return FList[std::size_t(Index)].Object;
}

void TStringList::Put(int Index, const std::string& S) {
    if (FSorted) SortedListError();
    CheckIndex(Index);
    Changing();
    FList[std::size_t(Index)].S = S;
    Changed();
}

void TStringList::PutObject(int Index, TObject* Object) {
    CheckIndex(Index);
    Changing();
    TObject* Old = std::exchange(FList[std::size_t(Index)].Object, Object);
    // Setting the same object again must not delete it. The item already holds the new pointer
    // when the old object goes.
    if (FOwnsObjects && Old != Object) delete Old;
    Changed();
}

int TStringList::AddObject(const std::string& S, TObject* Object) {
    int Index = Count();
    // When unsorted, Index stays at Count() and the item is appended. When sorted, Find sets Index
    // to the place for S even if it returns false.
    if (FSorted && Find(S, Index)) {
        switch (FDuplicates) {
            case dupIgnore:
                // Object is not stored in this case, so it remains the caller's.
                return Index;
            case dupError:
                throw EStringListError("String list does not allow duplicates");
            case dupAccept:
                break;
        }
    }
    InsertItem(Index, S, Object);
    return Index;
}

void TStringList::InsertObject(int Index, const std::string& S, TObject* Object) {
    if (FSorted) SortedListError();
    if (Index < 0 || Index > Count()) IndexError(Index);
    InsertItem(Index, S, Object);
}

// Relies on its callers for a valid Index and, in a sorted list, for the right place.
void TStringList::InsertItem(int Index, const std::string& S, TObject* Object) {
    Changing();
    FList.insert(FList.begin() + Index, TItem{S, Object});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    // Taken out before the erase and deleted after it, so a destructor that looks at the list no
    // longer finds the item.
    TObject* Object = FList[std::size_t(Index)].Object;
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects) delete Object;
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list is no change and fires no events.
    if (FList.empty()) return;
    Changing();
    std::vector<TItem> Old;
    // The list is already empty when the objects' destructors run.
    Old.swap(FList);
    if (FOwnsObjects)
        for (TItem& Item : Old) delete Item.Object;
    Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[std::size_t(Index1)], FList[std::size_t(Index2)]);
    Changed();
}

void TStringList::Move(int CurIndex, int NewIndex) {
    if (FSorted) SortedListError();
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    if (CurIndex == NewIndex) return;
    Changing();
    const auto Cur = FList.begin() + CurIndex;
    const auto New = FList.begin() + NewIndex;
    if (CurIndex < NewIndex) {
        std::rotate(Cur, Cur + 1, New + 1);
    } else {
        std::rotate(New, Cur, Cur + 1);
    }
    Changed();
}

int TStringList::IndexOf(const std::string& S) const {
    // Without order a binary search could miss the string, so the base scans from the start.
    if (!FSorted) return TStrings::IndexOf(S);
    int Index;
    return Find(S, Index) ? Index : -1;
}

// Binary search, valid only while the items are in CompareStrings order. Index receives the match,
// or the place where S belongs: "bb" in a, b, c gives 2.
bool TStringList::Find(const std::string& S, int& Index) const {
    bool Found = false;
    int L = 0, H = Count() - 1;
    while (L <= H) {
        const int I = L + (H - L) / 2;
        const int C = CompareStrings(FList[std::size_t(I)].S, S);
        if (C < 0) {
            L = I + 1;
        } else {
            H = I - 1;
            if (C == 0) {
                Found = true;
                if (FDuplicates != dupAccept) L = I;
            }
        }
    }
    Index = L;
    return Found;
}

void TStringList::Sort() {
    CustomSort([](TStringList& List, int A, int B) {
        return List.CompareStrings(List.FList[std::size_t(A)].S, List.FList[std::size_t(B)].S);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
    // A sorted list is in order already; SetSorted and SetCaseSensitive sort before they
    // set the flag.
    if (FSorted || FList.size() < 2) return;
    // The comparison takes indexes into the list, so sort a permutation and apply it once;
    // a comparison that throws leaves the list as it was.
    std::vector<int> Order(FList.size());
    std::iota(Order.begin(), Order.end(), 0);
    // Order[K] names the item that ends up at K: for b, c, a it becomes 2, 0, 1. Equal items keep
    // their order.
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int A, int B) { return Compare(*this, A, B) < 0; });
    std::vector<TItem> Sorted;
    // Reserved before Changing, so running out of memory cannot strike once items have been moved
    // out of FList.
    Sorted.reserve(FList.size());
    Changing();
    for (int I : Order) Sorted.push_back(std::move(FList[std::size_t(I)]));
    FList.swap(Sorted);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    // Set before sorting, because CompareStrings reads it and the old order may not hold under the
    // new rule.
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        Sort();
        FSorted = true;
    }
}

}  // namespace morvane
