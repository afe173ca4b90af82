#pragma once
// The gallery window: the header band, the list of pages down the left side, one page of live
// controls and a status line that shows the long hint of whatever the pointer rests on. The
// window is never smaller than the whole list of pages beside one column of cards; a wider
// window holds more columns and the cards flow into them, a page taller than the window
// scrolls.
//
// Keys: Ctrl+Tab and Ctrl+Page Down show the next page, Ctrl+Shift+Tab and Ctrl+Page Up the
// previous one (Up and Down too while the list of pages has the keyboard), Ctrl+Q closes the
// gallery.

#include <functional>
#include <string>
#include <vector>

#include "GalleryChrome.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Hints.h"
#include "gui/widgets/Panels.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane::gallery {

// The client area of one page. A page that does work in the background (a running timer)
// sets OnShown to start it when the page comes into view and stop it when it leaves.
//
// Its cards are laid out for two columns; StartFlow takes that layout and its order (top to
// bottom, then left to right). From then on FlowTo shows the cards as laid out at a width of two
// columns, and flows them in that order into as many columns as any other width holds.
class TPageBody : public TPanel {
  public:
    explicit TPageBody(TComponent* AOwner);
    std::function<void(bool Shown)> OnShown;
    void StartFlow();
    // Places the cards for a page of this width; returns the height they take.
    int FlowTo(int Width);

  private:
    static constexpr int kDesignedColumns = 2;

    std::vector<TControl*> FCards;  // in reading order; owned by the form
    std::vector<TRect> FDesigned;   // where the page put each card
};

class TPageView;

struct TGalleryPage {
    std::string Section;  // "Package controls", "Class library" or "Diagnostics"
    std::string Title;
    std::function<void(TPageBody& Page)> Build;
};

// Every page, in the order the list of pages shows them (Pages.cpp).
std::vector<TGalleryPage> GalleryPages();

class TGalleryForm : public TForm {
  public:
    explicit TGalleryForm(TComponent* AOwner);
    ~TGalleryForm() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    int PageIndex() const { return FPageIndex; }
    const TGalleryNavigation& Navigation() const { return *FNavigation; }
    const TPageView& View() const { return *FView; }
    // Shows page Index (0-based); other indexes are ignored.
    void ShowPage(int Index);
    const std::string& PageTitle(int Index) const { return FTitles.at(Index); }
    // The client area of page Index, right of the list of pages and above the status line
    // (taller than that area when the view scrolls it).
    const TPageBody& PageBody(int Index) const { return *FPages.at(Index); }
    // Finds a control of the gallery by name (for scripted input and the end-to-end test).
    TControl* FindNamed(const std::string& Name) const;
    // The status line's text when no hint is showing.
    static const char* const kIdleStatus;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The wheel scrolls the page wherever the keyboard is.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

  private:
    void GalleryKeyDown(int& Key, TShiftState Shift);

    TGalleryHeader* FHeader = nullptr;
    TGalleryNavigation* FNavigation = nullptr;
    TPageView* FView = nullptr;
    TLabel* FStatus = nullptr;
    THintManager* FHints = nullptr;  // the application's, whose OnHint fills the status line
    std::vector<TPageBody*> FPages;
    std::vector<std::string> FTitles;
    int FPageIndex = -1;
};

}  // namespace morvane::gallery
