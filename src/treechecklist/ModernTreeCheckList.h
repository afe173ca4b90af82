#pragma once
// TModernTreeCheckList: a skinned, scrollable check list organised as sections, items and
// sub-items.
//
// A section is a group with an optional bold caption and a gradient rule under it. An item shows
// a tri-state check box derived from its sub-items, an optional glyph, a bold caption, a second
// caption aligned to the right and a roll button that folds its sub-items away (a rolled-in item
// shows a one-line replacement text instead). A sub-item shows a two-state check box, a caption
// and an optional right-aligned second caption.
//
// The application builds the tree in code (Sections().Add, Items().Add, SubItems().Add). No
// setter of an element repaints: the tree is laid out from scratch and painted at the next paint
// of the control (EndUpdate releasing the lock, or any repaint). Painting records the clickable
// rectangles of every painted element; the mouse handlers hit-test against them.
//
// The unit's files:
//   ModernTreeCheckList.h          this interface
//   ModernTreeCheckListImpl.h      the helpers it does not name (text measures, the unit's bodies)
//   ModernTreeCheckList.cpp        the control's life cycle, published properties, update lock,
//                                  Dispatch and the unit
//   ModernTreeCheckListInput.cpp   selection, keyboard and mouse; the table of what input does
//   ModernTreeCheckListDraw.cpp    painting
//   ModernTreeCheckListGraphics.cpp  the shared skin sets through the skin kit; start-up and
//                                  shutdown
//   ModernTreeCheckListText.cpp    the word-wrapping text routines
//   ModernTreeCheckListModel.cpp   the element and list classes
//   ModernTreeCheckListLayout.cpp  sizes and positions, and scrolling
//   ModernTreeCheckListHitTest.cpp the mouse rectangles and the model's hit tests

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Set.h"
#include "core/Types.h"
#include "foundation/MVBase.h"
#include "foundation/MVSkinKit.h"
#include "foundation/MVUnit.h"
#include "gfx/Bitmap32.h"
#include "gfx/Canvas.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TModernTreeCheckList;
class TModernTreeCheckListSection;
class TModernTreeCheckListItem;
class TModernTreeCheckListSubItem;

// --- Check states -----------------------------------------------------------------------------

// The state of an item's check box, derived from its sub-items.
enum TCheckedEx : std::uint8_t { chkUnchecked, chkGreyed, chkChecked };

// --- Skin graphics ----------------------------------------------------------------------------

enum TTCLGlyph : std::uint8_t {
    tclgChkSOff,     // small check box, not checked (sub-items)
    tclgChkSOn,      // small check box, checked
    tclgChkLOff,     // large check box, chkUnchecked (items)
    tclgChkLGrayed,  // large check box, chkGreyed
    tclgChkLOn,      // large check box, chkChecked
    tclgRollIn,      // roll button of a rolled-out item (a click rolls it in)
    tclgRollOut,     // roll button of a rolled-in item
    tclgDisabled,    // instead of the check box of a disabled item
    tclgEmpty,       // instead of the check box of a sub-item without one
};
constexpr int TCLGlyphCount = 9;

// The nine-slice selection frames. Both outer frames load the same files into separate bitmaps.
enum TTCLElement : std::uint8_t { tcleSelOuter, tcleXSelOuter, tcleSelInner };
constexpr int TCLElementCount = 3;

// The slices of a frame in the skin kit's order (TMVNineSlicePart): column by column.
enum TTCLSlice : std::uint8_t {
    tclsTopLeft,
    tclsMiddleLeft,
    tclsBottomLeft,
    tclsTopMiddle,
    tclsCentre,
    tclsBottomMiddle,
    tclsTopRight,
    tclsMiddleRight,
    tclsBottomRight,
};
constexpr int TCLSliceCount = NineSliceCount;

extern MORVANE_API const std::array<std::string_view, TCLGlyphCount> TCLGlyphNames;
extern MORVANE_API const std::array<std::string_view, TCLElementCount> TCLElementNames;
inline constexpr const auto& TCLSliceSuffixes = NineSliceSuffixes;

// The check box glyph of a sub-item (by Checked) and of an item (by CheckedEx).
constexpr std::array<TTCLGlyph, 2> SubItemCheckGlyphs{tclgChkSOff, tclgChkSOn};
constexpr std::array<TTCLGlyph, 3> ItemCheckGlyphs{tclgChkLOff, tclgChkLGrayed, tclgChkLOn};

