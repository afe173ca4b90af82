#pragma once
// The area right of the list of pages: it shows one page at a time, as wide as the area and as
// tall as the page's cards need, and scrolls it with a vertical bar (and the wheel) when that
// is taller than the area. A control of the page that gets the keyboard is scrolled into view.

#include "Gallery.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane::gallery {

class TPageView : public TPanel {
  public:
    explicit TPageView(TComponent* AOwner);
    static constexpr int kBarWidth = 16;

    // Shows Page (a body on this view) from its top, hiding the one shown before.
    void SetPage(TPageBody* Page);
    TPageBody* Page() const { return FPage; }
    // How far the page is scrolled up; ScrollTo keeps it within the page.
    int ScrollPos() const { return FScrollPos; }
    void ScrollTo(int Pos);
    const TScrollBar& ScrollBar() const { return *FBar; }

    // Scrolls as little as shows the whole of Control (a control of the page), or its top when
    // it is taller than the view.
    void ScrollIntoView(const TControl& Control);

    // Scrolls by the wheel, three rows of controls a notch.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

  protected:
    void Resize() override;
    void Dispatch(TMessage& Message) override;

  private:
    void Arrange();

    TPageBody* FPage = nullptr;
    TScrollBar* FBar = nullptr;
    int FScrollPos = 0;
    int FContentHeight = 0;
};

}  // namespace morvane::gallery
