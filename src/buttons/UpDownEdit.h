#pragma once
// Unit UpDownEdit: a numeric spin box, an edit and an up-down on a borderless panel.
//
//   UpDownEdit.cpp       construction, the published properties, setters, placing the parts,
//                        the messages (size, move, focus, theme services), the unit
//   UpDownEditInput.cpp  typing, the arrow keys and the spin buttons, keeping text and
//                        position in step

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/Panels.h"
#include "gui/widgets/UpDown.h"

namespace morvane {

// A panel 20 pixels high (it keeps that height) filled by an edit, with a 15-pixel-wide up-down
// inside the edit's right end, FBorder pixels from the panel's top, right and bottom edges.
// The edit takes digits and Backspace only, typed or pasted (anything else beeps); a value
// above Max or below Min turns into that bound at once with the caret kept, and an emptied
// text turns into the bound nearest 0, all selected. The up-down's arrows and the edit's Up
// and Down keys (a click on the upper or lower arrow, sent to the up-down) step the value.
// Every change of the text raises OnChange: a keystroke that had to be corrected raises it
// twice, for the corrected text and then for the keystroke.
//
// Min, Max and Position live in the up-down as 16-bit signed values: beyond -32768..32767 they
// are kept as the nearest end. Min and Max do not correct the text or the position. Position
// set once the edit shows text moves only the spin position (the text follows at the next
// arrow or edit), except while the control is designed or read from a form file.
//
// The panel never keeps the focus: it hands it to the edit, and TabOrder and TabStop are the
// edit's. Asked by theme services whether they may style it (CM_DENYSUBCLASSING), it lets them
// (answers 0) and from then on insets the up-down by 1 pixel instead of 2 and shows a disabled
// edit in cl3DLight instead of clBtnFace.
class MORVANE_API TUpDownEdit : public TCustomPanel {
  public:
    explicit TUpDownEdit(TComponent* AOwner);
    ~TUpDownEdit() override;
    static const TClassInfo& ClassInfo();

    int Min() const;
    void SetMin(int Value);
    int Max() const;
    void SetMax(int Value);
    // While the control writes the text itself, the number the text shows (the spin position
    // if it shows none): an OnChange raised by an arrow already sees the new value.
    int Position() const;
    void SetPosition(int Value);
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const;
    void SetTabStop(bool Value);
    void SetEnabled(bool Value) override;

    // The inner parts and the state the theme handshake set, for tests and tools.
    TEdit& Edit() const { return *FEdit; }
    TUpDown& UpDown() const { return *FUpDown; }
    bool Themed() const { return FThemed; }
    int Border() const { return FBorder; }

    TNotifyEvent OnChange;

  protected:
    void Dispatch(TMessage& Message) override;

  private:
    void PositionSubControls();
    void WMMove(TMessage& Message);
    void WMSize(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void ThemeManagerPresent(TMessage& Message);
    // UpDownEditInput.cpp.
    void EditKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void EditKeyPress(TObject* Sender, char32_t& Key);
    void EditChange(TObject* Sender);
    void UpDownChangingEx(TObject* Sender, bool& AllowChange, int NewValue,
                          TUpDownDirection Direction);
    void ClickSpinButton(TPoint P);

    TUpDown* FUpDown = nullptr;
    TEdit* FEdit = nullptr;
    bool FThemed = false;
    int FBorder = 2;
    bool FUpdating = false;
};

MORVANE_API TPackageUnit UpDownEditUnit();

}  // namespace morvane
