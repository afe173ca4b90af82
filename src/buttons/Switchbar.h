#pragma once
// Unit Switchbar: a vertical list of up to 31 selectable entries under an optional header.
// Each entry is a 25-pixel row with an optional image-list icon, a caption in black and an
// optional extra text in dark blue. The hover entry rises as a light button with a shadow,
// pressing pushes it in, releasing selects it: the selected entry is a filled, framed button
// with the image list's image 0 as a marker at its right end, and OnSwitch reports it.
//
// The unit's files:
//   Switchbar.cpp          construction, the entry store, published properties and setters,
//                          the image list's watch and the unit's registration
//   SwitchbarInput.cpp     the mouse: hover, press, release and the context popup
//   SwitchbarDraw.cpp      the whole surface, one entry, and the saved rows
//   SwitchbarGraphics.cpp  the derived colours and the three button looks
//
// Hover, press and selection changes are drawn incrementally: the background of the affected
// row is saved (row 0 of the save bitmap for the hover entry, row 1 for the selected one)
// before the button is drawn over it, and copied back to remove the button. A full Draw
// repaints every row, forgets the hover (its saved row shows what was there before the
// redraw) and re-applies the selection. What changed is shown row by row, not the whole bar.
//
// A bar far larger than its form holds only the part the form shows: the header and the rows
// are placed in the whole interior (ItemTop, HoverTop and SelTop are in it) and drawn shifted by
// DrawOrigin, and the saved rows keep the part of each row the drawing bitmap holds. When only
// that part changed (the bar or a parent moved, the form was resized), the render that follows
// draws the same bar elsewhere and puts the hover button back as it was, as a bar held whole
// would still show it.
//
// Caption is the header's own text, not the control's text (the inherited Caption/Text).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"
#include "gfx/Graphic.h"
#include "gui/kernel/ImgList.h"
#include "gui/streaming/Properties.h"

namespace morvane {

// How one entry is drawn.
enum TButtonStyle : std::uint8_t { IS_Normal, IS_Hover, IS_Pressed, IS_Selected };

struct MORVANE_API TSBEntry {
    int ImageIndex = -1;  // -1 or less: no icon
    std::string Caption;
    std::string ExtraText;
    void* Data = nullptr;  // the application's; never used by the control
};

// SelItem: the 1-based number of the entry selected.
using TSwitchbarSwitchEvent = std::function<void(int SelItem)>;

class MORVANE_API TSwitchbar : public TMVWinControl {
  public:
    static constexpr int MaxEntries = 31;

    explicit TSwitchbar(TComponent* AOwner);
    ~TSwitchbar() override;

    static const TClassInfo& ClassInfo();

    // Appends an entry and, once the surface has been rendered, renders and shows it again.
    // A full bar (MaxEntries entries) raises EListError and changes nothing.
    void AddEntry(int ImageIndex, const std::string& Caption, void* Data = nullptr,
                  const std::string& ExtraText = "");
    // Entries are numbered 1 … MaxEntries; any other number raises EListError (and SetEntry
    // then changes nothing). SetEntry renders and shows.
    TSBEntry GetEntry(int Index) const;
    void SetEntry(int Index, const TSBEntry& Value);
    int EntryCount() const { return FEntryCount; }

    // 0 while none is selected. SetSelection ignores numbers outside 1 … EntryCount and does
    // not raise OnSwitch.
    int Selection() const { return FSelection; }
    void SetSelection(int Value);
    // Take the hover or the selected button off by copying its saved row back.
    void RemoveHover();
    void RemoveSelection();

    // The header's text; empty for no header. Renders and shows.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool HeaderGradient() const { return FHeaderGradient; }
    void SetHeaderGradient(bool Value);
    // The entries' font (the control's Font); its colour does not reach the entries, which are
    // always black. SetFont assigns Value, renders and shows.
    TFont& ItemFont() { return Font(); }
    void SetFont(const TFont& Value);
    // Referenced, not owned; forgotten when the image list is destroyed. Stores only.
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    // Plain values: no repaint.
    int TopSpacing() const { return FTopSpacing; }
    void SetTopSpacing(int Value) { FTopSpacing = Value; }
    int LeftSpacing() const { return FLeftSpacing; }
    void SetLeftSpacing(int Value) { FLeftSpacing = Value; }
    TColor SelColor() const { return FSelColor; }
    void SetSelColor(TColor Value);

