// TBigCheckListBox's painting: every row composed off screen and copied in one block, the
// header rule, and the four check box looks.

#include <cmath>

#include "core/SysUtils.h"
#include "foundation/MVColors.h"
#include "foundation/StringHelper.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/SystemInfo.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane {

namespace {

// Composes each row in a bitmap of its own: DrawItem picks the font and background colours, hands
// over to DrawHeader or DrawRowItem, and copies the result to the control's canvas. DrawRowItem
// works out the columns from the left, fills the selection, draws image and texts, and ends with
// DrawStateColumn, which leads to DrawCheckbox and from there, for thin flat boxes, to
// DrawThemedCheckbox. The layout metrics and FTextAreaWidth are only read here, so they must be
// current before a row is painted. The header rule is kept between paints and rebuilt by
// DrawHeader when its colours or width no longer match.
constexpr TColor kWhite = RGB(255, 255, 255);

// 100 / W × x or 40 / H × y, rounded to the nearest integer, a half to the even neighbour.
int RoundedPercent(double Scale, int Step) {
    return static_cast<int>(std::nearbyint(Scale * Step));
}

// The outline of a square of half-size D around (X, Y): left, top, right, bottom, back.
void OutlineSquare(TCanvas& C, int X, int Y, int D) {
    // Starts and ends at the bottom left corner, so the outline closes. It spans 2 × D + 1 pixels
    // each way (D = 5 gives 11) and uses whatever pen the caller has set.
    C.MoveTo(X - D, Y + D);
    C.LineTo(X - D, Y - D);
    C.LineTo(X + D, Y - D);
    C.LineTo(X + D, Y + D);
    C.LineTo(X - D, Y + D);
}

bool StartsWithHash(const std::string& Spec) {
    return !Spec.empty() && Spec.front() == '#';
}

}  // namespace

// --- The header rule --------------------------------------------------------------------------

// Built for the real colours and the width it is drawn with; a text area of 40 pixels or less
// leaves it empty (no rule is drawn).
void TBigCheckListBox::DrawHeaderLine() {
    const TColor Bc = MakeRealColor(Color());
    // These fields are what DrawHeader compares against. They are set before the early return
    // below, so an empty rule also counts as current and is not rebuilt for each header.
    FHeaderLineFont = MakeRealColor(Font().Color());
    FHeaderLineBack = Bc;
    FHeaderLineWidth = FTextAreaWidth;
    ++FHeaderLineBuilds;
    const TColor Rule = MakeRealColor(GetSysColor(27));
    const int W = FTextAreaWidth - 40;
    if (W <= 0) {
        FHeaderLine->SetSize(0, 0);
        return;
    }
    FHeaderLine->SetSize(W, 1);
    // A text area of 240 gives W = 200 and 0.5 percent per pixel: X = 50 mixes at 25, and the last
    // pixel's 99.5 rounds to 100.
    const double Scale = 100.0 / W;
    for (int X = 0; X < W; ++X)
        FHeaderLine->SetPixel(X, 0, Color32(MixCol(Rule, Bc, RoundedPercent(Scale, X))));
}

// --- Rows -------------------------------------------------------------------------------------

void TBigCheckListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    const int W = Rect.Width(), H = Rect.Height();
    if (W <= 0 || H <= 0) return;
    TBitmap32 B(W, H);
    TCanvas C(B);
    C.SetFont(Font());
    const bool Header = IsHeader(Index);
    // A header is painted in the plain colours even when the state passed in says it is selected.
    const bool Selected = !Header && State.Contains(odSelected);
    const TColor FontColor = Selected ? FFontSelColor : Font().Color();
    const TColor Back = Selected ? FSelColor : Color();
    C.Brush().SetColor(Back);
    C.Font().SetColor(FontColor);
    // The brush and font take the colours as set; mixing and the header rule's comparison need the
    // real ones.
    const TColor Fc = MakeRealColor(FontColor), Bc = MakeRealColor(Back);
    // A fault inside the composition ends it; what was composed is still shown.
    try {
        if (Header)
            DrawHeader(C, Index, W, H, Fc, Bc);
        else
            DrawRowItem(C, B, Index, W, H, State, Fc, Bc);
    } catch (const std::exception&) {
    }
    Canvas().CopyRect(Rect, B, B.BoundsRect());
}

