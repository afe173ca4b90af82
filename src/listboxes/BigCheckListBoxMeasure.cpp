// TBigCheckListBox's row heights: one row's natural height, and re-measuring all rows to a
// typical height. The wrapping is the tree's (treechecklist): a word breaks after the space or
// backslash nearest before the width, a word longer than the width after its last fitting
// character; a width of 0 or less fits nothing.

#include <algorithm>

#include "foundation/StringHelper.h"
#include "gui/kernel/SystemInfo.h"
#include "listboxes/BigCheckListBoxImpl.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

void TBigCheckListBox::TextOutEx(HDC DC, int X, int Y, int MaxWidth, std::string_view Text) {
    morvane::TextOutEx(DC, X, Y, MaxWidth, Text);
}

TSize TBigCheckListBox::GetTextSizeEx(HDC DC, int MaxWidth, std::string_view Text) {
    return morvane::GetTextSizeEx(DC, MaxWidth, Text);
}

void TBigCheckListBox::PrepareTextMeasure() {
    FMeasureCanvas.SetFont(Font());
    FTextMeasure->Wrap = TWrapMeasure(Font());
    FTextMeasure->TextH = FMeasureCanvas.TextHeight("Wq");
}

void TBigCheckListBox::MeasureItem(int Index, int& Height) {
    PrepareTextMeasure();
    Height = CalcItemHeight(Index);
}

// Expects the text measure to be the control's font (both callers prepare it).
int TBigCheckListBox::CalcItemHeight(int Index) {
    int TextH = FTextMeasure->TextH;
    int StateW = 0, StateGap = 0;
    if (FStateImageList) {
        StateW = FStateImageList->Width();
        StateGap = FCheckGap;
    } else if (FCheckboxes) {
        StateW = 12;
        StateGap = FCheckGap;
    }
    const int ImageW = FImageList ? FImageList->Width() : 0;
    const int ImageH = FImageList ? FImageList->Height() : 0;
    if (IsHeader(Index)) {
        if (Index > 0) TextH += 10;
        return 2 * FPaddingY + TextH + FHeaderBottom;
    }
    const std::string S = Items().Strings(Index);
    const int TextW =
        FTextAreaWidth - (2 * FMarginX + StateW + StateGap + ImageW + FImageGap + GetIndent(Index));
    int Result = 0;
    if (!FSmallList) {
        int H = 0;
        if (FDetailList)
            H = 2 * TextH + 2 + FDetailGap;
        else
            H = TextH + FDetailGap +
                morvane::GetTextSizeEx(FTextMeasure->Wrap, TextW, ParamX(S, SepChar, 3)).cy;
        Result = 2 * FPaddingY + H;
    } else {
        Result = 2 * FPaddingY +
                 morvane::GetTextSizeEx(FTextMeasure->Wrap, TextW, ParamX(S, SepChar, 2)).cy;
        if (!FFullRowSelect) Result -= 2;
    }
    const int Minimum = FSmallList ? ImageH + 1 : ImageH + ItemSpacing + FTagPadding;
    return std::max(Result, Minimum);
}

void TBigCheckListBox::UpdateItemHeights() {
    FAverage.Clear();
    PrepareTextMeasure();
    const int Count = Items().Count();
    std::vector<int> Heights(static_cast<std::size_t>(Count));
    std::vector<bool> Header(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I) {
        Heights[std::size_t(I)] = CalcItemHeight(I);
        Header[std::size_t(I)] = IsHeader(I);
        if (!Header[std::size_t(I)]) FAverage.Add(Heights[std::size_t(I)]);
    }
    FTypicalHeight = FAverage.GetAvg();
    const TLiveToken Alive = LiveToken();
    for (int I = 0; I < Count && Alive.Alive(); ++I) {
        int H = Heights[std::size_t(I)];
        if (!Header[std::size_t(I)] && H < FTypicalHeight) H = FTypicalHeight;
        Perform(LB_SETITEMHEIGHT, WPARAM(I), LPARAM(H));
    }
    if (!Alive.Alive()) return;
    DrawHeaderLine();
    Refresh();
}

}  // namespace morvane
