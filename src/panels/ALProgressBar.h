#pragma once
// TALProgressBar: a progress bar drawn into the base control's off-screen bitmap. It shows a
// 64-bit position between a 64-bit minimum and maximum as a bar filling in one of four
// directions; the full-length bar is a tiled bitmap, one colour, or a ramp through two or three
// colours, and the part not yet reached shows BackgroundColor. A centred position text (prefix,
// whole percentage, suffix) is drawn in InBarFontColor over the filled part and in the font's
// colour over the rest, optionally over a one-pixel black outline; VerticalText is drawn
// turned by 90 degrees.
//
// Repainting: colour, style, direction, background and bitmap changes go through RecreateBar,
// which rebuilds the cached full-length bar image; position, text, font and bound changes go
// through DrawAgain, which reuses it. Only SetPosition compares with the old value; the other
// setters store and repaint on every call. SetPosition ignores values outside Min … Max (there
// is no clamping), and Min and Max never move the position, so a later change of the bounds can
// leave it outside them; that paints as a full or empty bar with a percentage beyond 0 … 100.
//
// A bar on a form holds in its bitmaps, and in the cached bar image, only the part its form
// shows; the bar edge and the text are placed in the whole interior.
//
// Below 16 bits per pixel the colour ramps give way to plain BarColor1; a bar bitmap is tiled
// at any depth.
//
// The unit's files (it takes no input and has no skins):
//   ALProgressBar.h          this interface
//   ALProgressBar.cpp        construction, published properties, setters, Dispatch, the unit
//   ALProgressBarDraw.cpp    painting: Draw, the bar and its ramp, the colour steps
//   ALProgressBarText.cpp    painting the position text and rotated text

#include <cstdint>
#include <memory>
#include <string>

#include "core/Export.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"
#include "gfx/Bitmap32.h"
#include "gfx/Font.h"
#include "gui/streaming/Properties.h"

namespace morvane {

// From which edge the filled part grows.
enum TProgressDirection : std::uint8_t {
    pdLeftToRight,
    pdRightToLeft,
    pdBottomToTop,
    pdTopToBottom
};
enum TBarColorStyle : std::uint8_t { cs1Color, cs2Colors, cs3Colors };

MORVANE_API const TEnumNames& EnumNamesOf(TProgressDirection);
MORVANE_API const TEnumNames& EnumNamesOf(TBarColorStyle);

class MORVANE_API TALProgressBar : public TMVWinControl {
  public:
    explicit TALProgressBar(TComponent* AOwner);
    ~TALProgressBar() override;

    static const TClassInfo& ClassInfo();

    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor Value);
    // The bar's picture, tiled from the top-left corner; an empty bitmap selects the colours.
    const TBitmap32& BarBitmap() const { return *FBarBitmap; }
    // Copies Value.
    void SetBarBitmap(const TBitmap32& Value);
    TColor BarColor1() const { return FBarColor1; }
    void SetBarColor1(TColor Value);
    TColor BarColor2() const { return FBarColor2; }
    void SetBarColor2(TColor Value);
    TColor BarColor3() const { return FBarColor3; }
    void SetBarColor3(TColor Value);
    TBarColorStyle BarColorStyle() const { return FBarColorStyle; }
    void SetBarColorStyle(TBarColorStyle Value);
    TProgressDirection Direction() const { return FDirection; }
    void SetDirection(TProgressDirection Value);
    std::int64_t Max() const { return FMax; }
    void SetMax(std::int64_t Value);
    std::int64_t Min() const { return FMin; }
    void SetMin(std::int64_t Value);
    std::int64_t Position() const { return FPosition; }
    void SetPosition(std::int64_t Value);
    const std::string& PosTextPrefix() const { return FPosTextPrefix; }
    void SetPosTextPrefix(const std::string& Value);
    const std::string& PosTextSuffix() const { return FPosTextSuffix; }
    void SetPosTextSuffix(const std::string& Value);
    bool ShowPosText() const { return FShowPosText; }
    void SetShowPosText(bool Value);
    bool FontShadow() const { return FFontShadow; }
    void SetFontShadow(bool Value);
    TColor InBarFontColor() const { return FInBarFontColor; }
    void SetInBarFontColor(TColor Value);
    const std::string& VerticalText() const { return FVerticalText; }
    void SetVerticalText(const std::string& Value);
    int VerticalBorder() const { return FVerticalBorder; }
    void SetVerticalBorder(int Value);

