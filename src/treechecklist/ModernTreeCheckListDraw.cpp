// Painting the tree into the base control's drawing bitmap.
//
// Back to front: sections in order; in a section its rule, its caption, then its items; in an
// item its frame, check box, glyph, caption highlight, caption, Caption2, roll button, then its
// sub-item list frame and sub-items, or its rolled-in text. Items and sub-items register their
// clickable rectangles (content coordinates) as they paint.
//
// The bitmap may hold only the part of the tree its form shows (the base control's DrawOrigin):
// the tree is laid out at the whole interior's width, DY takes the origin's y off as well as the
// offset, and every element draws shifted left by the origin's x (DX below). The rectangles stay
// in content coordinates, so hit tests do not depend on the part held.

#include <algorithm>
#include <cmath>

#include "foundation/MVColors.h"
#include "gui/kernel/SystemInfo.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

namespace {

constexpr TColor32 kHighlight = 0xFF407AD5;
constexpr TColor kHighlightText = TColor(0xFFFFFF);
constexpr TColor32 kRuleBlue = 0xFF3D95FF;
// The line-height sample: one line of "Zy" in the current face.
constexpr std::string_view kLineSample = "Zy";
constexpr int kLineSampleWidth = 200;

const TPosValues& S = SectionLayout;
const TPosValues& I = ItemLayout;
const TPosValues& B = SubItemLayout;

int LineHeight(TModernTreeCheckList& Tree, TTCLTextWeight Weight) {
    return GetTextSizeEx(Tree.TextMeasure(Weight), kLineSampleWidth, kLineSample).cy;
}

// How far left of the whole interior's x the bitmap's x lies.
int DrawShiftX(const TModernTreeCheckList& Tree) {
    return -Tree.DrawOrigin().X;
}

// The selected caption: blue behind it, white text, and the focus rectangle once keys are used.
// The caller restores the font colour after drawing the caption.
void HighlightCaption(TModernTreeCheckList& Tree, TBitmap32& Bitmap, TCanvas& Canvas,
                      const TRect& R) {
    Bitmap.FillRectS(R, kHighlight);
    Canvas.Font().SetColor(kHighlightText);
    if (!Tree.ShowFocusRect()) return;
    // The rectangle's dots fall on every other pixel of the whole interior, so a part held
    // draws them through a canvas whose coordinates are the whole interior's.
    const TPoint O = Tree.DrawOrigin();
    TCanvas Whole;
    Whole.Attach(&Bitmap, {-O.X, -O.Y}, Bitmap.BoundsRect());
    Whole.DrawFocusRect(OffsetRect(R, O.X, O.Y));
}

}  // namespace

// --- The control ------------------------------------------------------------------------------

void TModernTreeCheckList::Draw() {
    if (FUpdateCount > 0) return;
    InitializeTCLGraphics(*FGraphics);
    if (FGraphics->Complete) {
        // The rectangles describe exactly this paint. Emptied only here, after the tests above:
        // a paint that draws nothing leaves the old picture, and its rectangles with it.
        FMouseRects->Clear();
        TBitmap32& Target = Bitmap();
        // Laid out again only when something moved (see …Layout.cpp); CalcExtents places every
        // element too, so CalcAbsYPositions would add nothing. The width is the whole
        // interior's, which the bitmap has only when it holds the whole tree.
        const int Width = InteriorSize().cx - GetSystemMetrics(SM_CXVSCROLL);
        std::array<TSize, TCLGlyphCount> GlyphSizes;
        for (int G = 0; G < TCLGlyphCount; ++G) {
            const TBitmap32& Glyph = FGraphics->Glyph(TTCLGlyph(G));
            GlyphSizes[std::size_t(G)] = {Glyph.Width(), Glyph.Height()};
        }
        if (!FLayoutValid || Width != FLayoutWidth || GlyphSizes != FLayoutGlyphSizes) {
            FSections->CalcExtents(Width);
            FLayoutValid = true;
            FLayoutWidth = Width;
            FLayoutGlyphSizes = GlyphSizes;
        }
        FSections->Draw(Target, -FOffsetY - DrawOrigin().Y, 0, Target.Height());
    }
    UpdateScrollBarY();
}

TCanvas& TModernTreeCheckList::SelectTextFont(TBitmap32& Target, TTCLTextWeight Weight) {
    TCanvas& Canvas = Target.Canvas();
    Canvas.Font().Assign(Font());
    if (Weight == TTCLTextWeight::Bold)
        Canvas.Font().SetStyle(Font().Style() + TFontStyles{fsBold});
    Canvas.SetBkMode(TRANSPARENT);
    return Canvas;
}

// --- Sections ---------------------------------------------------------------------------------

void TModernTreeCheckListSectionList::Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom) {
    for (TModernTreeCheckListSection* Section : *this)
        Section->Draw(Bitmap, DY, ClipTop, ClipBottom);
}

