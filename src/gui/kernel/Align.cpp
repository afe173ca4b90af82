// Alignment of child controls, anchors, constraints-aware sizing and auto-size.

#include <algorithm>

#include "gui/kernel/Controls.h"

namespace morvane {

// --- Requests ---------------------------------------------------------------------------------

void TControl::RequestAlign() {
    if (FParent) FParent->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
    // FAnchorMove marks a move made by the parent's own layout. Recording it would replace the
    // reference placement with a derived one, so only other moves count, and none while loading.
    if (FAnchorMove || ComponentState().Contains(csLoading)) return;
    if (!FParent) {
        FHasAnchorRules = false;
        return;
    }
    FAnchorOrigin = BoundsRect();
    FOriginalParentSize = {FParent->ClientWidth(), FParent->ClientHeight()};
    FHasAnchorRules = true;
}

void TWinControl::DisableAlign() {
    ++FAlignLevel;
}

void TWinControl::EnableAlign() {
    // An unmatched call is ignored, so the level cannot go negative. Only the outermost call
    // realigns, and only if a request arrived in the meantime.
    if (FAlignLevel == 0) return;
    if (--FAlignLevel == 0 && FAlignPending) Realign();
}

void TWinControl::Realign() {
    AlignControl(nullptr);
}

// Alignment waits while disabled or loading; the last EnableAlign (or Loaded) catches up.
void TWinControl::AlignControl(TControl* AControl) {
    if (ComponentState().Contains(csDestroying)) return;
    if (AlignDisabled() || ComponentState().Contains(csLoading)) {
        FAlignPending = true;
        return;
    }
    const TLiveToken Alive = LiveToken();
    // Raising the level turns requests made by the children's own moves into a pending flag
    // instead of a nested alignment.
    DisableAlign();
    FAlignPending = false;
    TRect R = ClientRect();
    AlignControls(AControl, R);
    // A handler run during the layout may have destroyed this control, so its members must not be
    // touched after that.
    if (!Alive.Alive()) return;
    // Changes made by the alignment itself do not ask for another round.
    FAlignPending = false;
    // Lowered directly, not through EnableAlign, which exists to start a catch-up round.
    --FAlignLevel;
}

void TWinControl::AdjustClientRect(TRect&) const {}

// --- The algorithm ----------------------------------------------------------------------------

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    AdjustClientRect(Rect);
    const TLiveToken Alive = LiveToken();
    FControlState.Include(csAligning);
    // The order decides who gets the corners, since each group takes its strip from Rect before
    // the next is placed. In a 200 by 100 area, a top control 20 high gets the full width, a left
    // one 50 wide then starts at y = 20, and a client control is left with 150 by 80.
    for (TAlign A : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) {
        DoAlign(AControl, A, Rect);
        if (!Alive.Alive()) return;
    }
    FControlState.Exclude(csAligning);
    if (Showing()) AdjustSize();
}

namespace {

// In the designer hidden controls keep their place in the layout unless their style opts out.
bool TakesPart(const TControl* C) {
    return C->Visible() || (C->ComponentState().Contains(csDesigning) &&
                            !C->ControlStyle().Contains(csNoDesignVisible));
}

}  // namespace

// The controls aligned AAlign in the order they are placed: the control that asked goes first
// among equals, so a control dragged to a new place keeps it. Top and left ones go by position;
// bottom and right ones from the far edge inwards, among equals the latest child first.
std::vector<TControl*> TWinControl::AlignOrder(TControl* AControl, TAlign AAlign) const {
    std::vector<TControl*> List;
    if (AControl && AControl->Parent() == this && AControl->Align() == AAlign &&
        TakesPart(AControl))
        List.push_back(AControl);
    for (TControl* C : FControls)
        if (C != AControl && C->Align() == AAlign && TakesPart(C)) List.push_back(C);
    switch (AAlign) {
        case alTop:
            // The sort is stable, so controls at the same position stay in the order in which they
            // were collected.
            std::stable_sort(List.begin(), List.end(),
                             [](TControl* A, TControl* B) { return A->Top() < B->Top(); });
            break;
        case alLeft:
            std::stable_sort(List.begin(), List.end(),
                             [](TControl* A, TControl* B) { return A->Left() < B->Left(); });
            break;
        case alBottom:
            std::reverse(List.begin(), List.end());
            std::stable_sort(List.begin(), List.end(), [](TControl* A, TControl* B) {
                return A->Top() + A->Height() > B->Top() + B->Height();
            });
            break;
        case alRight:
            std::reverse(List.begin(), List.end());
            std::stable_sort(List.begin(), List.end(), [](TControl* A, TControl* B) {
                return A->Left() + A->Width() > B->Left() + B->Width();
            });
            break;
        default:
            break;
    }
    return List;
}

