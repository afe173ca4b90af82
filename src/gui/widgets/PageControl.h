#pragma once
// TPageControl and TTabSheet: pages of controls, one shown at a time, chosen by the tabs
// across the top.

#include <functional>
#include <vector>

#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TClassInfo;
class TPageControl;

// Makes TUpDown, TTabSheet and TPageControl known to the class registry, so that form files can
// name them.
MORVANE_API void RegisterSpinAndPageClasses();

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// A page: a container that fills its page control's display area and is shown while it is the
// active page. Its caption is its tab's text. A sheet joins a page control by being placed on
// it (SetParent, or SetPageControl) and leaves it when placed elsewhere or destroyed. A sheet
// whose TabVisible is off has no tab in the strip; it can still be made active from code.
class MORVANE_API TTabSheet : public TCustomControl {
  public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    static const TClassInfo& ClassInfo();

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    // The place among all pages of the page control (-1 without one); a new index moves the
    // page there (it is limited to the pages there are).
    int PageIndex() const;
    void SetPageIndex(int Value);
    // The place of its tab among the tabs shown; -1 while it has none.
    int TabIndex() const;

    // Fired when the sheet becomes the active page and when it stops being it (not while a
    // form file is read).
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

  protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;

  private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

// The tabs of the pages whose TabVisible is on run across the top in page order; below them
// a frame holds the active page. Clicking a tab, the Left and Right keys while the control
// has the focus, and Ctrl+Tab (Ctrl+Shift+Tab backwards, wrapping) while the focus is on the
// control or inside it choose another page: OnChanging may refuse, OnChange follows the change.
// Alt and the letter a tab's caption marks with "&" choose its page too. Choosing from code
// (ActivePage, ActivePageIndex) fires neither event; SelectNextPage fires both.
//
// A page control without an active page makes the first page that joins with a shown tab
// active. When the active page leaves, or its tab is hidden, the page whose tab takes that
// place in the strip becomes active (or the one before it, or none).
class MORVANE_API TPageControl : public TStdControl {
  public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    static const TClassInfo& ClassInfo();

    int PageCount() const { return static_cast<int>(FPages.size()); }
    // An index outside 0..PageCount − 1 raises ERangeError.
    TTabSheet* Pages(int Index) const;
    TTabSheet* ActivePage() const { return FActivePage; }
    // Nil shows no page; a sheet of another page control raises EInvalidArgument.
    void SetActivePage(TTabSheet* Page);
    // -1 when no page is active.
    int ActivePageIndex() const;
    // -1 shows no page; other values outside 0..PageCount − 1 raise ERangeError.
    void SetActivePageIndex(int Value);
    // The tabs shown, and the active page's place among them (-1 when it has no tab).
    int TabCount() const { return static_cast<int>(VisibleTabs().size()); }
    int TabIndex() const;

    // The next page from CurPage in page order (wrapping; from the ends when CurPage is nil),
    // skipping pages without a tab when CheckTabVisible; nil when there is none.
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
    // Moves to the next page as the user does (OnChanging, then OnChange).
    void SelectNextPage(bool GoForward, bool CheckTabVisible = true);

    // Geometry, in client coordinates: a shown tab's rectangle (the active one raised), the
    // tab under a point (-1 for none), and the area the active page fills.
    TRect TabRect(int TabIndex) const;
    int IndexOfTabAt(int X, int Y) const;
    TRect DisplayRect() const;
    // The tab under the pointer (the themed look lights it), -1 for none.
    int HotTab() const { return FHotTab; }
    // When the tabs are wider than the control, two arrows at the strip's right end scroll
    // it by a tab (choosing a page scrolls its tab into view); the rectangles are empty
    // otherwise.
    bool TabsScroll() const;
    TRect ArrowRect(TArrowGlyph Direction) const;

    void AdjustClientRect(TRect& Rect) const override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

  protected:
    virtual bool CanChange();
    virtual void Change();
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

  private:
    friend class TTabSheet;
    std::vector<TTabSheet*> VisibleTabs() const;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TControl* Page);
    void MovePage(TTabSheet* Page, int Index);
    void TabShowingChanged(TTabSheet* Page);
    // After the active page lost its tab (it was at strip place OldTab): the page now there.
    void ActivateAfterLoss(int OldTab);
    // Makes Page active as the user does; false when refused or the control went away.
    bool UserSelect(TTabSheet* Page);
    void ShowActivePage();
    void PlacePages();
    void MoveFocusFrom();
    int TabHeight() const;
    int TabWidth(const TTabSheet& Page) const;
    int TabsWidth(int From) const;
    int TabsRight() const;
    int FirstTab() const;
    void ScrollTabs(int Delta);
    void ScrollActiveTabIntoView();
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    // PageControlView.cpp.
    void PaintTab(TCanvas& C, int Tab, const TTabSheet& Page);
    void PaintPane(TCanvas& C);
    void PaintArrow(TCanvas& C, TArrowGlyph Direction, bool Usable);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    int FHotTab = -1;
    int FFirstTab = 0;         // the tab the strip starts with, as scrolled
    mutable TCanvas FMeasure;  // measures the captions in the control's font
};

}  // namespace morvane
