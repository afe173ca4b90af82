// The shared skin cache of the push button, through the skin kit, its composed faces, and the
// unit's start-up and shutdown bodies.

#include "buttons/MVButton.h"

#include "buttons/MVButtonImpl.h"

#include <map>

#include "foundation/MVRegistry.h"
#include "gfx/Images.h"

namespace morvane {

namespace {

// Lives between the unit's start-up and shutdown.
std::unique_ptr<TMVSkinList> GraphicsList;
const std::vector<TMVSkinRecord*> NoGraphics;

// Never destroyed: a program that ends with the package loaded shuts the unit down from the
// package's destructor, which runs after the function statics made since have gone.
TMVButtonGraphics& WebGraphics() {
    static auto* Graphics = new TMVButtonGraphics("web");
    return *Graphics;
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

}  // namespace

TMVButtonGraphics::~TMVButtonGraphics() {
    ForgetFaces(*this);
}

void TMVButtonGraphics::LoadPieces(TMVSkinLoader& Loader) {
    for (auto& Slice : Slices) Slice = std::make_unique<TBitmap32>();
    for (int State = 0; State < ButtonStateCount; ++State)
        for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
            Loader.Load("btn_" + StyleName + "_" + ButtonStateNames[std::size_t(State)] +
                            ButtonSliceSuffixes[std::size_t(Slice)] + ".png",
                        *Slices[std::size_t(Slice * ButtonStateCount + State)]);
}

void TMVButtonGraphics::FreePieces() {
    ForgetFaces(*this);
    for (auto& Slice : Slices) Slice.reset();
}

const std::vector<TMVSkinRecord*>& ButtonGraphicsList() {
    return GraphicsList ? GraphicsList->Records() : NoGraphics;
}

TMVButtonGraphics& DefaultButtonGraphics() {
    return WebGraphics();
}

void InitializeButtonGraphics(TMVButtonGraphics& Graphics) {
    // Outside the unit's lifetime the record is not listed; it still owns and frees its bitmaps.
    Graphics.Initialize(GraphicsList.get(), CurAppDataDir());
}

void FreeAllButtonGraphics() {
    if (GraphicsList) GraphicsList->FreeAll();
}

namespace {

TMVNineSlice FacePieces(const TMVButtonGraphics& Graphics, TMVButtonState State) {
    TMVNineSlice Pieces{};
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
        Pieces[std::size_t(Slice)] = Graphics.Piece(TMVButtonSlice(Slice), State);
    return Pieces;
}

// Whether no two pieces cover a common pixel: then a face composed over transparent pixels and
// blended once gives exactly the pixels of blending each piece in turn.
bool PiecesDisjoint(const std::array<TRect, NineSliceCount>& R) {
    for (int I = 0; I < ButtonSliceCount; ++I)
        for (int J = I + 1; J < ButtonSliceCount; ++J)
            if (!R[I].IsEmpty() && !R[J].IsEmpty() && !IntersectRect(R[I], R[J]).IsEmpty())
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

}  // namespace

void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target) {
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
        if (!Graphics.Piece(TMVButtonSlice(Slice), State)) return;  // not initialised: no pieces
    const int W = Target.Width(), H = Target.Height();
    const std::int64_t Pixels = std::int64_t(W) * H;
    const TMVNineSlice Pieces = FacePieces(Graphics, State);
    if (!Composable(Graphics, State) ||
        !PiecesDisjoint(NineSliceRects(Pieces, Target.BoundsRect())) ||
        Pixels > kFaceCachePixels / 4) {
        DrawNineSlice(Target, Target.BoundsRect(), Pieces);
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
        DrawNineSlice(*Face, Face->BoundsRect(), Pieces);
        Face->SetDrawMode(dmBlend);
    }
    Face->DrawTo(Target, 0, 0);
}

void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target,
                    const TRect& Face) {
    if (Face == Target.BoundsRect()) {
        DrawButtonFace(Graphics, State, Target);
        return;
    }
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
        if (!Graphics.Piece(TMVButtonSlice(Slice), State)) return;
    DrawNineSlice(Target, Face, FacePieces(Graphics, State));
}

void StartUpButtonGraphics() {
    GraphicsList = std::make_unique<TMVSkinList>();
    WebGraphics().Reset();
    WebGraphics().StyleName = "web";
}

void ShutDownButtonGraphics() {
    FreeAllButtonGraphics();
    GraphicsList.reset();
    WebGraphics().Free();  // also when it was loaded outside the unit's lifetime
    WebGraphics().StyleName.clear();
}

}  // namespace morvane
