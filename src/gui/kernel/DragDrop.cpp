// Drag and drop inside the application's forms.
//
//   state      event                          next
//   idle       BeginDrag(Immediate)           dragging (the target is sought at once)
//   idle       BeginDrag(threshold)           pending
//   pending    mouse moved >= threshold       dragging
//   pending    mouse released                 idle (OnEndDrag, no target)
//   dragging   mouse moved                    dragging (dsDragLeave / dsDragEnter / dsDragMove)
//   dragging   mouse released                 idle (OnDragDrop if accepted, then OnEndDrag)
//   any        CancelDrag, EndDrag(False)     idle (dsDragLeave, OnEndDrag with no target)
//
// Docking (dkDock) is not implemented: a dock drag runs as a plain drag.

#include <cstdlib>

#include "gui/kernel/Forms.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {

// Runs one drag at a time through a single shared machine, which the TControl methods and free
// functions below enter. Begin records the source and drag object, MoveTo finds the control under
// the mouse and asks it whether it accepts, and Done clears the state and then fires the closing
// events. Handlers may free controls or end the drag while they run, so the source and target
// pointers are paired with live tokens, and the state is tested again after some calls. Positions
// are stored in screen coordinates and turned into the target's client coordinates for its
// handlers.
class TDragMachine {
  public:
    TControl* Source = nullptr;
    TLiveToken SourceAlive;
    TDragObject* Object = nullptr;
    std::unique_ptr<TDragControlObject> OwnObject;  // when OnStartDrag supplied none
    TPoint StartPos;
    int Threshold = 0;
    bool Started = false;
    TControl* Target = nullptr;
    TLiveToken TargetAlive;
    bool Accepted = false;
    TPoint LastPos;

    static TDragMachine& Get() {
        static TDragMachine M;
        return M;
    }

    bool Active() const { return Source != nullptr; }

    // What handlers see as the source: the control itself for the default drag object.
    TObject* SourceForHandlers() const {
        // With no drag both pointers are null and compare equal, so the second test keeps
        // OwnObject from being dereferenced.
        if (Object == OwnObject.get() && OwnObject) return OwnObject->Control();
        return Object;
    }

    static void SetObjectTarget(TDragObject* O, TControl* T, TPoint P) {
        // Null when a handler ended the drag from inside Ask, since Done clears Object.
        if (!O) return;
        O->FDragTarget = T;
        O->FDragPos = P;
    }

    void Begin(TControl* C, bool Immediate, int AThreshold) {
        if (Active()) return;
        TDragObject* Supplied = nullptr;
        // OnStartDrag may free the control; the token is taken first so that the machine then
        // stays idle.
        const TLiveToken Alive = C->LiveToken();
        C->DoStartDrag(Supplied);
        if (!Alive.Alive()) return;
        Source = C;
        SourceAlive = Alive;
        if (Supplied) {
            // Only borrowed: the machine frees just the object it makes itself, through OwnObject.
            Object = Supplied;
        } else {
            OwnObject = std::make_unique<TDragControlObject>(C);
            Object = OwnObject.get();
        }
        TPoint P;
        GetCursorPos(P);
        StartPos = P;
        LastPos = P;
        // A negative threshold asks for the system's drag width, and a result of zero or less
        // becomes 5: -1 with a system width of 4 gives 4, while 0 gives 5.
        Threshold = AThreshold < 0 ? GetSystemMetrics(SM_CXDRAG) : AThreshold;
        if (Threshold <= 0) Threshold = 5;
        Started = false;
        Target = nullptr;
        Accepted = false;
        if (Immediate) {
            Started = true;
            // The control under the cursor can get dsDragEnter before Begin returns.
            MoveTo(P);
        }
    }

    void MoveTo(TPoint ScreenPos) {
        if (!Active()) return;
        LastPos = ScreenPos;
        if (!Started) {
            // Either axis alone can start the drag: with a threshold of 5, a move of (4, 4) stays
            // pending and (5, 0) starts it.
            if (std::abs(ScreenPos.X - StartPos.X) < Threshold &&
                std::abs(ScreenPos.Y - StartPos.Y) < Threshold)
                return;
            Started = true;
        }
        TControl* NewTarget = FindDragTarget(ScreenPos);
        // A freed target gets no dsDragLeave. Clearing it before the comparison also means that a
        // new control at the same address is still entered.
        if (Target && !TargetAlive.Alive()) Target = nullptr;
        if (NewTarget != Target) {
            if (Target) Ask(Target, ScreenPos, dsDragLeave);
            // The dsDragLeave handler may have ended the drag, in which case no new target may be
            // stored.
            if (!Active()) return;
            Target = NewTarget;
            TargetAlive = NewTarget ? NewTarget->LiveToken() : TLiveToken();
            Accepted = Target && Ask(Target, ScreenPos, dsDragEnter);
        } else if (Target) {
            Accepted = Ask(Target, ScreenPos, dsDragMove);
        }
        if (Target && !TargetAlive.Alive()) {
            Target = nullptr;
            Accepted = false;
        }
        // The object's position is in client coordinates when there is a target and in screen
        // coordinates when there is none.
        SetObjectTarget(Object, Target, Target ? Target->ScreenToClient(ScreenPos) : ScreenPos);
    }

