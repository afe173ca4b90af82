#pragma once
// The frame around the pages: the application header band, painted from the default skin set,
// and the list of pages down the left side.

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

// The pages down the left side, under the captions of their sections. A click on a row, or
// Up, Down, Home and End while the list has the keyboard, selects a page; the row under the
// pointer lights up.
class TGalleryNavigation : public TCustomControl {
  public:
    explicit TGalleryNavigation(TComponent* AOwner);
    static constexpr int kWidth = 196;

    struct TEntry {
        std::string Section;  // a caption is drawn where the section changes
        std::string Title;
    };
    void SetPages(std::vector<TEntry> Pages);
    int PageCount() const { return static_cast<int>(FPages.size()); }
    int PageIndex() const { return FPageIndex; }
    // Selects the row (repainting) without firing OnChange; indexes outside are ignored.
    void SetPageIndex(int Index);
    // The row of page Index in client coordinates; empty for indexes outside.
    TRect RowRect(int Index) const;
    // The page whose row holds a client point, or -1.
    int PageAt(TPoint P) const;
    // The height that shows every row and caption.
    int ContentHeight() const;

    // Fired when a click or a key selects another page.
    std::function<void(int Index)> OnChange;

  protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Dispatch(TMessage& Message) override;

  private:
    void Choose(int Index);
    void SetHot(int Index);

    std::vector<TEntry> FPages;
    std::vector<int> FRowTops;      // the top of every page's row
    std::vector<int> FCaptionTops;  // the top of the caption above a row, or -1
    int FContentHeight = 0;
    int FPageIndex = -1;
    int FHot = -1;
};

}  // namespace morvane::gallery
