// TTransparentGroupBox: construction, published properties, the geometry, painting and the
// unit.

#include "panels/TransparentGroupBox.h"

#include <algorithm>

#include "foundation/MVColorMixer.h"
#include "gui/kernel/SystemInfo.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

namespace {

// The caption sits 12 pixels in, its gap starts 2 pixels before it and is 4 pixels wider.
constexpr int kCaptionX = 12, kGapX = 10, kGapExtra = 4;
// RoundRect takes the width and height of the corner ellipse, so 6 gives a corner radius of 3
// pixels.
constexpr int kCorner = 6;

}  // namespace

TTransparentGroupBox::TTransparentGroupBox(TComponent* AOwner)
    : TGraphicControl(AOwner), FPen(std::make_unique<TPen>()) {
    TControlStyle Style = ControlStyle();
    Style.Include(csReplicatable);
    SetControlStyle(Style);
    SetBounds(Left(), Top(), 65, 65);
    // From here on a pen change repaints the box. The handler holds a bare this, which is why the
    // destructor detaches it.
    FPen->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
}

TTransparentGroupBox::~TTransparentGroupBox() {
    // FPen is destroyed only after this body, so a change it reported then would reach a box
    // already being torn down.
    FPen->OnChange = nullptr;
}

const TClassInfo& TTransparentGroupBox::ClassInfo() {
    using C = TTransparentGroupBox;
    // Caption has the default "", so an empty one is not stored. Pen has only a getter returning a
    // reference: edits go into the held pen and repaint through its handler.
    static const TClassInfo Info = TClassInfo::Make<C, TGraphicControl>(
        "TTransparentGroupBox",
        // The caption is drawn in the control's font, which is not published.
        prop::PublishOnly(
            ClassInfoOf<TGraphicControl>(),
            {"Name",       "Tag",         "Left",           "Top",         "Width",
             "Height",     "Align",       "Anchors",        "Constraints", "Enabled",
             "Visible",    "ShowHint",    "ParentShowHint", "DragKind",    "DragCursor",
             "DragMode",   "OnMouseDown", "OnMouseMove",    "OnMouseUp",   "OnContextPopup",
             "OnDragOver", "OnDragDrop",  "OnStartDrag",    "OnEndDrag",   "OnStartDock",
             "OnEndDock"},
            {
                prop::Str("Caption", &C::Caption, &C::SetCaption, ""),
                prop::Object("Pen", [](C& Box) -> TPen& { return Box.Pen(); }),
            }));
    return Info;
}

void TTransparentGroupBox::SetCaption(const std::string& Value) {
    FCaption = Value;
    StyleChanged(this);
}

void TTransparentGroupBox::SetPen(const TPen& Value) {
    // The held pen takes the values and is not replaced, so the handler from the constructor stays
    // in use.
    FPen->Assign(Value);
}

void TTransparentGroupBox::StyleChanged(TObject*) {
    Invalidate();
}

TColor TTransparentGroupBox::CaptionColor() {
    const TColorMixer& Mixer = ColorMixer();
    float H = 0, S = 0, L = 0;
    Mixer.RGBtoHSL(Mixer.GetColor_PseudoOffice11_Box_Border(), H, S, L);
    // Saturation and lightness run from 0 to 1 and are capped there: S 0.7 and L 0.6 become 1.0
    // and 0.32. A negative hue is moved up one full turn, -0.1 to 0.9. Contrast is checked last,
    // on the finished colour.
    S = std::min(S + 0.5f, 1.0f);
    if (H < 0) H += 1.0f;
    L = std::max(L - 0.28f, 0.0f);
    return Mixer.EnsureContrast(GetSysColor(COLOR_BTNFACE), Mixer.HSLtoRGB(H, S, L));
}

// A pen width below 1 is drawn as the thinnest line and placed as width 1.
TRect TTransparentGroupBox::FrameRect(TCanvas& C) const {
    // The frame is inset by half the pen so that thick lines stay inside the control. At 65 by 65
    // with text 13 high, width 3 gives {1, 7, 64, 64}; widths 1 and 0 both give {0, 6, 65, 65}.
    const int P = FPen->Width(), Half = P / 2;
    int W = Width() - P + 1, H = Height() - P + 1;
    if (P == 0) {
        --W;
        --H;
    }
    // The added space gives a line height even for an empty caption. Half of it lowers the top
    // edge to the middle of the text.
    const int TH = C.TextHeight(FCaption + " ");
    return {Half, TH / 2 + Half, W + Half, H + Half};
}

TRect TTransparentGroupBox::GapRect(TCanvas& C) const {
    const int Half = FPen->Width() / 2;
    // With pen width 1 and a caption 40 by 13 the gap is {10, 0, 54, 15}: the text covers 12 to
    // 52, with 2 pixels free on either side.
    const int TW = C.TextWidth(FCaption) + kGapExtra;
    const int TH = C.TextHeight(FCaption + " ");
    return {Half + kGapX, 0, Half + kGapX + TW, TH + 2};
}

void TTransparentGroupBox::Paint() {
    ++FPaintCount;
    TCanvas& C = Canvas();
    // The font must be set before FrameRect and GapRect, which measure the caption on this canvas.
    C.SetFont(Font());
    C.Font().SetColor(CaptionColor());
    // Changing the colour (the first paint, or after the application set one) repaints once.
    FPen->SetColor(ColorMixer().GetColor_PseudoOffice11_Box_Border());
    C.Pen().Assign(*FPen);
    // A clear brush keeps RoundRect from filling the interior.
    C.Brush().SetStyle(bsClear);
    const TRect Frame = FrameRect(C);
    const TRect Gap = GapRect(C);
    // The caption is drawn before its gap is excluded from clipping; the other way round it would
    // be cut away too. The frame comes last, so its top edge breaks at the gap.
    C.TextOut(FPen->Width() / 2 + kCaptionX, 0, FCaption);
    C.ExcludeClipRect(Gap);
    C.RoundRect(Frame.Left, Frame.Top, Frame.Right, Frame.Bottom, kCorner, kCorner);
}

TPackageUnit TransparentGroupBoxUnit() {
    return {"TransparentGroupBox", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TTransparentGroupBox>()});
            }};
}

}  // namespace morvane
