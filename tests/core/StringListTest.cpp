// TStrings/TStringList: sorting and duplicates, update nesting and events, owned objects,
// text forms, name=value lines and Assign.

#include <gtest/gtest.h>

#include <vector>

#include "core/Classes.h"

using namespace morvane;

namespace {

// Exercises string lists through their public calls, with Lines turning a list into a plain vector
// so that content and order are compared in one step. The tests cover how sorting, duplicates and
// case sensitivity interact, when change events fire, who frees attached objects, and how text,
// comma text and name=value lines are read and written. Ownership is measured with TCounted, whose
// destructor raises a counter held by the test. Each test builds its own lists, so nothing carries
// over between them.
std::vector<std::string> Lines(const TStrings& S) {
    std::vector<std::string> R;
    for (int I = 0; I < S.Count(); ++I) R.push_back(S.Strings(I));
    return R;
}

using V = std::vector<std::string>;

// Derives from TObject so that a list can hold it, and the virtual destructor lets a delete
// through the base pointer reach the counter. The counter must outlive the object.
struct TCounted : TObject {
    explicit TCounted(int& Freed) : FFreed(Freed) {}
    ~TCounted() override { ++FFreed; }
    int& FFreed;
};

}  // namespace

TEST(TStringList, SortedAddFindsItsPlace) {
    TStringList L;
    // Set before the first Add, so each string goes straight to its place: B lands before m at 0,
    // z after both at 2, and a before B at 0.
    L.SetSorted(true);
    EXPECT_EQ(L.Add("m"), 0);
    EXPECT_EQ(L.Add("B"), 0);
    EXPECT_EQ(L.Add("z"), 2);
    EXPECT_EQ(L.Add("a"), 0);
    EXPECT_EQ(Lines(L), (V{"a", "B", "m", "z"}));
    int Index = -1;
    EXPECT_TRUE(L.Find("M", Index));  // case-insensitive by default
    EXPECT_EQ(Index, 2);
    EXPECT_FALSE(L.Find("c", Index));
    // A failed Find still sets Index, to the place where the string would be inserted: "c" belongs
    // between B at 1 and m at 2.
    EXPECT_EQ(Index, 2);
    EXPECT_EQ(L.IndexOf("Z"), 3);
    EXPECT_EQ(L.IndexOf("q"), -1);
    // A sorted list refuses calls that let the caller choose the position or overwrite a string,
    // since they could break the order Find relies on.
    EXPECT_THROW(L.Insert(0, "x"), EStringListError);
    EXPECT_THROW(L.Put(0, "x"), EStringListError);
    EXPECT_THROW(L.Move(0, 1), EStringListError);

    // Also changes what counts as equal, so "b" no longer finds "B" below.
    L.SetCaseSensitive(true);  // re-sorts: upper case before lower case
    EXPECT_EQ(Lines(L), (V{"B", "a", "m", "z"}));
    EXPECT_EQ(L.IndexOf("b"), -1);
}

TEST(TStringList, Duplicates) {
    TStringList L;
    L.SetSorted(true);
    L.Add("a");
    EXPECT_EQ(L.Add("A"), 0);  // dupIgnore returns the existing index
    EXPECT_EQ(L.Count(), 1);

    // The setting affects later calls to Add; the refused one leaves the count at 1.
    L.SetDuplicates(dupError);
    try {
        L.Add("a");
        FAIL() << "no error";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "String list does not allow duplicates");
    }
    EXPECT_EQ(L.Count(), 1);

    L.SetDuplicates(dupAccept);
    L.Add("b");
    EXPECT_EQ(L.Add("A"), 0);  // before the equal ones
    EXPECT_EQ(Lines(L), (V{"A", "a", "b"}));

    // Unsorted lists keep every string where it was put.
    TStringList U;
    U.SetDuplicates(dupError);
    U.Add("x");
    U.Add("x");
    EXPECT_EQ(U.Count(), 2);
}

TEST(TStringList, SortIsStableAndCustomSortUsesIndexes) {
    TStringList L;
    L.SetText("b2\nA\nB1\na\n");
    // The callback gets indexes and reads the strings from the list itself. Only first letters are
    // compared, so A and a tie, as do b2 and B1, and each pair keeps its earlier order.
    L.CustomSort([](TStringList& List, int I1, int I2) {
        return CompareText(List.Strings(I1).substr(0, 1), List.Strings(I2).substr(0, 1));
    });
    EXPECT_EQ(Lines(L), (V{"A", "a", "b2", "B1"}));
    // Now whole strings are compared, so B1 moves before b2, while A and a still tie and stay put.
    L.SetSorted(true);
    EXPECT_EQ(Lines(L), (V{"A", "a", "B1", "b2"}));
}