// Works upwards from the row's bottom edge, so extra height ends up above the caption.
void TBigCheckListBox::DrawHeader(TCanvas& C, int Index, int W, int H, TColor Fc, TColor Bc) {
    C.FillRect({0, 0, W, H});
    if (Fc != FHeaderLineFont || Bc != FHeaderLineBack || FTextAreaWidth != FHeaderLineWidth)
        DrawHeaderLine();
    // The rule is one pixel high: with H = 30 and FHeaderBottom = 6 it fills row 23.
    if (!FHeaderLine->Empty())
        C.CopyRect({0, H - 1 - FHeaderBottom, FHeaderLine->Width(), H - FHeaderBottom},
                   *FHeaderLine, FHeaderLine->BoundsRect());
    C.Font().SetColor(MixCol(Fc, kWhite, 10));
    C.Font().SetStyle({fsBold});
    C.Brush().SetStyle(bsClear);
    // Measured after the bold style is set, since the caption is drawn bold. With H = 30, Th = 13,
    // FPaddingY = 4 and FHeaderBottom = 6 the caption starts at 7 and ends at 20, just above the
    // rule.
    const int Th = C.TextHeight("Wq");
    C.TextOut(FMarginX + FCheckGap + GetIndent(Index), H - FPaddingY - Th - FHeaderBottom,
              GetItemCaption(Index));
    C.Font().SetStyle({});
}

