// Painting: damage, the paint pass over a form's back buffer, and control canvases.
//
// A form keeps one back buffer. Invalidate adds damage; PaintPending repaints it: every window
// meeting the damage gets WM_ERASEBKGND (where the damage asked for erasing) and WM_PAINT,
// back to front, each clipped to its visible part (its child windows and the windowed
// siblings above it cut out). A window's graphic controls are painted right after it, on its
// surface, in z-order; an opaque one (csOpaque) is cut out of what the window itself paints,
// while a transparent one sees the window's pixels under it. Every list is walked as a
// snapshot with liveness tokens, and damage added while painting is painted in a further
// round, so a paint may add, remove or resize controls.

#include <algorithm>

#include "gui/kernel/Forms.h"

namespace morvane {

namespace {

struct TSurfacePlace {
    TForm* Form = nullptr;
    TPoint Origin;  // the control's top-left in the back buffer
    TRect Visible;  // the control's rectangle left by its ancestors, in form coordinates
};

// Where a control lies on its form's back buffer; no form when it is not on one with a window.
TSurfacePlace PlaceOnForm(const TControl* C) {
    TSurfacePlace P;
    TRect R{0, 0, C->Width(), C->Height()};
    TPoint O{0, 0};
    const TControl* Cur = C;
    while (Cur->Parent()) {
        O.X += Cur->Left();
        O.Y += Cur->Top();
        R = OffsetRect(R, Cur->Left(), Cur->Top());
        Cur = Cur->Parent();
        R = IntersectRect(R, {0, 0, Cur->Width(), Cur->Height()});
    }
    auto* F = dynamic_cast<TForm*>(const_cast<TControl*>(Cur));
    if (!F || !F->HandleAllocated() || F->BackBuffer().Empty()) return P;
    P.Form = F;
    P.Origin = O;
    P.Visible = IntersectRect(R, F->BackBuffer().BoundsRect());
    return P;
}

bool IsWindowed(const TControl* C) {
    return C->AsWinControl() != nullptr;
}

bool ShowsAsWindow(const TControl* C) {
    const auto* W = C->AsWinControl();
    return W && W->Showing();
}

TRect RectAt(const TControl* C, TPoint ParentOrigin) {
    return OffsetRect(C->BoundsRect(), ParentOrigin.X, ParentOrigin.Y);
}

// The part of a control not covered by windows: its own child windows (for a window) and, at
// every level up, the windowed siblings above it (all of them, for a graphic control).
TRegion VisibleRegion(const TControl* C, const TSurfacePlace& P) {
    TRegion Rg(P.Visible);
    if (const auto* W = C->AsWinControl()) {
        for (int I = 0; I < W->ControlCount(); ++I)
            if (ShowsAsWindow(W->Controls(I))) Rg.Exclude(RectAt(W->Controls(I), P.Origin));
    }
    TPoint CurOrigin = P.Origin;
    for (const TControl* Cur = C; Cur->Parent() && !Rg.Empty(); Cur = Cur->Parent()) {
        const TWinControl* Par = Cur->Parent();
        const TPoint ParOrigin{CurOrigin.X - Cur->Left(), CurOrigin.Y - Cur->Top()};
        const bool CurIsWindow = IsWindowed(Cur);
        bool Above = false;
        for (int I = 0; I < Par->ControlCount(); ++I) {
            const TControl* Sib = Par->Controls(I);
            if (Sib == Cur) {
                Above = true;
                continue;
            }
            if ((Above || !CurIsWindow) && ShowsAsWindow(Sib)) Rg.Exclude(RectAt(Sib, ParOrigin));
        }
        CurOrigin = ParOrigin;
    }
    return Rg;
}

bool Meets(const TRegion& A, const TRegion& B) {
    return std::any_of(A.Rects().begin(), A.Rects().end(),
                       [&](const TRect& R) { return B.Intersects(R); });
}

// Paints window W (top-left at Origin in the buffer) where Clip says, then its child windows.
void PaintWindowTree(TForm& Form, TWinControl* W, TPoint Origin, const TRegion& Clip,
                     const TRegion& Erase) {
    if (Clip.Empty()) return;
    const TLiveToken Alive = W->LiveToken();
    const TControlSnapshot Kids = SnapshotControls(*W);
    TRegion Below = Clip;
    for (auto& [K, KAlive] : Kids)
        if (ShowsAsWindow(K)) Below.Exclude(RectAt(K, Origin));
    if (!Below.Empty()) {
        TRegion Own = Below;
        for (auto& [K, KAlive] : Kids)
            if (!IsWindowed(K) && K->Visible() && K->ControlStyle().Contains(csOpaque))
                Own.Exclude(RectAt(K, Origin));
        if (!Own.Empty() && Meets(Own, Erase)) {
            TCanvas EraseDC;
            EraseDC.Attach(&Form.BackBuffer(), Origin, Own);
            W->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&EraseDC));
            if (!Alive.Alive()) return;
        }
        TCanvas DC;
        DC.Attach(&Form.BackBuffer(), Origin, Below);
        W->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&DC));
        if (!Alive.Alive()) return;
    }
    for (std::size_t I = 0; I < Kids.size(); ++I) {
        auto& [K, KAlive] = Kids[I];
        if (!KAlive.Alive() || K->Parent() != W || !ShowsAsWindow(K)) continue;
        const TRect KR = RectAt(K, Origin);
        TRegion KClip = Clip;
        KClip.Intersect(KR);
        for (std::size_t J = I + 1; J < Kids.size() && !KClip.Empty(); ++J)
            if (Kids[J].second.Alive() && Kids[J].first->Parent() == W &&
                ShowsAsWindow(Kids[J].first))
                KClip.Exclude(RectAt(Kids[J].first, Origin));
        PaintWindowTree(Form, static_cast<TWinControl*>(K), KR.TopLeft(), KClip, Erase);
        if (!Alive.Alive()) return;
    }
}

}  // namespace

