/*
 * Shows a page body in a panel and scrolls it by giving it a negative top. The bar, the wheel and
 * focus changes go through ScrollTo, which clamps the position; it, Resize and SetPage then call
 * Arrange, which measures the page and places page and bar from the one stored position.
 */
#include "GalleryPageView.h"

#include <algorithm>

#include "GalleryLayout.h"
#include "GalleryPaint.h"
#include "gui/kernel/Messages.h"

namespace morvane::gallery {

namespace {
constexpr int kWheelStep = 3 * grid::RowHeight;  // per notch of 120
}  // namespace

TPageView::TPageView(TComponent* AOwner) : TPanel(AOwner) {
    SetBevelOuter(bvNone);
    SetParentBackground(false);
    SetColor(palette::Page);
    FBar = new TScrollBar(this);
    FBar->SetKind(sbVertical);
    FBar->SetVisible(false);
    FBar->SetParent(this);
    FBar->SetSmallChange(grid::RowHeight);
    FBar->OnChange = [this](TObject*) { ScrollTo(FBar->Position()); };
}

void TPageView::SetPage(TPageBody* Page) {
    if (Page == FPage) return;
    if (FPage) FPage->SetVisible(false);
    FPage = Page;
    FScrollPos = 0;
    // Arranged before it is made visible, so the new page appears at its final place and size.
    Arrange();
    if (FPage) FPage->SetVisible(true);
}

void TPageView::ScrollTo(int Pos) {
    const int Clamped = std::clamp(Pos, 0, std::max(0, FContentHeight - ClientHeight()));
    // Arrange sets the bar's position; if that raises OnChange, the equal position ends the round
    // trip here.
    if (Clamped == FScrollPos) return;
    FScrollPos = Clamped;
    Arrange();
}

void TPageView::ScrollIntoView(const TControl& Control) {
    if (!FPage || !FPage->ContainsControl(&Control)) return;
    const int Top = Control.ClientToParent({0, 0}, FPage).Y;
    const int Bottom = Top + Control.Height();
    if (Bottom - FScrollPos > ClientHeight()) ScrollTo(Bottom - ClientHeight() + grid::Margin);
    // Tested last so that the top wins when the control is taller than the view.
    if (Top < FScrollPos) ScrollTo(Top - grid::Margin);
}

void TPageView::Dispatch(TMessage& Message) {
    TPanel::Dispatch(Message);
    if (Message.Msg == CM_FOCUSCHANGED && Message.LParam)
        ScrollIntoView(*reinterpret_cast<const TControl*>(Message.LParam));
}

bool TPageView::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TPanel::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!FBar->Visible()) return false;
    // Multiplied before dividing, so part of a notch still counts: a delta of 40 moves one row.
    ScrollTo(FScrollPos - WheelDelta * kWheelStep / 120);
    return true;
}

void TPageView::Resize() {
    TPanel::Resize();
    Arrange();
}

// The page at the view's width, less the bar's when its cards are taller than the view.
void TPageView::Arrange() {
    if (!FPage) return;
    const int Height = ClientHeight();
    int Width = ClientWidth();
    FContentHeight = FPage->FlowTo(Width);
    const bool Scrolls = FContentHeight > Height;
    if (Scrolls) {
        Width = std::max(0, Width - kBarWidth);
        FContentHeight = FPage->FlowTo(Width);
    }
    FScrollPos = std::clamp(FScrollPos, 0, std::max(0, FContentHeight - Height));
    FPage->SetBounds(0, -FScrollPos, Width, std::max(Height, FContentHeight));
    FBar->SetVisible(Scrolls);
    if (!Scrolls) return;
    FBar->SetBounds(Width, 0, kBarWidth, Height);
    FBar->SetPageSize(Height);
    // With content 1000 and view 400 the range is 0 to 999, and a page of 400 stops the thumb at
    // 600, ScrollTo's own limit.
    FBar->SetParams(FScrollPos, 0, FContentHeight - 1);
    FBar->SetLargeChange(std::max(1, Height - grid::RowHeight));
}

}  // namespace morvane::gallery
