// The shared skin cache of the push button and the nine-slice face drawing.

#include "buttons/MVButton.h"
#include "foundation/MVRegistry.h"
#include "gfx/Images.h"
#include "gui/ClassRegistry.h"

namespace morvane {

namespace {

// Lives between the unit's start-up and shutdown.
std::unique_ptr<std::vector<TMVButtonGraphics*>> GraphicsList;
const std::vector<TMVButtonGraphics*> NoGraphics;

TMVButtonGraphics& WebGraphics() {
    static TMVButtonGraphics Graphics("web");
    return Graphics;
}

// One piece; Name is <style>_<state><suffix>. The Lanczos filter is set whatever the result,
// so a piece that failed still scales the same way if it is ever drawn.
bool LoadButtonSlice(const std::string& Name, TBitmap32& Bitmap) {
    const std::string Path = CurAppDataDir() + "btn_" + Name + ".png";
    const bool Result = LoadBitmap32FromPNG(Path, Bitmap, 0);
    Bitmap.SetStretchFilter(5);
    return Result;
}

void FreeSlices(TMVButtonGraphics& Graphics) {
    for (auto& Slice : Graphics.Slices) Slice.reset();
}

}  // namespace

TMVButtonGraphics::~TMVButtonGraphics() {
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

void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target) {
    for (int Slice = 0; Slice < ButtonSliceCount; ++Slice)
        if (!Graphics.Piece(TMVButtonSlice(Slice), State)) return;  // not initialised: no pieces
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