// One skin set, a record of the skin kit. From InitializeTCLGraphics until FreeAllTCLGraphics it
// owns its bitmaps; trees only refer to it. A record destroyed while listed leaves the list.
class MORVANE_API TTCLGraphics : public TMVSkinRecord {
  public:
    using TMVSkinRecord::TMVSkinRecord;

    // Grouped by slice, and within a slice in TTCLElement order: see Slice().
    std::array<std::unique_ptr<TBitmap32>, TCLSliceCount * TCLElementCount> Slices;
    std::array<std::unique_ptr<TBitmap32>, TCLGlyphCount> Glyphs;
    // The gradient rule under section captions, generated, never loaded; SectionLineBack is the
    // background it was last built for (never an opaque colour before the first build).
    std::unique_ptr<TBitmap32> SectionLine;
    TColor32 SectionLineBack = 0;

    // A piece of an initialised set.
    TBitmap32& Slice(TTCLSlice S, TTCLElement E) const {
        return *Slices[std::size_t(S) * TCLElementCount + E];
    }
    // A glyph; an empty bitmap while the set is not initialised.
    const TBitmap32& Glyph(TTCLGlyph G) const { return Glyphs[G] ? *Glyphs[G] : NoGlyph(); }
    static const TBitmap32& NoGlyph();

  protected:
    // The frames' 27 slices in element order, then the 9 glyphs.
    void LoadPieces(TMVSkinLoader& Loader) override;
    void FreePieces() override;
};

// The skin set every tree paints with (style "list"), and every record that was initialised,
// in the order of its first initialisation (the list never owns the records).
MORVANE_API TTCLGraphics& DefaultTCLGraphics();
MORVANE_API const std::vector<TMVSkinRecord*>& TCLGraphicsList();  // all of them TTCLGraphics

// Loads the set once per process: 27 slices, then 9 glyphs; the first image that fails ends the
// loading and the set stays incomplete for good (there is no retry). Callers read Complete.
MORVANE_API void InitializeTCLGraphics(TTCLGraphics& Graphics);
// Draws a frame element over R; an Alpha above -1 first becomes the master alpha of its slices.
MORVANE_API bool DrawTCLGraphicTo(TBitmap32& Target, const TRect& R, TTCLGraphics& Graphics,
                                  TTCLElement Element, int Alpha);
// Frees the bitmaps of every initialised record (they may be initialised again afterwards).
MORVANE_API void FreeAllTCLGraphics();

// The unit for the package: its start-up resets DefaultTCLGraphics to the "list" style and
// empties TCLGraphicsList, its shutdown frees every loaded set, and it registers the tree on
// "Morvane".
MORVANE_API TPackageUnit ModernTreeCheckListUnit();

// --- Word-wrapped text ------------------------------------------------------------------------
//
// Lines break after the last space or backslash that fits (the break character stays on the
// line); a word without one is cut after its last character that fits. The text after a break
// loses its leading and trailing blanks (characters up to the space). Both routines wrap alike,
// so text drawn at the width GetTextSizeEx reported breaks into the same lines.

// Draws Text with its first line's top-left at (X, Y) in the canvas's font, text colour and
// background mode. Stops, keeping the lines drawn, at a line of which not one character fits.
MORVANE_API void TextOutEx(HDC DC, int X, int Y, int MaxWidth, std::string_view Text);
// The widest line and the sum of the line heights; 0 × 0 for an empty text, a MaxWidth of 0 or
// less, and whenever some line cannot hold a single character.
MORVANE_API TSize GetTextSizeEx(HDC DC, int MaxWidth, std::string_view Text);

// --- Layout constants -------------------------------------------------------------------------

enum TPosArray : std::uint8_t {
    spTop,
    spRight,
    spBottom,
    spLeft,
    pdTop,
    pdRight,
    pdBottom,
    pdLeft
};
using TPosValues = std::array<int, 8>;

// Each array in TPosArray order: spTop, spRight, spBottom, spLeft, pdTop, pdRight, pdBottom,
// pdLeft.
constexpr TPosValues SectionLayout{0, 0, 10, 0, 4, 0, 2, 7};
constexpr TPosValues ItemListLayout{10, 10, 20, 10, 0, 0, 0, 0};
constexpr TPosValues ItemGapLayout{0, 0, 5, 0, 0, 0, 0, 0};
constexpr TPosValues ItemLayout{6, 4, 1, 7, 0, 0, 0, 5};
constexpr TPosValues SubItemListLayout{5, 5, 5, 24, 3, 0, 4, 0};
constexpr TPosValues SubItemLayout{2, 6, 1, 6, 0, 0, 0, 5};

