// The shared skin cache of the push button and the nine-slice face drawing.

#include "buttons/MVButton.h"

#include <map>

#include "foundation/MVRegistry.h"
#include "gfx/Images.h"
#include "gui/streaming/ClassRegistry.h"

namespace morvane {

namespace {

// Lives between the unit's start-up and shutdown.
std::unique_ptr<std::vector<TMVButtonGraphics*>> GraphicsList;
const std::vector<TMVButtonGraphics*> NoGraphics;

// Never destroyed: a program that ends with the package loaded shuts the unit down from the
// package's destructor, which runs after the function statics made since have gone.
TMVButtonGraphics& WebGraphics() {
    static auto* Graphics = new TMVButtonGraphics("web");
    return *Graphics;
}

// One piece; Name is <style>_<state><suffix>. The Lanczos filter is set whatever the result,
// so a piece that failed still scales the same way if it is ever drawn.
bool LoadButtonSlice(const std::string& Name, TBitmap32& Bitmap) {
    const std::string Path = CurAppDataDir() + "btn_" + Name + ".png";
    const bool Result = LoadBitmap32FromPNG(Path, Bitmap, 0);
    Bitmap.SetStretchFilter(5);
    return Result;
}

struct TFaceKey {
    const TMVButtonGraphics* Graphics;
    TMVButtonState State;
    int W, H;
    auto operator<=>(const TFaceKey&) const = default;
};
// Faces composed once per record, state and size, so a paint blends one bitmap instead of
// stretching nine pieces. Never destroyed: records declared anywhere may forget their faces
// during static destruction.
using TFaceCache = std::map<TFaceKey, std::unique_ptr<TBitmap32>>;
TFaceCache& FaceCache() {
    static auto* Cache = new TFaceCache;
    return *Cache;
}
// What the cache may hold in all, in pixels (16 MB); a larger face is drawn piece by piece.
constexpr std::int64_t kFaceCachePixels = 4 << 20;
std::int64_t FaceCachePixels = 0;

void ForgetFaces(const TMVButtonGraphics& Graphics) {
    std::erase_if(FaceCache(), [&](const auto& E) {
        if (E.first.Graphics != &Graphics) return false;
        FaceCachePixels -= std::int64_t(E.first.W) * E.first.H;
        return true;
    });
}

void FreeSlices(TMVButtonGraphics& Graphics) {
    ForgetFaces(Graphics);
    for (auto& Slice : Graphics.Slices) Slice.reset();
}

}  // namespace

TMVButtonGraphics::~TMVButtonGraphics() {
    ForgetFaces(*this);
    if (GraphicsList) std::erase(*GraphicsList, this);
}

const std::vector<TMVButtonGraphics*>& ButtonGraphicsList() {
    return GraphicsList ? *GraphicsList : NoGraphics;
}

TMVButtonGraphics& DefaultButtonGraphics() {
    return WebGraphics();
}

void InitializeButtonGraphics(TMVButtonGraphics& Graphics) {
    if (Graphics.Initialized) return;  // no retry, also after an incomplete load
    Graphics.Initialized = true;
    // Outside the unit's lifetime the record is not listed; it still owns and frees its bitmaps.
    if (GraphicsList) GraphicsList->push_back(&Graphics);
    for (auto& Slice : Graphics.Slices) Slice = std::make_unique<TBitmap32>();
    bool Ok = true;
    for (int State = 0; State < ButtonStateCount && Ok; ++State)
        for (int Slice = 0; Slice < ButtonSliceCount && Ok; ++Slice)
            Ok = LoadButtonSlice(
                Graphics.StyleName + "_" + ButtonStateNames[State] + ButtonSliceSuffixes[Slice],
                *Graphics.Slices[Slice * ButtonStateCount + State]);
    if (Ok) Graphics.Complete = true;
}

void FreeAllButtonGraphics() {
    if (!GraphicsList) return;
    for (TMVButtonGraphics* Graphics : *GraphicsList) {
        if (!Graphics->Initialized) continue;
        Graphics->Initialized = false;
        FreeSlices(*Graphics);
    }
}

namespace {

// The nine target rectangles of the nine-slice rule, in drawing order.
std::array<TRect, ButtonSliceCount> FaceRects(const TMVButtonGraphics& Graphics,
                                              TMVButtonState State, int W, int H) {
    auto P = [&](TMVButtonSlice Slice) -> const TBitmap32& {
        return *Graphics.Piece(Slice, State);
    };
    const TBitmap32 &TL = P(bsliceTL), &ML = P(bsliceML), &BL = P(bsliceBL), &TM = P(bsliceTM),
                    &BM = P(bsliceBM), &TR = P(bsliceTR), &MR = P(bsliceMR), &BR = P(bsliceBR);
    return {Rect(0, 0, TL.Width(), TL.Height()),
            Rect(0, TL.Height(), ML.Width(), H - BL.Height()),
            Rect(0, H - BL.Height(), BL.Width(), H),
            Rect(TL.Width(), 0, W - TR.Width(), TM.Height()),
            Rect(TL.Width(), TM.Height(), W - TR.Width(), H - BM.Height()),
            Rect(TL.Width(), H - BM.Height(), W - TR.Width(), H),
            Rect(W - TR.Width(), 0, W, TR.Height()),
            Rect(W - TR.Width(), TR.Height(), W - TR.Width() + MR.Width(), H - BR.Height()),
            Rect(W - TR.Width(), H - BR.Height(), W, H)};
}

// Whether no two pieces cover a common pixel: then a face composed over transparent pixels and
// blended once gives exactly the pixels of blending each piece in turn.
bool PiecesDisjoint(const std::array<TRect, ButtonSliceCount>& R) {
    for (int I = 0; I < ButtonSliceCount; ++I)
        for (int J = I + 1; J < ButtonSliceCount; ++J)
            if (R[I].Right > R[I].Left && R[I].Bottom > R[I].Top && R[J].Right > R[J].Left &&
                R[J].Bottom > R[J].Top && !IntersectRect(R[I], R[J]).IsEmpty())
                return false;
    return true;
}

// Whether the pieces blend at full strength, as loaded skins do: only then is blending the
// composed face the same as blending each piece.
bool Composable(const TMVButtonGraphics& Graphics, TMVButtonState State) {
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice) {
        const TBitmap32& Piece = *Graphics.Piece(TMVButtonSlice(Slice), State);
        if (Piece.DrawMode() != dmBlend || Piece.MasterAlpha() != 255) return false;
    }
    return true;
}

void DrawPieces(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target) {
    auto P = [&](TMVButtonSlice Slice) -> const TBitmap32& {
        return *Graphics.Piece(Slice, State);
    };
    const int W = Target.Width(), H = Target.Height();
    const TBitmap32 &TL = P(bsliceTL), &ML = P(bsliceML), &BL = P(bsliceBL), &TM = P(bsliceTM),
                    &MM = P(bsliceMM), &BM = P(bsliceBM), &TR = P(bsliceTR), &MR = P(bsliceMR),
                    &BR = P(bsliceBR);
    // Scaled pieces into an empty or inverted rectangle draw nothing.
    auto Scaled = [&](const TBitmap32& Piece, TRect R) {
        if (R.Right > R.Left && R.Bottom > R.Top) Piece.DrawTo(Target, R);
    };
    TL.DrawTo(Target, 0, 0);
    Scaled(ML, Rect(0, TL.Height(), ML.Width(), H - BL.Height()));
    BL.DrawTo(Target, 0, H - BL.Height());
    Scaled(TM, Rect(TL.Width(), 0, W - TR.Width(), TM.Height()));
    Scaled(MM, Rect(TL.Width(), TM.Height(), W - TR.Width(), H - BM.Height()));
    Scaled(BM, Rect(TL.Width(), H - BM.Height(), W - TR.Width(), H));
    TR.DrawTo(Target, W - TR.Width(), 0);
    Scaled(MR, Rect(W - TR.Width(), TR.Height(), W - TR.Width() + MR.Width(), H - BR.Height()));
    BR.DrawTo(Target, W - TR.Width(), H - BR.Height());
}

}  // namespace

