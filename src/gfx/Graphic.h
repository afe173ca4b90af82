#pragma once
// Pictures: TGraphic and the kinds the controls use (TPNGImage with its alpha, TJPEGImage,
// TBitmap, the GUI bitmap with a canvas), and TPicture, which holds any one of them.
//
// Drawing a picture on a canvas (TCanvas::Draw, TCanvas::StretchDraw) writes into the canvas's
// target bitmap within its clip region: an opaque picture replaces what is there with opaque
// pixels; a picture with alpha is blended over it, so on an opaque surface the result stays
// opaque. A destination rectangle of another size scales the picture with its pixels' stretch
// filter (nearest by default, as a device context stretches).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Types.h"
#include "gfx/Bitmap32.h"
#include "gfx/Images.h"

namespace morvane {

class TCanvas;
class TMemoryStream;
class TStream;

class MORVANE_API TGraphic : public TPersistent {
  public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Reads a whole file. A file that cannot be opened raises the stream's EFOpenError; content
    // that cannot be decoded raises EInvalidGraphic naming the file. On failure the picture
    // keeps what it held.
    void LoadFromFile(const std::string& FileName);
    // Encodes first, so a failure leaves an existing file as it was.
    void SaveToFile(const std::string& FileName) const;
    // Reads from the stream's position to its end; bad data raises EInvalidGraphic and leaves
    // the picture as it was.
    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) const = 0;

    // Draws the picture into Dest (canvas coordinates), scaled when the sizes differ.
    virtual void Draw(TCanvas& Canvas, const TRect& Dest) const = 0;
    // A new picture of the same class and content (events are not copied).
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Whether what is under the picture shows through: a PNG sets it when it has non-opaque
    // pixels (and draws opaque when it is cleared); a TBitmap then leaves its transparent
    // colour out; a JPEG is always drawn opaque.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    TNotifyEvent OnChange;

  protected:
    void Changed();
    // The bytes from the stream's position to its end.
    static std::vector<std::uint8_t> ReadToEnd(TStream& Stream);

    bool FTransparent = false;
};

// How a picture's pixels meet the target.
enum TPictureBlend {
    pbOpaque,   // copied with alpha 255
    pbAlpha,    // blended over the target by their alpha
    pbColorKey  // copied with alpha 255, leaving out the pixels of the key colour (alpha ignored)
};
// Draws Pixels into Dest (canvas coordinates) within the canvas's clip region, scaled with the
// pixels' stretch filter when the sizes differ. The drawing step every picture shares.
MORVANE_API void DrawPicturePixels(TCanvas& Canvas, const TRect& Dest, const TBitmap32& Pixels,
                                   TPictureBlend Blend, TColor32 Key = 0);
// Reads FileName whole and hands it to Load, positioned at its start. A file that cannot be
// opened raises the stream's EFOpenError; an EInvalidGraphic from Load is raised again naming
// the file. Every picture loaded from a file is read this way.
MORVANE_API void LoadGraphicFile(const std::string& FileName,
                                 const std::function<void(TMemoryStream&)>& Load);

// A PNG picture: straight-alpha pixels, drawn blended by their alpha.
class MORVANE_API TPNGImage : public TGraphic {
  public:
    TPNGImage();
    ~TPNGImage() override;

    int Width() const override { return FPixels->Width(); }
    int Height() const override { return FPixels->Height(); }
    void LoadFromStream(TStream& Stream) override;
    // A 32-bit RGBA PNG; an empty image raises EInvalidGraphic.
    void SaveToStream(TStream& Stream) const override;
    void Draw(TCanvas& Canvas, const TRect& Dest) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // From another TPNGImage.
    void Assign(const TPersistent& Source) override;

    // The pixels (draw mode dmBlend).
    const TBitmap32& Bitmap32() const { return *FPixels; }
    // Takes Source's size and pixels; Transparent follows their alpha.
    void AssignBitmap32(const TBitmap32& Source);

  private:
    std::unique_ptr<TBitmap32> FPixels;  // never null
};

// Copies the PNG's pixels with their alpha into Bitmap, which then draws by blending
// (dmBlend). Bitmap's stretch filter, master alpha and font are kept.
MORVANE_API void ConvertPNGImageToAlphaBitmap32(const TPNGImage& Png, TBitmap32& Bitmap);

// jf8Bit reduces the decoded colours to DefaultPalette256 (see Palette.h).
enum TJPEGPixelFormat { jf24Bit, jf8Bit };