// --- Damage -----------------------------------------------------------------------------------

// What a control uncovers or leaves (its old place when it moves, hides or goes) is repainted
// whole, whatever lies there; a control's own invalidation covers only its visible part.
void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
    if (!IsVisible || !FParent || !FParent->HandleAllocated()) return;
    const TSurfacePlace P = PlaceOnForm(FParent);
    if (!P.Form) return;
    const TRect R = IntersectRect(OffsetRect(BoundsRect(), P.Origin.X, P.Origin.Y), P.Visible);
    if (!R.IsEmpty()) P.Form->AddDamage(R, !IsOpaque);
}

namespace {

void DamageVisiblePart(const TControl* C, const TRect& Rect, bool Erase) {
    const TSurfacePlace P = PlaceOnForm(C);
    if (!P.Form) return;
    TRegion Rg = VisibleRegion(C, P);
    Rg.Intersect(OffsetRect(Rect, P.Origin.X, P.Origin.Y));
    for (const TRect& R : Rg.Rects()) P.Form->AddDamage(R, Erase);
}

}  // namespace

void TControl::Invalidate() {
    if (!FVisible || !FParent || !FParent->HandleAllocated()) return;
    DamageVisiblePart(this, {0, 0, FWidth, FHeight}, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Invalidate() {
    InvalidateClientRect({0, 0, Width(), Height()}, !ControlStyle().Contains(csOpaque));
}

void TWinControl::InvalidateClientRect(const TRect& Rect, bool Erase) {
    if (FHandle) DamageVisiblePart(this, Rect, Erase);
}

bool TWinControl::KeepsPixelsOnResize(bool WidthChanged, bool HeightChanged) const {
    const std::uint32_t Style = FCreateParams.WindowClassStyle;
    return !(WidthChanged && (Style & CS_HREDRAW)) && !(HeightChanged && (Style & CS_VREDRAW));
}

void TWinControl::InvalidateResized(const TRect& OldBounds) {
    if (!Visible()) return;
    if (FParent && FParent->HandleAllocated()) {
        const TSurfacePlace P = PlaceOnForm(FParent);
        if (P.Form) {
            TRegion Uncovered(OldBounds);
            Uncovered.Exclude(BoundsRect());
            Uncovered.Offset(P.Origin.X, P.Origin.Y);
            Uncovered.Intersect(P.Visible);
            for (const TRect& R : Uncovered.Rects()) P.Form->AddDamage(R, true);
        }
    }
    TRegion Gained(TRect{0, 0, Width(), Height()});
    Gained.Exclude({0, 0, OldBounds.Width(), OldBounds.Height()});
    for (const TRect& R : Gained.Rects())
        InvalidateClientRect(R, !ControlStyle().Contains(csOpaque));
}

TForm* TControl::SurfaceForm(TPoint& OriginInForm) const {
    const TSurfacePlace P = PlaceOnForm(this);
    OriginInForm = P.Origin;
    return P.Form;
}

// --- Update, Repaint --------------------------------------------------------------------------

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TWinControl::Update() {
    if (!FHandle) return;
    const TSurfacePlace P = PlaceOnForm(this);
    if (P.Form && !P.Visible.IsEmpty()) P.Form->PaintPending(P.Visible);
}

// An opaque graphic control repaints itself (and what lies above it) at once, without its
// parent painting first; any other control invalidates and updates.
void TControl::Repaint() {
    if (!FVisible || !FParent || !FParent->HandleAllocated()) return;
    if (!FControlStyle.Contains(csOpaque)) {
        Invalidate();
        Update();
        return;
    }
    const TSurfacePlace P = PlaceOnForm(this);
    if (!P.Form || !Showing()) return;
    const TRegion Rg = VisibleRegion(this, P);
    if (Rg.Empty()) return;
    TForm* Form = P.Form;
    TCanvas DC;
    DC.Attach(&Form->BackBuffer(), {P.Origin.X - FLeft, P.Origin.Y - FTop}, Rg);
    const TLiveToken FormAlive = Form->LiveToken();
    FParent->PaintControls(&DC, this);
    if (!FormAlive.Alive()) return;
    Form->AddPresent(Rg.Bounds());
    Form->PresentPending();
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::PaintTo(TCanvas& Canvas, int X, int Y) {
    if (!Canvas.Target()) return;
    const TPoint Origin{Canvas.Origin().X + X, Canvas.Origin().Y + Y};
    TRegion Clip = Canvas.ClipRegion();
    Clip.Intersect({Origin.X, Origin.Y, Origin.X + FWidth, Origin.Y + FHeight});
    if (Clip.Empty()) return;
    const TLiveToken Alive = LiveToken();
    FControlState.Include(csPaintCopy);
    TCanvas DC;
    DC.Attach(Canvas.Target(), Origin, Clip);
    if (auto* W = AsWinControl()) {
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&DC));
        if (Alive.Alive()) Perform(WM_PAINT, reinterpret_cast<WPARAM>(&DC));
        if (!Alive.Alive()) return;
        for (auto& [K, KAlive] : SnapshotControls(*W))
            if (KAlive.Alive() && K->Parent() == W && IsWindowed(K) && K->Visible())
                K->PaintTo(DC, K->Left(), K->Top());
    } else {
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(&DC));
    }
    if (Alive.Alive()) FControlState.Exclude(csPaintCopy);
}

