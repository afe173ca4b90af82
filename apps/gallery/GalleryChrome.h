#pragma once
// The frame around the pages: the application header band and the strip of page tabs, both
// painted from the default skin set.

#include <functional>
#include <string>
#include <vector>

#include "gui/kernel/Controls.h"
#include "panels/MVApplicationHeader.h"

namespace morvane::gallery {

// The blue band across the top: the package's application header with its logo, and the title
// and a subtitle drawn over it.
class TGalleryHeader : public TMVApplicationHeader {
  public:
    explicit TGalleryHeader(TComponent* AOwner);
    static constexpr int kHeight = 48;

    void SetTitle(const std::string& Title, const std::string& Subtitle);

  protected:
    void Draw() override;

  private:
    std::string FTitle;
    std::string FSubtitle;
};

// Page tabs in the skin's "web" style: sloped tabs that overlap their neighbours, the selected
// one standing taller and open towards the page below. A press on a tab selects it.
class TGalleryTabs : public TCustomControl {
  public:
    explicit TGalleryTabs(TComponent* AOwner);
    static constexpr int kHeight = 33;

    void SetTabs(std::vector<std::string> Captions);
    int TabCount() const { return static_cast<int>(FCaptions.size()); }
    int TabIndex() const { return FTabIndex; }
    // Selects the tab (repainting) without firing OnChange; indexes outside are ignored.
    void SetTabIndex(int Index);
    // The tab's rectangle in client coordinates (its sloped sides included).
    TRect TabRect(int Index) const;
    // The tab under a client point, or -1; the selected tab lies on top of its neighbours.
    int TabAt(TPoint P) const;

    // Fired when a press selects another tab.
    std::function<void(int Index)> OnChange;

  protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    void Relayout();

    std::vector<std::string> FCaptions;
    std::vector<int> FLefts;   // left edge of every tab
    std::vector<int> FWidths;  // width of every tab
    int FTabIndex = -1;
};

}  // namespace morvane::gallery
