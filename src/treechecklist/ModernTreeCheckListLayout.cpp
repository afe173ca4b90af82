// Laying the tree out and scrolling it.
//
// A layout lays the whole tree out from scratch: each level takes the width it is given,
// places its children and sums their heights (CalcExtents), and the positions go top-down
// (CalcAbsYPositions). An element's top depends only on what comes before it, so CalcExtents
// places every child vertically as well, before measuring it: one walk lays out the whole tree
// while each element is in the cache. The control's Draw keeps the layout from paint to paint
// and makes a new one only after a change that can move an element (the tree's
// InvalidateLayout, called by the model and the setters), or for another width or other glyph
// sizes: scrolling, hovering and selecting paint the visible band only. The measuring is kept
// cheap as well: the two faces are resolved once per layout and every caption is wrapped with
// table look-ups, without allocating.

#include <algorithm>

#include "gui/widgets/StdCtrls.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

namespace {

const TPosValues& S = SectionLayout;
const TPosValues& IL = ItemListLayout;
const TPosValues& G = ItemGapLayout;
const TPosValues& I = ItemLayout;
const TPosValues& SL = SubItemListLayout;
const TPosValues& B = SubItemLayout;

TSize GlyphSize(const TModernTreeCheckList& Tree, TTCLGlyph Glyph) {
    const TBitmap32& Bitmap = Tree.Graphics().Glyph(Glyph);
    return {Bitmap.Width(), Bitmap.Height()};
}

}  // namespace

// --- Extents ----------------------------------------------------------------------------------

void TModernTreeCheckListSectionList::CalcExtents(int Width) {
    FTree->PrepareTextMeasures();
    FWidth = Width;
    FHeight = 0;
    for (TModernTreeCheckListSection* Section : *this) {
        Section->FAbsXPos = 0 + S[spLeft];
        Section->FAbsYPos = FHeight + S[spTop];
        Section->CalcExtents(Width - S[spLeft] - S[spRight]);
        FHeight += S[spTop] + Section->FHeight + S[spBottom];
    }
}

void TModernTreeCheckListSection::CalcExtents(int Width) {
    FWidth = Width;
    // Measured also without the caption band.
    FCaptionSize = GetTextSizeEx(FTree->TextMeasure(TTCLTextWeight::Bold),
                                 Width - S[pdLeft] - S[pdRight], FCaption, FCaptionWidth);
    FItems.FAbsXPos = FAbsXPos + IL[spLeft];
    PlaceItems();
    FItems.CalcExtents(Width - IL[spLeft] - IL[spRight]);
    // The caption band is not part of the height: it takes from the space below the last item.
    FHeight = FItems.FHeight + IL[spTop] + IL[spBottom];
}

void TModernTreeCheckListItemList::CalcExtents(int Width) {
    FWidth = Width;
    FHeight = 0;
    const auto Slots = TList::begin();
    const int Count = this->Count();
    for (int Index = 0; Index < Count; ++Index) {
        auto* Item = static_cast<TModernTreeCheckListItem*>(Slots[Index]);
        // A large tree does not fit the cache: while this item is measured, the ones ahead are
        // fetched in stages, each stage reading only what the one before has brought in.
        for (int Stage = 0; Stage < TModernTreeCheckListItem::PrefetchStages; ++Stage) {
            const int Ahead = Index + 2 * (Stage + 1);
            if (Ahead < Count)
                static_cast<TModernTreeCheckListItem*>(Slots[Ahead])->Prefetch(Stage);
        }
        Item->FAbsXPos = FAbsXPos + G[spLeft];
        Item->FAbsYPos = FAbsYPos + FHeight + G[spTop];
        Item->CalcExtents(Width - G[spLeft] - G[spRight]);
        FHeight += G[spTop] + Item->FHeight + G[spBottom];
    }
}