// --- The window's paint steps -----------------------------------------------------------------

void TWinControl::PaintHandler(TMessage& Message) {
    auto* DC = reinterpret_cast<TCanvas*>(Message.WParam);
    const TRegion Saved = DC->ClipRegion();
    for (TControl* K : FControls)
        if (!IsWindowed(K) && K->Visible() && K->ControlStyle().Contains(csOpaque))
            DC->ExcludeClipRect(K->BoundsRect());
    const TLiveToken Alive = LiveToken();
    if (!DC->ClipRegion().Empty()) PaintWindow(DC);
    if (!Alive.Alive()) return;
    DC->Attach(DC->Target(), DC->Origin(), Saved);
    PaintControls(DC, nullptr);
}

// A plain window has nothing to paint; its default handler is asked.
void TWinControl::PaintWindow(HDC DC) {
    TMessage M{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
    DefaultHandler(M);
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
    const TControlSnapshot Kids = SnapshotControls(*this);
    auto Start = std::find_if(Kids.begin(), Kids.end(), [&](auto& K) { return K.first == First; });
    if (Start == Kids.end()) Start = Kids.begin();
    const TRegion Base = DC->ClipRegion();
    const TLiveToken Alive = LiveToken();
    for (auto It = Start; It != Kids.end(); ++It) {
        TControl* K = It->first;
        if (!It->second.Alive() || K->Parent() != this || IsWindowed(K) || !K->Visible()) continue;
        const TRect KR = RectAt(K, DC->Origin());
        if (KR.IsEmpty() || !Base.Intersects(KR)) continue;
        TRegion KClip = Base;
        KClip.Intersect(KR);
        TCanvas KDC;
        KDC.Attach(DC->Target(), KR.TopLeft(), KClip);
        K->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&KDC));
        if (!Alive.Alive()) return;
    }
}

// --- Control canvases -------------------------------------------------------------------------

void TControlCanvas::BeginPaint(TBitmap32* Target, TPoint Origin, const TRegion& Clip) {
    if (FPaintDepth > 0) FSaved.push_back({this->Target(), this->Origin(), ClipRegion()});
    ++FPaintDepth;
    Attach(Target, Origin, Clip);
}

void TControlCanvas::EndPaint() {
    if (FPaintDepth == 0) return;
    if (--FPaintDepth > 0 && !FSaved.empty()) {
        const TSavedAttachment S = FSaved.back();
        FSaved.pop_back();
        Attach(S.Target, S.Origin, S.Clip);
        return;
    }
    Detach();
    FAttachedGeneration = 0;
}