TEST(TStringList, UpdateNestingFiresAtTheOutermostPairOnly) {
    TStringList L;
    std::vector<std::string> Events;
    // Records the count along with the event, which shows that OnChanging comes before the change
    // and OnChange after it.
    L.OnChanging = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &L);
        Events.push_back("changing" + std::to_string(L.Count()));
    };
    L.OnChange = [&](TObject*) { Events.push_back("change" + std::to_string(L.Count())); };

    L.Add("a");
    EXPECT_EQ(Events, (V{"changing0", "change1"}));
    Events.clear();

    // The outer BeginUpdate fires OnChanging while the list still has one line. Adding b, deleting
    // a and adding c stay silent, and the outer EndUpdate reports once with two lines.
    L.BeginUpdate();
    L.BeginUpdate();
    L.Add("b");
    L.Delete(0);
    L.EndUpdate();
    // The inner EndUpdate has not fired OnChange, because the outer pair is still open.
    EXPECT_EQ(Events, (V{"changing1"}));
    L.Add("c");
    L.EndUpdate();
    EXPECT_EQ(Events, (V{"changing1", "change2"}));
    EXPECT_EQ(L.UpdateCount(), 0);
    // Counting below zero would throw off the pairs that follow.
    L.EndUpdate();  // unpaired: ignored
    EXPECT_EQ(L.UpdateCount(), 0);
    Events.clear();

    L.SetText("x\ny\nz");  // a bulk change is one change
    EXPECT_EQ(Events, (V{"changing2", "change3"}));
    Events.clear();
    L.Clear();
    L.Clear();  // nothing to clear, nothing to tell
    EXPECT_EQ(Events, (V{"changing3", "change0"}));
}

TEST(TStringList, ObjectsAreOwnedOnlyWhenAsked) {
    int Freed = 0;
    {
        TStringList Plain;
        // Lives on the stack, so a list that tried to free it would be deleting memory that did
        // not come from new.
        TCounted Obj(Freed);
        Plain.AddObject("a", &Obj);
        EXPECT_EQ(Plain.Objects(0), &Obj);
        Plain.Delete(0);
        Plain.AddObject("a", &Obj);
        Plain.Clear();
    }
    // The counter sits outside the block, so it can still be read after Obj is gone.
    EXPECT_EQ(Freed, 1);  // only Obj's own destruction
    Freed = 0;
    {
        // The constructor argument true makes the list own its objects.
        TStringList Owner(true);
        Owner.AddObject("a", new TCounted(Freed));
        Owner.AddObject("b", new TCounted(Freed));
        Owner.AddObject("c", new TCounted(Freed));
        Owner.AddObject("d", new TCounted(Freed));
        Owner.Delete(0);
        EXPECT_EQ(Freed, 1);
        // Replacing frees the object of "b", which moved to index 0 when "a" was deleted.
        Owner.PutObject(0, new TCounted(Freed));
        EXPECT_EQ(Freed, 2);
        Owner.Exchange(0, 1);
        Owner.Move(0, 2);
        EXPECT_EQ(Freed, 2);  // reordering frees nothing
        Owner.Clear();
        // Two objects were freed before, and Clear frees the remaining three.
        EXPECT_EQ(Freed, 5);
        Owner.AddObject("e", new TCounted(Freed));
    }
    // The last one is freed by the list's destructor at the end of the block.
    EXPECT_EQ(Freed, 6);
}

TEST(TStringList, IndexErrors) {
    TStringList L;
    L.Add("a");
    EXPECT_THROW(L.Strings(1), EStringListError);
    EXPECT_THROW(L.Objects(-1), EStringListError);
    EXPECT_THROW(L.Put(1, "x"), EStringListError);
    EXPECT_THROW(L.Insert(2, "x"), EStringListError);
    EXPECT_THROW(L.Exchange(0, 1), EStringListError);
    try {
        L.Delete(5);
        FAIL() << "no error";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "List index out of bounds (5)");
    }
    // None of the refused calls changed the list.
    EXPECT_EQ(Lines(L), V{"a"});
}

