// The tree's elements and the lists that own them.
//
// Every list frees an element deleted from it (Delete, Clear, Put, its own destruction) and
// leaves an extracted one to the caller. An element that leaves the tree either way takes its
// mouse rectangles, and those of everything below it, along: a click that arrives before the
// next paint must not reach it. A list being destroyed skips that step, since its owner has
// already left the tree or the whole tree is going, and may outlive the control it was made
// for (an extracted item freed later).

#include <memory>

#include "foundation/MVSkinKit.h"
#include "gfx/Images.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

// --- Sub-items --------------------------------------------------------------------------------

TModernTreeCheckListSubItem::TModernTreeCheckListSubItem(TModernTreeCheckList* Tree,
                                                         TModernTreeCheckListItem* Item)
    : FItem(Item), FTree(Tree), FCheckEnabled(Item->Enabled()), FDrawCount(Item->DrawCount()) {}

TModernTreeCheckListSubItemList::TModernTreeCheckListSubItemList(TModernTreeCheckList* Tree,
                                                                 TModernTreeCheckListItem* Item)
    : FItem(Item), FTree(Tree) {}

TModernTreeCheckListSubItemList::~TModernTreeCheckListSubItemList() {
    FDestroying = true;
    Clear();
}

TModernTreeCheckListSubItem* TModernTreeCheckListSubItemList::Add(const std::string& Caption,
                                                                  const std::string& Caption2,
                                                                  bool Checked) {
    return Insert(Count(), Caption, Caption2, Checked);
}

TModernTreeCheckListSubItem* TModernTreeCheckListSubItemList::Insert(int Index,
                                                                     const std::string& Caption,
                                                                     const std::string& Caption2,
                                                                     bool Checked) {
    auto SubItem = std::make_unique<TModernTreeCheckListSubItem>(FTree, FItem);
    SubItem->SetCaption(Caption);
    SubItem->SetCaption2(Caption2);
    SubItem->SetChecked(Checked);
    // A bad index raises here and the new sub-item goes with the unique_ptr.
    TListOf::Insert(Index, SubItem.get());
    return SubItem.release();
}

void TModernTreeCheckListSubItemList::Notify(void* Element, TListNotification Action) {
    if (!FDestroying) InvalidateTreeLayout(FTree);
    if (Action == lnAdded) return;
    auto* SubItem = static_cast<TModernTreeCheckListSubItem*>(Element);
    if (!FDestroying) {
        FTree->DropMouseRects(*SubItem);
        // The item's selection falls back to the item itself.
        if (FItem->SelPart() == SubItem) FItem->SetSelPart(FItem);
    }
    if (Action == lnDeleted) delete SubItem;
}

void InvalidateTreeLayout(TModernTreeCheckList* Tree) {
    if (Tree) Tree->InvalidateLayout();
}

// --- Items ------------------------------------------------------------------------------------

TModernTreeCheckListItem::TModernTreeCheckListItem(TModernTreeCheckList* Tree)
    : FTree(Tree), FDrawCount(Tree->DrawCount()), FSubItems(Tree, this) {
    // Items may be made before the tree ever painted.
    InitializeTCLGraphics(Tree->Graphics());
    // Taken once: the roll-out glyph may be wider or narrower.
    FRollColumnWidth = Tree->Graphics().Glyph(tclgRollIn).Width() + RightGap;
}

TModernTreeCheckListItem::~TModernTreeCheckListItem() = default;

TCheckedEx TModernTreeCheckListItem::GetCheckedEx() const {
    bool AnyChecked = false, AnyUnchecked = false;
    for (const TModernTreeCheckListSubItem* SubItem : FSubItems) {
        (SubItem->Checked() ? AnyChecked : AnyUnchecked) = true;
        if (AnyChecked && AnyUnchecked) return chkGreyed;
    }
    return AnyChecked ? chkChecked : chkUnchecked;
}

void TModernTreeCheckListItem::SetCheckedEx(TCheckedEx Value) {
    for (TModernTreeCheckListSubItem* SubItem : FSubItems) SubItem->SetChecked(Value == chkChecked);
}

void TModernTreeCheckListItem::SetGlyph(const std::string& Value) {
    // An empty name names the folder itself, which never loads: skip asking the file system.
    if (Value.empty()) return;
    if (LoadBitmap32FromPNG(ResolveSkinFileName(Value), FGlyphBitmap, 0)) FGlyph = Value;
    InvalidateTreeLayout(FTree);
}

void TModernTreeCheckListItem::SetRolledIn(bool Value) {
    // The sub-items of a rolled-in item are hidden: nothing may hit them any more.
    if (Value)
        for (TModernTreeCheckListSubItem* SubItem : FSubItems) FTree->DropMouseRects(*SubItem);
    FRolledIn = Value;
    InvalidateTreeLayout(FTree);
}

TModernTreeCheckListItemList::~TModernTreeCheckListItemList() {
    FDestroying = true;
    Clear();
}

TModernTreeCheckListItem* TModernTreeCheckListItemList::Add(const std::string& Caption,
                                                            const std::string& Caption2,
                                                            const std::string& Glyph) {
    return Insert(Count(), Caption, Caption2, Glyph);
}

TModernTreeCheckListItem* TModernTreeCheckListItemList::Insert(int Index,
                                                               const std::string& Caption,
                                                               const std::string& Caption2,
                                                               const std::string& Glyph) {
    auto Item = std::make_unique<TModernTreeCheckListItem>(FTree);
    Item->SetCaption(Caption);
    Item->SetCaption2(Caption2);
    Item->SetGlyph(Glyph);
    TListOf::Insert(Index, Item.get());
    return Item.release();
}

void TModernTreeCheckListItemList::Notify(void* Element, TListNotification Action) {
    if (!FDestroying) InvalidateTreeLayout(FTree);
    if (Action == lnAdded) return;
    auto* Item = static_cast<TModernTreeCheckListItem*>(Element);
    if (!FDestroying) FTree->DropMouseRects(*Item);
    if (Action == lnDeleted) delete Item;
}

// --- Sections ---------------------------------------------------------------------------------

TModernTreeCheckListSection::TModernTreeCheckListSection(TModernTreeCheckList* Tree)
    : FTree(Tree), FItems(Tree) {}

TModernTreeCheckListSectionList::~TModernTreeCheckListSectionList() {
    FDestroying = true;
    Clear();
}

TModernTreeCheckListSection* TModernTreeCheckListSectionList::Add(const std::string& Caption,
                                                                  bool ShowCaption) {
    auto Section = std::make_unique<TModernTreeCheckListSection>(FTree);
    Section->SetCaption(Caption);
    Section->FShowCaption = ShowCaption;
    TListOf::Add(Section.get());
    return Section.release();
}

TModernTreeCheckListSection* TModernTreeCheckListSectionList::Insert(int Index,
                                                                     const std::string& Caption) {
    auto Section = std::make_unique<TModernTreeCheckListSection>(FTree);
    Section->SetCaption(Caption);
    TListOf::Insert(Index, Section.get());
    return Section.release();
}

void TModernTreeCheckListSectionList::Notify(void* Element, TListNotification Action) {
    if (!FDestroying) InvalidateTreeLayout(FTree);
    if (Action == lnAdded) return;
    auto* Section = static_cast<TModernTreeCheckListSection*>(Element);
    if (!FDestroying) FTree->DropMouseRects(*Section);
    if (Action == lnDeleted) delete Section;
}

}  // namespace morvane
