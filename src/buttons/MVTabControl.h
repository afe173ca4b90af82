#pragma once
// Unit MVTabControl: a horizontal strip of skinned tabs, 25 pixels high, whose width follows
// its tabs. The application adds tabs (icon file and caption), the user hovers and clicks one,
// the control selects it and raises OnChange; switching pages is the application's business.
//
// The unit's files:
//   MVTabControl.cpp          construction, the tab list, the tab's properties, selection,
//                             published properties, Dispatch and the unit's registration
//   MVTabControlInput.cpp     the mouse: hover tracking and the click
//   MVTabControlDraw.cpp      composing a tab's face, its hit test, layout and painting
//   MVTabControlGraphics.cpp  the six tab skins and the icons, loaded from the skin folder
//
// Each tab is composed once into a face (left cap, stretched middle, right cap) and reused until
// its look (selected or not), icon, caption or the control's font changes. Neighbouring tabs
// overlap by 10 pixels; unselected tabs are drawn from the last to the first, so a tab covers its
// right-hand neighbour, and the selected tab is drawn last, over both of its neighbours.
//
// Ownership: the tab list owns its tabs. A tab belongs to one control (the one it was made for)
// and sits in that control's list at one place only; Put takes the new tab over and frees the
// one it replaces, and refuses (EListError, nothing changed, the caller keeps the tab) a tab
// of another control, one listed elsewhere in the list, or none at all.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Classes.h"
#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"
#include "gfx/Bitmap32.h"
#include "gui/streaming/Properties.h"

namespace morvane {

enum TMVTabControlTabState : std::uint8_t { tcsDefault, tcsHover, tcsSelected };

class TMVTabControl;

class MORVANE_API TMVTabControlTab : public TObject {
  public:
    explicit TMVTabControlTab(TMVTabControl* AOwner);
    ~TMVTabControlTab() override;

    TMVTabControl* Owner() const { return FOwner; }

    // Each setter stores and marks the face stale (a state only when the look changes: hover
    // looks like default); the control's next Draw recomposes it.
    TMVTabControlTabState State() const { return FState; }
    void SetState(TMVTabControlTabState Value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // Relative to the application-data folder; an empty name or a file that does not load
    // leaves the tab without an icon.
    const std::string& IconFileName() const { return FIconFileName; }
    void SetIconFileName(const std::string& Value);

    // Takes the three images of the tab's state from the control (none while its images are
    // missing).
    void InitTabGraphics();
    // Composes the face and measures the tab, unless it is up to date.
    void Init();
    // Draws the tab on the control's surface at its place.
    void Draw();
    // Whether the face is opaque enough (alpha above 50) at the control point (X, Y).
    bool HitTest(int X, int Y) const;

    // Read-only views of the layout.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool HasIcon() const { return FHasIcon; }
    const TBitmap32& Icon() const { return *FIcon; }
    const TBitmap32& Face() const { return *FFace; }
    const TBitmap32& Image() const { return *FImage; }
    TPoint IconPos() const { return FIconPos; }
    TPoint TextPos() const { return FTextPos; }
    bool ImagesOK() const { return FImagesOK; }
    bool Valid() const { return FValid; }

  private:
    friend class TMVTabControl;

    TMVTabControl* FOwner;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TMVTabControlTabState FState = tcsDefault;
    std::string FCaption;
    std::string FIconFileName;
    std::unique_ptr<TBitmap32> FIcon;
    bool FHasIcon = false;
    const TBitmap32* FImgLeft = nullptr;
    const TBitmap32* FImgTile = nullptr;
    const TBitmap32* FImgRight = nullptr;
    std::unique_ptr<TBitmap32> FFace;
    // The face with the icon and the caption drawn on it, as Draw shows the tab; used while
    // both lie inside the face (FComposed).
    std::unique_ptr<TBitmap32> FImage;
    bool FComposed = false;
    TPoint FIconPos{};
    TPoint FTextPos{};
    bool FImagesOK = false;
    bool FValid = false;
};

// The control's tabs, left to right. Only the operations that keep every tab owned exactly
// once are offered (the pointer list underneath is not reachable from outside).
class MORVANE_API TMVTabControlTabList : protected TList {
  public:
    explicit TMVTabControlTabList(TMVTabControl* AOwner) : FOwner(AOwner) {}
    ~TMVTabControlTabList() override;

