// The skin kit: records and their lists, the ordered loader, nine-slice drawing and the
// resolver for the file names controls are given.

#include "foundation/MVSkinKit.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/FileUtils.h"
#include "foundation/MVRegistry.h"
#include "gfx/Images.h"

namespace morvane {

// --- Loader -----------------------------------------------------------------------------------

bool TMVSkinLoader::Load(const std::string& FileName, TBitmap32& Bitmap) {
    // After the first failure the later loads are skipped and their bitmaps stay untouched; Ok()
    // therefore speaks for the whole sequence.
    if (!FOk) return false;
    // The names are joined as they are, so the folder must already end with a separator.
    FOk = LoadBitmap32FromPNG(FFolder + FileName, Bitmap, 0);
    Bitmap.SetStretchFilter(sfLanczos);
    return FOk;
}

// --- Records and lists ------------------------------------------------------------------------

TMVSkinRecord::~TMVSkinRecord() {
    // Leaves the list, which would otherwise keep a dangling pointer for FreeAll to follow.
    if (FList) FList->Remove(*this);
}

bool TMVSkinRecord::Initialize(TMVSkinList* List, const std::string& Folder) {
    if (Initialized) return Complete;  // no retry, also after an incomplete load
    Initialized = true;
    // Joined before loading, so that FreeAll also reaches a record whose load stops half way.
    if (List) List->Add(*this);
    TMVSkinLoader Loader(Folder);
    LoadPieces(Loader);
    // From the outcome, so that a record loaded again after Free tells the truth.
    Complete = Loader.Ok();
    return Complete;
}

void TMVSkinRecord::Free() {
    // The record keeps its place in the list, and the next Initialize loads the pieces again.
    if (!Initialized) return;
    Initialized = false;
    FreePieces();
}

void TMVSkinRecord::Reset() {
    // Unlike Free, this releases the pieces whether or not the record counts as initialized, and
    // clears Complete too.
    FreePieces();
    Initialized = false;
    Complete = false;
}

void TMVSkinList::Add(TMVSkinRecord& Record) {
    if (Record.FList == this) return;
    // A record belongs to one list at most; joining a second list takes it out of the first, so
    // FList names the only list that holds it.
    if (Record.FList) Record.FList->Remove(Record);
    FRecords.push_back(&Record);
    Record.FList = this;
}

void TMVSkinList::Remove(TMVSkinRecord& Record) {
    if (Record.FList != this) return;
    std::erase(FRecords, &Record);
    Record.FList = nullptr;
}

void TMVSkinList::Clear() {
    // The records live on, and without this their destructors would still call Remove on this
    // list. Their pieces are not freed.
    for (TMVSkinRecord* Record : FRecords) Record->FList = nullptr;
    FRecords.clear();
}

void TMVSkinList::FreeAll() {
    // By index: freeing a record's pieces must not be able to invalidate the walk.
    for (std::size_t I = 0; I < FRecords.size(); ++I) FRecords[I]->Free();
}

// --- Nine-slice frames ------------------------------------------------------------------------

std::array<TRect, NineSliceCount> NineSliceRects(const TMVNineSlice& P, const TRect& R) {
    // All eight border pieces are dereferenced, so none may be null. The centre piece is not
    // needed, as its place follows from its neighbours.
    const TBitmap32 &TL = *P[nspTopLeft], &ML = *P[nspMiddleLeft], &BL = *P[nspBottomLeft],
                    &TM = *P[nspTopMiddle], &BM = *P[nspBottomMiddle], &TR = *P[nspTopRight],
                    &MR = *P[nspMiddleRight], &BR = *P[nspBottomRight];
    const int L = R.Left, T = R.Top, Rt = R.Right, Bt = R.Bottom;
    // The top corners set the middle column for all three rows: corners 8 pixels wide in a target
    // from 0 to 100 give 8 … 92.
    const int MidLeft = L + TL.Width(), MidRight = Rt - TR.Width();
    return {Bounds(L, T, TL.Width(), TL.Height()),
            TRect{L, T + TL.Height(), L + ML.Width(), Bt - BL.Height()},
            Bounds(L, Bt - BL.Height(), BL.Width(), BL.Height()),
            TRect{MidLeft, T, MidRight, T + TM.Height()},
            TRect{MidLeft, T + TM.Height(), MidRight, Bt - BM.Height()},
            TRect{MidLeft, Bt - BM.Height(), MidRight, Bt},
            Bounds(MidRight, T, TR.Width(), TR.Height()),
            TRect{MidRight, T + TR.Height(), MidRight + MR.Width(), Bt - BR.Height()},
            Bounds(MidRight, Bt - BR.Height(), BR.Width(), BR.Height())};
}

void DrawNineSlice(TBitmap32& Target, const TRect& R, const TMVNineSlice& Pieces) {
    const std::array<TRect, NineSliceCount> Rects = NineSliceRects(Pieces, R);
    for (int I = 0; I < NineSliceCount; ++I) {
        const TBitmap32& Piece = *Pieces[std::size_t(I)];
        const TRect& Place = Rects[std::size_t(I)];
        // A blended piece with no master alpha would add nothing; in other draw modes the alpha
        // does not decide.
        if (Piece.DrawMode() == dmBlend && Piece.MasterAlpha() == 0) continue;
        switch (TMVNineSlicePart(I)) {
            case nspTopLeft:
            case nspBottomLeft:
            case nspTopRight:
            case nspBottomRight:
                // Corners keep their own size, so in a target smaller than two of them they
                // overlap.
                Piece.DrawTo(Target, Place.Left, Place.Top);
                break;
            default:
                // Edges and centre are stretched into their place. A target 10 wide with 8-pixel
                // corners has its middle from 8 to 2, so nothing is left to draw there.
                if (!Place.IsEmpty()) Piece.DrawTo(Target, Place);
        }
    }
}

// --- File names -------------------------------------------------------------------------------

namespace {

namespace fs = std::filesystem;

bool SameIgnoringAsciiCase(std::string_view A, std::string_view B) {
    // Bytes outside A … Z compare exactly, whatever the locale, so accented letters do not match
    // across case.
    auto Fold = [](char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; };
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                              [&](char X, char Y) { return Fold(X) == Fold(Y); });
}

// The components of a relative name inside its folder, or false when it would leave it.
bool SplitInside(const std::string& Name, std::vector<std::string>& Parts) {
    // Resolves the name on text alone: "a/../b.png" gives just "b.png", while "../b.png" fails
    // because nothing is left to step back over. Doubled separators and "." add no part.
    std::string Part;
    auto Flush = [&]() {
        if (Part.empty() || Part == ".") {
        } else if (Part == "..") {
            if (Parts.empty()) return false;
            Parts.pop_back();
        } else {
            Parts.push_back(Part);
        }
        Part.clear();
        return true;
    };
    for (char C : Name) {
        if (C != '/' && C != '\\') {
            Part += C;
            continue;
        }
        if (!Flush()) return false;
    }
    // The last part has no separator after it, so it is taken over here.
    return Flush();
}

// The entry of Dir named Part, or else the first in byte order named so but for the case of
// ASCII letters; empty when there is none.
std::string MatchEntry(const fs::path& Dir, const std::string& Part) {
    std::error_code Error;
    if (fs::exists(Dir / Part, Error)) return Part;
    std::string Best;
    for (fs::directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error)) {
        const std::string Name = It->path().filename().string();
        // Directory order is unspecified; keeping the smallest name makes the choice the same on
        // each run.
        if (SameIgnoringAsciiCase(Name, Part) && (Best.empty() || Name < Best)) Best = Name;
    }
    return Best;
}

}  // namespace