void TWinControl::DoAlign(TControl* AControl, TAlign AAlign, TRect& Rect) {
    const std::vector<TControl*> List = AlignOrder(AControl, AAlign);
    std::vector<TLiveToken> Tokens;
    // Tokens for the whole list are taken before anything moves, because moving one control can
    // free a later one; its pointer must then not be used.
    for (TControl* C : List) Tokens.push_back(C->LiveToken());
    for (std::size_t I = 0; I < List.size(); ++I) {
        TControl* C = List[I];
        // A control that was moved to another parent in the meantime is no longer this one's to
        // place.
        if (!Tokens[I].Alive() || C->Parent() != this) continue;
        if (AAlign == alNone) {
            AnchorControl(C);
            continue;
        }
        // The starting values are the whole remaining area, which is what alClient gets. Each edge
        // alignment then replaces only its own dimension.
        int L = Rect.Left, T = Rect.Top, W = Rect.Width(), H = Rect.Height();
        switch (AAlign) {
            case alTop:
                H = C->Height();
                break;
            case alBottom:
                H = C->Height();
                T = Rect.Bottom - H;
                break;
            case alLeft:
                W = C->Width();
                break;
            case alRight:
                W = C->Width();
                L = Rect.Right - W;
                break;
            case alCustom:
                CustomAlignPosition(C, L, T, W, H, Rect);
                break;
            default:
                break;
        }
        // Makes UpdateAnchorRules return early, so that layout moves are not recorded as the
        // control's chosen placement.
        C->FAnchorMove = true;
        C->SetBounds(L, T, std::max(W, 0), std::max(H, 0));
        if (!Tokens[I].Alive()) continue;
        // Constraints may have refused the size: keep the control against its edge.
        if (AAlign == alBottom && C->Top() + C->Height() != Rect.Bottom)
            C->SetBounds(C->Left(), Rect.Bottom - C->Height(), C->Width(), C->Height());
        if (AAlign == alRight && C->Left() + C->Width() != Rect.Right)
            C->SetBounds(Rect.Right - C->Width(), C->Top(), C->Width(), C->Height());
        if (!Tokens[I].Alive()) continue;
        C->FAnchorMove = false;
        // Uses the size the control really took, not the one requested. Client and custom controls
        // reserve nothing here, so several client controls cover the same area.
        switch (AAlign) {
            case alTop:
                Rect.Top += C->Height();
                break;
            case alBottom:
                Rect.Bottom -= C->Height();
                break;
            case alLeft:
                Rect.Left += C->Width();
                break;
            case alRight:
                Rect.Right -= C->Width();
                break;
            default:
                break;
        }
    }
}

void TWinControl::CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth,
                                      int& NewHeight, TRect& AlignRect) {
    // The handler receives the new bounds and the remaining rectangle by reference; space it takes
    // from that rectangle is gone for the controls placed afterwards.
    CallEvent(OnAlignPosition, this, Control, NewLeft, NewTop, NewWidth, NewHeight, AlignRect);
}

// Anchored edges keep their distance to the parent's edges as recorded when the control was
// last placed; an axis anchored on neither side keeps the control's centre in proportion.
void TWinControl::AnchorControl(TControl* C) {
    const TAnchors A = C->Anchors();
    // Left and top anchors alone mean a fixed position, so there is nothing to compute.
    if (!C->FHasAnchorRules || A == TAnchors{akLeft, akTop}) return;
    // Works from the recorded placement rather than the current bounds, so rounding does not build
    // up over many resizes and a control squeezed to nothing regains its size when the parent
    // grows.
    const TRect O = C->FAnchorOrigin;
    const TSize P0 = C->FOriginalParentSize;
    const int PW = ClientWidth(), PH = ClientHeight();
    // Take position 10, size 80 and a parent growing from 100 to 150. Both anchors give size 130,
    // the far one alone gives position 60, and neither moves the centre from 50 to 75, so the
    // position is 35. The product is computed in 64 bits to avoid overflow.
    auto Axis = [](bool Near, bool Far, int Pos, int Size, int Parent0, int Parent, int& NewPos,
                   int& NewSize) {
        NewPos = Pos;
        NewSize = Size;
        if (Near && Far) {
            NewSize = Size + (Parent - Parent0);
        } else if (Far) {
            NewPos = Pos + (Parent - Parent0);
        } else if (!Near) {
            const int Centre = Pos + Size / 2;
            const int NewCentre =
                Parent0 > 0 ? static_cast<int>(static_cast<long long>(Centre) * Parent / Parent0)
                            : Centre + (Parent - Parent0) / 2;
            NewPos = NewCentre - Size / 2;
        }
    };
    int L, W, T, H;
    Axis(A.Contains(akLeft), A.Contains(akRight), O.Left, O.Width(), P0.cx, PW, L, W);
    Axis(A.Contains(akTop), A.Contains(akBottom), O.Top, O.Height(), P0.cy, PH, T, H);
    C->FAnchorMove = true;
    const TLiveToken Alive = C->LiveToken();
    // Opposite anchors can give a negative size in a small parent, hence the floor of 0.
    C->SetBounds(L, T, std::max(W, 0), std::max(H, 0));
    if (Alive.Alive()) C->FAnchorMove = false;
}

// --- Auto-size and scaling --------------------------------------------------------------------

// A window sizes to hold its visible children (client-aligned ones do not count).
bool TWinControl::CanAutoSize(int& NewWidth, int& NewHeight) {
    TRect Extent;
    bool Any = false;
    for (TControl* C : FControls) {
        if (!C->Visible() || C->Align() == alClient) continue;
        Extent = Any ? UnionRect(Extent, C->BoundsRect()) : C->BoundsRect();
        Any = true;
    }
    // With nothing to measure, the proposed size stays as the caller passed it.
    if (!Any) return true;
    // Measured from the client origin, so the gap before the first child is kept. The difference
    // between outer and client size is added back: children reaching to 120 in a window 204 wide
    // with a 200-wide client area give 124.
    NewWidth = std::max(Extent.Right, 0) + (Width() - ClientWidth());
    NewHeight = std::max(Extent.Bottom, 0) + (Height() - ClientHeight());
    return true;
}

void TWinControl::ChangeScale(int M, int D) {
    // Holds alignment back until the children and this control are all scaled; otherwise each step
    // would lay out a mix of old and new sizes.
    DisableAlign();
    const TLiveToken Alive = LiveToken();
    // Walks a copy, so a change to the child list during scaling does not break the iteration.
    for (TControl* C : std::vector<TControl*>(FControls)) C->ChangeScale(M, D);
    if (!Alive.Alive()) return;
    TControl::ChangeScale(M, D);
    EnableAlign();
}

}  // namespace morvane
