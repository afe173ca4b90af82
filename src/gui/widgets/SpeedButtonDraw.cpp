// TSpeedButton painting: the frame of the state (classic bevels or the themed push button),
// the glyph image of the state and the caption.

#include "gfx/Color32.h"
#include "gfx/Graphic.h"
#include "gui/widgets/SpeedButton.h"

namespace morvane {
namespace {

// The down (not pressed) button's well: every other pixel lighter, as the classic look has it.
void FillChecked(TCanvas& C, const TRect& R) {
    // Parity of the coordinates makes the checks: (2, 2) gets the face colour, (3, 2) the
    // highlight. Right and Bottom are exclusive.
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            C.SetPixels(X, Y, ((X + Y) & 1) ? clBtnHighlight : clBtnFace);
}

bool HasTransparentPixels(const TBitmap32& B) {
    // One pixel below full alpha is enough to end the scan; an opaque image is read to the end.
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (AlphaComponent(B.GetPixel(X, Y)) < 255) return true;
    return false;
}

int GlyphIndex(TSpeedButtonState State) {
    // The index can lie beyond the images the glyph has; PaintGlyph checks it against FNumGlyphs.
    switch (State) {
        case TSpeedButtonState::Up:
            return 0;
        case TSpeedButtonState::Disabled:
            return 1;
        case TSpeedButtonState::Pressed:
            return 2;
        case TSpeedButtonState::Exclusive:
            return 3;
    }
    return 0;
}

}  // namespace

void TSpeedButton::Paint() {
    // Windowless, the button does not hear WM_THEMECHANGED: one given its parent while themes
    // were off is asked at its first paint with them on (the parent repaints it then).
    if (!FThemeLink.Asked()) {
        // The handshake comes before any drawing because Themed() decides the frame and the offset
        // below. It may also free the button, and then painting must stop.
        const TLiveToken Alive = LiveToken();
        FThemeLink.ThemeChanged(*this);
        if (!Alive.Alive()) return;
    }
    TCanvas& C = Canvas();
    // Set anew at each paint, since PaintCaption recolours the canvas font for a disabled classic
    // button.
    C.SetFont(Font());
    // Read once, so that frame, glyph and caption show the same state.
    const TSpeedButtonState State = ButtonState();
    PaintFrame(C, State);
    TRect GlyphR, TextR;
    LayoutRects(GlyphR, TextR);
    const bool Sunk = State == TSpeedButtonState::Pressed || State == TSpeedButtonState::Exclusive;
    // The classic look moves the contents with the sunken face: a glyph at (4, 3) is drawn at (5,
    // 4).
    if (Sunk && !Themed()) {
        GlyphR = OffsetRect(GlyphR, 1, 1);
        TextR = OffsetRect(TextR, 1, 1);
    }
    PaintGlyph(C, GlyphR, State);
    PaintCaption(C, TextR, State);
}

void TSpeedButton::PaintFrame(TCanvas& C, TSpeedButtonState State) {
    const TRect R = ClientRect();
    const bool Sunk = State == TSpeedButtonState::Pressed || State == TSpeedButtonState::Exclusive;
    // Disabling does not clear FMouseInControl, so the state is tested as well.
    const bool Hot = FMouseInControl && State != TSpeedButtonState::Disabled;
    if (Themed()) {
        // A flat button shows its face only while hot or down.
        if (FFlat && !Sunk && !Hot) return;
        // The first match wins, so a down button under the pointer is drawn pressed, not hot.
        // Pressed and Exclusive share one part.
        const TThemedButton Part = State == TSpeedButtonState::Disabled ? tbPushButtonDisabled
                                   : Sunk                               ? tbPushButtonPressed
                                   : Hot                                ? tbPushButtonHot
                                                                        : tbPushButtonNormal;
        const TThemeServices& Services = ThemeServices();
        Services.DrawElement(&C, Services.GetElementDetails(Part), R);
        return;
    }
    // Only a flat, transparent button skips the fill and leaves what is already behind it.
    if (!FFlat || !FTransparent) FillRect(&C, R, clBtnFace);
    TRect Edge = R;
    if (FFlat) {
        if (Sunk)
            C.DrawEdge(Edge, BDR_SUNKENOUTER, BF_RECT);
        else if (Hot)
            C.DrawEdge(Edge, BDR_RAISEDINNER, BF_RECT);
        // Inset by the one pixel edge, so a 23 by 22 button gets a 21 by 20 well; the two pixel
        // edge of the other branch leaves 19 by 18.
        if (State == TSpeedButtonState::Exclusive) FillChecked(C, InflateRect(R, -1, -1));
        return;
    }
    C.DrawEdge(Edge, Sunk ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (State == TSpeedButtonState::Exclusive) FillChecked(C, InflateRect(R, -2, -2));
}

void TSpeedButton::PaintGlyph(TCanvas& C, const TRect& R, TSpeedButtonState State) {
    const TSize Size = GlyphSize();
    if (Size.cx == 0 || Size.cy == 0) return;
    int Index = GlyphIndex(State);
    // With 2 images a disabled button has its own (index 1), while a pressed one (index 2) falls
    // back to the up image.
    const bool OwnImage = Index < FNumGlyphs;
    if (!OwnImage) Index = 0;
    TBitmap32 Image(Size.cx, Size.cy);
    // The image is copied out so that transparency and the key colour are judged for it alone.
    // Image 2 of width 16 starts at column 32.
    for (int Y = 0; Y < Size.cy; ++Y)
        for (int X = 0; X < Size.cx; ++X)
            Image.SetPixel(X, Y, FGlyph.GetPixel(Index * Size.cx + X, Y));
    const bool Keyed = !HasTransparentPixels(Image);
    const TColor32 Key = Image.GetPixel(0, Size.cy - 1);
    if (State != TSpeedButtonState::Disabled || OwnImage) {
        DrawPicturePixels(C, R, Image, Keyed ? pbColorKey : pbAlpha, Key);
        return;
    }
    // Greyed: the image's shape embossed, a highlight one pixel down and right of the shadow.
    TBitmap32 Shape(Size.cx, Size.cy);
    for (int Y = 0; Y < Size.cy; ++Y)
        for (int X = 0; X < Size.cx; ++X) {
            const TColor32 P = Image.GetPixel(X, Y);
            // The embossed shape has no half tones: without a key colour, alpha 128 and above
            // counts as solid and anything lower as empty.
            const bool Ink = Keyed ? P != Key : AlphaComponent(P) >= 128;
            Shape.SetPixel(X, Y, Ink ? 0xFF000000u : 0u);
        }
    // The highlight goes first, so the shadow covers it where they overlap and only its lower
    // right rim stays visible.
    for (const auto& [Offset, Color] :
         {std::pair{1, TColor(clBtnHighlight)}, std::pair{0, TColor(clBtnShadow)}}) {
        // Full alpha is forced on so that pbAlpha draws the ink solid, while the zero pixels leave
        // the face showing.
        const TColor32 Ink = Color32(Color) | 0xFF000000u;
        TBitmap32 Layer(Size.cx, Size.cy);
        for (int Y = 0; Y < Size.cy; ++Y)
            for (int X = 0; X < Size.cx; ++X) Layer.SetPixel(X, Y, Shape.GetPixel(X, Y) ? Ink : 0u);
        DrawPicturePixels(C, OffsetRect(R, Offset, Offset), Layer, pbAlpha);
    }
}

void TSpeedButton::PaintCaption(TCanvas& C, TRect R, TSpeedButtonState State) {
    const std::string Text = Caption();
    if (Text.empty()) return;
    const unsigned Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // Keeps the text from painting a background box over the face or the checks.
    C.SetBkMode(TRANSPARENT);
    if (State != TSpeedButtonState::Disabled) {
        C.DrawText(Text, R, Format);
        return;
    }
    if (Themed()) {
        const TThemeServices& Services = ThemeServices();
        Services.DrawText(&C, Services.GetElementDetails(tbPushButtonDisabled), Text, R, Format);
        return;
    }
    // As with the glyph, the offset highlight is drawn before the shadow text that must lie on
    // top.
    TRect Shadow = OffsetRect(R, 1, 1);
    C.Font().SetColor(clBtnHighlight);
    C.DrawText(Text, Shadow, Format);
    C.Font().SetColor(clBtnShadow);
    C.DrawText(Text, R, Format);
}

}  // namespace morvane