void TBigCheckListBox::DrawRowItem(TCanvas& C, TBitmap32& B, int Index, int W, int H,
                                   TOwnerDrawState State, TColor Fc, TColor Bc) {
    const bool Selected = State.Contains(odSelected);
    const std::string S = Items().Strings(Index);
    const std::string Caption = ParamX(S, SepChar, 2);
    // Only the part before the dash names the image; "4-2" gives "4" here, and DrawStateColumn
    // reads the "2".
    const std::string Spec = ParamX(ParamX(S, SepChar, 1), "-", 1);
    const bool Hash = StartsWithHash(Spec);
    const int Indent = GetIndent(Index);
    int StateW = 0, StateGap = 0;
    // State images take precedence over check boxes. The column is reserved even for an item whose
    // check box is hidden, so captions stay aligned.
    if (FStateImageList) {
        StateW = FStateImageList->Width();
        StateGap = FDetailList ? FCheckGap + 3 : FCheckGap - 3;
    } else if (FCheckboxes) {
        StateW = 12;
        StateGap = FCheckGap;
    }
    const int ImageW = FImageList ? FImageList->Width() : 0;
    // With FMarginX = 8, a check box (12 + 10), 16-pixel images, FImageGap = 8 and no indent, the
    // text starts at 54. TextW also takes off the right margin: 300 - 62 = 238.
    const int XText = FMarginX + StateW + StateGap + ImageW + FImageGap + Indent;
    const int TextW =
        FTextAreaWidth - (2 * FMarginX + StateW + StateGap + ImageW + FImageGap + Indent);
    const TRect R{0, 0, W, H};

    // The selection's rectangle: a small list without full-row selection marks the caption.
    TRect Sel = R;
    if (FSmallList && !FFullRowSelect) {
        C.Font().SetStyle({});
        const TSize T = GetTextSizeEx(&C, TextW, Caption);
        Sel = InflateRect(TRect{XText, 2, XText + T.cx, 2 + T.cy}, 2, 2);
        // The whole row gets the control's background first, because Sel covers only the caption
        // and the rest of the bitmap would stay unpainted.
        C.Brush().SetColor(Color());
        C.FillRect(R);
        C.Brush().SetColor(Bc);
    }
    if (FXPSelection && Selected) {
        const int SelH = Sel.Bottom - Sel.Top;
        const TColor High = MakeRealColor(clHighlight);
        const double Scale = SelH > 0 ? 40.0 / SelH : 0.0;
        for (int Y = 0; Y <= SelH; ++Y) {
            C.Pen().SetColor(MixCol(High, kWhite, RoundedPercent(Scale, Y)));
            C.MoveTo(Sel.Left, Sel.Top + Y);
            C.LineTo(Sel.Right, Sel.Top + Y);
        }
    } else {
        C.FillRect(Sel);
    }

    if (FImageList) DrawImage(C, B, Spec, W, H, FMarginX + StateW + StateGap + Indent);

    if (!FSmallList) {
        const TColor Bright = MixCol(Fc, Bc, 10), Dim = MixCol(Fc, Bc, 30);
        // Text is drawn without a background of its own, which would cover the selection fill or
        // gradient.
        C.SetBkMode(TRANSPARENT);
        C.Brush().SetStyle(bsClear);
        // Bold captions swap the emphasis: the caption takes a mixed colour and the description
        // the full one, the reverse of the plain look.
        if (FBoldCaptions && !Hash) {
            C.Font().SetStyle({fsBold});
            C.Font().SetColor(Selected ? Bright : Dim);
        } else {
            C.Font().SetColor(Fc);
            C.Font().SetStyle(Hash ? TFontStyles{fsBold} : TFontStyles{});
        }
        // A caption with "#" icons starts where the state column ends, as DrawImage puts those
        // icons at the right and leaves the image column free.
        if (Hash)
            C.TextOut(FMarginX + StateW + Indent, FPaddingY + FTagPadding / 2 - 2, Caption);
        else
            C.TextOut(XText, FPaddingY, Caption);
        // The height is taken in the regular style, so the second line sits at the same place
        // under bold and plain captions.
        C.Font().SetStyle({});
        int Th = C.TextHeight("Wq");
        if (FDetailList) {
            C.Font().SetColor(FBoldCaptions && !Hash ? Fc : Selected ? Bright : Dim);
            // The first right text is left out here because the three icons occupy that corner;
            // the second one below is still drawn.
            if (!Hash) {
                const std::string Right1 = ParamX(S, SepChar, 5);
                C.TextOut(W - FMarginX - C.TextWidth(Right1), FPaddingY, Right1);
            }
            Th += 1;
            const std::string Description = ParamX(S, SepChar, 3);
            if (Hash)
                C.TextOut(FMarginX + StateW + Indent,
                          FPaddingY + Th + FDetailGap + FTagPadding / 2 - 1, Description);
            else
                C.TextOut(XText, FPaddingY + Th + FDetailGap, Description);
            const std::string Right2 = ParamX(S, SepChar, 6);
            C.TextOut(W - FMarginX - C.TextWidth(Right2), FPaddingY + Th + FDetailGap, Right2);
        } else {
            C.Font().SetColor(FBoldCaptions ? Fc : MixCol(Fc, Bc, Selected ? 20 : 45));
            TextOutEx(&C, XText, FPaddingY + Th + FDetailGap, TextW, ParamX(S, SepChar, 3));
            C.Font().SetColor(Fc);
        }
    } else {
        C.SetBkMode(TRANSPARENT);
        C.Brush().SetStyle(bsClear);
        TextOutEx(&C, XText, FFullRowSelect ? 3 : 2, TextW, Caption);
    }

    // Text drawing left the brush clear, so it is made solid again. Sel is reused, so a small list
    // without full-row selection frames just the caption.
    if (!FXPSelection && State.Contains(odFocused)) {
        C.Brush().SetStyle(bsSolid);
        C.DrawFocusRect(Sel);
    }
    // Being last matters: a state index that fails to convert ends the composition, and everything
    // drawn above is already in the bitmap.
    DrawStateColumn(C, Index, H);
}