    TSwitchbarSwitchEvent OnSwitch;

    // The entry the point (control coordinates) hovers, or 0: not over an entry, or over the
    // selected one.
    int ItemAtPos(int X, int Y) const;
    // Top row of entry Index as last laid out.
    int ItemTop(int Index) const;

    // Read-only views of the state.
    int Hover() const { return FHover; }
    int HoverTop() const { return FHoverTop; }
    int SelTop() const { return FSelTop; }
    int HeaderHeight() const { return FHeaderHeight; }
    int ItemHeight() const { return FItemHeight; }
    bool InContextPopup() const { return FInContextPopup; }
    bool MouseIsDown() const { return FMouseDown; }
    const TBitmap& SaveBmp() const { return *FSaveBmp; }
    TColor ColBack() const { return FColBack; }
    TColor ColSel() const { return FColSel; }
    TColor ColSelFrame() const { return FColSelFrame; }
    TColor ColHoverFill() const { return FColHoverFill; }
    TColor ColHoverFrame() const { return FColHoverFrame; }
    TColor ColPressedFill() const { return FColPressedFill; }
    TColor ColPressedFrame() const { return FColPressedFrame; }
    TColor ColShadow() const { return FColShadow; }

  protected:
    void MixColors() override;
    void Paint() override;
    void Draw() override;
    bool PaintsVisiblePartOnly() const override { return true; }
    void DrawItem(int Index, TButtonStyle Style);
    void DrawButton(TCanvas& Canvas, int X1, int Y1, int X2, int Y2, TButtonStyle Style);

    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoContextPopup(TPoint MousePos, bool& Handled) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    static void CheckEntryIndex(int Index);
    // The part of the row at Top (whole interior) that the drawing bitmap holds, in its
    // coordinates; empty when none of it is held.
    TRect HeldRow(int Top) const;
    // Where saved row Row keeps that part.
    TRect SavedPlace(int Row, int Top) const;
    // Renders first when the image is stale, so incremental drawing lands on a current one.
    void EnsureRendered();
    // Renders the stale image; one stale only for the part held keeps the hover button.
    void RenderStale();
    void SaveRow(int Row, int Top);
    void RestoreRow(int Row, int Top);
    // The row at Top changes on the surface outside a full render: only it needs showing.
    void MarkRow(int Top);
    // Shows the rows marked since the last time (the incremental counterpart of Refresh).
    void ShowRows();
    void DrawHeader(TCanvas& Canvas);
    void Redraw();

    std::unique_ptr<TBitmap> FSaveBmp;
    int FItemHeight = 25;
    int FTopSpacing = 5;
    int FLeftSpacing = 4;
    int FHeaderHeight = 0;
    int FSelTop = 0;
    int FSelection = 0;
    int FHoverTop = 0;
    int FHover = 0;
    TColor FColSel = 0, FColSelFrame = 0, FColHoverFill = 0, FColHoverFrame = 0,
           FColPressedFill = 0, FColPressedFrame = 0, FColBack = 0, FColShadow = 0;
    bool FHeaderGradient = false;
    std::string FCaption;
    std::array<TSBEntry, MaxEntries> FEntries;
    int FEntryCount = 0;
    bool FInContextPopup = false;
    TCustomImageList* FImageList = nullptr;
    bool FMouseDown = false;
    bool FRendering = false;             // inside Draw, which is shown whole
    bool FKeepHover = false;             // Draw puts the hover button back (the part held changed)
    TButtonStyle FHoverLook = IS_Hover;  // how the hover entry was drawn: raised or pushed in
    TColor FSelColor = RGB(112, 184, 255);
};

// The unit's bodies for the package: registers TSwitchbar on "Morvane"; its start-up and
// shutdown create and free nothing.
MORVANE_API TPackageUnit SwitchbarUnit();

}  // namespace morvane