constexpr int GlyphGap = 4;           // between an item's glyph and its caption
constexpr int Caption2Gap = 10;       // kept free between Caption and Caption2
constexpr int RightGap = 6;           // kept free at the right of a text area
constexpr int RolledInTopGap = 2;     // above an item's RolledInText
constexpr int RolledInBottomGap = 6;  // below it
constexpr int ScrollMargin = 4;       // kept free above or below the selection when scrolling

// --- Mouse rectangles -------------------------------------------------------------------------

enum TPosInElement : std::uint8_t { pieBody, pieCheckbox, pieMainText, pieRollGlyph };

// A clickable rectangle an element registered while painting, in content coordinates.
class MORVANE_API TMouseRect : public TObject {
  public:
    TMouseRect(TObject* Owner, TPosInElement Pos, const TRect& Rect, int Level)
        : FOwner(Owner), FPos(Pos), FRect(Rect), FLevel(Level) {}

    // The element that registered the rectangle (not owned; fixed at creation).
    TObject* Owner() const { return FOwner; }
    TPosInElement Pos() const { return FPos; }
    void SetPos(TPosInElement Value) { FPos = Value; }
    const TRect& Rect() const { return FRect; }
    void SetRect(const TRect& Value) { FRect = Value; }
    // 0 an item's body, 3 an item's parts, 4 a sub-item's parts; negative never hits.
    int Level() const { return FLevel; }
    void SetLevel(int Value) { FLevel = Value; }

  private:
    TObject* FOwner;
    TPosInElement FPos;
    TRect FRect;
    int FLevel;
};

// The rectangles in registration order; the list owns them.
class MORVANE_API TMouseRectList : public TListOf<TMouseRect> {
  public:
    TMouseRectList() = default;
    ~TMouseRectList() override;

    TMouseRect* Add(TObject* Owner, TPosInElement Pos, const TRect& Rect, int Level);
    TMouseRect* Insert(int Index, TObject* Owner, TPosInElement Pos, const TRect& Rect, int Level);
    TMouseRect* Get(int Index) const { return Items(Index); }
    void Put(int Index, TMouseRect* Value) { SetItems(Index, Value); }

    // The last rectangle in list order that contains P and has a level of 0 or more, or nullptr.
    TMouseRect* DoHitTest(const TPoint& P) const;
    // Deletes (and frees) every rectangle of Owner.
    void DeleteAllWithOwner(const TObject* Owner);
    bool HasOwner(const TObject* Owner) const { return FOwnerCounts.count(Owner) != 0; }

  protected:
    void Notify(void* Item, TListNotification Action) override;

  private:
    // How many rectangles each owner has, so that an owner without any (most elements of a
    // large tree at every paint) is answered without a walk over the list.
    std::unordered_map<const TObject*, int> FOwnerCounts;
};

// --- The model --------------------------------------------------------------------------------

// Every change that can move an element tells the tree that its layout is stale.
MORVANE_API void InvalidateTreeLayout(TModernTreeCheckList* Tree);

// A text's width on one line as a layout last measured it, and the face it was measured in
// (0: not measured), so that a layout walks a caption's characters again only after the
// caption or the tree's font changed. Widths beyond 16 bits are not kept.
struct MORVANE_API TTCLTextWidth {
    std::uint16_t Width = 0;
    std::uint16_t Face = 0;
};