void TBigCheckListBox::DrawStateColumn(TCanvas& C, int Index, int H) {
    const int Indent = GetIndent(Index);
    if (FStateImageList) {
        // Placed by the image list's height in a detail list; without an image list by the
        // state image's own height.
        const int StateH = FStateImageList->Height();
        // With a 32-pixel image list, 16-pixel state images and FPaddingY = 4 this gives 8 + 4 + 2
        // = 14. Other lists centre the state image in the row.
        const int Y =
            FDetailList && !FSmallList
                ? ((FImageList ? FImageList->Height() : StateH) - StateH) / 2 + FPaddingY + 2
                : (H - StateH) / 2;
        const std::string Image = ParamX(Items().Strings(Index), SepChar, 1);
        const std::size_t Dash = Image.find('-');
        // A missing or non-numeric index is a conversion error: no state image.
        const int StateIndex =
            StrToInt(Dash == std::string::npos ? std::string() : Image.substr(Dash + 1));
        FStateImageList->Draw(C, FMarginX + Indent, Y, StateIndex, true);
    } else if (FCheckboxes && GetCheckboxVisible(Index)) {
        // DrawCheckbox takes the centre of the box, hence half of the 12-pixel column.
        // DrawThemedCheckbox makes up for the 1 taken off here in a normal list.
        DrawCheckbox(C, FMarginX + Indent + 6, FSmallList ? H / 2 : H / 2 - 1, GetCheck(Index),
                     GetItemEnabled(Index));
    }
}

// --- Check boxes ------------------------------------------------------------------------------

void TBigCheckListBox::DrawCheckbox(TCanvas& C, int X, int Y, bool Checked, bool Enabled) {
    // FFatCheckboxes counts only together with FFlatCheckboxes; without the latter the raised-edge
    // box below is drawn either way.
    if (FFlatCheckboxes && FFatCheckboxes) {
        C.Pen().SetColor(GetSysColor(8));
        OutlineSquare(C, X, Y, 6);
        OutlineSquare(C, X, Y, 5);
    } else if (FFlatCheckboxes) {
        // The themed element includes the check mark, so nothing is left to draw; false means no
        // theme is active and the box is drawn by hand.
        if (DrawThemedCheckbox(&C, X - 7, Y - 7, Checked, Enabled)) return;
        C.Pen().SetColor(GetSysColor(16));
        OutlineSquare(C, X, Y, 5);
    } else {
        C.MoveTo(X - 6, Y + 6);
        C.Pen().SetColor(GetSysColor(16));
        C.LineTo(X - 6, Y - 6);
        C.LineTo(X + 6, Y - 6);
        C.Pen().SetColor(GetSysColor(22));
        C.LineTo(X + 6, Y + 6);
        C.LineTo(X - 6, Y + 6);
        C.MoveTo(X - 5, Y + 5);
        C.Pen().SetColor(GetSysColor(21));
        C.LineTo(X - 5, Y - 5);
        C.LineTo(X + 5, Y - 5);
        C.Pen().SetColor(GetSysColor(22));
        C.LineTo(X + 5, Y + 5);
        C.LineTo(X - 5, Y + 5);
        // The right edges start at the top right corners and paint them in their own colour; these
        // two pixels give the corners back to the top edges.
        C.SetPixels(X + 6, Y - 6, GetSysColor(16));
        C.SetPixels(X + 5, Y - 5, GetSysColor(21));
    }
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(GetSysColor(Enabled ? 5 : 22));
    // Right and bottom are exclusive, so this fills 9 × 9 pixels, just inside the half-size 5
    // outline.
    C.FillRect({X - 4, Y - 4, X + 5, Y + 5});
    if (!Checked) return;
    C.Pen().SetColor(GetSysColor(8));
    // Three copies of the same stroke, each one pixel lower, make the check mark three pixels
    // thick.
    for (int D = 0; D < 3; ++D) {
        C.MoveTo(X - 3, Y - 1 + D);
        C.LineTo(X - 1, Y + 1 + D);
        C.LineTo(X + 4, Y - 4 + D);
    }
}

bool TBigCheckListBox::DrawThemedCheckbox(HDC DC, int Left, int Top, bool Checked, bool Enabled) {
    if (!FThemeServices->ThemesAvailable() || !FThemeServices->GetThemesEnabled()) return false;
    const TThemedButton Part =
        Checked ? (Enabled ? tbCheckBoxCheckedNormal : tbCheckBoxCheckedDisabled)
                : (Enabled ? tbCheckBoxUncheckedNormal : tbCheckBoxUncheckedDisabled);
    // For H = 40 a normal list passes Top = 12 and a small one 13; both end up at 13.
    const int T = FSmallList ? Top : Top + 1;
    FThemeServices->DrawElement(DC, FThemeServices->GetElementDetails(Part),
                                {Left, T, Left + 16, T + 16});
    return true;
}

}  // namespace morvane
