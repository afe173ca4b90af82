// TList: notification order, owning descendants, index errors and reordering.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"

using namespace morvane;

namespace {

// Records every notice as "a:name", "x:name" or "d:name".
class TRecordingList : public TList {
  public:
    // Grows in the order the notices arrive, so one comparison at the end checks both what was
    // announced and when.
    std::vector<std::string> Log;

  protected:
    // Casts the item back to std::string, so nothing but pointers to std::string may be put in
    // this list.
    void Notify(void* Item, TListNotification Action) override {
        // Action is used as the index, so the tags must stay in the order of the enumerators:
        // added, extracted, deleted.
        static const char* const Tag[] = {"a:", "x:", "d:"};
        Log.push_back(Tag[Action] + *static_cast<std::string*>(Item));
    }
};

// An element that reports its destruction.
struct TElement {
    // Keeps a reference to the caller's counter, which must therefore outlive the element.
    explicit TElement(int& Freed) : FFreed(Freed) {}
    ~TElement() { ++FFreed; }
    int& FFreed;
};

// Owns its elements the way the tree's lists do: frees on deletion, not on extraction.
class TElementList : public TListOf<TElement> {
  public:
    // Clear has to run here. Once the base destructor runs, virtual calls no longer reach this
    // class's Notify, and the elements left would not be freed.
    ~TElementList() override { Clear(); }

  protected:
    void Notify(void* Item, TListNotification Action) override {
        if (Action == lnDeleted) delete static_cast<TElement*>(Item);
    }
};

}  // namespace

TEST(TList, NotifiesAfterEachChange) {
    std::string A = "A", B = "B", C = "C", D = "D";
    TRecordingList L;
    L.Add(&A);
    L.Add(&B);
    L.Insert(0, &C);
    L.Add(nullptr);  // null items are not announced
    EXPECT_EQ(L.Count(), 4);
    EXPECT_EQ(L.Extract(&B), &B);
    EXPECT_EQ(L.Extract(&D), nullptr);
    // Replacing gives two notices, first d:C for the old item and then a:D for the new one.
    L.SetItems(0, &D);
    // The list is D, A, null at this point, so A is found at index 1.
    EXPECT_EQ(L.Remove(&A), 1);
    EXPECT_EQ(L.Remove(&A), -1);
    L.Add(&A);
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
    // The last two entries come from Clear, which goes from the last item to the first: the list
    // is D, null, A, so A is announced before D and the null is skipped.
    const std::vector<std::string> Want = {"a:A", "a:B", "a:C", "x:B", "d:C",
                                           "a:D", "d:A", "a:A", "d:A", "d:D"};
    EXPECT_EQ(L.Log, Want);
}

TEST(TList, NotifySeesTheListAlreadyChanged) {
    struct TProbe : TList {
        std::vector<int> Counts;
        void Notify(void*, TListNotification) override { Counts.push_back(Count()); }
    };
    int X = 0;
    TProbe L;
    L.Add(&X);
    L.Add(&X);
    L.Delete(0);
    L.Clear();
    // Add reports the count with the new item in it, and Delete and Clear report it with the item
    // already gone. The same pointer may be in the list twice.
    EXPECT_EQ(L.Counts, (std::vector<int>{1, 2, 1, 0}));
}

TEST(TList, OwningDescendantFreesOnDeleteAndClearNotOnExtract) {
    int Freed = 0;
    auto* Kept = new TElement(Freed);
    {
        TElementList L;
        for (int I = 0; I < 4; ++I) L.Add(new TElement(Freed));
        L.Insert(2, Kept);
        L.Delete(0);
        EXPECT_EQ(Freed, 1);
        EXPECT_EQ(L.Extract(Kept), Kept);
        EXPECT_EQ(Freed, 1);
        // The list holds three elements after the extraction; this frees the last of them.
        L.Remove(L.Last());
        EXPECT_EQ(Freed, 2);
        L.SetItems(0, new TElement(Freed));  // replacing frees the old element
        EXPECT_EQ(Freed, 3);
        // Shrinking from two elements to one counts as a deletion and frees the one cut off.
        L.SetCount(1);
        EXPECT_EQ(Freed, 4);
        L.Add(new TElement(Freed));
    }  // the destructor's Clear frees the remaining two
    EXPECT_EQ(Freed, 6);
    // Extraction handed the element back to the caller, who has to delete it.
    delete Kept;
}