// Position and size of a list or element in content coordinates, as the last layout set them.
class MORVANE_API TTCLGeometry {
  public:
    int AbsXPos() const { return FAbsXPos; }
    int AbsYPos() const { return FAbsYPos; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect BoundsRect() const { return {FAbsXPos, FAbsYPos, FAbsXPos + FWidth, FAbsYPos + FHeight}; }

  private:
    // The layout of every level places the level below it.
    friend class TModernTreeCheckListSectionList;
    friend class TModernTreeCheckListSection;
    friend class TModernTreeCheckListItemList;
    friend class TModernTreeCheckListItem;
    friend class TModernTreeCheckListSubItemList;
    friend class TModernTreeCheckListSubItem;

    int FAbsXPos = 0;
    int FAbsYPos = 0;
    int FWidth = 0;
    int FHeight = 0;
};

class MORVANE_API TModernTreeCheckListSubItemList : public TListOf<TModernTreeCheckListSubItem>,
                                                    public TTCLGeometry {
  public:
    TModernTreeCheckListSubItemList(TModernTreeCheckList* Tree, TModernTreeCheckListItem* Item);
    ~TModernTreeCheckListSubItemList() override;

    TModernTreeCheckListSubItem* Add(const std::string& Caption, const std::string& Caption2,
                                     bool Checked);
    TModernTreeCheckListSubItem* Insert(int Index, const std::string& Caption,
                                        const std::string& Caption2, bool Checked);
    TModernTreeCheckListSubItem* Get(int Index) const { return Items(Index); }
    void Put(int Index, TModernTreeCheckListSubItem* Value) { SetItems(Index, Value); }

    void CalcExtents(int Width);
    void CalcAbsYPositions();
    void Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom);

    TModernTreeCheckListItem* Item() const { return FItem; }

  protected:
    void Notify(void* Element, TListNotification Action) override;

  private:
    TModernTreeCheckListItem* FItem;
    TModernTreeCheckList* FTree;
    bool FDestroying = false;
};

class MORVANE_API TModernTreeCheckListSubItem : public TObject, public TTCLGeometry {
  public:
    TModernTreeCheckListSubItem(TModernTreeCheckList* Tree, TModernTreeCheckListItem* Item);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) {
        FCaption = Value;
        FCaptionWidth = {};
        InvalidateTreeLayout(FTree);
    }
    const std::string& Caption2() const { return FCaption2; }
    void SetCaption2(const std::string& Value) {
        FCaption2 = Value;
        FCaption2Width = {};
        InvalidateTreeLayout(FTree);
    }
    bool Checked() const { return FChecked; }
    // The check glyphs of the two states may differ in size.
    void SetChecked(bool Value) {
        FChecked = Value;
        InvalidateTreeLayout(FTree);
    }

    // The owning item's Enabled when the sub-item was created: without it the sub-item shows
    // an empty placeholder instead of its check box.
    bool CheckEnabled() const { return FCheckEnabled; }
    // The owning item's DrawCount when the sub-item was created: without it Caption2 is laid
    // out but not painted.
    bool DrawCount() const { return FDrawCount; }
    TModernTreeCheckListItem* Item() const { return FItem; }
    TSize CaptionSize() const { return FCaptionSize; }
    TSize Caption2Size() const { return FCaption2Size; }

    void CalcExtents(int Width);
    TSize GetCheckboxSize() const;
    int GetAvailableCaptionWidth() const;
    void Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom);

  private:
    int AvailableCaptionWidth(int CheckWidth) const;

    // What every layout reads comes first, to share cache lines.
    TModernTreeCheckListItem* FItem;
    TModernTreeCheckList* FTree;
    TSize FCaptionSize;
    TSize FCaption2Size;
    bool FCheckEnabled;
    bool FChecked = false;
    bool FDrawCount;
    TTCLTextWidth FCaptionWidth;
    TTCLTextWidth FCaption2Width;
    std::string FCaption;
    std::string FCaption2;
};

