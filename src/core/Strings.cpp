// TStrings: the behaviour every string list shares, built on the descendant's storage.

#include "core/Classes.h"
#include "core/Streams.h"

namespace morvane {

namespace {

// Keeps BeginUpdate/EndUpdate paired when a bulk change throws.
class TUpdateScope {
  public:
    // If BeginUpdate throws, the scope was never built and its destructor does not run; the count
    // was not raised either, so the two still match.
    explicit TUpdateScope(TStrings& S) : FStrings(S) { FStrings.BeginUpdate(); }
    ~TUpdateScope() { FStrings.EndUpdate(); }
    // A copy would end the same update twice.
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

  private:
    TStrings& FStrings;
};

// Covers the characters that SetCommaText would otherwise take as the end of an item or as an
// opening quote. An empty string needs no quotes between commas.
bool NeedsQuotes(std::string_view S) {
    for (char C : S)
        if (static_cast<unsigned char>(C) <= ' ' || C == '"' || C == ',') return true;
    return false;
}

}  // namespace

void TStrings::IndexError(int Index) {
    throw EStringListError("List index out of bounds (" + IntToStr(Index) + ")");
}

TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(std::string_view S1, std::string_view S2) const {
    return CompareText(S1, S2);
}

// Fallback built from Delete and InsertObject. The object is fetched first because Delete drops it
// with the item, and the scope makes the two steps count as one change.
void TStrings::Put(int Index, const std::string& S) {
    TObject* Object = GetObject(Index);
    TUpdateScope Scope(*this);
    Delete(Index);
    InsertObject(Index, S, Object);
}

int TStrings::AddObject(const std::string& S, TObject* Object) {
    const int Index = Count();
    InsertObject(Index, S, Object);
    return Index;
}

void TStrings::AddStrings(const TStrings& Strings) {
    TUpdateScope Scope(*this);
    const int N = Strings.Count();  // taken first: Strings may be this list
    for (int I = 0; I < N; ++I) AddObject(Strings.Get(I), Strings.GetObject(I));
}

void TStrings::Exchange(int Index1, int Index2) {
    TUpdateScope Scope(*this);
    // Both items are copied before the first write, which would overwrite one of them.
    const std::string S1 = Get(Index1), S2 = Get(Index2);
    TObject* O1 = GetObject(Index1);
    TObject* O2 = GetObject(Index2);
    Put(Index1, S2);
    PutObject(Index1, O2);
    Put(Index2, S1);
    PutObject(Index2, O1);
}

void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    // Checked before Delete, so a bad target cannot lose the item.
    if (NewIndex < 0 || NewIndex >= Count()) IndexError(NewIndex);
    TUpdateScope Scope(*this);
    const std::string S = Get(CurIndex);
    TObject* Object = GetObject(CurIndex);
    Delete(CurIndex);
    // NewIndex counts in the list without the item: Move(0, 2) on A B C D deletes A, then inserts
    // it at 2 in B C D, giving B C A D.
    InsertObject(NewIndex, S, Object);
}

// Returns the first match under CompareStrings, so this list's rule on case applies.
int TStrings::IndexOf(const std::string& S) const {
    for (int I = 0, N = Count(); I < N; ++I)
        if (CompareStrings(Get(I), S) == 0) return I;
    return -1;
}

int TStrings::IndexOfObject(const TObject* Object) const {
    for (int I = 0, N = Count(); I < N; ++I)
        if (GetObject(I) == Object) return I;
    return -1;
}

// Compares strings exactly, case included, whatever CompareStrings says; objects are not compared.
bool TStrings::Equals(const TStrings& Strings) const {
    if (Count() != Strings.Count()) return false;
    for (int I = 0, N = Count(); I < N; ++I)
        if (Get(I) != Strings.Get(I)) return false;
    return true;
}

std::string TStrings::Text() const {
    std::string R;
    for (int I = 0, N = Count(); I < N; ++I) {
        R += Get(I);
        // The last line gets a line break too. SetText reads it as an end, not as the start of
        // another item, so a final empty string survives the round trip.
        R += '\n';
    }
    return R;
}