    bool Ask(TControl* T, TPoint ScreenPos, TDragState State) {
        const TPoint P = T->ScreenToClient(ScreenPos);
        bool Accept = false;
        T->DragOver(SourceForHandlers(), P.X, P.Y, State, Accept);
        return Accept;
    }

    // Ends the drag. State is cleared before any event runs: the handlers may start another
    // drag or free the controls involved.
    void Done(bool Drop) {
        if (!Active()) return;
        if (Target && !TargetAlive.Alive()) Target = nullptr;
        // A release before the threshold, or over a target that refused, still ends the drag, but
        // as one without a drop.
        const bool Dropping = Drop && Started && Target && Accepted;
        TControl* S = Source;
        const TLiveToken SAlive = SourceAlive;
        TControl* T = Target;
        const TLiveToken TAlive = TargetAlive;
        // Must come before OwnObject is moved away: SourceForHandlers compares against it and
        // would otherwise return the drag object instead of the control.
        TObject* HandlerSource = SourceForHandlers();
        // The local owner keeps the default drag object alive until the last handler below has
        // returned.
        std::unique_ptr<TDragControlObject> Own = std::move(OwnObject);
        TDragObject* Obj = Object;
        const TPoint Screen = LastPos;
        Source = nullptr;
        Object = nullptr;
        Target = nullptr;
        Started = false;
        Accepted = false;
        const TPoint P = T && TAlive.Alive() ? T->ScreenToClient(Screen) : Screen;
        if (Obj) Obj->FDropped = Dropping;
        if (T && !Dropping && TAlive.Alive()) {
            bool Ignored = false;
            T->DragOver(HandlerSource, P.X, P.Y, dsDragLeave, Ignored);
        }
        if (Dropping && TAlive.Alive()) T->DragDrop(HandlerSource, P.X, P.Y);
        if (SAlive.Alive()) {
            S->FControlState.Exclude(csLButtonDown);
            // The target is tested once more because its own OnDragDrop may have freed it;
            // OnEndDrag then gets null.
            S->DoEndDrag(Dropping && TAlive.Alive() ? T : nullptr, P.X, P.Y);
        }
    }
};

TCursor TDragObject::GetDragCursor(bool Accepted, int, int) {
    return Accepted ? crDrag : crNoDrop;
}

TCursor TDragControlObject::GetDragCursor(bool Accepted, int X, int Y) {
    if (Accepted) return FControl->DragCursor();
    return TDragObject::GetDragCursor(Accepted, X, Y);
}

void TControl::BeginDrag(bool Immediate, int Threshold) {
    TDragMachine::Get().Begin(this, Immediate, Threshold);
}

// Does nothing unless this control is the source, so one control cannot end another's drag.
void TControl::EndDrag(bool Drop) {
    if (Dragging()) TDragMachine::Get().Done(Drop);
}

bool TControl::Dragging() const {
    return TDragMachine::Get().Source == this;
}

// Without a handler the control refuses. With one, Accept starts as true, so a handler that leaves
// it alone accepts.
void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    if (OnDragOver) {
        Accept = true;
        CallEvent(OnDragOver, this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    CallEvent(OnDragDrop, this, Source, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject) {
    CallEvent(OnStartDrag, this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
    CallEvent(OnEndDrag, this, Target, X, Y);
}

TControl* DragSourceControl() {
    return TDragMachine::Get().Source;
}

bool DragStarted() {
    return TDragMachine::Get().Active() && TDragMachine::Get().Started;
}

bool DragAccepted() {
    return DragStarted() && TDragMachine::Get().Accepted;
}

// While the drag is pending Accepted is still false, so the object is asked for its refusing
// cursor.
TCursor DragCursorNow() {
    TDragMachine& M = TDragMachine::Get();
    if (!M.Active() || !M.Object) return crDefault;
    const TPoint P = M.Object->DragPos();
    return M.Object->GetDragCursor(M.Accepted, P.X, P.Y);
}

void DragMouseMove(TPoint ScreenPos) {
    TDragMachine::Get().MoveTo(ScreenPos);
}

void DragMouseUp(TPoint ScreenPos) {
    TDragMachine& M = TDragMachine::Get();
    if (!M.Active()) return;
    // Brings the target and its answer up to the release point before the drop is decided; a long
    // enough jump can even start a pending drag here.
    M.MoveTo(ScreenPos);
    M.Done(true);
}

void CancelDrag() {
    TDragMachine::Get().Done(false);
}

TControl* FindDragTarget(TPoint ScreenPos, TControlAtPosOptions Options) {
    // The topmost showing form under the point: the last shown, as forms stack in show order.
    const auto& All = Forms();
    for (auto It = All.rbegin(); It != All.rend(); ++It) {
        TForm* F = *It;
        if (!F->Showing() || !F->BoundsRect().Contains(ScreenPos)) continue;
        TWinControl* W = F;
        TPoint P = F->ScreenToClient(ScreenPos);
        for (;;) {
            // capAllowWinControls is added to the caller's options so that the search can descend
            // into child windows.
            TControl* C = W->ControlAtPos(P, Options + TControlAtPosOptions{capAllowWinControls});
            if (!C) return W;
            auto* Inner = C->AsWinControl();
            if (!Inner) return C;
            // Moves the point into the child's coordinates: (100, 80) over a child at (30, 20)
            // becomes (70, 60).
            P = {P.X - C->Left(), P.Y - C->Top()};
            W = Inner;
        }
    }
    return nullptr;
}

}  // namespace morvane