class MORVANE_API TModernTreeCheckListItem : public TObject, public TTCLGeometry {
  public:
    explicit TModernTreeCheckListItem(TModernTreeCheckList* Tree);
    ~TModernTreeCheckListItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) {
        FCaption = Value;
        FCaptionWidth = {};
        InvalidateTreeLayout(FTree);
    }
    const std::string& Caption2() const { return FCaption2; }
    void SetCaption2(const std::string& Value) {
        FCaption2 = Value;
        FCaption2Width = {};
        InvalidateTreeLayout(FTree);
    }
    // The glyph's file name under the application-data directory, extension included. A name
    // whose image cannot be loaded is not taken: Glyph keeps its previous value.
    const std::string& Glyph() const { return FGlyph; }
    void SetGlyph(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) {
        FEnabled = Value;
        InvalidateTreeLayout(FTree);
    }
    bool RolledIn() const { return FRolledIn; }
    void SetRolledIn(bool Value);
    const std::string& RolledInText() const { return FRolledInText; }
    void SetRolledInText(const std::string& Value) {
        FRolledInText = Value;
        FRolledInTextWidth = {};
        InvalidateTreeLayout(FTree);
    }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    // Which element carries the selection of a selected item: the item itself or one of its
    // sub-items. Compared, never dereferenced; removing the sub-item it names makes it the item.
    TObject* SelPart() const { return FSelPart; }
    void SetSelPart(TObject* Value) { FSelPart = Value; }
    TModernTreeCheckListSubItemList& SubItems() { return FSubItems; }
    const TModernTreeCheckListSubItemList& SubItems() const { return FSubItems; }

    // Derived from the sub-items; setting it checks (chkChecked) or unchecks (anything else)
    // every sub-item.
    TCheckedEx GetCheckedEx() const;
    void SetCheckedEx(TCheckedEx Value);

    // The control's DrawCount when the item was created.
    bool DrawCount() const { return FDrawCount; }
    int RollColumnWidth() const { return FRollColumnWidth; }
    const TBitmap32& GlyphBitmap() const { return FGlyphBitmap; }
    TSize CaptionSize() const { return FCaptionSize; }
    TSize Caption2Size() const { return FCaption2Size; }
    TSize RolledInTextSize() const { return FRolledInTextSize; }
    int RolledInTextY() const { return FRolledInTextY; }
    // The caption as last painted, in content coordinates.
    const TRect& CaptionRect() const { return FCaptionRect; }
    TModernTreeCheckList* Tree() const { return FTree; }

    void CalcExtents(int Width);
    void CalcAbsYPositions();
    TSize GetCheckboxSize() const;
    int GetAvailableCaptionWidth() const;
    void Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom);
    TTCLGlyph GetRollGlyph() const { return FRolledIn ? tclgRollOut : tclgRollIn; }
    void HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos);

    // Asks the processor to load what the layout of this item reads, in stages counted down
    // to 0: the item, then what it points to (its sub-item slots), then the sub-items.
    static constexpr int PrefetchStages = 3;
    void Prefetch(int Stage) const;

  private:
    // Puts the sub-item list (or the rolled-in text) below the caption line.
    void PlaceBelowCaption();
    // GetAvailableCaptionWidth with the check glyph's width given (the layout knows it).
    int AvailableCaptionWidth(int CheckWidth) const;

    // What every layout reads comes first, to share cache lines; a large tree is walked
    // several times per paint.
    TModernTreeCheckList* FTree;
    TSize FCaptionSize;
    TSize FCaption2Size;
    TSize FRolledInTextSize;
    int FRolledInTextY = 0;
    int FRollColumnWidth = 0;
    bool FEnabled = true;
    bool FRolledIn = false;
    bool FSelected = false;
    bool FDrawCount;
    TTCLTextWidth FCaptionWidth;
    TTCLTextWidth FCaption2Width;
    TTCLTextWidth FRolledInTextWidth;
    TModernTreeCheckListSubItemList FSubItems;
    std::string FCaption;
    std::string FCaption2;
    std::string FGlyph;
    std::string FRolledInText;
    TRect FCaptionRect;
    TObject* FSelPart = nullptr;
    TBitmap32 FGlyphBitmap;
};

class MORVANE_API TModernTreeCheckListItemList : public TListOf<TModernTreeCheckListItem>,
                                                 public TTCLGeometry {
  public:
    explicit TModernTreeCheckListItemList(TModernTreeCheckList* Tree) : FTree(Tree) {}
    ~TModernTreeCheckListItemList() override;

    TModernTreeCheckListItem* Add(const std::string& Caption, const std::string& Caption2,
                                  const std::string& Glyph);
    TModernTreeCheckListItem* Insert(int Index, const std::string& Caption,
                                     const std::string& Caption2, const std::string& Glyph);
    TModernTreeCheckListItem* Get(int Index) const { return Items(Index); }
    void Put(int Index, TModernTreeCheckListItem* Value) { SetItems(Index, Value); }

    void CalcExtents(int Width);
    void CalcAbsYPositions();

  protected:
    void Notify(void* Element, TListNotification Action) override;

  private:
    TModernTreeCheckList* FTree;
    bool FDestroying = false;
};

