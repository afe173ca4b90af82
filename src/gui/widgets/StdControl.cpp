// TStdControl: the theme handshake and the repaints every windowed standard control shares.

#include "gui/widgets/StdCtrls.h"

namespace morvane {

// Connects windowed controls to the theme link, asking when a window is created and again on a
// theme change, and checks after calls that may free the control before using it further.
bool KeyboardCueHidden(TControl& Control, unsigned Flag) {
    return (static_cast<unsigned>(Control.Perform(WM_QUERYUISTATE)) & Flag) != 0;
}

TStdControl::TStdControl(TComponent* AOwner) : TCustomControl(AOwner) {}

TStdControl::~TStdControl() = default;

void TStdControl::CreateWnd() {
    const TLiveToken Alive = LiveToken();
    TCustomControl::CreateWnd();
    if (Alive.Alive() && HandleAllocated()) FThemeLink.WindowCreated(*this);
}

void TStdControl::Dispatch(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case WM_THEMECHANGED:
            // The link is updated first, so the base handling already sees the new look.
            FThemeLink.ThemeChanged(*this);
            if (Alive.Alive()) TCustomControl::Dispatch(Message);
            break;
        case WM_UPDATEUISTATE:
        case CM_TEXTCHANGED:
            // The base handles the change before the repaint is requested.
            TCustomControl::Dispatch(Message);
            if (Alive.Alive()) Invalidate();
            break;
        default:
            TCustomControl::Dispatch(Message);
            break;
    }
}

}  // namespace morvane
