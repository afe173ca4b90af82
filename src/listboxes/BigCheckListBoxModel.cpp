// TBigCheckListBox's model: the fields of the item strings, the per-item state kept by
// position, adding, deleting and selecting items, and TAverage.

#include <algorithm>
#include <charconv>

#include "core/SysUtils.h"
#include "foundation/StringHelper.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane {

namespace {

[[noreturn]] void IndexError(int Index) {
    throw EStringListError("List index out of bounds (" + std::to_string(Index) + ")");
}

constexpr int kIndentLimit = 32767;

}  // namespace

// --- Per-item state ---------------------------------------------------------------------------

void TBigCheckListBox::EnlargeItemDataField(int Index) {
    if (Index <= FItemDataHigh) return;
    FItemData.resize(std::size_t(Index) + 1);  // new entries take the defaults
    FItemDataHigh = Index;
}

// Writers: a negative index, or one past the items, is refused; inside the items the array
// grows as far as needed.
TBCItemData& TBigCheckListBox::WritableEntry(int Index) {
    if (Index < 0 || Index >= Items().Count()) IndexError(Index);
    if (Index > FItemDataHigh) EnlargeItemDataField(Index);
    return FItemData[std::size_t(Index)];
}

// Readers never grow the array: an entry never written has the defaults.
TBCItemData TBigCheckListBox::ReadEntry(int Index) const {
    if (Index < 0) IndexError(Index);
    if (Index > FItemDataHigh) return {};
    return FItemData[std::size_t(Index)];
}

void TBigCheckListBox::SetCheck(int Index, bool Value) {
    WritableEntry(Index).Checked = Value;
}
bool TBigCheckListBox::GetCheck(int Index) const {
    return ReadEntry(Index).Checked;
}
void TBigCheckListBox::SetItemEnabled(int Index, bool Value) {
    WritableEntry(Index).Enabled = Value;
}
bool TBigCheckListBox::GetItemEnabled(int Index) const {
    return ReadEntry(Index).Enabled;
}
void TBigCheckListBox::SetCheckboxVisible(int Index, bool Value) {
    WritableEntry(Index).CheckboxVisible = Value;
}
bool TBigCheckListBox::GetCheckboxVisible(int Index) const {
    return ReadEntry(Index).CheckboxVisible;
}
void TBigCheckListBox::SetMyItemData(int Index, void* Data) {
    WritableEntry(Index).Data = Data;
}
void* TBigCheckListBox::GetMyItemData(int Index) const {
    return ReadEntry(Index).Data;
}

// --- Building the list ------------------------------------------------------------------------

// On a sorted list the string may land before items that have state: a fresh entry goes in
// at its place, so theirs move along with them.
int TBigCheckListBox::AddItem(const std::string& S, void* Data) {
    const int Position = Items().Add(S);
    if (Sorted() && Position <= FItemDataHigh) {
        FItemData.insert(FItemData.begin() + Position, TBCItemData{});
        ++FItemDataHigh;
    }
    SetMyItemData(Position, Data);
    return Position;
}

int TBigCheckListBox::AddItemEx(int ImageIndex, int Indent, const std::string& Caption,
                                const std::string& Description, const std::string& RightText1,
                                const std::string& RightText2, const std::string& Extra,
                                void* Data) {
    const std::string& Sep = SepChar;
    const std::string S = std::to_string(ImageIndex) + Sep + Caption + Sep + Description + Sep +
                          std::to_string(Indent) + Sep + RightText1 + Sep + RightText2 + Sep +
                          Extra;
    return AddItem(S, Data);
}

void TBigCheckListBox::DeleteItem(int Index, bool NoSelect) {
    if (Index >= 0 && Index < Items().Count() && Index > FItemDataHigh) EnlargeItemDataField(Index);
    Items().Delete(Index);  // raises for an index outside the items
    if (Index <= FItemDataHigh) {
        FItemData.erase(FItemData.begin() + Index);
        --FItemDataHigh;
    }
    if (!NoSelect) SelNearestItem(Index);
}

void TBigCheckListBox::Clear() {
    FItemDataHigh = -1;
    FItemData.clear();
    TCustomListBox::Clear();
}

// --- Reading the strings ----------------------------------------------------------------------

std::string TBigCheckListBox::Field(int Index, int N) const {
    return ParamX(Items().Strings(Index), SepChar, N);
}

bool TBigCheckListBox::IsHeader(int Index) const {
    if (Index < 0 || Index >= Items().Count()) return false;
    const std::string S = Items().Strings(Index);
    const std::string& Sep = SepChar;
    return !S.empty() && !Sep.empty() && S.size() >= Sep.size() &&
           S.compare(S.size() - Sep.size(), Sep.size(), Sep) == 0;
}

std::string TBigCheckListBox::GetItemCaption(int Index) const {
    return Field(Index, 2);
}

// Read in 64 bits and clamped, so that the column sums built on it stay in range.
int TBigCheckListBox::GetIndent(int Index) const {
    const std::string S = Field(Index, 4);
    std::int64_t Value = 0;
    const char* First = S.data();
    const char* Last = S.data() + S.size();
    if (First != Last && *First == '+') ++First;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    if (First == Last || End != Last) return 0;
    if (Error == std::errc::result_out_of_range)
        return S.find('-') == std::string::npos ? kIndentLimit : -kIndentLimit;
    return static_cast<int>(std::clamp<std::int64_t>(Value, -kIndentLimit, kIndentLimit));
}

// --- Selection --------------------------------------------------------------------------------

void TBigCheckListBox::SetItemIndex(int Index) {
    const TLiveToken Alive = LiveToken();
    TCustomListBox::SetItemIndex(Index);
    if (Alive.Alive()) CallEvent(OnClick, this);
}

bool TBigCheckListBox::SelNearestItem(int Index) {
    const int Count = Items().Count();
    int I = Index;
    if (I > Count - 1)
        I = Count - 1;
    else
        while (I < Count - 1 && IsHeader(I)) ++I;
    if (I >= 0 && I <= Count - 1 && !IsHeader(I)) {
        SetItemIndex(I);
        return true;
    }
    while (I >= 0 && I <= Count - 1 && IsHeader(I)) --I;
    if (I >= 0 && I <= Count - 1 && !IsHeader(I)) {
        SetItemIndex(I);
        return true;
    }
    return false;
}

// --- TAverage ---------------------------------------------------------------------------------

void TAverage::Add(int Value) {
    for (TAvgEntry& E : FEntries) {
        if (E.Value == Value) {
            ++E.Count;
            return;
        }
    }
    FEntries.push_back({Value, 1});
}

// Passes raise the candidate until no more than a quarter of the values lie above it.
int TAverage::GetAvg() const {
    std::int64_t Total = 0;
    for (const TAvgEntry& E : FEntries) Total += E.Count;
    int Cand = 0, Threshold = 0;
    std::int64_t Above = 0;
    do {
        int Best = 0;
        for (const TAvgEntry& E : FEntries) {
            if (E.Value > Threshold && E.Count >= Best) {
                Best = E.Count;
                if (E.Value > Cand) Cand = E.Value;
            }
        }
        Above = 0;
        for (const TAvgEntry& E : FEntries)
            if (E.Value > Cand) Above += E.Count;
        Threshold = Cand;
    } while (Total / 4 < Above);
    return Cand;
}

}  // namespace morvane