void TModernTreeCheckListSection::Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom) {
    // Sections and their captions are always painted and left to clipping; the visible-band
    // test is per item.
    if (FShowCaption) {
        InitializeSectionLine();
        TCanvas& Canvas = FTree->SelectTextFont(Bitmap, TTCLTextWeight::Bold);
        const int DX = DrawShiftX(*FTree);
        const int X = FAbsXPos + DX + S[pdLeft], Y = FAbsYPos + DY + S[pdTop];
        if (const TBitmap32* Line = FTree->Graphics().SectionLine.get())
            Line->DrawTo(Bitmap, FAbsXPos + DX, Y + FCaptionSize.cy + S[pdBottom]);
        // Wrapped at Width − pdRight, while the layout measured it at Width − pdLeft − pdRight.
        TextOutEx(&Canvas, X, Y, FWidth - S[pdRight], FCaption);
    }
    // Items lie top to bottom, so only those that meet the band are visited: the first is found
    // by halving, and the walk ends below the band. The control's Draw has emptied the
    // rectangle list, so the items passed over have no rectangles to drop.
    int Lo = 0, Hi = FItems.Count();
    while (Lo < Hi) {
        const int Mid = Lo + (Hi - Lo) / 2;
        const TModernTreeCheckListItem* Item = FItems.Get(Mid);
        if (Item->AbsYPos() + Item->Height() + DY < ClipTop)
            Lo = Mid + 1;
        else
            Hi = Mid;
    }
    for (int Index = Lo; Index < FItems.Count(); ++Index) {
        TModernTreeCheckListItem* Item = FItems.Get(Index);
        if (Item->AbsYPos() + DY > ClipBottom) break;
        Item->Draw(Bitmap, DY, ClipTop, ClipBottom);
    }
}

void TModernTreeCheckListSection::InitializeSectionLine() {
    TTCLGraphics& Graphics = FTree->Graphics();
    if (!Graphics.SectionLine) return;
    TBitmap32& Line = *Graphics.SectionLine;
    const TColor32 Back = Color32(MakeRealColor(FTree->BackColor()));
    // All sections share the rule: it is rebuilt only for another width or background.
    if (Line.Width() == FWidth && Graphics.SectionLineBack == Back) return;
    Graphics.SectionLineBack = Back;
    Line.SetSize(FWidth, 1);
    Line.Clear(Back);
    const double Step = 255.0 / FWidth;
    for (int X = 0; X < FWidth; ++X) {
        // Nearest, halves to even: the default rounding mode.
        const int W = int(std::nearbyint(X * Step));
        Line.SetPixel(X, 0, CombineReg(Back, kRuleBlue, W));
    }
}

// --- Items ------------------------------------------------------------------------------------

void TModernTreeCheckListItem::Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom) {
    TMouseRectList& Rects = FTree->MouseRects();
    Rects.DeleteAllWithOwner(this);
    if (FAbsYPos + FHeight + DY < ClipTop || FAbsYPos + DY > ClipBottom) return;

    TTCLGraphics& Graphics = FTree->Graphics();
    TCanvas& Canvas = FTree->SelectTextFont(Bitmap, TTCLTextWeight::Bold);
    const bool OwnSelection = FSelected && FSelPart == this;
    const int DX = DrawShiftX(*FTree);
    // Every painted item gets its frame; only the selected one shows it.
    DrawTCLGraphicTo(Bitmap, OffsetRect(BoundsRect(), DX, DY), Graphics,
                     OwnSelection ? tcleXSelOuter : tcleSelOuter, FSelected ? 255 : 0);
    Rects.Add(this, pieBody, BoundsRect(), 0);

    const TSize Check = GetCheckboxSize();
    const int LineH = LineHeight(*FTree, TTCLTextWeight::Bold);
    const int X0 = FAbsXPos + I[spLeft];
    const int X1 = X0 + Check.cx + I[pdLeft];
    const int X2 = FGlyph.empty() ? X1 : X1 + FGlyphBitmap.Width() + GlyphGap;
    const TBitmap32& Roll = Graphics.Glyph(GetRollGlyph());
    const int XRoll = FAbsXPos + FWidth - I[spRight] - Roll.Width();
    const int YText = FAbsYPos + DY + I[spTop];
    const int YCheck = Check.cy < LineH ? YText + (LineH - Check.cy) / 2 + 1 : YText + 1;
    const int YGlyph = YText + (LineH - FGlyphBitmap.Height()) / 2;
    const int YRoll = FAbsYPos + DY + I[spTop] - 1;
    FCaptionRect = {X2, YText - DY, X2 + FCaptionSize.cx, YText - DY + FCaptionSize.cy};

    const TBitmap32& Box =
        Graphics.Glyph(FEnabled ? ItemCheckGlyphs[GetCheckedEx()] : tclgDisabled);
    Box.DrawTo(Bitmap, X0 + DX, YCheck);
    Rects.Add(this, pieCheckbox,
              {X0 - 1, YCheck - DY - 2, X0 + Box.Width() + 3, YCheck - DY + Box.Height() + 3}, 3);
    if (!FGlyph.empty()) FGlyphBitmap.DrawTo(Bitmap, X1 + DX, YGlyph);

    const int Available = GetAvailableCaptionWidth();
    if (OwnSelection)
        HighlightCaption(
            *FTree, Bitmap, Canvas,
            {X2 + DX - 2, YText - 1, X2 + DX + FCaptionSize.cx + 3, YText + FCaptionSize.cy + 2});
    TextOutEx(&Canvas, X2 + DX, YText, FCaptionSize.cx, FCaption);
    if (OwnSelection) Canvas.Font().SetColor(FTree->Font().Color());
    // Caption2 ends where the available width ends; it is never highlighted.
    TextOutEx(&Canvas, X2 + DX + Available - FCaption2Size.cx, YText, FCaption2Size.cx, FCaption2);
    Rects.Add(this, pieMainText,
              {X1 - 1, YText - DY - 2, X2 + FCaptionSize.cx + 3, YText - DY + FCaptionSize.cy + 2},
              3);

    Roll.DrawTo(Bitmap, XRoll + DX, YRoll);
    Rects.Add(this, pieRollGlyph,
              {XRoll - 1, YRoll - DY - 1, XRoll + Roll.Width() + 2, YRoll - DY + Roll.Height() + 2},
              3);

    if (!FRolledIn) {
        FSubItems.Draw(Bitmap, DY, ClipTop, ClipBottom);
    } else {
        TCanvas& Plain = FTree->SelectTextFont(Bitmap, TTCLTextWeight::Plain);
        TextOutEx(&Plain, X2 + DX, FRolledInTextY + DY, FRolledInTextSize.cx, FRolledInText);
    }
}