void TStrings::SetText(std::string_view Text) {
    TUpdateScope Scope(*this);
    Clear();
    std::size_t I = 0;
    while (I < Text.size()) {
        const std::size_t End = Text.find_first_of("\r\n", I);
        if (End == std::string_view::npos) {
            Add(std::string(Text.substr(I)));
            break;
        }
        Add(std::string(Text.substr(I, End - I)));
        // CR LF counts as one break, a lone CR or LF as one each: in "a\r\nb" End is 1 and the
        // next line starts at 3, while "a\n\nb" has an empty string in the middle.
        I = End + (Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n' ? 2 : 1);
    }
}

std::string TStrings::CommaText() const {
    const int N = Count();
    // Empty text means an empty list, so a single empty string has to be written as a pair of
    // quotes.
    if (N == 1 && Get(0).empty()) return "\"\"";
    std::string R;
    for (int I = 0; I < N; ++I) {
        const std::string S = Get(I);
        if (I > 0) R += ',';
        R += NeedsQuotes(S) ? QuotedStr(S, '"') : S;
    }
    return R;
}

// Items are separated by commas or just by blanks: "a b,c" gives three strings, and "a,,b" has an
// empty one in the middle.
void TStrings::SetCommaText(std::string_view Text) {
    TUpdateScope Scope(*this);
    Clear();
    std::size_t P = 0;
    const auto SkipBlanks = [&] {
        while (P < Text.size() && static_cast<unsigned char>(Text[P]) <= ' ') ++P;
    };
    SkipBlanks();
    while (P < Text.size()) {
        std::string S;
        if (Text[P] == '"') {
            // Up to the closing quote; a doubled quote stands for one. An unclosed quote runs to
            // the end.
            for (++P; P < Text.size(); ++P) {
                if (Text[P] == '"') {
                    // Two quotes in a row add one and skip the second, so "x""y" in quotes reads
                    // as x"y.
                    if (P + 1 < Text.size() && Text[P + 1] == '"') {
                        S += '"';
                        ++P;
                    } else {
                        ++P;
                        break;
                    }
                } else {
                    S += Text[P];
                }
            }
        } else {
            const std::size_t Start = P;
            while (P < Text.size() && static_cast<unsigned char>(Text[P]) > ' ' && Text[P] != ',')
                ++P;
            S = std::string(Text.substr(Start, P - Start));
        }
        Add(S);
        SkipBlanks();
        if (P < Text.size() && Text[P] == ',') {
            // The loop would end after this comma without adding anything, so "a," would lose its
            // second string.
            if (P + 1 == Text.size()) Add("");  // a trailing comma ends with an empty string
            ++P;
            SkipBlanks();
        }
    }
}

std::string TStrings::Names(int Index) const {
    const std::string S = Get(Index);
    const std::size_t P = S.find(FNameValueSeparator);
    // Empty both for a string without a separator and for one that begins with it.
    return P == std::string::npos ? std::string() : S.substr(0, P);
}

int TStrings::IndexOfName(std::string_view Name) const {
    for (int I = 0, N = Count(); I < N; ++I) {
        const std::string S = Get(I);
        const std::size_t P = S.find(FNameValueSeparator);
        // Strings without a separator are skipped, even if the whole string equals Name.
        if (P != std::string::npos && CompareStrings(std::string_view(S).substr(0, P), Name) == 0)
            return I;
    }
    return -1;
}

std::string TStrings::ValueFromIndex(int Index) const {
    const std::string S = Get(Index);
    const std::size_t P = S.find(FNameValueSeparator);
    // Only the first separator splits: with '=' as separator, "a=b=c" has the name "a" and the
    // value "b=c".
    return P == std::string::npos ? std::string() : S.substr(P + 1);
}

// A missing name and an empty value both return an empty string; IndexOfName tells them apart.
std::string TStrings::Values(std::string_view Name) const {
    const int I = IndexOfName(Name);
    return I < 0 ? std::string() : ValueFromIndex(I);
}

void TStrings::SetValues(std::string_view Name, std::string_view Value) {
    const int I = IndexOfName(Name);
    // An empty value removes the entry, or does nothing if there is none.
    if (Value.empty()) {
        if (I >= 0) Delete(I);
        return;
    }
    std::string Line = std::string(Name) + FNameValueSeparator + std::string(Value);
    if (I < 0) {
        Add(Line);
    } else {
        // Put keeps the object attached to the string. A sorted TStringList refuses it with
        // EStringListError.
        Put(I, Line);
    }
}

void TStrings::BeginUpdate() {
    // Told before counting, so the descendant still sees itself outside an update.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0) return;  // unpaired: nothing to end
    // Counted down first, so the descendant sees itself outside the update again when told. Inner
    // levels of nested updates stay silent.
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent& Source) {
    const auto* Strings = dynamic_cast<const TStrings*>(&Source);
    if (!Strings) {
        // Gives a source of another class the chance to copy itself through AssignTo; by default
        // that raises EConvertError.
        TPersistent::Assign(Source);
        return;
    }
    // Without this, Clear would empty the source as well.
    if (Strings == this) return;
    TUpdateScope Scope(*this);
    Clear();
    FNameValueSeparator = Strings->FNameValueSeparator;
    AddStrings(*Strings);
}

void TStrings::LoadFromStream(TStream& Stream) {
    // Reads from the current position to the end; a position past the end counts as no data.
    const std::int64_t Size = Stream.Size() - Stream.Position();
    std::string Data(Size > 0 ? std::size_t(Size) : 0, '\0');
    // The read is finished before SetText clears the list, so a read error leaves the old strings
    // in place.
    Stream.ReadBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    std::string_view View(Data);
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first string.
    if (View.starts_with("\xEF\xBB\xBF")) View.remove_prefix(3);
    SetText(View);
}

// Writes at the stream's current position and adds no byte order mark.
void TStrings::SaveToStream(TStream& Stream) const {
    const std::string Data = Text();
    Stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
}

void TStrings::LoadFromFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead);
    LoadFromStream(Stream);
}

void TStrings::SaveToFile(const std::string& FileName) const {
    TFileStream Stream(FileName, fmCreate);
    SaveToStream(Stream);
}

}  // namespace morvane