void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target) {
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
        if (!Graphics.Piece(TMVButtonSlice(Slice), State)) return;  // not initialised: no pieces
    const int W = Target.Width(), H = Target.Height();
    const std::int64_t Pixels = std::int64_t(W) * H;
    if (!Composable(Graphics, State) || !PiecesDisjoint(FaceRects(Graphics, State, W, H)) ||
        Pixels > kFaceCachePixels / 4) {
        DrawPieces(Graphics, State, Target);
        return;
    }
    auto& Face = FaceCache()[TFaceKey{&Graphics, State, W, H}];
    if (!Face) {
        if (FaceCachePixels + Pixels > kFaceCachePixels) {
            // Full: start again (a few sizes are common, so it fills again quickly). The new
            // entry is kept.
            const TFaceKey Key{&Graphics, State, W, H};
            std::erase_if(FaceCache(), [&](const auto& E) { return !(E.first == Key); });
            FaceCachePixels = 0;
        }
        FaceCachePixels += Pixels;
        Face = std::make_unique<TBitmap32>();
        Face->SetSize(W, H);
        DrawPieces(Graphics, State, *Face);
        Face->SetDrawMode(dmBlend);
    }
    Face->DrawTo(Target, 0, 0);
}

TPackageUnit MVButtonUnit() {
    return {"MVButton",
            [] {
                GraphicsList = std::make_unique<std::vector<TMVButtonGraphics*>>();
                TMVButtonGraphics& Web = WebGraphics();
                FreeSlices(Web);
                Web.StyleName = "web";
                Web.Initialized = false;
                Web.Complete = false;
            },
            [] {
                FreeAllButtonGraphics();
                GraphicsList.reset();
                FreeSlices(WebGraphics());
                WebGraphics().StyleName.clear();
            },
            [] { RegisterComponents("Morvane", {&ClassInfoOf<TMVButton>()}); }};
}

}  // namespace morvane
