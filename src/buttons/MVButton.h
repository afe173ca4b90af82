#pragma once
// Unit MVButton: the skinned push button and the shared cache of its skin images.
//
// The unit's files:
//   MVButton.h              this interface
//   MVButtonImpl.h          the helpers it does not name (face drawing, the unit's bodies)
//   MVButton.cpp            construction, published properties, setters, Dispatch, the unit
//   MVButtonInput.cpp       mouse tracking, pressing, groups, the drop-down menu; state table
//   MVButtonFocusButton.cpp the hidden focus proxy and the properties it carries
//   MVButtonDraw.cpp        painting
//   MVButtonGraphics.cpp    the skin sets through the skin kit, composed faces, start-up
//                           and shutdown
//
// A skin style is 36 PNG pieces in the application-data directory: for each of the four visual
// states its nine slices (four corners, four edges, the centre), named
// btn_<style>_<state><suffix>.png. A style is loaded once per process, the first time a button
// of that style paints skinned; every button shares the bitmaps from then on.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Export.h"
#include "foundation/MVSkinKit.h"
#include "foundation/MVUnit.h"
#include "gfx/Bitmap32.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Timers.h"
#include "gui/streaming/Properties.h"
#include "gui/widgets/SpeedButton.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TPopupMenu;

// The visual state that selects a set of nine pieces.
enum TMVButtonState : std::uint8_t { btstDef, btstHot, btstDwn, btstDis };

inline constexpr int ButtonStateCount = 4;
inline constexpr int ButtonSliceCount = NineSliceCount;

// The state names used in file names, indexed by TMVButtonState.
inline constexpr std::array<const char*, ButtonStateCount> ButtonStateNames{"def", "hot", "dwn",
                                                                            "dis"};

// The nine slices in the skin kit's order (TMVNineSlicePart): column by column, each top to
// bottom.
enum TMVButtonSlice : std::uint8_t {
    bsliceTL,
    bsliceML,
    bsliceBL,
    bsliceTM,
    bsliceMM,
    bsliceBM,
    bsliceTR,
    bsliceMR,
    bsliceBR
};
inline constexpr const auto& ButtonSliceSuffixes = NineSliceSuffixes;

// One skin style, a record of the skin kit. It owns its 36 bitmaps from
// InitializeButtonGraphics until FreeAllButtonGraphics; ButtonGraphicsList only refers to
// records, never frees them, and a record that ends its life while listed takes itself off the
// list. Buttons that refer to a record notice its end through LiveToken and fall back to
// DefaultButtonGraphics.
class MORVANE_API TMVButtonGraphics : public TMVSkinRecord {
  public:
    using TMVSkinRecord::TMVSkinRecord;
    ~TMVButtonGraphics() override;

    // Grouped by slice in slice order; each group holds the four states in state order.
    std::array<std::unique_ptr<TBitmap32>, ButtonSliceCount * ButtonStateCount> Slices;

    // The piece (slice, state); null while the record is not initialised.
    TBitmap32* Piece(TMVButtonSlice Slice, TMVButtonState State) const {
        return Slices[Slice * ButtonStateCount + State].get();
    }

  protected:
    // For each state in state order its nine slices, btn_<style>_<state><suffix>.png.
    void LoadPieces(TMVSkinLoader& Loader) override;
    void FreePieces() override;
};

// Every record InitializeButtonGraphics worked on, in the order of first initialisation (all of
// them TMVButtonGraphics). Exists while the unit is started; empty outside.
MORVANE_API const std::vector<TMVSkinRecord*>& ButtonGraphicsList();
// The unit's one record, style "web"; every button refers to it.
MORVANE_API TMVButtonGraphics& DefaultButtonGraphics();

// Loads the style once: later calls return at once, also after an incomplete load. Loading stops
// at the first piece that is missing or cannot be decoded; the pieces after it are not read.
MORVANE_API void InitializeButtonGraphics(TMVButtonGraphics& Graphics);
// Frees the bitmaps of every initialised record in the list; the list keeps its entries and
// Complete keeps its value.
MORVANE_API void FreeAllButtonGraphics();

// The press state.
enum TButtonState : std::uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };
// TButtonLayout is the GUI library's (gui/widgets/SpeedButton.h): stored and published, while
// painting always puts the glyph left of the caption.

class TMVButton;

// The hidden focus proxy: a real push button on the skinned button's parent, kept out of sight,
// that carries tab order, tab stop, enabled state, caption, Default, Cancel and the accelerator.
// Whatever activates it ends in its click, which the skinned button turns into its own.
class MORVANE_API TFocusButton : public TButton {
  public:
    explicit TFocusButton(TComponent* AOwner);
    TMVButton* FOwnerButton = nullptr;

  protected:
    void Dispatch(TMessage& Message) override;
};

