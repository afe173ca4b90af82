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

// What Handle made of a message.
enum class TPressOutcome {
    Unhandled,  // not a message of the press
    Handled,    // handled: the caller is done with it
    Completed,  // handled, and the press is complete: the caller acts now (clicks, toggles)
};

class TButtonPress {
  public:
    // A windowed button takes the focus when pressed and is pressed by Space too; a graphic
    // one is pressed by the mouse only, and only while enabled.
    enum class TKind { Windowed, Graphic };

    TButtonPress(TControl& Control, TKind Kind) : FControl(Control), FKind(Kind) {}

    bool Pressed() const { return FPressed; }
    bool MouseDown() const { return FMouseDown; }
    bool Hot() const { return FHot; }

    // The mouse and Space messages, as the button's DefaultHandler sees them. The capture
    // ends before a completed mouse press is reported, since the button's action may run a
    // modal loop.
    TPressOutcome Handle(TMessage& Message);
    // Ends the press without completing it.
    void Cancel();
    // True for CM_MOUSEENTER and CM_MOUSELEAVE about the control itself (its parent hears its
    // children's too): Hot follows.
    bool TrackHot(const TMessage& Message);

  private:
    void SetPressed(bool Value);
    TPressOutcome PressMouse();
    TPressOutcome ReleaseMouse(TPoint P);

    TControl& FControl;
    TKind FKind;
    bool FPressed = false;
    bool FMouseDown = false;
    bool FSpaceDown = false;
    bool FHot = false;
};

}  // namespace morvane
