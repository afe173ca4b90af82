// TMVTabControl: the mouse.
//
// A tab's state as the mouse and the code see it:
//
//   state        event                                   next state
//   tcsDefault   the mouse comes over it (uncovered)     tcsHover
//   tcsHover     the mouse goes elsewhere                tcsDefault
//   tcsHover     left button down                        tcsSelected (OnChange)
//   any          SetActivePageIndex(its index)           tcsSelected (OnChange; no longer hover)
//   tcsSelected  another tab is selected                 tcsDefault
//
// The selected tab never becomes the hover tab, and it covers the tabs beneath it.

#include "buttons/MVTabControl.h"

namespace morvane {

void TMVTabControl::WMMouseMove(TMessage& Message) {
    const TPoint P = LParamToPoint(Message.LParam);
    int NewHover = -1;
    // Lower indices lie on top, so the lowest hitting index wins.
    for (int I = FTabs->Count() - 1; I >= 0; --I) {
        const TMVTabControlTab* Tab = FTabs->Get(I);
        if (Tab->State() != tcsSelected && Tab->HitTest(P.X, P.Y)) NewHover = I;
    }
    for (int I = FTabs->Count() - 1; I >= 0; --I) {
        const TMVTabControlTab* Tab = FTabs->Get(I);
        if (Tab->State() == tcsSelected && Tab->HitTest(P.X, P.Y)) NewHover = -1;
    }
    if (NewHover != FHotIndex) {
        if (FHotIndex > -1) FTabs->Get(FHotIndex)->SetState(tcsDefault);
        if (NewHover > -1) FTabs->Get(NewHover)->SetState(tcsHover);
        FHotIndex = NewHover;
        Draw();
        Refresh();
    }
    TMVWinControl::WMMouseMove(Message);
}

void TMVTabControl::WMLButtonDown(TMessage& Message) {
    if (FHotIndex > -1) {
        const TLiveToken Alive = LiveToken();
        SetActivePageIndex(FHotIndex);
        // OnChange may have freed the control.
        if (!Alive.Alive()) return;
        FHotIndex = -1;
    }
    TMVWinControl::WMLButtonDown(Message);
}

}  // namespace morvane
