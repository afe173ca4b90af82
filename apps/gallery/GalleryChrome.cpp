#include "GalleryChrome.h"

#include <algorithm>

#include "GalleryPaint.h"
#include "GallerySkins.h"
#include "gfx/Canvas.h"

namespace morvane::gallery {

namespace {

constexpr int kTabFaceHeight = 25;  // the height of the tab skin's pieces
constexpr int kTabOverlap = 10;     // neighbouring tabs cross their sloped sides
constexpr int kTabTextPadding = 6;  // between a cap and the caption
constexpr int kFirstTabLeft = 16;

}  // namespace

// --- TGalleryHeader ---------------------------------------------------------------------------

TGalleryHeader::TGalleryHeader(TComponent* AOwner) : TMVApplicationHeader(AOwner) {
    SetLogoFileName("logo_app.png");
}

void TGalleryHeader::SetTitle(const std::string& Title, const std::string& Subtitle) {
    FTitle = Title;
    FSubtitle = Subtitle;
    DrawBitmap();
    Refresh();
}

void TGalleryHeader::Draw() {
    TMVApplicationHeader::Draw();
    TCanvas& C = Bitmap().Canvas();
    C.SetBkMode(TRANSPARENT);
    C.SetFont(Font());
    C.Font().SetSize(13);
    C.Font().SetStyle(TFontStyles{fsBold});
    C.Font().SetColor(clWhite);
    C.TextOut(62, 4, FTitle);
    C.Font().SetSize(8);
    C.Font().SetStyle(TFontStyles{});
    C.Font().SetColor(RGB(222, 234, 252));
    C.TextOut(63, 28, FSubtitle);
}

// --- TGalleryTabs -----------------------------------------------------------------------------

TGalleryTabs::TGalleryTabs(TComponent* AOwner) : TCustomControl(AOwner) {
    SetHeight(kHeight);
}

void TGalleryTabs::SetTabs(std::vector<std::string> Captions) {
    FCaptions = std::move(Captions);
    FTabIndex = FCaptions.empty() ? -1 : std::clamp(FTabIndex, 0, TabCount() - 1);
    Invalidate();
}

void TGalleryTabs::SetTabIndex(int Index) {
    if (Index < 0 || Index >= TabCount()) return;
    FTabIndex = Index;
    Invalidate();
}

TRect TGalleryTabs::TabRect(int Index) const {
    TCanvas Measure;
    Measure.SetFont(Font());
    const int CapWidths =
        SkinImage("tab_web_def_left.png").Width() + SkinImage("tab_web_def_right.png").Width();
    int Left = kFirstTabLeft;
    for (int I = 0; I < TabCount(); ++I) {
        const int Width = CapWidths + 2 * kTabTextPadding + Measure.TextWidth(FCaptions[I]);
        if (I == Index) return {Left, Height() - kTabFaceHeight, Left + Width, Height()};
        Left += Width - kTabOverlap;
    }
    return {};
}

int TGalleryTabs::TabAt(TPoint P) const {
    // Inside the overlap the selected tab wins, else the one whose body the point is in.
    auto Inside = [&](int I) {
        TRect R = TabRect(I);
        R.Left += kTabOverlap / 2;
        R.Right -= kTabOverlap / 2;
        return R.Contains(P);
    };
    if (FTabIndex >= 0 && Inside(FTabIndex)) return FTabIndex;
    for (int I = 0; I < TabCount(); ++I)
        if (Inside(I)) return I;
    return -1;
}

void TGalleryTabs::Paint() {
    TOffscreen Off(*this);
    TBitmap32& B = Off.Bitmap();
    B.Clear(Color32(palette::Strip));
    B.FillRectS(0, Height() - 1, Width(), Height(), Color32(palette::StripLine));

    TCanvas& C = Off.Canvas();
    C.SetFont(Font());
    auto DrawTab = [&](int I) {
        const bool Selected = I == FTabIndex;
        const std::string State = Selected ? "sel" : "def";
        const TBitmap32& CapLeft = SkinImage("tab_web_" + State + "_left.png");
        const TBitmap32& Tile = SkinImage("tab_web_" + State + "_tile.png");
        const TBitmap32& CapRight = SkinImage("tab_web_" + State + "_right.png");
        const TRect R = TabRect(I);
        CapLeft.DrawTo(B, R.Left, R.Top);
        TileHorizontally(B, Tile,
                         {R.Left + CapLeft.Width(), R.Top, R.Right - CapRight.Width(), R.Bottom});
        CapRight.DrawTo(B, R.Right - CapRight.Width(), R.Top);
        C.Font().SetColor(Selected ? palette::Ink : palette::MutedInk);
        const int TextTop = R.Top + (kTabFaceHeight - C.TextHeight(FCaptions[I])) / 2;
        C.TextOut(R.Left + CapLeft.Width() + kTabTextPadding, TextTop + (Selected ? 0 : 1),
                  FCaptions[I]);
    };
    // Right to left, so that each tab's left slope lies over its neighbour's right one; the
    // selected tab last, over both neighbours.
    for (int I = TabCount() - 1; I >= 0; --I)
        if (I != FTabIndex) DrawTab(I);
    if (FTabIndex >= 0) DrawTab(FTabIndex);
}

void TGalleryTabs::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    const int Index = TabAt({X, Y});
    if (Index < 0 || Index == FTabIndex) return;
    SetTabIndex(Index);
    if (OnChange) OnChange(Index);
}

}  // namespace morvane::gallery