// TMVButton: a windowless push button whose face is the nine-slice skin of its state, or, when
// Flat (or when its skin set is incomplete, for good), a transparent face with a thin edge while
// hot or pressed. Content: an optional PNG glyph, the caption and, with a drop-down menu, a small
// arrow, centred as one row. Every paint composes the part of the button it covers (the
// bounds of its clip, so never more than the form shows of a button far larger than its form)
// off-screen over the parent's background and copies it in one step.
class MORVANE_API TMVButton : public TGraphicControl {
  public:
    explicit TMVButton(TComponent* AOwner);
    ~TMVButton() override;
    // Refuses a size larger than its off-screen bitmaps may be (CheckPaintedSize).
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    static const TClassInfo& ClassInfo();

    bool AllowAllUp() const { return FAllowAllUp; }
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool Value);
    bool Down() const { return FDown; }
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    // Store and repaint, without comparing. The button watches the menu and forgets it when the
    // menu is destroyed.
    void SetDropdownMenu(TPopupMenu* Value);
    void SetAllowAllUp(bool Value);
    // Ignored without a group, and when it would release the latched button of a group that
    // does not allow all up.
    void SetDown(bool Value);
    void SetGroupIndex(int Value);
    void Click() override;
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    const std::string& GlyphFileName() const { return FGlyphFileName; }
    void SetGlyphFileName(const std::string& Value);
    int GroupIndex() const { return FGroupIndex; }
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    // Values below -1 are ignored.
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);

    // Read through the proxy while it exists, the stored copies otherwise; none repaints.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    bool Default() const;
    void SetDefault(bool Value);
    bool Cancel() const;
    void SetCancel(bool Value);

    // The skin set the button paints from; every button starts with DefaultButtonGraphics. A
    // host may declare its own records (another style, or one loaded elsewhere) and refer
    // buttons to them. A button whose record is destroyed paints from DefaultButtonGraphics
    // again. Null is ignored.
    TMVButtonGraphics& Graphics() const;
    void SetGraphics(TMVButtonGraphics* Value);

    // Read-only views of the state painting uses.
    TFocusButton* FocusButton() const { return FFocusButton; }
    bool ShowsFocus() const { return FFocused; }
    bool ShowAccelChar() const { return FShowAccelChar; }
    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    const TBitmap32& Glyph() const { return *FGlyph; }
    // The size of the off-screen image the last paint composed.
    TSize ComposedSize() const { return FComposedSize; }

    // Moves R (keeping its size) to the centre of Bounds along the chosen axes.
    static void CenterRect(TRect& R, const TRect& Bounds, bool Horizontal, bool Vertical);
    // Nine opaque pixels of Color forming a downward triangle 5 wide and 3 high at (X, Y).
    static void DrawDropdownArrow(TBitmap32& Bitmap, int X, int Y, TColor32 Color);

    // Only invalidates: state changes are coalesced into the next paint.
    void Repaint() override;

  protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    friend class TFocusButton;
    void FocusButtonEnter();
    void FocusButtonExit();
    void FocusButtonClick();
    void UpdateProxy();
    void UpdateTracking();
    void UpdateExclusive();
    void ShowDropdownMenu();
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMButtonPressed(TMessage& Message);
    void WMLButtonDblClk(TMessage& Message);
    void HoverTmrFired();
    void DropdownTmrFired();
    // The row just below the button counts as inside.
    bool InsideForRelease(int X, int Y) const;

    void LoadGlyph();
    // Whether alignment, anchors or constraints keep the width from following the content.
    bool WidthIsHeld(int NewWidth) const;
    void DrawContent(TBitmap32& B, TRect P, TMVButtonState Visual);

    int FGroupIndex = 0;
    bool FDown = false;
    bool FDragging = false;
    bool FAllowAllUp = false;
    TButtonLayout FLayout = blGlyphLeft;
    int FSpacing = 4;
    int FMargin = -1;
    bool FMouseInControl = false;
    TPopupMenu* FDropdownMenu = nullptr;
    std::unique_ptr<TBitmap32> FGlyph;
    std::string FGlyphFileName;
    bool FMenuShowing = false;
    bool FAutoWidth = false;
    bool FFocused = false;
    bool FShowAccelChar = true;
    bool FFlat = false;
    TMVButtonGraphics* FGraphics = nullptr;
    TLiveToken FGraphicsAlive;
    TButtonState FState = bsUp;
    TFocusButton* FFocusButton = nullptr;  // owned as a component; cleared when it goes
    bool FUIStateQueried = false;
    bool FTabStop = true;
    std::int16_t FTabOrder = 0;
    bool FCancel = false;
    bool FDefault = false;
    std::unique_ptr<TTimer> FDropdownTmr;
    std::unique_ptr<TTimer> FHoverTmr;
    TSize FComposedSize;
};

// The unit for the package: its start-up creates the list and resets the "web" record, its
// shutdown frees every loaded set and the list, and it registers TMVButton on "Morvane".
MORVANE_API TPackageUnit MVButtonUnit();

}  // namespace morvane