void TModernTreeCheckListItem::CalcExtents(int Width) {
    FWidth = Width;
    const TTCLTextMeasures& Measures = FTree->TextMeasures();
    const int CheckWidth =
        Measures.ItemCheckWidth >= 0 ? Measures.ItemCheckWidth : GetCheckboxSize().cx;
    const int CaptionWidth = AvailableCaptionWidth(CheckWidth);
    int Available = CaptionWidth;
    FCaption2Size = GetTextSizeEx(Measures.Bold, Available, FCaption2, FCaption2Width);
    if (!FCaption2.empty()) Available -= FCaption2Size.cx + Caption2Gap;
    FCaptionSize = GetTextSizeEx(Measures.Bold, Available, FCaption, FCaptionWidth);
    const int CaptionHeight = std::max(FCaptionSize.cy, FCaption2Size.cy);
    PlaceBelowCaption();
    if (!FRolledIn) {
        FSubItems.FAbsXPos = FAbsXPos + SL[spLeft];
        FSubItems.CalcExtents(Width - SL[spLeft] - SL[spRight]);
        FHeight =
            CaptionHeight + I[spTop] + I[spBottom] + SL[spTop] + FSubItems.FHeight + SL[spBottom];
    } else {
        // The sub-items keep the values of the last layout that included them.
        FRolledInTextSize =
            GetTextSizeEx(Measures.Plain, CaptionWidth, FRolledInText, FRolledInTextWidth);
        FHeight = CaptionHeight + I[spTop] + I[spBottom] + RolledInTopGap + FRolledInTextSize.cy +
                  RolledInBottomGap;
    }
}

void TModernTreeCheckListItem::Prefetch(int Stage) const {
    const auto Fetch = [](const void* Address, std::size_t Size) {
        const char* P = static_cast<const char*>(Address);
        for (std::size_t Offset = 0; Offset < Size; Offset += 64) __builtin_prefetch(P + Offset);
    };
    switch (Stage) {
        case 2:  // the item itself
            Fetch(this, sizeof(*this));
            break;
        case 1:  // its sub-item slots and long captions
            if (FSubItems.Count() > 0) Fetch(&*FSubItems.TList::begin(), 8 * FSubItems.Count());
            Fetch(FCaption.data(), FCaption.size());
            Fetch(FCaption2.data(), FCaption2.size());
            break;
        default:  // its sub-items
            for (const TModernTreeCheckListSubItem* SubItem : FSubItems)
                Fetch(SubItem, sizeof(*SubItem));
            break;
    }
}

TSize TModernTreeCheckListItem::GetCheckboxSize() const {
    // A disabled item reserves the space of its state glyph, although it paints another.
    // When the three state glyphs agree in size, as skins draw them, the state need not be
    // derived: that walk over the sub-items would be the costliest part of measuring.
    const TSize Off = GlyphSize(*FTree, tclgChkLOff);
    if (Off == GlyphSize(*FTree, tclgChkLGrayed) && Off == GlyphSize(*FTree, tclgChkLOn))
        return Off;
    return GlyphSize(*FTree, ItemCheckGlyphs[GetCheckedEx()]);
}

int TModernTreeCheckListItem::GetAvailableCaptionWidth() const {
    return AvailableCaptionWidth(GetCheckboxSize().cx);
}

int TModernTreeCheckListItem::AvailableCaptionWidth(int CheckWidth) const {
    const int GlyphWidth = FGlyph.empty() ? 0 : FGlyphBitmap.Width() + GlyphGap;
    return FWidth - I[spLeft] - I[spRight] - I[pdLeft] - I[pdRight] - CheckWidth -
           FRollColumnWidth - GlyphWidth;
}

void TModernTreeCheckListSubItemList::CalcExtents(int Width) {
    FWidth = Width;
    FHeight = SL[pdTop] + SL[pdBottom];
    int Y = FAbsYPos + SL[pdTop];
    for (TModernTreeCheckListSubItem* SubItem : *this) {
        SubItem->FAbsXPos = FAbsXPos + B[spLeft];
        SubItem->FAbsYPos = Y + B[spTop];
        SubItem->CalcExtents(Width - B[spLeft] - B[spRight]);
        FHeight += B[spTop] + SubItem->FHeight + B[spBottom];
        Y += B[spTop] + SubItem->FHeight + B[spBottom];
    }
}

void TModernTreeCheckListSubItem::CalcExtents(int Width) {
    FWidth = Width;
    const TTCLTextMeasures& Measures = FTree->TextMeasures();
    int Available =
        AvailableCaptionWidth(FCheckEnabled ? Measures.SubItemCheckWidths[FChecked] : 0);
    // Measured also when it is not painted.
    FCaption2Size = GetTextSizeEx(Measures.Plain, Available, FCaption2, FCaption2Width);
    if (!FCaption2.empty()) Available -= FCaption2Size.cx + Caption2Gap;
    FCaptionSize = GetTextSizeEx(Measures.Plain, Available, FCaption, FCaptionWidth);
    FHeight = std::max(FCaptionSize.cy, FCaption2Size.cy);
}

