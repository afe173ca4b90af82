#pragma once
// The press of a button by the mouse and by Space, which the push button, the check box, the
// radio button and the speed button share, and the hot look of a button under the pointer.
//
//   state      event                       next       effect
//   up         left press                  tracking   pressed look (a window takes the focus
//                                                     first)
//   tracking   move out / back in          tracking   pressed look off / on
//   tracking   release inside              up         the press is complete: the button acts
//   tracking   release outside, capture    up         -
//              lost, focus lost, disabled
//   up         Space down (a window)       space      pressed look
//   space      Space up                    up         the press is complete
//   space      focus lost, disabled        up         -

#include "core/Export.h"
#include "gui/kernel/Controls.h"

namespace morvane {

class MORVANE_API TButtonPress {
  public:
    // A windowed button takes the focus when pressed and is pressed by Space too; a graphic
    // one is pressed by the mouse only, and only while enabled.
    enum class TKind { Windowed, Graphic };

    TButtonPress(TControl& Control, TKind Kind) : FControl(Control), FKind(Kind) {}

    bool Pressed() const { return FPressed; }
    bool Hot() const { return FHot; }

    // The mouse, Space and focus messages, as the button's DefaultHandler sees them; true when
    // Message needs no more handling. A window repaints when the focus comes or goes, and
    // losing it cancels the press; the caller goes on to handle these. A press that completes runs
    // Act (the click, the toggle) as the last step, so Act may free the button; the capture has
    // ended by then, since Act may run a modal loop.
    template <class F>
    bool Handle(TMessage& Message, F&& Act) {
        const TOutcome Outcome = Step(Message);
        if (Outcome == TOutcome::Completed) Act();
        return Outcome != TOutcome::Unhandled;
    }
    // Ends the press without completing it.
    void Cancel();
    // The notices the button's Dispatch sees: being disabled cancels the press, and
    // CM_MOUSEENTER or CM_MOUSELEAVE about the control itself (its parent hears its children's
    // too) sets Hot. True when Hot was set: the caller repaints as its look needs.
    bool Notice(const TMessage& Message);

  private:
    enum class TOutcome { Unhandled, Handled, Completed };
    TOutcome Step(TMessage& Message);
    void SetPressed(bool Value);
    TOutcome PressMouse();
    TOutcome ReleaseMouse(TPoint P);

    TControl& FControl;
    TKind FKind;
    bool FPressed = false;
    bool FMouseDown = false;
    bool FSpaceDown = false;
    bool FHot = false;
};

}  // namespace morvane
