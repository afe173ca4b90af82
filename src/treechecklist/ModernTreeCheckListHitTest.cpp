// The mouse rectangles of the last paint and the model's own hit tests.
//
// Which rectangles the list holds: those of exactly what the last full paint drew. Draw empties
// the list before it paints (only once it is sure to paint), and an element that leaves the
// tree, or a sub-item hidden by rolling its item in, drops its rectangles at once. Either alone
// falls short: emptying at paint time leaves the rectangles of an element deleted in between
// (the model's setters do not repaint) pointing at freed memory, and dropping on removal keeps
// stale rectangles of sub-items whose item slid out of the visible band while the layout moved,
// which could be clicked where the tree now shows a gap.

#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

// --- TMouseRectList ---------------------------------------------------------------------------

TMouseRectList::~TMouseRectList() {
    Clear();
}

TMouseRect* TMouseRectList::Add(TObject* Owner, TPosInElement Pos, const TRect& Rect, int Level) {
    return Insert(Count(), Owner, Pos, Rect, Level);
}

TMouseRect* TMouseRectList::Insert(int Index, TObject* Owner, TPosInElement Pos, const TRect& Rect,
                                   int Level) {
    auto R = std::make_unique<TMouseRect>(Owner, Pos, Rect, Level);
    TListOf::Insert(Index, R.get());
    return R.release();
}

TMouseRect* TMouseRectList::DoHitTest(const TPoint& P) const {
    TMouseRect* Result = nullptr;
    // The last one wins: parts register after bodies, sub-items after their item.
    for (TMouseRect* R : *this)
        if (R->Level() >= 0 && R->Rect().Contains(P)) Result = R;
    return Result;
}

void TMouseRectList::DeleteAllWithOwner(const TObject* Owner) {
    if (!HasOwner(Owner)) return;
    for (int Index = Count() - 1; Index >= 0; --Index)
        if (Get(Index)->Owner() == Owner) Delete(Index);
}

void TMouseRectList::Notify(void* Item, TListNotification Action) {
    auto* R = static_cast<TMouseRect*>(Item);
    if (Action == lnAdded) {
        ++FOwnerCounts[R->Owner()];
        return;
    }
    const auto It = FOwnerCounts.find(R->Owner());
    if (It != FOwnerCounts.end() && --It->second == 0) FOwnerCounts.erase(It);
    if (Action == lnDeleted) delete R;
}

// --- Dropping an element's rectangles ----------------------------------------------------------

void TModernTreeCheckList::DropMouseRects(TModernTreeCheckListSubItem& SubItem) {
    FMouseRects->DeleteAllWithOwner(&SubItem);
}

void TModernTreeCheckList::DropMouseRects(TModernTreeCheckListItem& Item) {
    if (FMouseRects->Count() == 0) return;
    FMouseRects->DeleteAllWithOwner(&Item);
    for (TModernTreeCheckListSubItem* SubItem : Item.SubItems()) DropMouseRects(*SubItem);
}

void TModernTreeCheckList::DropMouseRects(TModernTreeCheckListSection& Section) {
    for (TModernTreeCheckListItem* Item : Section.Items()) {
        if (FMouseRects->Count() == 0) return;
        DropMouseRects(*Item);
    }
}

// --- The model's hit tests --------------------------------------------------------------------
//
// They walk the layout of the last paint; the control itself hit-tests with the rectangles.

void TModernTreeCheckListSectionList::HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos) {
    Obj = this;
    Pos = pieBody;
    // Every section is tested; a later match overrides an earlier one.
    for (TModernTreeCheckListSection* Section : *this)
        if (Section->BoundsRect().Contains(P)) Section->HitTest(P, Obj, Pos);
}

void TModernTreeCheckListSection::HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos) {
    Obj = this;
    Pos = pieBody;
    for (TModernTreeCheckListItem* Item : FItems)
        if (Item->BoundsRect().Contains(P)) Item->HitTest(P, Obj, Pos);
}

// A point over a sub-item reports the item (its body or caption), as the levels above report
// the element that contains the point at their own level.
void TModernTreeCheckListItem::HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos) {
    Obj = this;
    Pos = FCaptionRect.Contains(P) ? pieMainText : pieBody;
}

}  // namespace morvane
