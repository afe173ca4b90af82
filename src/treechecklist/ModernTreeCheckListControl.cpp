// The control's life cycle, its published properties, the update lock and the text faces.

#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

TModernTreeCheckList::TModernTreeCheckList(TComponent* AOwner)
    : TMVWinControl(AOwner),
      FGraphics(&DefaultTCLGraphics()),
      FSections(std::make_unique<TModernTreeCheckListSectionList>(this)),
      FMouseRects(std::make_unique<TMouseRectList>()) {
    FScrollBar = new TScrollBar(this);
    FScrollBar->SetKind(sbVertical);
    FScrollBar->SetTabStop(false);
    FScrollBar->SetParent(this);
    FScrollBar->SetAlign(alRight);
    FScrollBar->SetSmallChange(20);
    FScrollBar->SetLargeChange(60);
    FScrollBar->SetControlStyle({csOpaque, csDoubleClicks});
    FScrollBar->OnScroll = [this](TObject* Sender, TScrollCode Code, int& ScrollPos) {
        ScrollBarOnScroll(Sender, Code, ScrollPos);
    };

    // The scroll bar is a child control.
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTabStop(true);
    // Does nothing yet: there is no window.
    UpdateScrollBarY();
}

TModernTreeCheckList::~TModernTreeCheckList() {
    delete FScrollBar;
    FScrollBar = nullptr;
    FSections.reset();
    FMouseRects.reset();
}

void TModernTreeCheckList::Notification(TComponent* AComponent, TOperation Operation) {
    TMVWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FScrollBar) FScrollBar = nullptr;
}

// Font and ParentFont come from the base as published there (Font stored unless ParentFont);
// DrawCount declares no default, so it is always stored.
const TClassInfo& TModernTreeCheckList::ClassInfo() {
    using C = TModernTreeCheckList;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TModernTreeCheckList", {
                                    prop::Bool("DrawCount", &C::DrawCount, &C::SetDrawCount),
                                });
    return Info;
}

void TModernTreeCheckList::BeginUpdate() {
    ++FUpdateCount;
}

void TModernTreeCheckList::EndUpdate() {
    if (FUpdateCount <= 0) return;
    if (--FUpdateCount == 0) RepaintTree();
}

void TModernTreeCheckList::RepaintTree() {
    InvalidateBitmap();
    Paint();
}

void TModernTreeCheckList::PrepareTextMeasures() {
    TFont Face;
    Face.Assign(Font());
    FPlainMeasure = TWrapMeasure(Face);
    Face.SetStyle(Font().Style() + TFontStyles{fsBold});
    FBoldMeasure = TWrapMeasure(Face);
    FMeasuresReady = true;
}

}  // namespace morvane
