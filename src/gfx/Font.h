#pragma once
// TFont: a font description (family, size, style, colour, orientation) as controls and canvases
// use it. Resolving it to a face and rendering glyphs is the text engine's job (gfx/TextEngine.h).

#include <functional>
#include <string>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Set.h"
#include "core/Types.h"

namespace morvane {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType };

constexpr int DEFAULT_CHARSET = 1;
constexpr int kScreenPixelsPerInch = 96;

class MORVANE_API TFont : public TPersistent {
  public:
    TFont();
    ~TFont() override;

    // Copies every attribute (then fires OnChange once).
    void Assign(const TPersistent& source) override;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    // Size is in points at 96 pixels per inch; Height < 0 is the em height in pixels, Height > 0
    // the cell height (em + internal leading). Setting one sets the other.
    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // Rotation of the baseline in tenths of a degree, counter-clockwise.
    int Orientation() const { return FOrientation; }
    void SetOrientation(int tenths);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality quality);

    // True when the attributes that decide glyph shapes are equal (colour does not count).
    bool SameFace(const TFont& other) const;

    // Fired after every change; owners (controls, canvases) listen here.
    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    std::string FName = "Tahoma";
    int FHeight = -11;  // "Tahoma" 8
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    int FOrientation = 0;
    TFontPitch FPitch = fpDefault;
    int FCharset = DEFAULT_CHARSET;
    TFontQuality FQuality = fqDefault;
};

}  // namespace morvane