TEST(TList, IndexErrorsNameTheIndex) {
    int X = 0;
    TList L;
    L.Add(&X);
    // Runs F and returns the text of its EListError. Another type of exception passes through and
    // fails the test. Both returns must have the same type for the lambda to compile, hence the
    // explicit std::string.
    const auto Message = [](auto&& F) {
        try {
            F();
        } catch (const EListError& E) {
            return E.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(Message([&] { L.Items(5); }), "List index out of bounds (5)");
    EXPECT_EQ(Message([&] { L.Delete(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(Message([&] { L.Insert(2, &X); }), "List index out of bounds (2)");
    EXPECT_EQ(Message([&] { L.SetItems(1, &X); }), "List index out of bounds (1)");
    // The source index 0 is valid, so the message names the destination.
    EXPECT_EQ(Message([&] { L.Move(0, 3); }), "List index out of bounds (3)");
    EXPECT_EQ(Message([&] { L.Exchange(0, 1); }), "List index out of bounds (1)");
    EXPECT_EQ(Message([&] { L.SetCount(-2); }), "List count out of bounds (-2)");
    // Capacity may not drop below Count, which is 1 here.
    EXPECT_EQ(Message([&] { L.SetCapacity(0); }), "List capacity out of bounds (0)");
    L.Clear();
    EXPECT_EQ(Message([&] { L.First(); }), "List index out of bounds (0)");
    // On an empty list Last asks for Count - 1, which is why the message says -1.
    EXPECT_EQ(Message([&] { L.Last(); }), "List index out of bounds (-1)");
    L.Insert(0, &X);  // inserting at Count is allowed
    EXPECT_EQ(L.First(), &X);
}

TEST(TList, ReorderingSortingAndCapacity) {
    // The two 1s have different addresses, which makes their order after sorting visible.
    int V[5] = {3, 1, 4, 1, 5};
    TListOf<int> L;
    for (int& X : V) L.Add(&X);
    L.Move(0, 4);  // 1 4 1 5 3
    L.Move(3, 1);  // 1 5 4 1 3
    // Swaps the 1 in front with the 4, giving 4 5 1 1 3.
    L.Exchange(0, 2);
    std::vector<int> Got;
    for (int* P : L) Got.push_back(*P);
    EXPECT_EQ(Got, (std::vector<int>{4, 5, 1, 1, 3}));

    L.Sort([](int* A, int* B) { return *A - *B; });
    Got.clear();
    for (int* P : L) Got.push_back(*P);
    EXPECT_EQ(Got, (std::vector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(L[0], &V[1]);  // stable: the first 1 stays first
    EXPECT_EQ(L.IndexOf(&V[4]), 4);

    // A comparison that throws leaves the order alone.
    EXPECT_THROW(L.Sort([](int*, int*) -> int { throw ERangeError("x"); }), ERangeError);
    EXPECT_EQ(L[0], &V[1]);

    L.SetCapacity(100);
    // A larger capacity than requested is accepted.
    EXPECT_GE(L.Capacity(), 100);
    L.SetCapacity(5);
    EXPECT_EQ(L.Count(), 5);
    // Growing fills the new places with null, and Pack then removes them, taking the count from 7
    // back to 5.
    L.SetCount(7);
    EXPECT_EQ(L[6], nullptr);
    L.Pack();
    EXPECT_EQ(L.Count(), 5);
}
