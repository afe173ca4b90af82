// TForm's placement: Position on the first showing, the window state with its restored
// rectangle, and the window placement.

#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"

namespace morvane {

namespace {

// Decides where a form sits and how its window state is shown. PlaceOnFirstShow turns the position
// setting into a rectangle. SetWindowState and SetWindowPlacement store a state and, once the form
// has a native window and is showing, pass through ShowWindowState, which informs the native
// window and then lets ApplyWindowState set the bounds and send WM_SIZE. FRestoredBounds is the
// rectangle used for the normal state, and it has to be up to date before that state is applied.
TNativeShowState NativeState(TWindowState S) {
    switch (S) {
        case wsMinimized:
            return TNativeShowState::Minimized;
        case wsMaximized:
            return TNativeShowState::Maximized;
        default:
            return TNativeShowState::Normal;
    }
}

// A size larger than Area overhangs both sides equally: a width of 1200 in an area from 0 to 1000
// starts at -100.
TRect CentredIn(const TRect& Area, int W, int H) {
    const int L = Area.Left + (Area.Width() - W) / 2;
    const int T = Area.Top + (Area.Height() - H) / 2;
    return Bounds(L, T, W, H);
}

// Moves R inside Area where it can (keeping its size), left and top edges first.
TRect KeptInside(TRect R, const TRect& Area) {
    // The right and bottom edges go first so that left and top win when R is too large: 100 to
    // 1000 in an area from 0 to 800 moves to -100 to 800, then to 0 to 900.
    if (R.Right > Area.Right) R = OffsetRect(R, Area.Right - R.Right, 0);
    if (R.Bottom > Area.Bottom) R = OffsetRect(R, 0, Area.Bottom - R.Bottom);
    if (R.Left < Area.Left) R = OffsetRect(R, Area.Left - R.Left, 0);
    if (R.Top < Area.Top) R = OffsetRect(R, 0, Area.Top - R.Top);
    return R;
}

}  // namespace

// --- Placement and window state ---------------------------------------------------------------

TMonitor TForm::Monitor() const {
    return Screen().MonitorFromRect(BoundsRect());
}

// The first showing places the form as Position asks. Default positions cascade from the
// work area's corner; a default size is three quarters of the work area.
void TForm::PlaceOnFirstShow() {
    TRect R = BoundsRect();
    const TMonitor Mon = Monitor();
    const TRect Work = Mon.WorkareaRect();
    // A null Other centres on the primary monitor. The result is then kept inside the work area of
    // whichever monitor it lands on.
    auto CentreOn = [&](const TForm* Other) {
        R = Other ? CentredIn(Other->BoundsRect(), R.Width(), R.Height())
                  : CentredIn(Screen().PrimaryMonitor().BoundsRect(), R.Width(), R.Height());
        R = KeptInside(R, Screen().MonitorFromRect(R).WorkareaRect());
    };
    switch (FPosition) {
        case poDesigned:
            return;
        case poDefault:
        case poDefaultPosOnly:
        case poDefaultSizeOnly: {
            // poDefaultPosOnly keeps the form's present size, and poDefaultSizeOnly keeps its
            // present corner.
            if (FPosition != poDefaultPosOnly)
                R = Bounds(R.Left, R.Top, Work.Width() * 3 / 4, Work.Height() * 3 / 4);
            if (FPosition != poDefaultSizeOnly) {
                int Shown = 0;
                for (TForm* F : Forms())
                    if (F != this && F->FPlaced) ++Shown;
                // Three forms already placed give an offset of 72; the eighth brings it back to 0,
                // so the cascade never goes beyond 168.
                const int Step = 24 * (Shown % 8);
                R = Bounds(Work.Left + Step, Work.Top + Step, R.Width(), R.Height());
            }
            break;
        }
        // Uses the monitor's full bounds and, unlike CentreOn, does not push the result into the
        // work area.
        case poScreenCenter:
            R = CentredIn(Screen().PrimaryMonitor().BoundsRect(), R.Width(), R.Height());
            break;
        case poDesktopCenter:
            R = CentredIn(Screen().DesktopRect(), R.Width(), R.Height());
            break;
        case poMainFormCenter: {
            TForm* Main = Application().MainForm();
            CentreOn(Main && Main != this ? Main : nullptr);
            break;
        }
        case poOwnerFormCenter: {
            auto* OwnerForm = dynamic_cast<TForm*>(Owner());
            TForm* Main = Application().MainForm();
            // Falls back from the owner to the main form, and from there to the primary monitor
            // when this form is itself the main one or there is none.
            CentreOn(OwnerForm ? OwnerForm : (Main && Main != this ? Main : nullptr));
            break;
        }
    }
    SetBoundsRect(R);
}

void TForm::SetWindowState(TWindowState Value) {
    if (FWindowState == Value) return;
    FWindowState = Value;
    // Until the form is showing, the state is only remembered.
    if (!FNative || !Showing()) return;
    ShowWindowState();
}

void TForm::ShowWindowState() {
    FNative->SetShowState(NativeState(FWindowState));
    ApplyWindowState();
}

void TForm::ApplyWindowState() {
    FApplyingState = true;
    const TLiveToken Alive = LiveToken();
    switch (FWindowState) {
        case wsMaximized:
            SetBoundsRect(Monitor().WorkareaRect());
            break;
        case wsNormal:
            SetBoundsRect(FRestoredBounds);
            break;
        // Minimizing leaves the bounds as they are; only the WM_SIZE below reports it.
        case wsMinimized:
            break;
    }
    // Setting the bounds may lead to the form being freed, after which no member may be touched.
    if (!Alive.Alive()) return;
    FApplyingState = false;
    const unsigned Kind = FWindowState == wsMaximized   ? SIZE_MAXIMIZED
                          : FWindowState == wsMinimized ? SIZE_MINIMIZED
                                                        : SIZE_RESTORED;
    Perform(WM_SIZE, Kind, MakeLParam(ClientWidth(), ClientHeight()));
}

TWindowPlacement TForm::WindowPlacement() const {
    TWindowPlacement P;
    P.ShowCmd = FWindowState == wsMaximized   ? SW_SHOWMAXIMIZED
                : FWindowState == wsMinimized ? SW_SHOWMINIMIZED
                                              : SW_SHOWNORMAL;
    // A maximized or minimized form thus still reports the rectangle of its normal state.
    P.NormalPosition = FRestoredBounds;
    P.MaxPosition = Monitor().WorkareaRect().TopLeft();
    return P;
}

void TForm::SetWindowPlacement(const TWindowPlacement& Placement) {
    // Stored first because ApplyWindowState reads it when the new state is normal.
    FRestoredBounds = Placement.NormalPosition;
    TWindowState S = wsNormal;
    if (Placement.ShowCmd == SW_SHOWMAXIMIZED) S = wsMaximized;
    // Any other command counts as normal.
    if (Placement.ShowCmd == SW_SHOWMINIMIZED || Placement.ShowCmd == SW_MINIMIZE ||
        Placement.ShowCmd == SW_SHOWMINNOACTIVE)
        S = wsMinimized;
    // A form that stays normal only needs new bounds, so the native show state is left alone.
    if (S == wsNormal && FWindowState == wsNormal) {
        SetBoundsRect(Placement.NormalPosition);
        return;
    }
    FWindowState = S;
    if (!FNative || !Showing()) {
        // For a hidden form that becomes maximized or minimized, the current bounds stay and only
        // the state and restored rectangle are kept.
        if (S == wsNormal) SetBoundsRect(Placement.NormalPosition);
        return;
    }
    ShowWindowState();
}

}  // namespace morvane