// --- Sub-items --------------------------------------------------------------------------------

void TModernTreeCheckListSubItemList::Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom) {
    DrawTCLGraphicTo(Bitmap, OffsetRect(BoundsRect(), DrawShiftX(*FTree), DY), FTree->Graphics(),
                     tcleSelInner, FItem->Selected() ? 255 : 0);
    // No visible-band test: the item that owns the list was in the band.
    for (TModernTreeCheckListSubItem* SubItem : *this)
        SubItem->Draw(Bitmap, DY, ClipTop, ClipBottom);
}

void TModernTreeCheckListSubItem::Draw(TBitmap32& Bitmap, int DY, int, int) {
    TMouseRectList& Rects = FTree->MouseRects();
    Rects.DeleteAllWithOwner(this);
    TCanvas& Canvas = FTree->SelectTextFont(Bitmap, TTCLTextWeight::Plain);

    const TSize Check = GetCheckboxSize();
    const int LineH = LineHeight(*FTree, TTCLTextWeight::Plain);
    const int DX = DrawShiftX(*FTree);
    const int X = FAbsXPos;
    const int XText = FAbsXPos + Check.cx + B[pdLeft];
    const int YText = FAbsYPos + DY;
    // Unlike an item's, a box as tall as the line gets no extra pixel.
    const int YCheck = Check.cy < LineH ? YText + (LineH - Check.cy) / 2 + 1 : YText;

    const TBitmap32& Box =
        FTree->Graphics().Glyph(FCheckEnabled ? SubItemCheckGlyphs[FChecked] : tclgEmpty);
    Box.DrawTo(Bitmap, X + DX, YCheck);
    Rects.Add(this, pieCheckbox,
              {X - 1, YCheck - DY - 2, X + Box.Width() + 3, YCheck - DY + Box.Height() + 2}, 4);

    const int Available = GetAvailableCaptionWidth();
    const bool OwnSelection = FItem->Selected() && FItem->SelPart() == this;
    if (OwnSelection)
        HighlightCaption(*FTree, Bitmap, Canvas,
                         {XText + DX - 2, YText - 2, XText + DX + FCaptionSize.cx + 2,
                          YText + FCaptionSize.cy + 2});
    TextOutEx(&Canvas, XText + DX, YText, FCaptionSize.cx, FCaption);
    if (OwnSelection) Canvas.Font().SetColor(FTree->Font().Color());
    if (FDrawCount)
        TextOutEx(&Canvas, XText + DX + Available - FCaption2Size.cx, YText, FCaption2Size.cx,
                  FCaption2);
    // Spans the whole available width, Caption2 included.
    Rects.Add(this, pieMainText,
              {XText - 1, YText - DY - 2, XText + Available, YText - DY + FCaptionSize.cy + 2}, 4);
}

}  // namespace morvane