void TControlCanvas::EnsureAttached() {
    if (FPaintDepth > 0) return;
    const TSurfacePlace P = PlaceOnForm(&FControl);
    if (!P.Form || !FControl.Showing()) {
        if (HandleAllocated()) Detach();
        FAttachedGeneration = 0;
        return;
    }
    if (FAttachedGeneration != LayoutGeneration() || Target() != &P.Form->BackBuffer()) {
        Attach(&P.Form->BackBuffer(), P.Origin, VisibleRegion(&FControl, P));
        FAttachedGeneration = LayoutGeneration();
    }
    // Whatever is drawn now is shown at the next idle step.
    if (!ClipRegion().Empty()) P.Form->AddPresent(ClipRegion().Bounds());
}

TControlCanvas& TCustomControl::Canvas() {
    FCanvas->EnsureAttached();
    return *FCanvas;
}

void TCustomControl::PaintWindow(HDC DC) {
    const TLiveToken Alive = LiveToken();
    FCanvas->BeginPaint(DC->Target(), DC->Origin(), DC->ClipRegion());
    Paint();
    if (Alive.Alive()) FCanvas->EndPaint();
}

TControlCanvas& TGraphicControl::Canvas() {
    FCanvas->EnsureAttached();
    return *FCanvas;
}

void TGraphicControl::WMPaint(TMessage& Message) {
    auto* DC = reinterpret_cast<TCanvas*>(Message.WParam);
    if (!DC) {
        Update();
        return;
    }
    if (Width() <= 0 || Height() <= 0) return;
    const TLiveToken Alive = LiveToken();
    FCanvas->BeginPaint(DC->Target(), DC->Origin(), DC->ClipRegion());
    Paint();
    if (Alive.Alive()) FCanvas->EndPaint();
}

// --- The form's pass --------------------------------------------------------------------------

void TForm::AddDamage(const TRect& R, bool Erase) {
    const TRect Clipped = IntersectRect(R, FBackBuffer.BoundsRect());
    if (Clipped.IsEmpty()) return;
    FDamage.Union(Clipped);
    if (Erase) FErase.Union(Clipped);
}

void TForm::AddPresent(const TRect& R) {
    const TRect Clipped = IntersectRect(R, FBackBuffer.BoundsRect());
    if (!Clipped.IsEmpty()) FPresent.Union(Clipped);
}

void TForm::PresentPending() {
    if (!FNative || FPresent.Empty()) return;
    FNative->Present(FBackBuffer, FPresent);
    FPresent.Clear();
}

void TForm::PaintPending() {
    PaintPending(FBackBuffer.BoundsRect());
}

// Rounds repaint what the paint handlers themselves invalidated; a control that invalidates
// itself in every paint is left for the next idle step instead of looping here.
// A minimised form keeps its damage until it is restored: nobody can see it meanwhile.
void TForm::PaintPending(const TRect& Limit) {
    if (!FNative || !Showing() || FPaintDepth > 0 || FWindowState == wsMinimized) return;
    const TLiveToken Alive = LiveToken();
    ++FPaintDepth;
    for (int Round = 0; Round < 4; ++Round) {
        TRegion Todo = FDamage;
        Todo.Intersect(Limit);
        if (Todo.Empty()) break;
        TRegion Erase = FErase;
        Erase.Intersect(Limit);
        FDamage.Exclude(Limit);
        FErase.Exclude(Limit);
        PaintWindowTree(*this, this, {0, 0}, Todo, Erase);
        if (!Alive.Alive()) return;
        for (const TRect& R : Todo.Rects()) FPresent.Union(R);
        if (FBufferStale) break;
    }
    --FPaintDepth;
    if (FBufferStale) SyncBackBuffer();
    PresentPending();
}

void TForm::PaintWindow(HDC DC) {
    const TLiveToken Alive = LiveToken();
    FCanvas->BeginPaint(DC->Target(), DC->Origin(), DC->ClipRegion());
    CallEvent(OnPaint, this);
    if (Alive.Alive()) FCanvas->EndPaint();
}

TControlCanvas& TForm::Canvas() {
    FCanvas->EnsureAttached();
    return *FCanvas;
}

void PaintPendingForms() {
    std::vector<std::pair<TForm*, TLiveToken>> List;
    for (TForm* F : Forms()) List.emplace_back(F, F->LiveToken());
    for (auto& [F, Alive] : List)
        if (Alive.Alive()) F->PaintPending();
}

bool AnyFormPaintPending() {
    return std::any_of(Forms().begin(), Forms().end(), [](TForm* F) {
        return F->Showing() && F->WindowState() != wsMinimized && F->HasPendingPaint();
    });
}

}  // namespace morvane