    // The position text as it is drawn: prefix, whole percentage, suffix.
    std::string PosText() const;

    // The colour of step Index (1 … Count) of a ramp from StartColor to EndColor, opaque.
    // Raises ERangeError for an index outside 1 … Count.
    static TColor32 CalcColorIndex(TColor StartColor, TColor EndColor, int Count, int Index);
    // Draws Text on Canvas at (X, Y) turned by Angle degrees counter-clockwise, in a font made
    // from the canvas's font with the given face (at most 31 characters), height, style and
    // colour, always bold (Weight is not consulted), with a transparent background. The
    // canvas's own font and background mode are left as they were.
    static void DrawAngled(TCanvas& Canvas, int X, int Y, const std::string& Text, int Angle,
                           const std::string& FaceName, int FontHeight, int Weight,
                           TFontStyles Style, TColor Color);

    // Read-only views of the rendering state.
    std::int64_t BarEdge() const { return FBarEdge; }
    bool RebuildBar() const { return FRebuildBar; }
    const TBitmap32& BarImage() const { return *FBarImage; }
    int ColorDepth() const { return FColorDepth; }
    bool HighColor() const { return FHighColor; }

  protected:
    void Draw() override;
    void Dispatch(TMessage& Message) override;
    // Its bar, ramp, tiles and texts are drawn shifted by DrawOrigin: a bar far larger than its
    // form holds (and caches) only what can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }
    void CMFontChanged(TMessage& Message);

  private:
    // Repaint entry points.
    void RecreateBar();
    void DrawAgain();

    // Drawing steps, on the off-screen bitmap.
    void PaintBar();
    void DrawColorBlending();
    void PaintPosText();
    void TileBitmap(const TBitmap32& Source, TBitmap32& Target);
    // Whether the bar image must be built at this rendering.
    bool BarImageNeeded() const;

    int FColorDepth = 0;
    bool FHighColor = false;
    TColor FBackgroundColor = clBtnFace;
    std::unique_ptr<TBitmap32> FBarBitmap;
    TColor FBarColor1 = clNavy;
    TColor FBarColor2 = clAqua;
    TColor FBarColor3 = clWhite;
    TBarColorStyle FBarColorStyle = cs2Colors;
    TProgressDirection FDirection = pdLeftToRight;
    std::int64_t FMax = 100;
    std::int64_t FMin = 0;
    std::int64_t FPosition = 100;
    std::string FPosTextPrefix;
    std::string FPosTextSuffix = "%";
    bool FShowPosText = true;
    bool FFontShadow = false;
    TColor FInBarFontColor = clWhite;
    std::string FVerticalText;
    int FVerticalBorder = 10;
    bool FRebuildBar = true;
    std::unique_ptr<TBitmap32> FBarImage;
    // What FBarImage was built from: a ramp or a tile is never shown for other colours or sizes.
    struct TBarImageKey {
        bool Tiled = false;
        TColor Colors[3] = {0, 0, 0};
        TBarColorStyle Style = cs2Colors;
        TProgressDirection Direction = pdLeftToRight;
        int Width = -1, Height = -1;
        TPoint Origin;
        TSize Whole;
        friend bool operator==(const TBarImageKey&, const TBarImageKey&) = default;
    };
    TBarImageKey BarImageKey() const;
    TBarImageKey FBarImageKey;
    std::int64_t FBarEdge = 0;
};

// The unit for the package: registers TALProgressBar on "Morvane"; it has no start-up or
// shutdown body, having no state of its own.
MORVANE_API TPackageUnit ALProgressBarUnit();

}  // namespace morvane
