#pragma once
// The gallery window: the header band, a strip of page tabs, one page of live controls and a
// status line that shows the long hint of whatever the pointer rests on.
//
// Keys: Ctrl+Tab and Ctrl+Page Down show the next page, Ctrl+Shift+Tab and Ctrl+Page Up the
// previous one, Ctrl+Q closes the gallery.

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
class TPageBody : public TPanel {
  public:
    explicit TPageBody(TComponent* AOwner);
    std::function<void(bool Shown)> OnShown;
};

struct TGalleryPage {
    std::string Title;
    std::function<void(TPageBody& Page)> Build;
};

// Every page, in the order the tabs show them (Pages.cpp).
std::vector<TGalleryPage> GalleryPages();

class TGalleryForm : public TForm {
  public:
    explicit TGalleryForm(TComponent* AOwner);
    ~TGalleryForm() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    int PageIndex() const { return FPageIndex; }
    // Shows page Index (0-based); other indexes are ignored.
    void ShowPage(int Index);
    const std::string& PageTitle(int Index) const { return FTitles.at(Index); }
    // The client area of page Index, below the tabs and above the status line.
    const TPageBody& PageBody(int Index) const { return *FPages.at(Index); }
    // Finds a control of the gallery by name (for scripted input and the end-to-end test).
    TControl* FindNamed(const std::string& Name) const;
    // The status line's text when no hint is showing.
    static const char* const kIdleStatus;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    void GalleryKeyDown(int& Key, TShiftState Shift);

    TGalleryHeader* FHeader = nullptr;
    TGalleryTabs* FTabs = nullptr;
    TLabel* FStatus = nullptr;
    THintManager* FHints = nullptr;  // the application's, whose OnHint fills the status line
    std::vector<TPageBody*> FPages;
    std::vector<std::string> FTitles;
    int FPageIndex = -1;
};

}  // namespace morvane::gallery