class MORVANE_API TModernTreeCheckListSection : public TObject, public TTCLGeometry {
  public:
    explicit TModernTreeCheckListSection(TModernTreeCheckList* Tree);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) {
        FCaption = Value;
        FCaptionWidth = {};
        InvalidateTreeLayout(FTree);
    }
    // The application's flag; the control neither reads nor changes it.
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    TModernTreeCheckListItemList& Items() { return FItems; }
    const TModernTreeCheckListItemList& Items() const { return FItems; }

    // Whether the caption band (caption and rule) shows: set only by the section list's Add.
    bool ShowCaption() const { return FShowCaption; }
    TSize CaptionSize() const { return FCaptionSize; }

    void CalcExtents(int Width);
    void CalcAbsYPositions();
    void Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom);
    void InitializeSectionLine();
    void HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos);

  private:
    friend class TModernTreeCheckListSectionList;
    // Puts the item list below the caption band.
    void PlaceItems();

    TModernTreeCheckList* FTree;
    std::string FCaption;
    TTCLTextWidth FCaptionWidth;
    TSize FCaptionSize;
    bool FSelected = false;
    bool FShowCaption = false;
    TModernTreeCheckListItemList FItems;
};

class MORVANE_API TModernTreeCheckListSectionList : public TListOf<TModernTreeCheckListSection>,
                                                    public TTCLGeometry {
  public:
    explicit TModernTreeCheckListSectionList(TModernTreeCheckList* Tree) : FTree(Tree) {}
    ~TModernTreeCheckListSectionList() override;

    TModernTreeCheckListSection* Add(const std::string& Caption, bool ShowCaption);
    // A section without caption band.
    TModernTreeCheckListSection* Insert(int Index, const std::string& Caption);
    TModernTreeCheckListSection* Get(int Index) const { return Items(Index); }
    void Put(int Index, TModernTreeCheckListSection* Value) { SetItems(Index, Value); }

    void CalcExtents(int Width);
    void CalcAbsYPositions();
    void Draw(TBitmap32& Bitmap, int DY, int ClipTop, int ClipBottom);
    void HitTest(const TPoint& P, TObject*& Obj, TPosInElement& Pos);

  protected:
    void Notify(void* Element, TListNotification Action) override;

  private:
    TModernTreeCheckList* FTree;
    bool FDestroying = false;
};

// --- The control ------------------------------------------------------------------------------

enum TTCLStateFlag : std::uint8_t { sfProcessingClick };
using TTCLStateFlags = TSet<TTCLStateFlag>;

// The two faces the tree writes in (ModernTreeCheckListImpl.h).
enum class TTCLTextWeight : std::uint8_t;
class TWrapMeasure;
struct TTCLTextMeasures;

class MORVANE_API TModernTreeCheckList : public TMVWinControl {
  public:
    explicit TModernTreeCheckList(TComponent* AOwner);
    ~TModernTreeCheckList() override;

    static const TClassInfo& ClassInfo();

    TModernTreeCheckListSectionList& Sections() { return *FSections; }
    const TModernTreeCheckListSectionList& Sections() const { return *FSections; }

    // The update lock: nested; while it is held the tree paints nothing, and the EndUpdate that
    // releases it repaints the whole tree. An unmatched EndUpdate does nothing.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // Copied into every item created afterwards (and from the item into its sub-items): with it
    // off, sub-items do not paint their Caption2.
    bool DrawCount() const { return FDrawCount; }
    void SetDrawCount(bool Value) { FDrawCount = Value; }

    // --- Selection and scrolling --------------------------------------------------------------
    void SelectItem(TModernTreeCheckListItem* Item, TObject* Part, bool NoScroll);
    bool GetCurrentSelectionPos(int& SectionIndex, int& ItemIndex, int& SubPos) const;
    bool FindNextSelectionPosDown(int SectionIndex, int ItemIndex, int SubPos, bool Page,
                                  int& NewSectionIndex, int& NewItemIndex, int& NewSubPos) const;
    bool FindNextSelectionPosUp(int SectionIndex, int ItemIndex, int SubPos, bool Page,
                                int& NewSectionIndex, int& NewItemIndex, int& NewSubPos) const;
    void MakeSelectionVisible();

    void UpdateScrollBarY();
    // Scrolls to Value, kept within 0 … ContentHeight − ClientHeight; true when the offset
    // changed (the tree is then repainted).
    bool SetOffsetY(int Value, bool FromScrollBar);
    // How far a wheel turn of WheelDelta scrolls (positive: towards the top) with the system's
    // wheel setting Lines, in 64 bits: three lines of 20 pixels per notch of 120 by default,
    // and one client height per notch when Lines asks for a page (UINT_MAX).
    static std::int64_t WheelScrollPixels(int WheelDelta, unsigned Lines, int ClientHeight);
    static int Min(int A, int B) { return A < B ? A : B; }
    static int Max(int A, int B) { return A > B ? A : B; }