TEST(TStrings, TextSplitsOnEveryLineBreak) {
    struct Case {
        std::string In;
        V Want;
    };
    // A break ends a line and does not separate two, so "\n" is one empty line and "a\nb\n" is two
    // lines, not three. CR LF counts as one break, and a lone CR is a break too.
    const Case Cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
        {"a\n\r\n", {"a", ""}},
    };
    TStringList L;
    for (const Case& C : Cases) {
        L.SetText(C.In);
        // PrintToString shows line breaks as escapes, which keeps a failure message readable.
        EXPECT_EQ(Lines(L), C.Want) << testing::PrintToString(C.In);
    }
    L.SetText("a\r\nb");
    // Text ends each line with LF, the last one included, whatever break was read.
    EXPECT_EQ(L.Text(), "a\nb\n");
}

TEST(TStrings, CommaText) {
    TStringList L;
    L.SetText("plain\ntwo words\nsay \"hi\"\n\na,b\n");
    // Lines with a space, comma or quote are put in quotes, with inner quotes doubled. The empty
    // fourth line shows up as two commas in a row.
    EXPECT_EQ(L.CommaText(), "plain,\"two words\",\"say \"\"hi\"\"\",,\"a,b\"");
    TStringList Back;
    Back.SetCommaText(L.CommaText());
    EXPECT_TRUE(Back.Equals(L));

    // Outside quotes a space separates items just as a comma does, and spaces around a comma add
    // no empty item. Two commas in a row, or one at the end, do give an empty item.
    Back.SetCommaText("  a b , \"c \"\"d\"\"\",,e,");
    EXPECT_EQ(Lines(Back), (V{"a", "b", "c \"d\"", "", "e", ""}));
    // A missing closing quote is no error: the item runs to the end of the text.
    Back.SetCommaText("\"unclosed");
    EXPECT_EQ(Lines(Back), V{"unclosed"});
    Back.SetText("\n");
    // A single empty line is written as a pair of quotes, since empty text could not be told from
    // a list with no lines.
    EXPECT_EQ(Back.CommaText(), "\"\"");
}

TEST(TStrings, NamesAndValues) {
    TStringList L;
    L.SetText("Width=100\nname=x=y\nnovalue\n=empty\n");
    EXPECT_EQ(L.Names(0), "Width");
    // A line without a separator has no name, so looking up "novalue" below gives an empty string
    // too.
    EXPECT_EQ(L.Names(2), "");
    EXPECT_EQ(L.Values("WIDTH"), "100");
    // The line is split at its first separator, so the value may contain more of them.
    EXPECT_EQ(L.Values("name"), "x=y");
    EXPECT_EQ(L.Values("novalue"), "");
    EXPECT_EQ(L.ValueFromIndex(2), "");
    EXPECT_EQ(L.ValueFromIndex(3), "empty");
    // An existing name is changed in place, an unknown one is appended at the end, and an empty
    // value removes the line.
    L.SetValues("Width", "120");
    L.SetValues("Height", "30");
    L.SetValues("name", "");
    EXPECT_EQ(Lines(L), (V{"Width=120", "novalue", "=empty", "Height=30"}));
    L.SetNameValueSeparator(':');
    L.Add("Left:5");
    // Names are matched by the current separator and without regard to case.
    EXPECT_EQ(L.Values("left"), "5");
}

TEST(TPersistent, AssignCopiesStringsAndRefusesStrangers) {
    TStringList A, B;
    A.SetText("x\ny");
    B.Add("old");
    B.Assign(A);
    EXPECT_EQ(Lines(B), (V{"x", "y"}));
    // Assigning a list to itself must not clear it before its lines are copied.
    B.Assign(B);
    EXPECT_EQ(Lines(B), (V{"x", "y"}));

    // Adds nothing to TPersistent, so it knows no way to copy to or from a string list.
    struct TOther : TPersistent {};
    TOther Other;
    try {
        B.Assign(Other);
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        // The message names the source first and the target second, without a namespace or
        // enclosing function. Swapping the two objects below swaps the names.
        EXPECT_EQ(E.Message(), "Cannot assign a TOther to a TStringList");
    }
    try {
        Other.Assign(B);
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "Cannot assign a TStringList to a TOther");
    }
    // The refused assignment left the lines as they were.
    EXPECT_EQ(Lines(B), (V{"x", "y"}));
    EXPECT_EQ(TListOf<int>().ClassName(), "TListOf<int>");
}
