#pragma once
// The inside of an open popup menu, shared by MenuWindow.cpp (a level's window: measuring,
// placing, painting) and MenuSession.cpp (the nested loop, the mouse and the keys). Nothing
// outside the menus includes it.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gfx/Font.h"
#include "gui/kernel/Backend.h"
#include "gui/menus/Menus.h"

namespace morvane {

class TCustomImageList;
class TMenuSession;

// One open level: the visible sub-items of an item in a popup window of the backend.
class MORVANE_API TMenuLevel final : public INativeWindowHost {
  public:
    TMenuLevel(TMenuSession& Session, TMenuItem& Parent);
    ~TMenuLevel() override;
    TMenuLevel(const TMenuLevel&) = delete;
    TMenuLevel& operator=(const TMenuLevel&) = delete;

    // The item whose sub-items this level shows; nullptr once it is gone.
    TMenuItem* ParentItem() const { return FParentAlive.Alive() ? FParent : nullptr; }

    // Takes the parent's visible items anew and measures them, keeping the highlighted item
    // when it is still there. False when no item is visible.
    bool Layout(const TCustomImageList* Images);
    TSize Size() const { return {FWidth, FHeight}; }
    // Shows the window at these screen bounds (its size is Size()) and paints it.
    void Show(const TRect& ScreenBounds);
    void Hide();
    // Holds the mouse: every pointer event comes to this window, wherever the pointer is.
    void CaptureMouse(bool Capture);
    TRect Bounds() const { return FBounds; }

    int RowCount() const { return static_cast<int>(FRows.size()); }
    // The row's item, or nullptr when the row is out of range or its item is gone.
    TMenuItem* RowItem(int Row) const;
    // A row's rectangle in screen coordinates.
    TRect RowScreenRect(int Row) const;
    // The row under a screen point, or -1 (outside the window, or on its frame).
    int RowAt(TPoint Screen) const;
    int RowOf(const TMenuItem* Item) const;
    // Whether the row can be highlighted by the keyboard and chosen: an enabled item.
    bool Selectable(int Row) const;

    int Highlight() const { return FHighlight; }
    // Highlights a row (-1: none) and repaints when it changed.
    void SetHighlight(int Row);
    void Paint();

    // INativeWindowHost: everything goes to the session.
    void NativeMouse(const TNativeMouseEvent& e) override;
    void NativeKey(const TNativeKeyEvent& e) override;
    void NativeBoundsChanged(const TRect&) override {}
    void NativeShowStateChanged(TNativeShowState) override {}
    void NativeCloseRequested() override;
    void NativeActivated(bool) override {}
    void NativeExposed(const TRect&) override { Paint(); }

  private:
    struct TRow {
        TMenuItem* Item;
        TLiveToken Alive;
        int Top;
        int Height;
    };
    void PaintRow(TCanvas& Canvas, const TRow& Row, bool Highlighted) const;

    TMenuSession& FSession;
    TMenuItem* FParent;
    TLiveToken FParentAlive;
    const TCustomImageList* FImages = nullptr;
    std::vector<TRow> FRows;
    int FHighlight = -1;
    int FWidth = 0;
    int FHeight = 0;
    int FGutter = 0;        // the check mark and image column
    int FShortCutLeft = 0;  // where shortcut texts start, 0 without any
    TRect FBounds;
    TFont FFont;
    TBitmap32 FPixels;
    std::unique_ptr<INativeWindow> FWindow;
};

// Whether an item has a submenu to show: at least one visible sub-item.
MORVANE_API bool HasVisibleItems(const TMenuItem& Item);

// The screen bounds of a menu of Size opened at a point, kept inside the work area (it opens
// upwards or leftwards from the point where it would cross the bottom or the right edge).
MORVANE_API TRect PlaceMenu(TSize Size, TPoint At, TPopupAlignment Alignment,
                            const TRect& WorkArea);
// The screen bounds of a submenu beside its item (ItemRect, in screen coordinates) of a level
// at ParentBounds: on the right, else on the left; shifted up to stay inside the work area.
MORVANE_API TRect PlaceSubmenu(TSize Size, const TRect& ItemRect, const TRect& ParentBounds,
                               const TRect& WorkArea);

// One showing of a popup menu, from Popup until it closes. It lives in TPopupMenu::RunMenu's
// frame; the menu reaches it through FSession while it runs.
class MORVANE_API TMenuSession {
  public:
    explicit TMenuSession(TPopupMenu& Menu);
    ~TMenuSession();
    TMenuSession(const TMenuSession&) = delete;
    TMenuSession& operator=(const TMenuSession&) = delete;

    // Opens the menu at the point and runs the loop until it closes. Returns the item chosen,
    // alive, or nullptr.
    TMenuItem* Run(TPoint At);

    void Mouse(const TNativeMouseEvent& e);
    void Key(const TNativeKeyEvent& e);
    // Closes every level, choosing nothing; Run returns once the loop sees it.
    void CloseAll();
    bool Done() const { return FDone; }
    // The items changed: re-measure the open levels, closing those whose item went away.
    void ItemsChanged();

    bool ShowAccel() const { return FShowAccel; }
    int LevelCount() const { return static_cast<int>(FLevels.size()); }
    const TMenuLevel& Level(int Index) const { return *FLevels[std::size_t(Index)]; }

  private:
    bool InitialCues() const;
    // Shows a new innermost level for Parent; false when it has no visible item.
    bool OpenLevel(TMenuItem& Parent);
    // Where a level goes: the menu at the popup point, a submenu beside its item.
    TRect PlaceLevel(int Level) const;
    void CloseLevelsAbove(int Level);
    // Opens the submenu of a level's row (firing the item's OnClick first).
    void OpenSubmenu(int Level, int Row, bool HighlightFirst);
    void Choose(TMenuItem* Item);
    // The level and row under a screen point: the innermost window wins.
    std::pair<int, int> Hit(TPoint Screen) const;
    void Hover(int Level, int Row);
    void PointerOutside();
    void Press(int Level, int Row);
    void Release(int Level, int Row);
    // Keeps the way to the innermost levels highlighted: each level's parent item in its own.
    void HighlightPath(int UpToLevel);
    void MoveHighlight(int Direction);
    void Accelerator(char32_t Char);
    void StartDelay(int Level, int Row);
    void StopDelay();
    void DelayElapsed();
    void UseKeyboard();
    void ReleaseMouse();

    TPopupMenu* FMenu;
    TLiveToken FMenuAlive;
    std::vector<std::unique_ptr<TMenuLevel>> FLevels;
    // Closed levels wait here until no event of their window can be running.
    std::vector<std::unique_ptr<TMenuLevel>> FRetired;
    TPoint FAt;
    TRect FWorkArea;
    bool FDone = false;
    bool FShowAccel = false;
    bool FCaptured = false;
    TMenuItem* FChosen = nullptr;
    TLiveToken FChosenAlive;
    std::optional<TNativeMouseEvent> FReplay;  // the press outside that closed the menu
    int FDelayLevel = -1;                      // the hover that waits to open or close a submenu
    int FDelayRow = -1;
};

}  // namespace morvane