TSize TModernTreeCheckListSubItem::GetCheckboxSize() const {
    if (!FCheckEnabled) return {};
    return GlyphSize(*FTree, SubItemCheckGlyphs[FChecked]);
}

int TModernTreeCheckListSubItem::GetAvailableCaptionWidth() const {
    return AvailableCaptionWidth(GetCheckboxSize().cx);
}

int TModernTreeCheckListSubItem::AvailableCaptionWidth(int CheckWidth) const {
    // The list has taken B.spLeft and B.spRight off the width already; they go once more.
    return FWidth - B[spLeft] - B[spRight] - B[pdLeft] - B[pdRight] - CheckWidth - RightGap;
}

// --- Vertical positions -----------------------------------------------------------------------

void TModernTreeCheckListSectionList::CalcAbsYPositions() {
    int Y = 0;
    for (TModernTreeCheckListSection* Section : *this) {
        Section->FAbsYPos = Y + S[spTop];
        Section->CalcAbsYPositions();
        Y += S[spTop] + Section->FHeight + S[spBottom];
    }
}

void TModernTreeCheckListSection::CalcAbsYPositions() {
    PlaceItems();
    FItems.CalcAbsYPositions();
}

void TModernTreeCheckListSection::PlaceItems() {
    // The caption band ends with the one-pixel rule.
    const int Band = FShowCaption ? S[pdTop] + FCaptionSize.cy + S[pdBottom] + 1 : 0;
    FItems.FAbsYPos = FAbsYPos + IL[spTop] + Band;
}

void TModernTreeCheckListItemList::CalcAbsYPositions() {
    int Y = FAbsYPos;
    for (TModernTreeCheckListItem* Item : *this) {
        Item->FAbsYPos = Y + G[spTop];
        Item->CalcAbsYPositions();
        Y += G[spTop] + Item->FHeight + G[spBottom];
    }
}

void TModernTreeCheckListItem::CalcAbsYPositions() {
    PlaceBelowCaption();
    if (!FRolledIn) FSubItems.CalcAbsYPositions();
}

void TModernTreeCheckListItem::PlaceBelowCaption() {
    const int Below =
        FAbsYPos + I[spTop] + std::max(FCaptionSize.cy, FCaption2Size.cy) + I[spBottom];
    if (!FRolledIn)
        FSubItems.FAbsYPos = Below + SL[spTop];
    else
        FRolledInTextY = Below + RolledInTopGap;
}

void TModernTreeCheckListSubItemList::CalcAbsYPositions() {
    int Y = FAbsYPos + SL[pdTop];
    for (TModernTreeCheckListSubItem* SubItem : *this) {
        SubItem->FAbsYPos = Y + B[spTop];
        Y += B[spTop] + SubItem->FHeight + B[spBottom];
    }
}

// --- Scrolling --------------------------------------------------------------------------------

void TModernTreeCheckList::UpdateScrollBarY() {
    if (!HandleAllocated()) return;
    FContentHeight = FSections->Height();
    const int Client = ClientHeight();
    const bool Taller = FContentHeight > Client;
    if (FScrollBar) {
        if (Taller) {
            // With the range 0 … content and a page of client + 1 the largest position is
            // exactly content − client.
            FScrollBar->SetParams(FOffsetY, 0, FContentHeight);
            FScrollBar->SetPageSize(std::max(Client + 1, 0));
        }
        FScrollBar->SetVisible(Taller);
    }
    if (!Taller)
        SetOffsetY(0, true);
    else if (Client + FOffsetY > FContentHeight)
        SetOffsetY(FContentHeight - Client, true);
}

bool TModernTreeCheckList::SetOffsetY(int Value, bool FromScrollBar) {
    Value = std::max(std::min(Value, FContentHeight - ClientHeight()), 0);
    if (Value == FOffsetY) return false;
    FOffsetY = Value;
    if (!FromScrollBar) UpdateScrollBarY();
    RepaintTree();
    return true;
}

void TModernTreeCheckList::ScrollBarOnScroll(TObject*, TScrollCode, int& ScrollPos) {
    SetOffsetY(ScrollPos, true);
}

}  // namespace morvane
