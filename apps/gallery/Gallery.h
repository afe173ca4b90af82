#pragma once
// The gallery window: a strip of page tabs along the top and one page of live controls below.
// Each page is built by a function that fills a panel; pages are listed in GalleryPages().

#include <functional>
#include <string>
#include <vector>

#include "gui/Forms.h"
#include "gui/Panels.h"
#include "gui/StdCtrls.h"

namespace morvane::gallery {

struct TGalleryPage {
    std::string Title;
    std::function<void(TWinControl& Page)> Build;
};

// Every page, in the order the tabs show them.
std::vector<TGalleryPage> GalleryPages();

class TGalleryForm : public TForm {
public:
    explicit TGalleryForm(TComponent* AOwner);

    int PageCount() const { return static_cast<int>(FPages.size()); }
    int PageIndex() const { return FPageIndex; }
    void ShowPage(int Index);
    // Finds a control of the gallery by name (for scripted input and the end-to-end test).
    TControl* FindNamed(const std::string& Name) const;

private:
    struct TPageSlot {
        TPanel* Tab = nullptr;
        TPanel* Body = nullptr;
    };
    TPanel* FTabStrip = nullptr;
    std::vector<TPageSlot> FPages;
    int FPageIndex = -1;
};

// Small layout helpers shared by the pages.
TLabel* AddHeading(TWinControl& Parent, const std::string& Text, int X, int Y);
TLabel* AddLabel(TWinControl& Parent, const std::string& Text, int X, int Y, int W = 0);
TPanel* AddGroup(TWinControl& Parent, int X, int Y, int W, int H);

}  // namespace morvane::gallery
