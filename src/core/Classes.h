#pragma once
// The object model's roots and the classic containers: TObject, TPersistent, TNotifyEvent,
// TList (pointers, with an overridable Notify) and TStrings/TStringList.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Export.h"
#include "core/SysUtils.h"

namespace morvane {

class TStream;

// ---------------------------------------------------------------------------------------------
// Objects

// Objects have identity: they are not copied (use Assign where a class supports it).
class MORVANE_API TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's name without namespaces ("TStringList").
    std::string ClassName() const;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class MORVANE_API TPersistent : public TObject {
  public:
    // Copies Source into this object. The default asks Source to AssignTo this object, which
    // fails with EConvertError "Cannot assign a TFoo to a TBar".
    virtual void Assign(const TPersistent& Source);

  protected:
    // Copies this object into Dest; the default raises the assign error.
    virtual void AssignTo(TPersistent& Dest) const;
    // Raises EConvertError naming Source's class (or "nil") and this class.
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

// ---------------------------------------------------------------------------------------------
// TList

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// Negative when Item1 sorts first, 0 when equal, positive otherwise.
using TListSortCompare = std::function<int(void* Item1, void* Item2)>;

// A list of untyped pointers. Notify is called after the list has changed: lnAdded after Add,
// Insert and SetItems; lnExtracted after Extract; lnDeleted after Delete, Remove, Clear,
// SetCount shrinking and SetItems replacing an item. Null items are never notified.
//
// A derived list that frees its items in Notify must call Clear() in its own destructor:
// TList's destructor runs after the derived part is gone and so cannot reach the override.
class MORVANE_API TList : public TObject {
  public:
    TList() = default;
    ~TList() override = default;

    int Add(void* Item);
    void Insert(int Index, void* Item);
    void Delete(int Index);
    // Removes Item without a deletion notice; returns it, or nullptr when it is not listed.
    void* Extract(void* Item);
    // Deletes the first occurrence of Item; returns its former index or -1.
    int Remove(void* Item);
    // Deletes every item, last first.
    virtual void Clear();

    int IndexOf(const void* Item) const;
    int Count() const { return static_cast<int>(FList.size()); }
    // Shrinking deletes the items at the end; growing appends null items.
    void SetCount(int NewCount);
    int Capacity() const { return static_cast<int>(FList.capacity()); }
    void SetCapacity(int NewCapacity);

    void* Items(int Index) const;
    void SetItems(int Index, void* Item);
    void* operator[](int Index) const { return Items(Index); }
    void* First() const;
    void* Last() const;

    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    // Removes the null items (without notices).
    void Pack();
    // A stable sort.
    void Sort(const TListSortCompare& Compare);

    // Read-only iteration: for (void* p : list).
    auto begin() const { return FList.begin(); }
    auto end() const { return FList.end(); }

  protected:
    virtual void Notify(void* Item, TListNotification Action);

  private:
    void CheckIndex(int Index) const;

    std::vector<void*> FList;
};

// TList with typed access; T is the pointee type. Notify still receives void*.
template <class T>
class MORVANE_API TListOf : public TList {
  public:
    int Add(T* Item) { return TList::Add(Item); }
    void Insert(int Index, T* Item) { TList::Insert(Index, Item); }
    T* Extract(T* Item) { return static_cast<T*>(TList::Extract(Item)); }
    int Remove(T* Item) { return TList::Remove(Item); }
    int IndexOf(const T* Item) const { return TList::IndexOf(Item); }
    T* Items(int Index) const { return static_cast<T*>(TList::Items(Index)); }
    void SetItems(int Index, T* Item) { TList::SetItems(Index, Item); }
    T* operator[](int Index) const { return Items(Index); }
    T* First() const { return static_cast<T*>(TList::First()); }
    T* Last() const { return static_cast<T*>(TList::Last()); }
    void Sort(const std::function<int(T* Item1, T* Item2)>& Compare) {
        TList::Sort(
            [&](void* A, void* B) { return Compare(static_cast<T*>(A), static_cast<T*>(B)); });
    }

    class const_iterator {
      public:
        explicit const_iterator(std::vector<void*>::const_iterator It) : FIt(It) {}
        T* operator*() const { return static_cast<T*>(*FIt); }
        const_iterator& operator++() {
            ++FIt;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

      private:
        std::vector<void*>::const_iterator FIt;
    };
    const_iterator begin() const { return const_iterator(TList::begin()); }
    const_iterator end() const { return const_iterator(TList::end()); }
};

// ---------------------------------------------------------------------------------------------
// TStrings

// An abstract list of strings, each with an attached object pointer. Descendants supply the
// storage (TStringList, or a control's view of its items) by overriding the virtual members.
class MORVANE_API TStrings : public TPersistent {
  public:
    ~TStrings() override = default;

    virtual int Count() const = 0;
    std::string Strings(int Index) const { return Get(Index); }
    virtual void Put(int Index, const std::string& S);
    TObject* Objects(int Index) const { return GetObject(Index); }
    virtual void PutObject(int Index, TObject* Object);

    int Add(const std::string& S) { return AddObject(S, nullptr); }
    // Returns the index of the new string.
    virtual int AddObject(const std::string& S, TObject* Object);
    void Insert(int Index, const std::string& S) { InsertObject(Index, S, nullptr); }
    virtual void InsertObject(int Index, const std::string& S, TObject* Object) = 0;
    void AddStrings(const TStrings& Strings);
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);

    // -1 when absent; compares as CompareStrings does.
    virtual int IndexOf(const std::string& S) const;
    int IndexOfObject(const TObject* Object) const;
    bool Equals(const TStrings& Strings) const;

    // Every string followed by a line break ("\n"). SetText splits on LF, CR LF and CR; a final
    // line break does not add an empty line.
    std::string Text() const;
    void SetText(std::string_view Text);
    // Comma-separated; strings holding spaces, control characters, commas or quotes are
    // double-quoted with inner quotes doubled. Reading also splits on unquoted spaces.
    std::string CommaText() const;
    void SetCommaText(std::string_view Text);

    // Name=value lines.
    std::string Names(int Index) const;
    std::string Values(std::string_view Name) const;
    // An empty Value deletes the line; otherwise it replaces the value or adds a line.
    void SetValues(std::string_view Name, std::string_view Value);
    std::string ValueFromIndex(int Index) const;
    int IndexOfName(std::string_view Name) const;
    char NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char C) { FNameValueSeparator = C; }

    // Nested pairs; the descendant is told (SetUpdateState) at the outermost ones only.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(const TPersistent& Source) override;

    // Text I/O in UTF-8; loading skips a byte-order mark and reads to the end of the stream.
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;

  protected:
    virtual std::string Get(int Index) const = 0;
    virtual TObject* GetObject(int Index) const;
    // True at the outermost BeginUpdate, False at the outermost EndUpdate.
    virtual void SetUpdateState(bool Updating);
    // Negative, 0 or positive; this base compares as CompareText.
    virtual int CompareStrings(std::string_view S1, std::string_view S2) const;
    // Raises EStringListError "List index out of bounds (Index)".
    [[noreturn]] static void IndexError(int Index);

  private:
    int FUpdateCount = 0;
    char FNameValueSeparator = '=';
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
using TStringListSortCompare = std::function<int(TStringList& List, int Index1, int Index2)>;

// The string list. Objects are not owned unless OwnsObjects is set; then Delete, Clear, PutObject
// and destruction free them. OnChanging and OnChange fire around each change, and inside
// BeginUpdate/EndUpdate only at the outermost pair (OnChanging at BeginUpdate, OnChange at
// EndUpdate).
class MORVANE_API TStringList : public TStrings {
  public:
    TStringList() = default;
    explicit TStringList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}
    ~TStringList() override;

    int Count() const override { return static_cast<int>(FList.size()); }
    void Put(int Index, const std::string& S) override;
    void PutObject(int Index, TObject* Object) override;
    // On a sorted list the string goes to its sorted place, Duplicates deciding about equal ones:
    // dupIgnore returns the existing index, dupError raises EStringListError.
    int AddObject(const std::string& S, TObject* Object) override;
    // Raises EStringListError on a sorted list.
    void InsertObject(int Index, const std::string& S, TObject* Object) override;
    void Delete(int Index) override;
    void Clear() override;
    void Exchange(int Index1, int Index2) override;
    // Raises EStringListError on a sorted list.
    void Move(int CurIndex, int NewIndex) override;
    int IndexOf(const std::string& S) const override;

    // Binary search of a sorted list: true when found; Index is then the first equal string
    // (dupAccept) or one of them, else the place S would be inserted.
    bool Find(const std::string& S, int& Index) const;
    // Stable sorts.
    virtual void Sort();
    void CustomSort(const TStringListSortCompare& Compare);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

  protected:
    std::string Get(int Index) const override;
    TObject* GetObject(int Index) const override;
    void SetUpdateState(bool Updating) override;
    int CompareStrings(std::string_view S1, std::string_view S2) const override;
    virtual void Changing();
    virtual void Changed();

  private:
    struct TItem {
        std::string S;
        TObject* Object = nullptr;
    };
    void CheckIndex(int Index) const;
    void InsertItem(int Index, const std::string& S, TObject* Object);

    std::vector<TItem> FList;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
};

}  // namespace morvane