    // --- Read-only state ------------------------------------------------------------------------
    int ContentHeight() const { return FContentHeight; }
    int OffsetY() const { return FOffsetY; }
    TScrollBar* ScrollBar() const { return FScrollBar; }
    TTCLGraphics& Graphics() const { return *FGraphics; }
    TMouseRectList& MouseRects() { return *FMouseRects; }
    const TMouseRectList& MouseRects() const { return *FMouseRects; }
    TTCLStateFlags StateFlags() const { return FStateFlags; }
    bool ShowFocusRect() const { return FShowFocusRect; }

    // --- For the elements ---------------------------------------------------------------------
    // The layout is kept from paint to paint (scrolling, hovering and selecting reuse it) until
    // something that can move an element changes: the model, a caption, a check state, a roll,
    // the font, the glyphs' sizes or the width. Elements call this for their changes.
    void InvalidateLayout() { FLayoutValid = false; }
    bool LayoutValid() const { return FLayoutValid; }
    // Resolves the control's font in both weights for a layout (the section list's CalcExtents
    // does it), and the measure of a weight as of the last layout (defined inline in
    // ModernTreeCheckListImpl.h).
    void PrepareTextMeasures();
    inline const TWrapMeasure& TextMeasure(TTCLTextWeight Weight);
    inline const TTCLTextMeasures& TextMeasures();
    // Selects the control's font in a weight, its colour and a transparent background on the
    // canvas of Bitmap, and returns that canvas.
    TCanvas& SelectTextFont(TBitmap32& Bitmap, TTCLTextWeight Weight);
    // Forgets the mouse rectangles of an element leaving the tree or being hidden, and of
    // everything below it.
    void DropMouseRects(TModernTreeCheckListSection& Section);
    void DropMouseRects(TModernTreeCheckListItem& Item);
    void DropMouseRects(TModernTreeCheckListSubItem& SubItem);

  protected:
    void Draw() override;
    // The tree is laid out at the whole interior's width and drawn shifted by DrawOrigin: a tree
    // far larger than its form holds only the part the form shows.
    bool PaintsVisiblePartOnly() const override { return true; }
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    void WMLButtonDown(TMessage& Message);
    void WMLButtonDblClk(TMessage& Message);
    void CMMouseWheel(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);

  private:
    void ScrollBarOnScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    // Marks the image stale and paints it anew.
    void RepaintTree();
    // The mouse rectangles are those of the part the last paint held: when the tree or a parent
    // has moved since, the part now shown is rendered first, so that a click before the next
    // paint finds what lies under it, as on a whole tree.
    void RenderShownPart();
    // Where a client point lies in the content, whose rectangles the hit test holds.
    TPoint ContentPoint(TPoint Client) const;
    // Handles a click on what R names; false when it was the body of the selected item, which
    // ends the handling without repaint and without the inherited handler.
    bool ClickOn(const TMouseRect* R, TPoint Client);
    // A key of the table; false for keys the inherited handler gets.
    bool HandleKey(int Key);
    void ToggleCheck(int SectionIndex, int ItemIndex, int SubPos);
    // The element at a position, and its content y.
    TObject* ElementAt(int SectionIndex, int ItemIndex, int SubPos) const;
    bool ValidPosition(int SectionIndex, int ItemIndex, int SubPos) const;
    int PositionY(int SectionIndex, int ItemIndex, int SubPos) const;
    void SelectPosition(int SectionIndex, int ItemIndex, int SubPos, bool NoScroll);

    TScrollBar* FScrollBar = nullptr;  // owned; cleared should anyone else free it
    int FContentHeight = 0;
    int FOffsetY = 0;
    TTCLGraphics* FGraphics;
    std::unique_ptr<TModernTreeCheckListSectionList> FSections;
    std::unique_ptr<TMouseRectList> FMouseRects;
    TTCLStateFlags FStateFlags;
    int FUpdateCount = 0;
    bool FDrawCount = true;
    bool FShowFocusRect = false;

    std::unique_ptr<TTCLTextMeasures> FTextMeasures;
    // What the last layout was made for, besides the changes that clear FLayoutValid.
    bool FLayoutValid = false;
    int FLayoutWidth = 0;
    std::array<TSize, TCLGlyphCount> FLayoutGlyphSizes{};
};

}  // namespace morvane
