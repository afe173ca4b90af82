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
//              lost, Cancel
//   up         Space down (a window)       space      pressed look
//   space      Space up                    up         the press is complete
//   space      Cancel                      up         -
// The button cancels the press itself where its rules say (disabled, focus lost).

#include "gui/kernel/Controls.h"

namespace morvane {

class TButtonPress {
  public:
    // A windowed button takes the focus when pressed and is pressed by Space too; a graphic
    // one is pressed by the mouse only, and only while enabled.
    enum class TKind { Windowed, Graphic };

    TButtonPress(TControl& Control, TKind Kind) : FControl(Control), FKind(Kind) {}

    bool Pressed() const { return FPressed; }
    bool Hot() const { return FHot; }

    // The mouse and Space messages, as the button's DefaultHandler sees them; true when Message
    // was one of the press. A press that completes runs Act (the click, the toggle) as the
    // last step, so Act may free the button; the capture has ended by then, since Act may run
    // a modal loop.
    template <class F>
    bool Handle(TMessage& Message, F&& Act) {
        const TOutcome Outcome = Step(Message);
        if (Outcome == TOutcome::Completed) Act();
        return Outcome != TOutcome::Unhandled;
    }
    // Ends the press without completing it.
    void Cancel();
    // True for CM_MOUSEENTER and CM_MOUSELEAVE about the control itself (its parent hears its
    // children's too): Hot follows.
    bool TrackHot(const TMessage& Message);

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