    TMVTabControl* Owner() const { return FOwner; }

    // Appends a new tab with the icon file and caption, sets the control's height (its width
    // follows at the next Draw) and returns the new tab's index. Nothing is redrawn.
    int Add(const std::string& IconFileName, const std::string& Caption);
    // Frees every tab; the control forgets its hover and selected tabs.
    void Clear() override;

    using TList::Count;
    // Raise EListError for an index outside the list.
    TMVTabControlTab* Get(int Index) const { return static_cast<TMVTabControlTab*>(Items(Index)); }
    TMVTabControlTab* operator[](int Index) const { return Get(Index); }
    // Puts Tab at Index, frees the tab it replaces and gives Tab that tab's state. Putting the
    // tab that is there already changes nothing.
    void Put(int Index, TMVTabControlTab* Tab);
    int IndexOf(const TMVTabControlTab* Tab) const { return TList::IndexOf(Tab); }

  protected:
    void Notify(void* Item, TListNotification Action) override;

  private:
    TMVTabControl* FOwner;
};

class MORVANE_API TMVTabControl : public TMVWinControl {
  public:
    explicit TMVTabControl(TComponent* AOwner);
    ~TMVTabControl() override;

    // Publishes OnChange besides what the base control publishes.
    static const TClassInfo& ClassInfo();

    TMVTabControlTabList& Tabs() { return *FTabs; }
    const TMVTabControlTabList& Tabs() const { return *FTabs; }

    // -1 while no tab is selected.
    int ActivePageIndex() const { return FActivePageIndex; }
    // Selects the tab Value, draws and raises OnChange, also when it was selected already. An
    // index outside the tab list raises EListError before anything changes.
    void SetActivePageIndex(int Value);

    // Loads the six tab images of the style; the first that fails stops the loading.
    void InitTabImages();
    // Height 25; width the tabs' total once a Draw has laid them out.
    void ResetSize();
    // Lays out and draws every tab on the surface.
    void Draw() override;
    // The tabs are drawn shifted by DrawOrigin: a strip far wider than its form holds only what
    // can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }

    // Raised after every selection, by the user or by SetActivePageIndex.
    TNotifyEvent OnChange;

    // Read-only views of the state.
    int HotIndex() const { return FHotIndex; }
    int TotalWidth() const { return FTotalWidth; }
    bool ImagesOK() const { return FImagesOK; }
    const std::string& Style() const { return FStyle; }
    // The images in load order: default left, middle, right; selected left, middle, right.
    const TBitmap32& TabImage(int Index) const { return *FTabImages.at(std::size_t(Index)); }

  protected:
    void Dispatch(TMessage& Message) override;
    void WMMouseMove(TMessage& Message);
    void WMLButtonDown(TMessage& Message);
    void CMFontChanged(TMessage& Message);

  private:
    friend class TMVTabControlTab;
    friend class TMVTabControlTabList;

    // The tab list was cleared: no index may name a freed tab.
    void ForgetTabs();

    std::array<std::unique_ptr<TBitmap32>, 6> FTabImages;
    std::string FStyle = "web";
    bool FImagesOK = false;
    std::unique_ptr<TMVTabControlTabList> FTabs;
    int FHotIndex = -1;
    int FActivePageIndex = -1;
    int FTotalWidth = -1;
};

// The unit's bodies for the package: registers TMVTabControl on "Morvane"; its start-up and
// shutdown create and free nothing.
MORVANE_API TPackageUnit MVTabControlUnit();

}  // namespace morvane
