// TBigCheckListBox's item images: image-list indexes, the three right-aligned icons, and PNG
// files, decoded once per name (letter case aside) and kept until the control goes.

#include <algorithm>
#include <cctype>

#include "core/SysUtils.h"
#include "foundation/MVSkinKit.h"
#include "foundation/StringHelper.h"
#include "gfx/Bitmap32.h"
#include "gfx/Images.h"
#include "listboxes/BigCheckListBox.h"

namespace morvane {

namespace {

std::string LowerAscii(std::string S) {
    for (char& Ch : S) Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    return S;
}

bool IsPNGSpec(const std::string& Spec) {
    return Spec.size() >= 4 && LowerAscii(Spec.substr(Spec.size() - 4)) == ".png";
}

}  // namespace

// A file that fails to load is kept as a transparent 1 × 1 placeholder and not tried again.
const TBitmap32& TBigCheckListBox::PNGImage(const std::string& Spec) {
    const std::string Key = LowerAscii(Spec);
    if (const TBitmap32* Cached = FImageCache.Get(Key)) return *Cached;
    auto Bitmap = std::make_unique<TBitmap32>();
    const std::string Path = ResolveSkinFileName(Spec);
    if (Path.empty() || !LoadBitmap32FromPNG(Path, *Bitmap)) {
        Bitmap->SetSize(1, 1);
        Bitmap->Clear(0);
    }
    Bitmap->SetDrawMode(dmBlend);
    FImageCache.Put(Key, Bitmap.get());
    FImageOwner.push_back(std::move(Bitmap));
    return *FImageOwner.back();
}

void TBigCheckListBox::DrawImage(TCanvas& C, TBitmap32& B, const std::string& Spec, int W, int H,
                                 int XImage) {
    const TCustomImageList& List = *FImageList;
    int ImgTop = FDetailList && !FSmallList ? (List.Height() < 32 ? FPaddingY + 2 : FPaddingY - 2)
                                            : (H - List.Height()) / 2;
    if (IsPNGSpec(Spec)) {
        B.Draw(XImage, ImgTop, PNGImage(Spec));
        return;
    }
    if (!Spec.empty() && Spec.front() == '#') {
        ImgTop += FTagPadding / 2;
        const int Step = List.Width() + MidIconSpacing;
        const int Right = (W + 2) - FMarginX;
        const int Xs[3] = {Right - 3 * Step, Right - 2 * Step, Right - List.Width()};
        for (int K = 1; K <= 3; ++K) {
            int Index = -1;
            if (!TryStrToInt(ParamX(Spec, "#", K), Index)) Index = -1;
            List.Draw(C, Xs[K - 1], ImgTop, Index, true);
        }
        return;
    }
    int Index = 0;
    if (!TryStrToInt(Spec, Index)) Index = 0;
    List.Draw(C, XImage, ImgTop, Index, true);
}

}  // namespace morvane