// A JPEG picture: decoded when loaded, drawn opaque. It keeps the file's bytes and writes them
// back unchanged.
class MORVANE_API TJPEGImage : public TGraphic {
  public:
    TJPEGImage();
    ~TJPEGImage() override;

    int Width() const override { return FPixels->Width(); }
    int Height() const override { return FPixels->Height(); }
    void LoadFromStream(TStream& Stream) override;
    // The bytes as loaded (nothing for an empty image).
    void SaveToStream(TStream& Stream) const override;
    void Draw(TCanvas& Canvas, const TRect& Dest) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // From another TJPEGImage.
    void Assign(const TPersistent& Source) override;

    TJPEGPixelFormat PixelFormat() const { return FPixelFormat; }
    // Decodes the kept bytes again in the new format.
    void SetPixelFormat(TJPEGPixelFormat Value);
    // The decoded pixels (opaque).
    const TBitmap32& Bitmap32() const { return *FPixels; }

  private:
    std::unique_ptr<TBitmap32> DecodeData(const std::vector<std::uint8_t>& Data) const;

    std::vector<std::uint8_t> FData;
    std::unique_ptr<TBitmap32> FPixels;  // never null
    TJPEGPixelFormat FPixelFormat = jf24Bit;
};

// pfDevice and pf24bit bitmaps draw opaque; pf32bit ones blend by their alpha.
enum TPixelFormat { pfDevice, pf24bit, pf32bit };
// tmAuto takes the transparent colour from the bottom-left pixel; tmFixed uses the one set.
enum TTransparentMode { tmAuto, tmFixed };

// The GUI bitmap: pixels with a canvas to draw on.
class MORVANE_API TBitmap : public TGraphic {
  public:
    TBitmap();
    TBitmap(int Width, int Height);
    ~TBitmap() override;

    int Width() const override { return FImage.Width(); }
    int Height() const override { return FImage.Height(); }
    // Resizing keeps the pixels both sizes share; new pixels are opaque white.
    void SetSize(int Width, int Height);
    void SetWidth(int Value) { SetSize(Value, Height()); }
    void SetHeight(int Value) { SetSize(Width(), Value); }

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    // Changing to pfDevice or pf24bit makes every pixel opaque.
    void SetPixelFormat(TPixelFormat Value);

    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);  // also sets tmFixed
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);

    // A canvas over the whole bitmap.
    TCanvas& Canvas() { return FImage.Canvas(); }
    TBitmap32& Bitmap32() { return FImage; }
    const TBitmap32& Bitmap32() const { return FImage; }

    // PNG (becomes pf32bit) or JPEG (pf24bit) data, chosen by signature.
    void LoadFromStream(TStream& Stream) override;
    // A PNG: RGB for pfDevice and pf24bit, RGBA for pf32bit.
    void SaveToStream(TStream& Stream) const override;
    void Draw(TCanvas& Canvas, const TRect& Dest) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // From a TBitmap (a copy), or from any other picture, which is drawn into the bitmap:
    // pf32bit over transparent pixels when the picture is transparent, else pf24bit.
    void Assign(const TPersistent& Source) override;

  private:
    TBitmap32 FImage;
    TPixelFormat FPixelFormat = pfDevice;
    TTransparentMode FTransparentMode = tmAuto;
    TColor FTransparentColor = clWhite;
};

// Holds one picture of any kind, or none.
class MORVANE_API TPicture : public TPersistent {
  public:
    TPicture();
    ~TPicture() override;

    // The picture held, or nullptr.
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Holds a copy of Value (nullptr: nothing).
    void SetGraphic(const TGraphic* Value);
    // The picture as a TBitmap; anything else held is first replaced by an empty TBitmap.
    TBitmap& Bitmap();

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // The kind of picture is chosen by the content's signature (PNG or JPEG), never by the
    // file name. Failures raise as TGraphic's loading does and keep the current picture.
    void LoadFromFile(const std::string& FileName);
    void LoadFromStream(TStream& Stream);
    // Nothing is written when no picture is held.
    void SaveToFile(const std::string& FileName) const;
    void SaveToStream(TStream& Stream) const;

    // From a TPicture or a TGraphic (copied).
    void Assign(const TPersistent& Source) override;

    // After every change of the picture held, or of its content.
    TNotifyEvent OnChange;

  private:
    void Hold(std::unique_ptr<TGraphic> Graphic);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace morvane
