#pragma once
// The skin kit every skinned control uses: a skin record that leaves its list when destroyed,
// the loader that reads a record's pieces in order and stops at the first failure, the one
// nine-slice drawing routine, and the resolver for the file names controls are given.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/Component.h"

namespace morvane {

class TMVSkinList;

// Reads a record's pieces, in the order they are asked for, from one folder (a path ending with
// a separator, as CurAppDataDir does; file names are appended to it). Once a piece has
// failed (missing or undecodable), every later Load returns false at once and reads nothing.
class MORVANE_API TMVSkinLoader {
  public:
    explicit TMVSkinLoader(std::string Folder) : FFolder(std::move(Folder)) {}

    // Loads Folder + FileName, the name used exactly as given, into Bitmap; false when it
    // failed now or an earlier piece did. Every piece that is tried gets the Lanczos stretch
    // filter, loaded or not, so that a failed piece still scales the same way if it is drawn;
    // pieces after a failure are left as they are.
    bool Load(const std::string& FileName, TBitmap32& Bitmap);
    // Whether every piece so far loaded.
    bool Ok() const { return FOk; }

  private:
    std::string FFolder;
    bool FOk = true;
};

// One skin style of a control: its pieces and what became of loading them. The record belongs
// to whoever declared it; a list only refers to it. From Initialize until Free (or Reset) the
// record owns its pieces. A record destroyed while on a list takes itself off the list, so no
// list holds a dangling entry; for the same reason a record is neither copied nor moved.
class MORVANE_API TMVSkinRecord {
  public:
    TMVSkinRecord() = default;
    explicit TMVSkinRecord(std::string AStyleName) : StyleName(std::move(AStyleName)) {}
    TMVSkinRecord(const TMVSkinRecord&) = delete;
    TMVSkinRecord& operator=(const TMVSkinRecord&) = delete;
    virtual ~TMVSkinRecord();

    std::string StyleName;     // the prefix of the record's file names
    bool Initialized = false;  // the pieces exist and loading was attempted
    bool Complete = false;     // every piece loaded

    // Loads the record once. The first call marks it initialised, appends it to List (when
    // one is given) and lets it read its pieces in order from Folder; Complete then tells
    // whether all of them loaded. Every later call returns at once, also after an incomplete
    // load: a record that failed is never tried again until it is freed. Returns Complete.
    bool Initialize(TMVSkinList* List, const std::string& Folder);
    // Frees the pieces of an initialised record, which may then be initialised again; a
    // record that is not initialised is left alone. Complete keeps its value.
    void Free();
    // Frees the pieces whatever the state and clears both flags (a unit's start-up).
    void Reset();

    // The list the record is on, or null.
    const TMVSkinList* List() const { return FList; }
    // Expires when the record is destroyed.
    TLiveToken LiveToken() const { return TLiveToken(FAlive); }

  protected:
    // Creates the record's pieces and loads them through Loader, in the record's order.
    virtual void LoadPieces(TMVSkinLoader& Loader) = 0;
    // Frees the pieces (a record may free what it built from them too).
    virtual void FreePieces() = 0;

  private:
    friend class TMVSkinList;
    TMVSkinList* FList = nullptr;
    std::shared_ptr<const int> FAlive = std::make_shared<const int>(0);
};

// The records of a unit, in the order they were added; the list never owns them. A list
// destroyed before its records lets them go unlisted.
class MORVANE_API TMVSkinList {
  public:
    TMVSkinList() = default;
    TMVSkinList(const TMVSkinList&) = delete;
    TMVSkinList& operator=(const TMVSkinList&) = delete;
    ~TMVSkinList() { Clear(); }

    // Appends Record unless it is on this list already; a record on another list leaves it.
    void Add(TMVSkinRecord& Record);
    // Takes Record off the list; a record not on it is ignored.
    void Remove(TMVSkinRecord& Record);
    // Takes every record off the list.
    void Clear();
    // Frees the pieces of every initialised record, in list order; the list keeps its entries.
    void FreeAll();

    const std::vector<TMVSkinRecord*>& Records() const { return FRecords; }
    int Count() const { return int(FRecords.size()); }

  private:
    std::vector<TMVSkinRecord*> FRecords;
};

// --- Nine-slice frames ------------------------------------------------------------------------

// The nine pieces of a frame, column by column, each from top to bottom.
enum TMVNineSlicePart : std::uint8_t {
    nspTopLeft,
    nspMiddleLeft,
    nspBottomLeft,
    nspTopMiddle,
    nspCentre,
    nspBottomMiddle,
    nspTopRight,
    nspMiddleRight,
    nspBottomRight,
};
inline constexpr int NineSliceCount = 9;
// The file-name suffixes of the pieces, in TMVNineSlicePart order.
inline constexpr std::array<const char*, NineSliceCount> NineSliceSuffixes{
    "_tl", "_ml", "_bl", "_tm", "_mm", "_bm", "_tr", "_mr", "_br"};

// One frame's pieces in TMVNineSlicePart order; none may be null.
using TMVNineSlice = std::array<const TBitmap32*, NineSliceCount>;

// Where each piece goes over R: the corners at their own size in R's corners; the columns are
// placed from the widths of the top corners alone (the middle column between them, the right
// column at R.Right − the top-right width); within a column the edge spans the rows between
// that column's corners, as wide as the edge piece itself (the centre as wide as the middle
// column). Rectangles come out empty or inverted when R is smaller than its corners.
MORVANE_API std::array<TRect, NineSliceCount> NineSliceRects(const TMVNineSlice& Pieces,
                                                             const TRect& R);

// Draws a frame over R in piece order: corners unscaled, the edges stretched along their
// side, the centre both ways, each piece by its own draw mode, master alpha and stretch
// filter. An empty or inverted rectangle draws nothing; a piece that blends at master alpha 0
// is skipped, since it would leave Target as it is.
MORVANE_API void DrawNineSlice(TBitmap32& Target, const TRect& R, const TMVNineSlice& Pieces);

// --- File names -------------------------------------------------------------------------------

// The file to open for a name a control is given (a glyph, a tab icon, a list image, a logo).
// An absolute name is used as it is. A relative name resolves inside Folder: `\` is a
// separator as `/` is (stored forms and item strings write `Icons\Star.PNG`), `.` and empty
// components are dropped, and where no file has the exact name, one whose name differs only in
// the case of ASCII letters is taken, component by component (the first in byte order when
// several do). A relative name that would leave Folder through `..` is refused like a missing
// file: the result is empty, as it is for an empty name. A relative name that matches nothing
// gives Folder + the name with `/` separators, which then fails to load as a missing file.
MORVANE_API std::string ResolveSkinFileName(const std::string& Folder, const std::string& FileName);
// The same inside the application-data directory (CurAppDataDir).
MORVANE_API std::string ResolveSkinFileName(const std::string& FileName);

}  // namespace morvane