std::string ResolveSkinFileName(const std::string& Folder, const std::string& FileName) {
    if (FileName.empty()) return {};
    // An absolute name is passed through as given, neither tied to Folder nor checked for
    // existence.
    if (FileName.front() == '/') return FileName;
    std::vector<std::string> Parts;
    // A name that comes down to the folder itself, such as "a/..", yields an empty result like one
    // that leaves it.
    if (!SplitInside(FileName, Parts) || Parts.empty()) return {};

    const std::string Base = IncludeTrailingPathDelimiter(Folder);
    std::string Exact = Base;
    for (std::size_t I = 0; I < Parts.size(); ++I) Exact += (I ? "/" : "") + Parts[I];
    std::error_code Error;
    if (fs::is_regular_file(Exact, Error)) return Exact;

    fs::path Found = Base;
    // Each part is matched inside the directory found so far, so "Skins/bar.PNG" can find
    // "skins/Bar.png".
    for (const std::string& Part : Parts) {
        const std::string Entry = MatchEntry(Found, Part);
        // With no match the name is returned as asked for, so the caller still has a path to try
        // or report.
        if (Entry.empty()) return Exact;
        Found /= Entry;
    }
    return fs::is_regular_file(Found, Error) ? Found.string() : Exact;
}

std::string ResolveSkinFileName(const std::string& FileName) {
    return ResolveSkinFileName(CurAppDataDir(), FileName);
}

}  // namespace morvane
