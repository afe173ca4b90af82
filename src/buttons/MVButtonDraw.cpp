// TMVButton painting: state selection, the face, the focus rectangle, the content row (glyph,
// caption, drop-down arrow), AutoWidth and the disabled look, composed off-screen.

#include "buttons/MVButton.h"

#include "buttons/MVButtonImpl.h"
#include "foundation/StringHelper.h"
#include "gfx/Canvas.h"
#include "gfx/Color32.h"
#include "gfx/GdiConst.h"

namespace morvane {

namespace {

constexpr TColor DisabledCaptionColor = 0x00ACA9A7;  // RGB(167, 169, 172)

TRect Inflated(TRect R, int D) {
    return Rect(R.Left - D, R.Top - D, R.Right + D, R.Bottom + D);
}

}  // namespace

void TMVButton::CenterRect(TRect& R, const TRect& Bounds, bool Horizontal, bool Vertical) {
    const int W = R.Width(), H = R.Height();
    if (Horizontal) {
        R.Left = Bounds.Left + (Bounds.Width() - W) / 2;
        R.Right = R.Left + W;
    }
    if (Vertical) {
        R.Top = Bounds.Top + (Bounds.Height() - H) / 2;
        R.Bottom = R.Top + H;
    }
}

void TMVButton::DrawDropdownArrow(TBitmap32& Bitmap, int X, int Y, TColor32 Color) {
    const TColor32 Opaque = Color | 0xFF000000u;
    for (int Row = 0; Row < 3; ++Row)
        for (int Col = Row; Col <= 4 - Row; ++Col) Bitmap.SetPixelS(X + Col, Y + Row, Opaque);
}

bool TMVButton::WidthIsHeld(int NewWidth) const {
    if (Align() == alTop || Align() == alBottom || Align() == alClient) return true;
    if (Anchors().Contains(akLeft) && Anchors().Contains(akRight) && Parent()) return true;
    const TSizeConstraints& C = Constraints();
    return (C.MinWidth() > 0 && NewWidth < C.MinWidth()) ||
           (C.MaxWidth() > 0 && NewWidth > C.MaxWidth());
}

void TMVButton::Paint() {
    const int W = Width(), H = Height();
    if (W <= 0) return;
    TMVButtonGraphics& Skin = Graphics();
    if (!FFlat) {
        InitializeButtonGraphics(Skin);
        if (!Skin.Complete) FFlat = true;  // for good, without another repaint
    }
    UpdateProxy();
    if (!Enabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }

    // Only the part this paint covers is composed: B holds Shown of the button, so everything
    // is drawn shifted by its top-left. An even shift keeps the focus rectangle's dots, which
    // fall on pixels by their coordinates, where a whole composition puts them.
    TRect Shown = IntersectRect(Canvas().ClipRect(), Rect(0, 0, W, H));
    if (Shown.IsEmpty()) Shown = Rect(0, 0, 0, 0);
    if ((Shown.Left + Shown.Top) & 1) {
        if (Shown.Left > 0)
            --Shown.Left;
        else
            --Shown.Top;
    }
    const int OX = Shown.Left, OY = Shown.Top;
    auto Moved = [&](const TRect& R) { return OffsetRect(R, -OX, -OY); };
    FComposedSize = {Shown.Width(), Shown.Height()};

    // The parent's background as the control's canvas shows it now, kept for the fade.
    TBitmap32 B;
    B.SetSize(Shown.Width(), Shown.Height());
    B.Canvas().CopyRect(B.BoundsRect(), Canvas(), Shown);
    B.Canvas().Font().Assign(Font());
    TBitmap32 B0;
    B0.Assign(B);

    const bool Pressed = FState == bsDown || FState == bsExclusive;
    TMVButtonState Visual = btstDef;
    if (FState == bsDisabled)
        Visual = btstDis;
    else if (Pressed)
        Visual = btstDwn;
    else if (FMouseInControl)
        Visual = btstHot;

    TRect P;
    if (!FFlat) {
        DrawButtonFace(Skin, Visual, B, Moved(Rect(0, 0, W, H)));
        P = Rect(2, 2, W - 2, H - 2);
    } else {
        if (Pressed || (FMouseInControl && FState != bsDisabled) ||
            ComponentState().Contains(csDesigning)) {
            TRect R = Moved(Rect(0, 0, W, H));
            B.Canvas().DrawEdge(R, Pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
        P = Rect(1, 1, W - 1, H - 1);
    }
    if (Enabled() && FFocused) {
        B.Canvas().Font().SetColor(clWhite);
        B.Canvas().Brush().SetColor(clBlack);
        B.Canvas().DrawFocusRect(Moved(Inflated(P, -1)));
        B.Canvas().Font().Assign(Font());
    }
    B.Canvas().SetBkMode(TRANSPARENT);
    if (Pressed) P = Rect(P.Left + 1, P.Top + 1, P.Right + 1, P.Bottom + 1);
    P.Top += 1;

    // The content row: glyph box, caption box, arrow box, each measured at the origin.
    const std::string Caption = this->Caption();
    TRect CaptionBox;
    B.Canvas().DrawText(Caption, CaptionBox, DT_CALCRECT | DT_SINGLELINE);
    TRect GlyphBox = FGlyph->Width() > 0 ? Rect(0, 0, FGlyph->Width() + FSpacing, FGlyph->Height())
                                         : Rect(0, 0, 0, 16);
    TRect ArrowBox = FDropdownMenu ? Rect(0, 0, 9, 3) : Rect(0, 0, 0, 0);
    TRect C = Rect(0, 0, GlyphBox.Width() + CaptionBox.Width() + ArrowBox.Width(),
                   std::max({GlyphBox.Height(), CaptionBox.Height(), ArrowBox.Height()}));

    // A width the layout holds is not asked for again on every paint; it paints as it is.
    if (FAutoWidth && C.Width() + 12 != W && !WidthIsHeld(C.Width() + 12)) {
        SetWidth(C.Width() + 12);
        if (Width() != W) return;  // the new size brings a new paint
    }

    CenterRect(C, P, true, true);
    auto Place = [&](TRect& Box, int Left) {
        Box = Rect(Left, 0, Left + Box.Width(), Box.Height());
        CenterRect(Box, C, false, true);
    };
    Place(GlyphBox, C.Left);
    Place(CaptionBox, GlyphBox.Right);
    Place(ArrowBox, CaptionBox.Right);

    const std::string Text = FShowAccelChar && Enabled() ? Caption : RemoveAccelChar(Caption);
    const bool SkinnedDisabled = !FFlat && Visual == btstDis;
    FGlyph->SetMasterAlpha(SkinnedDisabled ? 128 : 256);
    FGlyph->DrawTo(B, GlyphBox.Left - OX, GlyphBox.Top - OY);
    if (SkinnedDisabled) B.Canvas().Font().SetColor(DisabledCaptionColor);
    TRect CaptionAt = Moved(CaptionBox);
    B.Canvas().DrawText(Text, CaptionAt, DT_SINGLELINE);
    if (FDropdownMenu)
        DrawDropdownArrow(B, ArrowBox.Left + 4 - OX, ArrowBox.Top - OY,
                          Color32(B.Canvas().Font().Color()));
    if (SkinnedDisabled) B.Canvas().Font().Assign(Font());
    if (!Enabled()) {
        B0.SetDrawMode(dmBlend);
        B0.SetMasterAlpha(128);
        B0.DrawTo(B, 0, 0);
    }
    B.DrawTo(Canvas(), OX, OY);
    FHoverTmr->SetEnabled(FMouseInControl);
}

}  // namespace morvane
