#pragma once
// TMVPNGImage: one picture, a PNG with its transparency or a JPEG, shown in the base control.
//
//   MVPNGImage.h        this interface
//   MVPNGImage.cpp      construction, published properties, the picture's bytes (loading,
//                       the form-file property "Data", the format check), the unit
//   MVPNGImageDraw.cpp  the rendering (Draw) and AutoSize
//
// The picture's file bytes are held unchanged and stored in form files as the binary property
// "Data", so a form carries its pictures. The format is told by the bytes at offsets 1 to 3:
// "PNG" is a PNG, anything else (also data of fewer than 4 bytes) goes to the JPEG decoder,
// and data that does not decode draws nothing. The picture is drawn unscaled at the top-left
// of the drawing bitmap, a PNG blended over BackColor.
//
// With AutoSize the control takes the picture's size plus the border; the rendering that asks
// for the new size draws nothing, the next one draws the picture. A control whose size cannot
// follow (aligned to fill its parent, or held by constraints) is asked once and then draws the
// picture in the size it has.
//
// Picture data is bounded by the decoders' image limits (gfx/Images.h): data larger than a
// picture within the limits can be is refused with an error, and decoding never goes past
// them. The class is registered for form files but not put on the palette.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Export.h"
#include "core/Streams.h"
#include "foundation/MVBase.h"
#include "foundation/MVUnit.h"

namespace morvane {

class MORVANE_API TMVPNGImage : public TMVWinControl {
  public:
    explicit TMVPNGImage(TComponent* AOwner);
    ~TMVPNGImage() override;

    static const TClassInfo& ClassInfo();

    // Always stored. The setter stores and repaints when the value changes.
    void SetAutoSize(bool Value) override;
    // Any text; stored and read back, it changes nothing on screen.
    const std::string& Picture() const { return FPicture; }
    void SetPicture(const std::string& Value) { FPicture = Value; }

    // Replaces the picture by the bytes of the file (found by ResolveSkinFileName
    // of foundation/MVSkinKit.h: an absolute name as it is, a relative one in the
    // application-data directory); an empty
    // name clears it. A file that cannot be read, or that is larger than the limits allow,
    // raises and keeps the previous picture.
    void LoadFromFile(const std::string& FileName);

    // The picture's bytes, exactly as stored.
    const TMemoryStream& Data() const { return *FData; }
    bool IsPNG() const { return FIsPNG; }
    bool HasData() const { return FHasData; }

    // The most bytes picture data may have under the current image limits.
    static std::int64_t MaxDataSize();

  protected:
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Draw() override;
    // The picture is drawn shifted by DrawOrigin: an image far larger than its form holds only
    // what can be seen.
    bool PaintsVisiblePartOnly() const override { return true; }

  private:
    void CheckFormat();
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream) const;
    // Replaces the bytes with all of Source; raises (keeping the bytes) when it is too large.
    void TakeData(TStream& Source);
    // Asks for the picture's size plus the border; false when the control cannot follow and
    // the picture is to be drawn in the size the control has.
    bool RequestAutoSize(int PictureWidth, int PictureHeight);

    std::string FPicture;
    std::unique_ptr<TMemoryStream> FData;
    bool FIsPNG = false;
    bool FHasData = false;
    // The size last asked for and the size the control kept instead.
    struct THeldSize {
        TSize Wanted, Held;
    };
    std::optional<THeldSize> FHeldSize;
};

// The unit's bodies: registers TMVPNGImage for form files (not on the palette); start-up and
// shutdown create nothing.
MORVANE_API TPackageUnit MVPNGImageUnit();

}  // namespace morvane
