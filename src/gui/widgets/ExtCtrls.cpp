/*
 * Shows a picture at its own size, stretched, scaled in proportion or centred. DestRect works out
 * the place from the settings and the client size, and both Paint and UpdateOpacity rely on it, so
 * the opaque flag agrees with what is drawn. A new picture or setting goes through PictureChanged,
 * which updates that flag, the size and the display.
 */
#include "gui/widgets/ExtCtrls.h"

#include <algorithm>

namespace morvane {

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
    // The handler captures this, and FPicture outlives the destructor's body, so it is detached
    // first.
    FPicture->OnChange = nullptr;
}

TRect TImage::DestRect() const {
    int W = FPicture->Width(), H = FPicture->Height();
    const int CW = ClientWidth(), CH = ClientHeight();
    // Proportional alone only shrinks a picture that is too large; together with Stretch it also
    // enlarges.
    if (FStretch || (FProportional && (W > CW || H > CH))) {
        if (FProportional && W > 0 && H > 0) {
            // The larger scale that still fits both ways.
            if (static_cast<long long>(CW) * H <= static_cast<long long>(CH) * W) {
                // A 200 by 100 picture in a 100 by 100 control is limited by its width (10000 <=
                // 20000) and becomes 100 by 50.
                H = static_cast<int>(static_cast<long long>(H) * CW / W);
                W = CW;
            } else {
                W = static_cast<int>(static_cast<long long>(W) * CH / H);
                H = CH;
            }
        } else {
            W = CW;
            H = CH;
        }
    }
    TRect R{0, 0, W, H};
    // A picture larger than the control gets a negative offset, which crops both sides about
    // equally.
    if (FCenter) R = OffsetRect(R, (CW - W) / 2, (CH - H) / 2);
    return R;
}

void TImage::Paint() {
    const TGraphic* G = FPicture->Graphic();
    if (!G || G->Empty()) return;
    Canvas().StretchDraw(DestRect(), *G);
}

bool TImage::CanAutoSize(int& NewWidth, int& NewHeight) {
    // Without a picture the proposed size stays as it is.
    if (FPicture->Width() <= 0 || FPicture->Height() <= 0) return true;
    NewWidth = FPicture->Width();
    NewHeight = FPicture->Height();
    return true;
}

void TImage::PictureChanged() {
    UpdateOpacity();
    if (AutoSize()) AdjustSize();
    Invalidate();
}

void TImage::Resize() {
    UpdateOpacity();
    TGraphicControl::Resize();
}

// The control is opaque exactly when an opaque picture covers all of it.
void TImage::UpdateOpacity() {
    const TGraphic* G = FPicture->Graphic();
    TControlStyle S = ControlStyle();
    const TRect D = DestRect();
    const bool Covers =
        G && !G->Empty() && D.Left <= 0 && D.Top <= 0 && D.Right >= Width() && D.Bottom >= Height();
    // Covers already implies that G is not null.
    if (Covers && !FTransparent && !G->Transparent())
        S.Include(csOpaque);
    else
        S.Exclude(csOpaque);
    SetControlStyle(S);
}

void TImage::SetCenter(bool Value) {
    if (FCenter == Value) return;
    FCenter = Value;
    PictureChanged();
}

void TImage::SetStretch(bool Value) {
    if (FStretch == Value) return;
    FStretch = Value;
    PictureChanged();
}

void TImage::SetProportional(bool Value) {
    if (FProportional == Value) return;
    FProportional = Value;
    PictureChanged();
}

void TImage::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    PictureChanged();
}

}  // namespace morvane
