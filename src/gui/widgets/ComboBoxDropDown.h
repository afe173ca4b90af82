#pragma once
// The open list of a combo box: a popup window of the backend under (or above) the field,
// holding the mouse while it is open. Only the combo box's sources include it.

#include <memory>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/Backend.h"

namespace morvane {

class TCustomComboBox;

class MORVANE_API TComboDropDown final : public INativeWindowHost {
  public:
    explicit TComboDropDown(TCustomComboBox& Combo);
    ~TComboDropDown() override;
    TComboDropDown(const TComboDropDown&) = delete;
    TComboDropDown& operator=(const TComboDropDown&) = delete;

    // Places the window below the field (above it when the work area has no room below) and
    // shows it, the chosen item highlighted and in view.
    void Show();
    TRect Bounds() const { return FBounds; }
    int Highlight() const { return FHighlight; }
    // Highlights a row (-1 for none), scrolls it into view and repaints.
    void SetHighlight(int Row);
    int TopRow() const { return FTopRow; }
    int VisibleRows() const { return FRows; }
    // A key while the list is open; true when it moved the highlight.
    bool Key(int VirtualKey);
    bool Wheel(int Delta);
    void Paint();

    void NativeMouse(const TNativeMouseEvent& e) override;
    void NativeKey(const TNativeKeyEvent&) override {}
    void NativeBoundsChanged(const TRect&) override {}
    void NativeShowStateChanged(TNativeShowState) override {}
    void NativeCloseRequested() override;
    void NativeActivated(bool) override {}
    void NativeExposed(const TRect&) override { Paint(); }

  private:
    int RowAt(TPoint Client) const;
    void SetTopRow(int Row);

    TCustomComboBox& FCombo;
    std::unique_ptr<INativeWindow> FWindow;
    TBitmap32 FPixels;
    TRect FBounds;
    int FRows = 1;  // rows shown at once
    int FTopRow = 0;
    int FHighlight = -1;
    bool FPressedInside = false;
};

}  // namespace morvane
